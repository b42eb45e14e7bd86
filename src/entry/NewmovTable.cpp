/*
 * Lays out the new-film window as data: a constant array gives each control's kind, name, index,
 * rectangle, caption, font and options, and one function hands the finished table out. The
 * window's own rows are joined behind the frame rows built for its width, and the result is kept
 * for the life of the program. Nesting is by name: a row gives its container, and a containerIndex
 * when that container is one of the Onglet pages. The table describes the opening state, with page
 * 0 and its entry panel showing while the other pages, the results panel and the transfer panels
 * are hidden.
 */
#include "NewmovTable.h"

#include "ConfigOutils.h"

namespace Newmov {

namespace {

using namespace Forms;
using ConfigOutils::P;

// Foreground of the title label, of the results heading and of the LabelOnglet notices on tabs 1
// to 4, so a change here recolours them together. qRgb sets the alpha to 255, which makes the
// colour opaque: 20, 45, 95 is packed as 0xFF142D5F.
constexpr QRgb BleuNuit = qRgb(20, 45, 95);
// Foreground of the Label3 captions, one in each of the four transfer panels; packed, it is
// 0xFF800000. The label AutreMDB on tab 1 is red too but writes its own brighter value, qRgb(192,
// 0, 0), in its row, so a change made here does not reach it.
constexpr QRgb RougeSombre = qRgb(128, 0, 0);
// Used as a background, through .back, where the two colours above are used through .fore. It
// fills the tree of search results and the four transfer panels, which sets them apart from what
// they lie among. Packed, it is 0xFFFFFDF0. Rows that give no .back keep the default of the
// options structure.
constexpr QRgb Creme = qRgb(255, 253, 240);

// Pages of the tab control: one container per tab, shown by the tab change.
#define PAGE(i) {.container = "Onglet", .containerIndex = i}

// Positions count from the container's corner: SSPanel6 starts at 6 and is 754 wide, ending at 760
// inside a 768 page. Each container row stands before the rows that name it; keep that order.
// Index -1 marks a name used once; otherwise name and index together identify the control, even
// across containers, as with ButtonEx1 0 to 6. Transfer panel n holds Label3 n but Anim2 n - 1,
// and tab 1 has no panel. Designators must follow the structure's declaration order or the file
// won't compile, so PAGE suits only rows with no other option.
const ControlSpec ControlesPropres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 26 * P, 500 * P, "Fiche  de  saisie  d'un  nouveau  film", {"Arial", 11, true}},
    {Kind::TabStrip, "SSTab1", -1, 28 * P, 32 * P, 768 * P, 24 * P,
     "Nouveau film|Importation base de données|Site Web Cinaria|MovieCovers|The Movie DB", {"Arial", 9, true}},
    {Kind::PictureBox, "Onglet", 0, 28 * P, 56 * P, 768 * P, 472 * P, nullptr, {}, {.style = Style::Border}},
    {Kind::PictureBox, "Onglet", 1, 28 * P, 56 * P, 768 * P, 472 * P, nullptr, {}, {.visible = false, .style = Style::Border}},
    {Kind::PictureBox, "Onglet", 2, 28 * P, 56 * P, 768 * P, 472 * P, nullptr, {}, {.visible = false, .style = Style::Border}},
    {Kind::PictureBox, "Onglet", 3, 28 * P, 56 * P, 768 * P, 472 * P, nullptr, {}, {.visible = false, .style = Style::Border}},
    {Kind::PictureBox, "Onglet", 4, 28 * P, 56 * P, 768 * P, 472 * P, nullptr, {}, {.visible = false, .style = Style::Border}},

    // Tab 0: the title, the look-up switches and the title options.
    {Kind::Label, "Label2", -1, 12 * P, 13 * P, 112 * P, 18 * P, "TITRE DU FILM", {"Arial", 10, true},
     {.fore = BleuNuit, .container = "Onglet", .style = Style::Transparent, .containerIndex = 0}},
    {Kind::TextBox, "ltitre", -1, 128 * P, 10 * P, 420 * P, 24 * P, nullptr, {"Arial", 10, true}, PAGE(0)},
    {Kind::PictureButton, "chameleonButton2", 2, 558 * P, 8 * P, 110 * P, 28 * P, "Rechercher", {nullptr, 8.25, true},
     {.enabled = false, .container = "Onglet", .tooltip = "Recherche automatique", .containerIndex = 0}},
    {Kind::Image, "Image1", -1, 700 * P, 4 * P, 48 * P, 48 * P, nullptr, {},
     {.container = "Onglet", .style = Style::Stretch, .tooltip = "Cinaria Velta", .containerIndex = 0}},
    {Kind::CheckBox, "Check2", 0, 128 * P, 38 * P, 250 * P, 18 * P, "Recherche automatique dans les bases", {},
     {.enabled = false, .container = "Onglet", .containerIndex = 0}},
    {Kind::CheckBox, "Check2", 1, 390 * P, 38 * P, 260 * P, 18 * P, "Recherche sur le site Web de Cinaria", {},
     {.enabled = false, .container = "Onglet", .containerIndex = 0}},
    {Kind::CheckBox, "Check3", -1, 128 * P, 58 * P, 470 * P, 18 * P,
     "Désactive la gestion automatique des articles  (Le/La/Les/The/An/A etc..)", {}, PAGE(0)},
    {Kind::CheckBox, "Check5", -1, 604 * P, 58 * P, 140 * P, 18 * P, "Ajouter l'année", {},
     {.container = "Onglet", .tooltip = "Ajoute l'année dans le titre", .containerIndex = 0}},

    // The entry panel.
    {Kind::PictureBox, "SSPanel6", -1, 6 * P, 82 * P, 754 * P, 384 * P, nullptr, {}, PAGE(0)},
    {Kind::Label, "Label4", 0, 6 * P, 6 * P, 100 * P, 18 * P, "Titre vo", {nullptr, 8.25, true},
     {.container = "SSPanel6", .style = Style::Transparent}},
    {Kind::TextBox, "ltitrevo", -1, 110 * P, 4 * P, 250 * P, 22 * P, nullptr, {}, {.container = "SSPanel6"}},
    {Kind::Label, "Label4", 1, 6 * P, 34 * P, 100 * P, 18 * P, "Année", {nullptr, 8.25, true},
     {.container = "SSPanel6", .style = Style::Transparent}},
    {Kind::TextBox, "lannee", -1, 110 * P, 32 * P, 52 * P, 22 * P, nullptr, {}, {.container = "SSPanel6"}},
    {Kind::Label, "Label4", 2, 184 * P, 34 * P, 50 * P, 18 * P, "Durée", {nullptr, 8.25, true},
     {.container = "SSPanel6", .style = Style::Transparent}},
    {Kind::TextBox, "lduree", -1, 236 * P, 32 * P, 44 * P, 22 * P, nullptr, {}, {.container = "SSPanel6"}},
    {Kind::Label, "Label4", 3, 284 * P, 34 * P, 30 * P, 18 * P, "mn", {}, {.container = "SSPanel6", .style = Style::Transparent}},
    {Kind::Label, "Label4", 4, 6 * P, 62 * P, 104 * P, 18 * P, "Roman / Scénario", {nullptr, 8.25, true},
     {.container = "SSPanel6", .style = Style::Transparent}},
    {Kind::TextBox, "lroman", -1, 110 * P, 60 * P, 250 * P, 22 * P, nullptr, {}, {.container = "SSPanel6"}},
    {Kind::Label, "Label4", 5, 6 * P, 90 * P, 100 * P, 18 * P, "Divers", {nullptr, 8.25, true},
     {.container = "SSPanel6", .style = Style::Transparent}},
    {Kind::TextBox, "Ldivers", -1, 110 * P, 88 * P, 250 * P, 22 * P, nullptr, {}, {.container = "SSPanel6"}},
    {Kind::Label, "Label4", 6, 6 * P, 118 * P, 100 * P, 18 * P, "Résumé", {nullptr, 8.25, true},
     {.container = "SSPanel6", .style = Style::Transparent}},
    {Kind::TextBox, "lresume", -1, 6 * P, 136 * P, 354 * P, 124 * P, nullptr, {}, {.container = "SSPanel6", .style = Style::MultiLine}},
    {Kind::CheckBox, "Check1", -1, 6 * P, 272 * P, 104 * P, 20 * P, "Noir et blanc", {}, {.container = "SSPanel6"}},
    {Kind::Image, "Image5", -1, 112 * P, 268 * P, 28 * P, 28 * P, nullptr, {}, {.container = "SSPanel6", .style = Style::Stretch}},
    {Kind::CheckBox, "CheckMuet", -1, 160 * P, 272 * P, 70 * P, 20 * P, "Muet", {}, {.container = "SSPanel6"}},
    {Kind::CheckBox, "CheckVu", -1, 240 * P, 272 * P, 50 * P, 20 * P, "Vu", {}, {.container = "SSPanel6"}},
    {Kind::Image, "ImgVu", -1, 292 * P, 266 * P, 32 * P, 32 * P, nullptr, {}, {.container = "SSPanel6", .style = Style::Stretch}},
    {Kind::ComboBox, "ComboPG", -1, 6 * P, 310 * P, 300 * P, 22 * P, nullptr, {}, {.container = "SSPanel6", .style = Style::DropDownList}},
    {Kind::Image, "ImgPG", -1, 314 * P, 304 * P, 32 * P, 32 * P, nullptr, {},
     {.tag = "0", .container = "SSPanel6", .style = Style::Stretch}},
    {Kind::PictureButton, "chameleonButton4", -1, 6 * P, 348 * P, 90 * P, 28 * P, "Pays", {nullptr, 8.25, true},
     {.container = "SSPanel6", .tooltip = "Affiche la liste des pays disponibles"}},
    {Kind::Image, "lpays", 0, 108 * P, 350 * P, 36 * P, 24 * P, nullptr, {}, {.container = "SSPanel6", .style = Style::Stretch | Style::Border}},
    {Kind::Image, "lpays", 1, 152 * P, 350 * P, 36 * P, 24 * P, nullptr, {}, {.container = "SSPanel6", .style = Style::Stretch | Style::Border}},
    {Kind::Image, "lpays", 2, 196 * P, 350 * P, 36 * P, 24 * P, nullptr, {}, {.container = "SSPanel6", .style = Style::Stretch | Style::Border}},

    {Kind::PictureButton, "chameleonButton3", 1, 374 * P, 0, 184 * P, 24 * P, "Acteurs", {nullptr, 8.25, true},
     {.container = "SSPanel6", .tooltip = "Affiche la liste des acteurs disponibles"}},
    {Kind::ListBox, "List1", 1, 374 * P, 26 * P, 184 * P, 130 * P, nullptr, {},
     {.container = "SSPanel6", .tooltip = "Liste des interprètes du film"}},
    {Kind::PictureButton, "chameleonButton3", 2, 374 * P, 162 * P, 184 * P, 24 * P, "Réalisateurs", {nullptr, 8.25, true},
     {.container = "SSPanel6", .tooltip = "Affiche la liste des réalisateurs disponibles"}},
    {Kind::ListBox, "List1", 2, 374 * P, 188 * P, 184 * P, 40 * P, nullptr, {},
     {.container = "SSPanel6", .tooltip = "Liste des interprètes du film"}},
    {Kind::PictureButton, "chameleonButton3", 3, 374 * P, 234 * P, 184 * P, 24 * P, "Compositeurs", {nullptr, 8.25, true},
     {.container = "SSPanel6", .tooltip = "Affiche la liste des compositeurs disponibles"}},
    {Kind::ListBox, "List1", 3, 374 * P, 260 * P, 184 * P, 40 * P, nullptr, {},
     {.container = "SSPanel6", .tooltip = "Liste des interprètes du film"}},
    {Kind::PictureButton, "chameleonButton3", 4, 374 * P, 306 * P, 184 * P, 24 * P, "Genres", {nullptr, 8.25, true},
     {.container = "SSPanel6", .tooltip = "Affiche la liste des genres disponibles"}},
    {Kind::ListBox, "List1", 4, 374 * P, 332 * P, 184 * P, 40 * P, nullptr, {},
     {.container = "SSPanel6", .tooltip = "Liste des interprètes du film"}},

    {Kind::Frame, "Frame1", -1, 570 * P, 0, 182 * P, 384 * P, "Affiches / Photos", {nullptr, 8.25, true}, {.container = "SSPanel6"}},
    {Kind::PictureBox, "img1", -1, 8 * P, 20 * P, 166 * P, 200 * P, nullptr, {}, {.container = "Frame1"}},
    {Kind::PictureBox, "img2", -1, 8 * P, 226 * P, 166 * P, 116 * P, nullptr, {}, {.container = "Frame1"}},
    {Kind::Image, "pic1", -1, 8 * P, 20 * P, 10 * P, 10 * P, nullptr, {}, {.visible = false, .container = "Frame1", .style = Style::Stretch}},
    {Kind::Image, "pic2", -1, 8 * P, 226 * P, 10 * P, 10 * P, nullptr, {}, {.visible = false, .container = "Frame1", .style = Style::Stretch}},
    {Kind::Image, "Pic3", -1, 8 * P, 290 * P, 10 * P, 10 * P, nullptr, {}, {.visible = false, .container = "Frame1", .style = Style::Stretch}},
    {Kind::PictureButton, "ButtonEx1", 3, 36 * P, 348 * P, 110 * P, 28 * P, "Sélectionner", {nullptr, 8.25, true},
     {.container = "Frame1", .tooltip = "Sélectionner l'affiche et les photos"}},
    {Kind::Label, "Limg1", 0, 0, 0, 10 * P, 10 * P, nullptr, {}, {.visible = false, .container = "Frame1"}},
    {Kind::Label, "Limg1", 1, 0, 0, 10 * P, 10 * P, nullptr, {}, {.visible = false, .container = "Frame1"}},
    {Kind::Label, "Limg1", 2, 0, 0, 10 * P, 10 * P, nullptr, {}, {.visible = false, .container = "Frame1"}},
    {Kind::Label, "Limg1", 3, 0, 0, 10 * P, 10 * P, nullptr, {}, {.visible = false, .container = "Frame1"}},

    // The results panel of the look-up, in place of the entry panel.
    {Kind::PictureBox, "SSPanel5", -1, 6 * P, 82 * P, 754 * P, 384 * P, nullptr, {}, {.visible = false, .container = "Onglet", .containerIndex = 0}},
    {Kind::Image, "Image15", -1, 6 * P, 4 * P, 32 * P, 32 * P, nullptr, {}, {.container = "SSPanel5", .style = Style::Stretch}},
    {Kind::Label, "Label32", 1, 46 * P, 4 * P, 400 * P, 18 * P, "Résultats de la recherche automatique", {"Arial", 10, true},
     {.fore = BleuNuit, .container = "SSPanel5", .style = Style::Transparent}},
    {Kind::Label, "Label32", 0, 46 * P, 22 * P, 400 * P, 16 * P, "Double-clic : sélection du film", {nullptr, 8.25, false, true},
     {.container = "SSPanel5", .style = Style::Transparent}},
    {Kind::TreeView, "vtvRecFilms", -1, 6 * P, 44 * P, 742 * P, 296 * P, nullptr, {}, {.back = Creme, .container = "SSPanel5"}},
    {Kind::PictureButton, "ButtonEx1", 4, 638 * P, 348 * P, 110 * P, 28 * P, "Annuler", {nullptr, 8.25, true},
     {.container = "SSPanel5", .tooltip = "Retourne à la saisie"}},

    // Transfer panels 1 to 4 (tabs 0, 2, 3, 4).
    {Kind::Panel3D, "SSPanel3", -1, 234 * P, 190 * P, 300 * P, 96 * P, nullptr, {}, {.visible = false, .back = Creme, .container = "Onglet", .containerIndex = 0}},
    {Kind::Label, "Label3", 1, 10 * P, 64 * P, 280 * P, 20 * P, "Recherche en cours...", {"Arial", 10, true},
     {.fore = RougeSombre, .align = Align::Center, .container = "SSPanel3", .style = Style::Transparent}},
    {Kind::PictureBox, "Anim2", 0, 110 * P, 8 * P, 80 * P, 52 * P, nullptr, {}, {.visible = false, .container = "SSPanel3"}},
    {Kind::Panel3D, "SSPanel7", -1, 234 * P, 190 * P, 300 * P, 96 * P, nullptr, {}, {.visible = false, .back = Creme, .container = "Onglet", .containerIndex = 2}},
    {Kind::Label, "Label3", 2, 10 * P, 64 * P, 280 * P, 20 * P, "Recherche en cours...", {"Arial", 10, true},
     {.fore = RougeSombre, .align = Align::Center, .container = "SSPanel7", .style = Style::Transparent}},
    {Kind::PictureBox, "Anim2", 1, 110 * P, 8 * P, 80 * P, 52 * P, nullptr, {}, {.visible = false, .container = "SSPanel7"}},
    {Kind::Panel3D, "SSPanel8", -1, 234 * P, 190 * P, 300 * P, 96 * P, nullptr, {}, {.visible = false, .back = Creme, .container = "Onglet", .containerIndex = 3}},
    {Kind::Label, "Label3", 3, 10 * P, 64 * P, 280 * P, 20 * P, "Recherche en cours...", {"Arial", 10, true},
     {.fore = RougeSombre, .align = Align::Center, .container = "SSPanel8", .style = Style::Transparent}},
    {Kind::PictureBox, "Anim2", 2, 110 * P, 8 * P, 80 * P, 52 * P, nullptr, {}, {.visible = false, .container = "SSPanel8"}},
    {Kind::Panel3D, "SSPanel9", -1, 234 * P, 190 * P, 300 * P, 96 * P, nullptr, {}, {.visible = false, .back = Creme, .container = "Onglet", .containerIndex = 4}},
    {Kind::Label, "Label3", 4, 10 * P, 64 * P, 280 * P, 20 * P, "Recherche en cours...", {"Arial", 10, true},
     {.fore = RougeSombre, .align = Align::Center, .container = "SSPanel9", .style = Style::Transparent}},
    {Kind::PictureBox, "Anim2", 3, 110 * P, 8 * P, 80 * P, 52 * P, nullptr, {}, {.visible = false, .container = "SSPanel9"}},
    {Kind::Timer, "TimerAnim", -1, 0, 0, 0, 0, nullptr, {}, {.enabled = false, .interval = 120}},

    // Tab 1: the source base of an import.
    {Kind::OptionButton, "Option1", 0, 20 * P, 16 * P, 220 * P, 20 * P, "Bases de Cinaria Velta", {nullptr, 8.25, true},
     {.container = "Onglet", .value = 1, .containerIndex = 1}},
    {Kind::ComboBox, "ListDBCNRAv", -1, 40 * P, 42 * P, 690 * P, 24 * P, nullptr, {"Courier New", 9},
     {.container = "Onglet", .style = Style::DropDownList, .containerIndex = 1}},
    {Kind::OptionButton, "Option1", 1, 20 * P, 80 * P, 260 * P, 20 * P, "Autre base de données (.mdb)", {nullptr, 8.25, true},
     {.container = "Onglet", .containerIndex = 1}},
    {Kind::Label, "AutreMDB", -1, 40 * P, 104 * P, 690 * P, 18 * P, nullptr, {},
     {.fore = qRgb(192, 0, 0), .container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},

    // Tab 4: the state of the film database site.
    {Kind::Label, "Label40", 0, 20 * P, 16 * P, 60 * P, 18 * P, "État :", {nullptr, 8.25, true},
     {.container = "Onglet", .style = Style::Transparent, .containerIndex = 4}},
    {Kind::Label, "Label43", -1, 84 * P, 16 * P, 120 * P, 18 * P, nullptr, {nullptr, 8.25, true},
     {.container = "Onglet", .style = Style::Transparent, .containerIndex = 4}},
    {Kind::Label, "Label40", 1, 220 * P, 16 * P, 70 * P, 18 * P, "Films :", {nullptr, 8.25, true},
     {.container = "Onglet", .style = Style::Transparent, .containerIndex = 4}},
    {Kind::Label, "Label41", -1, 294 * P, 16 * P, 120 * P, 18 * P, nullptr, {nullptr, 8.25, true},
     {.container = "Onglet", .style = Style::Transparent, .containerIndex = 4}},
    {Kind::Label, "Label40", 2, 430 * P, 16 * P, 90 * P, 18 * P, "Mise à jour :", {nullptr, 8.25, true},
     {.container = "Onglet", .style = Style::Transparent, .containerIndex = 4}},
    {Kind::Label, "Label42", -1, 524 * P, 16 * P, 120 * P, 18 * P, nullptr, {nullptr, 8.25, true},
     {.container = "Onglet", .style = Style::Transparent, .containerIndex = 4}},

    // Tabs 1 to 4 until their windows come.
    {Kind::Label, "LabelOnglet", 1, 40 * P, 200 * P, 690 * P, 60 * P, nullptr, {"Arial", 11, true},
     {.fore = BleuNuit, .align = Align::Center, .container = "Onglet", .style = Style::Transparent | Style::WordWrap, .containerIndex = 1}},
    {Kind::Label, "LabelOnglet", 2, 40 * P, 120 * P, 690 * P, 60 * P, nullptr, {"Arial", 11, true},
     {.fore = BleuNuit, .align = Align::Center, .container = "Onglet", .style = Style::Transparent | Style::WordWrap, .containerIndex = 2}},
    {Kind::Label, "LabelOnglet", 3, 40 * P, 120 * P, 690 * P, 60 * P, nullptr, {"Arial", 11, true},
     {.fore = BleuNuit, .align = Align::Center, .container = "Onglet", .style = Style::Transparent | Style::WordWrap, .containerIndex = 3}},
    {Kind::Label, "LabelOnglet", 4, 40 * P, 120 * P, 690 * P, 60 * P, nullptr, {"Arial", 11, true},
     {.fore = BleuNuit, .align = Align::Center, .container = "Onglet", .style = Style::Transparent | Style::WordWrap, .containerIndex = 4}},

    // The button bar.
    {Kind::Panel3D, "SSPanel1", -1, 0, 530 * P, 800 * P, 56 * P},
    {Kind::PictureButton, "ButtonEx1", 0, 36 * P, 13 * P, 110 * P, 30 * P, "Valider", {nullptr, 8.25, true},
     {.container = "SSPanel1", .tooltip = "Valide la fiche"}},
    {Kind::PictureButton, "ButtonEx1", 2, 156 * P, 13 * P, 110 * P, 30 * P, "Nouveau film", {nullptr, 8.25, true},
     {.container = "SSPanel1", .tooltip = "Nouveau film"}},
    {Kind::Label, "Label1", -1, 284 * P, 5 * P, 240 * P, 16 * P, "Les 20 Derniers films saisis :", {nullptr, 8.25, true},
     {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::ComboBox, "Combo1", -1, 284 * P, 23 * P, 250 * P, 24 * P, nullptr, {}, {.container = "SSPanel1", .style = Style::DropDownList}},
    {Kind::Image, "Image21", -1, 546 * P, 12 * P, 32 * P, 32 * P, nullptr, {},
     {.container = "SSPanel1", .style = Style::Stretch, .tooltip = BulleAfficheSites}},
    {Kind::PictureButton, "ButtonEx1", 5, 0, 13 * P, 100 * P, 30 * P, nullptr, {nullptr, 8.25, true}, {.visible = false, .container = "SSPanel1"}},
    {Kind::PictureButton, "ButtonEx1", 6, 0, 13 * P, 100 * P, 30 * P, nullptr, {nullptr, 8.25, true}, {.visible = false, .container = "SSPanel1"}},
    {Kind::PictureButton, "ButtonEx1", 1, 0, 13 * P, 110 * P, 30 * P, "Fermer", {nullptr, 8.25, true},
     {.container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
};

#undef PAGE

// Frame rows come first, then the window's own. This runs during dynamic initialisation, normally
// before main; ControlesPropres is defined above it in the same file, so it is ready by then.
// CadreFenetre and Joint must therefore not depend on globals of another source file that need
// run-time initialisation, since the order between files is not fixed. Static storage keeps the
// joined rows in place after TableNewmov returns; a local variable there would be destroyed on
// return, which would matter to anything still referring to its rows.
const auto Controles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(LargeurFenetre), ControlesPropres);

} // namespace

// The way into this table from outside, since the colours, the rows and the joined result sit in
// an unnamed namespace and cannot be named from another source file. It builds nothing: the
// joining was done once at start-up, so repeated calls cost no new layout work. It must not be
// called while another file's globals are being initialised, because Controles might not have been
// constructed yet. A control added to ControlesPropres reaches callers through here with no change
// to this function.
Forms::ControlTable TableNewmov()
{
    // Controles has whatever type Joint returns, and this line converts it to ControlTable if the
    // two differ, so a change to Joint's return type must keep that conversion possible. Controles
    // is const: what happens at run time, such as showing another page or enabling a check box,
    // belongs to the controls made from the rows and not to the rows, which describe the same
    // opening state at each call.
    return Controles;
}

} // namespace Newmov
