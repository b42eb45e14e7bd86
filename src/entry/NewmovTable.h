#pragma once

#include "ControlTable.h"

namespace Newmov {

// Size of the new-film window in pixels.
inline constexpr int LargeurFenetre = 800;
inline constexpr int HauteurFenetre = 586;

// The controls of the new-film window, its frame first.
Forms::ControlTable TableNewmov();

} // namespace Newmov
