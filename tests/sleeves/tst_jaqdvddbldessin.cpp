// The two-film disc sleeve drawings on the recording surface, against the layout's figures:
// the cut and fold lines of each case format, the film frames, the spine texts, the turned
// disc number, the posters-only sleeve's scale and bounds; then the preview drawn for real
// (the quarter turn's direction on the pixels) and a real PDF sheet.
#include "BaseBuilder.h"
#include "JaqDblFilms.h"
#include "JaqDvdDblDessin.h"
#include "Surface.h"
#include "SurfaceEnregistree.h"
#include "TestMain.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Jaquettes;
using cvtest::OperationDessin;
using Genre = cvtest::OperationDessin::Genre;

namespace {

double mm(double v)
{
    return v * 1440.0 / 25.4;
}

// A poster of 200 x 300 pixels: red upper half, blue lower half.
void EcritAffiche(const QString &chemin, int w = 200, int h = 300)
{
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(Qt::blue);
    QPainter p(&im);
    p.fillRect(0, 0, w, h / 2, Qt::red);
    p.end();
    QVERIFY(im.save(chemin));
}

bool Proche(double a, double b, double tolerance = 1.0)
{
    return std::abs(a - b) <= tolerance;
}

} // namespace

class TestJaqDvdDblDessin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void lignesEtCadres_data();
    void lignesEtCadres();
    void tranche_data();
    void tranche();
    void numeroTourne_data();
    void numeroTourne();
    void fiche();
    void filmAbsent();
    void affiches_data();
    void affiches();
    void quartDeTourSurLApercu();
    void pdf();

private:
    OptionsJaqDvdDbl options(FormatBoitier format) const;
    QTemporaryDir m_dir;
    QString m_images;
    FilmJaquette m_alien, m_brazil;
};

void TestJaqDvdDblDessin::initTestCase()
{
    m_images = m_dir.filePath(QStringLiteral("images")) + QLatin1Char('/');
    QDir().mkpath(m_images);
    EcritAffiche(m_images + QStringLiteral("alien.png"));
    EcritAffiche(m_images + QStringLiteral("MOVET.BMP"), 100, 100);
    cvtest::BaseBuilder b(m_dir.filePath(QStringLiteral("BDD_Test.mdb")));
    b.film(QStringLiteral("ALIEN (1979)"),
           {{"annee", QStringLiteral("1979")}, {"genre", QStringLiteral("Science-fiction")}, {"genre2", QStringLiteral("Horreur")},
            {"pays", QStringLiteral("USA")}, {"pays2", QStringLiteral("GB")}, {"real", QStringLiteral("Scott, Ridley")},
            {"compositeur", QStringLiteral("Goldsmith, Jerry")}, {"titre_vo", QStringLiteral("Alien")},
            {"duree", QStringLiteral("117")}, {"avec", QStringLiteral("Sigourney Weaver, Tom Skerritt, John Hurt")},
            {"resume", QStringLiteral("Un cargo spatial reçoit un signal inconnu.")}, {"affiche", QStringLiteral("Alien.PNG")}});
    b.film(QStringLiteral("BRAZIL"), {{"annee", QStringLiteral("1985")}, {"genre", QStringLiteral("Comédie")},
                                      {"coulnb", true}, {"affiche", QStringLiteral("absente.jpg")}});
    b.k7(QStringLiteral("ALIEN (1979)"), QStringLiteral("5"), 12, {{"face", cv::Value()}, {"stereo", cv::Value()}});
    b.k7(QStringLiteral("BRAZIL"), QStringLiteral("5"), 12, {{"face", QStringLiteral("1")}, {"stereo", QStringLiteral("5")}});
    m_alien = LitFilmJaquette(b.db(), QStringLiteral("ALIEN (1979)"), 5, m_images, true);
    m_brazil = LitFilmJaquette(b.db(), QStringLiteral("BRAZIL"), 5, m_images, false);
    QCOMPARE(m_alien.titre, QStringLiteral("ALIEN"));
    QCOMPARE(m_alien.infosSupport, QStringLiteral("Original - DTS"));
    QCOMPARE(m_alien.numSupport, QStringLiteral("12"));
    QCOMPARE(QFileInfo(m_alien.affiche).fileName(), QStringLiteral("alien.png"));
    QCOMPARE(QFileInfo(m_brazil.affiche).fileName(), QStringLiteral("MOVET.BMP"));
    QCOMPARE(m_brazil.couleur, QStringLiteral("noir et blanc"));
    QCOMPARE(m_brazil.infosSupport, QStringLiteral("Copie - Mono"));
}

OptionsJaqDvdDbl TestJaqDvdDblDessin::options(FormatBoitier format) const
{
    OptionsJaqDvdDbl o;
    o.format = format;
    o.couleurs[0] = 0x0000FF; // spine box, red
    o.couleurs[2] = 0x00FF00; // upper frame, green
    o.couleurs[4] = 0xFF0000; // lower frame, blue
    o.couleurs[16] = 1;
    o.medium = QImage(40, 20, QImage::Format_RGB32);
    o.medium.fill(Qt::darkBlue);
    return o;
}

void TestJaqDvdDblDessin::lignesEtCadres_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("s");
    QTest::newRow("DVD") << 0 << 182.0 << 272.0 << 13.0;
    QTest::newRow("DVD Slim") << 1 << 183.0 << 266.0 << 6.0;
    QTest::newRow("Blu-Ray") << 2 << 148.0 << 268.0 << 10.0;
    QTest::newRow("Blu-Ray Slim") << 3 << 147.0 << 264.0 << 6.0;
}

void TestJaqDvdDblDessin::lignesEtCadres()
{
    QFETCH(int, format);
    QFETCH(double, h);
    QFETCH(double, w);
    QFETCH(double, s);
    for (const double zoom : {ZoomPapier, ZoomApercu}) {
        cvtest::SurfaceEnregistree surface;
        ImprimJaquetteHor(surface, options(FormatBoitier(format)), m_alien, m_brazil, zoom, zoom == ZoomPapier);
        const auto cadres = surface.du(Genre::Rectangle);
        QVERIFY(cadres.size() >= 6);
        const double H = mm(h), L = mm(w), S = mm(s), P = L / 2 - S / 2, E = L / 2 + S / 2, F = H - H * 4 / 100;
        // The cutting line, then the spine's folds.
        QVERIFY2(Proche(cadres[0].twips.right(), zoom * H) && Proche(cadres[0].twips.bottom(), zoom * L),
                 qPrintable(cadres[0].enClair()));
        QCOMPARE(cadres[0].couleur, QColor(Qt::black));
        QVERIFY2(Proche(cadres[1].twips.top(), zoom * P) && Proche(cadres[1].twips.bottom(), zoom * E),
                 qPrintable(cadres[1].enClair()));
        QCOMPARE(cadres[1].couleur, QColor(Qt::red));
        // The frames: centred across, the upper one down its panel, the lower one as far below
        // the spine.
        const double fx = std::nearbyint((zoom * H - zoom * F) / 2);
        const double fy = std::nearbyint((zoom * P - zoom * 6500) / 2);
        const double fyBas = std::nearbyint(fy + zoom * E);
        QList<OperationDessin> haut, bas;
        for (const OperationDessin &c : cadres) {
            if (c.couleur == QColor(Qt::green))
                haut << c;
            if (c.couleur == QColor(Qt::blue))
                bas << c;
        }
        QCOMPARE(haut.size(), 1);
        QCOMPARE(bas.size(), 1);
        QVERIFY2(Proche(haut[0].twips.left(), fx) && Proche(haut[0].twips.top(), fy)
                     && Proche(haut[0].twips.width(), std::floor(zoom * F)) && Proche(haut[0].twips.height(), zoom * 6500),
                 qPrintable(haut[0].enClair()));
        QVERIFY2(Proche(bas[0].twips.top(), fyBas), qPrintable(bas[0].enClair()));
        if (format == 0 && zoom == ZoomPapier) {
            QCOMPARE(fx, 206.0);
            QCOMPARE(fy, 421.0);
            QCOMPARE(fyBas, 8500.0);
        }
        // Every drawing stays on the sleeve.
        for (const OperationDessin &op : surface.operations())
            if (op.genre == Genre::Image)
                QVERIFY2(op.twips.right() <= zoom * H + 1 && op.twips.bottom() <= zoom * L + 1, qPrintable(op.enClair()));
    }
}

void TestJaqDvdDblDessin::tranche_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("personnalisee");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QStringList>("attendus");
    QTest::addColumn<QStringList>("absents");
    QTest::newRow("DVD: les deux titres") << 0 << false << "12" << QStringList{"BRAZIL", "ALIEN"} << QStringList{"DVD n°12 (multi-titres)"};
    QTest::newRow("DVD Slim: numéro") << 1 << false << "12" << QStringList{"DVD n°12 (multi-titres)"} << QStringList{"DVD multi-titres"};
    QTest::newRow("Blu-Ray: numéro 0 imprimé") << 2 << false << "0" << QStringList{"DVD n°0 (multi-titres)"} << QStringList();
    QTest::newRow("Blu-Ray Slim: sans numéro") << 3 << false << "" << QStringList{"DVD multi-titres"} << QStringList();
    QTest::newRow("personnalisée") << 1 << true << "12" << QStringList{"DVD multi-titres"}
                                   << QStringList{"DVD n°12 (multi-titres)", "Original - DTS", "Copie - Mono"};
}

void TestJaqDvdDblDessin::tranche()
{
    QFETCH(int, format);
    QFETCH(bool, personnalisee);
    QFETCH(QString, numero);
    QFETCH(QStringList, attendus);
    QFETCH(QStringList, absents);
    OptionsJaqDvdDbl o = options(FormatBoitier(format));
    o.personnalisee = personnalisee;
    FilmJaquette haut = m_alien;
    haut.numSupport = numero;
    cvtest::SurfaceEnregistree surface;
    ImprimJaquetteHor(surface, o, haut, m_brazil, ZoomPapier, true);
    const QStringList textes = surface.textes();
    for (const QString &t : attendus)
        QVERIFY2(textes.contains(t), qPrintable(t + QStringLiteral(" absent de ") + textes.join(QLatin1Char('|'))));
    for (const QString &t : absents)
        QVERIFY2(!textes.contains(t), qPrintable(t));
    // The titles stand on the spine of the DVD case only, besides their panels.
    QCOMPARE(textes.count(QStringLiteral("BRAZIL")), format == 0 ? 2 : 1);
    const double P = mm(272) / 2 - mm(13) / 2;
    if (format == 0) {
        // Both titles on two lines across the spine, the lower film's first, at one size.
        const OperationDessin *b = surface.texte(QStringLiteral("BRAZIL"));
        const OperationDessin *a = surface.texte(QStringLiteral("ALIEN"));
        QVERIFY(a && b);
        QCOMPARE(b->twips.left(), 950.0);
        QVERIFY(b->twips.top() < a->twips.top());
        QCOMPARE(a->taille, b->taille);
        QVERIFY(b->twips.top() > 7000 && a->twips.top() < P + mm(13));
    }
}

void TestJaqDvdDblDessin::numeroTourne_data()
{
    QTest::addColumn<bool>("papier");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("personnalisee");
    QTest::addColumn<double>("x");
    QTest::newRow("1200 points par pouce") << true << 1200.0 << "12" << false << 408.0;
    QTest::newRow("600 points par pouce") << true << 600.0 << "12" << false << 408.0;
    QTest::newRow("300 points par pouce") << true << 300.0 << "12" << false << 408.0;
    QTest::newRow("aperçu: 10 pixels") << false << 96.0 << "12" << false << 150.0;
    QTest::newRow("numéro 0") << true << 600.0 << "0" << false << -1.0;
    QTest::newRow("sans numéro") << true << 600.0 << "" << false << -1.0;
    QTest::newRow("personnalisée") << true << 600.0 << "12" << true << -1.0;
}

void TestJaqDvdDblDessin::numeroTourne()
{
    QFETCH(bool, papier);
    QFETCH(double, dpi);
    QFETCH(QString, numero);
    QFETCH(bool, personnalisee);
    QFETCH(double, x);
    QCOMPARE(DecalageNumeroTwips(papier, papier ? ZoomPapier : ZoomApercu, dpi) > 0, true);
    if (x > 0)
        QVERIFY(Proche(DecalageNumeroTwips(papier, papier ? ZoomPapier : ZoomApercu, dpi) * (papier ? 1 : 1), x));
    OptionsJaqDvdDbl o = options(FormatBoitier::DVD);
    o.personnalisee = personnalisee;
    FilmJaquette bas = m_brazil;
    bas.numSupport = numero;
    cvtest::SurfaceEnregistree surface;
    ImprimJaquetteHor(surface, o, m_alien, bas, ZoomPapier, true);
    const OperationDessin *n = numero.isEmpty() ? nullptr : surface.texte(numero);
    if (x < 0) {
        QVERIFY(!n || n->degres == 0);
        return;
    }
    QVERIFY(n);
    QCOMPARE(n->degres, 270.0);
    QVERIFY2(Proche(n->twips.left(), 408), qPrintable(n->enClair()));
    QCOMPARE(n->police, QStringLiteral("Arial"));
    // Centred about the spine's middle line along its run.
    QVERIFY(n->twips.top() > 7050 && n->twips.top() < 7050 + 1300);
}

void TestJaqDvdDblDessin::fiche()
{
    cvtest::SurfaceEnregistree surface;
    ImprimJaquetteHor(surface, options(FormatBoitier::DVD), m_alien, m_brazil, ZoomPapier, true);
    const QStringList t = surface.textes();
    // The upper film's record in its order, the title in the language of origin first.
    const QStringList ordre{"Titre Vo : ", "Alien", "Genre : ", "Science-fiction, Horreur en couleurs", "Réalisateur : ",
                            "Ridley Scott", "Musique : ", "Jerry Goldsmith", "Année : ", "1979", "    Pays : ", "USA, GB",
                            "    Durée : ", "117", " mn", "Avec : "};
    qsizetype depuis = 0;
    for (const QString &x : ordre) {
        const qsizetype i = t.indexOf(x, depuis);
        QVERIFY2(i >= 0, qPrintable(x + QStringLiteral(" dans ") + t.join(QLatin1Char('|'))));
        depuis = i + 1;
    }
    // The genre line 1200 twips below the frame's top, less the title in the language of
    // origin above it; the lower film has none, so its genre line is the first.
    const OperationDessin *genreHaut = surface.texte(QStringLiteral("Genre : "));
    QVERIFY(genreHaut->twips.top() > 421 + 1200);
    QVERIFY(surface.textes().contains(QStringLiteral("Comédie en noir et blanc")));
    int genres = 0;
    for (const OperationDessin &op : surface.du(Genre::Texte))
        if (op.texte == QStringLiteral("Genre : ") && Proche(op.twips.top(), 8500 + 1200))
            ++genres;
    QCOMPARE(genres, 1);
    // Support lines near each frame's bottom.
    const OperationDessin *ligne = surface.texte(QStringLiteral("Original - DTS"));
    QVERIFY(ligne && ligne->twips.top() < 421 + 6500 && ligne->twips.top() > 421 + 6000);
    QVERIFY(surface.texte(QStringLiteral("Copie - Mono")));
    // Large posters: each in its column, its top 950 below its frame's top; the missing poster
    // gets the default picture (square).
    const auto images = surface.du(Genre::Image);
    QList<OperationDessin> grandes;
    for (const OperationDessin &op : images)
        if (op.twips.width() > 2000)
            grandes << op;
    QCOMPARE(grandes.size(), 2);
    QVERIFY2(Proche(grandes[0].twips.top(), 421 + 950) && Proche(grandes[0].twips.height(), 5000)
                 && Proche(grandes[0].twips.width(), 5000.0 * 2 / 3),
             qPrintable(grandes[0].enClair()));
    QVERIFY2(Proche(grandes[1].twips.top(), 8500 + 950) && Proche(grandes[1].twips.width(), 3800)
                 && Proche(grandes[1].twips.height(), 3800),
             qPrintable(grandes[1].enClair()));
    // Small posters at the far end of the spine, turned (wider than tall for an upright poster).
    QList<OperationDessin> petites;
    for (const OperationDessin &op : images)
        if (op.twips.width() <= 1000 && op.twips.top() > 7000 && op.twips.left() > 5000)
            petites << op;
    QCOMPARE(petites.size(), 2);
    QVERIFY(petites[0].twips.right() < petites[1].twips.right()); // the upper film's is further in
    QVERIFY(Proche(petites[1].twips.center().x(), std::floor(mm(182)) - 50 - 500));
    QVERIFY(petites[0].image.width() > petites[0].image.height());
    // "Pas d'affichettes": none.
    OptionsJaqDvdDbl sans = options(FormatBoitier::DVD);
    sans.couleurs[20] = 1;
    cvtest::SurfaceEnregistree autre;
    ImprimJaquetteHor(autre, sans, m_alien, m_brazil, ZoomPapier, true);
    QCOMPARE(autre.du(Genre::Image).size(), 3); // two large posters and the medium picture
}

void TestJaqDvdDblDessin::filmAbsent()
{
    // A title the film table does not hold: its frame and title, no record, no poster.
    cvtest::BaseBuilder b(m_dir.filePath(QStringLiteral("BDD_Vide.mdb")));
    const FilmJaquette absent = LitFilmJaquette(b.db(), QStringLiteral("INCONNU"), 5, m_images, false);
    QVERIFY(!absent.trouve);
    QVERIFY(absent.affiche.isEmpty());
    cvtest::SurfaceEnregistree surface;
    ImprimJaquetteHor(surface, options(FormatBoitier::DVD), m_alien, absent, ZoomPapier, true);
    QCOMPARE(surface.textes().count(QStringLiteral("INCONNU")), 2); // spine and panel
    QCOMPARE(surface.textes().count(QStringLiteral("Genre : ")), 1);
}

void TestJaqDvdDblDessin::affiches_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy1");
    QTest::addColumn<double>("fy2");
    QTest::addColumn<double>("bw");
    QTest::addColumn<double>("bh");
    QTest::newRow("DVD") << 0 << 206.0 << 421.0 << 8500.0 << 6974.0 << 9802.0;
    QTest::newRow("DVD Slim") << 1 << 207.0 << 435.0 << 8145.0 << 7001.0 << 9856.0;
    QTest::newRow("Blu-Ray") << 2 << 168.0 << 407.0 << 8287.0 << 6947.0 << 7971.0;
    QTest::newRow("Blu-Ray Slim") << 3 << 167.0 << 407.0 << 8061.0 << 6947.0 << 7917.0;
}

void TestJaqDvdDblDessin::affiches()
{
    QFETCH(int, format);
    QFETCH(double, fx);
    QFETCH(double, fy1);
    QFETCH(double, fy2);
    QFETCH(double, bw);
    QFETCH(double, bh);
    OptionsJaqDvdDbl o = options(FormatBoitier(format));
    o.couleurs[20] = 1;
    cvtest::SurfaceEnregistree surface;
    // The first film (list entry 0) is BRAZIL, on the second panel; ALIEN on the first.
    ImprimJaquetteAffiche(surface, o, m_brazil, m_alien, ZoomPapier, true);
    QCOMPARE(surface.du(Genre::Rectangle).size(), 2); // the only lines of this sleeve
    QList<OperationDessin> affiches;
    for (const OperationDessin &op : surface.du(Genre::Image))
        if (op.twips.width() > 2000)
            affiches << op;
    QCOMPARE(affiches.size(), 2);
    const double H = mm(GeometrieDvdDblDe(FormatBoitier(format)).hMm), F = H - H * 4 / 100;
    // A 2:3 poster: the bounds before the turn limit its width to 95 % of the panel and its
    // height to 95 % of the case height; turned, it is centred on its panel.
    const double w0 = std::min(bw, bh * 2 / 3);
    const double h0 = w0 * 3 / 2;
    const OperationDessin &a = affiches[0];
    QVERIFY2(Proche(a.twips.width(), h0, 2) && Proche(a.twips.height(), w0, 2), qPrintable(a.enClair()));
    QVERIFY2(Proche(a.twips.center().x(), fx + F / 2, 2) && Proche(a.twips.center().y(), fy1 + 3250, 2), qPrintable(a.enClair()));
    QVERIFY(a.image.width() > a.image.height());
    // The default picture (square) on the second panel, centred as well.
    const OperationDessin &b = affiches[1];
    QVERIFY2(Proche(b.twips.center().y(), fy2 + 3250, 2) && Proche(b.twips.width(), b.twips.height(), 2), qPrintable(b.enClair()));
    QVERIFY(b.twips.width() <= bh + 1 && b.twips.height() <= bw + 1);
    if (format == 0) {
        // Paper figures of the 2:3 poster on the DVD case.
        QVERIFY(Proche(a.twips.width(), 9802, 1) && Proche(a.twips.height(), 6535, 1));
        QVERIFY(Proche(a.twips.center().x(), 5159, 1) && Proche(a.twips.center().y(), 3671, 1));
        // Spine: the first film's title above the second's.
        QVERIFY(surface.texte(QStringLiteral("BRAZIL"))->twips.top() < surface.texte(QStringLiteral("ALIEN"))->twips.top());
    } else {
        QVERIFY(surface.textes().contains(QStringLiteral("DVD n°12 (multi-titres)")));
        QVERIFY(!surface.textes().contains(QStringLiteral("ALIEN")));
    }
    QVERIFY(!surface.textes().contains(QStringLiteral("Genre : ")));
}

void TestJaqDvdDblDessin::quartDeTourSurLApercu()
{
    // Drawn for real at screen resolution: the poster's red top edge faces the sheet's right
    // edge, its blue bottom the left edge.
    const double dpi = 96;
    QImage apercu(int(mm(182) * ZoomApercu * dpi / 1440) + 2, int(mm(272) * ZoomApercu * dpi / 1440) + 2,
                  QImage::Format_RGB32);
    apercu.fill(Qt::white);
    QPainter p(&apercu);
    Surface surface(p, dpi);
    OptionsJaqDvdDbl o = options(FormatBoitier::DVD);
    o.couleurs[20] = 1;
    ImprimJaquetteAffiche(surface, o, m_brazil, m_alien, ZoomApercu, false);
    p.end();
    const double px = ZoomApercu * dpi / 1440;
    const int yMilieu = int((421 + 3250) * px);
    const int xGauche = int((5159 - 3000) * px), xDroite = int((5159 + 3000) * px);
    QCOMPARE(QColor(apercu.pixel(xGauche, yMilieu)).blue() > 200, true);
    QCOMPARE(QColor(apercu.pixel(xDroite, yMilieu)).red() > 200, true);
    apercu.save(QStringLiteral(CV_CAPTURES_DIR "/jaqdvddbl_affiches.png"));
}

void TestJaqDvdDblDessin::pdf()
{
    const QString fichier = m_dir.filePath(QStringLiteral("jaquette.pdf"));
    {
        QPdfWriter pdf(fichier);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(600);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&pdf);
        Surface surface(p, 600);
        surface.setPagedDevice(&pdf);
        ImprimJaquetteHor(surface, options(FormatBoitier::DVD), m_alien, m_brazil, ZoomPapier, true);
    }
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.read(5).startsWith("%PDF"));
    QProcess texte;
    texte.start(QStringLiteral("pdftotext"), {fichier, QStringLiteral("-")});
    if (!texte.waitForFinished(30000) || texte.exitCode() != 0)
        QSKIP("pdftotext absent");
    const QString contenu = QString::fromUtf8(texte.readAllStandardOutput());
    for (const char *attendu : {"ALIEN", "BRAZIL", "Ridley Scott", "Original - DTS"})
        QVERIFY2(contenu.contains(QString::fromUtf8(attendu)), attendu);
    // One A4 sheet.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {fichier});
    QVERIFY(info.waitForFinished(30000));
    const QString i = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(i.contains(QStringLiteral("Pages:           1")), qPrintable(i));
    QVERIFY2(i.contains(QStringLiteral("(A4)")), qPrintable(i));
}

CV_TEST_MAIN(TestJaqDvdDblDessin)
#include "tst_jaqdvddbldessin.moc"
