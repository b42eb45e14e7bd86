/*
 * Checks the search for supports that disagree with the film records, and the repair of what it
 * finds. A film carries one flag per medium, while the tables k7 and divx hold the supports: a
 * flag without a row is missing, a row without a matching flag or film is isolated, and a row
 * without a number is unnumbered. The data-driven tests build a tiny base, run one function of
 * Tools and compare counters, report lines or table contents; the later ones go through the
 * window, which chains check, reports, repair and second check. Each test makes its own base at
 * the path set by init, and closes the builder before opening that file.
 */
#include "OutilsTest.h"
#include "VerifSupports.h"
#include "Dialogues.h"
#include "FrmVerif.h"
#include "Ouvreur.h"

#include <QDir>
#include <QUrl>
#include <QLabel>
#include <QRadioButton>

using namespace Videotheque;
using namespace outilstest;

// The support scans on bases with one known damage each: the counter it raises and the report
// line it gives.
class TestVerifSupports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void scans_data();
    void scans();
    void titresEtCodes_data();
    void titresEtCodes();
    void numerotation_data();
    void numerotation();
    void comptes();
    void uneLecture();
    void ordreEtAvance();
    void fenetre();
    void reparation_data();
    void reparation();
    void reparationDepuisLaFenetre();
    void rapportsDansLeurDossier();

private:
    // A base "Films" with one missing (A), one unnumbered (B) and one isolated (PERDU) support.
    bool BaseAbimee();

    // Path of the base file, set by init before the builders and connections use it.
    QString m_base;
};

namespace {

// A film's flag "field=value", none for "".
cvtest::Champs Drapeau(const QString &flag)
{
    cvtest::Champs c;
    if (!flag.isEmpty())
        c.emplace_back(flag.section(QLatin1Char('='), 0, 0), flag.section(QLatin1Char('='), 1));
    return c;
}

} // namespace

// Builds the base shared by the window tests and loads the table of bases; callers must check the
// result. A is flagged as DVD without a row, B has its row but number 0, and PERDU has a tape row
// but no film, so each scan finds exactly one damage.
bool TestVerifSupports::BaseAbimee()
{
    {
        cvtest::BaseBuilder b(m_base);
        b.film(QStringLiteral("A"), {{QStringLiteral("dvd"), QStringLiteral("1")}});
        b.film(QStringLiteral("B"), {{QStringLiteral("dvd"), QStringLiteral("1")}});
        b.k7(QStringLiteral("B"), QStringLiteral("5"), 0);
        b.k7(QStringLiteral("PERDU"), QStringLiteral("1"), 3);
    }
    EcritFichier(RepDataOutils + QStringLiteral("BDD_Films.dat"), "Films\r\n01/01/1980\r\n");
    NomBaseOutils = QStringLiteral("Films");
    return ChargeTableBases();
}

// Only the folder is prepared here; the base itself is built in each test, since the damage
// differs from case to case.
void TestVerifSupports::init()
{
    Installe();
    m_base = RepDataOutils + QStringLiteral("BDD_Films.mdb");
}

void TestVerifSupports::scans_data()
{
    QTest::addColumn<QString>("flag");     // film field=value, "" a film without flags
    QTest::addColumn<QString>("ligne");    // k7 row "id:numero", "divx", "" none
    QTest::addColumn<QString>("titreLigne");
    QTest::addColumn<int>("scan");         // 0 missing, 1 isolated, 2 unnumbered
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QString>("rapport");

    // The counters are indexed by medium: these rows show 2 for DVD, 3 for video files, 4 for
    // tapes and 5 for CDV.
    QTest::newRow("DVD flag without row") << "dvd=1" << "" << "" << 0 << 2
                                          << "Support DVD détecté dans la fiche du film 'FILM' mais introuvable dans la table des supports !";
    // The flag tells the version as well as the medium: 2 goes with tape code 2, so a row of code
    // 1 does not satisfy it. The same base therefore gives a missing support here and an isolated
    // one in the next row.
    QTest::newRow("original-language tape with a French tape row, missing") << "k7=2" << "1:4" << "FILM" << 0 << 4
        << "Support K7 détecté dans la fiche du film 'FILM' mais introuvable dans la table des supports !";
    QTest::newRow("original-language tape with a French tape row, isolated") << "k7=2" << "1:4" << "FILM" << 1 << 4
        << "Support K7 détecté pour 'FILM' mais non référencé dans la fiche du film !";
    // Code 4 is the one the repair creates for cdv=2, so it does not answer a flag of 1.
    QTest::newRow("video CD of code 4 for cdv 1") << "cdv=1" << "4:2" << "FILM" << 1 << 5
                                                   << "Support CDV détecté pour 'FILM' mais non référencé dans la fiche du film !";
    // The row is a DVD, yet it counts in column 6 and not in column 2: a support whose film is
    // unknown has a column of its own, whatever its medium.
    QTest::newRow("row of no film") << "" << "5:3" << "PERDU" << 1 << 6
                                    << "Support DVD détecté pour 'PERDU' mais film introuvable !";
    QTest::newRow("video file of a film without the flag") << "" << "divx" << "FILM" << 1 << 3
                                                           << "Support DivX détecté pour 'FILM' mais non référencé dans la fiche du film !";
    QTest::newRow("video file flag without row") << "divx=1" << "" << "" << 0 << 3
        << "Support DivX détecté dans la fiche du film 'FILM' mais introuvable dans la table des supports !";
    QTest::newRow("unnumbered DVD") << "dvd=1" << "5:0" << "FILM" << 2 << 2 << "Support DVD sans n° détecté pour 'FILM' !";
    // Both tape codes, 1 and 2, count in the same column 4.
    QTest::newRow("unnumbered tape of code 2") << "k7=2" << "2:0" << "FILM" << 2 << 4 << "Support K7 sans n° détecté pour 'FILM' !";
    // Number 5 does not help: a row whose code names no medium is reported as unnumbered, in
    // column 6. The medium's name is then empty, which leaves two blanks after "Support".
    QTest::newRow("unknown medium code") << "" << "0:5" << "FILM" << 2 << 6 << "Support  sans n° détecté pour 'FILM' !";
}

void TestVerifSupports::scans()
{
    QFETCH(QString, flag);
    QFETCH(QString, ligne);
    QFETCH(QString, titreLigne);
    QFETCH(int, scan);
    QFETCH(int, colonne);
    QFETCH(QString, rapport);
    {
        cvtest::BaseBuilder b(m_base);
        // The film is always present under the title FILM; a case about an unknown film gives its
        // support row another title.
        b.film(QStringLiteral("FILM"), Drapeau(flag));
        if (ligne == QLatin1String("divx"))
            b.divx(titreLigne);
        else if (!ligne.isEmpty())
            b.k7(titreLigne, ligne.section(QLatin1Char(':'), 0, 0), ligne.section(QLatin1Char(':'), 1).toInt());
    }
    auto db = Dao::Database::open(m_base, Dao::OpenMode::Exclusive);
    QStringList lignes;
    Tools::Compteurs n;
    if (scan == 0)
        n = Tools::ChercheSupportsManquants(*db, [&](const Tools::Constat &c) { lignes << Tools::LigneManquant(c); });
    else if (scan == 1)
        n = Tools::ChercheSupportsIsoles(*db, [&](const Tools::Constat &c) { lignes << Tools::LigneIsole(c); });
    else
        n = Tools::ChercheSupportsSansNumero(*db, [&](const Tools::Constat &c) { lignes << Tools::LigneSansNumero(c); });
    // One line and a total of 1 together show that no other column was raised along with the
    // expected one.
    QCOMPARE(lignes, QStringList{rapport});
    QCOMPARE(Tools::Total(n), 1);
    QCOMPARE(n[size_t(colonne)], 1);
}

// Titles are compared without regard to case, accents and ligatures, the film's trimmed in
// the missing scan only; a code is one character as stored. Each row: one film (title, flag),
// one support row (title, "<nul>" for Null; code; number) and the three scans' lines (M missing,
// I isolated, S unnumbered).
void TestVerifSupports::titresEtCodes_data()
{
    // No column for the number: the test gives each row the same one, so that the code alone
    // decides.
    QTest::addColumn<QString>("film");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("titreLigne");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("lignes");

    QTest::newRow("case") << "Été meurtrier" << "dvd=1" << "ÉTÉ MEURTRIER" << "5" << QStringList();
    QTest::newRow("accents") << "Ete meurtrier" << "dvd=1" << "été meurtrier" << "5" << QStringList();
    QTest::newRow("ligature") << "Œuvre complète" << "dvdbr=1" << "OEUVRE COMPLETE" << "7" << QStringList();
    // The missing scan trims the film's title, no-break space included, and finds the row "zorro",
    // so there is no M line. The isolated scan compares the title untrimmed and finds no film for
    // that same row.
    QTest::newRow("film title with blanks around")
        << " Zorro\u00a0" << "dvd=1" << "zorro" << "5"
        << QStringList{"I Support DVD détecté pour 'zorro' mais film introuvable !"};
    // The film has no flag, so nothing is missing; the row's Null title is treated as an empty
    // one, which matches no film.
    QTest::newRow("row without a title")
        << "FILM" << "" << "<nul>" << "5" << QStringList{"I Support DVD détecté pour '' mais film introuvable !"};
    QTest::newRow("row without a title, film flagged")
        << "FILM" << "dvd=1" << "<nul>" << "5"
        << QStringList{"M Support DVD détecté dans la fiche du film 'FILM' mais introuvable dans la table des supports !",
                       "I Support DVD détecté pour '' mais film introuvable !"};
    // The low byte of U+0131 is 0x31, the character 1. If the code were cut to one byte, the row
    // would pass for a French tape and be reported as isolated. Here the film is known and the
    // code is not, so the unnumbered scan alone speaks.
    QTest::newRow("a letter whose code point ends like a code") // U+0131: no tape
        << "FILM" << "k7=0" << "FILM" << "\u0131" << QStringList{"S Support  sans n° détecté pour 'FILM' !"};
    // Here the low byte is 0x37, the character 7 used for Blu-Ray. With the film unknown as well,
    // the row is reported by two scans, both with an empty medium name.
    QTest::newRow("a letter whose code point ends like a code, film unknown")
        << "FILM" << "" << "AUTRE" << "\u0137"
        << QStringList{"I Support  détecté pour 'AUTRE' mais film introuvable !", "S Support  sans n° détecté pour 'AUTRE' !"};
}

void TestVerifSupports::titresEtCodes()
{
    QFETCH(QString, film);
    QFETCH(QString, flag);
    QFETCH(QString, titreLigne);
    QFETCH(QString, id);
    QFETCH(QStringList, lignes);
    {
        cvtest::BaseBuilder b(m_base);
        b.film(film, Drapeau(flag));
        // The number columns are filled with 4, so an S line can only come from the code and not
        // from a number left at zero.
        b.ligne(QStringLiteral("k7"), {{QStringLiteral("titre"), titreLigne == QLatin1String("<nul>") ? cv::Value::null() : cv::Value(titreLigne)},
                                       {QStringLiteral("id"), id},
                                       {QStringLiteral("num"), 4},
                                       {QStringLiteral("numdvd"), 4},
                                       {QStringLiteral("numdvdbr"), 4}});
    }
    auto db = Dao::Database::open(m_base, Dao::OpenMode::Exclusive);
    // The prefix tells which scan gave a line, and the scans run in the order M, I, S; the
    // expected lists rely on that order.
    QStringList vues;
    Tools::ChercheSupportsManquants(*db, [&](const Tools::Constat &c) { vues << "M " + Tools::LigneManquant(c); });
    Tools::ChercheSupportsIsoles(*db, [&](const Tools::Constat &c) { vues << "I " + Tools::LigneIsole(c); });
    Tools::ChercheSupportsSansNumero(*db, [&](const Tools::Constat &c) { vues << "S " + Tools::LigneSansNumero(c); });
    QCOMPARE(vues, lignes);
}

// checkNewNum with 1 tells whether Blu-Rays have a number series of their own. An empty table
// counts as such; "12:0" does not, because the number is in the DVD column; a single row like
// "0:3" settles it for the whole table.
void TestVerifSupports::numerotation_data()
{
    QTest::addColumn<QString>("lignes"); // Blu-Ray rows "numdvd:numdvdbr", comma-separated
    QTest::addColumn<bool>("propre");
    QTest::newRow("no Blu-Ray row") << "" << true;
    QTest::newRow("numbered with the DVDs") << "12:0" << false;
    QTest::newRow("one own number is enough") << "12:0,0:3" << true;
}

void TestVerifSupports::numerotation()
{
    QFETCH(QString, lignes);
    QFETCH(bool, propre);
    {
        cvtest::BaseBuilder b(m_base);
        int i = 0;
        // Skipping empty parts matters for the first case: splitting "" would otherwise give one
        // empty entry and so a row.
        for (const QString &l : lignes.split(QLatin1Char(','), Qt::SkipEmptyParts))
            b.ligne(QStringLiteral("k7"), {{QStringLiteral("titre"), QStringLiteral("F%1").arg(++i)},
                                           {QStringLiteral("id"), QStringLiteral("7")},
                                           {QStringLiteral("numdvd"), l.section(QLatin1Char(':'), 0, 0).toInt()},
                                           {QStringLiteral("numdvdbr"), l.section(QLatin1Char(':'), 1).toInt()}});
    }
    auto db = Dao::Database::open(m_base);
    QCOMPARE(Tools::checkNewNum(*db, 1), propre);
}

// Counts supports in three ways on four Blu-Ray rows. A, B and C share number 12, as films on one
// disc do, and D has number 0.
void TestVerifSupports::comptes()
{
    {
        cvtest::BaseBuilder b(m_base);
        for (const char *t : {"A", "B", "C"}) {
            b.film(QString::fromLatin1(t), {{QStringLiteral("dvdbr"), QStringLiteral("1")}});
            b.ligne(QStringLiteral("k7"), {{QStringLiteral("titre"), QString::fromLatin1(t)}, {QStringLiteral("id"), QStringLiteral("7")},
                                           {QStringLiteral("numdvdbr"), 12}});
        }
        b.film(QStringLiteral("D"), {{QStringLiteral("dvdbr"), QStringLiteral("1")}, {QStringLiteral("dvd"), QStringLiteral("1")}});
        b.ligne(QStringLiteral("k7"), {{QStringLiteral("titre"), QStringLiteral("D")}, {QStringLiteral("id"), QStringLiteral("7")},
                                       {QStringLiteral("numdvdbr"), 0}});
    }
    auto db = Dao::Database::open(m_base);
    // The numbers 12 sit in the Blu-Ray's own column, so checkNewNum gives true here and the count
    // of distinct discs looks at that column.
    const Tools::ComptesSupports c = Tools::CompteSupports(*db, Tools::checkNewNum(*db, 1), true);
    QCOMPARE(c.reels[0], 4);
    // Number 12 counts once for its three rows and D's row adds one more, hence 2 against 4 real
    // rows.
    QCOMPARE(c.uniques[0], 2);
    // References count flags and not films: one each for A, B and C, two for D, which is flagged
    // as Blu-Ray and DVD.
    QCOMPARE(Tools::Total(c.references), 5);
    QCOMPARE(c.filmsAvecSupports, 4);
}

// The whole check in one reading gives what the counts and the three scans give one by one.
void TestVerifSupports::uneLecture()
{
    {
        cvtest::BaseBuilder b(m_base);
        // Each film shows a different disagreement: A wants a tape of code 2 but has code 1, "B "
        // has a trailing blank, and "Été" has a CDV of the wrong code and a video file that its
        // flag of 0 denies.
        b.film(QStringLiteral("A"), {{QStringLiteral("dvd"), QStringLiteral("1")}, {QStringLiteral("k7"), QStringLiteral("2")}});
        b.film(QStringLiteral("B "), {{QStringLiteral("dvdbr"), QStringLiteral("1")}, {QStringLiteral("divx"), QStringLiteral("1")}});
        b.film(QStringLiteral("Été"), {{QStringLiteral("cdv"), QStringLiteral("1")}, {QStringLiteral("divx"), QStringLiteral("0")}});
        b.k7(QStringLiteral("a"), QStringLiteral("1"), 0);
        b.k7(QStringLiteral("B"), QStringLiteral("7"), 3);
        b.k7(QStringLiteral("ETE"), QStringLiteral("4"), 2);
        b.k7(QStringLiteral("PERDU"), QStringLiteral("0"), 1);
        b.divx(QStringLiteral("été"));
        b.divx(QStringLiteral("B"));
    }
    auto db = Dao::Database::open(m_base);
    QList<int> etapes;
    // The last callback announces the four steps 0 to 3; the window turns them into the captions
    // tested in reparationDepuisLaFenetre.
    const Tools::Verification v = Tools::Verifie(*db, true, true, {}, [&](int e) { etapes << e; });
    QCOMPARE(etapes, (QList<int>{0, 1, 2, 3}));
    const Tools::ComptesSupports comptes = Tools::CompteSupports(*db, true, true);
    QCOMPARE(v.comptes.references, comptes.references);
    QCOMPARE(v.comptes.reels, comptes.reels);
    QCOMPARE(v.comptes.uniques, comptes.uniques);
    QCOMPARE(v.comptes.filmsAvecSupports, comptes.filmsAvecSupports);
    // Turns a list of findings into report lines with the given formatter, so that the stored
    // findings can be compared with the lines collected by callback.
    const auto lignes = [](const std::vector<Tools::Constat> &l, QString (*ligne)(const Tools::Constat &)) {
        QStringList r;
        for (const Tools::Constat &c : l)
            r << ligne(c);
        return r;
    };
    QStringList manquants, isoles, sansNumero;
    // The scans do two jobs within these comparisons: their counters are checked, and their
    // callbacks fill the lists used below. They must therefore run before the lists are compared.
    QCOMPARE(Tools::ChercheSupportsManquants(*db, [&](const Tools::Constat &c) { manquants << Tools::LigneManquant(c); }), v.manquants);
    QCOMPARE(Tools::ChercheSupportsIsoles(*db, [&](const Tools::Constat &c) { isoles << Tools::LigneIsole(c); }), v.isoles);
    QCOMPARE(Tools::ChercheSupportsSansNumero(*db, [&](const Tools::Constat &c) { sansNumero << Tools::LigneSansNumero(c); }),
             v.sansNumero);
    QCOMPARE(lignes(v.listeManquants, Tools::LigneManquant), manquants);
    QCOMPARE(lignes(v.listeIsoles, Tools::LigneIsole), isoles);
    QCOMPARE(lignes(v.listeSansNumero, Tools::LigneSansNumero), sansNumero);
    // "B " is not listed: trimmed, it finds its Blu-Ray and its video file. The isolated scan does
    // not trim and reports both rows as belonging to no film.
    QCOMPARE(manquants, (QStringList{"Support DVD détecté dans la fiche du film 'A' mais introuvable dans la table des supports !",
                                     "Support K7 détecté dans la fiche du film 'A' mais introuvable dans la table des supports !",
                                     "Support CDV détecté dans la fiche du film 'Été' mais introuvable dans la table des supports !"}));
    // The title order applies within each table: first the rows of k7, then those of divx, which
    // is why B comes a second time after PERDU.
    QCOMPARE(isoles, (QStringList{"Support K7 détecté pour 'a' mais non référencé dans la fiche du film !",
                                  "Support Blu-Ray détecté pour 'B' mais film introuvable !",
                                  "Support CDV détecté pour 'ETE' mais non référencé dans la fiche du film !",
                                  "Support  détecté pour 'PERDU' mais film introuvable !",
                                  "Support DivX détecté pour 'B' mais film introuvable !",
                                  "Support DivX détecté pour 'été' mais non référencé dans la fiche du film !"}));
    QCOMPARE(sansNumero, (QStringList{"Support K7 sans n° détecté pour 'a' !", "Support Blu-Ray sans n° détecté pour 'B' !",
                                      "Support  sans n° détecté pour 'PERDU' !"}));
}

// The rows are read in the table's order: the findings still come in title order (accents
// and case aside, then row order), and each scan's share done rises from 0 to 1 as it reads.
void TestVerifSupports::ordreEtAvance()
{
    {
        cvtest::BaseBuilder b(m_base);
        // One transaction around the 12,000 inserts and the four extra rows spares a commit for
        // each.
        b.db().beginTrans();
        // These films and their DVDs match, so they give no finding; they are there for their
        // number, which makes a scan long enough to report shares between 0 and 1.
        for (int i = 0; i < 6000; ++i) {
            const QString titre = QStringLiteral("F%1").arg(i, 5, 10, QLatin1Char('0'));
            b.film(titre, {{QStringLiteral("dvd"), QStringLiteral("1")}});
            b.k7(titre, QStringLiteral("5"), i + 1);
        }
        // These rows come after the 6,000 others and have no film, so they are rows 6001 to 6004,
        // deliberately out of title order.
        for (const char *titre : {"zèbre", "Été", "abc", "été"})
            b.k7(QString::fromUtf8(titre), QStringLiteral("1"), 0);
        b.db().commitTrans();
    }
    auto db = Dao::Database::open(m_base);
    // Makes a progress callback that appends to the caller's list by reference; the list must
    // outlive the scan that uses it.
    const auto suit = [](QList<double> &parts) { return [&parts](double p) { parts << p; }; };
    QList<double> parts;
    QStringList lignes;
    const Tools::Compteurs isoles =
        Tools::ChercheSupportsIsoles(*db, [&](const Tools::Constat &c) { lignes << c.titre + QString::number(c.ligne); }, suit(parts));
    QCOMPARE(Tools::Total(isoles), 4);
    // Été and été are equal once case and accents are set aside, so their row order decides: 6002
    // before 6004.
    QCOMPARE(lignes, (QStringList{"abc6003", "Été6002", "été6004", "zèbre6001"}));
    QVERIFY(parts.size() > 3);
    QCOMPARE(parts.first(), 0.0);
    QCOMPARE(parts.last(), 1.0);
    QVERIFY(std::is_sorted(parts.begin(), parts.end()));
    QVERIFY(std::any_of(parts.begin(), parts.end(), [](double p) { return p > 0 && p < 1; }));

    // The empty first callback is allowed when only counters or progress matter. The std::function
    // wrappers give the three lambdas one common type, which the braced list requires; that is why
    // the count returns just its reels, a set of counters like the scans' results.
    for (const auto &scan : {std::function([&](const Tools::Avance &a) { return Tools::ChercheSupportsManquants(*db, {}, a); }),
                             std::function([&](const Tools::Avance &a) { return Tools::ChercheSupportsSansNumero(*db, {}, a); }),
                             std::function([&](const Tools::Avance &a) { return Tools::CompteSupports(*db, true, true, a).reels; })}) {
        // Shares of the previous scan must go first, or the fall from 1 back to a low value would
        // break the sorted check.
        parts.clear();
        scan(suit(parts));
        QVERIFY(parts.size() > 2);
        QCOMPARE(parts.last(), 1.0);
        QVERIFY(std::is_sorted(parts.begin(), parts.end()));
    }
}

void TestVerifSupports::fenetre()
{
    QVERIFY(BaseAbimee());
    frmVerif f;
    f.load();
    // Set before the base is chosen, because choosing it runs the check and writes the reports to
    // this folder.
    f.RepDest = RepDataOutils;
    Dialogues::Script script;
    // The check ends with a message box, so its answer must be waiting before ChoisitBase is
    // called.
    script.repond(Dialogues::vbOK);
    f.ChoisitBase(QStringLiteral("Films"));
    QVERIFY(script.questions().first().texte.contains(QStringLiteral("Il subsiste quelques problèmes.")));
    // The label index follows the scans' columns: 2 for A's missing DVD, and 6 for PERDU, whose
    // film is unknown although its row is a tape.
    QCOMPARE(f.ctl<QLabel>(u"label6", 2)->text(), QStringLiteral("1"));
    QCOMPARE(f.ctl<QLabel>(u"label7", 6)->text(), QStringLiteral("1"));
    QCOMPARE(f.ctl<QLabel>(u"label8", 7)->text(), QStringLiteral("1"));
    QCOMPARE(f.ctl<QLabel>(u"label4", 7)->text(), QStringLiteral("2"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(f.control(u"Command2", i)->isEnabled());
    // The report files are UTF-8 with CRLF line ends, the last line included; the comparison is
    // made on bytes.
    QCOMPARE(LitFichier(RepDataOutils + QStringLiteral("Films_SupportsManquants.txt")),
             QStringLiteral("Support DVD détecté dans la fiche du film 'A' mais introuvable dans la table des supports !\r\n").toUtf8());
    QCOMPARE(LitFichier(RepDataOutils + QStringLiteral("Films_SupportsSansNum.txt")),
             QStringLiteral("Support DVD sans n° détecté pour 'B' !\r\n").toUtf8());
}

// Each row: a base with one damage, the repair choices, the lines of the repair log and what
// the base holds afterwards.
void TestVerifSupports::reparation_data()
{
    QTest::addColumn<QStringList>("films");    // "TITRE" or "TITRE:champ=valeur"
    QTest::addColumn<QStringList>("supports"); // "TITRE|id|colonne=numéro" or "TITRE|divx"
    QTest::addColumn<bool>("creerManquants");
    QTest::addColumn<bool>("supprimerIsoles");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<QString>("requete");
    QTest::addColumn<QString>("attendu"); // rows joined by "|", values by ","

    const QString ete = QStringLiteral("ÉTÉ MEURTRIER (L')");
    // A row without a film has nothing to be attached to, so it is deleted even when isolated
    // supports are not to be deleted.
    QTest::newRow("support d'un film introuvable supprimé malgré le traitement automatique")
        << QStringList{} << QStringList{"PERDU|5|numdvd=3"} << true << false
        << QStringList{"Support DVD supprimé pour le film 'PERDU'"} << "SELECT count(*) FROM k7" << "0";
    // The attached DVD does not keep its number 7: it takes the highest DVD number plus one, 412 +
    // 1 = 413, and the film's flag becomes 1. The apostrophe and brackets in the title also test
    // how the repair passes titles to the database.
    QTest::newRow("deux DVD isolés : le premier supprimé comme doublon, le second attaché")
        << QStringList{ete, "AUTRE:dvd=1"} << QStringList{"AUTRE|5|numdvd=412", ete + "|5|numdvd=0", ete + "|5|numdvd=7"}
        << true << false
        << QStringList{"Support DVD supprimé pour le film '" + ete + "'", "Support DVD n°413 attaché au film '" + ete + "'"}
        << "SELECT m.dvd, k.numdvd, k.num FROM movie m, k7 k WHERE m.titre = k.titre AND k.titre <> 'AUTRE'" << "1,413,0";
    // Same kind of damage as above, but with the second choice on: the row goes and the film is
    // left unflagged.
    QTest::newRow("suppression automatique d'un DVD isolé")
        << QStringList{"FILM"} << QStringList{"FILM|5|numdvd=4"} << true << true
        << QStringList{"Support DVD supprimé pour le film 'FILM'"} << "SELECT count(*) FROM k7" << "0";
    // The row's code decides the flag: code 2 gives k7=2, not 1. Number 0 is replaced by 1, as no
    // tape is numbered yet. The query needs no join condition, since each table holds one row.
    QTest::newRow("K7 en VO isolée attachée : le drapeau du film devient 2")
        << QStringList{"FILM:k7=0"} << QStringList{"FILM|2|num=0"} << true << false
        << QStringList{"Support K7 n°1 attaché au film 'FILM'"} << "SELECT m.k7, k.num FROM movie m, k7 k" << "2,1";
    // An empty code names no medium and so no flag to set; the row is deleted although the choice
    // is to attach.
    QTest::newRow("support sans code supprimé : deux blancs après Support")
        << QStringList{"FILM"} << QStringList{"FILM||num=3"} << true << false
        << QStringList{"Support  supprimé pour le film 'FILM'"} << "SELECT count(*) FROM k7" << "0";
    // Video files have no number, so the log line names none.
    QTest::newRow("fichier vidéo isolé attaché")
        << QStringList{"FILM"} << QStringList{"FILM|divx"} << true << false << QStringList{"Support DivX attaché au film 'FILM'"}
        << "SELECT divx FROM movie" << "1";
    // Created in the DVD series (no DVD HD row has a number of its own), then met by the
    // unnumbered scan, which always numbers in the own series.
    QTest::newRow("DVD HD manquant créé dans la série des DVD puis renuméroté")
        << QStringList{"FILM:dvdhd=1", "AUTRE:dvd=1", "AUTRE2:dvdhd=1"}
        << QStringList{"AUTRE|5|numdvd=412", "AUTRE2|6|numdvd=413"} << true << true
        << QStringList{"Support DVDHD n°414 créé pour le film 'FILM'", "Support DVDHD n°1 mis à jour pour le film 'FILM'"}
        << "SELECT id, numdvd, numdvdhd, zone, stereo, langues, soustitres, coffret_nb, ordre, notec FROM k7 WHERE titre = 'FILM'"
        << "6,0,1,0,1,0001,00,1,1,10";
    // The 9 in the DVD column does not count as a number for this Blu-Ray. It gets 5 + 1 = 6 in
    // its own column, and the old 9 is cleared to 0.
    QTest::newRow("Blu-Ray sans numéro : numéroté dans sa propre série")
        << QStringList{"FILM:dvdbr=1", "AUTRE:dvdbr=1"} << QStringList{"AUTRE|7|numdvdbr=5", "FILM|7|numdvd=9,numdvdbr=0"} << true
        << true << QStringList{"Support Blu-Ray n°6 mis à jour pour le film 'FILM'"}
        << "SELECT numdvd, numdvdbr FROM k7 WHERE titre = 'FILM'" << "0,6";
    QTest::newRow("DVD manquant créé après le plus haut numéro")
        << QStringList{"FILM:dvd=1", "AUTRE:dvd=1"} << QStringList{"AUTRE|5|numdvd=412"} << true << true
        << QStringList{"Support DVD n°413 créé pour le film 'FILM'"}
        << "SELECT numdvd, zone, formats, system, stereo FROM k7 WHERE titre = 'FILM'" << "413,2,1,1,1";
    // Flag 2 gives code 4, and the first number is 1 because the table is empty. The zone stays
    // Null, which the test writes as NULL to tell it from an empty text.
    QTest::newRow("CDV en VO manquant créé sans zone")
        << QStringList{"FILM:cdv=2"} << QStringList{} << true << true << QStringList{"Support CDV n°1 créé pour le film 'FILM'"}
        << "SELECT id, numcdv, zone, stereo, langues FROM k7" << "4,1,NULL,0,00";
    QTest::newRow("K7 manquante créée")
        << QStringList{"FILM:k7=1"} << QStringList{} << true << true << QStringList{"Support K7 n°1 créé pour le film 'FILM'"}
        << "SELECT id, num, zone, stereo FROM k7" << "1,1,0,5";
    // The log keeps the "n°" even though a video file has no number, so two blanks are not a slip:
    // one precedes the empty number and one follows it.
    QTest::newRow("fichier vidéo manquant créé, sans numéro")
        << QStringList{"FILM:divx=1"} << QStringList{} << true << true << QStringList{"Support DivX n° créé pour le film 'FILM'"}
        << "SELECT d_titre, d_aq, d_nbcd, d_ficname FROM divx" << "FILM,5,1,";
    // With creation switched off, the disagreement is settled from the other side: the flag goes
    // back to 0 and no row is made.
    QTest::newRow("fichier vidéo manquant retiré de la fiche")
        << QStringList{"FILM:divx=1"} << QStringList{} << false << true
        << QStringList{"Support DivX supprimé de la fiche du film 'FILM'"} << "SELECT divx FROM movie" << "0";
}

void TestVerifSupports::reparation()
{
    QFETCH(QStringList, films);
    QFETCH(QStringList, supports);
    QFETCH(bool, creerManquants);
    QFETCH(bool, supprimerIsoles);
    QFETCH(QStringList, journal);
    QFETCH(QString, requete);
    QFETCH(QString, attendu);
    {
        cvtest::BaseBuilder b(m_base);
        for (const QString &f : films) {
            cvtest::Champs c;
            // A title without a colon means a film without flags, so no field may be added for it.
            if (f.contains(u':'))
                c.emplace_back(f.section(u':', 1).section(u'=', 0, 0), f.section(u'=', 1));
            b.film(f.section(u':', 0, 0), c);
        }
        for (const QString &s : supports) {
            // Empty parts are kept by this split, so "FILM||num=3" yields an empty code at index 1
            // and its numbers still at index 2.
            const QStringList p = s.split(u'|');
            if (p.at(1) == QLatin1String("divx")) {
                b.divx(p.at(0));
                // A video file entry has just two parts; going on would read a third one that does
                // not exist.
                continue;
            }
            cvtest::Champs c{{QStringLiteral("titre"), p.at(0)}, {QStringLiteral("id"), p.at(1)}};
            for (const QString &numero : p.at(2).split(u','))
                c.emplace_back(numero.section(u'=', 0, 0), numero.section(u'=', 1).toInt());
            b.ligne(QStringLiteral("k7"), c);
        }
    }
    const QString log = RepDataOutils + QStringLiteral("Films_Reparation.txt");
    // Starts without a log, so the file compared below holds this run's lines alone.
    QFile::remove(log);
    auto db = Dao::Database::open(m_base, Dao::OpenMode::Exclusive);
    // The numbering mode is read once, before anything changes: 1 asks about Blu-Rays, 2 about DVD
    // HDs. The repair and the second run work with these same answers, even if the repair has
    // since given a first number in an own series.
    const Tools::Numerotation n{Tools::checkNewNum(*db, 1), Tools::checkNewNum(*db, 2)};
    // The return value is the number of repairs, which equals the number of log lines.
    QCOMPARE(Tools::RepareSupports(*db, {creerManquants, supprimerIsoles}, n, log), int(journal.size()));
    QCOMPARE(QString::fromUtf8(LitFichier(log)), journal.isEmpty() ? QString() : journal.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    QStringList lignes;
    // Flattens the result to text: values joined by commas and rows by bars, so one string per
    // case describes the table after the repair.
    for (auto rs = db->openRecordset(requete, Dao::RecordsetType::Snapshot); !rs->eof(); rs->moveNext()) {
        QStringList valeurs;
        for (int i = 0; i < rs->fieldCount(); ++i)
            valeurs << (rs->field(i).value().isNull() ? QStringLiteral("NULL") : rs->field(i).value().toString());
        lignes << valeurs.join(u',');
    }
    QCOMPARE(lignes.join(u'|'), attendu);
    // Nothing is left for a second run to repair but what the choices keep on purpose.
    if (supprimerIsoles && creerManquants)
        QCOMPARE(Tools::RepareSupports(*db, {creerManquants, supprimerIsoles}, n, log), 0);
    // Holds whichever choices were made: an isolated support is either deleted or attached, never
    // left as it was.
    QCOMPARE(Tools::Total(Tools::ChercheSupportsIsoles(*db, {})), 0);
}

// "Réparer" in the window: the repair, then the check again with its message, and the log opened.
void TestVerifSupports::reparationDepuisLaFenetre()
{
    QVERIFY(BaseAbimee());
    frmVerif f;
    f.load();
    f.RepDest = RepDataOutils;
    Dialogues::Script script;
    // Two answers, for the message after the first check and for the one after the repair.
    script.repond(Dialogues::vbOK).repond(Dialogues::vbOK);
    f.ChoisitBase(QStringLiteral("Films"));
    QVERIFY(f.control(u"ButtonEx2")->isEnabled());
    QVERIFY(f.control(u"Option1", 1)->isEnabled());
    QVERIFY(f.control(u"Option2", 1)->isEnabled());
    // Label10 depends on the second Option2 button and stays disabled until that one is clicked.
    QVERIFY(!f.control(u"Label10")->isEnabled());
    QTest::mouseClick(f.ctl<QRadioButton>(u"Option2", 1), Qt::LeftButton);
    QVERIFY(f.control(u"Label10")->isEnabled());

    // Must exist before the click, as it records the documents handed over for opening.
    cvtest::Ouvreur ouverts;
    QStringList etapes;
    // Set after the first check, so the steps recorded are those of the repair and of the check
    // that follows it.
    f.SuiviEtapes = [&](const QString &e) { etapes << e; };
    QTest::mouseClick(f.control(u"ButtonEx2"), Qt::LeftButton);
    // Isolated supports are treated first, then missing ones, then unnumbered ones; the last four
    // captions belong to the new check.
    QCOMPARE(etapes, (QStringList{"Réparation des supports isolés", "Réparation des supports manquants",
                                  "Réparation des supports sans n°", "Lecture des films", "Lecture des supports",
                                  "Lecture des fichiers vidéo", "Recherche des supports manquants"}));
    // isVisible would be false for any child of a window not shown; isVisibleTo tells whether the
    // bar itself has been hidden again.
    QVERIFY(!f.control(u"Bar2")->isVisibleTo(&f));
    QCOMPARE(script.questions().size(), 2);
    QVERIFY2(script.questions().at(1).texte.contains(QStringLiteral("Aucun problème à signaler.")),
             qPrintable(script.questions().at(1).texte));
    // The numbers follow from the order of the steps: A's new DVD gets 1, as B's row still has 0,
    // and B then takes the next one, 2.
    QCOMPARE(LitFichier(RepDataOutils + QStringLiteral("Films_Reparation.txt")),
             QStringLiteral("Support K7 supprimé pour le film 'PERDU'\r\nSupport DVD n°1 créé pour le film 'A'\r\n"
                            "Support DVD n°2 mis à jour pour le film 'B'\r\n")
                 .toUtf8());
    QCOMPARE(ouverts.remises(), QStringList{QDir(RepDataOutils).absoluteFilePath(QStringLiteral("Films_Reparation.txt"))});
    // With nothing left to repair, the button is disabled and the options return to their first
    // choice.
    QVERIFY(!f.control(u"ButtonEx2")->isEnabled());
    QVERIFY(f.ctl<QRadioButton>(u"Option2", 0)->isChecked());
}

// A display name that reads like a path names report files of the reports' folder: nothing
// is written or deleted outside it.
void TestVerifSupports::rapportsDansLeurDossier()
{
    QVERIFY(BaseAbimee());
    const QString nom = QStringLiteral("../../../x");
    // BaseAbimee has already loaded the base as "Films", so the new display name counts only once
    // the table of bases is loaded again.
    EcritFichier(RepDataOutils + QStringLiteral("BDD_Films.dat"), (nom + QStringLiteral("\r\n01/01/1980\r\n")).toUtf8());
    NomBaseOutils = nom;
    QVERIFY(ChargeTableBases());
    const QString dehors = RepDataOutils + QStringLiteral("Rapports/");
    QVERIFY(QDir().mkpath(dehors + QStringLiteral("a/b/c")));
    // Placed exactly where the name would lead if it were joined to the folder as it stands: from
    // a/b/c/, three levels up is Rapports/.
    EcritFichier(dehors + QStringLiteral("x_Reparation.txt"), "à garder");
    frmVerif f;
    f.load();
    f.RepDest = dehors + QStringLiteral("a/b/c/");
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    f.ChoisitBase(nom);
    QCOMPARE(script.questions().size(), 1);
    QVERIFY(script.questions().first().texte.contains(QStringLiteral("Il subsiste quelques problèmes.")));
    // The last part of the name, x, is what remains in the file name, and the report lies in the
    // chosen folder.
    QCOMPARE(LitFichier(f.RepDest + QStringLiteral("x_SupportsManquants.txt")),
             QStringLiteral("Support DVD détecté dans la fiche du film 'A' mais introuvable dans la table des supports !\r\n").toUtf8());
    // Both checks are needed: the list shows that no file was added or removed outside the folder,
    // the content that the existing one was not rewritten.
    QCOMPARE(QDir(dehors).entryList(QDir::Files), QStringList{QStringLiteral("x_Reparation.txt")});
    QCOMPARE(LitFichier(dehors + QStringLiteral("x_Reparation.txt")), QByteArray("à garder"));
}

CV_TEST_MAIN(TestVerifSupports)
#include "tst_verifsupports.moc"
