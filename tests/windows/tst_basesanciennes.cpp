// A base kept on an older layout (its upgrade declined) in use: the main window with its
// counters and every list of its side bar, the quick searches, the multi-criteria search and
// the saving of a film run without an error message; the base keeps its layout and only the
// values saved change.
#include "Base.h"
#include "BaseBuilder.h"
#include "Basic.h"
#include "Dialogues.h"
#include "EcrituresFilm.h"
#include "Form2.h"
#include "Form2Etat.h"
#include "ListesEtat.h"
#include "MarqueModif.h"
#include "PanneauListes.h"
#include "RechercheRapide.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "RequeteRecherche.h"
#include "TestMain.h"
#include "Upgrade.h"
#include "Videotheque.h"
#include "Vieillissements.h"

#include <QLineEdit>
#include <QtTest>

#include <sqlite3.h>

#include <functional>
#include <map>

using namespace Videotheque;
using Dialogues::vbNo;
using Dialogues::vbYes;

namespace {

// Every table of the file as plain SQLite reads it, row by row in stored order, with its
// columns: what the program wrote shows, whatever the program reads.
std::map<QString, QStringList> Contenu(const QString &chemin)
{
    std::map<QString, QStringList> out;
    sqlite3 *db = nullptr;
    // On a failed open SQLite can still hand back a handle, so it is closed here as well; closing
    // a null one does nothing. The caller then gets an empty map. Opening read-only keeps this
    // look at the file from changing it.
    if (sqlite3_open_v2(QFile::encodeName(chemin).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    QStringList tables;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const QString &t : tables) {
        QStringList lignes;
        // The quotes let a table name hold spaces or a reserved word. Ordering by rowid makes two
        // readings of the same file comparable line by line.
        const QByteArray sql = "SELECT * FROM \"" + t.toUtf8() + "\" ORDER BY rowid";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK) {
            QStringList colonnes;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                colonnes << QString::fromUtf8(sqlite3_column_name(st, c));
            // The column names take index 0, so the row of rank n sits at index n + 1. A table
            // without rows still gives one line, which lets its layout be compared.
            lignes << colonnes.join(u'|');
            while (sqlite3_step(st) == SQLITE_ROW) {
                QStringList valeurs;
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    // SQLite returns a null pointer for an SQL NULL; writing it as "<null>" keeps
                    // it apart from an empty text. Numbers come back as text, so a rating of 4
                    // reads "4".
                    const unsigned char *v = sqlite3_column_text(st, c);
                    valeurs << (v ? QString::fromUtf8(reinterpret_cast<const char *>(v)) : QStringLiteral("<null>"));
                }
                lignes << valeurs.join(u'|');
            }
        }
        // One statement pointer serves every table, so it is released before the next turn. If the
        // prepare failed it is null, which sqlite3_finalize accepts, and the table is entered with
        // an empty list.
        sqlite3_finalize(st);
        out[t] = lignes;
    }
    sqlite3_close(db);
    return out;
}

// The cells of `movie`'s rows by column name.
std::map<QString, QString> Ligne(const QStringList &table, int rang)
{
    // `rang` counts films from 0 and skips the line of column names: rank 0 reads index 1. A
    // missing row or cell gives empty strings rather than a failure, because value() tolerates an
    // index out of range.
    std::map<QString, QString> out;
    // The split uses the separator Contenu joins with, so a cell holding '|' would shift the ones
    // after it. Names become lower case below, and callers must look them up that way.
    const QStringList colonnes = table.value(0).split(u'|');
    const QStringList valeurs = table.value(rang + 1).split(u'|');
    for (qsizetype i = 0; i < colonnes.size(); ++i)
        out[colonnes.at(i).toLower()] = valeurs.value(i);
    return out;
}

using Liste = std::function<void(Listes::Panneau &)>;

// Every list of the side bar, with its counts.
const std::vector<std::pair<const char *, Liste>> &ListesBarre()
{
    // Built once and handed out by reference; the name beside each call only serves the failure
    // message. The order counts: three entries set the global TypeListe just before ListParActeur,
    // and nothing here puts it back afterwards.
    static const std::vector<std::pair<const char *, Liste>> listes = {
        {"notes", [](Listes::Panneau &q) { q.ListParEtoiles(); }},
        {"supports", [](Listes::Panneau &q) { q.ListParK7(0); }},
        {"DVD", [](Listes::Panneau &q) { q.ListParK7(121); }},
        {"K7", [](Listes::Panneau &q) { q.ListParK7(13); }},
        {"même jour", [](Listes::Panneau &q) { q.ListParK7(17); }},
        {"DVD triés", [](Listes::Panneau &q) { q.ListeSupportTries(2); }},
        {"Blu-Ray 4K 3D", [](Listes::Panneau &q) { q.ListeSupportTries(17); }},
        {"multititres", [](Listes::Panneau &q) { q.ListeMultititres(2); }},
        {"comptes des supports", [](Listes::Panneau &q) { q.ListeSupports(); }},
        {"supports par date", [](Listes::Panneau &q) { q.ListParDatesSupports(); }},
        {"fichiers", [](Listes::Panneau &q) { q.ListeDivx(); }},
        {"disques de fichiers", [](Listes::Panneau &q) { q.ListeDVDDivx(); }},
        {"HDLight", [](Listes::Panneau &q) { q.ListeDivxHD(3); }},
        {"4K", [](Listes::Panneau &q) { q.ListeDivxHD(4); }},
        {"même année", [](Listes::Panneau &q) { q.ListParChamps(7, QStringLiteral("1979")); }},
        {"acteurs", [](Listes::Panneau &q) { TypeListe = 1; q.ListParActeur(); }},
        {"réalisateurs", [](Listes::Panneau &q) { TypeListe = 11; q.ListParActeur(); }},
        {"pays", [](Listes::Panneau &q) { TypeListe = 5; q.ListParActeur(); }},
        {"titres voisins", [](Listes::Panneau &q) { q.ListParTitre(); }},
        {"muets", [](Listes::Panneau &q) { q.ListeAffiches(2); }},
        {"sans affiche", [](Listes::Panneau &q) { q.ListeAffiches(0); }},
        {"musiques", [](Listes::Panneau &q) { q.ListParExtMus(); }},
        {"prêts", [](Listes::Panneau &q) { q.ListeParEmprunteur(); }},
        {"films liés", [](Listes::Panneau &q) { q.ListeDesFilmsLies(); }},
        {"bandes-annonces", [](Listes::Panneau &q) { q.ListBAParType(); }},
    };
    return listes;
}

using Prepare = std::function<void(Recherche::Criteres &)>;

// Criteria of the multi-criteria search over the columns the upgrades add.
const std::vector<std::pair<const char *, Prepare>> &CriteresRecherche()
{
    // Each entry fills a fresh Criteres, so nothing carries over from one search to the next.
    // "aucun" changes nothing and stands for the unfiltered search, the one whose number of rows
    // is checked.
    static const std::vector<std::pair<const char *, Prepare>> criteres = {
        {"aucun", [](Recherche::Criteres &) {}},
        {"vus", [](Recherche::Criteres &c) { c.vus = true; }},
        {"non vus", [](Recherche::Criteres &c) { c.nonVus = true; }},
        {"classification", [](Recherche::Criteres &c) { c.pg = 3; }},
        {"muets", [](Recherche::Criteres &c) { c.muet = true; }},
        {"modifiées en 2020", [](Recherche::Criteres &c) {
             c.datesFiche = {QStringLiteral("01/01/2020"), QStringLiteral("31/12/2020"), QStringLiteral("x"), QStringLiteral("y")};
             // With the same dates as the next entry, this flag alone makes the two searches
             // differ.
             c.dateModification = true;
         }},
        {"créées en 2020", [](Recherche::Criteres &c) {
             c.datesFiche = {QStringLiteral("01/01/2020"), QStringLiteral("31/12/2020"), QStringLiteral("x"), QStringLiteral("y")};
         }},
        {"bandes-annonces YouTube", [](Recherche::Criteres &c) { c.ba = c.baYoutube = true; }},
        {"Blu-Ray 3D 4K", [](Recherche::Criteres &c) {
             c.dvdbr = true;
             c.disqueBr.en3D = c.disqueBr.en4K = true;
             c.disqueBr.numeros = {QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("x"), QStringLiteral("y")};
             c.disqueBr.dates = {QStringLiteral("01/01/2020"), QStringLiteral("31/12/2020"), QStringLiteral("x"), QStringLiteral("y")};
         }},
        {"DVD HD", [](Recherche::Criteres &c) {
             c.dvdhd = true;
             c.disqueHd.numeros = {QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("x"), QStringLiteral("y")};
         }},
        {"DVD notés", [](Recherche::Criteres &c) {
             c.dvd = true;
             c.disqueDvd.note = 2;
             c.disqueDvd.dates = {QStringLiteral("01/01/2020"), QStringLiteral("31/12/2020"), QStringLiteral("x"), QStringLiteral("y")};
         }},
        {"fichiers HD, 4K, HDLight", [](Recherche::Criteres &c) {
             c.divx = true;
             c.fichier.hd = c.fichier.hdLight = c.fichier.en4K = c.fichier.en4KLight = true;
             c.fichier.dates = {QStringLiteral("01/01/2020"), QStringLiteral("31/12/2020"), QStringLiteral("x"), QStringLiteral("y")};
         }},
        {"tri par année", [](Recherche::Criteres &c) { c.tri = Recherche::Tri::AnneeDesc; }},
    };
    return criteres;
}

} // namespace

// Runs one scenario for each entry of cvtest::vieillissements(): build the aged base, read its
// file, decline the upgrade, use the program, then read the file again and compare. The program
// keeps its state in globals, which init() resets before each row; m_numero lives across rows and
// gives each its own folders.
class TestBasesAnciennes : public QObject
{
    Q_OBJECT

    int m_numero = 0;

private Q_SLOTS:
    // These globals outlive a row, so whatever the previous one left (current film, list type,
    // open base) would otherwise steer this one.
    void init()
    {
        RegistreVideotheque::OuvreCles();
        FermeBase();
        BaseEnEcriture = true;
        BruitageActif = false;
        ModeSelection = SelectionTous;
        DivXDansVideotheque = true;
        TitreEnCours.clear();
        RepDivX.clear();
        TypeListe = 0;
        PremierAffichage = false;
    }

    // Qt Test calls this even when a check has ended the row early, so the base does not stay
    // open. After a complete row FermeBase has already run once, and it is simply called again.
    void cleanup() { FermeBase(); }

    void enUsage_data()
    {
        QTest::addColumn<int>("rang");
        // Only the index travels in the data row; enUsage() looks the entry up again with it.
        for (size_t i = 0; i < cvtest::vieillissements().size(); ++i)
            QTest::newRow(cvtest::vieillissements()[i].nom) << int(i);
    }

    void enUsage()
    {
        QFETCH(int, rang);
        // The counter goes up here and is read again on the next line, so the first row gets
        // Donnees1 and Images1. The path of the base is a plain concatenation, so RepData has to
        // end with a separator.
        RepData = cvtest::DossierDonnees(QStringLiteral("Donnees%1").arg(++m_numero));
        RepImages = cvtest::DossierDonnees(QStringLiteral("Images%1").arg(m_numero));
        FichierBase = QStringLiteral("BDD_Test.mdb");
        NomBase = QStringLiteral("Test");
        const QString chemin = RepData + FichierBase;
        {
            // The ageing is applied before the films are put in, and the block ends the builder's
            // life before the file is read below.
            cvtest::BaseBuilder b(chemin);
            cvtest::vieillissements()[size_t(rang)].applique(b);
            cvtest::remplit(b);
        }
        // Taken before the upgrade is offered, so anything written while it is being declined
        // would show in the final comparison.
        const std::map<QString, QStringList> avant = Contenu(chemin);
        {
            Dialogues::Script script;
            // The answers are used in order, no and then yes, and MiseANiveauBase must still
            // return true for the base to be opened.
            script.repond(vbNo).repond(vbYes);
            QVERIFY(MiseANiveauBase());
        }
        {
            Dialogues::Script rien;
            QVERIFY(OuvreBase());
        }

        // Every question the program asks from here on is one of these.
        const QStringList attendues{QStringLiteral("Aucun film sélectionné"),
                                    QStringLiteral("Aucun film en prêt actuellement !!!")};
        Dialogues::Script script;
        // A generous stock of default answers lets the run go on past a question; the check that
        // follows then reports its text.
        for (int i = 0; i < 200; ++i)
            script.parDefaut();
        // Rereads the whole script at each call and keeps the texts that are not exactly one of
        // the expected ones. An empty result means nothing unforeseen has been asked since the
        // script began.
        const auto questions = [&] {
            QStringList imprevues;
            for (const Dialogues::Question &q : script.questions())
                if (!attendues.contains(q.texte))
                    imprevues << q.texte;
            return imprevues.join(QStringLiteral(" / "));
        };

        {
            Form2 f;
            f.ChargeBaseComplete();
            for (const auto &[nom, liste] : ListesBarre()) {
                // Each list starts from the same film, whatever the one before did to the shared
                // recordset. The index is chosen first because seek searches on the current index.
                RsFilms->setIndex(QStringLiteral("titre"));
                RsFilms->seek(QStringLiteral("="), {QStringLiteral("ALIEN")});
                QVERIFY(!RsFilms->noMatch());
                TitreEnCours = QStringLiteral("ALIEN");
                liste(f.Listes());
                QVERIFY2(questions().isEmpty(), qPrintable(QString::fromUtf8(nom) + QStringLiteral(" : ") + questions()));
            }
            // The quick searches of the side bar: actors, directors, composers, titles.
            for (int code = 1; code <= 4; ++code) {
                f.Listes().QuickSearch()->setText(QStringLiteral("Ali"));
                f.Listes().ListQS(code);
                QVERIFY2(questions().isEmpty(), qPrintable(QStringLiteral("%1 : %2").arg(code).arg(questions())));
            }
        }
        // A database error arrives as a cv::Error; catching it fails the row with its description
        // instead of letting it escape the test.
        try {
            const TrouvesRapides r = ChercheRapide(*BaseFilms, QStringLiteral("ali"), true);
            QVERIFY(r.films.contains(QStringLiteral("ALIEN")));
            for (const auto &[nom, prepare] : CriteresRecherche()) {
                Recherche::Criteres c;
                prepare(c);
                const Recherche::Requete q = Recherche::ConstruitRequete(c);
                QVERIFY2(q.erreur.isEmpty(), qPrintable(q.erreur));
                auto rs = BaseFilms->openRecordset(q.sql, Dao::RecordsetType::Snapshot, q.parametres);
                // Walking to the end fetches every row, so an error met midway surfaces too. In
                // DAO the record count is only complete once the last row has been visited.
                while (!rs->eof())
                    rs->moveNext();
                // Without criteria both films, ALIEN and BRAZIL, must come out. The other searches
                // only have to build and run; their number of rows is left free.
                if (QByteArray(nom) == "aucun")
                    QCOMPARE(rs->recordCount(), 2L);
            }

            // A film saved: its text, its rating, its VO title and silent mark, its stamp.
            RsFilms->setIndex(QStringLiteral("titre"));
            RsFilms->seek(QStringLiteral("="), {QStringLiteral("ALIEN")});
            QVERIFY(!RsFilms->noMatch());
            QVERIFY(EcritChampTexte(*BaseFilms, QStringLiteral("ALIEN"), ChampTexte::Resume, QStringLiteral("Dans l'espace."),
                                    QString(), QStringLiteral("Résumé")));
            EcritNote(*BaseFilms, QStringLiteral("ALIEN"), 4);
            // Old and new title are the same, so the film keeps its name and the checks below
            // still find it under ALIEN.
            QCOMPARE(ValideTitreFilm(*BaseFilms, QStringLiteral("ALIEN"), QStringLiteral("ALIEN"), QString(),
                                     QStringLiteral("Alien VO"), QStringLiteral("1")),
                     ChangementMuet);
            // Comes last among the writes because the comparison expects its text, "Affiche", in
            // dtmodiftxt.
            MarqueModif(QStringLiteral("Affiche"));
        } catch (const cv::Error &e) {
            QFAIL(qPrintable(e.description()));
        }
        QVERIFY2(questions().isEmpty(), qPrintable(questions()));
        // Closed before the file is read back, so the second reading sees what the program has
        // finished writing.
        FermeBase();

        // The layout as it was, every table but `movie` as it was, and in `movie` only the
        // values saved.
        const std::map<QString, QStringList> apres = Contenu(chemin);
        QCOMPARE(apres.size(), avant.size());
        for (const auto &[table, lignes] : avant) {
            QVERIFY2(apres.count(table), qPrintable(table));
            const QStringList &nouvelles = apres.at(table);
            QCOMPARE(nouvelles.value(0), lignes.value(0));
            if (table != QLatin1String("movie")) {
                QCOMPARE(nouvelles, lignes);
                continue;
            }
            QCOMPARE(nouvelles.size(), lignes.size());
            QCOMPARE(nouvelles.value(2), lignes.value(2)); // BRAZIL
            const auto alienAvant = Ligne(lignes, 0), alienApres = Ligne(nouvelles, 0);
            // Some older layouts lack these columns. The loop goes over the columns present, so
            // the expected silent mark or stamp is checked only where the base can hold it.
            const bool muet = alienAvant.count(QStringLiteral("muet")) > 0;
            const bool horodate = alienAvant.count(QStringLiteral("dtmodif")) > 0;
            for (const auto &[colonne, valeur] : alienApres) {
                if (colonne == QLatin1String("resume"))
                    QCOMPARE(valeur, QStringLiteral("Dans l'espace."));
                else if (colonne == QLatin1String("note"))
                    QCOMPARE(valeur, QStringLiteral("4"));
                else if (colonne == QLatin1String("titre_vo"))
                    QCOMPARE(valeur, QStringLiteral("Alien VO"));
                else if (colonne == QLatin1String("muet"))
                    QCOMPARE(valeur, QStringLiteral("1"));
                else if (colonne == QLatin1String("dtmodiftxt"))
                    QCOMPARE(valeur, QStringLiteral("Affiche"));
                else if (colonne == QLatin1String("dtmodif"))
                    QVERIFY(valeur.toLongLong() > 1600000000);
                else
                    QCOMPARE(valeur, alienAvant.at(colonne));
            }
            // A column absent before must still be absent: saving the silent mark or the stamp
            // must not add it to the old layout.
            QVERIFY(muet || !alienApres.count(QStringLiteral("muet")));
            QVERIFY(horodate || !alienApres.count(QStringLiteral("dtmodif")));
        }
    }
};

// The .moc include must follow the class, since a Q_OBJECT class defined in a .cpp file needs its
// generated code compiled in the same unit.
CV_TEST_MAIN(TestBasesAnciennes)
#include "tst_basesanciennes.moc"
