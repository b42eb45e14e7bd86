/*
 * Checks the reader Images::Lit against pictures made on the spot: a small four-coloured model is
 * turned into a file, either by ImageMagick's convert or byte by byte, then read back. The result
 * is compared with the model in orientation, format, size and colour, and for unreadable files in
 * the exact message and whether deletion may be offered. Each data function supplies the rows for
 * the test slot named like it, and every row works in its own temporary directory, so rows share
 * no files. The helpers report failure through their return value, which the slots must check
 * because they raise no test failure themselves.
 */
#include "TestMain.h"

#include "LecteurImages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// Four quarters of four colours: a picture read upside down or mirrored shows it at once.
constexpr QRgb Quarts[] = {qRgb(220, 20, 20), qRgb(20, 160, 20), qRgb(20, 20, 220), qRgb(230, 230, 40)};
// Red, green and blue are equal in each entry, so a greyscale file can hold these colours
// unchanged.
constexpr QRgb QuartsGris[] = {qRgb(30, 30, 30), qRgb(90, 90, 90), qRgb(160, 160, 160), qRgb(230, 230, 230)};

QImage Modele(bool gris)
{
    // The quarter index is 2 for the lower half plus 1 for the right half: pixel (7, 2) has y < 4
    // and x >= 6, hence entry 1, top right. The colour check in heicEtHeif relies on this same
    // order.
    QImage image(12, 8, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (gris ? QuartsGris : Quarts)[(y >= image.height() / 2 ? 2 : 0) + (x >= image.width() / 2 ? 1 : 0)]);
    return image;
}

QString Convert()
{
    // Searches the PATH and gives an empty string when nothing is found, which initTestCase tests
    // before any picture is made.
    return QStandardPaths::findExecutable(QStringLiteral("convert"));
}

bool Magick(const QStringList &arguments)
{
    // A program that cannot start or exceeds 60 seconds fails at waitForFinished. The exit status
    // comes before the exit code, since the code means nothing after a crash.
    QProcess p;
    p.start(Convert(), arguments);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QByteArray Octets(const QString &chemin)
{
    // A file that cannot be opened gives the same empty array as an empty one, so callers check
    // the size or content before indexing.
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The four quarters at that size, saved as a PNG in `dossier`.
QString EcritModele(const QTemporaryDir &dossier, QSize taille)
{
    // The default scaling ignores proportions and does not smooth, so the quarters keep sharp
    // edges even when 12x8 is stretched to 64x48. The returned path is empty when saving fails,
    // and is valid only while `dossier` lives.
    const QString chemin = dossier.filePath(QStringLiteral("modele.png"));
    return Modele(false).scaled(taille).save(chemin) ? chemin : QString();
}

bool Ecrit(const QString &chemin, const QByteArray &octets)
{
    // Comparing the count catches a short write. Empty `octets` still succeeds (0 == 0) and leaves
    // an empty file, which the "vide.png" row needs.
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

} // namespace

class TestLecteurImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A skip here skips every test function of the class, including the one that writes its
        // TGA by hand.
        if (Convert().isEmpty())
            QSKIP("ImageMagick (convert) is not installed: the pictures of other programs cannot be made.");
    }

    // The rows of a TGA run from the bottom unless bit 5 of its descriptor says from the top;
    // bit 4 runs them from the right. Each kind ImageMagick writes, with the descriptor's bits
    // set afterwards and with or without the closing signature of the second version.
    void tgaDansLeBonSens_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("gris");
        QTest::addColumn<int>("typeAttendu");
        // `type` is the image type expected in byte 2 of the TGA header; run-length encoding adds
        // 8 to the plain kind, as in 1 and 9, 2 and 10, 3 and 11.
        const struct {
            const char *nom;
            QStringList options;
            bool gris;
            int type;
        } genres[] = {
            {"colour map", {"-type", "Palette"}, false, 1},
            {"colour map, RLE", {"-type", "Palette", "-compress", "RLE"}, false, 9},
            {"true colour", {"-type", "TrueColor"}, false, 2},
            {"true colour, RLE", {"-type", "TrueColor", "-compress", "RLE"}, false, 10},
            {"true colour with alpha", {"-type", "TrueColorAlpha"}, false, 2},
            {"grey", {"-type", "Grayscale"}, true, 3},
            {"grey, RLE", {"-type", "Grayscale", "-compress", "RLE"}, true, 11},
        };
        for (const auto &g : genres)
            QTest::newRow(g.nom) << g.options << g.gris << g.type;
    }
    void tgaDansLeBonSens()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, gris);
        QFETCH(int, typeAttendu);
        QTemporaryDir dossier;
        const QString modele = dossier.filePath(QStringLiteral("modele.png"));
        QVERIFY(Modele(gris).save(modele));
        const QString ecrit = dossier.filePath(QStringLiteral("ecrit.tga"));
        QVERIFY(Magick(QStringList{modele} + options + QStringList{ecrit}));
        const QByteArray tga = Octets(ecrit);
        // The header takes 18 bytes, so this guards the accesses to bytes 2 and 17 below.
        QVERIFY(tga.size() > 18);
        // Makes sure ImageMagick really wrote the kind the row names; otherwise the row would pass
        // while exercising another one.
        QCOMPARE(int(uchar(tga[2])), typeAttendu);
        for (const bool signe : {false, true})
            for (const int origine : {0x00, 0x20, 0x10, 0x30}) {
                QByteArray octets = tga;
                // Only the two origin bits are replaced; the low four, which count the alpha bits,
                // must survive. With 0x28 and origin 0x10: 0x28 & ~0x30 = 0x08, then 0x18.
                octets[17] = char((uchar(octets[17]) & ~0x30) | origine);
                // The closing block is 26 bytes: two zero 4-byte offsets, meaning no extension or
                // developer area, then the 17-character signature, its full stop included, and a
                // zero byte.
                if (signe)
                    octets.append(QByteArray(8, '\0')).append("TRUEVISION-XFILE.").append('\0');
                const QString chemin = dossier.filePath(QStringLiteral("image-%1-%2.tga").arg(origine).arg(signe));
                QVERIFY(Ecrit(chemin, octets));
                // ImageMagick stores the rows top first, from the left, whatever its descriptor
                // says (and reads them back so): the rows as stored, placed as the descriptor says.
                const QImage attendue = Modele(gris).mirrored(origine & 0x10, !(origine & 0x20));
                const Images::Image lue = Images::Lit(chemin);
                const QString cas = QStringLiteral("origin %1, %2").arg(origine, 2, 16, QLatin1Char('0')).arg(signe ? "signed" : "unsigned");
                QVERIFY2(lue.lue(), qPrintable(cas + QStringLiteral(": ") + lue.defaut));
                QCOMPARE(lue.format, QByteArray("tga"));
                // QImage's == also compares the pixel format, so the picture read is first brought
                // to the model's RGB32.
                QVERIFY2(lue.image.convertToFormat(QImage::Format_RGB32) == attendue, qPrintable(cas));
            }
    }

    // The same picture written as the format says, by hand: plain 24-bit rows from the bottom
    // or the top, from the left or the right, with or without the closing signature. Each is
    // read upright and unmirrored.
    void tgaEcritSelonLeDescripteur_data()
    {
        QTest::addColumn<int>("origine");
        QTest::addColumn<bool>("signe");
        for (const bool signe : {false, true})
            for (const auto &[nom, origine] : {std::pair{"from the bottom left", 0x00}, {"from the top left", 0x20},
                                               {"from the bottom right", 0x10}, {"from the top right", 0x30}})
                QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(QLatin1String(nom), signe ? QStringLiteral(", signed") : QString())))
                    << origine << signe;
    }
    void tgaEcritSelonLeDescripteur()
    {
        QFETCH(int, origine);
        QFETCH(bool, signe);
        const QImage modele = Modele(false);
        // Zeros stand for no identifier, no colour map and no compression; only the fields that
        // differ are filled in.
        QByteArray octets(18, '\0');
        octets[2] = 2;
        // Sizes are 16-bit little-endian. 12 and 8 fit in the low byte, so the high bytes stay
        // zero; a model of 256 pixels or more would need them too.
        octets[12] = char(modele.width());
        octets[14] = char(modele.height());
        octets[16] = 24;
        octets[17] = char(origine);
        for (int i = 0; i < modele.height(); ++i) {
            // `i` counts rows as stored, `y` as seen: with origin 0x00 the first stored row is y =
            // 7, with 0x20 it is y = 0. Columns follow the same logic with bit 0x10, where j = 0
            // takes x = 11.
            const int y = origine & 0x20 ? i : modele.height() - 1 - i;
            for (int j = 0; j < modele.width(); ++j) {
                const QRgb c = modele.pixel(origine & 0x10 ? modele.width() - 1 - j : j, y);
                // TGA stores blue first, and rows follow each other without padding.
                octets.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
            }
        }
        if (signe)
            octets.append(QByteArray(8, '\0')).append("TRUEVISION-XFILE.").append('\0');
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("main.tga"));
        QVERIFY(Ecrit(chemin, octets));
        const Images::Image lue = Images::Lit(chemin);
        QVERIFY2(lue.lue(), qPrintable(lue.defaut));
        // The expected picture is the same for all origins, because the pixels were stored to suit
        // the descriptor.
        QVERIFY(lue.image.convertToFormat(QImage::Format_RGB32) == modele);
    }

    // A phone's photo (HEIC) and a HEIF picture read as any other, to the box asked.
    void heicEtHeif_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("boite");
        QTest::addColumn<QSize>("attendue");
        // A default QSize is invalid and asks for no reduction.
        QTest::newRow("HEIC, whole") << "photo.heic" << QByteArray("heic") << QSize() << QSize(96, 64);
        QTest::newRow("HEIC, to a box") << "photo.heic" << QByteArray("heic") << QSize(48, 48) << QSize(48, 32);
        // The width limits here: 64 * 30 / 96 = 20. The expected format stays "heic", so the
        // content must decide and not the name.
        QTest::newRow("HEIC under a JPEG name") << "photo.jpg" << QByteArray("heic") << QSize(30, 100) << QSize(30, 20);
    }
    void heicEtHeif()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, format);
        QFETCH(QSize, boite);
        QFETCH(QSize, attendue);
        QTemporaryDir dossier;
        const QString modele = EcritModele(dossier, QSize(96, 64));
        QVERIFY(!modele.isEmpty());
        const QString chemin = dossier.filePath(nom);
        // The "heic:" prefix sets the encoder; without it ImageMagick would write a JPEG for
        // "photo.jpg".
        QVERIFY(Magick({modele, QStringLiteral("heic:") + chemin}));
        const Images::Image lue = Images::Lit(chemin, boite);
        QVERIFY2(lue.lue(), qPrintable(lue.defaut));
        QCOMPARE(lue.defaut, QString());
        QCOMPARE(lue.format, format);
        // The natural size is the file's own, whatever box was asked.
        QCOMPARE(lue.naturelle, QSize(96, 64));
        QCOMPARE(lue.image.size(), attendue);
        // Lossy: each quarter near its colour, and in its place.
        const QImage image = lue.image.convertToFormat(QImage::Format_RGB32);
        // Samples the middle of each quarter, far from the edges that compression blurs: in a
        // 30x20 picture, quarter 1 is read at (22, 5).
        for (int q = 0; q < 4; ++q) {
            const QRgb vu = image.pixel((q % 2 ? 3 : 1) * image.width() / 4, (q / 2 ? 3 : 1) * image.height() / 4);
            // The differences of the three channels are summed. The two closest model colours, red
            // and yellow, are 10 + 210 + 20 = 240 apart, so a limit of 60 allows for loss but not
            // for swapped quarters.
            const int ecart = qAbs(qRed(vu) - qRed(Quarts[q])) + qAbs(qGreen(vu) - qGreen(Quarts[q])) + qAbs(qBlue(vu) - qBlue(Quarts[q]));
            QVERIFY2(ecart < 60, qPrintable(QStringLiteral("quarter %1: %2").arg(q).arg(vu, 8, 16)));
        }
    }

    // Only a file holding no picture of a format known here may be offered for deletion: not a
    // PNG whose checksum alone is wrong (it reads once mended), nor a picture of a format known
    // but read by nothing here.
    void quandProposerLaSuppression_data()
    {
        // `defaut` is the whole expected message, with %1 for the file's path; it is empty when
        // the picture must be read.
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("lue");
        QTest::addColumn<bool>("supprimable");
        QTest::addColumn<QString>("defaut");
        QTest::newRow("PNG with a wrong IDAT checksum") << "somme.png" << false << false
                                                        << "Le fichier « %1 » est endommagé : la somme de contrôle du bloc IDAT est fausse.";
        QTest::newRow("JPEG 2000") << "image.jp2" << false << false
                                   << "Le fichier « %1 » est une image JPEG 2000 : format non pris en charge.";
        QTest::newRow("Photoshop") << "image.psd" << false << false
                                   << "Le fichier « %1 » est une image Photoshop (PSD) : format non pris en charge.";
        QTest::newRow("JPEG XL under a JPEG name") << "jxl.jpg" << false << false
                                                   << "Le fichier « %1 » est une image JPEG XL : format non pris en charge.";
        QTest::newRow("text under a picture's name") << "texte.jpg" << false << true
                                                     << "Le fichier « %1 » n'est pas une image d'un format connu.";
        QTest::newRow("empty file") << "vide.png" << false << true << "Le fichier « %1 » est vide.";
        QTest::newRow("HEIC") << "photo.heic" << true << false << "";
    }
    void quandProposerLaSuppression()
    {
        QFETCH(QString, nom);
        QFETCH(bool, lue);
        QFETCH(bool, supprimable);
        QFETCH(QString, defaut);
        QTemporaryDir dossier;
        const QString modele = EcritModele(dossier, QSize(64, 48));
        QVERIFY(!modele.isEmpty());
        const QString chemin = dossier.filePath(nom);
        if (nom == QLatin1String("somme.png")) {
            QByteArray octets = Octets(modele);
            const qsizetype idat = octets.indexOf("IDAT");
            QVERIFY(idat > 0);
            // A PNG chunk is a 4-byte big-endian length, the type, the data, then the checksum.
            // `idat` points at the type, so skipping 4 bytes and the length lands on the
            // checksum's first byte: 41 + 4 + 100 = 145.
            const qsizetype fin = idat + 4 + qFromBigEndian<quint32>(octets.constData() + idat - 4);
            // XOR with a non-zero value always changes the byte, so the checksum is wrong whatever
            // it was, and the picture data stays intact.
            octets[fin] = char(octets[fin] ^ 0x5A);
            QVERIFY(Ecrit(chemin, octets));
        } else if (nom == QLatin1String("jxl.jpg")) {
            // QByteArrayLiteral keeps the leading zero bytes, where a plain C string would end at
            // the first one.
            QVERIFY(Ecrit(chemin, QByteArrayLiteral("\x00\x00\x00\x0CJXL \r\n\x87\n") + QByteArray(200, '\x11')));
        } else if (nom == QLatin1String("texte.jpg")) {
            QVERIFY(Ecrit(chemin, "Ceci n'est pas une image, seulement un texte assez long pour en avoir l'air."));
        } else if (nom == QLatin1String("vide.png")) {
            QVERIFY(Ecrit(chemin, {}));
        } else {
            // ImageMagick picks the format from the extension here, so the names in the table
            // matter.
            QVERIFY(Magick({modele, chemin}));
        }
        const Images::Image image = Images::Lit(chemin);
        QCOMPARE(image.lue(), lue);
        QCOMPARE(image.supprimable(), supprimable);
        // An empty text bypasses arg(), which warns when there is no %1 to replace.
        QCOMPARE(image.defaut, defaut.isEmpty() ? QString() : defaut.arg(QDir::toNativeSeparators(chemin)));
    }
};

CV_TEST_MAIN(TestLecteurImages)
#include "tst_lecteurimages.moc"
