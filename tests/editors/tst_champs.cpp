// The one-field editors as the user meets them: what each field's box takes, Enter that
// confirms, the stamp only on a real change, the main window's label written, and closing by
// the title bar that writes nothing.
#include "ChampTexte.h"

#include "Dialogues.h"
#include "Form.h"
#include "FormRunner.h"
#include "IconesEditeurs.h"
#include "TestMain.h"
#include "Widgets.h"

#include "EditeursTest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include <sqlite3.h>

#include <chrono>
#include <future>
#include <thread>

using namespace Videotheque;
using Lignes = QList<QStringList>;

namespace {

// The labels of the main form that the field editors write to. A row of saisieEtValidation names
// one of them in its libelle column and reads it back after Enter.
const Forms::ControlSpec FicheControles[] = {
    {Forms::Kind::Label, "Ldivers"}, {Forms::Kind::Label, "lroman"}, {Forms::Kind::Label, "lduree"},
    {Forms::Kind::Label, "lresume"},
};

} // namespace

// Qt Test runs init and cleanup around each test function and each data row, so a test may change
// or delete the film without touching the next one. A test builds frmChampTexte for one genre,
// drives it through FormRunner, then checks the result by SQL and, where it matters, on the main
// form's label.
class TestChamps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void saisieEtValidation_data();
    void saisieEtValidation();
    void fermetureParLeTitreNEcritRien();
    void compteurDuResume();
    void ecritureImpossibleGardeLaFenetre_data();
    void ecritureImpossibleGardeLaFenetre();

private:
    std::unique_ptr<Forms::Form> m_fiche;
};

void TestChamps::init()
{
    m_fiche = std::make_unique<Forms::Form>(Forms::FormSpec{"Form2", "Films", 9000, 6000}, FicheControles);
    m_fiche->load();
    cvtest::OuvreCollection(
        [](cvtest::BaseBuilder &b) {
            // roman is a real Null, which the novel row needs as its starting point. No stamp is
            // given, and the tests that must write nothing expect dtmodiftxt to read back as an
            // empty string.
            b.film(QStringLiteral("FILM"), {{"duree", "95"}, {"divers", "Version longue"}, {"roman", cv::Value::null()}});
        },
        QStringLiteral("FILM"));
}

void TestChamps::cleanup()
{
    // The form goes first, then the recordsets and the base.
    m_fiche.reset();
    cvtest::FermeCollection();
}

void TestChamps::saisieEtValidation_data()
{
    QTest::addColumn<int>("genre");
    // Chooses the field when the genre is Divers: 1 is divers and 2 is roman. The running time
    // rows leave it at 0.
    QTest::addColumn<qint16>("numChamp");
    QTest::addColumn<QString>("frappe");   // typed after the box is emptied; Enter then confirms
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<QString>("marque");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QString>("libelle");
    const int divers = int(frmChampTexte::Genre::Divers), duree = int(frmChampTexte::Genre::Duree);
    // Of the five keys, "a" is refused, "1:;" fills the three places and "9" finds no room left.
    QTest::newRow("running time: digits, colon and semicolon only, three at most")
        << duree << qint16(0) << "1a:;9" << "duree" << "1:;" << "Durée" << "Modification de la durée" << "lduree";
    // The box passes through an empty state, but the final text equals the stored 95, so the stamp
    // must stay empty.
    QTest::newRow("running time unchanged: no stamp")
        << duree << qint16(0) << "95" << "duree" << "95" << "" << "Modification de la durée" << "lduree";
    // The spaces around the typed title are dropped before it is stored.
    QTest::newRow("novel, a Null field before")
        << divers << qint16(2) << "  Le Horla " << "roman" << "Le Horla" << "Roman/Scénario"
        << "Modification Roman / Scénario" << "lroman";
    // Nothing is typed here, so the Delete key alone makes the change. Going from a text to
    // nothing counts as a change and is stamped.
    QTest::newRow("miscellaneous emptied")
        << divers << qint16(1) << "" << "divers" << "" << "Informations Diverses" << "Modification des Infos diverses"
        << "Ldivers";
}

void TestChamps::saisieEtValidation()
{
    QFETCH(int, genre);
    QFETCH(qint16, numChamp);
    QFETCH(QString, frappe);
    QFETCH(QString, champ);
    QFETCH(QString, attendu);
    QFETCH(QString, marque);
    QFETCH(QString, legende);
    QFETCH(QString, libelle);
    // Set before the editor is built, because the editor finds out from this shared variable which
    // field it edits.
    NumChampDivers = numChamp;
    frmChampTexte f(static_cast<frmChampTexte::Genre>(genre));
    cvtest::FormRunner r(&f);
    // A focus set on a window that is not active has no effect until it becomes active, hence the
    // wait before the box is used.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(Forms::text(f.control(u"lblTitle")), legende);
    // The two text fields show the picture of their own field beside the box.
    if (genre == int(frmChampTexte::Genre::Divers))
        QCOMPARE(f.ctl<Forms::PictureBox>(u"Image1")->picture().toImage(), editeurs::IconeEditeur(champ).toImage());
    auto *boite = f.ctl<QLineEdit>(u"Text1");
    boite->setFocus();
    boite->selectAll();
    QTest::keyClick(boite, Qt::Key_Delete);
    QTest::keyClicks(boite, frappe);
    QTest::keyClick(boite, Qt::Key_Return);
    QVERIFY(!f.isVisible());
    // A column name cannot be a bound parameter, so it is put into the SQL text. The base holds
    // one film, so one row is expected.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT [%1], dtmodiftxt FROM movie").arg(champ)), Lignes({{attendu, marque}}));
    QCOMPARE(Forms::text(m_fiche->control(libelle)), attendu);
    cvtest::GardeCapture(r.grab(), f.className());
}

void TestChamps::fermetureParLeTitreNEcritRien()
{
    frmChampTexte f(frmChampTexte::Genre::Duree);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // The text differs from the stored 95, so a close that saved would show up both in duree and
    // in the stamp.
    Forms::setText(f.control(u"Text1"), QStringLiteral("120"));
    r.click(QStringLiteral("imgTitleClose"));
    QVERIFY(!f.isVisible());
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT duree, dtmodiftxt FROM movie")), Lignes({{"95", ""}}));
}

void TestChamps::compteurDuResume()
{
    frmChampTexte f(frmChampTexte::Genre::Resume);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto *boite = f.ctl<QPlainTextEdit>(u"Text1");
    // Nine characters are put in but three are counted: the spaces at both ends are left out.
    boite->setPlainText(QStringLiteral("   abc   "));
    QCOMPARE(Forms::text(f.control(u"Label1")), QStringLiteral("3/550 caractères disponibles"));
    // The box itself cuts 600 characters down to 550, so what is saved below can be no longer.
    boite->setPlainText(QString(600, QLatin1Char('x')));
    QCOMPARE(boite->toPlainText().size(), 550);
    cvtest::GardeCapture(r.grab(), QStringLiteral("frmresume"));
    r.click(QStringLiteral("ButtonEx1"), 0);
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT length(resume), dtmodiftxt FROM movie")), Lignes({{"550", "Résumé"}}));
}

// The film deleted by another program while the editor is open, or the base held by another
// program's write: Enter tells why nothing was saved, the window stays open with the text
// typed, and the main window's record keeps what the base holds.
void TestChamps::ecritureImpossibleGardeLaFenetre_data()
{
    QTest::addColumn<bool>("supprime");
    QTest::addColumn<QString>("message");
    QTest::newRow("film supprimé entre-temps")
        << true << "Le film « FILM » n'est plus dans la base : il a été supprimé entre-temps, par un autre programme ou "
                   "depuis un autre poste.";
    // A fragment of the message is enough, since the test looks for it with contains().
    QTest::newRow("base verrouillée par un autre programme") << false << "ne l'a pas libérée pendant l'attente";
}

void TestChamps::ecritureImpossibleGardeLaFenetre()
{
    QFETCH(bool, supprime);
    QFETCH(QString, message);
    NumChampDivers = 1;
    // The label is filled by hand so that the check after the failed save can tell an untouched
    // label from one overwritten with the typed text.
    Forms::setText(m_fiche->control("Ldivers"), QStringLiteral("Version longue"));
    frmChampTexte f(frmChampTexte::Genre::Divers);
    cvtest::FormRunner r(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto *boite = f.ctl<QLineEdit>(u"Text1");
    boite->setFocus();
    boite->selectAll();
    QTest::keyClicks(boite, QStringLiteral("Nouveau texte"));
    const QByteArray chemin = QFile::encodeName(cvtest::CheminBaseEditeurs());
    // tenue reports that the other connection has sent its BEGIN; fin tells it to let go.
    std::promise<void> tenue, fin;
    std::thread autre;
    if (supprime) {
        // A second connection deletes the row while the editor is still open on it, and is gone
        // before Enter is pressed.
        auto autreProgramme = Dao::Database::open(cvtest::CheminBaseEditeurs());
        autreProgramme->execute(QStringLiteral("DELETE FROM movie WHERE titre = 'FILM'"), {}, Dao::FailOnError);
    } else {
        autre = std::thread([&] {
            sqlite3 *db = nullptr;
            sqlite3_open_v2(chemin.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            // BEGIN IMMEDIATE takes SQLite's write lock at once without changing a row, so the
            // base stays readable but a second writer is kept out. The ROLLBACK then leaves the
            // content as it was.
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            tenue.set_value();
            fin.get_future().wait();
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close_v2(db);
        });
        // Without this wait Enter could come before the lock, and the save would succeed.
        tenue.get_future().wait();
    }
    {
        Dialogues::Script s;
        // The answer is queued before Enter because the message box opens and closes inside the
        // keyClick call.
        s.repond(Dialogues::vbOK);
        QTest::keyClick(boite, Qt::Key_Return);
        // Joined before the first check: a failing QCOMPARE returns from the function, and
        // destroying a std::thread that is still joinable ends the whole program.
        if (autre.joinable()) {
            fin.set_value();
            autre.join();
        }
        QCOMPARE(s.questions().size(), 1);
        QVERIFY2(s.questions().first().texte.contains(message), qPrintable(s.questions().first().texte));
        QCOMPARE(s.questions().first().icone, int(Dialogues::vbExclamation));
    }
    QVERIFY(f.isVisible());
    QCOMPARE(boite->text(), QStringLiteral("Nouveau texte"));
    QCOMPARE(Forms::text(m_fiche->control("Ldivers")), QStringLiteral("Version longue"));
    // The deleted film gives no row at all; under the lock the old text is still there.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT divers FROM movie")),
             supprime ? Lignes{} : Lignes({{QStringLiteral("Version longue")}}));
    r.click(QStringLiteral("imgTitleClose"));
    QVERIFY(!f.isVisible());
}

CV_TEST_MAIN(TestChamps)
#include "tst_champs.moc"
