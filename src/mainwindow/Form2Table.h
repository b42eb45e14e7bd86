#pragma once

#include "ControlTable.h"

// The controls of the main window, in the order of its design: a container before what it
// holds, and `Label5` and `Label2` before `linter` (the record layout relies on that order).
extern const Forms::ControlTable Form2Controles;

// Client area of the design: an 800 x 600 screen.
inline constexpr int Form2LargeurDessin = 11910;
inline constexpr int Form2HauteurDessin = 8625;
