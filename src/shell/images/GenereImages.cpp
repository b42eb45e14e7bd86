// Paints the pictures shown in place of a missing poster ("movet.bmp") or photo
// ("movet1.bmp"), the icons of the program's folders and those of the three programs into
// the Lib folder, in the night-blue and gold of the program's windows. Run by the build.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QDir>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <utility>
#include <numbers>

namespace {

// NuitHaut and NuitBas are the upper and lower ends of the background gradients; Or and Acier draw
// what lies on them.
const QColor NuitHaut(0x1c, 0x2a, 0x4a);
const QColor NuitBas(0x0b, 0x12, 0x24);
const QColor Or(0xe6, 0xc2, 0x7a);
const QColor Acier(0xa8, 0xb8, 0xd0);

// A film reel: the rim, five windows around the hub.
void DessineBobine(QPainter &p, QPointF centre, double rayon)
{
    // Every measure is a fraction of the radius, so the reel keeps its proportions at any size.
    // The pen set here also outlines the windows and the hub, and the painter keeps the last pen
    // and brush after the call.
    p.setPen(QPen(Acier, rayon * 0.06));
    p.setBrush(QColor(0x2a, 0x3a, 0x5c));
    p.drawEllipse(centre, rayon, rayon);
    p.setBrush(NuitBas);
    for (int i = 0; i < 5; ++i) {
        // The y axis points down, so -pi/2 puts the first window straight above the hub and the
        // others follow at steps of 72 degrees. A window reaches from 0.31 to 0.79 of the radius,
        // clear of both hub and rim.
        const double angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        const QPointF c = centre + QPointF(std::cos(angle), std::sin(angle)) * rayon * 0.55;
        p.drawEllipse(c, rayon * 0.24, rayon * 0.24);
    }
    p.setBrush(Acier);
    p.drawEllipse(centre, rayon * 0.1, rayon * 0.1);
}

QImage Image(int largeur, int hauteur, const QString &texte)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fond(0, 0, 0, hauteur);
    fond.setColorAt(0, NuitHaut);
    fond.setColorAt(1, NuitBas);
    // A new QImage has undefined pixels; this fill covers them all.
    p.fillRect(image.rect(), fond);
    p.setPen(QPen(Or, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(8, 8, largeur - 16, hauteur - 16), 10, 10);

    // Taking the smaller side gives both formats the same reel: 300 x 420 and 420 x 300 both yield
    // a radius of 66.
    const double rayon = std::min(largeur, hauteur) * 0.22;
    DessineBobine(p, QPointF(largeur / 2.0, hauteur * 0.42), rayon);

    QFont police(QStringLiteral("DejaVu Serif"));
    // Sizes in pixels do not depend on the screen resolution. The integer division gives 21 for a
    // width of 300 and 30 for 420.
    police.setPixelSize(std::max(14, largeur / 14));
    police.setBold(true);
    p.setFont(police);
    p.setPen(Or);
    p.drawText(QRectF(0, hauteur * 0.68, largeur, hauteur * 0.14), Qt::AlignCenter, texte);
    QFont petite(QStringLiteral("DejaVu Sans"));
    petite.setPixelSize(std::max(10, largeur / 26));
    p.setFont(petite);
    p.setPen(Acier);
    p.drawText(QRectF(0, hauteur * 0.8, largeur, hauteur * 0.1), Qt::AlignCenter, QStringLiteral("Cinaria Velta"));
    return image;
}

// A folder in night blue with a gold glyph drawn by `glyphe` in the square it is given.
QImage IconeDossier(const std::function<void(QPainter &, QRectF)> &glyphe)
{
    // The coordinates below are plain pixels for a side of 64, so changing this value alone does
    // not scale the icon.
    constexpr int Cote = 64;
    QImage image(Cote, Cote, QImage::Format_ARGB32);
    // Pixels outside the folder's outline keep this transparency; without the fill their content
    // would be undefined.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath dossier;
    dossier.moveTo(4, 14);
    dossier.lineTo(24, 14);
    dossier.lineTo(29, 20);
    dossier.lineTo(60, 20);
    dossier.lineTo(60, 56);
    dossier.lineTo(4, 56);
    dossier.closeSubpath();
    QLinearGradient fond(0, 14, 0, 56);
    fond.setColorAt(0, NuitHaut.lighter(140));
    fond.setColorAt(1, NuitBas);
    p.setPen(QPen(Or, 2));
    p.setBrush(fond);
    p.drawPath(dossier);
    // The square ends at (46, 52), inside the folder's body, which reaches down to y = 56. It is
    // drawn last so that it lies over the folder.
    glyphe(p, QRectF(18, 24, 28, 28));
    return image;
}

void GlypheBobine(QPainter &p, QRectF r)
{
    DessineBobine(p, r.center(), r.width() / 2);
}

void GlypheAffiche(QPainter &p, QRectF r)
{
    // The 28-pixel square becomes an upright frame, 20 wide and 28 high.
    const QRectF cadre = r.adjusted(4, 0, -4, 0);
    p.setPen(QPen(Or, 2));
    p.setBrush(NuitBas);
    p.drawRect(cadre);
    QPainterPath montagne;
    montagne.moveTo(cadre.left() + 2, cadre.bottom() - 2);
    montagne.lineTo(cadre.center().x() - 2, cadre.center().y());
    montagne.lineTo(cadre.right() - 2, cadre.bottom() - 2);
    p.setBrush(Acier);
    p.setPen(Qt::NoPen);
    // The path is left open: filling closes it by itself, and no outline is drawn.
    p.drawPath(montagne);
    p.setBrush(Or);
    p.drawEllipse(QPointF(cadre.right() - 6, cadre.top() + 6), 3, 3);
}

void GlypheNote(QPainter &p, QRectF r)
{
    p.setPen(QPen(Or, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.center().x() + 4, r.top() + 2), QPointF(r.center().x() + 4, r.bottom() - 6));
    p.drawLine(QPointF(r.center().x() + 4, r.top() + 2), QPointF(r.right() - 2, r.top() + 8));
    p.setPen(Qt::NoPen);
    p.setBrush(Or);
    // In the square at (18, 24) the stem runs down x = 36 to y = 46. The head, centred at (31, 46)
    // with a half-width of 6, reaches x = 37 and so joins it.
    p.drawEllipse(QPointF(r.center().x() - 1, r.bottom() - 6), 6, 4.5);
}

void GlypheLecture(QPainter &p, QRectF r)
{
    p.setPen(QPen(Acier, 2));
    p.setBrush(NuitBas);
    p.drawRoundedRect(r.adjusted(0, 4, 0, -4), 3, 3);
    QPainterPath triangle;
    // The horizontal offsets -5, 8 and -5 average to about -0.7, which keeps the weight of the
    // triangle near the middle of the square.
    triangle.moveTo(r.center().x() - 5, r.center().y() - 7);
    triangle.lineTo(r.center().x() + 8, r.center().y());
    triangle.lineTo(r.center().x() - 5, r.center().y() + 7);
    triangle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Or);
    p.drawPath(triangle);
}

void GlyphePellicule(QPainter &p, QRectF r)
{
    const QRectF bande = r.adjusted(0, 6, 0, -6);
    p.setPen(Qt::NoPen);
    p.setBrush(Acier);
    p.drawRect(bande);
    p.setBrush(NuitBas);
    for (int i = 0; i < 5; ++i) {
        // The last hole ends at 2 + 4 * 5.5 + 3 = 27, just inside the strip's width of 28.
        p.drawRect(QRectF(bande.left() + 2 + i * 5.5, bande.top() + 1.5, 3, 2.5));
        p.drawRect(QRectF(bande.left() + 2 + i * 5.5, bande.bottom() - 4, 3, 2.5));
    }
    p.setBrush(Or);
    p.drawRect(QRectF(bande.left() + 3, bande.top() + 5, bande.width() / 2 - 4, bande.height() - 10));
    p.drawRect(QRectF(bande.center().x() + 1, bande.top() + 5, bande.width() / 2 - 4, bande.height() - 10));
}

// A program's icon at `cote` pixels: the reel of the folder icon 1 on a night-blue tile, and
// for the maintenance and help programs a gold badge with their letter.
QImage IconeProgramme(int cote, const QString &badge)
{
    QImage image(cote, cote, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double c = cote;
    QLinearGradient fond(0, 0, 0, c);
    fond.setColorAt(0, NuitHaut.lighter(140));
    fond.setColorAt(1, NuitBas);
    // The lower bound matters at small sizes: at 16 pixels the ratio gives only 0.5, while at 256
    // it gives a border of 8.
    p.setPen(QPen(Or, std::max(1.0, c / 32)));
    p.setBrush(fond);
    p.drawRoundedRect(QRectF(c * 0.04, c * 0.04, c * 0.92, c * 0.92), c * 0.18, c * 0.18);
    DessineBobine(p, QPointF(c / 2, c / 2), c * 0.34);
    if (!badge.isEmpty()) {
        // The badge ends at 0.96 of the side, flush with the right and bottom edges of the tile.
        const QRectF rond(c * 0.56, c * 0.56, c * 0.4, c * 0.4);
        p.setPen(QPen(NuitBas, std::max(1.0, c / 48)));
        p.setBrush(Or);
        p.drawEllipse(rond);
        QFont police(QStringLiteral("DejaVu Sans"));
        // At 16 pixels the ratio truncates to 4, so the minimum of 6 applies; at 64 it gives 19.
        police.setPixelSize(std::max(6, int(c * 0.3)));
        police.setBold(true);
        p.setFont(police);
        p.setPen(NuitBas);
        p.drawText(rond, Qt::AlignCenter, badge);
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // Painting needs no screen: the build may run without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must come after the platform variable is set, which Qt reads here, and before any text is
    // painted, since fonts need the application object.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: cv_images_depart <Lib folder>\n";
        return 2;
    }
    const QDir lib(args.at(1));
    // Saving an image does not create missing folders, so they are made first.
    lib.mkpath(QStringLiteral("dossiers"));
    const std::pair<const char *, void (*)(QPainter &, QRectF)> icones[] = {
        {"dossiers/cinaria.png", GlypheBobine},          {"dossiers/Affiches.png", GlypheAffiche},
        {"dossiers/Musiques.png", GlypheNote},           {"dossiers/Divx.png", GlypheLecture},
        {"dossiers/BandesAnnonces.png", GlyphePellicule},
    };
    // The && chain stops painting and saving at the first failure; pictures already written stay
    // in place.
    bool ok = Image(300, 420, QStringLiteral("Pas d'affiche")).save(lib.filePath(QStringLiteral("movet.bmp")), "BMP")
              && Image(420, 300, QStringLiteral("Pas de photo")).save(lib.filePath(QStringLiteral("movet1.bmp")), "BMP");
    for (const auto &[fichier, glyphe] : icones)
        ok = ok && IconeDossier(glyphe).save(lib.filePath(QString::fromLatin1(fichier)), "PNG");
    // The programs' icons, one picture per size so that small ones stay sharp.
    const std::pair<const char *, const char *> programmes[] = {{"cinaria", ""}, {"rarozo", "R"}, {"aide", "?"}};
    // A size has its own folder, as in "icones/16/cinaria.png"; seven sizes for three programs
    // make 21 files.
    for (const int cote : {16, 24, 32, 48, 64, 128, 256}) {
        const QString dossier = QStringLiteral("icones/%1").arg(cote);
        lib.mkpath(dossier);
        for (const auto &[nom, badge] : programmes)
            ok = ok && IconeProgramme(cote, QString::fromLatin1(badge))
                           .save(lib.filePath(dossier + QLatin1Char('/') + QString::fromLatin1(nom) + QStringLiteral(".png")), "PNG");
    }
    if (!ok) {
        err << "cannot write the pictures of the Lib folder\n";
        return 1;
    }
    return 0;
}
