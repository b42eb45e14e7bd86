#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

// The one reader of picture files (posters, photos, sleeves' backgrounds, the viewer's
// pictures): by content, whatever the name says; Qt's formats with the memory a picture may
// take set from the machine's, and decoded to the size shown where one is given; HEIC and HEIF
// through libheif; PCX and the TGA that Qt's plugin does not read through decoders of our own;
// only regular files within the size bound (Systeme::TailleMaxImages). What is wrong with a
// file it cannot read is said in French.
namespace Images {

struct Image
{
    QImage image;        // null when no reader decodes the file
    QSize naturelle;     // the picture's own size in pixels (`image` is smaller when read to a box)
    QByteArray format;   // the format of the content: "jpeg", "png", "tiff", "pcx", "tga", "heic" ...
    QString defaut;      // what is wrong with the file, naming it; empty when it reads as it is
    bool decodeurPropre = false; // read by our own decoders (PCX, TGA)
    bool reparee = false;        // read only once its checksums were mended
    bool reparable = false;      // not read as it is, but read once its checksums are mended
    bool nonPrisEnCharge = false; // its content names a picture format that no reader here decodes
    bool illisible = false;      // no picture of a format known here: unknown or damaged data
    bool lue() const { return !image.isNull(); }
    // Whether a window may offer to delete the file: nothing here decodes it, mended or not,
    // and it is no picture of a format known but not read here, nor one refused for its size.
    bool supprimable() const { return !lue() && illisible && !reparable; }
};

enum class Lecteurs {
    Courants,       // what every window shows
    AvecReparation, // also a PNG whose checksums are wrong (the repair and the conversion)
};

// Reads the picture of a file. With a valid `boite`, a larger picture is decoded at the size
// that fits it, its proportions kept (`naturelle` stays the file's).
Image Lit(const QString &chemin, QSize boite = {}, Lecteurs lecteurs = Lecteurs::Courants);

// The memory a decoded picture may take, in megabytes: an eighth of the machine's, from 256 to
// 1024 (Qt's own limit, 128, refuses a 10000 x 10000 photo).
int AllocationMaxMo();
// Pictures claiming more pixels are refused before anything is decoded (a few hundred bytes can
// claim 60000 x 60000).
inline constexpr qint64 PixelsMax = 256LL << 20;

// Makes a reader decide the format from the file's content, whatever its name says, but for
// a name that says TGA, a format with no signature of its own.
void DecideFormat(QImageReader &lecteur);
// "jpg", "jpe", "jfif" are "jpeg", "tif" is "tiff"; lower case.
QByteArray FormatCanonique(QByteArray format);

// A PCX picture (ZSoft Paintbrush: 1, 2, 4 or 8 bits over one to four planes, run-length
// coded, with the 16 colours of its header or the 256 of its end); null when the data is no
// PCX picture or one over PixelsMaxPropres.
QImage LitPcx(const QByteArray &donnees);
inline constexpr qint64 PixelsMaxPropres = 64LL << 20;

// A TGA picture: true colour (15, 16, 24 or 32 bits), 8-bit colour map or grey, plain or
// run-length coded, its rows from the bottom or the top and from the left or the right as its
// descriptor says; null when it is none, or over the bound of PCX. Qt's plugin reads only the
// plain true colour of the format's second version (with its closing signature).
QImage LitTga(const QByteArray &donnees);

// The chunks of a PNG whose checksums are wrong, in their order ("IHDR", "IDAT" ...); empty
// for a sound PNG or data that is no PNG. `reparee` gets the data with every checksum mended.
QStringList ChecksumsFauxPng(const QByteArray &donnees, QByteArray *reparee = nullptr);

} // namespace Images
