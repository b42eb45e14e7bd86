#pragma once

#include "JaqMultiEtat.h"

#include <QSizeF>

namespace Dao {
class Database;
}

// The drawings of the sleeves of three to twelve films: each draws the whole sleeve on a
// surface in twips from its top-left corner, the preview (`papier` false, zoom 0.30) or the
// sheet (`papier` true), reading each film's record and support row from `base` by title.
// A title the film table does not hold gets no block (its place stays empty) and no spine
// text. On paper the surface turns grey when the black-and-white option is set.
namespace Jaquettes {

class Surface;

inline constexpr double ZoomApercuMulti = 0.30;

// Three or four films on one disc (`frmjaqdvdtri`): four case formats by `iBoitier`.
ResultatJaqMulti ImprimJaquetteDvdTri(Surface &s, Dao::Database &base, const EtatJaqMulti &e, bool papier);

// Three or four films on one tape (`frmjaqtri`): on paper at `pourcent` / 100.
ResultatJaqMulti ImprimJaquetteTri(Surface &s, Dao::Database &base, const EtatJaqMulti &e, bool papier);

// Five to twelve films on one disc (`frmjaqbrmulti`): four case formats by `iBoitier`.
ResultatJaqMulti ImprimJaquetteBrMulti(Surface &s, Dao::Database &base, const EtatJaqMulti &e, bool papier);

// The sheet each drawing covers, in twips at that zoom (to centre a preview).
QSizeF FeuilleDvdTri(int iBoitier, double zoom);
QSizeF FeuilleTri(double zoom);
QSizeF FeuilleBrMulti(int iBoitier, double zoom);

// The stack of reels, the centre pictures (0 reel, 1 clapperboard, 2 camera; null for any
// other choice) and the medium logo (1 DVD, 2 DVD HD, 3 Blu-Ray) the windows hand the drawings.
QImage ImageBobines();
QImage ImageCentreJaqMulti(int choix);
QImage LogoSupportJaqMulti(int iType);

} // namespace Jaquettes
