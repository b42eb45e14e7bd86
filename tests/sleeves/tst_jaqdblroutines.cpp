// The picture routines of the two-film sleeves: the pixel turn and the exact quarter turn
// (their direction), the poster file lookup and the year taken out of a title.
#include "FichiersImages.h"
#include "JaqDblCommun.h"
#include "JaqDblRoutines.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Jaquettes;

namespace {

// A picture of w x h pixels in white with its top row in red.
QImage hautRouge(int w, int h)
{
    QImage im(w, h, QImage::Format_RGB32);
    // QImage's constructor leaves the pixels uninitialised, so the white fill must come before the
    // red row is drawn.
    im.fill(Qt::white);
    for (int x = 0; x < w; ++x)
        im.setPixel(x, 0, qRgb(255, 0, 0));
    return im;
}

} // namespace

// Qt Test runs the private slots as tests, except those ending in _data: these run before the test
// of the same name, and each row they add is one run of it. QFETCH finds a column by its name and
// type, so both must match addColumn.
class TestJaqDblRoutines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tourPixels();
    void tourPixelsPetitesCibles_data();
    void tourPixelsPetitesCibles();
    void quartDeTourExact_data();
    void quartDeTourExact();
    void affiche_data();
    void affiche();
    void afficheVenueDAilleurs_data();
    void afficheVenueDAilleurs();
    void annee_data();
    void annee();
};

void TestJaqDblRoutines::tourPixels()
{
    // A red top edge ends as the right edge: a quarter turn clockwise on the screen.
    const QImage source = hautRouge(9, 9);
    QImage cible(9, 9, QImage::Format_RGB32);
    // The source holds no blue, so a target pixel left unwritten cannot be mistaken for a turned
    // one.
    cible.fill(Qt::blue);
    bmpRotate(source, cible, AngleQuartDeTour);
    int rougesADroite = 0;
    // Both corners are left out, and five red pixels of the remaining seven are enough: this turn
    // is not held to pixel accuracy, unlike quartDeTour below.
    for (int y = 1; y < 8; ++y)
        rougesADroite += cible.pixel(8, y) == qRgb(255, 0, 0) ? 1 : 0;
    QVERIFY2(rougesADroite >= 5, qPrintable(QString::number(rougesADroite)));
    // Red in the left column would mean an anticlockwise turn.
    for (int y = 0; y < 9; ++y)
        QVERIFY(cible.pixel(0, y) != qRgb(255, 0, 0));
    // Red along the top would mean an unturned copy. Column 8 is skipped because it belongs to the
    // right edge.
    for (int x = 0; x < 8; ++x)
        QVERIFY(cible.pixel(x, 0) != qRgb(255, 0, 0));
}

void TestJaqDblRoutines::tourPixelsPetitesCibles_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("ecrits");
    // A 0 x 0 QImage is null, so the counting loops never run; the row checks that the turn copes
    // with a target without pixels.
    QTest::newRow("cible vide") << 0 << 0 << 0;
    QTest::newRow("un pixel") << 1 << 1 << 1;
    // Only one of the two pixels is expected to change; the other keeps its blue.
    QTest::newRow("deux pixels de large") << 2 << 1 << 1;
}

void TestJaqDblRoutines::tourPixelsPetitesCibles()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, ecrits);
    QImage source(5, 5, QImage::Format_RGB32);
    source.fill(Qt::white);
    source.setPixel(2, 2, qRgb(0, 255, 0)); // the source's centre
    QImage cible(w, h, QImage::Format_RGB32);
    cible.fill(Qt::blue);
    bmpRotate(source, cible, AngleQuartDeTour);
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (cible.pixel(x, y) != qRgb(0, 0, 255)) {
                ++n;
                // Whatever the target's size, a written pixel must come from the source's centre,
                // the only green one.
                QCOMPARE(cible.pixel(x, y), qRgb(0, 255, 0));
            }
    QCOMPARE(n, ecrits);
}

void TestJaqDblRoutines::quartDeTourExact_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("carré") << 6 << 6;
    QTest::newRow("debout 2:3") << 20 << 30;
    QTest::newRow("couché") << 31 << 7;
}

void TestJaqDblRoutines::quartDeTourExact()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QImage source = hautRouge(w, h);
    // The green corner gives the top edge a direction: a mirrored turn would also put that edge on
    // the right, but with green at the bottom.
    source.setPixel(0, 0, qRgb(0, 255, 0)); // top-left corner
    // Source pixel (x, y) is expected at (h - 1 - y, x). For 20 x 30 the result is 30 x 20, with
    // the corner at (29, 0) and the red edge in column 29, rows 1 to 19.
    const QImage t = quartDeTour(source);
    QCOMPARE(t.size(), QSize(h, w));
    // The top-left corner goes to the top-right corner, the whole top edge to the right edge.
    QCOMPARE(t.pixel(h - 1, 0), qRgb(0, 255, 0));
    for (int y = 1; y < w; ++y)
        QCOMPARE(t.pixel(h - 1, y), qRgb(255, 0, 0));
    for (int y = 0; y < w; ++y)
        QCOMPARE(t.pixel(0, y), qRgb(255, 255, 255));
    // Fitted first at the surface's resolution: the size asked for, turned.
    const QImage a = quartDeTourAjuste(source, 3 * w, 2 * h);
    // The size is given as it stands before the turn, and proportions are not kept: 31 x 7 is
    // asked for as 93 x 14 and comes back as 14 x 93.
    QCOMPARE(a.size(), QSize(2 * h, 3 * w));
    QVERIFY(quartDeTourAjuste(source, 0, 10).isNull());
}

// Posters made elsewhere fill their box on a sleeve: a photo past Qt's own limit, PCX and
// first-version TGA.
void TestJaqDblRoutines::afficheVenueDAilleurs_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QSize>("taille");
    // At four bytes a pixel this decodes to 400 million bytes, above QImageReader's default
    // allocation limit of 256 MB.
    QTest::newRow("10000 x 10000 JPEG") << "grande.jpg" << QSize(10000, 10000);
    QTest::newRow("10000 x 10000 PNG") << "grande.png" << QSize(10000, 10000);
    QTest::newRow("PCX") << "dessin.pcx" << QSize(40, 20);
    QTest::newRow("TGA of the first version") << "vieux.tga" << QSize(40, 20);
}

void TestJaqDblRoutines::afficheVenueDAilleurs()
{
    QFETCH(QString, fichier);
    QFETCH(QSize, taille);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(fichier);
    QVERIFY(cvtest::EcritImageParSonNom(chemin, taille.width(), taille.height()));
    const ImageAjustee a = Ajuste(chemin, 3000, 3000);
    QVERIFY(a.valide());
    // The image keeps its full pixel size; only taille is reduced to the box.
    QCOMPARE(a.image.size(), taille);
    QVERIFY(a.taille.width() <= 3000 && a.taille.height() <= 3000);
    // Cross-multiplied ratio check: the height may be off by less than one unit. For 40 x 20
    // fitted to 3000 x 1500 the difference is 0; a height of 1499 would give 40 and fail.
    QVERIFY(std::abs(a.taille.width() * taille.height() - a.taille.height() * taille.width()) < taille.width());
}

void TestJaqDblRoutines::affiche_data()
{
    QTest::addColumn<QStringList>("fichiers");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("attendu");
    const QStringList tous{"Alien.JPG", "MOVET.BMP"};
    // The result must carry the spelling on disk, not the one asked for.
    QTest::newRow("trouvée, casse ignorée") << tous << "alien.jpg" << "Alien.JPG";
    QTest::newRow("absente") << tous << "Brazil.jpg" << "MOVET.BMP";
    QTest::newRow("nom vide") << tous << "" << "MOVET.BMP";
    // The folder part is not stripped to find Alien.JPG in the main folder; such a name gets the
    // default picture.
    QTest::newRow("nom avec un dossier") << tous << "sous/Alien.JPG" << "MOVET.BMP";
    QTest::newRow("nom avec un dossier Windows") << tous << "c:\\images\\Alien.JPG" << "MOVET.BMP";
    QTest::newRow("dossier vide") << QStringList() << "" << "";
    QTest::newRow("ni l'affiche ni l'image par défaut") << QStringList{"Alien.JPG"} << "Brazil.jpg" << "";
}

void TestJaqDblRoutines::affiche()
{
    QFETCH(QStringList, fichiers);
    QFETCH(QString, nom);
    QFETCH(QString, attendu);
    QTemporaryDir dir;
    for (const QString &f : fichiers) {
        QFile file(dir.filePath(f));
        // Opening for writing creates an empty file, which is enough because the lookup is tested
        // on names alone.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QDir(dir.path()).mkdir(QStringLiteral("sous"));
    const QString chemin = fichierAffiche(dir.path() + QLatin1Char('/'), nom);
    QCOMPARE(chemin.isEmpty() ? QString() : QFileInfo(chemin).fileName(), attendu);
}

void TestJaqDblRoutines::annee_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("annee");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("année du film retirée") << "Alien (1979)" << "1979" << "Alien";
    QTest::newRow("autre année gardée") << "Alien (1980)" << "1979" << "Alien (1980)";
    // The blank before the bracket is part of what is removed, so without it the title stays as it
    // is.
    QTest::newRow("sans blanc devant gardée") << "Alien(1979)" << "1979" << "Alien(1979)";
    QTest::newRow("chaque occurrence") << "M (1931) (1931)" << "1931" << "M";
}

void TestJaqDblRoutines::annee()
{
    QFETCH(QString, titre);
    QFETCH(QString, annee);
    QFETCH(QString, attendu);
    QCOMPARE(sansAnnee(titre, annee), attendu);
}

CV_TEST_MAIN(TestJaqDblRoutines)
#include "tst_jaqdblroutines.moc"
