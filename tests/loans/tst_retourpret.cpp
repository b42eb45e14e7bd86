// The returns window: a borrower's open loans listed one line per medium, the ticked ones
// closed on the chosen day, the film at home once its last medium is back; opened from the
// main window it shows the current film's borrower with the film's line ticked.
#include "BaseBuilder.h"
#include "Base.h"
#include "Dialogues.h"
#include "FormRunner.h"
#include "FrmRetourPret.h"
#include "Horloge.h"
#include "Prets.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <algorithm>

#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace Videotheque;
using namespace Videotheque::prets;

namespace {

// Gives each line of the list as its text, followed by " [x]" when ticked, so one comparison
// covers the order, the texts and the ticks.
QStringList lignes(FrmRetourPret &f)
{
    QStringList out;
    for (int i = 0; i < f.liste()->count(); ++i)
        out << f.liste()->item(i)->text() + (f.liste()->item(i)->checkState() == Qt::Checked ? QStringLiteral(" [x]") : QString());
    return out;
}

// Opens a recordset of its own, so reading a flag does not move RsFilms, whose position
// retourUnParUn() checks.
QString drapeau(const QString &titre)
{
    return BaseFilms->openRecordset(QStringLiteral("SELECT pret FROM movie WHERE titre = ?"), Dao::RecordsetType::Snapshot, {titre})
        ->value(QStringLiteral("pret"))
        .toString();
}

} // namespace

// The window works on global state (BaseFilms, RsFilms, TitreEnCours and two flags), so init()
// sets all of it again before each test and each data row.
class TestRetourPret : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void retourUnParUn();
    void depuisLaFicheDuFilm();
    void rienEnPret_data();
    void rienEnPret();

private:
    QTemporaryDir m_dossier;
};

void TestRetourPret::init()
{
    // A base still open from an earlier test must be let go before the builder works on the same
    // path again.
    FermeBase();
    const QString chemin = m_dossier.filePath(QStringLiteral("BDD_Test.mdb"));
    {
        // The builder lives in its own block and is closed before the file is opened through
        // BaseFilms, so the two never hold the base together.
        cvtest::BaseBuilder b(chemin);
        b.film(QStringLiteral("ALIEN"), {{"dvd", "1"}, {"k7", "1"}})
            .film(QStringLiteral("BRAZIL"), {{"divx", "1"}})
            .ligne(QStringLiteral("adresse"), {{"a_nom", "Martin, Paul"}})
            .ligne(QStringLiteral("adresse"), {{"a_nom", "D'Artagnan, Charles"}});
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    // A DAO seek searches the current index, so the index has to be chosen first.
    RsFilms->setIndex(QStringLiteral("titre"));
    // The record and TitreEnCours both point to BRAZIL, as if the main window were showing that
    // film.
    RsFilms->seek(QStringLiteral("="), {QStringLiteral("BRAZIL")});
    TitreEnCours = QStringLiteral("BRAZIL");
    // Both flags outlive a test: a value left by the last one would change which borrower the
    // window opens on, or make the checks on MajListeFilms meaningless.
    RetourAvantSuppression = false;
    MajListeFilms = false;
}

void TestRetourPret::cleanup()
{
    // The recordset goes before the database it was opened on.
    RsFilms.reset();
    FermeBase();
}

// A DVD and a tape of one film with one borrower: two lines; the DVD comes back first and the
// film stays out, then the tape, and the film is at home.
void TestRetourPret::retourUnParUn()
{
    QCOMPARE(Prete(*BaseFilms, QStringLiteral("ALIEN"), 3, QStringLiteral("Martin, Paul"), QDate(2025, 3, 1)), ResultatPret::Ajoute);
    QCOMPARE(Prete(*BaseFilms, QStringLiteral("ALIEN"), 1, QStringLiteral("Martin, Paul"), QDate(2025, 3, 2)), ResultatPret::Ajoute);
    QCOMPARE(Prete(*BaseFilms, QStringLiteral("BRAZIL"), 6, QStringLiteral("D'Artagnan, Charles"), QDate(2025, 3, 2)),
             ResultatPret::Ajoute);
    {
        FrmRetourPret f;
        cvtest::FormRunner r(&f);
        // D'Artagnan comes before Martin by name, although init() adds him second.
        QCOMPARE(f.emprunteur(), QStringLiteral("D'Artagnan, Charles")); // the first of the book
        f.choisitEmprunteur(QStringLiteral("Martin, Paul"));
        // The tape stands before the DVD, so item(1), ticked below, is the DVD.
        QCOMPARE(lignes(f), (QStringList{QStringLiteral("ALIEN {K7}"), QStringLiteral("ALIEN {DVD}")}));
        // The button stays disabled until at least one line is ticked.
        QVERIFY(!r.find(QStringLiteral("ButtonEx1"), 0)->isEnabled());
        f.liste()->item(1)->setCheckState(Qt::Checked);
        QVERIFY(r.find(QStringLiteral("ButtonEx1"), 0)->isEnabled());
        f.choisitDate(QDate(2025, 4, 1));
        // The script must exist before ValideRetours() shows its message: it supplies the answer
        // and records the text for the checks that follow.
        Dialogues::Script s;
        s.repond(Dialogues::vbOK);
        f.ValideRetours();
        QCOMPARE(s.questions().size(), 1);
        QCOMPARE(s.questions().front().texte, QStringLiteral(" Réintégration effectuée avec succès ! "));
    }
    QVERIFY(MajListeFilms);
    QVERIFY(!PretEnCours(*BaseFilms, QStringLiteral("ALIEN"), 3));
    // The tape is still out, which is why the flag stays at "1" on the next line.
    QVERIFY(PretEnCours(*BaseFilms, QStringLiteral("ALIEN"), 1));
    QCOMPARE(drapeau(QStringLiteral("ALIEN")), QStringLiteral("1"));
    // The history lists the latest loan first, so the DVD lent on 1 March comes last, after the
    // tape lent on 2 March.
    QCOMPARE(HistoriqueEmprunteur(*BaseFilms, QStringLiteral("Martin, Paul")).last(),
             QStringLiteral("01/03/2025 au 01/04/2025 - ALIEN {DVD}"));
    // The main window's film is where it was.
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), QStringLiteral("BRAZIL"));

    // The clock object spans the whole second return. It sits outside the block because its values
    // are needed after the window is gone.
    cvtest::Horloge horloge;
    {
        FrmRetourPret f;
        cvtest::FormRunner r(&f);
        f.choisitEmprunteur(QStringLiteral("Martin, Paul"));
        QCOMPARE(lignes(f), QStringList{QStringLiteral("ALIEN {K7}")});
        f.coche(true);
        QCOMPARE(lignes(f), QStringList{QStringLiteral("ALIEN {K7} [x]")});
        f.coche(false);
        QVERIFY(!r.find(QStringLiteral("ButtonEx1"), 0)->isEnabled());
        f.coche(true);
        Dialogues::Script s;
        s.repond(Dialogues::vbOK);
        f.ValideRetours(); // no day picked: the day of the validation
        // Stopped right after the validation, so the span holds the moment at which the return
        // date was taken and little else.
        horloge.arrete();
    }
    QCOMPARE(drapeau(QStringLiteral("ALIEN")), QStringLiteral("0"));
    const QStringList historique = HistoriqueEmprunteur(*BaseFilms, QStringLiteral("Martin, Paul"));
    // Builds the expected history line for each moment the clock offers, so a run that passes
    // midnight can still match the day that was written.
    const QStringList possibles = horloge.valeurs([](const QDateTime &m) {
        return QStringLiteral("02/03/2025 au ") + cvtest::JourTexte(m) + QStringLiteral(" - ALIEN {K7}");
    });
    QVERIFY2(std::ranges::any_of(possibles, [&](const QString &l) { return historique.contains(l); }),
             qPrintable(historique.join(QLatin1Char('|'))));
}

void TestRetourPret::depuisLaFicheDuFilm()
{
    QCOMPARE(Prete(*BaseFilms, QStringLiteral("ALIEN"), 3, QStringLiteral("Martin, Paul"), QDate(2025, 3, 1)), ResultatPret::Ajoute);
    QCOMPARE(Prete(*BaseFilms, QStringLiteral("BRAZIL"), 6, QStringLiteral("Martin, Paul"), QDate(2025, 3, 1)), ResultatPret::Ajoute);
    // Set before the window is built: it then opens on the borrower of TitreEnCours, Martin,
    // instead of the first name in the book.
    RetourAvantSuppression = true;
    {
        FrmRetourPret f;
        cvtest::FormRunner r(&f);
        QCOMPARE(f.emprunteur(), QStringLiteral("Martin, Paul"));
        // Both of Martin's loans are listed, but only the current film's line is ticked in
        // advance, which also enables the button at once.
        QCOMPARE(lignes(f), (QStringList{QStringLiteral("ALIEN {DVD}"), QStringLiteral("BRAZIL {DivX} [x]")}));
        QVERIFY(r.find(QStringLiteral("ButtonEx1"), 0)->isEnabled());
        f.unload(); // Annuler: nothing written
    }
    // Checked after the block, once the window is destroyed: a cancelled return must lower the
    // request as well, while the loan and MajListeFilms stay as they were.
    QVERIFY(!RetourAvantSuppression);
    QVERIFY(PretEnCours(*BaseFilms, QStringLiteral("BRAZIL"), 6));
    QVERIFY(!MajListeFilms);
}

void TestRetourPret::rienEnPret_data()
{
    QTest::addColumn<bool>("ligneOuverteSansDrapeau");
    QTest::newRow("nothing out") << false;
    // The two cases differ in what the window goes by: an open row is enough to keep it open, even
    // when no film is flagged as lent.
    QTest::newRow("an open row, the film flagged at home") << true;
}

void TestRetourPret::rienEnPret()
{
    QFETCH(bool, ligneOuverteSansDrapeau);
    if (ligneOuverteSansDrapeau) {
        QCOMPARE(Prete(*BaseFilms, QStringLiteral("ALIEN"), 3, QStringLiteral("Martin, Paul"), QDate(2025, 3, 1)),
                 ResultatPret::Ajoute);
        // Without a WHERE clause this lowers the flag of every film; the row that Prete just wrote
        // stays open.
        BaseFilms->execute(QStringLiteral("UPDATE movie SET pret = '0'"));
    }
    Dialogues::Script s;
    // An answer is prepared only where a message is expected; in the other case the list of
    // questions must stay empty.
    if (!ligneOuverteSansDrapeau)
        s.repond(Dialogues::vbOK);
    FrmRetourPret f;
    // With nothing out the window closes at its activation: it never stays on the screen.
    cvtest::FormRunner r(&f, ligneOuverteSansDrapeau);
    // Showing the window brings the activation at which it reports that nothing is out and closes.
    if (!ligneOuverteSansDrapeau)
        f.show();
    if (ligneOuverteSansDrapeau) {
        // The leftover loan can still come back.
        QVERIFY(s.questions().isEmpty());
        f.choisitEmprunteur(QStringLiteral("Martin, Paul"));
        QCOMPARE(lignes(f), QStringList{QStringLiteral("ALIEN {DVD}")});
    } else {
        QCOMPARE(s.questions().size(), 1);
        QCOMPARE(s.questions().front().texte, QStringLiteral(" Aucun film en prêt actuellement ! "));
        QVERIFY(!f.isVisible());
    }
}

// The moc output is included after the class because Q_OBJECT is used inside this .cpp file.
CV_TEST_MAIN(TestRetourPret)
#include "tst_retourpret.moc"
