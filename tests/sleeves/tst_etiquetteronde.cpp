// The round disc label drawn on the recording surface: the 116 mm disc and its 40 mm hole at
// the margins, the titles' sizes and narrowing lines by the number of films, the posters' places
// on both sides of the hole, the heading of a disc of more than four films, the lines above the
// hole and the free text.
#include "EtiquetteRonde.h"
#include "JaqDivXCommun.h"
#include "SurfaceEnregistree.h"
#include "TestMain.h"

#include <QtTest>

using namespace Jaquettes;
using cvtest::OperationDessin;
using cvtest::SurfaceEnregistree;
using Genre = cvtest::OperationDessin::Genre;

namespace {

// Both diameters are in twips, like the logged operations; half of D is 58 mm and half of Hd 20
// mm, as cercles checks.
constexpr double D = DiametreEtiquette;
constexpr double Hd = DiametreTrou;

QImage Image(int l, int h)
{
    QImage i(l, h, QImage::Format_RGB32);
    i.fill(Qt::darkRed);
    return i;
}

// Builds a label with n numbered films and its corner at 47 mm, 16 mm, so the disc's centre lies
// at 105 mm, 74 mm. The heading is filled in whatever n is, and disqueDePlusDeQuatreFilms relies
// on it.
DonneesEtiquette Etiquette(GenreEtiquette genre, int n, bool aligner = false)
{
    DonneesEtiquette d;
    d.genre = genre;
    // Seven distinct colours, entry i holding 0x10 * (i + 1), so a logged colour tells which entry
    // drew it: the 0x60 expected in cercles is entry 5.
    for (int i = 0; i <= 6; ++i)
        d.couleurs[size_t(i)] = 0x000010 * (i + 1);
    d.gauche = Mm(47);
    d.haut = Mm(16);
    d.aligner = aligner;
    for (int k = 1; k <= n; ++k) {
        FilmEtiquette f;
        f.trouve = true;
        f.titre = QStringLiteral("Titre %1").arg(k);
        f.titreVo = QStringLiteral("Original %1").arg(k);
        f.realisateurs = QStringLiteral("Jean-Pierre Melville");
        f.real = QStringLiteral("Jean-Pierre Melville");
        f.annee = QStringLiteral("1970");
        f.pays = QStringLiteral("FRA, ITA");
        f.duree = QStringLiteral("140");
        f.affiche = Image(300, 450);
        d.films.push_back(f);
    }
    d.entete = QStringLiteral("DVD Multi-titres");
    d.afficheMulti = Image(200, 300);
    return d;
}

bool Proche(double a, double b, double tolerance = 2) { return std::abs(a - b) <= tolerance; }

} // namespace

class TestEtiquetteRonde : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cercles();
    void titres_data();
    void titres();
    void affiches_data();
    void affiches();
    void disqueDePlusDeQuatreFilms();
    void lignesDuHaut();
};

void TestEtiquetteRonde::cercles()
{
    for (bool avec : {true, false}) {
        DonneesEtiquette d = Etiquette(GenreEtiquette::DivX, 1);
        d.cercles = avec;
        SurfaceEnregistree s;
        DessineEtiquetteRonde(s, d);
        const auto c = s.du(Genre::Cercle);
        QCOMPARE(c.size(), avec ? 2 : 0);
        if (!avec)
            continue;
        const QPointF centre(Mm(47) + D / 2, Mm(16) + D / 2);
        // The disc is drawn before its hole, so c[0] has the 58 mm radius and c[1] the 20 mm one.
        QVERIFY(Proche(c[0].twips.width() / 2, Mm(58)) && Proche(c[1].twips.width() / 2, Mm(20)));
        for (const OperationDessin &o : c) {
            QVERIFY(Proche(o.twips.center().x(), centre.x()) && Proche(o.twips.center().y(), centre.y()));
            QCOMPARE(o.couleur, Surface::couleurWindows(0x000060));
        }
    }
}

// pas is how much narrower, in twips, the line gets with each title going down. On a disc about
// 6576 twips wide, the sixth title at 800 a step has 6576 - 4800 = 1776 to fit in.
void TestEtiquetteRonde::titres_data()
{
    QTest::addColumn<int>("genre");
    QTest::addColumn<int>("films");
    QTest::addColumn<double>("taille");
    QTest::addColumn<double>("pas");
    // With one film the long title is also the first one, so 16 serves here as an upper bound and
    // not as an expected size.
    QTest::newRow("DivX, un film") << int(GenreEtiquette::DivX) << 1 << 16.0 << 1200.0;
    QTest::newRow("DivX, six films") << int(GenreEtiquette::DivX) << 6 << 9.0 << 800.0;
    QTest::newRow("disque, deux films") << int(GenreEtiquette::Disque) << 2 << 14.0 << 900.0;
    QTest::newRow("disque, quatre films") << int(GenreEtiquette::Disque) << 4 << 12.0 << 900.0;
}

void TestEtiquetteRonde::titres()
{
    QFETCH(int, genre);
    QFETCH(int, films);
    QFETCH(double, taille);
    QFETCH(double, pas);
    DonneesEtiquette d = Etiquette(GenreEtiquette(genre), films);
    // The last title is too long for its line: it shrinks by half points until it fits.
    d.films.back().titre = QStringLiteral("UN TITRE BEAUCOUP TROP LONG POUR TENIR SUR LA DERNIÈRE LIGNE");
    SurfaceEnregistree s;
    DessineEtiquetteRonde(s, d);
    const double cx = Mm(47) + D / 2;
    double yPrecedent = 0;
    for (int i = 1; i <= films; ++i) {
        const OperationDessin *t = s.texte(d.films[size_t(i - 1)].titre);
        QVERIFY2(t, qPrintable(s.journal()));
        QVERIFY(Proche(t->twips.center().x(), cx, 3));
        QVERIFY(t->twips.top() > yPrecedent);
        yPrecedent = t->twips.top();
        if (i < films) {
            QCOMPARE(t->taille, taille);
        } else {
            QVERIFY(t->taille < taille);
            QVERIFY(t->twips.width() <= D - i * pas);
            // Twice a multiple of half a point is a whole number, so the remainder is 0: 13.5
            // gives 27.
            QCOMPARE(std::fmod(t->taille * 2, 1.0), 0.0);
        }
    }
    // The first title starts under the hole.
    QVERIFY(s.texte(d.films[0].titre)->twips.top() >= Mm(16) + D / 2 + Hd / 2 + 100 - 1);
    // One or two films: the directors' line; more: the year and first director in brackets.
    QCOMPARE(s.texte(QStringLiteral("de ")) != nullptr, films <= 2);
    QCOMPARE(s.texte(QStringLiteral("(Original 1)")) != nullptr, films == 1);
}

// peintes counts the painted posters and aGauche those whose centre is left of the disc's centre;
// a poster painted twice counts twice.
void TestEtiquetteRonde::affiches_data()
{
    QTest::addColumn<int>("films");
    QTest::addColumn<bool>("aligner");
    QTest::addColumn<int>("peintes");
    QTest::addColumn<int>("aGauche");
    QTest::newRow("un film, des deux côtés du trou") << 1 << false << 2 << 1;
    // Two groups show the three posters on both sides of the hole, hence 6 with 3 on the left.
    // Aligned, they are painted once, 2 on the left and 1 on the right.
    QTest::newRow("trois films en deux groupes") << 3 << false << 6 << 3;
    QTest::newRow("trois films alignés") << 3 << true << 3 << 2;
    QTest::newRow("quatre films") << 4 << false << 4 << 2;
    QTest::newRow("six films") << 6 << false << 6 << 3;
}

void TestEtiquetteRonde::affiches()
{
    QFETCH(int, films);
    QFETCH(bool, aligner);
    QFETCH(int, peintes);
    QFETCH(int, aGauche);
    SurfaceEnregistree s;
    DessineEtiquetteRonde(s, Etiquette(GenreEtiquette::DivX, films, aligner));
    const auto images = s.du(Genre::Image);
    QCOMPARE(images.size(), peintes);
    const double cx = Mm(47) + D / 2;
    int gauche = 0;
    for (const OperationDessin &i : images) {
        // Every poster stands in the ring, clear of the hole, and inside the disc's square.
        const bool g = i.twips.center().x() < cx;
        gauche += g ? 1 : 0;
        // The hole spans 85 mm to 125 mm across, so a left poster must end by 85 mm and a right
        // one start from 125 mm, give or take one twip.
        QVERIFY2(g ? i.twips.right() <= cx - Hd / 2 + 1 : i.twips.left() >= cx + Hd / 2 - 1, qPrintable(i.enClair()));
        QVERIFY(i.twips.left() >= Mm(47) - 1 && i.twips.right() <= Mm(47) + D + 1);
        QVERIFY(i.twips.top() >= Mm(16) - 1 && i.twips.bottom() <= Mm(16) + D + 1);
    }
    QCOMPARE(gauche, aGauche);
}

// Past four films this kind of label gives the heading and a count instead of the titles, and two
// pictures in all. A DivX label with six films still lists its titles, as the table of titres
// shows.
void TestEtiquetteRonde::disqueDePlusDeQuatreFilms()
{
    SurfaceEnregistree s;
    DessineEtiquetteRonde(s, Etiquette(GenreEtiquette::Disque, 7));
    QVERIFY(s.texte(QStringLiteral("DVD Multi-titres")));
    QVERIFY(s.texte(QStringLiteral("(7 films)")));
    QVERIFY(!s.texte(QStringLiteral("Titre 1")));
    QCOMPARE(s.du(Genre::Image).size(), 2);
}

void TestEtiquetteRonde::lignesDuHaut()
{
    DonneesEtiquette d = Etiquette(GenreEtiquette::DivX, 2);
    // Counted in twips from the top margin: the first line's top is expected at 16 mm plus 100.
    d.hautLignes = 100;
    d.lignes = {{QStringLiteral("DivX"), Qt::cyan, 16, {}, false}, {QStringLiteral("Claude"), Qt::white, 8, {}, false}};
    d.texteLibre = true;
    d.libre = {QStringLiteral("  Bonne séance  "), Qt::black, 10, QStringLiteral("Times New Roman"), true};
    SurfaceEnregistree s;
    DessineEtiquetteRonde(s, d);
    const OperationDessin *divx = s.texte(QStringLiteral("DivX"));
    QVERIFY(divx);
    QVERIFY(Proche(divx->twips.top(), Mm(16) + 100));
    const OperationDessin *nom = s.texte(QStringLiteral("Claude"));
    // Lines are stacked without a gap: the second starts where the measured height of the first
    // ends, so its place depends on the font size of the line above.
    QVERIFY(nom && Proche(nom->twips.top(), divx->twips.bottom()));
    QCOMPARE(nom->taille, 8.0);
    // The free text is drawn without its outer blanks, and the search is exact, so it is looked up
    // trimmed.
    const OperationDessin *libre = s.texte(QStringLiteral("Bonne séance"));
    QVERIFY(libre);
    QVERIFY(libre->gras);
    QVERIFY(libre->twips.top() > nom->twips.bottom());
    QVERIFY(Proche(libre->twips.center().x(), Mm(47) + D / 2, 3));
}

CV_TEST_MAIN(TestEtiquetteRonde)
#include "tst_etiquetteronde.moc"
