/*
 * Draws the editors' 48 x 48 pictures at run time, with no image files. IconeEditeur compares the
 * name with a fixed set and picks a tile colour and a drawing function; its local helper has
 * Dessine supply the painter, then lays the tile first and the white or coloured sign over it. The
 * drawing functions share that one painter, so each sets the pen and brush it needs instead of
 * relying on what the tile left behind.
 */
#include "IconesEditeurs.h"

#include "Dessin.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace Videotheque::editeurs {

namespace {

// The tile follows this side, but the signs use literal coordinates made for 48, so changing it
// alone would shift them off the tile.
constexpr int Cote = 48;

// A rounded tile shaded from `teinte`, its border a little darker.
void tuile(QPainter &g, const QColor &teinte)
{
    // The shade runs down the full height, from the lightened colour at the top to the plain one
    // at the bottom.
    QLinearGradient degrade(0, 0, 0, Cote);
    degrade.setColorAt(0, teinte.lighter(150));
    degrade.setColorAt(1, teinte);
    g.setPen(QPen(teinte.darker(150), 1.5));
    g.setBrush(degrade);
    g.drawRoundedRect(QRectF(2, 2, Cote - 4, Cote - 4), 9, 9);
}

void signe(QPainter &g, const QString &texte, int taille, bool italique = false)
{
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(taille);
    police.setBold(true);
    police.setItalic(italique);
    g.setFont(police);
    g.setPen(Qt::white);
    g.drawText(QRect(2, 2, Cote - 4, Cote - 4), Qt::AlignCenter, texte);
}

// Head and shoulders.
void personne(QPainter &g)
{
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::white);
    g.drawEllipse(QPointF(24, 18), 7.5, 7.5);
    QPainterPath buste;
    buste.moveTo(10, 40);
    // With both control points at y = 26 the shoulders peak at 0.25 x 40 + 0.75 x 26 = 29.5, which
    // leaves 4 pixels under the head, whose lowest point is 25.5.
    buste.cubicTo(10, 26, 38, 26, 38, 40);
    buste.closeSubpath();
    g.drawPath(buste);
}

// A clapperboard: its slate and the striped arm.
void clap(QPainter &g)
{
    g.setPen(QPen(Qt::white, 1.5));
    g.setBrush(QColor(40, 40, 40));
    g.drawRect(QRectF(9, 20, 30, 19));
    // The arm is drawn in its own axes, with the origin at its left end; the negative angle lifts
    // its right end. The saved state is restored afterwards so that the rotation ends with this
    // sign.
    g.save();
    g.translate(9, 19);
    g.rotate(-14);
    g.drawRect(QRectF(0, -7, 30, 7));
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::white);
    // Four stripes, at x = 3, 11, 19 and 27, each leaning 3 pixels to the left at its foot.
    for (int x = 3; x < 28; x += 8)
        g.drawPolygon(QPolygonF{QPointF(x, -7), QPointF(x + 4, -7), QPointF(x + 1, 0), QPointF(x - 3, 0)});
    g.restore();
}

// A calendar page with its red head and two rings.
void calendrier(QPainter &g)
{
    g.setPen(QPen(QColor(90, 90, 90), 1.5));
    g.setBrush(Qt::white);
    g.drawRoundedRect(QRectF(8, 11, 32, 30), 3, 3);
    // The red head covers the top of the page already drawn, so it must come after it, and the
    // rings after both.
    g.setBrush(QColor(200, 40, 40));
    g.drawRect(QRectF(8, 11, 32, 9));
    g.setBrush(QColor(90, 90, 90));
    g.drawEllipse(QPointF(16, 11), 2, 2);
    g.drawEllipse(QPointF(32, 11), 2, 2);
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(14);
    police.setBold(true);
    g.setFont(police);
    g.setPen(QColor(40, 40, 40));
    g.drawText(QRectF(8, 20, 32, 21), Qt::AlignCenter, QStringLiteral("31"));
}

// An open book.
void livre(QPainter &g)
{
    g.setPen(QPen(QColor(80, 50, 20), 1.5));
    g.setBrush(QColor(250, 246, 232));
    QPainterPath gauche, droite;
    gauche.moveTo(24, 14);
    gauche.cubicTo(18, 10, 11, 10, 7, 12);
    gauche.lineTo(7, 38);
    gauche.cubicTo(11, 36, 18, 36, 24, 40);
    gauche.closeSubpath();
    // The right page mirrors the left one about the spine x = 24: each x becomes 48 - x, as 7
    // becomes 41.
    droite.moveTo(24, 14);
    droite.cubicTo(30, 10, 37, 10, 41, 12);
    droite.lineTo(41, 38);
    droite.cubicTo(37, 36, 30, 36, 24, 40);
    droite.closeSubpath();
    g.drawPath(gauche);
    g.drawPath(droite);
    g.setPen(QPen(QColor(150, 130, 100), 1));
    for (int y = 18; y <= 32; y += 5) {
        g.drawLine(QPointF(11, y), QPointF(21, y + 1));
        g.drawLine(QPointF(27, y + 1), QPointF(37, y));
    }
}

// Two chain links.
void maillons(QPainter &g)
{
    // Without this the links would be filled with the gradient brush left by the tile.
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(Qt::white, 4));
    g.save();
    g.translate(24, 24);
    g.rotate(-40);
    g.drawRoundedRect(QRectF(-17, -6, 20, 12), 6, 6);
    // The links span -17 to 3 and -3 to 17, so they overlap by 6 units around the centre of the
    // tile.
    g.drawRoundedRect(QRectF(-3, -6, 20, 12), 6, 6);
    g.restore();
}

// Three lines of a list.
void lignes(QPainter &g)
{
    g.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    for (int y : {15, 24, 33}) {
        // The round cap turns this point into a dot as wide as the pen.
        g.drawPoint(QPointF(13, y));
        g.drawLine(QPointF(19, y), QPointF(36, y));
    }
}

} // namespace

QPixmap IconeEditeur(const QString &nom)
{
    // The name test is exact, case included. A sign that takes only the painter is passed
    // directly; signe needs a lambda to supply its text and size.
    const auto dessin = [&](const QColor &teinte, auto &&trace) {
        return Dessine(Cote, Cote, [&](QPainter &g) {
            tuile(g, teinte);
            trace(g);
        });
    };
    if (nom == QLatin1String("acteurs"))
        return dessin(QColor(40, 100, 190), personne);
    if (nom == QLatin1String("realisateurs"))
        return dessin(QColor(190, 120, 30), clap);
    if (nom == QLatin1String("compositeurs"))
        return dessin(QColor(40, 140, 80), [](QPainter &g) { signe(g, QStringLiteral("♫"), 30); });
    if (nom == QLatin1String("genres"))
        return dessin(QColor(150, 60, 150), [](QPainter &g) { signe(g, QStringLiteral("❖"), 28); });
    if (nom == QLatin1String("annee"))
        return dessin(QColor(120, 140, 170), calendrier);
    if (nom == QLatin1String("roman"))
        return dessin(QColor(150, 90, 40), livre);
    if (nom == QLatin1String("divers"))
        return dessin(QColor(30, 130, 170), [](QPainter &g) { signe(g, QStringLiteral("i"), 30, true); });
    if (nom == QLatin1String("films"))
        return dessin(QColor(60, 90, 140), lignes);
    if (nom == QLatin1String("filmslies"))
        return dessin(QColor(200, 60, 40), maillons);
    return {};
}

} // namespace Videotheque::editeurs
