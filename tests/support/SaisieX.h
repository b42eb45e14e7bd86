#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// Input made by the X server itself (its test extension), as a user's mouse and keyboard give
// it: the program receives it through the same path as real input, native windows, grabs and
// modality included. Only under an X display (QT_QPA_PLATFORM=xcb) with the extension's library
// installed; disponible() says so.
namespace cvtest::saisiex {

bool disponible();
// A left click (or a double click) at a point of the screen, in pixels.
void clique(QPoint ecran, bool double_ = false);
// The pointer moved to a point of the screen, nothing pressed: keys then go where the
// keyboard focus is, not to the window under the pointer.
void deplace(QPoint ecran);
// A left click in the middle of `w`.
void cliqueSur(QWidget *w, bool double_ = false);
// A key pressed and released: an X key symbol (0xff1b Escape, 0xff09 Tab, 0x20 Space).
void touche(unsigned long symbole);
inline constexpr unsigned long Echap = 0xff1b;
inline constexpr unsigned long Tab = 0xff09;
inline constexpr unsigned long Espace = 0x20;
inline constexpr unsigned long Entree = 0xff0d;
inline constexpr unsigned long PlusPave = 0xffab; // "+" of the keypad, typed without Shift

// The windows the X server shows, as it stacks them (the lowest first): each top-level window
// mapped, by its title (that of the window it frames under a window manager) and its place on
// the screen. Windows without a title are left out.
struct FenetreX
{
    QString titre;
    QRect place;
};
QList<FenetreX> pile();
// The titles of pile(), the lowest first.
QStringList titresPile();

} // namespace cvtest::saisiex
