#pragma once

#include "Engine.h"
#include "Videotheque.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

// Small pieces the printouts share: field texts, the film table placed on a title, and the
// film table put back where the printout found it.
namespace Videotheque::impression {

// `texte` (UTF-8) without the blanks around it, as Trim reads a text.
inline QByteArrayView SansBlancs(QByteArrayView texte)
{
    while (!texte.isEmpty() && texte.front() == ' ')
        texte = texte.sliced(1);
    while (!texte.isEmpty() && texte.back() == ' ')
        texte.chop(1);
    return texte;
}

// A connection of its own for a printout's walk of whole tables, whose small cache goes with
// it; null when `base` has none or is held for the end of a write (its own then reads).
inline std::unique_ptr<Dao::Database> LecteurDeParcours(const Dao::Database &base)
{
    try {
        return base.openReader(false);
    } catch (const cv::Error &) {
        return nullptr;
    }
}

inline QString Texte(const cv::Value &v)
{
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

inline QString Champ(Dao::Recordset &rs, const QString &nom)
{
    return Texte(rs.value(nom));
}

inline Dao::Recordset &Films()
{
    if (!RsFilms)
        throw cv::Error(91, QStringLiteral("Aucune base de films n'est ouverte."));
    return *RsFilms;
}

// Puts RsFilms (index "titre") on the film of `titre`; false when the base has no such film.
inline bool PlaceFilm(const QString &titre)
{
    Dao::Recordset &f = Films();
    if (f.index().compare(QLatin1String("titre"), Qt::CaseInsensitive) != 0)
        f.setIndex(QStringLiteral("titre"));
    f.seek(QStringLiteral("="), {titre});
    return !f.noMatch();
}

// The main window's film table, put back on its index and then its film when the printout
// ends, whatever happened.
class GardeFilm
{
public:
    GardeFilm()
    {
        if (!RsFilms)
            return;
        m_index = RsFilms->index();
        if (RsFilms->hasCurrent())
            m_signet = RsFilms->bookmark();
    }
    ~GardeFilm()
    {
        if (!RsFilms)
            return;
        try {
            if (!m_index.isEmpty() && RsFilms->index() != m_index)
                RsFilms->setIndex(m_index);
            if (m_signet)
                RsFilms->setBookmark(*m_signet);
        } catch (const cv::Error &) {
            // The film was deleted meanwhile: the table stays where its index put it.
        }
    }
    GardeFilm(const GardeFilm &) = delete;
    GardeFilm &operator=(const GardeFilm &) = delete;

private:
    QString m_index;
    std::optional<Dao::Bookmark> m_signet;
};

} // namespace Videotheque::impression
