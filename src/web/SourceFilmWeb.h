#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// One web film service as the new-film window's tabs see it: a search that gives the lines of
// the result list, and the fetch of one line's film into the web film record (FilmWeb.h). The
// tab, the import, the preview and the poster import work the same whichever service answered.
namespace FilmWeb {

class SourceFilmWeb
{
public:
    virtual ~SourceFilmWeb() = default;

    // 1 the cover site, 2 the film database.
    virtual qint16 numero() const = 0;

    // Searches the text. The lines of the result list; an empty list when nothing was found or
    // the service failed (the user has been told which).
    virtual QStringList Cherche(const QString &texte) = 0;
    // The caption of the result frame after the last search.
    virtual QString LegendeListe() const = 0;

    // Fetches the film of a result line into the web film record. False when nothing was
    // fetched (the user has been told why); the record is then empty.
    virtual bool Recupere(const QString &ligne) = 0;
    // After a fetch: whether a film of that title already stands in the catalogue, and the
    // picture file to show for it (empty when none).
    virtual bool Trouve() const = 0;
    virtual QString ImageAffichee() const = 0;
    // Whether the poster-only import can run for the fetched film.
    virtual bool AfficheDisponible() const = 0;

    // Makes the poster of the fetched film ready as a local picture file and returns its path;
    // the empty text when there is none (the user has been told when a download failed).
    virtual QString PrepareAffiche() = 0;

    // What the tab does once a fetch's downloads are over, before the fetch tells anything
    // (it hides its transfer panel).
    void QuandTransfertFini(std::function<void()> action) { m_transfertFini = std::move(action); }

protected:
    void TransfertFini() const
    {
        if (m_transfertFini)
            m_transfertFini();
    }

private:
    std::function<void()> m_transfertFini;
};

} // namespace FilmWeb
