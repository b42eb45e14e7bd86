/*
 * Runs the window in which the user gathers several films and a type of support, then opens the
 * sleeve window that can print them together. Titles arrive by double click, Enter or drag and
 * drop, and go through one method that checks them against the limit, the base and the titles
 * already listed. The support sets that limit, decides which extra print is offered and, with the
 * number of films, selects the sleeve window. On validation the titles are written to the shared
 * `TitresChoisis` before that window is opened, and this one is unloaded last.
 */
#include "FrmChoixjaq.h"

#include "ArticlesTitres.h"
#include "Basic.h"
#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "FenetreJaquette.h"
#include "Francais.h"
#include "FrmPays.h"
#include "Hommage.h"
#include "Remplissage.h"
#include "JaqDivXCommun.h"
#include "ListeTitres.h"
#include "NewFen.h"
#include "RecordsetModel.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QRadioButton>

using namespace Forms;

namespace Jaquettes {

namespace {

using namespace StyleJaquette;
constexpr int Largeur = 10200;
constexpr int Hauteur = 6000;
// The limits apply when a title is added. Changing the support later removes nothing from the
// list, so the count is checked again on validation. `MaxBluRay` also bounds the routing.
constexpr int MaxBluRay = 12;
constexpr int MaxAutres = 4;
const QString TitreAjout = QStringLiteral(" Ajout d'un titre");

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, Hauteur - 570 - 450, "Impression  de  jaquettes   personnalisées",
     {"Arial", 8.25, true}, {.fore = Blanc, .back = qRgb(75, 112, 167)}},
    {Kind::PictureBox, "Picture2", -1, 0, 0, 15, 15, nullptr, {}, {.visible = false}},
    {Kind::Frame, "Frame2", -1, 540, 540, 4200, 4700, "Liste des films à sélectionner", Gras},
    {Kind::DataList, "DBList1", -1, 120, 270, 3960, 4050, nullptr, Normal, {.container = "Frame2"}},
    {Kind::Label, "Label1", -1, 120, 4380, 3960, 240, "Double clic = sélection du film", Normal,
     {.fore = Bleu, .align = Align::Center, .container = "Frame2"}},
    {Kind::Frame, "Frame1", -1, 4860, 540, 4800, 3000, "Liste des films", Gras},
    {Kind::ListBox, "List1", -1, 120, 270, 4560, 2350, nullptr, Normal, {.container = "Frame1"}},
    {Kind::Label, "Label2", -1, 120, 2680, 4560, 240, "Double clic = Suppression du film", Normal,
     {.fore = Bleu, .align = Align::Center, .container = "Frame1"}},
    {Kind::Frame, "Frame3", -1, 4860, 3620, 1700, 1620, "Type de Support", Gras},
    {Kind::OptionButton, "Option2", 0, 150, 300, 1450, 255, "Blu-Ray", Normal, {.container = "Frame3"}},
    {Kind::OptionButton, "Option2", 1, 150, 600, 1450, 255, "DVD HD", Normal, {.container = "Frame3"}},
    {Kind::OptionButton, "Option2", 2, 150, 900, 1450, 255, "DVD", Normal, {.container = "Frame3"}},
    {Kind::OptionButton, "Option2", 3, 150, 1200, 1450, 255, "K7", Normal, {.container = "Frame3"}},
    {Kind::Frame, "Frame4", -1, 6660, 3620, 3000, 1620, "Options", Gras},
    {Kind::CheckBox, "Check2", -1, 150, 420, 2750, 255, "Imprimer jaquette disque", Normal, {.container = "Frame4"}},
    {Kind::CheckBox, "Check1", -1, 150, 900, 2750, 255, "Imprimer Infos Support K7", Normal, {.container = "Frame4"}},
    // Never shown: as wide as the column it stands in, so its title would read whole.
    {Kind::Frame, "Frame5", -1, 4860, 3620, 4800, 1200, "Choix du type de jaquette", Gras, {.visible = false}},
    {Kind::OptionButton, "Option1", 0, 150, 300, 1450, 255, "Jaquette deux films", Normal, {.container = "Frame5"}},
    {Kind::OptionButton, "Option1", 1, 150, 600, 1450, 255, "Jaquette trois films", Normal, {.container = "Frame5"}},
    {Kind::OptionButton, "Option1", 2, 150, 900, 1450, 255, "Jaquette quatre films", Normal, {.container = "Frame5"}},
    {Kind::Panel3D, "SSPanel3", -1, 0, Hauteur - 570, Largeur, 570},
    {Kind::Image, "Image1", -1, 540, 45, 480, 480, nullptr, {}, {.container = "SSPanel3", .style = Style::Stretch}},
    {Kind::PictureButton, "ButtonEx1", 0, Largeur - 2400, 105, 1050, 360, "Valider", {nullptr, 8.25, true},
     {.fore = qRgb(0, 100, 0), .container = "SSPanel3", .style = Style::Default, .tooltip = "Valide les options"}},
    {Kind::PictureButton, "ButtonEx1", 1, Largeur - 1230, 105, 1050, 360, "Annuler", {nullptr, 8.25, true},
     {.fore = qRgb(170, 0, 0), .container = "SSPanel3", .style = Style::Cancel, .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / ConfigOutils::P), Propres);

// The custom code of a disc medium: 100 DVD, 101 DVD HD, 102 Blu-Ray.
qint16 CodePersonnalise(FrmChoixjaq::Support s)
{
    // The default also catches a tape, for which the result means nothing; the callers only come
    // here with a disc.
    switch (s) {
    case FrmChoixjaq::Support::DVDHD:
        return 101;
    case FrmChoixjaq::Support::DVD:
        return 100;
    default:
        return 102;
    }
}

// The title of the film `titre` names, as the base stores it (typed with its article in
// front, or in other letter case); empty when it names no film.
QString FilmDeLaBase(const QString &titre)
{
    // Without an open base no title can be confirmed, and the caller treats the empty result as an
    // unknown film.
    if (!Videotheque::BaseFilms || !Videotheque::RsFilms)
        return {};
    SignetFilms signet;
    // Two forms are tried in order: the title as received, then in capitals with its article moved
    // to the end. The first one found wins.
    QString stocke = titre.toUpper();
    Videotheque::ArticleEnFin(stocke);
    for (const QString &t : {titre, stocke.trimmed()})
        if (CherchFilm(t))
            return Basic::Trim(ChampFilm("titre"));
    return {};
}

} // namespace

// Depends on its two arguments alone; an empty result means that no sleeve takes that many films
// on that support. Three films give `frmjaqtri` with code 0 on tape and `frmjaqdvdtri` with code
// 100 on DVD; seven give `frmjaqbrmulti` with code 102 on Blu-Ray and nothing on DVD.
std::optional<FrmChoixjaq::Choix> FrmChoixjaq::Routage(int nombre, Support support)
{
    using Editions::FenetreJaquette;
    if (nombre < 2 || nombre > MaxBluRay)
        return std::nullopt;
    // Tapes are settled first because they carry code 0 and have no code of their own below.
    if (support == Support::K7) {
        if (nombre == 2)
            return Choix{FenetreJaquette::frmjaqdbl, 0};
        if (nombre <= 4)
            return Choix{FenetreJaquette::frmjaqtri, 0};
        return std::nullopt;
    }
    const qint16 code = CodePersonnalise(support);
    if (nombre == 2)
        return Choix{FenetreJaquette::frmjaqdvddbl, code};
    if (nombre <= 4)
        return Choix{FenetreJaquette::frmjaqdvdtri, code};
    // Five films and more fit on the Blu-Ray sleeve only.
    if (support == Support::BluRay)
        return Choix{FenetreJaquette::frmjaqbrmulti, code};
    return std::nullopt;
}

FrmChoixjaq::FrmChoixjaq() : Form({"FrmChoixjaq", "Impression jaquette personnalisée", Largeur, Hauteur}, Table)
{
    onClick("ButtonEx1", [this](int i) {
        Videotheque::Bruitage(6);
        if (i == 0)
            ValideChoix();
        else
            unload();
    });
    // The button's index is cast straight to `Support`, so the order of the Option2 buttons and
    // that of the enum's values must stay the same.
    onClick("Option2", [this](int i) {
        if (i >= 0 && i <= 3)
            choisitSupport(Support(i));
    });
    onDoubleClick("Image1", [](int) { Videotheque::DiaporamaHommage(); });
    auto *choix = ctl<QListView>(u"DBList1");
    QObject::connect(choix, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &) { ajouteCourant(); });
    // Key presses reach the list itself, so the filter for Enter sits on the widget.
    choix->installEventFilter(this);
    choix->setDragEnabled(true);
    auto *liste = ctl<QListWidget>(u"List1");
    QObject::connect(liste, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *) { retire(); });
    liste->setAcceptDrops(true);
    liste->viewport()->setAcceptDrops(true);
    // Qt delivers a scrolling view's drag and drop events to its viewport, so this filter sits
    // there and not on the list.
    liste->viewport()->installEventFilter(this);
}

FrmChoixjaq::~FrmChoixjaq() = default;

// The window is a temporary that lives until `showModal` returns; nothing may keep a pointer to it
// after that.
void FrmChoixjaq::Affiche() { FrmChoixjaq().showModal(); }

QStringList FrmChoixjaq::titresChoisis() const
{
    return TitresDeLaListe(*ctl<QListWidget>(u"List1"));
}

// Falls back to Blu-Ray when no button is checked, which is also the choice made on loading.
FrmChoixjaq::Support FrmChoixjaq::support() const
{
    for (int i = 0; i <= 3; ++i)
        if (ctl<QRadioButton>(u"Option2", i)->isChecked())
            return Support(i);
    return Support::BluRay;
}

void FrmChoixjaq::afficheCompte()
{
    Forms::setText(control(u"Frame1"),
                   QStringLiteral("Liste ")
                       + Francais::DesNombre(ctl<QListWidget>(u"List1")->count(), QStringLiteral("film"))
                       + QStringLiteral(" de la jaquette"));
}

// The single way into the list, whatever the gesture. The title is taken by value because it is
// trimmed in place, and an empty one is ignored without a message.
void FrmChoixjaq::Ajoutitre(QString titre)
{
    titre = Basic::Trim(titre);
    if (titre.isEmpty())
        return;
    auto *liste = ctl<QListWidget>(u"List1");
    const int maximum = support() == Support::BluRay ? MaxBluRay : MaxAutres;
    // Tests with >= because the list may already exceed the limit: seven films chosen for Blu-Ray
    // stay there after a change to DVD, but an eighth is refused with 4 as the maximum.
    if (liste->count() >= maximum) {
        Dialogues::MsgBox(QStringLiteral(" ") + QString::number(maximum) + QStringLiteral(" titres maximum "),
                          Dialogues::vbExclamation, TitreAjout, this);
        return;
    }
    // A text that names no film of the base would give the sleeve an empty place.
    const QString film = FilmDeLaBase(titre);
    if (film.isEmpty()) {
        Dialogues::MsgBox(QStringLiteral(" ' ") + titre + QStringLiteral(" '  n'est pas un film de la base "),
                          Dialogues::vbExclamation, TitreAjout, this);
        return;
    }
    // Compares stored titles, so the same film typed in another letter case or with its article in
    // front is still recognised as a duplicate.
    for (int i = 0; i < liste->count(); ++i) {
        if (Basic::Trim(liste->item(i)->text()) == film) {
            Dialogues::MsgBox(QStringLiteral(" ' ") + film + QStringLiteral(" '  est déjà dans la liste "),
                              Dialogues::vbExclamation, TitreAjout, this);
            return;
        }
    }
    liste->addItem(film);
    liste->setCurrentRow(liste->count() - 1);
    afficheCompte();
}

void FrmChoixjaq::ajouteCourant()
{
    const QModelIndex i = ctl<QListView>(u"DBList1")->currentIndex();
    // There is no current line when the list is empty or none has been reached yet.
    if (i.isValid())
        Ajoutitre(i.data().toString());
}

void FrmChoixjaq::retire()
{
    auto *liste = ctl<QListWidget>(u"List1");
    const int i = liste->currentRow();
    // A row can be current without being selected; only one that is both is removed.
    if (i < 0 || !liste->item(i)->isSelected())
        return;
    // `takeItem` hands the item over to the caller, so it has to be deleted here.
    delete liste->takeItem(i);
    if (liste->count() > 0)
        liste->setCurrentRow(0);
    afficheCompte();
}

void FrmChoixjaq::choisitSupport(Support s)
{
    // Needed for the call made on loading; after a click the button is already checked.
    ctl<QRadioButton>(u"Option2", int(s))->setChecked(true);
    const bool disque = s != Support::K7;
    // The box that applies is enabled and ticked, with two states only; the other is shown
    // half-ticked and disabled. Choosing DVD thus ticks Check2 and greys Check1. Each call ticks
    // the active box again, so a tick the user had removed comes back when a support is chosen.
    auto regle = [](QCheckBox *c, bool actif) {
        c->setTristate(!actif);
        c->setCheckState(actif ? Qt::Checked : Qt::PartiallyChecked);
        c->setEnabled(actif);
    };
    regle(ctl<QCheckBox>(u"Check2"), disque);
    regle(ctl<QCheckBox>(u"Check1"), !disque);
}

void FrmChoixjaq::AfficheMessage()
{
    Dialogues::MsgBox(
        QStringLiteral(
            "Cette possibilité d'impression de jaquette est disponible simplement pour imprimer plusieurs films, NON "
            "REFERENCES AVEC SUPPORTS, sur une même jaquette. Elle vous permet d'imprimer une jaquette sans pour autant "
            "créer un support particulier dans la fiche des films. Pour les impressions de jaquettes en général, passez "
            "par la fiche des films et faites glisser un élément de la fiche sur l'icône 'Jaquette'. Si vous désirez "
            "imprimer une jaquette pour un seul film, NON REFERENCE AVEC UN SUPPORT, faites de même."),
        Dialogues::vbInformation, QStringLiteral("Jaquette Personnalisée"), this);
}

void FrmChoixjaq::ValideChoix()
{
    // The steps go from checks to effects: until the window is hidden, each refusal returns with
    // the list and the shared titles unchanged.
    const QStringList titres = titresChoisis();
    if (titres.size() < 2) {
        Dialogues::MsgBox(QStringLiteral("Vous devez sélectionner au minimum deux films !"), Dialogues::vbExclamation,
                          QStringLiteral("Choix des titres"), this);
        return;
    }
    const Support s = support();
    // Catches a list that outgrew its support, such as seven films gathered for Blu-Ray and then
    // switched to DVD.
    const auto choix = Routage(int(titres.size()), s);
    if (!choix) {
        Dialogues::MsgBox(QStringLiteral("Une jaquette de plus de quatre films n'existe qu'en Blu-Ray : choisissez le "
                                         "support « Blu-Ray » ou retirez des films de la liste."),
                          Dialogues::vbExclamation, QStringLiteral("Choix des titres"), this);
        return;
    }
    // A sleeve window this version does not hold: told, and the chosen list stays.
    if (!Editions::FenetreJaquetteDisponible(choix->fenetre)) {
        qint16 code = choix->code;
        Editions::OuvreFenetreJaquette(choix->fenetre, code);
        return;
    }
    // Emptied before being filled, so that a shorter list is not followed by titles of an earlier
    // one. Entry 0 holds "*" and the films start at 1: twelve films fill entries 1 to 12.
    Videotheque::VideTitresChoisis();
    Videotheque::TitresChoisis[0] = QStringLiteral("*");
    for (int i = 0; i < titres.size(); ++i)
        Videotheque::TitresChoisis[size_t(i + 1)] = titres[i];
    auto *infos = ctl<QCheckBox>(u"Check1");
    auto *disque = ctl<QCheckBox>(u"Check2");
    // Compared with `Checked` exactly, because the greyed box is half-ticked and must not count.
    // One print requires a tape and the other excludes it, so at most one of the two follows the
    // sleeve.
    const bool imprimeInfos = s == Support::K7 && infos->isEnabled() && infos->checkState() == Qt::Checked;
    const bool imprimeDisque = s != Support::K7 && disque->isEnabled() && disque->checkState() == Qt::Checked;
    hide();
    qint16 code = choix->code;
    Editions::OuvreFenetreJaquette(choix->fenetre, code);
    if (imprimeInfos) {
        qint16 sansCode = 0;
        Editions::OuvreFenetreJaquette(Editions::FenetreJaquette::frminfj2, sansCode);
    }
    if (imprimeDisque) {
        qint16 codeDisque = CodePersonnalise(s);
        Editions::OuvreFenetreJaquette(Editions::FenetreJaquette::frmjaqdvdcentral, codeDisque);
    }
    // Comes last, after the sleeve window and the optional second one have been opened.
    unload();
}

bool FrmChoixjaq::eventFilter(QObject *watched, QEvent *e)
{
    auto *liste = ctl<QListWidget>(u"List1");
    // Return is the main key and Enter the keypad's; both add the current line. Returning true
    // ends the event here, so the list does not handle it as well.
    if (watched == control(u"DBList1") && e->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent *>(e)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            ajouteCourant();
            return true;
        }
    } else if (watched == liste->viewport()) {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto *d = static_cast<QDropEvent *>(e);
            // Accepts text from elsewhere as well as a line of the film list; other drags go on to
            // the base class. The enter and move events must be accepted for the drop to take
            // place.
            if (d->mimeData()->hasText() || d->source() == control(u"DBList1")) {
                d->acceptProposedAction();
                return true;
            }
        } else if (e->type() == QEvent::Drop) {
            auto *d = static_cast<QDropEvent *>(e);
            QString titre = d->mimeData()->text();
            // For a drag from the film list, the title is read from its current line instead of
            // the dragged data. Text from elsewhere is used as it comes and checked by
            // `Ajoutitre`.
            if (d->source() == control(u"DBList1"))
                titre = ctl<QListView>(u"DBList1")->currentIndex().data().toString();
            d->acceptProposedAction();
            Ajoutitre(titre);
            return true;
        }
    }
    return Form::eventFilter(watched, e);
}

void FrmChoixjaq::Form_Load()
{
    // The hourglass set here is taken off in `Form_Activate`, once the window is ready.
    Editions::Sablier(Editions::SablierActif);
    if (Videotheque::RsSelection) {
        // The model reads a clone, not the shared selection itself. The view does not own its
        // model, so the form keeps it in `m_modele`. Without a selection the list stays empty and
        // `m_modele` null, which the search below tests.
        m_modele = std::make_unique<RecordsetModel>(Videotheque::RsSelection->clone(), QStringList{QStringLiteral("titre")});
        ctl<QListView>(u"DBList1")->setModel(m_modele.get());
    }
    ctl<QRadioButton>(u"Option1", 0)->setChecked(true);
    // The notice is shown once the window stands on the screen, over it.
    m_message = RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages,
                                               QStringLiteral("Message Jaquettes Personnalisées"))
                == QLatin1String("0");
    ctl<PictureBox>(u"Image1")->setPicture(Videotheque::ImageRessource(QString::fromLatin1(Videotheque::IconeProgramme)));
    // The current film is the list's current line, read as far as needed to reach it.
    if (m_modele) {
        const QString courant = Basic::Trim(Videotheque::TitreEnCours);
        for (int r = 0;; ++r) {
            // Rows arrive in batches, and more are fetched only when the search reaches the end of
            // those loaded. If 100 are loaded and the film is at row 250, fetching resumes at row
            // 100 and again as needed. When nothing more can be fetched, the search ends without a
            // current line.
            while (r >= m_modele->rowCount() && m_modele->canFetchMore())
                m_modele->fetchMore();
            if (r >= m_modele->rowCount())
                break;
            const QModelIndex i = m_modele->index(r, 0);
            if (Basic::Trim(i.data().toString()) == courant) {
                ctl<QListView>(u"DBList1")->setCurrentIndex(i);
                ctl<QListView>(u"DBList1")->scrollTo(i, QAbstractItemView::PositionAtCenter);
                break;
            }
        }
    }
    Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    // Also puts the two print boxes in their starting state: disc ticked, tape greyed.
    choisitSupport(Support::BluRay);
}

void FrmChoixjaq::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
    Editions::Sablier(Editions::SablierInactif);
    if (isVisible())
        control(u"DBList1")->setFocus();
    if (m_message && isVisible()) {
        // Cleared before the message is shown: closing the message activates this window again,
        // and the notice would otherwise come back.
        m_message = false;
        AfficheMessage();
    }
}

// Only saves the window's position; `cancel` is left as received, so closing is not held back
// here.
void FrmChoixjaq::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    RegistreVideotheque::SauvePosition(this);
}

} // namespace Jaquettes
