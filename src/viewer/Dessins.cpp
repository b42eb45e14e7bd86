/*
 * Paints the viewer's pictures in memory, so no image file is needed. The icons and the pointer
 * start from one transparent square, where later strokes cover earlier ones; the tile is computed
 * pixel by pixel. Each call builds a new picture and keeps nothing.
 */
#include "Dessins.h"

#include <QPainter>
#include <QPainterPath>

namespace Imavu::Dessins {

namespace {

constexpr int TailleIcone = 20;

QPixmap toile(int taille)
{
    QPixmap p(taille, taille);
    // A new pixmap's pixels are undefined until filled.
    p.fill(Qt::transparent);
    return p;
}

} // namespace

QPixmap Tuile()
{
    QImage image(320, 240, QImage::Format_RGB888);
    // A fixed weave of two greys around the face colour: the same tile every run.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The checks repeat every 8 pixels and the grain every 5; both divide 320 and 240, so
            // tiles join without a seam. At x = 4, y = 0, trame is 6 + 3, giving grey 195 and blue
            // 197.
            const int trame = ((x / 4 + y / 4) % 2) * 6 + ((x * 7 + y * 13) % 5);
            const int g = 186 + trame;
            image.setPixel(x, y, qRgb(g, g, g + 2));
        }
    }
    return QPixmap::fromImage(image);
}

QPixmap Annuler()
{
    QPixmap p = toile(TailleIcone);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(5, 5, 15, 15);
    g.drawLine(15, 5, 5, 15);
    return p;
}

QPixmap Valider()
{
    QPixmap p = toile(TailleIcone);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(20, 140, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPolyline(QPolygon({QPoint(4, 11), QPoint(8, 15), QPoint(16, 5)}));
    return p;
}

QPixmap Renommer()
{
    QPixmap p = toile(TailleIcone);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The pencil is drawn upright around the origin; the turn brings its tip from (0, 9) to about
    // (3.6, 16.4), bottom left.
    g.translate(10, 10);
    g.rotate(45);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(240, 200, 60));
    g.drawRect(QRectF(-2.5, -8, 5, 12));
    g.setBrush(QColor(230, 150, 150));
    g.drawRect(QRectF(-2.5, -10, 5, 2));
    QPainterPath pointe;
    pointe.moveTo(-2.5, 4);
    pointe.lineTo(2.5, 4);
    pointe.lineTo(0, 9);
    pointe.closeSubpath();
    g.setBrush(QColor(250, 230, 190));
    g.drawPath(pointe);
    return p;
}

QPixmap Fermer()
{
    QPixmap p = toile(TailleIcone);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(60, 40, 20), 1));
    g.setBrush(QColor(150, 100, 50));
    g.drawRect(QRectF(5.5, 2.5, 9, 15));
    g.setBrush(QColor(240, 200, 60));
    g.drawEllipse(QPointF(12, 10.5), 1.2, 1.2);
    return p;
}

QCursor Loupe()
{
    QPixmap p = toile(32);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // White goes first and wider, leaving a one-pixel edge around the black that shows on dark
    // pictures.
    g.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(19, 19), QPointF(29, 29));
    g.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(19, 19), QPointF(29, 29));
    g.setPen(QPen(Qt::white, 4));
    g.setBrush(QColor(200, 225, 255, 90));
    g.drawEllipse(QPointF(12, 12), 8, 8);
    // The brush is still set, so this ellipse tints the lens a second time.
    g.setPen(QPen(Qt::black, 2));
    g.drawEllipse(QPointF(12, 12), 8, 8);
    g.end();
    return QCursor(p, 12, 12);
}

} // namespace Imavu::Dessins
