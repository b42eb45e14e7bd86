#pragma once

// The quick creation of supports: one kind of support (Blu-Ray, DVD HD, DVD, tape or video
// file) given in one run to many films that lack it, each on a support of its own with
// consecutive numbers or all together on one common support. This header gives what the
// window shows (the films offered, the next number, the label and the announcement), the
// writers of one film and the run with its summary.
#include "Database.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace Videotheque::supports {

// The kinds, in the order of the window's buttons.
enum GenreRapide { RapideBluRay = 0, RapideDvdHD = 1, RapideDvd = 2, RapideK7 = 3, RapideDivx = 4 };
inline constexpr int GenresRapides = 5;

// Qualities and resolutions of the video-file kind, in the order of their buttons.
enum QualiteRapide { RapideHD = 0, RapideHDLight = 1, Rapide4K = 2, Rapide4KLight = 3, RapideSD = 4 };
enum ResolutionRapide { SansResolutionRapide = -1, Rapide2160 = 0, Rapide1080 = 1, Rapide720 = 2 };

// The options ticked in the window.
struct OptionsRapides
{
    bool en3D = false, en4K = false; // Blu-Ray only
    bool copie = false;              // DVD only
    int qualite = RapideSD;          // video files: a QualiteRapide
    int resolution = SansResolutionRapide;
};

// The kind's button caption ("Blu-Ray", "DVD HD", "DVD", "K7", "DivX").
QString NomGenreRapide(int genre);
// The `k7` code of the kind ("7", "6", "5", "1"); empty for video files.
QString IdGenreRapide(int genre);
// The most films one common support of the kind holds: 12, 4, 4, 4, 6.
int LimiteCommune(int genre);
// The icon key of the kind with its options ("dvdbr4k3d", "dvdcopie", "Video_tape", "divxhd" ...).
QString IconeRapide(int genre, const OptionsRapides &o);
// The support label of the summary: "Blu-Ray 4K3D", "DVDCopie", "DivX HD 1080p", "DivX SD" ...
QString LibelleSupport(int genre, const OptionsRapides &o);

// The titles of the films that lack the kind, in title order. Discs: every flag but "1"; tapes
// and video files: the flag "0" only; a Null flag is never offered.
QStringList FilmsSansSupport(Dao::Database &db, int genre);

// The first number a run of the kind will use: the highest of its number column in the series
// in use, over every row of `k7`, plus 1 (freed numbers are not reused here); 1 on an empty
// table; 0 for video files.
int ProchainNumeroRapide(Dao::Database &db, int genre);

// What the window announces for `n` picked films: the sentence under the lists, the caption of
// the picked list and the next number once the run is done (0 for video files).
struct Annonce
{
    QString phrase;
    QString cadre;
    int suivant = 0;
};
Annonce AnnonceRapide(int genre, const OptionsRapides &o, int n, bool commun, int premier);

// The first free title of a new multi-title video disc built on `base` ("DivX Multi-titres n°"
// gives "DivX Multi-titres n°1", another text gets a blank before the number); "" when the 500
// candidates are all taken. Case and outer blanks are ignored when comparing.
QString ChercheDerDivXTitre(Dao::Database &db, const QString &base);

// The writers of one film, inside the caller's transaction: the support row, the film's flag,
// `vu` and the stamp. A title that is no film writes nothing and gives false.
bool AjouteSupportRapide(Dao::Database &db, int genre, const QString &titre, int numero, int ordre,
                         const OptionsRapides &o);
bool AjouteDivxRapide(Dao::Database &db, const QString &titre, const QString &titreDisque, const OptionsRapides &o);

// The run over the picked titles, in list order. Every film is written in a transaction of its
// own; a title no longer in `movie` is skipped and takes neither a number nor a place, nor a
// count in the summary. `avant` is called before each film written (the transfer display).
struct BilanRapide
{
    int crees = 0;        // films given the support
    QStringList sautes;   // titles not found
    int premier = 0, dernier = 0;
    QString titreDisque;  // the multi-title video disc of a common run
    bool erreur = false;  // the base refused a write: the run stopped there
    QString message;      // the summary told to the user
};
BilanRapide CreeSupportsRapides(Dao::Database &db, int genre, const QStringList &titres, bool commun, int premier,
                                const OptionsRapides &o, const QString &titreDisque,
                                const std::function<void(int index, const QString &titre, int numero)> &avant = {});

// The summary of a run: the sentences of the summary message, counting the films written.
QString MessageBilan(int genre, const OptionsRapides &o, bool commun, const BilanRapide &b);

} // namespace Videotheque::supports
