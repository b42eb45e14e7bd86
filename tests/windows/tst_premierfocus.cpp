// Where the keys go in each window of the main program as it opens, through the registry by
// name on a small real base as the menus open it: Enter or Space typed at once must never press
// a button that deletes, so the first focus is the first field or a harmless button.
#include "BaseRecherche.h"
#include "FenetresProgramme.h"
#include "Fenetres.h"
#include "MiseEnPage.h"
#include "Ouvreurs.h"
#include "TestMain.h"
#include "Videotheque.h"

#include <QtTest>

using namespace Videotheque;

namespace {

// Each registered window (as the registry names it) and the control that has the keys in each
// window its opening shows ("window: control"; a message box's button by its caption). The
// rating window opens on « Valider », not on « Supprimer la notation »; the windows that show
// nothing on this base without what a menu hands them have none.
const std::pair<const char *, const char *> PremiersFocus[] = {
    {"config",                     "Config: Text3"},
    {"diaporamahommage",           ""},
    {"divxopt",                    "DivxOpt: Option1_0"},
    {"form2",                      "Form2: BarreEtat"},
    {"frmabout",                   "frmAbout: ButtonEx1_0"},
    {"frmadresse",                 "frmAdresse: DBList1"},
    {"frmaffichette",              "frmAffichette: Option1_0"},
    {"frmallocine",                "QMessageBox: « OK » | frmAllocine: ButtonEx1_2"},
    {"frmannee",                   "frmannee: DBList1"},
    {"frmarcg",                    "frmARCG: DBList1"},
    {"frmbluray",                  "FrmDVDHD: Check1"},
    {"frmcdv",                     "FrmCDV: Check1"},
    {"frmchoixjaq",                "FrmChoixjaq: DBList1"},
    {"frmchoixpret",               "FrmChoixPret: PicButtn1_0"},
    {"frmchoixsup",                "FrmChoixSup: chameleonButton5_0"},
    {"frmdice",                    "frmDice: Combo1"},
    {"frmdivers",                  "frmdivers: Text1"},
    {"frmdivx",                    "FrmDivx: DivXHDChk"},
    {"frmduree",                   "frmduree: Text1"},
    {"frmdvd",                     "FrmDVD: Check1"},
    {"frmdvdhd",                   "FrmDVDHD: Check1"},
    {"frmetiq1",                   "FrmEtiq1: Up1"},
    {"frmetiq2",                   "FrmEtiq2: Up1"},
    {"frmimpdiv",                  "frmimpdiv: Option1_0"},
    {"frmk7",                      "FrmK7: Check1"},
    {"frmlies",                    "frmlies: DBList1"},
    {"frmmcact",                   "frmMCAct: List1"},
    {"frmmnu1",                    "frmMnu1: Btn1_0"},
    {"frmmus",                     "frmmus: Combo1"},
    {"frmnotes",                   "frmnotes: ButtonEx1_0"},
    {"frmpays",                    "frmpays: L1"},
    {"frmpret",                    "QMessageBox: « OK » | frmPret: DBList1"},
    {"frmquick",                   "frmQuick: Text1"},
    {"frmquicksup",                "FrmQuickSup: DBList1"},
    {"frmrecaff",                  "FrmRecAff: Drive1"},
    {"frmrecherche",               "frmrecherche: reccletitre"},
    {"frmresume",                  "frmresume: Text1"},
    {"frmretourpret",              "QMessageBox: « OK »"},
    {"frmrichtxt",                 "frmRichTxt: RTB1"},
    {"frmstars",                   "frmStars: DBGrid1"},
    {"frmtip",                     "frmTip: chkLoadTipsAtStartup"},
    {"frmtitre",                   "frmtitre: Text1"},
    {"frmtypejaq",                 "frmTypeJaq: ButtonEx1_1"},
    {"impact",                     "Impact: List1"},
    {"impliste.chargedivx",        "ImpListe: Option1_0"},
    {"impliste.chargedivxhd",      "ImpListe: Option1_0"},
    {"impliste.chargefilmsnonvu",  "ImpListe: Option1_0"},
    {"impliste.chargefrm",         ""},
    {"impliste.chargefrm10",       "ImpListe: Option1_0"},
    {"impliste.chargefrm11",       "ImpListe: Command3"},
    {"impliste.chargefrm2",        ""},
    {"impliste.chargefrm3",        "ImpListe: Option1_0"},
    {"impliste.chargefrm4",        "ImpListe: Option1_0"},
    {"impliste.chargefrm5",        "ImpListe: Option1_0"},
    {"impliste.chargefrm6",        ""},
    {"impliste.chargefrm8",        "ImpListe: Option1_0"},
    {"impliste.chargepg",          "ImpListe: Option1_0"},
    {"impliste10",                 "ImpListe: Option1_0"},
    {"imppret",                    "QMessageBox: « OK » | ImpPret: Combo1"},
    {"majweb",                     "majWeb: chameleonButton5_0"},
    {"newmov",                     "Newmov: ltitre"},
    {"newmov.mc_auto",             "QMessageBox: « OK » | Newmov: SSTab1"},
    {"newmov.tmdb_auto",           "QMessageBox: « OK »"},
    {"recvid",                     "RecVid: SSTab1"},
    {"visuaff",                    "QMessageBox: « OK » | VisuAff: List1"},
    {"visumus",                    "VisuMus: File1"},
};

} // namespace

class TestPremierFocus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { EnregistreFenetresProgramme(); }
    void cleanup() { cvtest::FermeBaseRecherche(); }
    void premierFocus_data();
    void premierFocus();
};

void TestPremierFocus::premierFocus_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("focus"); // "window: control" for each window the opening shows
    QHash<QString, QString> attendus;
    for (const auto &[nom, focus] : PremiersFocus)
        attendus.insert(QString::fromUtf8(nom), QString::fromUtf8(focus));
    // A window registered later needs its row.
    for (const QString &nom : FenetresEnregistrees())
        QTest::newRow(qPrintable(nom)) << nom << attendus.value(nom, QStringLiteral("(no row for this window)"));
}

void TestPremierFocus::premierFocus()
{
    QFETCH(QString, nom);
    QFETCH(QString, focus);
    cvtest::OuvreBaseRecherche();
    PremierAffichage = nom.compare(QLatin1String("Form2"), Qt::CaseInsensitive) == 0;
    const cvtest::Parcours p = cvtest::ParcourtFenetres([&] { OuvreFenetre(nom); }, [](const QString &) { return QStringList(); });
    QStringList vus;
    for (const auto &[fenetre, controle] : p.focus)
        vus << fenetre + QStringLiteral(": ") + controle;
    QCOMPARE(vus.join(QStringLiteral(" | ")), focus);
}

CV_TEST_MAIN(TestPremierFocus)
#include "tst_premierfocus.moc"
