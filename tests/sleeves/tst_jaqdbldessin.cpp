// The two-film tape sleeve drawings on the recording surface, against the layout's figures:
// the landscape sheet (faces, spine, titles written upwards, tape number or reel, the line
// under each face, the posters-only faces) and the portrait sheet (panels, spine band, small
// posters laid on their side, the user's name written downwards); the tape's text as the
// sleeves print it.
#include "BaseBuilder.h"
#include "JaqDblDessin.h"
#include "JaqDblFilms.h"
#include "SurfaceEnregistree.h"
#include "TestMain.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace Jaquettes;
using cvtest::OperationDessin;
using Genre = cvtest::OperationDessin::Genre;

namespace {

// Positions are in twips, and the drawing cuts scaled figures to whole numbers, so the default
// allows a gap of one twip, bounds included.
bool Proche(double a, double b, double tolerance = 1.0)
{
    return std::abs(a - b) <= tolerance;
}

// Words are numbered from mot000 and all have the same length up to 1000 words. Wherever the text
// is wrapped, each line starts with "mot", which lets the drawing tests count the summary lines by
// that prefix.
QString Resume(int mots)
{
    QStringList l;
    for (int i = 0; i < mots; ++i)
        l << QStringLiteral("mot%1").arg(i, 3, 10, QLatin1Char('0'));
    return l.join(QLatin1Char(' '));
}

} // namespace

// initTestCase() builds one base and reads two films from it; the later tests reuse them without
// rebuilding. The drawing tests send them to a recording surface, then look up the recorded
// operations by kind, colour, text and position. m_dir is declared before m_base, so the base is
// destroyed before its folder is removed.
class TestJaqDblDessin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void texteCassette_data();
    void texteCassette();
    void paysage_data();
    void paysage();
    void paysageNumeroEtLigneDuBas_data();
    void paysageNumeroEtLigneDuBas();
    void paysageAffichesSeules();
    void portrait_data();
    void portrait();

private:
    OptionsJaqDbl options() const;
    QTemporaryDir m_dir;
    QString m_images;
    std::unique_ptr<cvtest::BaseBuilder> m_base;
    FilmJaquette m_alien, m_brazil;
};

void TestJaqDblDessin::initTestCase()
{
    // File names are appended directly to this path, hence the final slash.
    m_images = m_dir.filePath(QStringLiteral("images")) + QLatin1Char('/');
    QDir().mkpath(m_images);
    // The 2:3 shape matters: paysageAffichesSeules() computes the fitted size from it, and
    // portrait() tells a turned poster by its being wider than high.
    QImage affiche(200, 300, QImage::Format_RGB32);
    affiche.fill(Qt::darkGreen);
    QVERIFY(affiche.save(m_images + QStringLiteral("alien.png")));
    QVERIFY(affiche.save(m_images + QStringLiteral("photo.png")));
    // Neither film record names this file. BRAZIL has no affiche field, yet the drawings are
    // expected to show a picture for it.
    QVERIFY(affiche.save(m_images + QStringLiteral("MOVET.BMP"), "BMP"));
    m_base = std::make_unique<cvtest::BaseBuilder>(m_dir.filePath(QStringLiteral("BDD_Test.mdb")));
    // Title and director are stored in the base's own form, "ALIEN (1979)" and "Scott, Ridley";
    // the checks below expect them read back as "ALIEN" and "Ridley Scott".
    m_base->film(QStringLiteral("ALIEN (1979)"),
                 {{"annee", QStringLiteral("1979")}, {"genre", QStringLiteral("Science-fiction")}, {"genre2", QStringLiteral("Horreur")},
                  {"real", QStringLiteral("Scott, Ridley")}, {"real2", QStringLiteral("Autre, Jean")}, {"pays", QStringLiteral("USA")},
                  {"duree", QStringLiteral("117")}, {"k7", QStringLiteral("3")}, {"muet", QStringLiteral("1")},
                  {"resume", Resume(120)}, {"affiche", QStringLiteral("alien.png")}, {"photo1", QStringLiteral("photo.png")}});
    m_base->film(QStringLiteral("BRAZIL"), {{"annee", QStringLiteral("1985")}, {"k7", QStringLiteral("2")}, {"coulnb", true}});
    // The codes come back as words in texteCassette_data(): source 1, system 1, formats 0 and
    // stereo 5 give "Copie - Pal - VHS - Mono".
    m_base->k7(QStringLiteral("ALIEN (1979)"), QStringLiteral("1"), 12,
               {{"source", QStringLiteral("1")}, {"system", QStringLiteral("1")}, {"formats", QStringLiteral("0")},
                {"stereo", QStringLiteral("5")}, {"ld", QStringLiteral("0")}, {"achat", QStringLiteral("Janvier 1980")}});
    // BRAZIL has two tapes with different numbers, 3 and 12. Its k7 field is 2, so a numSupport of
    // 12 proves that the second one was picked.
    m_base->k7(QStringLiteral("BRAZIL"), QStringLiteral("1"), 3, {{"source", QStringLiteral("0")}, {"system", QStringLiteral("0")},
               {"formats", QStringLiteral("0")}, {"stereo", QStringLiteral("0")}, {"ld", QStringLiteral("0")}});
    m_base->k7(QStringLiteral("BRAZIL"), QStringLiteral("2"), 12,
               {{"source", QStringLiteral("2")}, {"system", QStringLiteral("2")}, {"formats", QStringLiteral("1")},
                {"stereo", QStringLiteral("0")}, {"ld", QStringLiteral("1")}, {"prix", QStringLiteral("12")},
                {"repaint", QStringLiteral("1")}});
    m_alien = LitFilmCassette(m_base->db(), QStringLiteral("ALIEN (1979)"), m_images, true, true);
    m_brazil = LitFilmCassette(m_base->db(), QStringLiteral("BRAZIL"), m_images, false, true);
    QCOMPARE(m_alien.titre, QStringLiteral("ALIEN"));
    QCOMPARE(m_alien.version, QStringLiteral("Version Originale"));
    QCOMPARE(m_alien.realisateur, QStringLiteral("Ridley Scott"));
    QVERIFY(m_alien.muet);
    QCOMPARE(QFileInfo(m_alien.photo1).fileName(), QStringLiteral("photo.png"));
    QVERIFY(m_alien.photo2.isEmpty());
    QVERIFY(m_brazil.colorise);
    QCOMPARE(m_brazil.numSupport, QStringLiteral("12"));
}

// Each box gets a pure colour of its own, by which the tests find it again among the recorded
// operations. Red is in the low byte, so 0x0000FF is red and 0xFF0000 blue, the reverse of Qt's
// usual RGB order. Later entries of couleurs are not colours but switches, set by the tests: 15
// for the tape number, 16 for the tape's text, 20 for the small posters.
OptionsJaqDbl TestJaqDblDessin::options() const
{
    OptionsJaqDbl o;
    o.couleurs[0] = 0x0000FF; // spine box, red
    o.couleurs[2] = 0x00FF00; // left / upper face box, green
    o.couleurs[4] = 0xFF0000; // right / lower face box, blue
    o.utilisateur = QStringLiteral("Léa Martin");
    o.bobine = QImage(48, 48, QImage::Format_RGB32);
    o.bobine.fill(Qt::gray);
    return o;
}

// coupure chooses what stands before price and date: a "!" marking a line break, or a dash. The
// spaces around a missing price stay, hence two spaces after "VN!" and three after "VN -".
void TestJaqDblDessin::texteCassette_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("coupure");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("numero");
    QTest::newRow("paysage: coupure") << "ALIEN (1979)" << "1" << true << "Copie - Pal - VHS - Mono - VN!  Janvier 1980" << "12";
    QTest::newRow("portrait: tiret") << "ALIEN (1979)" << "1" << false << "Copie - Pal - VHS - Mono - VN -   Janvier 1980" << "12";
    // The price of 12 fills the gap left blank in the other rows. BRAZIL's tapes set no achat
    // above, so the date expected here does not come from those calls.
    QTest::newRow("version d'origine: sa cassette") << "BRAZIL" << "2" << false << "TV - Ntsc - SVHS - Hifi Stéréo - VL -  12 € Janvier 1980" << "12";
    QTest::newRow("version française") << "BRAZIL" << "1" << false << "Originale - Secam - VHS - Hifi Stéréo - VN -   Janvier 1980" << "3";
    // No tape has id 0: text and number both come back empty.
    QTest::newRow("aucune version") << "BRAZIL" << "0" << false << "" << "";
}

void TestJaqDblDessin::texteCassette()
{
    QFETCH(QString, titre);
    QFETCH(QString, version);
    QFETCH(bool, coupure);
    QFETCH(QString, texte);
    QFETCH(QString, numero);
    const InfosCassette c = RecupInfosCassette(m_base->db(), titre, version, coupure);
    QCOMPARE(c.texte, texte);
    QCOMPARE(c.numero, numero);
}

void TestJaqDblDessin::paysage_data()
{
    QTest::addColumn<double>("zoom");
    // Copied into couleurs[20], where the sense is inverted: 0 draws the small posters, 1 leaves
    // them out.
    QTest::addColumn<int>("affichettes");
    QTest::newRow("100 %, affichettes") << 1.0 << 0;
    QTest::newRow("92 %, pas d'affichettes") << 0.92 << 1;
    QTest::newRow("aperçu") << 0.30 << 0;
}

void TestJaqDblDessin::paysage()
{
    QFETCH(double, zoom);
    QFETCH(int, affichettes);
    const double z = zoom;
    OptionsJaqDbl o = options();
    o.couleurs[20] = affichettes;
    cvtest::SurfaceEnregistree s;
    // BRAZIL is entry 0 and ALIEN entry 1. The last argument is false only for the 0.30 row;
    // comparing the doubles exactly works because both come from the same literal.
    ImprimJaquetteK7Paysage(s, o, m_brazil, m_alien, z, z != 0.30);
    const auto cadres = s.du(Genre::Rectangle);
    // The first rectangle recorded has to be the outline of the whole sheet, so the drawing order
    // counts here.
    QVERIFY2(Proche(cadres[0].twips.width(), 15750 * z) && Proche(cadres[0].twips.height(), 11400 * z), qPrintable(cadres[0].enClair()));
    // The origin is rounded while the offsets added to it are cut down. At 0.92 it is 92, and the
    // left face starts at 92 + 1104 = 1196 and ends at 92 + 9568 = 9660.
    const double y0 = std::nearbyint(100 * z);
    // Left face (entry 1, ALIEN) and right face (entry 0, BRAZIL).
    QList<OperationDessin> gauche, droite;
    for (const OperationDessin &c : cadres) {
        if (c.couleur == QColor(Qt::green))
            gauche << c;
        if (c.couleur == QColor(Qt::blue))
            droite << c;
    }
    QCOMPARE(gauche.size(), 1);
    QCOMPARE(droite.size(), 1);
    QVERIFY2(Proche(gauche[0].twips.left(), std::floor(100 * z)) && Proche(gauche[0].twips.top(), y0 + std::floor(1200 * z))
                 && Proche(gauche[0].twips.bottom(), y0 + std::floor(10400 * z)),
             qPrintable(gauche[0].enClair()));
    QVERIFY2(Proche(droite[0].twips.left(), std::floor(8900 * z) + std::floor(100 * z)), qPrintable(droite[0].enClair()));
    // The spine box: its top by the small posters' option.
    double haut = 1e9;
    // The spine box is drawn as separate lines, so its top is the smallest y among the red ones.
    // Should none be drawn, haut stays at 1e9 and the check below fails.
    for (const OperationDessin &l : s.du(Genre::Ligne))
        if (l.couleur == QColor(Qt::red))
            haut = std::min(haut, std::min(l.twips.top(), l.twips.bottom()));
    // At full size the top is at 3100 under the small posters, against 350 without them.
    QVERIFY2(Proche(haut, std::floor((affichettes == 0 ? 3000 : 250) * z) + y0), qPrintable(QString::number(haut)));
    // Titles upwards, entry 0 in the first column, both at one size.
    // The list is held here: the pointers below must outlive the loop.
    const QList<OperationDessin> textes = s.du(Genre::Texte);
    const OperationDessin *a = nullptr, *b = nullptr;
    for (const OperationDessin &t : textes) {
        if (t.degres == 90 && t.texte == QStringLiteral("BRAZIL"))
            a = &t;
        if (t.degres == 90 && t.texte == QStringLiteral("ALIEN"))
            b = &t;
    }
    QVERIFY(a && b);
    QVERIFY(a->twips.left() < b->twips.left());
    QCOMPARE(a->taille, b->taille);
    QVERIFY(Proche(a->twips.top(), std::floor(10350 * z) + y0));
    // 7050 and 8550 are the sides of the spine, 1500 twips apart; both title columns must start
    // between them.
    QVERIFY(a->twips.left() > 7050 * z && b->twips.left() < 8550 * z);
    // Small posters on the spine, the right face's film above.
    int petites = 0;
    // Only images lying wholly within the spine's width and starting above 3000 count, which keeps
    // out the face posters and the reel at the bottom.
    for (const OperationDessin &i : s.du(Genre::Image))
        if (i.twips.left() >= 7050 * z - 1 && i.twips.right() <= 8550 * z + 1 && i.twips.top() < 3000 * z)
            ++petites;
    QCOMPARE(petites, affichettes == 0 ? 2 : 0);
    // The record: version line, first director only, silent film, summary lines.
    const QStringList t = s.textes();
    QVERIFY(t.contains(QStringLiteral("Version Originale")));
    QVERIFY(t.contains(QStringLiteral("Ridley Scott")));
    QVERIFY(t.contains(QStringLiteral("Science-fiction muet en couleurs")));
    QVERIFY(t.contains(QStringLiteral(" colorisé")));
    int lignesResume = 0;
    for (const QString &x : t)
        if (x.startsWith(QStringLiteral("mot")))
            ++lignesResume;
    // The preview stops at exactly 11 summary lines; a real print must go beyond that with the
    // same 120 words.
    if (z == 0.30)
        QCOMPARE(lignesResume, 11);
    else
        QVERIFY2(lignesResume > 11, qPrintable(QString::number(lignesResume)));
}

// Number box and reel exclude each other, so boite false also means that one reel is expected. A
// custom sleeve overrides both switches: its row sets them to 1 and still expects the reel and the
// user's name.
void TestJaqDblDessin::paysageNumeroEtLigneDuBas_data()
{
    QTest::addColumn<int>("numeroK7");
    QTest::addColumn<int>("infos");
    QTest::addColumn<bool>("personnalisee");
    QTest::addColumn<bool>("boite");
    QTest::addColumn<QStringList>("basDeFace");
    QTest::newRow("numéro et utilisateur") << 1 << 0 << false << true << QStringList{"Léa Martin"};
    // The text is split at the break mark, which is not printed itself; the second line keeps the
    // space that precedes the price.
    QTest::newRow("bobine et infos sur deux lignes") << 0 << 1 << false << false
                                                     << QStringList{"TV - Ntsc - SVHS - Hifi Stéréo - VL", " 12 € Janvier 1980"};
    QTest::newRow("personnalisée: ni numéro ni infos") << 1 << 1 << true << false << QStringList{"Léa Martin"};
}

void TestJaqDblDessin::paysageNumeroEtLigneDuBas()
{
    QFETCH(int, numeroK7);
    QFETCH(int, infos);
    QFETCH(bool, personnalisee);
    QFETCH(bool, boite);
    QFETCH(QStringList, basDeFace);
    OptionsJaqDbl o = options();
    o.couleurs[15] = numeroK7;
    o.couleurs[16] = infos;
    o.personnalisee = personnalisee;
    cvtest::SurfaceEnregistree s;
    // BRAZIL is on both faces, so number and tape text are the same whichever entry the drawing
    // takes them from.
    ImprimJaquetteK7Paysage(s, o, m_brazil, m_brazil, 1.0, true);
    // The lookup must match the whole text: the reel row prints " 12 € Janvier 1980" and still
    // expects no "12".
    const OperationDessin *n = s.texte(QStringLiteral("12"));
    QCOMPARE(n != nullptr, boite);
    int noirs = 0;
    // The limit of 10000 leaves only the foot of the sheet, where the sole black frame is the box
    // around the number.
    for (const OperationDessin &c : s.du(Genre::Rectangle))
        if (c.couleur == QColor(Qt::black) && c.twips.top() > 10000)
            ++noirs;
    QCOMPARE(noirs, boite ? 1 : 0);
    int bobines = 0;
    for (const OperationDessin &i : s.du(Genre::Image))
        if (i.twips.top() >= 10600 - 1)
            ++bobines;
    QCOMPARE(bobines, boite ? 0 : 1);
    // At full size the faces end at 10500, so a line starting at 10600 stands clear below them.
    for (const QString &ligne : basDeFace) {
        const OperationDessin *l = s.texte(ligne);
        QVERIFY2(l, qPrintable(ligne + QStringLiteral(" | ") + s.textes().join(QLatin1Char('|'))));
        QVERIFY(l->twips.top() >= 10600 - 1);
    }
}

void TestJaqDblDessin::paysageAffichesSeules()
{
    OptionsJaqDbl o = options();
    o.affichesSeules = true;
    o.resumeInfos = true;
    // Without the small posters the image count below stays at three; the spine would otherwise
    // add two.
    o.couleurs[20] = 1;
    cvtest::SurfaceEnregistree s;
    ImprimJaquetteK7Paysage(s, o, m_brazil, m_alien, 1.0, true);
    const auto images = s.du(Genre::Image);
    QCOMPARE(images.size(), 3); // two faces and the reel
    // A 2:3 poster fitted into 6100 x 8700, centred in 6300 x 8800 from (200, 1300) past the origins.
    const OperationDessin &a = images[0];
    // The height is the tighter limit: 8700 / 300 = 29 against 6100 / 200 = 30.5, so the width is
    // 200 x 29 = 5800.
    QVERIFY2(Proche(a.twips.width(), 5800, 1) && Proche(a.twips.height(), 8700, 1), qPrintable(a.enClair()));
    // The centre falls at x 3350 and y 5800, on the left face, whose poster is thus the first
    // image drawn.
    QVERIFY(Proche(a.twips.center().x(), 200 + 3150, 1) && Proche(a.twips.center().y(), 100 + 1300 + 4400, 1));
    // The posters-only sheet drops the genre but keeps the year, in a line at y 10200, under the
    // poster.
    QVERIFY(!s.textes().contains(QStringLiteral("Genre : ")));
    QVERIFY(s.textes().contains(QStringLiteral("Année : ")));
    QVERIFY(s.texte(QStringLiteral("Année : "))->twips.top() == 10100 + 100);
}

void TestJaqDblDessin::portrait_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("affichettes");
    QTest::newRow("100 %, affichettes") << 1.0 << 0;
    QTest::newRow("96 %, pas d'affichettes") << 0.96 << 1;
}

void TestJaqDblDessin::portrait()
{
    QFETCH(double, zoom);
    QFETCH(int, affichettes);
    const double z = zoom;
    OptionsJaqDbl o = options();
    o.couleurs[20] = affichettes;
    o.couleurs[15] = 1;
    cvtest::SurfaceEnregistree s;
    ImprimJaquetteK7Portrait(s, o, m_brazil, m_alien, z, true);
    const auto cadres = s.du(Genre::Rectangle);
    // Same sheet as the landscape one with width and height exchanged.
    QVERIFY2(Proche(cadres[0].twips.width(), 11400 * z) && Proche(cadres[0].twips.height(), 15750 * z), qPrintable(cadres[0].enClair()));
    // Ys is the top of the spine band, below the upper panel. At 0.96 the figures are X0 = 960, Y0
    // = 48 and Ys = 48 + 6720 = 6768.
    const double X0 = std::nearbyint(1000 * z), Y0 = std::nearbyint(50 * z), Ys = Y0 + std::floor(7000 * z);
    QList<OperationDessin> haut, bas;
    for (const OperationDessin &c : cadres) {
        if (c.couleur == QColor(Qt::green))
            haut << c;
        if (c.couleur == QColor(Qt::blue))
            bas << c;
    }
    QCOMPARE(haut.size(), 1);
    QCOMPARE(bas.size(), 1);
    QVERIFY2(Proche(haut[0].twips.left(), X0) && Proche(haut[0].twips.top(), Y0) && Proche(haut[0].twips.width(), std::floor(10000 * z)),
             qPrintable(haut[0].enClair()));
    // At full size the band runs from 7050 to 8550, and the lower panel starts at 9050.
    QVERIFY2(Proche(bas[0].twips.top(), std::nearbyint(9050 * z)), qPrintable(bas[0].enClair()));
    // The spine band's length by the small posters' option.
    double droite = 0;
    // The band is made of lines too; its right end is the largest x among the red ones.
    for (const OperationDessin &l : s.du(Genre::Ligne))
        if (l.couleur == QColor(Qt::red))
            droite = std::max(droite, std::max(l.twips.left(), l.twips.right()));
    // With small posters the band stops at 8200 at full size, leaving them room on its right;
    // without them it goes on to 11200.
    QVERIFY2(Proche(droite, X0 + std::floor((affichettes == 1 ? 10200 : 7200) * z)), qPrintable(QString::number(droite)));
    // Spine titles across the band, entry 0 above, the year left out when asked.
    const OperationDessin *a = s.texte(QStringLiteral("BRAZIL"));
    const OperationDessin *b = s.texte(QStringLiteral("ALIEN"));
    QVERIFY(a && b && a->twips.top() < b->twips.top());
    // The 50 twip margin is not scaled: at 0.96 a scaled one would be 48, outside the tolerance of
    // 1.
    QVERIFY(a->twips.top() > Ys && Proche(a->twips.left(), X0 + 50));
    // Small posters laid on their side at the band's right (BRAZIL's is the default picture).
    int couchees = 0;
    // The pictures saved by initTestCase() are upright, so a recorded image wider than high has
    // been turned before drawing.
    for (const OperationDessin &i : s.du(Genre::Image))
        if (i.twips.top() > Ys - 1 && i.twips.bottom() < Ys + 1500 * z + 1 && i.twips.left() > 7000 * z)
            couchees += i.image.width() > i.image.height() ? 1 : 0;
    QCOMPARE(couchees, affichettes == 0 ? 2 : 0);
    // The user's name written downwards beside each panel; the tape number in its box.
    int noms = 0;
    // 800 lies left of the panels, which start at 1000. Text, angle and position are tested
    // together so that no other printing of the name is counted.
    for (const OperationDessin &t : s.du(Genre::Texte))
        if (t.texte == QStringLiteral("Léa Martin") && t.degres == 270 && Proche(t.twips.left(), std::nearbyint(800 * z)))
            ++noms;
    QCOMPARE(noms, 2);
    const OperationDessin *n = s.texte(QStringLiteral("12"));
    QVERIFY(n && n->degres == 270);
    int lignesResume = 0;
    for (const QString &x : s.textes())
        if (x.startsWith(QStringLiteral("mot")))
            ++lignesResume;
    // Unlike the landscape sheet, the portrait one gives the same number of summary lines at both
    // zooms tested.
    QCOMPARE(lignesResume, 6);
    // "muet" is left out here, although the landscape sheet prints it for the same film.
    QVERIFY(s.textes().contains(QStringLiteral("Science-fiction en couleurs")));
}

CV_TEST_MAIN(TestJaqDblDessin)
#include "tst_jaqdbldessin.moc"
