#pragma once

#include "ControlTable.h"

// The controls of the search window, in the names its routines use.
namespace Videotheque::RechercheTable {

inline constexpr int Largeur = 15000; // twips
inline constexpr int Hauteur = 10500;

Forms::ControlTable Controles();

} // namespace Videotheque::RechercheTable
