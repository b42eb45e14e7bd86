// The drawing surface of the sleeves: units and the text cursor as the recording surface
// logs them, real painting on a preview picture (straight and rotated text, boxes, pictures
// turned in memory) and a PDF page at A4.
#include "Surface.h"
#include "SurfaceEnregistree.h"
#include "TestMain.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using Jaquettes::Surface;
using cvtest::OperationDessin;
using cvtest::SurfaceEnregistree;

namespace {

// A preview picture at screen resolution (96 dpi, 15 twips a pixel).
QImage Apercu(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

// The box around the pixels darker than mid-grey.
QRect Encre(const QImage &image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

} // namespace

class TestSurface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unites_data();
    void unites();
    void curseurTexte_data();
    void curseurTexte();
    void mesureSurLeDispositif_data();
    void mesureSurLeDispositif();
    void texteTourne_data();
    void texteTourne();
    void cadresSurLApercu();
    void imageTourneeEnMemoire_data();
    void imageTourneeEnMemoire();
    void couleursWindowsEtNoirEtBlanc_data();
    void couleursWindowsEtNoirEtBlanc();
    void pageA4EnPdf_data();
    void pageA4EnPdf();
};

void TestSurface::unites_data()
{
    QTest::addColumn<int>("unite");
    QTest::addColumn<double>("longueur");
    QTest::addColumn<double>("twips");
    QTest::newRow("twips") << int(Surface::Unite::Twips) << 1440.0 << 1440.0;
    QTest::newRow("un pouce en millimètres") << int(Surface::Unite::Millimetres) << 25.4 << 1440.0;
    QTest::newRow("272 mm: largeur d'une jaquette DVD") << int(Surface::Unite::Millimetres)
                                                         << 272.0 << 15420.47;
    QTest::newRow("centimètres") << int(Surface::Unite::Centimetres) << 2.54 << 1440.0;
    QTest::newRow("21 cm: largeur d'une A4") << int(Surface::Unite::Centimetres) << 21.0
                                             << 11905.51;
}

void TestSurface::unites()
{
    QFETCH(int, unite);
    QFETCH(double, longueur);
    QFETCH(double, twips);
    SurfaceEnregistree s;
    s.setUnite(Surface::Unite(unite));
    s.line(0, longueur, longueur, longueur, Qt::red);
    s.box(0, 0, longueur, longueur / 2, Qt::blue);
    s.fillBox(longueur / 2, 0, longueur, longueur, Qt::green);
    QCOMPARE(s.operations().size(), 3);
    const OperationDessin ligne = s.operations().at(0);
    QVERIFY(ligne.genre == OperationDessin::Genre::Ligne);
    QVERIFY2(qAbs(ligne.twips.right() - twips) < 0.05, qPrintable(ligne.enClair()));
    QVERIFY2(qAbs(ligne.twips.top() - twips) < 0.05, qPrintable(ligne.enClair()));
    const OperationDessin cadre = s.operations().at(1);
    QVERIFY(cadre.genre == OperationDessin::Genre::Rectangle);
    QVERIFY(qAbs(cadre.twips.width() - twips) < 0.05);
    QVERIFY(qAbs(cadre.twips.height() - twips / 2) < 0.05);
    QVERIFY(s.operations().at(2).genre == OperationDessin::Genre::RectanglePlein);
    QCOMPARE(s.operations().at(2).couleur, QColor(Qt::green));
    // The cursor ends where the last drawing ended, read back in the unit.
    QVERIFY(qAbs(s.currentX() - longueur) < 1e-9);
    QVERIFY(qAbs(s.currentY() - longueur) < 1e-9);
}

void TestSurface::curseurTexte_data()
{
    QTest::addColumn<int>("unite");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("twips") << int(Surface::Unite::Twips) << 500.0 << 700.0;
    QTest::newRow("millimètres") << int(Surface::Unite::Millimetres) << 12.5 << 40.0;
    QTest::newRow("centimètres") << int(Surface::Unite::Centimetres) << 1.2 << 3.4;
}

void TestSurface::curseurTexte()
{
    QFETCH(int, unite);
    QFETCH(double, x);
    QFETCH(double, y);
    SurfaceEnregistree s;
    s.setUnite(Surface::Unite(unite));
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(12);
    s.moveTo(x, y);
    const double l = s.textWidth(QStringLiteral("Titre : "));
    const double h = s.textHeight(QStringLiteral("Titre : "));
    QVERIFY(l > 0 && h > 0);
    s.printInline(QStringLiteral("Titre : "));
    QVERIFY(qAbs(s.currentX() - (x + l)) < 1e-9);
    QVERIFY(qAbs(s.currentY() - y) < 1e-9);
    s.print(QStringLiteral("ALIEN"));
    // Print without a semicolon: back to the left edge, one line lower.
    QCOMPARE(s.currentX(), 0.0);
    QVERIFY(qAbs(s.currentY() - (y + s.textHeight(QStringLiteral("ALIEN")))) < 1e-9);
    const QStringList attendus{QStringLiteral("Titre : "), QStringLiteral("ALIEN")};
    QCOMPARE(s.textes(), attendus);
    const OperationDessin *alien = s.texte(QStringLiteral("ALIEN"));
    QVERIFY(alien != nullptr);
    QVERIFY(qAbs(alien->twips.left() - s.versTwips(x + l)) < 0.01);
    QVERIFY(qAbs(alien->twips.top() - s.versTwips(y)) < 0.01);
    QCOMPARE(alien->police, QStringLiteral("Arial"));
    QCOMPARE(alien->taille, 12.0);
    // Rotated text leaves the cursor where it was.
    s.moveTo(x, y);
    s.printRotated(QStringLiteral("TRANCHE"), 90);
    QVERIFY(qAbs(s.currentX() - x) < 1e-9);
    QCOMPARE(s.operations().last().degres, 90.0);
}

void TestSurface::mesureSurLeDispositif_data()
{
    QTest::addColumn<QString>("police");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("gras");
    QTest::newRow("Arial 12") << QStringLiteral("Arial") << 12.0 << false;
    QTest::newRow("Arial 24 gras") << QStringLiteral("Arial") << 24.0 << true;
    QTest::newRow("Times New Roman 10") << QStringLiteral("Times New Roman") << 10.0 << false;
    QTest::newRow("Arial réduit au zoom de l'aperçu") << QStringLiteral("Arial") << 3.6 << false;
}

// A text takes the same room in twips on the preview, the printer and the recorder: the
// surface scales the font to each device, so a layout that fits the preview fits the page.
void TestSurface::mesureSurLeDispositif()
{
    QFETCH(QString, police);
    QFETCH(double, points);
    QFETCH(bool, gras);
    const QString texte = QStringLiteral("LA GRANDE VADROUILLE, Bourvil, Louis de Funès");
    auto mesure = [&](Surface &s) {
        s.setFontName(police);
        s.setFontSize(points);
        s.setFontBold(gras);
        return s.textWidth(texte);
    };
    SurfaceEnregistree enregistreur;
    const double reference = mesure(enregistreur);
    QVERIFY(reference > 0);
    for (double dpi : {96.0, 300.0, 1200.0}) {
        QImage image = Apercu(10, 10);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        QPainter p(&image);
        Surface s(p, dpi);
        const double l = mesure(s);
        // Glyph advances round to device pixels: a few per cent at the preview's resolution.
        QVERIFY2(qAbs(l - reference) / reference < (dpi < 100 ? 0.06 : 0.01),
                 qPrintable(QStringLiteral("%1 dpi: %2 twips, %3 attendus")
                                .arg(dpi)
                                .arg(l)
                                .arg(reference)));
    }
    // A text height of a 12-point font is about 12 points (240 twips) and a bit more.
    SurfaceEnregistree s;
    s.setFontName(police);
    s.setFontSize(points);
    QVERIFY(s.textHeight() > points * 20 * 0.95);
    QVERIFY(s.textHeight() < points * 20 * 1.4);
}

void TestSurface::texteTourne_data()
{
    QTest::addColumn<double>("degres");
    QTest::newRow("vers le haut (tranche)") << 90.0;
    QTest::newRow("vers le bas") << 270.0;
    QTest::newRow("à plat") << 0.0;
}

// The rotated text as the spine titles draw it: the cursor is the top left corner of the
// text's cell, and the text turns about it counter-clockwise.
void TestSurface::texteTourne()
{
    QFETCH(double, degres);
    QImage image = Apercu(400, 400);
    {
        QPainter p(&image);
        Surface s(p, 96);
        s.setFontName(QStringLiteral("Arial"));
        s.setFontSize(20);
        s.setFontBold(true);
        s.moveTo(3000, 3000); // pixel 200, 200
        s.printRotated(QStringLiteral("MMMMMM"), degres);
    }
    const QRect encre = Encre(image);
    QVERIFY(!encre.isEmpty());
    const QPoint o(200, 200);
    if (degres == 90.0) {
        // Reads upwards; the top of the letters faces left, so they lie right of the cursor.
        QVERIFY2(encre.bottom() <= o.y() + 1 && encre.height() > encre.width() * 2,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(encre.x()).arg(encre.y())
                                .arg(encre.width()).arg(encre.height())));
        QVERIFY(encre.left() >= o.x() - 1);
    } else if (degres == 270.0) {
        QVERIFY(encre.top() >= o.y() - 1 && encre.height() > encre.width() * 2);
        QVERIFY(encre.right() <= o.x() + 1);
    } else {
        QVERIFY(encre.left() >= o.x() - 1 && encre.top() >= o.y() - 1);
        QVERIFY(encre.width() > encre.height() * 2);
    }
}

// Boxes land on the preview at the pixel their twips give; lines are one pixel wide on it.
void TestSurface::cadresSurLApercu()
{
    QImage image = Apercu(300, 200);
    {
        QPainter p(&image);
        Surface s(p, 96);
        s.setUnite(Surface::Unite::Millimetres);
        s.setDrawWidth(1);
        // 10 mm = 37.8 pixels at 96 dpi.
        s.box(10, 10, 60, 30, Qt::black);
        s.fillBox(20, 40, 30, 45, Qt::red);
    }
    // 37.8 pixels lands on pixel 37 or 38.
    QVERIFY(qMin(qGray(image.pixel(37, 60)), qGray(image.pixel(38, 60))) == 0); // left edge
    QVERIFY(qMin(qGray(image.pixel(60, 37)), qGray(image.pixel(60, 38))) == 0); // top edge
    QCOMPARE(qGray(image.pixel(60, 60)), 255);  // inside stays white
    QCOMPARE(qGray(image.pixel(40, 60)), 255);  // one pixel wide
    QCOMPARE(qGray(image.pixel(36, 60)), 255);
    QCOMPARE(QColor(image.pixel(94, 160)), QColor(Qt::red));
}

void TestSurface::imageTourneeEnMemoire_data()
{
    QTest::addColumn<int>("degres");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QPoint>("rouge"); // where the top left (red) pixel goes
    QTest::newRow("0") << 0 << QSize(3, 2) << QPoint(0, 0);
    QTest::newRow("90 (anti-horaire)") << 90 << QSize(2, 3) << QPoint(0, 2);
    QTest::newRow("180") << 180 << QSize(3, 2) << QPoint(2, 1);
    QTest::newRow("270") << 270 << QSize(2, 3) << QPoint(1, 0);
    QTest::newRow("-90 comme 270") << -90 << QSize(2, 3) << QPoint(1, 0);
}

void TestSurface::imageTourneeEnMemoire()
{
    QFETCH(int, degres);
    QFETCH(QSize, taille);
    QFETCH(QPoint, rouge);
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    const QImage tournee = Surface::tourne(image, degres);
    QCOMPARE(tournee.size(), taille);
    QCOMPARE(QColor(tournee.pixel(rouge)), QColor(Qt::red));
    // A picture painted in a box of no width is left out (no division by a zero width).
    SurfaceEnregistree s;
    s.paintPicture(tournee, 0, 0, 0, 100);
    s.paintPicture(QImage(), 0, 0, 100, 100);
    QVERIFY(s.operations().isEmpty());
    s.paintPicture(tournee, 10, 20, 100, 50);
    QCOMPARE(s.operations().size(), 1);
    QCOMPARE(s.operations().first().twips, QRectF(10, 20, 100, 50));
    QCOMPARE(s.operations().first().image, taille);
}

void TestSurface::couleursWindowsEtNoirEtBlanc_data()
{
    QTest::addColumn<qint64>("reference");
    QTest::addColumn<QColor>("couleur");
    QTest::newRow("rouge dans l'octet bas") << qint64(0x0000FF) << QColor(255, 0, 0);
    QTest::newRow("bleu dans l'octet haut") << qint64(0xFF0000) << QColor(0, 0, 255);
    QTest::newRow("blanc") << qint64(16777215) << QColor(255, 255, 255);
    QTest::newRow("noir (valeur absente)") << qint64(0) << QColor(0, 0, 0);
    QTest::newRow("octet de poids fort ignoré") << qint64(0x01336699) << QColor(0x99, 0x66, 0x33);
}

void TestSurface::couleursWindowsEtNoirEtBlanc()
{
    QFETCH(qint64, reference);
    QFETCH(QColor, couleur);
    QCOMPARE(Surface::couleurWindows(reference), couleur);
    SurfaceEnregistree s;
    s.setMonochrome(true);
    s.line(0, 0, 10, 10, couleur);
    const QColor c = s.operations().first().couleur;
    QCOMPARE(c.red(), c.green());
    QCOMPARE(c.green(), c.blue());
    QCOMPARE(c.red(), qGray(couleur.rgb()));
}

void TestSurface::pageA4EnPdf_data()
{
    QTest::addColumn<bool>("paysage");
    QTest::addColumn<QString>("boite");
    QTest::newRow("paysage (jaquettes)") << true << QStringLiteral("0 0 842 595");
    QTest::newRow("portrait (fiches)") << false << QStringLiteral("0 0 595 842");
}

void TestSurface::pageA4EnPdf()
{
    QFETCH(bool, paysage);
    QFETCH(QString, boite);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("jaquette.pdf"));
    {
        QPdfWriter pdf(chemin);
        pdf.setResolution(600);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                      paysage ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
        QPainter p(&pdf);
        Surface s(p);
        QCOMPARE(s.dpi(), 600.0);
        s.setPagedDevice(&pdf);
        s.setUnite(Surface::Unite::Millimetres);
        s.setDrawWidthPoints(1);
        s.box(10, 10, 282, 192, Qt::black);
        s.moveTo(20, 20);
        s.setFontSize(14);
        s.print(QStringLiteral("Jaquette"));
        QVERIFY(s.newPage());
        s.print(QStringLiteral("Page 2"));
    }
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray contenu = f.readAll();
    QVERIFY(contenu.startsWith("%PDF-"));
    const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[([0-9. ]+)\\]"));
    auto it = mediaBox.globalMatch(QString::fromLatin1(contenu));
    int pages = 0;
    while (it.hasNext()) {
        const QStringList nombres = it.next().captured(1).simplified().split(QLatin1Char(' '));
        QStringList arrondis;
        for (const QString &n : nombres)
            arrondis.append(QString::number(qRound(n.toDouble())));
        QCOMPARE(arrondis.join(QLatin1Char(' ')), boite);
        ++pages;
    }
    QCOMPARE(pages, 2);
}

CV_TEST_MAIN(TestSurface)
#include "tst_surface.moc"
