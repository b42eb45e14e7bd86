#pragma once

#include <QList>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

// Services the windows ask of the kit: the hourglass, the window's shape, dragging a
// borderless window, centring, tiling, the wheel and text drag and drop.
namespace Forms {

// The hourglass pointer for the life of the object; nested hourglasses stack.
class Hourglass
{
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};

// A rounded rectangle of w x h pixels whose corners are quarters of an ellipse of
// `ellipse` x `ellipse` pixels, the shape the framed windows take.
QRegion roundedRegion(int w, int h, int ellipse);
// Gives the window that shape now and whenever its size changes; 0 removes it.
void setRoundedCorners(QWidget *window, int ellipse);
int roundedCorners(const QWidget *window);

// A press of the left button on `handle` lets the user move the handle's window, as by its
// title bar; nothing happens while the window is maximised. The window manager moves it
// where it can, otherwise the kit follows the pointer itself.
void makeDragHandle(QWidget *handle);

// The part of the window's screen (the primary screen when it has none) that windows may
// take: the screen less the desktop's panels. Empty without a screen.
QRect workArea(const QWidget *window);

// Centres the window on the work area of its screen: top = (area height - window height) / 2,
// then left likewise.
void centreOnScreen(QWidget *window);

// Brings the whole window inside the available area of the screen it stands on (the nearest
// screen when it stands on none): along each direction it is moved back inside, or centred
// when it is larger than the area.
void keepOnScreen(QWidget *window);

// From now on, a modal window stands in front of the windows it blocks and the keyboard
// follows it, with or without a window manager. When a window it blocks comes up or is
// activated, and when a modal window above it closes, the modal windows are raised again in
// the order they opened (each with the windows it holds), and the last one is activated when
// the active window is one it blocks. When a modal window closes, the window under it (the
// modal window still up, else the one active when it opened, else its owner) is activated,
// its focused control getting the keys again; Qt's own dialogs included. One application
// filter: every program's start sets it up, so does the first form; calling it again does
// nothing.
void keepModalsInFront();

// Top-left corners of the tiles that cover an area, column by column, each from top to
// bottom, the far edges included (a tile may start exactly on the area's right or bottom
// edge). A tile without width or height gives no tile.
QList<QPoint> tilePositions(QSize area, QSize tile);

// True when a screen point lies in the widget's rectangle on screen, edges included.
bool pointInWidget(const QWidget *w, QPoint globalPos);

// Sends a wheel turn to a widget (a list scrolls by it), as if the pointer were over it.
// rotation is in eighths of a degree, 120 per notch, positive away from the user.
void sendWheel(QWidget *target, int rotation, QPoint globalPos);

// Text drag and drop between controls: a source gives the text to drag when a drag starts
// from it (an empty text starts nothing); a target takes dropped text with the drop point.
void makeTextDragSource(QWidget *source, std::function<QString()> text);
void makeTextDropTarget(QWidget *target, std::function<void(const QString &, QPoint)> dropped);

} // namespace Forms
