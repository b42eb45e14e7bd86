/*
 * Lays out the loan printing dialog from a table of control descriptions, takes the user's choices
 * and passes them on to be printed. Affiche opens it modally; Form_Load fills the borrower list,
 * preselects a printout and shows the printer's name. Printing and preview both go through
 * ImprimListe, which first has EcritImpressionPret write the lines to the scratch tables and then
 * has the report drawn. That order matters, because the number of lines written decides whether
 * there is a report to draw.
 */
#include "ImpPret.h"

#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "FrmPays.h"
#include "HistoriquePrets.h"
#include "NewFen.h"
#include "Prets.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "Sortie.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QComboBox>
#include <QRadioButton>

using namespace Forms;

namespace Videotheque::prets {

namespace {

// HautPanneau is the top of the button panel, which takes the remaining 6180 - 5670 = 510 of the
// height; the gradient bar ends on the same line (450 + 5220).
constexpr int Largeur = 7200, Hauteur = 6180, HautPanneau = 5670;
constexpr QRgb RougeBouton = qRgb(150, 0, 0);
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr FontSpec Normal{"MS Sans Serif", 8.25};
constexpr Props Cadre{.fore = qRgb(0, 0, 128)};

// The index i is both the control's index and the caption's, and choisit and choix convert it to
// and from ImpressionPret, so all three must keep one order.
#define OPTION(i, haut)                                                                                                  \
    ControlSpec { Kind::OptionButton, "Option1", i, 180, haut, 6000, 270, LegendesImpressionsPrets[i], Normal,          \
        {.fore = qRgb(0, 0, 0), .container = "Frame2", .style = Style::Transparent} }

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, HautPanneau - 450, "Impression  des  prêts", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = qRgb(75, 112, 167)}},
    {Kind::Frame, "Frame1", -1, 600, 600, 6360, 780, "Choix de l'emprunteur", Gras, Cadre},
    {Kind::ComboBox, "Combo1", -1, 180, 300, 6000, 330, nullptr, Gras,
     {.fore = qRgb(0, 0, 200), .container = "Frame1", .style = Style::DropDownList | Style::Sorted}},
    {Kind::Frame, "Frame2", -1, 600, 1500, 6360, 2700, "Impressions", Gras, Cadre},
    OPTION(0, 300), OPTION(1, 600),
    {Kind::Line, "Line1", 0, 180, 930, 6000, 30, nullptr, {}, {.container = "Frame2"}},
    OPTION(2, 1020), OPTION(3, 1320),
    {Kind::Line, "Line1", 1, 180, 1650, 6000, 30, nullptr, {}, {.container = "Frame2"}},
    OPTION(4, 1740), OPTION(5, 2040), OPTION(6, 2340),
    {Kind::Frame, "Frame3", -1, 600, 4320, 6360, 1200, "Imprimante", Gras, Cadre},
    {Kind::Label, "Label1", -1, 180, 330, 6000, 300, nullptr, Gras,
     {.fore = qRgb(200, 0, 0), .back = qRgb(255, 255, 255), .container = "Frame3"}},
    {Kind::CommandButton, "Command3", -1, 180, 720, 1620, 360, "Imprimantes", Normal, {.container = "Frame3"}},
    {Kind::Panel3D, "SSPanel1", -1, 0, HautPanneau, Largeur, Hauteur - HautPanneau},
    {Kind::PictureButton, "ButtonEx1", 0, 3360, 90, 1140, 330, "Imprimer", Gras,
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Imprime"}},
    {Kind::PictureButton, "ButtonEx1", 2, 4620, 90, 1140, 330, "Aperçu", Gras,
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Aperçu avant impression"}},
    {Kind::PictureButton, "ButtonEx1", 1, 5880, 90, 1140, 330, "Annuler", Gras,
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
#undef OPTION
// Built during static initialisation with captions defined in another source file; this works
// because LegendesImpressionsPrets holds plain literals and is set before such code runs.
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / ConfigOutils::P), Propres);

} // namespace

ImpPret::ImpPret() : Form({"ImpPret", "Impressions des prêts", Largeur, Hauteur}, Table)
{
    onClick("Command3", [this](int) { Forms::setText(control(u"Label1"), impression::ChoixImprimante(this)); });
    // The indices do not follow the order on screen: from left to right they are 0 (Imprimer), 2
    // (Aperçu) and 1 (Annuler).
    onClick("ButtonEx1", [this](int i) {
        Bruitage(6);
        if (i == 1)
            unload();
        else
            ImprimListe(i == 2);
    });
}

void ImpPret::Affiche()
{
    ImpPret().showModal();
}

void ImpPret::Form_Load()
{
    setCaption(QStringLiteral("Impressions des prêts"));
    auto *noms = ctl<QComboBox>(u"Combo1");
    // The combo sorts its own items, so the first name returned is looked up by its text rather
    // than assumed to be at index 0.
    const QStringList emprunteurs = RemplitEmprunteurs(*this, noms);
    if (!emprunteurs.isEmpty())
        noms->setCurrentIndex(noms->findText(emprunteurs.front()));
    choisit(ImpressionPret::EnPretEmprunteur);
    Forms::setText(control(u"Label1"), impression::NomImprimanteAffiche());
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
}

void ImpPret::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
}

void ImpPret::choisit(ImpressionPret choix)
{
    ctl<QRadioButton>(u"Option1", int(choix))->setChecked(true);
}

ImpressionPret ImpPret::choix() const
{
    // Falls back to the first printout when no button is checked, the same one Form_Load
    // preselects.
    for (int i = 0; i < NombreImpressionsPrets; ++i)
        if (ctl<QRadioButton>(u"Option1", i)->isChecked())
            return ImpressionPret(i);
    return ImpressionPret::EnPretEmprunteur;
}

void ImpPret::ImprimListe(bool apercu)
{
    // Every way out of this method turns the hourglass off again, and before a message box opens.
    Editions::Sablier(Editions::SablierActif);
    int lignes = 0;
    try {
        // On a base that cannot be written the scratch tables are private ones.
        lignes = EcritImpressionPret(*BaseFilms, choix(), ctl<QComboBox>(u"Combo1")->currentText(), Utilisateur);
    } catch (const cv::Error &e) {
        // The early return leaves the window open even for a print, so the user can try again.
        Editions::Sablier(Editions::SablierInactif);
        Dialogues::MsgBox(e.description(), Dialogues::vbExclamation, QStringLiteral("Impressions des prêts"), this);
        return;
    }
    if (lignes == 0) {
        Editions::Sablier(Editions::SablierInactif);
        Dialogues::MsgBox(QStringLiteral("Aucun film sélectionné"), Dialogues::vbExclamation, QStringLiteral("Sélection des films"),
                          this);
    } else {
        impression::ImprimeEtat(impression::ModelePret, apercu, this);
        Editions::Sablier(Editions::SablierInactif);
    }
    // Also reached after the "Aucun film sélectionné" message: a print request closes the window
    // even with no line found, while a preview leaves it open for another choice.
    if (!apercu)
        unload();
}

void ImpPret::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    RegistreVideotheque::SauvePosition(this);
}

} // namespace Videotheque::prets
