/*
 * Builds picture files for the tests, by hand for TGA, PCX and PNG and through libjpeg for JPEG.
 * The small TGA and PCX pictures are returned as bytes, one colour on each half, so that a shifted
 * or mirrored reading shows. The giant ones feed the same row to the compressor again and again,
 * so the uncompressed picture is never held in memory. EcritImageParSonNom chooses the writer by
 * the file's extension and leaves what is neither PCX nor TGA to ImageGeante.
 */
#include "FichiersImages.h"

#include <QBuffer>
#include <QImage>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>

#include <jpeglib.h>
#include <zlib.h>

namespace cvtest {

// A picture of each format the list offers, written as other programs write them.
QByteArray Tga(int l, int h, bool signe)
{
    // The header is 18 bytes, with sizes stored low byte first: a width of 300 is 44 then 1. Bytes
    // left at zero mean no identifier, no palette and an origin at 0.
    QByteArray d(18, '\0');
    d[2] = 2; // uncompressed true colour
    d[12] = char(l);
    d[13] = char(l >> 8);
    d[14] = char(h);
    d[15] = char(h >> 8);
    d[16] = 24;
    d[17] = 0x20; // first row at the top
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) {
            const QRgb c = x < l / 2 ? Gauche : Droite;
            // TGA keeps each pixel as blue, green, red.
            d.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
        }
    // The footer of the format's second version, which drawing programs write.
    if (signe)
        d.append(QByteArray(8, '\0')).append("TRUEVISION-XFILE.").append('\0');
    return d;
}

// PCX: `plans` planes of `bits` bits, run-length coded, with its palette.
QByteArray Pcx(int l, int h, int bits, int plans)
{
    // Bytes of one plane's row, rounded up to an even number as the format wants: 17 pixels of 1
    // bit give (17 + 15) / 16 * 2 = 4.
    const int parLigne = ((l * bits + 15) / 16) * 2;
    QByteArray d(128, '\0');
    d[0] = 0x0A;
    d[1] = 5;
    d[2] = 1;
    d[3] = char(bits);
    // The header holds the last column and row, not the size, hence the - 1; the first ones stay
    // 0.
    d[8] = char(l - 1);
    d[9] = char((l - 1) >> 8);
    d[10] = char(h - 1);
    d[11] = char((h - 1) >> 8);
    d[65] = char(plans);
    d[66] = char(parLigne);
    d[67] = char(parLigne >> 8);
    // Header colours: 0 the left, 1 the right (for the 16-colour pictures).
    const QRgb couleurs[] = {Gauche, Droite};
    for (int i = 0; i < 2; ++i) {
        d[16 + 3 * i] = char(qRed(couleurs[i]));
        d[17 + 3 * i] = char(qGreen(couleurs[i]));
        d[18 + 3 * i] = char(qBlue(couleurs[i]));
    }
    // A byte with its two top bits set is a count, whose six low bits hold at most 63. Five bytes
    // of 0x01 become C5 01. A lone byte of 0xC0 or more would itself be taken for a count, so it
    // gets one too: 200, the red of Gauche, is written C1 C8.
    const auto code = [&d](const QByteArray &ligne) {
        for (qsizetype i = 0; i < ligne.size();) {
            qsizetype n = 1;
            while (i + n < ligne.size() && n < 63 && ligne[i + n] == ligne[i])
                ++n;
            if (n > 1 || (uchar(ligne[i]) & 0xC0) == 0xC0)
                d.append(char(0xC0 | n));
            d.append(ligne[i]);
            i += n;
        }
    };
    for (int y = 0; y < h; ++y) {
        QByteArray ligne(qsizetype(parLigne) * plans, '\0');
        for (int x = 0; x < l; ++x) {
            const bool droite = x >= l / 2;
            if (bits == 8 && plans == 3) {
                const QRgb c = droite ? Droite : Gauche;
                ligne[x] = char(qRed(c));
                ligne[parLigne + x] = char(qGreen(c));
                ligne[2 * parLigne + x] = char(qBlue(c));
            } else if (bits == 8) {
                ligne[x] = char(droite ? 1 : 0);
            } else if (droite) {
                // The leftmost pixel is the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
                ligne[x / 8] = char(ligne[x / 8] | (0x80 >> (x % 8))); // index 1: first plane only
            }
        }
        // Coded one row at a time so that no run goes on into the next row; within a row a run may
        // pass from one plane to the next.
        code(ligne);
    }
    // The 256-colour palette is a marker byte and 256 x 3 colour bytes. Readers look for it 769
    // bytes before the end of the file, so nothing may be added after it.
    if (bits == 8 && plans == 1) {
        QByteArray palette(769, '\0');
        palette[0] = 0x0C;
        for (int i = 0; i < 2; ++i) {
            palette[1 + 3 * i] = char(qRed(couleurs[i]));
            palette[2 + 3 * i] = char(qGreen(couleurs[i]));
            palette[3 + 3 * i] = char(qBlue(couleurs[i]));
        }
        d.append(palette);
    }
    return d;
}

// Finds the chunk by its type name, reads its length from the four bytes before, and skips type
// and data to reach the checksum. For IHDR the type is at 12 and the length is 13, so the checksum
// starts at 12 + 4 + 13 = 29 and byte 32 is changed. The picture data itself stays intact.
QByteArray PngChecksumFaux(int l, int h, const QByteArray &bloc)
{
    QImage image(l, h, QImage::Format_RGB32);
    image.fill(Gauche);
    QByteArray d;
    QBuffer b(&d);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "PNG");
    const qsizetype type = d.indexOf(bloc);
    // indexOf gives -1 for a chunk that is not there; the result is then empty.
    if (type < 4)
        return {};
    const quint32 longueur = quint32(uchar(d[type - 4])) << 24 | quint32(uchar(d[type - 3])) << 16
                             | quint32(uchar(d[type - 2])) << 8 | uchar(d[type - 1]);
    const qsizetype crc = type + 4 + qsizetype(longueur);
    // An exclusive or with a value other than 0 changes the byte whatever it held.
    d[crc + 3] = char(d[crc + 3] ^ 0x5A);
    return d;
}

namespace {

// Appends one PNG chunk: length, type, data, checksum. The length counts the data alone, while the
// checksum covers type and data, which is why those two are joined first.
void Bloc(QByteArray &png, const char *type, const QByteArray &donnees)
{
    QByteArray corps = QByteArray(type, 4) + donnees;
    QByteArray n(4, '\0');
    qToBigEndian(quint32(donnees.size()), n.data());
    QByteArray crc(4, '\0');
    qToBigEndian(quint32(::crc32(0, reinterpret_cast<const Bytef *>(corps.constData()), uInt(corps.size()))), crc.data());
    png += n + corps + crc;
}

// An RGB PNG of one colour, compressed row by row: a few hundred kilobytes for 10000 x 10000.
bool PngGeant(const QString &chemin, int l, int h)
{
    QByteArray entete(13, '\0');
    qToBigEndian(quint32(l), entete.data());
    qToBigEndian(quint32(h), entete.data() + 4);
    entete[8] = 8; // bits
    entete[9] = 2; // RGB
    QByteArray png = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
    Bloc(png, "IHDR", entete);
    // Each PNG row starts with a filter byte, here 0 for none, which shifts the pixels by one.
    QByteArray ligne(1 + 3 * qsizetype(l), '\0');
    for (int x = 0; x < l; ++x)
        ligne[1 + 3 * x + 1] = char(0x80);
    z_stream z{};
    if (deflateInit(&z, 6) != Z_OK)
        return false;
    QByteArray compresse, tampon(1 << 16, '\0');
    // One turn more than there are rows: at y == h there is no input left and Z_FINISH makes
    // deflate write out what it still holds.
    for (int y = 0; y <= h; ++y) {
        z.next_in = reinterpret_cast<Bytef *>(ligne.data());
        z.avail_in = y < h ? uInt(ligne.size()) : 0;
        // A full buffer may mean that more output is waiting, so deflate is called until it leaves
        // some room.
        do {
            z.next_out = reinterpret_cast<Bytef *>(tampon.data());
            z.avail_out = uInt(tampon.size());
            deflate(&z, y < h ? Z_NO_FLUSH : Z_FINISH);
            compresse.append(tampon.constData(), tampon.size() - qsizetype(z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    Bloc(png, "IDAT", compresse);
    Bloc(png, "IEND", {});
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(png) == png.size();
}

// An RGB JPEG of one colour, written row by row.
bool JpegGeant(const QString &chemin, int l, int h)
{
    FILE *sortie = std::fopen(QFile::encodeName(chemin).constData(), "wb");
    if (!sortie)
        return false;
    jpeg_compress_struct c{};
    jpeg_error_mgr erreurs{};
    // The error handler must be in place before jpeg_create_compress, which already reports
    // through it.
    c.err = jpeg_std_error(&erreurs);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, sortie);
    c.image_width = JDIMENSION(l);
    c.image_height = JDIMENSION(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so they come after it; the quality comes
    // after them, or they would overwrite it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 50, TRUE);
    jpeg_start_compress(&c, TRUE);
    QByteArray ligne(3 * qsizetype(l), '\0');
    for (int x = 0; x < l; ++x)
        ligne[3 * x + 1] = char(0x80);
    JSAMPROW rangee = reinterpret_cast<JSAMPROW>(ligne.data());
    // jpeg_write_scanlines advances next_scanline itself.
    while (c.next_scanline < c.image_height)
        jpeg_write_scanlines(&c, &rangee, 1);
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // libjpeg leaves the file open; closing it here also reports a last write that failed.
    return std::fclose(sortie) == 0;
}

} // namespace

bool ImageGeante(const QString &chemin, int l, int h)
{
    return chemin.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? PngGeant(chemin, l, h) : JpegGeant(chemin, l, h);
}

bool ImageMagick()
{
    return !QStandardPaths::findExecutable(QStringLiteral("convert")).isEmpty();
}

bool ParImageMagick(const QImage &image, const QString &cible)
{
    // The folder and the picture in it go when this object does, after convert has ended or the
    // wait has run out.
    QTemporaryDir dossier;
    const QString source = dossier.filePath(QStringLiteral("source.png"));
    if (!ImageMagick() || !image.save(source))
        return false;
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("convert")), {source, cible});
    // A crash, a non-zero exit code and a run of more than two minutes all count as failure.
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool EcritImageParSonNom(const QString &chemin, int l, int h)
{
    const bool pcx = chemin.endsWith(QLatin1String(".pcx"), Qt::CaseInsensitive);
    if (!pcx && !chemin.endsWith(QLatin1String(".tga"), Qt::CaseInsensitive))
        return ImageGeante(chemin, l, h);
    const QByteArray octets = pcx ? Pcx(l, h, 8, 1) : Tga(l, h, false);
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

} // namespace cvtest
