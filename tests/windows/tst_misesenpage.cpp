// Every window of the main program, opened through the registry by name on a small real base
// as the menus open it, at the screen size the test runs with: each caption reads whole, no two
// controls overlap but those the design overlaps on purpose, and the window fits the screen.
// The windows a window opens over itself at its opening (a message, a chooser) are looked at too.
#include "BaseRecherche.h"
#include "CommandesEtat.h"
#include "FenetresProgramme.h"
#include "Fenetres.h"
#include "Form.h"
#include "FrmTypeJaq.h"
#include "Lecteurs.h"
#include "MiseEnPage.h"
#include "Ouvreurs.h"
#include "Widgets.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QtTest>

using namespace Videotheque;

namespace {

// Windows that overlap controls on purpose: "window: controlA / controlB" and why.
struct Permis
{
    const char *fenetre;
    const char *paire;
    const char *raison;
};
// An empty window name stands for every window.
const Permis ChevauchementsVoulus[] = {
    // The frame of every window: the title picture runs under the caption and the pictures at
    // its ends; the close picture sits on the right end piece.
    {"", "imgTitleMain / imgTitleRight", "the title picture spans the bar"},
    {"", "imgTitleMain / imgTitleClose", "the title picture spans the bar"},
    {"", "imgTitleMain / lblTitle", "the caption is written on the title picture"},
    {"", "imgTitleLeft / lblTitle", "the caption starts on the left end piece"},
    {"", "imgTitleRight / imgTitleClose", "the close picture sits on the right end piece"},
    // The main window: the drop targets sit on their band, the reel, the selection's caption and
    // the sound switch on the status band, and the side bar's figures on its faint reel.
    {"Form2", "Image15 / FilmVide", "the drop targets sit on their band"},
    {"Form2", "Image15 / K7Vide", "the drop targets sit on their band"},
    {"Form2", "Image15 / ProjVide", "the drop targets sit on their band"},
    {"Form2", "Image15 / SonVide", "the drop targets sit on their band"},
    {"Form2", "Image15 / Jaquette", "the drop targets sit on their band"},
    {"Form2", "Image15 / EtoilesVide", "the drop targets sit on their band"},
    {"Form2", "Image15 / Imprimante", "the drop targets sit on their band"},
    {"Form2", "Image10 / Image9", "the reel sits on the status band"},
    {"Form2", "Image10 / Label27", "the selection's caption is written on the status band"},
    {"Form2", "Image10 / Imgson", "the sound switch sits on the status band"},
    {"Form2", "Image25 / lblMemo_*", "the side bar's figures are written over its faint reel"},
    {"Form2", "Image25 / lblMemoNb_*", "the side bar's figures are written over its faint reel"},
    {"Form2", "Image25 / Imglbl_*", "the side bar's small pictures stand over its faint reel"},
    // The start menu's two colour switches: three lights each, abutting, each drawn a pixel or
    // three over the next (whether the check sees them depends on when the lights are loaded).
    {"frmMnu1", "Btn3_* / Btn3_*", "the lights of a colour switch abut"},
    {"frmMnu1", "Btn2_* / Btn2_*", "the lights of a colour switch abut"},
    // The site's logo on each side of the caption, on the title picture.
    {"frmAllocine", "imgTitleMain / allocine_0", "the site's logo stands on the title bar"},
    {"frmAllocine", "imgTitleMain / allocine_1", "the site's logo stands on the title bar"},
    // The trailer player's logo on each side of the caption, on the title bar.
    {"frmBA", "imgTitleMain / baLocale_0", "the player's logo stands on the title bar"},
    {"frmBA", "imgTitleMain / baLocale_1", "the player's logo stands on the title bar"},
    // The jacket chooser's disc panel opens over the main buttons.
    {"frmTypeJaq", "SSPanel1 / chameleonButton_*", "the disc panel opens over the main buttons"},
    // The name and link editors: the kind's small picture on the top right corner of each list's
    // frame.
    {"frmARCG", "Frame2 / Image1_0", "the picture marks the frame's corner"},
    {"frmARCG", "Frame1 / Image1_1", "the picture marks the frame's corner"},
    {"frmlies", "Frame2 / Image1_0", "the picture marks the frame's corner"},
    {"frmlies", "Frame1 / Image1_1", "the picture marks the frame's corner"},
};

QStringList PermisDe(const QString &fenetre)
{
    QStringList r;
    for (const Permis &p : ChevauchementsVoulus)
        if (!*p.fenetre || fenetre.compare(QLatin1String(p.fenetre), Qt::CaseInsensitive) == 0)
            r << QString::fromUtf8(p.paire);
    return r;
}

} // namespace

class TestMisesEnPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void fenetre_data();
    void fenetre();
    void lecteurBandeAnnonce();
    void choixJaquetteDisque();
};

void TestMisesEnPage::initTestCase()
{
    EnregistreFenetresProgramme();
}

void TestMisesEnPage::cleanup()
{
    cvtest::FermeBaseRecherche();
}

void TestMisesEnPage::fenetre_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("argument"); // the code a menu hands the window
    QTest::addColumn<QString>("distribution"); // the current film's cast, when it matters
    for (const QString &nom : FenetresEnregistrees())
        QTest::newRow(qPrintable(nom)) << nom << 0 << QString();
    // The printouts as the menus open them, with the code of what they print.
    const std::pair<const char *, int> impressions[] = {
        {"ImpListe.ChargeFrm", 1}, {"ImpListe.ChargeFrm2", 1}, {"ImpListe.ChargeFrm2", 3}, {"ImpListe.ChargeFrm6", 3}};
    for (const auto &[nom, code] : impressions)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(nom)).arg(code)))
            << QString::fromLatin1(nom) << code << QString();
    // The sleeve windows, which have a registry of their own (a disc's sleeve for a DVD).
    const char *const jaquettes[] = {"frmjaq",          "frmjaqdbl",        "frmjaqtri",    "frminfj1",
                                     "frminfj2",        "frmjaqdvd2",       "frmjaqdvddbl", "frmjaqdvdtri",
                                     "frmjaqbrmulti",   "frmjaqdvdcentral", "frmjaqdvd",    "frmjaqdvdmulti",
                                     "frmjaqdisquedivx"};
    for (int i = 0; i < int(std::size(jaquettes)); ++i)
        QTest::newRow(jaquettes[i]) << QStringLiteral("jaquette") << i << QString();
    // A film whose cast takes three lines of the record.
    QTest::newRow("Form2, long cast")
        << QStringLiteral("Form2") << 0
        << QStringLiteral("Sigourney Weaver, Tom Skerritt, Veronica Cartwright, Harry Dean Stanton, John Hurt, "
                          "Ian Holm, Yaphet Kotto, Bolaji Badejo, Helen Horton, Eddie Powell");
}

void TestMisesEnPage::fenetre()
{
    QFETCH(QString, nom);
    QFETCH(int, argument);
    QFETCH(QString, distribution);
    cvtest::OuvreBaseRecherche();
    ArgumentImpression = argument;
    if (!distribution.isEmpty())
        BaseFilms->execute(QStringLiteral("UPDATE movie SET avec = ? WHERE titre = ?"), {distribution, TitreEnCours});
    // The start-up leaves this set until the main window has loaded; the main window lays its
    // record out on it.
    PremierAffichage = nom.compare(QLatin1String("Form2"), Qt::CaseInsensitive) == 0;
    qDebug().noquote() << "opening" << nom;
    const cvtest::Parcours p = cvtest::ParcourtFenetres(
        [&] {
            if (nom == QLatin1String("jaquette")) {
                qint16 code = 1;
                Editions::OuvreFenetreJaquette(Editions::FenetreJaquette(argument), code);
            } else {
                OuvreFenetre(nom);
            }
        },
        PermisDe);
    qDebug().noquote() << nom << "->" << p.vues.join(QStringLiteral(", "));
    QVERIFY2(p.fautes.isEmpty(), qPrintable(p.fautes.join(QLatin1Char('\n'))));
}

// The trailer player, which the record opens through its callback rather than by name.
void TestMisesEnPage::lecteurBandeAnnonce()
{
    cvtest::OuvreBaseRecherche();
    const QString fichier = QDir(cvtest::DossierDonnees()).filePath(QStringLiteral("absente.avi"));
    const cvtest::Parcours p = cvtest::ParcourtFenetres([&] { ba::FrmBA::ChargeFrm(fichier, 1); }, PermisDe);
    qDebug().noquote() << "frmBA ->" << p.vues.join(QStringLiteral(", "));
    QVERIFY(p.vues.contains(QStringLiteral("frmBA")));
    QVERIFY2(p.fautes.isEmpty(), qPrintable(p.fautes.join(QLatin1Char('\n'))));
}

// The jacket chooser with its disc panel open, as "Jaquette Disque" shows it.
void TestMisesEnPage::choixJaquetteDisque()
{
    cvtest::OuvreBaseRecherche();
    Jaquettes::frmTypeJaq f;
    f.showModeless();
    QTest::qWait(100);
    f.ctl<Forms::PictureButton>(u"chameleonButton", 5)->click();
    QTest::qWait(100);
    QVERIFY(f.control(u"SSPanel1")->isVisible());
    const QStringList fautes = cvtest::Fautes(&f, PermisDe(QStringLiteral("frmTypeJaq")));
    f.unload();
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
}

CV_TEST_MAIN(TestMisesEnPage)
#include "tst_misesenpage.moc"
