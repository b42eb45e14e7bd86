/*
 * Sets up, previews and prints the information sheet of a tape holding up to four films, one band
 * per film. Affiche refuses to open without a film of the base; chargeFenetre then fills List1,
 * whose order is the order of the bands, and derives m_nbTitres, which decides the register key
 * and the last slot used. m_baseOnglet ties the four film swatches to the slots of the tab shown.
 * Moving or dropping a title changes List1 and redraws; donnees reads the list again each time and
 * looks up each film for ImprimJaquette to draw or print.
 */
#include "FrmInfJ2.h"

#include "ArticlesTitres.h"
#include "Basic.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "EtatJaquette.h"
#include "FenetreJaquette.h"
#include "JaqDivXCommun.h"
#include "ListeTitres.h"
#include "Ouvreurs.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Surface.h"
#include "Videotheque.h"
#include "Vocabulaire.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTabBar>

#include <algorithm>
#include <cmath>

using namespace Forms;

namespace Jaquettes {

namespace {

using namespace StyleJaquette;
constexpr int Largeur = 11400;
constexpr int Hauteur = 6600;
constexpr int HauteurFiche = 2631; // 4.64 cm: the card has the same size on screen and on paper

// clang-format off
const ControlSpec Propres[] = {
    {Kind::CommandButton, "Command4", -1, 600, 5010, 4290, 405, "Sauvegarder la configuration", Normal},
    {Kind::Panel3D, "SSPanel2", -1, 5100, 540, 6120, 5400},
    {Kind::Frame, "SSFrame1", -1, 120, 120, 5880, 1260, "Films", Gras, {.container = "SSPanel2"}},
    {Kind::ListBox, "List1", -1, 120, 240, 5160, 900, nullptr, Normal, {.container = "SSFrame1"}},
    {Kind::CommandButton, "UpDown2", 0, 5400, 240, 360, 420, "▲", Normal, {.container = "SSFrame1", .tooltip = "Monte le titre choisi"}},
    {Kind::CommandButton, "UpDown2", 1, 5400, 720, 360, 420, "▼", Normal, {.container = "SSFrame1", .tooltip = "Descend le titre choisi"}},
    {Kind::Frame, "SSFrame4", -1, 120, 1470, 2880, 780, "Police des Titres", Gras, {.container = "SSPanel2"}},
    {Kind::CommandButton, "Command5", -1, 120, 300, 900, 375, "Polices", Normal, {.container = "SSFrame4"}},
    {Kind::Label, "Label4", -1, 1140, 330, 1680, 360, "Arial", {"Arial", 11}, {.container = "SSFrame4"}},
    {Kind::Frame, "SSFrame3", -1, 3120, 1470, 2880, 780, "Épaisseur du trait", Gras, {.container = "SSPanel2"}},
    {Kind::UpDown, "UpDown1", -1, 120, 300, 720, 270, nullptr, Normal, {.container = "SSFrame3", .min = 1, .max = 15, .value = 1}},
    {Kind::Label, "Label5", -1, 960, 330, 300, 210, "1", Gras, {.fore = Bleu, .align = Align::Right, .container = "SSFrame3"}},
    {Kind::Label, "Label6", -1, 1320, 330, 450, 210, "Pt", Gras, {.fore = Bleu, .container = "SSFrame3"}},
    {Kind::Frame, "SSFrame6", -1, 120, 2340, 2880, 1140, "Divers", Gras, {.container = "SSPanel2"}},
    {Kind::CheckBox, "Check1", -1, 120, 270, 2600, 240, "Imprimer n° K7", Normal, {.container = "SSFrame6"}},
    {Kind::CheckBox, "Check2", -1, 120, 540, 2600, 240, "Imprimer Utilisateur", Normal, {.container = "SSFrame6"}},
    {Kind::CheckBox, "Check4", -1, 120, 810, 2600, 240, "Imprimer Affichettes", Normal, {.container = "SSFrame6"}},
    {Kind::Frame, "SSFrame7", -1, 3120, 2340, 2880, 1140, "Imprimante", Gras, {.container = "SSPanel2"}},
    {Kind::CommandButton, "Command3", -1, 120, 270, 1155, 360, "Imprimantes", Normal, {.container = "SSFrame7"}},
    {Kind::Label, "Label1", -1, 1380, 330, 1420, 240, nullptr, Normal, {.fore = Bleu, .container = "SSFrame7"}},
    {Kind::CheckBox, "Check3", -1, 120, 780, 2600, 240, "Impression Noir et blanc", Normal, {.container = "SSFrame7"}},
    {Kind::Frame, "SSFrame2", -1, 120, 3570, 5880, 1740, "Couleurs", Gras, {.container = "SSPanel2"}},
    {Kind::TabStrip, "TabStrip1", -1, 120, 240, 5640, 330, "Film n°1", Normal, {.container = "SSFrame2"}},
};
struct Nuancier { int index; int x; int y; const char *libelle; };
// Indexes 0 to 3 are offsets added to the base of the film shown, while 4 to 8 are slots of
// m_options as they stand. The two groups form two columns, at x 150 and x 3000.
const Nuancier Nuanciers[] = {
    {0, 150, 660, "Titre fiche"}, {1, 150, 875, "Rubrique fiche"}, {2, 150, 1090, "Données fiche"},
    {3, 150, 1305, "Titre n°2"},
    {4, 3000, 660, "Cadre Fiche"}, {5, 3000, 875, "Cadre Titres"}, {6, 3000, 1090, "Infos Support"},
    {7, 3000, 1305, "Utilisateur"}, {8, 3000, 1520, "Séparation"},
};
// clang-format on

std::vector<ControlSpec> Table()
{
    std::vector<ControlSpec> t = ControlesInfos(Largeur, Hauteur, HauteurFiche, "");
    t.insert(t.end(), std::begin(Propres), std::end(Propres));
    for (const Nuancier &n : Nuanciers) {
        t.push_back({Kind::Ribbon, "SSRibbon1", n.index, n.x, n.y, 200, 200, nullptr, {}, {.container = "SSFrame2"}});
        // The label sits 300 to the right of its swatch and 10 higher: swatch 4 at (3000, 660) has
        // its label at (3300, 650).
        t.push_back({Kind::Label, "Label2", n.index, n.x + 300, n.y - 10, 2250, 220, n.libelle, Normal,
                     {.container = "SSFrame2"}});
    }
    return t;
}
const std::vector<ControlSpec> &Controles()
{
    static const std::vector<ControlSpec> t = Table();
    return t;
}

// The titles of TitresChoisis slots 1 to 4 that are films of the base, in slot order.
QStringList TitresDeLaBase()
{
    QStringList titres;
    // CherchFilm moves the film table, so the bookmark is taken before the first search and gives
    // the current film back when the function returns.
    SignetFilms signet;
    // Slot 0 is left out because it holds the mark of a custom sleeve, not a title. Blank and
    // repeated titles are dropped before any search: slots "A", "", "A", "B" give A and B when
    // both are films of the base.
    for (int i = 1; i <= 4; ++i) {
        const QString titre = Basic::Trim(Videotheque::TitresChoisis[size_t(i)]);
        if (!titre.isEmpty() && !titres.contains(titre) && CherchFilm(titre))
            titres << titre;
    }
    return titres;
}

} // namespace

frminfj2::frminfj2() : FenetreInfos({"frminfj2", "Impression Infos jaquette double", Largeur, Hauteur}, Controles(), SlotsInfosMulti::NbSlots)
{
    using namespace SlotsInfosMulti;
    brancheCommun(NoirEtBlanc, u"UpDown1");
    caseOption(u"Check1", Numero);
    caseOption(u"Check2", Utilisateur);
    caseOption(u"Check4", Affichettes);
    // Swatches 0 to 3 belong to the film of the tab shown, the others to the whole sheet.
    onClick("SSRibbon1", [this](int i) {
        // With the second tab shown m_baseOnglet is 20, so swatch 3 goes with slot 23, whereas
        // swatch 6 goes with slot 6 whatever the tab.
        if (i >= 0 && i <= 3)
            choisitCouleur(i, m_baseOnglet + i);
        else if (i >= 4 && i <= 8)
            choisitCouleur(i, i);
    });
    onClick("UpDown2", [this](int i) { i == 0 ? monte() : descend(); });
    QObject::connect(ctl<QTabBar>(u"TabStrip1"), &QTabBar::currentChanged, this, [this](int i) {
        // Qt sends -1 when the bar has no current tab; that would give base 0 and point the film
        // swatches at slots outside the films' tens. Tab 0 gives base 10, tab 3 gives base 40.
        if (i < 0)
            return;
        m_baseOnglet = 10 * (i + 1);
        AffTab();
    });
    BrancheDepot(*ctl<QListWidget>(u"List1"), *control(u"Picture1"), *this);
}

void frminfj2::Affiche()
{
    // Tested before the window is built, with the same filter that chargeFenetre uses to fill the
    // list, so the window opens with at least one title.
    if (TitresDeLaBase().isEmpty()) {
        Dialogues::MsgBox(QStringLiteral("Aucun des films choisis n'est dans la base : les infos de la jaquette ne "
                                         "peuvent pas être imprimées."),
                          Dialogues::vbExclamation, QStringLiteral("Impression Infos jaquette"));
        return;
    }
    frminfj2().showModal();
}

void frminfj2::chargeFenetre()
{
    auto *liste = ctl<QListWidget>(u"List1");
    liste->clear();
    // A title that is not a film of the base would leave its band empty: only films are listed.
    liste->addItems(TitresDeLaBase());
    // Must be known before InitJaquette, which uses it to choose the register key and, through
    // dernier(), how many slots to read.
    m_nbTitres = liste->count();
    m_baseOnglet = 10;
    auto *onglets = ctl<QTabBar>(u"TabStrip1");
    // The first tab comes from the control table, so tabs are added from the second film on; a
    // single film adds none.
    for (int k = 2; k <= m_nbTitres; ++k)
        onglets->addTab(QStringLiteral("Films n°") + QString::number(k));
    const QString titre = m_nbTitres <= 2 ? QStringLiteral("Impression Infos jaquette double")
                                          : QStringLiteral("Impression Infos jaquette multi-titres");
    setCaption(titre);
    // Doubles each space for the title bar, giving "Impression  Infos  jaquette  double", while
    // the window caption keeps single spaces.
    Forms::setText(control(u"ABar1"), titre.split(QLatin1Char(' ')).join(QStringLiteral("  ")));
    InitJaquette();
    // Selects the first title so that the up and down buttons have a line to act on from the
    // start.
    liste->setCurrentRow(0);
}

void frminfj2::Form_Activate()
{
    FenetreInfos::Form_Activate();
    // InitJaquette colours swatches 4 to 8 and leaves out the film swatches, which get their first
    // colours here; later tab changes call AffTab themselves.
    AffTab();
}

void frminfj2::InitJaquette()
{
    using namespace SlotsInfosMulti;
    afficheTrait();
    ctl<QSpinBox>(u"UpDown1")->setValue(std::clamp<int>(Videotheque::TraitJaquette, 1, 15));
    // Slots past dernier() are not read below, so they stay at this zero and do not keep values
    // from an earlier load.
    std::fill(m_options.begin(), m_options.end(), 0);
    // One or two titles share one key, three or four the other, so each layout keeps its own
    // settings. SauveInfosJaquette must choose the key in the same way.
    const auto &cle = m_nbTitres <= 2 ? RegistreVideotheque::CleJaquetteDouble : RegistreVideotheque::CleJaquetteTroisQuatre;
    // Numbers are rounded to the nearest integer, so a stored "2.6" reads as 3. An empty value
    // gives Arial for the font, 1 for Affichettes and otherwise the number read from an empty
    // text.
    for (int i = 0; i <= dernier(); ++i) {
        const QString texte = RegistreVideotheque::LitValeur(cle, NomOption(i));
        if (i == Police)
            m_police = texte.isEmpty() ? QStringLiteral("Arial") : texte;
        else if (i == Affichettes)
            m_options[size_t(i)] = texte.isEmpty() ? 1 : qint64(std::llround(Basic::Val(texte)));
        else
            m_options[size_t(i)] = qint64(std::llround(Basic::Val(texte)));
    }
    affichePolice();
    for (int i = 4; i <= 8; ++i)
        ctl<Ribbon>(u"SSRibbon1", i)->setColour(Surface::couleurWindows(m_options[size_t(i)]));
    ctl<QCheckBox>(u"Check3")->setChecked(m_options[NoirEtBlanc] != 0);
    ctl<QCheckBox>(u"Check1")->setChecked(m_options[Numero] != 0);
    ctl<QCheckBox>(u"Check2")->setChecked(m_options[Utilisateur] != 0);
    ctl<QCheckBox>(u"Check4")->setChecked(m_options[Affichettes] != 0);
    m_charge = true;
    redessine();
}

bool frminfj2::SauveInfosJaquette()
{
    const auto &cle = m_nbTitres <= 2 ? RegistreVideotheque::CleJaquetteDouble : RegistreVideotheque::CleJaquetteTroisQuatre;
    bool ok = true;
    for (int i = 0; i <= dernier(); ++i) {
        const QString texte = i == SlotsInfosMulti::Police ? m_police : QString::number(m_options[size_t(i)]);
        // The write is evaluated before ok, so the remaining slots are still saved after a
        // failure, and the failure is kept in the result.
        ok = RegistreVideotheque::EcritValeur(cle, NomOption(i), texte) == 0 && ok;
    }
    return ok;
}

void frminfj2::AffTab()
{
    // The third tab, for instance, shows slots 30 to 33. A fourth film reaches slot 43, so
    // m_options must hold at least 44 entries.
    for (int i = 0; i <= 3; ++i)
        ctl<Ribbon>(u"SSRibbon1", i)->setColour(Surface::couleurWindows(m_options[size_t(m_baseOnglet + i)]));
}

// Takes the tape from the film table's current film, so the caller must have found the film first.
// Each row passed to the callback replaces the text and number of the row before. The number is
// left in m_num and not put in front of the text, as frminfj1 does; an empty number field gives
// "0" when the number is asked for.
QString frminfj2::RecupInfosK7(const QString &titre)
{
    QString texte;
    m_num.clear();
    ParcourtK7(titre, Basic::Trim(ChampFilm("k7")), [&](Dao::Recordset &k7) {
        texte = MotsK7(MotsCodesK7(k7, false));
        if (m_options[SlotsInfosMulti::Numero] != 0) {
            const QString num = Basic::Trim(ChampSupport(k7, "num"));
            m_num = num.isEmpty() ? QStringLiteral("0") : num;
        }
    });
    return texte;
}

QStringList frminfj2::titres() const
{
    return TitresDeLaListe(*ctl<QListWidget>(u"List1"));
}

DonneesInfosMulti frminfj2::donnees()
{
    DonneesInfosMulti d;
    std::copy(m_options.begin(), m_options.end(), d.options.begin());
    d.police = m_police;
    d.impression = Videotheque::ImpressionJaquette;
    d.utilisateur = Videotheque::Utilisateur;
    // The films are sought on the film table, which gets its current film back afterwards.
    SignetFilms signet;
    // Follows the list as it is now, so the order of d.films is the order of the bands after any
    // move by the user.
    for (const QString &titre : titres()) {
        FilmInfos f;
        if (CherchFilm(titre)) {
            f = FilmCourantInfos(m_options[SlotsInfosMulti::Affichettes] != 0);
            f.infosK7 = RecupInfosK7(ChampFilm("titre"));
        } else {
            // A title no longer found keeps its place with just its title, so the films after it
            // do not shift to another band. m_num is emptied so that the previous film's number
            // does not stay in it.
            f.titre = Videotheque::ArticleDevant(titre).trimmed();
            m_num.clear();
        }
        d.films.push_back(f);
    }
    // Each pass of the loop resets m_num, so the number kept here is the one left by the last
    // title of the list.
    d.numK7 = m_num;
    return d;
}

void frminfj2::ImprimJaquette()
{
    DonneesInfosMulti d = donnees();
    if (!Videotheque::ImpressionJaquette) {
        // The preview shows the card's frame, never the strip's.
        d.cadreBande = false;
        apercus([&](Surface &s) { DessineFicheMulti(s, d); },
                [&](Surface &s) { DessineBandeMulti(s, d, LargeurBandeApercu, HauteurBandeApercu); });
        return;
    }
    // The names passed to the printing follow the order of the bands, as they come from the same
    // d.films that the callbacks draw.
    QStringList noms;
    for (const FilmInfos &f : d.films)
        noms << f.titre;
    imprime(m_options[SlotsInfosMulti::NoirEtBlanc] != 0, noms, d, [&](Surface &s) { DessineFicheMulti(s, d); },
            [&](Surface &s) { DessineBandeMulti(s, d, LargeurBande, HauteurBande); });
}

void frminfj2::deplace(int sens)
{
    DeplaceLigne(*ctl<QListWidget>(u"List1"), sens);
    // The order of the list decides the bands, so the preview has to be redrawn after a move.
    redessine();
}

void frminfj2::descend() { deplace(1); }

void frminfj2::monte() { deplace(-1); }

// Turns the drop height into a row of the list, then moves the title there. With 3 titles on a
// preview 300 pixels high a band is 100 high: y 150 gives ceil(1.5) = 2, so row 1, and y 100 still
// gives band 1. A y outside the preview is clamped to the first or last band.
void frminfj2::deposeTitre(const QString &titre, double y)
{
    auto *liste = ctl<QListWidget>(u"List1");
    // Counted before the title is taken out, so the bands match those on screen; the test on zero
    // below also keeps the division by n valid.
    const int n = liste->count();
    const auto trouves = liste->findItems(titre, Qt::MatchExactly);
    // A text that is none of the sheet's titles changes nothing.
    if (n == 0 || trouves.isEmpty())
        return;
    const double hauteur = ctl<PictureBox>(u"Picture1")->contentsRect().height();
    // Band b covers ((b - 1) × h, b × h]; the top edge counts as band 1.
    const int bande = std::clamp(int(std::ceil(y / (hauteur / n))), 1, n);
    // takeItem hands the item over to the caller, which must delete it. The list then has n - 1
    // lines, so bande - 1, at most n - 1, is still a valid place to insert, the last one being the
    // end.
    delete liste->takeItem(liste->row(trouves.front()));
    liste->insertItem(bande - 1, titre);
    liste->setCurrentRow(bande - 1);
    redessine();
}

bool frminfj2::eventFilter(QObject *watched, QEvent *e)
{
    // Events that DepotTitre accepts on the preview stop here; the others go on to the base class.
    // Just the height of the drop matters, as the bands lie one above the other.
    if (watched == control(u"Picture1")
        && DepotTitre(*ctl<QListWidget>(u"List1"), e,
                      [this](const QString &titre, QPointF position) { deposeTitre(titre, position.y()); }))
        return true;
    return FenetreInfos::eventFilter(watched, e);
}

} // namespace Jaquettes
