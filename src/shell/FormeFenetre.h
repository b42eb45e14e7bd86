#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>

namespace Forms {
class PictureBox;
}

// Cutting a picture box to the shape of its picture: the pixels of a key colour (magenta for
// the memo bar's icons) no longer belong to it, so what lies behind shows through.
namespace modGDI {

// The pixels of the picture that are not of the key colour, as runs along each row. A run is
// closed by a key pixel or by the last column, which never belongs to the region itself; a
// run never continues onto the next row. Empty when no pixel is kept.
QRegion RegionSansCouleur(const QImage &image, QColor cle);
// The same over the picture box as it shows its picture, the key colour behind it (so that
// any part its picture does not cover counts as key colour).
QRegion RegionSansCouleur(const Forms::PictureBox *boite, QColor cle);

// A picture with soft edges (anti-aliased, on a transparent ground) laid on the key colour
// without blending into it: a pixel at least half opaque keeps its own colour, whole, and
// the others are the key colour, so the shape cut from it shows no ring of the key colour.
QImage SurCouleurCle(const QImage &image, QColor cle);

// Gives the picture box the shape of RegionSansCouleur; an empty region gives it back its
// whole rectangle. Returns true.
bool FormeSelonCouleur(Forms::PictureBox *boite, QColor cle);

} // namespace modGDI
