// The name list editor as the user meets it: its captions per mode, the film's list filled at
// activation, additions refused or made, the buttons that create and merge names, and the
// confirmation for the main window and for the new-film window.
#include "EditeurNoms.h"

#include "Dialogues.h"
#include "Form.h"
#include "FormRunner.h"
#include "IconesEditeurs.h"
#include "TestMain.h"
#include "Widgets.h"

#include "EditeursTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QWheelEvent>
#include <QtTest>

using namespace Videotheque;
using Lignes = QList<QStringList>;

namespace {

// The record labels of the main window that the editor writes.
const Forms::ControlSpec FicheControles[] = {
    {Forms::Kind::Label, "linter"}, {Forms::Kind::Label, "Lreal_"}, {Forms::Kind::Label, "Lreal"},
    {Forms::Kind::Label, "lcompo"}, {Forms::Kind::Label, "lgenre"}, {Forms::Kind::Label, "lblGenre"},
};
// The four name lists of the new-film window.
const Forms::ControlSpec NouveauControles[] = {
    {Forms::Kind::ListBox, "List1", 1}, {Forms::Kind::ListBox, "List1", 2},
    {Forms::Kind::ListBox, "List1", 3}, {Forms::Kind::ListBox, "List1", 4},
};

QStringList items(QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// A double click on a row of a list, as the user makes it.
void doubleClicLigne(QAbstractItemView *liste, const QRect &ligne)
{
    // The rectangle is in viewport coordinates, so the events go to the viewport, not to the list.
    // The plain click must come first: a Qt item view takes a double click as such only when the
    // row was pressed just before, and otherwise treats it as a simple press.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ligne.center());
    // For a widget, QTest sends just the double-click event here, without a closing release. Tests
    // that depend on that release send it themselves afterwards.
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, ligne.center());
}

} // namespace

// QtTest runs init and cleanup around each test slot and each row of its _data slot, so every row
// starts with a new main window form and opens its own collection. A test usually calls
// collection, builds a frmARCG, calls montre, then acts through the controls and reads back the
// window and the tables.
class TestEditeurNoms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void legendesSelonLeMode_data();
    void legendesSelonLeMode();
    void listeDuFilmALActivation();
    void ajoutAuFilm_data();
    void ajoutAuFilm();
    void confirmeEcritLeFilm();
    void retraitSelectionneLePremierNom();
    void retraitPuisPointeurQuiBouge();
    void choixAuClavier();
    void listeVideRefuseePourLesGenres();
    void pourLeNouveauFilm();
    void nouveauNom_data();
    void nouveauNom();
    void fusionParLaFenetre();
    void nomActifApresModification_data();
    void nomActifApresModification();
    void moletteSurLaListeGenerale_data();
    void moletteSurLaListeGenerale();
    void saisieDuNom_data();
    void saisieDuNom();

private:
    // Must run before the frmARCG is built: the window takes no argument, and its mode comes from
    // the global TypeListe set here.
    void collection(qint16 mode, const QStringList &noms);
    void montre(frmARCG &f);
    // Plays the main window. It is never handed to the editor, yet the tests read from it the
    // labels the editor has rewritten.
    std::unique_ptr<Forms::Form> m_fiche;
    std::unique_ptr<cvtest::FormRunner> m_runner;
};

void TestEditeurNoms::init()
{
    // Loaded before any editor exists, so that the labels are there when a confirmation or a merge
    // writes them.
    m_fiche = std::make_unique<Forms::Form>(Forms::FormSpec{"Form2", "Films", 9000, 6000}, FicheControles);
    m_fiche->load();
}

void TestEditeurNoms::cleanup()
{
    // The runner and the main window form go first, and the collection is closed last, when
    // neither of them is left.
    m_runner.reset();
    m_fiche.reset();
    cvtest::FermeCollection();
}

// The film FILM holds `noms` in the mode's fields, with their links and counters; the
// table also holds a name no film carries.
void TestEditeurNoms::collection(qint16 mode, const QStringList &noms)
{
    TypeListe = mode;
    // The mode's description gives the table, its columns and the film's fields, so one builder
    // serves actors, directors and genres. `noms` may not be longer than `champs`, as both are
    // read with the same index.
    const ModeListe &m = ModeDeListe(mode);
    cvtest::OuvreCollection(
        [&](cvtest::BaseBuilder &b) {
            // A name goes in the field of its own position, even when it is blank: "Alpha", "",
            // "Beta" fill the first and third fields and leave a gap in the second.
            cvtest::Champs champs;
            for (int i = 0; i < noms.size(); ++i)
                champs.emplace_back(m.champs.at(i), noms.at(i));
            b.film(QStringLiteral("FILM"), champs).film(QStringLiteral("AUTRE"));
            for (const QString &n : noms) {
                // A blank name keeps its place in the film's fields but gets no link and no entry
                // in the table of names.
                if (n.trimmed().isEmpty())
                    continue;
                // The data is prepared for modes 1, 2 and 4. Any value other than 1 or 2 would be
                // linked as a genre.
                if (mode == 1)
                    b.acteur(QStringLiteral("FILM"), n);
                else if (mode == 2)
                    b.realisateur(QStringLiteral("FILM"), n);
                else
                    b.genre(QStringLiteral("FILM"), n);
            }
            // This extra name, with its counter at 0, is what the tests pick to add to the film or
            // to merge into. It also means the general list is not empty when the film has no
            // name.
            b.ligne(m.tableNoms, {{m.libelle, "Zeta, Zoé"}, {m.compteur, 0}});
        },
        QStringLiteral("FILM"));
}

void TestEditeurNoms::montre(frmARCG &f)
{
    // The runner gets the form by address and is kept in a member, so that the test can click and
    // grab through it after this call.
    m_runner = std::make_unique<cvtest::FormRunner>(&f);
    // The tests read the lists as soon as this returns, so the wait for the active window cannot
    // be dropped: the film's names are not there before activation.
    QVERIFY(QTest::qWaitForWindowActive(&f));
}

void TestEditeurNoms::legendesSelonLeMode_data()
{
    QTest::addColumn<qint16>("mode");
    QTest::addColumn<QStringList>("legendes"); // caption, Command3(0..2), Frame3, Frame4
    QTest::addColumn<bool>("prenom");
    // The cast is needed: QtTest checks each value against the type of its column, and a plain 1
    // would be an int, not a qint16.
    QTest::newRow("actors") << qint16(1)
                            << QStringList{"Modification des acteurs", "Nouvel acteur", "Modifier l'acteur",
                                           "Supprimer l'acteur", "Nom et prénom", "Acteur actif"}
                            << true;
    QTest::newRow("directors") << qint16(2)
                               << QStringList{"Modification des réalisateurs", "Nouveau réalisateur",
                                              "Modifier le réalisateur", "Supprimer le réalisateur", "Nom et prénom",
                                              "Réalisateur actif"}
                               << true;
    // A genre is a single text, so the first-name box is expected to be hidden, and the frame
    // caption is "Genre" instead of "Nom et prénom".
    QTest::newRow("genres") << qint16(4)
                            << QStringList{"Modification des genres", "Nouveau genre", "Modifier le genre",
                                           "Supprimer le genre", "Genre", "Genre actif"}
                            << false;
}

void TestEditeurNoms::legendesSelonLeMode()
{
    QFETCH(qint16, mode);
    QFETCH(QStringList, legendes);
    QFETCH(bool, prenom);
    collection(mode, {});
    frmARCG f;
    montre(f);
    QCOMPARE(Forms::text(f.control(u"lblTitle")), legendes.at(0));
    // The window title takes entry 0 of the captions, so button i is compared with entry i + 1:
    // Command3(2), the delete button, with entry 3.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Forms::text(f.control(u"Command3", i)), legendes.at(i + 1));
    QCOMPARE(Forms::text(f.control(u"Frame3")), legendes.at(4));
    QCOMPARE(Forms::text(f.control(u"Frame4")), legendes.at(5));
    QCOMPARE(Forms::isVisible(f.control(u"Text2")), prenom);
    // The count is 1 because the collection was built without film names, which leaves the one
    // extra name in the table.
    QCOMPARE(Forms::text(f.control(u"Frame2")), QStringLiteral("Liste de 1 %1").arg(ModeDeListe(mode).nom));
    // The film has no name: the general list stands on its first name.
    QCOMPARE(f.NomCourant(), QStringLiteral("Zeta, Zoé"));
    // The mode's own picture, repeated on the two lists' corners.
    static const char *const Icones[] = {"acteurs", "realisateurs", "compositeurs", "genres"};
    // Modes count from 1 and the array from 0: mode 4 reads entry 3, "genres". The third entry is
    // used by no row here, but it holds the place that keeps this index right.
    const QImage image = editeurs::IconeEditeur(QString::fromLatin1(Icones[mode - 1])).toImage();
    // Without this check, a picture that failed to load would compare equal to empty pictures in
    // the window and the test would pass for nothing.
    QVERIFY(!image.isNull());
    QCOMPARE(f.ctl<Forms::PictureBox>(u"Image3")->picture().toImage(), image);
    for (int i : {0, 1}) {
        QVERIFY(Forms::isVisible(f.control(u"Image1", i)));
        QCOMPARE(f.ctl<Forms::PictureBox>(u"Image1", i)->picture().toImage(), image);
    }
    cvtest::GardeCapture(m_runner->grab(), QStringLiteral("frmARCG_mode%1").arg(mode));
}

// Every name of the film is listed, a blank or empty field before it or not.
void TestEditeurNoms::listeDuFilmALActivation()
{
    collection(1, {QStringLiteral("Alpha, Ann"), QString(), QStringLiteral("Beta, Bob")});
    // The builder was given an empty text for the second actor, and this turns it into NULL before
    // the window reads the record. "Beta, Bob" stays in the third field and must still be found
    // beyond the gap.
    BaseFilms->execute(QStringLiteral("UPDATE movie SET acteur2 = NULL WHERE titre = 'FILM'"));
    frmARCG f;
    montre(f);
    QCOMPARE(f.NomsDuFilm(), QStringList({QStringLiteral("Alpha, Ann"), QStringLiteral("Beta, Bob")}));
    // The caption counts the names found, 2, not the fields up to the last one filled, which would
    // be 3.
    QCOMPARE(Forms::text(f.control(u"Frame1")), QStringLiteral("Liste des 2 acteurs du film"));
    QCOMPARE(f.NomCourant(), QStringLiteral("Alpha, Ann"));
    QCOMPARE(Forms::text(f.control(u"Text1")), QStringLiteral("Alpha"));
    QCOMPARE(Forms::text(f.control(u"Text2")), QStringLiteral("Ann"));
    // Called directly so that Label4 and Label5 match the current name before they are read. The
    // same call is repeated below, after another name is chosen.
    f.AfficheFilmsDuNom();
    QCOMPARE(Forms::text(f.control(u"Label5")), QStringLiteral("Ann Alpha"));
    QCOMPARE(Forms::text(f.control(u"Label4")), QStringLiteral("1 film"));
    f.ChoisitNomCourant(QStringLiteral("Zeta, Zoé"));
    f.AfficheFilmsDuNom();
    // The extra name has no film, and zero takes the singular, "0 film".
    QCOMPARE(Forms::text(f.control(u"Label4")), QStringLiteral("0 film"));
    cvtest::GardeCapture(m_runner->grab(), QStringLiteral("frmARCG_film"));
}

void TestEditeurNoms::ajoutAuFilm_data()
{
    QTest::addColumn<qint16>("mode");
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<QString>("ajout");
    QTest::addColumn<QString>("message"); // empty: added
    QTest::addColumn<QString>("titre");
    // Eight names fill the eight actor fields, so the name added next is the ninth and must be
    // refused.
    QStringList huit;
    for (int i = 1; i <= 8; ++i)
        huit << QStringLiteral("Acteur, N%1").arg(i);
    QTest::newRow("ninth actor") << qint16(1) << huit << "Zeta, Zoé" << " 8 acteurs maximum " << " Ajout d'un acteur";
    QTest::newRow("third director") << qint16(2) << QStringList{"A, B", "C, D"} << "Zeta, Zoé"
                                    << " 2 réalisateurs maximum " << " Ajout d'un réalisateur";
    // The spaces around the typed name are removed before the comparison, which makes it equal to
    // the listed one. The message quotes the trimmed name.
    QTest::newRow("same name again") << qint16(1) << QStringList{"Alpha, Ann"} << " Alpha, Ann "
                                     << " ' Alpha, Ann '  est déjà dans la liste " << " Ajout d'un acteur";
    // The film's list compares names with their case: "ALPHA, ANN" is a different name from
    // "Alpha, Ann" and is added without a question.
    QTest::newRow("same name in other letters") << qint16(1) << QStringList{"Alpha, Ann"} << "ALPHA, ANN" << ""
                                                << "";
}

void TestEditeurNoms::ajoutAuFilm()
{
    QFETCH(qint16, mode);
    QFETCH(QStringList, noms);
    QFETCH(QString, ajout);
    QFETCH(QString, message);
    QFETCH(QString, titre);
    collection(mode, noms);
    frmARCG f;
    montre(f);
    // The script must exist, with its answer ready, before the call that opens the message. When
    // no message is expected it gets no answer, and the count of questions is checked to be 0.
    Dialogues::Script script;
    if (!message.isEmpty())
        script.repond(Dialogues::vbOK);
    // AjoutAct changes its argument, so it needs a variable of its own, and `ajout` stays intact
    // for the comparisons.
    QString nom = ajout;
    f.AjoutAct(nom);
    // The trimming shows in the caller's variable even when the name is refused: " Alpha, Ann "
    // comes back as "Alpha, Ann".
    QCOMPARE(nom, ajout.trimmed());
    if (message.isEmpty()) {
        QCOMPARE(f.NomsDuFilm(), noms + QStringList{ajout});
        QCOMPARE(script.questions().size(), 0);
    } else {
        QCOMPARE(f.NomsDuFilm(), noms);
        QCOMPARE(script.questions().size(), 1);
        QCOMPARE(script.questions().first().texte, message);
        QCOMPARE(script.questions().first().titre, titre);
    }
}

// One actor removed by a double click, another added from the general list, then "Valider".
void TestEditeurNoms::confirmeEcritLeFilm()
{
    collection(1, {QStringLiteral("Alpha, Ann"), QStringLiteral("Beta, Bob")});
    frmARCG f;
    montre(f);
    auto *film = f.ctl<QListWidget>(u"List1");
    // Takes "Alpha, Ann" out of the film's list. Its record and counter are read further down,
    // after the confirmation.
    doubleClicLigne(film, film->visualItemRect(film->item(0)));
    f.ChoisitNomCourant(QStringLiteral("Zeta, Zoé"));
    auto *generale = f.ctl<QListView>(u"DBList1");
    // Choosing the name has made it the current row of the general list, so its rectangle can be
    // found from the current index, wherever the sort order puts it.
    doubleClicLigne(generale, generale->visualRect(generale->currentIndex()));
    QCOMPARE(f.NomsDuFilm(), QStringList({QStringLiteral("Beta, Bob"), QStringLiteral("Zeta, Zoé")}));
    m_runner->click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!f.isVisible());
    // The names close up: Beta moves from the second field to the first, Zeta takes the second,
    // and the third is empty. The `avec` text is rebuilt from them, first name before last name.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT acteur1, acteur2, acteur3, avec, dtmodiftxt FROM movie WHERE titre = 'FILM'")),
             Lignes({{"Beta, Bob", "Zeta, Zoé", "", "Bob Beta, Zoé Zeta", "Acteurs"}}));
    // The counters follow the change of list: Alpha goes from 1 to 0, Zeta from 0 to 1, and Beta,
    // which stayed, keeps 1. Alpha loses its film but remains in the table.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT lib_, nbf_ FROM acteur ORDER BY lib_")),
             Lignes({{"Alpha, Ann", "0"}, {"Beta, Bob", "1"}, {"Zeta, Zoé", "1"}}));
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT nom FROM listact ORDER BY nom")), Lignes({{"Beta, Bob"}, {"Zeta, Zoé"}}));
    QCOMPARE(Forms::text(m_fiche->control(u"linter")), QStringLiteral("Bob Beta, Zoé Zeta"));
    // The shared array is counted from 1: index 2 holds the film's second name.
    QCOMPARE(ActeursFilm[2], QStringLiteral("Zeta, Zoé"));
}

// The user's double click on the second name ends with the release of the button over the
// third name, which moved up under the pointer: the first name is the one selected.
void TestEditeurNoms::retraitSelectionneLePremierNom()
{
    collection(1, {QStringLiteral("Alpha, Ann"), QStringLiteral("Beta, Bob"), QStringLiteral("Gamma, Gus")});
    frmARCG f;
    montre(f);
    auto *film = f.ctl<QListWidget>(u"List1");
    // Taken before the double click, because the row is gone afterwards. The same point then lies
    // over "Gamma, Gus", which has moved up.
    const QPoint point = film->visualItemRect(film->item(1)).center();
    doubleClicLigne(film, film->visualItemRect(film->item(1)));
    QTest::mouseRelease(film->viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(f.NomsDuFilm(), QStringList({QStringLiteral("Alpha, Ann"), QStringLiteral("Gamma, Gus")}));
    // Current row, selection, active-name label, general list and entry boxes are checked one by
    // one, since each could be left on a different name.
    QCOMPARE(film->currentRow(), 0);
    QCOMPARE(film->selectedItems().size(), 1);
    QCOMPARE(film->selectedItems().first()->text(), QStringLiteral("Alpha, Ann"));
    QCOMPARE(Forms::text(f.control(u"Label6")), QStringLiteral("Alpha, Ann"));
    QCOMPARE(f.NomCourant(), QStringLiteral("Alpha, Ann"));
    QCOMPARE(Forms::text(f.control(u"Text1")), QStringLiteral("Alpha"));
    // A double click on a name that stays (a second one on the first name removes it).
    const QPoint premier = film->visualItemRect(film->item(0)).center();
    // Makes Gamma the current row first, so that the removal below takes out a row other than the
    // current one of the moment before.
    QTest::mouseClick(film->viewport(), Qt::LeftButton, {}, film->visualItemRect(film->item(1)).center());
    QCOMPARE(film->currentRow(), 1);
    QCOMPARE(Forms::text(f.control(u"Label6")), QStringLiteral("Gamma, Gus"));
    doubleClicLigne(film, film->visualItemRect(film->item(0)));
    // The release falls where Alpha was, now the row of Gamma, the one name left and so the first.
    QTest::mouseRelease(film->viewport(), Qt::LeftButton, {}, premier);
    QCOMPARE(f.NomsDuFilm(), QStringList{QStringLiteral("Gamma, Gus")});
    QCOMPARE(Forms::text(f.control(u"Label6")), QStringLiteral("Gamma, Gus"));
}

// A user's double click often moves the pointer a pixel before its button comes up: the name
// that moved under the pointer after the removal must not become the selected one, on which
// "Modifier l'acteur" would act.
void TestEditeurNoms::retraitPuisPointeurQuiBouge()
{
    collection(1, {QStringLiteral("Alpha, Ann"), QStringLiteral("Beta, Bob"), QStringLiteral("Gamma, Gus")});
    frmARCG f;
    montre(f);
    auto *film = f.ctl<QListWidget>(u"List1");
    const QPoint point = film->visualItemRect(film->item(1)).center();
    doubleClicLigne(film, film->visualItemRect(film->item(1)));
    for (const QPoint &ici : {point + QPoint(1, 0), point + QPoint(1, 1)}) {
        // Built by hand to describe a drag: no button changes during the move, but the left one is
        // reported as held. An item view can move its selection on such an event, which is the
        // case to reproduce.
        QMouseEvent bouge(QEvent::MouseMove, ici, film->viewport()->mapToGlobal(ici), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(film->viewport(), &bouge);
    }
    QTest::mouseRelease(film->viewport(), Qt::LeftButton, {}, point + QPoint(1, 1));
    QCOMPARE(f.NomsDuFilm(), QStringList({QStringLiteral("Alpha, Ann"), QStringLiteral("Gamma, Gus")}));
    QCOMPARE(film->currentRow(), 0);
    QCOMPARE(film->selectedItems().size(), 1);
    QCOMPARE(film->selectedItems().first()->text(), QStringLiteral("Alpha, Ann"));

    // The boxes hold the selected name; renaming it renames that one.
    Forms::setText(f.control(u"Text1"), QStringLiteral("Alphonse"));
    // Only Text1 was changed, so the new name joins "Alphonse" to the "Ann" already in the other
    // box. No stored name matches it, hence a single message to answer.
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    m_runner->click(QStringLiteral("Command3"), 1);
    QCOMPARE(f.NomsDuFilm(), QStringList({QStringLiteral("Alphonse, Ann"), QStringLiteral("Gamma, Gus")}));
    // Had the selection slipped, Gamma would have been renamed here. Beta is still in the table:
    // taking a name off the film's list does not delete it.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT lib_ FROM acteur ORDER BY lib_")),
             Lignes({{"Alphonse, Ann"}, {"Beta, Bob"}, {"Gamma, Gus"}, {"Zeta, Zoé"}}));
}

// A name of the film's list chosen with the arrow keys is selected as by a click.
void TestEditeurNoms::choixAuClavier()
{
    collection(1, {QStringLiteral("Alpha, Ann"), QStringLiteral("Beta, Bob"), QStringLiteral("Gamma, Gus")});
    frmARCG f;
    montre(f);
    auto *film = f.ctl<QListWidget>(u"List1");
    film->setFocus();
    // The list opens on its first row, so one press of the down key reaches the second.
    QTest::keyClick(film, Qt::Key_Down);
    QCOMPARE(film->selectedItems().first()->text(), QStringLiteral("Beta, Bob"));
    QCOMPARE(Forms::text(f.control(u"Label6")), QStringLiteral("Beta, Bob"));
    QCOMPARE(f.NomCourant(), QStringLiteral("Beta, Bob"));
    QCOMPARE(Forms::text(f.control(u"Text1")), QStringLiteral("Beta"));
    QCOMPARE(Forms::text(f.control(u"Text2")), QStringLiteral("Bob"));
    // Moved with the arrows of the window, the name stays the active one.
    m_runner->click(QStringLiteral("UpDown1"), 1);
    // UpDown1(1) moves the selected name down one place: Beta and Gamma change places, and the
    // selection follows Beta to row 2.
    QCOMPARE(f.NomsDuFilm(), QStringList({QStringLiteral("Alpha, Ann"), QStringLiteral("Gamma, Gus"), QStringLiteral("Beta, Bob")}));
    QCOMPARE(film->currentRow(), 2);
    QCOMPARE(Forms::text(f.control(u"Label6")), QStringLiteral("Beta, Bob"));
    QCOMPARE(Forms::text(f.control(u"Text1")), QStringLiteral("Beta"));
}

void TestEditeurNoms::listeVideRefuseePourLesGenres()
{
    collection(4, {QStringLiteral("Drame")});
    frmARCG f;
    montre(f);
    auto *film = f.ctl<QListWidget>(u"List1");
    doubleClicLigne(film, film->visualItemRect(film->item(0)));
    Dialogues::Script script;
    script.repond(Dialogues::vbOK);
    m_runner->click(QStringLiteral("ButtonEx1"), 0);
    // The refusal comes from the confirmation, not from the double click, which empties the list
    // without a question.
    QCOMPARE(script.questions().first().texte, QStringLiteral("Vous devez sélectionner au moins un genre"));
    QCOMPARE(script.questions().first().titre, QStringLiteral("Ajout genre"));
    // The removal existed only in the window's list, so the refused confirmation leaves the record
    // with its genre.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT genre FROM movie WHERE titre = 'FILM'")), Lignes({{"Drame"}}));
}

void TestEditeurNoms::pourLeNouveauFilm()
{
    collection(2, {});
    Forms::Form nouveau({"Newmov", "Nouveau film", 9000, 6000}, NouveauControles);
    nouveau.load();
    // The four lists share one name and differ by index. Index 2 goes with mode 2, the directors,
    // and its content must be in place before the editor opens.
    nouveau.ctl<QListWidget>(u"List1", 2)->addItems({QStringLiteral("Leone, Sergio")});
    // Set before the editor is built, like the mode. The starting names then come from the
    // new-film window: FILM itself has no director here.
    FormeAppelante = PourNouveauFilm;
    frmARCG f;
    montre(f);
    QCOMPARE(f.NomsDuFilm(), QStringList{QStringLiteral("Leone, Sergio")});
    f.ChoisitNomCourant(QStringLiteral("Zeta, Zoé"));
    QString nom = f.NomCourant();
    f.AjoutAct(nom);
    m_runner->click(QStringLiteral("ButtonEx1"), 0);
    QCOMPARE(items(nouveau.ctl<QListWidget>(u"List1", 2)),
             QStringList({QStringLiteral("Leone, Sergio"), QStringLiteral("Zeta, Zoé")}));
    // The names go back to the calling window's list, and no director link is written to the
    // database.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT count(*) FROM lstreal")), Lignes({{"0"}}));
}

void TestEditeurNoms::nouveauNom_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QStringList>("film");
    // The two boxes are joined as "Cantona, Eric", and the name enters both the general table and
    // the film's list.
    QTest::newRow("a new name") << "Cantona" << "Eric" << ""
                                << QStringList{"Alpha, Ann", "Cantona, Eric", "Zeta, Zoé"}
                                << QStringList{"Alpha, Ann", "Cantona, Eric"};
    // The general table ignores case, so nothing is inserted and the message appears. The film
    // still receives the name, in the letters typed.
    QTest::newRow("stored in other letters") << "ZETA" << "ZOÉ" << " ' ZETA, ZOÉ '  est déjà dans la liste générale "
                                             << QStringList{"Alpha, Ann", "Zeta, Zoé"}
                                             << QStringList{"Alpha, Ann", "ZETA, ZOÉ"};
    // A name that differs by its accents is refused for the table and for the film alike, and the
    // message gives the stored spelling.
    QTest::newRow("stored with accents") << "Zeta" << "Zoe"
                                         << " ' Zeta, Zoe '  est déjà dans la liste générale avec l'orthographe suivante : 'Zeta, Zoé'"
                                         << QStringList{"Alpha, Ann", "Zeta, Zoé"} << QStringList{"Alpha, Ann"};
    // Two letters with no first name are ignored without a message: neither list changes.
    QTest::newRow("too short") << "Al" << "" << "" << QStringList{"Alpha, Ann", "Zeta, Zoé"}
                               << QStringList{"Alpha, Ann"};
    // The 17 and 9 letters alone make 26, over the limit of 25 even before the comma and space are
    // counted.
    QTest::newRow("too long") << "Abcdefghijklmnopq" << "Rstuvwxyz" << " 25 caractères maximum "
                              << QStringList{"Alpha, Ann", "Zeta, Zoé"} << QStringList{"Alpha, Ann"};
}

void TestEditeurNoms::nouveauNom()
{
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(QString, message);
    QFETCH(QStringList, table);
    QFETCH(QStringList, film);
    collection(1, {QStringLiteral("Alpha, Ann")});
    frmARCG f;
    montre(f);
    Forms::setText(f.control(u"Text1"), nom);
    Forms::setText(f.control(u"Text2"), prenom);
    Dialogues::Script script;
    if (!message.isEmpty())
        script.repond(Dialogues::vbOK);
    m_runner->click(QStringLiteral("Command3"), 0);
    QCOMPARE(script.questions().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(script.questions().first().texte, message);
    QStringList stockes;
    for (const QStringList &l : cvtest::Lignes(QStringLiteral("SELECT lib_ FROM acteur ORDER BY lib_")))
        stockes << l.first();
    QCOMPARE(stockes, table);
    QCOMPARE(f.NomsDuFilm(), film);
}

// "Modifier" on a name that another name already holds: asked, then merged everywhere.
void TestEditeurNoms::fusionParLaFenetre()
{
    collection(1, {QStringLiteral("Alpha, Ann")});
    // A counter of 5 makes the addition visible: the merged name must end with 5 + 1 = 6, which
    // neither counter gives alone.
    BaseFilms->execute(QStringLiteral("UPDATE acteur SET nbf_ = 5 WHERE lib_ = 'Zeta, Zoé'"));
    frmARCG f;
    montre(f);
    Forms::setText(f.control(u"Text1"), QStringLiteral("Zeta"));
    Forms::setText(f.control(u"Text2"), QStringLiteral("Zoé"));
    Dialogues::Script script;
    // The answers are used in order: Yes to the merge, then OK to the notice of how many films are
    // updated.
    script.repond(Dialogues::vbYes).repond(Dialogues::vbOK);
    m_runner->click(QStringLiteral("Command3"), 1);
    QCOMPARE(script.questions().size(), 2);
    // The question opens with its second button as the default, so the merge is not the choice
    // offered first.
    QCOMPARE(script.questions().at(0).boutonParDefaut, 2);
    QCOMPARE(script.questions().at(1).texte,
             QStringLiteral(" ' Alpha, Ann ' est référencé dans 1 film(s). Tous les films seront mis à jour."));
    // The query has no filter: a single row proves that Alpha's record is gone and that its film
    // was added to Zeta's counter.
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT lib_, nbf_ FROM acteur")), Lignes({{"Zeta, Zoé", "6"}}));
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT acteur1, avec FROM movie WHERE titre = 'FILM'")),
             Lignes({{"Zeta, Zoé", "Zoé Zeta"}}));
    QCOMPARE(f.NomsDuFilm(), QStringList{QStringLiteral("Zeta, Zoé")});
    // The confirmation button was never clicked: a merge updates the film, the tables and the main
    // window label at once.
    QCOMPARE(Forms::text(m_fiche->control(u"linter")), QStringLiteral("Zoé Zeta"));
}

void TestEditeurNoms::nomActifApresModification_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<int>("questions");
    // A merge asks for consent and then gives its notice, two dialogs. A rename to a free name
    // gives the notice alone.
    QTest::newRow("merged into a stored director") << "Zeta" << "Zoé" << 2;
    QTest::newRow("renamed") << "Omega" << "Otto" << 1;
}

// After a merge or a rename of the film's selected director, the active-name frame names the
// kept name, as the film's list does.
void TestEditeurNoms::nomActifApresModification()
{
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(int, questions);
    collection(2, {QStringLiteral("Alpha, Ann")});
    frmARCG f;
    montre(f);
    auto *film = f.ctl<QListWidget>(u"List1");
    // The name is selected by a real click, so that Label6 already shows the old name and the test
    // can see it being replaced.
    QTest::mouseClick(film->viewport(), Qt::LeftButton, {}, film->visualItemRect(film->item(0)).center());
    QCOMPARE(Forms::text(f.control(u"Label6")), QStringLiteral("Alpha, Ann"));
    Forms::setText(f.control(u"Text1"), nom);
    Forms::setText(f.control(u"Text2"), prenom);
    Dialogues::Script script;
    if (questions == 2)
        script.repond(Dialogues::vbYes);
    script.repond(Dialogues::vbOK);
    m_runner->click(QStringLiteral("Command3"), 1);
    QCOMPARE(script.questions().size(), questions);
    const QString garde = nom + QStringLiteral(", ") + prenom;
    QCOMPARE(f.NomsDuFilm(), QStringList{garde});
    QCOMPARE(Forms::text(f.control(u"Frame4")), QStringLiteral("Réalisateur actif"));
    QCOMPARE(Forms::text(f.control(u"Label6")), garde);
    QCOMPARE(cvtest::Lignes(QStringLiteral("SELECT real FROM movie WHERE titre = 'FILM'")), Lignes({{garde}}));
}

void TestEditeurNoms::moletteSurLaListeGenerale_data()
{
    QTest::addColumn<bool>("surLaListe");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("ligne");
    // Qt counts 120 units to a notch, negative when turned towards the user: -240 is two notches,
    // two rows down. The half notch, -60, is rounded up to one row instead of being lost.
    QTest::newRow("two notches down over the list") << true << -240 << 2;
    QTest::newRow("half a notch counts one") << true << -60 << 1;
    QTest::newRow("elsewhere in the window") << false << -240 << 0;
}

// A wheel turn over the general list moves its current row by one row a notch.
void TestEditeurNoms::moletteSurLaListeGenerale()
{
    QFETCH(bool, surLaListe);
    QFETCH(int, rotation);
    QFETCH(int, ligne);
    collection(1, {});
    // With the name already in the table, these three give four rows, so a move of two rows from
    // the top cannot be cut short by the end of the list.
    for (const char *n : {"Beta, Bob", "Gamma, Guy", "Delta, Dan"})
        BaseFilms->execute(QStringLiteral("INSERT INTO acteur (lib_, nbf_) VALUES (?, 0)"), {QString::fromUtf8(n)});
    frmARCG f;
    montre(f);
    auto *generale = f.ctl<QListView>(u"DBList1");
    generale->setCurrentIndex(generale->model()->index(0, 0));
    // The list has the focus in every row of data, even when the wheel turns over the frame: the
    // widget under the pointer decides, not the focus.
    generale->setFocus();
    QWidget *cible = surLaListe ? generale->viewport() : f.control(u"Frame3");
    const QPointF local = QRectF(cible->rect()).center();
    QWheelEvent molette(local, cible->mapToGlobal(local), {}, QPoint(0, rotation), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(cible, &molette);
    QCOMPARE(generale->currentIndex().row(), ligne);
}

void TestEditeurNoms::saisieDuNom_data()
{
    QTest::addColumn<qint16>("mode");
    QTest::addColumn<QString>("frappe");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    // The first word becomes the first name and the rest the last name, each word with a capital:
    // "jean paul dupont" gives "Paul Dupont" and "Jean".
    QTest::newRow("three words") << qint16(1) << "jean paul dupont" << false << "Paul Dupont" << "Jean";
    // A single word has nothing to split, so the first name stays empty, and the trailing comma is
    // dropped.
    QTest::newRow("one word, final comma") << qint16(1) << "dupont," << false << "Dupont" << "";
    // With Ctrl held there is no split and no change of case beyond the first letter, so "dupont"
    // keeps its small d.
    QTest::newRow("kept as typed with Ctrl") << qint16(1) << "jean dupont" << true << "Jean dupont" << "";
    QTest::newRow("a genre is never split") << qint16(4) << "film noir" << false << "Film noir" << "";
}

// Typed key by key, then the box is left: the name is split and put in proper case.
void TestEditeurNoms::saisieDuNom()
{
    QFETCH(qint16, mode);
    QFETCH(QString, frappe);
    QFETCH(bool, ctrl);
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    collection(mode, {});
    frmARCG f;
    montre(f);
    auto *boite = f.ctl<QLineEdit>(u"Text1");
    boite->setFocus();
    QTest::keyClicks(boite, frappe);
    if (ctrl)
        QTest::keyPress(boite, Qt::Key_Control);
    // Ctrl is still down when the focus is asked to move and is released only afterwards.
    // Releasing it earlier would test the ordinary split.
    f.control(u"Text2")->setFocus();
    if (ctrl)
        QTest::keyRelease(boite, Qt::Key_Control);
    QCOMPARE(boite->text(), nom);
    // The genre mode hides the first-name box, so its content is not compared.
    if (mode != 4)
        QCOMPARE(Forms::text(f.control(u"Text2")), prenom);
}

// The test class is declared in a .cpp with Q_OBJECT, so the moc output has to be included below,
// after the class it refers to.
CV_TEST_MAIN(TestEditeurNoms)
#include "tst_editeurnoms.moc"
