/*
 * Notes the index and film title of the shared RsFilms at construction and restores them at most
 * once, through remet or the destructor, whichever comes first.
 */
#include "FilmCourant.h"

#include "Error.h"
#include "Recordset.h"
#include "Videotheque.h"

namespace Videotheque::prets {

GardeFilmCourant::GardeFilmCourant()
{
    if (RsFilms) {
        m_index = RsFilms->index();
        if (RsFilms->hasCurrent())
            m_titre = RsFilms->value(QStringLiteral("titre")).toString();
    }
}

GardeFilmCourant::~GardeFilmCourant()
{
    remet();
}

void GardeFilmCourant::remet()
{
    if (m_remis)
        return;
    // Set before the work, so the destructor does not repeat a restore that failed.
    m_remis = true;
    if (!RsFilms || m_titre.isEmpty())
        return;
    try {
        if (!m_index.isEmpty())
            RsFilms->setIndex(m_index);
        // The key is a title, so the seek makes sense only on the `titre` index.
        if (RsFilms->index().compare(QStringLiteral("titre"), Qt::CaseInsensitive) == 0)
            RsFilms->seek(QStringLiteral("="), {m_titre});
    } catch (const cv::Error &) {
        // The main window seeks its current film again when it is activated.
    }
}

} // namespace Videotheque::prets
