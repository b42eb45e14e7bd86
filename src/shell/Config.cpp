/*
 * Runs the settings dialog: a table lays out the controls, the constructor ties their signals to
 * handlers, and Form_Load copies the program's global settings into them. Some handlers write to
 * those globals as soon as a control is clicked, while others only change what the dialog shows.
 * Valider calls AppliqueReglages, or ouvreBDD while DossierBasesChange is set. Form_Load also
 * keeps the database folder, file and name found at opening, which Annuler puts back. Loading sets
 * the boxes through Coche, so the same click handlers run for the program as for the user.
 */
#include "Config.h"

#include "ChoixDossier.h"
#include "Forms.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Dossiers.h"
#include "FrmPays.h"
#include "Hommage.h"
#include "LcdDisplay.h"
#include "NewFen.h"
#include "Reglages.h"
#include "RegistreVideotheque.h"
#include "Sauvegarde.h"
#include "Bruitage.h"
#include "BandeAnnonce.h"
#include "Engine.h"
#include "Widgets.h"
#include "ConfigOutils.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

using namespace Forms;
using enum Dialogues::Style;
using enum Dialogues::Reponse;
using Dialogues::MsgBox;
using ConfigOutils::CouleurStockee;

namespace {

using ConfigOutils::BleuNuit;
using ConfigOutils::P;
constexpr FontSpec PoliceGras{nullptr, 8.25, true};
constexpr FontSpec PoliceNomProgramme{"Times New Roman", 20, true, true};
constexpr unsigned Encadre = Style::Border;

// The window's rows. Frames come before what they hold; geometry in pixels times 15.
const ControlSpec ConfigControlesPropres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 30 * P, 610 * P, "Options  de  configuration  de  Cinaria Velta",
     {"Arial", 11, true}},

    // Folders.
    {Kind::Frame, "FrameImages", -1, 40 * P, 36 * P, 300 * P, 50 * P, " Dossier des Images "},
    {Kind::TextBox, "Text3", -1, 8 * P, 20 * P, 252 * P, 22 * P, nullptr, {}, {.container = "FrameImages"}},
    {Kind::CommandButton, "Command3", 0, 264 * P, 19 * P, 28 * P, 24 * P, "...", {},
     {.container = "FrameImages", .tooltip = "Recherche le répertoire des Images"}},
    {Kind::Frame, "FrameMusiques", -1, 40 * P, 90 * P, 300 * P, 50 * P, " Dossier des Musiques "},
    {Kind::TextBox, "Text4", -1, 8 * P, 20 * P, 252 * P, 22 * P, nullptr, {}, {.container = "FrameMusiques"}},
    {Kind::CommandButton, "Command3", 1, 264 * P, 19 * P, 28 * P, 24 * P, "...", {},
     {.container = "FrameMusiques", .tooltip = "Recherche le répertoire des Musiques"}},
    {Kind::Frame, "FrameDivX", -1, 40 * P, 144 * P, 300 * P, 50 * P, " Dossier des DivX"},
    {Kind::TextBox, "Text5", -1, 8 * P, 20 * P, 252 * P, 22 * P, nullptr, {}, {.container = "FrameDivX"}},
    {Kind::CommandButton, "Command3", 3, 264 * P, 19 * P, 28 * P, 24 * P, "...", {},
     {.container = "FrameDivX", .tooltip = "Recherche le répertoire des DivX"}},
    {Kind::Frame, "FrameBA", -1, 40 * P, 198 * P, 300 * P, 50 * P, " Dossier des Bandes Annonces"},
    {Kind::TextBox, "Text6", -1, 8 * P, 20 * P, 252 * P, 22 * P, nullptr, {}, {.container = "FrameBA"}},
    {Kind::CommandButton, "Command3", 4, 264 * P, 19 * P, 28 * P, 24 * P, "...", {},
     {.container = "FrameBA", .tooltip = "Recherche le répertoire des Bandes Annonces"}},

    // Automatic backups.
    {Kind::Frame, "FrameSauvegardes", -1, 40 * P, 252 * P, 300 * P, 134 * P,
     "Sauvegardes automatiques de toutes les bases"},
    {Kind::Frame, "FrameDestination", -1, 8 * P, 18 * P, 284 * P, 50 * P, " Dossier de destination des Sauvegardes ",
     {}, {.container = "FrameSauvegardes"}},
    {Kind::TextBox, "Text2", -1, 8 * P, 20 * P, 236 * P, 22 * P, nullptr, {}, {.container = "FrameDestination"}},
    {Kind::CommandButton, "Command3", 2, 248 * P, 19 * P, 28 * P, 24 * P, "...", {},
     {.container = "FrameDestination"}},
    {Kind::Label, "lblTousLes", -1, 10 * P, 80 * P, 46 * P, 16 * P, "Tous les ", {}, {.container = "FrameSauvegardes"}},
    {Kind::Label, "Label19", -1, 58 * P, 77 * P, 28 * P, 20 * P, "5", PoliceGras,
     {.align = Align::Center, .container = "FrameSauvegardes", .style = Encadre}},
    {Kind::UpDown, "UpDown2", -1, 87 * P, 76 * P, 17 * P, 22 * P, nullptr, {},
     {.container = "FrameSauvegardes", .min = 1, .max = 30, .value = 5}},
    {Kind::Label, "lblJours", -1, 108 * P, 80 * P, 40 * P, 16 * P, "jours", {}, {.container = "FrameSauvegardes"}},
    {Kind::Label, "lblGarder", -1, 10 * P, 106 * P, 46 * P, 16 * P, "Garder", {}, {.container = "FrameSauvegardes"}},
    {Kind::Label, "Label35", -1, 58 * P, 103 * P, 28 * P, 20 * P, "10", PoliceGras,
     {.align = Align::Center, .container = "FrameSauvegardes", .style = Encadre}},
    {Kind::UpDown, "UpDown3", -1, 87 * P, 102 * P, 17 * P, 22 * P, nullptr, {},
     {.container = "FrameSauvegardes", .min = 1, .max = 30, .value = 10}},
    {Kind::Label, "lblSauvegardes", -1, 108 * P, 106 * P, 70 * P, 16 * P, "sauvegardes", {},
     {.container = "FrameSauvegardes"}},
    {Kind::PictureButton, "chameleonButton5", 0, 184 * P, 84 * P, 108 * P, 40 * P, "Sauvegarder\nmaintenant", {},
     {.container = "FrameSauvegardes"}},

    // LED colour.
    {Kind::Frame, "FrameLed", -1, 40 * P, 392 * P, 300 * P, 66 * P, "Couleurs LED"},
    {Kind::Lcd, "LCD1", -1, 12 * P, 20 * P, 64 * P, 38 * P, "00", {}, {.container = "FrameLed"}},
    {Kind::Ribbon, "SSRibbon2", -1, 110 * P, 26 * P, 28 * P, 26 * P, nullptr, {},
     {.back = qRgb(255, 0, 0), .container = "FrameLed"}},
    {Kind::Ribbon, "SSRibbon3", -1, 148 * P, 26 * P, 28 * P, 26 * P, nullptr, {},
     {.back = qRgb(0, 255, 0), .container = "FrameLed"}},
    {Kind::Ribbon, "SSRibbon4", -1, 186 * P, 26 * P, 28 * P, 26 * P, nullptr, {},
     {.back = qRgb(192, 192, 255), .container = "FrameLed"}},

    // CD-ROM drive.
    {Kind::Frame, "FrameCD", -1, 40 * P, 462 * P, 300 * P, 92 * P, " Lecteur CD-Rom "},
    {Kind::Label, "lblAncien", -1, 10 * P, 23 * P, 95 * P, 16 * P, "Ancien dossier :", {}, {.container = "FrameCD"}},
    {Kind::ComboBox, "Combo2", -1, 110 * P, 19 * P, 64 * P, 22 * P, nullptr, {},
     {.container = "FrameCD", .style = Style::DropDownList}},
    {Kind::Label, "lblActuel", -1, 10 * P, 47 * P, 95 * P, 16 * P, "Dossier actuel :", {}, {.container = "FrameCD"}},
    {Kind::ComboBox, "Combo1", -1, 110 * P, 43 * P, 64 * P, 22 * P, nullptr, {},
     {.container = "FrameCD", .style = Style::DropDownList}},
    {Kind::CheckBox, "Check2", -1, 10 * P, 68 * P, 280 * P, 20 * P, "Faire la mise à jour dans la base", {},
     {.container = "FrameCD"}},

    // Trailer player.
    {Kind::Frame, "FrameLecteurBA", -1, 40 * P, 558 * P, 300 * P, 78 * P, "Programme de lecture des BA"},
    {Kind::Label, "lblFormatsBA", -1, 10 * P, 18 * P, 280 * P, 16 * P, "(fichiers AVI, MOV, MPG, WMV)", {},
     {.container = "FrameLecteurBA"}},
    {Kind::OptionButton, "Option3", 0, 10 * P, 36 * P, 115 * P, 18 * P, "Lecteur interne", {},
     {.container = "FrameLecteurBA"}},
    {Kind::Label, "lblSaufMov", -1, 128 * P, 38 * P, 160 * P, 16 * P, "(sauf fichiers .mov)", {},
     {.container = "FrameLecteurBA"}},
    {Kind::OptionButton, "Option3", 1, 10 * P, 55 * P, 150 * P, 18 * P, "Lecteur système", {},
     {.container = "FrameLecteurBA"}},

    // Collections.
    {Kind::Frame, "FrameBase", -1, 350 * P, 36 * P, 300 * P, 500 * P, "Base de données "},
    {Kind::Label, "lblBaseActive", -1, 10 * P, 20 * P, 112 * P, 16 * P, "Base active : ", {}, {.container = "FrameBase"}},
    {Kind::Label, "Label14", -1, 124 * P, 20 * P, 168 * P, 16 * P, nullptr, PoliceGras, {.container = "FrameBase"}},
    {Kind::Label, "lblFichierActif", -1, 10 * P, 38 * P, 112 * P, 16 * P, "Nom du Fichier : ", {},
     {.container = "FrameBase"}},
    {Kind::Label, "Label26", -1, 124 * P, 38 * P, 168 * P, 16 * P, nullptr, {}, {.container = "FrameBase"}},
    {Kind::Label, "lblSauveActive", -1, 10 * P, 56 * P, 112 * P, 16 * P, "Dernière sauvegarde : ", {},
     {.container = "FrameBase"}},
    {Kind::Label, "Label31", -1, 124 * P, 56 * P, 168 * P, 16 * P, nullptr, {}, {.container = "FrameBase"}},
    {Kind::Frame, "FrameDossierBases", -1, 8 * P, 78 * P, 284 * P, 52 * P, " Dossier des bases de données", {},
     {.container = "FrameBase"}},
    {Kind::TextBox, "Text7", -1, 8 * P, 21 * P, 200 * P, 22 * P, nullptr, {}, {.container = "FrameDossierBases"}},
    {Kind::CommandButton, "Command3", 6, 212 * P, 20 * P, 30 * P, 24 * P, "...", {},
     {.container = "FrameDossierBases", .tooltip = "Recherche le répertoire des Bases de données"}},
    {Kind::CommandButton, "Command3", 5, 246 * P, 20 * P, 30 * P, 24 * P, "↺", {"DejaVu Sans", 10},
     {.container = "FrameDossierBases", .tooltip = "Réinitialiser le répertoire des Bases de données"}},
    {Kind::Frame, "FrameBasesDispo", -1, 8 * P, 136 * P, 284 * P, 292 * P, "Bases de données disponibles", {},
     {.container = "FrameBase"}},
    {Kind::ListBox, "ListDBCNRAv", -1, 8 * P, 20 * P, 268 * P, 150 * P, nullptr, {}, {.container = "FrameBasesDispo"}},
    {Kind::Label, "lblBaseSel", -1, 8 * P, 178 * P, 120 * P, 16 * P, "Base sélectionnée : ", {},
     {.container = "FrameBasesDispo"}},
    {Kind::Label, "Label22", -1, 128 * P, 178 * P, 148 * P, 16 * P, nullptr, PoliceGras,
     {.container = "FrameBasesDispo"}},
    {Kind::Label, "lblNbEnr", -1, 8 * P, 196 * P, 120 * P, 16 * P, "Nb Enregistrements : ", {},
     {.container = "FrameBasesDispo"}},
    {Kind::Label, "Label27", -1, 128 * P, 196 * P, 148 * P, 16 * P, nullptr, {}, {.container = "FrameBasesDispo"}},
    {Kind::Label, "lblSauveSel", -1, 8 * P, 214 * P, 120 * P, 16 * P, "Dernière sauvegarde : ", {},
     {.container = "FrameBasesDispo"}},
    {Kind::Label, "Label28", -1, 128 * P, 214 * P, 148 * P, 16 * P, nullptr, {}, {.container = "FrameBasesDispo"}},
    {Kind::Label, "lblFichierSel", -1, 8 * P, 232 * P, 120 * P, 16 * P, "Nom du Fichier : ", {},
     {.container = "FrameBasesDispo"}},
    {Kind::Label, "Label29", -1, 128 * P, 232 * P, 148 * P, 16 * P, nullptr, {}, {.container = "FrameBasesDispo"}},
    {Kind::CommandButton, "Command5", -1, 36 * P, 256 * P, 100 * P, 28 * P, "Activer", {},
     {.container = "FrameBasesDispo"}},
    {Kind::CommandButton, "Command6", -1, 148 * P, 256 * P, 100 * P, 28 * P, "Supprimer", {},
     {.container = "FrameBasesDispo"}},
    {Kind::Frame, "FrameNouvelleBase", -1, 8 * P, 434 * P, 284 * P, 56 * P, "Création d'une nouvelle Base", {},
     {.container = "FrameBase"}},
    {Kind::Label, "lblNom", -1, 8 * P, 25 * P, 40 * P, 16 * P, "Nom :", {}, {.container = "FrameNouvelleBase"}},
    {Kind::TextBox, "tNewDB", -1, 48 * P, 21 * P, 150 * P, 22 * P, nullptr, {}, {.container = "FrameNouvelleBase"}},
    {Kind::CommandButton, "Command7", -1, 206 * P, 20 * P, 70 * P, 25 * P, "Créer", {},
     {.container = "FrameNouvelleBase"}},

    // Decoration under the collections.
    {Kind::Image, "Image1", -1, 362 * P, 552 * P, 64 * P, 64 * P, nullptr, {},
     {.style = Style::Stretch, .tooltip = "Cinaria Velta"}},
    {Kind::Label, "Label8", 0, 438 * P, 556 * P, 210 * P, 36 * P, "Cinaria Velta", PoliceNomProgramme,
     {.fore = BleuNuit, .style = Style::Transparent}},
    {Kind::Label, "Label8", 1, 440 * P, 594 * P, 210 * P, 18 * P, "Cinaria", {"Arial", 8.25, false, true},
     {.visible = false, .style = Style::Transparent}},

    // Start menu posters.
    {Kind::Frame, "FrameAffichettes", -1, 660 * P, 36 * P, 310 * P, 124 * P, " Affichettes du Menu Principal "},
    {Kind::OptionButton, "Option2", 0, 10 * P, 20 * P, 290 * P, 18 * P, "Tous les fichiers du répertoire images", {},
     {.container = "FrameAffichettes"}},
    {Kind::OptionButton, "Option2", 1, 10 * P, 40 * P, 290 * P, 18 * P, "Que les images au format portrait  -->", {},
     {.container = "FrameAffichettes"}},
    {Kind::OptionButton, "Option2", 2, 10 * P, 60 * P, 130 * P, 18 * P, "Affichette unique", {},
     {.container = "FrameAffichettes"}},
    {Kind::CommandButton, "Command4", 1, 142 * P, 58 * P, 28 * P, 24 * P, "...", {},
     {.container = "FrameAffichettes", .tooltip = "Recherche la nouvelle affichette"}},
    {Kind::Label, "Label5", -1, 10 * P, 86 * P, 170 * P, 28 * P, nullptr, {},
     {.container = "FrameAffichettes", .style = Style::WordWrap | Encadre}},
    {Kind::Frame, "FramePeriode", -1, 190 * P, 62 * P, 112 * P, 54 * P, "Période", {},
     {.container = "FrameAffichettes"}},
    {Kind::Label, "Label9", -1, 8 * P, 24 * P, 26 * P, 20 * P, "2", PoliceGras,
     {.align = Align::Center, .container = "FramePeriode", .style = Encadre, .tooltip = "Changement d'images toutes les xx secondes"}},
    {Kind::UpDown, "UpDown1", -1, 35 * P, 23 * P, 17 * P, 22 * P, nullptr, {},
     {.container = "FramePeriode", .min = 1, .max = 30, .value = 2, .tooltip = "Changement d'images toutes les xx secondes"}},
    {Kind::Label, "lblSecondes", -1, 56 * P, 27 * P, 54 * P, 16 * P, "secondes", {}, {.container = "FramePeriode"}},

    // Miscellaneous and sound.
    {Kind::Frame, "FrameDivers", -1, 660 * P, 164 * P, 310 * P, 58 * P, " Divers "},
    {Kind::CheckBox, "InfosJaqPerso", -1, 10 * P, 18 * P, 290 * P, 18 * P, "Désactiver Message Jaquettes Personnalisées",
     {}, {.container = "FrameDivers"}},
    {Kind::CheckBox, "Check3", -1, 10 * P, 37 * P, 290 * P, 18 * P, "Afficher les astuces du jour au démarrage", {},
     {.container = "FrameDivers", .tooltip = "Active/désactive l'affichage des astuces du jour"}},
    {Kind::Frame, "FrameSon", -1, 660 * P, 226 * P, 310 * P, 58 * P, "Son"},
    {Kind::CheckBox, "Check4", -1, 10 * P, 18 * P, 290 * P, 18 * P, "Activer la musique d'introduction", {},
     {.container = "FrameSon", .tooltip = "Active / Désactive la musique d'intro"}},
    {Kind::CheckBox, "Check1", -1, 10 * P, 37 * P, 290 * P, 18 * P, "Activer les Bruitages", {},
     {.container = "FrameSon", .tooltip = "Active / Désactive les bruitages"}},

    // Full screen, wallpaper and gradient.
    {Kind::Frame, "FramePleinEcran", -1, 660 * P, 288 * P, 310 * P, 196 * P, " Options Plein écran "},
    {Kind::CheckBox, "Check10", -1, 10 * P, 18 * P, 290 * P, 18 * P, "Démarrer en plein écran", {},
     {.container = "FramePleinEcran"}},
    {Kind::Frame, "FrameFond", -1, 8 * P, 40 * P, 294 * P, 78 * P, " Fond d'écran ", {}, {.container = "FramePleinEcran"}},
    {Kind::OptionButton, "Option1", 0, 8 * P, 18 * P, 230 * P, 18 * P, "Fond d'écran par défaut", {},
     {.container = "FrameFond"}},
    {Kind::OptionButton, "Option1", 1, 8 * P, 36 * P, 230 * P, 18 * P, "Autre fond d'écran (bmp, jpg, gif )", {},
     {.container = "FrameFond"}},
    {Kind::CommandButton, "Command4", 0, 256 * P, 33 * P, 28 * P, 24 * P, "...", {},
     {.container = "FrameFond", .tooltip = "Recherche le nouveau fond d'écran"}},
    {Kind::Label, "Label7", -1, 8 * P, 56 * P, 276 * P, 18 * P, nullptr, {},
     {.container = "FrameFond", .style = Encadre}},
    {Kind::Frame, "FrameDegrade", -1, 8 * P, 122 * P, 294 * P, 66 * P, " Dégradé ", {}, {.container = "FramePleinEcran"}},
    {Kind::Label, "lblCouleurFin", -1, 8 * P, 23 * P, 86 * P, 16 * P, "Couleur de fin ", {}, {.container = "FrameDegrade"}},
    {Kind::Ribbon, "SSRibbon1", -1, 96 * P, 18 * P, 32 * P, 24 * P, nullptr, {}, {.container = "FrameDegrade"}},
    {Kind::CommandButton, "Command1", -1, 150 * P, 18 * P, 110 * P, 25 * P, "Réinitialiser ", {},
     {.container = "FrameDegrade", .tooltip = "Réinitialise avec la couleur par défaut"}},
    {Kind::CheckBox, "Check9", -1, 8 * P, 45 * P, 270 * P, 18 * P, "Test sur dégradé courant", {},
     {.container = "FrameDegrade"}},

    // Windows, record font and user.
    {Kind::Frame, "FrameFenetres", -1, 660 * P, 488 * P, 166 * P, 70 * P, " Fenêtres "},
    {Kind::CheckBox, "Check6", -1, 8 * P, 18 * P, 156 * P, 18 * P, "Sauvegarder les positions", {},
     {.container = "FrameFenetres"}},
    {Kind::CommandButton, "Command2", -1, 8 * P, 39 * P, 150 * P, 25 * P, "Réinitialiser les positions", {},
     {.container = "FrameFenetres", .tooltip = "Réinitialise les positions par défaut"}},
    {Kind::Frame, "FrameEcran", -1, 832 * P, 488 * P, 138 * P, 70 * P, "Écran principal"},
    {Kind::CommandButton, "Command8", -1, 8 * P, 30 * P, 122 * P, 25 * P, "Réinitialiser police", {},
     {.container = "FrameEcran", .tooltip = "Réinitialiser la police de la fiche principale"}},
    {Kind::Frame, "FrameUtilisateur", -1, 660 * P, 562 * P, 310 * P, 74 * P, " Utilisateur "},
    {Kind::TextBox, "Text1", -1, 10 * P, 20 * P, 290 * P, 22 * P, nullptr, {}, {.container = "FrameUtilisateur"}},
    {Kind::CheckBox, "Check5", -1, 10 * P, 48 * P, 290 * P, 18 * P, "Inclus dans zone déroulante", {},
     {.container = "FrameUtilisateur", .tooltip = "Affiche l'utilisateur dans la zone déroulante du menu principal"}},

    // Bottom panel.
    {Kind::Panel3D, "SSPanel2", -1, 0, 640 * P, 980 * P, 50 * P},
    {Kind::Label, "lblProchaine", -1, 44 * P, 18 * P, 200 * P, 16 * P, "Prochaine sauvegarde automatique :", {},
     {.container = "SSPanel2", .style = Style::Transparent}},
    {Kind::Label, "Label1", -1, 246 * P, 18 * P, 360 * P, 16 * P, nullptr, PoliceGras,
     {.fore = BleuNuit, .container = "SSPanel2", .style = Style::Transparent}},
    {Kind::PictureButton, "ButtonEx1", 0, 756 * P, 10 * P, 100 * P, 30 * P, "Valider", PoliceGras,
     {.container = "SSPanel2", .style = Style::Default, .tooltip = "Valide les options"}},
    {Kind::PictureButton, "ButtonEx1", 1, 866 * P, 10 * P, 100 * P, 30 * P, "Annuler", PoliceGras,
     {.container = "SSPanel2", .style = Style::Cancel, .tooltip = "Ferme la fenêtre"}},

    // Hidden helpers.
    {Kind::ListBox, "File1", -1, 0, 0, 60 * P, 40 * P, nullptr, {}, {.visible = false}},
    {Kind::ComboBox, "Drive1", -1, 0, 0, 60 * P, 22 * P, nullptr, {}, {.visible = false}},
    {Kind::PictureBox, "Picture2", -1, 0, 0, 20 * P, 20 * P, nullptr, {}, {.visible = false}},
};
// CadreFenetre gets the same 980 as the window width in the constructor, and the bottom panel ends
// at 640 + 50 = 690, the window height. A change of size has to be made in all of these places.
const auto ConfigControles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(980), ConfigControlesPropres);

// The LED colours of a code, as RGB values: lit and unlit dots.
struct CouleursLed
{
    QColor allume;
    QColor eteint;
};
// Codes 0, 1 and 2 match SSRibbon2, SSRibbon3 and SSRibbon4, both in their click handlers and in
// Form_Load; a new colour needs a case here and a swatch there. An unknown code gives black for
// lit and unlit dots alike.
CouleursLed CouleursDuCode(qint16 code)
{
    switch (code) {
    case 0:
        return {QColor(255, 0, 0), QColor(128, 0, 0)};
    case 1:
        return {QColor(0, 255, 0), QColor(0, 128, 0)};
    case 2:
        return {QColor(192, 192, 255), QColor(0, 0, 192)};
    default:
        return {QColor(0, 0, 0), QColor(0, 0, 0)};
    }
}

// Red sits in the low byte, then green, then blue: 255 + 192 × 256 + 192 × 65536 = 12632319. A
// value written in the usual RRGGBB order would have red and blue swapped.
constexpr qint32 DegradeParDefaut = 12632319; // 255, 192, 192
// In the same layout, 255 alone is full red with no green or blue. MajDegradeTest gives it to the
// title bar when the gradient test is off.
constexpr qint32 RougeBarre = 255;

// Sets a check box or an option as the user would, its click handler included.
void Coche(QAbstractButton *b, bool coche)
{
    if (!b)
        return;
    // setChecked alone emits toggled but not clicked, so the click handlers would not run; the
    // signal is emitted by hand for that reason, even when the state does not change. The released
    // signal is not emitted, and Option1_Relache relies on that to stay quiet while the dialog
    // loads.
    b->setChecked(coche);
    Q_EMIT b->clicked(coche);
}

} // namespace

// Only wiring and fixed appearance are set here; the values come in Form_Load. Controls sharing a
// name form an array, and the index a handler receives is the third column of the table, so
// renumbering a button there changes what its handler does.
Config::Config() : Form({"Config", "Configuration de Cinaria Velta", 980 * P, 690 * P}, ConfigControles)
{
    onClick("ButtonEx1", [this](int i) { ButtonEx1_Click(i); });
    onClick("Command3", [this](int i) { Command3_Click(i); });
    onClick("Command4", [this](int i) { Command4_Click(i); });
    onClick("Option1", [this](int i) { Option1_Click(i); });
    onClick("Option2", [this](int i) { Option2_Click(i); });
    // The wallpaper notice follows the user's own choice only, never the loading.
    for (QWidget *option : controlArray("Option1"))
        connect(qobject_cast<QAbstractButton *>(option), &QAbstractButton::released, this, [this] { Option1_Relache(); });
    onClick("SSRibbon1", [this](int) { SSRibbon1_Click(); });
    onClick("Command1", [this](int) { Command1_Click(); });
    onClick("Check9", [this](int) { Check9_Click(); });
    onClick("Command2", [this](int) { Command2_Click(); });
    onClick("Command8", [this](int) { Command8_Click(); });
    onClick("chameleonButton5", [this](int) { chameleonButton5_Click(); });
    // Check1, Check4 and the three LED swatches change their global at the click itself, without
    // waiting for Valider. When Form_Load sets the two boxes through Coche, these handlers write
    // back the value just read.
    onClick("Check1", [this](int) { Videotheque::BruitageActif = ctl<QCheckBox>(u"Check1")->isChecked(); });
    onClick("Check4", [this](int) { Videotheque::MusiqueIntroActive = ctl<QCheckBox>(u"Check4")->isChecked(); });
    onClick("SSRibbon2", [this](int) { Videotheque::CouleurLed = 0; LedColor(0); });
    onClick("SSRibbon3", [this](int) { Videotheque::CouleurLed = 1; LedColor(1); });
    onClick("SSRibbon4", [this](int) { Videotheque::CouleurLed = 2; LedColor(2); });
    // The list's click follows every change of its selection, by the user or by the program.
    connect(ctl<QListWidget>(u"ListDBCNRAv"), &QListWidget::currentRowChanged, this, [this] { ListDBCNRAv_Click(); });
    onDoubleClick("ListDBCNRAv", [this](int) { ListDBCNRAv_DblClick(); });
    onClick("Command5", [this](int) { Command5_Click(); });
    onClick("Command6", [this](int) { Command6_Click(); });
    onClick("Command7", [this](int) { Command7_Click(); });
    onDoubleClick("Image1", [](int) { Videotheque::DiaporamaHommage(); });

    for (const char *nom : {"SSRibbon2", "SSRibbon3", "SSRibbon4"})
        ctl<Ribbon>(nom)->setGroupNumber(1);
    for (const char *nom : {"UpDown1", "UpDown2", "UpDown3"})
        ctl<QSpinBox>(nom)->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // The arrows step the number shown in the label beside them.
    const auto relie = [this](const char *fleches, const char *nombre, std::function<void(int)> apres) {
        auto *s = ctl<QSpinBox>(fleches);
        // The spin box keeps only its arrows in view: its own digits are made transparent because
        // the label next to it shows the number.
        s->setStyleSheet(QStringLiteral("QSpinBox { color: transparent; selection-color: transparent; "
                                        "selection-background-color: transparent; }"));
        // The connection outlives this constructor, so the handler copies its captures. The label
        // name is copied as a bare pointer and must therefore be a string literal, as in the three
        // calls below.
        connect(s, &QSpinBox::valueChanged, this, [this, nombre, apres](int v) {
            setText(control(nombre), QString::number(v));
            if (apres)
                apres(v);
        });
    };
    // Only the poster period has a global that follows the arrows; the two backup numbers change
    // nothing but their labels here. PeriodeAffichettes is text, hence the conversion: a step from
    // 2 to 3 stores "3".
    relie("UpDown1", "Label9", [this](int v) { PeriodeAffichettes = QString::number(v); });
    relie("UpDown2", "Label19", {});
    relie("UpDown3", "Label35", {});
    // Lets the form see keys before the focused control, which Form_KeyDown and Form_KeyPress
    // depend on to filter Text7 and tNewDB.
    setKeyPreview(true);
    if (auto *lcd = ctl<LcdDisplay>(u"LCD1")) {
        lcd->setColumns(2);
        lcd->setRows(1);
        lcd->setBacklight(true);
    }
    if (auto *bouton = ctl<PictureButton>(u"chameleonButton5", 0))
        bouton->setToolTip(QStringLiteral("Sauvegarde toutes les bases maintenant"));
}

QLabel *Config::label(const char *nom) const
{
    return ctl<QLabel>(nom);
}

void Config::LedColor(qint16 couleur)
{
    auto *lcd = ctl<LcdDisplay>(u"LCD1");
    if (!lcd)
        return;
    const CouleursLed c = CouleursDuCode(couleur);
    lcd->setLitColour(c.allume);
    lcd->setUnlitColour(c.eteint);
}

// Works on the caller's own text and also returns it: " /srv/bases " becomes "/srv/bases/" in
// both. Empty or blank text becomes "/", the root, so a caller has to rule that out first, as
// Form_KeyDown does.
QString Config::AddSlash(QString &chemin)
{
    chemin = chemin.trimmed();
    if (!chemin.endsWith(QLatin1Char('/')))
        chemin += QLatin1Char('/');
    return chemin;
}

// The order matters in several places: the buttons are disabled before the list of databases is
// filled, the drive test comes after the first setting of Check2, and the swatch gets its colour
// before the last MajDegradeTest. The two drive lists are cleared first, so a second load does not
// double their entries.
void Config::Form_Load()
{
    using namespace Videotheque;
    PositionsAReinitialiser = false;
    DossierBasesChange = false;

    auto *ancien = ctl<QComboBox>(u"Combo2");
    ancien->clear();
    for (char lettre = 'C'; lettre <= 'Z'; ++lettre)
        ancien->addItem(QString(QLatin1Char(lettre)) + QLatin1Char(':'));
    // findText compares whole entries with case, so "d:/films" is cut to "d:" and raised to "D:"
    // to match. When nothing matches it returns -1, and the box is left with no selection.
    ancien->setCurrentIndex(ancien->findText(LecteurCD.left(2).toUpper()));

    const std::pair<const char *, const QString *> dossiers[] = {
        {"Text2", &RepSauvegardes}, {"Text3", &RepImages}, {"Text4", &RepMusiques},
        {"Text5", &RepDivX},        {"Text6", &RepBandesAnnonces}, {"Text7", &RepData}};
    for (const auto &[boite, dossier] : dossiers) {
        setText(control(boite), *dossier);
        control(boite)->setToolTip(*dossier);
    }

    // BaseEnEcriture decides first; the drive test further down can still switch the box off, and
    // would be overruled if this line came after it.
    Forms::setEnabled(control(u"Check2"), BaseEnEcriture);
    // The numbers shown stay within the arrows' range of 1 to 30.
    const std::pair<const char *, const char *> nombres[] = {{"UpDown2", "Label19"}, {"UpDown3", "Label35"}};
    const int valeurs[] = {PeriodeSauvegardes, SauvegardesAGarder};
    for (int i = 0; i < 2; ++i) {
        auto *fleches = ctl<QSpinBox>(nombres[i].first);
        // Settings out of range are pulled to the nearest end: 0 shows as 1, and 45 as 30.
        fleches->setValue(std::clamp(valeurs[i], 1, 30));
        // Written by hand because valueChanged is emitted only when the number differs: if the
        // arrows already stand at 5 and the setting is 5, the handler set up in the constructor
        // does not run.
        Forms::setText(control(nombres[i].second), QString::number(fleches->value()));
    }

    // These three copies are what Annuler restores, so they must be made before the user can reach
    // the buttons that replace the database folder.
    RepDataInitial = RepData;
    FichierBaseInitial = FichierBase;
    NomBaseInitial = NomBase;
    setText(control(u"Label14"), NomBase);
    setText(control(u"Label26"), FichierBase);
    setText(control(u"Label31"), DateSauveBase);

    // Disabled before the fill, not after it: a selection made while RemplitListeBases runs calls
    // ListDBCNRAv_Click, and switching the buttons off later would undo any state given to them
    // there.
    Forms::setEnabled(control(u"Command5"), false);
    Forms::setEnabled(control(u"Command6"), false);
    RemplitListeBases();

    LedColor(CouleurLed);
    ctl<LcdDisplay>(u"LCD1")->setText(1, QStringLiteral("00"));
    for (int i = 0; i < 3; ++i)
        ctl<Ribbon>(i == 0 ? "SSRibbon2" : i == 1 ? "SSRibbon3" : "SSRibbon4")->setValue(CouleurLed == i);
    setText(control(u"Text1"), Utilisateur);

    // No drive letters here: the list of drives stays empty and no CD-ROM drive is ever found.
    auto *actuel = ctl<QComboBox>(u"Combo1");
    actuel->clear();
    // An empty or blank LecteurCDDetecte means no drive: the list stays empty and Check2 is
    // switched off whatever BaseEnEcriture said. Otherwise the list holds one entry, the first two
    // characters of LecteurCD in capitals.
    if (LecteurCDDetecte.trimmed().isEmpty()) {
        Forms::setEnabled(actuel, false);
        Forms::setEnabled(control(u"Check2"), false);
    } else {
        actuel->addItem(LecteurCD.left(2).toUpper());
        actuel->setCurrentIndex(0);
    }

    Coche(ctl<QCheckBox>(u"Check1"), BruitageActif);
    Coche(ctl<QCheckBox>(u"Check4"), MusiqueIntroActive);
    Coche(ctl<QCheckBox>(u"Check3"), AstucesAuDemarrage);
    Coche(ctl<QCheckBox>(u"Check10"), PleinEcran);
    Coche(ctl<QCheckBox>(u"Check6"), SauvePositionsFenetres);
    Coche(ctl<QCheckBox>(u"Check5"), AfficheUtilisateur);

    auto *fond = label("Label7");
    // Option1_Click(1) enables the file button, and Option1_Click(0) disables it and clears the
    // label, so ticking an option through Coche also settles the controls around it. FondEcranRep
    // goes to the tooltip, where Command4_Click looks for its starting folder.
    if (!FondEcran.isEmpty()) {
        Coche(ctl<QRadioButton>(u"Option1", 1), true);
        fond->setText(FondEcran);
        fond->setToolTip(FondEcranRep);
    } else {
        Coche(ctl<QRadioButton>(u"Option1", 0), true);
    }

    // One setting serves two purposes: "0" and "1" are modes, and any other text is taken as the
    // name of a single poster. So "1" selects the second option, while "affiche.jpg" selects the
    // third and is kept in AffichetteInitiale.
    if (AffichetteMnu != QLatin1String("0") && AffichetteMnu != QLatin1String("1")) {
        ModeAffichettesInitial = 2;
        AffichetteInitiale = AffichetteMnu;
    } else {
        ModeAffichettesInitial = AffichetteMnu.toInt();
    }
    // The click handler run by this call is what fills Label5, the period and ModeAffichettes
    // during loading.
    Coche(ctl<QRadioButton>(u"Option2", ModeAffichettesInitial), true);

    Coche(ctl<QCheckBox>(u"InfosJaqPerso"), LitReglage(QStringLiteral("Message Jaquettes Personnalisées")) == QLatin1String("1"));
    // Only "1" selects the system player; any other value, an empty one included, falls back to
    // the internal player.
    Coche(ctl<QRadioButton>(u"Option3", LecteurBA == QLatin1String("1") ? 1 : 0), true);
    Coche(ctl<QCheckBox>(u"Check9"), LitReglage(QStringLiteral("Test Fenetre courante")) == QLatin1String("1"));

    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    RemplitPays();
    ctl<PictureBox>(u"Image1")->setPicture(ImageRessource(QString::fromLatin1(IconeProgramme)));
    ConfigOutils::FondBleuCiel(this);

    ConfigOutils::PlaceBarre(this, "SSPanel2");

    ctl<Ribbon>(u"SSRibbon1")->setColour(CouleurStockee(CouleurDegrade));
    // Setting Check9 above already ran MajDegradeTest, but with the colour the swatch had before;
    // this second call takes the stored colour into account.
    MajDegradeTest();
    setText(control(u"Label1"), DateProchaineSauvegarde());
}

// Activation ends the wait: the buttons come back on and one override cursor is removed. Qt
// ignores the removal when none is set, so a later activation leaves an ordinary cursor as it is.
void Config::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
    ActiveBoutons(true);
    QApplication::restoreOverrideCursor();
}

void Config::Form_Deactivate() { ActiveBoutons(false); }

void Config::ActiveBoutons(bool actifs)
{
    Forms::setEnabled(control(u"ButtonEx1", 0), actifs);
    Forms::setEnabled(control(u"ButtonEx1", 1), actifs);
}

// Other modes leave cancel as they found it, so unload() from a button goes through. Refusing the
// title bar keeps the user from leaving by it halfway through a change of database folder, without
// the restoration that Annuler does.
void Config::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    // The close picture of the title bar does nothing here: the dialog ends by its buttons.
    if (mode == UnloadMode::ControlMenu)
        cancel = true;
}

void Config::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    RegistreVideotheque::SauvePosition(this);
}

void Config::ButtonEx1_Click(int index)
{
    Videotheque::Bruitage(6);
    if (index == 0) {
        // A pending change of database folder takes the click for itself: ouvreBDD runs and
        // AppliqueReglages does not. The flag is lowered before the call, so unless something
        // raises it again the next Valider applies the settings.
        if (DossierBasesChange) {
            DossierBasesChange = false;
            ouvreBDD();
        } else {
            AppliqueReglages();
        }
        return;
    }
    // The three globals go back together and before unload(), so code that runs during the closing
    // already sees the old folder, file and name.
    Videotheque::RepData = RepDataInitial;
    Videotheque::FichierBase = FichierBaseInitial;
    Videotheque::NomBase = NomBaseInitial;
    DossierBasesChange = false;
    unload();
}

// Buttons 0 to 4 fill a text box with a chosen folder; 5 and 6 change the database folder itself
// and ask first. Refusing the question, or cancelling the picker of a simple folder, changes
// nothing.
void Config::Command3_Click(int index)
{
    if (index == 5 || index == 6) {
        using namespace Videotheque;
        // vbDefaultButton2 puts the default on No, so a stray Enter keeps the current folder.
        const int style = vbQuestion + vbYesNo + vbDefaultButton2;
        const QString titre = QStringLiteral("Dossier des Bases de données");
        QString dossier;
        if (index == 5) {
            if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir réinitialiser le chemin d'accès aux bases de données ?\n"
                                      "Le dossier et la base de données par défaut seront utilisés."),
                       style, titre, this)
                != vbYes)
                return;
            dossier = RepUtilisateur + QStringLiteral("Data/");
            // mkpath creates missing parents and also succeeds when the folder already exists, so
            // repeating the reset is not an error. On failure the method leaves before
            // ChangeDossierBases, with the current folder still in use.
            if (!QDir().mkpath(dossier)) {
                MsgBox(QStringLiteral("Le dossier des bases de données n'a pas pu être créé :\n") + dossier, vbCritical,
                       titre, this);
                return;
            }
        } else {
            if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir changer le chemin d'accès aux bases de données ?\n"
                                      "La base de données par défaut sera utilisée."),
                       style, titre, this)
                != vbYes)
                return;
            dossier = mBrowseFoler::ChoisitDossier(this, QStringLiteral("Sélectionnez le répertoire des Bases de Données"),
                                                   text(control(u"Text7")));
        }
        ChangeDossierBases(dossier);
        return;
    }
    struct Choix
    {
        const char *boite;
        const char *titre;
    };
    // The index of Command3 is the position in this table, and the order is that of the buttons'
    // numbers, not of the screen: 2 is the backup folder in Text2, 3 the DivX folder in Text5.
    // Inserting a row shifts all that follow.
    static const Choix choix[] = {
        {"Text3", "Sélectionnez le répertoire des affiches/photos"},
        {"Text4", "Sélectionnez le répertoire des Musiques"},
        {"Text2", "Sélectionnez le répertoire des Sauvegardes"},
        {"Text5", "Sélectionnez le répertoire des DivX"},
        {"Text6", "Sélectionnez le répertoire des Bandes Annonces"},
    };
    if (index < 0 || index > 4)
        return;
    QWidget *boite = control(choix[index].boite);
    // The titles hold accented letters in UTF-8, which a Latin-1 conversion would garble.
    const QString dossier = mBrowseFoler::ChoisitDossier(this, QString::fromUtf8(choix[index].titre), text(boite));
    if (dossier.isEmpty())
        return;
    setText(boite, dossier);
    boite->setToolTip(dossier);
}

// Each label holds a chosen image in two halves: the text is the file name and the tooltip its
// folder with a final slash. "/home/a/mer.jpg" gives "mer.jpg" and "/home/a/". The tooltip is
// therefore data, not just a hint, and the next search starts from it, or from RepImages when it
// is blank.
void Config::Command4_Click(int index)
{
    auto *cible = label(index == 0 ? "Label7" : "Label5");
    QString depart = cible->toolTip().trimmed();
    if (depart.isEmpty())
        depart = Videotheque::RepImages;
    const QString fichier =
        Dialogues::ChoisirFichierOuvrir(QStringLiteral("Recherche du fichier Image"),
                             QStringLiteral("Images (*.bmp,*.jpg,*.gif)|*.bmp;*.jpg;*.gif)"), depart, this);
    if (fichier.isEmpty() || !QFileInfo(fichier).isFile())
        return;
    const QFileInfo info(fichier);
    cible->setText(info.fileName());
    cible->setToolTip(info.absolutePath() + QLatin1Char('/'));
}

// Index 0 empties both halves of Label7, so no old file name is left behind under the default
// wallpaper. Index 1 only opens the way to Command4; the label stays as it is until a file is
// picked or Form_Load fills it.
void Config::Option1_Click(int index)
{
    auto *fond = label("Label7");
    if (index == 0) {
        Forms::setEnabled(control(u"Command4", 0), false);
        fond->clear();
        fond->setToolTip({});
    } else {
        Forms::setEnabled(control(u"Command4", 0), true);
    }
}

void Config::Option1_Relache()
{
    if (AvisFondEcranDonne)
        return;
    // Raised before the message and not lowered by Form_Load, so going back and forth between the
    // options does not repeat the notice.
    AvisFondEcranDonne = true;
    MsgBox(QStringLiteral("Changement effectif au prochain démarrage"), vbExclamation, QStringLiteral(" Fond d'écran "),
           this);
}

// Mode 2 shows a single poster, so it enables the file button and disables the period arrows;
// modes 0 and 1 do the reverse. Each choice goes back to the stored period, AffichetteMnuSecondes.
void Config::Option2_Click(int index)
{
    using namespace Videotheque;
    auto *affichette = label("Label5");
    if (index == 2) {
        Forms::setEnabled(control(u"Command4", 1), true);
        Forms::setEnabled(control(u"UpDown1"), false);
        // AffichetteMnu may hold a mode instead of a file, and "0" or "1" must not show up as a
        // poster name.
        const bool fichier = AffichetteMnu != QLatin1String("0") && AffichetteMnu != QLatin1String("1");
        affichette->setText(fichier ? AffichetteMnu : QString());
        affichette->setToolTip(fichier ? AffichetteMnuRep : QString());
    } else {
        Forms::setEnabled(control(u"Command4", 1), false);
        affichette->clear();
        affichette->setToolTip({});
        Forms::setEnabled(control(u"UpDown1"), true);
    }
    PeriodeAffichettes = AffichetteMnuSecondes;
    setText(control(u"Label9"), AffichetteMnuSecondes);
    {
        // Without the blocker, setValue could emit valueChanged, and the handler from the
        // constructor would replace PeriodeAffichettes and Label9 with the clamped number. With
        // "45" stored, the arrows go to 30 while the label and PeriodeAffichettes keep 45; text
        // that is no number counts as 0 and puts the arrows at 1.
        const QSignalBlocker silence(ctl<QSpinBox>(u"UpDown1"));
        ctl<QSpinBox>(u"UpDown1")->setValue(std::clamp(AffichetteMnuSecondes.toInt(), 1, 30));
    }
    ModeAffichettes = QString::number(index);
}

void Config::SSRibbon1_Click()
{
    // The swatch has two states, and only the pressed one opens the picker.
    auto *nuancier = ctl<Ribbon>(u"SSRibbon1");
    if (!nuancier->value())
        return;
    // A cancelled picker returns no value and the colour is kept. The swatch is released in both
    // cases; left down, it would not be ready for the next choice.
    const std::optional<QColor> couleur = Dialogues::ChoisirCouleur(nuancier->colour(), {}, this);
    if (couleur)
        nuancier->setColour(*couleur);
    nuancier->setValue(false);
    MajDegradeTest();
}

void Config::Command1_Click()
{
    ctl<Ribbon>(u"SSRibbon1")->setColour(CouleurStockee(DegradeParDefaut));
    MajDegradeTest();
}

void Config::Check9_Click()
{
    MajDegradeTest();
}

// Called after each change of Check9 or of the swatch, since the title bar follows neither by
// itself. With the test off, the bar goes back to its fixed red whatever colour the swatch shows.
void Config::MajDegradeTest()
{
    const bool test = ctl<QCheckBox>(u"Check9")->isChecked();
    ctl<GradientBar>(u"ABar1")->setEndColour(test ? ctl<Ribbon>(u"SSRibbon1")->colour() : CouleurStockee(RougeBarre));
}

// Nothing is erased here: the request is only noted in PositionsAReinitialiser, which Form_Load
// lowers when the dialog is loaded again. Any answer but Yes leaves both the box and the flag
// alone.
void Config::Command2_Click()
{
    if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir réinitialiser les positions des fenêtres ?"), vbExclamation + vbYesNo,
               QStringLiteral("Position des fenêtres"), this)
        != vbYes)
        return;
    ctl<QCheckBox>(u"Check6")->setChecked(false);
    PositionsAReinitialiser = true;
}

void Config::Command8_Click()
{
    Videotheque::PoliceNom = QStringLiteral("Times New Roman");
    Videotheque::PoliceGras = true;
    Videotheque::PoliceTaille = 14;
    Videotheque::PoliceInterligne = 0;
    MsgBox(QStringLiteral("La police de l'écran principal a été réinitialisée."), vbInformation,
           QStringLiteral("Police de l'écran principal"), this);
}

// Compares the whole name without regard to case: "Brume" is reserved, "Brume2" is not. Spaces are
// not trimmed, so the caller has to pass the bare name.
bool Config::NomReserve(const QString &nom)
{
    const QString n = nom.toUpper();
    return n == QLatin1String("PRINCIPALE") || n == QLatin1String("TESSEL") || n == QLatin1String("BRUME");
}

// Lowers everything, then raises the first character after each space: "MES vieux FILMS" gives
// "Mes Vieux Films". Only white space starts a new word, so "jean-paul" gives "Jean-paul".
QString Config::NomPropre(const QString &nom)
{
    QString propre = nom.toLower();
    bool debut = true;
    for (QChar &c : propre) {
        if (c.isSpace()) {
            debut = true;
        } else if (debut) {
            c = c.toUpper();
            // A character without a capital form also uses up the start of the word: "2e partie"
            // gives "2e Partie".
            debut = false;
        }
    }
    return propre;
}

// Enter in Text7 hands the typed folder to ChangeDossierBases, the same end as buttons 5 and 6 of
// Command3. Both the main Enter key and the one on the keypad count.
void Config::Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    if ((keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) && focusWidget() == control(u"Text7")) {
        // The key is used up even when the box turns out blank: Valider is the default button, and
        // Enter typed in this box is not meant for it.
        keyCode = 0;
        QString dossier = text(control(u"Text7")).trimmed();
        // Has to come before AddSlash, which would make "/" of a blank text and send the database
        // folder to the root.
        if (dossier.isEmpty())
            return;
        ChangeDossierBases(AddSlash(dossier));
    }
}

// Filters typing in tNewDB alone: letters are turned into capitals, digits are kept, and other
// characters become 0. An "a" gives "A", while "é" becomes "É", lies outside A to Z and is
// refused, as is a space.
void Config::Form_KeyPress(int &keyAscii)
{
    if (focusWidget() != control(u"tNewDB"))
        return;
    const QChar c = QChar(keyAscii).toUpper();
    // 8 is the backspace character; without this exception the user could not correct a typed
    // name.
    const bool permis = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                        || keyAscii == 8;
    keyAscii = permis ? c.unicode() : 0;
}
