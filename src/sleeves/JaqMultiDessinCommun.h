#pragma once

#include "Decoupage.h"
#include "JaqDblFilms.h"
#include "JaqMultiEtat.h"

#include <QColor>
#include <QString>

#include <limits>
#include <optional>
#include <vector>

namespace Dao {
class Database;
}

// What the drawings of the sleeves of three to twelve films share: the surface's set-up, the
// colour of a slot, a film read by title, the text turned to run up a spine, and the device
// pixels their spine shifts are counted in.
namespace Jaquettes {

class Surface;

// The zoom of a drawing: the preview's 0.30 held as the single-precision number the layouts
// were figured with (so 0.30 x 5000 is 1500, not a hair under), or the paper's.
double ZoomMulti(bool papier, double papierZoom = 1.0);

QColor CouleurSlot(const EtatJaqMulti &e, int slot);

// Twips and line width, grey on paper when the black-and-white option is set.
void PrepareSurfaceMulti(Surface &s, const EtatJaqMulti &e, bool papier);

// A film of a disc sleeve (its disc of the window's medium) or of a tape sleeve (its tape).
FilmJaquette LitFilmMulti(Dao::Database &base, const EtatJaqMulti &e, const QString &titre, bool cassette);

// The film's support data kept as the last drawn.
void RetientSupport(ResultatJaqMulti &r, const FilmJaquette &f);

// The first films of the list (at most `maximum`), each read by title; none for a title the
// film table does not hold.
using FilmsMulti = std::vector<std::optional<FilmJaquette>>;
FilmsMulti LitFilmsMulti(Dao::Database &base, const EtatJaqMulti &e, int maximum, bool cassette);

// Twips of `pixels` device pixels: the screen's pixels in the preview; on paper, dots of a
// 1200-dpi printer, so the sheet shows the same place whatever the printer's resolution.
double PixelsMulti(double pixels, bool papier);
// A position put on the surface's device pixel grid, as the spine texts are placed.
double AuPixel(const Surface &s, double twips);

// The text turned a quarter turn to run upwards from (x, y), its cell to the right of x.
void TexteMontant(Surface &s, double x, double y, const QString &texte);

// The number of films a sleeve lays out: the window's count at opening, never more than the
// list holds nor more than `maximum`.
int NombreFilmsMulti(const EtatJaqMulti &e, int maximum);

class Ecriture;

// Lines 1 to `montre` of a cut text, as data: line 1 ends the heading's line, the others start
// at `x`; an empty line takes no room (a first line left empty still ends the heading's). The
// lines stop before the first one that would reach below `bas`.
void ImprimeLignes(Surface &s, Ecriture &w, const LignesHis &lignes, int montre, double x, bool rognees,
                   double bas = std::numeric_limits<double>::infinity());

// The record's lines from the genre to the year line: "Genre : ", "Réalisateur : " (both at
// `xGenre`), "Musique : " ending where "Réalisateur : " ends, then at `xAnnee` the year, the
// countries and the duration, each heading after `blancs`, and " mn".
struct LignesFiche {
    QString genre, realisateur, compositeur, annee, pays, duree;
};
void EcritLignesFiche(Surface &s, Ecriture &w, const LignesFiche &l, double xGenre, double xAnnee, const QString &blancs);

// A frame of four lines in one colour.
void Cadre(Surface &s, double x1, double y1, double x2, double y2, const QColor &couleur);

// The bottom line of a block whose corner's x is `x`: regular, in the slot of the user and
// support line, narrowed to 6500 twips and centred over them.
void LigneDuBas(Surface &s, const EtatJaqMulti &e, double z, const QString &texte, double x, double y);

} // namespace Jaquettes
