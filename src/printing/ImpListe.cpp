/*
 * Opens the window that prints a list of films or of supports, and turns its settings into a print
 * request. Each `Charge...` entry describes its list in shared variables such as `TypeImpression`,
 * `NomChamp` and `TexteEntete`, then calls `Ouvre`, which builds the window, applies the entry's
 * presets and shows it. The variables must be set first, because `Form_Load` sizes the window by
 * the type. When the user prints, `Demande` joins the variables and the controls into one
 * `DemandeListe` for `ImprimeListe`. The type can change while the window is open:
 * `Activer_Change` switches between a list of supports and a plain list of films.
 */
#include "ImpListe.h"

#include "Basic.h"
#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Engine.h"
#include "Fenetres.h"
#include "FenetreRecherche.h"
#include "FormatsTexte.h"
#include "Francais.h"
#include "NewFen.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Sortie.h"
#include "Videotheque.h"
#include "Widgets.h"
#include "CommandesEtat.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

using namespace Forms;

namespace Videotheque {

namespace {

// The narrow width leaves out `Frame3`, which starts at 3930; only the supports lists use the wide
// one. The panel at 3870, 570 high, ends at `Hauteur`.
constexpr int LargeurEtroite = 3825;
constexpr int LargeurLarge = 7350;
constexpr int Hauteur = 4440;
constexpr int HautPanneau = 3870;
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr QRgb BleuTitre = qRgb(0, 0, 128);

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, 3420, "Impression  Liste", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = qRgb(75, 112, 167)}},
    {Kind::Frame, "Frame1", -1, 495, 540, 3015, 2010, "Format Liste ", Gras, {.fore = BleuTitre}},
    {Kind::OptionButton, "Option1", 0, 120, 300, 1480, 255, "Titres simples", {}, {.tabIndex = 0, .container = "Frame1", .tooltip = "Sélectionne l'impression par titres"}},
    {Kind::CheckBox, "Check1", -1, 1610, 300, 1380, 255, "Infos Support", {}, {.container = "Frame1", .value = 1}},
    {Kind::OptionButton, "Option1", 1, 120, 690, 1480, 255, "Format Fiches", {}, {.container = "Frame1", .tooltip = "Sélectionne l'impression par fiches"}},
    {Kind::CheckBox, "Check2", -1, 1610, 690, 1380, 255, "Avec résumé", {}, {.container = "Frame1", .value = 1}},
    {Kind::OptionButton, "Option1", 2, 120, 1080, 2800, 255, "Titres avec résumé infos films", {}, {.container = "Frame1", .tooltip = "Sélectionne l'impression par titres"}},
    {Kind::OptionButton, "Option1", 3, 120, 1470, 2800, 255, "Titres avec infos DivX", {}, {.container = "Frame1", .tooltip = "Sélectionne l'impression par titres"}},
    {Kind::Frame, "Frame2", -1, 495, 2640, 3015, 1095, "Imprimante", Gras, {.fore = BleuTitre}},
    {Kind::Label, "Label1", -1, 120, 270, 2775, 330, nullptr, {}, {.container = "Frame2", .style = Style::Transparent}},
    {Kind::CommandButton, "Command3", -1, 120, 630, 1400, 345, "Imprimantes", {}, {.container = "Frame2"}},
    {Kind::Frame, "Frame3", -1, 3930, 540, 3015, 3195, "Liste des supports", Gras, {.fore = BleuTitre}},
    {Kind::CheckBox, "Check3", -1, 120, 300, 2000, 255, "Activer", Gras, {.container = "Frame3", .value = 1}},
    {Kind::Frame, "Frame4", -1, 120, 690, 2775, 2370, "Options spécifiques", {}, {.container = "Frame3"}},
    {Kind::Label, "Label2", -1, 120, 330, 1560, 255, "Nb max à imprimer :", {}, {.container = "Frame4", .style = Style::Transparent}},
    {Kind::TextBox, "Text1", -1, 1710, 285, 900, 315, nullptr, {}, {.container = "Frame4"}},
    {Kind::Frame, "Frame5", -1, 120, 780, 1230, 1410, "Tri", {}, {.container = "Frame4"}},
    {Kind::OptionButton, "Option2", 0, 105, 330, 1050, 255, "par n°", {}, {.container = "Frame5"}},
    {Kind::OptionButton, "Option2", 1, 105, 750, 1050, 255, "par dates", {}, {.container = "Frame5", .tooltip = "Triée par dates d'achats"}},
    {Kind::Frame, "Frame6", -1, 1425, 780, 1230, 1410, "Ordre", {}, {.container = "Frame4"}},
    {Kind::OptionButton, "Option3", 0, 105, 330, 1050, 255, "Asc", {}, {.container = "Frame6", .tooltip = "Tri ascendant (du plus petit au plus grand)"}},
    {Kind::OptionButton, "Option3", 1, 105, 750, 1050, 255, "Desc", {}, {.container = "Frame6", .tooltip = "Tri descendant (du plus grand au plus petit)"}},
    {Kind::Panel3D, "SSPanel1", -1, 0, HautPanneau, LargeurLarge, 570},
    {Kind::PictureButton, "ButtonEx1", 2, 465, 120, 960, 330, "Aperçu", {nullptr, 8.25, true}, {.container = "SSPanel1", .tooltip = "Aperçu avant impression"}},
    {Kind::PictureButton, "ButtonEx1", 0, 1530, 120, 960, 330, "Imprimer", {nullptr, 8.25, true}, {.container = "SSPanel1", .tooltip = "Imprime la liste"}},
    {Kind::PictureButton, "ButtonEx1", 1, 2595, 120, 960, 330, "Annuler", {nullptr, 8.25, true}, {.fore = qRgb(170, 0, 0), .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(LargeurLarge / ConfigOutils::P), Propres);

void Coche(QAbstractButton *b, bool coche)
{
    // A radio button alone cannot be unchecked while it is exclusive.
    const bool exclusif = b->autoExclusive();
    // With exclusivity off, Qt does not uncheck the neighbours either, so callers go through every
    // button of a group and set each one. The former mode is put back for the user's clicks.
    b->setAutoExclusive(false);
    b->setChecked(coche);
    b->setAutoExclusive(exclusif);
}

// Null when the search window is not loaded or is of another class; callers test it.
frmrecherche *FenetreRecherche()
{
    return qobject_cast<frmrecherche *>(ConfigOutils::FenetreChargee(QStringLiteral("frmrecherche")));
}

// First column of the first row as a whole number, for `Count(*)` queries; 0 without a base or a
// row.
long Compte(const QString &sql, const Dao::Params &p = {})
{
    if (!BaseFilms)
        return 0;
    auto rs = BaseFilms->openRecordset(sql, Dao::RecordsetType::Snapshot, p);
    return rs->eof() ? 0 : long(rs->field(0).value().toDouble());
}

// Number of rows of a recordset that others are using. DAO counts only the rows reached so far,
// hence the move to the last one before `recordCount`. The bookmark then brings back the row that
// was current, so the caller's place in the list is kept. Null gives 0.
long Lignes(Dao::Recordset *rs)
{
    if (!rs)
        return 0;
    std::optional<Dao::Bookmark> signet;
    if (rs->hasCurrent())
        signet = rs->bookmark();
    // Both ends at once means an empty recordset, where there is no last row to move to.
    if (!rs->eof() || !rs->bof())
        rs->moveLast();
    const long n = rs->recordCount();
    if (signet)
        rs->setBookmark(*signet);
    return n;
}

// The pointer belongs to the search side and is only lent here; null when that window is not
// loaded.
Dao::Recordset *ResultatRecherche()
{
    frmrecherche *r = FenetreRecherche();
    return r ? r->Resultat() : nullptr;
}

// Asks the search window for its criteria at each call, keeping no copy, so the sort rules and the
// print request each see them as they stand at that moment. Without the window, the default
// `MediasRecherche` is returned.
impression::MediasRecherche MediasDeLaRecherche()
{
    impression::MediasRecherche m;
    if (frmrecherche *r = FenetreRecherche()) {
        const Recherche::Criteres c = r->LitCriteres();
        m.dvd = c.dvd;
        m.dvdbr = c.dvdbr;
        m.dvdhd = c.dvdhd;
        m.k7 = c.k7;
        m.cdv = c.cdv;
        m.divx = c.divx;
        m.voK7 = c.bande.vo;
        m.voCdv = c.videoCd.vo;
        m.br3D = c.disqueBr.en3D;
        m.divxHD = c.fichier.hd;
    }
    return m;
}

// Text of a column of the current film; empty when there is no recordset, no current row or a null
// value.
QString Valeur(const char *champ)
{
    if (!RsFilms || !RsFilms->hasCurrent())
        return {};
    const cv::Value v = RsFilms->value(QString::fromLatin1(champ));
    return v.isNull() ? QString() : v.toString();
}

} // namespace

ImpListe::ImpListe() : FenetreImpression({"ImpListe", "Impression Liste", LargeurEtroite, Hauteur}, Table)
{
    setKeyPreview(true);
    brancheBoutons();
    onClick("Option1", [this](int i) { Option1_Click(i); });
    // `InfosSupport` is shared, not a member, so the tick has to be copied to it at each click.
    onClick("Check1", [this](int) { InfosSupport = ctl<QCheckBox>(u"Check1")->isChecked(); });
    onClick("Check3", [this](int) { Activer_Change(); });
    // Choosing the dates turns the order to descending; going back to the numbers leaves the order
    // as it is.
    onClick("Option2", [this](int i) {
        if (i == 1)
            selectionneOrdre(false);
    });
    onClick("Command3", [this](int) { Forms::setText(control(u"Label1"), impression::ChoixImprimante(this)); });
    chiffresSeulement(u"Text1");
}

// Needs `TypeImpression` and the caption to be set already: the first picks the layout, the second
// is measured to find the width.
void ImpListe::Form_Load()
{
    const bool large = TypeImpression == 10 || TypeImpression == 11;
    // The narrow window widens as far as its caption needs (the lists in number order name
    // their kind of support in it), up to the wide window's width.
    int largeur = large ? LargeurLarge : LargeurEtroite;
    if (!large) {
        QFont police = control(u"lblTitle")->font();
        police.setStretch(80);
        const int besoin = Forms::toTwips(QFontMetrics(police).horizontalAdvance(caption())) + 1500;
        // The margin of 1500 is added to the text's width, then the sum is kept within both
        // limits: a caption of 3000 gives 4500, one of 2000 gives 3825 rather than 3500, one of
        // 7000 stops at 7350.
        largeur = std::clamp(besoin, LargeurEtroite, LargeurLarge);
    }
    setClientSize(largeur, Hauteur);
    Forms::setVisible(control(u"Frame3"), large);
    const int gauches[] = {465, 1530, 2595};
    const int gauchesLarges[] = {4125, 5190, 6255};
    // The indexes from left to right: "Aperçu" (2), "Imprimer" (0), "Annuler" (1). In a widened
    // narrow window the three shift by half the extra width and stay centred: 1000 more moves each
    // by 500.
    const int boutons[] = {2, 0, 1};
    for (int n = 0; n < 3; ++n)
        Forms::setLeft(control(u"ButtonEx1", boutons[n]),
                       large ? gauchesLarges[n] : gauches[n] + (largeur - LargeurEtroite) / 2);
    Forms::setWidth(control(u"SSPanel1"), largeur);
    if (large)
        Forms::setText(control(u"Text1"), QStringLiteral("(Tous)"));
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    ConfigOutils::PlaceBarre(this, "SSPanel1");
    // Greyed for every list at first. The two DivX entries enable it in their presets, which run
    // after this method.
    Forms::setEnabled(control(u"Option1", 3), false);
    ctl<QCheckBox>(u"Check1")->setChecked(true);
    InfosSupport = true;
    // Number order, then ascending. The order is set last because `selectionneTri` can change it.
    selectionneTri(false);
    selectionneOrdre(true);
}

// Checks one layout and unchecks the others; -1 leaves none checked, which `Demande` reports as
// `Aucune`.
void ImpListe::selectionneDisposition(int index)
{
    for (int i = 0; i <= 3; ++i)
        Coche(ctl<QRadioButton>(u"Option1", i), i == index);
    // Called by hand so that the boxes beside the layouts agree with the new choice.
    if (index >= 0)
        Option1_Click(index);
}

// Sorting by dates brings descending order with it. Sorting by number does not touch the order, so
// a caller wanting ascending must ask for it afterwards.
void ImpListe::selectionneTri(bool parDates)
{
    Coche(ctl<QRadioButton>(u"Option2", 0), !parDates);
    Coche(ctl<QRadioButton>(u"Option2", 1), parDates);
    if (parDates)
        selectionneOrdre(false);
}

void ImpListe::selectionneOrdre(bool asc)
{
    Coche(ctl<QRadioButton>(u"Option3", 0), asc);
    Coche(ctl<QRadioButton>(u"Option3", 1), !asc);
}

// Support details go only with simple titles, the summary only with the record layout. `Check1`
// keeps its tick while greyed, and coming back to layout 0 takes `InfosSupport` from it again.
void ImpListe::Option1_Click(int index)
{
    auto *infos = ctl<QCheckBox>(u"Check1");
    if (index == 0) {
        Forms::setEnabled(infos, true);
        InfosSupport = infos->isChecked();
    } else {
        InfosSupport = false;
        Forms::setEnabled(infos, false);
    }
    Forms::setEnabled(control(u"Check2"), index == 1);
}

// Switches the wide window between its two uses. Unticked, it becomes a list of films, type 3,
// with the layouts open and the sort options greyed. Ticked, the type comes back from the box's
// tag, the layouts are cleared and greyed, and the sort options open.
void ImpListe::Activer_Change()
{
    auto *activer = ctl<QCheckBox>(u"Check3");
    if (!activer->isChecked()) {
        // The list by dates has no film version, so the box is ticked again. The inner call then
        // finds it ticked and takes the other branch, which ends the recursion after one step.
        if (TypeImpression == 11) {
            activer->setChecked(true);
            Activer_Change();
            Forms::setEnabled(activer, false);
            return;
        }
        TypeImpression = 3;
        // Layout 3 is left out: it stays greyed as `Form_Load` set it.
        for (int i = 0; i <= 2; ++i)
            Forms::setEnabled(control(u"Option1", i), true);
        Forms::setEnabled(control(u"Check1"), true);
        Forms::setEnabled(control(u"Check2"), false);
        TexteEntete.clear();
        LibelleSelection = QStringLiteral("Recherche multi-critères");
        Forms::setEnabled(control(u"Text1"), false);
        for (int i = 0; i <= 1; ++i) {
            Forms::setEnabled(control(u"Option2", i), false);
            Forms::setEnabled(control(u"Option3", i), false);
        }
        // The ticked state had cleared the layouts, so one must be chosen again. During the
        // presets the window is not visible yet, and `Ouvre` makes that choice afterwards.
        if (isVisible() && !ctl<QRadioButton>(u"Option1", 0)->isChecked() && !ctl<QRadioButton>(u"Option1", 1)->isChecked()
            && !ctl<QRadioButton>(u"Option1", 2)->isChecked())
            selectionneDisposition(0);
        return;
    }
    // Type 3 has overwritten the original one, so it is read back from the tag. The entry must
    // have set the tag before the first call.
    TypeImpression = qint16(Forms::tag(activer).toInt());
    for (int i = 0; i <= 3; ++i)
        Forms::setEnabled(control(u"Option1", i), false);
    // A list of supports has no film layout, and `Demande` will pass on `Aucune`.
    selectionneDisposition(-1);
    Forms::setEnabled(control(u"Check1"), false);
    Forms::setEnabled(control(u"Check2"), false);
    Forms::setEnabled(control(u"Text1"), true);
    for (int i = 0; i <= 1; ++i) {
        Forms::setEnabled(control(u"Option2", i), true);
        Forms::setEnabled(control(u"Option3", i), true);
    }
    selectionneTri(false);
    selectionneOrdre(true);
    bool parDates = TypeImpression == 11;
    if (TypeImpression == 10) {
        const impression::MediasRecherche m = MediasDeLaRecherche();
        const int physiques = int(m.dvd) + int(m.dvdbr) + int(m.dvdhd) + int(m.k7) + int(m.cdv);
        // Several physical media at once, or any DivX, leave only the sort by dates. DVD alone
        // counts 1 and keeps the numbers available; DVD with K7 counts 2 and does not.
        parDates = physiques > 1 || m.divx;
    }
    if (parDates) {
        // Also turns the order to descending, replacing the ascending default set just above.
        selectionneTri(true);
        Forms::setEnabled(control(u"Option2", 0), false);
    }
    if (TypeImpression == 11)
        Forms::setEnabled(activer, false);
}

// Gathers the request at the moment of printing, so it carries the last state of the controls. The
// recordsets in it are borrowed pointers and must stay alive until `ImprimeListe` is done.
impression::DemandeListe ImpListe::Demande() const
{
    impression::DemandeListe d;
    d.type = TypeImpression;
    d.nomChamp = NomChamp;
    d.valeurChamp = ValeurChamp;
    d.texteEntete = TexteEntete;
    d.infosSupport = InfosSupport;
    d.disposition = impression::Disposition::Aucune;
    for (int i = 0; i <= 3; ++i) {
        if (ctl<QRadioButton>(u"Option1", i)->isChecked())
            d.disposition = impression::Disposition(i);
    }
    d.avecResume = ctl<QCheckBox>(u"Check2")->isChecked();
    // The text starts as "(Tous)" in the wide window, which holds no leading number and so reads
    // as 0; "25" reads as 25.
    d.limite = int(Basic::Val(Forms::text(control(u"Text1"))));
    d.parDates = ctl<QRadioButton>(u"Option2", 1)->isChecked();
    // Ascending unless "Desc" is checked, so no button checked also means ascending.
    d.ascendant = !ctl<QRadioButton>(u"Option3", 1)->isChecked();
    // The films come from the search or from the current selection, and `sourceDeFilms` tells the
    // printing code which of the two it got. `ChargeFrm3` chooses in the same way for its count.
    if (d.type == 3) {
        d.source = ListeDeRecherche ? ResultatRecherche() : RsSelection.get();
        d.sourceDeFilms = ListeDeRecherche;
    }
    if (d.type == 10) {
        d.source = ResultatRecherche();
        d.medias = MediasDeLaRecherche();
    }
    return d;
}

void ImpListe::Imprime(bool apercu)
{
    // For keys starting with "reck", the heading set by `ChargeFrm2` gives way to "en " and the
    // key's label. `reck70` and `reck701` share the prefix and are excluded by name, so they keep
    // their first heading.
    if (TypeImpression == 2 && NomChamp.startsWith(QLatin1String("reck")) && NomChamp != QLatin1String("reck70")
        && NomChamp != QLatin1String("reck701"))
        TexteEntete = QStringLiteral("en ") + impression::LibelleCle(NomChamp);
    impression::ImprimeListe(Demande(), apercu, this);
}

std::unique_ptr<ImpListe> ImpListe::Prepare(const QString &caption)
{
    // The caption goes in before `load`, as `Form_Load` measures it to set the width.
    auto w = std::make_unique<ImpListe>();
    w->setCaption(caption);
    w->load();
    Forms::setText(w->control(u"Label1"), impression::NomImprimanteAffiche());
    return w;
}

// Presets run between loading and the choice of a layout. They can thus undo what `Form_Load` set,
// and one that greys the first layout, as `ChargeFrm6` does, opens the window with none checked.
void ImpListe::Ouvre(const QString &caption, const std::function<void(ImpListe &)> &presets)
{
    auto w = Prepare(caption);
    if (presets)
        presets(*w);
    // "Titres simples" first in the tab order: selected when it can be.
    if (Forms::isEnabled(w->control(u"Option1", 0)))
        w->selectionneDisposition(0);
    w->showModal();
}

// --- Entries ---------------------------------------------------------------------------------

void ImpListe::ChargeFrm(int code)
{
    // Both arrays are read at `code` less one and must stay in step: code 4 takes "pays" and "du
    // pays".
    const char *const champs[] = {"real", "genre", "compositeur", "pays", "annee"};
    const char *const entetes[] = {"du réalisateur", "du genre", "du compositeur", "du pays", "de l'année"};
    // Tested before any shared variable is written, so a bad code leaves the previous request
    // untouched.
    if (code < 1 || code > 5)
        return;
    TypeImpression = 1;
    ValeurChamp = Valeur(champs[code - 1]);
    // The composer is the one case where the key differs from the column read: the value comes
    // from "compositeur" and the key is "compo".
    NomChamp = code == 3 ? QStringLiteral("compo") : QString::fromLatin1(champs[code - 1]);
    TexteEntete = QString::fromUtf8(entetes[code - 1]);
    // Only the caption shows the name turned round; `ValeurChamp` keeps it as stored.
    const QString montre = InversePrenomNom(ValeurChamp).toString();
    Ouvre(QStringLiteral("Impression liste des films de '") + montre + QStringLiteral("'"));
}

void ImpListe::ChargeFrm2(int code)
{
    if (code < 1 || code > 25)
        return;
    TypeImpression = 2;
    NomChamp = impression::CleListe(code);
    QString nom;
    // Codes 1 and 2 take their title from the current film's row and quote it in the caption; 3 to
    // 25 concern the whole collection.
    if (code <= 2) {
        ValeurChamp = Basic::Trim(Valeur(code == 1 ? "titre_cd" : "audio_titre"));
        TexteEntete = code == 1 ? QStringLiteral("du CD-Rom ") : QStringLiteral("du CD-Audio ");
        nom = InversePrenomNom(ValeurChamp).toString();
    } else {
        TexteEntete = QStringLiteral("de la vidéothèque");
    }
    // The whole collection is no name to quote.
    Ouvre(code > 2 ? QStringLiteral("Impression de la vidéothèque")
                   : QStringLiteral("Impression liste des films de '") + nom + QStringLiteral("'"));
}

void ImpListe::ChargeFrm3()
{
    TypeImpression = 3;
    TexteEntete = QStringLiteral(" ");
    // Counting puts the recordset back on its current row, so opening this window does not move
    // the list it came from.
    const long n = Lignes(ListeDeRecherche ? ResultatRecherche() : RsSelection.get());
    Ouvre(QStringLiteral("Impression liste ") + Francais::DesNombre(n, QStringLiteral("film")) + QLatin1Char(' '));
}

void ImpListe::ChargeFrm4()
{
    TypeImpression = 4;
    TexteEntete = QStringLiteral(" ");
    Ouvre(QStringLiteral("Impression liste ")
          + Francais::DesNombre(Compte(QStringLiteral("SELECT Count(*) FROM movie")), QStringLiteral("film"))
          + QLatin1Char(' '));
}

void ImpListe::ChargeFrm5()
{
    TypeImpression = 5;
    TexteEntete = QStringLiteral("liés");
    // The title is bound as a parameter, so an apostrophe in it cannot end the SQL text.
    const long n = Compte(QStringLiteral("SELECT Count(*) FROM filmslies WHERE titre = ?"), {TitreEnCours});
    Ouvre(QStringLiteral("Impression liste des ") + QString::number(n) + QStringLiteral(" films liés"));
}

void ImpListe::ChargeFrm6(int code)
{
    const char *const mots[] = {"K7", "CDV", "DVD", "DVDHD", "Blu-Ray"};
    if (code < 1 || code > 5)
        return;
    TypeImpression = 6;
    // The key carries the kind of support as a digit: code 3 gives "3" and the word "DVD" in
    // heading and caption.
    NomChamp = QString::number(code);
    const QString mot = QString::fromLatin1(mots[code - 1]);
    TexteEntete = QStringLiteral("de la vidéothèque triée par n° de ") + mot;
    Ouvre(QStringLiteral("Impression liste des films en ") + mot + QStringLiteral(" triée par n°"), [](ImpListe &w) {
        for (int i = 0; i <= 2; ++i)
            Forms::setEnabled(w.control(u"Option1", i), false);
        for (const char16_t *nom : {u"Check1", u"Check2"}) {
            w.ctl<QCheckBox>(nom)->setChecked(false);
            Forms::setEnabled(w.control(nom), false);
        }
        // Written here because `Form_Load`, which has just run, set it to true. With the three
        // layouts greyed, `Ouvre` does not select one and so does not change it back.
        InfosSupport = false;
    });
}

void ImpListe::ChargeFrm8()
{
    TypeImpression = 8;
    TexteEntete = QStringLiteral("muets");
    const long n = Compte(QStringLiteral("SELECT Count(*) FROM movie WHERE muet = '1'"));
    // Singular and plural are both given, since the noun and the adjective agree together.
    Ouvre(QStringLiteral("Impression liste ")
          + Francais::DesNombre(n, QStringLiteral("film muet"), QStringLiteral("films muets")));
}

void ImpListe::ChargeFrm10()
{
    // With no medium in the criteria there are no supports to list, and the plain list of found
    // films opens instead.
    if (MediasDeLaRecherche().nombre() == 0) {
        ChargeFrm3();
        return;
    }
    // Type 10 makes `Form_Load` open the wide window. The preset then unticks the box, which turns
    // the type to 3: the window opens as a list of films, and ticking the box brings back 10 from
    // the tag.
    TypeImpression = 10;
    Ouvre(QStringLiteral("Impression liste des supports des films trouvés"), [](ImpListe &w) {
        auto *activer = w.ctl<QCheckBox>(u"Check3");
        Forms::setTag(activer, QStringLiteral("10"));
        activer->setChecked(false);
        w.Activer_Change();
    });
}

void ImpListe::ChargeFrm11()
{
    TypeImpression = 11;
    Ouvre(QStringLiteral("Impression liste des supports classés par dates"), [](ImpListe &w) {
        auto *activer = w.ctl<QCheckBox>(u"Check3");
        // The tag must be in place before the call. Unticking a list of type 11 makes
        // `Activer_Change` tick it again and read the type from here, ending sorted by dates with
        // the box greyed.
        Forms::setTag(activer, QStringLiteral("11"));
        activer->setChecked(false);
        w.Activer_Change();
    });
}

void ImpListe::ChargeFilmsNonVu(int code)
{
    // Code 2 prints the films not seen, type 13; other codes print those seen, type 12.
    TypeImpression = code == 2 ? 13 : 12;
    TexteEntete = QStringLiteral(" ");
    Ouvre(QStringLiteral("Impression liste des films ") + (code == 2 ? QStringLiteral("non ") : QString())
              + QStringLiteral("vus"),
          [](ImpListe &w) { Forms::setEnabled(w.control(u"Option1", 3), false); });
}

void ImpListe::ChargePG(int classe)
{
    if (classe < 0 || classe > 5)
        return;
    // Classes 0 to 5 become types 14 to 19, just after the 13 used for the films not seen; a new
    // type must stay out of that range.
    TypeImpression = qint16(classe + 14);
    TexteEntete = QStringLiteral(" ");
    Ouvre(QStringLiteral("Impression liste des films"), [](ImpListe &w) { Forms::setEnabled(w.control(u"Option1", 3), false); });
}

void ImpListe::ChargeDivX()
{
    TypeImpression = 7;
    TexteEntete = QStringLiteral(" ");
    // Enables the DivX layout that `Form_Load` greyed. Simple titles are still the layout selected
    // on opening.
    Ouvre(QStringLiteral("Impression liste films DivX"), [](ImpListe &w) { Forms::setEnabled(w.control(u"Option1", 3), true); });
}

void ImpListe::ChargeDivXHD()
{
    TypeImpression = 9;
    TexteEntete = QStringLiteral(" ");
    Ouvre(QStringLiteral("Impression liste films DivX HD"), [](ImpListe &w) { Forms::setEnabled(w.control(u"Option1", 3), true); });
}

void EnregistreImpListe()
{
    // Wraps an entry that takes a code into one without arguments. `ArgumentImpression` is read
    // when the window is opened, not when it is registered, so the opener must set it just before.
    const auto avecCode = [](void (*entree)(int)) { return [entree] { entree(ArgumentImpression); }; };
    EnregistreFenetre(QStringLiteral("ImpListe.ChargeFrm"), avecCode(&ImpListe::ChargeFrm));
    EnregistreFenetre(QStringLiteral("ImpListe.ChargeFrm2"), avecCode(&ImpListe::ChargeFrm2));
    EnregistreFenetre(QStringLiteral("ImpListe.ChargeFrm3"), &ImpListe::ChargeFrm3);
    EnregistreFenetre(QStringLiteral("ImpListe.ChargeFrm4"), &ImpListe::ChargeFrm4);
    EnregistreFenetre(QStringLiteral("ImpListe.ChargeFrm5"), &ImpListe::ChargeFrm5);
    EnregistreFenetre(QStringLiteral("ImpListe.ChargeFrm6"), avecCode(&ImpListe::ChargeFrm6));
    EnregistreFenetre(QStringLiteral("ImpListe.ChargeFrm8"), &ImpListe::ChargeFrm8);
    // The same entry answers to two names.
    EnregistreFenetre(QStringLiteral("ImpListe10"), &ImpListe::ChargeFrm10);
    EnregistreFenetre(QStringLiteral("ImpListe.ChargeFrm10"), &ImpListe::ChargeFrm10);
    EnregistreFenetre(QStringLiteral("ImpListe.ChargeFrm11"), &ImpListe::ChargeFrm11);
    EnregistreFenetre(QStringLiteral("ImpListe.ChargeFilmsNonVu"), avecCode(&ImpListe::ChargeFilmsNonVu));
    EnregistreFenetre(QStringLiteral("ImpListe.ChargePG"), avecCode(&ImpListe::ChargePG));
    EnregistreFenetre(QStringLiteral("ImpListe.ChargeDivX"), &ImpListe::ChargeDivX);
    EnregistreFenetre(QStringLiteral("ImpListe.ChargeDivXHD"), &ImpListe::ChargeDivXHD);
}

} // namespace Videotheque
