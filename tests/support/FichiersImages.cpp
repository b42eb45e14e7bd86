#include "FichiersImages.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>

namespace cvtest {

// A picture of each format the list offers, written as other programs write them.
QByteArray Tga(int l, int h, bool signe)
{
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
    const int parLigne = ((l * bits + 15) / 16) * 2;
    QByteArray d(128, '\0');
    d[0] = 0x0A;
    d[1] = 5;
    d[2] = 1;
    d[3] = char(bits);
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
                ligne[x / 8] = char(ligne[x / 8] | (0x80 >> (x % 8))); // index 1: first plane only
            }
        }
        code(ligne);
    }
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

QByteArray PngChecksumFaux(int l, int h, const QByteArray &bloc)
{
    QImage image(l, h, QImage::Format_RGB32);
    image.fill(Gauche);
    QByteArray d;
    QBuffer b(&d);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "PNG");
    const qsizetype type = d.indexOf(bloc);
    if (type < 4)
        return {};
    const quint32 longueur = quint32(uchar(d[type - 4])) << 24 | quint32(uchar(d[type - 3])) << 16
                             | quint32(uchar(d[type - 2])) << 8 | uchar(d[type - 1]);
    const qsizetype crc = type + 4 + qsizetype(longueur);
    d[crc + 3] = char(d[crc + 3] ^ 0x5A);
    return d;
}

bool JpegGeant(const QString &chemin, int l, int h)
{
    QProcess convert;
    convert.start(QStringLiteral("convert"),
                  {QStringLiteral("-size"), QStringLiteral("%1x%2").arg(l).arg(h), QStringLiteral("xc:green"), chemin});
    return convert.waitForFinished(120000) && convert.exitStatus() == QProcess::NormalExit && convert.exitCode() == 0;
}

} // namespace cvtest
