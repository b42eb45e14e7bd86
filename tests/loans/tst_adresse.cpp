// The borrowers' address book: each button on a small base, with the book and the loan rows
// read back after the action and every message the user saw.
#include "BaseBuilder.h"
#include "Base.h"
#include "Dialogues.h"
#include "Ctl.h"
#include "FormRunner.h"
#include "Forms.h"
#include "FrmAdresse.h"
#include "Prets.h"
#include "Recordset.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace Videotheque;
using namespace Videotheque::prets;

namespace {

// The three names bring a comma, an apostrophe and an accented letter, which searches and updates
// by name must all survive. Their order in the book is D'Artagnan, Durand, Martin, and the
// expected lists below rely on it.
const QString Martin = QStringLiteral("Martin, Paul");
const QString Dartagnan = QStringLiteral("D'Artagnan, Charles");
const QString Durand = QStringLiteral("Durand, Léa");

// The book's names, then each loan row as "name|title|open".
QStringList etat()
{
    // The names come first and the loans after them, so one list comparison covers both tables. A
    // loan still out reads "Martin, Paul|ALIEN|1", a returned one ends with 0. Sorting by support
    // type as well keeps the order fixed when a borrower has the same title on two media.
    QStringList out = Emprunteurs(*BaseFilms);
    auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT h_nom, h_titre, h_encours FROM histopret ORDER BY h_nom, h_titre, h_type_support"),
                                       Dao::RecordsetType::Snapshot);
    for (; rs->hasCurrent(); rs->moveNext())
        out << rs->value(QStringLiteral("h_nom")).toString() + QLatin1Char('|') + rs->value(QStringLiteral("h_titre")).toString()
                   + QLatin1Char('|') + rs->value(QStringLiteral("h_encours")).toString();
    return out;
}

QString texte(FrmAdresse &f, const char16_t *nom)
{
    return Forms::text(f.control(nom));
}

} // namespace

// init() rebuilds the same small base before each test and data row, so the actions can change it
// freely. The form works on the global BaseFilms and RsFilms, which have to be open before a
// FrmAdresse is made.
class TestAdresse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void ouverture();
    void actions_data();
    void actions();
    void saisieDuNom();

private:
    // The folder lasts as long as the test object, while the base inside it is written anew by
    // init() at the same path.
    QTemporaryDir m_dossier;
};

void TestAdresse::init()
{
    FermeBase();
    const QString chemin = m_dossier.filePath(QStringLiteral("BDD_Test.mdb"));
    {
        cvtest::BaseBuilder b(chemin);
        // The films own the media lent below: a DVD and a tape for ALIEN, a DivX for BRAZIL.
        // Durand never borrows, so one borrower has no loan row.
        b.film(QStringLiteral("ALIEN"), {{"dvd", "1"}, {"k7", "1"}})
            .film(QStringLiteral("BRAZIL"), {{"divx", "1"}})
            .ligne(QStringLiteral("adresse"), {{"a_nom", "Martin, Paul"}, {"a_adr1", "3 rue des Lilas"}, {"a_cpville", "75011 Paris"},
                                               {"a_tel3", "06 12 34 56 78"}})
            .ligne(QStringLiteral("adresse"), {{"a_nom", "D'Artagnan, Charles"}, {"a_adr1", "Château de Castelmore"}})
            .ligne(QStringLiteral("adresse"), {{"a_nom", "Durand, Léa"}, {"a_adr1", "8 place d'Armes"}});
        b.ferme();
    }
    BaseFilms = Dao::Database::open(chemin);
    RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsFilms->setIndex(QStringLiteral("titre"));
    // RsFilms is not moved to BRAZIL here; ouverture() expects the form to have placed it there
    // once unloaded.
    TitreEnCours = QStringLiteral("BRAZIL");
    // Martin: BRAZIL returned, ALIEN's DVD still out; D'Artagnan: ALIEN's tape returned.
    QCOMPARE(Prete(*BaseFilms, QStringLiteral("BRAZIL"), 6, Martin, QDate(2025, 1, 5)), ResultatPret::Ajoute);
    QVERIFY(Rend(*BaseFilms, QStringLiteral("BRAZIL"), 6, QDate(2025, 1, 20)));
    QCOMPARE(Prete(*BaseFilms, QStringLiteral("ALIEN"), 3, Martin, QDate(2025, 2, 1)), ResultatPret::Ajoute);
    QCOMPARE(Prete(*BaseFilms, QStringLiteral("ALIEN"), 1, Dartagnan, QDate(2025, 1, 2)), ResultatPret::Ajoute);
    QVERIFY(Rend(*BaseFilms, QStringLiteral("ALIEN"), 1, QDate(2025, 1, 9)));
}

void TestAdresse::cleanup()
{
    // The recordset belongs to the base, so it is released before the base is closed.
    RsFilms.reset();
    FermeBase();
}

// Opened on the first name of the book: the card, the history newest first and its count.
void TestAdresse::ouverture()
{
    FrmAdresse f;
    cvtest::FormRunner r(&f);
    QCOMPARE(f.liste()->count(), 3);
    // Nothing has been selected yet: the form itself shows the first name of the book.
    QCOMPARE(texte(f, u"Text1"), Dartagnan);
    f.choisitEmprunteur(Martin);
    // Empty entries are the fields that init() left out of Martin's row. Both cards are compared
    // as string lists, in field order, so a value in the wrong place fails too.
    const FicheEmprunteur attendu{Martin, QStringLiteral("3 rue des Lilas"), {}, {}, QStringLiteral("75011 Paris"), {}, {},
                                  QStringLiteral("06 12 34 56 78")};
    const FicheEmprunteur lue = f.fiche();
    QCOMPARE(QStringList(lue.begin(), lue.end()), QStringList(attendu.begin(), attendu.end()));
    QCOMPARE(f.historique()->count(), 2);
    // Martin's loan of 1 February 2025 comes above that of 5 January. The open loan shows "(en
    // cours)" where a returned one shows its end date.
    QCOMPARE(f.historique()->itemText(0), QStringLiteral("01/02/2025 - (en cours) - ALIEN {DVD}"));
    QCOMPARE(f.historique()->itemText(1), QStringLiteral("05/01/2025 au 20/01/2025 - BRAZIL {DivX}"));
    QCOMPARE(texte(f, u"Label4"), QStringLiteral("2 film(s)"));
    QCOMPARE(texte(f, u"Label5"), Martin);
    for (int i : {0, 1, 2, 6})
        QVERIFY(r.find(QStringLiteral("Command3"), i)->isEnabled());
    // Action 3 empties the card and the history. Without a borrower, the four buttons that were
    // enabled above must be disabled.
    f.Action(3);
    QCOMPARE(texte(f, u"Text1"), QString());
    QCOMPARE(f.historique()->count(), 0);
    for (int i : {0, 1, 2, 6})
        QVERIFY(!r.find(QStringLiteral("Command3"), i)->isEnabled());
    f.unload();
    // Leaving the form puts the film recordset on TitreEnCours, so the rest of the program finds
    // its current film again.
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), QStringLiteral("BRAZIL"));
}

void TestAdresse::actions_data()
{
    QTest::addColumn<QString>("choisi");       // the name clicked in the list; empty: the boxes emptied first
    QTest::addColumn<QString>("tape");         // then typed into the name box
    QTest::addColumn<int>("bouton");
    QTest::addColumn<QList<int>>("reponses");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("apres");    // etat() after the action

    // The state left by init(), expected again after each refused action: a refusal must touch
    // neither the book nor the loans.
    const QStringList avant{Dartagnan, Durand, Martin, Dartagnan + "|ALIEN|0", Martin + "|ALIEN|1", Martin + "|BRAZIL|0"};
    const QList<int> ok{Dialogues::vbOK};

    // The blanks are removed before the name is stored and quoted in the message. "Leroy, Anne"
    // then takes its sorted place between Durand and Martin, and no loan row changes.
    QTest::newRow("new borrower, blanks around the name")
        << QString() << QStringLiteral("  Leroy, Anne ") << 0 << ok
        << QStringList{" ' Leroy, Anne '  est enregistré dans la liste générale "}
        << QStringList{Dartagnan, Durand, "Leroy, Anne", Martin, Dartagnan + "|ALIEN|0", Martin + "|ALIEN|1", Martin + "|BRAZIL|0"};
    // The name matches Martin only once its leading blank is removed, so trimming has to come
    // before the search for a duplicate.
    QTest::newRow("new borrower already in the book") << QString() << QStringLiteral(" Martin, Paul") << 0 << ok
                                                      << QStringList{" ' Martin, Paul '  existe déjà dans la liste générale "} << avant;
    // A name made of blanks counts as empty, and Martin keeps his name and his loans.
    QTest::newRow("empty name") << Martin << QStringLiteral("   ") << 1 << ok
                                << QStringList{" Le nom ne doit pas être vide !!! "} << avant;
    // Loan rows hold the borrower's name itself, so a rename has to rewrite them too, both the
    // open one and the returned one. Otherwise they would stay under a name no longer in the book.
    QTest::newRow("rename: the loans follow")
        << Martin << QStringLiteral("Martin, Pierre ") << 1 << ok << QStringList{" Modifications effectuées "}
        << QStringList{Dartagnan, Durand, "Martin, Pierre", Dartagnan + "|ALIEN|0", "Martin, Pierre|ALIEN|1", "Martin, Pierre|BRAZIL|0"};
    // The apostrophe is in the old name and in the new one, so it passes through both the search
    // and the new value.
    QTest::newRow("rename with an apostrophe")
        << Dartagnan << QStringLiteral("D'Artagnan, Charles-Henri") << 1 << ok << QStringList{" Modifications effectuées "}
        << QStringList{"D'Artagnan, Charles-Henri", Durand, Martin, "D'Artagnan, Charles-Henri|ALIEN|0", Martin + "|ALIEN|1",
                       Martin + "|BRAZIL|0"};
    // No action asks: a name another borrower has is refused, as for a new borrower.
    QTest::newRow("rename onto another borrower: refused, nothing asked")
        << Martin << Durand << 1 << ok
        << QStringList{" ' Durand, Léa '  existe déjà dans la liste générale "} << avant;
    // ALIEN's DVD is still with Martin; one open loan is enough to block the deletion.
    QTest::newRow("delete a borrower holding a medium")
        << Martin << Martin << 2 << ok
        << QStringList{" L'emprunteur a encore des films en prêt. Suppression impossible !!! "} << avant;
    // His only loan has been returned, so the deletion goes through, and it takes that loan row
    // with it: "D'Artagnan, Charles|ALIEN|0" is gone from the result.
    QTest::newRow("delete, blanks around the name, nothing asked")
        << Dartagnan << QStringLiteral(" D'Artagnan, Charles  ") << 2 << ok
        << QStringList{" Suppression de 'D'Artagnan, Charles' effectuée "}
        << QStringList{Durand, Martin, Martin + "|ALIEN|1", Martin + "|BRAZIL|0"};
    // Martin's returned BRAZIL row goes and his open ALIEN row stays. D'Artagnan's returned row
    // stays as well, since the action is limited to the borrower shown.
    QTest::newRow("history deleted, the open loan stays, nothing asked")
        << Martin << Martin << 6 << ok << QStringList{" Suppression de l'historique effectuée "}
        << QStringList{Dartagnan, Durand, Martin, Dartagnan + "|ALIEN|0", Martin + "|ALIEN|1"};
}

void TestAdresse::actions()
{
    QFETCH(QString, choisi);
    QFETCH(QString, tape);
    QFETCH(int, bouton);
    QFETCH(QList<int>, reponses);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, apres);

    FrmAdresse f;
    cvtest::FormRunner r(&f);
    // The form opens with the first borrower already shown, so adding a new one starts by emptying
    // the boxes. Otherwise the chosen borrower is the one acted on, and the text set next is the
    // name typed over his.
    if (choisi.isEmpty())
        f.Action(3);
    else
        f.choisitEmprunteur(choisi);
    Forms::setText(f.control(u"Text1"), tape);
    Dialogues::Script s;
    // Answers are queued before the action, since its message is shown while Action() is still
    // running.
    for (int rep : reponses)
        s.repond(rep);
    f.Action(bouton);
    QStringList vus;
    for (const auto &q : s.questions())
        vus << q.texte;
    // The whole list is compared, so an extra message fails as well as a missing one.
    QCOMPARE(vus, messages);
    for (const auto &q : s.questions()) {
        // A box with OK as its sole button leaves no choice: this is how "nothing asked" is
        // checked for the deletions and the rename.
        QCOMPARE(q.boutons, int(Dialogues::vbOKOnly));
        QCOMPARE(q.icone, int(Dialogues::vbExclamation));
    }
    // Read from the base rather than from the form, so a change that reached only the screen would
    // fail here.
    QCOMPARE(etat(), apres);
    // The list shows the book as it is now.
    QStringList liste;
    for (int i = 0; i < f.liste()->count(); ++i)
        liste << f.liste()->item(i)->text();
    QCOMPARE(liste, Emprunteurs(*BaseFilms));
}

// Typed into the emptied name box: a capital first letter, the rest as typed; Enter moves on
// to the first address line, where Enter waits while "Nouvel emprunteur" is disabled.
void TestAdresse::saisieDuNom()
{
    FrmAdresse f;
    cvtest::FormRunner r(&f);
    f.activateWindow();
    // Focus moves and key presses need an active window, so the test waits for it before using
    // either.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.Action(3);
    QVERIFY(!r.find(QStringLiteral("Command3"), 0)->isEnabled());
    f.control(u"Text2")->setFocus();
    // The name is empty and the button disabled, so Enter has nowhere to go and the focus must
    // stay in Text2.
    r.key(QStringLiteral("Text2"), Qt::Key_Return);
    QCOMPARE(f.focusWidget(), f.control(u"Text2"));
    f.control(u"Text1")->setFocus();
    // Keys are sent one at a time into the focused box. The first letter alone is raised: "dupont,
    // jean" gives "Dupont, jean", not "Dupont, Jean".
    r.type(QStringLiteral("Text1"), QStringLiteral("dupont, jean"));
    QCOMPARE(texte(f, u"Text1"), QStringLiteral("Dupont, jean"));
    QVERIFY(r.find(QStringLiteral("Command3"), 0)->isEnabled());
    r.key(QStringLiteral("Text1"), Qt::Key_Return);
    QCOMPARE(f.focusWidget(), f.control(u"Text2"));
    // Text1 must have the focus first, or moving to Text3 would not count as leaving it. The name
    // is set in one go this time, without key presses, and must have its capital once the focus
    // has moved on.
    f.control(u"Text1")->setFocus();
    Forms::setText(f.control(u"Text1"), QStringLiteral("leroy"));
    f.control(u"Text3")->setFocus(); // leaving the box
    QCOMPARE(texte(f, u"Text1"), QStringLiteral("Leroy"));
}

CV_TEST_MAIN(TestAdresse)
#include "tst_adresse.moc"
