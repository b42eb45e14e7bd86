/*
 * Runs a modal menu of four picture buttons, each of which leads to another loan window. The
 * constructor wires button index i to choisit(i), which closes the menu and then asks OuvreFenetre
 * for the window named at the same index in Fenetres. That request goes by name, so
 * EnregistreFenetresPrets has to have tied the names to their Affiche functions beforehand.
 */
#include "FrmChoixPret.h"

#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Fenetres.h"
#include "FrmAdresse.h"
#include "FrmPays.h"
#include "FrmPret.h"
#include "FrmRetourPret.h"
#include "ImpPret.h"
#include "IconesPrets.h"
#include "NewFen.h"
#include "RegistreVideotheque.h"
#include "Widgets.h"

using namespace Forms;

namespace Videotheque::prets {

namespace {

constexpr FontSpec Libelle{"MS Sans Serif", 9.75, true};
constexpr QRgb Jaune = qRgb(255, 255, 0);

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, 3465, "Gestion  des  prêts", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = qRgb(75, 112, 167)}},
    {Kind::PictureButton, "PicButtn1", 0, 615, 645, 1245, 570, nullptr, {}, {.tooltip = "Nouveaux prêts"}},
    {Kind::PictureButton, "PicButtn1", 1, 615, 1455, 1245, 570, nullptr, {}, {.tooltip = "Retour des prêts"}},
    {Kind::PictureButton, "PicButtn1", 2, 600, 2265, 1245, 570, nullptr, {}, {.tooltip = "Gestion des emprunteurs"}},
    {Kind::PictureButton, "PicButtn1", 3, 600, 3060, 1245, 570, nullptr, {}, {.tooltip = "Impression des prêts"}},
    {Kind::Label, "Label1", 0, 2025, 750, 3045, 390, "Nouveaux prêts de films", Libelle, {.fore = Jaune, .style = Style::Transparent}},
    {Kind::Label, "Label1", 1, 2025, 1620, 3045, 390, "Retour de prêts", Libelle, {.fore = Jaune, .style = Style::Transparent}},
    {Kind::Label, "Label1", 2, 2025, 2400, 3045, 390, "Gestion des Emprunteurs", Libelle, {.fore = Jaune, .style = Style::Transparent}},
    {Kind::Label, "Label1", 3, 2055, 3195, 3045, 390, "Impressions Diverses", Libelle, {.fore = Jaune, .style = Style::Transparent}},
    {Kind::Panel3D, "SSPanel1", -1, 0, 3915, 5310, 510},
    {Kind::PictureButton, "ButtonEx1", 1, 4260, 105, 960, 330, "Fermer", {nullptr, 8.25, true},
     {.fore = qRgb(170, 0, 0), .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(5310 / ConfigOutils::P), Propres);

// Icones, Libelles and Fenetres are read with the same index as PicButtn1, so a change of order in
// one must be made in the others and in the Label1 captions. Index 2, for example, gives
// users_folder, "La gestion des emprunteurs" and frmAdresse.
const char *const Icones[] = {"user_pret", "users_pret", "users_folder", "users_print"};
const char *const Libelles[] = {"Les nouveaux prêts", "Le retour des prêts", "La gestion des emprunteurs",
                                "Les impressions des prêts"};

} // namespace

// These strings are also the names given to EnregistreFenetre below; keep the two spellings
// identical.
const char *const FrmChoixPret::Fenetres[4] = {"frmPret", "frmRetourPret", "frmAdresse", "ImpPret"};

FrmChoixPret::FrmChoixPret() : Form({"FrmChoixPret", "Gestion des Prêts", 5310, 4425}, Table)
{
    setKeyPreview(true);
    onClick("PicButtn1", [this](int i) { choisit(i); });
    onClick("ButtonEx1", [this](int) {
        Bruitage(6);
        unload();
    });
}

void FrmChoixPret::Affiche()
{
    // The temporary form lives until the end of this statement, which is as long as showModal()
    // runs.
    FrmChoixPret().showModal();
}

void FrmChoixPret::Form_Load()
{
    setCaption(QStringLiteral("Gestion des Prêts"));
    for (int i = 0; i < 4; ++i)
        ctl<PictureButton>(u"PicButtn1", i)->setPicture(IconePret(QString::fromLatin1(Icones[i])));
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
}

void FrmChoixPret::Form_Activate()
{
    MosaiqueFond(this, FondPrets());
}

void FrmChoixPret::Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    if (keyCode == Qt::Key_Escape) {
        // Hands 0 back through the reference, so the caller no longer sees the Escape that closed
        // the menu.
        keyCode = 0;
        unload();
    }
}

void FrmChoixPret::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    RegistreVideotheque::SauvePosition(this);
}

void FrmChoixPret::choisit(int i)
{
    // Keeps the index inside the four-entry tables.
    if (i < 0 || i > 3)
        return;
    Bruitage(6);
    // After this call the function uses just i and static tables, no member of the closed form.
    unload();
    // The label has accents and is decoded as UTF-8, while the window names are plain ASCII.
    OuvreFenetre(QString::fromLatin1(Fenetres[i]), QString::fromUtf8(Libelles[i]));
}

void EnregistreFenetresPrets()
{
    EnregistreFenetre(QStringLiteral("FrmChoixPret"), &FrmChoixPret::Affiche);
    EnregistreFenetre(QStringLiteral("frmPret"), &FrmPret::Affiche);
    EnregistreFenetre(QStringLiteral("frmRetourPret"), &FrmRetourPret::Affiche);
    EnregistreFenetre(QStringLiteral("frmAdresse"), &FrmAdresse::Affiche);
    EnregistreFenetre(QStringLiteral("ImpPret"), &ImpPret::Affiche);
}

} // namespace Videotheque::prets
