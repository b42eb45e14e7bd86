#pragma once

#include <QFont>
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
