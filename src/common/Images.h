#pragma once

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

// The name under which a replaced picture is kept: "<file>.original", numbered when taken.
QString NomCopieOriginale(const QString &chemin);

} // namespace Videotheque
