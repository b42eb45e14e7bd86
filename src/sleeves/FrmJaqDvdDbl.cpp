/*
 * Lets the user set up and print one sleeve for two films, keeping the choices in m_options. The
 * constructor derives the medium from the opener's code and connects the controls; Form_Load then
 * fills the window and calls InitJaquette to read the saved options. Control handlers update
 * m_options, mostly followed by a redraw, and SauveInfosJaquette writes the options back. dessine
 * serves both preview and paper, reading the two films afresh on each call. The slot numbers of
 * m_options.couleurs double as the numbers of the saved values, so loading, saving and the
 * handlers must agree on them.
 */
#include "FrmJaqDvdDbl.h"

#include "Base.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Forms.h"
#include "FrmPays.h"
#include "JaqDblFilms.h"
#include "NewFen.h"
#include "Ouvreurs.h"
#include "Pictures.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "RegistreVideotheque.h"
#include "Sortie.h"
#include "Surface.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace Forms;

namespace Jaquettes {

namespace {

constexpr int P = ConfigOutils::P;
// The bottom strip holds the action buttons: SSPanel1 starts at 8700 - 900 = 7800, and the side
// bar stops at the same height.
constexpr int Largeur = 11400, Hauteur = 8700, HautBas = 900;
// Picture1 is centred between the side bar and the options panel: 480 + (5460 - 480 - 4800) / 2 =
// 570 from the left.
constexpr int LargApercu = 4800, HautApercu = 7065; // the preview box, upright
constexpr int Panneau = 5460;                        // left edge of the options panel
constexpr QRgb Sarcelle = qRgb(0, 192, 192), Jaune = qRgb(255, 255, 0), RougeBouton = qRgb(150, 0, 0);
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr FontSpec Normal{"MS Sans Serif", 8.25};

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, Hauteur - HautBas - 450, "Impression de la jaquette double", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = qRgb(75, 112, 167)}},
    {Kind::PictureBox, "Picture1", -1, 480 + (Panneau - 480 - LargApercu) / 2, 540, LargApercu, HautApercu, nullptr, {}, {.back = qRgb(255, 255, 255)}},
    {Kind::Panel3D, "SSPanel2", -1, Panneau, 540, Largeur - Panneau - 120, 7080},
    {Kind::Frame, "Frame5", -1, 120, 60, 5580, 600, "Format d'impression pour les boîtiers", Gras, {.container = "SSPanel2"}},
    {Kind::OptionButton, "Option4", 0, 120, 270, 1000, 255, "DVD", Normal, {.container = "Frame5"}},
    {Kind::OptionButton, "Option4", 1, 1240, 270, 1300, 255, "DVD Slim", Normal, {.container = "Frame5"}},
    {Kind::OptionButton, "Option4", 2, 2660, 270, 1200, 255, "Blu-Ray", Normal, {.container = "Frame5"}},
    {Kind::OptionButton, "Option4", 3, 3980, 270, 1500, 255, "Blu-Ray Slim", Normal, {.container = "Frame5"}},
    {Kind::Frame, "Frame6", -1, 120, 720, 5580, 1200, "Films", Gras, {.container = "SSPanel2"}},
    {Kind::ListBox, "List1", -1, 120, 240, 4860, 840, nullptr, Normal, {.container = "Frame6",
     .tooltip = "Faites glisser un titre sur l'aperçu pour le placer"}},
    {Kind::CommandButton, "UpDown2", 0, 5080, 240, 380, 400, "▲", Normal, {.container = "Frame6", .tooltip = "Monte le titre choisi"}},
    {Kind::CommandButton, "UpDown2", 1, 5080, 680, 380, 400, "▼", Normal, {.container = "Frame6", .tooltip = "Descend le titre choisi"}},
    {Kind::Frame, "Frame7", -1, 120, 1980, 5580, 540, "Options", Gras, {.container = "SSPanel2"}},
    {Kind::CheckBox, "Check7", -1, 120, 230, 4000, 255, "Jaquette avec Affiches seulement", Normal, {.container = "Frame7"}},
    {Kind::Frame, "Frame4", -1, 120, 5400, 2700, 1020, "Police des Titres", Gras, {.container = "SSPanel2"}},
    {Kind::CommandButton, "Command1", -1, 120, 270, 1100, 360, "Polices", Normal, {.container = "Frame4"}},
    {Kind::Label, "Label4", -1, 120, 690, 2460, 300, "Arial", {"Arial", 9.75}, {.fore = qRgb(0, 0, 160), .container = "Frame4", .style = Style::Transparent}},
    {Kind::Frame, "Frame8", -1, 2940, 5400, 2760, 1020, "Imprimante", Gras, {.container = "SSPanel2"}},
    {Kind::CommandButton, "Command3", -1, 120, 240, 1000, 330, "Imprimantes", Normal, {.container = "Frame8"}},
    {Kind::CheckBox, "Check3", -1, 120, 630, 2520, 255, "Impression Noir et blanc", Normal, {.container = "Frame8"}},
    // The printer's name on two lines beside the button when it needs them.
    {Kind::Label, "Label1", -1, 1180, 225, 1520, 405, nullptr, Normal,
     {.fore = qRgb(0, 0, 160), .container = "Frame8", .style = Style::Transparent | Style::WordWrap}},
    {Kind::CommandButton, "Command4", -1, 120, 6540, 5580, 400, "Sauvegarder la configuration", Gras, {.container = "SSPanel2"}},
    {Kind::Panel3D, "SSPanel1", -1, 0, Hauteur - HautBas, Largeur, HautBas},
    {Kind::CheckBox, "Check6", -1, 600, 300, 3600, 255, "Ignorer l'année dans le titre", Gras,
     {.visible = false, .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::PictureButton, "ButtonEx1", 0, Largeur - 2940, 225, 1320, 450, "Imprimer", Gras,
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Imprime la jaquette"}},
    {Kind::PictureButton, "ButtonEx1", 1, Largeur - 1500, 225, 1320, 450, "Annuler", Gras,
     {.fore = RougeBouton, .container = "SSPanel1", .style = Style::Cancel, .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
constexpr LibellesCouleurs Libelles{"Titres horizontaux", "Film en Haut : Titre", "Film en Haut : Fiche", "Film en Bas : Titre",
                                     "Film en Bas : Fiche", "Titres horizontaux", "Haut : Titre horizontal", "Haut : Rubrique fiche",
                                     "Haut : Données fiche", "Bas : Titre horizontal", "Infos DVD", "Bas : Rubrique fiche",
                                     "Bas : Données fiche"};
// The thirteen labels of Libelles match colour slots 0 to 12 in order, so moving one would put it
// beside the wrong colour. The 2580 passed for the colour frames falls just below Frame7, which
// ends at 1980 + 540 = 2520, and above Frame4 at 5400.
const auto Table = Joint(ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / P), Propres), CadresCouleurs(2580, Libelles));

// Values are numbered 0 to 24 and saved as "Jaquette0" to "Jaquette24". A new option needs a
// higher count here as well as its own slot.
constexpr int NombreValeurs = 25;
const QString NomValeur = QStringLiteral("Jaquette");
const QString AnneeTitre = QStringLiteral("JaquetteAnneeTitre");

// This text goes into the caption and the label of colour 10; anything but 2 or 3 counts as a DVD.
QString Support(int iType)
{
    switch (iType) {
    case 2:
        return QStringLiteral("DVDHD");
    case 3:
        return QStringLiteral("Blu-Ray");
    default:
        return QStringLiteral("DVD");
    }
}

// Goes through a double, so decimals are cut off: "3.7" gives 3. Empty or non-numeric text gives
// 0, which is how a value that was never saved reads.
qint64 Nombre(const QString &texte)
{
    bool ok = false;
    const double v = texte.trimmed().toDouble(&ok);
    return ok ? static_cast<qint64>(v) : 0;
}

} // namespace

// Codes from 100 drop by 99, so 102 becomes medium 3, Blu-Ray. The clamp keeps iType within 1 to 3
// for stray codes (0 becomes 1), which the picture index iType - 1 and the id iType + 4 depend on.
// The controls are connected last, once the base class has received the table describing them.
FrmJaqDvdDbl::FrmJaqDvdDbl(qint16 code) : FenetreJaqDbl({"frmjaqdvddbl", "Impression jaquette DVD double", Largeur, Hauteur}, Table)
{
    m_options.personnalisee = code >= 100;
    m_options.iType = std::clamp<int>(code >= 100 ? code - 99 : code, 1, 3);
    m_options.sSupport = Support(m_options.iType);
    relieControles();
}

void FrmJaqDvdDbl::ChargeFrm(qint16 &code)
{
    // The temporary window lasts until the end of this statement, that is, until the modal call
    // returns.
    FrmJaqDvdDbl(code).showModal();
}

void FrmJaqDvdDbl::Enregistre()
{
    // ChargeFrm is handed over as a plain function pointer, so it must stay static and keep its
    // qint16 reference parameter.
    Editions::EnregistreFenetreJaquette(Editions::FenetreJaquette::frmjaqdvddbl, &FrmJaqDvdDbl::ChargeFrm);
}

void FrmJaqDvdDbl::relieControles()
{
    // Choosing a format toggles two buttons, the old one off and the new one on. Ignoring the
    // "off" signal gives one update and one redraw per choice. The button index serves both as the
    // FormatBoitier value and as the content of slot 23, so the buttons must follow that
    // enumeration's order.
    for (int i = 0; i < 4; ++i)
        connect(ctl<QRadioButton>(u"Option4", i), &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            m_options.format = FormatBoitier(i);
            m_options.couleurs[23] = i;
            ImprimJaquette();
        });
    // The state is kept twice: m_affichesSeules steers the drawing, slot 24 is what gets saved and
    // reloaded. Both must change together.
    connect(ctl<QCheckBox>(u"Check7"), &QCheckBox::toggled, this, [this](bool on) {
        m_affichesSeules = on;
        m_options.couleurs[24] = on ? 1 : 0;
        ImprimJaquette();
    });
    // No redraw is requested here; noirEtBlanc reads slot 17 whenever it is asked.
    connect(ctl<QCheckBox>(u"Check3"), &QCheckBox::toggled, this, [this](bool on) { m_options.couleurs[17] = on ? 1 : 0; });
    // Unlike the other options, this one is written at once, and under the general settings key
    // rather than the sleeve's own. The m_chargement test keeps the box from writing while the
    // window loads.
    connect(ctl<QCheckBox>(u"Check6"), &QCheckBox::toggled, this, [this](bool on) {
        if (m_chargement)
            return;
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, AnneeTitre, on ? QStringLiteral("1") : QStringLiteral("0"));
        ImprimJaquette();
    });
    // The button's index is also its colour's slot, 0 to 12.
    onClick("SSRibbon1", [this](int i) { choisitCouleur(i, m_options.couleurs[static_cast<size_t>(i)]); });
    relieCommuns([this] { SauveInfosJaquette(); }, [this] { choisitPolice(m_options.police); });
}

void FrmJaqDvdDbl::Form_Load()
{
    Editions::Sablier(Editions::SablierActif);
    // Raised before any control is filled, because the Check6 handler tests it.
    m_chargement = true;
    setCaption(QStringLiteral("Impression jaquette ") + m_options.sSupport + QStringLiteral(" double"));
    // Colour label 10 starts out as "Infos DVD" from the table; a Blu-Ray sleeve shows "Infos
    // Blu-Ray" instead.
    Forms::setText(control(u"Label2", 10), QStringLiteral("Infos ") + m_options.sSupport);
    Forms::setText(control(u"Label1"), Videotheque::impression::NomImprimanteAffiche());
    Videotheque::RemplitPays();
    m_options.medium = Forms::Pays().picture(QStringLiteral("Image3"), m_options.iType - 1).toImage();

    // The result is kept as well as shown, since dessine must ignore Check6 while it is hidden.
    m_anneeVisible = chargeTitres();
    Forms::setVisible(control(u"Check6"), m_anneeVisible);

    Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    InitJaquette();
    Editions::Sablier(Editions::SablierInactif);
}

// Reads the saved options into m_options, then brings the controls into line. Qt emits toggled
// only when a state really changes, so a box already in the right state runs no handler; that is
// why format and m_affichesSeules are also set directly.
void FrmJaqDvdDbl::InitJaquette()
{
    using RegistreVideotheque::CleJaquetteDVDDouble;
    auto valeur = [](int n) { return RegistreVideotheque::LitValeur(CleJaquetteDVDDouble, NomValeur + QString::number(n)); };
    m_options.police = valeur(18).trimmed().isEmpty() ? QStringLiteral("Arial") : valeur(18).trimmed();
    montrePolice(m_options.police);
    m_options.trait = Videotheque::TraitJaquette;
    for (int n = 0; n < NombreValeurs; ++n) {
        if (n == 18 || n == 21)
            continue; // the font, and a side-by-side flag the window no longer offers
        // Slot 23 selects one of four Option4 buttons below, so a saved 7 must become 0 here or
        // the lookup would ask for a button that does not exist.
        qint64 v = Nombre(valeur(n));
        // Values come from the window's own saving; anything else falls back to the default.
        if ((n == 13 || n == 23) && (v < 0 || v > 3))
            v = 0;
        // These slots are on/off flags tested against 1, so any other number, such as 2, is turned
        // into 0.
        if ((n == 15 || n == 16 || n == 17 || n == 19 || n == 20 || n == 22 || n == 24) && v != 1)
            v = 0;
        m_options.couleurs[static_cast<size_t>(n)] = v;
    }
    // Zero means "not set" for this slot: a missing, unreadable or saved 0 ends up as 92.
    if (m_options.couleurs[14] == 0)
        m_options.couleurs[14] = 92;
    for (int n = 0; n <= 12; ++n)
        ctl<Ribbon>(u"SSRibbon1", n)->setColour(Surface::couleurWindows(m_options.couleurs[static_cast<size_t>(n)]));
    ctl<QCheckBox>(u"Check3")->setChecked(m_options.couleurs[17] == 1);
    m_options.format = FormatBoitier(m_options.couleurs[23]);
    ctl<QRadioButton>(u"Option4", static_cast<int>(m_options.couleurs[23]))->setChecked(true);
    ctl<QCheckBox>(u"Check7")->setChecked(m_options.couleurs[24] == 1);
    m_affichesSeules = m_options.couleurs[24] == 1;
    {
        // Signals are blocked so that showing the saved state neither writes it back nor triggers
        // a redraw. Any non-zero number counts as checked.
        const QSignalBlocker calme(ctl<QCheckBox>(u"Check6"));
        ctl<QCheckBox>(u"Check6")->setChecked(Nombre(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, AnneeTitre)) != 0);
    }
}

bool FrmJaqDvdDbl::SauveInfosJaquette()
{
    using RegistreVideotheque::CleJaquetteDVDDouble;
    bool ecrit = true;
    // Slot 18 holds the font name, so it comes from police and not from the numeric array. Slot 21
    // receives the posters-only state, but InitJaquette skips it and restores that state from slot
    // 24.
    for (int n = 0; n < NombreValeurs; ++n) {
        QString texte;
        if (n == 18)
            texte = m_options.police;
        else if (n == 21)
            texte = m_affichesSeules ? QStringLiteral("1") : QStringLiteral("0");
        else
            texte = QString::number(m_options.couleurs[static_cast<size_t>(n)]);
        // The write stands before `&& ecrit` on purpose: reversed, the first failure would
        // short-circuit the test and leave the later values unwritten. If value 3 fails, values 4
        // to 24 are still tried and ecrit stays false.
        ecrit = RegistreVideotheque::EcritValeur(CleJaquetteDVDDouble, NomValeur + QString::number(n), texte) == 0 && ecrit;
    }
    return confirmeSauvegarde(ecrit);
}

QSizeF FrmJaqDvdDbl::tailleApercu() const
{
    const GeometrieDvdDbl g = GeometrieDvdDblDe(m_options.format);
    // Height and width are swapped because the sleeve is shown upright: its hMm becomes the
    // preview's width and its wMm the height. The zoom must be the one dessine uses for the
    // screen, or drawing and box would differ in size.
    return QSizeF(Surface::mmVersTwips(g.hMm), Surface::mmVersTwips(g.wMm)) * ZoomApercu;
}

// Needs an open film database and at least two titles, since BaseFilms is dereferenced and t[0]
// and t[1] are read without a test.
void FrmJaqDvdDbl::dessine(Surface &surface, bool papier)
{
    const QStringList t = titres();
    // A saved "1" can leave the box checked while it is hidden; testing m_anneeVisible first keeps
    // the year in the titles in that case.
    const bool sansAnneeTitre = m_anneeVisible && ctl<QCheckBox>(u"Check6")->isChecked();
    // Turns the medium into its support id: 1, 2, 3 become 5, 6, 7.
    const int iSupport = m_options.iType + 4;
    // Entry 1 is the film of the first (upper) panel, entry 0 that of the second.
    const FilmJaquette premier = LitFilmJaquette(*Videotheque::BaseFilms, t[0], iSupport, Videotheque::RepImages, sansAnneeTitre);
    const FilmJaquette second = LitFilmJaquette(*Videotheque::BaseFilms, t[1], iSupport, Videotheque::RepImages, sansAnneeTitre);
    const double zoom = papier ? ZoomPapier : ZoomApercu;
    // The two drawing functions take the films in opposite orders: the posters-only one gets t[0]
    // then t[1], the other t[1] then t[0]. Making the calls look alike would swap the films on one
    // of the sleeves.
    if (m_affichesSeules)
        ImprimJaquetteAffiche(surface, m_options, premier, second, zoom, papier);
    else
        ImprimJaquetteHor(surface, m_options, second, premier, zoom, papier);
}

} // namespace Jaquettes
