/*
 * Shows one tip drawn at random from a text file and draws another on request. Form_Load places
 * and fills the window, then hands the file's path to LoadTips, which splits the text into lines
 * and calls TipSuivant; that picks an index, and DisplayCurrentTip writes the line into the label.
 * The list and the index are the state these steps share, and an empty list makes the last two do
 * nothing. AstucesAuDemarrage and AstucesEnAttente carry the user's choice and the pending state
 * outside the window.
 */
#include "Astuce.h"

#include "Basic.h"
#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Fenetres.h"
#include "Forms.h"
#include "FrmPays.h"
#include "Hommage.h"
#include "NewFen.h"
#include "Reglages.h"
#include "RegistreVideotheque.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

using namespace Forms;

namespace {

using ConfigOutils::BleuNuit;
using ConfigOutils::P;

const ControlSpec AstuceControlesPropres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 30 * P, 230 * P, "Astuces ....", {"Arial", 11, true}},
    {Kind::Image, "Image1", -1, 44 * P, 44 * P, 48 * P, 48 * P, nullptr, {},
     {.style = Style::Stretch, .tooltip = "Cinaria Velta"}},
    {Kind::Label, "Label1", -1, 104 * P, 52 * P, 250 * P, 26 * P, "Le saviez-vous ???", {"Times New Roman", 16, true, true},
     {.fore = BleuNuit, .style = Style::Transparent}},
    {Kind::Label, "Label2", -1, 380 * P, 58 * P, 84 * P, 18 * P, nullptr, {"Arial", 9},
     {.align = Align::Right, .style = Style::Transparent}},
    {Kind::Label, "lblTipText", -1, 44 * P, 102 * P, 420 * P, 120 * P, nullptr, {"Arial", 10},
     {.back = qRgb(255, 253, 240), .style = Style::WordWrap | Style::Border}},
    {Kind::CheckBox, "chkLoadTipsAtStartup", -1, 44 * P, 232 * P, 300 * P, 20 * P, "&Afficher les astuces au démarrage"},
    {Kind::Panel3D, "SSPanel1", -1, 0, 260 * P, 480 * P, 50 * P},
    {Kind::PictureButton, "ButtonEx1", 2, 36 * P, 10 * P, 130 * P, 30 * P, "Première utilisation", {nullptr, 8.25, true},
     {.container = "SSPanel1", .tooltip = "Affiche la fenêtre de la première utilisation"}},
    {Kind::PictureButton, "ButtonEx1", 1, 236 * P, 10 * P, 120 * P, 30 * P, "Astuce suivante", {nullptr, 8.25, true},
     {.container = "SSPanel1", .tooltip = "Affiche l'astuce suivante"}},
    {Kind::PictureButton, "ButtonEx1", 0, 366 * P, 10 * P, 100 * P, 30 * P, "Ok", {nullptr, 8.25, true},
     {.container = "SSPanel1", .style = Style::Cancel | Style::Default, .tooltip = "Ferme la fenêtre"}},
    {Kind::PictureBox, "Picture2", -1, 0, 0, 10 * P, 10 * P, nullptr, {}, {.visible = false}},
};
// The 480 given to CadreFenetre is also the window width passed to Form below, so the two must
// change together. The height follows from the bottom panel: 260 + 50 = 310.
const auto AstuceControles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(480), AstuceControlesPropres);

} // namespace

namespace Videotheque {
QString CheminAstuces()
{
    return RepLib + QStringLiteral("tips/") + QLatin1String(FichierAstuces);
}
} // namespace Videotheque

// ButtonEx1 is a control array, so one handler serves three buttons by index: 0 closes, 1 draws
// another tip, and the remaining one, 2, opens the first-use notice.
frmTip::frmTip() : Form({"frmTip", "Astuce du jour", 480 * P, 310 * P}, AstuceControles)
{
    onClick("ButtonEx1", [this](int i) {
        Videotheque::Bruitage(6);
        if (i == 0) {
            Videotheque::AstucesEnAttente = false;
            unload();
        } else if (i == 1) {
            TipSuivant();
        } else {
            Videotheque::OuvreFenetre(QStringLiteral("frmRichTxt"), QStringLiteral("La première utilisation"));
        }
    });
    onClick("chkLoadTipsAtStartup",
            [this](int) { Videotheque::AstucesAuDemarrage = ctl<QCheckBox>(u"chkLoadTipsAtStartup")->isChecked(); });
    onDoubleClick("Image1", [](int) { Videotheque::DiaporamaHommage(); });
}

void frmTip::Form_Load()
{
    if (Form *menu = ConfigOutils::FenetreChargee(QStringLiteral("frmMnu1")))
        move(menu->x() - toPixels(200), menu->y() - toPixels(200));
    else
        Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    ConfigOutils::PlaceBarre(this, "SSPanel1");
    ctl<QCheckBox>(u"chkLoadTipsAtStartup")->setChecked(Videotheque::AstucesAuDemarrage);
    ctl<PictureBox>(u"Image1")->setPicture(Videotheque::ImageRessource(QString::fromLatin1(Videotheque::IconeProgramme)));
    ConfigOutils::FondBleuCiel(this);
    // LoadTips reads the file only into an empty list, so without this clear a second load of the
    // same window would keep the old tips.
    m_astuces.clear();
    m_index = 0;
    // A failed load leaves the list empty, so this message stays in place when the user asks for
    // another tip.
    if (!LoadTips(Videotheque::CheminAstuces()))
        setText(control(u"lblTipText"), QStringLiteral("Le fichier ") + QLatin1String(Videotheque::FichierAstuces)
                                            + QStringLiteral(" n'a pas été trouvé !!! "));
}

bool frmTip::LoadTips(const QString &chemin)
{
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
        return false;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    if (m_astuces.isEmpty()) {
        QString texte = Basic::LitTexte(fichier.readAll());
        texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Drops a single final line end, which would otherwise count as one more, blank tip:
        // "A\r\nB\r\n" becomes "A\nB" and gives 2 tips. An empty file still gives one blank tip,
        // and Label2 shows (1).
        if (texte.endsWith(QLatin1Char('\n')))
            texte.chop(1);
        m_astuces = texte.split(QLatin1Char('\n'));
    }
    setText(control(u"Label2"), QStringLiteral("(%1)").arg(m_astuces.size()));
    TipSuivant();
    return true;
}

void frmTip::TipSuivant()
{
    if (m_astuces.isEmpty())
        return;
    // bounded(n) gives 0 to n - 1 and the index counts from 1: with 5 tips, a draw of 4 becomes 5,
    // the last one. The same tip may come up twice running.
    m_index = static_cast<int>(QRandomGenerator::global()->bounded(m_astuces.size())) + 1;
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip()
{
    if (m_astuces.isEmpty() || m_index < 1 || m_index > m_astuces.size())
        return;
    setText(control(u"lblTipText"), m_astuces.at(m_index - 1));
}

void frmTip::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
    ConfigOutils::BoutonsActifs(this, "ButtonEx1", 3, true);
}

void frmTip::Form_Deactivate() { ConfigOutils::BoutonsActifs(this, "ButtonEx1", 3, false); }

// The pending flag is lowered here too, so a close that does not go through Ok ends the wait as
// well.
void frmTip::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    Videotheque::AstucesEnAttente = false;
    RegistreVideotheque::SauvePosition(this);
}
