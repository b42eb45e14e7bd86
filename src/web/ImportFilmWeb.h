#pragma once

#include "SourceFilmWeb.h"

#include <QDateTime>
#include <QString>

#include <functional>

// What the new-film window does with a fetched web film: import it whole as a new film of the
// catalogue, write its poster into the images folder (for that import, or alone for the current
// film), or take only its summary into the current film.
namespace FilmWeb {

// The poster file name of the web film last imported (the new film's `affiche`).
inline QString NomAffiche;
inline const QString SansAffiche = QStringLiteral("MOVET.BMP");

enum class IssueImport {
    Importe,
    Refuse,     // the user declined, or the base is read-only: nothing written
    TitrePris,  // no free title with the year: nothing written
    Echec,      // the base refused the film: nothing written (told)
};

// Imports the fetched film as a new film: its row, names, countries, genres, composers, actors
// and year counted and linked in one transaction, then its poster. `trouve` is the tab's found
// marker. The film's title gets its year when the marker is on or the plain title is taken.
IssueImport MC_Import(SourceFilmWeb &source, bool trouve, const QDateTime &moment = QDateTime::currentDateTime());

// Scales the poster at `source` into a portrait box of 800 x 1200 pixels, never enlarging it,
// and saves it as a JPEG picture at `cible`. False when the source is no picture or the target
// cannot be written (the target is then left as it was).
bool EcritAffiche(const QString &source, const QString &cible);
// The size a poster of w x h pixels is written at.
QSize TailleAffiche(QSize taille);

// Writes the poster of the fetched film into the images folder under NomAffiche (mode 1: a step
// of the whole-film import) or, in mode 2, under a name made from its title and year and then,
// on the user's word, links it to the current film (reconciling the years when they differ).
// `videOnglet` empties the tab when the user declines the link. The poster's temporary file is
// deleted at the end. In mode 2 the new-film window closes afterwards.
void ImportAfficheMoviecovers(int mode, qint16 source, const std::function<void()> &videOnglet = {});

// Replaces the current film's summary by the fetched one, after the user's word. True when the
// summary was written (the window then closes).
bool ImportationResume(qint16 source);

} // namespace FilmWeb
