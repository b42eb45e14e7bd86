/*
 * Runs the window where the films linked to the current one are picked. ChargeListes fills the
 * right-hand list with the stored links and binds the left-hand list to a query on the titles.
 * Double clicks, the Enter key and dropped text then go through AjoutAct, which refuses what may
 * not be linked. The list widget itself holds the edits, and valide hands its contents to
 * EnregistreFilmsLies. RsTravail, TitreEnCours and MajListeNoms are shared with code outside the
 * class.
 */
#include "EditeurLiens.h"

#include "ArticlesTitres.h"
#include "Dialogues.h"
#include "EcrituresFilm.h"
#include "EcrituresOutils.h"
#include "Fenetres.h"
#include "Form2Etat.h"
#include "Francais.h"
#include "RecordsetModel.h"
#include "Widgets.h"
#include "Videotheque.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QMimeData>

using namespace Forms;
using namespace Videotheque;
using namespace Videotheque::editeurs;
using enum Dialogues::Style;

namespace {

constexpr int Largeur = 660, Hauteur = 480;
constexpr QRgb Bleu = qRgb(0, 0, 192);

constexpr auto Rang = RangeesCadre(Largeur, Hauteur, "Modification  des  films liés", nullptr);
// Rows with a container are placed relative to that frame: DBList1 at 10, 22 inside Frame2 at 40,
// 40 shows at 50, 62. Image1(0) has no container and spans 302 to 326, so it sits on the top right
// corner of Frame2, which ends at 330.
const ControlSpec Propres[] = {
    Rang.barre,
    {Kind::Frame, "Frame2", -1, 40 * P, 40 * P, 290 * P, 380 * P, "Liste des films", {"MS Sans Serif", 8.25, true}},
    {Kind::DataList, "DBList1", -1, 10 * P, 22 * P, 270 * P, 330 * P, nullptr, {"MS Sans Serif", 8.25},
     {.container = "Frame2"}},
    {Kind::Label, "Label1", -1, 10 * P, 358 * P, 270 * P, 16 * P, "Double clic = sélection du film", {"MS Sans Serif", 8.25},
     {.fore = Bleu, .align = Align::Center, .container = "Frame2", .style = Style::Transparent}},
    {Kind::Frame, "Frame1", -1, 345 * P, 40 * P, 295 * P, 380 * P, "Liste des films liés", {"MS Sans Serif", 8.25, true}},
    {Kind::ListBox, "List1", -1, 10 * P, 22 * P, 275 * P, 330 * P, nullptr, {"MS Sans Serif", 8.25},
     {.container = "Frame1"}},
    {Kind::Label, "Label2", -1, 10 * P, 358 * P, 275 * P, 16 * P, "Double clic = suppression du film",
     {"MS Sans Serif", 8.25}, {.fore = Bleu, .align = Align::Center, .container = "Frame1", .style = Style::Transparent}},
    // The corner pictures of the two lists.
    {Kind::Image, "Image1", 0, 302 * P, 32 * P, 24 * P, 24 * P, nullptr, {}, {.style = Style::Stretch}},
    {Kind::Image, "Image1", 1, 612 * P, 32 * P, 24 * P, 24 * P, nullptr, {}, {.style = Style::Stretch}},
    Rang.panneau,
    Rang.valider,
    Rang.annuler,
};
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur), Propres);

} // namespace

frmlies::frmlies()
    : CadreEditeur({"frmlies", "Films liés", Largeur * P, Hauteur * P}, Table,
                   Variantes{.sablier = true, .boutonsInactifs = true, .fermeCommeAnnuler = true, .validerSelonBase = true},
                   qRgb(128, 192, 255))
{
    // AjoutAct trims its argument in place, so it gets a local copy of the title.
    connect(films(), &QListView::doubleClicked, this, [this](const QModelIndex &i) {
        QString titre = i.data().toString();
        AjoutAct(titre);
    });
    suit(films());
    QListWidget *l = liste();
    // takeItem gives up ownership of the item, hence the delete; the item pointer must not be used
    // after it. The first remaining film becomes current.
    connect(l, &QListWidget::itemDoubleClicked, this, [this, l](QListWidgetItem *it) {
        delete l->takeItem(l->row(it));
        if (l->count() > 0)
            l->setCurrentRow(0);
        legende();
    });
    // An item view receives its drops on the viewport, so the viewport is the object that must
    // accept them and be watched by evenementControle.
    l->setAcceptDrops(true);
    l->viewport()->setAcceptDrops(true);
    suit(l->viewport());
}

// Members are destroyed after this body and the child widgets later still, with the base class, so
// the view lets go of the model while both exist.
frmlies::~frmlies()
{
    films()->setModel(nullptr);
}

QListWidget *frmlies::liste() const
{
    return ctl<QListWidget>(u"List1");
}

QListView *frmlies::films() const
{
    return ctl<QListView>(u"DBList1");
}

QStringList frmlies::FilmsLies() const
{
    QStringList r;
    for (int i = 0; i < liste()->count(); ++i)
        r << liste()->item(i)->text();
    return r;
}

void frmlies::legende()
{
    const int n = liste()->count();
    Forms::setText(control(u"Frame1"), n == 0 ? QStringLiteral("Liste des films liés")
                                              : QStringLiteral("Liste des films liés (%1)").arg(n));
}

// The view is detached before its model is freed, and attached again once the new one is built.
void frmlies::ChargeListes()
{
    films()->setModel(nullptr);
    m_modele.reset();
    liste()->clear();
    liste()->addItems(FilmsLiesDe(Base(), TitreEnCours));
    legende();
    // Form_Activate takes its film count from this table recordset, not from the list model, which
    // may have fetched just part of its rows.
    RsTravail = BaseFilms->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    RsTravail->setIndex(QStringLiteral("titre"));
    m_modele = std::make_unique<RecordsetModel>(
        Base().openRecordset(QStringLiteral("SELECT [titre] FROM [movie] ORDER BY [titre]"), Dao::RecordsetType::Dynaset),
        QStringList{QStringLiteral("titre")});
    films()->setModel(m_modele.get());
    MajListeNoms = false;
    setCaption(ArticleDevant(TitreEnCours));
}

void frmlies::Form_Load()
{
    ChargeListes();
    habille();
    ctl<Forms::PictureBox>(u"Image1", 0)->setPicture(Icone(QStringLiteral("films")));
    ctl<Forms::PictureBox>(u"Image1", 1)->setPicture(Icone(QStringLiteral("filmslies")));
}

void frmlies::Form_Activate()
{
    Forms::setText(control(u"Frame2"),
                   QStringLiteral("Liste ")
                       + Francais::DesNombre(RsTravail ? RsTravail->recordCount() : 0, QStringLiteral("film")));
    activeCadre();
    // The loop has no row limit of its own: it stops on the current film, when no more rows can be
    // fetched, or at once without a model. Rows are fetched as the walk reaches them, because
    // rowCount covers what is loaded so far.
    films()->setFocus();
    // The current film is selected in the film list.
    for (int r = 0; m_modele; ++r) {
        while (r >= m_modele->rowCount() && m_modele->canFetchMore())
            m_modele->fetchMore();
        if (r >= m_modele->rowCount())
            break;
        if (m_modele->data(m_modele->index(r, 0)).toString() == TitreEnCours) {
            films()->setCurrentIndex(m_modele->index(r, 0));
            films()->scrollTo(m_modele->index(r, 0));
            break;
        }
    }
}

// The tests run from cheapest to dearest, and the base is queried last. That query is needed
// because dropped text may be anything, not just a title from the left-hand list. Comparisons are
// exact, so case counts.
void frmlies::AjoutAct(QString &titre)
{
    titre = titre.trimmed();
    if (titre.isEmpty())
        return;
    if (titre == TitreEnCours) {
        Dialogues::MsgBox(QStringLiteral(" Vous ne pouvez lier le film en cours '") + titre + QStringLiteral("' à lui-même ! "),
                          vbExclamation, QString(), this);
        return;
    }
    for (const QString &t : FilmsLies()) {
        if (t.trimmed() == titre) {
            Dialogues::MsgBox(QStringLiteral(" ' ") + titre + QStringLiteral(" '  est déjà dans la liste "), vbExclamation,
                              QString(), this);
            return;
        }
    }
    if (LigneFilm(Base(), titre)->eof()) {
        Dialogues::MsgBox(QStringLiteral(" ' ") + titre + QStringLiteral(" '  n'est le titre d'aucun film de la base "),
                          vbExclamation, QString(), this);
        return;
    }
    liste()->addItem(titre);
    liste()->setCurrentRow(liste()->count() - 1);
    legende();
}

// Returning true ends the event here, so Enter or a handled drop is not processed again by the
// list.
bool frmlies::evenementControle(QObject *watched, QEvent *e)
{
    if (watched == films() && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            QString titre = films()->currentIndex().data().toString();
            AjoutAct(titre);
            return true;
        }
    } else if (watched == liste()->viewport() && TexteDepose(e, [this](QString titre) { AjoutAct(titre); })) {
        return true;
    }
    return false;
}

// The window closes only after a successful write; if the base is not open for writing or ecrit
// fails, it stays open with the list as edited.
void frmlies::valide()
{
    if (!BaseEnEcriture)
        return;
    if (!ecrit([&] { EnregistreFilmsLies(Base(), TitreEnCours, FilmsLies()); }))
        return;
    unload();
}

void frmlies::Enregistre()
{
    EnregistreFenetre(QStringLiteral("frmlies"), [] { frmlies().showModal(); });
}
