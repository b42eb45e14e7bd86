#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

// Picture files as other programs write them, for the tests of the windows that read them.
namespace cvtest {

// Two colours side by side, left and right: enough to tell a picture read whole from one read
// askew, and plain enough to survive a JPEG.
inline constexpr QRgb Gauche = qRgb(200, 30, 30);
inline constexpr QRgb Droite = qRgb(30, 60, 200);

// A TGA picture, Gauche on the left half and Droite on the right: true colour, uncompressed,
// with the closing signature of the format's second version when `signe`.
QByteArray Tga(int l, int h, bool signe = true);

// PCX: `plans` planes of `bits` bits, run-length coded, with its palette (Gauche and Droite).
QByteArray Pcx(int l, int h, int bits, int plans);

// A PNG whose checksum of the chunk `bloc` ("IHDR", "IDAT") is wrong by one byte.
QByteArray PngChecksumFaux(int l, int h, const QByteArray &bloc);

// A picture of l x h pixels in one colour, small on disk however large the picture, written
// row by row: an RGB PNG when the name says so, else an RGB JPEG; false when it could not be
// made.
bool ImageGeante(const QString &chemin, int l, int h);

// A picture of l x h pixels in the format its name says: ImageGeante's PNG or JPEG, a 256-colour
// PCX, or a first-version TGA; false when it could not be written.
bool EcritImageParSonNom(const QString &chemin, int l, int h);

// Whether ImageMagick's `convert` is at hand, and `image` written by it to `cible` (a name it
// reads its format from, or "format:name"); false when it could not be made.
bool ImageMagick();
bool ParImageMagick(const QImage &image, const QString &cible);

} // namespace cvtest
