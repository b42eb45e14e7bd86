#pragma once

#include <QPixmap>

// The pictures of the start menu and of the launcher, drawn by the program in one look: a
// night-blue face with a film reel, steel-blue glossy buttons that turn golden under the
// pointer, and bevelled recesses for the LCD displays and the poster.
namespace Videotheque {

// The skinned buttons' pictures, by their resource number "MNU" and three digits: 1 to 36 the
// labelled buttons (three per button: up, over, down), 50 and 51 the three-cell LED clips
// (bright and dim), 60 to 85 the small buttons. A null picture for any other number.
QPixmap ImageMnu(int numero);
// "MNU" and the number on three digits, the name the windows give.
QString NomImageMnu(int numero);

// The faces of the two menus, at their design size in pixels.
QPixmap FondMenuDemarrage(); // frmMnu1: 730 x 528
QPixmap FondLanceur();       // frmMnu2: 272 x 339

} // namespace Videotheque
