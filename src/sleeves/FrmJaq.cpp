/*
 * Sets up, previews and prints the sleeve of a tape holding one film. The settings live in the
 * shared Videotheque::CouleursJaquette and PoliceJaquette: InitJaquette loads them from the
 * register, the controls change them and SauveInfosJaquette writes them back. The scale is the
 * exception to watch, as the text of Label3 is what gets saved and drawn. Form_Load loads the
 * settings, then withdraws the support options when the film's k7 field rules them out, and
 * redraws last. ImprimJaquette packs everything into a DonneesJaquette for the drawing.
 */
#include "FrmJaq.h"

#include "Basic.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "EtatJaquette.h"
#include "JaqMultiDessin.h"
#include "Decoupage.h"
#include "NewFen.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "Sortie.h"
#include "SortieImpression.h"
#include "Surface.h"
#include "Videotheque.h"
#include "Vocabulaire.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QSpinBox>

using namespace Forms;

namespace Jaquettes {

namespace {

using ConfigOutils::P;

using namespace StyleJaquette;
constexpr int Largeur = 12000;
constexpr int Hauteur = 6240;

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, 5160, "Jaquette  K7  simple", {"Arial", 8.25, true},
     {.fore = Blanc, .back = qRgb(75, 112, 167)}},
    {Kind::PictureBox, "Picture1", -1, 570, 600, 4815, 3435, nullptr, {}, {.back = Blanc, .style = Style::Border}},
    {Kind::PictureBox, "Picture2", -1, 0, 0, 15, 15, nullptr, {}, {.visible = false}},

    {Kind::Panel3D, "SSPanel2", -1, 5520, 540, 6360, 4770},
    {Kind::Frame, "SSFrame6", -1, 120, 300, 3000, 900, "Divers", Gras, {.container = "SSPanel2"}},
    {Kind::CheckBox, "Check2", -1, 120, 270, 2800, 255, "Imprimer Infos support", Normal, {.container = "SSFrame6"}},
    {Kind::CheckBox, "Check1", -1, 120, 570, 2800, 255, "Imprimer n° K7", Normal, {.container = "SSFrame6"}},
    {Kind::CommandButton, "Command4", -1, 120, 1320, 3000, 405, "Sauvegarder la configuration", Normal, {.container = "SSPanel2"}},
    {Kind::Frame, "SSFrame4", -1, 3240, 300, 3000, 975, "Police du Titre", Gras, {.container = "SSPanel2"}},
    {Kind::CommandButton, "Command5", -1, 120, 330, 960, 405, "Polices", Normal, {.container = "SSFrame4"}},
    {Kind::Label, "Label4", -1, 1200, 390, 1725, 420, "Arial", {"Arial", 12}, {.container = "SSFrame4"}},
    {Kind::Panel3D, "SSPanel1", -1, 570, 4110, 4815, 1200},
    {Kind::Frame, "SSFrame5", -1, 60, 60, 2300, 1080, "Type de jaquette", Gras, {.container = "SSPanel1"}},
    {Kind::OptionButton, "Option2", 0, 90, 240, 2100, 195, "Grand boîtier", Normal, {.container = "SSFrame5"}},
    {Kind::OptionButton, "Option2", 1, 90, 435, 2100, 195, "Boîtier moyen", Normal, {.container = "SSFrame5"}},
    {Kind::OptionButton, "Option2", 2, 90, 630, 2100, 195, "Petit boîtier", Normal, {.container = "SSFrame5"}},
    {Kind::OptionButton, "Option2", 3, 90, 825, 2100, 195, "Personnalisée", Normal, {.container = "SSFrame5"}},
    {Kind::Frame, "SSFrame7", -1, 2430, 60, 2295, 510, "% de réduction", Gras, {.container = "SSPanel1"}},
    {Kind::UpDown, "UpDown1", -1, 90, 210, 720, 270, nullptr, Normal, {.enabled = false, .container = "SSFrame7", .min = 50, .max = 100, .value = 100}},
    {Kind::Label, "Label3", -1, 900, 240, 450, 210, "100", Gras, {.fore = Bleu, .container = "SSFrame7"}},
    {Kind::Frame, "SSFrame3", 0, 2430, 630, 2295, 510, "Épaisseur du trait", Gras, {.container = "SSPanel1"}},
    {Kind::UpDown, "UpDown2", -1, 90, 210, 720, 270, nullptr, Normal, {.container = "SSFrame3", .min = 1, .max = 15, .value = 1, .containerIndex = 0}},
    {Kind::Label, "Label5", -1, 900, 240, 300, 210, "1", Gras, {.fore = Bleu, .align = Align::Right, .container = "SSFrame3", .containerIndex = 0}},
    {Kind::Label, "Label6", -1, 1260, 240, 450, 210, "Pt", Gras, {.fore = Bleu, .container = "SSFrame3", .containerIndex = 0}},

    {Kind::Panel3D, "SSPanel3", -1, 0, Hauteur - 570, Largeur, 570},
    {Kind::CheckBox, "Check5", -1, 570, 165, 3000, 255, "Ignorer l'année dans le titre", Normal, {.container = "SSPanel3"}},
    {Kind::CommandButton, "Command3", -1, 3720, 105, 1155, 360, "Imprimantes", Normal, {.container = "SSPanel3"}},
    {Kind::CheckBox, "Check3", -1, 5010, 165, 2100, 255, "Impression Noir et blanc", Normal, {.container = "SSPanel3"}},
    {Kind::Label, "Label1", -1, 7200, 195, 2250, 255, nullptr, Normal, {.fore = Bleu, .container = "SSPanel3"}},
    {Kind::PictureButton, "ButtonEx1", 0, Largeur - 2400, 105, 1050, 360, "Imprimer", {nullptr, 8.25, true},
     {.fore = qRgb(0, 100, 0), .container = "SSPanel3", .tooltip = "Imprime la jaquette"}},
    {Kind::PictureButton, "ButtonEx1", 1, Largeur - 1230, 105, 1050, 360, "Annuler", {nullptr, 8.25, true},
     {.fore = qRgb(170, 0, 0), .container = "SSPanel3", .style = Style::Cancel, .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / P), Propres), LignesCouleurs);

// Name of the register value of slot i, "Jaquette12" for slot 12. Loading and saving both go
// through it, so a change here would lose sight of the settings already stored.
QString Valeur(int i) { return QStringLiteral("Jaquette") + QString::number(i); }

// Percentages indexed by the Option2 buttons: large box 100, medium 96, small 92, and 100 as the
// starting point of the custom size.
const int Echelles[] = {100, 96, 92, 100};

} // namespace

frmjaq::frmjaq() : FenetreJaquette({"frmjaq", "Impression jaquette simple", Largeur, Hauteur}, Table)
{
    brancheCommun(SlotsK7::Numero, SlotsK7::Infos, -1, SlotsK7::NoirEtBlanc);
    onClick("Option2", [this](int i) { choisitBoitier(i); });
    // Label and slot follow the spin box together, because the label is read again for saving and
    // drawing.
    QObject::connect(ctl<QSpinBox>(u"UpDown1"), &QSpinBox::valueChanged, this, [this](int v) {
        Forms::setText(control(u"Label3"), QString::number(v));
        Videotheque::CouleursJaquette[SlotsK7::Echelle] = v;
    });
    // The arrows move by two, from 100 to 98 and then 96, within the 50 to 100 of the control
    // table.
    ctl<QSpinBox>(u"UpDown1")->setSingleStep(2);
}

void frmjaq::Affiche()
{
    // Without a film ready no window is built. The window is a temporary that is destroyed once
    // showModal returns.
    if (FilmPret())
        frmjaq().showModal();
}

// Finds the support whose id equals the film's k7 field and returns its description, leaving the
// number in m_num and the repaint field in m_repaint. Both are reset first, so a film without a
// support gives an empty text, an empty number and "0" for m_repaint.
QString frmjaq::RecupInfosK7()
{
    QString infos;
    m_num.clear();
    m_repaint = QStringLiteral("0");
    const QString id = Basic::Trim(ChampFilm("k7"));
    if (id.isEmpty())
        return infos;
    // The callback returns true to go on to the next row and false once the id matches, so the
    // first matching support is the one used.
    ParcourtSupports([&](Dao::Recordset &k7) {
        if (Basic::Trim(ChampSupport(k7, "id")) != id)
            return true;
        const QStringList mots = MotsCodesK7(k7);
        const QString prix = Basic::Trim(ChampSupport(k7, "prix"));
        // The code words come before the "!", the type, price and purchase after it. Words A and
        // B, type T, price 5 and purchase P give "A - B!T 5 € P".
        infos = (mots.join(QStringLiteral(" - ")) + QLatin1Char('!') + Basic::Trim(ChampSupport(k7, "type_k7"))
                 + QLatin1Char(' ') + (prix.isEmpty() ? QString() : prix + QStringLiteral(" €")) + QLatin1Char(' ')
                 + Basic::Trim(ChampSupport(k7, "achat")))
                    .trimmed();
        const QString num = Basic::Trim(ChampSupport(k7, "num"));
        // Read whether or not the number is to be printed; an empty field becomes "0".
        m_num = num.isEmpty() ? QStringLiteral("0") : num;
        const QString repaint = Basic::Trim(ChampSupport(k7, "repaint"));
        m_repaint = repaint.isEmpty() ? QStringLiteral("0") : repaint;
        return false;
    });
    return infos;
}

// Applies a box type: the percentage can be edited for the custom type alone. Indexes outside 0 to
// 3 are ignored, which also keeps the reading of Echelles within its four entries.
void frmjaq::choisitBoitier(int index)
{
    if (index < 0 || index > 3)
        return;
    auto *pourcent = ctl<QSpinBox>(u"UpDown1");
    pourcent->setEnabled(false);
    if (index == 3) {
        pourcent->setValue(100);
        pourcent->setEnabled(true);
    }
    Videotheque::CouleursJaquette[SlotsK7::Boitier] = index;
    Videotheque::CouleursJaquette[SlotsK7::Echelle] = Echelles[index];
    // The spin box is not moved for the fixed types, so the label has to be written here: type 2
    // shows 92 whatever the spin box holds.
    Forms::setText(control(u"Label3"), QString::number(Echelles[index]));
}

void frmjaq::InitJaquette()
{
    // Done first so that m_infos, m_num and m_repaint belong to the current film before the redraw
    // at the end.
    m_infos = RecupInfosK7();
    afficheTrait();
    ctl<QSpinBox>(u"UpDown2")->setValue(std::clamp<int>(Videotheque::TraitJaquette, 1, 15));
    auto &slots = Videotheque::CouleursJaquette;
    for (int i = 0; i <= 20; ++i) {
        slots[size_t(i)] = 0;
        const QString texte = RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquette, Valeur(i));
        const qint64 n = qint64(Basic::Val(texte));
        // Slots 0 to 10 are taken as stored. Above them each slot has its own check, and one that
        // matches no branch keeps the zero set at the top of the loop.
        if (i <= 10) {
            slots[size_t(i)] = n;
        } else if (i == SlotsK7::Police) {
            Videotheque::PoliceJaquette = texte.isEmpty() ? QStringLiteral("Arial") : texte;
        } else if (i == SlotsK7::NoirEtBlanc) {
            slots[size_t(i)] = n != 0 ? 1 : 0;
            ctl<QCheckBox>(u"Check3")->setChecked(n != 0);
        } else if (i == SlotsK7::Boitier) {
            // A stored type outside 0 to 3 falls back to the large box. choisitBoitier also writes
            // the scale slot and Label3, as the Echelle branch does, so whichever of the two slots
            // comes later in the loop sets the scale.
            const int boitier = n >= 0 && n <= 3 ? int(n) : 0;
            ctl<QRadioButton>(u"Option2", boitier)->setChecked(true);
            choisitBoitier(boitier);
        } else if (i == SlotsK7::Echelle) {
            // A stored scale out of the custom range reads as full size.
            const int echelle = n >= 50 && n <= 100 ? int(n) : 100;
            slots[size_t(i)] = echelle;
            Forms::setText(control(u"Label3"), QString::number(echelle));
        } else if (i == SlotsK7::Numero || i == SlotsK7::Infos) {
            slots[size_t(i)] = n != 0 ? 1 : 0;
            ctl<QCheckBox>(i == SlotsK7::Numero ? u"Check1" : u"Check2")->setChecked(n != 0);
        }
    }
    affichePolice();
    afficheCouleurs();
    lisAnneeTitre();
    redessine();
}

bool frmjaq::SauveInfosJaquette()
{
    const auto &slots = Videotheque::CouleursJaquette;
    bool ok = true;
    for (int i = 0; i <= SlotsK7::Infos; ++i) {
        // The font is a text kept outside the slots, and the scale is taken from Label3, the same
        // source donnees uses, so what is saved is what is drawn.
        const QString texte = i == SlotsK7::Police    ? Videotheque::PoliceJaquette
                              : i == SlotsK7::Echelle ? Forms::text(control(u"Label3"))
                                                      : QString::number(slots[size_t(i)]);
        // The write comes before "&& ok" so that a failed slot does not prevent the following ones
        // from being written.
        ok = RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquette, Valeur(i), texte) == 0 && ok;
    }
    return ok;
}

void frmjaq::Form_Load()
{
    // The wait cursor set here is taken off in Form_Activate, once the window is shown.
    Editions::Sablier(Editions::SablierActif);
    // The window starts in preview mode, whatever an earlier window left in this shared flag.
    Videotheque::ImpressionJaquette = false;
    Forms::setText(control(u"Label1"), Videotheque::impression::NomImprimanteAffiche());
    InitJaquette();
    const QString k7 = Basic::Trim(ChampFilm("k7"));
    // Must follow InitJaquette, which would otherwise tick the boxes again from the register.
    // Boxes and slots are cleared together so that drawing and saving see the same choice.
    if (k7 != QLatin1String("1") && k7 != QLatin1String("2")) {
        for (const char16_t *nom : {u"Check1", u"Check2"}) {
            ctl<QCheckBox>(nom)->setChecked(false);
            Forms::setEnabled(control(nom), false);
        }
        Videotheque::CouleursJaquette[SlotsK7::Numero] = 0;
        Videotheque::CouleursJaquette[SlotsK7::Infos] = 0;
    }
    Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    Forms::setVisible(control(u"Check5"), TitreMontreAnnee(FicheCourante().titre, ChampFilm("annee")));
    m_charge = true;
    // Draws again now that the support options have their final state and m_charge is set.
    redessine();
}

void frmjaq::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
    Editions::Sablier(Editions::SablierInactif);
}

void frmjaq::Form_Unload(bool &cancel)
{
    // cancel is left as received, so this window never holds back its own closing; its position is
    // saved on the way out.
    Q_UNUSED(cancel);
    RegistreVideotheque::SauvePosition(this);
}

DonneesJaquette frmjaq::donnees() const
{
    DonneesJaquette d = donneesCommunes();
    d.noirEtBlanc = Videotheque::CouleursJaquette[SlotsK7::NoirEtBlanc] != 0;
    // The label's percentage becomes a factor, "92" giving 0.92. A text that yields zero or less
    // falls back to full size, as a null scale would leave nothing to draw.
    d.echelle = Basic::Val(Forms::text(control(u"Label3"))) / 100.0;
    if (d.echelle <= 0)
        d.echelle = 1;
    d.infosK7 = m_infos;
    d.numK7 = m_num;
    d.options.infosSupport = coche("Check2");
    d.options.repaint = m_repaint;
    // Loaded on the first call and kept for the rest of the run, so repeated redraws do not load
    // the two pictures again.
    static const QImage bobine = ImageCentreJaqMulti(0);
    static const QImage clap = ImageCentreJaqMulti(1);
    d.images.bobine = bobine;
    d.images.clap = clap;
    return d;
}

void frmjaq::ImprimJaquette()
{
    // The settings are gathered once before drawing, so the callback works from one fixed set of
    // values.
    const DonneesJaquette d = donnees();
    dessine(true, d.noirEtBlanc, [&](Surface &s) { DessineJaquetteK7(s, d, m_tranche); });
}

} // namespace Jaquettes
