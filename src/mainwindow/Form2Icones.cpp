/*
 * Draws the main window's icons with QPainter and registers them by name in the program's icon
 * store. The drawing functions keep no state, so one can be called alone or inside another, as
 * happens with the motifs handed to `cible`. `Installe` is the way in: it pairs each name with a
 * drawing function and runs that function only when the store lacks the name. It has to run after
 * the application object exists, because a QPixmap needs one, and before anything looks these
 * pictures up.
 */
#include "Form2Icones.h"

#include "Dessin.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

#include <functional>

namespace {

constexpr int Taille = 32; // icons are 32 x 32 pixels, the size of their 480-twip controls

// Shared palette: `Nuit` for outlines and dark lettering, `Or` for accents, `Creme` for paper and
// other light parts. Several icons use each colour, so changing a value here recolours all of them
// together.
const QColor Nuit(28, 34, 52);
const QColor Or(232, 178, 64);
const QColor Creme(250, 246, 236);

// The size is set in pixels, not points, because the label boxes are fixed in pixels: a point size
// would grow with the display's resolution and overflow them. Where the family is not installed,
// Qt substitutes another, so label widths can vary a little between machines.
QFont police(int pixels, bool gras = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

// A disc with its label: DVD, Blu-Ray, DVD HD, video CD and their variants.
QPixmap disque(const QColor &teinte, const QString &texte, const QString &marque = {})
{
    return Dessine(Taille, Taille, [&](QPainter &g) {
        // The focus of the highlight sits up and left of the disc's centre (16, 16), which gives
        // the surface its sheen; past the radius of 18 the plain `teinte` carries on.
        QRadialGradient reflet(QPointF(12, 11), 18);
        reflet.setColorAt(0, teinte.lighter(170));
        reflet.setColorAt(1, teinte);
        g.setPen(QPen(teinte.darker(160), 1));
        g.setBrush(reflet);
        g.drawEllipse(QRectF(1.5, 1.5, 29, 29));
        g.setBrush(Creme);
        g.drawEllipse(QRectF(12.5, 12.5, 7, 7));
        g.setPen(Qt::NoPen);
        // The label band is half-transparent black, so white text stays readable on any `teinte`.
        // It is painted after the hub and the disc because it overlaps the lower part of the disc.
        g.setBrush(QColor(0, 0, 0, 150));
        g.drawRoundedRect(QRectF(2, 20, 28, 10), 3, 3);
        g.setPen(Qt::white);
        // A label of up to three characters, such as DVD, is set at 8 pixels; a longer one drops
        // to 7 to fit the band's 28 pixels.
        g.setFont(police(texte.size() > 3 ? 7 : 8));
        g.drawText(QRectF(2, 20, 28, 10), Qt::AlignCenter, texte);
        // The optional gold tag fills the top right corner, from x 16 to 32 and y 0 to 10. It
        // comes last so that it covers the disc's edge; with the default empty `marque` the corner
        // keeps the bare disc.
        if (!marque.isEmpty()) {
            g.setPen(Qt::NoPen);
            g.setBrush(Or);
            g.drawRoundedRect(QRectF(16, 0, 16, 10), 3, 3);
            g.setPen(Nuit);
            g.setFont(police(7));
            g.drawText(QRectF(16, 0, 16, 10), Qt::AlignCenter, marque);
        }
    });
}

// A video tape, its version written on the label.
QPixmap cassette(const QString &version)
{
    // The version's box is only 21 x 6 pixels, hence the 6-pixel font: it has room for a
    // two-letter mark such as VF or VO, hardly for more.
    return Dessine(Taille, Taille, [&](QPainter &g) {
        g.setPen(QPen(QColor(10, 10, 10), 1));
        g.setBrush(QColor(45, 45, 48));
        g.drawRoundedRect(QRectF(1.5, 6.5, 29, 20), 3, 3);
        g.setBrush(Creme);
        g.drawRect(QRectF(5.5, 9.5, 21, 6));
        g.setPen(Nuit);
        g.setFont(police(6));
        g.drawText(QRectF(5.5, 9.5, 21, 6), Qt::AlignCenter, version);
        g.setPen(QPen(QColor(200, 200, 200), 1));
        g.setBrush(QColor(90, 90, 95));
        g.drawEllipse(QRectF(7, 17, 6, 6));
        g.drawEllipse(QRectF(19, 17, 6, 6));
    });
}

// A film file: a page with a strip of film.
QPixmap fichier(const QColor &teinte, const QString &texte)
{
    return Dessine(Taille, Taille, [&](QPainter &g) {
        // The outline cuts the top right corner, from (21, 1.5) to (27.5, 8), to suggest a folded
        // page. The strip and the text are painted over it afterwards.
        QPainterPath page;
        page.moveTo(5, 1.5);
        page.lineTo(21, 1.5);
        page.lineTo(27.5, 8);
        page.lineTo(27.5, 30.5);
        page.lineTo(5, 30.5);
        page.closeSubpath();
        g.setPen(QPen(QColor(90, 90, 90), 1));
        g.setBrush(Creme);
        g.drawPath(page);
        g.setPen(Qt::NoPen);
        g.setBrush(teinte);
        g.drawRect(QRectF(5.5, 9, 22, 12));
        g.setBrush(Creme);
        // Perforations every 4.2 pixels: the five start at x = 7, 11.2, 15.4, 19.6 and 23.8, and
        // the last ends at 25.8, inside the strip that runs from 5.5 to 27.5. A wider step or a
        // sixth hole would leave the strip.
        for (int i = 0; i < 5; ++i) {
            g.drawRect(QRectF(7 + i * 4.2, 10, 2, 1.6));
            g.drawRect(QRectF(7 + i * 4.2, 18.4, 2, 1.6));
        }
        g.setPen(Nuit);
        g.setFont(police(texte.size() > 4 ? 6 : 7));
        g.drawText(QRectF(3, 21, 27, 9), Qt::AlignCenter, texte);
    });
}

QPixmap projecteur()
{
    return Dessine(Taille, Taille, [](QPainter &g) {
        g.setPen(QPen(Nuit, 1.2));
        g.setBrush(QColor(70, 80, 100));
        g.drawEllipse(QRectF(3, 2, 10, 10));
        g.drawEllipse(QRectF(14, 2, 10, 10));
        g.setBrush(QColor(50, 56, 70));
        g.drawRoundedRect(QRectF(3, 13, 19, 12), 2, 2);
        // The beam widens from the lens at x 22 to the icon's right edge, and its colour is
        // translucent so that the background shows through.
        QPolygonF faisceau({QPointF(22, 16), QPointF(31, 11), QPointF(31, 28), QPointF(22, 22)});
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(255, 220, 120, 200));
        g.drawPolygon(faisceau);
        g.setBrush(Nuit);
        g.drawRect(QRectF(8, 25, 3, 5));
        g.drawRect(QRectF(14, 25, 3, 5));
    });
}

// Two heads, two stems and a slanted beam in a single colour without outline, so the overlapping
// shapes merge into one silhouette. The caller's `teinte` tells the plain icon from the greyed one
// used as a drop target.
QPixmap note(const QColor &teinte)
{
    return Dessine(Taille, Taille, [&](QPainter &g) {
        g.setPen(Qt::NoPen);
        g.setBrush(teinte);
        g.drawEllipse(QRectF(4, 21, 9, 7));
        g.drawEllipse(QRectF(18, 18, 9, 7));
        g.drawRect(QRectF(11, 5, 2.4, 20));
        g.drawRect(QRectF(25, 3, 2.4, 19));
        QPolygonF barre({QPointF(11, 5), QPointF(27.4, 2), QPointF(27.4, 7), QPointF(11, 10)});
        g.drawPolygon(barre);
    });
}

// The dashed frame of a drop target, with its motif inside.
QPixmap cible(const std::function<void(QPainter &)> &motif)
{
    // `motif` paints in the usual 32 x 32 coordinates and never needs to know that it is reduced.
    // The scale of 0.625 turns 32 pixels into 20, and the shift of 6 centres them: the motif
    // covers 6 to 26 on both axes, inside the dashed frame. The painter's state is saved around
    // the call, so the shift, the scale and whatever pen or brush the motif sets end with it.
    return Dessine(Taille, Taille, [&](QPainter &g) {
        g.setPen(QPen(QColor(120, 130, 150), 1, Qt::DashLine));
        g.setBrush(QColor(255, 255, 255, 90));
        g.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);
        g.save();
        g.translate(6, 6);
        g.scale(0.625, 0.625);
        motif(g);
        g.restore();
    });
}

// Builds a five-pointed star from ten vertices, 36 degrees apart, alternating between the outer
// radius `r` and an inner one of 0.45 `r`. The angle starts at -90 degrees, which is upwards
// because y grows downwards. With centre (16, 16) and `r` 15, the first vertex is the top tip (16,
// 1) and the next lies at radius 6.75. It paints on the painter it is given, so it can serve
// directly as a motif for `cible`.
void etoile(QPainter &g, QPointF centre, double r, const QColor &teinte)
{
    QPolygonF p;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        p << QPointF(centre.x() + rr * std::cos(a), centre.y() + rr * std::sin(a));
    }
    g.setPen(QPen(teinte.darker(150), 1));
    g.setBrush(teinte);
    g.drawPolygon(p);
}

// The handle starts at (18, 18), just inside the lens's bounding box, so that its round cap joins
// the rim. `active` changes only the colours; the shape stays put when one picture replaces the
// other.
QPixmap loupe(bool active)
{
    return Dessine(Taille, Taille, [&](QPainter &g) {
        g.setPen(QPen(active ? Or : Nuit, 3.2, Qt::SolidLine, Qt::RoundCap));
        g.setBrush(active ? QColor(255, 240, 200) : QColor(220, 232, 250));
        g.drawEllipse(QRectF(4, 4, 16, 16));
        g.drawLine(QPointF(18, 18), QPointF(28, 28));
    });
}

QPixmap hautParleur(bool actif)
{
    return Dessine(Taille, Taille, [&](QPainter &g) {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(235, 235, 240));
        g.drawPolygon(QPolygonF({QPointF(4, 12), QPointF(10, 12), QPointF(17, 5), QPointF(17, 27),
                                 QPointF(10, 20), QPointF(4, 20)}));
        if (actif) {
            g.setPen(QPen(QColor(120, 220, 140), 2, Qt::SolidLine, Qt::RoundCap));
            g.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, hence the factor 16. Starting at -60
            // and spanning 120 degrees centres each wave on the right-hand side, facing away from
            // the cone.
            g.drawArc(QRectF(14, 9, 8, 14), -60 * 16, 120 * 16);
            g.drawArc(QRectF(14, 5, 14, 22), -60 * 16, 120 * 16);
        } else {
            g.setPen(QPen(QColor(230, 90, 80), 2.4, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(20, 11), QPointF(28, 21));
            g.drawLine(QPointF(28, 11), QPointF(20, 21));
        }
    });
}

// The painting order gives the depth: the casing hides the foot of the upper sheet, then the lower
// sheet is laid over the casing as if coming out of it.
QPixmap imprimante()
{
    return Dessine(Taille, Taille, [](QPainter &g) {
        g.setPen(QPen(Nuit, 1));
        g.setBrush(Creme);
        g.drawRect(QRectF(9.5, 3.5, 13, 9));
        g.setBrush(QColor(80, 90, 110));
        g.drawRoundedRect(QRectF(3.5, 11.5, 25, 11), 2, 2);
        g.setBrush(Creme);
        g.drawRect(QRectF(9.5, 19.5, 13, 9));
        g.setPen(QPen(QColor(120, 120, 120), 1));
        g.drawLine(QPointF(12, 23), QPointF(20, 23));
        g.drawLine(QPointF(12, 26), QPointF(18, 26));
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(110, 220, 120));
        g.drawEllipse(QRectF(23, 14, 3, 3));
    });
}

QPixmap corbeille()
{
    return Dessine(Taille, Taille, [](QPainter &g) {
        g.setPen(QPen(QColor(60, 70, 90), 1.2));
        // The gradient is expressed in the icon's coordinates, not in those of each shape, so the
        // can, the lid and the handle share one highlight at x = 16.
        QLinearGradient metal(6, 0, 26, 0);
        metal.setColorAt(0, QColor(170, 180, 195));
        metal.setColorAt(0.5, QColor(230, 235, 242));
        metal.setColorAt(1, QColor(150, 160, 175));
        g.setBrush(metal);
        g.drawPolygon(QPolygonF({QPointF(7, 9), QPointF(25, 9), QPointF(23, 30), QPointF(9, 30)}));
        g.drawRoundedRect(QRectF(5, 5, 22, 4), 1.5, 1.5);
        g.drawRect(QRectF(13, 2, 6, 3));
        for (int x : {12, 16, 20})
            g.drawLine(QPointF(x, 12), QPointF(x, 27));
    });
}

QPixmap nouveauFilm()
{
    return Dessine(Taille, Taille, [](QPainter &g) {
        g.setPen(QPen(Nuit, 1));
        g.setBrush(QColor(40, 44, 56));
        g.drawRect(QRectF(3.5, 6.5, 22, 18));
        g.setBrush(Creme);
        // Same 4.2 step as in `fichier`: the last hole ends at x = 23.8, inside the frame that
        // stops at 25.5.
        for (int i = 0; i < 5; ++i) {
            g.drawRect(QRectF(5 + i * 4.2, 8, 2, 2));
            g.drawRect(QRectF(5 + i * 4.2, 21, 2, 2));
        }
        g.setBrush(QColor(110, 150, 210));
        g.drawRect(QRectF(6, 11.5, 16, 8));
        // The green badge with its plus sign comes last, because it covers the frame's lower right
        // corner.
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(60, 170, 80));
        g.drawEllipse(QRectF(17, 16, 14, 14));
        g.setBrush(Qt::white);
        g.drawRect(QRectF(23, 18.5, 2, 9));
        g.drawRect(QRectF(19.5, 22, 9, 2));
    });
}

QPixmap jaquette()
{
    return Dessine(Taille, Taille, [](QPainter &g) {
        g.setPen(QPen(Nuit, 1));
        g.setBrush(QColor(30, 60, 120));
        g.drawRoundedRect(QRectF(6.5, 2.5, 19, 27), 2, 2);
        g.setBrush(Or);
        g.drawRect(QRectF(9.5, 6.5, 13, 15));
        g.setPen(Creme);
        g.drawLine(QPointF(10, 25), QPointF(22, 25));
    });
}

// Two rounded links, offset by 2 pixels in height and overlapping between x 14 and 18; without a
// fill, the first stays visible through the second.
QPixmap filmsLies()
{
    return Dessine(Taille, Taille, [](QPainter &g) {
        g.setPen(QPen(QColor(30, 90, 160), 3.2));
        g.setBrush(Qt::NoBrush);
        g.drawRoundedRect(QRectF(3, 10, 15, 10), 5, 5);
        g.setPen(QPen(Or.darker(120), 3.2));
        g.drawRoundedRect(QRectF(14, 12, 15, 10), 5, 5);
    });
}

QPixmap de()
{
    return Dessine(Taille, Taille, [](QPainter &g) {
        g.setPen(QPen(QColor(120, 20, 20), 1));
        g.setBrush(QColor(210, 40, 40));
        g.drawRoundedRect(QRectF(3.5, 3.5, 25, 25), 6, 6);
        g.setPen(Qt::NoPen);
        g.setBrush(Qt::white);
        for (QPointF p : {QPointF(10, 10), QPointF(22, 10), QPointF(16, 16), QPointF(10, 22), QPointF(22, 22)})
            g.drawEllipse(p, 2.4, 2.4);
    });
}

QPixmap cd()
{
    return Dessine(Taille, Taille, [](QPainter &g) {
        // The first and last stops hold the same colour: a conical gradient closes on itself, and
        // two different colours would leave a visible seam at angle 0.
        QConicalGradient irise(16, 16, 0);
        irise.setColorAt(0, QColor(210, 220, 240));
        irise.setColorAt(0.3, QColor(250, 220, 240));
        irise.setColorAt(0.6, QColor(210, 250, 230));
        irise.setColorAt(1, QColor(210, 220, 240));
        g.setPen(QPen(QColor(120, 120, 140), 1));
        g.setBrush(irise);
        g.drawEllipse(QRectF(2.5, 2.5, 27, 27));
        g.setBrush(Qt::white);
        g.drawEllipse(QRectF(13, 13, 6, 6));
    });
}

// The tile of the window's background: a quiet paper grain under the record.
QPixmap fond()
{
    return Dessine(320, 240, [](QPainter &g) {
        g.fillRect(QRect(0, 0, 320, 240), QColor(236, 233, 226));
        // A fixed seed makes the grain identical at every run. The generator relies on the 32-bit
        // unsigned wrap-around, so `graine` must stay a quint32. The coordinates drop its low 8
        // bits, which repeat over very short cycles and would line the dots up. The first turn
        // gives x = 278, y = 135 and an opacity of 11 out of 255; the opacity stays between 8 and
        // 17, faint enough for text above it.
        quint32 graine = 12345;
        for (int i = 0; i < 1400; ++i) {
            graine = graine * 1103515245u + 12345u;
            const int x = int((graine >> 8) % 320);
            graine = graine * 1103515245u + 12345u;
            const int y = int((graine >> 8) % 240);
            g.setPen(QColor(0, 0, 0, 8 + int(graine % 10)));
            g.drawPoint(x, y);
        }
    });
}

// The band that carries the drop targets, and the status bar's own band.
QPixmap bande(const QColor &haut, const QColor &bas)
{
    return Dessine(286, 38, [&](QPainter &g) {
        QLinearGradient t(0, 0, 0, 38);
        t.setColorAt(0, haut);
        t.setColorAt(1, bas);
        g.setPen(QPen(bas.darker(140), 1));
        g.setBrush(t);
        // The half-pixel inset puts the 1-pixel outline on whole pixels and keeps it inside the
        // 286 x 38 picture.
        g.drawRoundedRect(QRectF(0.5, 0.5, 285, 37), 8, 8);
    });
}

QPixmap bobine()
{
    return Dessine(Taille, Taille, [](QPainter &g) {
        g.setPen(QPen(QColor(200, 200, 210), 1.2));
        g.setBrush(QColor(70, 78, 96));
        g.drawEllipse(QRectF(2.5, 2.5, 27, 27));
        g.setBrush(QColor(40, 46, 62));
        for (int i = 0; i < 5; ++i) {
            // Five holes 72 degrees apart on a circle of radius 7.5, the first at (23.5, 16). With
            // a radius of 3.4 they touch neither each other nor the gold hub.
            const double a = i * 2 * M_PI / 5;
            g.drawEllipse(QPointF(16 + 7.5 * std::cos(a), 16 + 7.5 * std::sin(a)), 3.4, 3.4);
        }
        g.setBrush(Or);
        g.drawEllipse(QPointF(16, 16), 2.4, 2.4);
    });
}

// A navigation button: arrows pointing `sens` (-1 left, 1 right), with a bar at the end for
// the first and last film; pressed, it looks pushed in.
QPixmap navigation(int sens, bool barre, bool enfonce)
{
    return Dessine(30, 30, [&](QPainter &g) {
        QLinearGradient fond(0, 0, 0, 30);
        // The pressed state reverses the shading, dark at the top instead of light, and moves the
        // arrow and its bar one pixel right and down through `d`; the frame itself does not move.
        fond.setColorAt(0, enfonce ? QColor(30, 36, 52) : QColor(72, 84, 112));
        fond.setColorAt(1, enfonce ? QColor(60, 70, 96) : QColor(32, 38, 56));
        g.setPen(QPen(Or.darker(enfonce ? 160 : 120), 1));
        g.setBrush(fond);
        g.drawRoundedRect(QRectF(1.5, 1.5, 27, 27), 5, 5);
        g.setPen(Qt::NoPen);
        g.setBrush(enfonce ? Or.darker(130) : Or);
        const double d = enfonce ? 1 : 0;
        // The tip and the back mirror each other across the 30-pixel width: 20 and 11 pointing
        // right become 10 and 19 pointing left. The bar then stands just beyond the tip.
        const double pointe = sens > 0 ? 20 : 10, dos = sens > 0 ? 11 : 19;
        g.drawPolygon(QPolygonF({QPointF(dos + d, 8 + d), QPointF(pointe + d, 15 + d), QPointF(dos + d, 22 + d)}));
        if (barre)
            g.drawRect(QRectF((sens > 0 ? 21 : 7) + d, 8 + d, 2.5, 14));
    });
}

} // namespace

namespace Form2Icones {

void Installe()
{
    Forms::IconStore &icones = Forms::Icons();
    // `trace` is a function and not a picture, so nothing is drawn for a name already present. It
    // runs at once and is not kept, which is why the callers below may capture local colours by
    // reference.
    auto ajoute = [&](const char *nom, const std::function<QPixmap()> &trace) {
        const QString n = QString::fromLatin1(nom);
        if (!icones.contains(n))
            icones.add(n, trace());
    };
    const QColor bleu(40, 90, 170), bleuRay(20, 110, 210), violet(110, 60, 160), vert(40, 140, 90);
    // The names are the contract with the code that loads the icons: `DBList1_Click`, for one,
    // asks for "dvdhd", "dvdbr" or "k7_vo". Renaming an entry means changing its users too, and
    // the spelling, capitals included, has to match.
    ajoute("dvd", [&] { return disque(bleu, QStringLiteral("DVD")); });
    ajoute("dvdcopie", [&] { return disque(bleu, QStringLiteral("DVD"), QStringLiteral("R")); });
    ajoute("dvdhd", [&] { return disque(violet, QStringLiteral("HD")); });
    ajoute("dvdbr", [&] { return disque(bleuRay, QStringLiteral("BD")); });
    ajoute("dvdbr3D", [&] { return disque(bleuRay, QStringLiteral("BD"), QStringLiteral("3D")); });
    ajoute("dvdbr4K", [&] { return disque(bleuRay, QStringLiteral("BD"), QStringLiteral("4K")); });
    ajoute("dvdbr4K3D", [&] { return disque(bleuRay, QStringLiteral("4K"), QStringLiteral("3D")); });
    ajoute("cdv", [&] { return disque(vert, QStringLiteral("VCD")); });
    ajoute("cdvvo", [&] { return disque(vert, QStringLiteral("VCD"), QStringLiteral("VO")); });
    ajoute("video_tape", [] { return cassette(QStringLiteral("VF")); });
    ajoute("k7_vo", [] { return cassette(QStringLiteral("VO")); });
    const QColor fichierTeinte(60, 64, 80);
    ajoute("divx", [&] { return fichier(fichierTeinte, QStringLiteral("DivX")); });
    ajoute("divxhd", [&] { return fichier(fichierTeinte, QStringLiteral("HD")); });
    ajoute("divxhdlight", [&] { return fichier(fichierTeinte, QStringLiteral("HDL")); });
    ajoute("divx4K", [&] { return fichier(fichierTeinte, QStringLiteral("4K")); });
    ajoute("divx4klight", [&] { return fichier(fichierTeinte, QStringLiteral("4KL")); });
    ajoute("projector5", projecteur);
    ajoute("musique", [] { return note(QColor(40, 90, 170)); });
    ajoute("films_lies", filmsLies);
    // The drop targets reuse full-size icons as motifs. Each inner picture is drawn on its own
    // pixmap first, then copied at (0, 0) and reduced by the scale `cible` has set.
    ajoute("new_support", [] { return cible([](QPainter &g) { g.drawPixmap(0, 0, disque(QColor(120, 130, 150), QStringLiteral("+"))); }); });
    ajoute("film4", [] { return cible([](QPainter &g) { g.drawPixmap(0, 0, projecteur()); }); });
    ajoute("etoiles", [] { return cible([](QPainter &g) { etoile(g, QPointF(16, 16), 15, Or); }); });
    ajoute("music1", [] { return cible([](QPainter &g) { g.drawPixmap(0, 0, note(QColor(120, 130, 150))); }); });
    ajoute("film_vide", [] { return cible([](QPainter &g) { g.drawPixmap(0, 0, filmsLies()); }); });
    ajoute("jaq_drag", jaquette);
    ajoute("prt1", imprimante);
    ajoute("new_film", nouveauFilm);
    ajoute("trash_empty", corbeille);
    ajoute("Speakr04", cd);
    ajoute("Quick", [] { return loupe(false); });
    ajoute("Quick_ok", [] { return loupe(true); });
    ajoute("sound_ok", [] { return hautParleur(true); });
    ajoute("sound_no", [] { return hautParleur(false); });
    ajoute("dice", de);
    ajoute("bobine", bobine);
    ajoute("fondprin", fond);
    // Each button has a resting picture and a second one ending in "_appuye", with the same
    // direction and bar, so that swapping them changes only the pressed look.
    ajoute("nav_premier", [] { return navigation(-1, true, false); });
    ajoute("nav_premier_appuye", [] { return navigation(-1, true, true); });
    ajoute("nav_precedent", [] { return navigation(-1, false, false); });
    ajoute("nav_precedent_appuye", [] { return navigation(-1, false, true); });
    ajoute("nav_suivant", [] { return navigation(1, false, false); });
    ajoute("nav_suivant_appuye", [] { return navigation(1, false, true); });
    ajoute("nav_dernier", [] { return navigation(1, true, false); });
    ajoute("nav_dernier_appuye", [] { return navigation(1, true, true); });
    ajoute("bande_cibles", [] { return bande(QColor(70, 80, 104), QColor(40, 46, 62)); });
    ajoute("bande_etat", [] { return bande(QColor(58, 66, 88), QColor(34, 40, 56)); });
}

} // namespace Form2Icones
