#pragma once

#include "ControlTable.h"

namespace Newmov {

// Size of the new-film window in pixels.
inline constexpr int LargeurFenetre = 800;
inline constexpr int HauteurFenetre = 586;

// The tooltips of the search sites' picture: the sites open in the desktop's browser and the
// picture shows or hides their buttons.
inline constexpr char BulleAfficheSites[] = "Ouvre la recherche dans le navigateur du bureau et affiche ses sites";
inline constexpr char BulleCacheSites[] = "Cache les sites de recherche du navigateur du bureau";

// The controls of the new-film window, its frame first.
Forms::ControlTable TableNewmov();

} // namespace Newmov
