#include "TestMain.h"

#include "LecteurImages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Four quarters of four colours: a picture read upside down or mirrored shows it at once.
constexpr QRgb Quarts[] = {qRgb(220, 20, 20), qRgb(20, 160, 20), qRgb(20, 20, 220), qRgb(230, 230, 40)};
constexpr QRgb QuartsGris[] = {qRgb(30, 30, 30), qRgb(90, 90, 90), qRgb(160, 160, 160), qRgb(230, 230, 230)};

QImage Modele(bool gris)
{
    QImage image(12, 8, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (gris ? QuartsGris : Quarts)[(y >= image.height() / 2 ? 2 : 0) + (x >= image.width() / 2 ? 1 : 0)]);
    return image;
}

QString Convert()
{
    return QStandardPaths::findExecutable(QStringLiteral("convert"));
}

bool Magick(const QStringList &arguments)
{
    QProcess p;
    p.start(Convert(), arguments);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QByteArray Octets(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Ecrit(const QString &chemin, const QByteArray &octets)
{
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
        QVERIFY(tga.size() > 18);
        QCOMPARE(int(uchar(tga[2])), typeAttendu);
        for (const bool signe : {false, true})
            for (const int origine : {0x00, 0x20, 0x10, 0x30}) {
                QByteArray octets = tga;
                octets[17] = char((uchar(octets[17]) & ~0x30) | origine);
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
                QVERIFY2(lue.image.convertToFormat(QImage::Format_RGB32) == attendue, qPrintable(cas));
            }
    }
};

CV_TEST_MAIN(TestLecteurImages)
#include "tst_lecteurimages.moc"
