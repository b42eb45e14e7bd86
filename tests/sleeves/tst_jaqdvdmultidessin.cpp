// The sleeve of a disc of video files drawn on the recording surface: the CD jewel case sheet
// centred on the page, the DVD keep case sheet of 272 × 182 mm, the rows of one to six films,
// the spine titles, the fold lines' colour and the posters' layouts on the front.
#include "JaqDivXCommun.h"
#include "JaqDvdMultiDessin.h"
#include "SurfaceEnregistree.h"
#include "TestMain.h"

#include <QtTest>

using namespace Jaquettes;
using cvtest::OperationDessin;
using cvtest::SurfaceEnregistree;
using Genre = cvtest::OperationDessin::Genre;

namespace {

const QSizeF A4Paysage(Cm(29.7), Cm(21));

// At 3780 dots per metre, 300 × 450 pixels measure about 7.9 × 11.9 cm, taller than the 5 and 10
// cm boxes of the front, so the posters have to be reduced.
QImage Image(int l, int h)
{
    QImage i(l, h, QImage::Format_RGB32);
    i.fill(Qt::darkBlue);
    i.setDotsPerMeterX(3780);
    i.setDotsPerMeterY(3780);
    return i;
}

// Builds a disc of n films whose title, year and running time carry the film's number: film 3 is
// "Film numéro 3", 1973, 103 minutes. Keep n to one digit, as 10 would give the year 19710.
DonneesMultiDivX Disque(int n, int disposition = 0)
{
    DonneesMultiDivX d;
    d.titreDisque = QStringLiteral("POLARS FRANÇAIS");
    for (int i = 3; i <= 10; ++i)
        d.couleurs[size_t(i)] = 0x000010 * i; // one red shade per slot
    for (int k = 1; k <= n; ++k) {
        FilmDisque f;
        f.titre = QStringLiteral("Film numéro %1").arg(k);
        f.pays = QStringLiteral("FRA");
        f.annee = QStringLiteral("197%1").arg(k);
        f.duree = QStringLiteral("10%1").arg(k);
        f.real = QStringLiteral("Jean-Pierre Melville");
        f.avec = QStringLiteral("Alain Delon, Bourvil, Yves Montand");
        d.films.push_back(f);
        // Posters go in step with the films, one per film at the same index.
        d.affiches.push_back(Image(300, 450));
    }
    d.disposition = disposition;
    d.nomUtilisateur = QStringLiteral("Claude");
    return d;
}

// The colour expected from entry i; it repeats the formula used in Disque, so the two must change
// together.
QColor Slot(int i) { return Surface::couleurWindows(0x000010 * i); }

bool Proche(double a, double b, double tolerance = 2) { return std::abs(a - b) <= tolerance; }

// Counts texts by their beginning, since the rest of a row's text differs from film to film.
int Commencant(const SurfaceEnregistree &s, const QString &debut)
{
    int n = 0;
    for (const QString &t : s.textes())
        if (t.startsWith(debut))
            ++n;
    return n;
}

} // namespace

class TestJaqDvdMultiDessin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void feuilleCD_data();
    void feuilleCD();
    void feuilleDVD_data();
    void feuilleDVD();
    void casesDesFilms_data();
    void casesDesFilms();
    void affichesFace_data();
    void affichesFace();
    void utilisateur();
    void touveTaille_data();
    void touveTaille();
};

void TestJaqDvdMultiDessin::feuilleCD_data()
{
    QTest::addColumn<int>("films");
    QTest::addColumn<int>("affichesFace");
    // A single film has its poster on the back row and none on the front, so one image is expected
    // in all; two films give 2 + 2 = 4, six give 12.
    QTest::newRow("un film: une ligne, pas d'affiche devant") << 1 << 0;
    QTest::newRow("deux films") << 2 << 2;
    QTest::newRow("six films") << 6 << 6;
}

void TestJaqDvdMultiDessin::feuilleCD()
{
    QFETCH(int, films);
    QFETCH(int, affichesFace);
    SurfaceEnregistree s;
    ImprimJaquetteCD(s, Disque(films), A4Paysage);
    // Front 12 cm and tray card 15 cm make 27 cm across, which leaves x0 = 1.35 cm and y0 = 4.5 cm
    // on the page.
    const double x0 = (Cm(29.7) - Cm(27)) / 2, y0 = (Cm(21) - Cm(12)) / 2;
    const auto cadres = s.du(Genre::Rectangle);
    // The count is checked first because the frames are then read by index, front before tray
    // card.
    QVERIFY2(cadres.size() == 2, qPrintable(s.journal()));
    QVERIFY(Proche(cadres[0].twips.left(), x0) && Proche(cadres[0].twips.top(), y0));
    QVERIFY(Proche(cadres[0].twips.width(), Cm(12)) && Proche(cadres[0].twips.height(), Cm(12)));
    QCOMPARE(cadres[0].couleur, Slot(3));
    QVERIFY(Proche(cadres[1].twips.left(), x0 + Cm(12)) && Proche(cadres[1].twips.width(), Cm(15)));
    QVERIFY(Proche(cadres[1].twips.height(), Cm(11.6)));
    QCOMPARE(cadres[1].couleur, Slot(4));
    // The two fold lines of the spines, in the tray card's colour.
    const auto plis = s.du(Genre::Ligne);
    QCOMPARE(plis.size(), 2);
    for (const OperationDessin &l : plis) {
        QCOMPARE(l.couleur, Slot(4));
        // The card runs from 12 to 27 cm, and the folds stand 0.6 cm inside its edges, at 12.6 and
        // 26.4 cm.
        QVERIFY(Proche(l.twips.left(), x0 + Cm(12.6)) || Proche(l.twips.left(), x0 + Cm(26.4)));
    }
    // One row per film, each with its back poster; the name on both spines, read upwards and
    // centred along the 11.6 cm of the spine.
    QCOMPARE(Commencant(s, QStringLiteral(" - Film numéro")), films);
    QCOMPARE(Commencant(s, QStringLiteral("Avec : ")), films);
    QCOMPARE(s.du(Genre::Image).size(), films + affichesFace);
    int tranches = 0;
    for (const OperationDessin &t : s.du(Genre::Texte)) {
        if (t.degres != 90)
            continue;
        ++tranches;
        QCOMPARE(t.texte, QStringLiteral("POLARS FRANÇAIS"));
        QCOMPARE(t.couleur, Slot(5));
        // Any x between the two spines would tell them apart; 20 cm falls well inside the back.
        const double gauche = t.twips.left() < x0 + Cm(20) ? x0 + Cm(12) : x0 + Cm(26.4);
        // For a turned text the record keeps the width and height it has unturned, from the point
        // where it starts. Its height then spreads to the right and its width upwards, so the
        // middle is at left + height / 2 and top - width / 2.
        QVERIFY(Proche(t.twips.left() + t.twips.height() / 2, gauche + Cm(0.3)));
        QVERIFY(Proche(t.twips.top() - t.twips.width() / 2, y0 + Cm(5.8)));
    }
    QCOMPARE(tranches, 2);
    // The name on the front and on the back, centred on each.
    const auto noms = s.du(Genre::Texte);
    int horizontaux = 0;
    for (const OperationDessin &t : noms)
        if (t.texte == QStringLiteral("POLARS FRANÇAIS") && t.degres == 0) {
            ++horizontaux;
            // The left edge decides the panel: before 12 cm it is the front, centred at 6 cm in
            // colour 6; otherwise the back, centred at 12.6 + 6.9 = 19.5 cm in colour 7.
            const bool face = t.twips.left() < x0 + Cm(12);
            const double centre = face ? x0 + Cm(6) : x0 + Cm(12.6) + Cm(6.9);
            QVERIFY(Proche(t.twips.center().x(), centre, 3));
            QCOMPARE(t.couleur, Slot(face ? 6 : 7));
        }
    QCOMPARE(horizontaux, 2);
}

void TestJaqDvdMultiDessin::feuilleDVD_data()
{
    QTest::addColumn<int>("films");
    QTest::newRow("un film") << 1;
    QTest::newRow("six films") << 6;
}

// No page size is passed, so positions count from the sheet's own corner and no x0 or y0 is added.
void TestJaqDvdMultiDessin::feuilleDVD()
{
    QFETCH(int, films);
    SurfaceEnregistree s;
    ImprimJaquetteDVDMulti(s, Disque(films));
    const auto cadres = s.du(Genre::Rectangle);
    QVERIFY2(cadres.size() == 3, qPrintable(s.journal()));
    // 272 × 182 mm from the page's corner, outlined in black.
    QVERIFY(Proche(cadres[0].twips.left(), 0) && Proche(cadres[0].twips.top(), 0));
    // In twips, 272 × 1440 / 25.4 = 15420 and 182 × 1440 / 25.4 = 10318.
    QVERIFY(Proche(cadres[0].twips.width(), 15420) && Proche(cadres[0].twips.height(), 10318));
    QCOMPARE(cadres[0].couleur, QColor(Qt::black));
    QCOMPARE(cadres[1].couleur, Slot(4));
    QCOMPARE(cadres[2].couleur, Slot(3));
    // The fold lines of the 13 mm spine, in the window's own "Affiche" colour.
    const auto plis = s.du(Genre::Ligne);
    QCOMPARE(plis.size(), 2);
    // The spine is centred: it starts at (272 - 13) / 2 = 129.5 mm, or 7342 twips, and ends at
    // 142.5 mm, or 8079.
    QVERIFY(Proche(plis[0].twips.left(), 7342) && Proche(plis[1].twips.left(), 8079));
    QCOMPARE(plis[0].couleur, Slot(4));
    QCOMPARE(plis[1].couleur, Slot(4));
    QCOMPARE(Commencant(s, QStringLiteral(" Film numéro")), films);
    QCOMPARE(Commencant(s, QStringLiteral("Réalisateur : ")), films);
    int tranches = 0;
    for (const OperationDessin &t : s.du(Genre::Texte))
        if (t.degres == 90) {
            ++tranches;
            // The text's height lies across the spine once turned, so left + height is its right
            // edge and must stay before the second fold.
            QVERIFY(t.twips.left() >= 7342 && t.twips.left() + t.twips.height() <= 8079 + 2);
            QVERIFY(Proche(t.twips.top() - t.twips.width() / 2, 10318 / 2.0));
            QCOMPARE(t.taille, 14.0);
        }
    QCOMPARE(tranches, 1);
    // Every poster of the front stands on the front panel, inside the sheet.
    for (const OperationDessin &i : s.du(Genre::Image))
        if (i.twips.left() > 8079) {
            QVERIFY2(i.twips.right() <= 15420 && i.twips.bottom() <= 10318, qPrintable(i.enClair()));
            QVERIFY(i.twips.top() >= 1150);
        }
}

void TestJaqDvdMultiDessin::casesDesFilms_data()
{
    QTest::addColumn<int>("films");
    QTest::addColumn<int>("code");
    // The first list gives boxes in film order, the second those of the layout's diagram. Mostly
    // they hold the same numbers, sorted in the second, but code 41 has its own diagram boxes, 11
    // to 14.
    QTest::addColumn<QList<int>>("cases");
    QTest::addColumn<QList<int>>("schema");
    QTest::newRow("deux") << 2 << 0 << QList<int>{9, 10} << QList<int>{9, 10};
    QTest::newRow("trois, code 0 comme 30") << 3 << 0 << QList<int>{0, 6, 5} << QList<int>{0, 5, 6};
    QTest::newRow("trois, 31") << 3 << 31 << QList<int>{2, 6, 3} << QList<int>{2, 3, 6};
    QTest::newRow("trois, 32") << 3 << 32 << QList<int>{7, 6, 8} << QList<int>{6, 7, 8};
    QTest::newRow("quatre, 41") << 4 << 41 << QList<int>{0, 2, 3, 5} << QList<int>{11, 12, 13, 14};
    QTest::newRow("cinq, 50") << 5 << 50 << QList<int>{0, 2, 6, 3, 5} << QList<int>{0, 2, 3, 5, 6};
    QTest::newRow("cinq, 51") << 5 << 51 << QList<int>{0, 1, 2, 3, 4} << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("six") << 6 << 0 << QList<int>{0, 1, 2, 3, 4, 5} << QList<int>{0, 1, 2, 3, 4, 5};
    // A lone film gets -1 for its box and an empty diagram, in line with the CD front that shows
    // no poster for it.
    QTest::newRow("un: aucune case") << 1 << 0 << QList<int>{-1} << QList<int>{};
}

void TestJaqDvdMultiDessin::casesDesFilms()
{
    QFETCH(int, films);
    QFETCH(int, code);
    QFETCH(QList<int>, cases);
    QFETCH(QList<int>, schema);
    // Kept in a local so that begin and end belong to the same container when the list is built.
    const auto c = CasesFilms(films, code);
    QCOMPARE(QList<int>(c.begin(), c.end()), cases);
    const auto sc = CasesDisposition(films, code);
    QCOMPARE(QList<int>(sc.begin(), sc.end()), schema);
}

void TestJaqDvdMultiDessin::affichesFace_data()
{
    QTest::addColumn<int>("films");
    QTest::addColumn<int>("code");
    // These match the box numbers of casesDesFilms: 0 to 2 fill the upper row, 3 to 5 the lower,
    // and 6 sits in the middle at (1, 0.5). Three films in boxes 0, 6, 5 thus form the diagonal.
    QTest::addColumn<QList<QPointF>>("places"); // offsets in columns and rows of the base
    QTest::newRow("quatre en carré") << 4 << 41 << QList<QPointF>{{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    QTest::newRow("trois en diagonale") << 3 << 0 << QList<QPointF>{{0, 0}, {1, 0.5}, {2, 1}};
    QTest::newRow("deux côte à côte") << 2 << 0 << QList<QPointF>{{0, 0}, {1, 0}};
}

void TestJaqDvdMultiDessin::affichesFace()
{
    QFETCH(int, films);
    QFETCH(int, code);
    QFETCH(QList<QPointF>, places);
    SurfaceEnregistree s;
    ImprimJaquetteCD(s, Disque(films, code), A4Paysage);
    const double x0 = (Cm(29.7) - Cm(27)) / 2, y0 = (Cm(21) - Cm(12)) / 2;
    // Column step: 12 / 2.2 = 5.45 cm for two films, 12 / 5 = 2.4 cm for code 41, 12 / 3.2 = 3.75
    // cm for the diagonal. With code 41 the second column has offset 2, so it stands 4.8 cm from
    // the first.
    const double pas = films == 2 ? Cm(12) / 2.2 : code == 41 ? Cm(12) / 5 : Cm(12) / 3.2;
    const double boite = films == 2 ? Cm(10) : Cm(5);
    const double extra = code == 41 ? 500 : 0;
    QList<OperationDessin> face;
    // The back rows have posters too; the left edge keeps those of the 12 cm front, in drawing
    // order, which must be the order of places.
    for (const OperationDessin &i : s.du(Genre::Image))
        if (i.twips.left() < x0 + Cm(12))
            face << i;
    QCOMPARE(face.size(), places.size());
    for (int k = 0; k < places.size(); ++k) {
        const OperationDessin &i = face[k];
        QVERIFY2(Proche(i.twips.left(), x0 + 400 + extra + places[k].x() * pas), qPrintable(i.enClair()));
        // Centred down a box of the row, rows 5 cm apart; a 300 × 450 poster is never enlarged.
        QVERIFY2(Proche(i.twips.top(), y0 + 800 + places[k].y() * Cm(5) + (boite - i.twips.height()) / 2),
                 qPrintable(i.enClair()));
        QVERIFY(i.twips.height() <= boite + 1);
    }
}

void TestJaqDvdMultiDessin::utilisateur()
{
    // Both states of the option are tried: unset, the name must be missing altogether; set, it
    // must stand 0.2 cm above the card's foot.
    for (bool coche : {false, true}) {
        DonneesMultiDivX d = Disque(3);
        d.utilisateur = coche;
        SurfaceEnregistree s;
        ImprimJaquetteCD(s, d, A4Paysage);
        const OperationDessin *nom = s.texte(QStringLiteral("Claude"));
        QCOMPARE(nom != nullptr, coche);
        if (nom) {
            const double y0 = (Cm(21) - Cm(12)) / 2;
            QVERIFY(Proche(nom->twips.bottom(), y0 + Cm(11.6) - Cm(0.2)));
            QCOMPARE(nom->couleur, Slot(10));
        }
    }
}

void TestJaqDvdMultiDessin::touveTaille_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("largeur");
    QTest::addColumn<double>("attendue");
    // Sizes are written as doubles because a row's value must have the very type its column was
    // declared with.
    QTest::newRow("tient à la taille de départ") << "Court" << Cm(12) << 24.0;
    QTest::newRow("jamais sous le minimum") << QString(200, QLatin1Char('M')) << 100.0 << TailleMinimale;
}

void TestJaqDvdMultiDessin::touveTaille()
{
    QFETCH(QString, texte);
    QFETCH(double, largeur);
    QFETCH(double, attendue);
    SurfaceEnregistree s;
    QCOMPARE(TouveTaille(s, texte, 24, largeur), attendue);
    // The size found must also be left set on the surface, so that a caller can draw at once.
    QCOMPARE(s.fontSize(), attendue);
    // A text that needs two steps comes out 4 points smaller.
    s.setFontSize(24);
    const QString t = QStringLiteral("Un titre de disque assez long");
    // The width midway between those at 22 and 20 points is too narrow for 22 and enough for 20,
    // so the search goes 24, 22, 20. Measuring leaves the surface at 20, yet the search has to
    // start from the 24 it is given.
    const double a22 = [&] { s.setFontSize(22); return s.textWidth(t); }();
    const double a20 = [&] { s.setFontSize(20); return s.textWidth(t); }();
    QCOMPARE(TouveTaille(s, t, 24, (a22 + a20) / 2), 20.0);
}

CV_TEST_MAIN(TestJaqDvdMultiDessin)
#include "tst_jaqdvdmultidessin.moc"
