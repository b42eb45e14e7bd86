/*
 * Works out the viewer's layout, scroll offset, magnifier area, selection and enlargement, and
 * checks file names and folders. Apart from Etat, which hands out the one shared set of values,
 * the functions work from their arguments and leave that state alone; the naming checks also read
 * the disk. VerifieNouveauNom and DossierValide both rely on EntreeSansCasse to find an entry
 * whatever its letter case. A refusal comes back as a null image, an empty string, false or a
 * verdict, and showing a message is left to the caller.
 */
#include "Imavu.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Imavu {

namespace {

// The window's sizes and coordinates are 16-bit values: nothing larger is drawn or saved.
constexpr int TailleMax = 32767;

int arrondiPair(double v)
{
    return int(std::nearbyint(v)); // the default rounding mode sends halves to the even side
}

} // namespace

Valeurs &Etat()
{
    // Built on the first call, so no other static object can meet it before it exists; later calls
    // return the same object.
    static Valeurs valeurs;
    return valeurs;
}

Disposition CalculeDisposition(QSize image, QSize ecran, QSize panneau, int bord)
{
    Disposition d;
    const int SW = ecran.width(), SH = ecran.height();
    const int pw = panneau.width(), ph = panneau.height();
    // A square picture takes layout 1.
    d.disposition = image.height() >= image.width() ? 1 : 2;
    if (d.disposition == 1) {
        d.HauteurMaxVue = SH - 30;
        d.LargeurMaxVue = arrondiPair(SW / 3.0 * 2 - 20);
    } else {
        d.HauteurMaxVue = SH - ph - 20;
        d.LargeurMaxVue = SW - 40;
    }
    // A picture that fits gets a viewport whose inside is exactly its size.
    int vh = d.HauteurMaxVue, vw = d.LargeurMaxVue;
    if (image.height() < d.HauteurMaxVue) {
        vh = image.height() + 2 * bord;
        d.TientEnHauteur = true;
    }
    if (image.width() < d.LargeurMaxVue) {
        vw = image.width() + 2 * bord;
        d.TientEnLargeur = true;
    }
    // Example for layout 2: an 800x600 picture, a 1920x1080 window, 257x210 panels and a border of
    // 1 give a viewport of 802x602 at (559, 134). It ends at 736, so the panels stand at y = 803,
    // at x = 468 and 1193.
    if (d.disposition == 1) {
        const int gauche = (d.LargeurMaxVue - vw) / 2 + 10;
        const int haut = (d.HauteurMaxVue - vh) / 2 + 15;
        d.vue = QRect(gauche, haut, vw, vh);
        const int g = (SH - 2 * ph) / 3;
        // x + width is the first column after the viewport; QRect::right() would give one less.
        const int R = d.vue.x() + d.vue.width();
        const int x = R + (SW - R - pw) / 2;
        d.panneau1 = QPoint(x, g);
        d.panneau2 = QPoint(x, g + ph + g);
    } else {
        const int gauche = (SW - vw) / 2;
        const int haut = (d.HauteurMaxVue - vh) / 2 + 10;
        d.vue = QRect(gauche, haut, vw, vh);
        const int B = d.vue.y() + d.vue.height();
        const int y = B + (SH - B - ph) / 2;
        const int g = (SW - 2 * pw) / 3;
        d.panneau1 = QPoint(g, y);
        d.panneau2 = QPoint(g + pw + g, y);
    }
    d.ImageDefilante = !(d.TientEnLargeur && d.TientEnHauteur);
    return d;
}

int Defilement(int tailleImage, int tailleVue, int pointeur, int decalage)
{
    if (tailleVue <= 0 || tailleImage <= tailleVue)
        return 0;
    // The pointer comes in picture coordinates; taking off the hidden part gives its place in the
    // viewport. Picture 1000, viewport 400, pointer 300, offset -100: place 200, times 600/400,
    // new offset -300.
    const double dansVue = pointeur - std::abs(decalage);
    const double nouveau = -double(tailleImage - tailleVue) / tailleVue * dansVue;
    // The early return above keeps the lower bound negative, as std::clamp needs its bounds in
    // order.
    return std::clamp(int(std::lround(nouveau)), tailleVue - tailleImage, 0);
}

QRect SourceLoupe(QSize loupe, int z, QPoint pointeur, QSize image)
{
    z = std::clamp(z, ZoomMin, ZoomMax);
    const int sw = loupe.width() / z, sh = loupe.height() / z;
    const int hw = sw / 2, hh = sh / 2;
    int x = pointeur.x(), y = pointeur.y();
    // Width 800, part 112 wide, pointer at 790: the centre moves back to 743 and the part covers
    // 687 to 798.
    if (x + hw >= image.width())
        x = image.width() - hw - 1;
    if (y + hh >= image.height())
        y = image.height() - hh - 1;
    // A picture smaller than the part also ends here: the rectangle starts at 0 and runs past the
    // picture, so the caller must intersect it.
    const int sx = x - hw <= 0 ? 0 : x - hw;
    const int sy = y - hh <= 0 ? 0 : y - hh;
    return QRect(sx, sy, sw, sh);
}

QRect Selection(QPoint debut, QPoint fin, QSize image)
{
    int x1 = debut.x(), y1 = debut.y();
    // The far edge is exclusive, so the full width and height are valid ends. A click without a
    // drag gives an empty rectangle.
    int x = std::clamp(fin.x(), 0, image.width());
    int y = std::clamp(fin.y(), 0, image.height());
    if (x < x1)
        std::swap(x, x1);
    if (y < y1)
        std::swap(y, y1);
    return QRect(x1, y1, x - x1, y - y1);
}

int ZoomPlus(int facteur)
{
    return facteur < ZoomMax ? facteur + 1 : ZoomMax;
}

int ZoomMoins(int facteur)
{
    return facteur > ZoomMin ? facteur - 1 : ZoomMin;
}

QImage Agrandissement(const QImage &image, QRect selection, int facteur)
{
    // A selection that sticks out is refused rather than cut.
    const QRect partie = selection.intersected(image.rect());
    if (image.isNull() || partie.isEmpty() || partie != selection || facteur < 1)
        return {};
    // Computed in 64 bits so that the product cannot overflow before the test: 6553 x 5 = 32765
    // passes, 6554 x 5 = 32770 does not.
    const qint64 w = qint64(partie.width()) * facteur, h = qint64(partie.height()) * facteur;
    if (w > TailleMax || h > TailleMax)
        return {};
    QImage resultat(int(w), int(h), QImage::Format_RGB32);
    resultat.fill(Qt::white);
    QPainter p(&resultat);
    // A plain copy, pixel for pixel: each picture pixel becomes a square of the factor's size.
    p.drawImage(QRect(0, 0, int(w), int(h)), image, partie);
    return resultat;
}

QString Extension(const QString &nom)
{
    // "a.jpg" gives ".jpg" but "a.jpeg" gives "jpeg", without its dot; a name shorter than four
    // characters comes back whole.
    return nom.right(4);
}

QString EntreeSansCasse(const QString &dossier, const QString &nom)
{
    if (nom.isEmpty())
        return {};
    const QDir d(dossier);
    // The exact spelling wins when two entries differ in letter case alone.
    if (QFileInfo::exists(d.filePath(nom)))
        return nom;
    // Folders and hidden entries are listed too, since they also occupy a name.
    const QStringList entrees = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &e : entrees) {
        if (e.compare(nom, Qt::CaseInsensitive) == 0)
            return e;
    }
    return {};
}

bool ImagePartagee(const QString &nom)
{
    const QString n = nom.trimmed();
    return n.compare(QLatin1String("movet.bmp"), Qt::CaseInsensitive) == 0
        || n.compare(QLatin1String("movet1.bmp"), Qt::CaseInsensitive) == 0;
}

Candidat VerifieNouveauNom(const QString &saisie, const QString &extension, const QString &dossier)
{
    Candidat c{Verdict::Accepte, saisie.trimmed()};
    if (c.nom.isEmpty() || c.nom.contains(QLatin1Char('/')) || c.nom.contains(QLatin1Char('\\'))
        || c.nom == QLatin1String(".") || c.nom == QLatin1String("..") || c.nom.contains(QChar(0))) {
        c.verdict = Verdict::PasUnNomSimple;
        return c;
    }
    const QString ext = extension.trimmed();
    // With ".jpg" kept, "photo" becomes "photo.jpg", "photo.png" passes as it has a three-letter
    // extension of its own, and "photo.jpeg" is refused.
    if (c.nom.right(4).trimmed() != ext) {
        // The completion carries its dot, also for a four-letter extension such as "jpeg".
        const QString completion = ext.startsWith(QLatin1Char('.')) ? ext : QLatin1Char('.') + ext;
        if (!c.nom.contains(QLatin1Char('.')))
            c.nom += completion;
        const bool pointAvantTrois = c.nom.size() >= 4 && c.nom.at(c.nom.size() - 4) == QLatin1Char('.');
        if (!pointAvantTrois && !c.nom.endsWith(completion)) {
            c.verdict = Verdict::Extension;
            return c;
        }
    }
    // Tested before the folder, so a shared name gets its own verdict even when that file is
    // present.
    if (ImagePartagee(c.nom))
        c.verdict = Verdict::Reserve;
    else if (!EntreeSansCasse(dossier, c.nom).isEmpty())
        c.verdict = Verdict::Existe;
    return c;
}

bool DossierValide(const QString &dossier, const QString &nomActuel)
{
    // The folder and the name are joined as they are: without its final separator the folder
    // names nothing.
    if (!dossier.endsWith(QLatin1Char('/')) && !dossier.endsWith(QDir::separator()))
        return false;
    const QDir d(dossier);
    if (!d.exists())
        return false;
    if (!nomActuel.isEmpty()) {
        const QString trouve = EntreeSansCasse(dossier, nomActuel);
        // A folder bearing the current name does not count.
        return !trouve.isEmpty() && QFileInfo(d.filePath(trouve)).isFile();
    }
    return !d.entryList(QDir::Files | QDir::Hidden).isEmpty();
}

} // namespace Imavu
