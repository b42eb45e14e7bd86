/*
 * Lets the user pick a film's countries, with the table's countries in `L1` and the film's in
 * `L2`, and shows details of one active country beside them. Both lists carry the country code in
 * `RoleCode`, and that code, not the displayed name, is what is compared and stored. Clicks,
 * double clicks and drops put a name in `PaysNom` and call `AfficheInfos`, which looks it up,
 * fills the panel and refreshes the film list. `Form_Load` must fill `L1` before `L2`, because the
 * film's items are copied from it. `FormeAppelante` decides both where the starting codes come
 * from and where `valide` puts the result.
 */
#include "ChoixPays.h"

#include "AffichageFiche.h"
#include "Dialogues.h"
#include "EcrituresFilm.h"
#include "EcrituresOutils.h"
#include "EtatEditeurs.h"
#include "Fenetres.h"
#include "Francais.h"
#include "Hommage.h"
#include "FicheEtat.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>

using namespace Forms;
using namespace Videotheque;
using namespace Videotheque::editeurs;
using enum Dialogues::Style;

namespace {

constexpr int Largeur = 720, Hauteur = 540;
constexpr QRgb Bleu = qRgb(0, 0, 192);
const QString Inconnu = QStringLiteral("INC");
const QString France = QStringLiteral("FRA");
const QString ReglageListe = QStringLiteral("ListeFilmPays");
// The displayed text is the country's name, so the code travels with each item under this role.
// Copying an item copies the code too, which `AjoutPaysL2` relies on.
constexpr int RoleCode = Qt::UserRole;

constexpr auto Rang = RangeesCadre(Largeur, Hauteur, "Gestion des Pays", "Valide le pays");
// A control with a container is placed from that container's corner, not the window's: `L1` starts
// at 10 and is 340 wide inside the 360 of `Frame1`. The names are the keys by which the methods
// below find their controls, so renaming one here means changing every `control` and `ctl` call
// for it.
const ControlSpec Propres[] = {
    Rang.barre,
    {Kind::Frame, "Frame1", -1, 40 * P, 40 * P, 360 * P, 330 * P, "Pays disponibles", {"MS Sans Serif", 8.25, true}},
    {Kind::ListBox, "L1", -1, 10 * P, 22 * P, 340 * P, 298 * P, nullptr, {"MS Sans Serif", 8.25}, {.container = "Frame1"}},
    {Kind::Frame, "Frame2", -1, 412 * P, 40 * P, 290 * P, 130 * P, "Pays du film", {"MS Sans Serif", 8.25, true}},
    {Kind::ListBox, "L2", -1, 10 * P, 22 * P, 270 * P, 80 * P, nullptr, {"MS Sans Serif", 8.25}, {.container = "Frame2"}},
    {Kind::Label, "Label7", -1, 10 * P, 106 * P, 270 * P, 16 * P, "Double clic = suppression", {"MS Sans Serif", 8.25},
     {.fore = Bleu, .align = Align::Center, .container = "Frame2", .style = Style::Transparent}},
    {Kind::Frame, "Frame3", -1, 412 * P, 180 * P, 290 * P, 190 * P, "Informations Pays", {"MS Sans Serif", 8.25, true}},
    {Kind::Label, "Label1", -1, 10 * P, 28 * P, 80 * P, 18 * P, "Pays", {"MS Sans Serif", 8.25, true},
     {.container = "Frame3", .style = Style::Transparent}},
    {Kind::TextBox, "PaysNom", -1, 95 * P, 24 * P, 185 * P, 24 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = Bleu, .container = "Frame3", .style = Style::ReadOnly}},
    {Kind::Label, "Label2", -1, 10 * P, 60 * P, 80 * P, 18 * P, "Abréviation", {"MS Sans Serif", 8.25, true},
     {.container = "Frame3", .style = Style::Transparent}},
    {Kind::TextBox, "PaysABV", -1, 95 * P, 56 * P, 60 * P, 24 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = Bleu, .container = "Frame3", .style = Style::ReadOnly}},
    {Kind::Label, "Label9", -1, 10 * P, 92 * P, 80 * P, 18 * P, "Nb Films", {"MS Sans Serif", 8.25, true},
     {.container = "Frame3", .style = Style::Transparent}},
    {Kind::Label, "Label8", -1, 95 * P, 92 * P, 60 * P, 18 * P, "0", {"MS Sans Serif", 8.25, true},
     {.fore = Bleu, .container = "Frame3", .style = Style::Transparent}},
    {Kind::PictureBox, "Picture1", -1, 170 * P, 60 * P, 110 * P, 80 * P, nullptr, {}, {.container = "Frame3"}},
    {Kind::Image, "Image3", -1, 15 * P, 10 * P, 80 * P, 60 * P, nullptr, {}, {.container = "Picture1", .style = Style::Stretch}},
    {Kind::CheckBox, "ChkPays", -1, 40 * P, 378 * P, 400 * P, 20 * P, "Liste automatique des films du pays actif",
     {"MS Sans Serif", 8.25, true}},
    {Kind::Label, "Label4", -1, 40 * P, 406 * P, 190 * P, 18 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.style = Style::Transparent | Style::AutoSize}},
    {Kind::Label, "Label5", -1, 230 * P, 406 * P, 200 * P, 18 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(192, 0, 0), .style = Style::Transparent | Style::AutoSize}},
    {Kind::Image, "Image7", -1, 40 * P, 432 * P, 32 * P, 24 * P, nullptr, {}, {.visible = false, .style = Style::Stretch}},
    {Kind::ComboBox, "Combo1", -1, 80 * P, 432 * P, 380 * P, 24 * P, nullptr, {"MS Sans Serif", 8.25},
     {.style = Style::DropDownList}},
    {Kind::Label, "Label3", -1, 470 * P, 436 * P, 120 * P, 18 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.style = Style::Transparent}},
    Rang.panneau,
    Rang.valider,
    Rang.annuler,
};
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur), Propres);

// Finds the flag by country code. An `ico` of 999 gives the `INC` picture even when a flag exists
// for the code, as does a code with no icon. Callers that have no table row at hand leave `ico` at
// 0 and so go by the code alone.
QPixmap drapeau(const QString &code, qint64 ico = 0)
{
    const QString c = code.trimmed();
    if (ico != 999 && Forms::Icons().contains(c))
        return Forms::Icons().icon(c);
    return Forms::Icons().icon(Inconnu);
}

} // namespace

frmpays::frmpays()
    : CadreEditeur({"frmpays", "Gestion des Pays", Largeur * P, Hauteur * P}, Table,
                   Variantes{.sablier = true, .fermeCommeAnnuler = true}, qRgb(0, 192, 0))
{
    for (QListWidget *l : {l1(), l2()}) {
        l->setViewMode(QListView::IconMode);
        l->setIconSize(QSize(32, 24));
        l->setGridSize(QSize(84, 56));
        l->setResizeMode(QListView::Adjust);
        l->setMovement(QListView::Static);
        l->setWordWrap(true);
    }
    // The chosen countries stay on one row, left to right, so the order on screen is the order
    // `PaysChoisis` returns.
    l2()->setFlow(QListView::LeftToRight);
    l2()->setWrapping(false);
    connect(l1(), &QListWidget::itemClicked, this, [this](QListWidgetItem *it) {
        Forms::setText(control(u"PaysNom"), it->text());
        AfficheInfos();
    });
    // The details are refreshed first, since `AfficheInfos` makes the item current in `L1` and
    // `AjoutPaysL2` adds the current item.
    connect(l1(), &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *it) {
        Forms::setText(control(u"PaysNom"), it->text());
        AfficheInfos();
        AjoutPaysL2();
    });
    // A chosen country is shown by its code, because an item the table lacks has its code as text
    // and no name to look up. For such an item neither the panel nor the selection in `L1`
    // changes.
    connect(l2(), &QListWidget::itemClicked, this, [this](QListWidgetItem *it) {
        montreCode(it->data(RoleCode).toString());
        if (QListWidgetItem *dans = itemL1(it->data(RoleCode).toString())) {
            l1()->setCurrentItem(dans);
            l1()->scrollToItem(dans);
        }
        l1()->setFocus();
    });
    // `takeItem` hands the item over to the caller, so it has to be deleted here.
    connect(l2(), &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *it) { delete l2()->takeItem(l2()->row(it)); });
    // `clicked` comes from the user's action and not from `setChecked`, which is why `Form_Load`
    // calls `ListeFilmsPays` itself after restoring the box.
    connect(ctl<QCheckBox>(u"ChkPays"), &QCheckBox::clicked, this, [this] { ListeFilmsPays(); });
    onDoubleClick("Image7", [this](int) { DiaporamaHommage(); });
    // Qt delivers drop events to a widget that accepts drops; they are then handled in
    // `evenementControle`.
    control(u"Image3")->setAcceptDrops(true);
    suit(control(u"Image3"));
}

QListWidget *frmpays::l1() const
{
    return ctl<QListWidget>(u"L1");
}

QListWidget *frmpays::l2() const
{
    return ctl<QListWidget>(u"L2");
}

// Looks the code up in `L1`, ignoring case and outer spaces of `code`. Returns null when the
// country is not listed, so callers must test the result. The item still belongs to `L1`: copy it
// before putting it in another list.
QListWidgetItem *frmpays::itemL1(const QString &code) const
{
    for (int i = 0; i < l1()->count(); ++i)
        if (l1()->item(i)->data(RoleCode).toString().compare(code.trimmed(), Qt::CaseInsensitive) == 0)
            return l1()->item(i);
    return nullptr;
}

QStringList frmpays::PaysChoisis() const
{
    QStringList codes;
    for (int i = 0; i < l2()->count(); ++i)
        codes << l2()->item(i)->data(RoleCode).toString();
    return codes;
}

// Reloads the available countries and empties the details panel. It clears `L2` as well, so the
// film's choice has to be filled in after this call, never before.
void frmpays::ListePays()
{
    l1()->clear();
    l2()->clear();
    QStringList vus;
    auto rs = Base().openRecordset(QStringLiteral("SELECT [abv_], [lib_], [ico_] FROM [pays] ORDER BY [lib_]"),
                                   Dao::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = Texte(*rs, QStringLiteral("abv_"));
        // A row without a code could not be stored or found again. For codes differing only in
        // case, such as `FRA` and `fra`, the first row by name is kept.
        if (code.isEmpty() || vus.contains(code, Qt::CaseInsensitive))
            continue;
        vus << code;
        auto *it = new QListWidgetItem(drapeau(code, rs->value(QStringLiteral("ico_")).toLongLong()),
                                       Texte(*rs, QStringLiteral("lib_")));
        it->setData(RoleCode, code);
        l1()->addItem(it);
    }
    setCaption(
        QStringLiteral("Liste ")
        + Francais::DesNombre(l1()->count(), QStringLiteral("pays disponible"), QStringLiteral("pays disponibles")));
    // The items are sorted again by their text, so the final order is Qt's and not that of the
    // query.
    l1()->sortItems();
    Forms::setText(control(u"PaysNom"), QString());
    Forms::setText(control(u"PaysABV"), QString());
    Forms::setText(control(u"Label8"), QStringLiteral("0"));
    ctl<PictureBox>(u"Image3")->setPicture({});
}

// Fills `L2` from the codes in order, skipping blanks: `{"FRA", "", "ITA"}` gives two items. With
// `proposeFrance`, France is put first when the first code is blank; at most two other codes can
// then be present, so the list keeps to three.
void frmpays::remplitChoix(const std::array<QString, 3> &codes, bool proposeFrance)
{
    l2()->clear();
    for (const QString &code : codes) {
        if (code.trimmed().isEmpty())
            continue;
        QListWidgetItem *modele = itemL1(code);
        // A code the country table lacks stays with the film, shown by its code.
        auto *it = modele ? new QListWidgetItem(*modele) : new QListWidgetItem(drapeau(Inconnu), code.trimmed());
        // The copy carries the code as the table spells it; this puts back the film's own
        // spelling, trimmed.
        it->setData(RoleCode, code.trimmed());
        l2()->addItem(it);
    }
    if (proposeFrance && codes[0].trimmed().isEmpty()) {
        // When the table has no `FRA` row, nothing is proposed and the list may stay empty.
        if (QListWidgetItem *fr = itemL1(France)) {
            auto *it = new QListWidgetItem(*fr);
            l2()->insertItem(0, it);
        }
    }
}

// `FormeAppelante`, and `TitreEnCours` for an existing film, must be set before the window is
// shown, as the starting codes are read here.
void frmpays::Form_Load()
{
    CentreFenetre(this);
    ListePays();
    QString actif = France;
    // For a film being entered, the codes are in the tags of the `lpays` pictures, where `valide`
    // leaves them, so reopening the window shows the earlier choice. If `Newmov` is not open, the
    // choice starts empty. France is not proposed in this case.
    if (FormeAppelante == PourNouveauFilm) {
        m_anciens = {};
        if (Forms::Form *nouveau = FenetreOuverte("Newmov"))
            for (int i = 0; i < 3; ++i)
                m_anciens[size_t(i)] = Forms::tag(nouveau->controlIfAny(u"lpays", i)).trimmed();
        remplitChoix(m_anciens, false);
    } else {
        // Read only: a cancelled picker leaves the film's fields exactly as they were.
        m_anciens = PaysDuFilm(Base(), TitreEnCours);
        remplitChoix(m_anciens, true);
    }
    // The film's first country becomes the active one; without it the panel shows France, whether
    // or not France was put in `L2`.
    if (!m_anciens[0].isEmpty())
        actif = m_anciens[0];
    montreCode(actif);
    habille();
    const QString option = RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, ReglageListe);
    // A missing setting and `0` both leave the box unticked; any other text ticks it.
    ctl<QCheckBox>(u"ChkPays")->setChecked(!option.isEmpty() && option != QLatin1String("0"));
    // `montreCode` ran before the box had its stored state, so the film list is built again now.
    ListeFilmsPays();
}

// Turns a code into the name `AfficheInfos` expects. The found row's code is compared again
// without regard to case, as in `itemL1`.
void frmpays::montreCode(const QString &code)
{
    auto rs = Ligne(Base(), QStringLiteral("pays"), QStringLiteral("abv_"), code.trimmed(), [&](Dao::Recordset &r) {
        return Texte(r, QStringLiteral("abv_")).compare(code.trimmed(), Qt::CaseInsensitive) == 0;
    });
    if (rs->eof())
        return; // a country the table lacks: the panel stays as it is
    Forms::setText(control(u"PaysNom"), Texte(*rs, QStringLiteral("lib_")));
    AfficheInfos();
}

void frmpays::Form_Activate()
{
    activeCadre();
    l1()->setFocus();
}

// `PaysNom` is the input as well as an output: callers write a name there, and it is replaced by
// the table's spelling. Typing is not possible as the box is read only, so names come from the
// lists, `montreCode` or a drop.
void frmpays::AfficheInfos()
{
    const QString nom = Forms::text(control(u"PaysNom")).trimmed();
    auto rs = Ligne(Base(), QStringLiteral("pays"), QStringLiteral("lib_"), nom,
                    [&](Dao::Recordset &r) { return Texte(r, QStringLiteral("lib_")).compare(nom, Qt::CaseInsensitive) == 0; });
    if (rs->eof()) {
        // `m_nomActif` is the last name found, so an unknown one, dropped text for example, is
        // replaced by the country whose details are still shown.
        Forms::setText(control(u"PaysNom"), m_nomActif);
        return;
    }
    m_nomActif = Texte(*rs, QStringLiteral("lib_"));
    Forms::setText(control(u"PaysNom"), m_nomActif);
    const QString code = Texte(*rs, QStringLiteral("abv_"));
    Forms::setText(control(u"PaysABV"), code);
    const QPixmap image = drapeau(code, rs->value(QStringLiteral("ico_")).toLongLong());
    ctl<PictureBox>(u"Image3")->setPicture(image);
    ctl<PictureBox>(u"Image7")->setPicture(image);
    const cv::Value n = rs->value(QStringLiteral("nbf_"));
    // A country without a stored film count shows 0.
    Forms::setText(control(u"Label8"), QString::number(n.isNull() || n.isEmpty() ? 0 : n.toLongLong()));
    // This has to follow the update of `PaysABV` and `PaysNom`, as `ListeFilmsPays` reads the code
    // and the name from those boxes.
    ListeFilmsPays();
    // Selecting from code does not emit `itemClicked`, so this does not call the method again.
    if (QListWidgetItem *it = itemL1(code))
        l1()->setCurrentItem(it);
}

// Clears the previous country's films before anything else, so nothing stale is left when the box
// is unticked or there is no active code. With the box ticked and no film found, the heading stays
// with `0 film`.
void frmpays::ListeFilmsPays()
{
    for (const char16_t *n : {u"Label3", u"Label5", u"Label4"})
        Forms::setText(control(n), QString());
    Forms::setVisible(control(u"Image7"), false);
    auto *films = ctl<QComboBox>(u"Combo1");
    films->clear();
    if (!ctl<QCheckBox>(u"ChkPays")->isChecked())
        return;
    const QString code = Forms::text(control(u"PaysABV")).trimmed();
    Forms::setText(control(u"Label4"), QStringLiteral("Listes des films du pays : "));
    Forms::setVisible(control(u"Image7"), true);
    Forms::setText(control(u"Label3"), QStringLiteral("0 film"));
    if (code.isEmpty())
        return;
    auto rs = Base().openRecordset(QStringLiteral("SELECT [nom], [titre] FROM [lstpays] WHERE [nom] = ? ORDER BY [nom], [titre]"),
                                   Dao::RecordsetType::Snapshot, Dao::Params{code});
    for (; !rs->eof(); rs->moveNext())
        if (Texte(*rs, QStringLiteral("nom")).compare(code, Qt::CaseInsensitive) == 0)
            films->addItem(rs->value(QStringLiteral("titre")).toString());
    if (films->count() > 0) {
        films->setCurrentIndex(0);
        QWidget *entete = control(u"Label4");
        // `Label4` sizes itself to its text, so its width is read after the text is set, and the
        // country's name is placed right after it.
        Forms::setLeft(control(u"Label5"), Forms::left(entete) + Forms::width(entete));
        Forms::setText(control(u"Label5"), Forms::text(control(u"PaysNom")));
        Forms::setText(control(u"Label3"), QStringLiteral("%1 film(s)").arg(films->count()));
    }
}

// Adds the current item of `L1` at the end of `L2`. The duplicate test comes before the limit, so
// choosing a country again in a full list reports the duplicate and not the maximum.
void frmpays::AjoutPaysL2()
{
    QListWidgetItem *choisi = l1()->currentItem();
    if (!choisi)
        return;
    const QString code = choisi->data(RoleCode).toString();
    if (PaysChoisis().contains(code, Qt::CaseInsensitive)) {
        Dialogues::MsgBox(QStringLiteral("'") + choisi->text() + QStringLiteral("' est déjà présent dans la liste !!! "),
                          vbExclamation, QStringLiteral(" Ajout d'un pays"), this);
        return;
    }
    if (l2()->count() >= 3) {
        Dialogues::MsgBox(QStringLiteral(" Trois pays maximum !!! "), vbExclamation, QStringLiteral(" Ajout d'un pays"), this);
        return;
    }
    // A `QListWidgetItem` belongs to one list, so `L2` gets a copy and the original stays in `L1`.
    l2()->addItem(new QListWidgetItem(*choisi));
}

// Text dropped on the flag is treated as a country name. Returning true marks the event as
// handled; other events go on.
bool frmpays::evenementControle(QObject *watched, QEvent *e)
{
    if (watched == control(u"Image3") && TexteDepose(e, [this](const QString &nom) {
            Forms::setText(control(u"PaysNom"), nom);
            AfficheInfos();
        }))
        return true;
    return false;
}

// An empty choice is refused and the window stays open.
void frmpays::valide()
{
    if (l2()->count() == 0) {
        Dialogues::MsgBox(QStringLiteral("Vous devez sélectionner au moins un pays !!! "), vbExclamation,
                          QStringLiteral(" Ajout d'un pays"), this);
        return;
    }
    if (FormeAppelante == PourNouveauFilm) {
        if (Forms::Form *nouveau = FenetreOuverte("Newmov")) {
            // All three pictures are written, including the unused ones. With two countries
            // chosen, pictures 0 and 1 get code, name and flag, while picture 2 loses its tag,
            // tooltip and image, so a removed country does not linger.
            for (int i = 0; i < 3; ++i) {
                QWidget *image = nouveau->controlIfAny(u"lpays", i);
                if (!image)
                    continue;
                const bool pris = i < l2()->count();
                const QString code = pris ? l2()->item(i)->data(RoleCode).toString() : QString();
                Forms::setTag(image, code);
                image->setToolTip(pris ? l2()->item(i)->text() : QString());
                if (auto *p = qobject_cast<PictureBox *>(image))
                    p->setPicture(pris ? drapeau(code) : QPixmap());
            }
        }
    } else if (!ecrit([&] { EcritPaysFilm(Base(), TitreEnCours, PaysChoisis()); })) {
        return;
    }
    SupportsModifies = true;
    unload();
}

// The state of the box is stored as `1` or `0`, the form `Form_Load` reads back.
void frmpays::fermeture()
{
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, ReglageListe,
                                     ctl<QCheckBox>(u"ChkPays")->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (Forms::Form *fiche = FenetreOuverte("Form2")) {
        try {
            AffichePaysAnneeDuree(*fiche);
        } catch (const cv::Error &) {
            // The line is drawn again at the record's next display.
        }
    }
}

void frmpays::Enregistre()
{
    // A new window is built for each opening, so `m_anciens` and `m_nomActif` start empty every
    // time.
    EnregistreFenetre(QStringLiteral("frmpays"), [] { frmpays().showModal(); });
}
