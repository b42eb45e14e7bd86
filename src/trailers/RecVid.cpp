/*
 * Builds and drives the modal window that edits the current film's video on three tabs: a file of
 * the disk, the film site's trailers and a video of the video site. The tabs share one player;
 * changing tab goes through entreeOnglet, which stops the player and the timers before it loads
 * the new tab. A local file lives in the globals FichierVideo and TitreCDVideo, a video site
 * choice in m_choisie, and Valider writes the visible tab's part into the film's record. Annuler
 * puts back the two globals saved by Form_Load. The web look-ups receive m_fermeture, so a click
 * that closes the window also ends them without an error box.
 */
#include "RecVid.h"

#include "ArticlesTitres.h"
#include "BandeAnnonce.h"
#include "Basic.h"
#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "FormatsTexte.h"
#include "FrmPays.h"
#include "Hommage.h"
#include "LecteurVideo.h"
#include "Lecteurs.h"
#include "NewFen.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "RequetesSiteFilms.h"
#include "Secrets.h"
#include "ServicesWeb.h"
#include "Systeme.h"
#include "Telechargement.h"
#include "Timer.h"
#include "Videotheque.h"
#include "Vlc.h"
#include "Widgets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTabBar>
#include <QUrl>

using namespace Forms;

namespace Videotheque::ba {

namespace {

constexpr int P = ConfigOutils::P;
// Width and height of the window in the units of the table below, not in pixels. transfert also
// uses them to centre its panel, so a resized window needs no change there.
constexpr int Largeur = 10815;
constexpr int Hauteur = 10095;
// Must equal the number of ImgYoutube1 rows in the table (indexes 0 to 9): RechercherVideos cuts
// its results to this count and addresses the images by index.
constexpr int NbVignettes = 10;
constexpr int LargeurVignette = 2700;
constexpr int HauteurVignette = 1530;
// Distance between the left edges of two thumbnails: 2700 of picture and a gap of 200. The lefts
// written in the table (0, 2900, 5800...) follow the same step.
constexpr int PasVignette = 2900;
constexpr int HauteurDefilement = 255;
// These colours serve the table only. entreeOnglet and Rechercher write the same red and blue
// again as style sheet text, so a change of shade has to be made in both forms.
constexpr QRgb Rouge = qRgb(255, 0, 0);
constexpr QRgb Bleu = qRgb(0, 0, 192);
constexpr QRgb RougeFonce = qRgb(160, 0, 0);
const QString TitreVideo = QStringLiteral("Vidéo du film");
const QString TitreSite = QStringLiteral("Allociné");
// Name of the setting as it is stored. Form_Load reads it and changeLectureAuto writes it; a new
// spelling would lose the choice already recorded by users.
const QString ReglageLectureAuto = QStringLiteral("Lecture auto BA");

// Takes the properties by value and fills in the parent, so a row can combine its own options with
// a container in one expression. A container already set in p is replaced; the index -1 stands for
// a parent that is not part of a control array.
constexpr Props dans(const char *onglet, int index = -1, Props p = {})
{
    p.container = onglet;
    p.containerIndex = index;
    return p;
}

constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 345, 9135, "Modifications  de  la  vidéo", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = qRgb(75, 112, 167)}},
    {Kind::TabStrip, "SSTab1", -1, 630, 585, 10020, 360, "Fichier local|Allociné|YouTube", Gras},
    {Kind::Panel3D, "Onglet", 0, 630, 945, 10020, 4365},
    {Kind::Panel3D, "Onglet", 1, 630, 945, 10020, 4365, nullptr, {}, {.visible = false}},
    {Kind::Panel3D, "Onglet", 2, 630, 945, 10020, 4365, nullptr, {}, {.visible = false}},

    // The local file.
    {Kind::Image, "Image5", -1, 240, 300, 1500, 1500, nullptr, {}, dans("Onglet", 0, {.style = Style::Stretch,
     .tooltip = "Fichier vidéo du disque"})},
    {Kind::Frame, "SSFrame1", -1, 1950, 120, 7800, 900, "Fichier Vidéo", Gras, dans("Onglet", 0)},
    {Kind::Label, "Label2", -1, 150, 390, 7000, 300, nullptr, {}, dans("SSFrame1", -1, {.fore = qRgb(0, 0, 128)})},
    {Kind::Image, "ImgDivXChk", -1, 7350, 390, 240, 240, nullptr, {}, dans("SSFrame1", -1, {.tag = "0", .style = Style::Stretch})},
    {Kind::Frame, "SSFrame2", -1, 1950, 1140, 7800, 800, "Titre du CD-Rom ou nom du répertoire", Gras, dans("Onglet", 0)},
    {Kind::ComboBox, "combocd", -1, 150, 360, 7450, 315, nullptr, {}, dans("SSFrame2")},
    {Kind::CommandButton, "Command1", -1, 1950, 2160, 2400, 420, "Rechercher la vidéo", {}, dans("Onglet", 0)},
    {Kind::CommandButton, "Command3", -1, 4650, 2160, 2400, 420, "Voir la Vidéo", {}, dans("Onglet", 0, {.enabled = false})},
    {Kind::CommandButton, "Command5", -1, 7350, 2160, 2400, 420, "Pas de vidéo", {}, dans("Onglet", 0)},
    {Kind::Image, "ImgFormat", 0, 860, 2760, 480, 480, nullptr, {}, dans("Onglet", 0, {.style = Style::Stretch})},
    {Kind::Image, "ImgFormat", 1, 2010, 2760, 480, 480, nullptr, {}, dans("Onglet", 0, {.style = Style::Stretch})},
    {Kind::Image, "ImgFormat", 2, 3160, 2760, 480, 480, nullptr, {}, dans("Onglet", 0, {.style = Style::Stretch})},
    {Kind::Image, "ImgFormat", 3, 4310, 2760, 480, 480, nullptr, {}, dans("Onglet", 0, {.style = Style::Stretch})},
    {Kind::Image, "ImgFormat", 4, 5460, 2760, 480, 480, nullptr, {}, dans("Onglet", 0, {.style = Style::Stretch})},
    {Kind::Image, "ImgFormat", 5, 6610, 2760, 480, 480, nullptr, {}, dans("Onglet", 0, {.style = Style::Stretch})},
    {Kind::Image, "ImgFormat", 6, 7760, 2760, 480, 480, nullptr, {}, dans("Onglet", 0, {.style = Style::Stretch})},
    {Kind::Image, "ImgFormat", 7, 8910, 2760, 480, 480, nullptr, {}, dans("Onglet", 0, {.style = Style::Stretch})},
    {Kind::Label, "Label3", 0, 600, 3300, 1000, 285, "AVI", Gras, dans("Onglet", 0, {.fore = RougeFonce, .align = Align::Center})},
    {Kind::Label, "Label3", 1, 1750, 3300, 1000, 285, "MOV", Gras, dans("Onglet", 0, {.fore = RougeFonce, .align = Align::Center})},
    {Kind::Label, "Label3", 2, 2900, 3300, 1000, 285, "MPEG", Gras, dans("Onglet", 0, {.fore = RougeFonce, .align = Align::Center})},
    {Kind::Label, "Label3", 3, 4050, 3300, 1000, 285, "WMV", Gras, dans("Onglet", 0, {.fore = RougeFonce, .align = Align::Center})},
    {Kind::Label, "Label3", 4, 5200, 3300, 1000, 285, "DivX", Gras, dans("Onglet", 0, {.fore = RougeFonce, .align = Align::Center})},
    {Kind::Label, "Label3", 5, 6350, 3300, 1000, 285, "MPG", Gras, dans("Onglet", 0, {.fore = RougeFonce, .align = Align::Center})},
    {Kind::Label, "Label3", 6, 7500, 3300, 1000, 285, "MKV", Gras, dans("Onglet", 0, {.fore = RougeFonce, .align = Align::Center})},
    {Kind::Label, "Label3", 7, 8650, 3300, 1000, 285, "MP4", Gras, dans("Onglet", 0, {.fore = RougeFonce, .align = Align::Center})},

    // The film site.
    {Kind::Label, "Label1", -1, 240, 180, 3400, 285, "Liaison Cinaria Velta <-> Allociné :", Gras, dans("Onglet", 1)},
    {Kind::Label, "Label4", -1, 3700, 180, 2000, 285, "non active", Gras, dans("Onglet", 1, {.fore = Rouge})},
    {Kind::Image, "Image6", -1, 8900, 90, 900, 420, nullptr, {}, dans("Onglet", 1, {.style = Style::Stretch,
     .tooltip = "Double-clic : mise à jour des informations d'accès au site Allociné"})},
    {Kind::TextBox, "Text1", -1, 240, 600, 4900, 330, nullptr, {}, dans("Onglet", 1)},
    {Kind::CommandButton, "Command2", -1, 5290, 585, 1500, 360, "Rechercher", {}, dans("Onglet", 1)},
    {Kind::PictureButton, "ButtonEx1", 2, 6940, 585, 2900, 360, "Désactiver la liaison Allociné", Gras,
     dans("Onglet", 1, {.visible = false, .fore = RougeFonce})},
    {Kind::Label, "Label5", -1, 240, 1020, 9600, 480,
     "Vous devez rechercher le film sur 'Allociné' pour le faire concorder avec celui de Cinaria Velta", Gras,
     dans("Onglet", 1, {.fore = Bleu, .style = Style::WordWrap})},
    {Kind::Frame, "Frame2", -1, 240, 1530, 9600, 2700, nullptr, Gras, dans("Onglet", 1)},
    {Kind::ListBox, "List1", -1, 120, 300, 9360, 2280, nullptr, {}, dans("Frame2")},

    // The video site.
    {Kind::Image, "ImageYT", -1, 150, 300, 810, 540, nullptr, {}, dans("Onglet", 2, {.style = Style::Stretch})},
    {Kind::Label, "Label6", 0, 240, 1560, 800, 285, "Vidéo :", Gras, dans("Onglet", 2)},
    {Kind::Label, "Label7", -1, 960, 1560, 6200, 285, nullptr, {}, dans("Onglet", 2, {.fore = Bleu})},
    {Kind::TextBox, "Text2", -1, 1125, 735, 3615, 390, nullptr, {}, dans("Onglet", 2)},
    {Kind::CommandButton, "Command4", -1, 4980, 720, 1515, 390, "Rechercher", {}, dans("Onglet", 2)},
    {Kind::CheckBox, "Check1", -1, 1125, 1215, 3500, 285, "Recherche automatique", {}, dans("Onglet", 2)},
    {Kind::Label, "Label6", 1, 240, 1890, 700, 285, "Id :", Gras, dans("Onglet", 2)},
    {Kind::TextBox, "Text3", -1, 960, 1890, 2865, 285, nullptr, {}, dans("Onglet", 2, {.enabled = false, .style = Style::ReadOnly})},
    {Kind::Frame, "SSFrame3", -1, 7275, 345, 2250, 1920, "Référencée", Gras, dans("Onglet", 2, {.fore = RougeFonce})},
    {Kind::Image, "Image7", -1, 155, 300, 1940, 1100, nullptr, {}, dans("SSFrame3", -1, {.style = Style::Stretch})},
    {Kind::CommandButton, "Command6", -1, 300, 1480, 1650, 330, "Pas de vidéo", {}, dans("SSFrame3", -1, {.enabled = false})},
    {Kind::Label, "Label8", -1, 3900, 1890, 3300, 285, "Un clic -> Sélection - Deux clics -> Lecture", {},
     dans("Onglet", 2, {.visible = false, .fore = RougeFonce})},
    {Kind::PictureBox, "Picture1", -1, 135, 2280, 9675, 2070, nullptr, {}, dans("Onglet", 2, {.back = qRgb(0, 0, 0)})},
    {Kind::PictureBox, "Picture3", -1, 100, 0, 50, 1765, nullptr, {}, dans("Picture1", -1, {.visible = false, .back = qRgb(0, 0, 0)})},
    {Kind::Image, "ImgYoutube1", 0, 0, 117, LargeurVignette, HauteurVignette, nullptr, {}, dans("Picture3", -1, {.visible = false, .style = Style::Stretch})},
    {Kind::Image, "ImgYoutube1", 1, 2900, 117, LargeurVignette, HauteurVignette, nullptr, {}, dans("Picture3", -1, {.visible = false, .style = Style::Stretch})},
    {Kind::Image, "ImgYoutube1", 2, 5800, 117, LargeurVignette, HauteurVignette, nullptr, {}, dans("Picture3", -1, {.visible = false, .style = Style::Stretch})},
    {Kind::Image, "ImgYoutube1", 3, 8700, 117, LargeurVignette, HauteurVignette, nullptr, {}, dans("Picture3", -1, {.visible = false, .style = Style::Stretch})},
    {Kind::Image, "ImgYoutube1", 4, 11600, 117, LargeurVignette, HauteurVignette, nullptr, {}, dans("Picture3", -1, {.visible = false, .style = Style::Stretch})},
    {Kind::Image, "ImgYoutube1", 5, 14500, 117, LargeurVignette, HauteurVignette, nullptr, {}, dans("Picture3", -1, {.visible = false, .style = Style::Stretch})},
    {Kind::Image, "ImgYoutube1", 6, 17400, 117, LargeurVignette, HauteurVignette, nullptr, {}, dans("Picture3", -1, {.visible = false, .style = Style::Stretch})},
    {Kind::Image, "ImgYoutube1", 7, 20300, 117, LargeurVignette, HauteurVignette, nullptr, {}, dans("Picture3", -1, {.visible = false, .style = Style::Stretch})},
    {Kind::Image, "ImgYoutube1", 8, 23200, 117, LargeurVignette, HauteurVignette, nullptr, {}, dans("Picture3", -1, {.visible = false, .style = Style::Stretch})},
    {Kind::Image, "ImgYoutube1", 9, 26100, 117, LargeurVignette, HauteurVignette, nullptr, {}, dans("Picture3", -1, {.visible = false, .style = Style::Stretch})},
    {Kind::Image, "Image9", -1, 0, 0, 240, 240, nullptr, {}, dans("Picture3", -1, {.visible = false, .style = Style::Stretch})},
    {Kind::Slider, "HScroll1", -1, 0, 1765, 9625, HauteurDefilement, nullptr, {}, dans("Picture1", -1, {.visible = false, .min = 1, .max = 1, .value = 1})},

    // The player, shared by the tabs, and the bottom bar.
    {Kind::PictureBox, "VLC1", -1, 630, 5340, 10020, 4155, nullptr, {}, {.back = qRgb(0, 0, 0)}},
    {Kind::Panel3D, "SSPanel2", -1, 0, 9585, Largeur, 510},
    {Kind::CheckBox, "Check2", -1, 450, 120, 5200, 285, "Lecture automatique des Bandes-Annonces (délai 2s)", {},
     {.container = "SSPanel2"}},
    {Kind::PictureButton, "ButtonEx1", 0, 7995, 90, 1215, 330, "Valider", Gras,
     {.fore = RougeFonce, .container = "SSPanel2", .tooltip = "Valide les informations"}},
    {Kind::PictureButton, "ButtonEx1", 1, 9390, 90, 1215, 330, "Annuler", Gras,
     {.fore = RougeFonce, .container = "SSPanel2", .tooltip = "Ferme la fenêtre"}},

    // The transfer panel.
    {Kind::Panel3D, "SSPanel3", -1, 3007, 4500, 4800, 900, nullptr, {}, {.visible = false}},
    {Kind::Label, "Label9", -1, 240, 300, 4320, 300, "Recherche en cours...", {"Arial", 9.75, true},
     {.fore = Bleu, .align = Align::Center, .container = "SSPanel3", .style = Style::Transparent}},

    {Kind::Timer, "Timer1", -1, 0, 0, 0, 0, nullptr, {}, {.enabled = false, .style = Style::OneShot, .interval = 2000}},
    {Kind::Timer, "Timer2", -1, 0, 0, 0, 0, nullptr, {}, {.enabled = false, .style = Style::OneShot, .interval = 2000}},
    {Kind::Timer, "Timer3", -1, 0, 0, 0, 0, nullptr, {}, {.enabled = false, .style = Style::OneShot, .interval = 2000}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / P), Propres);

// Title of the film being edited, taken from the global TitreEnCours and not from the record. It
// is the default search text of both sites and the name shown in the link question.
QString titreAffiche()
{
    return ArticleDevant(TitreEnCours).trimmed();
}

// The order of the tests matters: the pointer is checked before it is followed, and hasCurrent is
// asked of an open record set only. Direct writes to RsFilms need this test, or a non-empty
// valeurFilm, which implies it.
bool filmCourant()
{
    return RsFilms && RsFilms->isOpen() && RsFilms->hasCurrent();
}

} // namespace

// The base constructor creates the controls from Table, so the body can fetch them by name and
// wire them. No tab is entered here: the first entry waits for Form_Activate, when the window is
// on screen.
RecVid::RecVid() : Form({"RecVid", "Modification de la Bande-Annonce du film", Largeur, Hauteur}, Table)
{
    setKeyPreview(true);
    // Child of VLC1, which deletes it with the window.
    m_lecteur = new Media::LecteurVideo(control(u"VLC1"));
    // 10020 and 4155 are the width and height of VLC1's row in the table, divided by P for the
    // widget's geometry. A change of that row must be repeated here, or the picture no longer
    // fills its black frame.
    m_lecteur->setGeometry(0, 0, 10020 / P, 4155 / P);
    connect(&m_lecteur->lecteur(), &Media::Lecteur::erreur, this,
            [this](const QString &message) { Dialogues::MsgBox(message, Dialogues::vbOKOnly, TitreVideo, this); });

    auto *onglets = ctl<QTabBar>(u"SSTab1");
    // Runs at each change of tab, by the user or by code that does not block the signal. The three
    // Onglet panels lie at the same place, so exactly one is made visible before the tab's entry
    // starts its possibly long look-up.
    connect(onglets, &QTabBar::currentChanged, this, [this](int i) {
        for (int o = 0; o < 3; ++o)
            Forms::setVisible(control(u"Onglet", o), o == i);
        // The old index is kept before it is overwritten, because entreeOnglet goes back to it
        // when the film site does not answer. Going from tab 0 to tab 1 gives avant = 0 and
        // m_ongletAvant = 1.
        const int avant = m_ongletAvant;
        m_ongletAvant = i;
        entreeOnglet(i, avant);
    });

    // The web look-ups of the window end at a click on its close button or « Annuler ».
    m_fermeture = new Systeme::Fermeture(this, {control(u"imgTitleClose"), control(u"ButtonEx1", 1)});
    // One handler serves the whole control array: 0 and 1 are the buttons of the bottom bar, 2 is
    // the button of the film site's tab that undoes the link.
    onClick("ButtonEx1", [this](int i) {
        if (i == 0)
            Valider();
        else if (i == 1)
            Annuler();
        else if (i == 2)
            DesactiveLiaison();
    });
    // The title bar's close button takes the same path as « Annuler », so the globals are put back
    // there too.
    onClick("imgTitleClose", [this](int) { Annuler(); });
    onClick("Command1", [this](int) { rechercheFichier(); });
    onClick("Command3", [this](int) { voirVideo(); });
    onClick("Command5", [this](int) { PasDeVideo(); });
    onDoubleClick("Image5", [](int) { DiaporamaHommage(); });
    onClick("Command2", [this](int) { Rechercher(); });
    connect(ctl<QListWidget>(u"List1"), &QListWidget::itemDoubleClicked, this, [this] { DoubleClicListe(); });
    onDoubleClick("Image6", [this](int) { rafraichitAcces(); });
    onClick("Command4", [this](int) { RechercherVideos(); });
    // The text box accepts typing only while the automatic search is off; with it on,
    // RechercherVideos builds its own text and ignores the box.
    connect(ctl<QCheckBox>(u"Check1"), &QCheckBox::toggled, this,
            [this](bool oui) { Forms::setEnabled(control(u"Text2"), !oui); });
    // The button has two roles and its caption tells which one applies. "Désélectionner", set by
    // ChoisitVideo, drops the new choice and goes back to the recorded video; any other caption
    // empties the choice through VideYoutube. The caption is therefore state: rewording it in one
    // place only would change what the button does.
    onClick("Command6", [this](int) {
        if (Forms::text(control(u"Command6")) == QStringLiteral("Désélectionner")) {
            ctl<PictureBox>(u"Image7")->setPicture(Pays().picture(QStringLiteral("noYoutube")));
            Forms::setText(control(u"Label7"), {});
            Forms::setText(control(u"Text3"), {});
            ctl<PictureBox>(u"Image9")->setPicture({});
            arreteLecteur();
            AfficheYoutubeReference(2);
        } else {
            VideYoutube();
        }
    });
    onClick("ImgYoutube1", [this](int i) { ChoisitVideo(i); });
    // Chooses the video itself instead of counting on the click handler; choosing twice leaves the
    // same state. The index is tested again because ChoisitVideo returns silently on a thumbnail
    // without a video.
    onDoubleClick("ImgYoutube1", [this](int i) {
        ChoisitVideo(i);
        if (i >= 0 && i < m_videos.size())
            joueAdresse(LienVideo(m_videos.at(i).id), {}, true);
    });
    onDoubleClick("ImageYT", [this](int) { MetAJourScriptLecteur(); });
    connect(ctl<QSlider>(u"HScroll1"), &QSlider::valueChanged, this, [this](int v) { defile(v); });
    connect(ctl<QCheckBox>(u"Check2"), &QCheckBox::toggled, this, [this](bool oui) { changeLectureAuto(oui); });
    // Fires once, two seconds after it is enabled. voirVideo tests the file's mark again, so a
    // file removed from the window in the meantime does not play.
    onTimer("Timer1", [this] { voirVideo(); });
    // The film site's trailer chosen in the list plays, as by its double click; the video site's
    // timer plays nothing.
    onTimer("Timer2", [this] {
        // The state is tested when the timer fires, not when it is armed: during the two seconds a
        // new search may have filled the list with films, and DoubleClicListe would then ask to
        // link one of them.
        if (onglet() == SiteFilms && m_mode == ModeListe::BandesAnnonces)
            DoubleClicListe();
    });
    onTimer("Timer3", [] {});
}

// The temporary window lives until showModal returns, which is when it is closed. The caller gets
// no result: changes are found in the globals and in the film's record.
void RecVid::Affiche()
{
    RecVid().showModal();
}

// A field of the current film as trimmed text; no current film, a null and blanks all give an
// empty string. A non-empty result thus proves that RsFilms can be used, which Valider and
// DesactiveLiaison rely on before they write.
QString RecVid::valeurFilm(const QString &champ) const
{
    if (!filmCourant())
        return {};
    const cv::Value v = RsFilms->value(champ);
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The index is compared with Local and SiteFilms, so the order of the captions in SSTab1, the
// indexes of the Onglet panels and these values must stay in step.
int RecVid::onglet() const
{
    return ctl<QTabBar>(u"SSTab1")->currentIndex();
}

void RecVid::Form_Load()
{
    Forms::setTag(control(u"ImgDivXChk"), QStringLiteral("0"));
    // Saved before anything can alter them: rechercheFichier writes FichierVideo as soon as a file
    // is picked, and Annuler needs the earlier values.
    m_fichierVideoInitial = FichierVideo;
    m_titreCDInitial = TitreCDVideo;
    ChargeComboCD(*this, 0);
    // The film's own disc title comes first; without one, the title last validated in this window
    // is proposed. The proposal is only text in the box and reaches the record through Valider.
    auto *combo = ctl<QComboBox>(u"combocd");
    if (!TitreCDVideo.isEmpty())
        combo->setEditText(TitreCDVideo);
    else if (!DernierCDVideo.isEmpty())
        combo->setEditText(DernierCDVideo);

    setCaption(QStringLiteral("Modification de la Bande-Annonce du film"));
    m_nbBandesAnnoncesSite = 0;
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    auto *barre = ctl<GradientBar>(u"ABar1");
    barre->setEndColour(QColor(255, 0, 0));
    QWidget *titre = control(u"imgTitleMain");
    // The bar is stretched between the title bar and the bottom panel from their real positions.
    // With the title bar ending at 450 and the panel at 9585, its height is 9135, the value in the
    // table.
    const int haut = Forms::top(titre) + Forms::height(titre);
    Forms::move(barre, 0, haut, 345, Forms::top(control(u"SSPanel2")) - haut);

    ctl<PictureBox>(u"Image5")->setPicture(Icons().icon(QStringLiteral("projector5")));
    for (int i = 0; i < 8; ++i)
        ctl<PictureBox>(u"ImgFormat", i)->setPicture(IconeFormatVideo(i));
    ctl<PictureBox>(u"Image6")->setPicture(Pays().picture(QStringLiteral("allocine")));
    ctl<PictureBox>(u"ImageYT")->setPicture(LogoPartage());
    ctl<PictureBox>(u"Image7")->setPicture(Pays().picture(QStringLiteral("noYoutube")));

    const cv::RegKey cle = Secrets::CleReglages();
    const QString auto_ = cle.value(ReglageLectureAuto).trimmed();
    auto *check = ctl<QCheckBox>(u"Check2");
    // The slot of Check2 is already connected. Without the blocker, ticking the box here would
    // count as a change by the user and run changeLectureAuto during loading.
    const QSignalBlocker bloque(check);
    // A setting that was never written means on; otherwise only "1" does. The default is then
    // stored as "1" below, while an off value is left as it is.
    m_lectureAuto = auto_.isEmpty() || auto_ == QLatin1String("1");
    check->setChecked(m_lectureAuto);
    if (m_lectureAuto)
        cle.setValue(ReglageLectureAuto, QStringLiteral("1"));
}

// May run several times in the life of the window, each time it becomes active again. It shows the
// state of the global FichierVideo and checks the file on the disk again; only the tab's entry is
// limited to the first time.
void RecVid::Form_Activate()
{
    MosaiqueFond(this, ImageRessource(QString::fromLatin1(FondBleuCiel)));
    Forms::setText(control(u"Label2"), FichierVideo);
    control(u"Label2")->setToolTip(FichierVideo);
    Forms::setEnabled(control(u"Command3"), !FichierVideo.isEmpty());
    m_pasDeVideo = false;
    for (int b = 0; b < 2; ++b)
        Forms::setEnabled(control(u"ButtonEx1", b), true);
    marqueFichier();
    // The tab's entry runs once: a message box closing over the window must not search again.
    if (m_premiereActivation) {
        // Cleared before the call, not after it: entreeOnglet can itself open a message box, whose
        // closing activates the window again.
        m_premiereActivation = false;
        entreeOnglet(onglet(), onglet());
    }
}

// Enter (code 13) starts the search of the text box that has the focus. The code is set to 0 to
// mark the key as used; elsewhere it is left alone. The form sees the key first thanks to
// setKeyPreview in the constructor.
void RecVid::Form_KeyPress(int &keyAscii)
{
    if (keyAscii != 13)
        return;
    QWidget *focus = QApplication::focusWidget();
    if (focus == control(u"Text1")) {
        keyAscii = 0;
        Rechercher();
    } else if (focus == control(u"Text2")) {
        keyAscii = 0;
        RechercherVideos();
    }
}

// Tests the path shown in Label2 and keeps the answer in the tag of ImgDivXChk: "1" for a file
// that exists, otherwise "0". voirVideo and rechercheFichier trust this tag alone, so it must be
// refreshed after each change of the label.
void RecVid::marqueFichier()
{
    auto *marque = ctl<PictureBox>(u"ImgDivXChk");
    const QString chemin = Forms::text(control(u"Label2")).trimmed();
    Forms::setTag(marque, QStringLiteral("0"));
    if (chemin.isEmpty()) {
        marque->setPicture({});
        return;
    }
    // isFile refuses a folder as well as a missing path. An existing file shows picture 1 of
    // imgOK, a missing one picture 0; an empty path shows none.
    const bool present = QFileInfo(Basic::CheminNatif(chemin)).isFile();
    Forms::setTag(marque, present ? QStringLiteral("1") : QStringLiteral("0"));
    marque->setPicture(Pays().picture(QStringLiteral("imgOK"), present ? 1 : 0));
}

void RecVid::arreteLecteur()
{
    m_lecteur->lecteur().arrete();
}

// Loads tab o. avant is the tab to go back to when the film site cannot be reached; it equals o
// when the current tab is merely entered again, as in Form_Activate and rafraichitAcces.
void RecVid::entreeOnglet(int o, int avant)
{
    arreteLecteur();
    // Stops a countdown started by the tab being left; otherwise its timer could still fire over
    // the new tab.
    for (const char *t : {"Timer1", "Timer2", "Timer3"})
        timer(QString::fromLatin1(t))->setEnabled(false);
    switch (o) {
    case Local:
        Forms::setVisible(control(u"ButtonEx1", 2), false);
        // Armed without looking at the file: voirVideo does nothing when the mark is not "1".
        if (m_lectureAuto)
            timer(u"Timer1")->setEnabled(true);
        return;
    case SiteFilms: {
        // A false result has two meanings. If the user asked to close, the method leaves in
        // silence; otherwise the site did not answer, which is told before going back to another
        // tab.
        if (!PingSiteFilms(m_fermeture)) {
            if (m_fermeture->demandee())
                return;
            Dialogues::MsgBox(QStringLiteral("Accès au site 'Allociné' impossible."), Dialogues::vbInformation, TitreSite, this);
            auto *onglets = ctl<QTabBar>(u"SSTab1");
            // Signals are blocked so that going back does not enter a tab from within this one.
            // The handler of currentChanged does not run, hence the previous index and the three
            // panels are updated by hand below.
            const QSignalBlocker bloque(onglets);
            // When the tab was entered from itself, going back to avant would stay on the site
            // that does not answer, so the local tab is taken.
            onglets->setCurrentIndex(avant == SiteFilms ? Local : avant);
            m_ongletAvant = onglets->currentIndex();
            for (int i = 0; i < 3; ++i)
                Forms::setVisible(control(u"Onglet", i), i == m_ongletAvant);
            return;
        }
        QString titre = titreAffiche();
        // Removes the year from the search text, with whatever follows it. For "Titanic (1997)"
        // and the year 1997, "(1997)" is found at position 8, the first 8 characters are kept and
        // the trim gives "Titanic". A title without that exact year stays whole.
        const QString annee = QStringLiteral("(") + valeurFilm(QStringLiteral("annee")) + QStringLiteral(")");
        if (const qsizetype p = titre.indexOf(annee); p >= 0)
            titre = titre.left(p).trimmed();
        Forms::setText(control(u"Text1"), titre);
        auto *lien = ctl<QLabel>(u"Label4");
        auto *aide = ctl<QLabel>(u"Label5");
        // titraf holds the film's code on the site; empty means not linked. The user must then
        // search and pick the film, so no trailer is looked up and no playing is armed.
        if (valeurFilm(QStringLiteral("titraf")).isEmpty()) {
            lien->setText(QStringLiteral("non active"));
            lien->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
            aide->setText(QStringLiteral("Vous devez rechercher le film sur 'Allociné' pour le faire concorder avec celui de Cinaria Velta"));
            aide->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
            Forms::setVisible(control(u"ButtonEx1", 2), false);
            return;
        }
        lien->setText(QStringLiteral("Activée"));
        lien->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
        Forms::setVisible(control(u"ButtonEx1", 2), true);
        // Trailers are fetched only into an empty list, so coming back to the tab keeps what it
        // held. The hint would not be painted before the blocking look-up without processEvents.
        if (ctl<QListWidget>(u"List1")->count() == 0) {
            aide->setText(QStringLiteral("Recherche des Bandes Annonces en cours"));
            QCoreApplication::processEvents();
            ChercheBandeAnnonceAllocine(0);
            if (m_fermeture->demandee())
                return;
        }
        // Reached only when the window is not closing. The timer then plays the selected row, or
        // the first one if none is selected.
        if (m_lectureAuto)
            timer(u"Timer2")->setEnabled(true);
        return;
    }
    default:
        Forms::setText(control(u"Text2"), titreAffiche());
        ctl<QCheckBox>(u"Check1")->setChecked(true);
        // Set directly as well: if Check1 was already ticked, setChecked emits no signal and the
        // box would not be disabled by the slot.
        Forms::setEnabled(control(u"Text2"), false);
        Forms::setVisible(control(u"Picture3"), false);
        // A film with a recorded video shows that one and makes no search; the search starts by
        // itself only for a film that has none.
        if (!AfficheYoutubeReference(1))
            RechercherVideos();
        else if (m_lectureAuto)
            timer(u"Timer3")->setEnabled(true);
        return;
    }
}

// --- The local file ------------------------------------------------------------------------------

void RecVid::rechercheFichier()
{
    // The player stops before the dialog opens, whether or not a file is then picked.
    arreteLecteur();
    const QString fichier = Dialogues::ChoisirFichierOuvrir(
        QStringLiteral("Recherche du fichier Vidéo"),
        QStringLiteral("Fichiers Vidéo (*.Avi,*.Mov,*.Mpg,*.Wmv,*.DivX,*.Mkv,*.Mp4,*.Mpeg)|*.avi;*.mov;*.mpg;*.wmv;*.divx;*.mkv;"
                       "*.mp4;*.mpeg|Fichiers vidéo AVI et WMV (*.Avi,*.Wmv)|*.avi;*.wmv|Fichiers Quick-Time Vidéo (*.Mov)|"
                       "*.Mov|Fichiers MPEG (*.Mpg,*.Mpeg)|*.mpg;*.mpeg|Fichiers DivX (*.DivX)|*.divx|Fichiers MKV (*.mkv)|"
                       "*.mkv|Fichiers MP4 (*.mp4)|*.mp4|Tous les Fichiers (*.*)|*.*"),
        RepBandesAnnonces, this);
    // A cancelled dialog leaves path, disc title and m_pasDeVideo as they were. A picked file goes
    // into the global at once, without waiting for Valider; Annuler takes it back.
    if (!fichier.isEmpty()) {
        FichierVideo = fichier;
        Forms::setText(control(u"Label2"), fichier);
        control(u"Label2")->setToolTip(fichier);
        const QString libelle = LibelleDossier(fichier, RepBandesAnnonces, RepDivX);
        // A folder without a label of its own leaves the text already typed in the box.
        if (!libelle.isEmpty())
            ctl<QComboBox>(u"combocd")->setEditText(libelle);
        m_pasDeVideo = false;
    }
    Forms::setEnabled(control(u"Command3"), !FichierVideo.isEmpty());
    // Must come before the tag is read just below, since it is what sets the tag for the new path.
    // The file then starts by itself after two seconds, whatever the automatic playing setting
    // says.
    marqueFichier();
    if (Forms::tag(control(u"ImgDivXChk")) == QLatin1String("1"))
        timer(u"Timer1")->setEnabled(true);
}

// Plays the file of Label2, called by its button and by Timer1. The mark set by marqueFichier is
// the only condition.
void RecVid::voirVideo()
{
    if (Forms::tag(control(u"ImgDivXChk")) != QLatin1String("1"))
        return;
    // Added to the list without emptying it; the item added plays.
    const QString chemin = QFileInfo(Basic::CheminNatif(Forms::text(control(u"Label2")).trimmed())).absoluteFilePath();
    joueElement(m_lecteur->lecteur().ajoute(QUrl::fromLocalFile(chemin).toString(), TitreEnCours));
}

// Plays a web address for both sites. The list is emptied first, so a refused address leaves
// nothing queued from before. lienPartage is set for links of the video site, while a film site
// trailer passes the address of the video file itself.
void RecVid::joueAdresse(const QString &adresse, const QString &nom, bool lienPartage)
{
    m_lecteur->lecteur().videListe();
    if (const QString refus = RefusAdresseWeb(adresse); !refus.isEmpty()) {
        Dialogues::MsgBox(refus, Dialogues::vbExclamation, {}, this);
        return;
    }
    // Set before the item is added, so that the delay is in place when ajoute handles a link.
    m_lecteur->lecteur().setDelaiOutilFlux(DelaiOutilFluxMs());
    joueElement(m_lecteur->lecteur().ajoute(adresse, nom, {}, lienPartage));
}

// Plays an item by the index that ajoute returned. Under X11 (platform "xcb") the player draws
// into a native window, so it is given the surface's id before each start; winId creates that
// window if it does not exist yet.
void RecVid::joueElement(int i)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        m_lecteur->lecteur().setFenetre(quint64(m_lecteur->surface()->winId()));
    m_lecteur->lecteur().joueElement(i);
}

// Brings VLC's script for the video site up to date from the program's Lib folder and tells the
// outcome. The two failures name different folders: the source when the script is absent there,
// the destination when it cannot be written.
void RecVid::MetAJourScriptLecteur()
{
    const Media::IssueScript issue = Media::MetAJourScript(RepLib + Media::ScriptPartage);
    QString texte;
    switch (issue) {
    case Media::IssueScript::DejaAJour:
        texte = QStringLiteral("VLC est déjà à jour.");
        break;
    case Media::IssueScript::MisAJour:
        texte = QStringLiteral("VLC est à jour.");
        break;
    case Media::IssueScript::SansSource:
        texte = QStringLiteral("Mise à jour VLC non effectuée.\r\nLe script « ") + Media::ScriptPartage
            + QStringLiteral(" » est absent du dossier Lib du programme (") + QDir::toNativeSeparators(RepLib)
            + QStringLiteral(").");
        break;
    case Media::IssueScript::Echec:
        texte = QStringLiteral("Mise à jour VLC non effectuée.\r\nLe dossier des scripts de VLC (")
            + QDir::toNativeSeparators(Media::DossierScriptsListes()) + QStringLiteral(") ne peut pas être écrit.");
        break;
    }
    Dialogues::MsgBox(texte, Dialogues::vbInformation, QStringLiteral("VLC Youtube update"), this);
}

// Empties the local tab in the window only; FichierVideo and the record change when Valider is
// pressed. m_pasDeVideo tells enregistreFichierLocal that the empty path is intended.
void RecVid::PasDeVideo()
{
    Forms::setText(control(u"Label2"), {});
    ctl<QComboBox>(u"combocd")->setEditText({});
    m_pasDeVideo = true;
    Forms::setEnabled(control(u"Command3"), false);
    ctl<PictureBox>(u"ImgDivXChk")->setPicture({});
    // With the tag at "0", a Timer1 already counting finds nothing to play.
    Forms::setTag(control(u"ImgDivXChk"), QStringLiteral("0"));
    arreteLecteur();
}

// Checks and records the local tab. False means refused and already told: the globals and the
// record are untouched and the window must stay open.
bool RecVid::enregistreFichierLocal()
{
    QString chemin = Forms::text(control(u"Label2")).trimmed();
    QString disque = ctl<QComboBox>(u"combocd")->currentText().trimmed();
    if (m_pasDeVideo) {
        chemin.clear();
        disque.clear();
    }
    if (const QString refus = RefusFichierLocal(chemin, disque, m_pasDeVideo); !refus.isEmpty()) {
        Dialogues::MsgBox(refus, Dialogues::vbCritical, TitreVideo, this);
        // The focus depends on the wording of the refusal: a text containing "saisir" sends the
        // user to the disc title box. Rewording the message in RefusFichierLocal affects this
        // test.
        if (refus.contains(QStringLiteral("saisir")))
            control(u"combocd")->setFocus();
        return false;
    }
    FichierVideo = chemin;
    TitreCDVideo = disque;
    // The globals are updated even without a current film; the record is written only if there is
    // one. With m_pasDeVideo both fields are written empty.
    if (filmCourant())
        EcritChamps(*RsFilms, {{QStringLiteral("rep_ima"), chemin}, {QStringLiteral("titre_cd"), disque}},
                    QStringLiteral("Bande-Annonce"));
    MajListeFilms = true;
    // Proposed by Form_Load for the next film that has no disc title.
    DernierCDVideo = disque;
    return true;
}

// --- Buttons -----------------------------------------------------------------------------------

void RecVid::Valider()
{
    arreteLecteur();
    Bruitage(6);
    switch (onglet()) {
    case Local:
        if (!enregistreFichierLocal())
            return;
        break;
    case SiteFilms:
        // The link itself was written when the user confirmed it in DoubleClicListe; only the
        // number of trailers is left to record. With none found, rep_dvd keeps its value.
        if (m_nbBandesAnnoncesSite > 0 && !valeurFilm(QStringLiteral("titraf")).isEmpty())
            EcritChamps(*RsFilms, {{QStringLiteral("rep_dvd"), QString::number(m_nbBandesAnnoncesSite)}},
                        QStringLiteral("Bande-Annonce Allociné"));
        MajListeFilms = true;
        break;
    default:
        // A video the player would not play, or whose id would be cut, is not recorded.
        if (!m_choisie.id.isEmpty()) {
            if (const QString refus = RefusVideoPartage(m_choisie.id); !refus.isEmpty()) {
                Dialogues::MsgBox(refus, Dialogues::vbExclamation, {}, this);
                return;
            }
        }
        // Title and image address are cut to 100 characters: a title of 130 keeps its first 100.
        // The id is written whole, since a shortened one would name another video or none.
        if (filmCourant())
            EcritChamps(*RsFilms,
                        {{QStringLiteral("yt_idvideo"), m_choisie.id},
                         {QStringLiteral("yt_title"), m_choisie.titre.left(100)},
                         {QStringLiteral("yt_image"), m_choisie.image.left(100)}},
                        m_choisie.id.isEmpty() ? QStringLiteral("Suppression Bande-Annonce YouTube")
                                               : QStringLiteral("Bande-Annonce YouTube"));
        MajListeFilms = true;
        break;
    }
    unload();
}

// Puts back the two globals of the local file. A link to the film site is not undone here, because
// DoubleClicListe writes it to the record at once.
void RecVid::Annuler()
{
    FichierVideo = m_fichierVideoInitial;
    TitreCDVideo = m_titreCDInitial;
    arreteLecteur();
    unload();
}

// Clears the film's code and its number of trailers together, as the count has no meaning without
// the link. A film without a link is not written to.
void RecVid::DesactiveLiaison()
{
    arreteLecteur();
    Bruitage(6);
    if (!valeurFilm(QStringLiteral("titraf")).isEmpty())
        EcritChamps(*RsFilms, {{QStringLiteral("titraf"), QString()}, {QStringLiteral("rep_dvd"), QString()}},
                    QStringLiteral("Bande-Annonce (Liaison désactivée)"));
    Dialogues::MsgBox(QStringLiteral("Liaison Allociné désactivée !"), Dialogues::vbInformation, TitreSite, this);
    unload();
}

// Stores the setting, then applies it to the tab in view. Ticking starts that tab's two-second
// countdown; unticking cancels it and stops what is playing.
void RecVid::changeLectureAuto(bool oui)
{
    Secrets::CleReglages().setValue(ReglageLectureAuto, oui ? QStringLiteral("1") : QStringLiteral("0"));
    if (oui == m_lectureAuto)
        return;
    m_lectureAuto = oui;
    timer(onglet() == Local ? u"Timer1" : onglet() == SiteFilms ? u"Timer2" : u"Timer3")->setEnabled(oui);
    if (!oui)
        arreteLecteur();
}

// Shows or hides the waiting panel together with the busy cursor. Each path that shows it must
// hide it again before a message box or a return, or the panel stays over the window.
void RecVid::transfert(bool montre)
{
    auto *panneau = control(u"SSPanel3");
    Forms::setText(control(u"Label9"), QStringLiteral("Recherche en cours....."));
    // Centred again at each call: for a panel 4800 wide, (10815 - 4800) / 2 gives a left of 3007.
    // It is raised because the player covers the same area.
    Forms::move(panneau, (Largeur - Forms::width(panneau)) / 2, (Hauteur - Forms::height(panneau)) / 2);
    panneau->raise();
    Forms::setVisible(panneau, montre);
    Editions::Sablier(montre ? Editions::SablierActif : Editions::SablierInactif);
}

// --- The film site -------------------------------------------------------------------------------

void RecVid::Rechercher()
{
    Editions::Sablier(Editions::SablierActif);
    m_films.clear();
    auto *liste = ctl<QListWidget>(u"List1");
    liste->clear();
    const QString texte = SansAccents(cv::Value(Forms::text(control(u"Text1")).trimmed())).toString();
    cv::Value adresse;
    // An address that cannot be built raises cv::Error; it is turned into an empty address so that
    // the outcome is handled by the test on ChargeBrouillon below.
    try {
        adresse = UrlSiteFilms(QStringLiteral("search"), texte);
    } catch (const cv::Error &) {
        adresse = cv::Value();
    }
    // Changes with the content of the list: DoubleClicListe relies on it to know whether a row is
    // a film to link or a trailer to play.
    m_mode = ModeListe::Films;
    Forms::setVisible(control(u"ButtonEx1", 2), false);
    QString ligne;
    auto *aide = ctl<QLabel>(u"Label5");
    if (!ChargeBrouillon(adresse.isEmpty() ? QString() : adresse.toString(), ligne, m_fermeture)) {
        // Nothing is told when the look-up ended because the user is closing the window.
        if (!m_fermeture->demandee())
            Dialogues::MsgBox(QStringLiteral("Erreur de récupération de la liste"), Dialogues::vbOKOnly, {}, this);
        aide->clear();
        transfert(false);
        return;
    }
    const RechercheSite r = LitRechercheSite(DecodeUtf8(ligne).toString());
    if (!r.trouve) {
        transfert(false);
        Dialogues::MsgBox(QStringLiteral("Aucun film trouvé !"), Dialogues::vbCritical, QStringLiteral("Recherche"), this);
        Editions::Sablier(Editions::SablierInactif);
        return;
    }
    ctl<QGroupBox>(u"Frame2")->setTitle(LegendeFilmsTrouves(r.nbFilms));
    // Rows are added in the order of m_films and the row number serves as index into it, so the
    // list must not be sorted on its own.
    m_films = r.films;
    for (const FilmSite &f : m_films)
        liste->addItem(f.ligne);
    aide->setText(QStringLiteral("Double-cliquez sur un film de la liste pour le lier avec \r\n'") + titreAffiche()
                  + QStringLiteral("'"));
    aide->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    transfert(false);
}

// Acts on the selected row according to m_mode: links a film after a question, or plays a trailer.
// Timer2 calls it too, in trailer mode only.
void RecVid::DoubleClicListe()
{
    auto *liste = ctl<QListWidget>(u"List1");
    if (liste->count() == 0)
        return;
    // currentRow is -1 without a selection; max turns that into the first row, which is how
    // automatic playing starts with the first trailer. The size tests below keep k inside the list
    // of the current mode.
    const int k = std::max(0, liste->currentRow());
    if (m_mode == ModeListe::Films && k < m_films.size()) {
        const FilmSite &f = m_films.at(k);
        if (Dialogues::MsgBox(QStringLiteral("Voulez-vous lier le film Allociné : '") + f.libelle
                                  + QStringLiteral("' au film Cinaria Velta : '") + titreAffiche() + QStringLiteral("' ?"),
                              Dialogues::vbYesNo | Dialogues::vbQuestion, QStringLiteral("Liaison Allociné"), this)
            != Dialogues::vbYes)
            return;
        // The code is saved right away, not at Valider, because the trailer look-up that follows
        // reads titraf back from the record.
        if (filmCourant()) {
            RsFilms->edit();
            RsFilms->setValue(QStringLiteral("titraf"), f.code);
            RsFilms->update();
        }
        Forms::setText(control(u"Label4"), QStringLiteral("Activée"));
        Forms::setText(control(u"Label5"), {});
        Dialogues::MsgBox(QStringLiteral("Liaison activée !"), Dialogues::vbInformation, QStringLiteral("Liaison Allociné"), this);
        Forms::setVisible(control(u"ButtonEx1", 2), true);
        // Replaces the films by the trailers of the film just linked and switches m_mode, so the
        // next double click plays.
        ChercheBandeAnnonceAllocine(1);
    } else if (m_mode == ModeListe::BandesAnnonces && k < m_bandes.size()) {
        Editions::Sablier(Editions::SablierActif);
        // The address of the video is read from the trailer's page only when it is wanted, not
        // while the list is filled. An empty result plays nothing and shows no message.
        const QString video = VideoDeLaPage(PageVideo(m_bandes.at(k).code), nullptr, m_fermeture);
        Editions::Sablier(Editions::SablierInactif);
        if (!video.trimmed().isEmpty())
            joueAdresse(video.trimmed(), m_bandes.at(k).titre);
    }
}

// Fills the list with the trailers of the linked film. apresLiaison is 1 just after linking, when
// an empty result gets a message box; with 0, on entering the tab, the frame's title alone tells
// it.
void RecVid::ChercheBandeAnnonceAllocine(int apresLiaison)
{
    m_bandes.clear();
    transfert(true);
    auto *liste = ctl<QListWidget>(u"List1");
    liste->clear();
    m_mode = ModeListe::BandesAnnonces;
    const cv::Value adresse = UrlSiteFilms(QStringLiteral("movie"), valeurFilm(QStringLiteral("titraf")));
    QString ligne;
    auto *aide = ctl<QLabel>(u"Label5");
    const bool charge = ChargeBrouillon(adresse.isEmpty() ? QString() : adresse.toString(), ligne, m_fermeture);
    // Two failures share this exit: the page could not be fetched, or it came back empty. The box
    // differs, and a look-up ended by closing the window shows neither.
    if (!charge || ligne.trimmed().isEmpty()) {
        transfert(false);
        if (!charge && !m_fermeture->demandee())
            Dialogues::MsgBox(QStringLiteral("Erreur de récupération de la liste"), Dialogues::vbOKOnly, {}, this);
        else if (charge)
            Dialogues::MsgBox(QStringLiteral("Aucun film trouvé !"), Dialogues::vbCritical, QStringLiteral("Recherche"), this);
        aide->clear();
        return;
    }
    m_bandes = LitBandesAnnoncesSite(DecodeUtf8(ligne).toString(), 101, false);
    // Added in the order of m_bandes, whose index DoubleClicListe takes from the row.
    for (const BandeAnnonceSite &b : m_bandes)
        liste->addItem(b.titre);
    const int k = int(m_bandes.size());
    auto *cadre = ctl<QGroupBox>(u"Frame2");
    if (apresLiaison == 1 && k == 0) {
        transfert(false);
        Dialogues::MsgBox(QStringLiteral("Aucune Bande-Annonce trouvée !"), Dialogues::vbInformation,
                          QStringLiteral("Allociné Bande-Annonce"), this);
        cadre->setTitle(QStringLiteral("Aucune Bande-Annonce"));
    } else {
        cadre->setTitle(LegendeBandesAnnonces(k));
    }
    aide->setText(k > 0 ? QStringLiteral("Double-cliquez sur une Bande-Annonce de la liste pour la visualiser") : QString());
    // Set only once the page has been read through; Valider stores it in rep_dvd when it is above
    // zero.
    m_nbBandesAnnoncesSite = k;
    transfert(false);
}

// Renews the access data of the film site, which needs both that site and the program's own server
// to answer. Afterwards the tab is loaded again: trailers for a linked film, a film search
// otherwise.
void RecVid::rafraichitAcces()
{
    const bool site = PingSiteFilms();
    const bool serveur = PingServeur();
    if (site && serveur) {
        Editions::Sablier(Editions::SablierActif);
        MajAccesSiteFilms();
        Editions::Sablier(Editions::SablierInactif);
        Dialogues::MsgBox(QStringLiteral("Mise à jour des informations d'accès au site Allocine effectuée."),
                          Dialogues::vbInformation, TitreSite, this);
        if (!valeurFilm(QStringLiteral("titraf")).isEmpty())
            entreeOnglet(SiteFilms, SiteFilms);
        else
            Rechercher();
        return;
    }
    // Each one is asked again to name the one at fault, so both messages can appear one after the
    // other.
    if (!PingServeur())
        Dialogues::MsgBox(QStringLiteral("Problème d'accès au site Cinaria Velta."), Dialogues::vbInformation, TitreSite, this);
    if (!PingSiteFilms())
        Dialogues::MsgBox(QStringLiteral("Problème d'accès au site Allociné."), Dialogues::vbInformation, TitreSite, this);
}

// --- The video site -------------------------------------------------------------------------------

QPixmap RecVid::vignette(const QString &adresse, int essais)
{
    // One temporary file serves all thumbnails. It is removed first, so that a failed download
    // cannot show the previous picture, and QPixmap reads it entirely before the next call
    // overwrites it. The result is null on failure; callers then show the placeholder.
    const QString fichier = QDir(Systeme::DossierTemp()).filePath(QStringLiteral("movieyt.jpg"));
    QFile::remove(fichier);
    if (!TelechargeVignette(adresse, fichier, essais, m_fermeture))
        return {};
    return QPixmap(fichier);
}

// Puts the scroll bar at the bottom of the black view and back to its first position. For a view
// of 9675 by 2070 the bar gets top 2070 - 255 - 50 = 1765 and width 9625, as in the table.
void RecVid::placeBande()
{
    auto *defilement = ctl<QSlider>(u"HScroll1");
    QWidget *vue = control(u"Picture1");
    Forms::move(defilement, 0, Forms::height(vue) - HauteurDefilement - 50, Forms::width(vue) - 50, HauteurDefilement);
    // Setting the value to 1 would otherwise call defile and move the strip; the callers place the
    // strip themselves.
    const QSignalBlocker bloque(defilement);
    defilement->setMinimum(1);
    defilement->setValue(1);
}

// Moves the strip under the fixed view. Position 1 gives a left of 100, the place RechercherVideos
// starts from; position 3 gives 100 - 2 * 3100 = -6100.
void RecVid::defile(int valeur)
{
    Forms::setLeft(control(u"Picture3"), 100 - (valeur - 1) * 3100);
}

// Searches the video site and lays the results out as a strip of thumbnails. It ends, found or
// not, with AfficheYoutubeReference(2), so the film's recorded video is again the current choice.
void RecVid::RechercherVideos()
{
    Editions::Sablier(Editions::SablierActif);
    QString texte;
    if (ctl<QCheckBox>(u"Check1")->isChecked())
        texte = TexteRechercheAuto(titreAffiche(), valeurFilm(QStringLiteral("titre_vo")), valeurFilm(QStringLiteral("real")));
    else
        texte = Forms::text(control(u"Text2")).trimmed();

    transfert(true);
    auto *bande = control(u"Picture3");
    Forms::setVisible(bande, false);
    Forms::setVisible(control(u"HScroll1"), false);
    Forms::setText(control(u"Label7"), {});
    // Back to the bare width, because the loop below adds one step per thumbnail. Ten results give
    // 50 + 10 * 2900 = 29050, enough for the last picture, which ends at 28800.
    Forms::setWidth(bande, 50);
    placeBande();
    for (int i = 0; i < NbVignettes; ++i)
        Forms::setVisible(control(u"ImgYoutube1", i), false);

    const RecherchePartage r = ChercheVideos(texte, AdresseApiPartage(), ClesPartage(), m_fermeture);
    if (r.issue != RecherchePartage::Issue::Trouve) {
        transfert(false);
        const MessagePartage m = MessageEchecPartage(r);
        // An empty text means that there is nothing to tell, and no box opens.
        if (!m.texte.isEmpty())
            Dialogues::MsgBox(m.texte, Dialogues::vbCritical, m.titre, this);
        Forms::setVisible(control(u"Label8"), false);
        AfficheYoutubeReference(2);
        Editions::Sablier(Editions::SablierInactif);
        return;
    }
    control(u"ImageYT")->setToolTip(QStringLiteral("Clé YouTube utilisée : %1/3").arg(r.cle));
    // At most ten, the number of image controls; thumbnail i always shows m_videos[i], which
    // ChoisitVideo counts on.
    m_videos = r.videos.mid(0, NbVignettes);
    // Centres the pictures in the height left above the scroll bar: (2070 - 255 - 1530) / 2 gives
    // 142.
    const int hautVignette = (Forms::height(control(u"Picture1")) - HauteurDefilement - HauteurVignette) / 2;
    for (int i = 0; i < m_videos.size(); ++i) {
        Forms::setWidth(bande, Forms::width(bande) + PasVignette);
        auto *image = ctl<PictureBox>(u"ImgYoutube1", i);
        Forms::move(image, i * PasVignette, hautVignette, LargeurVignette, HauteurVignette);
        image->setToolTip(m_videos.at(i).titre);
        // A thumbnail that cannot be fetched gets the placeholder, and the video can still be
        // chosen. The count passed is 1 here against 3 for the recorded video.
        const QPixmap p = vignette(m_videos.at(i).image, 1);
        image->setPicture(p.isNull() ? Pays().picture(QStringLiteral("noYoutube")) : p);
        Forms::setVisible(image, true);
    }
    auto *defilement = ctl<QSlider>(u"HScroll1");
    // One position per video, from the minimum 1 set by placeBande.
    defilement->setMaximum(int(m_videos.size()));
    Forms::move(bande, 100, 0);
    ctl<PictureBox>(u"Image9")->setPicture({});
    Forms::setVisible(control(u"Label8"), true);
    Forms::setVisible(bande, true);
    Forms::setVisible(defilement, true);
    transfert(false);
    // Called once the thumbnails are in place, since it may tick one of them and copy its picture.
    AfficheYoutubeReference(2);
    Editions::Sablier(Editions::SablierInactif);
}

// Makes thumbnail i the choice and shows it on the right; nothing is recorded before Valider. An
// index without a video is ignored.
void RecVid::ChoisitVideo(int i)
{
    if (i < 0 || i >= m_videos.size())
        return;
    const VideoTrouvee &v = m_videos.at(i);
    Forms::setText(control(u"Label7"), v.titre);
    Forms::setVisible(control(u"Label8"), true);
    Forms::setText(control(u"Text3"), LienVideo(v.id));
    Forms::setEnabled(control(u"Text3"), true);
    // Takes the picture already loaded in the strip, so no second download is needed.
    ctl<PictureBox>(u"Image7")->setPicture(ctl<PictureBox>(u"ImgYoutube1", i)->picture());
    m_choisie = v;
    auto *cadre = ctl<QGroupBox>(u"SSFrame3");
    cadre->setTitle(QStringLiteral("Sélectionnée"));
    cadre->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(0, 0, 192); }"));
    Forms::setEnabled(control(u"Command6"), true);
    // This caption is what makes the next click on the button go back to the recorded video.
    Forms::setText(control(u"Command6"), QStringLiteral("Désélectionner"));
    auto *coche = ctl<PictureBox>(u"Image9");
    coche->setPicture(Pays().picture(QStringLiteral("imgOK"), 1));
    QWidget *image = control(u"ImgYoutube1", i);
    // The tick and the thumbnails have the same parent, Picture3, so the thumbnail's position can
    // be used as it is and the tick scrolls with the strip.
    Forms::move(coche, Forms::left(image), Forms::top(image));
    coche->raise();
    Forms::setVisible(coche, true);
}

// Empties the choice, so that Valider then clears the film's video fields. It also hides the strip
// and stops the player, and serves as the starting state of AfficheYoutubeReference(1).
void RecVid::VideYoutube()
{
    m_choisie = {};
    if (!m_videos.isEmpty())
        m_videos[0] = {};
    ctl<PictureBox>(u"Image7")->setPicture(Pays().picture(QStringLiteral("noYoutube")));
    Forms::setText(control(u"Label7"), {});
    Forms::setText(control(u"Text3"), {});
    Forms::setVisible(control(u"Label8"), false);
    arreteLecteur();
    auto *cadre = ctl<QGroupBox>(u"SSFrame3");
    cadre->setTitle(QStringLiteral("Par défaut"));
    cadre->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(0, 0, 0); }"));
    Forms::setVisible(control(u"Picture3"), false);
    Forms::setEnabled(control(u"Command6"), false);
    placeBande();
}

// Shows the film's recorded video as the current choice and returns whether there is one. Mode 1,
// on entering the tab, shows it alone in the middle of the view; mode 2, after a search or a
// deselection, keeps the strip and ticks the video if it is among the results.
bool RecVid::AfficheYoutubeReference(int mode)
{
    if (mode == 1)
        VideYoutube();
    bool montre = false;
    const QString id = valeurFilm(QStringLiteral("yt_idvideo"));
    if (!id.isEmpty()) {
        // Without network the recorded video stays chosen, shown with the placeholder, so that
        // "Valider" keeps it.
        QPixmap image = vignette(valeurFilm(QStringLiteral("yt_image")), 3);
        if (image.isNull())
            image = Pays().picture(QStringLiteral("noYoutube"));
        const VideoTrouvee enregistree{id, valeurFilm(QStringLiteral("yt_title")), valeurFilm(QStringLiteral("yt_image"))};
        ctl<PictureBox>(u"Image7")->setPicture(image);
        Forms::setText(control(u"Label7"), enregistree.titre);
        Forms::setText(control(u"Text3"), LienVideo(id));
        // Set before the results are looked through: a recorded video absent from them stays the
        // choice.
        m_choisie = enregistree;
        if (mode == 1) {
            // The recorded video becomes the only result, so a click or a double click on
            // thumbnail 0 works as after a search.
            m_videos = {enregistree};
            for (int i = 1; i < NbVignettes; ++i)
                Forms::setVisible(control(u"ImgYoutube1", i), false);
            auto *vignette0 = ctl<PictureBox>(u"ImgYoutube1", 0);
            vignette0->setPicture(image);
            vignette0->setToolTip(enregistree.titre);
            // At the strip's origin, because the strip itself is cut to one thumbnail and centred:
            // its left becomes (9675 - 2700) / 2 = 3487.
            Forms::move(vignette0, 0, 0, LargeurVignette, HauteurVignette);
            Forms::setVisible(vignette0, true);
            placeBande();
            QWidget *vue = control(u"Picture1");
            Forms::move(control(u"Picture3"), (Forms::width(vue) - LargeurVignette) / 2,
                        (Forms::height(vue) - HauteurDefilement - HauteurVignette) / 2, LargeurVignette, HauteurVignette);
            Forms::setVisible(control(u"Picture3"), true);
            Forms::setVisible(control(u"Label8"), true);
            Forms::setEnabled(control(u"Command6"), true);
            auto *coche = ctl<PictureBox>(u"Image9");
            coche->setPicture(Pays().picture(QStringLiteral("imgOK"), 1));
            Forms::move(coche, 0, 0);
            coche->raise();
            Forms::setVisible(coche, true);
        } else {
            for (int i = 0; i < m_videos.size(); ++i) {
                if (m_videos.at(i).id == id) {
                    // Also replaces m_choisie by the version just found, so title and image come
                    // from the search. The frame's title and button caption that it sets are
                    // overwritten at the end of this method.
                    ChoisitVideo(i);
                    break;
                }
            }
        }
        montre = true;
    } else {
        ctl<PictureBox>(u"Image7")->setPicture(Pays().picture(QStringLiteral("noYoutube")));
        Forms::setText(control(u"Label7"), {});
        Forms::setVisible(control(u"Label8"), false);
        Forms::setVisible(control(u"Image9"), false);
        Forms::setEnabled(control(u"Command6"), false);
        // No recorded video: the choice is emptied, and Valider would then write empty fields
        // unless a thumbnail is picked.
        m_choisie = {};
    }
    // Must stay after the call of ChoisitVideo, which marks the video as newly selected. Here it
    // is the recorded one, so the frame says "Référencée" and the button goes back to its role of
    // emptying the choice.
    auto *cadre = ctl<QGroupBox>(u"SSFrame3");
    cadre->setTitle(QStringLiteral("Référencée"));
    cadre->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(192, 0, 0); }"));
    Forms::setText(control(u"Command6"), QStringLiteral("Pas de vidéo"));
    Forms::setEnabled(control(u"Text3"), false);
    return montre;
}

} // namespace Videotheque::ba
