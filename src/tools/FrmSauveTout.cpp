/*
 * Backs up the bases one after another while a bar and a label follow the work. Two ways lead to
 * SauveToutesBases(): the first activation of a window that a caller has shown, or Lance(), which
 * shows the window itself and returns the result. m_lance keeps both from running it for one load.
 * The archive count and the errors stay in the object after unload(), for the caller to read.
 */
#include "FrmSauveTout.h"

#include "Cadre.h"
#include "ConfigOutils.h"
#include "Dialogues.h"
#include "Outils.h"
#include "Pictures.h"
#include "Sauvegardes.h"
#include "Widgets.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

using namespace Forms;
using ConfigOutils::P;

namespace {

constexpr QRgb BleuPanneau = qRgb(75, 112, 167);

const ControlSpec ControlesPropres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 345, 1500, "Sauvegardes", {"Arial", 8.25, true}},
    {Kind::Panel3D, "SSPanel1", -1, 600, 620, 5200, 600},
    {Kind::ProgressBar, "Bar1", -1, 150, 150, 4900, 300, "Sauvegarde en cours", {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(128, 0, 0), .container = "SSPanel1", .min = 1, .max = 2, .value = 1}},
    {Kind::Panel3D, "SSPanel2", -1, 0, 1575, 6015, 465, nullptr, {}, {.back = BleuPanneau}},
    {Kind::Label, "Label1", -1, 60, 120, 2700, 255, "Base en cours de sauvegarde : ", {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(255, 255, 0), .align = Align::Right, .container = "SSPanel2", .style = Style::Transparent}},
    {Kind::Label, "Label2", -1, 2800, 120, 3100, 255, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(0, 255, 0), .container = "SSPanel2", .style = Style::Transparent}},
};
const auto Controles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(401), ControlesPropres);

} // namespace

frmsauvetout::frmsauvetout(QWidget *parent) : Form({"frmsauvetout", "Cinaria Velta", 6015, 2040}, Controles, parent) {}

frmsauvetout::~frmsauvetout() = default;

void frmsauvetout::Form_Load()
{
    m_lance = false;
    Tools::HabilleOutils(this, 1300, -200, QColor(255, 192, 192), "SSPanel2");
}

void frmsauvetout::Form_Activate()
{
    Tools::FondOutils(this);
    if (m_lance)
        return;
    // Raised before processEvents(), because events handled there or during the backup can
    // activate the window again and would start a second run.
    m_lance = true;
    QCoreApplication::processEvents();
    SauveToutesBases();
    unload();
}

bool frmsauvetout::Lance()
{
    load();
    // Set after load(), since Form_Load() clears it, and before the window is shown, so that
    // Form_Activate() returns without starting a backup of its own.
    m_lance = true;
    showModeless();
    QCoreApplication::processEvents();
    const bool fait = SauveToutesBases();
    unload();
    return fait;
}

bool frmsauvetout::SauveToutesBases()
{
    using namespace Videotheque;
    m_archives = 0;
    m_erreurs.clear();
    if (!QFileInfo(RepSauvegardesOutils).isDir()) {
        Dialogues::MsgBox(QStringLiteral("Dossier des sauvegardes non trouvé !\r\n") + QDir::toNativeSeparators(RepSauvegardesOutils),
                          Dialogues::vbCritical, QStringLiteral("Cinaria Velta - Sauvegardes"), this);
        return false;
    }
    auto *barre = ctl<TextProgressBar>(u"Bar1");
    auto *nom = ctl<QLabel>(u"Label2");
    const Tools::BilanSauvegardes bilan = Tools::SauveToutesBases([&](int rang, int total, const QString &base) {
        if (barre) {
            // A range of 1 to 1 would have no length, so a single base gets 1 to 2 and a bar
            // already at 2. With 4 bases, the second gives 2 on a range of 1 to 4.
            barre->setRange(1, total == 1 ? 2 : total);
            barre->setValue(total == 1 ? 2 : rang);
            barre->setText(QStringLiteral("Sauvegarde de la base %1 sur %2 en cours").arg(rang).arg(total));
        }
        if (nom)
            nom->setText(base);
        QCoreApplication::processEvents();
    });
    m_archives = bilan.archives;
    m_erreurs = bilan.erreurs;
    if (SauvegardeAutoOutils)
        Tools::EcritMarqueurSauvegarde(m_archives, m_erreurs);
    // True means that the run took place; bases that failed are told in m_erreurs.
    return true;
}
