#pragma once

// The field editors and name lists register their windows with the opener registry
// (Fenetres.h) under their class names: frmdivers, frmduree, frmresume, frmtitre, frmlies,
// frmARCG, frmpays, frmannee, frmnotes, frmStars, frmMCAct, and the pictures and music of a film:
// VisuAff, FrmRecAff, VisuMus, frmmus.
namespace Videotheque {
void EnregistreEditeurs();
}
