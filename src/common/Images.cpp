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
    // TGA has no signature: its first bytes even pass for an icon's.
    if (QFileInfo(lecteur.fileName()).suffix().compare(QLatin1String("tga"), Qt::CaseInsensitive) == 0) {
        lecteur.setFormat("tga");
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
    if (fichier.size() <= TailleMaxPcx && fichier.open(QIODevice::ReadOnly))
        image = LitPcx(fichier.readAll());
    if (format)
        *format = image.isNull() ? QByteArray() : QByteArrayLiteral("pcx");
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
