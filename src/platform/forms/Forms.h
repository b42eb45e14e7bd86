#pragma once

#include <QFont>
#include <QIcon>
#include <QString>

// The forms kit: windows declared as one table of their controls, geometry in twips,
// controls found by name without regard to case, and the painted widgets for the controls
// Qt has no counterpart of (grids, bars, progress gauges, ...).
namespace Forms {

// The windows are designed for a 96-dpi screen: one pixel is always 15 twips, whatever the
// screen says, so that the designed layouts keep their proportions.
inline constexpr int TwipsPerPixel = 15;

// Twips to whole pixels, rounded to the nearest.
constexpr int toPixels(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
constexpr int toTwips(int pixels) { return pixels * TwipsPerPixel; }

// Chooses the X11 platform plugin when the session offers both X11 and Wayland (the windows
// place themselves, which Wayland forbids), with Wayland as the fallback should the X server
// not answer. Call before the QApplication is created; it leaves an explicit
// QT_QPA_PLATFORM alone and does nothing when X11 is not at hand.
void preparePlatform();

// A program's icon from the Lib folder's pictures "icones/<size>/<name>.png" ("cinaria" the
// main program, "rarozo" the maintenance program, "aide" the help program); null when none
// is there. Its largest picture is the one the program's desktop entry names.
QIcon programIcon(const QString &name);
QString programIconFile(const QString &name);
// Gives every window of the program that icon (the task bar's and the window switcher's).
void setProgramIcon(const QString &name);

// The free face that stands in for a Windows face of the designs (Arial, MS Sans Serif,
// Verdana, Times New Roman, Courier New, Tahoma); other names are kept as they are.
QString substituteFace(const QString &windowsFace);

// A font of the designs: the size is in points at 96 dpi and becomes a pixel size, so the
// text takes the room it had in the design whatever the screen's resolution.
QFont designFont(const QString &face, double points, bool bold = false, bool italic = false,
                 bool underline = false);

// The design font of controls with none of their own (MS Sans Serif 8 points).
QFont defaultFont();

} // namespace Forms
