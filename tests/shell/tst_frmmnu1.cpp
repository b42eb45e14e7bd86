#include "AutreProgramme.h"
#include "Base.h"
#include "Ctl.h"
#include "Database.h"
#include "Dialogues.h"
#include "Diaporama.h"
#include "Fenetres.h"
#include "FondEcran.h"
#include "FormRunner.h"
#include "Forms.h"
#include "FrmMnu1.h"
#include "FrmMnu2.h"
#include "FrmPays.h"
#include "LcdDisplay.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Systeme.h"
#include "TestMain.h"
#include "Timer.h"
#include "Widgets.h"

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include <memory>

using namespace Videotheque;
using Dialogues::Script;

class TestFrmMnu1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void controles_data();
    void controles();
    void dernierFilm_data();
    void dernierFilm();
    void boutonsIgnoresAvantLeMenuPret();
    void boutonFilmsArreteLesMinuteries();
    void fenetresDuDemarrage_data();
    void fenetresDuDemarrage();
    void compteurDeFilms_data();
    void compteurDeFilms();
    void compteurApresUnAutreProgramme();
    void ticker_data();
    void ticker();
    void baseActiveChangeeSousLeLanceur();
    void couleurLed_data();
    void couleurLed();
    void affichetteAuDessusDuTicker();
    void affichettesModifieesAlActivation();
    void doubleClicSurLAffiche_data();
    void doubleClicSurLAffiche();
    void pleinEcran();
    void pleinEcranAuDemarrage();
    void miseEnIconeCacheLeFond();
    // Leaves the shared menu open; captures() then opens its background, and
    // fermetureDuFondTermineLeProgramme() closes both. Qt Test runs the slots in the order they
    // are declared here.
    void ouvertParLeRegistre();
    void captures();
    void fermetureDuFondTermineLeProgramme();
    void baseVideRefuseeNeSauveRien();
};

namespace {

QString Dossier(const QString &nom)
{
    // The final slash matters: callers append a file name directly, as in RepData + FichierBase.
    const QString chemin = QDir(cvtest::homePath()).filePath(nom);
    QDir().mkpath(chemin);
    return chemin + QLatin1Char('/');
}

// A poster of our own: a shaded sheet with a title band.
void EcritAffiche(const QString &chemin, QSize taille, QColor teinte, const QString &titre)
{
    QImage image(taille, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, taille.height());
    g.setColorAt(0, teinte.lighter(150));
    g.setColorAt(1, teinte.darker(250));
    p.fillRect(image.rect(), g);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Serif"));
    // The size follows the width: 260 pixels give letters 37 pixels high.
    f.setPixelSize(taille.width() / 7);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, taille.height() * 2 / 3, taille.width(), taille.height() / 4), Qt::AlignCenter, titre);
    // The painter has to let go of the image before it is saved.
    p.end();
    // In a helper, a failed QVERIFY records the failure but returns from the helper alone; the
    // calling test goes on.
    QVERIFY(image.save(chemin));
}

// Loads the menu without showing it. The caller owns it, and its destruction at the end of a scope
// lets a test load another one.
std::unique_ptr<frmMnu1> MenuCharge()
{
    auto menu = std::make_unique<frmMnu1>();
    menu->load();
    return menu;
}

// A stand-in for a window of another folder: records that it was opened.
void Enregistre(QStringList &ouvertes, const QString &nom)
{
    // The list is captured by reference, so the registration must not be used after the test that
    // owns the list; the name is copied.
    EnregistreFenetre(nom, [&ouvertes, nom] { ouvertes << nom; });
}

// A stand-in shown modally, as the real start-up windows are: its closing activates the menu
// again.
void EnregistreModale(QStringList &ouvertes, const QString &nom)
{
    EnregistreFenetre(nom, [&ouvertes, nom] {
        ouvertes << nom;
        Forms::Form fenetre({"frmEssai", "Essai", 1500, 1500}, {});
        // Queued before showModal(), because that call does not return until the window closes;
        // the timer fires inside the modal loop and closes it.
        QTimer::singleShot(0, &fenetre, [&fenetre] { fenetre.unload(); });
        fenetre.showModal();
    });
}

} // namespace

void TestFrmMnu1::initTestCase()
{
    // The ticker shows this as "3.14": the second point is dropped, as ticker() checks.
    QCoreApplication::setApplicationVersion(QStringLiteral("3.1.4"));
    RegistreVideotheque::OuvreCles();
    BruitageActif = false;
    MusiqueIntroActive = false;
    RepData = Dossier(QStringLiteral("Donnees"));
    // A reference base of the Lib folder: several films, where the first-use base has one.
    FichierBase = QStringLiteral("BDD_Principale.mdb");
    NomBase = QStringLiteral("Principale");
    QVERIFY(QFile::copy(QDir(Systeme::DossierLib()).filePath(QStringLiteral("BDD_Tessel.mdb")), RepData + FichierBase));
    // QFile::copy carries over the permissions of the source, which may be read-only, while the
    // tests insert and delete films in this copy.
    QFile::setPermissions(RepData + FichierBase, QFile::ReadOwner | QFile::WriteOwner);
    RepImages = Dossier(QStringLiteral("Images"));
    const QColor teintes[] = {QColor(150, 40, 40), QColor(40, 90, 150), QColor(40, 120, 70), QColor(130, 90, 30),
                              QColor(90, 50, 130)};
    int i = 0;
    for (const QColor &t : teintes) {
        // Five posters, affiche0.jpg to affiche4.jpg, for the slideshow to draw from;
        // affichettesModifieesAlActivation() recognises them by the start of their name.
        EcritAffiche(RepImages + QStringLiteral("affiche%1.jpg").arg(i), QSize(260, 380), t,
                     QStringLiteral("Film %1").arg(i + 1));
        ++i;
    }
}

void TestFrmMnu1::init()
{
    PremiereUtilisation = false;
    AstucesAuDemarrage = false;
    AfficheUtilisateur = false;
    Utilisateur.clear();
    AffichetteMnu = QStringLiteral("0");
    AffichetteMnuSecondes = QStringLiteral("2");
    CouleurLed = 1;
    // The stored value counts as well as the global one: loading a menu takes full screen from the
    // setting, as pleinEcranAuDemarrage() shows.
    EcritReglage(QStringLiteral("Plein Ecran"), QStringLiteral("0"));
    PleinEcran = false;
}

void TestFrmMnu1::cleanup()
{
    for (const char *nom : {"Form2", "frmTip", "frmRichTxt", "frmAbout"})
        RetireFenetre(QString::fromLatin1(nom));
}

void TestFrmMnu1::controles_data()
{
    QTest::addColumn<QString>("nom");
    // -1 marks a control that stands alone; 0 and above pick one member of a control array.
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("place"); // twips
    QTest::addColumn<QString>("bulle");

    QTest::newRow("Films") << "Btn1" << 0 << QRect(9555, 1155, 1110, 330) << "Affiche les films";
    QTest::newRow("Menu") << "Btn1" << 1 << QRect(9555, 1695, 1110, 330) << "Affiche le Menu secondaire";
    QTest::newRow("Aide") << "Btn1" << 2 << QRect(9555, 2235, 1110, 330) << "Affiche l'aide";
    QTest::newRow("Quitter") << "Btn1" << 3 << QRect(9555, 3150, 1110, 330) << "Quitte Cinaria Velta";
    QTest::newRow("minimise") << "Btn8" << -1 << QRect(8940, 165, 465, 330) << "Mise en icône";
    QTest::newRow("full screen") << "Btn4" << -1 << QRect(9465, 165, 465, 330) << "Travail plein écran";
    QTest::newRow("close") << "Btn5" << -1 << QRect(9960, 165, 465, 330) << "Quitte le programme";
    QTest::newRow("tips") << "Btn6" << -1 << QRect(465, 5685, 585, 510) << "Astuces";
    QTest::newRow("about") << "Btn7" << -1 << QRect(465, 6240, 585, 510) << "A propos de ...";
    QTest::newRow("red, left") << "Btn3" << 0 << QRect(360, 7365, 330, 300) << "";
    QTest::newRow("blue, left") << "Btn3" << 2 << QRect(990, 7365, 330, 300) << "";
    QTest::newRow("green, right") << "Btn2" << 1 << QRect(10065, 7350, 330, 300) << "";
    QTest::newRow("ticker") << "LCD1" << -1 << QRect(2505, 6690, 5985, 375) << "";
}

void TestFrmMnu1::controles()
{
    QFETCH(QString, nom);
    QFETCH(int, index);
    QFETCH(QRect, place);
    QFETCH(QString, bulle);
    auto menu = MenuCharge();
    QCOMPARE(menu->caption(), QStringLiteral("Cinaria Velta - la vidéothèque de vos films"));
    QWidget *c = menu->control(nom, index);
    QVERIFY(c);
    // The position is read back in twips, the unit of the table, not in the pixels of the widget.
    QCOMPARE(QRect(Forms::left(c), Forms::top(c), Forms::width(c), Forms::height(c)), place);
    QCOMPARE(c->toolTip(), bulle);
    if (nom.startsWith(QLatin1String("Btn2")) || nom.startsWith(QLatin1String("Btn3")))
        QVERIFY(!Forms::isVisible(c)); // the LED buttons wait for the ready timer
    else
        QVERIFY(Forms::isVisible(c));
    QVERIFY(menu->OKChargeBMP);
}

void TestFrmMnu1::dernierFilm_data()
{
    QTest::addColumn<QString>("dernier");
    QTest::addColumn<bool>("garde");
    // "second" is a marker, not a title: the test replaces it with the title of the second film,
    // known once the base is open.
    QTest::newRow("film still in the base") << "second" << true;
    QTest::newRow("film no longer in the base") << "TITRE QUI N'EXISTE PAS" << false;
    QTest::newRow("no last film") << "" << false;
}

void TestFrmMnu1::dernierFilm()
{
    QFETCH(QString, dernier);
    QFETCH(bool, garde);
    QString premier, second;
    {
        // A first menu is loaded just to open the film list and read two titles; it is gone before
        // the menu under test loads.
        auto menu = MenuCharge();
        QVERIFY(RsFilms && RsFilms->isOpen());
        RsFilms->moveFirst();
        premier = RsFilms->value(QStringLiteral("titre")).toString();
        RsFilms->moveNext();
        second = RsFilms->value(QStringLiteral("titre")).toString();
        QVERIFY(!second.isEmpty());
    }
    // The second film is used because the first is also the fallback: with the first, a title that
    // was kept could not be told from one that was replaced.
    TitreEnCours = dernier == QLatin1String("second") ? second : dernier;
    auto menu = MenuCharge();
    QCOMPARE(TitreEnCours, garde ? second : premier);
    // The open record has to follow the title, whether it was kept or replaced by the first film.
    QCOMPARE(RsFilms->value(QStringLiteral("titre")).toString(), TitreEnCours);
    QVERIFY(NbFilms > 0);
    QVERIFY(MajListeFilms);
    QCOMPARE(LibelleSelection, QStringLiteral("Tous les films"));
    QVERIFY(AstucesEnAttente);
    QVERIFY(!LanceurOuvert);
}

void TestFrmMnu1::boutonsIgnoresAvantLeMenuPret()
{
    QStringList ouvertes;
    Enregistre(ouvertes, QStringLiteral("Form2"));
    auto menu = MenuCharge();
    Script script; // no answer queued: any question would end the test
    cvtest::FormRunner fenetre(menu.get());
    QVERIFY(!menu->MenuPret);
    QVERIFY(menu->timer(u"Timer3")->isRunning());
    QVERIFY(menu->diaporama().m_t1().isRunning());
    // Calls the handlers directly, then clicks through the window below: the refusal sits in the
    // handler, so both ways are ignored until MenuPret is true.
    for (int i = 0; i < 4; ++i)
        menu->Btn1_Click(i);
    fenetre.click(QStringLiteral("Btn1"), 0);
    QVERIFY(ouvertes.isEmpty());
    QVERIFY(!LanceurOuvert);
    QTRY_VERIFY_WITH_TIMEOUT(menu->MenuPret, 2000);
    // The same click now gets through, which shows that the earlier one was refused for its
    // timing.
    fenetre.click(QStringLiteral("Btn1"), 0);
    QCOMPARE(ouvertes, QStringList{"Form2"});
}

void TestFrmMnu1::boutonFilmsArreteLesMinuteries()
{
    auto menu = MenuCharge();
    cvtest::FormRunner fenetre(menu.get());
    QTRY_VERIFY_WITH_TIMEOUT(menu->MenuPret, 2000);
    // Changed after loading, where init() had set 2: the 7000 ms found afterwards shows that the
    // delay is read again when the films window closes.
    AffichetteMnuSecondes = QStringLiteral("7");
    FlechesHistoriqueActives = false;
    bool arretees = false;
    bool sablier = true;
    EnregistreFenetre(QStringLiteral("Form2"), [&] {
        arretees = !menu->diaporama().m_t1().isRunning() && !menu->diaporama().m_t2().isRunning();
        sablier = QApplication::overrideCursor() != nullptr;
        QVERIFY(FlechesHistoriqueActives);
    });
    menu->Btn1_Click(0);
    QVERIFY(arretees);
    // The main window is used with the normal pointer, not under the menu's hourglass.
    QVERIFY(!sablier);
    QVERIFY(!QApplication::overrideCursor());
    // Once the films window returns, the slideshow starts again.
    QVERIFY(menu->diaporama().m_t1().isRunning());
    QCOMPARE(menu->diaporama().m_t2().interval(), 7000);

    // Without a main window installed, the user is told so.
    RetireFenetre(QStringLiteral("Form2"));
    Script script;
    script.repond(Dialogues::vbOK);
    menu->Btn1_Click(0);
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().first().texte, TexteFenetreAbsente(QStringLiteral("La fenêtre des films")));
    QVERIFY(menu->diaporama().m_t2().isRunning());
}

void TestFrmMnu1::fenetresDuDemarrage_data()
{
    QTest::addColumn<bool>("premiere");
    QTest::addColumn<bool>("astuces");
    QTest::addColumn<QStringList>("attendues");
    // The first use shows the text window and then the tip, even with tips switched off; the
    // comparison also checks that order.
    QTest::newRow("first use, tips off") << true << false << QStringList{"frmRichTxt", "frmTip"};
    QTest::newRow("tips at start") << false << true << QStringList{"frmTip"};
    QTest::newRow("tips off") << false << false << QStringList{};
}

void TestFrmMnu1::fenetresDuDemarrage()
{
    QFETCH(bool, premiere);
    QFETCH(bool, astuces);
    QFETCH(QStringList, attendues);
    PremiereUtilisation = premiere;
    AstucesAuDemarrage = astuces;
    QStringList ouvertes;
    EnregistreModale(ouvertes, QStringLiteral("frmRichTxt"));
    EnregistreModale(ouvertes, QStringLiteral("frmTip"));
    auto menu = MenuCharge();
    cvtest::FormRunner fenetre(menu.get());
    QTRY_VERIFY_WITH_TIMEOUT(menu->MenuPret, 2000);
    QCOMPARE(ouvertes, attendues);
    // Closing them did not arm the ready timer again: one tip window per start.
    QVERIFY(!menu->timer(u"Timer3")->isRunning());
    // The LED buttons show once the menu is ready, the current colour pressed.
    QVERIFY(Forms::isVisible(menu->control(u"Btn2", 2)));
    // init() sets CouleurLed to 1, so the button with index 1 is the pressed one.
    QVERIFY(menu->ctl<Forms::PictureButton>(u"Btn3", 1)->isLatched());
}

void TestFrmMnu1::compteurDeFilms_data()
{
    QTest::addColumn<long>("films");
    QTest::addColumn<int>("colonnes");
    // The display takes one column per digit: 1234 needs 4, 7 needs 1.
    QTest::newRow("1234 films") << 1234L << 4;
    QTest::newRow("7 films") << 7L << 1;
    QTest::newRow("100000 films") << 100000L << 6;
}

void TestFrmMnu1::compteurDeFilms()
{
    QFETCH(long, films);
    QFETCH(int, colonnes);
    auto menu = MenuCharge();
    // Set after loading, which fills NbFilms from the base and would overwrite it.
    NbFilms = films;
    menu->AffichageLCD();
    auto *lcd2 = menu->ctl<Forms::LcdDisplay>(u"LCD2");
    QCOMPARE(lcd2->columns(), colonnes);
    QCOMPARE(lcd2->visibleText(), QString::number(films));
    // Centred on the point 810 twips from the menu's left edge.
    QVERIFY(qAbs(Forms::left(lcd2) + Forms::width(lcd2) / 2 - 810) <= Forms::TwipsPerPixel);
    QVERIFY(menu->ctl<Forms::LcdDisplay>(u"LCD1")->tickerRunning());
}

// Another program adds or deletes films while the menu shows: its next activation shows the
// count the base holds.
void TestFrmMnu1::compteurApresUnAutreProgramme()
{
    auto menu = MenuCharge();
    cvtest::FormRunner fenetre(menu.get());
    const long avant = NbFilms;
    QVERIFY(avant > 0);
    // Another window was active; the menu becomes active again.
    const auto active = [&menu] {
        Forms::Form autre(Forms::FormSpec{"frmAutre", "Autre", 3000, 2000}, {});
        autre.showModeless();
        // The event is sent directly and handled before sendEvent returns, so the test does not
        // depend on the window system giving the focus back.
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(menu.get(), &activation);
    };
    // With nothing changed in the base, an activation keeps the same count.
    active();
    QCOMPARE(menu->ctl<Forms::LcdDisplay>(u"LCD2")->visibleText(), QString::number(avant));
    // The insertion adds two films and the deletion takes the same two away, so the counter must
    // go up and come back, and the base is left as the other tests expect it.
    for (const auto &[sql, films] : {std::pair{"INSERT INTO movie (titre, vu, pg) VALUES ('ZZ AUTRE 1', '0', '0'), ('ZZ AUTRE 2', '0', '0')", avant + 2},
                                     std::pair{"DELETE FROM movie WHERE titre LIKE 'ZZ AUTRE*'", avant}}) {
        // An empty result means the statement went through.
        QCOMPARE(cvtest::ExecuteAilleurs(RepData + FichierBase, QString::fromLatin1(sql)), QString());
        active();
        QCOMPARE(NbFilms, films);
        QCOMPARE(menu->ctl<Forms::LcdDisplay>(u"LCD2")->visibleText(), QString::number(films));
    }
}

void TestFrmMnu1::ticker_data()
{
    QTest::addColumn<bool>("utilisateur");
    QTest::addColumn<QString>("fin");
    // The user name is typed as "dupont" and shown in capitals. The spaces are part of the
    // expected text, and those at the end differ: 35 with the user shown, 36 without.
    QTest::newRow("user shown") << true << QStringLiteral("Base active : Principale") + QString(12, ' ') +
                                               "UTILISATEUR : DUPONT" + QString(35, ' ');
    QTest::newRow("user hidden") << false << QStringLiteral("Base active : Principale") + QString(36, ' ');
}

void TestFrmMnu1::ticker()
{
    QFETCH(bool, utilisateur);
    QFETCH(QString, fin);
    AfficheUtilisateur = utilisateur;
    Utilisateur = QStringLiteral("dupont");
    auto menu = MenuCharge();
    const QString texte = menu->DefZDR();
    QVERIFY2(texte.endsWith(fin), qPrintable(texte));
    // Title, version and base come in this order, 12 spaces apart, whether or not the user is
    // shown.
    QVERIFY(texte.startsWith(QStringLiteral("Cinaria Velta - la vidéothèque de vos films") + QString(12, ' ') +
                             "Version (3.14)" + QString(12, ' ') + "Base active : "));
}

// Another base made active from the settings, which the launcher opened: as soon as the
// launcher comes back, the menu under it counts that base's films and names it in its ticker.
void TestFrmMnu1::baseActiveChangeeSousLeLanceur()
{
    auto menu = MenuCharge();
    cvtest::FormRunner fenetreMenu(menu.get());
    // A count of 1 and the name Principale differ from the 8 and Tessel set below, so a display
    // left as it was would be noticed.
    NbFilms = 1;
    NomBase = QStringLiteral("Principale");
    menu->AffichageLCD();
    EnregistreFenetre(QStringLiteral("Config"), [] {
        Forms::Form reglages({"frmEssai", "Essai", 1500, 1500}, {});
        // The globals change while the modal window is open, as they would if the user picked
        // another base there; the window then closes itself.
        QTimer::singleShot(0, &reglages, [&reglages] {
            NbFilms = 8;
            NomBase = QStringLiteral("Tessel");
            reglages.unload();
        });
        reglages.showModal();
    });
    {
        frmMnu2 lanceur(menu.get());
        cvtest::FormRunner fenetreLanceur(&lanceur);
        // Index 5 opens the window registered as Config. The call returns once that window has
        // closed, with the launcher still open over the menu.
        lanceur.Btn2_Click(5);
        QVERIFY(lanceur.isVisible());
        // Checked before the launcher closes: the menu must be up to date while it is still
        // underneath.
        QCOMPARE(menu->ctl<Forms::LcdDisplay>(u"LCD2")->visibleText(), QStringLiteral("8"));
        QVERIFY2(menu->ZdrTXT.contains(QStringLiteral("Base active : Tessel")), qPrintable(menu->ZdrTXT));
        QVERIFY(menu->ctl<Forms::LcdDisplay>(u"LCD1")->tickerRunning());
    }
    RetireFenetre(QStringLiteral("Config"));
    NomBase = QStringLiteral("Principale");
}

void TestFrmMnu1::couleurLed_data()
{
    QTest::addColumn<int>("couleur");
    QTest::addColumn<QColor>("allumee");
    QTest::addColumn<QColor>("eteinte");
    // The first column is at once the index of the button and the value expected in CouleurLed.
    QTest::newRow("red") << 0 << QColor(255, 0, 0) << QColor(128, 0, 0);
    QTest::newRow("green") << 1 << QColor(0, 255, 0) << QColor(0, 128, 0);
    QTest::newRow("blue") << 2 << QColor(192, 192, 255) << QColor(0, 0, 192);
}

void TestFrmMnu1::couleurLed()
{
    QFETCH(int, couleur);
    QFETCH(QColor, allumee);
    QFETCH(QColor, eteinte);
    auto menu = MenuCharge();
    cvtest::FormRunner fenetre(menu.get());
    QTRY_VERIFY_WITH_TIMEOUT(menu->MenuPret, 2000);
    // Only a Btn2 button is clicked, yet the Btn3 one with the same index must latch too: the two
    // rows stay in step.
    fenetre.click(QStringLiteral("Btn2"), couleur);
    QCOMPARE(int(CouleurLed), couleur);
    for (const char *nom : {"LCD1", "LCD2"}) {
        QCOMPARE(menu->ctl<Forms::LcdDisplay>(nom)->litColour(), allumee);
        QCOMPARE(menu->ctl<Forms::LcdDisplay>(nom)->unlitColour(), eteinte);
    }
    for (int i = 0; i < 3; ++i) {
        // Exactly one button per row is pressed; the two others must have been released.
        QCOMPARE(menu->ctl<Forms::PictureButton>(u"Btn2", i)->isLatched(), i == couleur);
        QCOMPARE(menu->ctl<Forms::PictureButton>(u"Btn3", i)->isLatched(), i == couleur);
    }
}

void TestFrmMnu1::affichetteAuDessusDuTicker()
{
    auto menu = MenuCharge();
    cvtest::FormRunner fenetre(menu.get());
    QImage affiche(200, 300, QImage::Format_RGB32);
    affiche.fill(Qt::darkRed);
    // OkBmp returns false when it takes the picture and true when it refuses it.
    QVERIFY(!menu->OkBmp(affiche, QStringLiteral("rouge.jpg")));
    QWidget *cadre = menu->control(u"Picture2");
    QVERIFY(Forms::isVisible(cadre));
    QCOMPARE(menu->control(u"Image1")->toolTip(), QStringLiteral("rouge.jpg"));
    QCOMPARE(cadre->width(), Forms::toPixels(LargeurAffichette));
    QCOMPARE(Forms::height(cadre), 1950);
    // 50 twips above the ticker, to the pixel.
    QVERIFY(qAbs(Forms::top(cadre) - (6690 - 1950 - 50)) < Forms::TwipsPerPixel);

    // Too tall: refused, the frame keeps its poster.
    QImage haute(100, 200, QImage::Format_RGB32);
    haute.fill(Qt::darkBlue);
    QVERIFY(menu->OkBmp(haute, QStringLiteral("haute.jpg")));
    QCOMPARE(menu->control(u"Image1")->toolTip(), QStringLiteral("rouge.jpg"));
}

void TestFrmMnu1::affichettesModifieesAlActivation()
{
    auto menu = MenuCharge();
    cvtest::FormRunner fenetre(menu.get());
    QTRY_VERIFY_WITH_TIMEOUT(menu->MenuPret, 2000);
    // The slideshow is stopped and its frame hidden, so finding them running and visible later can
    // come only from the activation.
    menu->diaporama().Arrete();
    menu->control(u"Picture2")->setVisible(false);
    AffichetteMnuSecondes = QStringLiteral("4");
    // Marks the poster settings as changed; the activation acts on it and clears it, so the change
    // is applied once.
    AffichettesModifiees = true;
    // Another window was active; the menu becomes active again.
    Forms::Form autre(Forms::FormSpec{"frmAutre", "Autre", 3000, 2000}, {});
    autre.showModeless();
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(menu.get(), &activation);
    QVERIFY(!AffichettesModifiees);
    QCOMPARE(menu->diaporama().m_t2().interval(), 4000);
    QVERIFY(menu->diaporama().m_t2().isRunning());
    QVERIFY(Forms::isVisible(menu->control(u"Picture2")));
    // The poster shown comes from the files written by initTestCase(), not from a picture handed
    // over by the test.
    QVERIFY(menu->control(u"Image1")->toolTip().startsWith(QLatin1String("affiche")));
}

void TestFrmMnu1::doubleClicSurLAffiche_data()
{
    QTest::addColumn<bool>("hommages");
    QTest::newRow("tributes installed") << true;
    QTest::newRow("no tribute pictures: nothing at all") << false;
}

void TestFrmMnu1::doubleClicSurLAffiche()
{
    QFETCH(bool, hommages);
    QStringList ouvertes;
    // In the other row the name stays unregistered: the double click must then do nothing, without
    // even a message.
    if (hommages)
        Enregistre(ouvertes, QStringLiteral("DiaporamaHommage"));
    auto menu = MenuCharge();
    cvtest::FormRunner fenetre(menu.get());
    QImage affiche(100, 150, QImage::Format_RGB32);
    affiche.fill(Qt::darkCyan);
    QVERIFY(!menu->OkBmp(affiche, QStringLiteral("cyan.jpg")));
    Script script; // nothing to ask in either case
    fenetre.doubleClick(QStringLiteral("Image1"));
    QCOMPARE(ouvertes, hommages ? QStringList{"DiaporamaHommage"} : QStringList{});
    RetireFenetre(QStringLiteral("DiaporamaHommage"));
}

void TestFrmMnu1::pleinEcran()
{
    QPixmap papier(64, 48);
    papier.fill(QColor(90, 110, 140));
    // The sizes serve to tell the pictures apart: 64 by 48 here, 32 by 32 for the second wallpaper
    // further down.
    Forms::Pays().set(QStringLiteral("Picture2"), papier);
    auto menu = MenuCharge();
    cvtest::FormRunner fenetre(menu.get());
    QTRY_VERIFY_WITH_TIMEOUT(menu->MenuPret, 2000);
    QVERIFY(!FondOuvert);

    fenetre.click(QStringLiteral("Btn4"));
    QVERIFY(FondOuvert);
    QVERIFY(PleinEcran);
    QCOMPARE(menu->MaxMin, 1);
    // The choice is stored at the click itself, without waiting for the program to end.
    QCOMPARE(LitReglage(QStringLiteral("Plein Ecran")), QStringLiteral("1"));
    QVERIFY(menu->fond() && menu->fond()->isVisible());
    QCOMPARE(menu->fond()->ctl<Forms::PictureBox>(u"Picture1")->picture().size(), papier.size());
    QCOMPARE(menu->fond()->facePicture().size(), papier.size());

    fenetre.click(QStringLiteral("Btn4"));
    QVERIFY(!FondOuvert);
    QVERIFY(!PleinEcran);
    // Leaving full screen drops the background window altogether, whereas minimising the menu just
    // hides it.
    QVERIFY(!menu->fond());
    QCOMPARE(LitReglage(QStringLiteral("Plein Ecran")), QStringLiteral("0"));

    // Switched on again: a new window, which takes the wallpaper of the store again.
    QPixmap autre(32, 32);
    autre.fill(Qt::darkGreen);
    Forms::Pays().set(QStringLiteral("Picture2"), autre);
    fenetre.click(QStringLiteral("Btn4"));
    QCOMPARE(menu->fond()->facePicture().size(), autre.size());
    // Left switched off: FondOuvert is global, and the next test expects it to be false before its
    // own menu is ready.
    fenetre.click(QStringLiteral("Btn4"));
}

void TestFrmMnu1::pleinEcranAuDemarrage()
{
    const QString dossier = Dossier(QStringLiteral("Fonds"));
    QPixmap papier(40, 30);
    papier.fill(QColor(120, 80, 60));
    QVERIFY(papier.save(dossier + QStringLiteral("papier.png")));
    // The folder already ends with a slash, and the file name is kept apart from it.
    FondEcranRep = dossier;
    FondEcran = QStringLiteral("papier.png");
    // Loading reads this setting, so it has to be written before the menu is created.
    EcritReglage(QStringLiteral("Plein Ecran"), QStringLiteral("1"));
    auto menu = MenuCharge();
    cvtest::FormRunner fenetre(menu.get());
    // The menu shows first; the background follows when the ready timer fires.
    QVERIFY(!FondOuvert);
    QVERIFY(PleinEcran);
    QTRY_VERIFY_WITH_TIMEOUT(menu->MenuPret, 2000);
    QVERIFY(FondOuvert);
    QCOMPARE(menu->MaxMin, 1);
    QCOMPARE(Forms::Pays().picture(QStringLiteral("Picture2")).size(), papier.size());
    // The first window that draws with the built-in pictures (the films, the tip of the day)
    // leaves the wallpaper in place, and full screen taken again shows it.
    RemplitPays();
    QCOMPARE(Forms::Pays().picture(QStringLiteral("Picture2")).size(), papier.size());
    // Btn4 toggles: off, on again to see the same wallpaper, then off to leave the state clean for
    // the next test.
    menu->Btn4_Click();
    QVERIFY(!FondOuvert);
    menu->Btn4_Click();
    QVERIFY(FondOuvert);
    QCOMPARE(Forms::Pays().picture(QStringLiteral("Picture2")).size(), papier.size());
    menu->Btn4_Click();
    // init() does not reset this name, so later menus would otherwise look for the same picture.
    FondEcran.clear();
}

void TestFrmMnu1::miseEnIconeCacheLeFond()
{
    auto menu = MenuCharge();
    cvtest::FormRunner fenetre(menu.get());
    QTRY_VERIFY_WITH_TIMEOUT(menu->MenuPret, 2000);
    menu->Btn4_Click();
    QVERIFY(menu->fond()->isVisible());
    menu->Btn8_Click();
    QVERIFY(!menu->fond()->isVisible());
    // Hidden but still open: FondOuvert stays true, which lets the background come back with the
    // menu.
    QVERIFY(FondOuvert);
    menu->showNormal();
    QTRY_VERIFY(menu->fond()->isVisible());
    menu->Btn4_Click();
}

void TestFrmMnu1::ouvertParLeRegistre()
{
    // Asked for in capitals while the window is opened as frmMnu1: the registry ignores case.
    QVERIFY(FenetreDisponible(QStringLiteral("FRMMNU1")));
    QVERIFY(OuvreFenetre(QStringLiteral("frmMnu1")));
    frmMnu1 *menu = frmMnu1::Instance();
    QVERIFY(menu);
    QVERIFY(menu->isLoaded());
    QVERIFY(menu->isVisible());
    QVERIFY(!menu->isModal());
    // The same menu for the whole run.
    QVERIFY(OuvreFenetre(QStringLiteral("frmMnu1")));
    // Opening it a second time returns the existing menu instead of creating another.
    QCOMPARE(frmMnu1::Instance(), menu);
}

void TestFrmMnu1::captures()
{
    NbFilms = 1234;
    AfficheUtilisateur = true;
    Utilisateur = QStringLiteral("dupont");
    frmMnu1 *menu = frmMnu1::Instance();
    QVERIFY(menu);
    QTRY_VERIFY_WITH_TIMEOUT(menu->MenuPret, 2000);
    menu->AffichageLCD();
    // Replaces the draw with a constant, so the same poster appears in each screenshot.
    menu->diaporama().Tirage = [](int) { return 1; };
    // Calls the timer's handler directly instead of waiting for the delay to pass.
    menu->m_t2_ThatTime();
    auto *lcd1 = menu->ctl<Forms::LcdDisplay>(u"LCD1");
    // Moves the ticker on by 20 steps by hand, so the picture does not depend on elapsed time.
    for (int i = 0; i < 20; ++i)
        lcd1->stepTicker();
    cvtest::FormRunner fenetre(menu, false);
    QVERIFY(fenetre.saveScreenshot(QStringLiteral("/tmp/frmmnu1.png")));

    // Full screen is left on: the next test needs this background to be open.
    menu->Btn4_Click();
    QVERIFY(menu->fond());
    cvtest::FormRunner fond(menu->fond(), false);
    QVERIFY(fond.saveScreenshot(QStringLiteral("/tmp/frmfond.png")));
}

void TestFrmMnu1::fermetureDuFondTermineLeProgramme()
{
    frmMnu1 *menu = frmMnu1::Instance();
    QVERIFY(menu && menu->fond());
    // The close picture: the background refuses to close alone and ends the program, which
    // saves the settings and unloads every window.
    EcritReglage(QStringLiteral("Dernier Film"), QString());
    // The stored title was just emptied, so finding this one there proves that the settings were
    // saved on the way out.
    TitreEnCours = QStringLiteral("UN FILM");
    // The unload is refused, hence false; the menu goes away afterwards, which is why the next
    // line waits for it.
    QVERIFY(!menu->fond()->unload(Forms::UnloadMode::ControlMenu));
    QTRY_VERIFY(!menu->isLoaded());
    QCOMPARE(LitReglage(QStringLiteral("Dernier Film")), QStringLiteral("UN FILM"));
    QVERIFY(!FondOuvert);
}

// Refusing to recreate an empty base ends the program at once: not one setting is written.
void TestFrmMnu1::baseVideRefuseeNeSauveRien()
{
    const QString fichier = FichierBase;
    // Works on a separate file, so that emptying it does not touch the base the other tests share.
    FichierBase = QStringLiteral("BDD_Vide.mdb");
    QFile::remove(RepData + FichierBase);
    QVERIFY(QFile::copy(QDir(Systeme::DossierLib()).filePath(QStringLiteral("BDD_Default.mdb")), RepData + FichierBase));
    QFile::setPermissions(RepData + FichierBase, QFile::ReadOwner | QFile::WriteOwner);
    Dao::Database::open(RepData + FichierBase)->execute(QStringLiteral("DELETE FROM movie"), {}, Dao::FailOnError);
    int fins = 0;
    // The immediate end is replaced by a counter, since a real one would stop the test process;
    // the load therefore carries on past the point where the program would have ended.
    Systeme::RemplaceFinImmediate([&fins] { ++fins; });
    // Marker values: an end that saved the settings would replace both, the first with a date and
    // the second with UN FILM.
    EcritReglage(QStringLiteral("Derniere Utilisation"), QStringLiteral("avant"));
    EcritReglage(QStringLiteral("Dernier Film"), QStringLiteral("avant"));
    TitreEnCours = QStringLiteral("UN FILM");
    {
        Script script;
        // The first answer refuses to recreate the base; the two others close the messages that
        // follow.
        script.repond(Dialogues::vbNo).repond(Dialogues::vbOK).repond(Dialogues::vbOK);
        auto menu = MenuCharge();
        QCOMPARE(script.questions().size(), 3);
        QCOMPARE(script.questions().at(1).titre, QStringLiteral("Base Vide"));
        // What the start menu's load would have left for later runs now.
        QCoreApplication::processEvents();
        // A second pass handles what the first one may have posted in its turn.
        QCoreApplication::processEvents();
    }
    // The counter refers to a local variable, so it is taken out before the function ends.
    Systeme::RemplaceFinImmediate({});
    FichierBase = fichier;
    // Exactly one end: the load must not ask for it again after the refusal.
    QCOMPARE(fins, 1);
    QCOMPARE(LitReglage(QStringLiteral("Derniere Utilisation")), QStringLiteral("avant"));
    QCOMPARE(LitReglage(QStringLiteral("Dernier Film")), QStringLiteral("avant"));
}

CV_TEST_MAIN(TestFrmMnu1)
#include "tst_frmmnu1.moc"
