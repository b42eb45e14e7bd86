/*
 * Prepares and records loans: films are gathered in List1, a borrower and a date are chosen, and
 * one button writes the lot. Double click, Enter and drag and drop in the film list all end in
 * AjoutAct, which turns a title into a list item holding title and medium code. EnregistrePrets
 * later reads those items back and lends them one by one, so the list text itself carries the
 * data. Form_Load fills the controls and starts a count of the films on a second thread, whose
 * result comes back to the window's own thread through a queued call.
 */
#include "FrmPret.h"

#include "Bruitage.h"
#include "Comptage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Database.h"
#include "Dialogues.h"
#include "FilmCourant.h"
#include "Francais.h"
#include "FrmPays.h"
#include "FrmPret2.h"
#include "HistoriquePrets.h"
#include "IconesPrets.h"
#include "LibellesSupports.h"
#include "NewFen.h"
#include "Prets.h"
#include "Recordset.h"
#include "RecordsetModel.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Remplissage.h"
#include "Schema.h"
#include "Value.h"
#include "Videotheque.h"
#include "WindowServices.h"
#include "Widgets.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>

using namespace Forms;

namespace Videotheque::prets {

namespace {

// The bottom panel takes what is left under HautPanneau: 7245 - 6345 = 900. The side bar starts at
// 450 and is HautPanneau - 450 = 5895 high, so it ends exactly where that panel begins.
constexpr int Largeur = 10650, Hauteur = 7245, HautPanneau = 6345;
constexpr QRgb Sarcelle = qRgb(0, 192, 192), Encre = qRgb(0, 0, 96), Ombre = qRgb(16, 24, 48),
               RougeBouton = qRgb(150, 0, 0);
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr FontSpec Normal{"MS Sans Serif", 8.25};
constexpr Props Fond{.back = Sarcelle};
constexpr Props Noir{.back = Ombre};

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, HautPanneau - 450, "Gestion  des  prêts", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = qRgb(75, 112, 167)}},
    // Each panel has its shadow 60 twips to the right and lower (75 lower for the films').
    {Kind::PictureBox, "Ombre", 0, 600, 810, 4950, 5220, nullptr, {}, Noir},
    {Kind::PictureBox, "Ombre", 1, 5880, 810, 4635, 2850, nullptr, {}, Noir},
    {Kind::PictureBox, "Ombre", 2, 6510, 4170, 3210, 1845, nullptr, {}, Noir},
    {Kind::PictureBox, "Picture1", -1, 540, 735, 4950, 5220, nullptr, {}, Fond},
    {Kind::Frame, "frame2", -1, 120, 60, 4710, 4740, "Liste des Films", Gras, {.fore = Encre, .back = Sarcelle, .container = "Picture1"}},
    {Kind::DataList, "DBList1", -1, 120, 300, 4470, 4320, nullptr, Normal,
     {.fore = qRgb(0, 0, 0), .back = qRgb(255, 255, 255), .container = "frame2", .tooltip = "Liste générale des films"}},
    {Kind::Label, "Label2", -1, 120, 4860, 4710, 270, "Double clic = sélection du Film", Normal,
     {.fore = Encre, .container = "Picture1", .style = Style::Transparent}},
    {Kind::PictureBox, "Picture3", -1, 5820, 750, 4635, 2850, nullptr, {}, Fond},
    {Kind::Frame, "Frame1", -1, 120, 60, 4395, 2340, "Liste des films prêtés", Gras, {.fore = Encre, .back = Sarcelle, .container = "Picture3"}},
    {Kind::ListBox, "List1", -1, 120, 300, 4155, 1920, nullptr, Normal,
     {.fore = qRgb(0, 0, 0), .back = qRgb(255, 255, 255), .container = "Frame1", .tooltip = "Liste des films prêtés"}},
    {Kind::Image, "Image1", 0, 120, 2430, 360, 360, nullptr, {}, {.container = "Picture3", .style = Style::Stretch}},
    {Kind::Image, "Image1", 1, 4155, 2430, 360, 360, nullptr, {}, {.container = "Picture3", .style = Style::Stretch}},
    {Kind::Label, "Label1", -1, 600, 2490, 3480, 270, "Double clic = suppression du film", Normal,
     {.fore = Encre, .align = Align::Center, .container = "Picture3", .style = Style::Transparent}},
    {Kind::PictureBox, "Picture4", -1, 6450, 4110, 3210, 1845, nullptr, {}, Fond},
    {Kind::Frame, "Frame3", -1, 120, 60, 2970, 720, "Nom de l'emprunteur", Gras, {.fore = Encre, .back = Sarcelle, .container = "Picture4"}},
    {Kind::ComboBox, "Combo2", -1, 120, 300, 2730, 330, nullptr, Gras,
     {.fore = qRgb(0, 0, 200), .container = "Frame3", .style = Style::DropDownList | Style::Sorted, .tooltip = "Emprunteur"}},
    {Kind::Image, "Image2", -1, 120, 1020, 480, 480, nullptr, {}, {.container = "Picture4", .style = Style::Stretch}},
    {Kind::Frame, "Frame4", -1, 720, 900, 2370, 780, "Date du prêt", Gras, {.fore = Encre, .back = Sarcelle, .container = "Picture4"}},
    {Kind::TextBox, "Text2", -1, 120, 300, 2130, 360, nullptr, {"MS Sans Serif", 9.75, true},
     {.fore = qRgb(200, 0, 0), .align = Align::Center, .container = "Frame4", .style = Style::ReadOnly, .tooltip = "Date d'emprunt"}},
    {Kind::Panel3D, "SSPanel1", -1, 0, HautPanneau, Largeur, Hauteur - HautPanneau},
    {Kind::Image, "Image3", -1, 180, 195, 480, 480, nullptr, {}, {.container = "SSPanel1", .style = Style::Stretch}},
    {Kind::Label, "Label3", -1, 780, 90, 1300, 270, nullptr, Gras, {.container = "SSPanel1", .style = Style::Transparent | Style::AutoSize}},
    {Kind::Label, "Label5", -1, 2080, 90, 3600, 270, nullptr, Gras, {.fore = qRgb(0, 0, 160), .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label4", -1, 5445, 90, 1800, 270, nullptr, Normal, {.align = Align::Right, .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::ComboBox, "Combo1", -1, 780, 420, 6465, 330, nullptr, Normal, {.container = "SSPanel1", .style = Style::DropDownList}},
    {Kind::PictureButton, "ButtonEx1", 0, 7560, 300, 1380, 450, "Valider", Gras,
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Valide les options"}},
    {Kind::PictureButton, "ButtonEx1", 1, 9090, 300, 1380, 450, "Annuler", Gras,
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
    {Kind::MonthView, "MonthView1", -1, 6240, 3810, 2730, 2370, nullptr, Normal, {.visible = false}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / ConfigOutils::P), Propres);

const QString TitreGestion = QStringLiteral(" Gestion des prêts ");
const QString TitrePrets = QStringLiteral("Prets");
const QString TitreAjout = QStringLiteral(" Ajout d'un film");

QString motSupport(int code)
{
    return LibelleSupportPret(qint16(code), 0).toString();
}

} // namespace

FrmPret::FrmPret() : Form({"frmPret", "Gestion des Prêts", Largeur, Hauteur}, Table)
{
    QListView *f = films();
    connect(f, &QListView::doubleClicked, this, [this] { AjoutAct(filmCourant()); });
    // Lets eventFilter see the list's key presses before the view handles them.
    f->installEventFilter(this);
    // The dragged text is the current film's title, and the drop below passes it to AjoutAct just
    // as a double click would. Drag and drop are attached to the viewports, the widgets that
    // receive the mouse in a Qt item view.
    makeTextDragSource(f->viewport(), [this] { return filmCourant(); });
    QListWidget *l = liste();
    connect(l, &QListWidget::itemDoubleClicked, this, [this] { retireSelection(); });
    makeTextDropTarget(l->viewport(), [this](const QString &texte, QPoint) { AjoutAct(texte); });
    // activated is emitted for a choice by the user, not for setCurrentIndex. The reset in
    // Form_Load therefore loads no history, and choisitEmprunteur can set the index without
    // calling itself again.
    connect(ctl<QComboBox>(u"Combo2"), &QComboBox::activated, this,
            [this](int i) { choisitEmprunteur(ctl<QComboBox>(u"Combo2")->itemText(i)); });
    BrancheCalendrier(*this, [this] { return m_date; }, [this](QDate d) { choisitDate(d); });
    onClick("ButtonEx1", [this](int i) {
        Bruitage(6);
        if (i == 0)
            EnregistrePrets();
        else
            unload();
    });
}

FrmPret::~FrmPret()
{
    // The counting task holds this, so it must have ended before the members go. A queued call it
    // has already posted is dropped by Qt when the window is destroyed.
    if (m_compte.valid())
        m_compte.wait();
    // The view lets go of the model first, because m_films is a member and is destroyed before the
    // base form.
    films()->setModel(nullptr);
}

namespace {

// Counted with the supports' titles gathered once, not along the list's title order.
long CompteFilms(Dao::Database &base, bool fichiersVideo)
{
    return CompteLignes(base, QStringLiteral("SELECT titre FROM movie AS m WHERE ") + Schema::ConditionAvecSupportTous(fichiersVideo));
}

} // namespace

void FrmPret::lanceCompte()
{
    // Waits for an earlier count before m_compte is replaced, so two counts never run at once for
    // the same window.
    if (m_compte.valid())
        m_compte.wait();
    // The task gets a reader of its own and leaves BaseFilms to the window's thread. If opening it
    // throws cv::Error, lecteur stays null and the test below covers both outcomes: the count is
    // then made here, and the caller waits for it.
    std::unique_ptr<Dao::Database> lecteur;
    try {
        lecteur = BaseFilms->openReader();
    } catch (const cv::Error &) {
    }
    if (!lecteur) {
        legendeFilms(CompteFilms(*BaseFilms, DivXDansVideotheque));
        return;
    }
    // A caption without a number stands until the count arrives.
    Forms::setText(control(u"frame2"), QStringLiteral("Liste des films de la vidéothèque"));
    // The captures are set up on the calling thread: the reader is moved into the task, and
    // DivXDansVideotheque is copied so that the task does not read the global while it runs.
    m_compte = std::async(std::launch::async, [this, lecteur = std::move(lecteur), fichiers = DivXDansVideotheque]() {
        // The window hears of the end whatever the reader met (it waits for the count as it goes).
        const auto signale = qScopeGuard([this] {
            // The guard runs on a normal return and on an exception alike. Controls may be touched
            // only from the window's thread, hence the queued call instead of setting the caption
            // here.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // get() empties the future, so a later call finds it invalid. If lanceCompte
                    // ran twice before the events were handled, the first call takes the second
                    // count's result and the second call stops here.
                    if (!m_compte.valid())
                        return;
                    // get() waits if the task is still finishing, and rethrows here a cv::Error
                    // raised in the task. In that case the count is made again through BaseFilms
                    // on this thread.
                    try {
                        legendeFilms(m_compte.get());
                    } catch (const cv::Error &) {
                        legendeFilms(CompteFilms(*BaseFilms, DivXDansVideotheque));
                    }
                },
                Qt::QueuedConnection);
        });
        return CompteFilms(*lecteur, fichiers);
    });
}

void FrmPret::legendeFilms(long nombre)
{
    Forms::setText(control(u"frame2"), QStringLiteral("Liste ") + Francais::DesNombre(nombre, QStringLiteral("film"))
                                           + QStringLiteral(" de la vidéothèque"));
}

void FrmPret::Affiche()
{
    FrmPret().showModal();
}

QListWidget *FrmPret::liste() const
{
    return ctl<QListWidget>(u"List1");
}

QListView *FrmPret::films() const
{
    return ctl<QListView>(u"DBList1");
}

QString FrmPret::emprunteur() const
{
    // With no borrower chosen the box has no current text; EnregistrePrets takes an empty name as
    // "none selected".
    return NomNormalise(ctl<QComboBox>(u"Combo2")->currentText());
}

QString FrmPret::filmCourant() const
{
    const QModelIndex i = films()->currentIndex();
    // An empty string means that no row is current, for instance when the list has no film.
    return i.isValid() ? i.data().toString() : QString();
}

void FrmPret::Form_Load()
{
    // The hourglass set here is taken away in Form_Activate, once the window is filled.
    Editions::Sablier(Editions::SablierActif);
    setCaption(QStringLiteral("Gestion des Prêts"));
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    ctl<GradientBar>(u"ABar1")->setEndColour(QColor(255, 128, 128));
    // Form_Unload calls remet() on this object; it tests the pointer because it is created here
    // and not in the constructor.
    m_garde = std::make_unique<GardeFilmCourant>();
    for (int i = 0; i < 2; ++i)
        ctl<PictureBox>(u"Image1", i)->setPicture(IconePret(QStringLiteral("user")));
    ctl<PictureBox>(u"Image3")->setPicture(IconePret(QStringLiteral("user")));
    ctl<PictureBox>(u"Image2")->setPicture(IconePret(QStringLiteral("user_pret")));
    for (const char16_t *n : {u"Label3", u"Label4", u"Label5"})
        Forms::setText(control(n), QString());

    // Sets m_date and the displayed text together, so a loan date exists even if the calendar is
    // never opened.
    choisitDate(QDate::currentDate());

    RemplitEmprunteurs(*this, ctl<QComboBox>(u"Combo2"));
    // Leaves no borrower selected, so that one has to be picked on purpose before anything can be
    // saved.
    ctl<QComboBox>(u"Combo2")->setCurrentIndex(-1);

    // The films that have a medium, as the main window's list shows them: each film's supports
    // probed on their title indexes as the title index walks the films, so that the list reads
    // as far as it shows (the stored query gathered every support and sorted every film first).
    const QString requete = QStringLiteral("SELECT titre FROM movie AS m WHERE ") + Schema::ConditionAvecSupport(DivXDansVideotheque)
                            + QStringLiteral(" ORDER BY titre");
    // The assignment below destroys any model left from an earlier load, so the view must be
    // detached first.
    films()->setModel(nullptr);
    m_films = std::make_unique<RecordsetModel>(BaseFilms->openRecordset(requete, Dao::RecordsetType::Snapshot),
                                               QStringList{QStringLiteral("titre")});
    films()->setModel(m_films.get());
    lanceCompte();

    liste()->clear();
    ctl<QComboBox>(u"Combo1")->clear();
    // Makes the first film current, so that Enter has a title to add at once.
    if (m_films->rowCount() > 0)
        films()->setCurrentIndex(m_films->index(0, 0));
}

void FrmPret::Form_Activate()
{
    Editions::Sablier(Editions::SablierInactif);
    MosaiqueFond(this, ImageRessource(QString::fromLatin1(FondBleuCiel)));
    // With the focus on the film list, Enter goes to eventFilter and adds the current film.
    films()->setFocus();
    activeBoutons();
}

void FrmPret::activeBoutons()
{
    Forms::setEnabled(control(u"ButtonEx1", 0), true);
    Forms::setEnabled(control(u"ButtonEx1", 1), true);
}

bool FrmPret::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == films() && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the numeric keypad. Returning true
        // stops the event here, so the view does not act on it as well.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            AjoutAct(filmCourant());
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

bool FrmPret::dejaListe(const QString &item) const
{
    const QListWidget *l = liste();
    // Compares whole items without regard to case or outer spaces: " Alien " and "alien" would
    // count as the same item.
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text().trimmed().compare(item.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void FrmPret::legendeListe()
{
    Forms::setText(control(u"Frame1"), QStringLiteral("Liste ")
                                           + Francais::DesNombre(liste()->count(), QStringLiteral("film prêté"),
                                                                 QStringLiteral("films prêtés")));
}

void FrmPret::ajoute(const QString &item)
{
    liste()->addItem(item);
    legendeListe();
}

// Adds one medium of a film to the loan list; nothing is written to the database until
// EnregistrePrets. An unknown title is ignored silently, and a film with no free medium ends in a
// message. Otherwise the number of media owned decides whether the user is asked which one to
// lend.
void FrmPret::AjoutAct(const QString &titre)
{
    const auto film = LitSupportsFilm(*BaseFilms, titre);
    if (!film)
        return;
    const std::vector<int> libres = film->libres(), sortis = film->sortis();
    const int possedes = film->nombrePossedes();
    // Cleared before the tests that can return early, so a choice made for an earlier film does
    // not remain.
    SupportPretChoisi = 0;
    if (libres.empty()) {
        // Nothing left to lend: the one medium out by name, else every medium (or none at all).
        if (sortis.size() == 1)
            Dialogues::MsgBox(motSupport(sortis.front()) + QStringLiteral(" du film est déjà en prêt."),
                              Dialogues::vbInformation, TitrePrets, this);
        else
            Dialogues::MsgBox(QStringLiteral("Tous les supports du film sont déjà en prêt."), Dialogues::vbInformation,
                              TitrePrets, this);
        return;
    }
    // Uses the title from the record that was read, not the text received, which may have come
    // from a drop.
    const QString stocke = film->titre.trimmed();
    // The test is on media owned, not on media free: with two owned and one already out, the user
    // still gets the choice window. A code of 0 from it means nothing was chosen, and the list
    // stays as it was.
    if (possedes > 1) {
        const int code = FrmPret2::ChargePret2(*film);
        if (code == 0)
            return;
        const QString item = TexteElement(stocke, code);
        if (dejaListe(item)) {
            Dialogues::MsgBox(QStringLiteral(" ' ") + item + QStringLiteral(" '  est déjà dans la liste "),
                              Dialogues::vbExclamation, TitreAjout, this);
        } else {
            ajoute(item);
            // Rows start at 0, so with three items the new one is row 2.
            liste()->setCurrentRow(liste()->count() - 1);
        }
        activeBoutons();
        return;
    }
    // libres has at least one entry here, since the empty case returned above.
    const QString item = TexteElement(stocke, libres.front());
    if (dejaListe(item)) {
        Dialogues::MsgBox(QStringLiteral(" ' ") + stocke + QStringLiteral(" '  est déjà dans la liste "),
                          Dialogues::vbExclamation, TitreAjout, this);
        activeBoutons();
        return;
    }
    ajoute(item);
}

void FrmPret::retireSelection()
{
    QListWidget *l = liste();
    const int i = l->currentRow();
    // In a Qt list a row can be current without being selected; such a row is not removed.
    if (i < 0 || !l->currentItem() || !l->currentItem()->isSelected())
        return;
    // takeItem removes the item from the list and gives up its ownership, so it must be deleted
    // here.
    delete l->takeItem(i);
    if (l->count() > 0)
        l->setCurrentRow(0);
    legendeListe();
}

void FrmPret::choisitEmprunteur(const QString &nom)
{
    auto *noms = ctl<QComboBox>(u"Combo2");
    // The name is normalised as in emprunteur(). findText gives -1 for a name not in the box,
    // which clears the selection and leaves the history display alone.
    const int i = noms->findText(NomNormalise(nom));
    noms->setCurrentIndex(i);
    if (i >= 0)
        AfficheHistorique(*this, noms->itemText(i));
}

void FrmPret::choisitDate(QDate date)
{
    // m_date is the value that is saved; Text2 is read-only and just shows it.
    m_date = date;
    Forms::setText(control(u"Text2"), cv::Value(date).toString());
}

// Checks that there is a borrower and at least one film, and leaves the window open if either is
// missing. After that, each item is lent on its own: a refusal does not stop the following ones or
// undo the earlier ones.
void FrmPret::EnregistrePrets()
{
    const QString nom = emprunteur();
    if (nom.isEmpty()) {
        Dialogues::MsgBox(QStringLiteral(" Vous devez sélectionner un emprunteur !!! "), Dialogues::vbExclamation, TitreGestion,
                          this);
        return;
    }
    if (liste()->count() == 0) {
        Dialogues::MsgBox(QStringLiteral(" La liste des films a prêter est vide !!! "), Dialogues::vbExclamation, TitreGestion,
                          this);
        return;
    }
    Editions::Sablier(Editions::SablierActif);
    Bruitage(6);
    int ecrits = 0;
    bool touche = false;
    QStringList refuses;
    for (int i = 0; i < liste()->count(); ++i) {
        const QString texte = liste()->item(i)->text();
        // Takes the title and the medium code back out of the text built by TexteElement, so the
        // two formats must stay in step. Text that cannot be read is treated as an unknown film
        // and thus appears among the refusals.
        const auto e = LitElement(texte);
        const ResultatPret r = e ? Prete(*BaseFilms, e->titre, e->code, nom, m_date) : ResultatPret::FilmInconnu;
        if (r == ResultatPret::Ajoute)
            ++ecrits;
        else
            refuses << texte.trimmed();
        // A medium found already out counts as well, although nothing was written for it. With
        // results Ajoute, DejaSorti and FilmInconnu, ecrits is 1, refuses has two entries and
        // touche is true; with FilmInconnu alone touche stays false.
        touche = touche || r == ResultatPret::Ajoute || r == ResultatPret::DejaSorti;
    }
    Editions::Sablier(Editions::SablierInactif);
    // Both messages appear, one after the other, when some of the loans were written and others
    // refused.
    if (ecrits > 0)
        Dialogues::MsgBox(QStringLiteral(" Mise à jour des prêts effectuée !!! "), Dialogues::vbExclamation, TitreGestion, this);
    // What could not be lent is said, never passed over as done: a medium lent meanwhile
    // stays with its first borrower.
    if (!refuses.isEmpty())
        Dialogues::MsgBox(QStringLiteral(" Aucun prêt enregistré pour : ") + refuses.join(QStringLiteral(", "))
                              + QStringLiteral(" (déjà en prêt ou absent de la base) "),
                          Dialogues::vbExclamation, TitreGestion, this);
    // Shared flag outside this window, raised before closing and left untouched when no item set
    // touche.
    if (touche)
        MajListeFilms = true;
    // The window closes even after refusals, so the refused films have to be chosen again in a new
    // one.
    unload();
}

void FrmPret::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    if (m_garde)
        m_garde->remet();
    RegistreVideotheque::SauvePosition(this);
}

} // namespace Videotheque::prets
