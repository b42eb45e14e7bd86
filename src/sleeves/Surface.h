#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QPagedPaintDevice;

// The drawing surface of the sleeves and sheets: the same calls draw the preview picture
// (a QImage at screen resolution), a PDF file or the printer, through a QPainter on that
// device. Lengths are given in the surface's current unit (twips, millimetres or
// centimetres), with the text cursor of Basic (CurrentX, CurrentY) that each Print moves.
// Fonts are named by their Windows names and drawn with the free face that stands in for
// them; text is measured on the target device itself, so what fits on the preview fits on
// paper.
namespace Jaquettes {

class Surface
{
public:
    enum class Unite { Twips, Millimetres, Centimetres };

    // `painter` must be active on its device for the life of the surface. `dpi` is the
    // device's resolution in dots per inch (pixels of the preview, dots of the printer);
    // without it the device's own logical resolution is taken.
    Surface(QPainter &painter, double dpi);
    explicit Surface(QPainter &painter);
    virtual ~Surface();
    Surface(const Surface &) = delete;
    Surface &operator=(const Surface &) = delete;

    double dpi() const { return m_dpi; }

    // Pages: a paged device (PDF, printer) given here makes newPage() start the next page.
    void setPagedDevice(QPagedPaintDevice *device) { m_pages = device; }
    bool newPage();

    // Unit of every length given to or returned by the surface (the ScaleMode of Basic).
    void setUnite(Unite unite) { m_unite = unite; }
    Unite unite() const { return m_unite; }
    static double twipsParUnite(Unite unite);
    double versTwips(double longueur) const { return longueur * twipsParUnite(m_unite); }
    double depuisTwips(double twips) const { return twips / twipsParUnite(m_unite); }
    static double mmVersTwips(double mm) { return mm * 1440.0 / 25.4; }

    // The text cursor, in the current unit.
    double currentX() const { return depuisTwips(m_xTwips); }
    double currentY() const { return depuisTwips(m_yTwips); }
    void setCurrentX(double x) { m_xTwips = versTwips(x); }
    void setCurrentY(double y) { m_yTwips = versTwips(y); }
    void moveTo(double x, double y)
    {
        setCurrentX(x);
        setCurrentY(y);
    }

    // Font by its Windows name ("Arial", "Times New Roman" ...); size in points on paper.
    void setFontName(const QString &windowsName);
    QString fontName() const { return m_fontName; }
    void setFontSize(double points);
    double fontSize() const { return m_fontPoints; }
    void setFontBold(bool on) { m_bold = on; }
    bool fontBold() const { return m_bold; }
    void setFontItalic(bool on) { m_italic = on; }
    bool fontItalic() const { return m_italic; }
    void setFontUnderline(bool on) { m_underline = on; }
    bool fontUnderline() const { return m_underline; }
    // The font as drawn on this device (free face, size scaled to the device).
    QFont deviceFont() const;

    void setForeColor(const QColor &colour) { m_foreColour = colour; }
    QColor foreColor() const { return m_foreColour; }
    // A Windows colour reference: red in the low byte, then green, then blue.
    static QColor couleurWindows(qint64 reference);

    // Line width: in device pixels (the preview's one pixel), or in points on paper.
    void setDrawWidth(double pixels) { m_penTwips = pixels * 1440.0 / m_dpi; }
    void setDrawWidthPoints(double points) { m_penTwips = points * 20.0; }
    double drawWidthTwips() const { return m_penTwips; }

    // Black-and-white output: every colour and picture drawn afterwards in grey.
    void setMonochrome(bool on) { m_monochrome = on; }
    bool monochrome() const { return m_monochrome; }

    // Width and height of a text in the current font and unit, measured on the device.
    double textWidth(const QString &text) const;
    double textHeight(const QString &text = QStringLiteral("Ag")) const;

    // Print: the text with its top left corner at the cursor; the cursor then goes to the
    // start of the next line (x = 0, y + text height). An empty text only ends the line.
    void print(const QString &text);
    // Print with a closing semicolon: the cursor stays on the line, after the text.
    void printInline(const QString &text);
    // Text turned by `degrees` counter-clockwise about the top left corner of its cell,
    // placed at the cursor (as a rotated font's TextOut); the cursor does not move.
    void printRotated(const QString &text, double degrees);

    // Line from (x1, y1) to (x2, y2); the cursor ends at (x2, y2).
    void line(double x1, double y1, double x2, double y2, const QColor &colour);
    // Outline of the box between two corners, and the same box filled with the colour.
    void box(double x1, double y1, double x2, double y2, const QColor &colour);
    void fillBox(double x1, double y1, double x2, double y2, const QColor &colour);
    void circle(double x, double y, double radius, const QColor &colour);
    // The picture stretched over the box at (x, y) of width w and height h.
    void paintPicture(const QImage &picture, double x, double y, double w, double h);
    // The whole device painted with a colour (the preview cleared to white).
    void clear(const QColor &colour = Qt::white);

    // A picture turned in memory by a multiple of 90 degrees, counter-clockwise.
    static QImage tourne(const QImage &picture, int degrees);

protected:
    // Every drawing ends in one of these, with its geometry in twips.
    virtual void traceLigne(const QLineF &twips, const QColor &colour, double penTwips);
    virtual void traceRectangle(const QRectF &twips, const QColor &colour, double penTwips,
                                bool filled);
    virtual void traceCercle(const QPointF &centreTwips, double radiusTwips, const QColor &colour,
                             double penTwips);
    virtual void traceTexte(const QPointF &topLeftTwips, const QString &text, double degrees);
    virtual void traceImage(const QRectF &twips, const QImage &picture);
    virtual void traceFond(const QColor &colour);

    QPainter &painter() const { return m_painter; }
    QColor encre(const QColor &colour) const;

private:
    double pixels(double twips) const { return twips * m_dpi / 1440.0; }
    QPointF pixels(const QPointF &twips) const { return {pixels(twips.x()), pixels(twips.y())}; }
    QRectF pixels(const QRectF &twips) const
    {
        return {pixels(twips.x()), pixels(twips.y()), pixels(twips.width()),
                pixels(twips.height())};
    }
    QRectF boxTwips(double x1, double y1, double x2, double y2) const;
    void penFor(const QColor &colour, double penTwips);

    QPainter &m_painter;
    QPagedPaintDevice *m_pages = nullptr;
    double m_dpi;
    Unite m_unite = Unite::Twips;
    double m_xTwips = 0;
    double m_yTwips = 0;
    QString m_fontName = QStringLiteral("Arial");
    double m_fontPoints = 8.25;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    QColor m_foreColour = Qt::black;
    double m_penTwips = 15;
    bool m_monochrome = false;
};

} // namespace Jaquettes
