// The search query on a small fixed collection: each criterion alone, then together, the sort
// orders, and the criteria that cannot be read.
#include "BaseRecherche.h"
#include "RequeteRecherche.h"

#include "Recordset.h"
#include "TestMain.h"

#include <QTest>

#include <functional>

using namespace Videotheque::Recherche;
using Prepare = std::function<void(Criteres &)>;
// QTest carries column values through Qt's metatype system, so the function type is declared to it
// here; addColumn and QFETCH then use it under the alias name.
Q_DECLARE_METATYPE(Prepare)

class TstRequete : public QObject
{
    Q_OBJECT

    QStringList titres(const Requete &r)
    {
        // Titles are kept in the order the recordset yields them, so comparing the list checks the
        // sort as well as the selection. The parameters travel with the SQL: the text alone would
        // run without its bound values.
        QStringList t;
        auto rs = Videotheque::BaseFilms->openRecordset(r.sql, Dao::RecordsetType::Dynaset, r.parametres);
        for (; !rs->eof(); rs->moveNext())
            t << rs->value(QStringLiteral("titre")).toString();
        return t;
    }

private Q_SLOTS:
    // The collection is opened once and shared by the whole run. The tests only read it, so rows
    // stay independent of each other.
    void initTestCase() { cvtest::OuvreBaseRecherche(); }
    void cleanupTestCase() { cvtest::FermeBaseRecherche(); }

    void criteres_data()
    {
        // A row holds a function that changes a fresh Criteres, so it names just the fields it
        // cares about and the rest keep their defaults. Expected lists are in title order, with É
        // sorted as E: the accented title falls between DUNE and FARGO.
        QTest::addColumn<Prepare>("prepare");
        QTest::addColumn<QStringList>("attendus");
        const QString ete = QStringLiteral("ÉTÉ D'AMOUR (L')");
        // The typed parameters turn each lambda into a Prepare and each brace list into a
        // QStringList. Streaming a bare lambda would pass its own closure type, which doesn't
        // match the column.
        auto row = [](const char *nom, Prepare p, QStringList a) { QTest::newRow(nom) << p << a; };

        // The eight films of the collection. Rows below that expect this same list show that a
        // setting adds no filter.
        row("aucun critère", [](Criteres &) {},
            {"ALIEN", "BLADE RUNNER", "CASABLANCA", "DUNE", ete, "FARGO", "GLADIATOR", "HEAT"});
        row("mot du titre avec apostrophe", [](Criteres &c) { c.cleTitre = QStringLiteral("d'amour"); }, {ete});
        row("réalisateur", [](Criteres &c) { c.real1 = QStringLiteral("Scott, Ridley"); },
            {"ALIEN", "BLADE RUNNER", "GLADIATOR"});
        row("deux réalisateurs dans les deux colonnes", [](Criteres &c) {
            c.real1 = QStringLiteral("Coen, Ethan");
            c.real2 = QStringLiteral("Coen, Joel");
        }, {"FARGO"});
        // Blanks count as an empty field: they must not search for a director whose name is made
        // of spaces.
        row("réalisateur fait de blancs", [](Criteres &c) { c.real1 = QStringLiteral("   "); },
            {"ALIEN", "BLADE RUNNER", "CASABLANCA", "DUNE", ete, "FARGO", "GLADIATOR", "HEAT"});
        row("genre second", [](Criteres &c) { c.genre1 = QStringLiteral("romance"); }, {"CASABLANCA"});
        row("acteur nom, prénom", [](Criteres &c) { c.acteur1 = QStringLiteral("Weaver, Sigourney"); }, {"ALIEN"});
        row("années", [](Criteres &c) {
            c.anneeDe = QStringLiteral("1980");
            c.anneeA = QStringLiteral("1996");
        }, {"BLADE RUNNER", "DUNE", "FARGO", "HEAT"});
        row("notation", [](Criteres &c) { c.note = QStringLiteral("4"); }, {"ALIEN"});
        row("pays second", [](Criteres &c) { c.pays[1] = QStringLiteral("GBR"); }, {"BLADE RUNNER"});
        row("vus", [](Criteres &c) { c.vus = true; }, {"ALIEN", ete});
        // Ticking both opposite boxes cancels the criterion instead of asking for a film that is
        // seen and unseen at once.
        row("vus et non vus", [](Criteres &c) { c.vus = c.nonVus = true; },
            {"ALIEN", "BLADE RUNNER", "CASABLANCA", "DUNE", ete, "FARGO", "GLADIATOR", "HEAT"});
        row("classification", [](Criteres &c) { c.pg = 3; }, {"ALIEN"});
        // An empty file name counts as no poster. This row and the next split the collection
        // without overlap: two films here, six there.
        row("sans affiche, nom vide compris", [](Criteres &c) { c.sansAffiche = true; },
            {"BLADE RUNNER", "CASABLANCA"});
        row("avec affiche", [](Criteres &c) { c.avecAffiche = true; },
            {"ALIEN", "DUNE", ete, "FARGO", "GLADIATOR", "HEAT"});
        row("noir et blanc", [](Criteres &c) { c.couleur = 2; }, {"CASABLANCA"});
        row("colorisé sans support", [](Criteres &c) { c.couleur = 3; },
            {"ALIEN", "BLADE RUNNER", "CASABLANCA", "DUNE", ete, "FARGO", "GLADIATOR", "HEAT"});
        row("musique MP3", [](Criteres &c) { c.mp3 = c.wav = true; }, {"HEAT"});
        // An empty expected list means the query is valid and finds nothing; an error would fail
        // earlier, in criteres().
        row("musique WMA", [](Criteres &c) { c.wma = true; }, {});
        row("mot du résumé sans accent", [](Criteres &c) { c.cleResume = QStringLiteral("DESERT"); }, {"DUNE"});
        // The first two slots give the range. The last two are not read as dates here: "x" and "y"
        // must raise no error.
        row("fiches créées en mars", [](Criteres &c) {
            c.datesFiche = {QStringLiteral("01/03/2020"), QStringLiteral("31/03/2020"), QStringLiteral("x"),
                            QStringLiteral("y")};
        }, {"ALIEN", "BLADE RUNNER"});
        // When the first pair equals the second, no date filter applies and all eight films
        // return. Taken as a range, 01/03/2020 to 01/03/2020 would cover a single day.
        row("dates laissées telles que remplies", [](Criteres &c) {
            c.datesFiche = {QStringLiteral("01/03/2020"), QStringLiteral("01/03/2020"),
                            QStringLiteral("01/03/2020"), QStringLiteral("01/03/2020")};
        }, {"ALIEN", "BLADE RUNNER", "CASABLANCA", "DUNE", ete, "FARGO", "GLADIATOR", "HEAT"});
        row("DVD seul", [](Criteres &c) { c.dvd = true; }, {"ALIEN", ete, "FARGO"});
        // A language has to match a whole code, not digits that straddle two neighbouring ones.
        // The film found by the row for 12 must not appear here.
        row("DVD langue 01 sur une limite de code", [](Criteres &c) {
            c.dvd = true;
            c.disqueDvd.langues = {1};
        }, {"ALIEN"});
        row("DVD langue 12", [](Criteres &c) {
            c.dvd = true;
            c.disqueDvd.langues = {12};
        }, {ete});
        // Format 0 is a real choice, and an empty column must not pass for it: of the three films
        // on DVD, only ALIEN stays.
        row("DVD format 0, colonne vide exclue", [](Criteres &c) {
            c.dvd = true;
            c.disqueDvd.formats = {0};
        }, {"ALIEN"});
        row("DVD zone 2", [](Criteres &c) {
            c.dvd = true;
            c.disqueDvd.zone = QStringLiteral("2 - Europe, Japon, Afrique du Sud, Pays de l'Est");
        }, {"ALIEN"});
        row("DVD bonus avec apostrophe", [](Criteres &c) {
            c.dvd = true;
            c.disqueDvd.bonus = QStringLiteral("d'époque");
        }, {"ALIEN"});
        row("DVD note technique", [](Criteres &c) {
            c.dvd = true;
            c.disqueDvd.note = 7;
        }, {"ALIEN"});
        row("DVD numéros", [](Criteres &c) {
            c.dvd = true;
            c.disqueDvd.numeros = {QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("12"),
                                   QStringLiteral("30")};
        }, {ete, "FARGO"});
        // An emptied upper bound is neither an unreadable number nor a range that matches nothing:
        // the result is the same as for 15 to 30 above.
        row("DVD numéro haut vidé", [](Criteres &c) {
            c.dvd = true;
            c.disqueDvd.numeros = {QStringLiteral("20"), QString(), QStringLiteral("12"), QStringLiteral("30")};
        }, {ete, "FARGO"});
        row("DVD ajoutés en 2021", [](Criteres &c) {
            c.dvd = true;
            c.disqueDvd.dates = {QStringLiteral("01/01/2021"), QStringLiteral("31/12/2021"), {}, {}};
        }, {ete});
        row("Blu-Ray 3D", [](Criteres &c) {
            c.dvdbr = true;
            c.disqueBr.en3D = true;
        }, {"BLADE RUNNER"});
        // The two standards widen the search. Ntsc alone finds nothing in the next row, so
        // requiring both would leave this list empty too.
        row("Blu-Ray Pal et Ntsc", [](Criteres &c) {
            c.dvdbr = true;
            c.disqueBr.pal = c.disqueBr.ntsc = true;
        }, {"BLADE RUNNER"});
        row("Blu-Ray Ntsc", [](Criteres &c) {
            c.dvdbr = true;
            c.disqueBr.ntsc = true;
        }, {});
        row("DVD HD Pal", [](Criteres &c) {
            c.dvdhd = true;
            c.disqueHd.pal = true;
        }, {"GLADIATOR"});
        row("K7 lente", [](Criteres &c) {
            c.k7 = true;
            c.bande.lente = true;
        }, {"CASABLANCA"});
        row("K7 VHS", [](Criteres &c) {
            c.k7 = true;
            c.bande.formats = {0};
        }, {"ALIEN"});
        // Each medium reads its own group of criteria: the same original-version box finds nothing
        // on K7 but finds HEAT on CDV below.
        row("K7 version originale", [](Criteres &c) {
            c.k7 = true;
            c.bande.vo = true;
        }, {});
        row("CDV version originale", [](Criteres &c) {
            c.cdv = true;
            c.videoCd.vo = true;
        }, {"HEAT"});
        // Media narrow each other: the film must exist on both. DVD alone gives three films, and
        // CASABLANCA, which has a K7, is left out.
        row("K7 et DVD", [](Criteres &c) { c.k7 = c.dvd = true; }, {"ALIEN"});
        row("DivX seul", [](Criteres &c) { c.divx = true; }, {"DUNE"});
        row("DivX HD 1080", [](Criteres &c) {
            c.divx = c.fichier.hd = true;
            c.fichier.resolutions = {2};
        }, {"DUNE"});
        row("DivX HD 720", [](Criteres &c) {
            c.divx = c.fichier.hd = true;
            c.fichier.resolutions = {1};
        }, {});
        row("DivX HD ou 4K", [](Criteres &c) { c.divx = c.fichier.hd = c.fichier.en4K = true; }, {"DUNE"});
        row("DivX langue Multi", [](Criteres &c) {
            c.divx = true;
            c.fichier.langues = {1, 3};
        }, {"DUNE"});
        row("DivX extension .Mkv", [](Criteres &c) {
            c.divx = true;
            c.fichier.extension = 1;
        }, {"DUNE"});
        // Extension 0 is a choice like the others, not "no extension asked": it has to exclude
        // DUNE, which DivX alone returns.
        row("DivX extension .Avi", [](Criteres &c) {
            c.divx = true;
            c.fichier.extension = 0;
        }, {});
        row("réalisateur, DVD et vu", [](Criteres &c) {
            c.real1 = QStringLiteral("Scott, Ridley");
            c.dvd = c.vus = true;
        }, {"ALIEN"});
        // Criteria add up. The director leaves three films and the poster removes BLADE RUNNER;
        // genre, year and country together must remove GLADIATOR. Only the lower year is given, so
        // the range stays open at the top.
        row("cinq critères", [](Criteres &c) {
            c.real1 = QStringLiteral("Scott, Ridley");
            c.genre1 = QStringLiteral("Science-fiction");
            c.anneeDe = QStringLiteral("1970");
            c.pays[0] = QStringLiteral("USA");
            c.avecAffiche = true;
        }, {"ALIEN"});
    }

    void criteres()
    {
        QFETCH(Prepare, prepare);
        QFETCH(QStringList, attendus);
        Criteres c;
        prepare(c);
        const Requete r = ConstruitRequete(c);
        // Checked before the query runs: QVERIFY2 leaves the function on failure, so a refused
        // request never reaches the database, and its message is shown.
        QVERIFY2(r.erreur.isEmpty(), qPrintable(r.erreur));
        QCOMPARE(titres(r), attendus);
    }

    void illisibles_data()
    {
        QTest::addColumn<Prepare>("prepare");
        QTest::addColumn<QString>("message");
        // Well formed, but no such day exists: the calendar is checked as well as the layout. The
        // message quotes the text as typed.
        QTest::newRow("31 février") << Prepare([](Criteres &c) {
            c.datesFiche = {QStringLiteral("31/02/2020"), QStringLiteral("01/03/2020"), {}, {}};
        }) << QStringLiteral("La date '31/02/2020' n'est pas une date valide (format : jj/mm/aaaa).");
        // A real date, refused because day and month lack their leading zeros.
        QTest::newRow("date sans zéros") << Prepare([](Criteres &c) {
            c.dvd = true;
            c.disqueDvd.dates = {QStringLiteral("1/1/2020"), QStringLiteral("01/03/2020"), {}, {}};
        }) << QStringLiteral("La date '1/1/2020' n'est pas une date valide (format : jj/mm/aaaa).");
        // The whole text must be an integer; reading the leading 1 and dropping the rest would not
        // do.
        QTest::newRow("numéro restauré illisible") << Prepare([](Criteres &c) {
            c.k7 = true;
            c.bande.numeros = {QStringLiteral("1; drop"), QStringLiteral("3"), {}, {}};
        }) << QStringLiteral("Le numéro '1; drop' n'est pas un nombre entier.");
    }

    void illisibles()
    {
        QFETCH(Prepare, prepare);
        QFETCH(QString, message);
        Criteres c;
        prepare(c);
        const Requete r = ConstruitRequete(c);
        QCOMPARE(r.erreur, message);
        // A refused request carries no SQL, so a caller can't run a partial query by mistake.
        QVERIFY(r.sql.isEmpty());
    }

    void apresDeuxMilleTrenteHuit()
    {
        // Stamps are 64-bit: a range past January 2038 is a range like any other.
        Criteres c;
        c.datesFiche = {QStringLiteral("01/01/2030"), QStringLiteral("31/12/2040"), {}, {}};
        const Requete r = ConstruitRequete(c);
        QVERIFY(r.erreur.isEmpty());
        // Running the query shows that the database takes these bounds too; no film of the
        // collection falls between them.
        QCOMPARE(titres(r), QStringList());
    }

    void valeursLiees()
    {
        // What was typed never becomes SQL text.
        Criteres c;
        // Pasted into the SQL, these texts would close the quoted value and add a condition that
        // is true for each film.
        c.cleTitre = QStringLiteral("x') or 1=1 or ('");
        c.real1 = QStringLiteral("a' or 'a'='a");
        const Requete r = ConstruitRequete(c);
        QVERIFY(!r.sql.contains(QStringLiteral("1=1")));
        QVERIFY(!r.sql.contains(QStringLiteral("'a'")));
        // Bound as values, they are plain text that matches no title and no director, hence the
        // empty list.
        QCOMPARE(titres(r), QStringList());
    }

    void tris_data()
    {
        QTest::addColumn<int>("tri");
        QTest::addColumn<QString>("clause");
        QTest::addColumn<QStringList>("attendus");
        // For these three films, title order and ascending years give the same list, so only the
        // clause tells the first two rows apart. The leading space belongs to the expected ending.
        QTest::newRow("titres") << 1 << " ORDER BY TITRE" << QStringList{"ALIEN", "BLADE RUNNER", "GLADIATOR"};
        QTest::newRow("années ascendantes") << 2 << " ORDER BY ANNEE ASC, TITRE"
                                            << QStringList{"ALIEN", "BLADE RUNNER", "GLADIATOR"};
        QTest::newRow("années descendantes") << 3 << " ORDER BY ANNEE DESC, TITRE"
                                             << QStringList{"GLADIATOR", "BLADE RUNNER", "ALIEN"};
    }

    void tris()
    {
        QFETCH(int, tri);
        QFETCH(QString, clause);
        QFETCH(QStringList, attendus);
        Criteres c;
        c.real1 = QStringLiteral("Scott, Ridley");
        // The column holds an int, so the enum needs no metatype; the numbers 1 to 3 must stay in
        // step with the values of Tri.
        c.tri = Tri(tri);
        Requete r = ConstruitRequete(c);
        QVERIFY(r.sql.endsWith(clause));
        QCOMPARE(titres(r), attendus);
        // The menu's re-sort gives the same query as a search made in that order.
        for (Tri autre : {Tri::Titre, Tri::AnneeAsc, Tri::AnneeDesc}) {
            // Only the order changes, so both queries keep the same filter. ChangeTri starts from
            // r.sql each time, which covers the nine pairs of orders over the three rows,
            // including a change to the order already in place.
            c.tri = autre;
            const QString attendu = ConstruitRequete(c).sql;
            QCOMPARE(ChangeTri(r.sql, autre), attendu);
        }
    }
};

// The class is declared in a .cpp, so the moc output must be included here, after it; without that
// the Q_OBJECT members would be undefined at link time.
CV_TEST_MAIN(TstRequete)
#include "tst_requete.moc"
