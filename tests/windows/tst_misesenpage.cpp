// Every window of the main program, opened through the registry by name on a small real base
// as the menus open it, at the screen size the test runs with: each caption reads whole, no two
// controls overlap but those the design overlaps on purpose, and the window fits the screen.
// The windows a window opens over itself at its opening (a message, a chooser) are looked at too.
#include "BaseRecherche.h"
#include "FenetresProgramme.h"
#include "Fenetres.h"
#include "Form.h"
#include "MiseEnPage.h"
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
    {"Form2", "Image15 / Imprimante", "the drop targets sit on their band"},
    {"Form2", "Image10 / Image9", "the reel sits on the status band"},
    {"Form2", "Image10 / Label27", "the selection's caption is written on the status band"},
    {"Form2", "Image10 / Imgson", "the sound switch sits on the status band"},
    {"Form2", "Image25 / lblMemo_*", "the side bar's figures are written over its faint reel"},
    {"Form2", "Image25 / lblMemoNb_*", "the side bar's figures are written over its faint reel"},
    {"Form2", "Image25 / Imglbl_*", "the side bar's small pictures stand over its faint reel"},
    // The site's logo on each side of the caption, on the title picture.
    {"frmAllocine", "imgTitleMain / allocine_0", "the site's logo stands on the title bar"},
    {"frmAllocine", "imgTitleMain / allocine_1", "the site's logo stands on the title bar"},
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
    for (const QString &nom : FenetresEnregistrees())
        QTest::newRow(qPrintable(nom)) << nom;
}

void TestMisesEnPage::fenetre()
{
    QFETCH(QString, nom);
    cvtest::OuvreBaseRecherche();
    // The start-up leaves this set until the main window has loaded; the main window lays its
    // record out on it.
    PremierAffichage = nom.compare(QLatin1String("Form2"), Qt::CaseInsensitive) == 0;
    qDebug().noquote() << "opening" << nom;
    const cvtest::Parcours p = cvtest::ParcourtFenetres([&] { OuvreFenetre(nom); }, PermisDe);
    qDebug().noquote() << nom << "->" << p.vues.join(QStringLiteral(", "));
    QVERIFY2(p.fautes.isEmpty(), qPrintable(p.fautes.join(QLatin1Char('\n'))));
}

CV_TEST_MAIN(TestMisesEnPage)
#include "tst_misesenpage.moc"
