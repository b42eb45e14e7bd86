// The writes of the field editors on real base files: a title renamed in every table, names
// created, renamed, merged and deleted with their counters and links, a film's names, linked
// films, countries, years and ratings; and a change that fails midway leaving the base whole.
#include "Annees.h"
#include "EcrituresFilm.h"
#include "FichiersFilm.h"
#include "JetErrors.h"
#include "ListesNoms.h"

#include "BaseBuilder.h"
#include "EditeursTest.h"
#include "TestMain.h"

#include <QtTest>

using namespace Videotheque;

namespace {

using Lignes = QList<QStringList>;

// Thin wrapper over cvtest::Lignes that gives the tests one short name for a query: each row comes
// back as a list of strings, so expected tables can be written as nested literals and compared in
// one QCOMPARE.
Lignes lignes(Dao::Database &db, const QString &sql, const Dao::Params &p = {})
{
    return cvtest::Lignes(db, sql, p);
}

// Returns the first cell of the first row. The text "<aucune>" stands for a query without rows, so
// a comparison with an empty string passes only when a row really exists and its cell is empty.
QString valeur(Dao::Database &db, const QString &sql, const Dao::Params &p = {})
{
    const Lignes l = lignes(db, sql, p);
    return l.isEmpty() ? QStringLiteral("<aucune>") : l.first().first();
}

// The tables that hold a film's title, with the column that holds it.
const QList<QPair<QString, QString>> TablesTitre = {
    {"movie", "titre"},   {"k7", "titre"},       {"divx", "d_titre"},   {"FilmsLies", "titre"},
    {"FilmsLies", "titrelies"}, {"histopret", "h_titre"}, {"listact", "titre"}, {"lstcompo", "titre"},
    {"lstgenre", "titre"}, {"lstreal", "titre"}, {"lstpays", "titre"},
};

// How many rows of each title table hold `titre` (exact spelling).
QMap<QString, int> occurrences(Dao::Database &db, const QString &titre)
{
    // The comparison is done here in C++ and not in a WHERE clause, because QString's == tells
    // case and accents apart whatever the SQL engine does. A title left in other letters therefore
    // doesn't count as a match.
    QMap<QString, int> n;
    for (const auto &[table, colonne] : TablesTitre) {
        int c = 0;
        for (const QStringList &l : lignes(db, QStringLiteral("SELECT [%1] FROM [%2]").arg(colonne, table)))
            c += l.first() == titre ? 1 : 0;
        // The key joins table and column because FilmsLies appears twice in TablesTitre, once for
        // each end of a link. With the table name alone, the second count would overwrite the
        // first.
        n[table + QLatin1Char('.') + colonne] = c;
    }
    return n;
}

} // namespace

// QtTest runs each private slot as a test and takes its rows from the slot of the same name ending
// in _data, so the two must be renamed together. The tests share only the path and the connection
// below; each one builds its own base before opening it.
class TestEcritures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void renommeTitreDansChaqueTable_data();
    void renommeTitreDansChaqueTable();
    void renommageInterrompuLaisseLaBaseIntacte_data();
    void renommageInterrompuLaisseLaBaseIntacte();
    void titreSansChangement();
    void pretsRenommes();
    void titrePrisParAutreFilm_data();
    void titrePrisParAutreFilm();

    void nouveauNomEtDoublonsSansAccents();
    void renommeEtFusionneUnNom_data();
    void renommeEtFusionneUnNom();
    void supprimeUnNom();
    void renommageNeToucheQueLeChampDuNom();

    void nomsDuFilm_data();
    void nomsDuFilm();

    void filmsLies_data();
    void filmsLies();

    void paysDuFilm_data();
    void paysDuFilm();

    void annees();
    void anneeDuFilm_data();
    void anneeDuFilm();
    void notation();
    void champTexte();
    void filmSupprimeEntreTemps_data();
    void filmSupprimeEntreTemps();

private:
    // Opens the base at m_chemin and hands out a reference owned by m_db. The reference dies at
    // cleanup() or at the next call, so a test must not keep it beyond its own body.
    Dao::Database &ouvre();
    QString m_chemin;
    std::unique_ptr<Dao::Database> m_db;
};

void TestEcritures::init()
{
    // Only the path is set here. Each test first fills the base through a BaseBuilder held in an
    // inner block, so the builder is destroyed before ouvre() opens the same path.
    m_chemin = cvtest::DossierDonnees() + QStringLiteral("BDD_Test.mdb");
}

void TestEcritures::cleanup()
{
    // QtTest calls this after each test and each data row, even when a failed check returned
    // early. Dropping the connection here keeps it from staying open while the next row builds its
    // base at the same path.
    m_db.reset();
}

Dao::Database &TestEcritures::ouvre()
{
    m_db = Dao::Database::open(m_chemin);
    return *m_db;
}

// A film present in every table that holds a title, beside another film that must not move.
static void filmPartout(cvtest::BaseBuilder &b, const QString &t)
{
    // The film `t` gets an entry for every column in TablesTitre, and the rename test checks that
    // none of them starts at zero. AUTRE shares the actor and is linked to `t`, so a write that
    // matches too widely, by name or by link, would disturb it and be seen. A column added to
    // TablesTitre needs its row here too.
    b.film(t, {{"titre_vo", "OLD VO"}, {"muet", "0"}})
        .film(QStringLiteral("AUTRE"))
        .k7(t, QStringLiteral("5"), 3)
        .divx(t)
        .lie(t, QStringLiteral("AUTRE"))
        .pret(t, QStringLiteral("Paul"), QStringLiteral("5"))
        .acteur(t, QStringLiteral("Weaver, Sigourney"))
        .acteur(QStringLiteral("AUTRE"), QStringLiteral("Weaver, Sigourney"))
        .realisateur(t, QStringLiteral("Scott, Ridley"))
        .compositeur(t, QStringLiteral("Goldsmith, Jerry"))
        .genre(t, QStringLiteral("Horreur"))
        .pays(t, QStringLiteral("USA"), QStringLiteral("Etats-Unis"));
}

void TestEcritures::renommeTitreDansChaqueTable_data()
{
    QTest::addColumn<QString>("ancien");
    QTest::addColumn<QString>("nouveau");
    QTest::addColumn<QString>("vo");
    QTest::addColumn<QString>("muet");
    // The text expected in dtmodiftxt. The field holds a single mark, so when the title changes
    // together with the VO title or the silent flag, the row expects the mark of that second
    // change and not "Titre du film".
    QTest::addColumn<QString>("marque");
    QTest::newRow("plain rename") << "ALIEN" << "ALIEN LE HUITIEME PASSAGER" << "OLD VO" << "0" << "Titre du film";
    // Both titles hold an apostrophe, which would end a string literal early if a title were
    // pasted into the SQL text unescaped.
    QTest::newRow("quotes in both titles") << "L'AN 01" << "AN 01 (L')" << "OLD VO" << "0" << "Titre du film";
    QTest::newRow("article moved only") << "LES VISITEURS" << "VISITEURS (LES)" << "OLD VO" << "0" << "Titre du film";
    QTest::newRow("rename and VO title") << "ALIEN" << "ALIEN 1" << "ALIEN" << "0" << "Titre Vo du film";
    QTest::newRow("rename and silent flag") << "ALIEN" << "ALIEN 1" << "OLD VO" << "1" << "Muet";
}

void TestEcritures::renommeTitreDansChaqueTable()
{
    QFETCH(QString, ancien);
    QFETCH(QString, nouveau);
    QFETCH(QString, vo);
    QFETCH(QString, muet);
    QFETCH(QString, marque);
    {
        cvtest::BaseBuilder b(m_chemin);
        filmPartout(b, ancien);
    }
    Dao::Database &db = ouvre();
    // Counts are taken before the write so that the result can be compared column by column: what
    // the old title had, the new one must have, and the old one must fall to zero.
    const auto avant = occurrences(db, ancien);
    const auto autreAvant = occurrences(db, QStringLiteral("AUTRE"));
    // The fourth argument is the VO title the film had before the edit and the fifth the one
    // wanted. filmPartout stores "OLD VO", so passing the same text in `vo` means that field is
    // unchanged. A positive result reports that something was written.
    QVERIFY(ValideTitreFilm(db, ancien, nouveau, QStringLiteral("OLD VO"), vo, muet) > 0);

    const auto apres = occurrences(db, nouveau);
    const auto restes = occurrences(db, ancien);
    for (auto it = avant.cbegin(); it != avant.cend(); ++it) {
        // Without this guard a column that the fixture forgot to fill would pass unnoticed, since
        // 0 rows before and 0 rows after are equal.
        QVERIFY2(it.value() > 0, qPrintable(it.key()));
        QCOMPARE(apres.value(it.key()), it.value());
        QCOMPARE(restes.value(it.key()), 0);
    }
    // AUTRE sits at the other end of the link in FilmsLies, so this also shows that renaming one
    // end leaves the title at the other end alone.
    QCOMPARE(occurrences(db, QStringLiteral("AUTRE")), autreAvant);
    const Lignes film = lignes(db, QStringLiteral("SELECT titre_vo, muet, dtmodiftxt FROM movie WHERE titre = ?"), {nouveau});
    QCOMPARE(film, Lignes({{vo, muet, marque}}));
}

void TestEcritures::renommageInterrompuLaisseLaBaseIntacte_data()
{
    QTest::addColumn<QString>("tableAbsente");
    // The missing table makes the statement that targets it fail. Taking a table from the end and
    // one from the middle makes the failure come after different amounts of work, and both must be
    // undone.
    QTest::newRow("last table missing") << "lstpays";
    QTest::newRow("a table in the middle missing") << "histopret";
}

// A statement that fails after others have run undoes them all.
void TestEcritures::renommageInterrompuLaisseLaBaseIntacte()
{
    QFETCH(QString, tableAbsente);
    {
        cvtest::BaseBuilder b(m_chemin);
        filmPartout(b, QStringLiteral("ALIEN"));
        b.retireTable(tableAbsente);
    }
    Dao::Database &db = ouvre();
    // The VO title and the silent flag are passed unchanged, so the rename is the only change
    // asked for and the exception has to come from the missing table.
    QVERIFY_THROWS_EXCEPTION(cv::Error, ValideTitreFilm(db, QStringLiteral("ALIEN"), QStringLiteral("ALIENS"),
                                                        QStringLiteral("OLD VO"), QStringLiteral("OLD VO"),
                                                        QStringLiteral("0")));
    for (const auto &[table, colonne] : TablesTitre) {
        // The removed table can't be queried: the count itself would throw and hide the result for
        // the other tables.
        if (table == tableAbsente)
            continue;
        QCOMPARE(valeur(db, QStringLiteral("SELECT count(*) FROM [%1] WHERE [%2] = 'ALIENS'").arg(table, colonne)),
                 QStringLiteral("0"));
    }
    // The empty second cell matters as much as the title: the modification mark must be rolled
    // back together with the rename.
    QCOMPARE(lignes(db, QStringLiteral("SELECT titre, dtmodiftxt FROM movie WHERE titre = 'ALIEN'")),
             Lignes({{"ALIEN", ""}}));
    QCOMPARE(valeur(db, QStringLiteral("SELECT count(*) FROM k7 WHERE titre = 'ALIEN'")), QStringLiteral("1"));
    // The failed write must have closed its own transaction before the exception reached the
    // caller. If the depth stayed above zero, later writes on this connection would run inside a
    // transaction that nobody ends.
    QCOMPARE(db.transactionDepth(), 0);
}

// The loan history alone follows the new title: the other film's loans and every other table
// stay as they were.
void TestEcritures::pretsRenommes()
{
    {
        cvtest::BaseBuilder b(m_chemin);
        filmPartout(b, QStringLiteral("ALIEN"));
        // filmPartout already lent ALIEN once, to Paul. This second loan makes two rows to rename,
        // so a change limited to the first row found would fail, and AUTRE's loan must keep its
        // title.
        b.pret(QStringLiteral("ALIEN"), QStringLiteral("Marie"), QStringLiteral("5"))
            .pret(QStringLiteral("AUTRE"), QStringLiteral("Paul"), QStringLiteral("7"));
    }
    Dao::Database &db = ouvre();
    auto attendu = occurrences(db, QStringLiteral("ALIEN"));
    QCOMPARE(attendu.value(QStringLiteral("histopret.h_titre")), 2);
    RenommePrets(db, QStringLiteral("ALIEN"), QStringLiteral("ALIENS"));
    QCOMPARE(lignes(db, QStringLiteral("SELECT h_titre FROM histopret ORDER BY h_titre")),
             Lignes({{"ALIENS"}, {"ALIENS"}, {"AUTRE"}}));
    // The expected map is the one read before the call with a single entry set to zero. Comparing
    // whole maps then checks the other ten columns of TablesTitre at once, movie.titre included.
    attendu[QStringLiteral("histopret.h_titre")] = 0;
    QCOMPARE(occurrences(db, QStringLiteral("ALIEN")), attendu);
    QCOMPARE(db.transactionDepth(), 0);
}

void TestEcritures::titreSansChangement()
{
    {
        cvtest::BaseBuilder b(m_chemin);
        b.film(QStringLiteral("ALIEN"), {{"titre_vo", "ALIEN"}, {"muet", "0"}});
    }
    Dao::Database &db = ouvre();
    // Title, VO title and silent flag all equal what is stored, so the call must report
    // ChangementAucun and leave the modification date empty. An unconditional UPDATE would give
    // the film a date although nobody changed it.
    QCOMPARE(ValideTitreFilm(db, QStringLiteral("ALIEN"), QStringLiteral("ALIEN"), QStringLiteral("ALIEN"),
                             QStringLiteral("ALIEN"), QStringLiteral("0")),
             ChangementAucun);
    QCOMPARE(valeur(db, QStringLiteral("SELECT dtmodif FROM movie")), QString());
}

void TestEcritures::titrePrisParAutreFilm_data()
{
    QTest::addColumn<QString>("nouveau");
    QTest::addColumn<bool>("pris");
    // The film being edited is ETE, and the base also holds BRAZIL. Case doesn't make a title
    // free: "brazil" is still BRAZIL. "ÉTÉ" must not be reported as taken, since adding accents to
    // the film's own title doesn't clash with another film.
    QTest::newRow("another film's title") << "BRAZIL" << true;
    QTest::newRow("another film's title in other letters") << "brazil" << true;
    QTest::newRow("a free title") << "ALIENS" << false;
    QTest::newRow("the film itself with accents") << "ÉTÉ" << false;
}

void TestEcritures::titrePrisParAutreFilm()
{
    QFETCH(QString, nouveau);
    QFETCH(bool, pris);
    {
        cvtest::BaseBuilder b(m_chemin);
        b.film(QStringLiteral("ETE")).film(QStringLiteral("BRAZIL"));
    }
    QCOMPARE(TitrePrisParAutreFilm(ouvre(), nouveau, QStringLiteral("ETE")), pris);
}

void TestEcritures::nouveauNomEtDoublonsSansAccents()
{
    {
        cvtest::BaseBuilder b(m_chemin);
        b.film(QStringLiteral("A")).acteur(QStringLiteral("A"), QStringLiteral("Élodie, Bouchez"));
    }
    Dao::Database &db = ouvre();
    // The mode number selects the ModeListe that gives the name table, link table, counter and
    // film fields used by the name functions. In these tests 1 stands for actors, 2 for directors
    // and 4 for genres.
    const ModeListe &m = ModeDeListe(1);
    // Two lookups with different strictness. NomStocke ignores case, even on accented letters, but
    // not accents, and returns the stored spelling; NomSansAccents ignores accents as well.
    // "Elodie, Bouchez" is thus unknown to the first and found by the second, and an empty string
    // means no match.
    QCOMPARE(NomStocke(db, m, QStringLiteral("ÉLODIE, BOUCHEZ")), QStringLiteral("Élodie, Bouchez"));
    QCOMPARE(NomStocke(db, m, QStringLiteral("Elodie, Bouchez")), QString());
    QCOMPARE(NomSansAccents(db, m, QStringLiteral("Elodie, Bouchez")), QStringLiteral("Élodie, Bouchez"));
    QCOMPARE(NomSansAccents(db, m, QStringLiteral("Eric, Cantona")), QString());
    AjouteNom(db, m, QStringLiteral("Cantona, Eric"));
    // The added name starts with a counter of 0 because no film uses it yet, while the name linked
    // through the builder stands at 1.
    QCOMPARE(lignes(db, QStringLiteral("SELECT lib_, nbf_ FROM acteur ORDER BY lib_")),
             Lignes({{"Cantona, Eric", "0"}, {"Élodie, Bouchez", "1"}}));
}

void TestEcritures::renommeEtFusionneUnNom_data()
{
    QTest::addColumn<qint16>("mode");
    QTest::addColumn<QString>("nouveau");
    QTest::addColumn<Lignes>("noms");     // the name table after
    QTest::addColumn<Lignes>("liens");    // the link rows after
    QTest::addColumn<Lignes>("champs");   // the films' two first fields after (and avec for actors)
    // The value RenommeNom returns: the number of films linked to the old name. Durand is in A and
    // B, so it is 2 in each row, whether the name is renamed or merged.
    QTest::addColumn<long>("films");

    // The new name isn't in the table yet, so Durand's row takes it with its counter of 2. In film
    // A the second field changes in place, and the display text in avec is rewritten with the
    // first name in front.
    QTest::newRow("actor renamed") << qint16(1) << "Dupond, Jean"
        << Lignes{{"Autre, Paul", "2"}, {"Dupond, Jean", "2"}}
        << Lignes{{"Autre, Paul", "A"}, {"Autre, Paul", "C"}, {"Dupond, Jean", "A"}, {"Dupond, Jean", "B"}}
        << Lignes{{"A", "Autre, Paul", "Dupond, Jean", "Paul Autre, Jean Dupond"},
                  {"B", "Dupond, Jean", "", "Jean Dupond"},
                  {"C", "Autre, Paul", "", "Paul Autre"}}
        << 2L;
    // The new name already exists, so the two are merged. Autre had films A and C and Durand had A
    // and B: the counter becomes 3, not 2 + 2 = 4, because A is counted once. A also keeps a
    // single link row and its second field is emptied, so the name doesn't appear twice.
    QTest::newRow("actor merged, one film held both") << qint16(1) << "Autre, Paul"
        << Lignes{{"Autre, Paul", "3"}}
        << Lignes{{"Autre, Paul", "A"}, {"Autre, Paul", "B"}, {"Autre, Paul", "C"}}
        << Lignes{{"A", "Autre, Paul", "", "Paul Autre"},
                  {"B", "Autre, Paul", "", "Paul Autre"},
                  {"C", "Autre, Paul", "", "Paul Autre"}}
        << 2L;
    // The same merge through the director tables. The avec text isn't compared here, as it is only
    // expected to follow the actors.
    QTest::newRow("director merged") << qint16(2) << "Autre, Paul"
        << Lignes{{"Autre, Paul", "3"}}
        << Lignes{{"Autre, Paul", "A"}, {"Autre, Paul", "B"}, {"Autre, Paul", "C"}}
        << Lignes{{"A", "Autre, Paul", ""}, {"B", "Autre, Paul", ""}, {"C", "Autre, Paul", ""}}
        << 2L;
}

// Films A (Autre then Durand), B (Durand) and C (Autre); the name Durand becomes `nouveau`.
void TestEcritures::renommeEtFusionneUnNom()
{
    QFETCH(qint16, mode);
    QFETCH(QString, nouveau);
    QFETCH(Lignes, noms);
    QFETCH(Lignes, liens);
    QFETCH(Lignes, champs);
    QFETCH(long, films);
    const ModeListe &m = ModeDeListe(mode);
    // Column names come from the mode, so the same body builds and reads actor fields or director
    // fields. Every mode used in the data rows needs at least two fields.
    const QString c1 = m.champs.at(0), c2 = m.champs.at(1);
    {
        cvtest::BaseBuilder b(m_chemin);
        // Adds the link through the builder call that fits the mode, so that the fixture fills the
        // same tables that `m` designates later.
        auto ajoute = [&](const QString &t, const QString &n) {
            mode == 1 ? b.acteur(t, n) : b.realisateur(t, n);
        };
        b.film(QStringLiteral("A"), {{c1, "Autre, Paul"}, {c2, "Durand, Jean"}, {"avec", "Paul Autre, Jean Durand"}})
            .film(QStringLiteral("B"), {{c1, "Durand, Jean"}, {"avec", "Jean Durand"}})
            .film(QStringLiteral("C"), {{c1, "Autre, Paul"}, {"avec", "Paul Autre"}});
        ajoute(QStringLiteral("A"), QStringLiteral("Autre, Paul"));
        ajoute(QStringLiteral("A"), QStringLiteral("Durand, Jean"));
        ajoute(QStringLiteral("B"), QStringLiteral("Durand, Jean"));
        ajoute(QStringLiteral("C"), QStringLiteral("Autre, Paul"));
    }
    Dao::Database &db = ouvre();
    int progres = 0;
    // The callback must run once for each film processed, so its count has to equal the returned
    // total. A caller can use that total as the end of a progress bar.
    QCOMPARE(RenommeNom(db, m, QStringLiteral("Durand, Jean"), nouveau, [&] { ++progres; }), films);
    QCOMPARE(progres, int(films));
    QCOMPARE(lignes(db, QStringLiteral("SELECT [%1], [%2] FROM [%3] ORDER BY [%1]").arg(m.libelle, m.compteur, m.tableNoms)),
             noms);
    QCOMPARE(lignes(db, QStringLiteral("SELECT nom, titre FROM [%1] ORDER BY nom, titre").arg(m.tableLiens)), liens);
    const QString colonnes = mode == 1 ? QStringLiteral("titre, %1, %2, avec") : QStringLiteral("titre, %1, %2");
    // Two substitutions are nested: the inner arg puts the field names into the column list, and
    // the outer one puts that finished list into the SELECT.
    QCOMPARE(lignes(db, QStringLiteral("SELECT %1 FROM movie ORDER BY titre").arg(colonnes.arg(c1, c2))), champs);
    // Renaming a name in the list isn't an edit of the films that carry it, so no film may receive
    // a modification date.
    QCOMPARE(valeur(db, QStringLiteral("SELECT count(*) FROM movie WHERE dtmodif <> ''")), QStringLiteral("0"));
}

// A link row whose film names the old name in none of its fields: the film keeps its names.
void TestEcritures::renommageNeToucheQueLeChampDuNom()
{
    {
        cvtest::BaseBuilder b(m_chemin);
        // The link row and the film's fields disagree on purpose: lstreal says Durand, while real
        // and real2 hold two other names. This shows whether the rename looks for the old name in
        // the fields or blindly overwrites one of them.
        b.film(QStringLiteral("X"), {{"real", "Autre, Paul"}, {"real2", "Bis, Ben"}})
            .realisateur(QStringLiteral("X"), QStringLiteral("Durand, Jean"));
    }
    Dao::Database &db = ouvre();
    // The film still counts as 1 because films are found through the link rows. Its link takes the
    // new name while both fields stay as they were.
    QCOMPARE(RenommeNom(db, ModeDeListe(2), QStringLiteral("Durand, Jean"), QStringLiteral("Neuf, Noé")), 1L);
    QCOMPARE(lignes(db, QStringLiteral("SELECT real, real2 FROM movie")), Lignes({{"Autre, Paul", "Bis, Ben"}}));
    QCOMPARE(lignes(db, QStringLiteral("SELECT nom, titre FROM lstreal")), Lignes({{"Neuf, Noé", "X"}}));
}

void TestEcritures::supprimeUnNom()
{
    {
        cvtest::BaseBuilder b(m_chemin);
        b.film(QStringLiteral("A")).genre(QStringLiteral("A"), QStringLiteral("Drame"));
    }
    Dao::Database &db = ouvre();
    const ModeListe &m = ModeDeListe(4);
    AjouteNom(db, m, QStringLiteral("Western"));
    // Starts at -1, a value no count can have, so the check for 1 below proves that the refused
    // deletion filled it in.
    long n = -1;
    // Covers the three outcomes. Drame is used by film A, so it is kept and the number of films is
    // reported; Polar isn't in the table; Western, added with no film, is deleted even though it
    // is asked for in lower case.
    QCOMPARE(SupprimeNom(db, m, QStringLiteral("Drame"), &n), Suppression::Reference);
    QCOMPARE(n, 1L);
    QCOMPARE(SupprimeNom(db, m, QStringLiteral("Polar")), Suppression::Introuvable);
    QCOMPARE(SupprimeNom(db, m, QStringLiteral("western")), Suppression::Supprime);
    QCOMPARE(NomsDeListe(db, m), QStringList{QStringLiteral("Drame")});
    QCOMPARE(FilmsDuNom(db, m, QStringLiteral("drame")), QStringList{QStringLiteral("A")});
}

void TestEcritures::nomsDuFilm_data()
{
    QTest::addColumn<qint16>("mode");
    QTest::addColumn<QStringList>("stockes"); // the film's fields before (links and counters follow them)
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<QStringList>("champs");  // the fields after
    QTest::addColumn<Lignes>("compteurs");    // every name with its counter after
    QTest::addColumn<QStringList>("liens");   // the film's link rows after
    QTest::addColumn<bool>("marque");

    // The film's usual starting names. Actors have eight fields, so expected lists are padded with
    // empty strings, as in 2 names + 6 blanks; directors have two. The unused name Gamma is always
    // in the table with a counter of 0.
    const QStringList deux{"Alpha, Ann", "Beta, Bob"};
    QTest::newRow("unchanged") << qint16(1) << deux << deux << (deux + QStringList(6))
                               << Lignes{{"Alpha, Ann", "1"}, {"Beta, Bob", "1"}, {"Gamma, Guy", "0"}}
                               << deux << false;
    // Order lives only in the film's fields. Link rows and counters stay the same, yet the film
    // must be marked as changed.
    QTest::newRow("reordered") << qint16(1) << deux << QStringList{"Beta, Bob", "Alpha, Ann"}
                               << (QStringList{"Beta, Bob", "Alpha, Ann"} + QStringList(6))
                               << Lignes{{"Alpha, Ann", "1"}, {"Beta, Bob", "1"}, {"Gamma, Guy", "0"}}
                               << deux << true;
    QTest::newRow("one actor replaced") << qint16(1) << deux << QStringList{"Alpha, Ann", "Gamma, Guy"}
                               << (QStringList{"Alpha, Ann", "Gamma, Guy"} + QStringList(6))
                               << Lignes{{"Alpha, Ann", "1"}, {"Beta, Bob", "0"}, {"Gamma, Guy", "1"}}
                               << QStringList{"Alpha, Ann", "Gamma, Guy"} << true;
    QTest::newRow("all actors removed") << qint16(1) << deux << QStringList{} << QStringList(8)
                               << Lignes{{"Alpha, Ann", "0"}, {"Beta, Bob", "0"}, {"Gamma, Guy", "0"}}
                               << QStringList{} << true;
    // The blank second field must not end the reading of the old names. If it did, Beta in the
    // third field would lose its place in the film but keep its link and a counter of 1.
    QTest::newRow("removed after a blank field") << qint16(1) << QStringList{"Alpha, Ann", "", "Beta, Bob"}
                               << QStringList{"Alpha, Ann"} << (QStringList{"Alpha, Ann"} + QStringList(7))
                               << Lignes{{"Alpha, Ann", "1"}, {"Beta, Bob", "0"}, {"Gamma, Guy", "0"}}
                               << QStringList{"Alpha, Ann"} << true;
    // Both spellings stay in the fields as typed, but they are one name: one link row, and a
    // counter that goes from 0 to 1 rather than 2.
    QTest::newRow("same name twice in other letters counts once") << qint16(1) << QStringList{}
                               << QStringList{"Gamma, Guy", "GAMMA, GUY"} << (QStringList{"Gamma, Guy", "GAMMA, GUY"} + QStringList(6))
                               << Lignes{{"Alpha, Ann", "0"}, {"Beta, Bob", "0"}, {"Gamma, Guy", "1"}}
                               << QStringList{"Gamma, Guy"} << true;
    QTest::newRow("directors swapped for one") << qint16(2) << deux << QStringList{"Gamma, Guy"}
                               << QStringList{"Gamma, Guy", ""}
                               << Lignes{{"Alpha, Ann", "0"}, {"Beta, Bob", "0"}, {"Gamma, Guy", "1"}}
                               << QStringList{"Gamma, Guy"} << true;
}

void TestEcritures::nomsDuFilm()
{
    QFETCH(qint16, mode);
    QFETCH(QStringList, stockes);
    QFETCH(QStringList, liste);
    QFETCH(QStringList, champs);
    QFETCH(Lignes, compteurs);
    QFETCH(QStringList, liens);
    QFETCH(bool, marque);
    const ModeListe &m = ModeDeListe(mode);
    {
        cvtest::BaseBuilder b(m_chemin);
        cvtest::Champs f;
        for (int i = 0; i < stockes.size(); ++i)
            f.emplace_back(m.champs.at(i), stockes.at(i));
        b.film(QStringLiteral("FILM"), f).film(QStringLiteral("AUTRE"));
        // Names the film holds get their link and counter from the builder; the others are
        // inserted with a counter of 0. All three are therefore in the table at the start, and the
        // expected counters can list every name in each data row.
        for (const QString &n : {QStringLiteral("Alpha, Ann"), QStringLiteral("Beta, Bob"), QStringLiteral("Gamma, Guy")}) {
            if (stockes.contains(n))
                mode == 1 ? b.acteur(QStringLiteral("FILM"), n) : b.realisateur(QStringLiteral("FILM"), n);
            else
                b.ligne(m.tableNoms, {{m.libelle, n}, {m.compteur, 0}});
        }
    }
    Dao::Database &db = ouvre();
    QStringList initiaux;
    // The last argument of EcritNomsFilm is the names shown when the editor opened, joined without
    // separator and without the blanks, for example "Alpha, AnnBeta, Bob". It has to be built the
    // same way here for the "unchanged" row to be recognised as such.
    for (const QString &s : stockes)
        if (!s.isEmpty())
            initiaux << s;
    const NomsEcrits r = EcritNomsFilm(db, m, QStringLiteral("FILM"), liste, initiaux.join(QString()));
    QVERIFY(r.trouve);
    QCOMPARE(r.marque, marque);
    QCOMPARE(NomsStockesFilm(db, m, QStringLiteral("FILM")), champs);
    QCOMPARE(lignes(db, QStringLiteral("SELECT [%1], [%2] FROM [%3] ORDER BY [%1]").arg(m.libelle, m.compteur, m.tableNoms)),
             compteurs);
    QStringList vus;
    for (const QStringList &l : lignes(db, QStringLiteral("SELECT nom FROM [%1] WHERE titre = 'FILM' ORDER BY nom").arg(m.tableLiens)))
        vus << l.first();
    QCOMPARE(vus, liens);
    // The mark text belongs to the mode. When nothing changed the field must stay empty, which
    // valeur() tells apart from a missing film.
    QCOMPARE(valeur(db, QStringLiteral("SELECT dtmodiftxt FROM movie WHERE titre = 'FILM'")),
             marque ? m.marque : QString());
    // Only actors have a display text. The one returned to the caller must equal the one in the
    // base, or the screen and the file would disagree.
    if (mode == 1)
        QCOMPARE(valeur(db, QStringLiteral("SELECT avec FROM movie WHERE titre = 'FILM'")), r.affichage);
}

void TestEcritures::filmsLies_data()
{
    QTest::addColumn<Lignes>("avant");        // link rows before, one direction each
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<Lignes>("apres");        // every link row after
    // A link is stored as two rows, one in each direction, so adding or removing one must always
    // touch both. The orphan rows start with only B to A: keeping B in A's list has to create the
    // missing row, and dropping B has to delete the lone one.
    QTest::newRow("a new link both ways") << Lignes{} << QStringList{"B"} << Lignes{{"A", "B"}, {"B", "A"}};
    QTest::newRow("a link removed both ways") << Lignes{{"A", "B"}, {"B", "A"}, {"B", "C"}, {"C", "B"}}
                                              << QStringList{} << Lignes{{"B", "C"}, {"C", "B"}};
    QTest::newRow("an orphan twin is repaired") << Lignes{{"B", "A"}} << QStringList{"B"} << Lignes{{"A", "B"}, {"B", "A"}};
    QTest::newRow("an orphan twin goes") << Lignes{{"B", "A"}} << QStringList{} << Lignes{};
    QTest::newRow("quoted titles") << Lignes{} << QStringList{"L'AN 01"} << Lignes{{"A", "L'AN 01"}, {"L'AN 01", "A"}};
    QTest::newRow("a dropped text that names no film") << Lignes{} << QStringList{" NULLE PART ", "B"}
                                                      << Lignes{{"A", "B"}, {"B", "A"}};
    // The film itself is left out, and "b" is the same film as "B", so one link remains out of the
    // three entries.
    QTest::newRow("self and repeats left out") << Lignes{} << QStringList{"A", "B", "b"} << Lignes{{"A", "B"}, {"B", "A"}};
}

void TestEcritures::filmsLies()
{
    QFETCH(Lignes, avant);
    QFETCH(QStringList, liste);
    QFETCH(Lignes, apres);
    {
        cvtest::BaseBuilder b(m_chemin);
        b.film(QStringLiteral("A")).film(QStringLiteral("B")).film(QStringLiteral("C")).film(QStringLiteral("L'AN 01"));
        // Rows are inserted one by one as given, which allows a base where only one direction of a
        // link exists.
        for (const QStringList &l : avant)
            b.ligne(QStringLiteral("FilmsLies"), {{"titre", l.at(0)}, {"titrelies", l.at(1)}});
    }
    Dao::Database &db = ouvre();
    EnregistreFilmsLies(db, QStringLiteral("A"), liste);
    QCOMPARE(lignes(db, QStringLiteral("SELECT titre, titrelies FROM FilmsLies ORDER BY titre, titrelies")), apres);
    QCOMPARE(valeur(db, QStringLiteral("SELECT dtmodiftxt FROM movie WHERE titre = 'A'")), QStringLiteral("Films liés"));
    QStringList attendus;
    // Only rows starting at A are kept, since FilmsLiesDe must answer with the films on the other
    // end of A's links.
    for (const QStringList &l : apres)
        if (l.at(0) == QLatin1String("A"))
            attendus << l.at(1);
    QCOMPARE(FilmsLiesDe(db, QStringLiteral("A")), attendus);
}

void TestEcritures::paysDuFilm_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("champs");
    QTest::addColumn<Lignes>("compteurs"); // FRA, ITA, USA
    QTest::addColumn<QStringList>("liens");
    QTest::addColumn<bool>("marque");
    // The film starts with FRA and ITA, each with a counter of 1, and USA is known but unused. A
    // film has three country fields, so shorter lists are padded with an empty string.
    QTest::newRow("unchanged") << QStringList{"FRA", "ITA"} << QStringList{"FRA", "ITA", ""}
                               << Lignes{{"FRA", "1"}, {"ITA", "1"}, {"USA", "0"}} << QStringList{"FRA", "ITA"} << false;
    // Swapping two codes changes only the film's fields and its mark; counters and link rows are
    // the same set as before.
    QTest::newRow("swapped") << QStringList{"ITA", "FRA"} << QStringList{"ITA", "FRA", ""}
                             << Lignes{{"FRA", "1"}, {"ITA", "1"}, {"USA", "0"}} << QStringList{"FRA", "ITA"} << true;
    QTest::newRow("one removed, one added") << QStringList{"FRA", "USA"} << QStringList{"FRA", "USA", ""}
                                            << Lignes{{"FRA", "1"}, {"ITA", "0"}, {"USA", "1"}}
                                            << QStringList{"FRA", "USA"} << true;
    // XYZ has no row in the country table. It is still written to the third field and linked, but
    // no country row is created for it, so the counters list the same three codes.
    QTest::newRow("a code the table lacks is kept") << QStringList{"FRA", "ITA", "XYZ"} << QStringList{"FRA", "ITA", "XYZ"}
                                                    << Lignes{{"FRA", "1"}, {"ITA", "1"}, {"USA", "0"}}
                                                    << QStringList{"FRA", "ITA", "XYZ"} << true;
}

void TestEcritures::paysDuFilm()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, champs);
    QFETCH(Lignes, compteurs);
    QFETCH(QStringList, liens);
    QFETCH(bool, marque);
    {
        cvtest::BaseBuilder b(m_chemin);
        // The builder's pays call supplies the country row and the link for FRA and ITA. USA is
        // inserted directly, because it must exist without being linked to the film.
        b.film(QStringLiteral("FILM"), {{"pays", "FRA"}, {"pays2", "ITA"}})
            .pays(QStringLiteral("FILM"), QStringLiteral("FRA"), QStringLiteral("France"))
            .pays(QStringLiteral("FILM"), QStringLiteral("ITA"), QStringLiteral("Italie"))
            .ligne(QStringLiteral("pays"), {{"abv_", "USA"}, {"lib_", "Etats-Unis"}, {"nbf_", 0}, {"ico_", 0}});
    }
    Dao::Database &db = ouvre();
    QCOMPARE(EcritPaysFilm(db, QStringLiteral("FILM"), codes), marque);
    const auto c = PaysDuFilm(db, QStringLiteral("FILM"));
    QCOMPARE(QStringList(c.begin(), c.end()), champs);
    QCOMPARE(lignes(db, QStringLiteral("SELECT abv_, nbf_ FROM pays ORDER BY abv_")), compteurs);
    QStringList vus;
    for (const QStringList &l : lignes(db, QStringLiteral("SELECT nom FROM lstpays WHERE titre = 'FILM' ORDER BY nom")))
        vus << l.first();
    QCOMPARE(vus, liens);
}

void TestEcritures::annees()
{
    {
        cvtest::BaseBuilder b(m_chemin);
        // Twelve films, F00 to F11, share the year 1993, and G alone has 1994. The counters 12 and
        // 1 are entered by hand below and have to agree with these films.
        for (int i = 0; i < 12; ++i)
            b.film(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')), {{"annee", "1993"}});
        b.film(QStringLiteral("G"), {{"annee", "1994"}})
            .ligne(QStringLiteral("annee"), {{"lib_", "1993"}, {"nbf_", 12}})
            .ligne(QStringLiteral("annee"), {{"lib_", "1994"}, {"nbf_", 1}});
    }
    Dao::Database &db = ouvre();
    int progres = 0;
    // 1995 isn't listed yet, so the row of 1993 takes its place and keeps the counter of 12. The
    // callback runs once per film, as it does when a name is renamed.
    QCOMPARE(RenommeAnnee(db, QStringLiteral("1993"), QStringLiteral("1995"), [&] { ++progres; }), 12L);
    QCOMPARE(progres, 12);
    QCOMPARE(lignes(db, QStringLiteral("SELECT lib_, nbf_ FROM annee ORDER BY lib_")),
             Lignes({{"1994", "1"}, {"1995", "12"}}));
    QCOMPARE(FilmsDeLAnnee(db, QStringLiteral("1995")).size(), 12);
    QCOMPARE(valeur(db, QStringLiteral("SELECT count(*) FROM movie WHERE dtmodif <> ''")), QStringLiteral("0"));
    // A year that isn't in the table gives -1, which a caller can tell apart from 0, a listed year
    // that no film uses.
    QCOMPARE(RenommeAnnee(db, QStringLiteral("1800"), QStringLiteral("1801")), -1L);
    AjouteAnnee(db, QStringLiteral("2001"));
    long n = 0;
    // 1994 is still used by G, so it is refused with a count of 1. 2001 has no film: the first
    // deletion succeeds and the second finds nothing.
    QCOMPARE(SupprimeAnnee(db, QStringLiteral("1994"), &n), SuppressionAnnee::Reference);
    QCOMPARE(n, 1L);
    QCOMPARE(SupprimeAnnee(db, QStringLiteral("2001")), SuppressionAnnee::Supprimee);
    QCOMPARE(SupprimeAnnee(db, QStringLiteral("2001")), SuppressionAnnee::Introuvable);
    QCOMPARE(ListeAnnees(db), QStringList({QStringLiteral("1994"), QStringLiteral("1995")}));
}

void TestEcritures::anneeDuFilm_data()
{
    QTest::addColumn<QString>("initiale");
    QTest::addColumn<QString>("choisie");
    QTest::addColumn<bool>("ecrit");
    QTest::addColumn<Lignes>("compteurs");
    // The counters start at 1 for 1990 and 2 for 1991 although the base holds a single film. The
    // expected values follow from taking one off the old year and adding one to the new, 1 to 0
    // and 2 to 3; a recount of the films would give 1 for 1991.
    QTest::newRow("moved to a listed year") << "1990" << "1991" << true << Lignes{{"1990", "0"}, {"1991", "3"}};
    QTest::newRow("a new year is added") << "1990" << "1999" << true
                                         << Lignes{{"1990", "0"}, {"1991", "2"}, {"1999", "1"}};
    // There is no old year to take the film away from, so 1990 keeps its 1 and only 1991 goes up.
    QTest::newRow("a film without year") << "" << "1991" << true << Lignes{{"1990", "1"}, {"1991", "3"}};
    QTest::newRow("same year: nothing") << "1990" << "1990" << false << Lignes{{"1990", "1"}, {"1991", "2"}};
    // An empty choice doesn't erase the year: the film keeps 1990 and the call returns false.
    QTest::newRow("empty choice: nothing") << "1990" << "" << false << Lignes{{"1990", "1"}, {"1991", "2"}};
}

void TestEcritures::anneeDuFilm()
{
    QFETCH(QString, initiale);
    QFETCH(QString, choisie);
    QFETCH(bool, ecrit);
    QFETCH(Lignes, compteurs);
    {
        cvtest::BaseBuilder b(m_chemin);
        b.film(QStringLiteral("FILM"), {{"annee", initiale}})
            .ligne(QStringLiteral("annee"), {{"lib_", "1990"}, {"nbf_", 1}})
            .ligne(QStringLiteral("annee"), {{"lib_", "1991"}, {"nbf_", 2}});
    }
    Dao::Database &db = ouvre();
    QCOMPARE(ValideAnneeFilm(db, QStringLiteral("FILM"), initiale, choisie), ecrit);
    QCOMPARE(lignes(db, QStringLiteral("SELECT lib_, nbf_ FROM annee ORDER BY lib_")), compteurs);
    // The film's year and its mark must move together: both change when the call returns true, and
    // neither does when it returns false.
    QCOMPARE(lignes(db, QStringLiteral("SELECT annee, dtmodiftxt FROM movie")),
             Lignes({{ecrit ? choisie : initiale, ecrit ? QStringLiteral("Année") : QString()}}));
}

void TestEcritures::notation()
{
    {
        cvtest::BaseBuilder b(m_chemin);
        b.film(QStringLiteral("FILM"), {{"note", "4"}});
    }
    Dao::Database &db = ouvre();
    // Zero is a real rating, stored as "0" and marked as a change. It must not be confused with
    // having no rating, which is the empty value left by SupprimeNote below.
    EcritNote(db, QStringLiteral("FILM"), 0);
    QCOMPARE(lignes(db, QStringLiteral("SELECT note, dtmodiftxt FROM movie")), Lignes({{"0", "Notation"}}));
    // Puts known values in both modification fields, so that the next check can tell "left alone"
    // from "cleared" or "written again". Removing a rating must not touch either of them.
    db.execute(QStringLiteral("UPDATE movie SET dtmodiftxt = 'avant', dtmodif = '1'"));
    SupprimeNote(db, QStringLiteral("FILM"));
    QCOMPARE(lignes(db, QStringLiteral("SELECT note, dtmodif, dtmodiftxt FROM movie")), Lignes({{"", "1", "avant"}}));
}

void TestEcritures::champTexte()
{
    {
        cvtest::BaseBuilder b(m_chemin);
        b.film(QStringLiteral("FILM"), {{"duree", "95"}});
    }
    Dao::Database &db = ouvre();
    // The third value is the new text and the fourth the text at opening. Surrounding spaces don't
    // count, so " 95 " against "95" is no change: the call returns false and writes neither the
    // field nor the mark.
    QVERIFY(!EcritChampTexte(db, QStringLiteral("FILM"), ChampTexte::Duree, QStringLiteral(" 95 "), QStringLiteral("95"),
                             QStringLiteral("Durée")));
    QCOMPARE(lignes(db, QStringLiteral("SELECT duree, dtmodiftxt FROM movie")), Lignes({{"95", ""}}));
    // Emptying a field that held something is a change like any other: the value is erased and the
    // mark is set.
    QVERIFY(EcritChampTexte(db, QStringLiteral("FILM"), ChampTexte::Duree, QString(), QStringLiteral("95"),
                            QStringLiteral("Durée")));
    QCOMPARE(lignes(db, QStringLiteral("SELECT duree, dtmodiftxt FROM movie")), Lignes({{"", "Durée"}}));
}

// Another program deletes the film while its editor is open: each write of the film fails as
// a deleted record and writes nothing, rather than looking saved.
void TestEcritures::filmSupprimeEntreTemps_data()
{
    QTest::addColumn<int>("ecriture");
    // The position of each name is the number used by the switch in the test below, so the two
    // orders must match. The last one, "musiques", is handled by the default branch; a name added
    // here without its own case would run the music write again.
    const char *noms[] = {"titre", "champ texte", "note", "sans note", "films liés", "pays", "année", "acteurs",
                          "images", "musiques"};
    for (int i = 0; i < int(std::size(noms)); ++i)
        QTest::newRow(noms[i]) << i;
}

void TestEcritures::filmSupprimeEntreTemps()
{
    QFETCH(int, ecriture);
    {
        cvtest::BaseBuilder b(m_chemin);
        filmPartout(b, QStringLiteral("FILM"));
        // Gives the year write a listed year with a counter of 0. If that write raised the counter
        // before noticing that the film is gone, the final comparison would show 1.
        b.ligne(QStringLiteral("annee"), {{"lib_", "1979"}, {"nbf_", 0}});
    }
    Dao::Database &db = ouvre();
    // Every row of every table the writes reach, before the other program's deletion.
    const QStringList tables = {"movie", "k7", "divx", "FilmsLies", "histopret", "listact", "lstcompo", "lstgenre",
                                "lstreal", "lstpays", "pays", "acteur", "annee"};
    // Reads whole tables in rowid order, so two snapshots are equal only if no row was added,
    // removed or altered. The name, country and year tables are included because their counters
    // could change even when the film's own tables don't.
    const auto contenu = [&] {
        QMap<QString, Lignes> c;
        for (const QString &t : tables)
            c[t] = lignes(db, QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(t));
        return c;
    };
    {
        // A second connection plays the other program. It deletes only the row in movie and is
        // closed by the end of the block, so links, loans and media rows of the film remain for
        // the writes to reach.
        auto autre = Dao::Database::open(m_chemin);
        autre->execute(QStringLiteral("DELETE FROM movie WHERE titre = 'FILM'"), {}, Dao::FailOnError);
    }
    // Taken after the deletion, so any difference found at the end comes from the write under test
    // alone.
    const QMap<QString, Lignes> avant = contenu();
    const QString film = QStringLiteral("FILM");
    // Stays at 0 if the call doesn't throw, which makes the check on the error number fail. A
    // write that silently affects no row is thus caught too.
    long erreur = 0;
    QString texte;
    try {
        // Each branch asks for a real change, for example a VO title going from "OLD VO" to "VO"
        // or an actor replaced by another. With equal values the call could return early as
        // unchanged and never look for the film.
        switch (ecriture) {
        case 0:
            ValideTitreFilm(db, film, QStringLiteral("FILM 2"), QStringLiteral("OLD VO"), QStringLiteral("VO"),
                            QStringLiteral("0"));
            break;
        case 1:
            EcritChampTexte(db, film, ChampTexte::Divers, QStringLiteral("perdu ?"), QString(),
                            QStringLiteral("Informations Diverses"));
            break;
        case 2:
            EcritNote(db, film, 3);
            break;
        case 3:
            SupprimeNote(db, film);
            break;
        case 4:
            EnregistreFilmsLies(db, film, {QStringLiteral("AUTRE")});
            break;
        case 5:
            EcritPaysFilm(db, film, {QStringLiteral("FR")});
            break;
        case 6:
            ValideAnneeFilm(db, film, QString(), QStringLiteral("1979"));
            break;
        case 7:
            EcritNomsFilm(db, ModeDeListe(1), film, {QStringLiteral("Holm, Ian")}, QStringLiteral("Weaver, Sigourney"));
            break;
        case 8:
            EcritImagesFilm(db, film, {QStringLiteral("a.jpg"), QString(), QString(), QString()}, 1);
            break;
        default: {
            MusiquesFilm m;
            m.fichiers << QStringLiteral("theme.mp3");
            EcritMusiquesFilm(db, film, m);
            break;
        }
        }
    } catch (const cv::Error &e) {
        erreur = e.number();
        texte = e.description();
    }
    // The number lets a caller recognise a deleted record, and the text must name the film for the
    // user. The table comparison comes last and proves that a write which had already begun was
    // undone completely.
    QCOMPARE(erreur, Dao::Err::EnregistrementSupprime);
    QVERIFY2(texte.contains(QStringLiteral("« FILM »")) && texte.contains(QStringLiteral("supprimé")), qPrintable(texte));
    QCOMPARE(contenu(), avant);
}

CV_TEST_MAIN(TestEcritures)
#include "tst_ecritures.moc"
