/*
 * Runs two modal windows: one sets the star rating of the film named by TitreEnCours, the other
 * edits the rating labels held in table `stars`. Constant layout tables are joined to a common
 * frame and handed to CadreEditeur, whose hooks are overridden here. In the rating window, mouse
 * moves change only m_note and the display; the film is written through `ecrit`, and the window
 * unloads only when that returns true. In the label window the grid writes into a recordset model,
 * which has to leave the grid before it is released, and is released before the table is recreated
 * or the labels are reread.
 */
#include "Notation.h"

#include "Dialogues.h"
#include "EcrituresFilm.h"
#include "EcrituresOutils.h"
#include "Fenetres.h"
#include "FrmPays.h"
#include "Pictures.h"
#include "RecordsetModel.h"
#include "Stars.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

using namespace Forms;
using namespace Videotheque;
using namespace Videotheque::editeurs;

namespace {

// The bottom panel SSPanel3 is placed at 216 with height 44, ending exactly at HauteurNotes (216 +
// 44 = 260), so a change of height must move that row too.
constexpr int LargeurNotes = 400, HauteurNotes = 260;
constexpr int LargeurEtoile = 32;

// The five Etoiles share left 0 because InitEtoiles spreads and centres them at load; Image1 and
// the delete button are also placed there. The index of a star is its rating minus one.
const ControlSpec NotesPropres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 26 * P, 186 * P, "Notation", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = DebutBarre}},
    {Kind::Label, "Label1", -1, 40 * P, 40 * P, 340 * P, 18 * P, "Faites glisser la souris sur les étoiles",
     {"MS Sans Serif", 8.25, true}, {.fore = qRgb(0, 0, 160), .align = Align::Center, .style = Style::Transparent}},
    {Kind::Label, "Shape1", -1, 45 * P, 67 * P, 340 * P, 140 * P, nullptr, {}, {.back = qRgb(0, 0, 0)}},
    {Kind::Panel3D, "SSPanel2", -1, 40 * P, 62 * P, 340 * P, 140 * P},
    {Kind::Image, "Image1", -1, 60 * P, 20 * P, 24 * P, LargeurEtoile * P, nullptr, {}, {.container = "SSPanel2"}},
    {Kind::Image, "Etoiles", 0, 0, 20 * P, LargeurEtoile * P, LargeurEtoile * P, nullptr, {},
     {.container = "SSPanel2", .style = Style::Stretch}},
    {Kind::Image, "Etoiles", 1, 0, 20 * P, LargeurEtoile * P, LargeurEtoile * P, nullptr, {},
     {.container = "SSPanel2", .style = Style::Stretch}},
    {Kind::Image, "Etoiles", 2, 0, 20 * P, LargeurEtoile * P, LargeurEtoile * P, nullptr, {},
     {.container = "SSPanel2", .style = Style::Stretch}},
    {Kind::Image, "Etoiles", 3, 0, 20 * P, LargeurEtoile * P, LargeurEtoile * P, nullptr, {},
     {.container = "SSPanel2", .style = Style::Stretch}},
    {Kind::Image, "Etoiles", 4, 0, 20 * P, LargeurEtoile * P, LargeurEtoile * P, nullptr, {},
     {.container = "SSPanel2", .style = Style::Stretch}},
    {Kind::Label, "DetailNotes", -1, 10 * P, 62 * P, 320 * P, 20 * P, nullptr, {"MS Sans Serif", 9.75, true},
     {.fore = qRgb(160, 0, 0), .align = Align::Center, .container = "SSPanel2", .style = Style::Transparent}},
    {Kind::CommandButton, "chameleonButton1", -1, 0, 96 * P, 170 * P, 28 * P, "Supprimer la notation",
     {"MS Sans Serif", 8.25, true}, {.container = "SSPanel2"}},
    {Kind::Panel3D, "SSPanel3", -1, 0, 216 * P, LargeurNotes * P, 44 * P},
    {Kind::PictureButton, "ButtonEx1", 0, 170 * P, 7 * P, 105 * P, 30 * P, "Valider", {"MS Sans Serif", 8.25, true},
     {.fore = RougeBouton, .container = "SSPanel3"}},
    {Kind::PictureButton, "ButtonEx1", 1, 285 * P, 7 * P, 105 * P, 30 * P, "Annuler", {"MS Sans Serif", 8.25, true},
     {.fore = RougeBouton, .container = "SSPanel3", .tooltip = "Ferme la fenêtre"}},
};
const auto NotesTable = ConfigOutils::Joint(ConfigOutils::CadreFenetre(LargeurNotes), NotesPropres);

constexpr int LargeurStars = 440, HauteurStars = 360;
// RangStars supplies the `barre`, `panneau` and `valider` rows of the table below; SSPanel2, the
// container of the restore button, is not declared among this window's own rows.
constexpr auto RangStars = RangeesCadre(LargeurStars, HauteurStars, "Modification des libellés de notation",
                                        "Fermer la fenêtre");
const ControlSpec StarsPropres[] = {
    RangStars.barre,
    {Kind::Frame, "Frame1", -1, 40 * P, 40 * P, 385 * P, 260 * P, "Modification des libellés de notation",
     {"MS Sans Serif", 8.25, true}},
    {Kind::Frame, "Frame2", -1, 12 * P, 22 * P, 361 * P, 226 * P, "Libellés", {"MS Sans Serif", 8.25, true},
     {.container = "Frame1"}},
    {Kind::Grid, "DBGrid1", -1, 10 * P, 22 * P, 341 * P, 194 * P, nullptr, {"MS Sans Serif", 8.25},
     {.container = "Frame2"}},
    RangStars.panneau,
    {Kind::PictureButton, "ButtonEx1", 1, 30 * P, 7 * P, 170 * P, 30 * P, "Restauration des libellés",
     {"MS Sans Serif", 8.25, true},
     {.fore = RougeBouton, .container = "SSPanel2", .tooltip = "Restaure les libellés par défaut"}},
    RangStars.valider,
};
const auto StarsTable = ConfigOutils::Joint(ConfigOutils::CadreFenetre(LargeurStars), StarsPropres);

// The message in DelegueLibelle spells out the same number, so the two must change together.
constexpr int LongueurLibelle = 25;

// The label cell: at the end of its edit a text longer than 25 characters once trimmed is cut
// to its first 25, with a message; the stored label never exceeds 25 characters.
class DelegueLibelle : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setModelData(QWidget *editeur, QAbstractItemModel *modele, const QModelIndex &index) const override
    {
        QString texte = editeur->property("text").toString();
        if (texte.trimmed().size() > LongueurLibelle) {
            // The cut applies to the text as typed, so leading spaces count among the 25
            // characters kept.
            texte = texte.left(LongueurLibelle);
            // Told once the cell is written and its editor gone, which the message must outlive.
            QPointer<QWidget> fenetre = editeur->window();
            // The window is also the context object of the timer: if it is destroyed before the
            // event loop runs again, Qt drops the call and no message is shown.
            QTimer::singleShot(0, fenetre, [fenetre] {
                Dialogues::MsgBox(QStringLiteral("25 caractères maximum !"), Dialogues::vbOKOnly, QString(), fenetre);
            });
        } else if (texte.size() > LongueurLibelle) {
            // Only the surrounding spaces made the text too long: 23 letters followed by 4 spaces
            // are 27 characters, stored as 23 without a message. A text of 25 or fewer keeps its
            // spaces.
            texte = texte.trimmed();
        }
        modele->setData(index, texte);
    }
};

// The rating column: centred, and never edited.
class DelegueNote : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // ChargeDB makes the whole model editable, so this column is locked here: with no editor
    // returned, the view has nothing to open.
    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override { return nullptr; }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base call comes first because it fills the option from the model and could replace
        // an alignment set before it.
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
    }
};

} // namespace

// --- frmnotes --------------------------------------------------------------------------------

frmnotes::frmnotes()
    : CadreEditeur({"frmnotes", "Notation du film ", LargeurNotes * P, HauteurNotes * P}, NotesTable,
                   Variantes{.sablier = true, .boutonsInactifs = true, .fermeCommeAnnuler = true}, qRgb(220, 120, 0))
{
    // Without mouse tracking Qt reports moves only while a button is held, and hovering over a
    // star would not change the rating.
    for (QWidget *etoile : controlArray(u"Etoiles")) {
        etoile->setMouseTracking(true);
        suit(etoile);
    }
    // Image1 is the strip just left of the first star; moving over it sets the rating to 0.
    control(u"Image1")->setMouseTracking(true);
    suit(control(u"Image1"));
    // Removing the rating is distinct from choosing 0 stars, which `valide` passes to EcritNote as
    // the value 0. If the write does not succeed the window stays open.
    onClick("chameleonButton1", [this](int) {
        if (ecrit([] { SupprimeNote(Base(), TitreEnCours); }))
            unload();
    });
}

void frmnotes::Form_Load()
{
    setCaption(QStringLiteral("Notation du film "));
    habille("SSPanel3");
    // RemplitPays and ChargeEtoiles run before InitEtoiles, which takes its pictures from
    // Forms::Pays() and its text from LibellesEtoiles.
    RemplitPays();
    ChargeEtoiles();
    InitEtoiles();
}

void frmnotes::InitEtoiles()
{
    QWidget *panneau = control(u"SSPanel2");
    const QList<QWidget *> etoiles = controlArray(u"Etoiles");
    // Half of what the five stars leave free: with the table's sizes, (340 - 5 * 32) / 2 = 90, so
    // the stars start at 90, 122, 154, 186 and 218.
    int gauche = (Forms::width(panneau) - 5 * Forms::width(etoiles.first())) / 2;
    for (QWidget *e : etoiles) {
        Forms::setLeft(e, gauche);
        Forms::setTop(e, Forms::top(etoiles.first()));
        gauche += Forms::width(e);
        // Picture 1 of Image8 is the unlit star and picture 0 the lit one, as AfficheEtoiles uses
        // them.
        static_cast<PictureBox *>(e)->setPicture(Forms::Pays().picture(QStringLiteral("Image8"), 1));
        Forms::setVisible(e, true);
    }
    // Zero is the starting state, and it stays when the film has no row or its `note` is empty.
    m_note = 0;
    Forms::setText(control(u"DetailNotes"), QStringLiteral("0 : ") + LibellesEtoiles[0]);
    // The zero strip touches the first star, so a move to the left passes from one star to none
    // without a gap.
    Forms::setLeft(control(u"Image1"), Forms::left(etoiles.first()) - Forms::width(control(u"Image1")));
    QWidget *bouton = control(u"chameleonButton1");
    Forms::setLeft(bouton, (Forms::width(panneau) - Forms::width(bouton)) / 2);
    auto film = LigneFilm(Base(), TitreEnCours);
    const QString note = film->eof() ? QString() : Texte(*film, QStringLiteral("note"));
    // Only the first character counts: "4" lights four stars, "9" is brought down to 5, and a
    // character that is not a digit gives 0.
    if (!note.isEmpty())
        AfficheEtoiles(qint16(qBound(0, note.left(1).toInt(), 5)));
}

// m_note is what `valide` writes, so each call, even from a simple hover, replaces the pending
// rating.
void frmnotes::AfficheEtoiles(qint16 note)
{
    // A stored rating outside 0 to 5 is shown at the nearest end.
    m_note = qint16(qBound(0, int(note), 5));
    const QList<QWidget *> etoiles = controlArray(u"Etoiles");
    // With a rating of 3, stars 0 to 2 get the lit picture and stars 3 and 4 the unlit one.
    for (int i = 0; i < etoiles.size(); ++i)
        static_cast<PictureBox *>(etoiles.at(i))
            ->setPicture(Forms::Pays().picture(QStringLiteral("Image8"), m_note > 0 && i < m_note ? 0 : 1));
    // The bound applied to m_note above also keeps this index within the six labels, 0 to 5.
    Forms::setText(control(u"DetailNotes"), QString::number(m_note) + QStringLiteral(" : ") + LibellesEtoiles[size_t(m_note)]);
}

void frmnotes::Form_Activate()
{
    activeCadre();
}

// Turns mouse moves into ratings. Nothing resets the rating when the mouse leaves the stars, so
// the last one crossed remains chosen while the user goes to the button.
bool frmnotes::evenementControle(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseMove) {
        if (watched == control(u"Image1")) {
            AfficheEtoiles(0);
        } else {
            const QList<QWidget *> etoiles = controlArray(u"Etoiles");
            // A watched object that is not a star gives -1 and is ignored; the third star has
            // index 2 and sets the rating to 3.
            const qsizetype i = etoiles.indexOf(qobject_cast<QWidget *>(watched));
            if (i >= 0)
                AfficheEtoiles(qint16(i + 1));
        }
    }
    // The event is reported as not handled, whatever was done with it.
    return false;
}

void frmnotes::valide()
{
    // m_note may be 0 here, which is written as a rating like the others.
    if (ecrit([this] { EcritNote(Base(), TitreEnCours, m_note); }))
        unload();
}

void frmnotes::Enregistre()
{
    // A new window is built for each opening and destroyed when showModal returns, so no rating
    // carries over from one film to the next.
    EnregistreFenetre(QStringLiteral("frmnotes"), [] { frmnotes().showModal(); });
}

// --- frmStars -------------------------------------------------------------------------------

frmStars::frmStars()
    : CadreEditeur({"frmStars", "Libellés des notations", LargeurStars * P, HauteurStars * P}, StarsTable,
                   Variantes{.son = false, .secondBoutonPropre = true}, qRgb(220, 120, 0))
{
    // A view does not take ownership of its delegates; making the grid their parent is what
    // deletes them. Columns 0 and 1 are `id` and `lib`, in the order ChargeDB gives to the model.
    Grille()->setItemDelegateForColumn(0, new DelegueNote(Grille()));
    Grille()->setItemDelegateForColumn(1, new DelegueLibelle(Grille()));
}

frmStars::~frmStars()
{
    // m_modele is destroyed before the base class part of the window, so the grid must let go of
    // it first.
    Grille()->setModel(nullptr);
}

QTableView *frmStars::Grille() const
{
    return ctl<QTableView>(u"DBGrid1");
}

void frmStars::ChargeDB()
{
    // The assignment below destroys any previous model, which the grid must no longer refer to by
    // then.
    Grille()->setModel(nullptr);
    m_modele = std::make_unique<RecordsetModel>(Base().openRecordset(QStringLiteral("stars"), Dao::RecordsetType::Table),
                                                QStringList{QStringLiteral("id"), QStringLiteral("lib")});
    m_modele->setHeaders({QStringLiteral("Note"), QStringLiteral("Libellé")});
    m_modele->setEditable(true);
    // The model hands out its rows in batches; all are fetched now so that the grid shows the
    // complete set of labels at once.
    while (m_modele->canFetchMore())
        m_modele->fetchMore();
    Grille()->setModel(m_modele.get());
    Grille()->verticalHeader()->setVisible(false);
    // Widths are given in twips and converted to pixels. They are set after the model because the
    // header has no columns to size without one.
    Grille()->setColumnWidth(0, 500 / Forms::TwipsPerPixel);
    Grille()->setColumnWidth(1, 3000 / Forms::TwipsPerPixel);
}

void frmStars::Form_Load()
{
    habille();
    ChargeDB();
}

void frmStars::Form_Activate()
{
    activeCadre();
}

void frmStars::valide()
{
    // The edits have already gone into the model cell by cell. The model and its recordset are
    // released before ChargeEtoiles rereads the labels, and RelireSelection is raised before the
    // window closes.
    Grille()->setModel(nullptr);
    m_modele.reset();
    ChargeEtoiles();
    RelireSelection = true;
    unload();
}

void frmStars::boutonPropre(int index)
{
    if (index != 1)
        return;
    // The recordset on `stars` must be gone before RecreeEtoiles works on that table.
    Grille()->setModel(nullptr);
    m_modele.reset();
    try {
        RecreeEtoiles();
    } catch (const cv::Error &e) {
        Dialogues::MsgBox(QStringLiteral("Les libellés par défaut n'ont pas pu être restaurés :\n") + e.description(),
                          Dialogues::vbExclamation, caption(), this);
    }
    // Runs after a failure as well, since the grid was emptied above and would otherwise stay
    // blank.
    ChargeDB();
}

void frmStars::Enregistre()
{
    EnregistreFenetre(QStringLiteral("frmStars"), [] {
        // A base kept on an older layout has no table of labels: the defaults show, unchanged.
        if (!Base().hasTable(QStringLiteral("stars"))) {
            Dialogues::MsgBox(QStringLiteral("Cette base n'a pas encore de table des libellés des notes : elle n'a pas "
                                             "été mise à jour. Les libellés par défaut sont affichés.\n\n"
                                             "Acceptez la mise à jour de la base au prochain démarrage pour pouvoir "
                                             "les modifier."),
                              Dialogues::vbInformation, QStringLiteral("Libellés des notes"));
            return;
        }
        frmStars().showModal();
    });
}
