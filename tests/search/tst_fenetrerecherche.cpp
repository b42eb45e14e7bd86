// The search window on a real base: a search from the controls, the hand-over to the main
// window, the saved criteria and their restore, the clearing, and the sort menu's re-sort.
#include "BaseRecherche.h"
#include "FenetreRecherche.h"
#include "RequeteRecherche.h"

#include "RegistreVideotheque.h"
#include "Selection.h"
#include "Videotheque.h"

#include "Ctl.h"
#include "Dialogues.h"
#include "FormRunner.h"
#include "Recordset.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTest>

#include <sqlite3.h>

#include <memory>

using namespace Videotheque;

namespace {

// The É matters for order as well as for spelling: caseSupportRemplitSesBornes expects this title
// between ALIEN and FARGO, whereas plain code point order would put it after both.
const QString ete = QStringLiteral("ÉTÉ D'AMOUR (L')");

// Drops the whole key of saved criteria and creates it anew. The global handle must be assigned
// again, because the windows and the tests read and write through it and the key it stood for has
// just been deleted.
void effaceCriteres()
{
    RegistreVideotheque::CleProduit.deleteKey(QStringLiteral("Recherche"));
    RegistreVideotheque::CleRecherche = RegistreVideotheque::CleProduit.create(QStringLiteral("Recherche"));
}

} // namespace

// Each test opens its own window through ouvre(), sets controls by name, then calls the same
// handlers the buttons run and reads the result back from the controls or from LitCriteres(). The
// base is opened once for the whole class; the key of saved criteria, NomBase, ModeSelection and
// the like are globals shared by the tests, so a test that changes one has to put it back for
// those that follow.
class TstFenetreRecherche : public QObject
{
    Q_OBJECT

    std::unique_ptr<frmrecherche> ouvre()
    {
        // The order counts: load, show, then a turn of the event loop, since the saved criteria
        // come back when the window is activated. A test that wants something restored must
        // therefore write it to the registry before this call.
        auto f = std::make_unique<frmrecherche>();
        f->load();
        f->show();
        QCoreApplication::processEvents();
        return f;
    }
    static QCheckBox *caseDe(frmrecherche &f, const char *n) { return f.ctl<QCheckBox>(QString::fromLatin1(n)); }

private Q_SLOTS:
    void initTestCase() { cvtest::OuvreBaseRecherche(); }
    void cleanupTestCase() { cvtest::FermeBaseRecherche(); }
    // Qt Test runs this before each test function and before each row of a data-driven one, so no
    // search saved by one row is restored in the next.
    void init() { effaceCriteres(); }

    void rechercheDepuisLesControles_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("attendus");
        // The word is typed in lower case and the title holds it in capitals: the search on titles
        // takes no account of letter case.
        QTest::newRow("mot du titre") << "reccletitre" << "amour" << QStringList{ete};
        QTest::newRow("réalisateur") << "recreal" << "Scott, Ridley"
                                     << QStringList{"ALIEN", "BLADE RUNNER", "GLADIATOR"};
        QTest::newRow("acteur") << "recact1" << "Weaver, Sigourney" << QStringList{"ALIEN"};
    }

    void rechercheDepuisLesControles()
    {
        QFETCH(QString, controle);
        QFETCH(QString, texte);
        QFETCH(QStringList, attendus);
        auto f = ouvre();
        // The control's name comes from the row, so one body serves a title word, a director and
        // an actor. Lists are compared in order, so the rows also fix the sort by title.
        Forms::setText(f->control(controle), texte);
        f->ButtonEx1_Click(0);
        QCOMPARE(f->TitresAffiches(), attendus);
        // The caption has three forms: one film gives "1 film sélectionné", none gives "Liste de 0
        // film sélectionné" with its singular, and three give "Liste des 3 films sélectionnés".
        QCOMPARE(Forms::text(f->control(u"SSPanel2")),
                 attendus.size() == 1 ? QStringLiteral("1 film sélectionné")
                 : attendus.isEmpty() ? QStringLiteral("Liste de 0 film sélectionné")
                                      : QStringLiteral("Liste des %1 films sélectionnés").arg(attendus.size()));
        // These buttons act on a result, such as 4 for the hand-over and 5 for the export panel.
        // They are enabled once films are listed; rechercheSansResultat checks the opposite.
        for (int i : {4, 5, 8})
            QVERIFY(Forms::isEnabled(f->control(u"ButtonEx1", i)));
    }

    // Enter in a criterion's box runs the search, as "Exécuter la recherche" does; Escape
    // presses "Fermer".
    void toucheEntreeEtEchap()
    {
        auto f = ouvre();
        // A widget gets the keyboard focus only inside the active window, so the window is made
        // active before setFocus().
        QApplication::setActiveWindow(f.get());
        auto *titre = qobject_cast<QLineEdit *>(f->control(u"reccletitre"));
        QVERIFY(titre);
        titre->setFocus();
        QTest::keyClicks(titre, QStringLiteral("amour"));
        QTest::keyClick(titre, Qt::Key_Return);
        QCOMPARE(f->TitresAffiches(), QStringList{ete});
        // Return must run the search and leave the window loaded; without this check, a Return
        // that also closed the window would make the Escape test below meaningless.
        QVERIFY(f->isLoaded());
        QTest::keyClick(titre, Qt::Key_Escape);
        QVERIFY(!f->isLoaded());
    }

    // The search window keeps no position: moved and closed, it writes none, and it opens
    // centred again.
    void aucunePositionGardee()
    {
        using namespace RegistreVideotheque;
        // The option to save window positions is turned on for the test: with it off, finding no
        // saved position would prove nothing about this window.
        const bool sauve = Videotheque::SauvePositionsFenetres;
        Videotheque::SauvePositionsFenetres = true;
        QPoint centre;
        {
            auto f = ouvre();
            centre = f->pos();
            // The shift makes a remembered position differ from the centred one, so the last
            // comparison can tell the two apart.
            f->move(centre + QPoint(40, 30));
            f->unload();
        }
        Videotheque::SauvePositionsFenetres = sauve;
        QCOMPARE(LitValeur(CleFenetrePos, QStringLiteral("frmrecherche_Top")), QString());
        QCOMPARE(LitValeur(CleFenetrePos, QStringLiteral("frmrecherche_Left")), QString());
        QCOMPARE(ouvre()->pos(), centre);
    }

    // The keys of the number and year boxes: digits pass ("0" to "9", and ":" ";" in a year),
    // anything else is dropped, Backspace included; Delete still erases. Each row: the box,
    // its text, the key, the text after.
    void touchesDesNombres_data()
    {
        QTest::addColumn<QString>("boite");
        // Index 0 is the box of the lower bound and 1 that of the upper one, as the 12 and 30
        // filled in by caseSupportRemplitSesBornes show.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("touche");
        QTest::addColumn<QString>("apres");
        QTest::newRow("DVD number, Backspace") << "NumDVD" << 0 << int(Qt::Key_Backspace) << "12";
        QTest::newRow("tape number, Backspace") << "NumK7" << 1 << int(Qt::Key_Backspace) << "12";
        QTest::newRow("Blu-Ray number, a letter") << "NUMDVDBR" << 0 << int(Qt::Key_A) << "12";
        QTest::newRow("DVD number, a digit") << "NumDVD" << 1 << int(Qt::Key_7) << "127";
        QTest::newRow("DVD number, Delete") << "NumDVD" << 0 << int(Qt::Key_Delete) << "1";
        QTest::newRow("year, Backspace") << "recan" << 0 << int(Qt::Key_Backspace) << "12";
        QTest::newRow("year, a colon") << "recan" << 1 << int(Qt::Key_Colon) << "12:";
        QTest::newRow("year, Delete") << "recan" << 1 << int(Qt::Key_Delete) << "1";
    }
    void touchesDesNombres()
    {
        QFETCH(QString, boite);
        QFETCH(int, index);
        QFETCH(int, touche);
        QFETCH(QString, apres);
        auto f = ouvre();
        // The number boxes stay disabled until their medium is ticked, and a disabled box would
        // take no key. Ticking also fills the bounds, which is why the text "12" is set
        // afterwards.
        for (const char *n : {"DVD", "K7", "DVDBR"})
            caseDe(*f, n)->setChecked(true);
        auto *e = f->ctl<QLineEdit>(boite, index);
        QVERIFY(e && e->isEnabled());
        e->setText(QStringLiteral("12"));
        e->setFocus();
        // Delete erases the character after the cursor, the others act at the end.
        e->setCursorPosition(touche == Qt::Key_Delete ? 1 : 2);
        // From "12", a Backspace let through would leave "1", so "12" unchanged shows the key was
        // dropped. Delete with the cursor at 1 removes the "2" and leaves "1"; the digit 7 at the
        // end gives "127".
        QTest::keyClick(e, Qt::Key(touche), Qt::NoModifier);
        QCOMPARE(e->text(), apres);
    }

    void rechercheSansResultat()
    {
        auto f = ouvre();
        Forms::setText(f->control(u"reccletitre"), QStringLiteral("ZZZ"));
        // The message opens inside the click handler, which returns only once it is answered, so
        // the reply has to be queued before the call.
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        f->ButtonEx1_Click(0);
        QCOMPARE(script.questions().size(), 1);
        QCOMPARE(script.questions()[0].texte, QStringLiteral("Aucun film sélectionné"));
        QVERIFY(f->TitresAffiches().isEmpty());
        for (int i : {4, 5, 8})
            QVERIFY(!Forms::isEnabled(f->control(u"ButtonEx1", i)));
    }

    void dateIllisibleRefusee()
    {
        auto f = ouvre();
        // The text has the right form but names no real day. The check made on leaving the box
        // looks at the form alone, so it is the search that must refuse this one, and it must do
        // so before any query is built.
        Forms::setText(f->control(u"Text1", 0), QStringLiteral("31/02/2020"));
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        f->ButtonEx1_Click(0);
        QCOMPARE(script.questions()[0].texte,
                 QStringLiteral("La date '31/02/2020' n'est pas une date valide (format : jj/mm/aaaa)."));
        QVERIFY(f->SQLRecherche().isEmpty());
    }

    // Leaving a date box: a text not of the form jj/mm/aaaa is told at once and the box
    // keeps the focus; the digits themselves are not judged there.
    void dateQuitteeSansSonFormat_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("refusee");
        QTest::addColumn<bool>("parLaRecherche"); // left by a click on « Exécuter la recherche »
        QTest::newRow("huit caractères") << "1/1/2000" << true << false;
        QTest::newRow("tirets") << "01-01-2000" << true << false;
        QTest::newRow("vide") << "" << true << false;
        // Two digits, two digits and four digits between slashes are enough here, even for a day
        // 99; whether the day exists is judged when the search runs.
        QTest::newRow("chiffres quelconques") << "99/99/9999" << false << false;
        // Twelve characters with the blanks, ten without them: the blanks around the date are left
        // out before its form is judged.
        QTest::newRow("blancs autour") << " 01/12/2014 " << false << false;
        QTest::newRow("tirets, clic sur la recherche") << "01-01-2000" << true << true;
    }

    void dateQuitteeSansSonFormat()
    {
        QFETCH(QString, texte);
        QFETCH(bool, refusee);
        QFETCH(bool, parLaRecherche);
        auto f = ouvre();
        f->activateWindow();
        // The test depends on real focus changes, which need an active window. The next wait makes
        // sure the date box has the focus, or leaving it would trigger nothing.
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        auto *date = f->ctl<QLineEdit>(u"Text1", 0);
        date->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), date);
        date->setText(texte);
        Dialogues::Script script;
        // A reply is queued just for the rows that expect a message; the accepted rows check below
        // that no question was asked.
        if (refusee)
            script.repond(Dialogues::vbOK);
        if (parLaRecherche) {
            // Its press and release at once: the click is over before the focus change is judged.
            QWidget *bouton = f->control(u"ButtonEx1", 0);
            QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
        } else {
            QTest::keyClick(date, Qt::Key_Tab);
        }
        // The refusal may still be waiting in the event queue after the key or the click, so the
        // queue is emptied before the message and the focus are looked at.
        QCoreApplication::processEvents();
        // The search does not run past the date refused: one message.
        QVERIFY(f->SQLRecherche().isEmpty());
        // An accepted date is silent and lets the focus go on to the next control; the checks
        // after this block concern refused dates alone.
        if (!refusee) {
            QVERIFY(script.questions().isEmpty());
            QVERIFY(QApplication::focusWidget() != date);
            return;
        }
        QCOMPARE(script.questions().size(), 1);
        QCOMPARE(script.questions()[0].texte, QStringLiteral("Format date : jj/mm/aaaa (exemple '01/12/2014')"));
        QCOMPARE(script.questions()[0].titre, QStringLiteral("Saisie du jour"));
        QCOMPARE(QApplication::focusWidget(), date);
    }

    // The bounds of the films' times of addition are read by value, once at the opening (its
    // two ends along the index of their value, one row each): a
    // 9-digit time (before 2001) is the earliest though its text sorts last, a time written
    // with a blank is read past it, and times that are no number take no part.
    void bornesDesAjouts()
    {
        // The films added below live in a transaction that is rolled back at the end, as the other
        // tests count and list the films of this same base.
        BaseFilms->beginTrans();
        // The time of addition is bound as text, so it reaches the table as written, blanks and
        // letters included. The films added share one time of change, which is why both bounds
        // read 07/07/2022 when the other option is chosen.
        const auto film = [](const char *titre, const char *ajout) {
            BaseFilms->execute(QStringLiteral("INSERT INTO movie (titre, dtajout, dtmodif) VALUES (?, ?, ?)"),
                               {QString::fromLatin1(titre), QString::fromLatin1(ajout), cvtest::Secondes(7, 7, 2022)},
                               Dao::FailOnError);
        };
        // As text, "946684800" sorts after "1900000000" because 9 comes after 1, though it is the
        // smaller number. An order by text would make this film the latest instead of the
        // earliest.
        film("AVANT 2001", "946684800");       // 01/01/2000
        // The leading blank sorts before the digits, so by text this latest film would come first.
        film("AVEC UN BLANC", " 1900000000");  // 17/03/2030
        // The empty text, "0" and "abc" all come to zero when read as numbers. Were they counted,
        // the lower bound would fall back to 1970 instead of 01/01/2000.
        film("SANS DATE", "");
        film("ZERO", "0");
        film("PAS UN NOMBRE", "abc");
        QStringList lectures; // the statements that read the films' times of addition
        // SQLite calls this function as a statement starts to run. A lambda handed to a C
        // interface can capture nothing, so the list travels through the context pointer given as
        // the last argument. The trace covers the opening of the window and is taken off right
        // after, so the reads caused by the option buttons are not counted.
        sqlite3_trace_v2(
            BaseFilms->handle(), SQLITE_TRACE_STMT,
            [](unsigned, void *l, void *p, void *) {
                const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(p)));
                if (sql.contains(QLatin1String("dtajout"), Qt::CaseInsensitive)
                    && sql.contains(QLatin1String("from movie"), Qt::CaseInsensitive))
                    static_cast<QStringList *>(l)->append(sql);
                return 0;
            },
            &lectures);
        auto f = ouvre();
        sqlite3_trace_v2(BaseFilms->handle(), 0, nullptr, nullptr);
        QCOMPARE(Forms::text(f->control(u"Text1", 0)), QStringLiteral("01/01/2000"));
        QCOMPARE(Forms::text(f->control(u"Text1", 1)), QStringLiteral("17/03/2030"));
        // Two statements, one for each end, and both with LIMIT 1: a bound is found by taking the
        // first row along an index. A read of the whole table, or a second reading during the
        // opening, fails here.
        QCOMPARE(lectures.size(), 2);
        for (const QString &sql : lectures)
            QVERIFY2(sql.contains(QLatin1String("LIMIT 1"), Qt::CaseInsensitive), qPrintable(sql));
        // The other option gives the times of change, and back again those of addition.
        f->ctl<QRadioButton>(u"Option2", 1)->setChecked(true);
        QCOMPARE(Forms::text(f->control(u"Text1", 0)), QStringLiteral("07/07/2022"));
        QCOMPARE(Forms::text(f->control(u"Text1", 1)), QStringLiteral("07/07/2022"));
        f->ctl<QRadioButton>(u"Option2", 0)->setChecked(true);
        QCOMPARE(Forms::text(f->control(u"Text1", 0)), QStringLiteral("01/01/2000"));
        QCOMPARE(Forms::text(f->control(u"Text1", 1)), QStringLiteral("17/03/2030"));
        // The window goes before the rollback, so nothing it may still hold open on the base is
        // reading rows that are about to disappear.
        f.reset();
        BaseFilms->rollback();
    }

    void caseSupportRemplitSesBornes()
    {
        auto f = ouvre();
        QVERIFY(!Forms::isEnabled(f->control(u"NumDVD", 0)));
        caseDe(*f, "DVD")->setChecked(true);
        QVERIFY(Forms::isEnabled(f->control(u"NumDVD", 0)));
        QCOMPARE(Forms::text(f->control(u"NumDVD", 0)), QStringLiteral("12"));
        QCOMPARE(Forms::text(f->control(u"NumDVD", 1)), QStringLiteral("30"));
        // The tag keeps the bound as it was filled in from the base. Comparing the box with its
        // tag tells a bound the user changed from one left alone: 30 against 30 is no criterion,
        // while the 15 typed over 12 in criteresSauvesAllerRetour is one.
        QCOMPARE(Forms::tag(f->control(u"NumDVD", 1)), QStringLiteral("30"));
        // Bounds left as filled take no part; the search finds every DVD film.
        f->ButtonEx1_Click(0);
        QCOMPARE(f->TitresAffiches(), (QStringList{"ALIEN", ete, "FARGO"}));
        // Unticking puts the rating slider back.
        f->ctl<QSlider>(u"Slider1")->setValue(7);
        QCOMPARE(Forms::text(f->control(u"Label15")), QStringLiteral("7/10"));
        caseDe(*f, "DVD")->setChecked(false);
        QCOMPARE(f->ctl<QSlider>(u"Slider1")->value(), 0);
        QVERIFY(Forms::text(f->control(u"Label15")).isEmpty());
    }

    void selectionRemiseALaFenetrePrincipale()
    {
        auto f = ouvre();
        caseDe(*f, "FilmsVu")->setChecked(true);
        f->ButtonEx1_Click(0);
        // Button 4 hands the result over through globals: the mode, the flag asking for the
        // selection to be read again, the number of films, and the first title as the current
        // film.
        f->ButtonEx1_Click(4);
        QVERIFY(RelireSelection);
        QCOMPARE(ModeSelection, SelectionRecherche);
        QCOMPARE(TitreEnCours, QStringLiteral("ALIEN"));
        QCOMPARE(NbFilmsSelection, 2L);
        // The main window opens its selection from the query and its bound values.
        RsSelection.reset();
        OuvreSelectionFilms();
        QVERIFY(RsSelection);
        QCOMPARE(NbFilmsSelection, 2L);
        // Back to the full selection, so the tests that follow do not start from this search.
        ModeSelection = SelectionTous;
        RelireSelection = false;
    }

    void nouvelleRechercheVideTout()
    {
        auto f = ouvre();
        for (const char *n : {"BaLocale", "BaYoutube", "FilmsVu", "Wav"})
            caseDe(*f, n)->setChecked(true);
        caseDe(*f, "DVDBR")->setChecked(true);
        caseDe(*f, "DVDHD")->setChecked(true);
        // The boxes that survive a new search, named once because they are ticked here and checked
        // again after the clearing.
        const char *const gardees[] = {"DVDBR3D", "DVDBRPal", "DVDBRNtsc", "DVDHDPal", "DVDHDNtsc"};
        for (const char *n : gardees)
            caseDe(*f, n)->setChecked(true);
        caseDe(*f, "DVDBR4K")->setChecked(true);
        Forms::setText(f->control(u"recreal"), QStringLiteral("Scott, Ridley"));
        f->AffichePays(QStringLiteral("France"), QStringLiteral("FRA"));
        f->ButtonEx1_Click(3); // nothing saved: no question
        // The criteria are read once after the clearing, and the checks below share this snapshot.
        const Recherche::Criteres c = f->LitCriteres();
        // « Locale », « YouTube », 3D and the Pal/Ntsc boxes of the two high-definition panels
        // keep their state; the other boxes are cleared.
        QVERIFY(c.baLocale && c.baYoutube);
        QVERIFY(!c.vus && !c.wav && !c.dvdbr && !c.dvdhd);
        QVERIFY(!c.disqueBr.en4K);
        for (const char *n : gardees)
            QVERIFY2(caseDe(*f, n)->isChecked(), n);
        QVERIFY(c.disqueBr.en3D && c.disqueBr.pal && c.disqueBr.ntsc && c.disqueHd.pal && c.disqueHd.ntsc);
        // Unticked: the whole panel is off again, the kept boxes with it.
        QVERIFY(!caseDe(*f, "DVDBR3D")->isEnabled() && !caseDe(*f, "DVDHDPal")->isEnabled());
        QVERIFY(c.real1.isEmpty());
        QVERIFY(c.pays[0].isEmpty());
        QVERIFY(!Forms::isVisible(f->control(u"lblPays", 1)));
    }

    void nouvelleRechercheVideChaqueControle()
    {
        // Every control of the criteria set, then cleared: the search is the one of a window
        // just opened, so no criterion outlives the clearing.
        const Recherche::Requete vierge = Recherche::ConstruitRequete(ouvre()->LitCriteres());
        auto f = ouvre();
        // The controls are found by type rather than by name, so a criterion added to the window
        // later is covered without touching this test.
        for (auto *c : f->findChildren<QCheckBox *>())
            c->setChecked(true);
        caseDe(*f, "FilmsAvecAffiche")->setChecked(false); // ticks "Sans Affiches"
        for (auto *l : f->findChildren<QListWidget *>()) {
            // Items are both ticked and selected, so a list is filled whether its criterion is
            // read from the ticks or from the selection.
            for (int i = 0; i < l->count(); ++i) {
                l->item(i)->setCheckState(Qt::Checked);
                l->item(i)->setSelected(true);
            }
        }
        // The last entry is taken as a real choice. An empty combo gives index -1, which leaves it
        // with no choice.
        for (auto *c : f->findChildren<QComboBox *>())
            c->setCurrentIndex(c->count() - 1);
        for (auto *s : f->findChildren<QSlider *>())
            s->setValue(5);
        f->ctl<QSpinBox>(u"UpDown1")->setValue(3);
        for (auto *e : f->findChildren<QLineEdit *>()) {
            const QString nom = e->objectName();
            // The text must suit the box: a readable date for Text1, digits for numbers and years,
            // any text elsewhere. Letter case is ignored for "Num" because of names such as
            // NUMDVDBR.
            e->setText(nom.startsWith(QLatin1String("Text1")) ? QStringLiteral("01/01/2020")
                       : nom.startsWith(QLatin1String("Num"), Qt::CaseInsensitive) || nom.startsWith(QLatin1String("recan"))
                           ? QStringLiteral("1990")
                           : QStringLiteral("X"));
        }
        f->AffichePays(QStringLiteral("France"), QStringLiteral("FRA"));
        // Shows that the filling above really changed the query; without it, the equality at the
        // end could hold with nothing ever set.
        QVERIFY(Recherche::ConstruitRequete(f->LitCriteres()).sql != vierge.sql);
        f->ButtonEx1_Click(3); // nothing saved: no question
        // The 3D and Pal/Ntsc boxes outlive the clearing but count for nothing while their
        // panel is off.
        for (const char *n : {"DVDBR3D", "DVDBRPal", "DVDBRNtsc", "DVDHDPal", "DVDHDNtsc"})
            QVERIFY2(caseDe(*f, n)->isChecked(), n);
        // « Locale » and « YouTube » outlive the clearing by design: unticked by hand here.
        for (const char *n : {"BaLocale", "BaYoutube"}) {
            QVERIFY(caseDe(*f, n)->isChecked());
            caseDe(*f, n)->setChecked(false);
        }
        const Recherche::Requete r = Recherche::ConstruitRequete(f->LitCriteres());
        QCOMPARE(r.sql, vierge.sql);
        QCOMPARE(r.parametres.size(), vierge.parametres.size());
    }

    void criteresSauvesAllerRetour()
    {
        auto f = ouvre();
        Forms::setText(f->control(u"recreal"), QStringLiteral("Scott, Ridley"));
        Forms::setText(f->control(u"recan", 0), QStringLiteral("1970"));
        caseDe(*f, "FilmsVu")->setChecked(true);
        // The box is ticked before the rating and the lower number are set, because ticking fills
        // the bounds from the base and would write over the 15.
        caseDe(*f, "DVD")->setChecked(true);
        f->ctl<QListWidget>(u"List8")->item(1)->setCheckState(Qt::Checked);
        f->ctl<QListWidget>(u"List8")->item(13)->setCheckState(Qt::Checked);
        f->ctl<QComboBox>(u"DvdZone")->setCurrentIndex(2);
        f->ctl<QSlider>(u"Slider1")->setValue(7);
        Forms::setText(f->control(u"NumDVD", 0), QStringLiteral("15"));
        caseDe(*f, "K7")->setChecked(true);
        f->ctl<QListWidget>(u"List1")->item(0)->setCheckState(Qt::Checked);
        f->ctl<QListWidget>(u"List1")->item(5)->setCheckState(Qt::Checked);
        f->AffichePays(QStringLiteral("Etats-Unis"), QStringLiteral("USA"));
        f->ctl<QComboBox>(u"ComboPg")->setCurrentIndex(3);
        f->TrieResultat(QStringLiteral("Tri par Années DESC"));
        const Recherche::Criteres avant = f->LitCriteres();
        f->SauveInfosRecherche();
        // Ticked languages are saved as two-digit positions run together: items 1 and 13 give "01"
        // and "13", so "0113". The tape formats below take one digit each: items 0 and 5 give
        // "05".
        QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleRecherche, QStringLiteral("DVD Langues")),
                 QStringLiteral("0113"));
        QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleRecherche, QStringLiteral("K7 Format")),
                 QStringLiteral("05"));

        auto g = ouvre(); // its activation restores
        const Recherche::Criteres apres = g->LitCriteres();
        QCOMPARE(apres.real1, avant.real1);
        QCOMPARE(apres.anneeDe, avant.anneeDe);
        QCOMPARE(apres.vus, true);
        QCOMPARE(apres.dvd, true);
        QCOMPARE(apres.disqueDvd.langues, (QList<int>{1, 13}));
        QCOMPARE(apres.disqueDvd.zone, avant.disqueDvd.zone);
        QCOMPARE(apres.disqueDvd.note, std::optional<int>(7));
        QCOMPARE(apres.disqueDvd.numeros.bas, QStringLiteral("15"));
        QVERIFY(apres.disqueDvd.numeros.active()); // the tags keep the base's bounds
        QCOMPARE(apres.bande.formats, (QList<int>{0, 5}));
        QCOMPARE(apres.pays[0], QStringLiteral("USA"));
        QCOMPARE(apres.pg, 3);
        QCOMPARE(int(apres.tri), int(Recherche::Tri::AnneeDesc));
        QCOMPARE(Forms::text(g->control(u"Label3")), QStringLiteral("Critères de Recherche (restaurés)"));
    }

    void criteresDUneAutreBase()
    {
        {
            // Saved under the base's present name, and the window is closed before that name
            // changes.
            auto f = ouvre();
            Forms::setText(f->control(u"recreal"), QStringLiteral("Scott, Ridley"));
            f->SauveInfosRecherche();
        }
        const QString nom = NomBase;
        // The saved criteria remember the base they belong to. "recherche" against "Recherche" is
        // another base, so nothing is restored, and the question asked by the clearing names the
        // saved base, not the current one.
        NomBase = QStringLiteral("recherche"); // letter case counts
        auto g = ouvre();
        QVERIFY(g->LitCriteres().real1.isEmpty());
        Dialogues::Script script;
        script.repond(Dialogues::vbNo);
        g->ButtonEx1_Click(3);
        QCOMPARE(script.questions()[0].texte,
                 QStringLiteral("Voulez-vous, aussi, supprimer les critères de recherche sauvegardés pour la base : "
                                "Recherche ?"));
        // The name is shared by the tests, so it is put back.
        NomBase = nom;
    }

    void valeursSauveesInvalides_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("valeur");
        QTest::newRow("case non numérique") << "Vu" << "oui";
        QTest::newRow("case hors bornes") << "DVD" << "7";
        // Languages are read two characters at a time: "0x" is no number and 99 is beyond the
        // list, so neither ticks anything. In the next row, "9" is beyond the tape formats and "z"
        // is no digit.
        QTest::newRow("codes hors liste") << "DVD Langues" << "0x99";
        QTest::newRow("code de bande hors liste") << "K7 Format" << "9z";
        QTest::newRow("entrée inconnue") << "PG" << "Interdit aux martiens";
        QTest::newRow("note technique hors bornes") << "DVD NoteTechnique" << "42";
        QTest::newRow("notation illisible") << "Note" << "cinq";
        QTest::newRow("tri inconnu") << "Tri" << "9";
    }

    void valeursSauveesInvalides()
    {
        QFETCH(QString, nom);
        QFETCH(QString, valeur);
        {
            auto f = ouvre();
            // A complete and valid set is saved first, then one entry is overwritten, so the row's
            // value is the single thing wrong when the next window restores.
            f->SauveInfosRecherche();
        }
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleRecherche, nom, valeur);
        auto g = ouvre();
        const Recherche::Criteres c = g->LitCriteres();
        // The same checks serve the eight rows: whichever entry is damaged, the window opens with
        // its default criteria, with -1 for no choice of PG and the sort by title.
        QVERIFY(!c.vus && !c.dvd);
        QVERIFY(c.disqueDvd.langues.isEmpty() && c.bande.formats.isEmpty());
        QCOMPARE(c.pg, -1);
        QVERIFY(!c.disqueDvd.note);
        QVERIFY(c.note.isEmpty() || c.note == QLatin1String("0"));
        QCOMPARE(int(c.tri), int(Recherche::Tri::Titre));
    }

    void triDuResultat_data()
    {
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QStringList>("attendus");
        QTest::newRow("années descendantes") << "Tri par Années DESC" << QStringList{"GLADIATOR", "BLADE RUNNER", "ALIEN"};
        QTest::newRow("années ascendantes") << "Tri par Années ASC" << QStringList{"ALIEN", "BLADE RUNNER", "GLADIATOR"};
        // An unknown label leaves the order by title. These three films also come in that order by
        // ascending year, so it is the descending row that shows the list really moving.
        QTest::newRow("libellé inconnu") << "Tri par Durée" << QStringList{"ALIEN", "BLADE RUNNER", "GLADIATOR"};
    }

    void triDuResultat()
    {
        QFETCH(QString, libelle);
        QFETCH(QStringList, attendus);
        auto f = ouvre();
        Forms::setText(f->control(u"recreal"), QStringLiteral("Scott, Ridley"));
        f->ButtonEx1_Click(0);
        // The sort is asked for after the search, with no second search: the result already shown
        // is put in the new order and its count stays the same.
        f->TrieResultat(libelle);
        // The first film of the new order is the one selected.
        auto *liste = f->ctl<QListView>(u"DBList1");
        QCOMPARE(liste->currentIndex().row(), 0);
        QCOMPARE(liste->selectionModel()->selectedIndexes(), QModelIndexList{liste->currentIndex()});
        QCOMPARE(liste->currentIndex().data().toString(), attendus.first());
        QCOMPARE(f->TitresAffiches(), attendus);
        QCOMPARE(Forms::text(f->control(u"SSPanel2")), QStringLiteral("Liste des 3 films sélectionnés"));
    }

    void resultatGardeApresUnMessage()
    {
        // A box of the window's own (a message, a file chooser) closes: the window is active
        // again, with its criteria and its result, which an export then reads.
        auto f = ouvre();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        Forms::setText(f->control(u"recreal"), QStringLiteral("Scott, Ridley"));
        f->ButtonEx1_Click(0);
        // Registered before the message is opened, since MsgBox() holds the test until the box is
        // closed. A real box is wanted here, not a scripted answer, because it is its closing that
        // activates the window again.
        cvtest::FormRunner::whenModal([](QWidget *boite) { boite->close(); });
        Dialogues::MsgBox(QStringLiteral("Message"), Dialogues::vbOKOnly, QStringLiteral("Titre"));
        QCOMPARE(Forms::text(f->control(u"recreal")), QStringLiteral("Scott, Ridley"));
        QCOMPARE(f->TitresAffiches(), (QStringList{"ALIEN", "BLADE RUNNER", "GLADIATOR"}));
    }

    // Every item of every tab's lists reads whole: on its line, or on two where the tab is too
    // narrow for its lists side by side; none is shortened with an ellipsis.
    void elementsDesListesEntiers()
    {
        auto f = ouvre();
        QStringList coupes;
        for (int o = 0; o < 6; ++o) {
            // A tab's lists have their final size once the tab is shown and its events are
            // handled; measured earlier, the widths would mean nothing.
            f->ctl<QTabBar>(u"SSTab1")->setCurrentIndex(o);
            QCoreApplication::processEvents();
            for (auto *l : f->control(u"Onglet", o)->findChildren<QListWidget *>()) {
                l->setEnabled(true);
                for (int i = 0; i < l->count(); ++i) {
                    QListWidgetItem *item = l->item(i);
                    l->scrollToItem(item);
                    // The item is described by hand as the view would describe it to its style.
                    // The tick box counts: it takes room from the text, so it is declared for the
                    // items that have one.
                    QStyleOptionViewItem option;
                    option.initFrom(l);
                    option.rect = l->visualItemRect(item);
                    option.features = l->wordWrap() ? QStyleOptionViewItem::WrapText : QStyleOptionViewItem::None;
                    if (item->data(Qt::CheckStateRole).isValid())
                        option.features |= QStyleOptionViewItem::HasCheckIndicator;
                    option.features |= QStyleOptionViewItem::HasDisplay;
                    option.text = item->text();
                    option.font = l->font();
                    option.fontMetrics = l->fontMetrics();
                    const QRect zone = l->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, l);
                    // Item views keep this margin on both sides of the text. With a frame margin
                    // of 2 it comes to 3, and a zone 100 wide leaves 94 for the words.
                    const int marge = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
                    const QRect utile = zone.adjusted(marge, 0, -marge, 0);
                    // The height of 10000 leaves the wrapped text free to take as many lines as it
                    // needs; the height found is then compared with the real one.
                    const QRect besoin = l->fontMetrics().boundingRect(
                        QRect(0, 0, utile.width(), 10000), int(Qt::AlignLeft | Qt::TextWordWrap), item->text());
                    // Either the text fits on one line, or the list wraps and both sizes fit. The
                    // width is tested again when wrapping because a single long word cannot be
                    // broken and may still stick out.
                    const bool tient = l->fontMetrics().horizontalAdvance(item->text()) <= utile.width()
                                       || (l->wordWrap() && besoin.width() <= utile.width() && besoin.height() <= zone.height());
                    if (!tient)
                        coupes << l->objectName() + QStringLiteral(": ") + item->text();
                }
            }
        }
        QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(QStringLiteral(" | "))));
    }

    void legendesEntieres()
    {
        auto f = ouvre();
        // The window as a search leaves it, its export panel open.
        f->ButtonEx1_Click(0);
        f->ButtonEx1_Click(5);
        const QStringList coupes = cvtest::TextesCoupes(f.get());
        QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(QStringLiteral(" | "))));
    }

    void capture()
    {
        // Takes two pictures and compares nothing: the window with a result, then the Blu-ray tab
        // with its box ticked so that its panel shows enabled.
        auto f = ouvre();
        caseDe(*f, "DVD")->setChecked(true);
        Forms::setText(f->control(u"recreal"), QStringLiteral("Scott, Ridley"));
        f->ButtonEx1_Click(0);
        cvtest::FormRunner runner(f.get(), false);
        runner.saveScreenshot(QStringLiteral(CV_CAPTURES_DIR) + QStringLiteral("/frmrecherche.png"));
        f->ctl<QTabBar>(u"SSTab1")->setCurrentIndex(1);
        caseDe(*f, "DVDBR")->setChecked(true);
        runner.saveScreenshot(QStringLiteral(CV_CAPTURES_DIR) + QStringLiteral("/frmrecherche_bluray.png"));
    }
};

// Supplies the program's entry point. The class is declared in a .cpp and uses Q_OBJECT, so the
// generated moc code is included after it, where the full class is known.
CV_TEST_MAIN(TstFenetreRecherche)
#include "tst_fenetrerecherche.moc"
