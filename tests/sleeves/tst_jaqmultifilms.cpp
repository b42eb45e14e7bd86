// The films and colours of the sleeves of three to twelve films, without their window: which
// slot each swatch edits under the placements, the place a drop on the preview gives, the film
// order by one step or by a drop, the titles read from the opener's entries, and each film's
// support data read from a real base.
#include "BaseBuilder.h"
#include "Database.h"
#include "JaqMultiCouleurs.h"
#include "JaqMultiFilms.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Jaquettes;

// Qt Test runs each private slot once for every row that its _data twin adds, pairing the two by
// name, so a renamed method must keep its _data partner in step. The tables call free functions
// that compute slots, places and orders from plain values, with no widget involved. The support
// test alone needs disk: it writes a small base into the temporary directory and reads it back
// through the same call for each row.
class TestJaqMultiFilms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void slotsNuanciers_data();
    void slotsNuanciers();
    void placesDepot_data();
    void placesDepot();
    void deplaceVersPlace_data();
    void deplaceVersPlace();
    void deplaceDUnCran_data();
    void deplaceDUnCran();
    void titresChoisis();
    void supports_data();
    void supports();

private:
    // A member rather than a local, so the directory outlives every data row; QTemporaryDir
    // removes it with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
};

// Swatches 0, 5 and 10 belong to neither side and keep their number under each placement. The
// others keep it while their side is at the top and move to the 20s when it is at the bottom: 20
// to 24 for the left side, 25 to 29 for the right.
void TestJaqMultiFilms::slotsNuanciers_data()
{
    QTest::addColumn<int>("nuancier");
    QTest::addColumn<int>("hautHaut");  // both sides "en haut"
    QTest::addColumn<int>("basBas");    // both sides "en bas"
    QTest::addColumn<int>("gaucheBas"); // left "en bas", right "en haut"
    QTest::newRow("0 cadre des titres verticaux") << 0 << 0 << 0 << 0;
    QTest::newRow("1 gauche titre") << 1 << 1 << 20 << 20;
    QTest::newRow("2 gauche fiche") << 2 << 2 << 21 << 21;
    // A right-hand swatch follows the right side alone: 3 becomes 25 when both sides are at the
    // bottom, but stays 3 when only the left one is.
    QTest::newRow("3 droite titre") << 3 << 3 << 25 << 3;
    QTest::newRow("4 droite fiche") << 4 << 4 << 26 << 4;
    QTest::newRow("5 texte des titres verticaux") << 5 << 5 << 5 << 5;
    QTest::newRow("6 gauche titre horizontal") << 6 << 6 << 22 << 22;
    QTest::newRow("7 gauche rubrique") << 7 << 7 << 23 << 23;
    QTest::newRow("8 gauche données") << 8 << 8 << 24 << 24;
    QTest::newRow("9 droite titre horizontal") << 9 << 9 << 27 << 9;
    QTest::newRow("10 utilisateur / infos") << 10 << 10 << 10 << 10;
    QTest::newRow("11 droite rubrique") << 11 << 11 << 28 << 11;
    QTest::newRow("12 droite données") << 12 << 12 << 29 << 12;
    // The last swatch is 12, so 13 gives -1 rather than a slot.
    QTest::newRow("13 n'existe pas") << 13 << -1 << -1 << -1;
}

void TestJaqMultiFilms::slotsNuanciers()
{
    QFETCH(int, nuancier);
    QFETCH(int, hautHaut);
    QFETCH(int, basBas);
    QFETCH(int, gaucheBas);
    // The second argument is true when the left side is at the top, the third when the right side
    // is; swapping them would break the mixed case below.
    QCOMPARE(SlotNuancier(nuancier, true, true), hautHaut);
    QCOMPARE(SlotNuancier(nuancier, false, false), basBas);
    QCOMPARE(SlotNuancier(nuancier, false, true), gaucheBas);
}

void TestJaqMultiFilms::placesDepot_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("place");
    // A box of 320 x 230 pixels: middle lines at x 160 and y 115.
    QTest::newRow("droite haut") << QPointF(300, 10) << 1;
    QTest::newRow("droite bas") << QPointF(161, 200) << 2;
    // The horizontal middle line counts as the lower half: y 115 gives place 2, while 114.5 on the
    // left still gives place 3.
    QTest::newRow("droite sur la ligne du milieu") << QPointF(200, 115) << 2;
    QTest::newRow("gauche haut") << QPointF(10, 114.5) << 3;
    QTest::newRow("gauche bas") << QPointF(159, 229) << 4;
    // The vertical middle line belongs to neither side, so x 160 gives 0, no place, whereas 161 is
    // already on the right and 159 on the left.
    QTest::newRow("sur la ligne verticale") << QPointF(160, 50) << 0;
}

void TestJaqMultiFilms::placesDepot()
{
    QFETCH(QPointF, point);
    QFETCH(int, place);
    QCOMPARE(PlaceDepot(QSizeF(320, 230), point), place);
}

// Places count from 1 and the returned row from 0, so a film dropped on place 3 ends at row 2. The
// film is taken out and reinserted, and those between shift by one; it does not swap with the film
// it lands on.
void TestJaqMultiFilms::deplaceVersPlace_data()
{
    QTest::addColumn<QStringList>("avant");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<int>("place");
    QTest::addColumn<QStringList>("apres");
    QTest::addColumn<int>("ligne");
    const QStringList quatre{"A", "B", "C", "D"};
    const QStringList trois{"A", "B", "C"};
    QTest::newRow("premier film en bas à gauche") << quatre << "A" << 4 << QStringList{"B", "C", "D", "A"} << 3;
    QTest::newRow("dernier film en haut à droite") << quatre << "D" << 1 << QStringList{"D", "A", "B", "C"} << 0;
    // A drop that changes nothing still returns the film's row, here 1; -1 is kept for a refused
    // drop.
    QTest::newRow("film sur sa propre place") << quatre << "B" << 2 << quatre << 1;
    // With three films, place 4 lies past the end and is brought back to the last row, 2.
    QTest::newRow("trois films: place 4 le met au bout") << trois << "A" << 4 << QStringList{"B", "C", "A"} << 2;
    QTest::newRow("trois films: le dernier sur la place 4") << trois << "C" << 4 << trois << 2;
    // A text that is not in the list gives -1 and leaves the order untouched.
    QTest::newRow("texte étranger refusé") << quatre << "Z" << 1 << quatre << -1;
    QTest::newRow("douze films: sur la place 3") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}
                                                 << "12" << 3
                                                 << QStringList{"1", "2", "12", "3", "4", "5", "6", "7", "8", "9", "10", "11"} << 2;
}

void TestJaqMultiFilms::deplaceVersPlace()
{
    QFETCH(QStringList, avant);
    QFETCH(QString, titre);
    QFETCH(int, place);
    QFETCH(QStringList, apres);
    QFETCH(int, ligne);
    QStringList l = avant;
    // The list is changed in place, so both the returned row and the resulting order are checked.
    QCOMPARE(DeplaceVersPlace(l, titre, place), ligne);
    QCOMPARE(l, apres);
}

// A sens of 1 moves the film down and -1 up, by exchange with its neighbour. A move past either
// end, or from row -1, returns -1 and leaves the list as it was.
void TestJaqMultiFilms::deplaceDUnCran_data()
{
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("sens");
    QTest::addColumn<QStringList>("apres");
    QTest::addColumn<int>("nouvelle");
    QTest::newRow("descend") << 0 << 1 << QStringList{"B", "A", "C"} << 1;
    QTest::newRow("monte") << 2 << -1 << QStringList{"A", "C", "B"} << 1;
    QTest::newRow("le premier ne monte pas") << 0 << -1 << QStringList{"A", "B", "C"} << -1;
    QTest::newRow("le dernier ne descend pas") << 2 << 1 << QStringList{"A", "B", "C"} << -1;
    QTest::newRow("aucune ligne choisie") << -1 << 1 << QStringList{"A", "B", "C"} << -1;
}

void TestJaqMultiFilms::deplaceDUnCran()
{
    QFETCH(int, ligne);
    QFETCH(int, sens);
    QFETCH(QStringList, apres);
    QFETCH(int, nouvelle);
    QStringList l{"A", "B", "C"};
    QCOMPARE(DeplaceDUnCran(l, ligne, sens), nouvelle);
    QCOMPARE(l, apres);
}

void TestJaqMultiFilms::titresChoisis()
{
    // Thirteen entries, so that films 1 to 12 use their own number as index. Entry 0 holds a
    // marker that must never come out as a title.
    std::array<QString, 13> t;
    t[0] = QStringLiteral("*");
    t[1] = QStringLiteral("A");
    t[3] = QStringLiteral(" C ");
    t[4] = QStringLiteral("D");
    t[6] = QStringLiteral("F");
    // Reading stops at the film count: with 4, entry 6 is ignored even though it is filled. Empty
    // entry 2 is skipped without leaving a gap, and " C " loses its spaces. The parentheses keep
    // the commas of the braced list from splitting the macro's arguments.
    QCOMPARE(TitresChoisisDe(t, 4), (QStringList{"A", "C", "D"}));
    QCOMPARE(TitresChoisisDe(t, 12), (QStringList{"A", "C", "D", "F"}));
}

void TestJaqMultiFilms::supports_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<int>("iSupport");
    QTest::addColumn<QString>("versionK7");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("repaint");
    QTest::addColumn<QString>("ligne");
    QTest::newRow("DVD sans face ni son") << "ALIEN" << 5 << "" << "7" << "0" << "Original - DTS";
    QTest::newRow("film à DVD et Blu-Ray: le DVD") << "BRAZIL" << 5 << "" << "3" << "1" << "Copie - Dolby Digital 5.1";
    QTest::newRow("film à DVD et Blu-Ray: le Blu-Ray") << "BRAZIL" << 7 << "" << "12" << "0" << "1080p - Dolby TrueHD";
    // BRAZIL has discs under 5 and 7 but none under 6: all three texts come back empty, with no
    // other disc put in its place. An empty repaint thus differs from the "0" of a disc that was
    // found.
    QTest::newRow("aucun disque du support") << "BRAZIL" << 6 << "" << "" << "" << "";
    // A tape is asked for with iSupport 0, and versionK7 then carries the film's own version. The
    // two spaces before 1990 surround the empty price; the price of DUNE fills that spot with "12
    // €".
    QTest::newRow("K7 de la version du film") << "CASABLANCA" << 0 << "1" << "4" << "1" << "Copie - Pal - VHS - Mono - VN E180  1990";
    QTest::newRow("K7 avec prix") << "DUNE" << 0 << "2" << "9" << "0" << "Originale - Secam - SVHS - Dolby - VL E240 12 € 1991";
    // A film whose version field names no tape takes its tape, never its DVD.
    QTest::newRow("K7 d'un film noté DVD") << "ALIEN" << 0 << "5" << "2" << "0" << "Originale - Pal - VHS - Hifi Stéréo - VN   Janvier 1980";
    // BRAZIL owns discs only, so asking for a tape yields empty texts even though version "1" is
    // given.
    QTest::newRow("film sans K7") << "BRAZIL" << 0 << "1" << "" << "" << "";
}

void TestJaqMultiFilms::supports()
{
    QFETCH(QString, titre);
    QFETCH(int, iSupport);
    QFETCH(QString, versionK7);
    QFETCH(QString, numero);
    QFETCH(QString, repaint);
    QFETCH(QString, ligne);
    // The base is rebuilt for each row, so no row depends on what another one left. ALIEN holds
    // both a disc under "5" and a tape under "1", with numbers 7 and 2, which shows which record
    // was read.
    cvtest::BaseBuilder b(m_dir.filePath(QStringLiteral("BDD_Supports.mdb")));
    b.film(QStringLiteral("ALIEN"), {{"k7", QStringLiteral("5")}})
        .film(QStringLiteral("BRAZIL"))
        .film(QStringLiteral("CASABLANCA"), {{"k7", QStringLiteral("1")}})
        .film(QStringLiteral("DUNE"), {{"k7", QStringLiteral("2")}})
        .k7(QStringLiteral("ALIEN"), QStringLiteral("5"), 7)
        .k7(QStringLiteral("ALIEN"), QStringLiteral("1"), 2,
            {{"source", QStringLiteral("0")}, {"system", QStringLiteral("1")}, {"formats", QStringLiteral("0")},
             {"stereo", QStringLiteral("0")}, {"ld", QStringLiteral("0")}})
        .k7(QStringLiteral("BRAZIL"), QStringLiteral("5"), 3,
            {{"face", QStringLiteral("1")}, {"stereo", QStringLiteral("1")}, {"repaint", QStringLiteral("1")}})
        .k7(QStringLiteral("BRAZIL"), QStringLiteral("7"), 12, {{"face", QStringLiteral("0")}, {"stereo", QStringLiteral("0")}})
        .k7(QStringLiteral("CASABLANCA"), QStringLiteral("1"), 4,
            {{"source", QStringLiteral("1")}, {"system", QStringLiteral("1")}, {"formats", QStringLiteral("0")},
             {"stereo", QStringLiteral("5")}, {"ld", QStringLiteral("0")}, {"type_k7", QStringLiteral("E180")},
             {"achat", QStringLiteral("1990")}, {"repaint", QStringLiteral("1")}})
        .k7(QStringLiteral("DUNE"), QStringLiteral("2"), 9,
            {{"source", QStringLiteral("0")}, {"system", QStringLiteral("0")}, {"formats", QStringLiteral("1")},
             {"stereo", QStringLiteral("2")}, {"ld", QStringLiteral("1")}, {"type_k7", QStringLiteral("E240 ")},
             {"prix", QStringLiteral("12")}, {"achat", QStringLiteral("1991")}});
    // The wording of a code depends on the support: stereo "0" reads "Hifi Stéréo" on the tape of
    // ALIEN but "Dolby TrueHD" on the Blu-Ray of BRAZIL. The tape type "E240 " is stored with a
    // trailing space that must not reach the line.
    const SupportJaqMulti s = RecupInfosK7(b.db(), titre, iSupport, versionK7);
    QCOMPARE(s.sNumSupport, numero);
    QCOMPARE(s.sRepaint, repaint);
    QCOMPARE(s.sInfosSupport, ligne);
}

// The moc output is included after this because the Q_OBJECT class is defined in a .cpp; without
// it the class's meta-object code would be missing at link time.
CV_TEST_MAIN(TestJaqMultiFilms)
#include "tst_jaqmultifilms.moc"
