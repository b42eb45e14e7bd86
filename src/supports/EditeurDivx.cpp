/*
 * Runs the modal window that shows, edits and saves the video-file support of the current film. A
 * control table lays it out and the constructor wires it; loading copies the stored record, or a
 * new one, into the controls, and validating gathers them back into a record to save. Quality and
 * resolution live in m_qualite: clicks change it, and the boxes are then redrawn from it. The disc
 * panel, the folder box and the file check work on the control texts. The m_remplissage flag marks
 * the time when code, not the user, is filling controls.
 */
#include "EditeurDivx.h"

#include "Basic.h"
#include "AffichageFiche.h"
#include "Ctl.h"
#include "DateAchat.h"
#include "Dialogues.h"
#include "Fenetres.h"
#include "FicheSupport.h"
#include "FormatsTexte.h"
#include "Form2Icones.h"
#include "Francais.h"
#include "Hommage.h"
#include "RegistreVideotheque.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>

using namespace Forms;
using namespace Videotheque::editeurs;

namespace Videotheque::supports {

namespace {

constexpr int Largeur = 760, Hauteur = 600;
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr FontSpec Normal{"MS Sans Serif", 8.25};
constexpr QRgb Bleu = qRgb(0, 0, 160);
const QString RepertoiresDivX = QStringLiteral("[Répertoires des DivX]");
// Holds the folder of the last file picked, with its closing slash; the next search starts there
// if it is still a folder.
const QString CleDossierTmp = QStringLiteral("Repertoire DivX Tmp");
const QString CleVerifAuto = QStringLiteral("DivXChkFile");

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 26 * P, (Hauteur - 80) * P, "Support  DivX", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = DebutBarre}},
    {Kind::Frame, "FrameInfos", -1, 36 * P, 38 * P, 350 * P, 500 * P, "Infos DivX", Gras},
    {Kind::Frame, "FrameHD", -1, 10 * P, 20 * P, 330 * P, 110 * P, "Haute Définition", Gras, {.container = "FrameInfos"}},
    {Kind::CheckBox, "DivXHDChk", -1, 10 * P, 22 * P, 70 * P, 20 * P, "HD", Gras, {.container = "FrameHD"}},
    {Kind::CheckBox, "DivxHDLightChk", -1, 90 * P, 22 * P, 100 * P, 20 * P, "HD Light", Gras, {.container = "FrameHD"}},
    {Kind::CheckBox, "Divx4KChk", -1, 10 * P, 48 * P, 80 * P, 20 * P, "4K UHD", Gras, {.container = "FrameHD"}},
    {Kind::CheckBox, "Divx4KLightChk", -1, 90 * P, 48 * P, 100 * P, 20 * P, "4K Light", Gras, {.container = "FrameHD"}},
    {Kind::OptionButton, "Option5", 0, 10 * P, 80 * P, 55 * P, 20 * P, "480", Normal, {.enabled = false, .container = "FrameHD", .tooltip = "DivX HD 480"}},
    {Kind::OptionButton, "Option5", 1, 70 * P, 80 * P, 55 * P, 20 * P, "720", Normal, {.enabled = false, .container = "FrameHD", .tooltip = "DivX HD 720"}},
    {Kind::OptionButton, "Option5", 2, 130 * P, 80 * P, 60 * P, 20 * P, "1080", Normal, {.enabled = false, .container = "FrameHD", .tooltip = "DivX HD 1080"}},
    {Kind::OptionButton, "Option5", 3, 195 * P, 80 * P, 60 * P, 20 * P, "2160", Normal, {.enabled = false, .container = "FrameHD", .tooltip = "DivX HD 2160"}},
    {Kind::Image, "Image7", -1, 270 * P, 22 * P, 48 * P, 48 * P, nullptr, {}, {.container = "FrameHD", .style = Style::Stretch}},
    {Kind::Frame, "Frame3", -1, 10 * P, 138 * P, 330 * P, 80 * P, "Langue : VF", Gras, {.container = "FrameInfos"}},
    {Kind::OptionButton, "Option3", 0, 10 * P, 22 * P, 140 * P, 20 * P, "Français", Normal, {.container = "Frame3"}},
    {Kind::OptionButton, "Option3", 1, 150 * P, 22 * P, 175 * P, 20 * P, "Multi (Plusieurs bandes son)", Normal, {.container = "Frame3"}},
    {Kind::OptionButton, "Option3", 2, 10 * P, 50 * P, 140 * P, 20 * P, "Version originale", Normal, {.container = "Frame3"}},
    {Kind::OptionButton, "Option3", 3, 150 * P, 50 * P, 175 * P, 20 * P, "Version originale Sous titrée", Normal, {.container = "Frame3"}},
    {Kind::Image, "RepaintIMG", -1, 10 * P, 228 * P, 16 * P, 16 * P, nullptr, {}, {.container = "FrameInfos", .style = Style::Stretch}},
    {Kind::CheckBox, "RepaintCHK", -1, 32 * P, 226 * P, 180 * P, 20 * P, "Version colorisée", Gras,
     {.container = "FrameInfos", .tooltip = "Film en version colorisée"}},
    {Kind::Frame, "FrameAq", -1, 10 * P, 252 * P, 330 * P, 80 * P, "Qualité Image/son", Gras, {.container = "FrameInfos"}},
    {Kind::Slider, "Slider1", -1, 10 * P, 20 * P, 310 * P, 26 * P, nullptr, {}, {.container = "FrameAq", .min = 1, .max = 5, .value = 3}},
    {Kind::Label, "lblAq1", -1, 100 * P, 52 * P, 40 * P, 18 * P, "3/5", Gras, {.fore = Bleu, .container = "FrameAq", .style = Style::Transparent | Style::AutoSize}},
    {Kind::Label, "lblAq2", -1, 150 * P, 52 * P, 80 * P, 18 * P, "Moyenne", Gras, {.fore = Bleu, .container = "FrameAq", .style = Style::Transparent | Style::AutoSize}},
    {Kind::Frame, "FrameDate", -1, 10 * P, 340 * P, 330 * P, 150 * P, "Date", Gras, {.container = "FrameInfos"}},
    {Kind::TextBox, "Text1", -1, 10 * P, 24 * P, 150 * P, 24 * P, nullptr, Normal,
     {.container = "FrameDate", .tooltip = "Date d'achat (jj/mm/aaaa, ou le mois et l'année)"}},
    {Kind::OptionButton, "Option4", 0, 175 * P, 26 * P, 65 * P, 20 * P, "Mois", Normal, {.container = "FrameDate"}},
    {Kind::OptionButton, "Option4", 1, 245 * P, 26 * P, 65 * P, 20 * P, "Jour", Normal, {.container = "FrameDate"}},
    {Kind::Label, "LblDate", -1, 10 * P, 60 * P, 310 * P, 80 * P,
     "Tapez la date d'achat, ou choisissez « Mois » pour le mois et l'année en lettres, « Jour » pour un jour du calendrier.",
     Normal, {.container = "FrameDate", .style = Style::Transparent | Style::WordWrap}},

    {Kind::Frame, "FrameSupport", -1, 396 * P, 38 * P, 350 * P, 300 * P, "Infos Support", Gras},
    {Kind::Frame, "FrameN1", -1, 10 * P, 20 * P, 160 * P, 115 * P, "N°1", Gras, {.container = "FrameSupport"}},
    {Kind::OptionButton, "Option1", 0, 10 * P, 22 * P, 140 * P, 20 * P, "CD 650 Mo", Normal, {.container = "FrameN1"}},
    {Kind::OptionButton, "Option1", 1, 10 * P, 52 * P, 140 * P, 20 * P, "CD 700 Mo", Normal, {.container = "FrameN1"}},
    {Kind::OptionButton, "Option1", 2, 10 * P, 82 * P, 140 * P, 20 * P, "DVD", Normal, {.container = "FrameN1"}},
    {Kind::Frame, "FrameN2", -1, 180 * P, 20 * P, 160 * P, 115 * P, "N°2", Gras, {.container = "FrameSupport"}},
    {Kind::CheckBox, "Check1", -1, 10 * P, 18 * P, 140 * P, 20 * P, "Activer", Gras,
     {.container = "FrameN2", .tooltip = "Cocher la case si le film tient sur 2 CD"}},
    {Kind::OptionButton, "Option2", 0, 10 * P, 42 * P, 140 * P, 20 * P, "CD 650 Mo", Normal, {.enabled = false, .container = "FrameN2"}},
    {Kind::OptionButton, "Option2", 1, 10 * P, 64 * P, 140 * P, 20 * P, "CD 700 Mo", Normal, {.enabled = false, .container = "FrameN2"}},
    {Kind::OptionButton, "Option2", 2, 10 * P, 86 * P, 140 * P, 20 * P, "DVD", Normal, {.enabled = false, .container = "FrameN2"}},
    {Kind::Frame, "FrameMulti", -1, 10 * P, 142 * P, 330 * P, 150 * P, "DVD Multi-Titres", Gras, {.container = "FrameSupport"}},
    {Kind::CheckBox, "Check2", -1, 10 * P, 30 * P, 80 * P, 20 * P, "Activer", Gras,
     {.container = "FrameMulti", .tooltip = "Cocher la case si vous voulez activer un DVD multi-titres"}},
    {Kind::Frame, "FrameListe", -1, 95 * P, 20 * P, 225 * P, 46 * P, "Liste des DVD multi-titres", Normal, {.enabled = false, .container = "FrameMulti"}},
    {Kind::ComboBox, "Combo1", -1, 8 * P, 20 * P, 209 * P, 24 * P, nullptr, Normal, {.enabled = false, .container = "FrameListe"}},
    {Kind::Frame, "FrameActif", -1, 10 * P, 70 * P, 310 * P, 72 * P, " DVD multi-titres actif", Normal, {.enabled = false, .container = "FrameMulti"}},
    {Kind::Label, "DVDlabel", -1, 8 * P, 22 * P, 170 * P, 18 * P, nullptr, Gras,
     {.enabled = false, .fore = qRgb(192, 0, 0), .container = "FrameActif", .style = Style::Transparent}},
    {Kind::Label, "Label5", -1, 180 * P, 22 * P, 125 * P, 18 * P, " Film(s) sur le DVD", Normal,
     {.enabled = false, .container = "FrameActif", .style = Style::Transparent}},
    {Kind::ComboBox, "DVDlist", -1, 8 * P, 42 * P, 294 * P, 24 * P, nullptr, Normal,
     {.enabled = false, .container = "FrameActif", .style = Style::DropDownList}},

    {Kind::Frame, "FrameFichier", -1, 396 * P, 346 * P, 350 * P, 192 * P, "Fichier DivX principal", Gras},
    {Kind::Label, "LblFichier", -1, 10 * P, 22 * P, 60 * P, 18 * P, "Fichier", Gras, {.container = "FrameFichier", .style = Style::Transparent}},
    {Kind::TextBox, "Text4", -1, 70 * P, 18 * P, 270 * P, 24 * P, nullptr, Normal, {.container = "FrameFichier"}},
    {Kind::Label, "LblDossier", -1, 10 * P, 48 * P, 60 * P, 18 * P, "Dossier", Gras, {.container = "FrameFichier", .style = Style::Transparent}},
    {Kind::TextBox, "Text5", -1, 70 * P, 44 * P, 270 * P, 24 * P, nullptr, Normal, {.fore = qRgb(128, 0, 0), .container = "FrameFichier"}},
    {Kind::Label, "LblTaille", -1, 10 * P, 74 * P, 60 * P, 18 * P, "Taille", Gras, {.container = "FrameFichier", .style = Style::Transparent}},
    {Kind::TextBox, "Text3", -1, 70 * P, 70 * P, 110 * P, 24 * P, nullptr, Normal, {.container = "FrameFichier"}},
    {Kind::CommandButton, "Command3", -1, 190 * P, 70 * P, 150 * P, 26 * P, "Rechercher le DivX", Gras, {.container = "FrameFichier"}},
    {Kind::CommandButton, "ChangePath", -1, 10 * P, 100 * P, 170 * P, 24 * P, "Remplacer le dossier", Normal,
     {.enabled = false, .container = "FrameFichier"}},
    {Kind::Label, "LblGenres", -1, 190 * P, 99 * P, 122 * P, 28 * P, "AVI DIVX MPEG DAT M1V MKV MPG MP4", {"MS Sans Serif", 6.75},
     {.fore = qRgb(96, 96, 96), .container = "FrameFichier", .style = Style::Transparent | Style::WordWrap}},
    {Kind::Image, "ImgDivXChk", -1, 316 * P, 100 * P, 24 * P, 24 * P, nullptr, {}, {.container = "FrameFichier", .style = Style::Stretch}},
    {Kind::Frame, "FrameComment", -1, 10 * P, 128 * P, 330 * P, 56 * P, "Commentaires", Gras, {.container = "FrameFichier"}},
    {Kind::TextBox, "Text2", -1, 8 * P, 22 * P, 314 * P, 24 * P, nullptr, Normal, {.container = "FrameComment"}},

    {Kind::MonthView, "MonthView1", -1, 46 * P, 300 * P, 300 * P, 200 * P, nullptr, Normal, {.visible = false}},
    {Kind::Panel3D, "SSPanel1", -1, 0, (Hauteur - 50) * P, Largeur * P, 50 * P},
    {Kind::CheckBox, "DivXChK", -1, 40 * P, 15 * P, 300 * P, 20 * P, "Vérifier automatiquement la présence du DivX", Normal, {.container = "SSPanel1"}},
    {Kind::PictureButton, "ButtonEx1", 2, (Largeur - 410) * P, 10 * P, 170 * P, 30 * P, "Vérifier fichier DivX", Gras,
     {.enabled = false, .fore = RougeBouton, .container = "SSPanel1", .tooltip = "Vérifie la présence du fichier DivX"}},
    {Kind::PictureButton, "ButtonEx1", 0, (Largeur - 230) * P, 10 * P, 105 * P, 30 * P, "Valider", Gras,
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Valide le support DivX"}},
    {Kind::PictureButton, "ButtonEx1", 1, (Largeur - 115) * P, 10 * P, 105 * P, 30 * P, "Annuler", Gras,
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur), Propres);

// Indexed by the mark minus 1, so a mark of 4 reads "Bonne"; Langues is indexed by the Option3
// button, so button 2 reads "Langue : VO".
const char *const Notes[] = {"Très mauvaise", "Mauvaise", "Moyenne", "Bonne", "Très bonne"};
const char *const Langues[] = {"Langue : VF", "Langue : Multi", "Langue : VO", "Langue : VO/ST"};

// The index of the checked option of an array, or `defaut`.
int choisi(const Form &f, const char *nom, int nombre, int defaut)
{
    for (int i = 0; i < nombre; ++i)
        if (f.ctl<QRadioButton>(nom, i)->isChecked())
            return i;
    return defaut;
}

void coche(const Form &f, const char *nom, int index)
{
    if (QRadioButton *r = f.ctlIfAny<QRadioButton>(nom, index))
        r->setChecked(true);
}

} // namespace

// The connections are made once here, the values come later from Form_Load. Where code also sets a
// control, the choice of signal matters: clicked answers the user alone, toggled and valueChanged
// answer setChecked and setValue as well.
FenetreDivx::FenetreDivx()
    : CadreEditeur({"FrmDivx", "Informations DivX", Largeur * P, Hauteur * P}, Table,
                   Variantes{.boutonsInactifs = true, .validerSelonBase = true}, qRgb(120, 170, 230))
{
    // The file's icon opens the tribute slideshow; the window keeps what was typed.
    Form2Icones::Installe();
    onDoubleClick("Image7", [](int) { DiaporamaHommage(); });
    // A quality click goes through the model first, and montreQualite then redraws all the boxes,
    // because one tick can change which others are allowed. Setting a box directly would leave
    // m_qualite, the value that gets saved, behind.
    connect(ctl<QCheckBox>(u"DivXHDChk"), &QCheckBox::clicked, this, [this](bool on) {
        m_qualite.cocheHD(on);
        montreQualite();
    });
    connect(ctl<QCheckBox>(u"Divx4KChk"), &QCheckBox::clicked, this, [this](bool on) {
        m_qualite.coche4K(on);
        montreQualite();
    });
    connect(ctl<QCheckBox>(u"DivxHDLightChk"), &QCheckBox::clicked, this, [this](bool on) {
        m_qualite.cocheHDLight(on);
        montreQualite();
    });
    connect(ctl<QCheckBox>(u"Divx4KLightChk"), &QCheckBox::clicked, this, [this](bool on) {
        m_qualite.coche4KLight(on);
        montreQualite();
    });
    for (int i = 0; i < 4; ++i) {
        connect(ctl<QRadioButton>(u"Option5", i), &QRadioButton::clicked, this, [this, i] {
            // Resolutions count from 1 in the model and from 0 in the buttons: "1080" is button 2
            // and is passed as 3.
            m_qualite.choisitResolution(i + 1);
            montreQualite();
        });
        // toggled rather than clicked, so the frame's caption also follows when AffInfos or
        // PrendFichier ticks a button. The test on `on` drops the signal of the button being
        // unticked.
        connect(ctl<QRadioButton>(u"Option3", i), &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                langueChoisie(i);
        });
    }
    connect(ctl<QSlider>(u"Slider1"), &QSlider::valueChanged, this, [this](int v) { noteChangee(v); });
    // The second disc's options need both conditions: a second disc ticked and no multi-title
    // disc. multiTitres applies the same rule from its side, so the two must be changed together.
    connect(ctl<QCheckBox>(u"Check1"), &QCheckBox::toggled, this, [this](bool on) {
        for (int i = 0; i < 3; ++i)
            Forms::setEnabled(control(u"Option2", i), on && !ctl<QCheckBox>(u"Check2")->isChecked());
    });
    connect(ctl<QCheckBox>(u"Check2"), &QCheckBox::toggled, this, [this](bool on) { multiTitres(on); });
    auto *disques = ctl<QComboBox>(u"Combo1");
    // Clearing and refilling the list changes its text too; without the test on m_remplissage that
    // would overwrite DVDlabel, which holds the disc to be saved. Picking a disc and typing a new
    // title take the same path: the label first, since ListeFilmsDuDisque reads it, then the
    // films.
    connect(disques, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        if (m_remplissage)
            return;
        Forms::setText(control(u"DVDlabel"), Basic::Trim(t));
        ListeFilmsDuDisque();
    });
    disques->lineEdit()->setMaxLength(50);
    connect(ctl<QLineEdit>(u"Text5"), &QLineEdit::textChanged, this, [this] { dossierChange(); });
    // A folder without a file name is emptied. Otherwise a closing separator is added in the style
    // of the path: `D:\Films` has only backslashes and gets a backslash, `/home/films` gets a
    // slash, and so does a text with neither. The RepertoiresDivX token is compared without regard
    // to case and stays as it is.
    connect(ctl<QLineEdit>(u"Text5"), &QLineEdit::editingFinished, this, [this] {
        auto *d = ctl<QLineEdit>(u"Text5");
        QString t = Basic::Trim(d->text());
        if (Basic::Trim(Forms::text(control(u"Text4"))).isEmpty())
            t.clear();
        else if (!t.isEmpty() && !t.endsWith(QLatin1Char('\\')) && !t.endsWith(QLatin1Char('/'))
                 && t.compare(RepertoiresDivX, Qt::CaseInsensitive) != 0)
            t += t.contains(QLatin1Char('\\')) && !t.contains(QLatin1Char('/')) ? QLatin1Char('\\') : QLatin1Char('/');
        if (t != d->text())
            d->setText(t);
    });
    // The colourised-version mark: a small rainbow drawn once.
    QPixmap arcEnCiel(16, 16);
    {
        arcEnCiel.fill(Qt::transparent);
        QPainter p(&arcEnCiel);
        QLinearGradient g(0, 0, 16, 16);
        for (int i = 0; i <= 6; ++i)
            g.setColorAt(i / 6.0, QColor::fromHsv(i * 50, 200, 240));
        p.setBrush(g);
        p.setPen(QColor(90, 90, 90));
        p.drawEllipse(1, 1, 14, 14);
    }
    ctl<PictureBox>(u"RepaintIMG")->setPicture(arcEnCiel);
    ctl<QLineEdit>(u"Text5")->setMaxLength(50);
    ctl<QLineEdit>(u"Text4")->setMaxLength(255);
    ctl<QLineEdit>(u"Text2")->setMaxLength(40);
    ctl<QLineEdit>(u"Text1")->setMaxLength(15);
    ctl<QLineEdit>(u"Text3")->setMaxLength(LargeurTaille);
    onClick("Command3", [this](int) { choisitFichier(); });
    onClick("ChangePath", [this](int) {
        if (RemplaceDossier(m_dossierOrigine, Forms::text(control(u"Text5")), this) > 0)
            AffInfos();
    });
    connect(ctl<QCheckBox>(u"DivXChK"), &QCheckBox::clicked, this, [this](bool on) {
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, CleVerifAuto, on ? QStringLiteral("1") : QStringLiteral("0"));
        verificationAuto(on);
    });
    BrancheDateAchat(ctl<QLineEdit>(u"Text1"), ctl<QRadioButton>(u"Option4", 0), ctl<QRadioButton>(u"Option4", 1),
                     ctl<QCalendarWidget>(u"MonthView1"));
}

void FenetreDivx::Form_Load()
{
    setCaption(QStringLiteral("Informations DivX : ") + TitreEnCours);
    Forms::setText(control(u"lblTitle"), caption());
    habille("SSPanel1");
    m_ficheExiste = BaseFilms && LitDivx(*BaseFilms, TitreEnCours).has_value();
    QString verif = RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, CleVerifAuto);
    if (verif.isEmpty()) {
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, CleVerifAuto, QStringLiteral("0"));
        verif = QStringLiteral("0");
    }
    ctl<QCheckBox>(u"DivXChK")->setChecked(verif == QLatin1String("1"));
    // Set before AffInfos, which may check the file at once: the check of a window just opening
    // must mark its result without a message. The manual check button is shown only when the
    // automatic check is off.
    m_verifSilencieuse = verif == QLatin1String("1");
    Forms::setVisible(control(u"ButtonEx1", 2), !m_verifSilencieuse);
    // While this is set, a disc that is already full is listed without the "DVD plein" message;
    // later changes of disc do give it.
    m_affichageInitial = true;
    // The stored record is shown once: what the user typed stays through the messages.
    AffInfos();
    m_affichageInitial = false;
}

void FenetreDivx::Form_Activate()
{
    activeCadre();
}

void FenetreDivx::AffInfos()
{
    m_remplissage = true;
    const auto lue = BaseFilms ? LitDivx(*BaseFilms, TitreEnCours) : std::nullopt;
    m_ficheExiste = lue.has_value();
    const FicheDivx f = lue ? *lue : FicheDivx::Nouvelle(TitreEnCours);
    // Must come before the folder text is set, since that fires dossierChange, which compares the
    // box with this value. It stays empty for a new record, even if that record comes with a
    // folder, so there is nothing to replace.
    m_dossierOrigine = lue ? f.dossier : QString();
    m_sansFichier = Basic::Trim(f.fichier).isEmpty();

    Forms::setText(control(u"Text1"), f.achat);
    Forms::setText(control(u"Text4"), f.fichier);
    ctl<QLineEdit>(u"Text4")->setToolTip(f.dossier + f.fichier);
    Forms::setText(control(u"Text2"), f.divers);
    Forms::setText(control(u"Text5"), f.dossier);
    // A stored record without a size shows "0 Octets". The test for `rien` further down reads the
    // record, not this box, so the text does not count as a size there.
    Forms::setText(control(u"Text3"), lue && f.taille.isEmpty() ? QStringLiteral("0 Octets") : f.taille);
    // The multi-title code is not offered in Option1, so the CD 700 button is ticked under the
    // disabled frame and becomes the choice if the user unticks the multi-title box.
    coche(*this, "Option1", f.disque1 == DisqueMultiTitre ? int(DisqueCD700) : f.disque1);
    ctl<QCheckBox>(u"Check1")->setChecked(f.nbCd == 2);
    coche(*this, "Option2", f.disque2);
    coche(*this, "Option3", f.langue);
    langueChoisie(f.langue);
    RemetDateAchat(ctl<QRadioButton>(u"Option4", 0), ctl<QRadioButton>(u"Option4", 1), ctl<QCalendarWidget>(u"MonthView1"));

    // The multi-title disc: its title first, then the panel lists it without a warning.
    Forms::setText(control(u"DVDlabel"), f.disque1 == DisqueMultiTitre ? f.titreDvd : QString());
    auto *multi = ctl<QCheckBox>(u"Check2");
    // setChecked fires toggled only on a change. When the box is already in the right state
    // multiTitres is called by hand, so the panel is refilled for this record either way, and just
    // once.
    if (multi->isChecked() == (f.disque1 == DisqueMultiTitre))
        multiTitres(multi->isChecked());
    else
        multi->setChecked(f.disque1 == DisqueMultiTitre);

    m_qualite = f.qualite;
    montreQualite();

    // A colourised version exists only for a black-and-white film.
    if (RsFilms && !RsFilms->eof() && !RsFilms->bof()) {
        cv::Value repaint(f.repaint ? 1 : 0);
        ActiveRepaint(*this, repaint);
    } else {
        ctl<QCheckBox>(u"RepaintCHK")->setChecked(false);
        Forms::setEnabled(control(u"RepaintCHK"), false);
        Forms::setEnabled(control(u"RepaintIMG"), false);
    }

    marquePresence(-1);
    // Folder and size both blank in the record mean there is no file to look for: the check button
    // is disabled and the automatic check skipped.
    const bool rien = Basic::Trim(f.dossier).isEmpty() && Basic::Trim(f.taille).isEmpty();
    Forms::setEnabled(control(u"ButtonEx1", 2), !rien);
    m_remplissage = false;
    if (!rien && ctl<QCheckBox>(u"DivXChK")->isChecked())
        VerifieFichier();
    dossierChange();
    // dossierChange sets the button from the comparison; a record just shown has no change to pass
    // on, so the button ends disabled whatever the comparison gave.
    Forms::setEnabled(control(u"ChangePath"), false);
}

// Redraws from m_qualite and must not feed back into it, hence the signals blocked on each box
// while it changes. A light version is offered only under its full one: HD Light needs HD, 4K
// Light needs 4K.
void FenetreDivx::montreQualite()
{
    const QualiteDivx &q = m_qualite;
    const auto boite = [this](const char *nom, bool coche, bool actif) {
        auto *c = ctl<QCheckBox>(nom);
        const QSignalBlocker b(c);
        c->setChecked(coche);
        c->setEnabled(actif);
    };
    boite("DivXHDChk", q.hd, true);
    boite("Divx4KChk", q.en4K, q.possible4K);
    boite("DivxHDLightChk", q.hdLight, q.hd);
    boite("Divx4KLightChk", q.en4KLight, q.en4K);
    for (int i = 0; i < 4; ++i) {
        auto *r = ctl<QRadioButton>(u"Option5", i);
        const QSignalBlocker b(r);
        r->setEnabled(q.resolutionPossible(i + 1));
        // Inside an exclusive group the checked button cannot be unticked. Lifting the exclusivity
        // lets all four be clear when no resolution is to be shown.
        r->setAutoExclusive(false);
        r->setChecked(q.resolution == i + 1 && q.resolutionMontree());
        r->setAutoExclusive(true);
    }
    ctl<PictureBox>(u"Image7")->setPicture(Icone(q.image()));
    // The slider tells noteChangee only when its value moves. With an equal value the method is
    // called directly, so the two labels are written even when the mark has not changed.
    auto *s = ctl<QSlider>(u"Slider1");
    if (s->value() != q.note)
        s->setValue(q.note);
    else
        noteChangee(q.note);
}

// Takes the slider's mark into the model, held within 1 to 5. The labels are written for those
// marks only, which also keeps the Notes index in range.
void FenetreDivx::noteChangee(int note)
{
    m_qualite.note = std::clamp(note, 1, 5);
    auto *l1 = ctl<QLabel>(u"lblAq1");
    auto *l2 = ctl<QLabel>(u"lblAq2");
    if (note >= 1 && note <= 5) {
        l1->setText(QStringLiteral("%1/5").arg(note));
        l2->setText(QString::fromUtf8(Notes[note - 1]));
    }
    l1->adjustSize();
    l2->adjustSize();
    // The pair centred in its frame.
    const int cadre = ctl<QWidget>(u"FrameAq")->width();
    // The 6 is the gap between the labels. In a frame 330 wide with labels of 24 and 56, x is (330
    // - 24 - 6 - 56) / 2 = 122 and the second label starts at 152. The labels must have been
    // resized to their new text before this.
    const int x = (cadre - l1->width() - 6 - l2->width()) / 2;
    l1->move(x, l1->y());
    l2->move(x + l1->width() + 6, l2->y());
    l1->show();
    l2->show();
}

void FenetreDivx::langueChoisie(int index)
{
    if (index >= 0 && index < 4)
        Forms::setText(control(u"Frame3"), QString::fromUtf8(Langues[index]));
}

// Switches between two ways of naming the disc: the choices for discs 1 and 2, or one shared disc
// picked by title. The lists are emptied at each call; with `actif` false the label is emptied
// too, so an old title does not come back when the box is ticked again.
void FenetreDivx::multiTitres(bool actif)
{
    Forms::setEnabled(control(u"FrameN1"), !actif);
    for (int i = 0; i < 3; ++i) {
        Forms::setEnabled(control(u"Option1", i), !actif);
        Forms::setEnabled(control(u"Option2", i), !actif && ctl<QCheckBox>(u"Check1")->isChecked());
    }
    Forms::setEnabled(control(u"FrameN2"), !actif);
    Forms::setEnabled(control(u"Check1"), !actif);

    Forms::setText(control(u"Label5"), QStringLiteral(" Film(s) sur le DVD"));
    ctl<QComboBox>(u"DVDlist")->clear();
    auto *disques = ctl<QComboBox>(u"Combo1");
    // AffInfos may call this with the flag already set. Putting back the earlier value instead of
    // false keeps its own filling protected after the return.
    const bool avant = m_remplissage;
    m_remplissage = true;
    disques->clear();
    for (const char *n : {"FrameListe", "Combo1", "FrameActif", "DVDlabel", "Label5", "DVDlist"})
        Forms::setEnabled(control(n), actif);
    if (!actif) {
        Forms::setText(control(u"DVDlabel"), QString());
        m_remplissage = avant;
        return;
    }
    if (!m_ficheExiste)
        Forms::setText(control(u"DVDlabel"), QString());
    if (BaseFilms)
        disques->addItems(DisquesMultiTitres(*BaseFilms));
    // Adding items to an empty list selects the first one, which would suggest a disc nobody
    // chose. Index -1 and an empty text leave the choice open, and the disc in use is read from
    // DVDlabel.
    disques->setCurrentIndex(-1);
    disques->setEditText(QString());
    m_remplissage = avant;
    if (m_ficheExiste)
        ListeFilmsDuDisque();
}

// Works from DVDlabel, whether the title came from the record or from Combo1. The outcome goes
// into m_dvdAccepte: no title or no base gives false, a title with no film yet gives true as a new
// disc, and a disc with films depends on DisqueAccepte.
void FenetreDivx::ListeFilmsDuDisque()
{
    const QString disque = Basic::Trim(Forms::text(control(u"DVDlabel")));
    if (disque.isEmpty() || !BaseFilms) {
        m_dvdAccepte = false;
        ctl<QComboBox>(u"DVDlist")->clear();
        Forms::setText(control(u"Label5"), QStringLiteral(" Film(s) sur le DVD"));
        return;
    }
    m_dvdAccepte = true;
    const QStringList films = FilmsDuDisque(*BaseFilms, disque);
    auto *liste = ctl<QComboBox>(u"DVDlist");
    liste->clear();
    liste->addItems(films);
    if (films.isEmpty()) {
        Forms::setText(control(u"Label5"), QStringLiteral(" Film(s) sur le DVD"));
        return;
    }
    // A film already on a full disc keeps its place; any other film is refused.
    if (!DisqueAccepte(*BaseFilms, disque, TitreEnCours)) {
        m_dvdAccepte = false;
        if (!m_affichageInitial)
            Dialogues::MsgBox(QStringLiteral("DVD plein. 6 Films maximum !"), Dialogues::vbExclamation,
                              QStringLiteral("DVD Multi-titres"), this);
    }
    liste->setCurrentIndex(0);
    Forms::setText(control(u"Label5"),
                   Francais::Nombre(films.size(), QStringLiteral("film")) + QStringLiteral(" sur le DVD"));
}

// Without a file name the method returns at once and leaves colour and button as they were. Outer
// blanks and case are ignored, so `d:\films\` equals `D:\Films\`. A changed folder is written in
// blue, an unchanged one in dark red, the box's first colour.
void FenetreDivx::dossierChange()
{
    auto *d = ctl<QLineEdit>(u"Text5");
    if (Basic::Trim(Forms::text(control(u"Text4"))).isEmpty())
        return;
    const bool autre = Basic::Trim(d->text()).compare(Basic::Trim(m_dossierOrigine), Qt::CaseInsensitive) != 0;
    QPalette p = d->palette();
    p.setColor(QPalette::Text, autre ? QColor(0, 0, 128) : QColor(128, 0, 0));
    d->setPalette(p);
    auto *bouton = ctl<QWidget>(u"ChangePath");
    // Only a record that has a folder can hand it on to the others.
    bouton->setEnabled(autre && m_ficheExiste && !Basic::Trim(m_dossierOrigine).isEmpty() && BaseEnEcriture);
    bouton->setToolTip(autre ? QStringLiteral("Remplace le dossier du fichier pour tous les supports du dossier") : QString());
}

void FenetreDivx::choisitFichier()
{
    QString depart = RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, CleDossierTmp);
    // isDir() is false when the remembered folder is gone, for example on a removed drive, and the
    // search then starts from RepDivX. A cancelled dialog gives an empty path and nothing in the
    // window changes.
    if (depart.isEmpty() || !QFileInfo(Basic::CheminNatif(depart)).isDir())
        depart = RepDivX;
    const QString chemin = Dialogues::ChoisirFichierOuvrir(
        QStringLiteral("Recherche du fichier Vidéo"),
        QStringLiteral("Fichiers Vidéo (*.Avi,*.Mpeg,*.DivX,*.Dat,*.Mkv,*.Mpg,*.Mp4,*.M1v)|*.avi;*.mpeg;*.dat;*.divx;*.mkv;*.mpg;*.mp4;*.m1v|"
                       "Tous les fichiers (*.*)|*.*"),
        Basic::CheminNatif(depart), this);
    if (chemin.isEmpty())
        return;
    PrendFichier(chemin);
}

void FenetreDivx::PrendFichier(const QString &chemin)
{
    const QString natif = QDir::fromNativeSeparators(chemin);
    // Cuts the path after its last slash: "/films/a.mkv" has it at 6, so the name is "a.mkv" and
    // the folder "/films/", slash included. A bare name gives an empty folder.
    const int coupe = natif.lastIndexOf(QLatin1Char('/'));
    const QString nom = coupe < 0 ? natif : natif.mid(coupe + 1);
    QString dossier = coupe < 0 ? QString() : natif.left(coupe + 1);
    // The real folder is remembered, not the text DossierStocke makes of it for the record, since
    // the next search needs a path it can open.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, CleDossierTmp, dossier);
    // The name goes in before the folder: the folder's change runs dossierChange, which does
    // nothing while the name is blank.
    Forms::setText(control(u"Text4"), nom);
    ctl<QLineEdit>(u"Text4")->setToolTip(chemin);
    Forms::setText(control(u"Text5"), DossierStocke(dossier, RepDivX));
    const QFileInfo fi(natif);
    if (!fi.isFile()) {
        Dialogues::MsgBox(QStringLiteral("Impossible de déterminer la taille du fichier !\nVérifiez si le nom du fichier ne comporte "
                                         "pas de caractères spéciaux."),
                          Dialogues::vbCritical, QStringLiteral("Taille du fichier"), this);
    }
    Forms::setText(control(u"Text3"), TailleDuFichier(natif));
    m_sansFichier = false;
    int langue = choisi(*this, "Option3", 4, LangueVF);
    DevineDepuisNom(nom, m_qualite, langue);
    coche(*this, "Option3", langue);
    montreQualite();
    marquePresence(0);
    Forms::setEnabled(control(u"ButtonEx1", 2), true);
    dossierChange();
}

// Checks what the boxes hold now, not the stored record. With both blank there is nothing to look
// for, so the mark and the button are reset. With only one filled the search goes on, and isFile()
// refuses a bare folder, so a folder without a name is reported missing.
bool FenetreDivx::VerifieFichier()
{
    const QString dossier = Basic::Trim(Forms::text(control(u"Text5")));
    const QString nom = Basic::Trim(Forms::text(control(u"Text4")));
    if (dossier.isEmpty() && nom.isEmpty()) {
        marquePresence(-1);
        Forms::setEnabled(control(u"ButtonEx1", 2), false);
        return false;
    }
    Forms::setEnabled(control(u"ButtonEx1", 2), true);
    // The video-files folder token is resolved before looking.
    const bool present = QFileInfo(CheminDuFichier(dossier, nom, RepDivX)).isFile();
    if (!m_verifSilencieuse)
        Dialogues::MsgBox(present ? QStringLiteral("Le fichier est disponible !") : QStringLiteral("Le fichier est introuvable !"),
                          Dialogues::vbInformation, QStringLiteral("Vérification du fichier"), this);
    marquePresence(present ? 2 : 1);
    return present;
}

void FenetreDivx::verificationAuto(bool active)
{
    // Set before the check, so that switching the automatic mode on marks the file without a
    // message. Switching it off removes the mark and brings the manual button back.
    m_verifSilencieuse = active;
    Forms::setVisible(control(u"ButtonEx1", 2), !active);
    if (active)
        VerifieFichier();
    else
        marquePresence(-1);
}

void FenetreDivx::marquePresence(int etat)
{
    // -1 nothing checked, 0 a file just chosen, 1 missing, 2 present.
    auto *img = ctl<PictureBox>(u"ImgDivXChk");
    QStyle::StandardPixmap p = QStyle::SP_FileIcon;
    if (etat == 1)
        p = QStyle::SP_DialogCancelButton;
    else if (etat == 2)
        p = QStyle::SP_DialogApplyButton;
    img->setPicture(etat < 0 ? QPixmap() : style()->standardIcon(p).pixmap(24, 24));
    img->setToolTip(etat == 2 ? QStringLiteral("Le fichier est disponible") : etat == 1 ? QStringLiteral("Le fichier est introuvable") : QString());
    img->setProperty("presence", etat);
}

FicheDivx FenetreDivx::LitFiche() const
{
    // Starts from the stored record, read again, so whatever the window has no control for keeps
    // its value. TitreEnCours, not a box, gives the title.
    const auto lue = BaseFilms ? LitDivx(*BaseFilms, TitreEnCours) : std::nullopt;
    FicheDivx f = lue ? *lue : FicheDivx::Nouvelle(TitreEnCours);
    f.titre = Basic::Trim(TitreEnCours);
    f.fichier = Basic::Trim(Forms::text(control(u"Text4")));
    f.dossier = Basic::Trim(Forms::text(control(u"Text5")));
    f.taille = Basic::Trim(Forms::text(control(u"Text3")));
    f.divers = Basic::Trim(Forms::text(control(u"Text2")));
    f.achat = Basic::Trim(Forms::text(control(u"Text1")));
    f.nbCd = ctl<QCheckBox>(u"Check1")->isChecked() ? 2 : 1;
    f.disque1 = choisi(*this, "Option1", 3, DisqueCD650);
    f.disque2 = choisi(*this, "Option2", 3, DisqueCD650);
    // The multi-title disc replaces the first disc's choice read just above, so the order matters.
    // Otherwise the title is emptied, so that a film taken off such a disc no longer names it.
    if (ctl<QCheckBox>(u"Check2")->isChecked()) {
        f.disque1 = DisqueMultiTitre;
        f.titreDvd = Basic::Trim(Forms::text(control(u"DVDlabel")));
    } else {
        f.titreDvd.clear();
    }
    f.langue = choisi(*this, "Option3", 4, LangueVF);
    // A disabled box can still be ticked; requiring both keeps the mark off a film that does not
    // allow it.
    f.repaint = ctl<QCheckBox>(u"RepaintCHK")->isEnabled() && ctl<QCheckBox>(u"RepaintCHK")->isChecked();
    f.qualite = m_qualite;
    return f;
}

// An empty date is accepted, a text that DateAchat cannot read is not. In that case, and when
// EnregistreDivx reports no save, the window stays open with the user's entries.
void FenetreDivx::valide()
{
    const FicheDivx f = LitFiche();
    const QString achat = f.achat;
    if (!achat.isEmpty() && !DateAchat(achat)) {
        Dialogues::MsgBox(QStringLiteral("La date d'achat « %1 » n'est pas une date : tapez-la jj/mm/aaaa, ou le mois et "
                                         "l'année (Décembre 2026).")
                              .arg(achat),
                          Dialogues::vbExclamation, QStringLiteral("Date d'achat"), this);
        return;
    }
    if (EnregistreDivx(f, this).enregistre)
        unload();
}

void FenetreDivx::boutonPropre(int index)
{
    if (index == 2) {
        // A check asked for by hand answers with a message, so the silent mode is lifted for this
        // one call and then put back. Indexes other than 2 do nothing here.
        const bool silencieuse = m_verifSilencieuse;
        m_verifSilencieuse = false;
        VerifieFichier();
        m_verifSilencieuse = silencieuse;
    }
}

void FenetreDivx::Enregistre()
{
    // Registers the window under its name with the way to open it. Each opening builds a new
    // FenetreDivx that lives only for the showModal call, so its members carry nothing over to the
    // next opening.
    EnregistreFenetre(QStringLiteral("FrmDivx"), [] { FenetreDivx().showModal(); });
}

} // namespace Videotheque::supports
