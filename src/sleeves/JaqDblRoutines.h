#pragma once

#include <QImage>
#include <QString>

// The picture routines of the two-film sleeves: the pixel turn of a picture box, the exact
// quarter turn in memory that lays a poster on its side, the poster file of a film, and the
// film's year taken out of its title. The fitting and cutting routines are in Decoupage.h.
namespace Jaquettes {

// Paints into `cible` the picture of `source` turned by `theta` radians about the centres of
// the two pictures, sweeping the target's pixels out to half its larger side; pixels the
// sweep does not reach keep their colour. With theta = 3 pi / 2 the picture turns a quarter
// turn clockwise on the screen (its top edge becomes its right edge).
void bmpRotate(const QImage &source, QImage &cible, float theta);

// The angle the sleeves turn their posters by: three quarters of a turn.
inline constexpr float AngleQuartDeTour = 4.712389f;

// The picture turned a quarter turn clockwise, exactly (no pixel lost), in memory: the sleeves'
// way of laying a poster on its side.
QImage quartDeTour(const QImage &image);

// The picture at `largeurPx` x `hauteurPx` device pixels, then turned a quarter turn clockwise:
// a poster fitted to its box at the resolution of the surface it will be painted on.
QImage quartDeTourAjuste(const QImage &image, int largeurPx, int hauteurPx);

// The poster file of a film: `nom` in the pictures folder `repImages` when a file of that very
// name (letter case aside) is there; otherwise "MOVET.BMP" of the same folder, which an empty
// name, a name with a folder part and a missing file all get. Empty when neither exists.
QString fichierAffiche(const QString &repImages, const QString &nom);

// The title with its film's year in brackets taken out: every " (" + annee + ")" removed when
// the title contains "(" + annee + ")"; other brackets stay.
QString sansAnnee(const QString &titre, const QString &annee);

} // namespace Jaquettes
