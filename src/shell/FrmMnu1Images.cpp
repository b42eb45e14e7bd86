/*
 * Paints the menus' faces and button skins with QPainter instead of loading them from picture
 * files. A button request goes from its number to a table row and a state, then to a painter that
 * lays a shared body first and a label or sign over it, and the result is cached by number. The
 * two faces are composed from back to front out of shared pieces such as sky, reel, panels and
 * frame, and are redrawn on each call. Positions are fixed design pixels, so a change to a face
 * has to be matched by the controls that stand on it.
 */
#include "FrmMnu1Images.h"

#include "Forms.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace Videotheque {

namespace {

// The look of a button: at rest, under the pointer, pressed. Dessine also uses Etat(-1), a value
// outside the enumerators, to mean that a number matched nothing.
enum class Etat { Haut, Survol, Bas };

// The palette of both menus, matched to the steel-blue title bars of the other windows.
const QColor NuitHaut(30, 44, 72);
const QColor NuitBas(9, 15, 28);
const QColor Acier(122, 150, 196);
const QColor AcierSombre(44, 73, 122);
const QColor AcierClair(178, 198, 230);
const QColor Or(236, 196, 106);
const QColor OrSombre(168, 120, 40);

// A new QPixmap has undefined contents, so it is cleared to transparent. Whatever a button leaves
// unpainted, such as its rounded corners, then lets the face show through.
QPixmap Toile(QSize taille)
{
    QPixmap pm(taille);
    pm.fill(Qt::transparent);
    return pm;
}

void Antialias(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The glossy body every skinned button shares: steel blue when up, golden under the pointer,
// deeper blue pressed in.
void CorpsBouton(QPainter &p, const QRectF &r, Etat etat, qreal rayon)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    switch (etat) {
    case Etat::Haut:
        // The stops at 0.48 and 0.52 sit less than a pixel apart on a 22-pixel button, which gives
        // a crisp line across the middle rather than a smooth blend.
        g.setColorAt(0, QColor(150, 176, 218));
        g.setColorAt(0.48, QColor(78, 108, 160));
        g.setColorAt(0.52, QColor(56, 86, 138));
        g.setColorAt(1, QColor(36, 62, 108));
        break;
    case Etat::Survol:
        g.setColorAt(0, QColor(252, 232, 170));
        g.setColorAt(0.48, QColor(232, 188, 96));
        g.setColorAt(0.52, QColor(214, 164, 70));
        g.setColorAt(1, QColor(160, 112, 36));
        break;
    case Etat::Bas:
        // Pressed, the shading is reversed, dark above and lighter below, so that the body looks
        // hollow.
        g.setColorAt(0, QColor(22, 40, 74));
        g.setColorAt(0.5, QColor(40, 64, 108));
        g.setColorAt(1, QColor(70, 100, 150));
        break;
    }
    p.setPen(QPen(etat == Etat::Survol ? QColor(110, 74, 20) : QColor(14, 26, 50), 1));
    p.setBrush(g);
    // The half-pixel inset centres the one-pixel pen inside the edge pixels. At 74 x 22 the stroke
    // runs from 0 to 1 and from 73 to 74, and none of it is cut off by the pixmap.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), rayon, rayon);
    if (etat != Etat::Bas) {
        // A thin light along the upper edge, the gloss.
        p.setPen(QPen(QColor(255, 255, 255, etat == Etat::Survol ? 150 : 90), 1));
        p.setBrush(Qt::NoBrush);
        // Inset one pixel more than the outline, with a radius one smaller, so the light follows
        // the corners just inside it.
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), rayon - 1, rayon - 1);
    }
}

// Dark brown ink on the golden body, white on the blue ones.
QColor Encre(Etat etat) { return etat == Etat::Survol ? QColor(52, 30, 4) : QColor(255, 255, 255); }

QPixmap BoutonTexte(QSize taille, const QString &texte, Etat etat, double points)
{
    QPixmap pm = Toile(taille);
    QPainter p(&pm);
    Antialias(p);
    const QRectF r(0, 0, taille.width(), taille.height());
    // The corner radius follows the height: 22 pixels give about 7.3.
    CorpsBouton(p, r, etat, taille.height() / 3.0);
    p.setFont(Forms::designFont(QStringLiteral("Arial"), points, true));
    // A pressed label moves one pixel right and down with the body; DessineSigne shifts its signs
    // the same way.
    const QRectF zone = etat == Etat::Bas ? r.translated(1, 1) : r;
    // White ink gets a dark copy one pixel lower as a shadow, which has to be drawn first to lie
    // beneath it. The golden state's ink is already dark and goes without.
    if (etat != Etat::Survol) {
        p.setPen(QColor(0, 0, 0, 110));
        p.drawText(zone.translated(0, 1), Qt::AlignCenter, texte);
    }
    p.setPen(Encre(etat));
    p.drawText(zone, Qt::AlignCenter, texte);
    return pm;
}

enum class Signe { Reduire, PleinEcran, Fenetre, Fermer, Astuce, APropos };

// Strokes a sign around the centre of r with fixed pixel offsets, so the sign keeps its size
// whatever the button's. The body must already be painted, because only the sign is drawn here.
void DessineSigne(QPainter &p, const QRectF &r, Signe signe, Etat etat)
{
    const QPointF c = r.center() + (etat == Etat::Bas ? QPointF(1, 1) : QPointF());
    const QColor encre = Encre(etat);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(encre, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (signe) {
    case Signe::Reduire:
        p.drawLine(QPointF(c.x() - 5, c.y() + 4), QPointF(c.x() + 5, c.y() + 4));
        break;
    case Signe::Fenetre:
        p.drawRect(QRectF(c.x() - 5, c.y() - 5, 10, 9));
        p.drawLine(QPointF(c.x() - 5, c.y() - 3), QPointF(c.x() + 5, c.y() - 3));
        break;
    case Signe::PleinEcran:
        p.setPen(QPen(encre, 1.5));
        p.drawRect(QRectF(c.x() - 2, c.y() - 6, 8, 7));
        // The front window is filled with a tone close to the body's middle so that it hides the
        // corner of the window behind it, a 4 x 3 pixel overlap. A change to the body colours in
        // CorpsBouton calls for the same change here.
        p.setBrush(etat == Etat::Survol ? QColor(226, 178, 84) : QColor(58, 88, 140));
        p.drawRect(QRectF(c.x() - 6, c.y() - 2, 8, 7));
        break;
    case Signe::Fermer:
        p.drawLine(QPointF(c.x() - 4, c.y() - 4), QPointF(c.x() + 4, c.y() + 4));
        p.drawLine(QPointF(c.x() + 4, c.y() - 4), QPointF(c.x() - 4, c.y() + 4));
        break;
    case Signe::Astuce: {
        p.setPen(Qt::NoPen);
        p.setBrush(encre);
        // An exclamation mark: a bar tapering from 5.2 to 2.4 pixels wide, with a dot below it.
        QPainterPath trait;
        trait.moveTo(c.x() - 2.6, c.y() - 9);
        trait.lineTo(c.x() + 2.6, c.y() - 9);
        trait.lineTo(c.x() + 1.2, c.y() + 3);
        trait.lineTo(c.x() - 1.2, c.y() + 3);
        trait.closeSubpath();
        p.drawPath(trait);
        p.drawEllipse(QPointF(c.x(), c.y() + 7), 2.2, 2.2);
        break;
    }
    case Signe::APropos:
        p.setPen(Qt::NoPen);
        p.setBrush(encre);
        // Three dots in a row, 7 pixels apart, centred on the middle one.
        for (int i = -1; i <= 1; ++i)
            p.drawEllipse(QPointF(c.x() + 7 * i, c.y() + 1), 2.4, 2.4);
        break;
    }
}

QPixmap BoutonSigne(QSize taille, Signe signe, Etat etat, bool rond)
{
    QPixmap pm = Toile(taille);
    QPainter p(&pm);
    Antialias(p);
    const QRectF r(0, 0, taille.width(), taille.height());
    if (rond) {
        // The round buttons sit in a ring of steel.
        const qreal d = std::min(r.width(), r.height());
        // The largest centred circle: a 39 x 34 button gives a diameter of 34, from x = 2.5 to
        // 36.5, and the sides stay transparent.
        const QRectF cercle(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
        QPainterPath chemin;
        chemin.addEllipse(cercle.adjusted(1, 1, -1, -1));
        // The clip starts one pixel inside the circle and cuts away the outline that CorpsBouton
        // draws there.
        p.setClipPath(chemin);
        CorpsBouton(p, cercle, etat, d / 2);
        // The ring covers exactly that outer pixel, so the clip has to be lifted before it is
        // drawn or it would vanish.
        p.setClipping(false);
        p.setPen(QPen(QColor(14, 26, 50), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(cercle.adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        CorpsBouton(p, r, etat, 5);
    }
    if (signe == Signe::Fermer && etat == Etat::Survol) {
        // Closing warms to red rather than gold.
        QPainter::CompositionMode mode = p.compositionMode();
        // SourceAtop keeps the alpha already in the pixmap: the red tints only painted pixels, and
        // the corners stay transparent although the whole rectangle is filled.
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.fillRect(r, QColor(200, 40, 30, 150));
        p.setCompositionMode(mode);
        // The sign comes after the tint so as not to be reddened, and borrows the resting state
        // for its white ink, since the hover ink is brown.
        DessineSigne(p, r, signe, Etat::Haut);
    } else {
        DessineSigne(p, r, signe, etat);
    }
    return pm;
}

// Three cells of 22 x 20 pixels, red, green and blue: a lit dot (bright) or an unlit one.
QPixmap CellulesLed(bool vif)
{
    constexpr int L = 22, H = 20;
    const std::array<QColor, 3> teintes{QColor(255, 40, 30), QColor(40, 230, 60), QColor(120, 150, 255)};
    QPixmap pm = Toile(QSize(3 * L, H));
    QPainter p(&pm);
    Antialias(p);
    for (int i = 0; i < 3; ++i) {
        // Cell i starts at 22 * i, so the green lamp (i = 1) is centred on x = 33, y = 10. Whoever
        // cuts the strip into cells relies on this width and order.
        const QRectF cellule(i * L, 0, L, H);
        const QPointF c = cellule.center();
        QRadialGradient socle(c, 9);
        socle.setColorAt(0, QColor(70, 80, 96));
        socle.setColorAt(1, QColor(24, 30, 40));
        p.setPen(QPen(QColor(140, 160, 190), 1));
        p.setBrush(socle);
        p.drawEllipse(c, 8.5, 8.5);
        // darker(260) divides the brightness by 2.6, which keeps an unlit lamp's hue recognisable.
        const QColor t = vif ? teintes[std::size_t(i)] : teintes[std::size_t(i)].darker(260);
        QRadialGradient lampe(c - QPointF(2, 2), 7);
        lampe.setColorAt(0, vif ? t.lighter(170) : t.lighter(130));
        lampe.setColorAt(0.6, t);
        lampe.setColorAt(1, t.darker(170));
        p.setPen(Qt::NoPen);
        p.setBrush(lampe);
        p.drawEllipse(c, 6, 6);
        if (vif) {
            // The halo fades to zero alpha of the same colour at radius 10, the half-height of the
            // cell, so it neither ends in a hard edge nor spills into the next lamp.
            QRadialGradient halo(c, 10);
            halo.setColorAt(0, QColor(t.red(), t.green(), t.blue(), 90));
            halo.setColorAt(1, QColor(t.red(), t.green(), t.blue(), 0));
            p.setBrush(halo);
            p.drawEllipse(c, 10, 10);
        }
    }
    return pm;
}

// The labelled buttons: the start menu's four and the launcher's eight.
struct BoutonNomme
{
    const char *texte;
    int largeur, hauteur;
    double points;
};
// The row's position fixes its picture numbers: row i serves 3i + 1 to 3i + 3. "Recherche", row 4,
// gives 13 to 15, the first numbers frmMnu2::ChargeBmp asks for. Inserting or reordering rows
// therefore changes the pictures of the buttons after them. The sizes match the launcher's
// controls at 15 units to the pixel: 2070 x 375 is 138 x 25.
constexpr std::array<BoutonNomme, 12> BoutonsNommes{{
    {"Films", 74, 22, 9.5},
    {"Menu", 74, 22, 9.5},
    {"Aide", 74, 22, 9.5},
    {"Quitter", 74, 22, 9.5},
    {"Recherche", 138, 25, 10},
    {"Impressions", 138, 25, 10},
    {"Gestion des prêts", 138, 25, 10},
    {"Statistiques", 138, 25, 10},
    {"Page de garde", 138, 25, 10},
    {"Configuration", 138, 25, 10},
    {"Jaquette manuelle", 138, 25, 10},
    {"Retour", 68, 18, 8.5},
}};

struct BoutonSigneDef
{
    int premier; // up; the next two numbers are given below
    // Written out because the order varies: in the rows from 60 to 77 the pressed picture comes
    // before the hover one, in those from 80 to 85 after it.
    int survol, bas;
    Signe signe;
    int largeur, hauteur;
    bool rond;
};
constexpr std::array<BoutonSigneDef, 6> BoutonsSignes{{
    {60, 62, 61, Signe::Fermer, 31, 22, false},
    {65, 67, 66, Signe::PleinEcran, 31, 22, false},
    {70, 72, 71, Signe::Reduire, 31, 22, false},
    {75, 77, 76, Signe::Fenetre, 31, 22, false},
    {80, 81, 82, Signe::APropos, 39, 34, true},
    {83, 84, 85, Signe::Astuce, 39, 34, true},
}};

// Turns a picture number into a freshly drawn pixmap, or a null one when the number belongs to no
// range or table row. ImageMnu is its only caller and keeps the result.
QPixmap Dessine(int numero)
{
    if (numero >= 1 && numero <= 36) {
        // For number 17, (17 - 1) / 3 = 5 picks "Impressions" and (17 - 1) % 3 = 1 picks the hover
        // state. The range test above keeps the row index between 0 and 11.
        const BoutonNomme &b = BoutonsNommes[std::size_t((numero - 1) / 3)];
        const Etat etat = std::array{Etat::Haut, Etat::Survol, Etat::Bas}[std::size_t((numero - 1) % 3)];
        // The labels are UTF-8 bytes, and the accent in "Gestion des prêts" needs this decoding.
        return BoutonTexte(QSize(b.largeur, b.hauteur), QString::fromUtf8(b.texte), etat, b.points);
    }
    if (numero == 50 || numero == 51)
        return CellulesLed(numero == 50);
    for (const BoutonSigneDef &b : BoutonsSignes) {
        // Compares the number with the row's three; Etat(-1) sends the loop on to the next row.
        const Etat etat = numero == b.premier ? Etat::Haut
                          : numero == b.survol ? Etat::Survol
                          : numero == b.bas    ? Etat::Bas
                                               : Etat(-1);
        if (etat != Etat(-1))
            return BoutonSigne(QSize(b.largeur, b.hauteur), b.signe, etat, b.rond);
    }
    return {};
}

// --- The faces -----------------------------------------------------------------------------

void FondNuit(QPainter &p, const QRectF &r, const QPointF &projecteur, qreal portee)
{
    // This opaque fill covers the whole rectangle, so the faces can start from an uncleared pixmap
    // provided the night is painted first.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, NuitHaut);
    g.setColorAt(1, NuitBas);
    p.fillRect(r, g);
    // Past the radius portee the gradient stays at its last stop, fully transparent, so filling
    // the whole rectangle lights only the surroundings of projecteur.
    QRadialGradient lumiere(projecteur, portee);
    lumiere.setColorAt(0, QColor(90, 130, 190, 110));
    lumiere.setColorAt(1, QColor(90, 130, 190, 0));
    p.fillRect(r, lumiere);
    // A few fixed stars.
    quint32 graine = 2026;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        // A linear congruential generator that relies on quint32 wrapping at 2^32. The constant
        // seed puts the stars in the same places on every run. The first step from 2026 gives
        // 91264577, and on the 730-pixel face (91264577 >> 8) % 730 places the star at x = 262.
        graine = graine * 1664525u + 1013904223u;
        const qreal x = r.left() + (graine >> 8) % int(r.width());
        graine = graine * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, hence the shift. The rectangle must be
        // at least one pixel wide and high, as its sides are the divisors.
        const qreal y = r.top() + (graine >> 8) % int(r.height());
        // Opacity ranges from 40 to 129, taken from the same draw as y.
        p.setBrush(QColor(200, 215, 240, 40 + int((graine >> 4) % 90)));
        p.drawEllipse(QPointF(x, y), 0.8, 0.8);
    }
}

// Two strokes of two pixels side by side, light over pixels 0 to 2 and dark over 2 to 4. The inner
// radius is two smaller to keep the corners parallel.
void Cadre(QPainter &p, const QRectF &r, qreal rayon)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(AcierClair, 2));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), rayon, rayon);
    p.setPen(QPen(AcierSombre, 2));
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), rayon - 2, rayon - 2);
}

// A recess of the face: a dark hollow with a steel rim, for the displays and the poster.
void Creux(QPainter &p, const QRectF &r, qreal rayon, const QColor &fond = QColor(4, 6, 10))
{
    // The rim is a full rectangle, dark above and light below, that the hollow then covers except
    // for a two-pixel border. This lighting makes it look sunken.
    QLinearGradient rim(r.topLeft(), r.bottomLeft());
    rim.setColorAt(0, QColor(20, 30, 50));
    rim.setColorAt(1, AcierClair);
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(r, rayon, rayon);
    p.setBrush(fond);
    // The lower bound of 1 keeps the inner radius positive when a small rayon is passed.
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), std::max<qreal>(1, rayon - 2), std::max<qreal>(1, rayon - 2));
}

// The white fill is barely opaque, so the night and its stars stay visible through the panel.
void Panneau(QPainter &p, const QRectF &r, qreal rayon)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255, 34));
    g.setColorAt(1, QColor(255, 255, 255, 10));
    p.setPen(QPen(QColor(122, 150, 196, 150), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, rayon, rayon);
}

void Titre(QPainter &p, const QRectF &zone, double points, const QString &texte, Qt::Alignment alignement)
{
    QFont f(QStringLiteral("DejaVu Serif"));
    // Points become pixels at 96 per inch, which keeps the title's size independent of the
    // screen's resolution: 28 points give 37.3, cut to 37.
    f.setPixelSize(int(points * 96 / 72));
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(zone.translated(2, 2), alignement, texte);
    // The gradient spans the zone, not the letters, so the zone's height decides which gold tones
    // the text receives.
    QLinearGradient g(zone.topLeft(), zone.bottomLeft());
    g.setColorAt(0.2, QColor(255, 238, 180));
    g.setColorAt(0.6, Or);
    g.setColorAt(1, OrSombre);
    // Text is painted with the pen, so the gradient has to be set as the pen's brush.
    p.setPen(QPen(QBrush(g), 1));
    p.drawText(zone, alignement, texte);
}

void SousTitre(QPainter &p, const QRectF &zone, double points, const QString &texte, Qt::Alignment alignement)
{
    QFont f = Forms::designFont(QStringLiteral("Arial"), points, false, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    p.setFont(f);
    p.setPen(AcierClair);
    p.drawText(zone, alignement, texte);
}

// A film reel seen from the front: rim, five windows and the hub.
void Bobine(QPainter &p, const QPointF &c, qreal rayon)
{
    QRadialGradient metal(c - QPointF(rayon / 3, rayon / 3), rayon * 1.3);
    metal.setColorAt(0, QColor(196, 210, 232));
    metal.setColorAt(0.5, QColor(104, 128, 168));
    metal.setColorAt(1, QColor(34, 50, 82));
    QPainterPath disque;
    disque.addEllipse(c, rayon, rayon);
    for (int i = 0; i < 5; ++i) {
        // Windows stand 72 degrees apart, the first at the top because of the -90. At radius 112
        // their centres lie 61.6 pixels out and each has a radius of about 30, so neighbours do
        // not touch.
        const qreal a = (-90 + i * 72) * M_PI / 180;
        const QPointF centre = c + QPointF(std::cos(a), std::sin(a)) * rayon * 0.55;
        disque.addEllipse(centre, rayon * 0.27, rayon * 0.27);
    }
    disque.addEllipse(c, rayon * 0.08, rayon * 0.08);
    // With the odd-even rule, the circles inside the disc become holes through which the
    // background shows. Overlapping windows would be filled again where they cross.
    disque.setFillRule(Qt::OddEvenFill);
    p.setPen(QPen(QColor(14, 24, 44), 2));
    p.setBrush(metal);
    p.drawPath(disque);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 238, 250, 120), 1.5));
    p.drawEllipse(c, rayon - 4, rayon - 4);
    p.setPen(QPen(QColor(14, 24, 44, 200), 3));
    p.drawEllipse(c, rayon * 0.9, rayon * 0.9);
    p.setPen(QPen(QColor(230, 238, 250, 160), 2));
    p.drawEllipse(c, rayon * 0.16, rayon * 0.16);
}

// A strip of film: a dark band with sprocket holes and frames lit in warm tones.
void Pellicule(QPainter &p, const QPointF &depart, qreal longueur, qreal angle, qreal hauteur)
{
    // The painter is moved and turned so that the strip can be drawn along a plain horizontal
    // axis. The saved state must be restored at the end, or everything drawn later would be
    // tilted. A negative angle makes the strip rise to the right.
    p.save();
    p.translate(depart);
    p.rotate(angle);
    const QRectF bande(0, -hauteur / 2, longueur, hauteur);
    QLinearGradient fondu(bande.topLeft(), bande.topRight());
    fondu.setColorAt(0, QColor(12, 14, 20, 250));
    fondu.setColorAt(0.85, QColor(12, 14, 20, 230));
    fondu.setColorAt(1, QColor(12, 14, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fondu);
    p.drawRect(bande);
    const qreal trou = hauteur * 0.1;
    const qreal pas = hauteur * 0.85;
    // Three sprocket holes per frame step. The loop stops a whole step before the end, where the
    // band itself fades out.
    for (qreal x = pas * 0.2; x + pas < longueur; x += pas / 3) {
        // Falls from 240 towards 20 along the strip; x stays below longueur, so the value remains
        // a valid alpha.
        const int opacite = int(220 * (1 - x / longueur)) + 20;
        p.setBrush(QColor(200, 212, 232, opacite));
        p.drawRoundedRect(QRectF(x, -hauteur / 2 + trou * 0.6, trou * 1.4, trou), 1, 1);
        p.drawRoundedRect(QRectF(x, hauteur / 2 - trou * 1.6, trou * 1.4, trou), 1, 1);
    }
    int n = 0;
    // For the start menu, height 62 gives a step of 52.7, and length 270 leaves room for four
    // frames, at about x = 7.9, 60.6, 113.3 and 166.
    for (qreal x = pas * 0.15; x + pas < longueur; x += pas, ++n) {
        // Begins 2.2 hole heights from the edge, while the holes end at 1.6, so the two never
        // overlap.
        const QRectF image(x, -hauteur / 2 + trou * 2.2, pas * 0.86, hauteur - trou * 4.4);
        QLinearGradient ciel(image.topLeft(), image.bottomLeft());
        const std::array<QColor, 3> teintes{QColor(236, 170, 90), QColor(120, 160, 220), QColor(200, 110, 120)};
        const QColor t = teintes[std::size_t(n % 3)];
        const int opacite = int(230 * (1 - x / longueur)) + 25;
        ciel.setColorAt(0, QColor(t.red(), t.green(), t.blue(), opacite));
        ciel.setColorAt(1, QColor(t.darker(220).red(), t.darker(220).green(), t.darker(220).blue(), opacite));
        p.setBrush(ciel);
        p.drawRect(image);
    }
    p.restore();
}

} // namespace

// Pads with zeros: 7 gives "MNU007".
QString NomImageMnu(int numero) { return QStringLiteral("MNU%1").arg(numero, 3, 10, QLatin1Char('0')); }

// Draws a picture on its first request and hands out the shared copy afterwards; null results are
// remembered too. QPixmap and the unlocked cache both call for use from the GUI thread, once the
// application object exists.
QPixmap ImageMnu(int numero)
{
    static QHash<int, QPixmap> dessinees;
    auto it = dessinees.constFind(numero);
    if (it == dessinees.constEnd())
        it = dessinees.insert(numero, Dessine(numero));
    return *it;
}

QPixmap FondMenuDemarrage()
{
    QPixmap pm(730, 528);
    QPainter p(&pm);
    Antialias(p);
    const QRectF r(0, 0, pm.width(), pm.height());
    FondNuit(p, r, QPointF(300, 200), 360);

    // The strip starts about 82 pixels from the reel's centre, inside its radius of 112, so the
    // reel drawn later hides the cut end.
    Pellicule(p, QPointF(360, 318), 270, -16, 62);
    // The reel's windows show the night behind it, not the film.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 20, 36));
    // Radius 110 against the reel's 112 keeps this disc from showing around the rim.
    p.drawEllipse(QPointF(300, 262), 110, 110);
    Bobine(p, QPointF(300, 262), 112);

    Titre(p, QRectF(118, 16, 470, 52), 28, QStringLiteral("Cinaria Velta"), Qt::AlignLeft | Qt::AlignVCenter);
    SousTitre(p, QRectF(122, 64, 470, 20), 9.5, QStringLiteral("la vidéothèque de vos films"),
              Qt::AlignLeft | Qt::AlignVCenter);

    // The film counter, top left.
    Panneau(p, QRectF(8, 88, 94, 66), 8);
    Creux(p, QRectF(12, 95, 86, 33), 5);
    SousTitre(p, QRectF(8, 130, 94, 20), 8, QStringLiteral("FILMS"), Qt::AlignCenter);

    // The tip and about buttons.
    Panneau(p, QRectF(22, 370, 57, 86), 12);

    // The column of the main buttons and the poster.
    Panneau(p, QRectF(622, 62, 102, 392), 10);
    Creux(p, QRectF(626, 288, 94, 160), 6, QColor(10, 16, 28));
    p.setPen(QPen(QColor(122, 150, 196, 80), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The dashed outline and its caption mark the poster's place on the bare face.
    p.drawRoundedRect(QRectF(640, 336, 66, 64), 4, 4);
    SousTitre(p, QRectF(626, 400, 94, 20), 7.5, QStringLiteral("affiche"), Qt::AlignCenter);

    // The ticker's bezel.
    Panneau(p, QRectF(154, 434, 425, 52), 10);
    Creux(p, QRectF(163, 442, 407, 33), 5);

    // The LED colour buttons, both corners.
    Creux(p, QRectF(20, 486, 72, 30), 8, QColor(12, 18, 30));
    Creux(p, QRectF(648, 485, 68, 30), 8, QColor(12, 18, 30));

    // The frame comes last so that nothing covers it.
    Cadre(p, r, 35);
    return pm;
}

QPixmap FondLanceur()
{
    // 272 x 339 is frmMnu2's form size, 4080 x 5085, at 15 units to the pixel.
    QPixmap pm(272, 339);
    QPainter p(&pm);
    Antialias(p);
    const QRectF r(0, 0, pm.width(), pm.height());
    FondNuit(p, r, QPointF(136, 60), 230);
    Bobine(p, QPointF(40, 36), 22);
    Titre(p, QRectF(64, 8, 200, 34), 17, QStringLiteral("Menu"), Qt::AlignLeft | Qt::AlignVCenter);
    SousTitre(p, QRectF(66, 38, 200, 14), 8, QStringLiteral("Cinaria Velta"), Qt::AlignLeft | Qt::AlignVCenter);
    // Surrounds the seven upper buttons, which occupy x 68 to 206 and y 61 to 270 in
    // ControlesLanceur.
    Panneau(p, QRectF(56, 54, 162, 222), 10);
    // Surrounds "Retour", at x 107 to 175 and y 291 to 309. Moving a button there means moving its
    // panel here.
    Panneau(p, QRectF(98, 284, 86, 32), 9);
    Cadre(p, r, 35);
    return pm;
}

} // namespace Videotheque
