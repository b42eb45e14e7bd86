/*
 * Runs the settings window for a sleeve holding two films and hands its choices to the landscape
 * or portrait drawing routine. Ticks, buttons and spin boxes write into m_options as soon as they
 * change, and where the change shows in the preview the handler calls ImprimJaquette. Form_Load
 * loads the titles first, then InitJaquette restores the saved values by setting the controls, so
 * the same handlers run during loading and the order of those settings matters. The numeric slots
 * of m_options.couleurs carry the same numbers as the stored values, which lets SauveInfosJaquette
 * write them back in one loop. dessine serves both preview and paper, differing only in zoom.
 */
#include "FrmJaqDbl.h"

#include "Base.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Forms.h"
#include "FrmPays.h"
#include "JaqDblFilms.h"
#include "NewFen.h"
#include "Ouvreurs.h"
#include "Reglages.h"
#include "RegistreVideotheque.h"
#include "Remplissage.h"
#include "Sortie.h"
#include "Surface.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QPainter>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <cmath>

using namespace Forms;

namespace Jaquettes {

namespace {

// Positions and sizes in this window are layout units; dividing by P gives pixels.
constexpr int P = ConfigOutils::P;
constexpr int Largeur = 11400, Hauteur = 8700, HautBas = 900;
// The box must hold the whole sheet at the preview's 30 %: 15750 x 11400 becomes 4725 x 3420,
// which just fits. choisitDisposition swaps the two sides for the portrait sheet.
constexpr int LargApercu = 4815, HautApercu = 3435; // the preview box, landscape
constexpr int Panneau = 5460;
constexpr QRgb RougeBouton = qRgb(150, 0, 0);
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr FontSpec Normal{"MS Sans Serif", 8.25};

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, Hauteur - HautBas - 450, "Impression de la jaquette double", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = qRgb(75, 112, 167)}},
    {Kind::PictureBox, "Picture1", -1, 480, 600, LargApercu, HautApercu, nullptr, {}, {.back = qRgb(255, 255, 255)}},
    {Kind::Panel3D, "SSPanel2", -1, Panneau, 540, Largeur - Panneau - 120, 7080},
    {Kind::Frame, "Frame9", -1, 120, 60, 2520, 600, "Orientation jaquette", Gras, {.container = "SSPanel2"}},
    {Kind::OptionButton, "Option3", 0, 120, 270, 1250, 255, "Horizontale", Normal, {.container = "Frame9"}},
    {Kind::OptionButton, "Option3", 1, 1380, 270, 1100, 255, "Verticale", Normal, {.container = "Frame9"}},
    {Kind::Frame, "Frame10", -1, 2700, 60, 3000, 600, "Divers", Gras, {.container = "SSPanel2"}},
    {Kind::OptionButton, "Option1", 0, 120, 270, 1200, 255, "Affichettes", Normal, {.container = "Frame10", .tooltip = "Affiche les mini-affiches"}},
    {Kind::OptionButton, "Option1", 1, 1320, 270, 1620, 255, "Pas d'affichettes", Normal, {.container = "Frame10", .tooltip = "Cadre titre complet"}},
    {Kind::Frame, "Frame6", -1, 120, 720, 5580, 1260, "Films", Gras, {.container = "SSPanel2"}},
    {Kind::ListBox, "List1", -1, 120, 240, 4860, 640, nullptr, Normal, {.container = "Frame6",
     .tooltip = "Faites glisser un titre sur l'aperçu pour le placer"}},
    {Kind::CommandButton, "UpDown2", 0, 5080, 240, 380, 310, "▲", Normal, {.container = "Frame6", .tooltip = "Monte le titre choisi"}},
    {Kind::CommandButton, "UpDown2", 1, 5080, 570, 380, 310, "▼", Normal, {.container = "Frame6", .tooltip = "Descend le titre choisi"}},
    {Kind::CheckBox, "Check4", -1, 120, 930, 4000, 255, "Jaquette avec Affiches seulement", Normal, {.container = "Frame6"}},
    {Kind::Frame, "Frame11", -1, 120, 2040, 5580, 840, "K7", Gras, {.container = "SSPanel2"}},
    {Kind::CheckBox, "Check1", -1, 120, 250, 1500, 255, "Imprimer n° K7", Normal, {.container = "Frame11"}},
    {Kind::CheckBox, "Check2", -1, 1900, 250, 2600, 255, "Imprimer Infos support", Normal, {.container = "Frame11"}},
    {Kind::CheckBox, "Check5", -1, 120, 530, 5300, 255, "Résumé infos pour jaquette avec affiches", Normal,
     {.enabled = false, .container = "Frame11"}},
    {Kind::Frame, "Frame4", -1, 120, 5700, 2700, 840, "Police des Titres", Gras, {.container = "SSPanel2"}},
    {Kind::CommandButton, "Command1", -1, 120, 250, 900, 330, "Polices", Normal, {.container = "Frame4"}},
    {Kind::Label, "Label4", -1, 1080, 280, 1560, 300, "Arial", {"Arial", 9.75}, {.fore = qRgb(0, 0, 160), .container = "Frame4", .style = Style::Transparent}},
    {Kind::CommandButton, "Command4", -1, 120, 6600, 5580, 400, "Sauvegarder la configuration", Gras, {.container = "SSPanel2"}},
    {Kind::Panel3D, "SSPanel1", -1, 480, 5420, LargApercu, 2200},
    {Kind::Frame, "Frame5", -1, 60, 60, 3000, 1000, "Type de jaquette", Gras, {.container = "SSPanel1"}},
    {Kind::OptionButton, "Option2", 0, 120, 260, 1400, 255, "Grand boîtier", Normal, {.container = "Frame5"}},
    {Kind::OptionButton, "Option2", 1, 1560, 260, 1400, 255, "Boîtier moyen", Normal, {.container = "Frame5"}},
    {Kind::OptionButton, "Option2", 2, 120, 620, 1400, 255, "Petit boîtier", Normal, {.container = "Frame5"}},
    {Kind::OptionButton, "Option2", 3, 1560, 620, 1400, 255, "Personnalisée", Normal, {.container = "Frame5"}},
    {Kind::Frame, "Frame7", -1, 3120, 60, 1635, 1000, "% de réduction", Gras, {.container = "SSPanel1"}},
    {Kind::UpDown, "UpDown1", -1, 240, 400, 900, 330, nullptr, Normal, {.enabled = false, .container = "Frame7", .min = 50, .max = 100, .value = 100}},
    {Kind::Label, "Label3", -1, 1200, 440, 300, 255, "%", Normal, {.container = "Frame7", .style = Style::Transparent}},
    {Kind::Frame, "Frame8", -1, 60, 1120, 3000, 1020, "Imprimante", Gras, {.container = "SSPanel1"}},
    {Kind::CommandButton, "Command3", -1, 120, 240, 1000, 330, "Imprimantes", Normal, {.container = "Frame8"}},
    {Kind::Label, "Label1", -1, 1180, 280, 1760, 255, nullptr, Normal, {.fore = qRgb(0, 0, 160), .container = "Frame8", .style = Style::Transparent}},
    {Kind::CheckBox, "Check3", -1, 120, 660, 2700, 255, "Impression Noir et blanc", Normal, {.container = "Frame8"}},
    {Kind::Frame, "Frame12", -1, 3120, 1120, 1635, 1020, "Épaisseur du trait", Gras, {.container = "SSPanel1"}},
    {Kind::UpDown, "UpDown3", -1, 240, 400, 700, 330, nullptr, Normal, {.container = "Frame12", .min = 1, .max = 15, .value = 1}},
    {Kind::Label, "Label6", -1, 1000, 440, 500, 255, "Pt", Normal, {.container = "Frame12", .style = Style::Transparent}},
    {Kind::Panel3D, "SSPanel3", -1, 0, Hauteur - HautBas, Largeur, HautBas},
    {Kind::CheckBox, "Check6", -1, 600, 300, 3600, 255, "Ignorer l'année dans le titre", Gras,
     {.visible = false, .container = "SSPanel3", .style = Style::Transparent}},
    {Kind::PictureButton, "ButtonEx1", 0, Largeur - 2940, 225, 1320, 450, "Imprimer", Gras,
     {.fore = RougeBouton, .container = "SSPanel3", .tooltip = "Imprimer la jaquette"}},
    {Kind::PictureButton, "ButtonEx1", 1, Largeur - 1500, 225, 1320, 450, "Annuler", Gras,
     {.fore = RougeBouton, .container = "SSPanel3", .style = Style::Cancel, .tooltip = "Ferme la fenêtre"}},
};
// clang-format on

constexpr LibellesCouleurs Libelles{"Titres verticaux", "Film à Gauche : Titre", "Film à Gauche : Fiche", "Film à Droite : Titre",
                                     "Film à Droite : Fiche", "Titres verticaux", "Gauche : Titre horizontal", "Gauche : Rubrique fiche",
                                     "Gauche : Données fiche", "Droite : Titre horizontal", "Utilisateur / Infos k7", "Droite : Rubrique fiche",
                                     "Droite : Données fiche"};
// The colour ribbons SSRibbon1 and their captions Label2 have no row in Propres; they come from
// the joined tables, and the code below relies on their indexes 0 to 12. The value 2940 carries on
// the right-hand column, where the K7 frame ends at 2040 + 840 = 2880 and the font frame begins at
// 5700.
const auto Table = Joint(ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / P), Propres), CadresCouleurs(2940, Libelles));

// Values are numbered 0 to 22. Numbers 0 to 12 are colours, 13 the case, 14 the percentage, 18 the
// font name and 21 the layout; the rest are choices of 0 or 1. A number must keep its meaning,
// because settings already saved are read back by it.
constexpr int NombreValeurs = 23;
const QString NomValeur = QStringLiteral("Jaquette");
// Stored under the general settings key, not with the sleeve's own values. The DVD sleeve window
// reads and writes the same value, so a tick made in one window shows in the other.
const QString AnneeTitre = QStringLiteral("JaquetteAnneeTitre");
// Indexed by the Option2 button. The last entry is the starting size of the custom case, which the
// user may then change.
constexpr int Pourcentages[] = {100, 96, 92, 100};

qint64 Nombre(const QString &texte)
{
    bool ok = false;
    const double v = texte.trimmed().toDouble(&ok);
    return ok ? static_cast<qint64>(v) : 0;
}

// The reel shown at the spine's foot when no tape number is printed.
QImage Bobine()
{
    QImage im(48, 48, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the fill is needed to keep the corners around the
    // disc transparent.
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(QRectF(2, 2, 44, 44));
    p.setBrush(Qt::white);
    for (int i = 0; i < 6; ++i) {
        // Six holes, 60 degrees apart, on a circle of radius 13 around the centre. For i = 1 the
        // centre is about (30.5, 35.3); with radius 5 a hole reaches 18 from the middle, inside
        // the disc's 22.
        const double a = i * 3.14159265358979 / 3;
        p.drawEllipse(QPointF(24 + 13 * std::cos(a), 24 + 13 * std::sin(a)), 5, 5);
    }
    p.drawEllipse(QPointF(24, 24), 3, 3);
    return im;
}

} // namespace

FrmJaqDbl::FrmJaqDbl() : FenetreJaqDbl({"frmjaqdbl", "Impression jaquette double", Largeur, Hauteur}, Table)
{
    // Slot 0 of TitresChoisis holds no title here: an asterisk in it marks a custom sleeve. The
    // films themselves are in slots 1 and 2.
    m_options.personnalisee = Videotheque::TitresChoisis[0] == QLatin1String("*");
    // The handlers are connected before any setting is loaded, and InitJaquette counts on that
    // when it sets the controls.
    relieControles();
}

void FrmJaqDbl::Affiche()
{
    FrmJaqDbl().showModal();
}

void FrmJaqDbl::Enregistre()
{
    // The opener passes a qint16 by reference, which this window leaves unchanged.
    Editions::EnregistreFenetreJaquette(Editions::FenetreJaquette::frmjaqdbl, [](qint16 &) { Affiche(); });
}

// Connects the controls to m_options. The toggled and valueChanged signals also fire when code
// changes a control, but not when the new state equals the old one; several steps of InitJaquette
// exist for that second case.
void FrmJaqDbl::relieControles()
{
    auto coche = [this](const char *nom, int slot, bool redessine) {
        connect(ctl<QCheckBox>(QString::fromLatin1(nom)), &QCheckBox::toggled, this, [this, slot, redessine](bool on) {
            m_options.couleurs[static_cast<size_t>(slot)] = on ? 1 : 0;
            if (redessine)
                ImprimJaquette();
        });
    };
    coche("Check1", 15, true);
    coche("Check2", 16, true);
    // Black and white redraws nothing: noirEtBlanc() reads slot 17 when it is asked.
    coche("Check3", 17, false);
    // The choice is held twice, in slot 22 for SauveInfosJaquette and in resumeInfos as a plain
    // flag. Both must change together, otherwise the value saved would differ from the one drawn.
    connect(ctl<QCheckBox>(u"Check5"), &QCheckBox::toggled, this, [this](bool on) {
        m_options.couleurs[22] = on ? 1 : 0;
        m_options.resumeInfos = on;
        ImprimJaquette();
    });
    // Ticking it in portrait checks the landscape button, whose handler redraws, so nothing is
    // drawn a second time here. Unticking it in portrait draws nothing either, because that
    // happens from within choisitDisposition, which ends with its own redraw.
    connect(ctl<QCheckBox>(u"Check4"), &QCheckBox::toggled, this, [this](bool on) {
        m_options.couleurs[19] = on ? 1 : 0;
        m_options.affichesSeules = on;
        // Disabling Check5 leaves its tick and slot 22 as they were, so the choice returns when
        // the posters-only sleeve is picked again.
        Forms::setEnabled(control(u"Check5"), on);
        // The posters-only sleeve exists in the landscape layout alone.
        if (on && !m_coteACote)
            ctl<QRadioButton>(u"Option3", 0)->setChecked(true);
        else if (m_coteACote)
            ImprimJaquette();
    });
    // Unlike the other options, this one is written to the settings at once, without waiting for
    // the save button. While m_chargement is set, a change is neither stored nor drawn.
    connect(ctl<QCheckBox>(u"Check6"), &QCheckBox::toggled, this, [this](bool on) {
        if (m_chargement)
            return;
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, AnneeTitre, on ? QStringLiteral("1") : QStringLiteral("0"));
        ImprimJaquette();
    });
    for (int i = 0; i < 2; ++i) {
        // Changing a radio pair fires toggled for both buttons. Dropping the one that goes off
        // leaves a single store and a single redraw.
        connect(ctl<QRadioButton>(u"Option1", i), &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            m_options.couleurs[20] = i;
            ImprimJaquette();
        });
        connect(ctl<QRadioButton>(u"Option3", i), &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                choisitDisposition(i == 0);
        });
    }
    for (int i = 0; i < 4; ++i)
        connect(ctl<QRadioButton>(u"Option2", i), &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                choisitBoitier(i);
        });
    auto *pourcent = ctl<QSpinBox>(u"UpDown1");
    pourcent->setSingleStep(2);
    // dessine uses the percentage for paper alone, so the preview has no need of a redraw.
    connect(pourcent, &QSpinBox::valueChanged, this, [this](int v) {
        m_pourcentage = v;
        m_options.couleurs[14] = v;
    });
    // The thickness is not one of the 23 saved values. It is kept in Videotheque::TraitJaquette,
    // from which InitJaquette takes it at the next opening.
    connect(ctl<QSpinBox>(u"UpDown3"), &QSpinBox::valueChanged, this, [this](int v) {
        Videotheque::TraitJaquette = static_cast<qint16>(v);
        m_options.trait = v;
        Forms::setText(control(u"Label6"), v == 1 ? QStringLiteral("Pt") : QStringLiteral("Pts"));
    });
    // A ribbon's index is also the slot of its colour, so no translation table is needed.
    onClick("SSRibbon1", [this](int i) { choisitCouleur(i, m_options.couleurs[static_cast<size_t>(i)]); });
    relieCommuns([this] { SauveInfosJaquette(); }, [this] { choisitPolice(m_options.police); });
}

// Applies a case size to the spin box, to m_pourcentage and to slots 13 and 14 together. Button 1,
// for example, gives 96 %, slot 13 = 1 and slot 14 = 96. Choosing the custom case puts the size
// back to 100 and opens the spin box. The index must be 0 to 3, since it is used on Pourcentages
// without a check.
void FrmJaqDbl::choisitBoitier(int index)
{
    auto *pourcent = ctl<QSpinBox>(u"UpDown1");
    // With the signal blocked, setValue does not run the handler; the field and the slot are
    // written below instead.
    const QSignalBlocker calme(pourcent);
    pourcent->setEnabled(index == 3);
    m_pourcentage = Pourcentages[index];
    pourcent->setValue(m_pourcentage);
    m_options.couleurs[13] = index;
    m_options.couleurs[14] = m_pourcentage;
}

// Rearranges the window for one of the two layouts, renames the colour captions and redraws. The
// handlers of Option3 come here, so checking one of those buttons is enough to change the layout.
void FrmJaqDbl::choisitDisposition(bool coteACote)
{
    // Set before anything else because unticking Check4 below runs its handler, which reads this
    // field. With the old value still in place, it would redraw a half-changed window.
    m_coteACote = coteACote;
    QWidget *boite = control(u"Picture1");
    QWidget *cases = control(u"SSPanel1");
    const QString gauche = coteACote ? QStringLiteral("Gauche") : QStringLiteral("Haut");
    const QString droite = coteACote ? QStringLiteral("Droite") : QStringLiteral("Bas");
    const QString aGauche = coteACote ? QStringLiteral("Film à Gauche") : QStringLiteral("Film en Haut");
    const QString aDroite = coteACote ? QStringLiteral("Film à Droite") : QStringLiteral("Film en Bas");
    if (coteACote) {
        Forms::move(boite, 480, 600, LargApercu, HautApercu);
        // Lines the lower edge up with the right-hand panel: 540 + 7080 = 7620, less the panel's
        // height of 2200, gives a top of 5420.
        Forms::setTop(cases, 540 + 7080 - Forms::height(cases));
    } else {
        // The box is turned upright and centred in the landscape box's width: (4815 - 3435) / 2 =
        // 690, so its left edge is at 1170. Its bottom comes to 600 + 4815 = 5415, and the printer
        // panel has to move below that.
        Forms::move(boite, 480 + (LargApercu - HautApercu) / 2, 600, HautApercu, LargApercu);
        Forms::setTop(cases, Forms::top(boite) + Forms::height(boite) + 50);
        // Posters alone do not exist in portrait. The untick runs the handler, which also clears
        // slot 19 and disables Check5.
        ctl<QCheckBox>(u"Check4")->setChecked(false);
    }
    // The indexes are those of the colour ribbons. Caption 10, for the user and tape text, is left
    // out because it reads the same in both layouts.
    Forms::setText(control(u"Label2", 1), aGauche + QStringLiteral(" : Titre"));
    Forms::setText(control(u"Label2", 2), aGauche + QStringLiteral(" : Fiche"));
    Forms::setText(control(u"Label2", 3), aDroite + QStringLiteral(" : Titre"));
    Forms::setText(control(u"Label2", 4), aDroite + QStringLiteral(" : Fiche"));
    Forms::setText(control(u"Label2", 6), gauche + QStringLiteral(" : Titre horizontal"));
    Forms::setText(control(u"Label2", 7), gauche + QStringLiteral(" : Rubrique fiche"));
    Forms::setText(control(u"Label2", 8), gauche + QStringLiteral(" : Données fiche"));
    Forms::setText(control(u"Label2", 9), droite + QStringLiteral(" : Titre horizontal"));
    Forms::setText(control(u"Label2", 11), droite + QStringLiteral(" : Rubrique fiche"));
    Forms::setText(control(u"Label2", 12), droite + QStringLiteral(" : Données fiche"));
    const QString tranche = coteACote ? QStringLiteral("Titres verticaux") : QStringLiteral("Titres horizontaux");
    Forms::setText(control(u"Label2", 0), tranche);
    Forms::setText(control(u"Label2", 5), tranche);
    ImprimJaquette();
}

// Prepares everything the drawing needs before the first control that can cause a redraw is
// touched: the reel, the user's name and the titles are in place when Option3 is checked.
void FrmJaqDbl::Form_Load()
{
    Editions::Sablier(Editions::SablierActif);
    m_chargement = true;
    Forms::setText(control(u"Label1"), Videotheque::impression::NomImprimanteAffiche());
    m_options.bobine = Bobine();
    m_options.utilisateur = Videotheque::Utilisateur;
    // The result is kept because dessine needs it too: the year box counts only while it is shown.
    m_anneeVisible = chargeTitres();
    Forms::setVisible(control(u"Check6"), m_anneeVisible);
    Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    // Checked before the saved layout is read, so that choisitDisposition has run at least once.
    // If landscape was saved, checking the same button again in InitJaquette fires nothing.
    ctl<QRadioButton>(u"Option3", 0)->setChecked(true);
    InitJaquette();
    Editions::Sablier(Editions::SablierInactif);
}

// Restores the saved options into m_options and the controls. Since setting a control may run its
// handler and overwrite a slot, values needed later are put aside first, and fields whose control
// might not change are set directly.
void FrmJaqDbl::InitJaquette()
{
    using RegistreVideotheque::CleJaquetteDouble;
    auto valeur = [](int n) { return RegistreVideotheque::LitValeur(CleJaquetteDouble, NomValeur + QString::number(n)); };
    m_options.police = valeur(18).trimmed().isEmpty() ? QStringLiteral("Arial") : valeur(18).trimmed();
    montrePolice(m_options.police);
    ctl<QSpinBox>(u"UpDown3")->setValue(std::clamp<int>(Videotheque::TraitJaquette, 1, 15));
    // The spin box starts at 1, so a thickness of 1 fires no signal and the handler alone would
    // leave this field unset.
    m_options.trait = ctl<QSpinBox>(u"UpDown3")->value();
    // Values 18 and 21 are skipped because the font and the layout are read separately, as text.
    for (int n = 0; n < NombreValeurs; ++n) {
        if (n == 18 || n == 21)
            continue;
        qint64 v = Nombre(valeur(n));
        // Values come from the window's own saving; anything else falls back to the default.
        if (n == 13 && (v < 0 || v > 3))
            v = 0;
        // These slots must be exactly 0 or 1: slot 20 is used below as a button index, so a stored
        // 7 has to become 0.
        if ((n == 15 || n == 16 || n == 17 || n == 19 || n == 20 || n == 22) && v != 1)
            v = 0;
        m_options.couleurs[static_cast<size_t>(n)] = v;
    }
    for (int n = 0; n <= 12; ++n)
        ctl<Ribbon>(u"SSRibbon1", n)->setColour(Surface::couleurWindows(m_options.couleurs[static_cast<size_t>(n)]));
    const int boitier = static_cast<int>(m_options.couleurs[13]);
    // Read before choisitBoitier runs, which replaces slot 14 with the table's size. A custom case
    // saved at 80 would otherwise reopen at 100.
    const qint64 pourcentage = m_options.couleurs[14];
    ctl<QRadioButton>(u"Option2", boitier)->setChecked(true);
    // Called directly as well, because a button that is already checked fires no signal.
    choisitBoitier(boitier);
    // The percentage shown is the one saved (the custom size's own, 50 to 100).
    m_pourcentage = pourcentage >= 50 && pourcentage <= 100 ? static_cast<int>(pourcentage) : Pourcentages[boitier];
    {
        const QSignalBlocker calme(ctl<QSpinBox>(u"UpDown1"));
        ctl<QSpinBox>(u"UpDown1")->setValue(m_pourcentage);
    }
    m_options.couleurs[14] = m_pourcentage;
    // A custom sleeve prints neither a tape number nor a tape text: their boxes stay off.
    const bool perso = m_options.personnalisee;
    Forms::setEnabled(control(u"Check1"), !perso);
    Forms::setEnabled(control(u"Check2"), !perso);
    // Put aside because a change of tick runs a handler that rewrites these slots. Without the
    // copies, opening a custom sleeve could replace the user's ordinary choice by 0 at the next
    // save.
    const qint64 num = m_options.couleurs[15], infos = m_options.couleurs[16];
    ctl<QCheckBox>(u"Check1")->setChecked(!perso && num == 1);
    ctl<QCheckBox>(u"Check2")->setChecked(!perso && infos == 1);
    m_options.couleurs[15] = num; // kept as stored, for the next save
    m_options.couleurs[16] = infos;
    ctl<QCheckBox>(u"Check3")->setChecked(m_options.couleurs[17] == 1);
    ctl<QCheckBox>(u"Check4")->setChecked(m_options.couleurs[19] == 1);
    ctl<QRadioButton>(u"Option1", static_cast<int>(m_options.couleurs[20]))->setChecked(true);
    const QString disposition = valeur(21).trimmed();
    // A layout that was never saved counts as landscape; text other than "1" means portrait.
    const bool coteACote = disposition.isEmpty() || disposition == QLatin1String("1");
    ctl<QRadioButton>(u"Option3", coteACote ? 0 : 1)->setChecked(true);
    ctl<QCheckBox>(u"Check5")->setChecked(m_options.couleurs[22] == 1);
    m_options.resumeInfos = m_options.couleurs[22] == 1;
    // Read from the box, not the saved value, because choosing portrait just above may have
    // unticked it.
    m_options.affichesSeules = ctl<QCheckBox>(u"Check4")->isChecked();
    {
        // Showing the stored choice must not write it back or cause a redraw.
        const QSignalBlocker calme(ctl<QCheckBox>(u"Check6"));
        ctl<QCheckBox>(u"Check6")->setChecked(Nombre(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, AnneeTitre)) != 0);
    }
}

// Writes the values under the numbers InitJaquette reads. The font, layout and percentage come
// from their own fields, the others from their slots.
bool FrmJaqDbl::SauveInfosJaquette()
{
    using RegistreVideotheque::CleJaquetteDouble;
    bool ecrit = true;
    for (int n = 0; n < NombreValeurs; ++n) {
        QString texte;
        if (n == 18)
            texte = m_options.police;
        else if (n == 21)
            texte = m_coteACote ? QStringLiteral("1") : QStringLiteral("0");
        else if (n == 14)
            texte = QString::number(m_pourcentage);
        else
            texte = QString::number(m_options.couleurs[static_cast<size_t>(n)]);
        // The write stands before the && so that one failure does not keep the remaining values
        // from being written. EcritValeur reports success as 0.
        ecrit = RegistreVideotheque::EcritValeur(CleJaquetteDouble, NomValeur + QString::number(n), texte) == 0 && ecrit;
    }
    return confirmeSauvegarde(ecrit);
}

QSizeF FrmJaqDbl::tailleApercu() const
{
    return m_coteACote ? QSizeF(15750, 11400) * ZoomApercuK7 : QSizeF(11400, 15750) * ZoomApercuK7;
}

// Draws the sleeve on the preview or on paper, reading both films again at each call. It needs an
// open BaseFilms and two entries in titres().
void FrmJaqDbl::dessine(Surface &surface, bool papier)
{
    const QStringList t = titres();
    const bool sansAnneeTitre = m_anneeVisible && ctl<QCheckBox>(u"Check6")->isChecked();
    const FilmJaquette f0 = LitFilmCassette(*Videotheque::BaseFilms, t[0], Videotheque::RepImages, sansAnneeTitre, m_coteACote);
    const FilmJaquette f1 = LitFilmCassette(*Videotheque::BaseFilms, t[1], Videotheque::RepImages, sansAnneeTitre, m_coteACote);
    // Case size matters on paper only: 96 % gives a zoom of 0.96, while the preview keeps its own
    // fixed zoom.
    const double zoom = papier ? m_pourcentage / 100.0 : ZoomApercuK7;
    // Worked on as a copy, so that removing the number and tape text from a custom sleeve leaves
    // the choices in m_options intact for the next save.
    OptionsJaqDbl o = m_options;
    if (o.personnalisee) {
        o.couleurs[15] = 0;
        o.couleurs[16] = 0;
    }
    if (m_coteACote)
        ImprimJaquetteK7Paysage(surface, o, f0, f1, zoom, papier);
    else
        ImprimJaquetteK7Portrait(surface, o, f0, f1, zoom, papier);
}

} // namespace Jaquettes
