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
    lecteur.setDecideFormatFromContent(true);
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
        QImageReader lecteur(source);
        lecteur.setDecideFormatFromContent(true);
        const QImage image = lecteur.read();
        if (image.isNull())
            return ImageIllisible;
        if (!GardeOriginal(cible) || !Ecrit(image, cible, format))
            return ImageIllisible;
    }
    return SeCharge(cible) ? ImageLisible : ImageNonChargee;
}

} // namespace Videotheque
