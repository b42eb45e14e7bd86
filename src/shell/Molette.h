#pragma once

class QWidget;

namespace Forms {
class Form;
}

// The mouse wheel of windows that want it. A window hooks itself: its MouseWheel hears every
// turn over it, with the key state, the rotation (120 per notch, positive away from the user)
// and the pointer's screen position. A control hooks itself so that turns it receives while
// the pointer lies elsewhere in its window go to the window's MouseWheel instead of the
// control (an open combo-box list keeps its own).
namespace wheel {

// Hooks a window or a control; hooking twice changes nothing.
void ActiveMolette(QWidget *fenetre);
void DesactiveMolette(QWidget *fenetre);
bool EstAccrochee(const QWidget *fenetre);

// True when the screen point lies in the window's rectangle on screen, all four edges
// included.
bool PointDansFenetre(const QWidget *fenetre, int x, int y);

// The first loaded window of the program that is `fenetre` itself; null for a control or a
// window that is not loaded.
Forms::Form *FormeParHandle(const QWidget *fenetre);

} // namespace wheel
