/*
 * Opens the statistics print window and prints what was asked for. An entry stores its request in
 * static members, then shows a window that is destroyed when closed, while the statics outlast it.
 * A click on preview or print joins them with the chosen order into one request, and a flag lets
 * the next click reuse the rows already built until the order or the request changes. The general
 * statistics use neither the order nor the flag.
 */
#include "ImpStat.h"

#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "NewFen.h"
#include "RegistreVideotheque.h"
#include "Sortie.h"
#include "Widgets.h"

#include <QRadioButton>

using namespace Forms;

namespace Videotheque {

namespace {

constexpr int Largeur = 4200;
// The button panel ends at this height: SSPanel1 starts at 2820 and is 570 high, which makes 3390.
constexpr int Hauteur = 3390;
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr QRgb BleuTitre = qRgb(0, 0, 128);

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, 2340, "Impression  des  stats", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = qRgb(75, 112, 167)}},
    {Kind::Frame, "Frame1", -1, 600, 570, 3360, 930, "Ordre", Gras, {.fore = BleuTitre}},
    {Kind::OptionButton, "Option1", 0, 150, 330, 1400, 255, "Par Nom", {}, {.container = "Frame1"}},
    {Kind::OptionButton, "Option1", 1, 1650, 330, 1500, 255, "Par Nb films", {}, {.container = "Frame1"}},
    {Kind::Frame, "Frame2", -1, 600, 1620, 3360, 1080, "Imprimante", Gras, {.fore = BleuTitre}},
    {Kind::Label, "Label1", -1, 150, 270, 3060, 255, nullptr, {}, {.container = "Frame2", .style = Style::Transparent}},
    {Kind::CommandButton, "Command3", -1, 150, 600, 1400, 345, "Imprimantes", {}, {.container = "Frame2"}},
    {Kind::Panel3D, "SSPanel1", -1, 0, 2820, Largeur, 570},
    {Kind::PictureButton, "ButtonEx1", 2, 480, 120, 960, 330, "Aperçu", {nullptr, 8.25, true}, {.container = "SSPanel1", .tooltip = "Aperçu avant impression"}},
    {Kind::PictureButton, "ButtonEx1", 0, 1545, 120, 960, 330, "Imprimer", {nullptr, 8.25, true}, {.container = "SSPanel1", .tooltip = "Imprime la liste"}},
    {Kind::PictureButton, "ButtonEx1", 1, 2610, 120, 960, 330, "Annuler", {nullptr, 8.25, true}, {.fore = qRgb(170, 0, 0), .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / ConfigOutils::P), Propres);

// With `ordres` false both order buttons are greyed: for the general statistics Imprime() returns
// before Demande() reads them.
void Ouvre(const QString &caption, bool ordres = true)
{
    auto w = ImpStat::Prepare(caption);
    if (!ordres) {
        for (int i = 0; i <= 1; ++i)
            Forms::setEnabled(w->control(u"Option1", i), false);
    }
    w->showModal();
}

} // namespace

ImpStat::ImpStat() : FenetreImpression({"ImpStat", "Statistiques", Largeur, Hauteur}, Table)
{
    setKeyPreview(true);
    brancheBoutons();
    // A new order builds the rows again.
    onClick("Option1", [](int) { ListePrete = false; });
    onClick("Command3", [this](int) { Forms::setText(control(u"Label1"), impression::ChoixImprimante(this)); });
}

std::unique_ptr<ImpStat> ImpStat::Prepare(const QString &caption)
{
    auto w = std::make_unique<ImpStat>();
    w->load();
    // The title keeps "Statistiques"; the caption says what is printed.
    w->setCaption(caption);
    Forms::setText(w->control(u"Label1"), impression::NomImprimanteAffiche());
    return w;
}

void ImpStat::Form_Load()
{
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    ConfigOutils::PlaceBarre(this, "SSPanel1");
    ctl<QRadioButton>(u"Option1", 0)->setChecked(true);
}

void ImpStat::ChargeStat(int genre, int tous, int mini, const QString &de, const QString &a, int parSupports)
{
    TypeStat = genre;
    TypeStatDemande = genre;
    TousLesNoms = tous;
    NbFilmsMini = mini;
    BorneDe = de;
    BorneA = a;
    // Only 1 turns this on; 0, 2 or -1 leave it off.
    ParSupports = parSupports == 1;
    FamilleStat = 1;
    // Rows left from an earlier opening answer another request; without this reset Imprime() would
    // print them again under the new title.
    ListePrete = false;
    impression::DemandeStat d;
    d.type = genre;
    d.parSupports = ParSupports;
    LibelleStat = impression::MotStat(1, genre);
    EnteteStat = impression::EnteteStat(d);
    Ouvre(QStringLiteral("Impression Statistiques '") + LibelleStat + QStringLiteral("'"));
}

void ImpStat::ChargeStatCD(int genre)
{
    TypeStat = genre;
    FamilleStat = 3;
    ListePrete = false;
    LibelleStat = impression::MotStat(3, genre);
    EnteteStat = QStringLiteral("Liste des Statistiques '") + LibelleStat + QStringLiteral("'");
    Ouvre(QStringLiteral("Impression Statistiques '") + LibelleStat + QStringLiteral("'"));
}

// Sets the family alone: Imprime() tests for 4 first, so the type, the bounds and ListePrete left
// by another entry are not read.
void ImpStat::StatGen()
{
    FamilleStat = 4;
    Ouvre(QStringLiteral("Impression Statistiques 'Générales'"), false);
}

// The order comes from the "Par Nb films" button and the rest from the statics, so the window must
// be loaded before this is called.
impression::DemandeStat ImpStat::Demande() const
{
    impression::DemandeStat d;
    d.famille = FamilleStat;
    d.type = TypeStat;
    d.tousLesNoms = TousLesNoms != 0;
    d.nbMini = NbFilmsMini;
    d.borneDe = BorneDe;
    d.borneA = BorneA;
    d.parSupports = ParSupports;
    d.parNombre = ctl<QRadioButton>(u"Option1", 1)->isChecked();
    return d;
}

void ImpStat::Imprime(bool apercu)
{
    if (FamilleStat == 4) {
        impression::ImprimeDonnees(impression::ModeleStatGen, impression::DonneesStatGen(), apercu, this);
        return;
    }
    // The rows of the last build are printed without reading the films again: "Aperçu" followed by
    // "Imprimer" builds them once. The model is chosen here because no fill runs to name it, and
    // it must suit the family that built the rows.
    if (ListePrete) {
        impression::ImprimeEtat(FamilleStat == 3 ? impression::ModeleCD : impression::ModeleStat, apercu, this);
        return;
    }
    const impression::DemandeStat d = Demande();
    impression::ResultatListe r;
    // Capturing `d` by reference holds because ImprimeAvec calls the fill before it returns; it
    // also copies the result into `r` on each of its returns.
    impression::ImprimeAvec([&d](impression::Brouillon &b) { return impression::RemplitStat(d, b); }, apercu, this, &r);
    // Only rows built are ready for the next print: an empty result is built again.
    ListePrete = r.lignes > 0;
}

} // namespace Videotheque
