/*
 * Qt Test suite for the launcher form frmMnu2, whose eight Btn2 buttons open other windows through
 * a registry of named callbacks. Tests put lambdas in the registry in place of real windows, press
 * a button by index, then check which lambda ran or which message box a Script answered. The
 * launcher and its windows also share global state: BaseEnEcriture, NomBase and RelireSelection
 * are reset before each test, while LanceurOuvert follows the form's loading and unloading.
 * Registered lambdas point at locals of the running test, so the registry has to be emptied before
 * the next one starts.
 */
#include "Ctl.h"
#include "Dialogues.h"
#include "Error.h"
#include "Fenetres.h"
#include "Form.h"
#include "FormRunner.h"
#include "Forms.h"
#include "FrmMnu1Images.h"
#include "FrmMnu2.h"
#include "Reglages.h"
#include "TestMain.h"
#include "Widgets.h"

#include <QPainter>
#include <QTimer>

using namespace Videotheque;
using Dialogues::Script;

// Qt Test runs the private slots in declaration order, so moving a declaration changes the
// sequence. A slot with a _data partner runs once per row, and init and cleanup surround each row
// rather than the whole set.
class TestFrmMnu2 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    // Before registreDesFenetres, whose failing window leaves the program ending.
    void filmsDevantLeLanceur();
    void registreDesFenetres();
    void controles_data();
    void controles();
    void placeAuDessusDuMenu();
    void fenetresAbsentes_data();
    void fenetresAbsentes();
    void fenetresOuvertes_data();
    void fenetresOuvertes();
    void pretsSurBaseEnLectureSeule();
    void rechercheEtSelection_data();
    void rechercheEtSelection();
    void retour();
    void capture();
};

namespace {

// Both the cleanup list and the set registered by fenetresOuvertes. A test that registers a name
// missing from here would leave its lambda in the registry after the locals it captured are gone.
const char *const FenetresDuLanceur[] = {"frmrecherche", "frmimpdiv", "FrmChoixPret", "Config", "FrmChoixjaq", "Form2"};

} // namespace

void TestFrmMnu2::initTestCase()
{
    BruitageActif = false;
}

// Puts back the globals that tests change, so a read-only base or a raised flag doesn't leak into
// the next row.
void TestFrmMnu2::init()
{
    BaseEnEcriture = true;
    NomBase = QStringLiteral("Principale");
    RelireSelection = false;
}

// Qt Test calls this even when a check has failed and left the test early, which is why removal
// sits here and not at the end of each test. It also passes names the test never registered.
void TestFrmMnu2::cleanup()
{
    for (const char *nom : FenetresDuLanceur)
        RetireFenetre(QString::fromLatin1(nom));
}

// Follows one name through registration, replacement, failure and removal. The counter tells which
// callback ran: 1 after the first opening, 11 once the replacement adds 10, 12 when the failing
// one counts itself before throwing, and still 12 after removal. The mixed spellings of Config
// show that lookup and removal ignore case.
void TestFrmMnu2::registreDesFenetres()
{
    int appels = 0;
    QVERIFY(!FenetreDisponible(QStringLiteral("Config")));
    EnregistreFenetre(QStringLiteral("Config"), [&appels] { ++appels; });
    QVERIFY(FenetreDisponible(QStringLiteral("CONFIG")));
    QVERIFY(OuvreFenetre(QStringLiteral("config")));
    QCOMPARE(appels, 1);
    // A later registration replaces the first.
    EnregistreFenetre(QStringLiteral("Config"), [&appels] { appels += 10; });
    QVERIFY(OuvreFenetre(QStringLiteral("Config")));
    QCOMPARE(appels, 11);
    // A window that fails part-way is told, and the program ends in order rather than run on
    // with a half-loaded window.
    EnregistreFenetre(QStringLiteral("Config"), [&appels] {
        ++appels;
        throw cv::Error(3021, QStringLiteral("Aucun enregistrement en cours."));
    });
    {
        // The inner scope keeps this script in place until processEvents has run the ending, and
        // drops it before the second script starts with its own answer and its own list of
        // questions.
        Script fin;
        fin.repond(Dialogues::vbOK);
        QVERIFY(!OuvreFenetre(QStringLiteral("Config")));
        QCOMPARE(fin.questions().size(), 1);
        QCOMPARE(fin.questions().first().texte,
                 QStringLiteral("Une erreur oblige Cinaria Velta à se fermer :\r\n\r\nAucun enregistrement en cours.\r\n"
                                "(erreur 3021)"));
        QCOMPARE(fin.questions().first().icone, int(Dialogues::vbCritical));
        QCoreApplication::processEvents(); // the ending runs once the caller is back in the loop
    }
    QCOMPARE(appels, 12);
    RetireFenetre(QStringLiteral("CONFIG"));
    Script script;
    script.repond(Dialogues::vbOK);
    QVERIFY(!OuvreFenetre(QStringLiteral("Config")));
    QCOMPARE(appels, 12);
    QCOMPARE(script.questions().first().texte,
             QStringLiteral("La fenêtre « Config » n'est pas encore disponible dans cette version de Cinaria Velta."));
    QCOMPARE(script.questions().first().icone, int(Dialogues::vbInformation));
}

// Places are kept in twips, at 15 to the pixel. Left 1020 gives exactly 68, but top 1375 gives
// 91.67 and top 1835 gives 122.33, so rounding matters for some rows.
void TestFrmMnu2::controles_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("place"); // twips
    QTest::newRow("Recherche") << 0 << QRect(1020, 915, 2070, 375);
    QTest::newRow("Impressions") << 1 << QRect(1020, 1375, 2070, 375);
    QTest::newRow("Gestion des prêts") << 2 << QRect(1020, 1835, 2070, 375);
    QTest::newRow("Statistiques") << 3 << QRect(1020, 2295, 2070, 375);
    QTest::newRow("Page de garde") << 4 << QRect(1020, 2755, 2070, 375);
    QTest::newRow("Configuration") << 5 << QRect(1020, 3215, 2070, 375);
    QTest::newRow("Jaquette manuelle") << 6 << QRect(1020, 3675, 2070, 375);
    QTest::newRow("Retour") << 7 << QRect(1605, 4365, 1020, 270);
}

void TestFrmMnu2::controles()
{
    QFETCH(int, index);
    QFETCH(QRect, place);
    frmMnu2 lanceur;
    QVERIFY(!Forms::isVisible(lanceur.control(u"Btn2", index))); // hidden until their pictures come
    lanceur.load();
    QWidget *b = lanceur.control(u"Btn2", index);
    QVERIFY(b);
    // To the pixel: several places of the design fall between two pixels.
    using Forms::toPixels;
    // Position and size are converted separately; converting the right and bottom edges instead
    // could differ by a pixel.
    QCOMPARE(b->geometry(), QRect(toPixels(place.x()), toPixels(place.y()), toPixels(place.width()),
                                  toPixels(place.height())));
    QVERIFY(Forms::isVisible(b));
    // The cast also checks the control's class. The text has to be empty because the picture alone
    // makes the button's face.
    QVERIFY(!qobject_cast<Forms::PictureButton *>(b)->text().size());
    QCOMPARE(lanceur.size(), QSize(272, 339));
    QVERIFY(LanceurOuvert);
    QVERIFY(lanceur.unload());
    QVERIFY(!LanceurOuvert);
}

void TestFrmMnu2::placeAuDessusDuMenu()
{
    QWidget menu;
    // Without a frame, the geometry set below is also the window's outer position, so the expected
    // figures need no allowance for borders.
    menu.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    menu.setGeometry(150, 200, 730, 528);
    menu.show();
    frmMnu2 lanceur(&menu);
    lanceur.load();
    // Left: menu's left + menu's width - launcher's width + 1200 twips; top: 500 twips higher.
    QCOMPARE(lanceur.pos(), QPoint(150 + 730 - 272 + 80, 200 - 33));
    QVERIFY(lanceur.unload());
}

void TestFrmMnu2::fenetresAbsentes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("texte");
    QTest::newRow("search") << 0 << TexteFenetreAbsente("La recherche multicritère");
    QTest::newRow("printouts") << 1
                               << QStringLiteral("Les impressions ne sont pas encore disponibles dans cette version "
                                                 "de Cinaria Velta.");
    QTest::newRow("loans") << 2 << TexteFenetreAbsente("La gestion des prêts");
    QTest::newRow("statistics component")
        << 3 << QStringLiteral("Le module de statistiques n'est pas installé sur cet ordinateur.");
    QTest::newRow("cover-page component")
        << 4 << QStringLiteral("Le module de page de garde n'est pas installé sur cet ordinateur.");
    QTest::newRow("settings") << 5 << TexteFenetreAbsente("La configuration");
    QTest::newRow("manual sleeve") << 6 << TexteFenetreAbsente("La jaquette manuelle");
}

// Nothing is registered here, so each button has to answer with one information box and leave the
// launcher open.
void TestFrmMnu2::fenetresAbsentes()
{
    QFETCH(int, index);
    QFETCH(QString, texte);
    frmMnu2 lanceur;
    lanceur.load();
    Script script;
    script.repond(Dialogues::vbOK);
    lanceur.Btn2_Click(index);
    QCOMPARE(script.questions().size(), 1);
    QCOMPARE(script.questions().first().texte, texte);
    QCOMPARE(script.questions().first().icone, int(Dialogues::vbInformation));
    QVERIFY(LanceurOuvert);
}

void TestFrmMnu2::fenetresOuvertes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("fenetre");
    QTest::newRow("printouts") << 1 << "frmimpdiv";
    QTest::newRow("loans") << 2 << "FrmChoixPret";
    QTest::newRow("settings") << 5 << "Config";
    QTest::newRow("manual sleeve") << 6 << "FrmChoixjaq";
}

void TestFrmMnu2::fenetresOuvertes()
{
    QFETCH(int, index);
    QFETCH(QString, fenetre);
    QStringList ouvertes;
    // All the names are registered, not just the expected one, so a button that opens a wrong or
    // an additional window shows up in the list.
    for (const char *nom : FenetresDuLanceur) {
        const QString n = QString::fromLatin1(nom);
        // The name is captured by value because it ends with the loop pass, long before the click.
        EnregistreFenetre(n, [&ouvertes, n] { ouvertes << n; });
    }
    frmMnu2 lanceur;
    cvtest::FormRunner fenetreLanceur(&lanceur);
    Script script; // nothing to ask
    fenetreLanceur.click(QStringLiteral("Btn2"), index);
    QCOMPARE(ouvertes, QStringList{fenetre});
}

void TestFrmMnu2::pretsSurBaseEnLectureSeule()
{
    bool ouverte = false;
    // The window is made available so that the refusal can only come from the read-only base, not
    // from a missing window.
    EnregistreFenetre(QStringLiteral("FrmChoixPret"), [&ouverte] { ouverte = true; });
    BaseEnEcriture = false;
    NomBase = QStringLiteral("Salon");
    frmMnu2 lanceur;
    lanceur.load();
    Script script;
    script.repond(Dialogues::vbOK);
    lanceur.Btn2_Click(2);
    QVERIFY(!ouverte);
    QCOMPARE(script.questions().size(), 1);
    const Dialogues::Question &q = script.questions().first();
    QCOMPARE(q.texte, QStringLiteral("Gestion des prêts impossible.\nLa base de données 'Salon' est en lecture seule.\n"));
    QCOMPARE(q.titre, QStringLiteral("Cinaria Velta - Informations Base de données"));
    QCOMPARE(q.icone, int(Dialogues::vbInformation));
}

void TestFrmMnu2::rechercheEtSelection_data()
{
    QTest::addColumn<bool>("resultat");
    QTest::addColumn<bool>("drapeauAvant");
    QTest::addColumn<bool>("filmsOuverts");
    QTest::addColumn<bool>("drapeauApres");
    QTest::newRow("search with a selection") << true << false << true << true;
    QTest::newRow("search without result") << false << false << false << false;
    // The flag raised by the opening of the base is for the main window's next activation:
    // it neither opens the main window nor gets lost.
    QTest::newRow("without result, flag already up") << false << true << false << true;
}

// The callback stands for a search that may raise RelireSelection. The third row starts with the
// flag up and a search that adds nothing: Form2 must stay closed and the flag must still be up, so
// testing the flag after the search isn't enough to decide.
void TestFrmMnu2::rechercheEtSelection()
{
    QFETCH(bool, resultat);
    QFETCH(bool, drapeauAvant);
    QFETCH(bool, filmsOuverts);
    QFETCH(bool, drapeauApres);
    bool films = false;
    EnregistreFenetre(QStringLiteral("frmrecherche"), [resultat] {
        if (resultat)
            RelireSelection = true;
    });
    EnregistreFenetre(QStringLiteral("Form2"), [&films] { films = true; });
    RelireSelection = drapeauAvant;
    frmMnu2 lanceur;
    lanceur.load();
    lanceur.Btn2_Click(0);
    QCOMPARE(films, filmsOuverts);
    QCOMPARE(RelireSelection, drapeauApres);
}

// The main window, hidden by its "Menu" button and shown again by the next search, stands in
// front of the launcher each time, though the launcher came forward when the search closed.
void TestFrmMnu2::filmsDevantLeLanceur()
{
    static const Forms::ControlSpec Rien[] = {{Forms::Kind::Label, "Label1", -1, 0, 0, 600, 255, "Essai"}};
    Forms::Form recherche(Forms::FormSpec{"frmrecherche", "Recherche Multi-Critères", 3000, 2000}, Rien);
    Forms::Form films(Forms::FormSpec{"Form2", "Cinaria Velta", 6000, 4000}, Rien);
    QStringList levees; // the windows raised, in order
    struct Espion : QObject
    {
        QStringList *log = nullptr;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::ZOrderChange)
                *log << o->objectName();
            return false;
        }
    } espion;
    espion.log = &levees;
    QStringList devant; // the last window raised while the main window was shown
    EnregistreFenetre(QStringLiteral("frmrecherche"), [&] {
        // The timer is queued before showModal because that call holds the callback until the form
        // closes; the closing has to run from inside the modal loop.
        QTimer::singleShot(0, &recherche, [&] {
            RelireSelection = true;
            recherche.unload();
        });
        recherche.showModal();
    });
    EnregistreFenetre(QStringLiteral("Form2"), [&] {
        QTimer::singleShot(0, &films, [&] {
            devant << (levees.isEmpty() ? QString() : levees.last());
            // Hidden rather than unloaded, so the second search shows again a form that is already
            // loaded.
            films.hide();
        });
        films.showModal();
    });
    frmMnu2 lanceur;
    lanceur.installEventFilter(&espion);
    films.installEventFilter(&espion);
    cvtest::FormRunner fenetre(&lanceur);
    lanceur.Btn2_Click(0);
    // The flag is still up from the first search, as nothing in this test lowers it, yet Form2
    // must open again. Comparing the flag before and after the search would therefore miss this
    // second selection.
    lanceur.Btn2_Click(0);
    QVERIFY2(devant == (QStringList{QStringLiteral("Form2"), QStringLiteral("Form2")}), qPrintable(devant.join(QLatin1Char(',')) + QLatin1String(" / ") + levees.join(QLatin1Char(','))));
    QVERIFY(levees.contains(QStringLiteral("frmMnu2"))); // the launcher came forward meanwhile
}

// The runner has already loaded the form, hence the open flag before the click. Button 7 must
// unload the launcher, not merely hide it.
void TestFrmMnu2::retour()
{
    frmMnu2 lanceur;
    cvtest::FormRunner fenetre(&lanceur);
    QVERIFY(LanceurOuvert);
    fenetre.click(QStringLiteral("Btn2"), 7);
    QVERIFY(!lanceur.isLoaded());
    QVERIFY(!lanceur.isVisible());
    QVERIFY(!LanceurOuvert);
}

void TestFrmMnu2::capture()
{
    frmMnu2 lanceur;
    cvtest::FormRunner fenetre(&lanceur);
    QVERIFY(fenetre.saveScreenshot(QStringLiteral("/tmp/frmmnu2.png")));

    // Every button picture of both menus on one sheet, up, over and down side by side.
    QImage planche(560, 600, QImage::Format_ARGB32);
    planche.fill(QColor(20, 30, 50));
    QPainter p(&planche);
    int x = 10, y = 10, hauteurLigne = 0;
    for (int n = 1; n <= 85; ++n) {
        const QPixmap image = ImageMnu(n);
        if (image.isNull())
            continue;
        // Wraps to a new row when the picture would enter the right margin of 10. With pictures
        // 138 wide, three fit at x = 10, 156 and 302; a fourth at 448 would reach 586, past 550.
        // The next row starts below the tallest picture of the one just filled.
        if (x + image.width() > planche.width() - 10) {
            x = 10;
            y += hauteurLigne + 8;
            hauteurLigne = 0;
        }
        p.drawPixmap(x, y, image);
        x += image.width() + 8;
        hauteurLigne = std::max(hauteurLigne, image.height());
    }
    // The painter must let go of the image before it is saved.
    p.end();
    QVERIFY(planche.save(QStringLiteral("/tmp/mnu_planche.png")));
    // Numbers may have gaps: a missing picture comes back null, which the loop above skips. Names
    // pad the number to three digits.
    QVERIFY(ImageMnu(37).isNull());
    QCOMPARE(NomImageMnu(7), QStringLiteral("MNU007"));
}

// The moc file included after this is needed because the Q_OBJECT class is declared in a source
// file, not a header.
CV_TEST_MAIN(TestFrmMnu2)
#include "tst_frmmnu2.moc"
