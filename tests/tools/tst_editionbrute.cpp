/*
 * Checks the write-back of an edited work copy into its base, first with the Tools functions
 * alone, then through the frmDBGrid window. The order matters: the copy is made, the fingerprints
 * of its films are taken, the edits follow, and the write-back receives copy, fingerprints and
 * base together. The window tests edit through the grid's model, let Ferme ask, write and clean
 * up, then reopen the base and read it with Lignes. They count on the three films of init, shown
 * in title order with BRAZIL on row 1.
 */
#include "Dialogues.h"
#include "EditionBrute.h"
#include "Engine.h"
#include "FrmDBGrid.h"
#include "OutilsTest.h"
#include "RecordsetModel.h"

#include <QCryptographicHash>
#include <QLineEdit>
#include <QTableView>

#include <sqlite3.h>

using namespace Videotheque;
using namespace outilstest;

namespace {

// Gives one text per row, its fields joined by commas without quoting, so a director's own comma
// stays in: "ALIEN,Scott, Ridley". A null becomes NULL, which keeps a cleared value apart from an
// empty text.
QStringList Lignes(Dao::Database &db, const QString &sql)
{
    QStringList lignes;
    for (auto rs = db.openRecordset(sql, Dao::RecordsetType::Snapshot); !rs->eof(); rs->moveNext()) {
        QStringList valeurs;
        for (int i = 0; i < rs->fieldCount(); ++i)
            valeurs << (rs->field(i).value().isNull() ? QStringLiteral("NULL") : rs->field(i).value().toString());
        lignes << valeurs.join(u',');
    }
    return lignes;
}

// Hashes the whole file, so an equal result means that not a byte was rewritten, which is stricter
// than comparing rows.
QByteArray Empreinte(const QString &fichier)
{
    return QCryptographicHash::hash(LitFichier(fichier), QCryptographicHash::Sha256);
}

} // namespace

// The raw editor: edits made in a work copy go back into the base as the rows that changed, in
// one transaction; the base file itself is never deleted or replaced.
class TestEditionBrute : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void recopie_data();
    void recopie();
    void fermeture_data();
    void fermeture();
    void recherche_data();
    void recherche();
    void lectureALaDemande();

private:
    QString m_base;
};

void TestEditionBrute::init()
{
    Installe();
    m_base = RepDataOutils + QStringLiteral("BDD_Films.mdb");
    {
        // The builder goes out of scope at the end of the block, before the table of bases is read
        // and a test copies or opens the file.
        cvtest::BaseBuilder b(m_base);
        b.film(QStringLiteral("ALIEN"), {{QStringLiteral("real"), QStringLiteral("Scott, Ridley")}});
        b.film(QStringLiteral("BRAZIL"), {{QStringLiteral("real"), QStringLiteral("Gilliam, Terry")}});
        b.film(QStringLiteral("CASINO"), {{QStringLiteral("real"), QStringLiteral("Scorsese, Martin")}});
    }
    EcritFichier(RepDataOutils + QStringLiteral("BDD_Films.dat"), "Films\r\n01/01/1980\r\n");
    QVERIFY(ChargeTableBases());
    NomBaseOutils = QStringLiteral("Films");
}

void TestEditionBrute::recopie_data()
{
    QTest::addColumn<QStringList>("editions"); // run on the work copy
    QTest::addColumn<QStringList>("entreTemps"); // run on the base before the write-back
    QTest::addColumn<int>("ecrits");             // -1: refused
    QTest::addColumn<QStringList>("attendu");    // titre,real of the base afterwards

    // Listed by title, as the query in recopie sorts them.
    const QStringList origine{"ALIEN,Scott, Ridley", "BRAZIL,Gilliam, Terry", "CASINO,Scorsese, Martin"};
    // With no edit the write-back must report 0 rows.
    QTest::newRow("rien de changé") << QStringList{} << QStringList{} << 0 << origine;
    QTest::newRow("un réalisateur corrigé")
        << QStringList{"UPDATE movie SET real = 'Gilliam, T.' WHERE titre = 'BRAZIL'"} << QStringList{} << 1
        << QStringList{"ALIEN,Scott, Ridley", "BRAZIL,Gilliam, T.", "CASINO,Scorsese, Martin"};
    // Two different rows change, hence 2. The first edit changes the title itself, so the row must
    // be found again under its old title, ALIEN.
    QTest::newRow("un titre changé, une valeur vidée")
        << QStringList{"UPDATE movie SET titre = 'ALIENS' WHERE titre = 'ALIEN'", "UPDATE movie SET real = NULL WHERE titre = 'CASINO'"}
        << QStringList{} << 2 << QStringList{"ALIENS,Scott, Ridley", "BRAZIL,Gilliam, Terry", "CASINO,NULL"};
    // The second row cannot be written: the first is not written either.
    // A change another program made meanwhile stays.
    QTest::newRow("une autre fiche changée entre-temps")
        << QStringList{"UPDATE movie SET real = 'Scott' WHERE titre = 'ALIEN'"}
        << QStringList{"UPDATE movie SET real = 'Gilliam' WHERE titre = 'BRAZIL'"} << 1
        << QStringList{"ALIEN,Scott", "BRAZIL,Gilliam", "CASINO,Scorsese, Martin"};
    // BRAZIL has become DUNE in the base while the copy renames CASINO to DUNE. The title is
    // taken, so the write-back throws, and ALIEN's valid edit must be dropped with it: Scott,
    // Ridley stays.
    QTest::newRow("un titre pris entre-temps dans la base")
        << QStringList{"UPDATE movie SET real = 'Scott' WHERE titre = 'ALIEN'", "UPDATE movie SET titre = 'DUNE' WHERE titre = 'CASINO'"}
        << QStringList{"UPDATE movie SET titre = 'DUNE' WHERE titre = 'BRAZIL'"} << -1
        << QStringList{"ALIEN,Scott, Ridley", "CASINO,Scorsese, Martin", "DUNE,Gilliam, Terry"};
}

void TestEditionBrute::recopie()
{
    QFETCH(QStringList, editions);
    QFETCH(QStringList, entreTemps);
    QFETCH(int, ecrits);
    QFETCH(QStringList, attendu);
    // The copy is taken before the entreTemps statements run, so the base can move on while the
    // copy keeps the older rows.
    const QString copie = Tools::CopieDeTravail(m_base, RepTempOutils);
    QCOMPARE(copie, QDir(RepTempOutils).filePath(QStringLiteral("BDD_Films.mdb")));
    Tools::Empreintes origine;
    {
        // The fingerprints come before the edits, since taken afterwards they would already
        // include them and no row would look changed. The block closes this connection before the
        // write-back is given the copy's path.
        auto db = Dao::Database::open(copie);
        origine = Tools::EmpreintesFilms(*db);
        for (const QString &sql : editions)
            db->execute(sql, {}, Dao::FailOnError);
    }
    // The same connection runs the entreTemps statements, in the role of another program, and then
    // receives the write-back.
    auto base = Dao::Database::open(m_base, Dao::OpenMode::Exclusive);
    for (const QString &sql : entreTemps)
        base->execute(sql, {}, Dao::FailOnError);
    // A negative count marks the rows where the write-back must throw cv::Error; the base is still
    // read and checked afterwards.
    if (ecrits < 0)
        QVERIFY_THROWS_EXCEPTION(cv::Error, Tools::RecopieModifications(copie, origine, *base));
    else
        QCOMPARE(Tools::RecopieModifications(copie, origine, *base), ecrits);
    QCOMPARE(Lignes(*base, QStringLiteral("SELECT titre, real FROM movie ORDER BY titre")), attendu);
    sqlite3_stmt *st = nullptr;
    // SQLite's integrity check answers with a single row "ok" when it finds nothing wrong, so one
    // step is enough.
    QCOMPARE(sqlite3_prepare_v2(base->handle(), "PRAGMA integrity_check", -1, &st, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_step(st), SQLITE_ROW);
    // The text belongs to the statement and dies with sqlite3_finalize, so it is copied into a
    // QString first.
    const QString integrite = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    QCOMPARE(integrite, QStringLiteral("ok"));
}

// Closing the window: no question when the grid was not used; "Non" leaves the base as it was;
// "Oui" writes the change and regenerates. The work copy is gone in every case.
void TestEditionBrute::fermeture_data()
{
    QTest::addColumn<QString>("geste"); // on the director of BRAZIL: "", a click, the same value, a new one
    QTest::addColumn<int>("reponse"); // 0: no question expected
    QTest::addColumn<QString>("real");
    QTest::newRow("sans toucher la grille") << "" << 0 << "Gilliam, Terry";
    QTest::newRow("cellule cliquée") << "clic" << 0 << "Gilliam, Terry";
    // setData accepts the value, but the row ends up equal to what it was, so no question is
    // expected.
    QTest::newRow("même valeur écrite") << "Gilliam, Terry" << 0 << "Gilliam, Terry";
    QTest::newRow("modifiée puis Non") << "Gilliam, T." << int(Dialogues::vbNo) << "Gilliam, Terry";
    QTest::newRow("modifiée puis Oui") << "Gilliam, T." << int(Dialogues::vbYes) << "Gilliam, T.";
}

void TestEditionBrute::fermeture()
{
    QFETCH(QString, geste);
    QFETCH(int, reponse);
    QFETCH(QString, real);
    // Taken before the window opens, so a write made while loading would show up too.
    const QByteArray avant = Empreinte(m_base);
    Dialogues::Script script;
    if (reponse)
        script.repond(Dialogues::Reponse(reponse));
    // After a yes, a second box reports the regeneration and needs its own answer.
    if (reponse == Dialogues::vbYes)
        script.repond(Dialogues::vbOK);
    frmDBGrid f;
    f.load();
    const QString copie = f.CopieTravail();
    QVERIFY(QFile::exists(copie));
    QVERIFY(f.Modele());
    QCOMPARE(f.Modele()->rowCount(), 3);
    // The column is looked up by name, so the test does not depend on the order of the fields.
    const int colonne = int(f.Modele()->fields().indexOf(QStringLiteral("real")));
    const QModelIndex cellule = f.Modele()->index(1, colonne);
    if (geste == QLatin1String("clic")) {
        auto *grille = f.ctl<QTableView>(u"DBGrid1");
        // A mouse click needs a visible cell: the window is shown and the grid scrolled before
        // visualRect is asked for the cell's place, as the column may lie outside the viewport.
        f.show();
        grille->scrollTo(cellule);
        QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, grille->visualRect(cellule).center());
        // Confirms that the click reached the cell; otherwise the absence of a question would
        // prove nothing.
        QCOMPARE(grille->currentIndex(), cellule);
    } else if (!geste.isEmpty()) {
        QVERIFY(f.Modele()->setData(cellule, geste));
    }
    // Ferme asks the question, applies the answer and removes the work copy, so the checks below
    // come after it.
    f.Ferme();
    QVERIFY(!QFile::exists(copie));
    // Two boxes for yes, one for no, none when nothing changed.
    QCOMPARE(script.questions().size(), reponse == Dialogues::vbYes ? 2 : reponse ? 1 : 0);
    if (reponse) {
        QCOMPARE(script.questions().at(0).titre, QStringLiteral("Validation des données"));
        QVERIFY(script.questions().at(0).texte.startsWith(QStringLiteral("Voulez-vous valider les modifications ?")));
    }
    // Only a yes may alter the file. In the other cases it must be identical byte for byte, and
    // this is compared before the test itself opens the base.
    if (reponse == Dialogues::vbYes)
        QCOMPARE(script.questions().at(1).texte, QStringLiteral("La base de données 'Films' a été régénérée avec succès !!"));
    else
        QCOMPARE(Empreinte(m_base), avant);
    auto db = Dao::Database::open(m_base);
    QCOMPARE(Lignes(*db, QStringLiteral("SELECT real FROM movie WHERE titre = 'BRAZIL'")), QStringList{real});
}

void TestEditionBrute::recherche_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("ligne");
    QTest::newRow("début en minuscules") << "br" << 1;
    // "bz" falls after BRAZIL and before CASINO, so the search lands on the first title not below
    // it, row 2.
    QTest::newRow("entre deux titres : le suivant") << "bz" << 2;
    QTest::newRow("texte vide par Entrée : le premier") << "" << 0;
    // No title follows "zorro", so the current row stays where the test put it, on row 1.
    QTest::newRow("après le dernier titre : la grille reste") << "zorro" << 1;
}

void TestEditionBrute::recherche()
{
    QFETCH(QString, texte);
    QFETCH(int, ligne);
    frmDBGrid f;
    f.load();
    auto *grille = f.ctl<QTableView>(u"DBGrid1");
    // Starting on row 1 makes both a move up to row 0 and a move down to row 2 visible.
    grille->setCurrentIndex(f.Modele()->index(1, 0));
    auto *saisie = f.ctl<QLineEdit>(u"Text1");
    saisie->setText(texte);
    // The button is off for a blank text, but the Return key still searches, which is how the
    // empty text reaches the first row.
    QCOMPARE(f.control(u"ButtonEx1", 1)->isEnabled(), !texte.trimmed().isEmpty());
    QTest::keyClick(saisie, Qt::Key_Return);
    QCOMPARE(grille->currentIndex().row(), ligne);
    f.Ferme();
}

// A large base: the grid opens on its first rows, read from the work copy as they are shown,
// not on every film; a row changed far down is written back, and no other.
void TestEditionBrute::lectureALaDemande()
{
    constexpr int Films = 4000;
    {
        auto db = Dao::Database::open(m_base);
        // The recursive query numbers the rows from 1 to 4000. The five-digit padding makes title
        // order follow number order, and the 600-character summaries spread the table over enough
        // pages for a partial read to stand out.
        db->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                   "INSERT INTO movie (titre, real, resume) SELECT printf('FILM %05d', i), 'Nom, Prénom', "
                                   "printf('%0600d', i) FROM n")
                        .arg(Films),
                    {}, Dao::FailOnError);
    }
    // The answers serve Ferme, called near the end: yes to the changes, then OK to the success
    // message.
    Dialogues::Script script;
    script.repond(Dialogues::vbYes).repond(Dialogues::vbOK);
    frmDBGrid f;
    f.load();
    f.show();
    // Lets the shown grid lay itself out and ask the model for its first rows before the pages are
    // counted.
    QCoreApplication::processEvents();
    QVERIFY(f.Modele());
    // The pages the grid's connection read from the file: a few screenfuls of rows, not the
    // whole film table.
    int lues = 0, haut = 0;
    // A cache miss is a page this connection had to fetch. The final 0 leaves the counter as it is
    // instead of resetting it.
    QCOMPARE(sqlite3_db_status(BaseOutils->handle(), SQLITE_DBSTATUS_CACHE_MISS, &lues, &haut, 0), SQLITE_OK);
    int pages = 0;
    {
        sqlite3_stmt *st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(BaseOutils->handle(), "PRAGMA page_count", -1, &st, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        pages = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    // A quarter of the file is the limit: a full read of the film table would go well past it.
    QVERIFY2(lues < pages / 4, qPrintable(QStringLiteral("%1 pages lues sur %2").arg(lues).arg(pages)));
    // The model reports the rows fetched so far, not the size of the table.
    QVERIFY(f.Modele()->rowCount() < Films);
    QCOMPARE(f.Modele()->data(f.Modele()->index(0, int(f.Modele()->fields().indexOf(QStringLiteral("titre"))))).toString(),
             QStringLiteral("ALIEN"));
    // A film far down, changed twice in the grid; another changed meanwhile by another program.
    const int real = int(f.Modele()->fields().indexOf(QStringLiteral("real")));
    // Rows 0 to 2 are ALIEN, BRAZIL and CASINO, so row 3500 is film number 3498, far below the
    // first screen.
    const int rang = 3500;
    // Fetches batch after batch until the row exists; canFetchMore ends the loop if the rows run
    // out first.
    while (f.Modele()->rowCount() <= rang && f.Modele()->canFetchMore())
        f.Modele()->fetchMore();
    const QString titre = f.Modele()->data(f.Modele()->index(rang, 0)).toString();
    QVERIFY(titre.startsWith(QStringLiteral("FILM ")));
    QVERIFY(f.Modele()->setData(f.Modele()->index(rang, real), QStringLiteral("Premier, Essai")));
    // The second value must win: the row is compared and written back in its final state.
    QVERIFY(f.Modele()->setData(f.Modele()->index(rang, real), QStringLiteral("Second, Essai")));
    f.Ferme();
    auto db = Dao::Database::open(m_base);
    QCOMPARE(Lignes(*db, QStringLiteral("SELECT real FROM movie WHERE titre = '%1'").arg(titre)), QStringList{"Second, Essai"});
    // 4000 added films less the edited one leave 3999 with the original director, so no other row
    // was touched.
    QCOMPARE(Lignes(*db, QStringLiteral("SELECT count(*) FROM movie WHERE real = 'Nom, Prénom'")),
             QStringList{QString::number(Films - 1)});
}

CV_TEST_MAIN(TestEditionBrute)
#include "tst_editionbrute.moc"
