/*
 * Draws text, lines, shapes and pictures through a QPainter, whatever device lies behind it.
 * Public calls turn lengths from the current unit into twips, pass them to a virtual trace method,
 * and in most cases move the cursor. The trace methods turn twips into device pixels at m_dpi and
 * apply pen, font and grey conversion. Cursor and pen width are kept in twips, so changing the
 * unit between two calls does not move or resize anything already set.
 */
#include "Surface.h"

#include "Forms.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace Jaquettes {

namespace {

double ResolutionDe(const QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    return device != nullptr && device->logicalDpiX() > 0 ? device->logicalDpiX() : 96.0;
}

} // namespace

// A dpi of zero or less means "ask the device", which is how the one-argument constructor below
// gets its resolution; without a usable device it is 96.
Surface::Surface(QPainter &painter, double dpi)
    : m_painter(painter), m_dpi(dpi > 0 ? dpi : ResolutionDe(painter))
{
}

Surface::Surface(QPainter &painter) : Surface(painter, 0) {}

Surface::~Surface() = default;

bool Surface::newPage()
{
    // The cursor returns to the top left even when there is no paged device, in which case the
    // result is false and no page is started.
    m_xTwips = 0;
    m_yTwips = 0;
    return m_pages != nullptr && m_pages->newPage();
}

double Surface::twipsParUnite(Unite unite)
{
    switch (unite) {
    case Unite::Millimetres:
        // An inch is 1440 twips and 25.4 mm, so a millimetre is about 56.69 twips and a centimetre
        // ten times that.
        return 1440.0 / 25.4;
    case Unite::Centimetres:
        return 14400.0 / 25.4;
    case Unite::Twips:
        break;
    }
    return 1.0;
}

void Surface::setFontName(const QString &windowsName)
{
    m_fontName = windowsName.trimmed().isEmpty() ? QStringLiteral("Arial") : windowsName;
}

void Surface::setFontSize(double points)
{
    // A size scaled down to nothing still draws something legible on the preview.
    m_fontPoints = std::max(points, 1.0);
}

QFont Surface::deviceFont() const
{
    QFont f(Forms::substituteFace(m_fontName));
    f.setStyleHint(QFont::SansSerif);
    f.setHintingPreference(QFont::PreferNoHinting);
    // The device's fonts follow its own logical resolution; the surface draws at m_dpi.
    const QPaintDevice *device = m_painter.device();
    const double logique = device != nullptr && device->logicalDpiY() > 0
                               ? device->logicalDpiY()
                               : 96.0;
    // Qt turns points into pixels with the logical resolution, so the size is corrected
    // beforehand. For 10 points at 600 dpi on a device that reports 96, it asks for 62.5 points;
    // Qt makes 62.5 * 96 / 72 = 83.3 pixels, which is 10 points at 600 dpi.
    f.setPointSizeF(m_fontPoints * m_dpi / logique);
    f.setBold(m_bold);
    f.setItalic(m_italic);
    f.setUnderline(m_underline);
    return f;
}

QColor Surface::couleurWindows(qint64 reference)
{
    // Keeping the low 32 bits lets a negative reference be split into bytes without sign trouble;
    // the top byte is ignored.
    const auto r = static_cast<quint32>(reference);
    return QColor(int(r & 0xFF), int((r >> 8) & 0xFF), int((r >> 16) & 0xFF));
}

double Surface::textWidth(const QString &text) const
{
    const QFontMetricsF metrics(deviceFont(), m_painter.device());
    // The advance comes in device pixels: it goes to twips through m_dpi, then to the current
    // unit. Callers that need twips apply versTwips to the result.
    return depuisTwips(metrics.horizontalAdvance(text) * 1440.0 / m_dpi);
}

double Surface::textHeight(const QString &text) const
{
    const QFontMetricsF metrics(deviceFont(), m_painter.device());
    // An empty text still counts as one line, which lets print("") move down; "a\nb" counts as
    // two.
    const int lignes = std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
    return depuisTwips(metrics.height() * lignes * 1440.0 / m_dpi);
}

void Surface::print(const QString &text)
{
    if (!text.isEmpty())
        traceTexte({m_xTwips, m_yTwips}, text, 0);
    m_xTwips = 0;
    m_yTwips += versTwips(textHeight(text));
}

void Surface::printInline(const QString &text)
{
    if (!text.isEmpty())
        traceTexte({m_xTwips, m_yTwips}, text, 0);
    // Only x moves, so successive calls continue on one line until print() brings x back to 0.
    m_xTwips += versTwips(textWidth(text));
}

void Surface::printRotated(const QString &text, double degrees)
{
    traceTexte({m_xTwips, m_yTwips}, text, degrees);
}

QRectF Surface::boxTwips(double x1, double y1, double x2, double y2) const
{
    // Normalizing lets the two corners come in any order, since a rectangle of negative size would
    // otherwise reach the painter.
    return QRectF(QPointF(versTwips(x1), versTwips(y1)), QPointF(versTwips(x2), versTwips(y2)))
        .normalized();
}

void Surface::line(double x1, double y1, double x2, double y2, const QColor &colour)
{
    traceLigne(QLineF(versTwips(x1), versTwips(y1), versTwips(x2), versTwips(y2)), colour,
               m_penTwips);
    m_xTwips = versTwips(x2);
    m_yTwips = versTwips(y2);
}

void Surface::box(double x1, double y1, double x2, double y2, const QColor &colour)
{
    traceRectangle(boxTwips(x1, y1, x2, y2), colour, m_penTwips, false);
    m_xTwips = versTwips(x2);
    m_yTwips = versTwips(y2);
}

void Surface::fillBox(double x1, double y1, double x2, double y2, const QColor &colour)
{
    traceRectangle(boxTwips(x1, y1, x2, y2), colour, m_penTwips, true);
    m_xTwips = versTwips(x2);
    m_yTwips = versTwips(y2);
}

void Surface::circle(double x, double y, double radius, const QColor &colour)
{
    traceCercle({versTwips(x), versTwips(y)}, versTwips(radius), colour, m_penTwips);
    m_xTwips = versTwips(x);
    m_yTwips = versTwips(y);
}

void Surface::paintPicture(const QImage &picture, double x, double y, double w, double h)
{
    // Only an exact zero is refused. A negative width or height passes, and boxTwips turns it into
    // the same area with positive sides, so the picture is not mirrored.
    if (picture.isNull() || w == 0 || h == 0)
        return;
    traceImage(boxTwips(x, y, x + w, y + h), picture);
}

void Surface::clear(const QColor &colour)
{
    traceFond(colour);
    m_xTwips = 0;
    m_yTwips = 0;
}

QImage Surface::tourne(const QImage &picture, int degrees)
{
    // Brings any angle into 0 to 359: -90 becomes 270 and 450 becomes 90. The second modulo is
    // needed because % keeps the sign of a negative angle in C++.
    const int quart = ((degrees % 360) + 360) % 360;
    if (picture.isNull() || quart == 0)
        return picture;
    // Counter-clockwise on the page, where y goes down.
    return picture.transformed(QTransform().rotate(-quart));
}

QColor Surface::encre(const QColor &colour) const
{
    if (!m_monochrome)
        return colour;
    const int gris = qGray(colour.rgb());
    return QColor(gris, gris, gris);
}

void Surface::penFor(const QColor &colour, double penTwips)
{
    QPen pen(encre(colour));
    // A pen never gets thinner than one device pixel. The default 15 twips is 1 pixel at 96 dpi
    // and 6.25 at 600 dpi.
    pen.setWidthF(std::max(1.0, pixels(penTwips)));
    // Square caps and mitred joins keep corners full where thick lines meet; round ones would
    // leave them blunt.
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
}

void Surface::traceLigne(const QLineF &twips, const QColor &colour, double penTwips)
{
    penFor(colour, penTwips);
    m_painter.drawLine(QLineF(pixels(twips.p1()), pixels(twips.p2())));
}

void Surface::traceRectangle(const QRectF &twips, const QColor &colour, double penTwips,
                             bool filled)
{
    penFor(colour, penTwips);
    m_painter.setBrush(filled ? QBrush(encre(colour)) : QBrush(Qt::NoBrush));
    m_painter.drawRect(pixels(twips));
    // The brush is put back so that a filled box does not leave its colour to later shapes.
    m_painter.setBrush(Qt::NoBrush);
}

void Surface::traceCercle(const QPointF &centreTwips, double radiusTwips, const QColor &colour,
                          double penTwips)
{
    penFor(colour, penTwips);
    m_painter.setBrush(Qt::NoBrush);
    const double r = pixels(radiusTwips);
    m_painter.drawEllipse(pixels(centreTwips), r, r);
}

void Surface::traceTexte(const QPointF &topLeftTwips, const QString &text, double degrees)
{
    const QFont f = deviceFont();
    // Font, pen, translation and rotation are all undone by restore(), so the next drawing starts
    // from the page's own axes.
    m_painter.save();
    m_painter.setFont(f);
    m_painter.setPen(encre(m_foreColour));
    // The origin moves to the cursor before the rotation, which makes the text turn about its own
    // top left corner. Qt turns clockwise for positive angles, hence the minus sign below.
    m_painter.translate(pixels(topLeftTwips));
    if (degrees != 0)
        m_painter.rotate(-degrees);
    const QFontMetricsF metrics(f, m_painter.device());
    // drawText places the baseline, so the ascent is added to bring the top of the cell to the
    // cursor.
    m_painter.drawText(QPointF(0, metrics.ascent()), text);
    m_painter.restore();
}

void Surface::traceImage(const QRectF &twips, const QImage &picture)
{
    const bool transparente = picture.hasAlphaChannel();
    // QImage shares its data until written to, so the changes below leave the caller's picture as
    // it was.
    QImage image = picture;
    if (transparente) {
        // Its clear parts take the paper's white, and in greys it keeps its transparency: the
        // colour kept under a clear pixel is black, which the paper's smoothing of the picture
        // and of its transparency, each on its own, would show as a grey outline (the white age
        // badge's), and a grey format of its own would turn the clear parts black.
        image = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = ligne[x];
                if (qAlpha(c) == 0)
                    ligne[x] = qRgba(255, 255, 255, 0);
                else if (m_monochrome)
                    ligne[x] = qRgba(qGray(c), qGray(c), qGray(c), qAlpha(c));
            }
        }
    } else if (m_monochrome) {
        // An opaque picture has no transparency to keep, so a plain grey format is enough.
        image = picture.convertToFormat(QImage::Format_Grayscale8);
    }
    m_painter.save();
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A picture with clear parts is written to paper without loss: the lossy coding would
    // smear the colour under its clear parts into its edges.
    if (transparente)
        m_painter.setRenderHint(QPainter::LosslessImageRendering);
    m_painter.drawImage(pixels(twips), image);
    m_painter.restore();
}

void Surface::traceFond(const QColor &colour)
{
    const QPaintDevice *device = m_painter.device();
    if (device == nullptr)
        return;
    m_painter.save();
    // Without the painter's transform, the rectangle from (0, 0) covers the device in its own
    // pixels, even if the caller had shifted or scaled the page.
    m_painter.resetTransform();
    m_painter.fillRect(QRect(0, 0, device->width(), device->height()), colour);
    m_painter.restore();
}

} // namespace Jaquettes
