/*
 * Builds film bases with chosen damage, regenerates them and compares what is on disk afterwards.
 * A typical test fills the base at m_base through a BaseBuilder, lets the builder go, runs the
 * regeneration in this process through Regenere or as a child process, then reads the result back
 * with Valeur and Lignes. The in-process runs share global state (BaseOutils, RsFilmsOutils,
 * CheminBaseOutils, FichierBaseChoisieOutils), which has to be set before the run and released
 * before the base is read again. The later tests kill the run or take its disk space away, and
 * check that the base still opens whole and that the marks left beside it tell the truth.
 */
#include "OutilsTest.h"
#include "Regeneration.h"

#include "Base.h"
#include "Demarrage.h"
#include "FormRunner.h"
#include "FrmUtils.h"
#include "Widgets.h"
#include "Maintenance.h"
#include "Sauvegarde.h"
#include "Dialogues.h"
#include "LockFile.h"
#include "PlanRequete.h"
#include "Schema.h"
#include "SqliteUtil.h"
#include "Videotheque.h"
#include "Vieillissements.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QComboBox>
#include <QPointer>
#include <QLabel>
#include <QTimer>
#include <QThread>

#include <sqlite3.h>

#include <csignal>
#include <sys/resource.h>

using namespace Videotheque;
using namespace outilstest;

// The regeneration of a base with known damage, phase by phase; the unattended run through the
// maintenance program itself, its marker, and a run killed midway.
class TestRegeneration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before each test function and again before each data row, so no row starts
    // from the base that the row before it left.
    void init();
    void dateAjout_data();
    void dateAjout();
    void nettoyage_data();
    void nettoyage();
    void noms();
    void nomsAccentues();
    void pays_data();
    void pays();
    void paysTableVide();
    void drapeauxSupports_data();
    void drapeauxSupports();
    void supportsOrphelinsEtDates();
    void baseSansFilm();
    void ancienneDisposition_data();
    void ancienneDisposition();
    void indexReconstruits();
    void indexTitresLiens();
    void compactage();
    void regenerationAuto();
    void regenerationAuDemarrageMontree();
    void regenerationAutoRefusee_data();
    void regenerationAutoRefusee();
    void regenerationInterrompue_data();
    void regenerationInterrompue();
    void regenerationCoupeeEntreEtapes_data();
    void regenerationCoupeeEntreEtapes();
    void disquePlein_data();
    void disquePlein();
    void disquePleinHorsDuProgramme();
    void disquePleinAuNettoyage_data();
    void disquePleinAuNettoyage();

private:
    // Path of the base that the helpers below build, regenerate and read. regenerationAuto points
    // it at a second base for a while, so that Valeur and Lignes follow; init sets it back even
    // when a failed check has left that test early.
    QString m_base;
    // The base regenerated in process, as the windows run it.
    void Regenere(bool complet = true);
    // First column of the first row, as text. A missing row gives "<aucune>" and a Null gives
    // "<null>", so a test that expects an empty text fails on either of them.
    QString Valeur(const QString &sql, const Dao::Params &params = {});
    // One string per row, the fields joined by "|". A Null has no mark of its own here, unlike in
    // Valeur. Rows come in the order of the query, so a caller expecting several rows has to order
    // them in the SQL or sort the list.
    QStringList Lignes(const QString &sql);
    // A base of `films` films, each with its director and two actors.
    void BaseDeFilms(int films);
    // Support flags the clean-up writes again, the pages packed: its writes need room.
    void SansPlace();
};

// Sets up the installation anew and names the base the tests work on. The base file itself is
// filled by each test, since the damage differs from one to the next.
void TestRegeneration::init()
{
    Installe();
    m_base = RepDataOutils + QStringLiteral("BDD_Films.mdb");
    // A global outlives the test that changes it, so it is put back before each row rather than
    // counted on.
    VidageCompletOutils = false;
}

// With complet true the whole chain runs, compaction included. With false the clean-up and then
// the rebuild run on the one open connection and the file is not compacted.
void TestRegeneration::Regenere(bool complet)
{
    // NettoieCompacteBase takes no argument: it works from these globals, so the file name, the
    // path and the open base have to be in place before the call.
    FichierBaseChoisieOutils = QStringLiteral("BDD_Films.mdb");
    CheminBaseOutils = m_base;
    BaseOutils = OuvreBaseOutils(m_base, Dao::OpenMode::Exclusive);
    if (complet) {
        Tools::NettoieCompacteBase();
    } else {
        Tools::NettoieBase(*BaseOutils);
        Tools::RegenereBase(*BaseOutils);
    }
    // The recordset goes before the database it reads from. Both have to be gone before the test
    // reads the result, because the base was opened in exclusive mode.
    RsFilmsOutils.reset();
    BaseOutils.reset();
}

// The names repeat on purpose: i % 300 gives 300 directors and i % 500 gives 500 names for the
// first actor. With 3000 films a finished regeneration therefore holds 300 rows in real and 3000
// in lstreal, numbers that later tests check. The link tables are left for the regeneration to
// fill.
void TestRegeneration::BaseDeFilms(int films)
{
    cvtest::BaseBuilder b(m_base);
    // One transaction for the whole batch: without it SQLite would commit, and wait for the disk,
    // after each insertion.
    b.db().beginTrans();
    for (int i = 0; i < films; ++i)
        b.film(QStringLiteral("FILM %1").arg(i, 5, 10, QLatin1Char('0')),
               {{QStringLiteral("real"), QStringLiteral("Nom %1, Prénom").arg(i % 300)},
                {QStringLiteral("acteur1"), QStringLiteral("Acteur %1").arg(i % 500)},
                {QStringLiteral("acteur2"), QStringLiteral("Acteur %1").arg(i % 77)}});
    b.db().commitTrans();
}

// The flags set to Null are ones the clean-up turns into "0", so it has something to write in each
// film. Used before the full-disk tests, which need the run to ask for new pages.
void TestRegeneration::SansPlace()
{
    auto db = Dao::Database::open(m_base);
    db->execute(QStringLiteral("UPDATE movie SET k7 = NULL, cdv = NULL, dvd = NULL, dvdhd = NULL, dvdbr = NULL, pret = NULL"));
    // VACUUM rewrites the file without free pages, so later writes cannot reuse old space and have
    // to make the file longer. SQLite refuses it inside a transaction, hence its place after the
    // update, on its own.
    Dao::detail::exec(db->handle(), QStringLiteral("VACUUM"));
}

QString TestRegeneration::Valeur(const QString &sql, const Dao::Params &params)
{
    auto db = Dao::Database::open(m_base, Dao::OpenMode::ReadOnly);
    auto rs = db->openRecordset(sql, Dao::RecordsetType::Snapshot, params);
    // Tested before the field is read: an empty result has no current row.
    if (rs->eof())
        return QStringLiteral("<aucune>");
    const cv::Value v = rs->field(0).value();
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
}

QStringList TestRegeneration::Lignes(const QString &sql)
{
    auto db = Dao::Database::open(m_base, Dao::OpenMode::ReadOnly);
    auto rs = db->openRecordset(sql, Dao::RecordsetType::Snapshot);
    QStringList lignes;
    for (; !rs->eof(); rs->moveNext()) {
        QStringList champs;
        for (int i = 0; i < rs->fieldCount(); ++i)
            champs << rs->field(i).value().toString();
        lignes << champs.join(QLatin1Char('|'));
    }
    return lignes;
}

// achat is the text found in the base, plancher the floor text of that kind of support (a month
// for a tape, a full day for a video file), texte and date what the derivation must give.
void TestRegeneration::dateAjout_data()
{
    QTest::addColumn<QString>("achat");
    QTest::addColumn<bool>("nul");
    QTest::addColumn<QString>("plancher");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QDate>("date");
    // The floor: whatever is absent, unreadable or earlier ends up on the first of January 1980,
    // in text and in date alike.
    const QString janvier = QStringLiteral("Janvier 1980");
    const QDate f(1980, 1, 1);
    QTest::newRow("Null tape date") << QString() << true << janvier << janvier << f;
    QTest::newRow("empty") << QString() << false << janvier << janvier << f;
    QTest::newRow("unreadable") << QStringLiteral("bientôt") << false << janvier << janvier << f;
    QTest::newRow("before 1980") << QStringLiteral("Mars 1975") << false << janvier << janvier << f;
    QTest::newRow("January 1980 itself") << janvier << false << janvier << janvier << f;
    QTest::newRow("month mended") << QStringLiteral("Fevrier 2003") << false << janvier << QStringLiteral("Février 2003")
                                  << QDate(2003, 2, 1);
    // Capitals without the accent are understood as February for the date, but the text is not
    // rewritten; the same word in mixed case, one row above, gets its accent back.
    QTest::newRow("capitals pass unchanged") << QStringLiteral("FEVRIER 2003") << false << janvier
                                             << QStringLiteral("FEVRIER 2003") << QDate(2003, 2, 1);
    QTest::newRow("missing letter") << QStringLiteral("Décemre 2001") << false << janvier
                                    << QStringLiteral("Décembre 2001") << QDate(2001, 12, 1);
    QTest::newRow("August") << QStringLiteral("Aout 1999") << false << janvier << QStringLiteral("Août 1999")
                            << QDate(1999, 8, 1);
    // The day comes first: "12/05/2004" is the 12th of May. The text is kept as it is, since it
    // already has the form of a video file's date.
    QTest::newRow("video file date") << QStringLiteral("12/05/2004") << false << QStringLiteral("01/01/1980")
                                     << QStringLiteral("12/05/2004") << QDate(2004, 5, 12);
    QTest::newRow("video file Null") << QString() << true << QStringLiteral("01/01/1980") << QStringLiteral("01/01/1980") << f;
    // 1 January 2040 is 25567 days after 1970, or 2208988800 seconds, more than 2147483647, the
    // largest signed 32-bit number. The expected answer is the floor, not the date cut down to the
    // limit.
    QTest::newRow("beyond 2038") << QStringLiteral("01/01/2040") << false << QStringLiteral("01/01/1980")
                                 << QStringLiteral("01/01/1980") << f;
}

void TestRegeneration::dateAjout()
{
    QFETCH(QString, achat);
    QFETCH(bool, nul);
    QFETCH(QString, plancher);
    QFETCH(QString, texte);
    QFETCH(QDate, date);
    // A Null tape date reads as the floor text; a Null video-file date as the empty text.
    const std::optional<QString> valeur = nul ? std::optional<QString>(plancher == QLatin1String("Janvier 1980") ? plancher : QString())
                                              : std::optional<QString>(achat);
    const Tools::DateAjout d = Tools::DeriveDateAjout(valeur, plancher);
    QCOMPARE(d.texte, texte);
    // Whole days times 86400, with no time zone involved. For the floor: 3652 days from 1970 to
    // 1980, so 315532800 seconds, the very figure asked of PlancherAjout below.
    QCOMPARE(d.secondes, QDate(1970, 1, 1).daysTo(date) * 86400);
    QCOMPARE(Tools::PlancherAjout(), qint64(315532800));
}

// One damaged field per row. An invalid QVariant stands for a Null in the base, which is a
// different case from an empty text.
void TestRegeneration::nettoyage_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QVariant>("avant");
    QTest::addColumn<QString>("apres");
    QTest::newRow("tape flag 3") << "k7" << QVariant(QStringLiteral("3")) << "0";
    QTest::newRow("tape flag Null") << "k7" << QVariant() << "0";
    // The tape flag may hold 2, which the DVD flag below may not: the same value is kept here and
    // becomes 0 there.
    QTest::newRow("tape flag 2 kept") << "k7" << QVariant(QStringLiteral("2")) << "2";
    QTest::newRow("video CD flag 5") << "cdv" << QVariant(QStringLiteral("5")) << "0";
    QTest::newRow("DVD flag 2") << "dvd" << QVariant(QStringLiteral("2")) << "0";
    QTest::newRow("loan flag x") << "pret" << QVariant(QStringLiteral("x")) << "0";
    QTest::newRow("country in lower case") << "pays" << QVariant(QStringLiteral("fra")) << "FRA";
    // A single small letter in the middle is enough for the code to be rewritten, so a test on the
    // first letter alone would not do.
    QTest::newRow("country with one small letter") << "pays" << QVariant(QStringLiteral("FrA")) << "FRA";
    QTest::newRow("country in capitals kept") << "pays" << QVariant(QStringLiteral("FRA")) << "FRA";
}

void TestRegeneration::nettoyage()
{
    QFETCH(QString, champ);
    QFETCH(QVariant, avant);
    QFETCH(QString, apres);
    {
        // The block ends the builder's life, and with it its hold on the file, before Regenere
        // opens the base in exclusive mode. The same blocks in the other tests are there for this
        // reason.
        cvtest::BaseBuilder b(m_base);
        b.ligne(QStringLiteral("pays"), {{QStringLiteral("abv_"), QStringLiteral("FRA")}, {QStringLiteral("lib_"), QStringLiteral("France")}});
        b.film(QStringLiteral("ALIEN"), {{champ, avant.isValid() ? cv::Value(avant.toString()) : cv::Value::null()},
                                         {QStringLiteral("titraf"), QStringLiteral("12345")},
                                         {QStringLiteral("rep_dvd"), QStringLiteral("0")}});
        // A title made of blanks counts as no film: this row has to go, which is why a single film
        // is expected afterwards.
        b.film(QStringLiteral("   "));
        // This row names a film that exists, so finding the table empty afterwards shows that it
        // is emptied whole and not merely rid of rows without a film.
        b.ligne(QStringLiteral("jaquette"), {{QStringLiteral("titre"), QStringLiteral("ALIEN")}});
        b.ligne(QStringLiteral("histopret"), {{QStringLiteral("h_titre"), QStringLiteral("ALIEN")},
                                              {QStringLiteral("h_nom"), QStringLiteral("Martin")},
                                              {QStringLiteral("h_encours"), QStringLiteral("0")}});
        // The flag 2 survives only if a support row answers it, as drapeauxSupports shows: without
        // this tape the regeneration would set it to 0 and the row would test something else.
        if (champ == QLatin1String("k7") && apres == QLatin1String("2"))
            b.k7(QStringLiteral("ALIEN"), QStringLiteral("1"), 1);
    }
    Regenere();
    QCOMPARE(Valeur(QStringLiteral("SELECT %1 FROM movie WHERE titre = ?").arg(champ), {QStringLiteral("ALIEN")}), apres);
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM movie")), QStringLiteral("1"));
    // Valeur would give "<null>" for a Null, so this asks for an empty text in place of "12345".
    QCOMPARE(Valeur(QStringLiteral("SELECT titraf FROM movie")), QString());
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM jaquette")), QStringLiteral("0"));
    // Loans survive a regeneration that does not empty the base.
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM histopret")), QStringLiteral("1"));
}

// Repeats within one film, gaps in the list of actors, spellings that differ between films, and
// links that no film justifies: the lists of names have to come out of the films alone.
void TestRegeneration::noms()
{
    {
        cvtest::BaseBuilder b(m_base);
        // real2 repeats real once its leading blank is removed and letter case is ignored, and
        // acteur3 repeats acteur1 in the same way. Once the repeats and the empty acteur2 are
        // gone, "D, C" moves from the fourth place to the second.
        b.film(QStringLiteral("A FILM"), {{QStringLiteral("real"), QStringLiteral("Dupont, Jean")},
                                          {QStringLiteral("real2"), QStringLiteral(" DUPONT, JEAN")},
                                          {QStringLiteral("acteur1"), QStringLiteral("B, A")},
                                          {QStringLiteral("acteur2"), QString()},
                                          {QStringLiteral("acteur3"), QStringLiteral("b, a")},
                                          {QStringLiteral("acteur4"), QStringLiteral("D, C")},
                                          {QStringLiteral("annee"), QStringLiteral(" 1999 ")},
                                          {QStringLiteral("genre"), QStringLiteral("Drame")},
                                          {QStringLiteral("genre2"), QStringLiteral("drame")}});
        b.film(QStringLiteral("B FILM"), {{QStringLiteral("real"), QStringLiteral("DUPONT, JEAN")},
                                          {QStringLiteral("annee"), QStringLiteral("1999")}});
        b.film(QStringLiteral("C FILM"));
        // Counters and links left wrong by an earlier damage.
        b.realisateur(QStringLiteral("Z FILM"), QStringLiteral("Personne"));
        b.acteur(QStringLiteral("A FILM"), QStringLiteral("Fantôme"));
    }
    Regenere();
    // The column avec is built again from the actors that remain, first name first: "B, A" and "D,
    // C" give "A B, C D".
    QCOMPARE(Lignes(QStringLiteral("SELECT real2, acteur1, acteur2, acteur3, avec FROM movie WHERE titre = 'A FILM'")),
             QStringList{QStringLiteral("|B, A|D, C||A B, C D")});
    // Two films, so a count of 2: the repeat inside A FILM is not counted again. The row takes the
    // spelling of the first film, while the links below keep the spelling of their own film.
    QCOMPARE(Lignes(QStringLiteral("SELECT lib, nbf FROM real")), QStringList{QStringLiteral("Dupont, Jean|2")});
    QCOMPARE(Lignes(QStringLiteral("SELECT nom, titre FROM lstreal ORDER BY titre")),
             (QStringList{QStringLiteral("Dupont, Jean|A FILM"), QStringLiteral("DUPONT, JEAN|B FILM")}));
    QCOMPARE(Lignes(QStringLiteral("SELECT lib_, nbf_ FROM acteur ORDER BY lib_")),
             (QStringList{QStringLiteral("B, A|1"), QStringLiteral("D, C|1")}));
    // The two actors of A FILM. The link to an actor that the film does not name is gone, and so
    // is his row in acteur.
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM listact")), QStringLiteral("2"));
    // " 1999 " and "1999" are the same year once trimmed, hence one row counting both films.
    QCOMPARE(Lignes(QStringLiteral("SELECT lib_, nbf_ FROM annee")), QStringList{QStringLiteral("1999|2")});
    QCOMPARE(Lignes(QStringLiteral("SELECT lib_, nbf_ FROM genre")), QStringList{QStringLiteral("Drame|1")});
    QCOMPARE(Valeur(QStringLiteral("SELECT genre2 FROM movie WHERE titre = 'A FILM'")), QString());
}

// Names that differ only by accents are two names (each its row, its count and its links);
// those that differ only by letter case share the row of the first film met. The base's
// indexes stay sound.
void TestRegeneration::nomsAccentues()
{
    {
        cvtest::BaseBuilder b(m_base);
        b.film(QStringLiteral("A FILM"), {{QStringLiteral("genre"), QStringLiteral("Comédie")},
                                          {QStringLiteral("genre2"), QStringLiteral("Comedie")},
                                          {QStringLiteral("real"), QStringLiteral("Élie, Jean")},
                                          {QStringLiteral("acteur1"), QStringLiteral("ÄÄÄ, Anna")},
                                          {QStringLiteral("acteur2"), QStringLiteral("AAA, Anna")}});
        b.film(QStringLiteral("B FILM"), {{QStringLiteral("genre"), QStringLiteral("COMÉDIE")},
                                          {QStringLiteral("real"), QStringLiteral("Elie, Jean")},
                                          {QStringLiteral("acteur1"), QStringLiteral("äää, anna")}});
        b.film(QStringLiteral("C FILM"), {{QStringLiteral("genre"), QStringLiteral("comedie")},
                                          {QStringLiteral("compositeur"), QStringLiteral("Sæther, Åse")},
                                          {QStringLiteral("compo2"), QStringLiteral("Saether, Ase")}});
    }
    Regenere();
    // Sorted here and not by the query, so that the comparison does not depend on how the base's
    // collation orders accented letters.
    const auto trie = [this](const QString &sql) {
        QStringList l = Lignes(sql);
        l.sort();
        return l;
    };
    const auto triee = [](QStringList l) {
        l.sort();
        return l;
    };
    // Comédie counts A FILM and the COMÉDIE of B FILM; Comedie counts the second genre of A FILM
    // and the comedie of C FILM. Folding the accents would give one row instead of two.
    QCOMPARE(trie(QStringLiteral("SELECT lib_, nbf_ FROM genre")),
             triee(QStringList{QStringLiteral("Comedie|2"), QStringLiteral("Comédie|2")}));
    QCOMPARE(trie(QStringLiteral("SELECT lib, nbf FROM real")),
             triee(QStringList{QStringLiteral("Elie, Jean|1"), QStringLiteral("Élie, Jean|1")}));
    QCOMPARE(trie(QStringLiteral("SELECT lib, nbf FROM composit")),
             triee(QStringList{QStringLiteral("Saether, Ase|1"), QStringLiteral("Sæther, Åse|1")}));
    // The actor in small letters in B FILM joins the capitals of A FILM, accents included, for a
    // count of 2. The name without accents stays alone with 1.
    QCOMPARE(trie(QStringLiteral("SELECT lib_, nbf_ FROM acteur")),
             triee(QStringList{QStringLiteral("AAA, Anna|1"), QStringLiteral("ÄÄÄ, Anna|2")}));
    // The accented second genre is no repeat of the first: kept, and linked.
    QCOMPARE(Valeur(QStringLiteral("SELECT genre2 FROM movie WHERE titre = 'A FILM'")), QStringLiteral("Comedie"));
    QCOMPARE(trie(QStringLiteral("SELECT nom, titre FROM lstgenre")),
             triee(QStringList{QStringLiteral("Comedie|A FILM"), QStringLiteral("comedie|C FILM"),
                          QStringLiteral("Comédie|A FILM"), QStringLiteral("COMÉDIE|B FILM")}));
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM listact")), QStringLiteral("3"));
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM lstcompo")), QStringLiteral("2"));
    auto db = Dao::Database::open(m_base, Dao::OpenMode::ReadOnly);
    // SQLite compares each index with its table here. An index whose entries were written in an
    // order other than that of its collation would show up as something other than the single row
    // "ok".
    Dao::detail::Stmt controle(db->handle(), QStringLiteral("PRAGMA integrity_check"));
    QVERIFY(controle.step());
    QCOMPARE(controle.text(0), QStringLiteral("ok"));
}

// avant and apres are the film's three country fields, compteurs the country table in the order of
// its codes with the number of films, and liens the rows expected in lstpays.
void TestRegeneration::pays_data()
{
    QTest::addColumn<QStringList>("avant");
    QTest::addColumn<QStringList>("apres");
    QTest::addColumn<QStringList>("compteurs");
    QTest::addColumn<int>("liens");
    QTest::newRow("second repeats the first") << QStringList{"FRA", "FRA", "USA"} << QStringList{"FRA", "USA", ""}
                                              << QStringList{"FRA|1", "INC|0", "UK|0", "USA|1"} << 2;
    // The third country moves into an empty second place but goes no further: the first stays
    // empty. With the first filled and the second empty, as in "gap kept", nothing moves.
    QTest::newRow("third moves up") << QStringList{"", "", "USA"} << QStringList{"", "USA", ""}
                                    << QStringList{"FRA|0", "INC|0", "UK|0", "USA|1"} << 1;
    QTest::newRow("third repeats the second") << QStringList{"FRA", "USA", "USA"} << QStringList{"FRA", "USA", ""}
                                              << QStringList{"FRA|1", "INC|0", "UK|0", "USA|1"} << 2;
    QTest::newRow("gap kept") << QStringList{"FRA", "", "USA"} << QStringList{"FRA", "", "USA"}
                              << QStringList{"FRA|1", "INC|0", "UK|0", "USA|1"} << 2;
    // Each unknown code becomes INC and both are kept, although a known country given twice loses
    // its repeat. The counter adds up both places and gives 2, but the film has one link row for
    // INC.
    QTest::newRow("unknown codes") << QStringList{"XXA", "XXB", ""} << QStringList{"INC", "INC", ""}
                                   << QStringList{"FRA|0", "INC|2", "UK|0", "USA|0"} << 1;
    // Trimmed and put in capitals, " UK" and "uk " are one country, so the second is dropped and
    // the counter stands at 1.
    QTest::newRow("stray blanks trimmed") << QStringList{" UK", "", "uk "} << QStringList{"UK", "", ""}
                                          << QStringList{"FRA|0", "INC|0", "UK|1", "USA|0"} << 1;
    // A country of the fixed list is never unknown, even when the base's table lacks it.
    QTest::newRow("fixed codes the table lacks") << QStringList{"ITA", "JAP", "XXA"} << QStringList{"ITA", "JAP", "INC"}
                                                 << QStringList{"FRA|0", "INC|1", "ITA|1", "JAP|1", "UK|0", "USA|0"} << 3;
}

// A base made with an empty country table (as a new base once was) keeps its films' countries,
// and the table gets the rows of the countries its films name.
void TestRegeneration::paysTableVide()
{
    {
        cvtest::BaseBuilder b(m_base);
        b.film(QStringLiteral("A"), {{QStringLiteral("pays"), QStringLiteral("FRA")}, {QStringLiteral("pays2"), QStringLiteral("USA")}});
        // ZZZ is in no list and has to become INC, whereas ITA has to stay although the table of
        // this base is empty.
        b.film(QStringLiteral("B"), {{QStringLiteral("pays"), QStringLiteral("ITA")}, {QStringLiteral("pays2"), QStringLiteral("ZZZ")}});
    }
    Regenere();
    QCOMPARE(Lignes(QStringLiteral("SELECT titre, pays, pays2 FROM movie ORDER BY titre")),
             (QStringList{"A|FRA|USA", "B|ITA|INC"}));
    // The labels come from the program's own list of countries. Only codes in use get a row: UK,
    // which no film names here, is not added.
    QCOMPARE(Lignes(QStringLiteral("SELECT abv_, lib_, nbf_ FROM pays ORDER BY abv_")),
             (QStringList{"FRA|France|1", "INC|Inconnu|1", "ITA|Italie|1", "USA|Etats-Unis|1"}));
}

void TestRegeneration::pays()
{
    QFETCH(QStringList, avant);
    QFETCH(QStringList, apres);
    QFETCH(QStringList, compteurs);
    QFETCH(int, liens);
    {
        cvtest::BaseBuilder b(m_base);
        // The counters start at 7, a wrong figure for each country. Finding 0 for those without a
        // film shows that they are counted again and not merely increased.
        for (const char *code : {"FRA", "USA", "INC", "UK"})
            b.ligne(QStringLiteral("pays"), {{QStringLiteral("abv_"), QString::fromLatin1(code)},
                                            {QStringLiteral("lib_"), QString::fromLatin1(code)},
                                            {QStringLiteral("nbf_"), 7}});
        b.film(QStringLiteral("FILM"), {{QStringLiteral("pays"), avant.at(0)},
                                        {QStringLiteral("pays2"), avant.at(1)},
                                        {QStringLiteral("pays3"), avant.at(2)}});
    }
    Regenere();
    QCOMPARE(Lignes(QStringLiteral("SELECT pays, pays2, pays3 FROM movie")), QStringList{apres.join(QLatin1Char('|'))});
    QCOMPARE(Lignes(QStringLiteral("SELECT abv_, nbf_ FROM pays ORDER BY abv_")), compteurs);
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM lstpays")), QString::number(liens));
}

// A flag of the film stands only if a support row of the matching code exists. The table checks
// each kind against the right code, a wrong one, or none.
void TestRegeneration::drapeauxSupports_data()
{
    QTest::addColumn<QString>("drapeau");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("codeLigne"); // "" no row, "divx" a video-file row
    QTest::addColumn<QString>("apres");
    QTest::newRow("original-language tape answered by a tape row") << "k7" << "2" << "1" << "2";
    QTest::newRow("tape without row") << "k7" << "1" << "" << "0";
    QTest::newRow("video CD answered by code 4") << "cdv" << "1" << "4" << "1";
    // A disc row exists for the film, but its code 6 is that of DVD HD: it does not answer the
    // plain DVD flag. The next row takes the same code with the right flag.
    QTest::newRow("DVD answered only by a DVD HD row") << "dvd" << "1" << "6" << "0";
    QTest::newRow("DVD HD row") << "dvdhd" << "1" << "6" << "1";
    // Code 5 is no answer for the Blu-Ray flag, so the presence of some disc row is not enough.
    QTest::newRow("Blu-Ray without row") << "dvdbr" << "1" << "5" << "0";
    QTest::newRow("video file without row") << "divx" << "1" << "" << "0";
    QTest::newRow("video file with row") << "divx" << "1" << "divx" << "1";
    // The correction goes one way: a flag without a row is taken down, but a row without a flag
    // neither raises the flag nor is deleted.
    QTest::newRow("no video file flag, row kept") << "divx" << "0" << "divx" << "0";
}

void TestRegeneration::drapeauxSupports()
{
    QFETCH(QString, drapeau);
    QFETCH(QString, valeur);
    QFETCH(QString, codeLigne);
    QFETCH(QString, apres);
    {
        cvtest::BaseBuilder b(m_base);
        b.film(QStringLiteral("FILM"), {{drapeau, valeur}});
        if (codeLigne == QLatin1String("divx"))
            b.divx(QStringLiteral("FILM"));
        else if (!codeLigne.isEmpty())
            b.k7(QStringLiteral("FILM"), codeLigne, 1);
    }
    Regenere();
    QCOMPARE(Valeur(QStringLiteral("SELECT %1 FROM movie").arg(drapeau)), apres);
    if (codeLigne == QLatin1String("divx"))
        QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM divx")), QStringLiteral("1"));
}

// Support rows of films that no longer exist must go, and those that remain get their purchase
// text and time of addition worked out again.
void TestRegeneration::supportsOrphelinsEtDates()
{
    {
        cvtest::BaseBuilder b(m_base);
        b.film(QStringLiteral("ALIEN"), {{QStringLiteral("dvd"), QStringLiteral("1")}});
        // The stored time, 1999999999, does not match the purchase text. It is replaced by that of
        // 1 February 2003: 12084 days, or 1044057600 seconds.
        b.k7(QStringLiteral("ALIEN"), QStringLiteral("5"), 1, {{QStringLiteral("achat"), QStringLiteral("Fevrier 2003")},
                                                               {QStringLiteral("dtajout"), QStringLiteral("1999999999")}});
        // The blanks after the title do not make this row an orphan: it is matched with ALIEN and
        // keeps its title as written. Its date, earlier than 1980, goes to the floor.
        b.k7(QStringLiteral("ALIEN  "), QStringLiteral("1"), 2, {{QStringLiteral("achat"), QStringLiteral("Mars 1975")}});
        b.k7(QStringLiteral("PERDU"), QStringLiteral("5"), 3);
        // A Null date in a row whose film exists: the row stays and takes the floor as text and as
        // time. The next one, whose film does not exist, is deleted.
        b.divx(QStringLiteral("ALIEN"), {{QStringLiteral("d_dt"), cv::Value::null()}});
        b.divx(QStringLiteral("FANTOME"));
    }
    Regenere();
    const qint64 f = Tools::PlancherAjout();
    QCOMPARE(Lignes(QStringLiteral("SELECT titre, achat, dtajout FROM k7 ORDER BY num")),
             (QStringList{QStringLiteral("ALIEN|Février 2003|%1").arg(QDate(1970, 1, 1).daysTo(QDate(2003, 2, 1)) * 86400),
                          QStringLiteral("ALIEN  |Janvier 1980|%1").arg(f)}));
    QCOMPARE(Lignes(QStringLiteral("SELECT d_titre, d_dt, dtajout FROM divx")),
             QStringList{QStringLiteral("ALIEN|01/01/1980|%1").arg(f)});
}

// Without any film to go through, the deletion of orphans and the rebuilding of the lists still
// have to take place.
void TestRegeneration::baseSansFilm()
{
    {
        cvtest::BaseBuilder b(m_base);
        b.k7(QStringLiteral("PERDU"), QStringLiteral("5"), 3);
        b.acteur(QStringLiteral("PERDU"), QStringLiteral("Fantôme"));
    }
    Regenere();
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM k7")), QStringLiteral("0"));
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM acteur")), QStringLiteral("0"));
}

// Many names, links and support dates written at once: the indexes of the tables written are
// the same afterwards (each as it was made, in the same order) and hold every row.
void TestRegeneration::ancienneDisposition_data()
{
    // The row carries only the rank in the list of older layouts, so a layout added to that list
    // is tested without a change here.
    QTest::addColumn<int>("rang");
    for (size_t i = 0; i < cvtest::vieillissements().size(); ++i)
        QTest::newRow(cvtest::vieillissements()[i].nom) << int(i);
}

// A base kept on an older layout (its upgrade declined) is regenerated like any other.
void TestRegeneration::ancienneDisposition()
{
    QFETCH(int, rang);
    {
        cvtest::BaseBuilder b(m_base);
        // The layout is made old first and filled afterwards, so the rows are written into the
        // tables as an old base has them.
        cvtest::vieillissements()[size_t(rang)].applique(b);
        cvtest::remplit(b);
    }
    // Each table with its columns in their order, read from SQLite's own catalogue. Compared
    // before and after, it shows that the regeneration adds no table or column to an old base and
    // removes none.
    const QString disposition = QStringLiteral("SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p "
                                               "WHERE m.type = 'table' ORDER BY m.name, p.cid");
    const QStringList avant = Lignes(disposition);
    // Caught here so that the row fails with the engine's message and the other layouts still get
    // their turn.
    try {
        Regenere();
    } catch (const cv::Error &e) {
        QFAIL(e.what());
    }
    QCOMPARE(Lignes(disposition), avant);
    QCOMPARE(Lignes(QStringLiteral("SELECT titre FROM movie ORDER BY titre")), (QStringList{QStringLiteral("ALIEN"), QStringLiteral("BRAZIL")}));
    // The purchase texts set right, with or without the time of addition.
    QCOMPARE(Lignes(QStringLiteral("SELECT titre, achat FROM k7 ORDER BY titre")),
             (QStringList{QStringLiteral("ALIEN|Février 2001"), QStringLiteral("BRAZIL|Janvier 1980")}));
}

// Enough rows in enough tables for the indexes to matter: supports, names and links are written in
// bulk, and each index has to come back with its definition, its place in the list and its
// content.
void TestRegeneration::indexReconstruits()
{
    const QStringList tables{QStringLiteral("k7"), QStringLiteral("divx"), QStringLiteral("real"), QStringLiteral("acteur"),
                             QStringLiteral("genre"), QStringLiteral("annee"), QStringLiteral("listact"),
                             QStringLiteral("lstreal"), QStringLiteral("lstgenre"), QStringLiteral("lstpays"),
                             QStringLiteral("lstcompo"), QStringLiteral("composit"), QStringLiteral("pays")};
    // Each table's indexes as the engine lists them, with the text SQLite keeps of each.
    const auto index = [&] {
        auto db = Dao::Database::open(m_base, Dao::OpenMode::ReadOnly);
        QStringList lignes;
        for (const QString &table : tables)
            for (const Dao::IndexDef &i : db->tableDef(table).indexes) {
                Dao::detail::Stmt sql(db->handle(), QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' "
                                                                   "AND name = ? COLLATE NOCASE"));
                // An index is stored under its table's name, a "$", then its own name, with "!"
                // before it for a primary key: the index partitre of listact is listact$partitre.
                // Without the prefix the search would find nothing and an empty definition would
                // be compared with another empty one.
                sql.bind(1, cv::Value(table + QLatin1Char('$') + (i.primary ? QStringLiteral("!") : QString()) + i.name));
                lignes << table + QLatin1Char(' ') + i.name + QLatin1Char(' ') + (sql.step() ? sql.text(0) : QString());
            }
        return lignes;
    };
    {
        cvtest::BaseBuilder b(m_base);
        b.db().beginTrans();
        // Each film gets a director, a genre, a country, a year, two actors, a disc and a video
        // file. The modulos give many films the same names, so the lists have counts to add up as
        // well as rows to create.
        for (int i = 0; i < 2500; ++i) {
            const QString titre = QStringLiteral("FILM %1").arg(i, 5, 10, QLatin1Char('0'));
            b.film(titre, {{QStringLiteral("real"), QStringLiteral("Nom %1, Prénom").arg(i % 300)},
                           {QStringLiteral("genre"), QStringLiteral("Genre %1").arg(i % 7)},
                           {QStringLiteral("pays"), i % 2 ? QStringLiteral("FRA") : QStringLiteral("USA")},
                           {QStringLiteral("annee"), QString::number(1950 + i % 60)},
                           {QStringLiteral("acteur1"), QStringLiteral("Acteur %1").arg(i % 500)},
                           {QStringLiteral("acteur2"), QStringLiteral("Acteur %1").arg(i % 77)},
                           {QStringLiteral("dvd"), QStringLiteral("1")},
                           {QStringLiteral("divx"), QStringLiteral("1")}});
            b.k7(titre, QStringLiteral("5"), i + 1, {{QStringLiteral("achat"), QStringLiteral("Mars %1").arg(1981 + i % 40)}});
            b.divx(titre, {{QStringLiteral("d_dt"), QStringLiteral("01/%1/2004").arg(1 + i % 12, 2, 10, QLatin1Char('0'))}});
        }
        b.db().commitTrans();
        // One more index on each link table, on the title alone: the rebuild keeps whatever
        // indexes the base holds.
        for (const char *liens : {"listact", "lstreal", "lstcompo", "lstgenre", "lstpays"}) {
            Dao::IndexDef parTitre;
            parTitre.name = QStringLiteral("partitre");
            parTitre.fields.push_back({QStringLiteral("titre")});
            b.db().createIndex(QString::fromLatin1(liens), parTitre);
        }
    }
    const QStringList avant = index();
    // Checks the preparation itself: if the added indexes were not in the list, the comparison
    // after the regeneration would prove nothing about them.
    QVERIFY(avant.filter(QStringLiteral(" partitre ")).size() == 5);
    QVERIFY(avant.size() > tables.size());
    Regenere();
    QCOMPARE(index(), avant);
    auto db = Dao::Database::open(m_base, Dao::OpenMode::ReadOnly);
    Dao::detail::Stmt controle(db->handle(), QStringLiteral("PRAGMA integrity_check"));
    QVERIFY(controle.step());
    QCOMPARE(controle.text(0), QStringLiteral("ok"));
    // 2500 films with two actors would make 5000 links, but in films 0 to 76 both formulas give
    // the same number (i % 500 equals i % 77) and the repeat is dropped: 5000 - 77 = 4923.
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM listact")), QStringLiteral("4923"));
    // Films 7, 307 and so on up to 2407: nine of them have the director numbered 7.
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM lstreal WHERE nom = 'Nom 7, Prénom'")), QStringLiteral("9"));
    // The purchase years run from 1981 to 2020, so each tape row must have received a time of
    // addition.
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM k7 WHERE val(dtajout) > 0")), QStringLiteral("2500"));
}

// A base of before the link tables' title index gets it from its regeneration: a film's link
// rows are then found by its title without reading the table.
void TestRegeneration::indexTitresLiens()
{
    {
        cvtest::BaseBuilder b(m_base);
        // Takes the index away from each link table, to get a base as it was before that index
        // existed.
        for (const char *t : Schema::TablesLiens)
            b.retireIndex(QLatin1String(t), QLatin1String(Schema::IndexTitreLiens));
        b.film(QStringLiteral("ALIEN"), {{"real", "Scott, Ridley"}, {"genre", "Horreur"}, {"pays", "USA"},
                                         {"acteur1", "Weaver, Sigourney"}, {"compositeur", "Goldsmith, Jerry"}});
        b.film(QStringLiteral("BRAZIL"), {{"real", "Gilliam, Terry"}, {"genre", "Fantastique"}, {"pays", "GBR"},
                                          {"acteur1", "Pryce, Jonathan"}, {"compositeur", "Kamen, Michael"}});
    }
    Regenere();
    const std::pair<const char *, const char *> attendus[] = {{"listact", "Weaver, Sigourney"}, {"lstreal", "Scott, Ridley"},
                                                              {"lstcompo", "Goldsmith, Jerry"}, {"lstgenre", "Horreur"},
                                                              {"lstpays", "USA"}};
    auto db = Dao::Database::open(m_base, Dao::OpenMode::ReadOnly);
    for (const auto &[table, nom] : attendus) {
        const QString t = QLatin1String(table);
        // SEARCH means that SQLite goes straight to the title, where SCAN would mean reading
        // everything. COVERING means that the index also holds nom, so the table itself is not
        // opened. The text is that of SQLite's query plan and is compared word for word.
        QCOMPARE(cvtest::PlanRequete(db->handle(), QStringLiteral("SELECT nom FROM %1 WHERE titre = 'ALIEN'").arg(t)),
                 QStringLiteral("SEARCH %1 USING COVERING INDEX %1$titre (titre=?)").arg(t));
        // The plan tells which index is used, not that it is filled: the row also has to be found
        // through it.
        QCOMPARE(Lignes(QStringLiteral("SELECT nom FROM %1 WHERE titre = 'ALIEN'").arg(t)), QStringList{QString::fromUtf8(nom)});
    }
}

void TestRegeneration::compactage()
{
    {
        cvtest::BaseBuilder b(m_base);
        for (int i = 0; i < 50; ++i)
            b.film(QStringLiteral("FILM %1").arg(i));
    }
    // Both files stand where the compaction writes: the remains of a cut run and the previous
    // copy. Neither may stop it, and neither may be taken for its result.
    EcritFichier(RepDataOutils + QStringLiteral("BDD_Films_new.mdb"), "reste d'une course interrompue");
    EcritFichier(RepDataOutils + QStringLiteral("BDD_Films.bak"), "ancienne copie");
    Regenere();
    QVERIFY(!QFile::exists(RepDataOutils + QStringLiteral("BDD_Films_new.mdb")));
    QVERIFY(!QFile::exists(RepDataOutils + QStringLiteral("BDD_Films.ldb")));
    // The previous file is the cleaned base before compaction: it opens and holds the films.
    QVERIFY(LitFichier(RepDataOutils + QStringLiteral("BDD_Films.bak")) != QByteArray("ancienne copie"));
    auto bak = Dao::Database::open(RepDataOutils + QStringLiteral("BDD_Films.bak"), Dao::OpenMode::ReadOnly);
    QVERIFY(bak->hasTable(QStringLiteral("movie")));
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM movie")), QStringLiteral("50"));
}

// The unattended run as a separate process: what it tells its caller goes through the exit code,
// the marker okregen.sav and the setting "Regeneration Base".
void TestRegeneration::regenerationAuto()
{
    {
        cvtest::BaseBuilder b(m_base);
        b.film(QStringLiteral("ALIEN"), {{QStringLiteral("real"), QStringLiteral("Scott, Ridley")}});
    }
    Reglage(QStringLiteral("Data BDD"), QStringLiteral("BDD_Films.mdb"));
    Reglage(QStringLiteral("Regeneration Base"), QStringLiteral("1"));
    // The old marker is longer than "ok" and its line end on purpose: a file overwritten without
    // being cut short would keep the tail of the old text, and the exact comparison below would
    // fail.
    EcritFichier(RepDataOutils + QStringLiteral("okregen.sav"), "vieux marqueur plus long\r\n");
    QCOMPARE(LanceOutils({QStringLiteral("ovrinregen")}), 0);
    QCOMPARE(LitFichier(RepDataOutils + QStringLiteral("okregen.sav")), QByteArray("ok\r\n"));
    // Success takes the request back. In regenerationAutoRefusee, where the run fails, the setting
    // stays at 1.
    QCOMPARE(Reglage(QStringLiteral("Regeneration Base")), QStringLiteral("0"));
    QCOMPARE(Lignes(QStringLiteral("SELECT lib, nbf FROM real")), QStringList{QStringLiteral("Scott, Ridley|1")});

    // The export word regenerates the base named by "Data Export", not the active one.
    QFile::remove(RepDataOutils + QStringLiteral("okregen.sav"));
    const QString active = m_base;
    // From here Valeur and Lignes read the export base. The marker was removed just before, so the
    // "ok" checked below can only come from the second run.
    m_base = RepDataOutils + QStringLiteral("BDD_Export.mdb");
    {
        cvtest::BaseBuilder b(m_base);
        b.film(QStringLiteral("BRAZIL"), {{QStringLiteral("real"), QStringLiteral("Gilliam, Terry")}});
    }
    Reglage(QStringLiteral("Data Export"), QStringLiteral("BDD_Export.mdb"));
    QCOMPARE(LanceOutils({QStringLiteral("ovrinexport")}), 0);
    QCOMPARE(LitFichier(RepDataOutils + QStringLiteral("okregen.sav")), QByteArray("ok\r\n"));
    QCOMPARE(Lignes(QStringLiteral("SELECT lib FROM real")), QStringList{QStringLiteral("Gilliam, Terry")});
    m_base = active;
}

// The run the main program asks for at its start shows its progress (it can take minutes before
// any other window): the regeneration window with the base, its buttons off, the bar over the
// films, no closing it before the end; no question, no message at the end.
void TestRegeneration::regenerationAuDemarrageMontree()
{
    BaseDeFilms(3000);
    Reglage(QStringLiteral("Data BDD"), QStringLiteral("BDD_Films.mdb"));
    // This run takes place in the test's own process, so the globals that name the base are set by
    // hand in addition to the setting.
    FichierBaseOutils = QStringLiteral("BDD_Films.mdb");
    NomBaseOutils = QStringLiteral("Films");
    QString base;
    // Each starting value is the opposite of what is checked at the end: if the window never
    // appears and the callback never runs, the test fails instead of passing by default.
    bool visible = false, boutons = true;
    int maximum = 0;
    QString compte;
    bool fermeture = false, fermee = true;
    // A guarded pointer, since the window may be destroyed by the end of the run: the last check
    // accepts a window that is gone as well as one that is hidden.
    QPointer<frmUtils> fenetre;
    cvtest::FormRunner::whenShown<frmUtils>([&](frmUtils *f) {
        fenetre = f;
        visible = f->isVisible();
        base = f->ctl<QComboBox>(u"Combo1")->currentText();
        boutons = f->control(u"ButtonEx1", 0)->isEnabled() || f->control(u"ButtonEx1", 1)->isEnabled();
        // Read each time the run lets the window repaint.
        auto *releve = new QTimer(f);
        // The timer belongs to the window and ends with it. The captured variables belong to the
        // test, which stays inside RegenerationCommande while the timer runs, so the references
        // hold.
        connect(releve, &QTimer::timeout, f, [&, f] {
            // The greatest value is kept, so that a later change of the bar's scale does not erase
            // the 3000 seen during the pass over the films.
            maximum = std::max(maximum, f->ctl<Forms::TextProgressBar>(u"Bar1")->maximum());
            compte = f->ctl<QLabel>(u"Label10")->text();
            // Its close box in the middle of the rebuild: the window stays, the base open.
            if (maximum == 3000 && !fermeture) {
                // Set before the call, so that a tick arriving while the window handles the
                // request does not ask a second time.
                fermeture = true;
                fermee = f->unload();
            }
        });
        // An interval of 0 fires each time the event loop is entered, however short the moment the
        // run gives it.
        releve->start(0);
    });
    // In place before the run starts, so that it records whatever question or message the run puts
    // up; the next check wants none.
    Dialogues::Script script;
    QCOMPARE(Tools::RegenerationCommande(false), 0);
    QVERIFY2(script.questions().isEmpty(), qPrintable(script.questions().value(0).texte));
    QVERIFY(visible);
    QCOMPARE(base, QStringLiteral("Films"));
    QVERIFY(!boutons);
    QCOMPARE(maximum, 3000);
    QCOMPARE(compte, QStringLiteral("3000 / 3000"));
    QVERIFY(fermeture);
    QVERIFY(!fermee);
    QVERIFY(!fenetre || !fenetre->isVisible());
    QCOMPARE(LitFichier(RepDataOutils + QStringLiteral("okregen.sav")), QByteArray("ok\r\n"));
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM lstreal")), QStringLiteral("3000"));
}

// Each row gives the command word, the value of the setting that this word reads, and whether a
// marker is expected.
void TestRegeneration::regenerationAutoRefusee_data()
{
    QTest::addColumn<QString>("mot");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("marqueur");
    QTest::newRow("missing base") << "ovrinregen" << "BDD_Absente.mdb" << true;
    // The base named this way could well exist one folder up: the name is refused because it
    // carries a folder, not because the file is absent.
    QTest::newRow("name with a folder") << "ovrinregen" << "../BDD_Films.mdb" << true;
    // Blanks alone count as no name at all.
    QTest::newRow("export without a base") << "ovrinexport" << "   " << true;
}

void TestRegeneration::regenerationAutoRefusee()
{
    QFETCH(QString, mot);
    QFETCH(QString, base);
    QFETCH(bool, marqueur);
    Reglage(mot == QLatin1String("ovrinexport") ? QStringLiteral("Data Export") : QStringLiteral("Data BDD"), base);
    Reglage(QStringLiteral("Regeneration Base"), QStringLiteral("1"));
    LanceOutils({mot});
    const QByteArray contenu = LitFichier(RepDataOutils + QStringLiteral("okregen.sav"));
    // A failure still ends the main program's wait, and says why.
    QCOMPARE(QFile::exists(RepDataOutils + QStringLiteral("okregen.sav")), marqueur);
    if (marqueur)
        QVERIFY(contenu.startsWith("erreur : "));
    // The request stays in place after a failure: only a successful run puts it back to 0.
    QCOMPARE(Reglage(QStringLiteral("Regeneration Base")), QStringLiteral("1"));
}

void TestRegeneration::regenerationInterrompue_data()
{
    // Where the kill falls depends on the speed of the machine, so the test does not suppose which
    // phase was cut: what it checks has to hold at any moment, even after the end.
    QTest::addColumn<int>("apresMs");
    QTest::newRow("early") << 150;
    QTest::newRow("midway") << 600;
    QTest::newRow("late") << 1500;
}

void TestRegeneration::regenerationInterrompue()
{
    QFETCH(int, apresMs);
    const int films = 3000;
    BaseDeFilms(films);
    Reglage(QStringLiteral("Data BDD"), QStringLiteral("BDD_Films.mdb"));
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/rarozo-cinaria"), {QStringLiteral("ovrinregen")});
    QVERIFY(p.waitForStarted());
    QThread::msleep(ulong(apresMs));
    // On Unix this is SIGKILL: the program gets no chance to close the base, roll back or remove
    // its files.
    p.kill();
    p.waitForFinished();

    // Whatever the moment, the base (or its compacted copy already swapped in) opens whole.
    QVERIFY(QFile::exists(m_base));
    {
        // If a transaction was cut, SQLite undoes it when the base is next read, so the check
        // looks at the base as the following program would find it.
        auto db = Dao::Database::open(m_base);
        sqlite3_stmt *st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(db->handle(), "PRAGMA integrity_check", -1, &st, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        QCOMPARE(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))), QStringLiteral("ok"));
        // Released inside the block: the statement must not outlive the connection it was prepared
        // on.
        sqlite3_finalize(st);
    }
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM movie")), QString::number(films));
    // And a new regeneration completes on it.
    QFile::remove(RepDataOutils + QStringLiteral("okregen.sav"));
    QCOMPARE(LanceOutils({QStringLiteral("ovrinregen")}), 0);
    QCOMPARE(LitFichier(RepDataOutils + QStringLiteral("okregen.sav")), QByteArray("ok\r\n"));
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM lstreal")), QString::number(films));
}

// Killed between its steps: once its clean-up has committed, before its compaction; or once
// the compaction is swapped in and the rebuild holds the base (its lock file stays behind, no
// byte of it held). The base keeps the mark of an unfinished regeneration, and the main
// program's next start finishes it: a lock file that nobody holds is no base in use.
void TestRegeneration::regenerationCoupeeEntreEtapes_data()
{
    // Says which of the two moments the kill waits for. Unlike regenerationInterrompue, which goes
    // by elapsed time, this test watches the files to know how far the run has got.
    QTest::addColumn<bool>("pendantLaReconstruction");
    QTest::newRow("before the compaction") << false;
    QTest::newRow("during the rebuild") << true;
}

void TestRegeneration::regenerationCoupeeEntreEtapes()
{
    QFETCH(bool, pendantLaReconstruction);
    const int films = 3000;
    BaseDeFilms(films);
    Reglage(QStringLiteral("Data BDD"), QStringLiteral("BDD_Films.mdb"));
    // No mark at the start, so the one found after the kill can only come from the killed run.
    QVERIFY(!RegenerationInachevee(m_base));
    const QString copie = RepDataOutils + QStringLiteral("BDD_Films_new.mdb");
    const QString ancienne = RepDataOutils + QStringLiteral("BDD_Films.bak");
    const QString verrou = Dao::LockFile::pathFor(m_base);
    // The existence of this file is taken below as the sign of a finished swap, so none may be
    // left from before.
    QFile::remove(ancienne);
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/rarozo-cinaria"), {QStringLiteral("ovrinregen")});
    QVERIFY(p.waitForStarted());
    // The compaction's copy (or the previous file it keeps) appears once the clean-up has
    // committed; the previous file is kept once the copy is swapped in, and the rebuild then
    // opens the base again.
    const auto atteint = [&] {
        // Three signs together: the previous file is kept, the copy is gone because it has become
        // the base, and the lock is really held, which means that the rebuild has opened the base
        // again.
        if (pendantLaReconstruction)
            return QFile::exists(ancienne) && !QFile::exists(copie) && Dao::LockFile::inUse(verrou);
        // Either file will do: the copy may already have been swapped in between two looks.
        return QFile::exists(copie) || QFile::exists(ancienne);
    };
    QElapsedTimer attente;
    attente.start();
    // Looks every 200 microseconds, because the awaited moment may be short. The loop also ends if
    // the run finishes by itself or after a minute; the checks that follow then tell what
    // happened.
    while (!atteint() && p.state() == QProcess::Running && attente.elapsed() < 60000)
        QThread::usleep(200);
    p.kill();
    p.waitForFinished();
    QVERIFY2(!QFile::exists(RepDataOutils + QStringLiteral("okregen.sav")), "the run ended before it was killed");
    QVERIFY(RegenerationInachevee(m_base));
    if (pendantLaReconstruction)
        QVERIFY2(QFile::exists(verrou), "the killed run left no lock file");
    // The system drops the locks of a process that dies. The file may still be there, but nobody
    // holds it, and that is what the next start has to recognise.
    QVERIFY(!Dao::LockFile::inUse(verrou));
    {
        // Read by plain SQLite, which leaves the lock file as the killed run left it.
        sqlite3 *brut = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_base).constData(), &brut, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(brut, "SELECT count(*) FROM lstreal", -1, &st, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        const int liens = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(brut);
        // The lists are not complete, so there is something left for the next start to finish;
        // otherwise the last checks would pass without it.
        QVERIFY(liens != films);
    }

    // The next start of the main program.
    RepProgramme = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    RepData = RepDataOutils;
    FichierBase = QStringLiteral("BDD_Films.mdb");
    NomBase = QStringLiteral("Films");
    ConseilRegen = false;
    {
        Dialogues::Script script;
        // Called as at the program's start. It has to see the mark, run the regeneration to its
        // end and remove the mark, all without a question.
        RegenerationAuDemarrage();
        QVERIFY2(script.questions().isEmpty(), qPrintable(script.questions().value(0).texte));
    }
    QVERIFY(!RegenerationInachevee(m_base));
    QVERIFY(!QFile::exists(RepDataOutils + QStringLiteral("okregen.sav")));
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM lstreal")), QString::number(films));
    // 3000 films share 300 directors (i % 300), so the list of names is complete too, not just the
    // links.
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM real")), QStringLiteral("300"));
}

namespace {

// The disk full for this connection: SQLite refuses any page past the base's present size, as
// it does when the file system has no room left.
void DisquePlein(Dao::Database &db)
{
    Dao::detail::Stmt taille(db.handle(), QStringLiteral("PRAGMA page_count"));
    QVERIFY(taille.step());
    const qint64 pages = taille.int64(0);
    taille = Dao::detail::Stmt();
    // The ceiling belongs to the connection and is not written in the file: with a base of 500
    // pages, a 501st is refused here, while a connection opened afterwards has no such limit.
    Dao::detail::Stmt plafond(db.handle(), QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    QVERIFY(plafond.step());
}

} // namespace

// A clean-up or a rebuild that runs out of room says so: the error is the full disk's, not the
// rollback's that follows it (SQLite has then undone the transaction itself), and the base
// opens whole.
void TestRegeneration::disquePlein_data()
{
    QTest::addColumn<int>("phase");
    QTest::newRow("clean-up") << 1;
    QTest::newRow("rebuild") << 3;
}

void TestRegeneration::disquePlein()
{
    QFETCH(int, phase);
    BaseDeFilms(3000);
    SansPlace();
    auto db = OuvreBaseOutils(m_base, Dao::OpenMode::Exclusive);
    // For the rebuild, the clean-up is done first with room to spare, and the ceiling is set after
    // it: the failure then falls in the rebuild and nowhere earlier.
    if (phase == 3)
        Tools::NettoieBase(*db);
    DisquePlein(*db);
    QString erreur;
    try {
        if (phase == 1)
            Tools::NettoieBase(*db);
        else
            Tools::RegenereBase(*db);
    } catch (const cv::Error &e) {
        // If nothing is thrown the text stays empty and the next check fails, so a run that found
        // room is not taken for a success.
        erreur = e.description();
    }
    // Gives up the exclusive opening before Valeur opens the base again, this time without the
    // ceiling.
    db.reset();
    QVERIFY2(erreur.contains(QLatin1String("disk is full")) || erreur.contains(QLatin1String("disque est plein")),
             qPrintable(erreur));
    QVERIFY2(!erreur.contains(QLatin1String("rollback")), qPrintable(erreur));
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM movie")), QStringLiteral("3000"));
    // The rebuild is undone as a whole: even the links written before the disk filled up are gone.
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM lstreal")), QStringLiteral("0"));
}

// The unattended run of the maintenance program itself, its files unable to grow past the
// base's size (as on a full disk): the marker says what failed, not the undoing that
// followed (the commit refused, then the rollback of a transaction already undone).
void TestRegeneration::disquePleinHorsDuProgramme()
{
    BaseDeFilms(3000);
    SansPlace();
    Reglage(QStringLiteral("Data BDD"), QStringLiteral("BDD_Films.mdb"));
    const rlim_t plafond = rlim_t(QFileInfo(m_base).size());
    QProcess p;
    // Runs in the child between fork and exec, so the limit does not touch the test program.
    // SIGXFSZ would end a process that writes past the limit; ignored, which remains so through
    // exec, it lets the write fail with an error that the program can report.
    p.setChildProcessModifier([plafond] {
        ::signal(SIGXFSZ, SIG_IGN);
        // The same figure as soft and hard limit. It holds for each file taken alone, so no file
        // of the run can grow larger than the base was at the start.
        const rlimit limite{plafond, plafond};
        ::setrlimit(RLIMIT_FSIZE, &limite);
    });
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/rarozo-cinaria"), {QStringLiteral("ovrinregen")});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 1);
    const QString marqueur = QString::fromUtf8(LitFichier(RepDataOutils + QStringLiteral("okregen.sav")));
    QVERIFY2(marqueur.startsWith(QLatin1String("erreur : ")), qPrintable(marqueur));
    // Either word would mean that the marker reports the failed undoing in place of the lack of
    // room that caused it.
    QVERIFY2(!marqueur.contains(QLatin1String("transaction")) && !marqueur.contains(QLatin1String("rollback")),
             qPrintable(marqueur));
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM movie")), QStringLiteral("3000"));
}

// Out of room in the clean-up, the whole regeneration leaves the base as it was: no mark of an
// unfinished run that the next start would take up again. A mark an earlier cut run left
// stays: that run's lists are still to be rebuilt.
void TestRegeneration::disquePleinAuNettoyage_data()
{
    QTest::addColumn<bool>("marqueAvant");
    QTest::newRow("no earlier run") << false;
    QTest::newRow("an earlier run cut short") << true;
}

void TestRegeneration::disquePleinAuNettoyage()
{
    QFETCH(bool, marqueAvant);
    BaseDeFilms(3000);
    SansPlace();
    // Stands for an earlier run that was cut: the mark is a file tied to the base's path, put
    // there before the regeneration begins.
    if (marqueAvant)
        EcritFichier(MarqueRegeneration(m_base), "2026-12-01T10:00:00\r\n");
    FichierBaseChoisieOutils = QStringLiteral("BDD_Films.mdb");
    CheminBaseOutils = m_base;
    BaseOutils = OuvreBaseOutils(m_base, Dao::OpenMode::Exclusive);
    // Set on the very connection that NettoieCompacteBase is about to use, since another one would
    // not be affected.
    DisquePlein(*BaseOutils);
    QString erreur;
    try {
        Tools::NettoieCompacteBase();
    } catch (const cv::Error &e) {
        erreur = e.description();
    }
    RsFilmsOutils.reset();
    BaseOutils.reset();
    QVERIFY2(!erreur.isEmpty(), "the clean-up found room");
    // The mark has to be as it was: absent if there was none, still there if an earlier run had
    // left it. Removing it in both cases, or leaving it in both, would fail one of the two rows.
    QCOMPARE(RegenerationInachevee(m_base), marqueAvant);
    // The clean-up turns a Null tape flag into "0". Finding 3000 Nulls shows that not one of its
    // writes has stayed in the base.
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM movie WHERE k7 IS NULL")), QStringLiteral("3000"));
}

// The class carries Q_OBJECT and is declared in this source file rather than in a header, so the
// code moc generates for it has to be included after it.
CV_TEST_MAIN(TestRegeneration)
#include "tst_regeneration.moc"
