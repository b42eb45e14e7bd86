#pragma once

#include "JaqMultiEtat.h"

// The colour swatches of the sleeves of three or four films: three swatches colour the whole
// sleeve, the ten others an element of the film whose place their side's choice "en haut" /
// "en bas" names ("Film à Gauche": films 3 and 4, "Film à Droite": films 1 and 2).
namespace Jaquettes {

inline constexpr int NbNuanciers = 13;

// The slot that swatch `nuancier` (0 to 12) shows and edits, with the left and right sides at
// "en haut" (true) or "en bas"; -1 for any other swatch.
int SlotNuancier(int nuancier, bool gaucheEnHaut, bool droiteEnHaut);

} // namespace Jaquettes
