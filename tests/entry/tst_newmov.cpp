// The new-film window as a user drives it: the entry rules, the save, the duplicate, the tab
// change, the look-up of a typed title with the copy of a found film, and the posters it
// downloads.
#include "Base.h"
#include "Ctl.h"
#include "BaseBuilder.h"
#include "Dialogues.h"
#include "Fenetres.h"
#include "FicheEtat.h"
#include "FormRunner.h"
#include "Form2Etat.h"
#include "HttpServer.h"
#include "Newmov.h"
#include "Ouvreur.h"
#include "PageWeb.h"
#include "RegistreVideotheque.h"
#include "ServicesWeb.h"
#include "TestMain.h"
#include "Telechargement.h"
#include "Videotheque.h"

#include <QCheckBox>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest>

using namespace Videotheque;

namespace {

// A step of a row of the entry-rule table: type into a box ("ltitre=text"), press a key
// ("ltitre:Backspace"), leave the focused box for another ("->lduree"), click a box ("!Check5").
using Etapes = QStringList;

// Keeps the texts in the order the messages were asked, so one comparison against an expected list
// checks their number, order and wording together. Comparing with an empty list proves that no
// message came up.
QStringList textes(const QList<Dialogues::Question> &questions)
{
    QStringList t;
    for (const auto &q : questions)
        t << q.texte;
    return t;
}

// The file format follows the suffix of the path, so the same helper writes the .bmp, .jpg and
// .png pictures. A failed QVERIFY returns from this helper alone: the test is marked as failed,
// but the calling function goes on.
void ecritImage(const QString &chemin, QColor couleur = Qt::darkCyan)
{
    // QImage leaves its pixels uninitialised, so the fill is needed before saving.
    QImage i(QSize(200, 300), QImage::Format_RGB32);
    i.fill(couleur);
    QVERIFY(i.save(chemin));
}

// Builds in memory the body that the test server sends as a poster. There is no file name to tell
// the format from, hence the explicit "JPG" on save.
QByteArray imageJpeg()
{
    QImage i(QSize(120, 180), QImage::Format_RGB32);
    i.fill(Qt::darkRed);
    QByteArray octets;
    QBuffer b(&octets);
    b.open(QIODevice::WriteOnly);
    i.save(&b, "JPG");
    return octets;
}

} // namespace

// Drives one real window per test. The window works on program-wide globals (open base, current
// record, calling mode, selection mode), so init puts the main ones back to a known state before
// every test and every data row, and cleanup takes the window and the base down again. A test that
// needs another start value must set it before ouvre().
class TestNewmov : public QObject
{
    Q_OBJECT

    std::unique_ptr<Newmov::Fenetre> m_fenetre;
    // Holds a raw pointer to the window. Being declared after m_fenetre it is destroyed first, the
    // same order ferme() follows.
    std::unique_ptr<cvtest::FormRunner> m_runner;

    // Both accessors dereference without a check, so they may be used between ouvre() and ferme()
    // and not outside.
    Newmov::Fenetre &f() { return *m_fenetre; }
    cvtest::FormRunner &r() { return *m_runner; }
    // The index picks one control of an array sharing a name, as in texte("Limg1", 0); the default
    // -1 goes with names that stand alone, such as "ltitre".
    QString texte(const char *nom, int index = -1) { return Forms::text(f().control(nom, index)); }
    // Reads one of the List1 boxes from top to bottom. In the tests index 1 holds the actors, 2
    // the directors and 4 the genres.
    QStringList liste(int i)
    {
        QStringList e;
        auto *l = f().ctl<QListWidget>(u"List1", i);
        for (int k = 0; k < l->count(); ++k)
            e << l->item(k)->text();
        return e;
    }
    // Tells presence, not a count: the result is 1 even if several rows carry the title. The title
    // goes in as a bound parameter, so quotes or brackets in it need no escaping.
    long films(const QString &titre)
    {
        auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT * FROM movie WHERE titre = ?"),
                                           Dao::RecordsetType::Snapshot, {cv::Value(titre)});
        return rs->eof() ? 0 : 1;
    }

    // Opens the window in the given calling mode: 2 for a new film, 3 for a duplicate.
    // FormeAppelante has to be set before the constructor runs, because the duplicate's fields are
    // expected to be filled as soon as this returns.
    void ouvre(qint16 mode = 2)
    {
        FormeAppelante = mode;
        m_fenetre = std::make_unique<Newmov::Fenetre>();
        m_runner = std::make_unique<cvtest::FormRunner>(m_fenetre.get());
        // Qt gives keyboard focus to widgets of the active window, and the entry rules depend on
        // boxes gaining and losing it. Waiting here keeps the first typed key from arriving before
        // the window is active.
        QApplication::setActiveWindow(m_fenetre.get());
        m_fenetre->activateWindow();
        QTRY_VERIFY(m_fenetre->isActiveWindow());
    }

    // Can be called at any point and more than once: a test may have closed the window by its own
    // button, may call this itself before cleanup does, or may have failed before opening
    // anything. The runner goes before the window it points to.
    void ferme()
    {
        if (m_fenetre && m_fenetre->isLoaded())
            m_fenetre->unload();
        m_runner.reset();
        m_fenetre.reset();
    }

    // Types key by key, accented letters included.
    void tape(const QString &nom, const QString &texte)
    {
        // The check comes before setFocus so that a misspelt control name fails with that name
        // instead of a null dereference.
        QWidget *w = r().find(nom);
        QVERIFY2(w, qPrintable(nom));
        w->setFocus();
        for (const QChar c : texte) {
            // keyClick on a char maps ASCII characters to key codes, which does not serve for
            // accented letters. Those are sent as an unknown key carrying its text. For "dîner",
            // d, n, e and r take the first branch and î the second.
            if (c.unicode() < 128)
                QTest::keyClick(w, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Runs the steps in order, telling them apart by their form. The key forms are tested before
    // the typing form, so a text to type must not contain ":Backspace" or ":Enter", nor may a step
    // for typing begin with "->" or "!".
    void etapes(const Etapes &liste)
    {
        for (const QString &e : liste) {
            if (e.startsWith(QLatin1String("->"))) {
                f().control(e.mid(2))->setFocus();
            } else if (e.startsWith(QLatin1Char('!'))) {
                r().click(e.mid(1));
            } else if (e.contains(QLatin1String(":Backspace"))) {
                r().key(e.section(QLatin1Char(':'), 0, 0), Qt::Key_Backspace);
            } else if (e.contains(QLatin1String(":Enter"))) {
                r().key(e.section(QLatin1Char(':'), 0, 0), Qt::Key_Return);
            } else {
                // The text is everything after the first '=', further signs included: "ltitre=a=b"
                // types "a=b" into ltitre. Spaces are kept, which the rows on trimming rely on.
                tape(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
            }
            // Lets whatever a focus change or a click has queued run before the next step, as it
            // would between two actions of a user.
            QApplication::processEvents();
        }
    }

private Q_SLOTS:
    // Runs once, before the first init. The registry keys are opened first because init writes
    // settings through them for every test; the folders and the two pictures made here then serve
    // the whole run.
    void initTestCase()
    {
        QCOMPARE(RegistreVideotheque::OuvreCles(), 1);
        RepData = cvtest::DossierDonnees();
        FichierBase = QStringLiteral("BDD_Active.mdb");
        RepImages = cvtest::DossierDonnees(QStringLiteral("Images"));
        RepUtilisateur = cvtest::DossierDonnees(QStringLiteral("Utilisateur"));
        BruitageActif = false;
        ecritImage(RepImages + QStringLiteral("movet.bmp"), Qt::gray);
        ecritImage(RepImages + QStringLiteral("collection.jpg"));
        // The second base, searched and copied from by the look-up tests. Its ALIEN has a director
        // while the ALIEN of the active base has none, which lets copieNomExistant tell where the
        // copied data came from.
        cvtest::BaseBuilder(RepData + QStringLiteral("BDD_Autre.mdb"))
            .film(QStringLiteral("GRAND BLEU (LE)"),
                  {{"real", cv::Value("Besson, Luc")}, {"titre_vo", cv::Value("Le Grand Bleu")}, {"annee", cv::Value("1988")}, {"genre", cv::Value("Aventure")},
                   {"pays", cv::Value("FRA")}, {"acteur1", cv::Value("Reno, Jean")}, {"affiche", cv::Value("collection.jpg")}})
            .film(QStringLiteral("ALIEN"), {{"real", cv::Value("Scott, Ridley")}});
        // Takes the place of the support chooser and writes down the title of the record that is
        // current when it is opened. After a save answered with Yes, TitreEnCours therefore reads
        // "<chooser:NOUVEAU FILM>", which proves both the opening and the record it was opened on.
        EnregistreFenetre(QStringLiteral("FrmChoixSup"), [] { TitreEnCours = QStringLiteral("<chooser:") +
                                                                  RsFilms->value(QStringLiteral("titre")).toString() + '>'; });
    }

    // Runs before each test and each data row and rebuilds the active base, so films saved by one
    // test are not seen by the next. Tests count on exactly two films being there.
    void init()
    {
        FermeBase();
        {
            // The inner block ends the builder before the same file is opened for the test.
            // VISITEURS (LES) gets the larger dtajout, 1000000000 against 900000000, which makes
            // it the most recent film and the first one shown in Combo1.
            cvtest::BaseBuilder b(RepData + FichierBase);
            b.film(QStringLiteral("ALIEN"), {{"dtajout", cv::Value("900000000")}})
                .film(QStringLiteral("VISITEURS (LES)"),
                      {{"real", cv::Value("Poiré, Jean-Marie")}, {"titre_vo", cv::Value("THE VISITORS")},
                       {"annee", cv::Value("1993")}, {"duree", cv::Value("107")}, {"pays", cv::Value("FRA")},
                       {"acteur1", cv::Value("Reno, Jean")}, {"dtajout", cv::Value("1000000000")}})
                .pays(QStringLiteral("ALIEN"), QStringLiteral("FRA"), QStringLiteral("France"));
        }
        BaseFilms = Dao::Database::open(RepData + FichierBase);
        RsFilms = BaseFilms->openRecordset(QStringLiteral("movie"));
        RsFilms->setIndex(QStringLiteral("titre"));
        // Leaves ALIEN as the current record. The save test relies on it: after an answer of No,
        // RsFilms must still stand on ALIEN.
        RsFilms->seek(QStringLiteral("="), {cv::Value("ALIEN")});
        // Clicks on the option boxes change these settings, which outlive the window, so without
        // this reset a row that clicks Check5 would alter the start of the rows after it.
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Articles"), QStringLiteral("0"));
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Ajout année"), QStringLiteral("0"));
        AfficheTelechargee = false;
        ModeSelection = SelectionTous;
    }

    // Also runs after a failed test. The window goes first, as it works on the base that is closed
    // next.
    void cleanup()
    {
        ferme();
        FermeBase();
    }

    // Each row gives the steps, the box to read at the end, its expected text and the exact list
    // of messages on the way. An empty list is a check too: the row fails if a message appears.
    void reglesDeSaisie_data()
    {
        QTest::addColumn<Etapes>("etapes");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<QStringList>("messages");
        const QString existe = QStringLiteral("' existe déjà dans la base de données");
        // The keys turn to capitals while typed, giving "LE DÎNER"; leaving the box then moves the
        // article behind, giving "DÎNER (LE)".
        QTest::newRow("capitals, article moved on leaving")
            << Etapes{"ltitre=le dîner", "->lduree"} << "ltitre" << "DÎNER (LE)" << QStringList{};
        QTest::newRow("article option keeps the title as typed")
            << Etapes{"!Check3", "ltitre=le dîner", "->lduree"} << "ltitre" << "LE DÎNER" << QStringList{};
        // Here the option is clicked after the article has moved, and the title already in the box
        // must be turned back at once, without the box being left again.
        QTest::newRow("article option given back")
            << Etapes{"ltitre=le dîner", "->lduree", "!Check3"} << "ltitre" << "LE DÎNER" << QStringList{};
        // The braces hold a count and a value: two copies of the message, one for '+' and one for
        // '&'. The refused keys leave nothing in the box, so a, b and c join up.
        QTest::newRow("+ and & refused")
            << Etapes{"ltitre=a+b&c"} << "ltitre" << "ABC"
            << QStringList{2, QStringLiteral("Les caractères +& sont interdits dans le titre du film.")};
        // Unlike '+' and '&', the brace can be typed: the message comes on leaving, and the title
        // keeps it as "A{B".
        QTest::newRow("brace refused on leaving")
            << Etapes{"ltitre=a{b", "->lduree"} << "ltitre" << "A{B"
            << QStringList{QStringLiteral(" le caractère '{' est interdit dans le titre du film !!")};
        // The comparison is made on the stored form: "les visiteurs" becomes "VISITEURS (LES)",
        // which is in the base, and the message quotes that form.
        QTest::newRow("existing title, any case")
            << Etapes{"ltitre=les visiteurs", "->lduree"} << "ltitre" << "VISITEURS (LES)"
            << QStringList{QStringLiteral("'VISITEURS (LES)") + existe};
        QTest::newRow("year takes digits only")
            << Etapes{"lannee=19a9%7.'"} << "lannee" << "1997" << QStringList{};
        QTest::newRow("duration takes digits only, Backspace works")
            << Etapes{"lduree=1x20", "lduree:Backspace"} << "lduree" << "12" << QStringList{};
        QTest::newRow("year of three digits")
            << Etapes{"lannee=199", "->lduree"} << "lannee" << "199"
            << QStringList{QStringLiteral("L'année doit être sur 4 chiffres.")};
        // The year box is left twice with the same year; the second time must not make "TITANIC
        // (1997) (1997)".
        QTest::newRow("year suffix once")
            << Etapes{"!Check5", "ltitre=titanic", "->lannee", "lannee=1997", "->lduree", "->lannee", "->lduree"}
            << "ltitre" << "TITANIC (1997)" << QStringList{};
        // Backspace turns 1997 into 199 and the 8 makes 1998. On leaving, the old suffix has to be
        // recognised and replaced, not followed by a second one.
        QTest::newRow("changed year replaces the suffix")
            << Etapes{"!Check5", "ltitre=titanic", "->lannee", "lannee=1997", "->lduree", "lannee:Backspace",
                      "lannee=8", "->lduree"}
            << "ltitre" << "TITANIC (1998)" << QStringList{};
        // Leaving the title gives "VISITEURS 2 (LES)". The year added later must go in front of
        // the article, not simply at the end.
        QTest::newRow("year suffix before the article")
            << Etapes{"!Check5", "ltitre=les visiteurs 2", "->lannee", "lannee=1998", "->lduree"}
            << "ltitre" << "VISITEURS 2 (1998) (LES)" << QStringList{};
        QTest::newRow("year option off takes the suffix away")
            << Etapes{"!Check5", "ltitre=titanic", "->lannee", "lannee=1997", "->lduree", "!Check5"}
            << "ltitre" << "TITANIC" << QStringList{};
        // The suffix " (1997)" takes 7 characters, so 46 + 7 = 53 is over the 50 allowed. The
        // title stays without it and no message is given.
        QTest::newRow("year that does not fit in 50 characters is not put")
            << Etapes{"!Check5", "ltitre=" + QString(46, QLatin1Char('x')), "->lannee", "lannee=1997", "->lduree"}
            << "ltitre" << QString(46, QLatin1Char('X')) << QStringList{};
        // The article moved behind would make 52 characters: refused whole, never cut.
        const QString x47(47, QLatin1Char('X'));
        // As typed, the title is 3 + 47 = 50 characters and fits the box; the stored form needs 47
        // + 5 = 52. The box must keep the typed text whole.
        QTest::newRow("stored form longer than the column")
            << Etapes{"ltitre=le " + x47.toLower(), "->lduree"} << "ltitre" << "LE " + x47
            << QStringList{Newmov::MessageTitreTropLong(x47 + " (LE)")};
        // The first leaving moves nothing, as the article option was clicked before. After the
        // second click the box is entered and left again, and the whole row must give a single
        // message.
        QTest::newRow("article option off on a long title keeps it whole")
            << Etapes{"!Check3", "ltitre=le " + x47.toLower(), "->lduree", "!Check3", "->ltitre", "->lduree"}
            << "ltitre" << "LE " + x47 << QStringList{Newmov::MessageTitreTropLong(x47 + " (LE)")};
        QTest::newRow("summary holds 550 characters")
            << Etapes{"lresume=" + QString(560, QLatin1Char('r'))} << "lresume" << QString(550, QLatin1Char('r'))
            << QStringList{};
        QTest::newRow("empty year leaves the title")
            << Etapes{"!Check5", "ltitre=titanic", "->lannee", "->lduree"} << "ltitre" << "TITANIC" << QStringList{};
        // The spaces at both ends are dropped and the letters become capitals, but the article
        // stays in front: the article rule is for ltitre alone.
        QTest::newRow("title in the language of origin")
            << Etapes{"ltitrevo= the dinner ", "->lduree"} << "ltitrevo" << "THE DINNER" << QStringList{};
    }
    void reglesDeSaisie()
    {
        QFETCH(Etapes, etapes);
        QFETCH(QString, boite);
        QFETCH(QString, attendu);
        QFETCH(QStringList, messages);
        ouvre();
        // The script has to exist before the steps run, with one answer ready for each expected
        // message. Comparing the full list afterwards catches a missing message as well as one too
        // many.
        Dialogues::Script script;
        for (int i = 0; i < messages.size(); ++i)
            script.repond(Dialogues::vbOK);
        // QFETCH has just declared a local variable named etapes that hides the method, hence
        // this->.
        this->etapes(etapes);
        QCOMPARE(texte(boite.toLatin1().constData()), attendu);
        QCOMPARE(textes(script.questions()), messages);
        // The options are settings kept for the next opening.
        QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("Ajout année")),
                 f().ctl<QCheckBox>(u"Check5")->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // The search switch wakes at three characters: "ab" leaves it disabled, "abc" enables it, and
    // a Backspace to "ab" disables it again. The server switch and the search button need more:
    // the first switch must be ticked as well, and they must fall back with it when the title gets
    // too short.
    void interrupteursDeRecherche()
    {
        ouvre();
        auto *bases = f().ctl<QCheckBox>(u"Check2", 0);
        tape(QStringLiteral("ltitre"), QStringLiteral("ab"));
        QVERIFY(!bases->isEnabled());
        tape(QStringLiteral("ltitre"), QStringLiteral("c"));
        QVERIFY(bases->isEnabled());
        QVERIFY(!f().control(u"Check2", 1)->isEnabled());
        QVERIFY(!f().control(u"chameleonButton2", 2)->isEnabled());
        r().click(QStringLiteral("Check2"), 0);
        QVERIFY(f().control(u"Check2", 1)->isEnabled());
        QVERIFY(f().control(u"chameleonButton2", 2)->isEnabled());
        r().key(QStringLiteral("ltitre"), Qt::Key_Backspace);
        QVERIFY(!bases->isEnabled());
        QVERIFY(!f().control(u"chameleonButton2", 2)->isEnabled());
    }

    void enregistrement_data()
    {
        QTest::addColumn<int>("reponse");
        QTest::addColumn<QString>("courant");
        QTest::newRow("no support") << int(Dialogues::vbNo) << QStringLiteral("NOUVEAU FILM");
        QTest::newRow("support: chooser on the new film") << int(Dialogues::vbYes)
                                                          << QStringLiteral("<chooser:NOUVEAU FILM>");
    }
    // Saves a film, checks the record, the emptied form and the list of last films, then tries the
    // same title again. Both answers to the support question go through it, since they leave a
    // different current record.
    void enregistrement()
    {
        QFETCH(int, reponse);
        QFETCH(QString, courant);
        ouvre();
        QCOMPARE(f().ctl<QComboBox>(u"Combo1")->currentText(), QStringLiteral("VISITEURS (LES)"));
        etapes({"ltitre=nouveau film", "->lannee", "lannee=2001", "->lduree"});
        // Actors and genre are put straight into their list boxes, without going through the
        // windows that normally fill them.
        f().ctl<QListWidget>(u"List1", 1)->addItems({QStringLiteral("Reno, Jean"), QStringLiteral("Barr, Jean-Marc")});
        f().ctl<QListWidget>(u"List1", 4)->addItem(QStringLiteral("Drame"));
        {
            // The block ends this script before the second one is made further down, so each holds
            // just its own questions.
            Dialogues::Script script;
            script.repond(reponse);
            r().click(QStringLiteral("ButtonEx1"), 0);
            QCOMPARE(textes(script.questions()),
                     QStringList{QStringLiteral("NOUVEAU FILM a été enregistré avec succès. Voulez-vous créer un support ?")});
        }
        QCOMPARE(films(QStringLiteral("NOUVEAU FILM")), 1L);
        QCOMPARE(TitreEnCours, courant);
        // With Yes, the record set moves to the new film because the chooser works on the current
        // record. With No, it must be left on ALIEN, where init had put it.
        QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(),
                 reponse == Dialogues::vbYes ? QStringLiteral("NOUVEAU FILM") : QStringLiteral("ALIEN"));
        // Emptied for the next film, which the list of the last films shows at its top.
        QCOMPARE(texte("ltitre"), QString());
        QCOMPARE(texte("lannee"), QString());
        QVERIFY(liste(1).isEmpty());
        QCOMPARE(texte("Limg1", 0), QStringLiteral("movet.bmp"));
        QCOMPARE(f().ctl<QComboBox>(u"Combo1")->currentText(), QStringLiteral("NOUVEAU FILM"));
        // The two films of init and the one just saved.
        QCOMPARE(f().ctl<QComboBox>(u"Combo1")->count(), 3);

        // The same title again is refused and the form keeps what was typed.
        Dialogues::Script script;
        // Two answers, because the message can come twice: when the focus goes from the title to
        // the summary, and again on the save. Only the last text is compared.
        script.repond(Dialogues::vbOK).repond(Dialogues::vbOK);
        etapes({"ltitre=nouveau film", "lresume=texte"});
        r().click(QStringLiteral("ButtonEx1"), 0);
        QCOMPARE(script.questions().last().texte, QStringLiteral("'NOUVEAU FILM' existe déjà dans la base de données"));
        QCOMPARE(texte("lresume"), QStringLiteral("texte"));
    }

    // A title already in the base is told when a click on a button takes the focus from the
    // box, as a user does it: the button let go while the message is up. The click then does
    // what it says.
    void titreExistantPuisClic_data()
    {
        QTest::addColumn<int>("bouton");
        QTest::newRow("Fermer") << 1;
        QTest::newRow("Nouveau film") << 2;
    }

    void titreExistantPuisClic()
    {
        QFETCH(int, bouton);
        ouvre();
        etapes({"ltitre=alien"});
        QVERIFY(f().control(u"ltitre")->hasFocus());
        QWidget *b = f().control(u"ButtonEx1", bouton);
        QStringList messages;
        // The button must be let go exactly once, either while the message is up or, if none came
        // during the press, just after it.
        bool relache = false;
        const auto relacheBouton = [&] {
            if (!relache)
                QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
            relache = true;
        };
        // Plays the user in front of the message: lets the button go, notes each label that has a
        // text, then closes the box so that the press can return.
        const auto surMessage = [&](QWidget *boite) {
            relacheBouton();
            for (QLabel *l : boite->findChildren<QLabel *>())
                if (!l->text().isEmpty())
                    messages << l->text();
            boite->close();
        };
        // Has to be set up before the press: the message may open inside mousePress, which would
        // then not return until something closes it.
        cvtest::FormRunner::whenModal(surMessage);
        QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        relacheBouton();
        QTRY_VERIFY(!messages.isEmpty());
        QVERIFY2(messages.join(u' ').contains(QStringLiteral("'ALIEN' existe déjà dans la base de données")),
                 qPrintable(messages.join(u' ')));
        // The effect of the click may come through the event loop after the press has returned, so
        // it is waited for. Index 1 unloads the window, index 2 empties the title.
        if (bouton == 1)
            QTRY_VERIFY(!f().isLoaded());
        else
            QTRY_COMPARE(texte("ltitre"), QString());
        // Runs what is still queued before counting, so a second message arriving late would be
        // seen.
        QApplication::processEvents();
        QCOMPARE(messages.size(), 1);
    }

    // Three spaces count as no title. The save method is called directly, and the film count
    // proves that nothing was added.
    void titreVide()
    {
        ouvre();
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        etapes({"ltitre=   "});
        f().AjoutFilm();
        QCOMPARE(textes(script.questions()), QStringList{QStringLiteral("Vous devez saisir un titre")});
        auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT * FROM movie"), Dao::RecordsetType::Snapshot);
        // In DAO, recordCount covers the records visited so far, so the cursor goes to the end
        // before the count is read.
        rs->moveLast();
        QCOMPARE(rs->recordCount(), 2L);
    }

    // A title refused as too long is not saved and no success is told.
    void titreTropLong()
    {
        ouvre();
        Dialogues::Script script;
        // The refusal can come on leaving the title box and again from the save itself. The test
        // accepts one or two messages but wants each to be the refusal, which rules out the
        // success question.
        script.repond(Dialogues::vbOK).repond(Dialogues::vbOK);
        etapes({"ltitre=le " + QString(47, QLatin1Char('x'))});
        r().click(QStringLiteral("ButtonEx1"), 0);
        const QStringList vus = textes(script.questions());
        QVERIFY(!vus.isEmpty());
        for (const QString &m : vus)
            QCOMPARE(m, Newmov::MessageTitreTropLong(QString(47, QLatin1Char('X')) + QStringLiteral(" (LE)")));
        auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT * FROM movie"), Dao::RecordsetType::Snapshot);
        rs->moveLast();
        QCOMPARE(rs->recordCount(), 2L);
        QCOMPARE(texte("ltitre"), QStringLiteral("LE ") + QString(47, QLatin1Char('X')));
    }

    void duplication()
    {
        // The duplicate is made from the current record, so the seek must come before the window
        // opens.
        RsFilms->seek(QStringLiteral("="), {cv::Value("VISITEURS (LES)")});
        ouvre(3);
        // "VISITEURS (LES)" comes back with its article in front and "(2)" behind, so it differs
        // from the title in the base. The year and people are copied; the duration is not,
        // although the film has 107.
        QCOMPARE(texte("ltitre"), QStringLiteral("LES VISITEURS (2)"));
        QCOMPARE(texte("ltitrevo"), QStringLiteral("THE VISITORS"));
        QCOMPARE(texte("lannee"), QStringLiteral("1993"));
        QCOMPARE(texte("lduree"), QString());
        QCOMPARE(liste(2), QStringList{QStringLiteral("Poiré, Jean-Marie")});
        QCOMPARE(liste(1), QStringList{QStringLiteral("Reno, Jean")});
        QCOMPARE(Forms::tag(f().control(u"lpays", 0)), QStringLiteral("FRA"));
        QCOMPARE(f().control(u"lpays", 0)->toolTip(), QStringLiteral("France"));
        // Opening puts the mode back from 3 to 2, so what follows is treated as an ordinary new
        // film.
        QCOMPARE(FormeAppelante, qint16(2));
        // The clear button empties, whatever the opening mode was.
        r().click(QStringLiteral("ButtonEx1"), 2);
        QCOMPARE(texte("ltitre"), QString());
        QVERIFY(liste(2).isEmpty());
        QCOMPARE(Forms::tag(f().control(u"lpays", 0)), QString());
    }

    void retourPremierOnglet()
    {
        ouvre();
        etapes({"ltitre=en cours", "lresume=un résumé"});
        f().ChangeOnglet(1);
        // An activation on another tab (a message closed) gives back neither save nor clear.
        f().ActiveButtonEx(true);
        // Among these buttons index 0 saves, 1 closes and 2 clears. Closing must stay possible on
        // another tab, while saving or clearing would act on an entry that is out of sight.
        QVERIFY(!f().control(u"ButtonEx1", 0)->isEnabled());
        QVERIFY(!f().control(u"ButtonEx1", 2)->isEnabled());
        QVERIFY(f().control(u"ButtonEx1", 1)->isEnabled());
        // Back on the entry, the form is empty for a new film.
        f().ChangeOnglet(0);
        QCOMPARE(texte("ltitre"), QString());
        QCOMPARE(texte("lresume"), QString());
        QVERIFY(f().control(u"ButtonEx1", 0)->isEnabled());
    }

    // Without the service the tab cannot be entered: the message is given, the window goes back to
    // the first tab, and that return empties the entry as any other does. init does not touch
    // TMDBActif, so a later test that needs it on has to set it.
    void ongletBaseDeFilmsSansCle()
    {
        TMDBActif = false;
        ouvre();
        etapes({"ltitre=en cours"});
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        f().ChangeOnglet(4);
        QCOMPARE(textes(script.questions()),
                 QStringList{QStringLiteral("Cette fonctionnalité est temporairement désactivée !")});
        QCOMPARE(texte("Label43"), QStringLiteral("Désactivé"));
        QCOMPARE(texte("Label42"), QStringLiteral("Désactivée"));
        QCOMPARE(f().ctl<QTabBar>(u"SSTab1")->currentIndex(), 0);
        QVERIFY(Forms::isVisible(f().control(u"Onglet", 0)));
        QCOMPARE(texte("ltitre"), QString());
    }

    void fermeture_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("maj");
        QTest::addColumn<QString>("bouton");
        QTest::newRow("all films") << int(SelectionTous) << true << QStringLiteral("ButtonEx1");
        QTest::newRow("custom selection") << int(SelectionRecherche) << false << QStringLiteral("ButtonEx1");
        QTest::newRow("title bar's close") << int(SelectionTous) << true << QStringLiteral("imgTitleClose");
    }
    // Closing from the button or the title bar must do the same work. The film list is marked for
    // refresh when all films are shown but left alone for a custom selection, and FormeAppelante
    // goes to 1.
    void fermeture()
    {
        QFETCH(int, mode);
        QFETCH(bool, maj);
        QFETCH(QString, bouton);
        ModeSelection = static_cast<short>(mode);
        ouvre();
        // Cleared after the opening, so the value checked below can come only from the close. The
        // title bar's control has no index, hence the -1.
        MajListeFilms = false;
        r().click(bouton, bouton == QLatin1String("ButtonEx1") ? 1 : -1);
        QVERIFY(!f().isLoaded());
        QCOMPARE(MajListeFilms, maj);
        QCOMPARE(FormeAppelante, qint16(1));
    }

    // The look-up across the other base and the film server, then the copy of a film found.
    void rechercheEtCopie()
    {
        cvtest::HttpServer serveur;
        // The address holds the encoded stored form "GRAND BLEU (LE)" although "le grand bleu" is
        // typed, so the request must be made after the article has moved. The answer carries two
        // films of 11 fields, each field opened by '|', with the same title but different
        // directors.
        serveur.setResponse("/rechfilms.php?filmscomprend=GRAND%20BLEU%20%28LE%29",
                            {200, "|GRAND BLEU (LE)|Besson, Luc||1988|168|Aventure||FRA|||Jean Reno"
                                  "|GRAND BLEU (LE)|Autre, Réal||1989|100|Drame||USA|||x"});
        AdresseServeur = serveur.url(QStringLiteral("/"));
        ServeurAccessible = true;
        ouvre();
        etapes({"ltitre=le grand bleu"});
        r().click(QStringLiteral("Check2"), 0);
        f().ctl<QCheckBox>(u"Check2", 1)->setChecked(true);
        etapes({"ltitre:Enter"});
        auto *arbre = f().ctl<QTreeWidget>(u"vtvRecFilms");
        QVERIFY(Forms::isVisible(f().control(u"SSPanel5")));
        QVERIFY(!Forms::isVisible(f().control(u"SSPanel6")));
        QTreeWidgetItem *racine = arbre->topLevelItem(0);
        QCOMPARE(racine->text(0), QStringLiteral("Films trouvés"));
        // One child per source that gave something, with the films one level lower and their
        // details below them.
        QCOMPARE(racine->childCount(), 2);
        QCOMPARE(racine->child(0)->text(0), QStringLiteral("BDD_Autre.mdb"));
        QCOMPARE(racine->child(1)->text(0), QStringLiteral("[Site Web Cinaria]"));
        // One title given twice by the server is shown once.
        QCOMPARE(racine->child(1)->childCount(), 1);
        QTreeWidgetItem *film = racine->child(0)->child(0);
        QCOMPARE(film->childCount(), 4); // no duration, no line of actors in that base
        // Names are stored as "Besson, Luc" and shown the other way round in the tree; the copy
        // further down must bring back the stored order.
        QCOMPARE(film->child(0)->text(0), QStringLiteral("Réalisateur : Luc Besson"));

        // A double-click on a detail line copies its film.
        Dialogues::Script script;
        Q_EMIT arbre->itemDoubleClicked(film->child(1), 0);
        QCOMPARE(texte("ltitre"), QStringLiteral("GRAND BLEU (LE)"));
        // The title of origin is upper case however the other base wrote it, as typed keys are.
        QCOMPARE(texte("ltitrevo"), QStringLiteral("LE GRAND BLEU"));
        QCOMPARE(texte("lannee"), QStringLiteral("1988"));
        QCOMPARE(liste(1), QStringList{QStringLiteral("Reno, Jean")});
        QCOMPARE(texte("Limg1", 0), QStringLiteral("collection.jpg"));
        QVERIFY(Forms::isVisible(f().control(u"SSPanel6")));
        // The script has no answer ready and must have had no question: this title is not in the
        // active base, so the copy gives no duplicate warning.
        QCOMPARE(script.questions().size(), 0);
    }

    // A title that exists is told but does not stop the copy. The director found in the list comes
    // from the other base, as the ALIEN of the active base has none.
    void copieNomExistant()
    {
        ouvre();
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        f().ImportFilmRechercheDB(QStringLiteral("BDD_Autre.mdb"), QStringLiteral("ALIEN"));
        QCOMPARE(textes(script.questions()), QStringList{QStringLiteral("'ALIEN' existe déjà dans la base de données")});
        QCOMPARE(texte("ltitre"), QStringLiteral("ALIEN"));
        QCOMPARE(liste(2), QStringList{QStringLiteral("Scott, Ridley")});
    }

    // A film of the server copied with its poster: the poster downloaded for it goes again when
    // the window closes unsaved; a picture of the collection never does.
    void afficheDuServeur_data()
    {
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("choixCollection");
        QTest::addColumn<QString>("affiche");
        QTest::addColumn<bool>("resteApres");
        // The last column is read only when the pictures were accepted, so its value in the third
        // row has no effect. The comparison of names is case-sensitive: "Movet.bmp" is expected
        // here, where the emptied form of the save test shows "movet.bmp".
        QTest::newRow("downloaded, not saved: deleted") << int(Dialogues::vbYes) << false << "titanic (1997).jpg" << false;
        QTest::newRow("picture of the collection chosen: kept") << int(Dialogues::vbYes) << true << "collection.jpg" << true;
        QTest::newRow("pictures refused") << int(Dialogues::vbNo) << false << "Movet.bmp" << true;
    }
    void afficheDuServeur()
    {
        QFETCH(int, reponse);
        QFETCH(bool, choixCollection);
        QFETCH(QString, affiche);
        QFETCH(bool, resteApres);
        ecritImage(RepImages + QStringLiteral("titanic.jpg"), Qt::blue); // the name is taken: the year suffix is used
        // The server's answer for one film, made of 34 fields joined by '|'. The fields filled
        // here include the title at 1, the director at 3, the year at 5 and picture names at 14
        // and 15; the rest stay empty.
        QStringList fiche(34);
        fiche[1] = "TITANIC";
        // The spaces around the name must be gone once it is in the list, which is compared with
        // "Cameron, James".
        fiche[3] = " Cameron, James ";
        fiche[5] = "1997";
        fiche[14] = "titanic.jpg";
        // A picture name that steps out of its folder. After the import the matching box, Limg1
        // index 1, must be empty.
        fiche[15] = "../secret.jpg";
        fiche[19] = "0";
        cvtest::HttpServer serveur;
        serveur.setResponse("/fichefilmdataavecpg.php?titrefilm=TITANIC", {200, fiche.join('|').toUtf8()});
        serveur.setResponse("/affiches/titanic.jpg", {200, imageJpeg(), "image/jpeg"});
        AdresseServeur = serveur.url(QStringLiteral("/"));
        ouvre();
        Dialogues::Script script;
        script.repond(reponse);
        f().ImportFilmRechercheDB(Newmov::SourceServeur, QStringLiteral("TITANIC"));
        QCOMPARE(textes(script.questions()),
                 QStringList{QStringLiteral("Voulez-vous importer les affiches et photos du film ?")});
        QCOMPARE(liste(2), QStringList{QStringLiteral("Cameron, James")});
        QCOMPARE(texte("Limg1", 1), QString());
        // titanic.jpg was written above, so the download takes the year of field 5 and becomes
        // "titanic (1997).jpg". The picture already there must be neither replaced nor, later on,
        // deleted.
        const QString telechargee = RepImages + QStringLiteral("titanic (1997).jpg");
        QCOMPARE(QFile::exists(telechargee), reponse == Dialogues::vbYes);
        if (choixCollection) // as the picture chooser writes its choice
            Forms::setText(f().control(u"Limg1", 0), QStringLiteral("collection.jpg"));
        else
            QCOMPARE(texte("Limg1", 0), affiche);
        // Closes without saving, which is the moment when the downloaded poster is removed unless
        // another picture has been chosen.
        r().click(QStringLiteral("ButtonEx1"), 1);
        QVERIFY(QFile::exists(RepImages + QStringLiteral("collection.jpg")));
        QVERIFY(QFile::exists(RepImages + QStringLiteral("titanic.jpg")));
        if (reponse == Dialogues::vbYes)
            QCOMPARE(QFile::exists(telechargee), resteApres);
        // In the row that keeps the download the file is still there; left in place, it would
        // spoil the existence checks of the next row.
        QFile::remove(telechargee);
        AfficheTelechargee = false;
    }

    // The first argument shows or hides, the second picks the caption (1 search, 2 pictures, 3
    // import) and the third the panel: 1 for SSPanel3 with Label3(1), 2 for SSPanel7 with
    // Label3(2).
    void panneauxDeTransfert()
    {
        ouvre();
        f().AffichageTransfert(true, 1, 1);
        QVERIFY(Forms::isVisible(f().control(u"SSPanel3")));
        QVERIFY(!Forms::isVisible(f().control(u"SSPanel6")));
        QVERIFY(Forms::isVisible(f().control(u"Anim2", 0)));
        QCOMPARE(texte("Label3", 1), QStringLiteral("Recherche en cours....."));
        // Hidden with another kind: the caption follows, the entry panel waits for its caller.
        f().AffichageTransfert(false, 2, 1);
        QVERIFY(!Forms::isVisible(f().control(u"SSPanel3")));
        QVERIFY(!Forms::isVisible(f().control(u"SSPanel6")));
        QVERIFY(!Forms::isVisible(f().control(u"Anim2", 0)));
        QCOMPARE(texte("Label3", 1), QStringLiteral("Récupération des images en cours....."));
        f().AffichageTransfert(true, 3, 2);
        QVERIFY(Forms::isVisible(f().control(u"SSPanel7")));
        QCOMPARE(texte("Label3", 2), QStringLiteral("Importation en cours....."));
        f().AffichageTransfert(false, 3, 2);
        QVERIFY(!Forms::isVisible(f().control(u"SSPanel7")));
    }

    void serveurHorsLigne()
    {
        cvtest::HttpServer serveur;
        // The address is taken while the server still listens and the server is closed afterwards,
        // which gives a real local address where nothing answers.
        AdresseServeur = serveur.url(QStringLiteral("/"));
        serveur.close();
        ouvre();
        etapes({"ltitre=titanic"});
        // The server switch is enabled only once this one is ticked, and this one needs a title of
        // at least three characters.
        r().click(QStringLiteral("Check2"), 0);
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        r().click(QStringLiteral("Check2"), 1);
        QApplication::processEvents();
        QCOMPARE(textes(script.questions()),
                 QStringList{QStringLiteral("Le site n'est pas en ligne. Réessayez ultérieurement !")});
        // The failed inquiry must leave the box unticked, or the next search would count on a
        // server that does not answer.
        QVERIFY(!f().ctl<QCheckBox>(u"Check2", 1)->isChecked());
    }

    // The publisher's server answering (slowly): a mouse click ticks the box. The release
    // reaches the box while the press is handled, as a real click does when the press waits.
    void serveurEnLigneCocheAuClic()
    {
        cvtest::HttpServer serveur;
        cvtest::HttpServer::Response liste(200, "Total : 1520 Date : 01/12/2026 Nouveaux films : 3");
        // Keeps the inquiry waiting for 300 ms, long enough for the queued release to be delivered
        // while the press is still being handled.
        liste.delayMs = 300;
        serveur.setResponse("/data/listemaj.htm", liste);
        AdresseServeur = serveur.url(QStringLiteral("/"));
        // Set to false so that the click has to ask the server; the test then waits for it to
        // become true.
        ServeurAccessible = false;
        ouvre();
        etapes({"ltitre=titanic"});
        r().click(QStringLiteral("Check2"), 0);
        auto *boite = f().ctl<QCheckBox>(u"Check2", 1);
        QVERIFY(boite->isEnabled() && !boite->isChecked());
        Dialogues::Script script;
        const QPoint centre(8, boite->height() / 2);
        // Posted before the press is sent: the queue holds the release until an event loop runs,
        // which may happen inside the press. The queue takes ownership of a posted event, hence
        // new; the press goes through sendEvent and can live on the stack.
        QCoreApplication::postEvent(boite, new QMouseEvent(QEvent::MouseButtonRelease, centre, boite->mapToGlobal(centre),
                                                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        QMouseEvent appui(QEvent::MouseButtonPress, centre, boite->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(boite, &appui);
        QTRY_VERIFY(boite->isChecked());
        QTRY_VERIFY(ServeurAccessible);
        // One click, one inquiry: a second request would mean that the release or the ticking had
        // asked again.
        QCOMPARE(serveur.requests().size(), 1);
        QVERIFY(serveur.requests().first().path.startsWith("/data/listemaj.htm"));
        QVERIFY(boite->isChecked());
        QCOMPARE(textes(script.questions()), QStringList{});
    }

    // One click, as the window system gives it: its release already waits in the queue while
    // the press moves the focus, so whatever the focus change does, the click is the control's.
    static void clicUnique(QWidget *w)
    {
        // Eight pixels from the left edge, where a check box draws its square, and half way down.
        const QPoint centre(8, w->height() / 2);
        QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, centre, w->mapToGlobal(centre),
                                                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        // As from the window system: the press gives the control the focus.
        QTest::mousePress(w, Qt::LeftButton, {}, centre);
        // Delivers the release if the handling of the press has not already let it through.
        QCoreApplication::processEvents();
    }

    // The switch ticked by one click right after the title was typed; « Annuler » back to the
    // entry fields at its first click, the results' tree having the focus.
    void unClicSuffit()
    {
        ouvre();
        etapes({"ltitre=le grand bleu"});
        auto *bases = f().ctl<QCheckBox>(u"Check2", 0);
        QVERIFY(bases->isEnabled() && !bases->isChecked());
        clicUnique(bases);
        QVERIFY(bases->isChecked());
        etapes({"ltitre:Enter"});
        auto *arbre = f().ctl<QTreeWidget>(u"vtvRecFilms");
        QVERIFY(Forms::isVisible(f().control(u"SSPanel5")));
        // The focus may reach the tree a little after the panel shows. The next click must take it
        // from the tree, as that change of focus is what could swallow the click.
        QTRY_VERIFY(arbre->hasFocus());
        clicUnique(f().control(u"ButtonEx1", 4));
        QVERIFY(!Forms::isVisible(f().control(u"SSPanel5")));
        QVERIFY(Forms::isVisible(f().control(u"SSPanel6")));
        QVERIFY(f().control(u"ltitre")->hasFocus());
        // The search had taken these buttons out of use; after the cancel, save, close and clear
        // must all work again.
        for (int i : {0, 1, 2})
            QVERIFY(f().control(u"ButtonEx1", i)->isEnabled());

        // From the results to the title box by one click, then the switch by one click.
        etapes({"ltitre:Enter"});
        QTRY_VERIFY(arbre->hasFocus());
        clicUnique(f().control(u"ltitre"));
        QVERIFY(f().control(u"ltitre")->hasFocus());
        QVERIFY(Forms::isVisible(f().control(u"SSPanel6")));
        QVERIFY(bases->isVisible());
        clicUnique(bases);
        // The switch was ticked above, so a single click must untick it. A lost click would leave
        // it ticked, and a click counted twice would too.
        QVERIFY(!bases->isChecked());
    }

    // The search sites' picture opens the search engine in the desktop's browser and shows the
    // sites' buttons; its tooltip names that browser, and a second click hides the buttons.
    void sitesDeRecherche()
    {
        ouvre();
        // Must exist before the click: it receives the addresses handed to the desktop, so the
        // test can read them.
        cvtest::Ouvreur ouvreur;
        QWidget *image = f().control(u"Image21");
        const QString affiche = image->toolTip();
        QVERIFY2(affiche.contains(QStringLiteral("navigateur du bureau")), qPrintable(affiche));
        r().click(QStringLiteral("Image21"));
        QCOMPARE(ouvreur.remises(), QStringList{QStringLiteral("https://www.qwant.com/")});
        QVERIFY(Forms::isVisible(f().control(u"ButtonEx1", 5)));
        const QString cache = image->toolTip();
        QVERIFY2(cache.contains(QStringLiteral("navigateur du bureau")) && cache != affiche, qPrintable(cache));
        r().click(QStringLiteral("Image21"));
        QVERIFY(!Forms::isVisible(f().control(u"ButtonEx1", 5)));
        QCOMPARE(image->toolTip(), affiche);
        // Still one address: the second click hides the buttons and opens nothing.
        QCOMPARE(ouvreur.remises().size(), 1);
    }

    // No browser opens: the message says so, and no site button stays in the bar, on any tab.
    void sitesDeRechercheSansNavigateur()
    {
        ouvre();
        cvtest::Ouvreur ouvreur(1);
        QWidget *image = f().control(u"Image21");
        const QString affiche = image->toolTip();
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        r().click(QStringLiteral("Image21"));
        QCOMPARE(script.questions().size(), 1);
        QCOMPARE(image->toolTip(), affiche);
        auto *onglets = f().ctl<QTabBar>(u"SSTab1");
        // The bar already stands on tab 0, so the first pass changes nothing and checks the state
        // as it is. The next two go away and back, since a change of tab could show the buttons
        // again.
        for (int onglet : {0, 1, 0}) {
            onglets->setCurrentIndex(onglet);
            QVERIFY(!Forms::isVisible(f().control(u"ButtonEx1", 5)));
            QVERIFY(!Forms::isVisible(f().control(u"ButtonEx1", 6)));
        }
    }

    // Tab in the summary goes to the next control and writes nothing into it.
    void tabQuitteLeResume()
    {
        ouvre();
        etapes({"lresume=Deux plongeurs"});
        QWidget *resume = f().control(u"lresume");
        QVERIFY(resume->hasFocus());
        // A multi-line editor may take Tab as a character; here the focus must move and the text
        // stay as typed.
        QTest::keyClick(resume, Qt::Key_Tab);
        QVERIFY(!resume->hasFocus());
        QCOMPARE(texte("lresume"), QStringLiteral("Deux plongeurs"));
    }

    void baseDeLOngletImport_data()
    {
        QTest::addColumn<bool>("descripteur");
        QTest::newRow("a base described in the data folder") << true;
        QTest::newRow("no other base") << false;
    }
    void baseDeLOngletImport()
    {
        QFETCH(bool, descripteur);
        const QString dat = RepData + QStringLiteral("BDD_Autre.dat");
        // The other base exists throughout the run, but the import tab lists it only when a .dat
        // file describes it. The block closes that file, and so writes it out, before the window
        // opens; inside it, f is the file and not the window accessor.
        if (descripteur) {
            QFile f(dat);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Autre collection\r\n");
        }
        ouvre();
        f().ChangeOnglet(1);
        auto *bases = f().ctl<QComboBox>(u"ListDBCNRAv");
        QCOMPARE(bases->count() > 0, descripteur);
        QCOMPARE(Newmov::BaseImport != nullptr, descripteur);
        if (descripteur)
            QVERIFY(Newmov::BaseImport->path().endsWith(QLatin1String("BDD_Autre.mdb")));
        // Closed here and not left to cleanup, because the import base must be released with the
        // window and this has to be checked afterwards.
        ferme();
        QVERIFY(!Newmov::BaseImport);
        // Removed so that the row without another base, and the tests after it, do not find the
        // description.
        QFile::remove(dat);
    }

    // A search that finds nothing must bring back the entry panel, the options and the save
    // button, which the search had put aside, and keep the typed title.
    void rechercheSansResultat()
    {
        ouvre();
        etapes({"ltitre=introuvable"});
        r().click(QStringLiteral("Check2"), 0);
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        etapes({"ltitre:Enter"});
        QCOMPARE(textes(script.questions()), QStringList{QStringLiteral("Aucun film trouvé.")});
        QVERIFY(Forms::isVisible(f().control(u"SSPanel6")));
        QVERIFY(!Forms::isVisible(f().control(u"SSPanel5")));
        QVERIFY(Forms::isVisible(f().control(u"Check3")));
        QVERIFY(f().control(u"ButtonEx1", 0)->isEnabled());
        // A node that is no film copies nothing.
        auto *arbre = f().ctl<QTreeWidget>(u"vtvRecFilms");
        Q_EMIT arbre->itemDoubleClicked(arbre->topLevelItem(0), 0);
        QCOMPARE(texte("ltitre"), QStringLiteral("INTROUVABLE"));
    }

    // Pictures are only made smaller, keep their proportions and sit at the top of their frame,
    // centred; two photos share the photo frame.
    void images_data()
    {
        QTest::addColumn<QSize>("affiche");
        QTest::addColumn<int>("photos");
        QTest::newRow("small poster, no photo") << QSize(60, 80) << 0;
        QTest::newRow("large poster, one photo") << QSize(600, 900) << 1;
        QTest::newRow("wide poster, two photos") << QSize(900, 300) << 2;
    }
    // Compares the frames with the pictures placed in them, without fixed sizes, so the test holds
    // if the layout changes. The poster's frame is img1 with pic1; the photos' frame is img2 with
    // pic2 and Pic3.
    void images()
    {
        QFETCH(QSize, affiche);
        QFETCH(int, photos);
        QImage i(affiche, QImage::Format_RGB32);
        i.fill(Qt::darkGreen);
        QVERIFY(i.save(RepImages + QStringLiteral("essai.png")));
        ouvre();
        const QString photo = QStringLiteral("collection.jpg");
        f().AfficheImage(QStringLiteral("essai.png"), photos >= 1 ? photo : QString(), photos == 2 ? photo : QString());
        const QRect cadre = f().control(u"img1")->geometry();
        const QRect p1 = f().control(u"pic1")->geometry();
        QVERIFY(Forms::isVisible(f().control(u"pic1")));
        QCOMPARE(p1.top(), cadre.top());
        QVERIFY(p1.width() <= cadre.width() && p1.height() <= cadre.height());
        // The left and right margins may differ by one pixel, when the space left over is an odd
        // number.
        QVERIFY(qAbs((p1.left() - cadre.left()) - (cadre.right() - p1.right())) <= 1);
        // Sizes are whole pixels, so the ratio can shift a little when the picture is reduced: 600
        // x 900 must stay near 0.667 and 900 x 300 near 3.
        QVERIFY(qAbs(double(p1.width()) / p1.height() - double(affiche.width()) / affiche.height()) < 0.05);
        // A poster that fits its frame must keep its own size; enlarging it would keep the
        // proportions and pass the check above.
        if (affiche.width() <= cadre.width() && affiche.height() <= cadre.height())
            QCOMPARE(p1.size(), affiche);
        QCOMPARE(Forms::isVisible(f().control(u"pic2")), photos >= 1);
        QCOMPARE(Forms::isVisible(f().control(u"Pic3")), photos == 2);
        const QRect cadre2 = f().control(u"img2")->geometry();
        // Two photos stand one above the other without touching, and the lower one stays within
        // the frame.
        if (photos == 2) {
            QVERIFY(f().control(u"pic2")->geometry().bottom() < f().control(u"Pic3")->geometry().top());
            QVERIFY(f().control(u"Pic3")->geometry().bottom() <= cadre2.bottom());
        }
        // Only the second slot named: the first photo (empty) cannot be shown, so none is.
        f().AfficheImage(QStringLiteral("essai.png"), QString(), photo);
        QVERIFY(!Forms::isVisible(f().control(u"pic2")));
        QVERIFY(!Forms::isVisible(f().control(u"Pic3")));
    }

    // Fills the form as a user would and, when CV_CAPTURES names a folder, saves pictures of the
    // window there. Without the variable just the two checks on the poster run.
    void apparence()
    {
        ouvre();
        etapes({"ltitre=le grand bleu", "->lannee", "lannee=1988", "lduree=168", "lresume=Deux plongeurs rivaux..."});
        f().ctl<QListWidget>(u"List1", 1)->addItems({QStringLiteral("Reno, Jean"), QStringLiteral("Barr, Jean-Marc")});
        f().ctl<QListWidget>(u"List1", 2)->addItem(QStringLiteral("Besson, Luc"));
        f().ctl<QListWidget>(u"List1", 4)->addItem(QStringLiteral("Aventure"));
        Forms::setText(f().control(u"Limg1", 0), QStringLiteral("collection.jpg"));
        f().AfficheImage(QStringLiteral("collection.jpg"), QString(), QString());
        QApplication::processEvents();
        const QString sortie = qEnvironmentVariable("CV_CAPTURES");
        if (!sortie.isEmpty())
            QVERIFY(r().saveScreenshot(sortie + QStringLiteral("/newmov.png")));
        QVERIFY(Forms::isVisible(f().control(u"pic1")));
        QVERIFY(f().control(u"pic1")->width() <= f().control(u"img1")->width());
        // The transfer panel is hidden again before the tab changes, so the last picture shows the
        // import tab by itself.
        if (!sortie.isEmpty()) {
            f().AffichageTransfert(true, 2, 1);
            QVERIFY(r().saveScreenshot(sortie + QStringLiteral("/newmov-transfert.png")));
            f().AffichageTransfert(false, 2, 1);
            f().ChangeOnglet(1);
            QVERIFY(r().saveScreenshot(sortie + QStringLiteral("/newmov-import.png")));
        }
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// by hand, after the class.
CV_TEST_MAIN(TestNewmov)
#include "tst_newmov.moc"
