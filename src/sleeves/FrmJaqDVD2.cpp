/*
 * Runs the sleeve window for one film on DVD, DVD HD or Blu-Ray, from the stored options to the
 * printed page. ChargeFrm opens it, Form_Load settles the medium, loads the options and picks the
 * logo, and changes to the format redraw the preview. The options live in the global array
 * Videotheque::CouleursJaquette and the font in PoliceJaquette, so controls and array have to be
 * kept in step. For printing, donnees gathers the options, the disc row and the logo into one
 * structure, which is handed to the drawing routine. EnregistreJaquettes hooks this window and its
 * neighbours to their openers.
 */
#include "FrmJaqDVD2.h"

#include "Fenetres.h"
#include "FrmChoixjaq.h"
#include "FrmInfJ1.h"
#include "FrmInfJ2.h"
#include "FrmJaq.h"
#include "FrmTypeJaq.h"

#include "Basic.h"
#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "FicheEtat.h"
#include "FrmPays.h"
#include "NewFen.h"
#include "Ouvreurs.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "ArticlesTitres.h"
#include "Remplissage.h"
#include "Decoupage.h"
#include "Sortie.h"
#include "SortieImpression.h"
#include "Surface.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>

using namespace Forms;

namespace Jaquettes {

namespace {

using ConfigOutils::P;

using namespace StyleJaquette;
// The bottom panel and its buttons are placed from these two sizes: the panel's top is 6240 - 570
// = 5670 and the print button's left is 12000 - 2400 = 9600. The other controls have fixed
// positions and do not follow a change.
constexpr int Largeur = 12000;
constexpr int Hauteur = 6240;

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, 5160, "Jaquette  DVD", {"Arial", 8.25, true},
     {.fore = Blanc, .back = qRgb(75, 112, 167)}},
    {Kind::PictureBox, "Picture1", -1, 570, 600, 4815, 3435, nullptr, {}, {.back = Blanc, .style = Style::Border}},
    {Kind::PictureBox, "Picture2", -1, 0, 0, 15, 15, nullptr, {}, {.visible = false}},

    {Kind::Panel3D, "SSPanel2", -1, 5520, 540, 6360, 4770},
    {Kind::Frame, "SSFrame6", -1, 120, 300, 3000, 2145, "Divers", Gras, {.container = "SSPanel2"}},
    {Kind::CheckBox, "Check4", -1, 120, 270, 2800, 255, "Centrer le titre sur la tranche", Normal, {.container = "SSFrame6"}},
    {Kind::CheckBox, "Check2", -1, 120, 570, 2800, 255, "Imprimer Utilisateur", Normal, {.container = "SSFrame6"}},
    {Kind::CheckBox, "Check1", -1, 120, 870, 2800, 255, "Imprimer n° DVD", Normal, {.container = "SSFrame6"}},
    {Kind::Frame, "SSFrame3", 0, 120, 1200, 2760, 810, "Épaisseur du trait", Gras, {.container = "SSFrame6"}},
    {Kind::UpDown, "UpDown2", -1, 150, 300, 720, 330, nullptr, Normal, {.container = "SSFrame3", .min = 1, .max = 15, .value = 1, .containerIndex = 0}},
    {Kind::Label, "Label5", -1, 1020, 345, 450, 255, "1", Gras, {.fore = Bleu, .align = Align::Right, .container = "SSFrame3", .containerIndex = 0}},
    {Kind::Label, "Label6", -1, 1530, 345, 600, 255, "Pt", Gras, {.fore = Bleu, .container = "SSFrame3", .containerIndex = 0}},
    {Kind::Frame, "SSFrame4", -1, 3240, 300, 3000, 975, "Police du Titre", Gras, {.container = "SSPanel2"}},
    {Kind::CommandButton, "Command5", -1, 120, 330, 960, 405, "Polices", Normal, {.container = "SSFrame4"}},
    {Kind::Label, "Label4", -1, 1200, 390, 1725, 420, "Arial", {"Arial", 12}, {.container = "SSFrame4"}},
    {Kind::Image, "Image3", -1, 3840, 1350, 1200, 600, nullptr, {}, {.container = "SSPanel2", .style = Style::Stretch}},
    {Kind::Image, "Image4", 0, 5160, 1350, 480, 480, nullptr, {}, {.container = "SSPanel2", .style = Style::Stretch}},
    {Kind::Image, "Image4", 1, 5700, 1350, 480, 480, nullptr, {}, {.container = "SSPanel2", .style = Style::Stretch}},
    {Kind::Panel3D, "SSPanel1", -1, 570, 4110, 4815, 1200},
    {Kind::CommandButton, "Command4", -1, 90, 90, 2250, 375, "Sauvegarder la configuration", Normal, {.container = "SSPanel1"}},
    {Kind::Frame, "Frame1", -1, 2430, 60, 2295, 1080, " Format du boîtier ", Gras, {.container = "SSPanel1"}},
    {Kind::OptionButton, "Option1", 0, 90, 240, 2100, 195, "DVD Normal", Normal, {.container = "Frame1"}},
    {Kind::OptionButton, "Option1", 1, 90, 435, 2100, 195, "DVD Slim", Normal, {.container = "Frame1"}},
    {Kind::OptionButton, "Option1", 2, 90, 630, 2100, 195, "DVD BR/HD Normal", Normal, {.container = "Frame1"}},
    {Kind::OptionButton, "Option1", 3, 90, 825, 2100, 195, "DVD BR/HD Slim", Normal, {.container = "Frame1"}},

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

// The slot number is appended directly, without a separator: slot 14 is stored as "Jaquette
// DVD214". Changing this text would orphan the settings already saved.
QString Prefixe() { return QStringLiteral("Jaquette DVD2"); }

// What each type code sets: the medium word, the number box's suffix, the logo's index in
// the picture store and the icon's name.
struct TypeDisque
{
    // Codes 1 to 3 are the window's own media; 4, 10 and 11 are Blu-Ray variants that Form_Load
    // derives from the disc row. The code is a search key and not an index into the table.
    int code;
    const char *mot;
    const char *suffixe;
    int logo;
    const char *icone;
};
// clang-format off
const TypeDisque Types[] = {
    {1, "DVD", "", 0, "dvd"},
    {2, "DVD HD", "HD", 1, "dvdhd"},
    {3, "Blu-ray", "BR", 2, "dvdbr"},
    {4, "Blu-ray 3D", "BR 3D", 3, "dvdbr3D"},
    {10, "Blu-ray 4K", "BR 4K", 9, "dvdbr4k"},
    {11, "Blu-Ray 4K 3D", "BR 3D 4K", 10, "dvdbr4K3D"},
};
// clang-format on

const TypeDisque &TypeDe(int code)
{
    // An unknown code falls back to the first entry, so the plain DVD must stay at the head of the
    // table.
    for (const TypeDisque &t : Types)
        if (t.code == code)
            return t;
    return Types[0];
}

// The id is compared as trimmed text, for example "7" for the Blu-Ray row.
QString CodeSupport(Dao::Recordset &k7) { return Basic::Trim(ChampSupport(k7, "id")); }

// A picture box without a picture gives a null image.
QImage ImageDe(const QPixmap &p) { return p.isNull() ? QImage() : p.toImage(); }

} // namespace

void LitOptionsDVD2()
{
    // The array is global, so this load overwrites whatever values it held before.
    auto &slots = Videotheque::CouleursJaquette;
    for (int i = 0; i <= SlotsDVD2::Dernier; ++i) {
        // Clearing first matters for the slots not read below (11, 13 and 18 to 20): they end at 0
        // instead of keeping an earlier value.
        slots[size_t(i)] = 0;
        const QString texte = RegistreVideotheque::LitValeur(RegistreVideotheque::CleJaquetteDVD2,
                                                             Prefixe() + QString::number(i));
        // The font is text and goes to its own variable; slot 11 of the numeric array stays 0.
        if (i == SlotsDVD2::Police) {
            Videotheque::PoliceJaquette = texte.isEmpty() ? QStringLiteral("Arial") : texte;
        } else if (i <= 10 || i == SlotsDVD2::NoirEtBlanc || i == SlotsDVD2::Centrer
                   || i == SlotsDVD2::Numero || i == SlotsDVD2::Utilisateur || i == SlotsDVD2::Format) {
            slots[size_t(i)] = qint64(Basic::Val(texte));
        }
    }
    // A flag or a format out of its range reads as off / the normal case.
    for (int i : {SlotsDVD2::NoirEtBlanc, SlotsDVD2::Centrer, SlotsDVD2::Numero, SlotsDVD2::Utilisateur})
        slots[size_t(i)] = slots[size_t(i)] != 0 ? 1 : 0;
    // The format is used as the index of one of the four Option1 buttons and is cast to Format, so
    // it has to stay within 0 to 3; a stored 4 becomes 0.
    if (slots[SlotsDVD2::Format] < 0 || slots[SlotsDVD2::Format] > 3)
        slots[SlotsDVD2::Format] = 0;
}

bool SauveOptionsDVD2()
{
    const auto &slots = Videotheque::CouleursJaquette;
    bool ok = true;
    // Stops at slot 17: slots 18 to 20 are cleared on reading but never written here.
    for (int i = 0; i <= SlotsDVD2::Format; ++i) {
        const QString texte = i == SlotsDVD2::Police ? Videotheque::PoliceJaquette
                              : i == 13              ? QStringLiteral("0") // not used by this window
                                                     : QString::number(slots[size_t(i)]);
        // The write stands before "&& ok" on purpose: with the operands swapped, one failure would
        // short-circuit the remaining writes. As it is, each slot is tried and a single failure
        // still makes the result false.
        ok = RegistreVideotheque::EcritValeur(RegistreVideotheque::CleJaquetteDVD2,
                                              Prefixe() + QString::number(i), texte)
                 == 0
             && ok;
    }
    return ok;
}

// The type is kept as received, even when it is 0 or 20; Form_Load brings it into the range 1 to
// 3.
frmjaqdvd2::frmjaqdvd2(int type)
    : FenetreJaquette({"frmjaqdvd2", "Impression jaquette DVD", Largeur, Hauteur}, Table), m_type(type)
{
    // Hands the base class this window's slot numbers for the check boxes; the order is number,
    // user, centring, black and white.
    brancheCommun(SlotsDVD2::Numero, SlotsDVD2::Utilisateur, SlotsDVD2::Centrer, SlotsDVD2::NoirEtBlanc);
    // The button's index is the format value itself, so the order of the Option1 entries in the
    // control table must follow the Format values. The slot is updated before the redraw.
    onClick("Option1", [this](int i) {
        Videotheque::CouleursJaquette[SlotsDVD2::Format] = i;
        redessine();
    });
}

void frmjaqdvd2::ChargeFrm(qint16 &iTypeDVD)
{
    // Without a film ready, no window is built and the caller gets no message from here.
    if (!FilmPret())
        return;
    // The window is a local object, destroyed as soon as the modal call returns.
    frmjaqdvd2 f(iTypeDVD);
    f.showModal();
}

void frmjaqdvd2::RecupInfosK7()
{
    // The colourised flag of the sleeve's own disc row, not of whatever row comes first.
    m_repaint.clear();
    // Disc rows have ids 5 (DVD), 6 (DVD HD) and 7 (Blu-Ray), that is 4 plus the type. Type 2
    // therefore looks for "6", and a type of 4 or more is read as Blu-Ray.
    const int type = m_type == 2 || m_type == 3 ? m_type : (m_type >= 4 ? 3 : 1);
    const QString id = QString::number(4 + type);
    ParcourtSupports([&](Dao::Recordset &k7) {
        // Returning true passes on to the next row, and false ends the walk once the row is found.
        // If no row matches, m_repaint stays empty, whereas a null field in a matching row gives
        // "0".
        if (CodeSupport(k7) != id)
            return true;
        const cv::Value v = k7.value(QStringLiteral("repaint"));
        m_repaint = v.isNull() ? QStringLiteral("0") : Basic::Trim(v.toString());
        return false;
    });
}

void frmjaqdvd2::VerifBR3D()
{
    // With no Blu-Ray row the flags are left as they were, which is why Form_Load clears them
    // before calling this.
    ParcourtSupports([&](Dao::Recordset &k7) {
        if (CodeSupport(k7) != QLatin1String("7"))
            return true;
        m_br3D = Basic::Trim(ChampSupport(k7, "en3D")) == QLatin1String("1");
        m_br4K = Basic::Trim(ChampSupport(k7, "en4K")) == QLatin1String("1");
        // Keeps at most one of the three flags set: a disc marked both 3D and 4K ends with
        // m_br4K3D alone. Form_Load tests the flags one after the other and would take such a disc
        // for plain 3D without this step.
        if (m_br3D && m_br4K) {
            m_br4K3D = true;
            m_br3D = m_br4K = false;
        }
        return false;
    });
}

void frmjaqdvd2::InitJaquette()
{
    // Uses m_type to find the disc row, so the type must be settled before InitJaquette runs.
    RecupInfosK7();
    afficheTrait();
    // The limits 1 and 15 are those of the UpDown2 entry in the control table; a thickness outside
    // them is brought to the nearer limit.
    ctl<QSpinBox>(u"UpDown2")->setValue(std::clamp<int>(Videotheque::TraitJaquette, 1, 15));
    // The check boxes and format button below are filled from the array, so the options have to be
    // read before them.
    LitOptionsDVD2();
    const auto &slots = Videotheque::CouleursJaquette;
    affichePolice();
    ctl<QCheckBox>(u"Check3")->setChecked(slots[SlotsDVD2::NoirEtBlanc] != 0);
    ctl<QCheckBox>(u"Check4")->setChecked(slots[SlotsDVD2::Centrer] != 0);
    ctl<QCheckBox>(u"Check1")->setChecked(slots[SlotsDVD2::Numero] != 0);
    ctl<QCheckBox>(u"Check2")->setChecked(slots[SlotsDVD2::Utilisateur] != 0);
    // Relies on the range check in LitOptionsDVD2: only the indices 0 to 3 have a button.
    ctl<QRadioButton>(u"Option1", int(slots[SlotsDVD2::Format]))->setChecked(true);
    afficheCouleurs();
    lisAnneeTitre();
    redessine();
}

bool frmjaqdvd2::SauveInfosJaquette() { return SauveOptionsDVD2(); }

void frmjaqdvd2::Form_Load()
{
    // The wait cursor set here is taken off in Form_Activate.
    Editions::Sablier(Editions::SablierActif);
    m_br3D = m_br4K = m_br4K3D = false;
    Videotheque::ImpressionJaquette = false;
    Forms::setText(control(u"Label1"), Videotheque::impression::NomImprimanteAffiche());
    // Type 20, a film without support row, is treated as a DVD.
    if (m_type == 0 || m_type == 20)
        m_type = 1;
    if (m_type < 1 || m_type > 3)
        m_type = 1;
    InitJaquette();
    const char *drapeau = m_type == 1 ? "dvd" : m_type == 2 ? "dvdhd" : "dvdbr";
    // Must follow InitJaquette, which ticks the box from the stored option. A film not flagged for
    // this medium has no number to print, so the box, the slot and the enabled state are changed
    // together.
    if (ChampFilm(drapeau) != QLatin1String("1")) {
        ctl<QCheckBox>(u"Check1")->setChecked(false);
        Videotheque::CouleursJaquette[SlotsDVD2::Numero] = 0;
        Forms::setEnabled(control(u"Check1"), false);
    }
    int code = m_type;
    // Only Blu-Ray has variants. The derived code serves the texts, logo and icon, while m_type
    // stays 3 and still selects row 7 in donnees. A 4K disc, for example, gives code 10, with logo
    // 9 and the suffix "BR 4K".
    if (code == 3) {
        VerifBR3D();
        code = m_br3D ? 4 : m_br4K ? 10 : m_br4K3D ? 11 : 3;
    }
    const TypeDisque &t = TypeDe(code);
    const QString mot = QString::fromUtf8(t.mot);
    setCaption(QStringLiteral("Impression jaquette ") + mot);
    QString barre = QStringLiteral("Jaquette ") + mot;
    // Each space is doubled in the title bar: "Jaquette DVD HD" becomes "Jaquette  DVD  HD".
    Forms::setText(control(u"ABar1"), barre.replace(QLatin1Char(' '), QStringLiteral("  ")));
    Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    Videotheque::RemplitPays();
    ctl<PictureBox>(u"Image3")->setPicture(Forms::Pays().picture(QStringLiteral("Image3"), t.logo));
    const QString nomIcone = QString::fromLatin1(t.icone);
    // An icon name absent from the store gives an empty pixmap, so both picture boxes are left
    // blank.
    const QPixmap icone = Forms::Icons().contains(nomIcone) ? Forms::Icons().icon(nomIcone) : QPixmap();
    ctl<PictureBox>(u"Image4", 0)->setPicture(icone);
    ctl<PictureBox>(u"Image4", 1)->setPicture(icone);
    Forms::setText(control(u"Check1"), QStringLiteral("Imprimer n° DVD") + QString::fromUtf8(t.suffixe));
    // Each opening starts on the normal case of the medium.
    const int format = m_type == 1 ? 0 : 2;
    ctl<QRadioButton>(u"Option1", format)->setChecked(true);
    Videotheque::CouleursJaquette[SlotsDVD2::Format] = format;
    // The option to leave out the year is shown only when TitreMontreAnnee reports it for this
    // title and year.
    Forms::setVisible(control(u"Check5"), TitreMontreAnnee(FicheCourante().titre, ChampFilm("annee")));
    // Raised once the controls and slots have their starting values, just before the last redraw.
    m_charge = true;
    redessine();
}

void frmjaqdvd2::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
    Editions::Sablier(Editions::SablierInactif);
}

void frmjaqdvd2::Form_Unload(bool &cancel)
{
    // The flag is left untouched, so this window never refuses to close.
    Q_UNUSED(cancel);
    RegistreVideotheque::SauvePosition(this);
}

DonneesJaquette frmjaqdvd2::donnees() const
{
    // The base class fills in what the sleeve windows share, and the lines below add the disc
    // options. The structure is returned by value, so later changes in the window do not reach a
    // copy already taken.
    DonneesJaquette d = donneesCommunes();
    d.noirEtBlanc = Videotheque::CouleursJaquette[SlotsDVD2::NoirEtBlanc] != 0;
    OptionsDisque &o = d.options;
    // Falls back to 1 for a type outside 2 and 3, so the result is usable even before Form_Load
    // has corrected m_type.
    o.type = m_type == 2 || m_type == 3 ? m_type : 1;
    o.utilisateur = coche("Check2");
    o.centrer = coche("Check4");
    o.repaint = m_repaint;
    // The disc row of the medium and its number in the collection's number series.
    if (o.numeroActif) {
        const QString id = QString::number(4 + o.type);
        ParcourtSupports([&](Dao::Recordset &k7) {
            if (CodeSupport(k7) != id)
                return true;
            SupportDisque &s = d.support;
            s.trouve = true;
            // DVD HD and Blu-Ray use their own number column only when the collection numbers them
            // separately. With NumBluRaySepares off, a Blu-Ray still reads row 7 but takes its
            // number from "numdvd".
            const char *colonne = o.type == 2 && Videotheque::NumDVDHDSepares   ? "numdvdhd"
                                  : o.type == 3 && Videotheque::NumBluRaySepares ? "numdvdbr"
                                                                                 : "numdvd";
            s.numero = Basic::Trim(ChampSupport(k7, colonne));
            s.zone = ChampSupport(k7, "zone");
            s.stereo = ChampSupport(k7, "stereo");
            s.system = ChampSupport(k7, "system");
            s.formats = ChampSupport(k7, "formats");
            s.face = ChampSupport(k7, "face");
            s.langues = Basic::Trim(ChampSupport(k7, "langues"));
            s.soustitres = Basic::Trim(ChampSupport(k7, "soustitres"));
            return false;
        });
    }
    // Takes the logo from the picture box, so the variant chosen in Form_Load (3D, 4K or both) is
    // the one drawn. Before that load the box has not yet received it.
    d.images.logo = ImageDe(ctl<PictureBox>(u"Image3")->picture());
    return d;
}

void frmjaqdvd2::ImprimJaquette()
{
    // The slot is clamped again before the cast, because the array is global and could hold a
    // value outside the four formats.
    const Format format = Format(std::clamp<qint64>(Videotheque::CouleursJaquette[SlotsDVD2::Format], 0, 3));
    // Gathered once before drawing, so the black and white choice passed to dessine and the
    // content drawn come from the same state.
    const DonneesJaquette d = donnees();
    dessine(true, d.noirEtBlanc, [&](Surface &s) { DessineJaquetteDisque(s, d, format, m_tranche); });
}

void EnregistreJaquettes()
{
    // Only this opener passes the medium code on to its window; the three below ignore it, as
    // their sleeves do not depend on it.
    Editions::EnregistreFenetreJaquette(Editions::FenetreJaquette::frmjaqdvd2,
                                        [](qint16 &code) { frmjaqdvd2::ChargeFrm(code); });
    Editions::EnregistreFenetreJaquette(Editions::FenetreJaquette::frmjaq, [](qint16 &) { frmjaq::Affiche(); });
    Editions::EnregistreFenetreJaquette(Editions::FenetreJaquette::frminfj1, [](qint16 &) { frminfj1::Affiche(); });
    Editions::EnregistreFenetreJaquette(Editions::FenetreJaquette::frminfj2, [](qint16 &) { frminfj2::Affiche(); });
    // These two windows are registered by name and not by an enum value, so the text must match
    // the name used to open them.
    Videotheque::EnregistreFenetre(QStringLiteral("frmTypeJaq"), &frmTypeJaq::Affiche);
    Videotheque::EnregistreFenetre(QStringLiteral("FrmChoixjaq"), &FrmChoixjaq::Affiche);
}

} // namespace Jaquettes
