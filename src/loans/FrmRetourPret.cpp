/*
 * Takes lent media back into the library. Loading fills the borrower list and settles whom to open
 * on; the first activation then either closes the window, when nothing is out, or shows that
 * borrower. Choosing a borrower rebuilds the list of open loans with a tick box per line, and the
 * ticks alone decide what validation closes. A line's text is the only link to its loan:
 * TexteElement writes it and LitElement reads title and medium code back, so both must keep the
 * same format. RetourAvantSuppression and TitreEnCours are shared state read on opening, and the
 * flag is cleared on unloading.
 */
#include "FrmRetourPret.h"

#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Fenetres.h"
#include "FilmCourant.h"
#include "Francais.h"
#include "HistoriquePrets.h"
#include "Forms.h"
#include "IconesPrets.h"
#include "NewFen.h"
#include "Prets.h"
#include "Recordset.h"
#include "RegistreVideotheque.h"
#include "Remplissage.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace Forms;

namespace Videotheque::prets {

namespace {

// HautPanneau is where the bottom panel starts: the side bar runs from 450 for 5520 - 450 = 5070
// and ends exactly there, and the panel takes the remaining 7065 - 5520 = 1545.
constexpr int Largeur = 9495, Hauteur = 7065, HautPanneau = 5520;
constexpr QRgb Sarcelle = qRgb(0, 192, 192), Encre = qRgb(0, 0, 96), RougeBouton = qRgb(150, 0, 0);
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr FontSpec Normal{"MS Sans Serif", 8.25};

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, HautPanneau - 450, "Retour  des  prêts", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = qRgb(75, 112, 167)}},
    {Kind::PictureBox, "Picture2", -1, 480, 540, 3540, 4860, nullptr, {}, {.back = Sarcelle}},
    {Kind::Frame, "Frame2", -1, 120, 60, 3300, 4380, "Liste des emprunteurs", Gras, {.fore = Encre, .back = Sarcelle, .container = "Picture2"}},
    {Kind::ListBox, "DBList1", -1, 120, 300, 3060, 3960, nullptr, Normal, {.fore = qRgb(0, 0, 0), .back = qRgb(255, 255, 255), .container = "Frame2", .tooltip = "Liste générale des emprunteurs"}},
    {Kind::Label, "Label1", -1, 120, 4500, 3300, 300, "un clic = Liste des films de l'emprunteur", Normal,
     {.fore = Encre, .container = "Picture2", .style = Style::Transparent}},
    {Kind::PictureBox, "Picture3", -1, 4140, 540, 5220, 2940, nullptr, {}, {.back = Sarcelle}},
    {Kind::Frame, "Frame3", -1, 120, 60, 4980, 2760, "Films en prêt", Gras, {.fore = Encre, .back = Sarcelle, .container = "Picture3"}},
    {Kind::ListBox, "List1", -1, 120, 300, 4740, 2340, nullptr, Normal, {.fore = qRgb(0, 0, 0), .back = qRgb(255, 255, 255), .container = "Frame3"}},
    {Kind::Frame, "Frame4", -1, 4140, 3600, 2700, 780, "Date du retour prêt", Gras},
    {Kind::TextBox, "Text2", -1, 180, 300, 2340, 360, nullptr, {"MS Sans Serif", 9.75, true},
     {.fore = qRgb(0, 0, 200), .align = Align::Center, .container = "Frame4", .style = Style::ReadOnly, .tooltip = "Date de retour des prêts"}},
    {Kind::CommandButton, "Btn3", 0, 7020, 3660, 2340, 360, "Sélectionne tous les films", Normal},
    {Kind::CommandButton, "Btn3", 1, 7020, 4080, 2340, 360, "Dé-sélectionne tous les films", Normal},
    {Kind::Panel3D, "SSPanel1", -1, 0, HautPanneau, Largeur, Hauteur - HautPanneau},
    {Kind::Image, "Image3", -1, 180, 150, 480, 480, nullptr, {}, {.container = "SSPanel1", .style = Style::Stretch}},
    {Kind::Label, "Label3", -1, 780, 150, 1300, 270, nullptr, Gras, {.container = "SSPanel1", .style = Style::Transparent | Style::AutoSize}},
    {Kind::Label, "Label5", -1, 2080, 150, 4000, 270, nullptr, Gras, {.fore = qRgb(0, 0, 160), .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label4", -1, 6900, 150, 2400, 270, nullptr, Normal, {.align = Align::Right, .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::ComboBox, "Combo1", -1, 780, 480, 8520, 330, nullptr, Normal, {.container = "SSPanel1", .style = Style::DropDownList}},
    {Kind::PictureButton, "ButtonEx1", 0, 6540, 960, 1320, 450, "Valider", Gras,
     {.enabled = false, .fore = RougeBouton, .container = "SSPanel1", .tooltip = "Réintègre les prêts sélectionnés"}},
    {Kind::PictureButton, "ButtonEx1", 1, 7980, 960, 1320, 450, "Annuler", Gras,
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
    {Kind::MonthView, "MonthView1", -1, 4155, 3675, 2730, 2370, nullptr, Normal, {.visible = false}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / ConfigOutils::P), Propres);

const QString TitreMessages = QStringLiteral(" Retour des prêts");

} // namespace

// Defined here and not in the header, where GardeFilmCourant is only forward-declared: unique_ptr
// needs the complete type to delete it.
FrmRetourPret::~FrmRetourPret() = default;

FrmRetourPret::FrmRetourPret() : Form({"frmRetourPret", "Gestion des Retours de prêts", Largeur, Hauteur}, Table)
{
    auto *emprunteurs = ctl<QListWidget>(u"DBList1");
    connect(emprunteurs, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { choisitEmprunteur(item->text()); });
    // Each tick changed by hand comes through here. Code that changes many lines blocks this
    // signal and calls majValider once itself.
    connect(liste(), &QListWidget::itemChanged, this, [this] { majValider(); });
    onClick("Btn3", [this](int i) { coche(i == 0); });
    onClick("ButtonEx1", [this](int i) {
        Bruitage(6);
        if (i == 0)
            ValideRetours();
        else
            unload();
    });
    // m_date stays null until a day is picked; the calendar then opens on today.
    BrancheCalendrier(*this, [this] { return m_date; }, [this](QDate d) { choisitDate(d); });
}

void FrmRetourPret::Affiche()
{
    // The temporary window lives until showModal returns, so nothing may keep a pointer to it
    // afterwards.
    FrmRetourPret().showModal();
}

QListWidget *FrmRetourPret::liste() const
{
    return ctl<QListWidget>(u"List1");
}

void FrmRetourPret::Form_Load()
{
    Editions::Sablier(Editions::SablierActif);
    setCaption(QStringLiteral("Gestion des Retours de prêts"));
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    // Held for as long as the window is open; Form_Unload calls remet() on it.
    m_garde = std::make_unique<GardeFilmCourant>();
    ctl<PictureBox>(u"Image3")->setPicture(IconePret(QStringLiteral("user")));
    Forms::setText(control(u"Label3"), QString());
    Forms::setText(control(u"Label4"), QString());
    Forms::setText(control(u"Label5"), QString());
    auto *emprunteurs = ctl<QListWidget>(u"DBList1");
    emprunteurs->clear();
    emprunteurs->addItems(Emprunteurs(*BaseFilms));
    // Before a deletion, the window opens on whoever holds the current film; otherwise on the
    // first name of the list. The name stays empty when the film has no borrower or the list is
    // empty, and Form_Activate then selects nobody.
    if (RetourAvantSuppression) {
        m_emprunteurInitial = EmprunteurDuFilm(*BaseFilms, TitreEnCours).value_or(QString());
    } else if (emprunteurs->count() > 0) {
        m_emprunteurInitial = emprunteurs->item(0)->text();
    }
    Editions::Sablier(Editions::SablierInactif);
}

// The background is laid at every activation, but the rest must run once: repeating it would
// rebuild the list and lose the user's ticks.
void FrmRetourPret::Form_Activate()
{
    MosaiqueFond(this, ImageRessource(QString::fromLatin1(FondBleuCiel)));
    if (m_active)
        return;
    // Set before the message box, since closing that box can activate this window again.
    m_active = true;
    // A loan row left open while its film says "at home" can still come back: the window
    // closes only when nothing at all is out.
    if (!UnFilmEnPret(*BaseFilms) && NombrePretsEnCours(*BaseFilms) == 0) {
        Dialogues::MsgBox(QStringLiteral(" Aucun film en prêt actuellement ! "), Dialogues::vbExclamation, TitreMessages, this);
        unload();
        return;
    }
    if (!m_emprunteurInitial.isEmpty())
        choisitEmprunteur(m_emprunteurInitial);
    // Only the text shows today; m_date is left null so that ValideRetours works out the day
    // itself.
    if (!m_dateChoisie)
        Forms::setText(control(u"Text2"), cv::Value(QDate::currentDate()).toString());
    control(u"DBList1")->setFocus();
}

void FrmRetourPret::choisitEmprunteur(const QString &nom)
{
    m_emprunteur = nom;
    auto *emprunteurs = ctl<QListWidget>(u"DBList1");
    // Both sides are normalised because the list holds the names as Emprunteurs returns them.
    // Selecting the row from code does not emit itemClicked, so this method is not called again.
    for (int i = 0; i < emprunteurs->count(); ++i)
        if (NomNormalise(emprunteurs->item(i)->text()) == NomNormalise(nom))
            emprunteurs->setCurrentRow(i);
    HistoriqueEmprunteur(nom);
    QListWidget *l = liste();
    // Setting flags and check states on lines already in the list emits itemChanged; blocked here,
    // it would otherwise run majValider on a half-built list. The final majValider makes up for
    // it.
    const QSignalBlocker calme(l);
    l->clear();
    QString retenue;
    for (const Element &e : PretsOuverts(*BaseFilms, nom)) {
        // Passing the list as parent both appends the item and gives the list its ownership, so
        // clear() deletes it.
        auto *item = new QListWidgetItem(TexteElement(e.titre, e.code), l);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // Remembers the line of the film about to be deleted. If that film is out on several
        // media, the last line replaces the earlier ones and a single line gets ticked.
        if (RetourAvantSuppression && e.titre.compare(TitreEnCours, Qt::CaseInsensitive) == 0)
            retenue = item->text();
    }
    const bool lignes = l->count() > 0;
    if (lignes)
        Forms::setText(control(u"Frame3"), QStringLiteral("Liste ")
                                               + Francais::DesNombre(l->count(), QStringLiteral("film"))
                                               + QStringLiteral(" en prêt à ") + NomNormalise(nom));
    Forms::setEnabled(control(u"Btn3", 0), lignes);
    Forms::setEnabled(control(u"Btn3", 1), lignes);
    for (int i = 0; i < l->count() && !retenue.isEmpty(); ++i)
        if (l->item(i)->text().trimmed() == retenue.trimmed()) {
            l->item(i)->setCheckState(Qt::Checked);
            break;
        }
    majValider();
}

void FrmRetourPret::HistoriqueEmprunteur(const QString &nom)
{
    // The shared panel finds its controls by name, so Combo1, Label3, Label4 and Label5 must stay
    // in this window's table.
    AfficheHistorique(*this, nom);
}

void FrmRetourPret::coche(bool tout)
{
    QListWidget *l = liste();
    // Without the block, ticking 40 lines would rescan the list up to 40 times; majValider runs
    // once at the end instead.
    const QSignalBlocker calme(l);
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setCheckState(tout ? Qt::Checked : Qt::Unchecked);
    majValider();
}

void FrmRetourPret::choisitDate(QDate date)
{
    m_date = date;
    // From now on validation uses the picked day, even if midnight passes before the user
    // validates.
    m_dateChoisie = true;
    Forms::setText(control(u"Text2"), cv::Value(date).toString());
}

void FrmRetourPret::majValider()
{
    bool une = false;
    // Stops at the first ticked line, as one is enough to enable Valider.
    for (int i = 0; i < liste()->count() && !une; ++i)
        une = liste()->item(i)->checkState() == Qt::Checked;
    Forms::setEnabled(control(u"ButtonEx1", 0), une);
}

void FrmRetourPret::ValideRetours()
{
    Editions::Sablier(Editions::SablierActif);
    // The day of the validation unless the user picked one: a window left open overnight
    // does not stamp yesterday.
    const QDate jour = m_dateChoisie ? m_date : QDate::currentDate();
    int rendus = 0;
    QListWidget *l = liste();
    for (int i = 0; i < l->count(); ++i) {
        if (l->item(i)->checkState() != Qt::Checked)
            continue;
        // A line whose text LitElement cannot read is skipped, and a loan counts only if Rend
        // reports success. With three ticks and one refusal, rendus is 2.
        const auto e = LitElement(l->item(i)->text());
        if (e && Rend(*BaseFilms, e->titre, e->code, jour))
            ++rendus;
    }
    Editions::Sablier(Editions::SablierInactif);
    if (rendus > 0) {
        Dialogues::MsgBox(QStringLiteral(" Réintégration effectuée avec succès ! "), Dialogues::vbExclamation, TitreMessages, this);
        // Raised only when at least one loan was really closed; with none, the window closes
        // without a message.
        MajListeFilms = true;
    }
    unload();
}

void FrmRetourPret::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    // Cleared on every way out, cancelling included, or the next ordinary opening would start on
    // the current film's borrower.
    RetourAvantSuppression = false;
    // The guard exists only once Form_Load has run, hence the test.
    if (m_garde)
        m_garde->remet();
    RegistreVideotheque::SauvePosition(this);
}

} // namespace Videotheque::prets
