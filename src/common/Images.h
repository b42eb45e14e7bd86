#pragma once

#include <QImage>
#include <QImageReader>
#include <QString>

// Check, repair and conversion of picture files (posters and photos). A picture is read by
// its content, whatever its name says; a repair writes it again in the format its name says,
// and the file it replaces is always kept beside it first.
namespace Videotheque {

// Results of VerifieImage and ConvertitImage.
inline constexpr qint16 ImageLisible = 0;     // the file (for a conversion, the target) loads
inline constexpr qint16 ImageIllisible = 1;   // the picture could not be read, or not written
inline constexpr qint16 ImageNonChargee = 2;  // the result still does not load

// Repairs a picture file in place: a picture whose content is in another format than its name
// says is written again in the named format, after the first content was kept under
// NomCopieOriginale(chemin). The file is untouched when it cannot be read as a picture.
qint16 VerifieImage(const QString &chemin);

// Writes the picture of `source` to `cible` in the format that name says (the picture import
// names the source with ".jpg"). When nothing can be converted, `cible` becomes `source` so the
// caller goes on with the source file. An existing target is kept beside it first.
qint16 ConvertitImage(const QString &source, QString &cible);

// Makes a reader decide the format from the file's content, whatever its name says, but for
// a name that says TGA, a format with no signature of its own.
void DecideFormat(QImageReader &lecteur);

// Reads a picture by its content, whatever its name says: the formats of the picture loader,
// and PCX and first-version TGA, which the loader lacks and the conversion reads itself. `format` gets the format
// found ("jpeg", "png", "pcx" ...), empty when none reads the file.
QImage LitImageAConvertir(const QString &chemin, QByteArray *format = nullptr);

// A PCX picture (ZSoft Paintbrush: 1, 2, 4 or 8 bits over one to four planes, run-length
// coded, with the 16 colours of its header or the 256 of its end); null when the data is no
// PCX picture or one over the bounds below.
QImage LitPcx(const QByteArray &donnees);
inline constexpr qint64 TailleMaxPcx = 256LL << 20;
inline constexpr qint64 PixelsMaxPcx = 64LL << 20;

// A TGA picture of the format's first version (no closing signature, as many programs write
// them), which the picture loader refuses: true colour (15, 16, 24 or 32 bits), 8-bit colour
// map or grey, plain or run-length coded; null when it is none, or over the bounds of PCX.
QImage LitTga(const QByteArray &donnees);

// The name under which a replaced picture is kept: "<file>.original", numbered when taken.
QString NomCopieOriginale(const QString &chemin);

} // namespace Videotheque
