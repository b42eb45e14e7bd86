#include "Dossiers.h"
#include "Hommage.h"
#include "Reglages.h"
#include "ShellTest.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringDecoder>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include <zip.h>

#include <map>
#include <memory>

using namespace Videotheque;

// The picture sets the build packs into the Lib folder, read back as the program reads them.
class TestJeuxImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void archiveComplete_data();
    void archiveComplete();
    void affichesPourLeDiaporamaDuMenu();
    void diapositivesALaTailleDesFenetres();
    void texteHommage();
    void affichesInstalleesDansLesImages();
    void hommageDecompresse_data();
    void hommageDecompresse();
};

namespace {

QString Lib()
{
    return qEnvironmentVariable("CINARIA_LIB") + QLatin1Char('/');
}

// Every entry of a zip archive by name; empty when the archive cannot be read.
std::map<QString, QByteArray> Contenu(const QString &archive)
{
    std::map<QString, QByteArray> entrees;
    int erreur = 0;
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &erreur), &zip_discard);
    if (!zip)
        return entrees;
    const zip_int64_t nombre = zip_get_num_entries(zip.get(), 0);
    for (zip_uint64_t i = 0; i < zip_uint64_t(nombre); ++i) {
        zip_stat_t etat;
        if (zip_stat_index(zip.get(), i, 0, &etat) != 0)
            return {};
        QByteArray octets(qsizetype(etat.size), '\0');
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> f(zip_fopen_index(zip.get(), i, 0), &zip_fclose);
        if (!f || zip_fread(f.get(), octets.data(), etat.size) != zip_int64_t(etat.size))
            return {};
        entrees[QString::fromUtf8(etat.name)] = octets;
    }
    return entrees;
}

QStringList NomsHommage()
{
    QStringList noms{QStringLiteral("zw00.jpg"), QStringLiteral("cinezw.dat")};
    for (int n = 1; n <= 30; ++n)
        noms << QStringLiteral("zw%1.jpg").arg(n);
    for (int i = 0; i <= 6; ++i)
        noms << QStringLiteral("qximg%1.jpg").arg(i);
    return noms;
}

QImage Image(const QByteArray &octets)
{
    return QImage::fromData(octets);
}

} // namespace

void TestJeuxImages::archiveComplete_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("default posters") << QString::fromLatin1(JeuAffichesDefaut)
                                       << QStringList{QStringLiteral("movet.bmp"), QStringLiteral("movet1.bmp")};
    QTest::newRow("tribute pictures") << QString::fromLatin1(JeuHommage) << NomsHommage();
}

// Every expected name is there, every entry is a plain name that the unpacking accepts, every
// picture decodes and none is heavy.
void TestJeuxImages::archiveComplete()
{
    QFETCH(QString, archive);
    QFETCH(QStringList, attendus);
    const auto entrees = Contenu(Lib() + archive);
    QVERIFY2(!entrees.empty(), qPrintable(Lib() + archive));
    for (const QString &nom : attendus)
        QVERIFY2(entrees.count(nom), qPrintable(nom));
    qint64 total = 0;
    for (const auto &[nom, octets] : entrees) {
        QVERIFY2(!nom.isEmpty() && !nom.contains(QLatin1Char('/')) && !nom.contains(QLatin1Char('\\'))
                     && !nom.contains(QLatin1Char(':')) && !nom.startsWith(QLatin1Char('.')),
                 qPrintable(nom));
        total += octets.size();
        if (nom.endsWith(QLatin1String(".dat")))
            continue;
        QVERIFY2(!Image(octets).isNull(), qPrintable(nom));
        if (nom.endsWith(QLatin1String(".jpg")))
            QVERIFY2(octets.size() <= 60 * 1024, qPrintable(nom));
    }
    QVERIFY(total < 2 * 1024 * 1024);
}

// The start menu draws among at least four pictures, refuses one taller than 2200/1300 of its
// width, and in its portrait mode skips a landscape one: every poster must pass all three.
void TestJeuxImages::affichesPourLeDiaporamaDuMenu()
{
    const auto entrees = Contenu(Lib() + QString::fromLatin1(JeuAffichesDefaut));
    QVERIFY(entrees.size() >= 4);
    for (const auto &[nom, octets] : entrees) {
        // The wide no-picture picture is no poster; the portrait mode skips it as any landscape.
        if (nom == QLatin1String("movet1.bmp"))
            continue;
        const QImage image = Image(octets);
        QVERIFY2(image.height() >= image.width(), qPrintable(nom));
        QVERIFY2(image.height() * 1300 <= image.width() * 2200, qPrintable(nom));
    }
}

// The first slideshow lays its 320 x 240 slide frame and its text over the cover; the second
// shows its pictures in a 590 x 400 place. A taller slide would spill over the text.
void TestJeuxImages::diapositivesALaTailleDesFenetres()
{
    const auto entrees = Contenu(Lib() + QString::fromLatin1(JeuHommage));
    QVERIFY(!entrees.empty());
    const QSize couverture = Image(entrees.at(QStringLiteral("zw00.jpg"))).size();
    QCOMPARE(couverture, QSize(590, 440));
    for (int n = 1; n <= 30; ++n) {
        const QSize diapo = Image(entrees.at(QStringLiteral("zw%1.jpg").arg(n))).size();
        QVERIFY2(diapo.width() <= 320 && diapo.height() <= 240, qPrintable(QString::number(n)));
    }
    for (int i = 0; i <= 6; ++i) {
        const QSize diapo = Image(entrees.at(QStringLiteral("qximg%1.jpg").arg(i))).size();
        QVERIFY2(diapo.width() <= 590 && diapo.height() <= 400, qPrintable(QString::number(i)));
    }
}

// The slideshow shows the text as HTML read in UTF-8, in a 520 x 120 box: accents must come
// through, and the whole text must be seen without scrolling.
void TestJeuxImages::texteHommage()
{
    const auto entrees = Contenu(Lib() + QString::fromLatin1(JeuHommage));
    QVERIFY(!entrees.empty());
    const QByteArray octets = entrees.at(QStringLiteral("cinezw.dat"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texte = utf8(octets);
    QVERIFY(!utf8.hasError());
    QVERIFY(Qt::mightBeRichText(texte));
    QTextDocument document;
    document.setHtml(texte);
    const QString lu = document.toPlainText();
    QVERIFY(lu.contains(QStringLiteral("étoiles")));
    QVERIFY(!lu.contains(QLatin1Char('<')));
    QTextEdit boite;
    boite.setReadOnly(true);
    boite.resize(520, 120);
    boite.setHtml(texte);
    boite.show();
    QCoreApplication::processEvents();
    QCOMPARE(boite.verticalScrollBar()->maximum(), 0);
}

// The first use unpacks the posters where the start menu and the film records look for them.
void TestJeuxImages::affichesInstalleesDansLesImages()
{
    RepLib = Lib();
    RepImages = shelltest::DossierVide(QStringLiteral("images"));
    InstalleAffichesDefaut();
    const auto entrees = Contenu(RepLib + QString::fromLatin1(JeuAffichesDefaut));
    QVERIFY(!entrees.empty());
    for (const auto &[nom, octets] : entrees) {
        QFile f(RepImages + nom);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(nom));
        QCOMPARE(f.readAll(), octets);
    }
}

void TestJeuxImages::hommageDecompresse_data()
{
    QTest::addColumn<bool>("dossierPresent");
    QTest::newRow("folder already there") << true;
    QTest::newRow("folder absent") << false;
}

// The tribute routine unpacks its set into "qxzw" under the Lib folder, exactly as here, and
// opens the slideshows once the cover and the first picture of the second one are there.
void TestJeuxImages::hommageDecompresse()
{
    QFETCH(bool, dossierPresent);
    RepLib = shelltest::DossierVide(QStringLiteral("lib"));
    QVERIFY(QFile::copy(Lib() + QString::fromLatin1(JeuHommage), RepLib + QString::fromLatin1(JeuHommage)));
    const QString dossier = RepLib + QLatin1String(DossierHommage);
    if (dossierPresent)
        QVERIFY(QDir().mkpath(dossier));
    DecompresseJeuImages(RepLib + QLatin1String(JeuHommage), dossier);
    for (const QString &nom : NomsHommage())
        QVERIFY2(QFileInfo::exists(dossier + QLatin1Char('/') + nom), qPrintable(nom));
}

CV_TEST_MAIN(TestJeuxImages)
#include "tst_jeuximages.moc"
