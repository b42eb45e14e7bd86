#pragma once

#include <QImage>
#include <QImageReader>
#include <QString>

#include "LecteurImages.h"

// Check, repair and conversion of picture files (posters and photos). A picture is read by
// its content, whatever its name says; a repair writes it again in the format its name says,
// and the file it replaces is always kept beside it first.
namespace Videotheque {

// Results of VerifieImage and ConvertitImage.
inline constexpr qint16 ImageLisible = 0;     // the file (for a conversion, the target) loads
inline constexpr qint16 ImageIllisible = 1;   // the picture could not be read, or not written
inline constexpr qint16 ImageNonChargee = 2;  // the result still does not load

// Repairs a picture file in place: a picture whose content is in another format than its name
// says, or that was read only once its checksums were mended, is written again in the named
// format, after the first content was kept under NomCopieOriginale(chemin). The file is
// untouched when it cannot be read as a picture.
// `defaut`, when given, gets what is wrong with the file (empty when it read as it is).
qint16 VerifieImage(const QString &chemin, QString *defaut = nullptr);

// Writes the picture of `source` to `cible` in the format that name says (the picture import
// names the source with ".jpg"). When nothing can be converted, `cible` becomes `source` so the
// caller goes on with the source file. An existing target is kept beside it first.
qint16 ConvertitImage(const QString &source, QString &cible, QString *defaut = nullptr);

// Reads a picture by its content, whatever its name says, with every reader of the program
// (Images::Lit, the mending of checksums included). `format` gets the format found ("jpeg",
// "png", "pcx" ...), empty when none reads the file.
QImage LitImageAConvertir(const QString &chemin, QByteArray *format = nullptr);

using Images::DecideFormat;
using Images::LitPcx;
using Images::LitTga;

// The name under which a replaced picture is kept: "<file>.original", numbered when taken.
QString NomCopieOriginale(const QString &chemin);

} // namespace Videotheque
