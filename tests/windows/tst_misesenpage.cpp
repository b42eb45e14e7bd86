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
};

QStringList PermisDe(const QString &fenetre)
{
    QStringList r;
    for (const Permis &p : ChevauchementsVoulus)
        if (!*p.fenetre || fenetre.compare(QLatin1String(p.fenetre), Qt::CaseInsensitive) == 0)
            r << QString::fromUtf8(p.paire);
    return r;
}

// Faults this walk found that are not mended yet, each the start of the fault's line: the walk
// tells them without failing, and fails on any other.
const char *const FautesOuvertes[] = {
    "Form2: overlap: ", // the record's pictures laid over its captions, to be sorted out
    "frmAllocine: overlap: imgTitleMain / allocine_",
    "frmARCG: overlap: Frame",
    "frmlies: overlap: Frame",
    "FrmChoixjaq: caption cut: Frame5: ",
    "FrmDivx: overlap: DivXChK / ButtonEx1_2",
    "frmrecherche: overlap: Legende_21 / DvdZone",
    "Newmov: caption cut: ButtonEx1_",
    "RecVid: caption cut: ButtonEx1_2: ",
};

bool Ouverte(const QString &faute)
{
    return std::any_of(std::begin(FautesOuvertes), std::end(FautesOuvertes),
                       [&](const char *debut) { return faute.startsWith(QString::fromUtf8(debut)); });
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
    qDebug().noquote() << "opening" << nom;
    const cvtest::Parcours p = cvtest::ParcourtFenetres([&] { OuvreFenetre(nom); }, PermisDe);
    qDebug().noquote() << nom << "->" << p.vues.join(QStringLiteral(", "));
    QStringList nouvelles;
    for (const QString &f : p.fautes)
        if (Ouverte(f))
            qDebug().noquote() << "still open:" << f;
        else
            nouvelles << f;
    QVERIFY2(nouvelles.isEmpty(), qPrintable(nouvelles.join(QLatin1Char('\n'))));
}

CV_TEST_MAIN(TestMisesEnPage)
#include "tst_misesenpage.moc"
