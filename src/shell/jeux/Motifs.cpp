/*
 * Paints decorative scenes and objects with a QPainter, deriving nearly every proportion from the
 * rectangle, radius or width the caller passes. Halo and Eventail are the shared light effects;
 * they change the pen and brush without putting them back, so the functions that call them wrap
 * the calls in save and restore. Larger motifs reuse smaller ones: Comete ends in an Etoile,
 * Projecteur carries two Bobine. Nothing is kept between calls except the position of the random
 * generator that Etoiles and Ville advance. Within a motif the order of drawing matters, because
 * later shapes cover the joins of earlier ones.
 */
#include "Motifs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Motifs {

namespace {

// The alpha replaces the one `c` already had; it is not multiplied by it.
QColor Transparent(const QColor &c, int alpha)
{
    QColor t = c;
    t.setAlpha(alpha);
    return t;
}

// Leaves NoPen and its gradient brush on the painter: a caller that goes on drawing must set its
// own brush, and can count on having no outline.
void Halo(QPainter &p, QPointF centre, double rayon, const QColor &couleur, int alpha)
{
    QRadialGradient halo(centre, rayon);
    halo.setColorAt(0, Transparent(couleur, alpha));
    halo.setColorAt(1, Transparent(couleur, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, rayon, rayon);
}

// A triangle of light from its point to a base of `largeur` across `base`, its opacity going
// from `alphaPointe` to `alphaBase`: a beam, or a shooting star's trail.
void Eventail(QPainter &p, QPointF pointe, QPointF base, double largeur, const QColor &couleur, int alphaPointe,
              int alphaBase)
{
    // The normal starts at `pointe` but only its direction and length serve: `ecart` is half the
    // width, at right angles to the axis. From (0,0) to (100,0) with a width of 40, the base
    // corners lie 20 above and 20 below (100,0).
    QLineF normale = QLineF(pointe, base).normalVector();
    normale.setLength(largeur / 2);
    const QPointF ecart = normale.p2() - normale.p1();
    QPainterPath triangle;
    triangle.moveTo(pointe);
    triangle.lineTo(base + ecart);
    triangle.lineTo(base - ecart);
    triangle.closeSubpath();
    QLinearGradient degrade(pointe, base);
    degrade.setColorAt(0, Transparent(couleur, alphaPointe));
    degrade.setColorAt(1, Transparent(couleur, alphaBase));
    p.setPen(Qt::NoPen);
    p.setBrush(degrade);
    p.drawPath(triangle);
}

} // namespace

// Takes only `haut` and `bas` from the palette; `accent` has no effect here.
void Ciel(QPainter &p, const QRectF &r, const Palette &couleurs)
{
    QLinearGradient fond(r.topLeft(), r.bottomLeft());
    fond.setColorAt(0, couleurs.haut);
    fond.setColorAt(1, couleurs.bas);
    p.fillRect(r, fond);
}

// Each star takes three numbers from `hasard`, whichever branch it goes through. Adding or
// removing a draw changes every later star, and whatever the caller draws next from the same
// generator.
void Etoiles(QPainter &p, const QRectF &r, int nombre, QRandomGenerator &hasard)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < nombre; ++i) {
        const QPointF c(r.left() + hasard.generateDouble() * r.width(), r.top() + hasard.generateDouble() * r.height());
        const double eclat = hasard.generateDouble();
        // About 7 stars in 100 pass this test and get a halo of radius 9.65 to 10. The others grow
        // and brighten together: radius 0.6 to 1.53, alpha 90 to 229.
        if (eclat > 0.93) {
            Halo(p, c, 5 + eclat * 5, Creme, 110);
            // Halo left its fading gradient as the brush, so the solid core needs its own.
            p.setBrush(Creme);
            p.drawEllipse(c, 1.6, 1.6);
        } else {
            p.setBrush(Transparent(Creme, 90 + int(eclat * 150)));
            p.drawEllipse(c, 0.6 + eclat, 0.6 + eclat);
        }
    }
    p.restore();
}

void Etoile(QPainter &p, QPointF centre, double rayon, const QColor &couleur, bool halo)
{
    p.save();
    if (halo)
        Halo(p, centre, rayon * 2.6, couleur, 90);
    QPainterPath etoile;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart. Starting at -90 degrees puts the first point at the top,
        // as y grows downwards; the odd corners are the hollows, drawn in to 0.42 of the radius.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double d = i % 2 ? rayon * 0.42 : rayon;
        const QPointF pt = centre + QPointF(std::cos(angle), std::sin(angle)) * d;
        // The first corner must be a moveTo: a lineTo on an empty path would start from (0,0) and
        // drag a stray edge into the star.
        i ? etoile.lineTo(pt) : etoile.moveTo(pt);
    }
    etoile.closeSubpath();
    QRadialGradient eclat(centre, rayon);
    eclat.setColorAt(0, couleur.lighter(150));
    eclat.setColorAt(1, couleur);
    p.setPen(QPen(couleur.darker(130), std::max(1.0, rayon / 30)));
    p.setBrush(eclat);
    p.drawPath(etoile);
    p.restore();
}

// The light fades from alpha 170 at the source to nothing at `cible`, so the flat far end of the
// triangle does not show. The halo covers the sharp point at the source.
void Faisceau(QPainter &p, QPointF source, QPointF cible, double largeur, const QColor &couleur)
{
    p.save();
    Eventail(p, source, cible, largeur, couleur, 170, 0);
    Halo(p, source, largeur / 6, couleur, 200);
    p.restore();
}

void Pellicule(QPainter &p, QPointF debut, QPointF fin, double hauteur, const QColor &vues)
{
    p.save();
    // From here on the strip is drawn flat, with x running from 0 to `longueur` and y centred on
    // 0. QLineF measures angles counter-clockwise while QPainter rotates clockwise, hence the
    // minus sign: a strip going straight down has an angle of 270, and rotate(-270) turns the x
    // axis downwards. The translation comes first so that the rotation pivots on `debut`.
    const QLineF axe(debut, fin);
    p.translate(debut);
    p.rotate(-axe.angle());
    const double longueur = axe.length();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x16, 0x14, 0x12));
    p.drawRect(QRectF(0, -hauteur / 2, longueur, hauteur));
    // Both loops below advance by a fraction of `hauteur`, which must therefore be positive for
    // them to end. At a height of 100, holes 10.8 wide follow each other every 19.8.
    const double trou = hauteur * 0.09;
    p.setBrush(QColor(0xd8, 0xd0, 0xc0));
    for (double x = trou; x < longueur - trou; x += trou * 2.2) {
        p.drawRoundedRect(QRectF(x, -hauteur / 2 + trou * 0.6, trou * 1.2, trou), 1, 1);
        p.drawRoundedRect(QRectF(x, hauteur / 2 - trou * 1.6, trou * 1.2, trou), 1, 1);
    }
    const double vue = hauteur * 0.62;
    // Only whole frames are drawn; the remainder stays black. With a height of 100 and a length of
    // 300, frames 80.6 wide start at 9, 98.9 and 188.8; a fourth would begin at 278.7 and overrun.
    for (double x = trou; x + vue * 1.3 < longueur; x += vue * 1.45) {
        QLinearGradient image(QPointF(x, -vue / 2), QPointF(x, vue / 2));
        image.setColorAt(0, vues.lighter(130));
        image.setColorAt(1, vues.darker(160));
        p.setBrush(image);
        p.drawRect(QRectF(x, -vue / 2, vue * 1.3, vue));
    }
    p.restore();
}

void Rideau(QPainter &p, const QRectF &r, const QColor &velours, double ouverture)
{
    p.save();
    const double pli = std::max(8.0, r.width() / 24);
    // The gradient spans a single pleat and is mirrored again and again by ReflectSpread, which
    // gives folds across the whole width. It is set in painter coordinates, so both halves share
    // the same run of folds.
    QLinearGradient plis(r.left(), 0, r.left() + pli, 0);
    plis.setSpread(QGradient::ReflectSpread);
    plis.setColorAt(0, velours.darker(220));
    plis.setColorAt(0.6, velours);
    plis.setColorAt(1, velours.lighter(125));
    // Width of each half at the top. For a rectangle 1000 wide it is 500 when closed, so the
    // halves meet, and still 100 when wide open: the curtain never vanishes.
    const double moitie = r.width() / 2 * (1 - ouverture * 0.8);
    // `cote` mirrors one outline for both sides: subtracting `cote` times a distance from `bord`
    // moves inwards, to the right from the left edge and to the left from the right edge.
    for (const int cote : {-1, 1}) {
        const double bord = cote < 0 ? r.left() : r.right();
        const double interieur = bord - cote * moitie;
        QPainterPath pan;
        pan.moveTo(bord, r.top());
        pan.lineTo(interieur, r.top());
        // Tied back at two thirds of the height, falling wider to the floor.
        pan.cubicTo(interieur, r.top() + r.height() * 0.4, bord - cote * moitie * 0.35, r.top() + r.height() * 0.6,
                    bord - cote * moitie * 0.35, r.top() + r.height() * 0.66);
        // Below the tie, where the cloth is down to 35% of the half's width, it spreads out again
        // to 80% at the floor.
        pan.cubicTo(bord - cote * moitie * 0.45, r.top() + r.height() * 0.8, interieur + cote * moitie * 0.1,
                    r.bottom(), interieur + cote * moitie * 0.2, r.bottom());
        pan.lineTo(bord, r.bottom());
        pan.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(plis);
        p.drawPath(pan);
        p.setBrush(Or);
        p.drawEllipse(QPointF(bord - cote * moitie * 0.35, r.top() + r.height() * 0.66), pli * 0.5, pli * 0.5);
    }
    // The valance across the top, scalloped, with a gold fringe.
    const double haut = r.height() * 0.12;
    QPainterPath lambrequin;
    lambrequin.moveTo(r.topLeft());
    lambrequin.lineTo(r.right(), r.top());
    lambrequin.lineTo(r.right(), r.top() + haut);
    const int festons = 7;
    const double pas = r.width() / festons;
    // The path stands at the lower right corner, so the scallops run from right to left and
    // closeSubpath goes up the left side. With control points at 1.5 times `haut`, each curve dips
    // to 1.25 times `haut`.
    for (int i = festons; i > 0; --i)
        lambrequin.quadTo(r.left() + (i - 0.5) * pas, r.top() + haut * 1.5, r.left() + (i - 1) * pas, r.top() + haut);
    lambrequin.closeSubpath();
    QLinearGradient drape(r.topLeft(), QPointF(r.left(), r.top() + haut * 1.5));
    drape.setColorAt(0, velours.darker(170));
    drape.setColorAt(1, velours);
    p.setBrush(drape);
    p.setPen(QPen(Or, std::max(1.5, r.width() / 200)));
    p.drawPath(lambrequin);
    p.restore();
}

void Bobine(QPainter &p, QPointF centre, double rayon, const QColor &couleur, const QColor &fond)
{
    p.save();
    p.setPen(QPen(couleur, rayon * 0.07));
    p.setBrush(couleur.darker(250));
    p.drawEllipse(centre, rayon, rayon);
    // The windows are painted over the disc, not cut out of it: they look open only if `fond`
    // matches what lies behind the reel.
    p.setBrush(fond);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const double angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        p.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * rayon * 0.56, rayon * 0.25, rayon * 0.25);
    }
    p.setBrush(couleur);
    p.drawEllipse(centre, rayon * 0.1, rayon * 0.1);
    p.restore();
}

void Projecteur(QPainter &p, QPointF base, double taille, const QColor &couleur)
{
    p.save();
    const QColor fond = couleur.darker(300);
    // The body ends 0.1 of `taille` above `base` and the feet go 0.25 below it. With a size of 100
    // and a base at y 200, the body runs from 145 to 190 and the feet reach 225.
    const QRectF corps(base.x() - taille / 2, base.y() - taille * 0.55, taille, taille * 0.45);
    // The reels dip slightly below the top of the body, which is drawn afterwards and hides their
    // lower edges.
    Bobine(p, QPointF(corps.left() + taille * 0.22, corps.top() - taille * 0.28), taille * 0.3, couleur, fond);
    Bobine(p, QPointF(corps.right() - taille * 0.2, corps.top() - taille * 0.22), taille * 0.24, couleur, fond);
    p.setPen(QPen(couleur.lighter(120), std::max(1.0, taille / 60)));
    p.setBrush(fond);
    p.drawRoundedRect(corps, taille * 0.05, taille * 0.05);
    p.drawRect(QRectF(corps.right(), corps.center().y() - taille * 0.08, taille * 0.18, taille * 0.16));
    // The foot.
    p.drawLine(QPointF(base.x(), corps.bottom()), QPointF(base.x() - taille * 0.3, base.y() + taille * 0.25));
    p.drawLine(QPointF(base.x(), corps.bottom()), QPointF(base.x() + taille * 0.3, base.y() + taille * 0.25));
    p.restore();
}

void Clap(QPainter &p, QPointF base, double largeur, const QColor &couleur)
{
    p.save();
    const double haut = largeur * 0.62;
    const QRectF ardoise(base.x() - largeur / 2, base.y() - haut, largeur, haut);
    p.setPen(QPen(couleur, largeur / 80));
    p.setBrush(QColor(0x1a, 0x1a, 0x1e));
    p.drawRect(ardoise);
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(ardoise.left() + largeur * 0.06, ardoise.top() + haut * i / 4.0),
                   QPointF(ardoise.right() - largeur * 0.06, ardoise.top() + haut * i / 4.0));
    // The clapper, opened by a few degrees, with its slanted stripes.
    const double epaisseur = largeur * 0.13;
    // The first stick lies flat on the slate; the second is raised by 16 degrees. Each pass has
    // its own save and restore, because it moves the origin, sets a clip and drops the pen that
    // the next outline needs.
    for (const double angle : {0.0, -16.0}) {
        p.save();
        p.translate(ardoise.topLeft() - QPointF(0, angle == 0.0 ? epaisseur : 0));
        if (angle != 0.0) {
            p.translate(0, -epaisseur * 0.05);
            p.rotate(angle);
            // Applied after the rotation, this shift follows the tilted axes, so the stick turns
            // about its lower left corner.
            p.translate(0, -epaisseur);
        }
        p.setBrush(QColor(0x1a, 0x1a, 0x1e));
        p.drawRect(QRectF(0, 0, largeur, epaisseur));
        // The stripes overrun both ends of the stick and are cut here. The clip comes after the
        // rectangle, whose outline it would otherwise trim.
        p.setClipRect(QRectF(0, 0, largeur, epaisseur));
        p.setPen(Qt::NoPen);
        p.setBrush(couleur);
        for (double x = -epaisseur; x < largeur; x += epaisseur * 1.6) {
            const QPointF bande[] = {{x, epaisseur}, {x + epaisseur * 0.8, epaisseur}, {x + epaisseur * 1.6, 0},
                                     {x + epaisseur * 0.8, 0}};
            p.drawPolygon(bande, 4);
        }
        p.restore();
    }
    p.restore();
}

void Fauteuils(QPainter &p, const QRectF &r, double hauteur, const QColor &couleur)
{
    p.save();
    p.setPen(Qt::NoPen);
    const int rangs = 3;
    // Rows go from the farthest to the nearest, each larger, lighter and painted over the foot of
    // the one before. For a height of 90 and a bottom at 600, they stand at 540, 570 and 600, with
    // backs of about 27, 37 and 47.
    for (int rang = 0; rang < rangs; ++rang) {
        const double echelle = 0.7 + rang * 0.25;
        const double largeur = r.width() / 11 * echelle;
        const double dos = hauteur / rangs * 1.3 * echelle;
        const double bas = r.bottom() - hauteur + (rang + 1) * hauteur / rangs;
        const QColor teinte = couleur.darker(100 + (rangs - rang) * 25);
        // Lit from the screen: the top of each back catches the light.
        QLinearGradient velours(0, bas - dos, 0, bas);
        velours.setColorAt(0, teinte.lighter(160));
        velours.setColorAt(0.35, teinte);
        velours.setColorAt(1, teinte.darker(180));
        p.setBrush(velours);
        // The middle row starts half a seat to the left, so its seats fall between those of its
        // neighbours.
        const double decalage = rang % 2 ? largeur / 2 : 0;
        for (double x = r.left() - decalage; x < r.right(); x += largeur * 1.08)
            p.drawRoundedRect(QRectF(x, bas - dos, largeur, dos + 4), largeur * 0.3, largeur * 0.3);
    }
    p.restore();
}

void Comete(QPainter &p, QPointF debut, QPointF tete, const QColor &couleur)
{
    // The trail is widest at the head, where the star drawn last covers its flat end: over 220
    // pixels the trail is 15 wide and the star has a radius of 14.
    const double longueur = QLineF(tete, debut).length();
    p.save();
    Eventail(p, debut, tete, 2 * (longueur / 40 + 2), couleur, 0, 230);
    p.restore();
    Etoile(p, tete, longueur / 22 + 4, couleur);
}

void Ampoules(QPainter &p, const QRectF &r, double pas, const QColor &couleur)
{
    p.save();
    // The bulb is drawn without an outline because Halo has just removed the pen.
    const auto ampoule = [&](QPointF c) {
        Halo(p, c, pas * 0.55, couleur, 120);
        p.setBrush(couleur.lighter(140));
        p.drawEllipse(c, pas * 0.16, pas * 0.16);
    };
    // The half pixel of tolerance keeps the last bulb when repeated additions of `pas` land just
    // past the right edge. `pas` must be positive.
    for (double x = r.left(); x <= r.right() + 0.5; x += pas) {
        ampoule({x, r.top()});
        ampoule({x, r.bottom()});
    }
    // The corners belong to the rows above; a second translucent halo there would look brighter.
    // With a height of 100 and a step of 20, the sides get bulbs at 20, 40, 60 and 80.
    for (double y = r.top() + pas; y < r.bottom() - pas / 2; y += pas) {
        ampoule({r.left(), y});
        ampoule({r.right(), y});
    }
    p.restore();
}

void Ville(QPainter &p, const QRectF &r, double hauteur, const QColor &couleur, QRandomGenerator &hasard)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    for (double x = r.left(); x < r.right();) {
        // Each building takes 4 to 11% of the width, so the number of buildings, and of draws from
        // `hasard`, varies from one call to the next.
        const double largeur = r.width() * (0.04 + hasard.generateDouble() * 0.07);
        const double haut = hauteur * (0.35 + hasard.generateDouble() * 0.65);
        // The extra pixel overlaps the next building, so no line of sky shows between them.
        p.drawRect(QRectF(x, r.bottom() - haut, largeur + 1, haut));
        x += largeur;
    }
    p.restore();
}

void Texte(QPainter &p, const QRectF &r, const QString &texte, const QString &famille, double taille,
           const QColor &couleur, bool gras, int alignement)
{
    p.save();
    QFont police(famille);
    police.setBold(gras);
    // The fraction is dropped, so 18.9 gives 18. Six pixels is the floor here and in the loop
    // below: a text still too wide at that size is drawn as it is. Only the width is checked, not
    // the height.
    police.setPixelSize(std::max(6, int(taille)));
    // Smaller until it fits the width: titles must never be cut.
    while (police.pixelSize() > 6 && QFontMetricsF(police).horizontalAdvance(texte) > r.width())
        police.setPixelSize(police.pixelSize() - 1);
    p.setFont(police);
    // A faint shadow keeps light text readable on a bright sky.
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(r.translated(1.5, 1.5), alignement, texte);
    p.setPen(couleur);
    p.drawText(r, alignement, texte);
    p.restore();
}

} // namespace Motifs
