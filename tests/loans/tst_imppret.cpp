// The loan printouts: the scratch rows and heading each of the seven printouts writes on a
// small base, and the window's print run down to the PDF's text.
#include "BaseBuilder.h"
#include "Base.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "FormRunner.h"
#include "ImpPret.h"
#include "ImpressionsPrets.h"
#include "Prets.h"
#include "Recordset.h"
#include "Reglages.h"
#include "Systeme.h"
#include "TestMain.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Videotheque;
using namespace Videotheque::prets;

namespace {

// Checks the loan printouts at two levels, on a base that init() sets up before each test and
// cleanup() closes. lignes() calls EcritImpressionPret() directly and compares what it left in
// jaquette and infosed, read back by brouillon(), with the expected rows. fenetre() goes through
// the ImpPret window instead, first for a borrower with nothing to print, then down to the text
// that pdftotext extracts from the PDF. The expected rows depend on the loans made in init().
const QString Martin = QStringLiteral("Martin, Paul");
const QString Dartagnan = QStringLiteral("D'Artagnan, Charles");
const QString Long = QStringLiteral("IL ETAIT UNE FOIS DANS L'OUEST ET AILLEURS AUSSI L"); // the longest title

// The rows of `jaquette` as "titre|real|compo|divxtxt", then the heading "txted|txted2|util".
QStringList brouillon()
{
    QStringList out;
    auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT * FROM jaquette ORDER BY rowid"), Dao::RecordsetType::Snapshot);
    for (; rs->hasCurrent(); rs->moveNext())
        out << QStringList{rs->value(QStringLiteral("titre")).toString(), rs->value(QStringLiteral("real")).toString(),
                           rs->value(QStringLiteral("compo")).toString(), rs->value(QStringLiteral("divxtxt")).toString()}
                   .join(QLatin1Char('|'));
    // The heading goes last, as one extra entry after the rows; lignes() therefore expects a row
    // count one below the size of the list.
    auto e = BaseFilms->openRecordset(QStringLiteral("SELECT * FROM infosed"), Dao::RecordsetType::Snapshot);
    out << QStringList{e->value(QStringLiteral("txted")).toString(), e->value(QStringLiteral("txted2")).toString(),
                       e->value(QStringLiteral("util")).toString()}
               .join(QLatin1Char('|'));
    return out;
}

} // namespace

class TestImpPret : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void lignes_data();
    void lignes();
    void fenetre();

private:
    QTemporaryDir m_dossier;
};

// Leaves four loans: a closed one of BRAZIL put in as a raw row, then three made through Prete(),
// the last of which is returned. The running loans are thus the DVD and the tape of ALIEN, one for
// each borrower, while the history holds all four.
void TestImpPret::init()
{
    FermeBase();
    const QString chemin = m_dossier.filePath(QStringLiteral("BDD_Test.mdb"));
    {
        cvtest::BaseBuilder b(chemin);
        b.film(QStringLiteral("ALIEN"), {{"dvd", "1"}, {"k7", "1"}})
            .film(QStringLiteral("BRAZIL"), {{"divx", "1"}})
            .film(Long, {{"dvdbr", "1"}})
            .ligne(QStringLiteral("adresse"), {{"a_nom", Martin}})
            .ligne(QStringLiteral("adresse"), {{"a_nom", Dartagnan}})
            .ligne(QStringLiteral("histopret"), {{"h_titre", "BRAZIL"}, {"h_nom", "Martin, Paul"}, {"h_date", "2024-05-01 00:00:00"},
                                                 {"h_type_support", "9"}, {"h_encours", "0"},
                                                 {"h_date_retour", "2024-05-09 00:00:00"}});
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    Utilisateur = QStringLiteral("Paul");
    // The code after the title picks the medium: 3 shows up as {DVD}, 1 as {K7} and 5 as {DVDBR}
    // in the expected rows.
    QCOMPARE(Prete(*BaseFilms, QStringLiteral("ALIEN"), 3, Dartagnan, QDate(2025, 1, 2)), ResultatPret::Ajoute);
    QCOMPARE(Prete(*BaseFilms, QStringLiteral("ALIEN"), 1, Martin, QDate(2025, 1, 3)), ResultatPret::Ajoute);
    QCOMPARE(Prete(*BaseFilms, Long, 5, Martin, QDate(2025, 1, 4)), ResultatPret::Ajoute);
    QVERIFY(Rend(*BaseFilms, Long, 5, QDate(2025, 2, 1)));
}

void TestImpPret::cleanup()
{
    RsFilms.reset();
    FermeBase();
}

void TestImpPret::lignes_data()
{
    // The numeric value of an ImpressionPret, cast back in lignes(). The name beside it is left
    // empty for the lists that cover all borrowers.
    QTest::addColumn<int>("choix");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("attendu");

    // The name is passed with a blank at both ends, and the heading must show it trimmed. Martin's
    // tape of the same film must not appear.
    QTest::newRow("what a borrower with an apostrophe holds")
        << 0 << " D'Artagnan, Charles "
        << QStringList{" {DVD}|Le 02/01/2025||ALIEN", " Films en prêt à D'Artagnan, Charles|Liste|Paul"};
    // The order is by title, not by date: ALIEN of 03/01/2025 comes before BRAZIL of 01/05/2024.
    // The raw row's medium 9 has no label, hence the empty braces, and a return date takes the
    // place of (en cours) on closed loans.
    QTest::newRow("a borrower's history, a code out of range")
        << 1 << Martin
        << QStringList{" {K7}   (en cours)|Le 03/01/2025||ALIEN", " {}   - retour le 09/05/2024|Le 01/05/2024||BRAZIL",
                       " {DVDBR}   - retour le 01/02/2025|Le 04/01/2025||" + Long,
                       " Films prêtés à Martin, Paul|Historique|Paul"};
    QTest::newRow("running loans by title")
        << 2 << QString()
        << QStringList{"  - D'Artagnan, Charles|Le 02/01/2025||  ALIEN {DVD}  ", "  - Martin, Paul|Le 03/01/2025||  ALIEN {K7}  ",
                       " Films en prêt|Liste complète|Paul"};
    // The same two loans as by title, but the name moves from titre to compo and the film gets the
    // leading dash.
    QTest::newRow("running loans by name")
        << 3 << QString()
        << QStringList{"|Le 02/01/2025|D'Artagnan, Charles| -  ALIEN {DVD}  ", "|Le 03/01/2025|Martin, Paul| -  ALIEN {K7}  ",
                       " Films en prêt|Liste complète|Paul"};
    QTest::newRow("history by date and name")
        << 5 << QString()
        << QStringList{" {}   - retour le 09/05/2024|Le 01/05/2024|Martin, Paul| - BRAZIL",
                       " {DVD}   (en cours)|Le 02/01/2025|D'Artagnan, Charles| - ALIEN",
                       " {K7}   (en cours)|Le 03/01/2025|Martin, Paul| - ALIEN",
                       " {DVDBR}   - retour le 01/02/2025|Le 04/01/2025|Martin, Paul| - " + Long,
                       " Films en prêt|Historique complet|Paul"};
    // No row is written, so the expected count is 0, yet the heading is still there.
    QTest::newRow("a borrower who holds nothing") << 0 << "Nobody" << QStringList{" Films en prêt à Nobody|Liste|Paul"};
}

void TestImpPret::lignes()
{
    QFETCH(int, choix);
    QFETCH(QString, nom);
    QFETCH(QStringList, attendu);
    QCOMPARE(EcritImpressionPret(*BaseFilms, ImpressionPret(choix), nom, Utilisateur), int(attendu.size()) - 1);
    QCOMPARE(brouillon(), attendu);
}

// "Imprimer" on a borrower who holds nothing: told, the window closes; then a whole list
// printed into the PDF of the documents folder (no printer here).
void TestImpPret::fenetre()
{
    {
        Dialogues::Script s;
        s.repond(Dialogues::vbOK);
        ImpPret f;
        cvtest::FormRunner r(&f);
        // D'Artagnan was added second but comes up first, so the box does not follow the order of
        // insertion.
        QCOMPARE(f.ctl<QComboBox>(u"Combo1")->currentText(), Dartagnan);
        QCOMPARE(f.choix(), ImpressionPret::EnPretEmprunteur);
        f.ctl<QComboBox>(u"Combo1")->setCurrentIndex(f.ctl<QComboBox>(u"Combo1")->findText(Martin));
        // Martin's tape of ALIEN is closed in the base after his name was chosen, which leaves the
        // print run without a running loan to list.
        BaseFilms->execute(QStringLiteral("UPDATE histopret SET h_encours = '0' WHERE h_nom = ?"), {Martin});
        f.ctl<Forms::PictureButton>(u"ButtonEx1", 0)->click();
        QCOMPARE(s.questions().size(), 1);
        QCOMPARE(s.questions().front().texte, QStringLiteral("Aucun film sélectionné"));
        QCOMPARE(s.questions().front().titre, QStringLiteral("Sélection des films"));
        QVERIFY(!f.isVisible());
    }
    const QString pdf = Systeme::DossierDocuments() + QStringLiteral("/Liste des prêts.pdf");
    // A PDF left by an earlier run must go, or the text checks could pass on old output.
    QFile::remove(pdf);
    Dialogues::Script s;
    s.repond(Dialogues::vbOK); // where the PDF went
    ImpPret f;
    cvtest::FormRunner r(&f);
    f.choisit(ImpressionPret::HistoriqueNomsTitres);
    if (qEnvironmentVariableIsSet("CV_CAPTURES"))
        r.saveScreenshot(qEnvironmentVariable("CV_CAPTURES") + QStringLiteral("/ImpPret.png"));
    f.ImprimListe(false);
    if (qEnvironmentVariableIsSet("CV_CAPTURES"))
        QFile::copy(Systeme::DossierDocuments() + QStringLiteral("/Liste des prêts.pdf"),
                    qEnvironmentVariable("CV_CAPTURES") + QStringLiteral("/lstpret.pdf"));
    QVERIFY(!f.isVisible());
    QProcess p;
    // The final dash sends the text to standard output. The wait gives up after 30 seconds and
    // also fails when pdftotext cannot be started.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    const QString t = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(t.contains(QStringLiteral("Historique complet")), qPrintable(t));
    QVERIFY2(t.contains(QStringLiteral("D'Artagnan, Charles")), qPrintable(t));
    // This date comes from the raw BRAZIL row of init(); the loan closed by the UPDATE above was
    // given no return date.
    QVERIFY2(t.contains(QStringLiteral("retour le 09/05/2024")), qPrintable(t));
}

CV_TEST_MAIN(TestImpPret)
#include "tst_imppret.moc"
