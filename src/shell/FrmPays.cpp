/*
 * Draws the shell's fixed pictures with QPainter and files them in two places: the indexed store
 * returned by Forms::Pays() and the named icons returned by Forms::Icons(). The drawing functions
 * each return a finished pixmap and know nothing of the store; RemplitStore decides under which
 * name and index each one goes. RemplitPays runs all of this once per process. ImageRessource
 * triggers it by itself, while code that reads Forms::Pays() directly depends on an earlier call
 * of RemplitPays. The work needs a running QGuiApplication and belongs to the GUI thread, as
 * QPixmap does.
 */
#include "FrmPays.h"

#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace Videotheque {

namespace {

// The program's colours: night blue, gold and sky.
const QColor Nuit(20, 45, 95);
const QColor Or(232, 178, 48);
const QColor Ciel(192, 220, 246);

QPixmap Vide(int l, int h)
{
    QPixmap p(l, h);
    // A new QPixmap has undefined pixels until it is filled. Filling it with transparent also
    // gives it an alpha channel, so the corners around discs and rounded frames let the window
    // show through.
    p.fill(Qt::transparent);
    return p;
}

// The sky-blue face of the shell's windows: a soft vertical shade with a faint weave, which
// tiles without seams.
QPixmap DessineFondBleuCiel()
{
    constexpr int Cote = 64;
    QPixmap p(Cote, Cote);
    QPainter g(&p);
    QLinearGradient degrade(0, 0, 0, Cote);
    // The top and bottom edges share the same shade, so stacked tiles meet without a visible step.
    degrade.setColorAt(0, Ciel.lighter(104));
    degrade.setColorAt(0.5, Ciel);
    degrade.setColorAt(1, Ciel.lighter(104));
    g.fillRect(p.rect(), degrade);
    g.setPen(QColor(255, 255, 255, 70));
    // Starting at -64 draws the strokes that enter through the left edge. A stroke from x = 8
    // leaves at the right, and the one from 8 - 64 = -56 continues it in the next tile. This works
    // because the spacing of 8 divides the side of 64; a spacing of 10 would show seams.
    for (int i = -Cote; i < Cote; i += 8)
        g.drawLine(i, 0, i + Cote, Cote);
    g.setPen(QColor(120, 160, 200, 28));
    // The opposite diagonals run leftwards, so the starting points go past the right edge, up to
    // 120, to cover the lower right half.
    for (int i = 0; i < 2 * Cote; i += 8)
        g.drawLine(i, 0, i - Cote, Cote);
    return p;
}

// The program icon: a film reel in gold on a night-blue disc.
QPixmap DessineIcone(int cote)
{
    QPixmap p = Vide(cote, cote);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The margin of 4% leaves room for the gold rim: its pen is 5% wide and centred on the
    // outline, so it reaches 2.5% outwards and stays inside the pixmap.
    const QRectF disque(cote * 0.04, cote * 0.04, cote * 0.92, cote * 0.92);
    // The focal point lies up and to the left of the centre, which makes the disc look lit from
    // that side.
    QRadialGradient fond(disque.center(), cote * 0.5, disque.center() - QPointF(cote * 0.15, cote * 0.15));
    fond.setColorAt(0, Nuit.lighter(170));
    fond.setColorAt(1, Nuit);
    g.setPen(QPen(Or, cote * 0.05));
    g.setBrush(fond);
    g.drawEllipse(disque);
    const QPointF c = disque.center();
    const double rayonTrou = cote * 0.11;
    g.setPen(Qt::NoPen);
    g.setBrush(Or);
    for (int i = 0; i < 5; ++i) {
        // The five holes stand 72 degrees apart. Subtracting 90 puts the first one at the top,
        // since y grows downwards. At radius 0.25 with holes of 0.11 they reach 0.36 of the side,
        // clear of the rim, and do not touch each other or the hub.
        const double a = (i * 72.0 - 90.0) * M_PI / 180.0;
        const QPointF centre(c.x() + std::cos(a) * cote * 0.25, c.y() + std::sin(a) * cote * 0.25);
        g.drawEllipse(centre, rayonTrou, rayonTrou);
    }
    g.setBrush(Or.lighter(120));
    g.drawEllipse(c, cote * 0.06, cote * 0.06);
    return p;
}

// A rounded button face with an arrow: `sens` -2 first, -1 previous, 1 next, 2 last.
QPixmap DessineBoutonFleche(int sens, int etat)
{
    constexpr int Cote = 24;
    QPixmap p = Vide(Cote, Cote);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // `etat` is 0 disabled, 1 released, 2 pressed. Any other value is drawn as released.
    const bool enfonce = etat == 2;
    const bool inactif = etat == 0;
    QLinearGradient face(0, 0, 0, Cote);
    // Pressed reverses the shading, dark at the top instead of light, so the face looks sunken;
    // `d` below also shifts the arrow by one pixel down and right.
    face.setColorAt(0, enfonce ? Nuit : Nuit.lighter(160));
    face.setColorAt(1, enfonce ? Nuit.lighter(140) : Nuit);
    g.setPen(QPen(inactif ? QColor(150, 150, 150) : Or, 1.5));
    g.setBrush(inactif ? QBrush(QColor(190, 190, 190)) : QBrush(face));
    g.drawRoundedRect(QRectF(1, 1, Cote - 2, Cote - 2), 5, 5);
    const QColor fleche = inactif ? QColor(235, 235, 235) : QColor(255, 255, 255);
    g.setPen(Qt::NoPen);
    g.setBrush(fleche);
    const double d = enfonce ? 1 : 0;
    // `x` is the flat side of the triangle and `direction` tells which way the tip points, 7
    // pixels further on.
    const auto triangle = [&](double x, int direction) {
        QPainterPath t;
        t.moveTo(x + d, 7 + d);
        t.lineTo(x + d + 7 * direction, 12 + d);
        t.lineTo(x + d, 17 + d);
        t.closeSubpath();
        g.drawPath(t);
    };
    const int direction = sens > 0 ? 1 : -1;
    // The flat side is mirrored about the centre at 12, so both directions cover 8.5 to 15.5: next
    // goes from 8.5 to 15.5, previous from 15.5 back to 8.5.
    const double x = direction > 0 ? 8.5 : 15.5;
    triangle(x, direction);
    // First and last get a bar 2 pixels wide, one pixel beyond the tip: 16.5 to 18.5 for last, 5.5
    // to 7.5 for first.
    if (std::abs(sens) == 2) {
        g.fillRect(QRectF(direction > 0 ? 16.5 + d : 5.5 + d, 7 + d, 2, 10), fleche);
    }
    return p;
}

// A small badge: text in a coloured rounded frame.
QPixmap DessineBadge(const QString &texte, const QColor &fond, const QColor &encre, int largeur = 30,
                     int hauteur = 20)
{
    QPixmap p = Vide(largeur, hauteur);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(encre, 1.5));
    g.setBrush(fond);
    g.drawRoundedRect(QRectF(1, 1, largeur - 2, hauteur - 2), 5, 5);
    QFont f(QStringLiteral("DejaVu Sans"));
    // The text follows the height of the badge in whole pixels: 20 gives 11, and 18 gives 198 / 20
    // = 9. The width does not adapt to the text, so a longer label needs a larger `largeur`.
    f.setPixelSize(hauteur * 11 / 20);
    f.setBold(true);
    g.setFont(f);
    g.setPen(encre);
    g.drawText(p.rect(), Qt::AlignCenter, texte);
    return p;
}

// A five-pointed star, gold when `pleine` and grey otherwise.
QPixmap DessineEtoile(bool pleine)
{
    constexpr int Cote = 20;
    QPixmap p = Vide(Cote, Cote);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath etoile;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between the outer radius 9.5 and the inner
        // radius 4. Even corners are the tips, and the first one points straight up, at y = 10.5 -
        // 9.5 = 1.
        const double r = i % 2 == 0 ? 9.5 : 4.0;
        const double a = (i * 36.0 - 90.0) * M_PI / 180.0;
        const QPointF pt(10 + std::cos(a) * r, 10.5 + std::sin(a) * r);
        i == 0 ? etoile.moveTo(pt) : etoile.lineTo(pt);
    }
    etoile.closeSubpath();
    g.setPen(QPen(pleine ? Or.darker(130) : QColor(150, 150, 150), 1));
    g.setBrush(pleine ? Or : QColor(225, 225, 225));
    g.drawPath(etoile);
    return p;
}

// A striped popcorn cone, in colour when `vu` and in greys otherwise; the shape is the same, so
// swapping the two moves nothing.
QPixmap DessinePopCorn(bool vu)
{
    constexpr int Cote = 24;
    QPixmap p = Vide(Cote, Cote);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor rouge = vu ? QColor(200, 30, 40) : QColor(175, 175, 175);
    QPainterPath cornet;
    cornet.moveTo(5, 10);
    cornet.lineTo(19, 10);
    cornet.lineTo(16.5, 23);
    cornet.lineTo(7.5, 23);
    cornet.closeSubpath();
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::white);
    g.drawPath(cornet);
    g.setBrush(rouge);
    for (double x : {6.5, 11.0, 15.5})
        g.drawRect(QRectF(x, 10, 2, 13));
    // The popcorn comes last because its lower row overlaps the rim of the cone at y = 10 and has
    // to hide it.
    g.setBrush(vu ? QColor(255, 236, 170) : QColor(225, 225, 225));
    g.setPen(QPen(vu ? QColor(210, 170, 70) : QColor(160, 160, 160), 0.8));
    for (const QPointF &c : {QPointF(7, 8), QPointF(12, 6), QPointF(17, 8), QPointF(9.5, 4), QPointF(14.5, 4)})
        g.drawEllipse(c, 3.2, 3.2);
    return p;
}

// A round tick mark, green when `allume` and grey otherwise. The white tick is drawn in both
// states.
QPixmap DessineMarque(bool allume)
{
    constexpr int Cote = 16;
    QPixmap p = Vide(Cote, Cote);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(allume ? QColor(20, 120, 40) : QColor(160, 160, 160), 1));
    g.setBrush(allume ? QColor(60, 190, 80) : QColor(225, 225, 225));
    g.drawEllipse(QRectF(1, 1, 14, 14));
    g.setPen(QPen(Qt::white, 2));
    g.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 11), QPointF(11.5, 5)}));
    return p;
}

// One of the two frames of a blinking badge: `clignote` lightens the disc and turns the
// exclamation mark from night blue to white.
QPixmap DessineNotification(bool clignote)
{
    constexpr int Cote = 18;
    QPixmap p = Vide(Cote, Cote);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Nuit, 1));
    g.setBrush(clignote ? Or.lighter(120) : Or);
    g.drawEllipse(QRectF(1, 1, 16, 16));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    g.setFont(f);
    g.setPen(clignote ? Qt::white : Nuit);
    g.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("!"));
    return p;
}

// A dark placeholder for a video, with a red play button in the middle and `texte` centred in a
// band from y = 60 to 84.
QPixmap DessineVignette(const QString &texte)
{
    QPixmap p = Vide(120, 90);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fond(0, 0, 0, 90);
    fond.setColorAt(0, QColor(60, 60, 60));
    fond.setColorAt(1, QColor(25, 25, 25));
    g.fillRect(p.rect(), fond);
    g.setPen(QPen(QColor(200, 30, 30), 2));
    g.setBrush(QColor(200, 30, 30));
    g.drawRoundedRect(QRectF(45, 32, 30, 22), 6, 6);
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::white);
    g.drawPolygon(QPolygonF({QPointF(56, 37), QPointF(56, 49), QPointF(66, 43)}));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    g.setFont(f);
    g.setPen(QColor(210, 210, 210));
    g.drawText(QRect(0, 60, 120, 24), Qt::AlignCenter, texte);
    return p;
}

// Names and indexes here are the contract with the windows that copy the pictures: changing an
// index changes what they show. Apart from `Picture2`, entries are set without looking at what the
// store already holds.
void RemplitStore(Forms::PictureStore &store)
{
    // The four navigation buttons: first, previous, next, last; 0 released, 1 pressed.
    const std::pair<const char *, int> navigation[] = {{"Image1", -2}, {"Image15", -1}, {"Image16", 1}, {"Image17", 2}};
    for (const auto &[nom, sens] : navigation) {
        // These buttons have no disabled picture, so store index 0 takes state 1 and index 1 takes
        // state 2. The history arrows further down use the state itself as index.
        store.set(QLatin1String(nom), DessineBoutonFleche(sens, 1), 0);
        store.set(QLatin1String(nom), DessineBoutonFleche(sens, 2), 1);
    }
    // The history arrows: 0 disabled, 1 released, 2 pressed.
    for (int etat = 0; etat < 3; ++etat) {
        store.set(QStringLiteral("Image19"), DessineBoutonFleche(-1, etat), etat);
        store.set(QStringLiteral("Image20"), DessineBoutonFleche(1, etat), etat);
    }
    // The age classes, "Pour tous publics" to "Classé X".
    const std::pair<const char *, QColor> classes[] = {
        {"TP", QColor(40, 150, 60)},  {"-10", QColor(40, 110, 190)}, {"-12", QColor(230, 150, 30)},
        {"-16", QColor(210, 90, 30)}, {"-18", QColor(190, 30, 40)},  {"X", QColor(20, 20, 20)}};
    for (int i = 0; i < 6; ++i) {
        const QString texte = QString::fromLatin1(classes[i].first);
        store.set(QStringLiteral("pg"), DessineBadge(texte, Qt::white, classes[i].second), i);
        // Only the first two classes, "TP" and "-10", have a white variant on a transparent
        // ground; `pgblanc` gets nothing at indexes 2 to 5.
        if (i < 2)
            store.set(QStringLiteral("pgblanc"), DessineBadge(texte, Qt::transparent, Qt::white), i);
    }
    store.set(QStringLiteral("PopCorn"), DessinePopCorn(false), 0);
    store.set(QStringLiteral("PopCorn"), DessinePopCorn(true), 1);
    // The filled star is at index 0 and the empty one at 1, the reverse of the other on/off pairs
    // here, where index 0 is the off state.
    store.set(QStringLiteral("Image8"), DessineEtoile(true), 0);
    store.set(QStringLiteral("Image8"), DessineEtoile(false), 1);
    store.set(QStringLiteral("allocine"), DessineBadge(QStringLiteral("Web"), Nuit, Or, 32, 20));
    store.set(QStringLiteral("noYoutube"), DessineVignette(QStringLiteral("Aucune vidéo choisie")));
    store.set(QStringLiteral("imgOK"), DessineMarque(false), 0);
    store.set(QStringLiteral("imgOK"), DessineMarque(true), 1);
    store.set(QStringLiteral("Imgnotif"), DessineNotification(false), 0);
    store.set(QStringLiteral("Imgnotif"), DessineNotification(true), 1);
    // The supports as small labels, in the order the editors and sleeves index them.
    const char *const supports[] = {"DVD", "HD", "BD", "3D", "K7", "CDV", "DivX", "HD", "Light", "4K", "4K3D"};
    // The bound must match the length of `supports`. "HD" stands at both 1 and 7, so the index,
    // not the text, identifies a support.
    for (int i = 0; i < 11; ++i)
        store.set(QStringLiteral("Image3"), DessineBadge(QString::fromLatin1(supports[i]), Nuit, Qt::white, 36, 20), i);
    const char *const marques[] = {"VF", "VO", "ST"};
    for (int i = 0; i < 3; ++i)
        store.set(QStringLiteral("Image4"), DessineBadge(QString::fromLatin1(marques[i]), Qt::white, Nuit, 28, 18), i);
    // The user's wallpaper, when the start menu has put it there already, stays.
    if (!store.contains(QStringLiteral("Picture2")))
        store.set(QStringLiteral("Picture2"), DessineFondBleuCiel());
    // A null pixmap is filed under this name, so the entry is set but has nothing to draw.
    store.set(QStringLiteral("ImageVB1"), QPixmap());
}

} // namespace

void RemplitPays()
{
    static bool rempli = false;
    if (rempli)
        return;
    // The flag goes up before the drawing starts, so a call arriving meanwhile returns at once
    // instead of starting over.
    rempli = true;
    RemplitStore(Forms::Pays());
    Forms::Icons().add(QString::fromLatin1(FondBleuCiel), DessineFondBleuCiel());
    Forms::Icons().add(QString::fromLatin1(IconeProgramme), DessineIcone(64));
}

QPixmap ImageRessource(const QString &nom)
{
    // Filling first makes the lookup independent of the order in which windows open. Asking
    // `contains` before `icon` is what turns an unknown name into a null pixmap.
    RemplitPays();
    return Forms::Icons().contains(nom) ? Forms::Icons().icon(nom) : QPixmap();
}

} // namespace Videotheque
