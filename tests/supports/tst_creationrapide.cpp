// The quick creation of supports on real base files: the films offered for each kind, the next
// number of each series, the label and announcement of the options, the free title of a new
// multi-title video disc, and runs over several films with the `k7`, `divx` and `movie` rows
// read back afterwards.
#include "CreationRapide.h"
#include "FicheSupport.h"
#include "Transaction.h"

#include "Horloge.h"
#include "SupportsTest.h"
#include "TestMain.h"

#include <QtTest>

using namespace Videotheque;
using namespace Videotheque::supports;

namespace {

// "3D", "4K", "Copie", "HD", "HDLight", "4K!" (video 4K), "4KLight", "SD", "2160", "1080", "720".
OptionsRapides options(const QString &texte)
{
    // Starts from the defaults and lets each known word set one field, so an empty text means no
    // option. Within the qualities, or within the resolutions, the last word wins. An unknown word
    // is passed over without a failure: a misspelt option in a data row shows up only through the
    // values compared later.
    OptionsRapides o;
    for (const QString &m : texte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (m == QLatin1String("3D"))
            o.en3D = true;
        else if (m == QLatin1String("4K"))
            o.en4K = true;
        else if (m == QLatin1String("Copie"))
            o.copie = true;
        else if (m == QLatin1String("HD"))
            o.qualite = RapideHD;
        else if (m == QLatin1String("HDLight"))
            o.qualite = RapideHDLight;
        else if (m == QLatin1String("4K!"))
            o.qualite = Rapide4K;
        else if (m == QLatin1String("4KLight"))
            o.qualite = Rapide4KLight;
        else if (m == QLatin1String("2160"))
            o.resolution = Rapide2160;
        else if (m == QLatin1String("1080"))
            o.resolution = Rapide1080;
        else if (m == QLatin1String("720"))
            o.resolution = Rapide720;
    }
    return o;
}

// The columns asked of every row of a table, "a|b|c" per row, ordered by `ordre`.
QStringList lignes(const QString &table, const QString &colonnes, const QString &ordre)
{
    // The table, columns and order are pasted into the SQL as they are, so they must come from the
    // test's own text. Columns appear in a row in the order asked, which the expected texts below
    // have to follow.
    QStringList r;
    auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(colonnes, table, ordre),
                                       Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        QStringList l;
        for (int i = 0; i < rs->fieldCount(); ++i) {
            const cv::Value v = rs->field(i).value();
            // Null gets a text of its own so that it cannot pass for an empty string: the tape row
            // expects Null languages, the DivX rows an empty disc title.
            l << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        }
        r << l.join(QLatin1Char('|'));
    }
    return r;
}

} // namespace

// Each test builds a fresh base with OuvreSupports, calls the functions under test on BaseFilms
// and compares their answers or the rows read back. The settings are globals of Videotheque that
// OuvreSupports resets or reads again, so a test that needs other values assigns them after that
// call and before the function under test.
class TestCreationRapide : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each data row, failed ones included, so no recordset or base stays
    // open on a file the next row builds again.
    void cleanup() { cvtest::FermeSupports(); }

    void filmsOfferts_data();
    void filmsOfferts();
    void prochainNumero_data();
    void prochainNumero();
    void libelles_data();
    void libelles();
    void titreDisque_data();
    void titreDisque();
    void lignesDesSupports_data();
    void lignesDesSupports();
    void run_data();
    void run();
    void runRefuse_data();
    void runRefuse();
};

void TestCreationRapide::filmsOfferts_data()
{
    // A holds "0", B "1", C "2", D an empty text and E Null. The three disc kinds offer C and D as
    // well as A, while K7 and DivX want an exact "0". E is expected in no list: a Null flag does
    // not count as "no support yet".
    QTest::addColumn<int>("genre");
    QTest::addColumn<QStringList>("offerts");
    // Flags of A to E: "0", "1", "2", "" and Null, in the kind's own column.
    QTest::newRow("Blu-Ray: anything but 1") << int(RapideBluRay) << QStringList{"A", "C", "D"};
    QTest::newRow("DVD HD") << int(RapideDvdHD) << QStringList{"A", "C", "D"};
    QTest::newRow("DVD") << int(RapideDvd) << QStringList{"A", "C", "D"};
    QTest::newRow("K7: 0 only") << int(RapideK7) << QStringList{"A"};
    QTest::newRow("DivX: 0 only") << int(RapideDivx) << QStringList{"A"};
}

void TestCreationRapide::filmsOfferts()
{
    QFETCH(int, genre);
    // The kind is used as an index, so the columns must stand in the order of the kind values:
    // Blu-Ray, DVD HD, DVD, K7, DivX. The same list comes back in lignesDesSupports and run; a new
    // kind would have to be added to the three.
    const QString colonne = QStringList{"dvdbr", "dvdhd", "dvd", "k7", "divx"}.at(genre);
    cvtest::OuvreSupports(
        [&](cvtest::BaseBuilder &b) {
            // In reverse order: the list comes in title order.
            b.film(QStringLiteral("E"), {{colonne, cv::Value()}});
            b.film(QStringLiteral("D"), {{colonne, QString()}});
            b.film(QStringLiteral("C"), {{colonne, QStringLiteral("2")}});
            b.film(QStringLiteral("B"), {{colonne, QStringLiteral("1")}});
            b.film(QStringLiteral("A"), {{colonne, QStringLiteral("0")}});
        },
        QStringLiteral("A"));
    // The order counts in this comparison: the films went in from E to A, so a list in plain
    // insertion order would fail.
    QTEST(FilmsSansSupport(*BaseFilms, genre), "offerts");
}

void TestCreationRapide::prochainNumero_data()
{
    QTest::addColumn<QStringList>("supports"); // "id:numero" rows
    QTest::addColumn<bool>("separes");         // Blu-Ray and DVD HD on series of their own
    QTest::addColumn<QList<int>>("prochains"); // Blu-Ray, DVD HD, DVD, K7, DivX

    // DivX files carry no number, hence the 0 that ends each list of this table.
    QTest::newRow("empty table: 1 everywhere") << QStringList{} << false << QList<int>{1, 1, 1, 1, 0};
    // The next number is the highest plus one: 7 + 1 = 8, though 3 to 6 are free. The discs stay
    // at 1, since tapes count in a series apart.
    QTest::newRow("tapes 1 2 7: 8, gaps not reused")
        << QStringList{"1:1", "1:2", "1:7"} << false << QList<int>{1, 1, 1, 8, 0};
    // Kinds 5, 7 and 6 are the DVD, the Blu-Ray and the DVD HD. With one series the highest of 40,
    // 12 and 3 decides for the three of them: 41.
    QTest::newRow("shared series: Blu-Ray follows DVDs")
        << QStringList{"5:40", "7:12", "6:3"} << false << QList<int>{41, 41, 41, 1, 0};
    // The same supports on separate series: 12 + 1 = 13 for the Blu-Ray, 3 + 1 = 4 for the DVD HD,
    // 40 + 1 = 41 for the DVD.
    QTest::newRow("own series") << QStringList{"5:40", "7:12", "6:3"} << true << QList<int>{13, 4, 41, 1, 0};
}

void TestCreationRapide::prochainNumero()
{
    QFETCH(QStringList, supports);
    QFETCH(bool, separes);
    QFETCH(QList<int>, prochains);
    cvtest::OuvreSupports(
        [&](cvtest::BaseBuilder &b) {
            b.film(QStringLiteral("A"));
            int i = 0;
            for (const QString &s : supports) {
                const QString id = s.section(QLatin1Char(':'), 0, 0);
                const int n = s.section(QLatin1Char(':'), 1).toInt();
                // An empty column name leaves the number where the builder puts it. With separate
                // series "7:12" goes to `numdvdbr` and "6:3" to `numdvdhd`, while DVDs and tapes
                // need no special column.
                const QString colonne = !separes                  ? QString()
                                        : id == QLatin1String("7") ? QStringLiteral("numdvdbr")
                                        : id == QLatin1String("6") ? QStringLiteral("numdvdhd")
                                                                   : QString();
                cvtest::Champs c;
                // `numdvd` is put back to 0 so that the number belongs to one series; left in
                // both, 12 would count among the DVDs too.
                if (!colonne.isEmpty())
                    c = {{QStringLiteral("numdvd"), 0}, {colonne, n}};
                b.k7(QStringLiteral("F%1").arg(++i), id, n, c);
            }
        },
        QStringLiteral("A"));
    // Set after OuvreSupports, which ends by reading the number series: the values of the data row
    // must be the ones in force for the calls below.
    NumBluRaySepares = separes;
    NumDVDHDSepares = separes;
    QList<int> r;
    // Asks the kinds in the order of their values, the order in which `prochains` lists them.
    for (int g = 0; g < GenresRapides; ++g)
        r << ProchainNumeroRapide(*BaseFilms, g);
    QCOMPARE(r, prochains);
}

void TestCreationRapide::libelles_data()
{
    QTest::addColumn<int>("genre");
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("commun");
    QTest::addColumn<QString>("libelle");
    QTest::addColumn<QString>("icone");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("cadre");
    QTest::addColumn<int>("suivant");

    // With no film picked there is no sentence, the frame title carries no count, and the next
    // number stays at the 12 the test passes in.
    QTest::newRow("Blu-Ray, nothing picked") << int(RapideBluRay) << "" << 0 << false << "Blu-Ray" << "dvdbr" << ""
                                             << "Liste des Blu-Ray à créer" << 12;
    // Own supports use one number a film: 12, 13 and 14, so the next is 12 + 3 = 15.
    QTest::newRow("3 Blu-Ray 3D own") << int(RapideBluRay) << "3D" << 3 << false << "Blu-Ray 3D" << "dvdbr3d"
                                      << "Création de 3 Blu-Ray 3D du n°12 au n°14" << "Liste des 3 Blu-Ray 3D à créer" << 15;
    // The same three films on one common disc use a single number, so the next is 13 whatever the
    // count.
    QTest::newRow("3 Blu-Ray 3D common") << int(RapideBluRay) << "3D" << 3 << true << "Blu-Ray 3D" << "dvdbr3d"
                                         << "Création du Blu-Ray 3D (Multi-titres) n°12"
                                         << "Blu-Ray 3D (Multi-titres) à créer" << 13;
    // The label puts 4K before 3D although the options name 3D first: the order of the words in
    // the data has no effect.
    QTest::newRow("Blu-Ray 4K 3D") << int(RapideBluRay) << "3D 4K" << 1 << false << "Blu-Ray 4K3D" << "dvdbr4k3d"
                                   << "Création du Blu-Ray 4K3D (Unique) n°12" << "Blu-Ray 4K3D (Unique) à créer" << 13;
    QTest::newRow("DVD copy") << int(RapideDvd) << "Copie" << 2 << false << "DVDCopie" << "dvdcopie"
                              << "Création de 2 DVDCopie du n°12 au n°13" << "Liste des 2 DVDCopie à créer" << 14;
    // The 4K option is ignored here as well as the 3D one: label and icon are those of a plain DVD
    // HD.
    QTest::newRow("3D ignored on a DVD HD") << int(RapideDvdHD) << "3D 4K" << 1 << false << "DVD HD" << "dvdhd"
                                            << "Création du DVD HD (Unique) n°12" << "DVD HD (Unique) à créer" << 13;
    QTest::newRow("tape") << int(RapideK7) << "" << 4 << true << "K7" << "Video_tape"
                          << "Création du K7 (Multi-titres) n°12" << "K7 (Multi-titres) à créer" << 13;
    // A DivX is announced without a number, and the next number is 0 even though 12 is passed in.
    QTest::newRow("DivX HD 1080p unique") << int(RapideDivx) << "HD 1080" << 1 << false << "DivX HD 1080p" << "divxhd"
                                          << "Création du DivX HD 1080p (Unique)" << "DivX HD 1080p (Unique) à créer" << 0;
    QTest::newRow("DivX 4KLight 2160p, 3") << int(RapideDivx) << "4KLight 2160" << 3 << false << "DivX 4KLight 2160p"
                                           << "divx4Klight" << "Création de 3 DivX 4KLight 2160p"
                                           << "Liste des 3 DivX 4KLight 2160p à créer" << 0;
    // Label and sentence differ on purpose of the data: the label says "DivX SD", the announcement
    // just "DivX". The common choice gives "(Multi-titres)" even for one film.
    QTest::newRow("DivX SD drops the resolution") << int(RapideDivx) << "1080" << 1 << true << "DivX SD" << "divx"
                                                  << "Création du DivX (Multi-titres)" << "DivX (Multi-titres) à créer" << 0;
}

void TestCreationRapide::libelles()
{
    QFETCH(int, genre);
    QFETCH(QString, options);
    QFETCH(int, n);
    QFETCH(bool, commun);
    // QFETCH has declared a local text named `options`, which hides the function; the leading ::
    // reaches the function again. The other tests that fetch this column do the same.
    const OptionsRapides o = ::options(options);
    QTEST(LibelleSupport(genre, o), "libelle");
    QTEST(IconeRapide(genre, o), "icone");
    // 12 stands for the next free number in the whole table, DivX included, so the expected
    // numbers are counted from it.
    const Annonce a = AnnonceRapide(genre, o, n, commun, 12);
    QTEST(a.phrase, "phrase");
    QTEST(a.cadre, "cadre");
    QTEST(a.suivant, "suivant");
}

void TestCreationRapide::titreDisque_data()
{
    // `base` is the text the title starts with. The number follows "n°" directly, but a blank is
    // put before it after another text such as "Séries".
    QTest::addColumn<QStringList>("disques");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("titre");

    QTest::newRow("none yet") << QStringList{} << "DivX Multi-titres n°" << "DivX Multi-titres n°1";
    QTest::newRow("n°1 and n°2 taken") << QStringList{"DivX Multi-titres n°1", "DivX Multi-titres n°2"}
                                       << "DivX Multi-titres n°" << "DivX Multi-titres n°3";
    QTest::newRow("case and blanks ignored") << QStringList{"  divx multi-titres N°1 "} << "DivX Multi-titres n°"
                                             << "DivX Multi-titres n°2";
    // Unlike the support numbers, disc titles fill gaps: with 1 and 3 taken the answer is 2, not
    // 4.
    QTest::newRow("a gap is taken") << QStringList{"DivX Multi-titres n°1", "DivX Multi-titres n°3"}
                                    << "DivX Multi-titres n°" << "DivX Multi-titres n°2";
    QTest::newRow("other text: a blank before the number") << QStringList{"Séries 1"} << "Séries" << "Séries 2";
    // Whole titles are compared, not their beginnings: "Séries 10" starts with "Séries 1" and must
    // still leave it free.
    QTest::newRow("n°10 does not take n°1") << QStringList{"Séries 10"} << "Séries" << "Séries 1";
}

void TestCreationRapide::titreDisque()
{
    QFETCH(QStringList, disques);
    QFETCH(QString, base);
    cvtest::OuvreSupports(
        [&](cvtest::BaseBuilder &b) {
            // One film a disc, named F1, F2 and so on. With no disc the base has no film, and the
            // current title F1 then names no row; the search must cope with an empty `divx` table.
            int i = 0;
            for (const QString &d : disques) {
                const QString t = QStringLiteral("F%1").arg(++i);
                b.film(t, {{QStringLiteral("divx"), QStringLiteral("1")}});
                b.divx(t, {{QStringLiteral("d_titre_dvd"), d}, {QStringLiteral("d_tcd1"), 3}});
            }
        },
        QStringLiteral("F1"));
    QTEST(ChercheDerDivXTitre(*BaseFilms, base), "titre");
}

void TestCreationRapide::lignesDesSupports_data()
{
    QTest::addColumn<int>("genre");
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("separes");
    QTest::addColumn<QString>("ligne");  // the row written
    // `vu` is expected at 1 because OuvreSupports turns VuNouveauSupport on: a film that gets a
    // support becomes seen. The test run checks the opposite setting.
    QTest::addColumn<QString>("marque"); // movie flag|vu|dtmodiftxt

    const QString c = "id|num|numdvd|numdvdhd|numdvdbr|ordre|zone|stereo|formats|system|face|en3D|en4K|notec|langues|"
                      "soustitres|coffret_nb";
    // Read by position: kind 7, number 9 in the third field (`numdvd`, the shared series), order
    // 1, and 1|1 for `en3D` and `en4K`. The text kept on the film writes "4K 3D" with a blank,
    // unlike the label "4K3D" of the announcements.
    QTest::newRow("Blu-Ray 3D 4K") << int(RapideBluRay) << "3D 4K" << false
                                   << "7|0|9|0|0|1|2|7|0|0|6|1|1|10|0001|00|1" << "1|1|Blu-Ray 4K 3D";
    // With its own series the 9 moves to the fifth field, `numdvdbr`, and `numdvd` stays 0: a
    // number is written in one column and the others hold 0.
    QTest::newRow("Blu-Ray own series") << int(RapideBluRay) << "" << true
                                        << "7|0|0|0|9|1|2|1|0|0|0|0|0|10|0001|00|1" << "1|1|Blu-Ray";
    // 3D and 4K are asked for but both fields stay 0, as a DVD HD takes neither option.
    QTest::newRow("DVD HD shared series") << int(RapideDvdHD) << "3D 4K" << false
                                          << "6|0|9|0|0|1|0|1|0|0|0|0|0|10|0001|00|1" << "1|1|DVD HD";
    QTest::newRow("DVD HD own series") << int(RapideDvdHD) << "" << true
                                       << "6|0|0|9|0|1|0|1|0|0|0|0|0|10|0001|00|1" << "1|1|DVD HD";
    // The copy option changes the row, not the text kept on the film, which stays "DVD" where the
    // label would be "DVDCopie".
    QTest::newRow("DVD copy") << int(RapideDvd) << "Copie" << false << "5|0|9|0|0|1|2|1|1|1|1|0|0|10|0001|00|1"
                              << "1|1|DVD";
    // The number goes to `num`, the tapes' own column. Languages and subtitles are Null here, not
    // empty texts, and `notec` is 0 instead of 10.
    QTest::newRow("tape: no languages nor bonus") << int(RapideK7) << "" << false
                                                  << "1|9|0|0|0|1|0|5|0|0|0|0|0|0|<null>|<null>|1" << "1|1|K7";
}

void TestCreationRapide::lignesDesSupports()
{
    QFETCH(int, genre);
    QFETCH(QString, options);
    QFETCH(bool, separes);
    cvtest::OuvreSupports([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("ALIEN")); }, QStringLiteral("ALIEN"));
    NumBluRaySepares = separes;
    NumDVDHDSepares = separes;
    // Started before the write and stopped just after it, so that the purchase date is compared
    // with the clock around the write, even when midnight falls in between.
    cvtest::Horloge horloge;
    {
        Dao::Transaction t(*BaseFilms);
        // 9 is the number and 1 the order within the support, the two values to look for in the
        // expected rows.
        QVERIFY(AjouteSupportRapide(*BaseFilms, genre, QStringLiteral("ALIEN"), 9, 1, ::options(options)));
        // A title with no film is refused with false. It must leave no row behind, which the count
        // of 1 below checks, nor prevent the commit of ALIEN's row.
        QVERIFY(!AjouteSupportRapide(*BaseFilms, genre, QStringLiteral("ABSENT"), 9, 1, ::options(options)));
        t.commit();
    }
    horloge.arrete();
    const QStringList l = lignes(QStringLiteral("k7"),
                                 QStringLiteral("id, num, numdvd, numdvdhd, numdvdbr, ordre, zone, stereo, formats, system, face, "
                                                "en3D, en4K, notec, langues, soustitres, coffret_nb"),
                                 QStringLiteral("titre"));
    QCOMPARE(l.size(), 1);
    QTEST(l.first(), "ligne");
    CV_COMPARE_HORLOGE(cvtest::Valeur(QStringLiteral("SELECT achat FROM k7")), horloge, cvtest::JourTexte);
    // The seconds of that day's midnight, whatever the time of the run: one day for both fields.
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT dtajout FROM k7")),
             SecondesAchat(cvtest::Valeur(QStringLiteral("SELECT achat FROM k7"))));
    const QString drapeau = QStringList{"dvdbr", "dvdhd", "dvd", "k7", "divx"}.at(genre);
    // ALIEN is the one film of this base, so the first row is the film served.
    QTEST(lignes(QStringLiteral("movie"), drapeau + QStringLiteral(", vu, dtmodiftxt"), QStringLiteral("titre")).first(),
          "marque");
}

void TestCreationRapide::run_data()
{
    QTest::addColumn<int>("genre");
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("commun");
    QTest::addColumn<QStringList>("titres");
    QTest::addColumn<QStringList>("ecrit");  // k7: titre|id|numdvd or num|ordre; divx: titre|titre_dvd|tcd1|hd|hdLight|en4K|en4kLight
    QTest::addColumn<QString>("message");

    const QStringList trois{"ALIEN", "BRAZIL", "CHINATOWN"};
    // Numbers start at 57 because the base built in run() already holds a DVD and a tape numbered
    // 56.
    QTest::newRow("3 DVD own supports") << int(RapideDvd) << "" << false << trois
                                        << QStringList{"ALIEN|5|57|1", "BRAZIL|5|58|1", "CHINATOWN|5|59|1"}
                                        << "3 DVD ont été créés avec succès.\nDu n°57 au n°59.";
    // One number for the three films, told apart by their order 1, 2, 3. The blank that opens the
    // messages on common supports is part of the text compared.
    QTest::newRow("3 DVD on one") << int(RapideDvd) << "" << true << trois
                                  << QStringList{"ALIEN|5|57|1", "BRAZIL|5|57|2", "CHINATOWN|5|57|3"}
                                  << " Le DVD n°57 a été créé avec 3 films.";
    QTest::newRow("one tape") << int(RapideK7) << "" << false << QStringList{"BRAZIL"} << QStringList{"BRAZIL|1|57|1"}
                              << "La K7 n°57 a été créée avec succès.";
    QTest::newRow("two tapes") << int(RapideK7) << "" << false << QStringList{"ALIEN", "BRAZIL"}
                               << QStringList{"ALIEN|1|57|1", "BRAZIL|1|58|1"}
                               << "2 K7 ont été créées avec succès.\nDu n°57 au n°58.";
    QTest::newRow("four films on one tape") << int(RapideK7) << "" << true << QStringList{"ALIEN", "BRAZIL", "CHINATOWN", "DUNE"}
                                            << QStringList{"ALIEN|1|57|1", "BRAZIL|1|57|2", "CHINATOWN|1|57|3", "DUNE|1|57|4"}
                                            << " La K7 n°57 a été créée avec 4 films.";
    // A title gone from the base is neither numbered nor counted.
    QTest::newRow("one title skipped, own supports")
        << int(RapideBluRay) << "3D" << false << QStringList{"ALIEN", "GONE", "CHINATOWN"}
        << QStringList{"ALIEN|7|57|1", "CHINATOWN|7|58|1"}
        << "2 Blu-Ray 3D ont été créés avec succès.\nDu n°57 au n°58.\n\nFilm(s) absent(s) de la base, non traité(s) : GONE";
    // The missing title comes first and must not use up a place: ALIEN still gets order 1, BRAZIL
    // order 2, and the message counts 2 films.
    QTest::newRow("one title skipped, common") << int(RapideDvdHD) << "" << true << QStringList{"GONE", "ALIEN", "BRAZIL"}
                                               << QStringList{"ALIEN|6|57|1", "BRAZIL|6|57|2"}
                                               << " Le DVD HD n°57 a été créé avec 2 films.\n\nFilm(s) absent(s) de la base, "
                                                  "non traité(s) : GONE";
    // The fourth field, `hd`, holds the resolution: 3 for 1080, 2 for 720, and 1 when none is
    // given. The disc title is an empty text and `d_tcd1` is 0, as these files are not put on a
    // disc.
    QTest::newRow("two DivX HD 1080p") << int(RapideDivx) << "HD 1080" << false << QStringList{"ALIEN", "BRAZIL"}
                                       << QStringList{"ALIEN||0|3|0|0|0", "BRAZIL||0|3|0|0|0"}
                                       << "2 DivX HD 1080p ont été créés avec succès.";
    QTest::newRow("DivX HDLight 720") << int(RapideDivx) << "HDLight 720" << false << QStringList{"ALIEN"}
                                      << QStringList{"ALIEN||0|2|1|0|0"} << "Le DivX HDLight 720p a été créé avec succès.";
    QTest::newRow("DivX HD without resolution: 480")
        << int(RapideDivx) << "HD" << false << QStringList{"ALIEN"} << QStringList{"ALIEN||0|1|0|0|0"}
        << "Le DivX HD a été créé avec succès.";
    // Disc n°1 belongs to ZARDOZ, so the new one is n°2. On a disc `d_tcd1` is 3; for 4K `hd`
    // stays 0 and the two last fields, `en4K` and `en4kLight`, are set instead.
    QTest::newRow("two DivX 4KLight on a disc")
        << int(RapideDivx) << "4KLight 2160" << true << QStringList{"ALIEN", "BRAZIL"}
        << QStringList{"ALIEN|DivX Multi-titres n°2|3|0|0|1|1", "BRAZIL|DivX Multi-titres n°2|3|0|0|1|1"}
        << " Le DVD multi-titres DivX 'DivX Multi-titres n°2' a été créé avec 2 films.";
}

void TestCreationRapide::run()
{
    QFETCH(int, genre);
    QFETCH(QString, options);
    QFETCH(bool, commun);
    QFETCH(QStringList, titres);
    cvtest::OuvreSupports(
        [](cvtest::BaseBuilder &b) {
            for (const char *t : {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE"})
                b.film(QLatin1String(t));
            // ZARDOZ is there to occupy the numbers: DVD 56, tape 56 and disc n°1. The new
            // supports must continue after them, and its own rows are filtered out of what is read
            // back.
            b.film(QStringLiteral("ZARDOZ"), {{QStringLiteral("divx"), QStringLiteral("1")}, {QStringLiteral("vu"), QStringLiteral("1")}});
            b.k7(QStringLiteral("ZARDOZ"), QStringLiteral("5"), 56);
            b.k7(QStringLiteral("ZARDOZ"), QStringLiteral("1"), 56);
            b.divx(QStringLiteral("ZARDOZ"), {{QStringLiteral("d_titre_dvd"), QStringLiteral("DivX Multi-titres n°1")},
                                              {QStringLiteral("d_tcd1"), 3}});
        },
        QStringLiteral("ALIEN"));
    // The discs numbered with the DVDs.
    NumBluRaySepares = false;
    NumDVDHDSepares = false;
    // OuvreSupports has turned this on; off, the films served must keep `vu` at 0, which the flag
    // check further down relies on.
    VuNouveauSupport = false;
    const OptionsRapides o = ::options(options);
    // 57 for the numbered kinds, after ZARDOZ's 56, and 0 for DivX.
    const int premier = ProchainNumeroRapide(*BaseFilms, genre);
    // A disc title is needed just for DivX files sharing a disc; otherwise it stays empty, as the
    // expected DivX rows show.
    const QString disque = genre == RapideDivx && commun ? ChercheDerDivXTitre(*BaseFilms, QStringLiteral("DivX Multi-titres n°"))
                                                         : QString();
    QStringList vus;
    // The callback notes each film as it is reported. Its count is compared with the rows written,
    // so a skipped title such as GONE must not be reported.
    const BilanRapide b = CreeSupportsRapides(*BaseFilms, genre, titres, commun, premier, o, disque,
                                              [&](int, const QString &t, int n) { vus << QStringLiteral("%1 %2").arg(t).arg(n); });
    QVERIFY(!b.erreur);
    QTEST(b.message, "message");
    QFETCH(QStringList, ecrit);
    if (genre == RapideDivx) {
        // The pattern rejects rows that begin with ZARDOZ, leaving those this run has written.
        // They come in title order, so `ecrit` must be listed that way.
        QTEST(lignes(QStringLiteral("divx"), QStringLiteral("d_titre, d_titre_dvd, d_tcd1, hd, hdLight, en4K, en4kLight"),
                     QStringLiteral("d_titre"))
                  .filter(QRegularExpression(QStringLiteral("^(?!ZARDOZ)"))),
              "ecrit");
    } else {
        // Reading `numdvd` suits Blu-Ray and DVD HD too, because the separate series were switched
        // off above.
        const QString col = genre == RapideK7 ? QStringLiteral("num") : QStringLiteral("numdvd");
        QTEST(lignes(QStringLiteral("k7"), QStringLiteral("titre, id, %1, ordre").arg(col), QStringLiteral("titre, id"))
                  .filter(QRegularExpression(QStringLiteral("^(?!ZARDOZ)"))),
              "ecrit");
    }
    QCOMPARE(vus.size(), ecrit.size());
    // Each film written has its flag; an unseen film stays unseen (VuNouveauSupport off).
    const QString drapeau = QStringList{"dvdbr", "dvdhd", "dvd", "k7", "divx"}.at(genre);
    for (const QString &l : ecrit) {
        const QString t = l.section(QLatin1Char('|'), 0, 0);
        // || joins the two fields as text: flag 1 and `vu` 0 give "10". A Null in either would
        // make the whole result Null and fail the comparison.
        QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT %1 || vu FROM movie WHERE titre = ?").arg(drapeau), {t}),
                 QStringLiteral("10"));
    }
    // OuvreSupports cleared this, so it is the run that has set it.
    QVERIFY(SupportsModifies);
    // The films served are offered no more.
    for (const QString &l : ecrit)
        QVERIFY(!FilmsSansSupport(*BaseFilms, genre).contains(l.section(QLatin1Char('|'), 0, 0)));
    // Counts from the films written, not those asked for: ALIEN, GONE, CHINATOWN on own supports
    // use 57 and 58, so the next is 59. A common support uses one number, 57, and the next is 58.
    QCOMPARE(ProchainNumeroRapide(*BaseFilms, genre), genre == RapideDivx ? 0 : premier + (commun ? 1 : int(ecrit.size())));
}

void TestCreationRapide::runRefuse_data()
{
    QTest::addColumn<int>("genre");
    QTest::addColumn<bool>("commun");
    QTest::addColumn<int>("films");
    QTest::addColumn<int>("premier");
    QTest::addColumn<bool>("ecriture");
    QTest::addColumn<QString>("message");

    QTest::newRow("read-only base") << int(RapideDvd) << false << 1 << 1 << false
                                    << "La base est ouverte en lecture seule : aucun support n'est créé.";
    // The limit is 4 for a numbered support, so 5 is the first count refused; four films on one
    // tape pass in the test run.
    QTest::newRow("five films on one DVD") << int(RapideDvd) << true << 5 << 1 << true << "Un support commun reçoit au plus 4 films.";
    // A DivX disc takes up to 6 films, so 7 is the first count refused.
    QTest::newRow("seven films on one DivX disc") << int(RapideDivx) << true << 7 << 0 << true
                                                  << "Un support commun reçoit au plus 6 films.";
    // Three tapes from 32766 would need 32766, 32767 and 32768. The series still has room for two,
    // yet none is created: the last number has to be checked before the first write.
    QTest::newRow("numbers past 32767") << int(RapideK7) << false << 3 << 32766 << true
                                        << "Les numéros de support vont de 1 à 32767 : la série est pleine.";
}

void TestCreationRapide::runRefuse()
{
    QFETCH(int, genre);
    QFETCH(bool, commun);
    QFETCH(int, films);
    QFETCH(int, premier);
    QFETCH(bool, ecriture);
    QStringList titres;
    for (int i = 0; i < films; ++i)
        titres << QStringLiteral("F%1").arg(i);
    cvtest::OuvreSupports(
        [&](cvtest::BaseBuilder &b) {
            for (const QString &t : titres)
                b.film(t);
        },
        QStringLiteral("F0"));
    // Set once the base is filled and open, since OuvreSupports turns writing on. The file itself
    // stays writable: it is this setting that must stop the run.
    BaseEnEcriture = ecriture;
    const BilanRapide b = CreeSupportsRapides(*BaseFilms, genre, titres, commun, premier, {}, QStringLiteral("Disque"));
    // A refusal has to be complete: the error is set, the count is 0, the message gives the reason
    // and both tables are still empty.
    QVERIFY(b.erreur);
    QCOMPARE(b.crees, 0);
    QTEST(b.message, "message");
    // Valeur returns texts, so + joins the two counts instead of adding them: "0" and "0" give
    // "00".
    QCOMPARE(cvtest::Valeur(QStringLiteral("SELECT COUNT(*) FROM k7")) + cvtest::Valeur(QStringLiteral("SELECT COUNT(*) FROM divx")),
             QStringLiteral("00"));
}

// The macro prepares a temporary home before the application object exists, then runs the class
// with unexpected Qt warnings turned into failures. The refusals tested above must therefore come
// back through the returned result, without a warning.
CV_TEST_MAIN(TestCreationRapide)
#include "tst_creationrapide.moc"
