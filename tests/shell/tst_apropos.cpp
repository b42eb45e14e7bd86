/*
 * Drives the about box, the tip of the day, the first-use notice and the tribute slideshows as
 * live forms and checks their texts, timers and ways of closing. init() runs before each test
 * function and data row: it wipes the settings and points the globals RepLib and RepUtilisateur at
 * empty folders, so a test that needs tips or pictures writes them, and one that needs the
 * delivered files redirects RepLib. Timer handlers are called directly instead of waiting for
 * ticks. Modal forms are handled by a callback given to whenModal before the blocking call, and
 * message boxes by a Script whose answers are queued before the action.
 */
#include "APropos.h"
#include "Astuce.h"
#include "Collections.h"
#include "Config.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EcritureRefusee.h"
#include "Fenetres.h"
#include "FormRunner.h"
#include "Horloge.h"
#include "Hommage.h"
#include "PremiereUtilisation.h"
#include "ShellTest.h"
#include "Systeme.h"
#include "Timer.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QImage>
#include <QLabel>
#include <QTextEdit>
#include <QTextStream>

using namespace Dialogues;
using namespace Videotheque;

using FabriqueAvis = std::function<Forms::Form *()>;
// QTest keeps its data columns as meta-type values, so a std::function can be a column and be read
// back by QFETCH only once its type is declared here.
Q_DECLARE_METATYPE(FabriqueAvis)

class TestAPropos : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void version_data();
    void version();
    void apropos();
    void defilement();
    void animationDuNom();
    void panneauAuteur();
    void mailAnnule_data();
    void mailAnnule();
    void mailPrepare();

    void astuceUnique();
    void astuceVide();
    void astucesAbsentes();
    void fermetureParLeCadre();
    void avisFermesParEchap_data();
    void avisFermesParEchap();
    void astucesLivrees();

    void premiereUtilisation();
    void premiereUtilisationSansFichier();
    void impressionSansImprimante();

    void hommageSansImages();
    void hommageEnAlternance();
    void hommageLibEnLectureSeule();
    void diapositives();

    void fenetresEnregistrees();
};

namespace {

// A failing QVERIFY returns from this helper alone: the test is marked as failed but its caller
// goes on. The text is stored as UTF-8 with its line ends untouched.
void EcritTexte(const QString &chemin, const QString &texte)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(texte.toUtf8());
}

// A Lib folder of the test with its "tips" and, when asked, the tribute pictures.
void LibDeTest()
{
    // DossierVide returns the path with a closing slash, and names are appended to RepLib
    // directly, so the slash has to stay.
    RepLib = shelltest::DossierVide(QStringLiteral("Lib"));
    QDir().mkpath(RepLib + QStringLiteral("tips"));
}

// The sizes are what the tests recognise a picture by, since JPEG does not keep colours exactly.
void ImagesHommage()
{
    const QString d = RepLib + QStringLiteral("qxzw/");
    QDir().mkpath(d);
    const auto image = [](const QString &chemin, int l, int h, QColor c) {
        QImage i(l, h, QImage::Format_RGB32);
        i.fill(c);
        QVERIFY(i.save(chemin, "JPG"));
    };
    image(d + QStringLiteral("zw00.jpg"), 400, 300, Qt::darkBlue);
    // Slide 2 alone is 640 by 320, to be wider than the frame; the others are 100 by 80 and fit in
    // it.
    for (int n = 1; n <= 30; ++n)
        image(d + QStringLiteral("zw%1.jpg").arg(n), n == 2 ? 640 : 100, n == 2 ? 320 : 80, Qt::gray);
    // The width carries the picture number, 300 for qximg0 up to 306 for qximg6, and
    // diapositives() reads it back.
    for (int i = 0; i < 7; ++i)
        image(d + QStringLiteral("qximg%1.jpg").arg(i), 300 + i, 200, QColor::fromHsv(i * 40, 200, 200));
}

} // namespace

void TestAPropos::init()
{
    shelltest::EffaceReglages();
    LibDeTest();
    RepUtilisateur = shelltest::DossierVide(QStringLiteral("Cinaria Velta"));
    // These switches are globals and outlive a test, so they are set again each time rather than
    // inherited from the test before.
    BruitageActif = false;
    MusiqueIntroActive = false;
}

// The minor and revision numbers are joined without a dot, and a missing part counts as 0: "2.7.9"
// gives 2.79, "3.1" gives 3.10 and an empty version gives 0.00.
void TestAPropos::version_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("texte");
    QTest::newRow("minor and revision side by side") << "2.7.9" << "Version 2.79";
    QTest::newRow("no revision") << "3.1" << "Version 3.10";
    QTest::newRow("no version") << "" << "Version 0.00";
}

void TestAPropos::version()
{
    QFETCH(QString, version);
    QFETCH(QString, texte);
    QCOMPARE(frmAbout::TexteVersion(version), texte);
    // The mail subject takes the text already formatted for display, not the raw version.
    QCOMPARE(frmAbout::SujetMail(texte), QStringLiteral("Cinaria Velta - ") + texte);
}

void TestAPropos::apropos()
{
    // Set before the form is built, so that the label has this version to show whatever the test
    // program's own is.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.7.9"));
    frmAbout f;
    cvtest::FormRunner runner(&f);
    QCOMPARE(f.caption(), QStringLiteral("À propos de... "));
    QCOMPARE(Forms::text(f.control(u"lblVersion")), QStringLiteral("Version 2.79"));
    QCOMPARE(Forms::text(f.control(u"Label2")), QStringLiteral("Auteur : Ovrin"));
    QVERIFY(!f.control(u"AuteurPanel")->isVisible());
    QVERIFY(f.timer(u"Timer2")->isEnabled());
    for (int i = 0; i < 40; ++i)
        f.tmrProgTimer_Timer();
    // One tick lifts the text by one pixel, as defilement() checks, so these bring it some 80
    // pixels up into its box before the screenshot.
    for (int i = 0; i < 80; ++i)
        f.Timer2_Timer();
    QVERIFY(runner.saveScreenshot(QStringLiteral("/tmp/apropos.png")));
}

// The text starts just under its box, at y equal to the box height, and climbs one pixel a tick
// until it has wholly left at the top.
void TestAPropos::defilement()
{
    frmAbout f;
    cvtest::FormRunner runner(&f);
    QWidget *texte = f.control(u"TXTDefil");
    const int boite = f.control(u"Picture3")->height();
    QCOMPARE(texte->y(), boite);
    f.Timer2_Timer();
    QCOMPARE(texte->y(), boite - 1);
    // Placed one pixel before the end of the run. For a text 200 high that is y = -199: the next
    // tick gives -200, still not reset, and the one after puts it back under the box.
    texte->move(texte->x(), -texte->height() + 1);
    f.Timer2_Timer();
    QCOMPARE(texte->y(), -texte->height());
    f.Timer2_Timer();
    QCOMPARE(texte->y(), boite);
}

// Timer1 starts the animation with a letter spacing of 40; forty ticks of tmrProgTimer must bring
// it to 0 and stop that timer.
void TestAPropos::animationDuNom()
{
    frmAbout f;
    cvtest::FormRunner runner(&f);
    f.Timer1_Timer();
    QCOMPARE(f.strCharSpace, 40);
    // Kept from the wide spacing, so that the last check proves the name was drawn again and not
    // merely that the counter moved.
    const QImage large = f.ctl<Forms::PictureBox>(u"picAniRect")->picture().toImage();
    for (int i = 0; i < 40; ++i)
        f.tmrProgTimer_Timer();
    QCOMPARE(f.strCharSpace, 0);
    QVERIFY(!f.timer(u"tmrProgTimer")->isEnabled());
    QVERIFY(f.ctl<Forms::PictureBox>(u"picAniRect")->picture().toImage() != large);
}

// The author panel lies inside the about box: Command2 must hide the panel and leave the form
// itself open.
void TestAPropos::panneauAuteur()
{
    frmAbout f;
    cvtest::FormRunner runner(&f);
    runner.doubleClick(QStringLiteral("Label2"));
    QVERIFY(f.control(u"AuteurPanel")->isVisible());
    QVERIFY(Forms::text(f.control(u"AuteurEmail")).startsWith(QStringLiteral("Email: ")));
    QCOMPARE(Forms::text(f.control(u"AuteurLabel")).count(QLatin1Char('\n')), 3);
    runner.click(QStringLiteral("Command2"));
    QVERIFY(!f.control(u"AuteurPanel")->isVisible());
    QVERIFY(f.isVisible());
}

// The second column counts the text prompts. A proposed default sent back unchanged is refused and
// asked again, while an empty answer cancels: "Camille" passes, "adresse mail" is asked again,
// then the empty answer ends it, which makes 3.
void TestAPropos::mailAnnule_data()
{
    QTest::addColumn<QStringList>("reponses");
    QTest::addColumn<int>("questions");
    QTest::newRow("the proposed name asked again, then cleared")
        << QStringList{"votre nom", "votre nom", ""} << 3;
    QTest::newRow("a name, then the proposed address, then cancel") << QStringList{"Camille", "adresse mail", ""} << 3;
}

void TestAPropos::mailAnnule()
{
    QFETCH(QStringList, reponses);
    QFETCH(int, questions);
    frmAbout f;
    cvtest::FormRunner runner(&f);
    Script script;
    for (const QString &r : reponses)
        script.repondTexte(r);
    // Answers the closing message about the cancelled mail, which the script also records; hence
    // questions + 1 entries below, 4 for both rows.
    script.repond(vbOK);
    f.EcritAuteur();
    QCOMPARE(script.questions().size(), questions + 1);
    QCOMPARE(script.questions().constFirst().texte, QStringLiteral("Merci d'entrer votre nom : "));
    QCOMPARE(script.questions().constFirst().titre, QStringLiteral("Envoi d'un mail à l'auteur "));
    QCOMPARE(script.questions().constFirst().defaut, QStringLiteral("votre nom"));
    QCOMPARE(script.questions().last().texte, QStringLiteral("Envoi annulé par manque de renseignements."));
}

void TestAPropos::mailPrepare()
{
    cvtest::Horloge horloge;
    const QStringList lignes = frmAbout::CorpsMail(QStringLiteral("Camille"), QStringLiteral("camille@exemple.example"))
                                   .split(QStringLiteral("\r\n"));
    horloge.arrete();
    // The lines are joined by CR LF with none after the last, as a trailing one would make split()
    // return a sixth, empty item.
    QCOMPARE(lignes.size(), 5);
    // The date in French words, whatever the machine's language.
    CV_COMPARE_HORLOGE(lignes[0], horloge, [](const QDateTime &m) {
        // Rebuilds the expected line for a given moment. The first of the month takes the French
        // ordinal: 1 March 2026 gives "1er mars 2026", the day after "2 mars 2026".
        const QDate jour = m.date();
        return QStringLiteral("Date : %1 %2 %3")
            .arg(jour.day() == 1 ? QStringLiteral("1er") : QString::number(jour.day()),
                 QLocale(QLocale::French).monthName(jour.month()), QString::number(jour.year()));
    });
    QVERIFY(lignes[1].startsWith(QStringLiteral("OS : ")));
    QCOMPARE(lignes[2], QString());
    QCOMPARE(lignes[3], QStringLiteral("Expéditeur : Camille"));
    QCOMPARE(lignes[4], QStringLiteral("Adresse mail expéditeur : camille@exemple.example"));
}

// With one tip, asking for the next has to come back to the same text, without blanking it or
// searching on for a different one.
void TestAPropos::astuceUnique()
{
    EcritTexte(CheminAstuces(), QStringLiteral("Une seule astuce.\n"));
    frmTip f;
    cvtest::FormRunner runner(&f);
    QCOMPARE(f.caption(), QStringLiteral("Astuce du jour"));
    QCOMPARE(Forms::text(f.control(u"Label2")), QStringLiteral("(1)"));
    for (int i = 0; i < 5; ++i) {
        runner.click(QStringLiteral("ButtonEx1"), 1);
        QCOMPARE(Forms::text(f.control(u"lblTipText")), QStringLiteral("Une seule astuce."));
    }
    QVERIFY2(!f.LoadTips(QString()), "an empty path");
    QVERIFY(!f.LoadTips(RepLib + QStringLiteral("absent.dat")));
}

// The empty middle line counts as a tip, but the line end after "Troisième" does not add a fourth.
void TestAPropos::astuceVide()
{
    EcritTexte(CheminAstuces(), QStringLiteral("Première\n\nTroisième\n"));
    frmTip f;
    cvtest::FormRunner runner(&f);
    QCOMPARE(f.Astuces(), (QStringList{QStringLiteral("Première"), QString(), QStringLiteral("Troisième")}));
    bool videVue = false;
    // The test assumes no order among the tips: it draws up to 200 times and stops at the first
    // empty text. IndexCourant() counts from 1, so 3 is valid for three tips.
    for (int i = 0; i < 200 && !videVue; ++i) {
        f.TipSuivant();
        QVERIFY(f.IndexCourant() >= 1 && f.IndexCourant() <= 3);
        videVue = Forms::text(f.control(u"lblTipText")).isEmpty();
    }
    QVERIFY2(videVue, "an empty line is a tip too");
}

// init() leaves the tips folder empty. The message takes the place of the tip and must survive a
// click on the next button.
void TestAPropos::astucesAbsentes()
{
    frmTip f;
    cvtest::FormRunner runner(&f);
    const QString message = QStringLiteral("Le fichier Cinetip.dat n'a pas été trouvé !!! ");
    QCOMPARE(Forms::text(f.control(u"lblTipText")), message);
    runner.click(QStringLiteral("ButtonEx1"), 1);
    QCOMPARE(Forms::text(f.control(u"lblTipText")), message);
}

// The check box acts at once on AstucesAuDemarrage. Closing by the title picture must then clear
// AstucesEnAttente and keep the choice just made.
void TestAPropos::fermetureParLeCadre()
{
    EcritTexte(CheminAstuces(), QStringLiteral("Astuce\n"));
    AstucesAuDemarrage = true;
    AstucesEnAttente = true;
    frmTip f;
    cvtest::FormRunner runner(&f);
    QVERIFY(f.ctl<QCheckBox>(u"chkLoadTipsAtStartup")->isChecked());
    f.ctl<QCheckBox>(u"chkLoadTipsAtStartup")->click();
    QVERIFY(!AstucesAuDemarrage);
    runner.click(QStringLiteral("imgTitleClose"));
    QVERIFY(!f.isLoaded());
    QVERIFY(!AstucesEnAttente);
    QVERIFY(!AstucesAuDemarrage);
}

// The notices of a first start close on Escape, as by their one closing button.
void TestAPropos::avisFermesParEchap_data()
{
    QTest::addColumn<FabriqueAvis>("fabrique");
    // The rows hold factories rather than forms because the data function runs before the init()
    // of its rows; a form built here would not see the folders prepared for its test.
    QTest::newRow("reference base") << FabriqueAvis([] { return new BDDTesselBrume; });
    QTest::newRow("first use") << FabriqueAvis([] { return new frmRichTxt; });
    QTest::newRow("tip of the day") << FabriqueAvis([] { return new frmTip; });
}

void TestAPropos::avisFermesParEchap()
{
    QFETCH(FabriqueAvis, fabrique);
    RepLib = Systeme::DossierLib() + QLatin1Char('/');
    const std::unique_ptr<Forms::Form> f(fabrique());
    bool ouverte = false;
    bool fermee = false;
    // Registered before showModal(), which does not return until the form is closed. The results
    // go into variables and are verified afterwards, outside the callback.
    cvtest::FormRunner::whenModal([&](QWidget *) {
        ouverte = f->isVisible();
        // The key goes to the widget with the focus, as for a user, so that a control which
        // swallows Escape makes the row fail. The form itself receives it when nothing has the
        // focus.
        QWidget *cible = QApplication::focusWidget() ? QApplication::focusWidget() : f.get();
        QTest::keyClick(cible, Qt::Key_Escape);
        fermee = !f->isLoaded() && !f->isVisible();
        // If Escape did nothing, the form is unloaded here so that showModal() returns and the
        // failure is reported instead of blocking the run.
        if (!fermee)
            f->unload();
    });
    f->showModal();
    QVERIFY(ouverte);
    QVERIFY(fermee);
}

// Reads the tips delivered with the program rather than a text written by the test.
void TestAPropos::astucesLivrees()
{
    RepLib = Systeme::DossierLib() + QLatin1Char('/');
    frmTip f;
    cvtest::FormRunner runner(&f);
    QVERIFY(f.Astuces().size() >= 20);
    QVERIFY(!Forms::text(f.control(u"lblTipText")).isEmpty());
    QVERIFY(runner.saveScreenshot(QStringLiteral("/tmp/astuce.png")));
}

// Closing the notice has two effects, both checked: the global flag drops, and "PU" is stored as
// 1, which ChargeReglages() reads at the next start as not being a first use.
void TestAPropos::premiereUtilisation()
{
    RepLib = Systeme::DossierLib() + QLatin1Char('/');
    PremiereUtilisation = true;
    frmRichTxt f;
    cvtest::FormRunner runner(&f);
    QCOMPARE(f.caption(), QStringLiteral("Première utilisation"));
    QVERIFY(f.ctl<QTextEdit>(u"RTB1")->toPlainText().contains(QStringLiteral("Principale")));
    QVERIFY(runner.saveScreenshot(QStringLiteral("/tmp/premiere.png")));
    runner.click(QStringLiteral("imgTitleClose"));
    QVERIFY2(!PremiereUtilisation, "the close picture records the first use as Ok does");
    QCOMPARE(LitReglage(QStringLiteral("PU")), QStringLiteral("1"));
}

// Without its text the notice opens empty, and closing it must still record the first use.
void TestAPropos::premiereUtilisationSansFichier()
{
    PremiereUtilisation = true;
    frmRichTxt f;
    cvtest::FormRunner runner(&f);
    QVERIFY(f.ctl<QTextEdit>(u"RTB1")->toPlainText().isEmpty());
    runner.click(QStringLiteral("ButtonEx1"), 1);
    QVERIFY(!PremiereUtilisation);
    QCOMPARE(LitReglage(QStringLiteral("PU")), QStringLiteral("1"));
}

void TestAPropos::impressionSansImprimante()
{
    EcritTexte(CheminPremiereUtilisation(), QStringLiteral("<p>Bienvenue</p>"));
    frmRichTxt f;
    cvtest::FormRunner runner(&f);
    Script script;
    script.repond(vbOK);
    runner.click(QStringLiteral("ButtonEx1"), 0);
    QCOMPARE(script.questions().constFirst().titre, QStringLiteral("Impression Infos première utilisation"));
    const QString pdf = RepUtilisateur + QStringLiteral("Première utilisation.pdf");
    // The outcome depends on the machine. Any message other than the one for a finished print
    // means that the text went to a PDF in the user's folder, so the file is looked for in that
    // case alone.
    if (script.questions().constFirst().texte != QStringLiteral("Impression terminée !!!")) {
        QVERIFY(QFile::exists(pdf));
        QFile f2(pdf);
        QVERIFY(f2.open(QIODevice::ReadOnly));
        QVERIFY(f2.read(5) == "%PDF-");
    }
}

// Without pictures the call must return without opening a form, since no callback is waiting to
// close one, and must not use up a turn in the alternation.
void TestAPropos::hommageSansImages()
{
    DiaporamaSuivant = 0;
    DiaporamaHommage();
    QCOMPARE(DiaporamaSuivant, qint16(0));
}

// DiaporamaSuivant carries the turn from one call to the next; four calls show that the order goes
// back to VisuZW after VisuQX.
void TestAPropos::hommageEnAlternance()
{
    ImagesHommage();
    DiaporamaSuivant = 0;
    QStringList vues;
    bool fermeesParTouche = true;
    for (int i = 0; i < 4; ++i) {
        cvtest::FormRunner::whenModal([&vues, &fermeesParTouche](QWidget *w) {
            vues << w->objectName();
            // Any key closes a slideshow.
            QWidget *cible = w->focusWidget() ? w->focusWidget() : w;
            QTest::keyClick(cible, Qt::Key_Space);
            // A slideshow that ignored the key is unloaded by hand, otherwise DiaporamaHommage()
            // would not return.
            if (w->isVisible()) {
                fermeesParTouche = false;
                static_cast<Forms::Form *>(w)->unload();
            }
        });
        DiaporamaHommage();
    }
    QCOMPARE(vues, (QStringList{QStringLiteral("VisuZW"), QStringLiteral("VisuQX"), QStringLiteral("VisuZW"),
                                QStringLiteral("VisuQX")}));
    QVERIFY(fermeesParTouche);
}

// An installed program's Lib folder cannot be written: the set it holds is unpacked into the
// user's cache for the showing, the slideshows show, and nothing is left behind.
void TestAPropos::hommageLibEnLectureSeule()
{
    // The packed set is copied while the folder can still be written.
    QVERIFY(QFile::copy(qEnvironmentVariable("CINARIA_LIB") + QLatin1Char('/') + QLatin1String(JeuHommage),
                        RepLib + QLatin1String(JeuHommage)));
    const QDir cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    const auto deballages = [&cache] {
        return cache.entryList({QStringLiteral("hommage-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    };
    // Starting from a cache with no such folder makes the count of 1 below belong to the current
    // showing.
    QVERIFY(deballages().isEmpty());
    DiaporamaSuivant = 0;
    {
        // The refusal to write lasts as long as this object, so both slideshows run inside the
        // block.
        const cvtest::EcritureRefusee lectureSeule(RepLib);
        for (const char *attendue : {"VisuZW", "VisuQX"}) {
            QString vue;
            QSize couverture;
            QStringList pendant;
            cvtest::FormRunner::whenModal([&](QWidget *w) {
                vue = w->objectName();
                auto *f = static_cast<Forms::Form *>(w);
                // Read while the form is open: the cover proves that the unpacked pictures were
                // found, and the folder list that they sit in the cache at that moment.
                couverture = f->ctl<Forms::PictureBox>(u"Image3")->picture().size();
                pendant = deballages();
                f->unload();
            });
            DiaporamaHommage();
            QCOMPARE(vue, QLatin1String(attendue));
            QVERIFY2(!couverture.isEmpty(), attendue);
            QCOMPARE(pendant.size(), 1);
            QVERIFY(deballages().isEmpty());
        }
    }
    QVERIFY(!QFileInfo::exists(RepLib + QLatin1String(DossierHommage)));
}

// Follows both slideshows through a whole turn: number of the next slide, fitting to the frame,
// and return to the start.
void TestAPropos::diapositives()
{
    ImagesHommage();
    VisuZW zw(RepLib + QStringLiteral("qxzw"));
    cvtest::FormRunner runner(&zw);
    QCOMPARE(zw.Diapositive(), 2); // slide 1 shown at load
    const QRect cadre = zw.control(u"Image1")->geometry();
    QWidget *diapo = zw.control(u"Image2");
    QCOMPARE(diapo->size(), QSize(100, 80));
    // A slide smaller than the frame keeps its size and is centred.
    QCOMPARE(diapo->geometry().center(), cadre.center());
    zw.Timer1_Timer(); // slide 2, wider than the frame
    QCOMPARE(diapo->width(), cadre.width());
    // A wide slide is reduced to the frame width with its proportions kept: in a frame 320 wide,
    // 640 by 320 becomes 320 by 160.
    QCOMPARE(diapo->height(), 320 * cadre.width() / 640);
    // Slide 2 left the counter at 3; 28 more ticks show slides 3 to 30, after which it wraps to 1.
    for (int i = 0; i < 28; ++i)
        zw.Timer1_Timer();
    QCOMPARE(zw.Diapositive(), 1);

    VisuQX qx(RepLib + QStringLiteral("qxzw"));
    cvtest::FormRunner runnerQX(&qx);
    QList<int> largeurs;
    for (int i = 0; i < 7; ++i) {
        qx.Timer1_Timer();
        largeurs << qx.ctl<Forms::PictureBox>(u"Image3")->picture().width();
    }
    // The first tick already shows picture 1, and the seventh wraps to picture 0, 300 wide.
    QCOMPARE(largeurs, (QList<int>{301, 302, 303, 304, 305, 306, 300}));
}

void TestAPropos::fenetresEnregistrees()
{
    EnregistreFenetresOptions();
    for (const char *nom : {"Config", "frmAbout", "frmTip", "frmRichTxt", "DiaporamaHommage"})
        QVERIFY2(FenetreDisponible(QLatin1String(nom)), nom);
    bool vue = false;
    // OuvreFenetre() blocks while the form is open, so the callback notes which form came up and
    // unloads it.
    cvtest::FormRunner::whenModal([&vue](QWidget *w) {
        vue = w->objectName() == QLatin1String("frmAbout");
        static_cast<Forms::Form *>(w)->unload();
    });
    QVERIFY(OuvreFenetre(QStringLiteral("frmAbout")));
    QVERIFY(vue);
}

CV_TEST_MAIN(TestAPropos)
#include "tst_apropos.moc"
