#include "Images.h"

#include "LecteurImages.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace Videotheque {

namespace {

// The format a file's name says, when it is one that can be written.
QByteArray FormatNomme(const QString &chemin)
{
    const QByteArray format = Images::FormatCanonique(QFileInfo(chemin).suffix().toLatin1());
    return QImageWriter::supportedImageFormats().contains(format) ? format : QByteArray();
}

// What the picture loaders of the windows get from the file.
bool SeCharge(const QString &chemin)
{
    return Images::Lit(chemin).lue();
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

QImage LitImageAConvertir(const QString &chemin, QByteArray *format)
{
    const Images::Image lue = Images::Lit(chemin, {}, Images::Lecteurs::AvecReparation);
    if (format)
        *format = lue.lue() ? lue.format : QByteArray();
    return lue.image;
}

QString NomCopieOriginale(const QString &chemin)
{
    QString nom = chemin + QStringLiteral(".original");
    for (int n = 2; QFileInfo::exists(nom); ++n)
        nom = chemin + QStringLiteral(".original") + QString::number(n);
    return nom;
}

qint16 VerifieImage(const QString &chemin, QString *defaut)
{
    const Images::Image lue = Images::Lit(chemin, {}, Images::Lecteurs::AvecReparation);
    if (defaut)
        *defaut = lue.defaut;
    if (!lue.lue())
        return ImageIllisible;
    QByteArray nomme = FormatNomme(chemin);
    // A mended picture is written again even in its own format: the file on disk is still damaged.
    if (nomme.isEmpty() && lue.reparee)
        nomme = lue.format;
    if (!nomme.isEmpty() && (lue.format != nomme || lue.reparee)
        && (!GardeOriginal(chemin) || !Ecrit(lue.image, chemin, nomme)))
        return ImageIllisible;
    return SeCharge(chemin) ? ImageLisible : ImageNonChargee;
}

qint16 ConvertitImage(const QString &source, QString &cible, QString *defaut)
{
    const QByteArray format = FormatNomme(cible);
    if (format.isEmpty() || cible.isEmpty()) {
        cible = source;
    } else if (QFileInfo(cible) == QFileInfo(source)) {
        return VerifieImage(source, defaut);
    } else {
        const Images::Image lue = Images::Lit(source, {}, Images::Lecteurs::AvecReparation);
        if (defaut)
            *defaut = lue.defaut;
        const QImage &image = lue.image;
        if (image.isNull())
            return ImageIllisible;
        if (!GardeOriginal(cible) || !Ecrit(image, cible, format))
            return ImageIllisible;
    }
    return SeCharge(cible) ? ImageLisible : ImageNonChargee;
}

} // namespace Videotheque
