#pragma once

#include <QList>
#include <QPixmap>
#include <QString>

class QWidget;

namespace Forms {
class Form;
}

// The frame every window of the program wears: a title bar of stored pictures with the
// caption written over it, a grey face, rounded corners, a drag by the title picture and the
// position the window had when it last closed.
//
// A framed window carries these controls of its own (the frame finds them by name):
// `imgTitleLeft`, `imgTitleMain` (stretched), `imgTitleRight`, `imgTitleClose`, the caption
// label `lblTitle` (white Arial 9.75 bold on no background), and `imgTitleMaxRestore`,
// `imgTitleMinimize`, `imgTitleHelp` on the windows framed with the matching option.
namespace NewFen {

// Face colour of every framed window.
inline constexpr int FaceRouge = 207, FaceVert = 207, FaceBleu = 207;
// Width of the title bar's end pieces, in pixels.
inline constexpr int LargeurBout = 19;
// Rounding of the corners: the main menu windows have their own, wider curve.
inline constexpr int CoinMenus = 70;
inline constexpr int CoinFenetres = 24;

// Frames the window: restores its saved position, copies the title pictures of the store
// `Pays` into its controls (the red set with `rouge`, and then no option button), writes its
// caption into `lblTitle`, paints its face grey, rounds its corners and lays out the title
// bar for its present width. The first framing also makes `imgTitleMain` the drag handle and
// `imgTitleClose` the window's close button. A window may be framed again after a change of
// size or to switch between the normal and the red title. `redimensionnable` is accepted for
// the callers' sake: no window is resizable.
void HabilleFenetre(Forms::Form *fenetre, bool redimensionnable, bool aide, bool agrandir, bool reduire,
                    bool rouge);

// The maintenance and help programs' frame: no red title and no saved position restored.
void HabilleFenetreOutils(Forms::Form *fenetre, bool redimensionnable, bool aide, bool agrandir, bool reduire);

// Gives the window its rounded shape: 70-pixel corners for `frmMnu1` and `frmMnu2` (exact
// class names), 24 for every other window; the shape follows later changes of size.
void ArrondiCoins(QWidget *fenetre);
int TailleCoins(const QWidget *fenetre);

// Lets the window manager move the window with the mouse, as by its caption, from a press on
// one of its pictures. False when nothing moves: a maximised window, or no window manager
// that moves windows (the title picture's own handle then follows the pointer itself).
bool DeplaceFenetre(QWidget *fenetre);

} // namespace NewFen

// The small window services every window calls.
namespace Videotheque {

// Centres the window on its screen: top = (screen height - window height) / 2, then left.
void CentreFenetre(QWidget *fenetre);

// Tiles the picture the control holds over the window's face, in steps of the control's
// width and height from the top-left corner, the far edges included. A tile without width
// or height paints nothing.
void MosaiqueFond(Forms::Form *fenetre, const QWidget *tuile);
// The same with a picture of the store (the background texture `Picture2` of `Pays`), in
// steps of the picture's own size.
void MosaiqueFond(Forms::Form *fenetre, const QPixmap &tuile);

// Design size against which AgranditControles scales a window, in pixels.
inline constexpr int LargeurReference = 800;
inline constexpr int HauteurReference = 640;

// Scales the controls of a window made bigger than its design size: when the window is wider
// than 800 pixels on a 96-dpi screen, every control's top, left (when above 0), width and
// height are multiplied by the smaller of width / 800 and height / 640. Fonts keep their size;
// the window's own size is read, never changed. The search window `frmrecherche` keeps its title
// pictures and its controls `SSPanel9` and `ABar1` as they are.
void AgranditControles(Forms::Form *fenetre);

} // namespace Videotheque
