/*
 * Prepares the films of a multi-film sleeve: their support data from the database, the cleaned
 * title list, the titles missing from the movie table, and changes of order. The support code
 * decides whether a lookup goes through RecupInfosDisque or LigneCassette. The functions share no
 * state; the two that move a film change the caller's list in place and return its new row, or -1
 * with the list untouched.
 */
#include "JaqMultiFilms.h"

#include "Basic.h"
#include "Database.h"
#include "JaqDblFilms.h"
#include "Recordset.h"

namespace Jaquettes {

SupportJaqMulti RecupInfosK7(Dao::Database &base, const QString &titre, int iSupport, const QString &versionK7)
{
    if (iSupport != 0) {
        const InfosDisque d = RecupInfosDisque(base, titre, iSupport);
        return {d.numero, d.repaint, d.texte};
    }
    const QString version = Basic::Trim(versionK7);
    const bool versionDeK7 = version == QLatin1String("1") || version == QLatin1String("2");
    const InfosCassette c = LigneCassette(
        base, titre,
        [&](const QString &id) {
            return versionDeK7 ? id == version : id == QLatin1String("1") || id == QLatin1String("2");
        },
        QStringLiteral(" "));
    return {c.numero, c.repaint, c.texte};
}

QStringList TitresChoisisDe(const std::array<QString, 13> &titres, int dernier)
{
    QStringList liste;
    for (int n = 1; n <= dernier && n < static_cast<int>(titres.size()); ++n)
        if (!Basic::Trim(titres[static_cast<size_t>(n)]).isEmpty())
            liste << Basic::Trim(titres[static_cast<size_t>(n)]);
    return liste;
}

QStringList TitresAbsents(Dao::Database &base, const QStringList &titres)
{
    QStringList absents;
    auto movie = base.openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    movie->setIndex(QStringLiteral("titre"));
    for (const QString &t : titres) {
        movie->seek(QStringLiteral("="), {t});
        if (movie->noMatch())
            absents << t;
    }
    return absents;
}

int PlaceDepot(const QSizeF &boite, const QPointF &point)
{
    const double milieuX = boite.width() / 2, milieuY = boite.height() / 2;
    // The comparison is exact, so only a point on the line itself gives 0, a place that
    // DeplaceVersPlace refuses with -1.
    if (point.x() == milieuX)
        return 0;
    const bool bas = point.y() >= milieuY;
    return point.x() > milieuX ? (bas ? 2 : 1) : (bas ? 4 : 3);
}

int DeplaceVersPlace(QStringList &liste, const QString &titre, int place)
{
    const int i = liste.indexOf(titre);
    if (i < 0 || place < 1)
        return -1;
    liste.removeAt(i);
    // The title is already out, so the bound is the shortened list: moving A of A, B, C to place 5
    // gives min(4, 2) = 2, the last row.
    const int j = std::min<int>(place - 1, static_cast<int>(liste.size()));
    liste.insert(j, titre);
    return j;
}

int DeplaceDUnCran(QStringList &liste, int ligne, int sens)
{
    const int j = ligne + sens;
    if (ligne < 0 || ligne >= liste.size() || j < 0 || j >= liste.size())
        return -1;
    liste.move(ligne, j);
    return j;
}

} // namespace Jaquettes
