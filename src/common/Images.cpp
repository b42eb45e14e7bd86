#include "Images.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace Videotheque {

namespace {

QByteArray FormatCanonique(QByteArray format)
{
    format = format.toLower();
    if (format == "jpg" || format == "jpe" || format == "jfif")
        return "jpeg";
    if (format == "tif")
        return "tiff";
    return format;
}

// The format a file's name says, when it is one that can be written.
QByteArray FormatNomme(const QString &chemin)
{
    const QByteArray format = FormatCanonique(QFileInfo(chemin).suffix().toLatin1());
    return QImageWriter::supportedImageFormats().contains(format) ? format : QByteArray();
}

// What the picture loaders of the windows get from the file.
bool SeCharge(const QString &chemin)
{
    QImageReader lecteur(chemin);
    return !lecteur.read().isNull();
}

bool Ecrit(const QImage &image, const QString &chemin, const QByteArray &format)
{
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    QImageWriter ecrivain(&fichier, format);
    if (!ecrivain.write(image)) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}

// Keeps the file before it is replaced; false when it could not be kept.
bool GardeOriginal(const QString &chemin)
{
    return !QFileInfo::exists(chemin) || QFile::copy(chemin, NomCopieOriginale(chemin));
}

} // namespace

void DecideFormat(QImageReader &lecteur)
{
    // TGA has no signature: its first bytes even pass for an icon's. The loader reads the second
    // version alone, which ends with one; a first-version file is left to the conversion (the
    // loader would only complain of it).
    const QString chemin = lecteur.fileName();
    if (QFileInfo(chemin).suffix().compare(QLatin1String("tga"), Qt::CaseInsensitive) == 0) {
        QFile fichier(chemin);
        const bool signe = fichier.open(QIODevice::ReadOnly) && fichier.size() > 26 && fichier.seek(fichier.size() - 18)
                           && fichier.read(16) == "TRUEVISION-XFILE";
        lecteur.setFormat(signe ? QByteArrayLiteral("tga") : QByteArrayLiteral("tga-premiere-version"));
        return;
    }
    lecteur.setDecideFormatFromContent(true);
}

QImage LitPcx(const QByteArray &donnees)
{
    const auto octet = [&donnees](qsizetype i) { return uchar(donnees.at(i)); };
    const auto mot = [&](qsizetype i) { return int(octet(i)) | int(octet(i + 1)) << 8; };
    constexpr qsizetype TailleEntete = 128;
    if (donnees.size() <= TailleEntete || octet(0) != 0x0A || octet(2) > 1)
        return {};
    const int bits = octet(3), plans = octet(65), parLigne = mot(66);
    const int largeur = mot(8) - mot(4) + 1, hauteur = mot(10) - mot(6) + 1;
    const bool connu = (bits == 8 && (plans == 1 || plans == 3 || plans == 4)) || (bits == 1 && plans >= 1 && plans <= 4)
                       || ((bits == 2 || bits == 4) && plans == 1);
    if (!connu || largeur <= 0 || hauteur <= 0 || qint64(largeur) * hauteur > PixelsMaxPcx
        || qint64(parLigne) * 8 < qint64(largeur) * bits)
        return {};

    // The 16 colours of the header, or the 256 after the marker 12 at the end of an 8-bit picture.
    QList<QRgb> palette;
    if (bits == 8 && plans == 1) {
        const qsizetype debut = donnees.size() - 769;
        const bool finale = debut >= TailleEntete && octet(debut) == 0x0C;
        for (int i = 0; i < 256; ++i)
            palette << (finale ? qRgb(octet(debut + 1 + 3 * i), octet(debut + 2 + 3 * i), octet(debut + 3 + 3 * i))
                               : qRgb(i, i, i));
    } else if (bits == 1 && plans == 1) {
        palette << qRgb(0, 0, 0) << qRgb(255, 255, 255);
    } else {
        for (int i = 0; i < 16; ++i)
            palette << qRgb(octet(16 + 3 * i), octet(17 + 3 * i), octet(18 + 3 * i));
    }

    QImage image(largeur, hauteur, plans >= 3 && bits == 8 ? QImage::Format_RGB32 : QImage::Format_Indexed8);
    if (image.isNull())
        return {};
    if (image.format() == QImage::Format_Indexed8)
        image.setColorTable(palette);
    const qsizetype tailleLigne = qsizetype(parLigne) * plans;
    QByteArray ligne(tailleLigne, '\0');
    qsizetype pos = TailleEntete;
    int reste = 0; // a run may go on into the next line
    uchar valeur = 0;
    for (int y = 0; y < hauteur; ++y) {
        for (qsizetype i = 0; i < tailleLigne; ++i) {
            if (octet(2) == 0) {
                if (pos >= donnees.size())
                    return {};
                ligne[i] = char(octet(pos++));
                continue;
            }
            if (reste == 0) {
                if (pos >= donnees.size())
                    return {};
                const uchar b = octet(pos++);
                if ((b & 0xC0) == 0xC0) {
                    if (pos >= donnees.size())
                        return {};
                    reste = b & 0x3F;
                    valeur = octet(pos++);
                } else {
                    reste = 1;
                    valeur = b;
                }
                if (reste == 0) {
                    --i; // an empty run
                    continue;
                }
            }
            ligne[i] = char(valeur);
            --reste;
        }
        const auto *l = reinterpret_cast<const uchar *>(ligne.constData());
        if (image.format() == QImage::Format_RGB32) {
            auto *sortie = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < largeur; ++x)
                sortie[x] = qRgb(l[x], l[parLigne + x], l[2 * parLigne + x]);
            continue;
        }
        uchar *sortie = image.scanLine(y);
        for (int x = 0; x < largeur; ++x) {
            if (bits == 8) {
                sortie[x] = l[x];
            } else if (plans == 1) {
                const int parOctet = 8 / bits;
                sortie[x] = uchar((l[x / parOctet] >> (8 - bits * (x % parOctet + 1))) & ((1 << bits) - 1));
            } else {
                int indice = 0;
                for (int p = 0; p < plans; ++p)
                    indice |= ((l[p * parLigne + x / 8] >> (7 - x % 8)) & 1) << p;
                sortie[x] = uchar(indice);
            }
        }
    }
    return image;
}

QImage LitTga(const QByteArray &donnees)
{
    const auto octet = [&donnees](qsizetype i) { return uchar(donnees.at(i)); };
    const auto mot = [&](qsizetype i) { return int(octet(i)) | int(octet(i + 1)) << 8; };
    constexpr qsizetype TailleEntete = 18;
    if (donnees.size() <= TailleEntete)
        return {};
    const int typeCarte = octet(1), type = octet(2);
    const int debutCarte = mot(3), longueurCarte = mot(5), bitsCarte = octet(7);
    const int largeur = mot(12), hauteur = mot(14), bits = octet(16), descripteur = octet(17);
    const int base = type & ~8;
    const bool rle = type & 8;
    const bool connu = (base == 2 && (bits == 15 || bits == 16 || bits == 24 || bits == 32))
                       || (base == 1 && bits == 8 && typeCarte == 1) || (base == 3 && bits == 8);
    if (!connu || typeCarte > 1 || largeur <= 0 || hauteur <= 0 || qint64(largeur) * hauteur > PixelsMaxPcx)
        return {};
    const auto couleur = [](const uchar *p, int n) {
        switch (n) {
        case 15:
        case 16: {
            const int v = p[0] | p[1] << 8;
            return qRgb(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
        }
        case 24:
            return qRgb(p[2], p[1], p[0]);
        default:
            return qRgba(p[2], p[1], p[0], p[3]);
        }
    };
    qsizetype pos = TailleEntete + octet(0);
    QList<QRgb> carte;
    if (typeCarte == 1) {
        const int octetsCarte = (bitsCarte + 7) / 8;
        const bool couleurConnue = bitsCarte == 15 || bitsCarte == 16 || bitsCarte == 24 || bitsCarte == 32;
        if (!couleurConnue || pos + qsizetype(longueurCarte) * octetsCarte > donnees.size())
            return {};
        for (int i = 0; i < longueurCarte; ++i, pos += octetsCarte)
            carte << couleur(reinterpret_cast<const uchar *>(donnees.constData()) + pos, bitsCarte == 15 ? 16 : bitsCarte);
    }
    const int parPixel = (bits + 7) / 8;
    QImage image(largeur, hauteur, bits == 32 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const auto *d = reinterpret_cast<const uchar *>(donnees.constData());
    const auto lit = [&](qsizetype p) -> QRgb {
        if (base == 2)
            return couleur(d + p, bits);
        if (base == 3)
            return qRgb(d[p], d[p], d[p]);
        const int i = d[p] - debutCarte;
        return i >= 0 && i < carte.size() ? carte.at(i) : qRgb(0, 0, 0);
    };
    const bool duHaut = descripteur & 0x20;
    int reste = 0;   // pixels left in the current packet
    bool repete = false;
    QRgb valeur = 0;
    for (int n = 0; n < largeur * hauteur; ++n) {
        QRgb c;
        if (!rle) {
            if (pos + parPixel > donnees.size())
                return {};
            c = lit(pos);
            pos += parPixel;
        } else {
            if (reste == 0) {
                if (pos >= donnees.size())
                    return {};
                const uchar entete = d[pos++];
                repete = entete & 0x80;
                reste = (entete & 0x7F) + 1;
                if (repete) {
                    if (pos + parPixel > donnees.size())
                        return {};
                    valeur = lit(pos);
                    pos += parPixel;
                }
            }
            if (repete) {
                c = valeur;
            } else {
                if (pos + parPixel > donnees.size())
                    return {};
                c = lit(pos);
                pos += parPixel;
            }
            --reste;
        }
        const int y = n / largeur;
        reinterpret_cast<QRgb *>(image.scanLine(duHaut ? y : hauteur - 1 - y))[n % largeur] = c;
    }
    return image;
}

QImage LitImageAConvertir(const QString &chemin, QByteArray *format)
{
    QImageReader lecteur(chemin);
    DecideFormat(lecteur);
    const QByteArray trouve = FormatCanonique(lecteur.format());
    QImage image = lecteur.read();
    if (!image.isNull()) {
        if (format)
            *format = trouve;
        return image;
    }
    QFile fichier(chemin);
    if (fichier.size() > TailleMaxPcx || !fichier.open(QIODevice::ReadOnly))
        return {};
    const QByteArray donnees = fichier.readAll();
    QByteArray lu = "pcx";
    image = LitPcx(donnees);
    // A TGA has no signature: only a name that says so is read as one.
    if (image.isNull() && QFileInfo(chemin).suffix().compare(QLatin1String("tga"), Qt::CaseInsensitive) == 0) {
        image = LitTga(donnees);
        lu = "tga";
    }
    if (format)
        *format = image.isNull() ? QByteArray() : lu;
    return image;
}

QString NomCopieOriginale(const QString &chemin)
{
    QString nom = chemin + QStringLiteral(".original");
    for (int n = 2; QFileInfo::exists(nom); ++n)
        nom = chemin + QStringLiteral(".original") + QString::number(n);
    return nom;
}

qint16 VerifieImage(const QString &chemin)
{
    QImageReader lecteur(chemin);
    DecideFormat(lecteur);
    // The format is known before the read only: the reader forgets it afterwards.
    const QByteArray contenu = FormatCanonique(lecteur.format());
    const QImage image = lecteur.read();
    if (image.isNull())
        return ImageIllisible;
    const QByteArray nomme = FormatNomme(chemin);
    if (!nomme.isEmpty() && contenu != nomme
        && (!GardeOriginal(chemin) || !Ecrit(image, chemin, nomme)))
        return ImageIllisible;
    return SeCharge(chemin) ? ImageLisible : ImageNonChargee;
}

qint16 ConvertitImage(const QString &source, QString &cible)
{
    const QByteArray format = FormatNomme(cible);
    if (format.isEmpty() || cible.isEmpty()) {
        cible = source;
    } else if (QFileInfo(cible) == QFileInfo(source)) {
        return VerifieImage(source);
    } else {
        const QImage image = LitImageAConvertir(source);
        if (image.isNull())
            return ImageIllisible;
        if (!GardeOriginal(cible) || !Ecrit(image, cible, format))
            return ImageIllisible;
    }
    return SeCharge(cible) ? ImageLisible : ImageNonChargee;
}

} // namespace Videotheque
