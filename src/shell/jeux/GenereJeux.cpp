// Paints the program's two picture sets and packs them into the Lib folder: the default posters
// ("affiches.zip", unpacked into the images folder on first use) and the pictures of the tribute
// slideshows ("qxzw.zip", unpacked into "qxzw"). Every picture is our own painted design; the
// no-picture pictures "movet.bmp" and "movet1.bmp" are the ones the build already painted into the Lib folder.
// Run by the build: cv_jeux_images <Lib folder> [contact sheet .png]
#include "Motifs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

using namespace Motifs;

namespace {

// Larger JPEG files are encoded again at a lower quality: the sets ship with the program.
constexpr qint64 TailleMaxImage = 60 * 1024;
// Bounds of the search in Jpeg, which goes from the first down to the second in steps of 5.
constexpr int QualiteJpeg = 85;
constexpr int QualiteMin = 55;
// A fixed date for every entry, so that two builds give the same archives.
constexpr std::time_t DateEntrees = 1704067200; // 2024-01-01 00:00 UTC

// Qt silently substitutes another font when a family is not installed, so the look of the texts
// depends on the fonts of the machine that runs this.
const QString Serif = QStringLiteral("DejaVu Serif");
const QString SerifLarge = QStringLiteral("Liberation Serif");
const QString Sans = QStringLiteral("DejaVu Sans");
const QString SansEtroite = QStringLiteral("DejaVu Sans Condensed");

// One file of an archive. The order of the entries in their vector is the order in which they are
// added to the archive.
struct Entree
{
    // Becomes the name inside the archive, where it must be unique: zip_file_add refuses a name
    // that is already there.
    QString nom;
    // The exact bytes to pack. EcritArchive hands them to libzip without a copy, so they must not
    // change or disappear before the archive is closed.
    QByteArray contenu;
    QImage image; // for the contact sheet; null for a text
};

// Encodes at 85, 80 and so on down to 55, and stops at the first result of at most 61440 bytes. If
// even 55 is too large, that last result is returned all the same, so the limit is a goal and not
// a guarantee.
QByteArray Jpeg(const QImage &image)
{
    QByteArray octets;
    for (int qualite = QualiteJpeg; qualite >= QualiteMin; qualite -= 5) {
        // A new buffer writes from position 0 without shortening the array. Without this line the
        // tail of the previous, longer encoding would remain and the size would never go down.
        octets.clear();
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "JPG", qualite);
        if (octets.size() <= TailleMaxImage)
            break;
    }
    return octets;
}

// The pixels of a new QImage are undefined; filling them makes the picture depend on nothing but
// what is painted.
QImage Toile(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// ---------------------------------------------------------------- default posters

struct Affiche
{
    // Both texts are UTF-8 bytes, decoded when the poster is painted.
    const char *titre;
    const char *accroche;
    Palette couleurs;
    // Draws over the sky and under the title. Its random numbers should come only from the
    // generator it is given, which is seeded per poster, or two runs would differ.
    std::function<void(QPainter &, const QRectF &, const Palette &, QRandomGenerator &)> motif;
};

// The place in this list decides both the file name and the random seed of a poster. An entry
// inserted in the middle renames all those after it and changes their random details; one added at
// the end leaves the others as they are. The motifs place things by fractions of the canvas, and
// what they draw below 0.62 of the height is darkened afterwards.
const std::vector<Affiche> &Affiches()
{
    static const std::vector<Affiche> affiches = {
        {"Nuit d'étoiles", "Il suffit de lever les yeux", {QColor(0x0b, 0x16, 0x3a), QColor(0x1d, 0x2f, 0x6b), Or},
         [](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &h) {
             Etoiles(p, r, 140, h);
             Etoile(p, QPointF(r.center().x(), r.height() * 0.33), r.width() * 0.2, c.accent);
         }},
        {"Le Dernier Projecteur", "Tant qu'il reste une bobine", {QColor(0x12, 0x0c, 0x08), QColor(0x3a, 0x26, 0x14), Or},
         [](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &) {
             // The beam comes before the projector, which then covers the place where the light
             // starts.
             Faisceau(p, QPointF(r.width() * 0.33, r.height() * 0.5), QPointF(r.width() * 1.1, r.height() * 0.12),
                      r.width() * 0.7, Creme);
             Projecteur(p, QPointF(r.width() * 0.25, r.height() * 0.58), r.width() * 0.34, c.accent);
         }},
        {"Rideau rouge", "Le spectacle va commencer", {QColor(0x10, 0x06, 0x08), QColor(0x2a, 0x0c, 0x10), Or},
         [](QPainter &p, const QRectF &r, const Palette &, QRandomGenerator &) {
             Faisceau(p, QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.height() * 0.68), r.width() * 0.5,
                      Creme);
             Rideau(p, r.adjusted(0, 0, 0, -r.height() * 0.3), QColor(0x9a, 0x12, 0x1e), 0.55);
         }},
        {"Pellicule d'or", "Vingt-quatre images par seconde", {QColor(0x4a, 0x2a, 0x06), QColor(0xb8, 0x7a, 0x1c), Creme},
         [](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &) {
             Pellicule(p, QPointF(-20, r.height() * 0.62), QPointF(r.width() + 20, r.height() * 0.1), 70, c.haut);
             Pellicule(p, QPointF(-20, r.height() * 0.2), QPointF(r.width() + 20, r.height() * 0.5), 54,
                       c.bas.lighter(120));
         }},
        {"Les Phares de minuit", "La ville ne dort jamais", {QColor(0x06, 0x0a, 0x1e), QColor(0x24, 0x2c, 0x58), Acier},
         [](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &h) {
             Etoiles(p, r, 60, h);
             // Both beams start at this height, 396 of 600, and end at the top on opposite sides,
             // so they cross a little over a third of the way up.
             const double sol = r.height() * 0.66;
             Faisceau(p, QPointF(r.width() * 0.3, sol), QPointF(r.width() * 0.8, 0), 120, c.accent);
             Faisceau(p, QPointF(r.width() * 0.7, sol), QPointF(r.width() * 0.15, 0), 120, c.accent);
             Ville(p, QRectF(0, 0, r.width(), r.height()), r.height() * 0.2 + (r.height() - sol), QColor(0x05, 0x07, 0x12),
                   h);
         }},
        {"Horizon écarlate", "Au bout de la route, le soleil", {QColor(0x2b, 0x0a, 0x2e), QColor(0xe0, 0x5a, 0x2a), Creme},
         [](QPainter &p, const QRectF &r, const Palette &, QRandomGenerator &) {
             const QPointF soleil(r.center().x(), r.height() * 0.5);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0xff, 0xc8, 0x5a));
             p.drawEllipse(soleil, r.width() * 0.3, r.width() * 0.3);
             p.setBrush(QColor(0x2b, 0x0a, 0x2e, 200));
             // The bars thicken downwards while their pitch stays at 14: from 3 pixels at y = 306
             // to 10.5 at y = 376. The gaps between them shrink from 11 to 5, and the bars cross
             // the whole width, sky included.
             for (int i = 0; i < 6; ++i)
                 p.drawRect(QRectF(0, soleil.y() + i * 14 + 6, r.width(), 3 + i * 1.5));
             QPainterPath collines;
             // Drawn after the sun so that the hills hide its lower part. The two bottom corners
             // close the shape, whose upper edge runs from y = 360 on the left to 336 on the
             // right.
             collines.moveTo(0, r.height() * 0.6);
             collines.cubicTo(r.width() * 0.3, r.height() * 0.5, r.width() * 0.6, r.height() * 0.7, r.width(),
                              r.height() * 0.56);
             collines.lineTo(r.width(), r.height());
             collines.lineTo(0, r.height());
             p.setBrush(QColor(0x1a, 0x06, 0x1a));
             p.drawPath(collines);
         }},
        {"La Valse des ombres", "Un dernier tour de piste", {QColor(0x08, 0x08, 0x08), QColor(0x1c, 0x1a, 0x16), Or},
         [](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &) {
             const QPointF centre(r.center().x(), r.height() * 0.36);
             p.setPen(QPen(c.accent, 2));
             p.setBrush(Qt::NoBrush);
             // On the 400-pixel canvas the radii go from 24 to 168. The rays below start at 176,
             // just outside the last circle.
             for (int i = 1; i <= 7; ++i)
                 p.drawEllipse(centre, i * r.width() * 0.06, i * r.width() * 0.06);
             for (int i = 0; i < 24; ++i) {
                 // Each ray starts again from the unturned painter; without save and restore the
                 // shifts and rotations would add up from one turn to the next. The 24 steps of 15
                 // degrees make a full circle.
                 p.save();
                 p.translate(centre);
                 p.rotate(i * 15);
                 p.drawLine(QPointF(r.width() * 0.44, 0), QPointF(r.width() * 0.6, 0));
                 p.restore();
             }
             Etoile(p, centre, r.width() * 0.07, c.accent, false);
         }},
        {"Le Clap final", "Silence, on tourne !", {QColor(0x05, 0x3a, 0x40), QColor(0x0e, 0x6e, 0x6a), Creme},
         [](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &h) {
             Etoiles(p, r, 40, h);
             Clap(p, QPointF(r.center().x(), r.height() * 0.62), r.width() * 0.58, c.accent);
         }},
        {"Comète", "Elle ne passe qu'une fois", {QColor(0x1a, 0x08, 0x36), QColor(0x4a, 0x1e, 0x6e), Creme},
         [](QPainter &p, const QRectF &r, const Palette &, QRandomGenerator &h) {
             Etoiles(p, r, 120, h);
             Comete(p, QPointF(r.width() * 0.02, r.height() * 0.05), QPointF(r.width() * 0.7, r.height() * 0.42), Or);
         }},
        {"Salle obscure", "Le noir se fait, le rêve commence", {QColor(0x05, 0x05, 0x0c), QColor(0x14, 0x10, 0x22), Or},
         [](QPainter &p, const QRectF &r, const Palette &, QRandomGenerator &) {
             const QRectF ecran(r.width() * 0.12, r.height() * 0.1, r.width() * 0.76, r.height() * 0.34);
             // The beam ends at the centre of the screen and is painted first, so the screen hides
             // its end.
             Faisceau(p, QPointF(r.center().x(), r.height() * 0.95), ecran.center(), ecran.width(), Creme);
             QLinearGradient lumiere(ecran.topLeft(), ecran.bottomRight());
             lumiere.setColorAt(0, QColor(0xf0, 0xf4, 0xff));
             lumiere.setColorAt(1, QColor(0x9c, 0xb0, 0xd8));
             p.fillRect(ecran, lumiere);
             // The area is cut at 0.72 of the height, which is y = 432, exactly where PeintAffiche
             // starts the title.
             Fauteuils(p, r.adjusted(0, 0, 0, -r.height() * 0.28), r.height() * 0.2, QColor(0x5a, 0x14, 0x1c));
         }},
        {"Lumières de la ville", "Un soir au cinéma du quartier", {QColor(0x16, 0x04, 0x1c), QColor(0x3c, 0x0c, 0x30), Or},
         [](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &h) {
             Ville(p, QRectF(0, 0, r.width(), r.height() * 0.7), r.height() * 0.3, QColor(0x0a, 0x02, 0x10), h);
             const QRectF enseigne(r.width() * 0.14, r.height() * 0.14, r.width() * 0.72, r.height() * 0.2);
             p.fillRect(enseigne, QColor(0x24, 0x06, 0x18));
             Ampoules(p, enseigne, 20, c.accent);
             Texte(p, enseigne, QStringLiteral("CINÉMA"), SerifLarge, enseigne.height() * 0.6, c.accent, true);
         }},
        {"Le Grand Écran", "Plus grand que la vie", {QColor(0x02, 0x10, 0x1e), QColor(0x10, 0x3a, 0x5a), Creme},
         [](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &h) {
             Etoiles(p, r, 50, h);
             // The 17 lines leave this point 64 pixels apart at their lower ends. The outer ones
             // run past the canvas and are clipped, and the screen, centred on the same point,
             // later hides where they meet.
             const QPointF fuite(r.center().x(), r.height() * 0.34);
             p.setPen(QPen(QColor(0x7a, 0xb8, 0xe0, 150), 1.5));
             for (int i = -8; i <= 8; ++i)
                 p.drawLine(fuite, QPointF(r.center().x() + i * r.width() * 0.16, r.height() * 0.7));
             const QRectF ecran(fuite.x() - r.width() * 0.22, fuite.y() - r.width() * 0.13, r.width() * 0.44,
                                r.width() * 0.26);
             p.setPen(QPen(c.accent, 3));
             p.setBrush(QColor(0xe8, 0xf0, 0xff));
             p.drawRect(ecran);
             Etoile(p, ecran.center(), ecran.height() * 0.3, Or, false);
         }},
    };
    return affiches;
}

// Paints in layers: sky, motif, dark veil, texts, frame. Each covers the one before, so a motif
// can spill anywhere without touching the title. The same number gives the same random sequence,
// and so the same stars and windows on every run.
QImage PeintAffiche(const Affiche &a, int graine)
{
    constexpr int Largeur = 400, Hauteur = 600;
    QImage image = Toile(Largeur, Hauteur);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, Largeur, Hauteur);
    QRandomGenerator hasard(static_cast<quint32>(graine));
    Ciel(p, r, a.couleurs);
    a.motif(p, r, a.couleurs, hasard);
    // The lower third darkens so that the title reads over any motif.
    QLinearGradient voile(0, Hauteur * 0.62, 0, Hauteur);
    // The veil starts invisible at y = 372, reaches an opacity of 170 at about y = 440 and 230 at
    // the bottom edge, so the motif fades out without a visible border.
    voile.setColorAt(0, QColor(0, 0, 0, 0));
    voile.setColorAt(0.3, QColor(0, 0, 0, 170));
    voile.setColorAt(1, QColor(0, 0, 0, 230));
    p.fillRect(QRectF(0, Hauteur * 0.62, Largeur, Hauteur * 0.38), voile);

    Texte(p, QRectF(20, 18, Largeur - 40, 24), QStringLiteral("C I N A R I A   V E L T A   P R É S E N T E"), Sans, 12,
          a.couleurs.accent);
    // The title takes y = 432 to 502 and the tagline starts at 502, through the same 0.72 and the
    // same 70; change these in both places.
    Texte(p, QRectF(20, Hauteur * 0.72, Largeur - 40, 70), QString::fromUtf8(a.titre), Serif, 46, Creme, true);
    QFont italique(SerifLarge);
    italique.setItalic(true);
    italique.setPixelSize(19);
    p.setFont(italique);
    p.setPen(a.couleurs.accent);
    p.drawText(QRectF(20, Hauteur * 0.72 + 70, Largeur - 40, 28), Qt::AlignCenter, QString::fromUtf8(a.accroche));
    // A billing block without names: the crafts of a film, as on any poster.
    Texte(p, QRectF(30, Hauteur - 66, Largeur - 60, 16),
          QStringLiteral("RÉALISATION · SCÉNARIO · IMAGE · MUSIQUE · MONTAGE · DÉCORS · COSTUMES"), SansEtroite, 10,
          QColor(0xc8, 0xc0, 0xb0));
    p.setPen(QPen(a.couleurs.accent, 1));
    p.drawLine(QPointF(Largeur * 0.3, Hauteur - 44), QPointF(Largeur * 0.7, Hauteur - 44));
    Texte(p, QRectF(30, Hauteur - 40, Largeur - 60, 18), QStringLiteral("PROCHAINEMENT DANS VOTRE SALLE"), Sans, 11,
          a.couleurs.accent, true);
    p.setPen(QPen(a.couleurs.accent, 2));
    // Needed because this rectangle spans nearly the whole poster: a brush left over from the
    // motif would fill it and cover everything painted so far.
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(8, 8, -8, -8));
    return image;
}

// Returns the numbered posters followed by the two no-picture files, or an empty vector when one
// of these cannot be read. A complete set is never empty, so the caller can take emptiness as
// failure. The two files must already be in the Lib folder when this runs.
std::vector<Entree> JeuAffiches(const QString &lib, QTextStream &err)
{
    std::vector<Entree> jeu;
    int numero = 0;
    for (const Affiche &a : Affiches()) {
        ++numero;
        const QImage image = PeintAffiche(a, numero);
        // The number is padded to two digits, giving "affiche01.jpg" to "affiche12.jpg".
        jeu.push_back({QStringLiteral("affiche%1.jpg").arg(numero, 2, 10, QLatin1Char('0')), Jpeg(image), image});
    }
    // The two no-picture pictures the build painted; "movet.bmp" last, so that an interrupted
    // unpacking does not pass for a complete one: the program takes the presence of this file as
    // the sign that the set is installed (and then copies neither picture from the Lib folder).
    for (const QString &nom : {QStringLiteral("movet1.bmp"), QStringLiteral("movet.bmp")}) {
        QFile fichier(QDir(lib).filePath(nom));
        if (!fichier.open(QIODevice::ReadOnly)) {
            err << "cannot read " << fichier.fileName() << '\n';
            return {};
        }
        const QByteArray octets = fichier.readAll();
        // The bytes go into the archive as read; the decoded picture serves the contact sheet
        // only. Should decoding fail, the image is null and merely missing from the sheet.
        jeu.push_back({nom, octets, QImage::fromData(octets, "BMP")});
    }
    return jeu;
}

// ---------------------------------------------------------------- tribute slideshows

const Palette Nuits[] = {
    {QColor(0x06, 0x0c, 0x24), QColor(0x1c, 0x2a, 0x4a), Or},
    {QColor(0x10, 0x06, 0x22), QColor(0x38, 0x1a, 0x4c), Creme},
    {QColor(0x02, 0x14, 0x1c), QColor(0x0e, 0x3a, 0x46), Or},
    {QColor(0x14, 0x0a, 0x06), QColor(0x3e, 0x24, 0x12), Or},
    {QColor(0x04, 0x04, 0x0a), QColor(0x1a, 0x1c, 0x2e), Acier},
};

// One scene of the tribute slides, drawn over the night sky of its palette.
using Scene = std::function<void(QPainter &, const QRectF &, const Palette &, QRandomGenerator &)>;

// The order matters to both callers: PeintPensee picks scenes 2, 3 and 5 by index, and JeuHommage
// derives scene and palette from the position and the number of scenes. Within a scene the order
// of the random draws matters too, since an extra draw shifts all those after it.
const std::vector<Scene> &Scenes()
{
    static const std::vector<Scene> scenes = {
        // A great star among the small ones.
        [](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &h) {
            // The number of stars follows the area, so that the density stays the same in any
            // format: 320 x 240 gives 76800 / 900 = 85.
            Etoiles(p, r, int(r.width() * r.height() / 900), h);
            Etoile(p, QPointF(r.width() * (0.3 + h.generateDouble() * 0.4), r.height() * 0.45), r.height() * 0.18,
                   c.accent);
        },
        // Two spotlights crossing over the roofs.
        [](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &h) {
            Etoiles(p, r, int(r.width() * r.height() / 1600), h);
            const double sol = r.height() * 0.8;
            // Between 0.1 and 0.3. The left beam starts left of the middle and aims at 0.9 of the
            // width, the right one the other way round, so they cross whatever the draw.
            const double ecart = 0.1 + h.generateDouble() * 0.2;
            Faisceau(p, QPointF(r.width() * (0.5 - ecart), sol), QPointF(r.width() * 0.9, 0), r.width() * 0.3, c.accent);
            Faisceau(p, QPointF(r.width() * (0.5 + ecart), sol), QPointF(r.width() * 0.1, 0), r.width() * 0.3, c.accent);
            Ville(p, r, r.height() * 0.3, c.haut.darker(200), h);
        },
        // A film strip across the stars.
        [](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &h) {
            Etoiles(p, r, int(r.width() * r.height() / 1200), h);
            // At most 0.4 of the height up or down. It is added at one end and taken off at the
            // other, so the strip always passes through the centre of the picture, and the 10
            // extra pixels on each side keep its ends out of sight.
            const double pente = (h.generateDouble() - 0.5) * r.height() * 0.8;
            Pellicule(p, QPointF(-10, r.height() / 2 + pente), QPointF(r.width() + 10, r.height() / 2 - pente),
                      r.height() * 0.3, c.bas.lighter(170));
        },
        // The curtain opening on a starlit stage.
        [](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &h) {
            // Stars are kept to the middle 60 percent of the width, and the curtain is drawn last
            // so that it lies over them.
            Etoiles(p, r.adjusted(r.width() * 0.2, 0, -r.width() * 0.2, 0), 30, h);
            Etoile(p, QPointF(r.center().x(), r.height() * 0.5), r.height() * 0.1, c.accent);
            Rideau(p, r, QColor(0x8a, 0x10, 0x1c), 0.45 + h.generateDouble() * 0.4);
        },
        // A projector and its beam.
        [](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &h) {
            Etoiles(p, r, int(r.width() * r.height() / 2000), h);
            // The start of the beam and the place of the projector are set separately, so moving
            // one means moving the other.
            const QPointF objectif(r.width() * 0.38, r.height() * 0.6);
            Faisceau(p, objectif, QPointF(r.width() * 1.05, r.height() * (0.2 + h.generateDouble() * 0.3)),
                     r.height() * 0.6, Creme);
            Projecteur(p, QPointF(r.width() * 0.24, r.height() * 0.7), r.height() * 0.36, c.accent);
        },
        // A shooting star over a dark horizon.
        [](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &h) {
            Etoiles(p, r, int(r.width() * r.height() / 1000), h);
            // Below 0.3, so the comet ends before 0.8 of the width and stays inside the picture.
            const double depart = h.generateDouble() * 0.3;
            Comete(p, QPointF(r.width() * depart, r.height() * 0.08),
                   QPointF(r.width() * (depart + 0.5), r.height() * 0.5), c.accent);
            QPainterPath horizon;
            horizon.moveTo(0, r.height() * 0.85);
            // The curve is only drawn towards its control point: in the middle the horizon lies at
            // about 0.79 of the height, not at 0.72.
            horizon.quadTo(r.width() * 0.5, r.height() * 0.72, r.width(), r.height() * 0.88);
            horizon.lineTo(r.width(), r.height());
            horizon.lineTo(0, r.height());
            p.setPen(Qt::NoPen);
            p.setBrush(c.haut.darker(250));
            p.drawPath(horizon);
        },
    };
    return scenes;
}

// Same layers as a poster but without veil, text or frame. The picture depends only on the
// arguments, so a given seed paints the same slide again.
QImage PeintScene(int largeur, int hauteur, const Scene &scene, const Palette &couleurs, int graine)
{
    QImage image = Toile(largeur, hauteur);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, largeur, hauteur);
    QRandomGenerator hasard(static_cast<quint32>(graine));
    Ciel(p, r, couleurs);
    scene(p, r, couleurs, hasard);
    return image;
}

// The cover of the first slideshow, 590 x 440: the window lays its slide frame (320 x 240 at
// 35, 35 of the picture) and its text (520 x 120 at 35, 295) over it, so the picture frames
// those two places and decorates the rest.
QImage PeintCouverture()
{
    constexpr int Largeur = 590, Hauteur = 440;
    const QRectF cadre(35, 35, 320, 240);
    const QRectF texte(35, 295, 520, 120);
    QImage image = Toile(Largeur, Hauteur);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, Largeur, Hauteur);
    // A constant seed, so the cover has the same stars on every run.
    QRandomGenerator hasard(2024);
    Ciel(p, r, Nuits[0]);
    Etoiles(p, r, 220, hasard);
    // The projector faces the slide frame, its beam lighting it.
    const QPointF pied(Largeur * 0.8, 262);
    constexpr double Taille = 80;
    // The horizontal offset is subtracted because the projector is drawn mirrored below. With its
    // foot at (472, 262) and a size of 80, the beam starts at (417.6, 236).
    const QPointF objectif(pied.x() - Taille * 0.68, pied.y() - Taille * 0.325);
    Faisceau(p, objectif, cadre.center() + QPointF(40, -10), 200, Creme);
    p.save();
    // After the shift and the flip, x is drawn at 472 - x, so a projector placed at 0 stands at
    // 472 and faces left. In the opposite order the shift would be mirrored as well and the
    // projector would land outside the picture.
    p.translate(pied.x(), 0);
    p.scale(-1, 1);
    Projecteur(p, QPointF(0, pied.y()), Taille, Or);
    // Without this the star and the texts below would be mirrored too.
    p.restore();
    Etoile(p, QPointF(Largeur * 0.8, 52), 16, Or);
    Texte(p, QRectF(370, 78, 200, 30), QStringLiteral("Hommage"), Serif, 30, Or, true);
    Texte(p, QRectF(370, 112, 200, 22), QStringLiteral("aux étoiles du grand écran"), SerifLarge, 17, Creme);
    p.setBrush(Qt::NoBrush);
    // Both frames lie outside the zone, at 6 and 10 pixels, so the window's own contents do not
    // cover them. The thin frames of the two zones meet at y = 285: 275 + 10 from above and 295 -
    // 10 from below.
    for (const QRectF &zone : {cadre, texte}) {
        p.setPen(QPen(Or, 3));
        p.drawRect(zone.adjusted(-6, -6, 6, 6));
        p.setPen(QPen(Or.darker(140), 1));
        p.drawRect(zone.adjusted(-10, -10, 10, 10));
    }
    // Filled last, so that the beam and the stars do not show inside the two places.
    p.fillRect(cadre, QColor(0x04, 0x06, 0x10));
    p.fillRect(texte, QColor(0xf4, 0xee, 0xe0));
    return image;
}

// The second slideshow's seven pictures, 590 x 400, one thought each: a lone star, the empty
// stage, the star passing, the lit screen, the hall, the film, the star among the others.
std::vector<QImage> PeintPensee()
{
    constexpr int Largeur = 590, Hauteur = 400;
    const Palette nuit = Nuits[0];
    const std::vector<Scene> &scenes = Scenes();
    std::vector<QImage> images;
    // The seed is computed before the picture is added, so the seven pictures use 700 to 706. The
    // order of the calls below also fixes the file numbers given by JeuHommage.
    const auto peint = [&](const Scene &scene) { images.push_back(PeintScene(Largeur, Hauteur, scene, nuit, 700 + int(images.size()))); };
    peint([](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &h) {
        Etoiles(p, r, 40, h);
        Etoile(p, QPointF(r.center().x(), r.height() * 0.4), 34, c.accent);
    });
    // The curtain, then the shooting star on the next line; these indices must follow any
    // reordering of Scenes.
    peint(scenes.at(3));
    peint(scenes.at(5));
    peint([](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &h) {
        Etoiles(p, r, 80, h);
        const QRectF ecran(r.width() * 0.3, r.height() * 0.15, r.width() * 0.4, r.height() * 0.36);
        // Painted before the screen, which then covers the end of the beam.
        Faisceau(p, QPointF(r.center().x(), r.height() * 0.95), ecran.center(), ecran.width() * 1.1, Creme);
        p.fillRect(ecran, QColor(0xe8, 0xee, 0xfa));
        Etoile(p, ecran.center(), ecran.height() * 0.25, c.accent, false);
    });
    peint([](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &) {
        const QRectF ecran(r.width() * 0.18, r.height() * 0.1, r.width() * 0.64, r.height() * 0.38);
        QLinearGradient lumiere(ecran.topLeft(), ecran.bottomRight());
        lumiere.setColorAt(0, QColor(0xf0, 0xf4, 0xff));
        lumiere.setColorAt(1, QColor(0x8c, 0xa0, 0xc8));
        // The screen's light spilling on the hall.
        QRadialGradient reflet(ecran.center(), r.width() * 0.6);
        // Both stops have the same colour and only the opacity falls, from 110 to 0, so the glow
        // fades without changing its tint. It is painted before the screen and the seats, which
        // stay crisp on top.
        reflet.setColorAt(0, QColor(0x8c, 0xa0, 0xc8, 110));
        reflet.setColorAt(1, QColor(0x8c, 0xa0, 0xc8, 0));
        p.fillRect(r, reflet);
        p.setPen(QPen(c.accent, 3));
        p.setBrush(lumiere);
        p.drawRect(ecran);
        Etoile(p, ecran.center(), ecran.height() * 0.2, c.accent, false);
        Fauteuils(p, r, r.height() * 0.36, QColor(0x6a, 0x16, 0x20));
    });
    // The film strip scene.
    peint(scenes.at(2));
    peint([](QPainter &p, const QRectF &r, const Palette &c, QRandomGenerator &h) {
        Etoiles(p, r, 260, h);
        // The small stars stand at 0.12 to 0.87 of the width and alternate between 0.3 and 0.65 of
        // the height, in a zigzag around the large one.
        for (int i = 0; i < 6; ++i)
            Etoile(p, QPointF(r.width() * (0.12 + i * 0.15), r.height() * (0.3 + (i % 2) * 0.35)), 7, Creme);
        Etoile(p, QPointF(r.center().x(), r.height() * 0.48), 28, c.accent);
    });
    return images;
}

// Short enough for the slideshow's 520 x 120 text box without a scroll bar.
const char *const TexteHommage =
    "<html><body style=\"font-family:'Times New Roman',serif; font-size:12pt; color:#1c2a4a;\">"
    "<p align=\"center\" style=\"margin:0;\"><b><i>Aux étoiles du grand écran</i></b></p>"
    "<p align=\"justify\" style=\"margin-top:4px; margin-bottom:0;\">À celles et à ceux qui, dans le noir des "
    "salles, nous ont fait rire, trembler et rêver : leurs visages dans la lumière du projecteur et leurs voix "
    "venues d'un autre temps vivent encore chaque fois qu'une bobine se met à tourner. "
    "<i>Merci pour toutes ces soirées de lumière.</i></p>"
    "</body></html>";

// Builds 39 entries: the cover, 30 slides, the text and seven pictures. The numbering differs
// between groups: the cover is "zw00.jpg", the slides run from "zw1.jpg" to "zw30.jpg" without
// padding, and the last group starts at "qximg0.jpg".
std::vector<Entree> JeuHommage()
{
    std::vector<Entree> jeu;
    const QImage couverture = PeintCouverture();
    jeu.push_back({QStringLiteral("zw00.jpg"), Jpeg(couverture), couverture});
    const std::vector<Scene> &scenes = Scenes();
    for (int n = 1; n <= 30; ++n) {
        // Each scene in turn, each palette in turn, so that neighbours never look alike.
        const Scene &scene = scenes.at(std::size_t(n - 1) % scenes.size());
        // Adding the round number to n shifts the palettes by two from one round of six scenes to
        // the next. Scene 0 comes at n = 1, 7, 13, 19 and 25 with palettes 1, 3, 0, 2 and 4. The
        // 30 slides thus use each pairing of six scenes and five palettes exactly once, and two
        // slides in a row never share a palette. Another number of scenes or palettes can break
        // this.
        const Palette &couleurs = Nuits[((n - 1) / int(scenes.size()) + n) % int(std::size(Nuits))];
        const QImage diapo = PeintScene(320, 240, scene, couleurs, n);
        jeu.push_back({QStringLiteral("zw%1.jpg").arg(n), Jpeg(diapo), diapo});
    }
    // The null image keeps the text off the contact sheet.
    jeu.push_back({QStringLiteral("cinezw.dat"), QByteArray(TexteHommage), QImage()});
    const std::vector<QImage> pensee = PeintPensee();
    for (std::size_t i = 0; i < pensee.size(); ++i)
        jeu.push_back({QStringLiteral("qximg%1.jpg").arg(i), Jpeg(pensee[i]), pensee[i]});
    return jeu;
}

// ---------------------------------------------------------------- archives

bool EcritArchive(const QString &chemin, const std::vector<Entree> &entrees, QTextStream &err)
{
    int erreur = 0;
    // Truncating drops the entries of an earlier archive of the same name, which would otherwise
    // remain and clash with the new ones. The entries are only recorded here and in the loop;
    // libzip writes them to disk in zip_close.
    zip_t *zip = zip_open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    if (!zip) {
        err << "cannot create " << chemin << '\n';
        return false;
    }
    bool ok = true;
    for (const Entree &e : entrees) {
        // The buffers stay alive until zip_close, which reads them.
        zip_source_t *source = zip_source_buffer(zip, e.contenu.constData(), zip_uint64_t(e.contenu.size()), 0);
        const QByteArray nom = e.nom.toUtf8();
        // Once added, the source belongs to the archive. If adding fails it still belongs to this
        // code and has to be freed here; with no source at all, -1 leads to the same exit with
        // nothing to free.
        const zip_int64_t index = source ? zip_file_add(zip, nom.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source)
                zip_source_free(source);
            ok = false;
            break;
        }
        // JPEG pictures are compressed already.
        const bool jpeg = e.nom.endsWith(QLatin1String(".jpg"));
        // Pictures are stored as they are; the text and the bitmaps are deflated at 9, the highest
        // level. Both settings must succeed for the entry to count.
        ok = zip_set_file_compression(zip, zip_uint64_t(index), jpeg ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9) == 0
             && zip_file_set_mtime(zip, zip_uint64_t(index), DateEntrees, 0) == 0;
        if (!ok)
            break;
    }
    // The archive is closed only if every entry went in. A successful close also frees the handle;
    // a failed one does not, so both failures end in zip_discard, which drops the changes. The
    // error text is read first because it belongs to the handle.
    if (!ok || zip_close(zip) != 0) {
        err << "cannot write " << chemin << ": " << zip_strerror(zip) << '\n';
        zip_discard(zip);
        return false;
    }
    return true;
}

// Every picture of both sets side by side, to look at them at once.
bool PlancheContact(const QString &chemin, const std::vector<Entree> &entrees)
{
    constexpr int Colonnes = 10, Case = 150, Marge = 6;
    // Pointers into the caller's vector, which avoid copying the entries and stay valid because
    // that vector does not change meanwhile.
    std::vector<const Entree *> images;
    for (const Entree &e : entrees)
        if (!e.image.isNull())
            images.push_back(&e);
    // Rounds up, so that a last, partly filled row still gets its space: 52 pictures need (52 + 9)
    // / 10 = 6 rows.
    const int lignes = (int(images.size()) + Colonnes - 1) / Colonnes;
    QImage planche(Colonnes * Case, lignes * (Case + 16), QImage::Format_RGB32);
    planche.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&planche);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::white);
    p.setFont(QFont(Sans, 9));
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A cell is 150 wide and 166 high including its caption, so picture 23 goes to column 3,
        // row 2, at (450, 332).
        const QRect place(int(i % Colonnes) * Case, int(i / Colonnes) * (Case + 16), Case, Case);
        // Fits the picture into 138 x 138 without distorting it: a 400 x 600 poster becomes 92 x
        // 138. The next step centres it in its cell.
        const QImage vignette = images[i]->image.scaled(place.size() - QSize(2 * Marge, 2 * Marge), Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation);
        p.drawImage(place.center() - QPoint(vignette.width() / 2, vignette.height() / 2), vignette);
        p.drawText(QRect(place.left(), place.bottom(), Case, 16), Qt::AlignCenter, images[i]->nom);
    }
    // Ends the painting before the image is saved.
    p.end();
    return planche.save(chemin, "PNG");
}

} // namespace

int main(int argc, char **argv)
{
    // Painting needs no screen: the build may run without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform here, so the variable must be set before, and fonts can be used only
    // after.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2 && args.size() != 3) {
        err << "usage: cv_jeux_images <Lib folder> [contact sheet.png]\n";
        return 2;
    }
    const QDir lib(args.at(1));
    // The reason has already been printed when the set comes back empty, so main just ends with 1.
    const std::vector<Entree> affiches = JeuAffiches(lib.path(), err);
    if (affiches.empty())
        return 1;
    const std::vector<Entree> hommage = JeuHommage();
    // Both sets are complete in memory before the first archive is opened. If the first archive
    // fails, the second is not attempted; if the second fails, the first stays on disk.
    if (!EcritArchive(lib.filePath(QStringLiteral("affiches.zip")), affiches, err)
        || !EcritArchive(lib.filePath(QStringLiteral("qxzw.zip")), hommage, err))
        return 1;
    // The sheet is optional and made last, so a failure here returns 1 although both archives are
    // already written. Copying the entries costs little, as QByteArray and QImage share their data
    // until one is changed.
    if (args.size() == 3) {
        std::vector<Entree> tout = affiches;
        tout.insert(tout.end(), hommage.begin(), hommage.end());
        if (!PlancheContact(args.at(2), tout)) {
            err << "cannot write " << args.at(2) << '\n';
            return 1;
        }
    }
    return 0;
}
