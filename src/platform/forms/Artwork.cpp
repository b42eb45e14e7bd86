/*
 * Draws the window frame's pictures in memory with gradients, lines and two embedded SVG texts, so
 * none has to be loaded from a file. installFramePictures() is the way in for the frame: it calls
 * titlePiece(), titleButton() and edgePiece() and files each result in the PictureStore under a
 * fixed name. The unknown flag and the missing-picture sign are not filed there; callers get them
 * from their own functions, rendered anew at each call. No state is kept between calls, but a
 * QPixmap needs the application object to exist first.
 */
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

// The kit's own pictures. The title bar is a glossy band, steel blue or red, 30 pixels high,
// in three pieces (19-pixel ends and a middle piece that the frame stretches); its buttons
// are 13-pixel squares.
namespace Forms::Artwork {

namespace {

constexpr int BarHeight = 30;
constexpr int EndWidth = 19;
constexpr int ButtonSize = 13;

// Shades of one bar from top to bottom, then the light and dark edge lines. barColours() fills
// them by position, so the order of the members must match its lists.
struct BarColours
{
    QColor top, upper, lower, bottom, highlight, shadow;
};

BarColours barColours(bool red)
{
    if (red)
        return {QColor(232, 132, 124), QColor(190, 62, 56), QColor(160, 38, 34), QColor(110, 22, 22),
                QColor(246, 190, 184), QColor(80, 14, 14)};
    return {QColor(122, 150, 196), QColor(64, 96, 150), QColor(44, 73, 122), QColor(28, 52, 92),
            QColor(178, 198, 230), QColor(18, 36, 66)};
}

// Fills the rectangle with the bar's gradient, then draws the edge lines over its first and last
// rows; drawn earlier they would be covered by the fill.
void paintBand(QPainter &p, const QRect &r, bool red)
{
    const BarColours c = barColours(red);
    QLinearGradient g(0, r.top(), 0, r.bottom());
    // The two middle stops lie close together to give the glossy break: in a 30-pixel bar the
    // gradient runs from 0 to 29, so upper turns into lower between about 13.9 and 15.1.
    g.setColorAt(0.0, c.top);
    g.setColorAt(0.48, c.upper);
    g.setColorAt(0.52, c.lower);
    g.setColorAt(1.0, c.bottom);
    p.fillRect(r, g);
    p.setPen(c.highlight);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.setPen(c.shadow);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
}

// The drawing is scaled to fill the whole pixmap, so a size of other proportions than the SVG's
// viewBox would distort it. The transparent fill comes first because a new pixmap's contents are
// undefined.
QPixmap fromSvg(const char *svg, QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QSvgRenderer renderer{QByteArray(svg)};
    QPainter p(&pm);
    renderer.render(&p);
    return pm;
}

const char UnknownFlagSvg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="16" viewBox="0 0 24 16">
<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#f6f6f6"/><stop offset="1" stop-color="#c4c4c4"/></linearGradient></defs>
<rect x="0.5" y="0.5" width="23" height="15" fill="url(#g)" stroke="#707070"/>
<path d="M9 6.2 C9 3.6 15 3.6 15 6.2 C15 8.2 12 8.2 12 10.2" fill="none" stroke="#5c5c5c" stroke-width="1.8" stroke-linecap="round"/>
<circle cx="12" cy="12.9" r="1.1" fill="#5c5c5c"/>
</svg>)svg";

const char MissingPictureSvg[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<rect x="2.5" y="4.5" width="27" height="23" rx="2" fill="#eef2f7" stroke="#6d7b8d"/>
<rect x="5" y="7" width="22" height="15" fill="#bcd3ee"/>
<circle cx="21.5" cy="11" r="2.4" fill="#f4d35e"/>
<path d="M5 22 L12 13.5 L17 19 L20 16 L27 22 Z" fill="#6a9a5b"/>
<rect x="5" y="23.5" width="22" height="2" fill="#c9d1db"/>
</svg>)svg";

} // namespace

// Every piece starts from the same band, so the shades meet without a seam when the pieces stand
// side by side; only the ends get something more.
QPixmap titlePiece(TitlePiece piece, bool red)
{
    // The middle piece is as wide as the bar is high, 30 by 30. It has no side lines or marks, so
    // stretching it sideways changes nothing visible.
    const int w = piece == TitlePiece::Main ? BarHeight : EndWidth;
    QPixmap pm(w, BarHeight);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paintBand(p, pm.rect(), red);
    const BarColours c = barColours(red);
    if (piece == TitlePiece::Left) {
        p.setPen(c.highlight);
        // Stops at row 28, which leaves the shadow line on row 29 unbroken.
        p.drawLine(0, 0, 0, BarHeight - 2);
        // A small film reel, the program's mark, left of the caption.
        p.setRenderHint(QPainter::Antialiasing);
        // Half-pixel centre: the circle of radius 5 spans 3.5 to 13.5 across, well inside the
        // 19-pixel end.
        const QPointF centre(8.5, 15.5);
        p.setPen(QPen(QColor(255, 255, 255, 210), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 5.0, 5.0);
        p.setBrush(QColor(255, 255, 255, 210));
        p.setPen(Qt::NoPen);
        // Three holes around the centre, one above and two below, placed as a triangle.
        for (const QPointF d : {QPointF(0, -2.6), QPointF(2.5, 0.8), QPointF(-2.5, 0.8)})
            p.drawEllipse(centre + d, 1.1, 1.1);
    } else if (piece == TitlePiece::Right) {
        p.setPen(c.shadow);
        p.drawLine(EndWidth - 1, 0, EndWidth - 1, BarHeight - 1);
    }
    return pm;
}

// Paints a rounded, shaded face and then the button's sign on it. `red` matters to the Close
// button alone; the other buttons look the same on either bar.
QPixmap titleButton(TitleButton button, bool red)
{
    QPixmap pm(ButtonSize, ButtonSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QColor top, bottom;
    if (button == TitleButton::Close) {
        // On a red bar a red button would hardly show, so Close turns pale there and its cross
        // dark red.
        top = red ? QColor(255, 236, 232) : QColor(236, 110, 92);
        bottom = red ? QColor(226, 190, 184) : QColor(178, 36, 28);
    } else {
        top = QColor(168, 190, 224);
        bottom = QColor(70, 100, 150);
    }
    QLinearGradient g(0, 0, 0, ButtonSize);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(QPen(QColor(20, 30, 50, 200), 1));
    // The half-pixel inset puts the 1-pixel outline on pixel centres: the rectangle runs from 0.5
    // to 12.5, and the pen fills the outer pixels of the 13-pixel square without being cut off.
    p.drawRoundedRect(QRectF(0.5, 0.5, ButtonSize - 1, ButtonSize - 1), 2.5, 2.5);
    const QColor mark = (button == TitleButton::Close && red) ? QColor(170, 30, 30) : Qt::white;
    p.setPen(QPen(mark, 1.6, Qt::SolidLine, Qt::RoundCap));
    // Without this the rectangles of Maximize and Restore would be filled with the face's
    // gradient.
    p.setBrush(Qt::NoBrush);
    switch (button) {
    case TitleButton::Close:
        p.drawLine(QPointF(4, 4), QPointF(9, 9));
        p.drawLine(QPointF(9, 4), QPointF(4, 9));
        break;
    case TitleButton::Minimize:
        p.drawLine(QPointF(3.5, 9), QPointF(9.5, 9));
        break;
    case TitleButton::Maximize:
        p.setPen(QPen(mark, 1.2));
        p.drawRect(QRectF(3.5, 3.5, 6, 6));
        // A second line just under the top edge thickens it, like the caption of a small window.
        p.drawLine(QPointF(3.5, 4.2), QPointF(9.5, 4.2));
        break;
    case TitleButton::Restore:
        p.setPen(QPen(mark, 1.1));
        // Two overlapping outlines, the first up and to the right, the second down and to the
        // left.
        p.drawRect(QRectF(5, 3, 5, 4.5));
        p.drawRect(QRectF(3, 5.5, 5, 4.5));
        break;
    case TitleButton::Help: {
        QFont f(QStringLiteral("DejaVu Sans"));
        // A size in pixels, not points, keeps the question mark within the 13-pixel square
        // whatever the screen's resolution.
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, ButtonSize, ButtonSize), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    return pm;
}

QPixmap unknownFlag() { return fromSvg(UnknownFlagSvg, QSize(24, 16)); }
QPixmap missingPicture() { return fromSvg(MissingPictureSvg, QSize(32, 32)); }

namespace {

// `o` is the direction the edge runs in; the shading goes across it. A Vertical piece of 4 by 30
// shades from left to right over its 4 pixels, a Horizontal one from top to bottom. The opaque
// fill covers every pixel, so no transparent fill is needed first.
QPixmap edgePiece(QSize size, Qt::Orientation o)
{
    QPixmap pm(size);
    QPainter p(&pm);
    QLinearGradient g(0, 0, o == Qt::Vertical ? size.width() : 0, o == Qt::Horizontal ? size.height() : 0);
    g.setColorAt(0, QColor(150, 160, 176));
    g.setColorAt(1, QColor(96, 106, 122));
    p.fillRect(pm.rect(), g);
    return pm;
}

} // namespace

// Files every frame picture under its name. The names are the keys by which the store's users find
// them, so a change here must be made there too.
void installFramePictures(PictureStore &store)
{
    // The suffix is added to the name: the Left piece becomes "imgTitleLeft" for the blue bar and
    // "imgTitleLeftRed" for the red one.
    const struct
    {
        const char *name;
        bool red;
    } sets[] = {{"", false}, {"Red", true}};
    for (const auto &s : sets) {
        const QString suffix = QString::fromLatin1(s.name);
        store.set(QStringLiteral("imgTitleLeft") + suffix, titlePiece(TitlePiece::Left, s.red));
        store.set(QStringLiteral("imgTitleMain") + suffix, titlePiece(TitlePiece::Main, s.red));
        store.set(QStringLiteral("imgTitleRight") + suffix, titlePiece(TitlePiece::Right, s.red));
        store.set(QStringLiteral("imgTitleClose") + suffix, titleButton(TitleButton::Close, s.red));
    }
    store.set(QStringLiteral("imgTitleMinimize"), titleButton(TitleButton::Minimize));
    store.set(QStringLiteral("imgTitleMaxRestore"), titleButton(TitleButton::Maximize));
    store.set(QStringLiteral("imgTitleMaximize"), titleButton(TitleButton::Maximize));
    store.set(QStringLiteral("imgTitleRestore"), titleButton(TitleButton::Restore));
    store.set(QStringLiteral("imgTitleHelp"), titleButton(TitleButton::Help));
    store.set(QStringLiteral("imgWindowLeft"), edgePiece(QSize(4, 30), Qt::Vertical));
    store.set(QStringLiteral("imgWindowRight"), edgePiece(QSize(4, 30), Qt::Vertical));
    store.set(QStringLiteral("imgWindowBottom"), edgePiece(QSize(30, 4), Qt::Horizontal));
    // The corners are shaded as the bottom edge is, so that the bottom border runs through them
    // evenly.
    store.set(QStringLiteral("imgWindowBottomLeft"), edgePiece(QSize(4, 4), Qt::Horizontal));
    store.set(QStringLiteral("imgWindowBottomRight"), edgePiece(QSize(4, 4), Qt::Horizontal));
}

} // namespace Forms::Artwork
