#pragma once

#include <QSizeF>
#include <QString>

#include <array>
#include <functional>
#include <span>

namespace Jaquettes {

class Surface;

// The text and picture routines every sleeve window shares: fitting a picture into a box,
// cutting the cast and the summary into lines measured on the drawing surface in its font,
// the title as the sleeves print it, and the shrinking of a font until a text fits.

// The size at which a picture of `naturelle` size is painted in a box of wmax × hmax: first
// exactly wmax wide (a narrow picture is enlarged), then, when that is too high, exactly
// hmax high, proportions kept. A picture without width or height gives an empty size, which
// the drawings leave out. `ratio`, when given, receives the ratio of the last step.
QSizeF TauxW(const QSizeF &naturelle, double wmax, double hmax, double *ratio = nullptr);

// The cast cut into at most three lines (four with `LignesAvec4`), the first Lmax1 wide and
// the others Lmax2 (in the surface's unit and font): pieces end after each blank or comma,
// whichever comes first, and keep it. A piece that does not fit its line starts the next one;
// what does not fit the last line stays in `acp` (the placed pieces leave it). Returns the
// last line reached (0 for an empty text). Lines from the third on are appended to as the
// cutting goes: the caller empties them first.
using LignesAvec = std::array<QString, 3>;
using LignesAvec4 = std::array<QString, 4>;
int CoupeAvec(const Surface &surface, QString &acp, double lmax1, double lmax2,
              LignesAvec &lignes);
int CoupeAvec(const Surface &surface, QString &acp, double lmax1, double lmax2,
              LignesAvec4 &lignes);

// The summary cut at blanks into lines (entry 1 Lmax1 wide, the others Lmax2); each line
// keeps the blank that ends it. A word wider than a whole line stands alone on its line
// (and is clipped there); a text longer than the table drops its end. `acp` ends empty.
// Returns the number of the last line used (0 for an empty text).
inline constexpr int LignesHisMax = 15;
using LignesHis = std::array<QString, LignesHisMax + 1>;
int CoupeHis(const Surface &surface, QString &acp, double lmax1, double lmax2, LignesHis &lignes,
             int derniereLigne = LignesHisMax);

// The title as the single-film sleeves print it: the caption trimmed; a caption of more
// than two characters that begins with "ZZ" loses its first three; with `sansAnnee`, every
// " (year)" of the film's year is taken out.
QString TitreJaquette(const QString &legende, const QString &annee, bool sansAnnee);

// True when the caption shows the film's year in parentheses (the year box is then offered).
bool TitreMontreAnnee(const QString &legende, const QString &annee);

// Lowers the surface's font size by `pas` points while `tropGrand` says the text does not
// fit, never below `minimum` points; returns the size reached. The surface keeps it.
double ReduitPolice(Surface &surface, double pas, double minimum,
                    const std::function<bool()> &tropGrand);

} // namespace Jaquettes
