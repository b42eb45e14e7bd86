/*
 * Exercises the deletion of films and the emptying of a base, both by the function that works on
 * an open database and through the window that lists the films. A small base is rebuilt before
 * each test, and results are read back from the base file as well as from the window's list and
 * counter. A Dialogues::Script, while it exists, supplies the answers to message boxes and records
 * the questions asked, so a test queues its answers before the action that needs them.
 */
#include "Dialogues.h"
#include "FrmSup.h"
#include "OutilsTest.h"
#include "Suppression.h"

#include <QLabel>
#include <QListWidget>

using namespace Videotheque;
using namespace outilstest;

// The quick deletion of a film with everything that holds its title, and the emptying of a base.
class TestSuppression : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void supprimeFilm();
    void doubleClicSupprimeSansQuestion();
    void fenetreSelectionApres_data();
    void fenetreSelectionApres();
    void dernierFilmGarde();
    void fermetureSansSuppression();
    void vidage();

private:
    QString m_base;
    QString Valeur(const QString &sql);
};

// Qt Test runs this before each test function and each data row, so a deletion never carries over
// to the next case. The middle film has an apostrophe and accents in its title, which the SQL must
// cope with, and it has a row in each linked table so that its deletion has something to remove
// there.
void TestSuppression::init()
{
    Installe();
    m_base = RepDataOutils + QStringLiteral("BDD_Films.mdb");
    const QString apostrophe = QStringLiteral("L'ÉTÉ");
    {
        cvtest::BaseBuilder b(m_base);
        b.ligne(QStringLiteral("pays"), {{QStringLiteral("abv_"), QStringLiteral("FRA")}, {QStringLiteral("lib_"), QStringLiteral("France")}});
        b.film(QStringLiteral("ALIEN"), {{QStringLiteral("real"), QStringLiteral("Scott, Ridley")}});
        b.film(apostrophe, {{QStringLiteral("dvd"), QStringLiteral("1")}});
        b.film(QStringLiteral("ZORRO"));
        // ALIEN has a support of its own too, so a deletion that took too much would show.
        b.k7(apostrophe, QStringLiteral("5"), 1).k7(QStringLiteral("ALIEN"), QStringLiteral("5"), 2);
        b.divx(apostrophe);
        b.lie(apostrophe, QStringLiteral("ALIEN"));
        b.pret(apostrophe, QStringLiteral("Martin"), QStringLiteral("5"));
        b.acteur(apostrophe, QStringLiteral("Weaver, Sigourney")).realisateur(apostrophe, QStringLiteral("Doe, John"));
        b.genre(apostrophe, QStringLiteral("Drame")).compositeur(apostrophe, QStringLiteral("Legrand, Michel"));
        b.pays(apostrophe, QStringLiteral("FRA"));
    }
    // The first line is the display name by which NomBaseOutils picks the base; the file must
    // exist before ChargeTableBases reads the folder.
    EcritFichier(RepDataOutils + QStringLiteral("BDD_Films.dat"), "Films\r\n01/01/1980\r\n");
    QVERIFY(ChargeTableBases());
    NomBaseOutils = QStringLiteral("Films");
}

// Gives the first field of the first row as text, or an empty string when the query returns no
// row. The base is opened anew each time, so the value comes from the file.
QString TestSuppression::Valeur(const QString &sql)
{
    auto db = Dao::Database::open(m_base, Dao::OpenMode::ReadOnly);
    auto rs = db->openRecordset(sql, Dao::RecordsetType::Snapshot);
    return rs->eof() ? QString() : rs->field(0).value().toString();
}

void TestSuppression::supprimeFilm()
{
    {
        // The block ends the exclusive connection before Valeur opens the same file.
        auto db = Dao::Database::open(m_base, Dao::OpenMode::Exclusive);
        QVERIFY(Tools::SupprimeFilm(*db, QStringLiteral("L'ÉTÉ")));
        QVERIFY(!Tools::SupprimeFilm(*db, QStringLiteral("ABSENT")));
    }
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM movie")), QStringLiteral("2"));
    // The first entry carries its own WHERE clause: joined to the SELECT, it counts the k7 rows of
    // films other than ALIEN. The total of 1 checked afterwards then proves that ALIEN's row
    // survived.
    for (const char *table : {"k7 WHERE titre <> 'ALIEN'", "divx", "filmslies", "histopret", "listact", "lstreal",
                              "lstgenre", "lstcompo", "lstpays"})
        QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(table)), QStringLiteral("0"));
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM k7")), QStringLiteral("1"));
    // The name tables wait for the regeneration.
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM acteur")), QStringLiteral("1"));
}

// A double click on a film deletes it at once: the window asks nothing (an unanswered
// question would end the test).
void TestSuppression::doubleClicSupprimeSansQuestion()
{
    frmSup f;
    f.load();
    f.show();
    QCOMPARE(f.ctl<QLabel>(u"Label2")->text(), QStringLiteral("3"));
    auto *liste = f.ctl<QListWidget>(u"DBList1");
    const QRect ligne = liste->visualItemRect(liste->item(1));
    QCOMPARE(liste->item(1)->text(), QStringLiteral("L'ÉTÉ"));
    // No answer is queued here, so the script only serves to show that nothing was asked.
    Dialogues::Script script;
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ligne.center());
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, ligne.center());
    QVERIFY(script.questions().isEmpty());
    QVERIFY(f.Okdel);
    QCOMPARE(liste->count(), 2);
    QVERIFY(liste->findItems(QStringLiteral("L'ÉTÉ"), Qt::MatchExactly).isEmpty());
    QCOMPARE(f.ctl<QLabel>(u"Label2")->text(), QStringLiteral("2"));
}

void TestSuppression::fenetreSelectionApres_data()
{
    QTest::addColumn<int>("rang");
    QTest::addColumn<QString>("apres");
    // Deleting row 0 (ALIEN) leaves L'ÉTÉ as the new row 0; deleting row 2 (ZORRO) moves back to
    // row 1, which is L'ÉTÉ again.
    QTest::newRow("first film: the new first") << 0 << "L'ÉTÉ";
    QTest::newRow("another film: the one before") << 2 << "L'ÉTÉ";
}

void TestSuppression::fenetreSelectionApres()
{
    QFETCH(int, rang);
    QFETCH(QString, apres);
    frmSup f;
    f.load();
    auto *liste = f.ctl<QListWidget>(u"DBList1");
    liste->setCurrentRow(rang);
    Dialogues::Script script;
    QVERIFY(f.SupprimeSelection());
    QCOMPARE(liste->count(), 2);
    QCOMPARE(liste->currentItem()->text(), apres);
    QCOMPARE(f.ctl<QLabel>(u"Label2")->text(), QStringLiteral("2"));
    // Closing after a deletion regenerates the base.
    script.repond(Dialogues::vbOK);
    f.Ferme();
    QVERIFY(QFile::exists(RepDataOutils + QStringLiteral("BDD_Films.bak")));
    // Closing also lets go of the shared connection.
    QVERIFY(!BaseOutils);
}

// The same path is rebuilt with one film, so the table of bases loaded by init still points to it.
// The deletion must refuse and return false, leaving the film in place.
void TestSuppression::dernierFilmGarde()
{
    {
        cvtest::BaseBuilder b(m_base);
        b.film(QStringLiteral("SEUL"));
    }
    {
        frmSup f;
        f.load();
        f.ctl<QListWidget>(u"DBList1")->setCurrentRow(0);
        QVERIFY(!f.SupprimeSelection());
    }
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM movie")), QStringLiteral("1"));
}

void TestSuppression::fermetureSansSuppression()
{
    frmSup f;
    f.load();
    f.Ferme();
    // The backup appears when a base is regenerated, so its absence shows that closing did not do
    // so; the .ldb is the lock file of an open Access base and must be gone as well.
    QVERIFY(!QFile::exists(RepDataOutils + QStringLiteral("BDD_Films.bak")));
    QVERIFY(!QFile::exists(RepDataOutils + QStringLiteral("BDD_Films.ldb")));
}

void TestSuppression::vidage()
{
    frmSup f;
    f.load();
    Dialogues::Script script;
    // Emptying takes two confirmations; the first one has its second button as default, so a hasty
    // Enter does not accept it.
    script.repond(Dialogues::vbOK).repond(Dialogues::vbOK);
    QVERIFY(f.VideBase());
    QCOMPARE(script.questions().first().titre, QStringLiteral("Lumarel Velta"));
    QCOMPARE(script.questions().first().boutonParDefaut, 2);
    QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM movie")), QStringLiteral("1"));
    // An emptied base is not left without films: one placeholder film remains, with one director
    // link and one genre whose film count is 1.
    QCOMPARE(Valeur(QStringLiteral("SELECT titre FROM movie")), QStringLiteral("CINARIA VELTA"));
    for (const char *table : {"k7", "divx", "filmslies", "histopret", "lstreal"})
        QCOMPARE(Valeur(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(table)),
                 QString::fromLatin1(QByteArray(table) == "lstreal" ? "1" : "0"));
    QCOMPARE(Valeur(QStringLiteral("SELECT lib_ & '|' & nbf_ FROM genre")), QStringLiteral("Logiciel|1"));
    QVERIFY(!VidageCompletOutils);
}

// The class is declared in a .cpp, so the moc output must be included after it.
CV_TEST_MAIN(TestSuppression)
#include "tst_suppression.moc"
