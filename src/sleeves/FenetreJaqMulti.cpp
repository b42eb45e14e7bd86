/*
 * Runs the sleeve window for several films in its three genres: tape, disc, and disc with up to
 * twelve titles. Form_Load() fills the list, then reads the stored settings into the shared array
 * Videotheque::CouleursJaquette, which the controls edit and SauveInfosJaquette() writes back. For
 * a drawing, etat() gathers the controls, fields and shared values into one snapshot, and
 * dessine() hands it to the genre's drawing function, for the preview as for paper. Nothing is
 * drawn before Form_Activate() clears m_chargement.
 */
#include "FenetreJaqMulti.h"

#include "ArticlesTitres.h"
#include "Base.h"
#include "Basic.h"
#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "FenetreJaqDbl.h"
#include "FenetreJaquette.h"
#include "Forms.h"
#include "JaqDblFilms.h"
#include "JaqMultiCouleurs.h"
#include "JaqMultiDessin.h"
#include "JaqMultiFilms.h"
#include "ListeTitres.h"
#include "NewFen.h"
#include "Ouvreurs.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "Sortie.h"
#include "SortieImpression.h"
#include "Surface.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>

using namespace Forms;

namespace Jaquettes {

namespace {

constexpr int P = ConfigOutils::P;
// Positions and sizes are design units, divided by P to get pixels. HautBas is the strip kept for
// the bottom panel, so the gradient bar, which starts at 450, is 9450 - 900 - 450 = 8100 high.
constexpr int Largeur = 12000, Hauteur = 9450, HautBas = 900;
constexpr int LargApercu = 4815, HautApercu = 3435;
// Left edge of the right panel; its width follows from it as 12000 - 5460 - 120 = 6420.
constexpr int Panneau = 5460;
constexpr QRgb RougeBouton = qRgb(150, 0, 0), BleuTexte = qRgb(0, 0, 160);
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr FontSpec Normal{"MS Sans Serif", 8.25};

// A swatch with its label inside a frame.
#define NUANCIER(i, texte, x, y, cadre, indexCadre)                                                                     \
    {Kind::Label, "Label2", i, x, (y) + 30, 1900, 255, texte, Normal,                                                   \
     {.container = cadre, .style = Style::Transparent, .containerIndex = indexCadre}},                                  \
    {Kind::Ribbon, "SSRibbon1", i, (x) + 2040, y, 420, 300, nullptr, {}, {.container = cadre, .containerIndex = indexCadre}}

// A pair of placements "en haut" / "en bas" at the top of a side's frame.
#define PLACEMENTS(nom, indexCadre)                                                                                     \
    {Kind::OptionButton, nom, 0, 120, 270, 1200, 255, "en haut", Normal, {.container = "Frame1", .containerIndex = indexCadre}}, \
    {Kind::OptionButton, nom, 1, 1440, 270, 1200, 255, "en bas", Normal, {.container = "Frame1", .containerIndex = indexCadre}}

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, Hauteur - HautBas - 450, "Impression de la jaquette multi-titres", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = qRgb(75, 112, 167)}},
    {Kind::PictureBox, "Picture1", -1, 480, 540, LargApercu, HautApercu, nullptr, {}, {.back = qRgb(255, 255, 255),
     .tooltip = "Faites glisser un titre de la liste sur la place de son choix"}},
    // Left column, under the preview.
    {Kind::Frame, "SSFrame7", -1, 480, 4050, LargApercu, 1500, "Films", Gras},
    {Kind::ListBox, "List1", -1, 120, 240, 4170, 1140, nullptr, Normal, {.container = "SSFrame7",
     .tooltip = "Faites glisser un titre sur l'aperçu pour le placer"}},
    {Kind::CommandButton, "UpDown2", 0, 4380, 240, 330, 555, "▲", Normal, {.container = "SSFrame7", .tooltip = "Monte le titre choisi"}},
    {Kind::CommandButton, "UpDown2", 1, 4380, 825, 330, 555, "▼", Normal, {.container = "SSFrame7", .tooltip = "Descend le titre choisi"}},
    {Kind::Frame, "Frame8", -1, 480, 5640, 2700, 1170, "Imprimante", Gras},
    {Kind::CommandButton, "Command3", -1, 120, 240, 1200, 330, "Imprimantes", Normal, {.container = "Frame8"}},
    {Kind::Label, "Label1", -1, 120, 620, 2460, 255, nullptr, Normal, {.fore = BleuTexte, .container = "Frame8", .style = Style::Transparent}},
    {Kind::CheckBox, "Check3", -1, 120, 870, 2460, 255, "Impression Noir et blanc", Normal, {.container = "Frame8"}},
    {Kind::Frame, "Frame4", -1, 3270, 5640, 2025, 1170, "Police des Titres", Gras},
    {Kind::CommandButton, "Command5", -1, 120, 240, 1000, 330, "Polices", Normal, {.container = "Frame4"}},
    {Kind::Label, "Label4", -1, 120, 660, 1800, 390, "Arial", {"Arial", 9.75}, {.fore = BleuTexte, .container = "Frame4", .style = Style::Transparent}},
    {Kind::Frame, "Frame5", -1, 480, 6900, LargApercu, 960, "Type de jaquette", Gras},
    {Kind::OptionButton, "Option2", 0, 120, 270, 2200, 255, "Grand boîtier", Normal, {.container = "Frame5"}},
    {Kind::OptionButton, "Option2", 1, 2400, 270, 2200, 255, "Boîtier moyen", Normal, {.container = "Frame5"}},
    {Kind::OptionButton, "Option2", 2, 120, 600, 2200, 255, "Petit boîtier", Normal, {.container = "Frame5"}},
    {Kind::OptionButton, "Option2", 3, 2400, 600, 2200, 255, "Personnalisée", Normal, {.container = "Frame5"}},
    // Right panel: the case format or the tape's options, the colours, the save button.
    {Kind::Panel3D, "SSPanel2", -1, Panneau, 540, Largeur - Panneau - 120, 7920},
    {Kind::Frame, "Frame9", -1, 120, 60, 6180, 600, "Format d'impression pour les boîtiers", Gras, {.container = "SSPanel2"}},
    {Kind::OptionButton, "Option7", 0, 120, 270, 1200, 255, "DVD", Normal, {.container = "Frame9"}},
    {Kind::OptionButton, "Option7", 1, 1440, 270, 1400, 255, "DVD Slim", Normal, {.container = "Frame9"}},
    {Kind::OptionButton, "Option7", 2, 2960, 270, 1300, 255, "Blu-Ray", Normal, {.container = "Frame9"}},
    {Kind::OptionButton, "Option7", 3, 4380, 270, 1600, 255, "Blu-Ray Slim", Normal, {.container = "Frame9"}},
    {Kind::Frame, "Frame10", -1, 120, 60, 2700, 900, "Divers", Gras, {.container = "SSPanel2"}},
    {Kind::CheckBox, "Check1", -1, 120, 270, 2460, 255, "Imprimer n° K7", Normal, {.container = "Frame10"}},
    {Kind::CheckBox, "Check2", -1, 120, 570, 2460, 255, "Imprimer Infos support", Normal, {.container = "Frame10"}},
    {Kind::Frame, "Frame11", -1, 2940, 60, 3360, 900, "Image centre", Gras, {.container = "SSPanel2"}},
    {Kind::OptionButton, "Option6", 0, 120, 270, 1500, 255, "Bobine", Normal, {.container = "Frame11"}},
    {Kind::OptionButton, "Option6", 1, 1740, 270, 1500, 255, "Clap", Normal, {.container = "Frame11"}},
    {Kind::OptionButton, "Option6", 2, 120, 570, 1500, 255, "Camera", Normal, {.container = "Frame11"}},
    {Kind::OptionButton, "Option6", 3, 1740, 570, 1500, 255, "Aucune", Normal, {.container = "Frame11"}},
    {Kind::Frame, "SSFrame2", 0, 120, 1020, 6180, 2520, "Couleur des Cadres", Gras, {.container = "SSPanel2"}},
    NUANCIER(0, "Titres verticaux", 120, 270, "SSFrame2", 0),
    {Kind::Frame, "Frame1", 0, 120, 660, 2940, 1740, "Film à Gauche", Gras, {.container = "SSFrame2", .containerIndex = 0}},
    PLACEMENTS("Option1", 0),
    NUANCIER(1, "Titre", 120, 690, "Frame1", 0),
    NUANCIER(2, "Fiche", 120, 1110, "Frame1", 0),
    {Kind::Frame, "Frame1", 1, 3120, 660, 2940, 1740, "Film à Droite", Gras, {.container = "SSFrame2", .containerIndex = 0}},
    PLACEMENTS("Option3", 1),
    NUANCIER(3, "Titre", 120, 690, "Frame1", 1),
    NUANCIER(4, "Fiche", 120, 1110, "Frame1", 1),
    {Kind::Frame, "SSFrame2", 1, 120, 3600, 6180, 3000, "Couleur des Textes", Gras, {.container = "SSPanel2"}},
    NUANCIER(5, "Titres verticaux", 120, 270, "SSFrame2", 1),
    {Kind::Label, "Label2", 10, 3240, 300, 2280, 255, "Utilisateur / Infos DVD", Normal,
     {.container = "SSFrame2", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Ribbon, "SSRibbon1", 10, 5640, 270, 420, 300, nullptr, {}, {.container = "SSFrame2", .containerIndex = 1}},
    {Kind::Frame, "Frame1", 2, 120, 660, 2940, 2160, "Film à Gauche", Gras, {.container = "SSFrame2", .containerIndex = 1}},
    PLACEMENTS("Option4", 2),
    NUANCIER(6, "Titre horizontal", 120, 690, "Frame1", 2),
    NUANCIER(7, "Rubrique fiche", 120, 1110, "Frame1", 2),
    NUANCIER(8, "Données fiche", 120, 1530, "Frame1", 2),
    {Kind::Frame, "Frame1", 3, 3120, 660, 2940, 2160, "Film à Droite", Gras, {.container = "SSFrame2", .containerIndex = 1}},
    PLACEMENTS("Option5", 3),
    NUANCIER(9, "Titre horizontal", 120, 690, "Frame1", 3),
    NUANCIER(11, "Rubrique fiche", 120, 1110, "Frame1", 3),
    NUANCIER(12, "Données fiche", 120, 1530, "Frame1", 3),
    {Kind::CommandButton, "Command4", -1, 120, 6720, 6180, 420, "Sauvegarder la configuration", Gras, {.container = "SSPanel2"}},
    {Kind::Frame, "Frame7", -1, 120, 7260, 2940, 600, "% de réduction", Gras, {.container = "SSPanel2"}},
    {Kind::UpDown, "UpDown1", -1, 120, 240, 700, 300, nullptr, Normal, {.enabled = false, .container = "Frame7", .min = 50, .max = 100, .value = 100}},
    {Kind::Label, "Label3", -1, 900, 270, 500, 255, "100", Normal, {.container = "Frame7", .style = Style::Transparent}},
    {Kind::Frame, "Frame12", -1, 3240, 7260, 3060, 600, "Épaisseur du trait", Gras, {.container = "SSPanel2"}},
    {Kind::UpDown, "UpDown3", -1, 120, 240, 700, 300, nullptr, Normal, {.container = "Frame12", .min = 1, .max = 15, .value = 1}},
    {Kind::Label, "Label5", -1, 900, 270, 150, 255, "1", Normal, {.visible = false, .container = "Frame12", .style = Style::Transparent}},
    {Kind::Label, "Label6", -1, 900, 270, 500, 255, "Pt", Normal, {.container = "Frame12", .style = Style::Transparent}},
    // The many-film window's decoration, shown by that window alone.
    {Kind::PictureBox, "Image3", -1, 1860, 7230, 2700, 600, nullptr, {}, {.visible = false, .container = "SSPanel2"}},
    {Kind::PictureBox, "Image4", 0, 900, 7290, 480, 480, nullptr, {}, {.visible = false, .container = "SSPanel2"}},
    {Kind::PictureBox, "Image4", 1, 5040, 7290, 480, 480, nullptr, {}, {.visible = false, .container = "SSPanel2"}},
    // Bottom panel.
    {Kind::Panel3D, "SSPanel3", -1, 0, Hauteur - HautBas, Largeur, HautBas},
    {Kind::CheckBox, "Check5", -1, 600, 300, 3600, 255, "Ignorer l'année dans le titre", Gras,
     {.visible = false, .container = "SSPanel3", .style = Style::Transparent}},
    {Kind::PictureButton, "ButtonEx1", 0, Largeur - 2940, 225, 1320, 450, "Imprimer", Gras,
     {.fore = RougeBouton, .container = "SSPanel3", .tooltip = "Imprimer la jaquette"}},
    {Kind::PictureButton, "ButtonEx1", 1, Largeur - 1500, 225, 1320, 450, "Annuler", Gras,
     {.fore = RougeBouton, .container = "SSPanel3", .style = Style::Cancel, .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
#undef NUANCIER
#undef PLACEMENTS

// One table serves the three genres, so it holds controls that exclude each other: Frame9 for
// discs and Frame10 for the tape both sit at 120, 60 in SSPanel2. Form_Load() shows one and hides
// the other, and a control added there must follow the same split.
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / P), Propres);

// This setting is kept under the general key CleReglages and not under a genre's key, so the disc
// windows share it.
const QString AnneeTitre = QStringLiteral("JaquetteAnneeTitre");
// Print size in percent for the Option2 button of the same index. The last one, the custom size,
// starts at 100 and is the only one the user can then change.
constexpr int Pourcentages[] = {100, 96, 92, 100};

// The genre left out of the returns breaks to the last line, which gives the function a result on
// every path. CleDe() is built the same way.
const char *NomFenetre(GenreJaqMulti genre)
{
    switch (genre) {
    case GenreJaqMulti::CassetteTroisQuatre:
        return "frmjaqtri";
    case GenreJaqMulti::DisqueMulti:
        return "frmjaqbrmulti";
    case GenreJaqMulti::DisqueTroisQuatre:
        break;
    }
    return "frmjaqdvdtri";
}

// Loading and saving both take their key from here, so they stay on the same settings and one
// genre does not overwrite another's.
const RegistreVideotheque::Cle &CleDe(GenreJaqMulti genre)
{
    switch (genre) {
    case GenreJaqMulti::CassetteTroisQuatre:
        return RegistreVideotheque::CleJaquetteTroisQuatre;
    case GenreJaqMulti::DisqueMulti:
        return RegistreVideotheque::CleJaquetteBRMulti;
    case GenreJaqMulti::DisqueTroisQuatre:
        break;
    }
    return RegistreVideotheque::CleJaquetteDVDTroisQuatre;
}

// The settings the window keeps: 0 to 18 and 20 to 30, and the case format 31 on a disc.
QList<int> NumerosReglages(bool disque)
{
    // The order is ascending and InitJaquette() depends on it: the case size must be read before
    // the percent, which is accepted only for the custom size. A disc gets 31 numbers, the tape
    // 30.
    QList<int> n;
    for (int i = 0; i <= (disque ? 31 : 30); ++i)
        if (i != 19)
            n << i;
    return n;
}

// For example, setting 7 is stored under the name "Jaquette7".
QString NomReglage(int n) { return QStringLiteral("Jaquette") + QString::number(n); }

// The cast drops any fractional part.
qint64 Nombre(const QString &texte) { return static_cast<qint64>(Basic::Val(texte)); }

// Numbers accepted here are stored as colours within the 24-bit range; the others are options with
// their own handling in InitJaquette(), or the font name at 18.
bool EstCouleur(int n) { return (n >= 0 && n <= 12) || (n >= 20 && n <= 29); }

} // namespace

// On a disc, `code` carries both the medium and the custom flag: 2 gives type 2, "DVDHD" and
// support 6, while 101 gives the same type with the custom flag set. On a tape the code is
// ignored, and a "*" in entry 0 of the chosen titles marks a custom sleeve.
FenetreJaqMulti::FenetreJaqMulti(GenreJaqMulti genre, qint16 code)
    : Form({NomFenetre(genre), "Impression jaquette multi-titres", Largeur, Hauteur}, Table), m_genre(genre)
{
    if (disque()) {
        m_bPerso = code >= 100;
        // The clamp keeps the type within 1 to 3 for an unexpected code: 0 becomes 1 and 7 becomes
        // 3. Custom codes start at 100, which gives type 1.
        m_iType = std::clamp<int>(code >= 100 ? code - 99 : code, 1, 3);
        m_sSupport = m_iType == 2 ? QStringLiteral("DVDHD") : m_iType == 3 ? QStringLiteral("Blu-Ray") : QStringLiteral("DVD");
        m_iSupport = m_iType + 4;
    } else {
        m_bPerso = Videotheque::TitresChoisis[0] == QLatin1String("*");
        m_iSupport = 0;
    }
    relieControles();
}

// The choice of signal matters. Qt emits clicked() for a user's action but not for setChecked(),
// whereas toggled() and valueChanged() also fire when code changes the value. Code that sets a
// control must therefore either call the matching choisit... method itself or block the signal, as
// InitJaquette() and choisitTaille() do.
void FenetreJaqMulti::relieControles()
{
    // The inner handler keeps the pointer `nom` and not a copy of the text, so callers must pass a
    // string literal or another text that lasts as long as the window.
    auto coche = [this](const char *nom, int slot, bool redessine) {
        connect(ctl<QCheckBox>(QString::fromLatin1(nom)), &QCheckBox::clicked, this, [this, nom, slot, redessine] {
            Videotheque::CouleursJaquette[size_t(slot)] = ctl<QCheckBox>(QString::fromLatin1(nom))->isChecked() ? 1 : 0;
            if (redessine)
                ImprimJaquette();
        });
    };
    coche("Check1", SlotJaqMulti::NumeroK7, true);
    coche("Check2", SlotJaqMulti::InfosSupport, true);
    // Black and white causes no redraw of the preview; ImprimeEtFerme() reads it when the sheet is
    // printed.
    coche("Check3", SlotJaqMulti::NoirEtBlanc, false);
    // This box is written to the registry at once, without waiting for the save button, because it
    // is not one of the numbered settings SauveInfosJaquette() goes through.
    connect(ctl<QCheckBox>(u"Check5"), &QCheckBox::clicked, this, [this](bool on) {
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, AnneeTitre, on ? QStringLiteral("1") : QStringLiteral("0"));
        ImprimJaquette();
    });
    for (int i = 0; i < 4; ++i) {
        connect(ctl<QRadioButton>(u"Option2", i), &QRadioButton::clicked, this, [this, i] { choisitTaille(i); });
        connect(ctl<QRadioButton>(u"Option6", i), &QRadioButton::clicked, this, [this, i] {
            choisitCentre(i);
            ImprimJaquette();
        });
        // A change of option fires toggled() twice, once for the button going off and once for the
        // one coming on; only the second is acted on.
        connect(ctl<QRadioButton>(u"Option7", i), &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            choisitBoitier(i);
            ImprimJaquette();
        });
    }
    for (int i = 0; i < 2; ++i) {
        // Both directions are connected, so the placement can be changed from the frame colours or
        // from the text colours: Option1 pairs with Option4 on the left, Option3 with Option5 on
        // the right.
        placeCote("Option1", "Option4", i);
        placeCote("Option4", "Option1", i);
        placeCote("Option3", "Option5", i);
        placeCote("Option5", "Option3", i);
    }
    auto *pourcent = ctl<QSpinBox>(u"UpDown1");
    pourcent->setSingleStep(2);
    // InitJaquette() relies on this handler: when it sets a stored custom percent, the label and
    // the slot are filled from here.
    connect(pourcent, &QSpinBox::valueChanged, this, [this](int v) {
        Forms::setText(control(u"Label3"), QString::number(v));
        Videotheque::CouleursJaquette[SlotJaqMulti::Pourcent] = v;
    });
    connect(ctl<QSpinBox>(u"UpDown3"), &QSpinBox::valueChanged, this, [this](int v) {
        Videotheque::TraitJaquette = static_cast<qint16>(v);
        AfficheTraitJaquette(*this);
    });
    // A swatch number is not a slot number. The placement chosen on each side decides which colour
    // a swatch stands for, so the slot is worked out at the time of the click and checked against
    // the array's size before use.
    onClick("SSRibbon1", [this](int i) {
        const auto *gauche = ctl<QRadioButton>(u"Option1", 0), *droite = ctl<QRadioButton>(u"Option3", 0);
        const int slot = SlotNuancier(i, gauche->isChecked(), droite->isChecked());
        if (slot >= 0 && slot < Videotheque::NbCouleursJaquette)
            ChoisitCouleurJaquette(*this, i, Videotheque::CouleursJaquette[size_t(slot)]);
        ImprimJaquette();
    });
    onClick("Command3", [this](int) { ChoisitImprimanteJaquette(*this); });
    // The settings are written first, as the argument is evaluated before the call; the
    // confirmation then receives the outcome.
    onClick("Command4", [this](int) { ConfirmeSauvegardeJaquette(*this, SauveInfosJaquette()); });
    onClick("Command5", [this](int) {
        if (ChoisitPoliceJaquette(*this))
            ImprimJaquette();
    });
    // Index 0 is the up arrow, index 1 the down arrow.
    onClick("UpDown2", [this](int i) { i == 0 ? monte() : descend(); });
    onClick("ButtonEx1", [this](int i) {
        Videotheque::Bruitage(6);
        if (i == 0)
            ImprimeEtFerme();
        else
            unload();
    });
    BrancheDepot(*ctl<QListWidget>(u"List1"), *control(u"Picture1"), *this);
}

// The two frames of a side show the same placement; the swatches follow it.
void FenetreJaqMulti::placeCote(const char *nom, const char *jumeau, int i)
{
    // Checking the twin fires its own handler, which comes back to this button, finds it already
    // checked and stops there, so the pair does not loop. The swatches are refreshed afterwards,
    // when both frames agree.
    connect(ctl<QRadioButton>(QString::fromLatin1(nom), i), &QRadioButton::toggled, this, [this, jumeau, i](bool on) {
        if (!on)
            return;
        auto *autre = ctl<QRadioButton>(QString::fromLatin1(jumeau), i);
        if (!autre->isChecked())
            autre->setChecked(true);
        AfficheCouleur();
    });
}

// The order counts. The flag goes up first, so that controls set during loading draw nothing; the
// films come before the settings, because chargeFilms() resets the centre image that
// InitJaquette() then restores. The hourglass set here stays until Form_Activate().
void FenetreJaqMulti::Form_Load()
{
    Editions::Sablier(Editions::SablierActif);
    m_chargement = true;
    if (disque()) {
        // m_sSupport was set by the constructor, so a Blu-Ray window is titled "Impression
        // jaquette Blu-Ray multi-titres".
        setCaption(QStringLiteral("Impression jaquette ") + m_sSupport + QStringLiteral(" multi-titres"));
        Forms::setText(control(u"Label2", 10), QStringLiteral("Utilisateur / Infos ") + m_sSupport);
    } else {
        Forms::setText(control(u"Label2", 10), QStringLiteral("Utilisateur / Infos k7"));
    }
    // The disc windows keep the tape's options hidden, loaded and saved; the tape has no
    // case format and no year box.
    for (const char16_t *cadre : {u"Frame10", u"Frame11", u"Frame5", u"Frame7", u"Frame12"})
        Forms::setVisible(control(cadre), !disque());
    Forms::setVisible(control(u"Frame9"), disque());
    Videotheque::ImpressionJaquette = false;
    // Created here and kept until Form_Unload() resets it.
    m_vSignet.emplace();
    Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    Forms::setText(control(u"Label1"), Videotheque::impression::NomImprimanteAffiche());
    // Both sides start at "en haut".
    ctl<QRadioButton>(u"Option1", 0)->setChecked(true);
    // These two calls can fire the placement handlers, which colour the swatches before the
    // settings are read; InitJaquette() colours them again with the right values.
    ctl<QRadioButton>(u"Option3", 0)->setChecked(true);
    chargeFilms();
    InitJaquette();
}

// Without a film database the titles are listed as they are, with no check and no new search for
// years.
void FenetreJaqMulti::chargeFilms()
{
    // The last argument is the most titles the genre takes: 12 for the many-film disc, 4 for the
    // two others.
    QStringList titres = TitresChoisisDe(Videotheque::TitresChoisis, m_genre == GenreJaqMulti::DisqueMulti ? 12 : 4);
    if (Videotheque::BaseFilms) {
        // A title the film table does not hold has no record to print: it is left out rather
        // than drawn with another film's data.
        const QStringList absents = TitresAbsents(*Videotheque::BaseFilms, titres);
        // The loop runs over a separate list, so removing from `titres` inside it does not disturb
        // the iteration. removeAll() also takes out a title chosen twice.
        for (const QString &t : absents) {
            titres.removeAll(t);
            Dialogues::MsgBox(QStringLiteral("Le film '") + Videotheque::ArticleDevant(t)
                                  + QStringLiteral("' n'est pas dans la base de données : il ne figure pas sur la jaquette."),
                              Dialogues::vbExclamation, caption(), this);
        }
        m_anneeVisible = false;
        for (const QString &t : std::as_const(titres))
            m_anneeVisible = m_anneeVisible || TitreAvecAnnee(*Videotheque::BaseFilms, t);
    }
    // The box is offered only where it has an effect: on a disc, and when at least one title
    // carries its year.
    Forms::setVisible(control(u"Check5"), disque() && m_anneeVisible);
    remplitListe(titres, 0);
    // Counted after the absent titles are removed: four chosen titles with one unknown to the
    // database give 3, and the left "en bas" options are then disabled.
    m_iNbFilms = static_cast<int>(titres.size());
    // With three films the left half holds one film: its "en bas" colours have no film.
    const bool basGauche = m_iNbFilms >= 4;
    Forms::setEnabled(control(u"Option1", 1), basGauche);
    Forms::setEnabled(control(u"Option4", 1), basGauche);
    // Index 3 is "Aucune", no centre image, until InitJaquette() applies the stored choice.
    m_centre = 3;
}

// Turns the stored texts into control states and slots, replacing a value out of range by a usable
// one. Controls whose signal does not fire from code are followed by a direct call to their
// choisit... method.
void FenetreJaqMulti::InitJaquette()
{
    const RegistreVideotheque::Cle &cle = CleDe(m_genre);
    auto &cases = Videotheque::CouleursJaquette;
    cases.fill(0); // nothing another sleeve window left is saved with these settings
    // Setting 18 is the only one that is text, which is why the loop below skips it. An empty
    // value falls back to Arial.
    const QString police = Basic::Trim(RegistreVideotheque::LitValeur(cle, NomReglage(18)));
    Videotheque::PoliceJaquette = police.isEmpty() ? QStringLiteral("Arial") : police;
    AffichePoliceJaquette(*this);
    {
        // With the signal live, the clamped value would be written back to TraitJaquette. Blocked,
        // a thickness of 0 shows as 1 and the shared value stays as it was; etat() applies the
        // same clamp for the drawing.
        const QSignalBlocker calme(ctl<QSpinBox>(u"UpDown3"));
        ctl<QSpinBox>(u"UpDown3")->setValue(std::clamp<int>(Videotheque::TraitJaquette, 1, 15));
    }
    AfficheTraitJaquette(*this);
    // The result indexes groups of four option buttons, so a stored 7 or -1 becomes 0, the first
    // option.
    auto choix = [](qint64 v) { return v >= 0 && v <= 3 ? static_cast<int>(v) : 0; };
    for (const int n : NumerosReglages(disque())) {
        if (n == 18)
            continue;
        const qint64 v = Nombre(RegistreVideotheque::LitValeur(cle, NomReglage(n)));
        if (EstCouleur(n)) {
            // A colour holds three bytes; a value outside 0 to 0xFFFFFF is replaced by 0, black.
            cases[size_t(n)] = v >= 0 && v <= 0xFFFFFF ? v : 0;
        } else if (n == SlotJaqMulti::TailleBoitier) {
            const int i = choix(v);
            ctl<QRadioButton>(u"Option2", i)->setChecked(true);
            // setChecked() does not emit clicked(), so the size is applied by hand. This also sets
            // the percent to the size's own figure: for the custom size it is 100 until the stored
            // percent replaces it, and a stored 100, which changes nothing and fires no signal, is
            // already in place.
            choisitTaille(i);
        } else if (n == SlotJaqMulti::Pourcent) {
            // Only the custom size keeps a percent of its own, within the up-down's range.
            if (cases[SlotJaqMulti::TailleBoitier] == 3 && v >= 50 && v <= 100)
                ctl<QSpinBox>(u"UpDown1")->setValue(static_cast<int>(v));
        } else if (n == SlotJaqMulti::NoirEtBlanc) {
            cases[size_t(n)] = v == 1 ? 1 : 0;
            ctl<QCheckBox>(u"Check3")->setChecked(v == 1);
        } else if (n == SlotJaqMulti::NumeroK7 || n == SlotJaqMulti::InfosSupport) {
            // A custom sleeve prints neither: its box stays off and disabled, the stored
            // value is kept for the next save.
            cases[size_t(n)] = v == 1 ? 1 : 0;
            // On a custom disc only the K7 number is without purpose; on a custom tape the support
            // information is too. etat() repeats the rule for the drawing.
            const bool sansObjet = m_bPerso && (n == SlotJaqMulti::NumeroK7 || !disque());
            auto *box = ctl<QCheckBox>(n == SlotJaqMulti::NumeroK7 ? u"Check1" : u"Check2");
            box->setEnabled(!sansObjet);
            box->setChecked(!sansObjet && v == 1);
        } else if (n == SlotJaqMulti::ImageCentre) {
            const int i = choix(v);
            ctl<QRadioButton>(u"Option6", i)->setChecked(true);
            choisitCentre(i);
        } else if (n == SlotJaqMulti::Boitier) {
            const int i = choix(v);
            // Option7 listens to toggled(), which setChecked() does fire; blocking it leaves the
            // single direct call below to record the choice.
            const QSignalBlocker calme(ctl<QRadioButton>(u"Option7", i));
            ctl<QRadioButton>(u"Option7", i)->setChecked(true);
            choisitBoitier(i);
        }
    }
    ctl<QRadioButton>(u"Option1", 0)->setChecked(true);
    // Needed even though the placements are set: checking a button that is already checked fires
    // nothing, and the swatches would keep the colours from before the loading.
    AfficheCouleur();
    {
        const QSignalBlocker calme(ctl<QCheckBox>(u"Check5"));
        ctl<QCheckBox>(u"Check5")->setChecked(Basic::Val(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, AnneeTitre)) != 0);
    }
    // During Form_Load() this call returns at once because m_chargement is set; the first drawing
    // comes from Form_Activate().
    ImprimJaquette();
}

// Writes the same numbers InitJaquette() reads, under the same names. The percent comes from its
// label, the font from its shared text and the rest from the slots. The result is true only if
// every write succeeded.
bool FenetreJaqMulti::SauveInfosJaquette()
{
    const RegistreVideotheque::Cle &cle = CleDe(m_genre);
    bool ecrit = true;
    for (const int n : NumerosReglages(disque())) {
        QString texte;
        if (n == SlotJaqMulti::Pourcent)
            texte = Forms::text(control(u"Label3"));
        else if (n == 18)
            texte = Videotheque::PoliceJaquette;
        else
            texte = QString::number(Videotheque::CouleursJaquette[size_t(n)]);
        // EcritValeur() stands on the left of && so that it is still called after an earlier
        // failure; with `ecrit` first, one refused setting would stop the remaining ones from
        // being written.
        ecrit = RegistreVideotheque::EcritValeur(cle, NomReglage(n), texte) == 0 && ecrit;
    }
    return ecrit;
}

// Shows in each swatch the colour of the slot it stands for under the current placements. It must
// be called after any change of placement or of the slots.
void FenetreJaqMulti::AfficheCouleur()
{
    const bool gauche = ctl<QRadioButton>(u"Option1", 0)->isChecked();
    const bool droite = ctl<QRadioButton>(u"Option3", 0)->isChecked();
    for (int i = 0; i < NbNuanciers; ++i)
        ctl<Ribbon>(u"SSRibbon1", i)
            ->setColour(Surface::couleurWindows(Videotheque::CouleursJaquette[size_t(SlotNuancier(i, gauche, droite))]));
}

// Stores the colour only; neither the swatch nor the preview is refreshed here.
void FenetreJaqMulti::SauveInfosCouleur(int nuancier, qint64 couleur)
{
    const int slot = SlotNuancier(nuancier, ctl<QRadioButton>(u"Option1", 0)->isChecked(),
                                  ctl<QRadioButton>(u"Option3", 0)->isChecked());
    if (slot >= 0)
        Videotheque::CouleursJaquette[size_t(slot)] = couleur;
}

// The index must be 0 to 3, as it reads Pourcentages without a check. Size 1, for instance, greys
// the up-down, sets it to 96, and puts 96 in the percent slot and in Label3, from where etat() and
// the save read it.
void FenetreJaqMulti::choisitTaille(int i)
{
    auto *pourcent = ctl<QSpinBox>(u"UpDown1");
    pourcent->setEnabled(i == 3);
    {
        // The signal is blocked because the slot and the label are written below in any case. The
        // signal alone would not be enough: going from size 0 to size 3 keeps the value at 100 and
        // fires nothing.
        const QSignalBlocker calme(pourcent);
        pourcent->setValue(Pourcentages[i]);
    }
    Videotheque::CouleursJaquette[SlotJaqMulti::TailleBoitier] = i;
    Videotheque::CouleursJaquette[SlotJaqMulti::Pourcent] = Pourcentages[i];
    Forms::setText(control(u"Label3"), QString::number(Pourcentages[i]));
}

// The field serves the drawing and the slot serves the save, so both must change together.
// choisitBoitier() keeps the same rule.
void FenetreJaqMulti::choisitCentre(int i)
{
    m_centre = i;
    Videotheque::CouleursJaquette[SlotJaqMulti::ImageCentre] = i;
}

void FenetreJaqMulti::choisitBoitier(int i)
{
    m_iBoitier = i;
    Videotheque::CouleursJaquette[SlotJaqMulti::Boitier] = i;
}

void FenetreJaqMulti::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
    // Cleared before the call to ImprimJaquette(), which would otherwise return without drawing.
    m_chargement = false;
    Editions::Sablier(Editions::SablierInactif);
    ImprimJaquette();
}

void FenetreJaqMulti::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    m_vSignet.reset();
    RegistreVideotheque::SauvePosition(this);
}

// The list widget is the reference for the film order; the shared titles are only copied from it
// by recopieTitres().
QStringList FenetreJaqMulti::titres() const
{
    QStringList t;
    const auto *liste = ctl<QListWidget>(u"List1");
    for (int i = 0; i < liste->count(); ++i)
        t << liste->item(i)->text();
    return t;
}

// Gathers into one value what a drawing needs, so that a print job works from the same state from
// start to finish.
EtatJaqMulti FenetreJaqMulti::etat() const
{
    EtatJaqMulti e;
    e.iType = m_iType;
    e.sSupport = m_sSupport;
    e.iSupport = m_iSupport;
    e.bPerso = m_bPerso;
    e.iBoitier = m_iBoitier;
    e.titres = titres();
    e.iNbFilms = m_iNbFilms;
    e.couleurs = Videotheque::CouleursJaquette;
    // Only the snapshot's copy is zeroed; the shared slots keep their values for the next save.
    if (m_bPerso) {
        // What a custom sleeve cannot print counts as off, whatever its stored value.
        e.couleurs[SlotJaqMulti::NumeroK7] = 0;
        if (!disque())
            e.couleurs[SlotJaqMulti::InfosSupport] = 0;
    }
    e.police = Videotheque::PoliceJaquette;
    e.trait = std::clamp<int>(Videotheque::TraitJaquette, 1, 15);
    // A label that holds no number reads as 0 and ends up at 50, the smallest size allowed.
    e.pourcent = std::clamp<int>(Forms::text(control(u"Label3")).toInt(), 50, 100);
    // The box can be ticked by the stored setting while it is hidden, so its state counts only
    // when it is offered.
    e.sansAnnee = disque() && m_anneeVisible && ctl<QCheckBox>(u"Check5")->isChecked();
    e.utilisateur = Videotheque::Utilisateur;
    e.repImages = Videotheque::RepImages;
    // The centre image exists on tapes and the support logo on discs; the other genre gets an
    // empty image.
    e.imageCentre = disque() ? QImage() : ImageCentreJaqMulti(m_centre);
    e.bobine = ImageBobines();
    e.logoSupport = disque() ? LogoSupportJaqMulti(m_iType) : QImage();
    return e;
}

// BaseFilms is dereferenced here without a test, so a caller must first make sure that a database
// is open, as the preview and the print both do.
ResultatJaqMulti FenetreJaqMulti::dessine(Surface &s, const EtatJaqMulti &e, bool papier) const
{
    // The shared pointer is valid only while the drawing runs. It is set back to null below
    // because the surface belongs to the caller and ends with it.
    Videotheque::SortieJaquette = &s;
    ResultatJaqMulti r;
    switch (m_genre) {
    case GenreJaqMulti::DisqueTroisQuatre:
        r = ImprimJaquetteDvdTri(s, *Videotheque::BaseFilms, e, papier);
        break;
    case GenreJaqMulti::CassetteTroisQuatre:
        r = ImprimJaquetteTri(s, *Videotheque::BaseFilms, e, papier);
        break;
    case GenreJaqMulti::DisqueMulti:
        r = ImprimJaquetteBrMulti(s, *Videotheque::BaseFilms, e, papier);
        break;
    }
    Videotheque::SortieJaquette = nullptr;
    return r;
}

void FenetreJaqMulti::ImprimJaquette()
{
    if (m_chargement)
        return;
    auto *boite = ctl<PictureBox>(u"Picture1");
    // The box gets a fresh image even when there is no database or no film, so an earlier sleeve
    // does not stay on display.
    m_apercu = ImageApercu(boite->size());
    const EtatJaqMulti e = etat();
    if (Videotheque::BaseFilms && !e.titres.isEmpty()) {
        QPainter peintre(&m_apercu);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.setRenderHint(QPainter::TextAntialiasing);
        // The sleeve centred in the box.
        const QSizeF feuille = m_genre == GenreJaqMulti::CassetteTroisQuatre ? FeuilleTri(ZoomApercuMulti)
                               : m_genre == GenreJaqMulti::DisqueMulti     ? FeuilleBrMulti(m_iBoitier, ZoomApercuMulti)
                                                                           : FeuilleDvdTri(m_iBoitier, ZoomApercuMulti);
        // The difference is halved to centre the sleeve: 300 pixels in a box of 320 are shifted by
        // 10. A larger sleeve starts at 0 instead of being pushed out on the left or at the top.
        peintre.translate(std::max(0.0, (m_apercu.width() - feuille.width() / P) / 2),
                          std::max(0.0, (m_apercu.height() - feuille.height() / P) / 2));
        // 1440 twips to the inch divided by P twips to the pixel gives the resolution of the
        // preview.
        Surface s(peintre, 1440.0 / P);
        m_resultat = dessine(s, e, false);
    }
    boite->setPicture(QPixmap::fromImage(m_apercu));
    Videotheque::ImpressionJaquette = false;
}

// Returns true only when the sheet was produced, and the window is then closed. On failure the
// reason is shown and the window stays open, so the user can change the printer and try again.
bool FenetreJaqMulti::ImprimeEtFerme()
{
    const EtatJaqMulti e = etat();
    if (!Videotheque::BaseFilms || e.titres.isEmpty()) {
        Dialogues::MsgBox(QStringLiteral("Aucun film de la liste n'est dans la base de données : il n'y a rien à imprimer."),
                          Dialogues::vbExclamation, caption(), this);
        return false;
    }
    // Raised for the length of the print and lowered just after it, before the result is looked
    // at, so that a failure does not leave it set.
    Videotheque::ImpressionJaquette = true;
    Editions::Sablier(Editions::SablierActif);
    QStringList titres;
    for (const QString &t : e.titres)
        titres << Videotheque::ArticleDevant(t);
    const QString document =
        NomDocument(QStringLiteral("Jaquette"), disque() ? SupportDuType(m_iType) : SupportDocument::K7, titres);
    // The drawing is passed as a callback, which receives the surface to draw on and uses the
    // snapshot taken at the start.
    const ResultatImpression r =
        ImprimeSurPapier(Label1Imprimante(this), document, true, e.noirEtBlanc(), FichierPdfImpression,
                         [&](Surface &s) { m_resultat = dessine(s, e, true); });
    Videotheque::ImpressionJaquette = false;
    Editions::Sablier(Editions::SablierInactif);
    if (!r.reussi) {
        Dialogues::MsgBox(r.erreur, Dialogues::vbExclamation, QStringLiteral(" Impression de la Jaquette "), this);
        return false;
    }
    // Told only when the PDF file was a substitute for a printer, not when FichierPdfImpression
    // named one.
    if (FichierPdfImpression.isEmpty() && !r.fichierPdf.isEmpty())
        Dialogues::MsgBox(QStringLiteral("Aucune imprimante n'est installée : la jaquette a été enregistrée dans « ")
                              + r.fichierPdf + QStringLiteral(" »."),
                          Dialogues::vbInformation, caption(), this);
    // Comes last, since the message above still uses the window as its parent.
    unload();
    return true;
}

// A row outside the list, including row 0 of an empty list, is ignored.
void FenetreJaqMulti::remplitListe(const QStringList &titres, int choisi)
{
    auto *liste = ctl<QListWidget>(u"List1");
    liste->clear();
    liste->addItems(titres);
    if (choisi >= 0 && choisi < liste->count())
        liste->setCurrentRow(choisi);
}

void FenetreJaqMulti::recopieTitres()
{
    // With three titles left in the list, the entries from 4 up to TitresChoisisMax are emptied
    // below. The loop starts at 1 at the lowest, so entry 0, which can hold the "*" of a custom
    // tape, is not touched by it.
    Videotheque::CopieListeTitres(*this);
    // A list read past an empty entry is shorter than the entries it came from: the entries
    // after it are emptied, so that no title stays there twice for the next window.
    for (int n = static_cast<int>(titres().size()) + 1; n <= Videotheque::TitresChoisisMax; ++n)
        Videotheque::TitresChoisis[size_t(n)].clear();
}

void FenetreJaqMulti::deplace(int sens)
{
    QStringList t = titres();
    // `j` is the row where the title arrives, and selecting it again lets repeated clicks carry
    // the same film along. It is negative when nothing moved, and the list and the shared titles
    // are then left alone.
    const int j = DeplaceDUnCran(t, ctl<QListWidget>(u"List1")->currentRow(), sens);
    if (j >= 0) {
        remplitListe(t, j);
        recopieTitres();
    }
    ImprimJaquette();
}

void FenetreJaqMulti::descend() { deplace(1); }

void FenetreJaqMulti::monte() { deplace(-1); }

void FenetreJaqMulti::deposeTitre(const QString &titre, QPointF position)
{
    const QWidget *boite = control(u"Picture1");
    // The place is worked out from the size of the preview box and the point of the drop, both in
    // pixels; only a value above 0 names a place on the sleeve.
    const int place = PlaceDepot(QSizeF(boite->size()), position);
    QStringList t = titres();
    // A text that is not one of the films, or a drop on the middle line, moves nothing.
    const int j = place > 0 ? DeplaceVersPlace(t, titre, place) : -1;
    if (j < 0)
        return;
    // The list is refilled first because recopieTitres() and ImprimJaquette() both read the order
    // from it.
    remplitListe(t, j);
    recopieTitres();
    ImprimJaquette();
}

bool FenetreJaqMulti::eventFilter(QObject *watched, QEvent *e)
{
    // The filter takes an event, and returns true, only when it concerns the preview box and
    // DepotTitre() has handled it; everything else goes on to the base class.
    if (watched == control(u"Picture1")
        && DepotTitre(*ctl<QListWidget>(u"List1"), e, [this](const QString &titre, QPointF p) { deposeTitre(titre, p); }))
        return true;
    return Form::eventFilter(watched, e);
}

} // namespace Jaquettes
