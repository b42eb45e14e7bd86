/*
 * Deletes films from a base, one by double click or all at once after a confirmation.
 * ChoisitBase() opens the base into the shared BaseOutils, ChargeBase() lists its titles, and a
 * change of current row makes MontreFilm() show the details. A single deletion only raises Okdel,
 * and Ferme() then runs the regeneration once for the whole series; VideBase() regenerates at once
 * and closes the window. RsFilmsOutils is released before BaseOutils, from which it was opened.
 */
#include "FrmSup.h"

#include "BaseExclusive.h"
#include "Cadre.h"
#include "ConfigOutils.h"
#include "Dialogues.h"
#include "Engine.h"
#include "Outils.h"
#include "Regeneration.h"
#include "Suppression.h"
#include "Widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>

using namespace Forms;
using namespace Videotheque;

namespace {

constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr Props Legende{.fore = qRgb(0, 0, 128), .align = Align::Right, .style = Style::Transparent};
constexpr Props Valeur{.fore = qRgb(128, 0, 0), .back = qRgb(255, 255, 255), .style = Style::Border};
// The order ties three things together: entry i fills Label6(i), beside the caption Label5(i).
// Entry 3, "annee", thus lands next to "Année :". A field added here must also be in the SELECT of
// MontreFilm() and in its loops, which stop at 5.
const char *const ChampsDetail[] = {"real", "genre", "pays", "annee", "avec"};

// SSFrame1 is an array of two frames, so containerIndex says which one holds a control: 0 for the
// combo, 1 for the film count.
const ControlSpec ControlesPropres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 345, 6400, "Suppression  rapide  de  film(s)", {"Arial", 8.25, true}},
    {Kind::Frame, "SSFrame1", 0, 600, 560, 5300, 700, "Nom de la base de données", Gras},
    {Kind::ComboBox, "Combo1", -1, 150, 280, 5000, 330, nullptr, Gras,
     {.fore = qRgb(255, 0, 0), .container = "SSFrame1", .style = Style::DropDownList, .containerIndex = 0}},
    {Kind::Frame, "SSFrame1", 1, 6100, 560, 1700, 700, "Nb de films", Gras},
    {Kind::Label, "Label2", -1, 150, 300, 1400, 285, nullptr, Gras,
     {.fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255), .align = Align::Center, .container = "SSFrame1",
      .style = Style::Border, .containerIndex = 1}},
    {Kind::ListBox, "DBList1", -1, 600, 1400, 4000, 4000, nullptr, Gras},
    {Kind::Label, "Label3", -1, 600, 5450, 4000, 230, "Un clic = Sélection du film", {"MS Sans Serif", 8.25, false, true},
     {.style = Style::Transparent}},
    {Kind::Label, "Label4", -1, 600, 5700, 4000, 230, "Un double-clic = Suppression du film", {"MS Sans Serif", 8.25, false, true},
     {.style = Style::Transparent}},
    {Kind::Label, "Label5", 0, 4700, 1450, 1150, 255, "Réalisateur :", Gras, Legende},
    {Kind::Label, "Label6", 0, 5900, 1420, 1900, 285, nullptr, Gras, Valeur},
    {Kind::Label, "Label5", 1, 4700, 1850, 1150, 255, "Genre :", Gras, Legende},
    {Kind::Label, "Label6", 1, 5900, 1820, 1900, 285, nullptr, Gras, Valeur},
    {Kind::Label, "Label5", 2, 4700, 2250, 1150, 255, "Pays :", Gras, Legende},
    {Kind::Label, "Label6", 2, 5900, 2220, 1900, 285, nullptr, Gras, Valeur},
    {Kind::Label, "Label5", 3, 4700, 2650, 1150, 255, "Année :", Gras, Legende},
    {Kind::Label, "Label6", 3, 5900, 2620, 1900, 285, nullptr, Gras, Valeur},
    {Kind::Label, "Label5", 4, 4700, 3050, 1150, 255, "Avec :", Gras, Legende},
    {Kind::Label, "Label6", 4, 4750, 3350, 3050, 1200, nullptr, Gras,
     {.fore = qRgb(128, 0, 0), .back = qRgb(255, 255, 255), .style = Style::Border | Style::WordWrap}},
    {Kind::PictureButton, "Command1", -1, 4750, 4800, 3050, 420, "  Supprime tous les films", Gras,
     {.fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255)}},
    {Kind::Label, "Label15", -1, 600, 6000, 7200, 255, "Régénération des stats", Gras,
     {.visible = false, .align = Align::Center, .style = Style::Transparent}},
    {Kind::ProgressBar, "Bar1", -1, 600, 6280, 7200, 240, nullptr, {}, {.visible = false}},
    {Kind::Panel3D, "SSPanel2", -1, 0, 6700, 8200, 525},
    {Kind::PictureButton, "ButtonEx1", 0, 7100, 75, 950, 375, "Fermer", Gras,
     {.fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255), .container = "SSPanel2"}},
};
const auto Controles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(547), ControlesPropres);

} // namespace

frmSup::frmSup(QWidget *outils) : Form({"frmSup", "Suppression rapide des films", 8200, 7225}, Controles, outils)
{
    onClick(u"ButtonEx1", [this](int) { Ferme(); });
    onClick(u"imgTitleClose", [this](int) { Ferme(); });
    onClick(u"Command1", [this](int) { VideBase(); });
    auto *liste = ctl<QListWidget>(u"DBList1");
    // This signal follows the row however it changes, by mouse, by keyboard or by setCurrentRow()
    // in the code. ChargeBase() relies on it to refresh the details without calling MontreFilm()
    // itself.
    connect(liste, &QListWidget::currentRowChanged, this, [this] { MontreFilm(); });
    connect(liste, &QListWidget::itemDoubleClicked, this, [this] { SupprimeSelection(); });
    connect(ctl<QComboBox>(u"Combo1"), &QComboBox::activated, this,
            [this] { ChoisitBase(ctl<QComboBox>(u"Combo1")->currentText()); });
}

// Releases the shared objects here too, for a window destroyed without being unloaded; a reset of
// an empty pointer does nothing.
frmSup::~frmSup()
{
    RsFilmsOutils.reset();
    BaseOutils.reset();
}

void frmSup::Form_Load()
{
    Tools::HabilleOutils(this, 1000, 500, QColor(255, 128, 128), "SSPanel2");
    VidageCompletOutils = false;
    auto *combo = ctl<QComboBox>(u"Combo1");
    RemplitListeBases(combo);
    // findText() gives -1 for an unknown name, which leaves the combo without a selection and no
    // base opened by this method. Otherwise ChoisitBase() is called directly, because
    // setCurrentIndex() does not emit activated.
    combo->setCurrentIndex(combo->findText(NomBaseOutils, Qt::MatchExactly));
    if (combo->currentIndex() >= 0)
        ChoisitBase(NomBaseOutils);
}

void frmSup::Form_Activate()
{
    Tools::FondOutils(this);
}

// VideBase() calls unload() without passing through Ferme(), so the recordset and the base are
// released here as well.
void frmSup::Form_Unload(bool &)
{
    RsFilmsOutils.reset();
    BaseOutils.reset();
}

void frmSup::ChoisitBase(const QString &nom)
{
    Tools::OuvreBaseExclusive(nom, this, true);
    ChargeBase();
    ctl<TextProgressBar>(u"Bar1")->setValue(0);
}

// Reads the titles again in alphabetical order and tries to stay on the same film. The current
// title is copied before clear(), which destroys the items. Without an open base the list is
// simply left empty.
void frmSup::ChargeBase()
{
    auto *liste = ctl<QListWidget>(u"DBList1");
    const QString courant = liste->currentItem() ? liste->currentItem()->text() : QString();
    liste->clear();
    if (!BaseOutils)
        return;
    auto rs = BaseOutils->openRecordset(QStringLiteral("SELECT titre FROM movie ORDER BY titre"), Dao::RecordsetType::Snapshot);
    QStringList titres;
    for (; !rs->eof(); rs->moveNext())
        titres << rs->value(QStringLiteral("titre")).toString();
    liste->addItems(titres);
    ctl<QLabel>(u"Label2")->setText(QString::number(titres.size()));
    const int rang = int(titres.indexOf(courant));
    // Returns to the former title, to row 0 if it is gone, or to no row when the base is empty.
    // With A, B, C in the list and B current before the reload, indexOf() gives 1 and B is
    // selected again.
    liste->setCurrentRow(rang >= 0 ? rang : (titres.isEmpty() ? -1 : 0));
}

// The five labels are emptied first, so that no details of the previous film remain when there is
// no current row or the title is not found. The title goes in as a parameter, so an apostrophe in
// it cannot break the query. If several rows share it, the first one read is shown.
void frmSup::MontreFilm()
{
    auto *liste = ctl<QListWidget>(u"DBList1");
    for (int i = 0; i < 5; ++i)
        ctl<QLabel>(u"Label6", i)->clear();
    if (!BaseOutils || !liste->currentItem())
        return;
    auto rs = BaseOutils->openRecordset(QStringLiteral("SELECT real, genre, pays, annee, avec FROM movie WHERE titre = ?"),
                                        Dao::RecordsetType::Snapshot, {liste->currentItem()->text()});
    if (rs->eof())
        return;
    for (int i = 0; i < 5; ++i)
        ctl<QLabel>(u"Label6", i)->setText(rs->value(QString::fromLatin1(ChampsDetail[i])).toString());
}

bool frmSup::SupprimeSelection()
{
    auto *liste = ctl<QListWidget>(u"DBList1");
    // The last remaining title cannot be deleted this way: below two rows the method refuses. This
    // also guarantees that a neighbour exists for the choice of the next row.
    if (!BaseOutils || liste->count() < 2 || !liste->currentItem())
        return false;
    // The quick deletion asks nothing: the double click is the order.
    const QString titre = liste->currentItem()->text();
    const int rang = liste->currentRow();
    // Keeps the title to select afterwards, since the row numbers shift: the one above, or the one
    // below for the first row. In A, B, C, deleting B (row 1) goes to A, and deleting A (row 0)
    // goes to B. It is copied now because the reload destroys the items.
    const QString suivant = liste->item(rang > 0 ? rang - 1 : 1)->text();
    try {
        RsFilmsOutils.reset();
        if (!Tools::SupprimeFilm(*BaseOutils, titre))
            return false;
        RsFilmsOutils = BaseOutils->openRecordset(QStringLiteral("movie"), Dao::RecordsetType::Table);
    } catch (const cv::Error &e) {
        Dialogues::MsgBox(QStringLiteral("Le film '") + titre + QStringLiteral("' n'a pas pu être supprimé :\n") + e.description(),
                          Dialogues::vbCritical, QStringLiteral("Suppression rapide des films"), this);
        return false;
    }
    // Tells Ferme() that a regeneration is due; doing it after each film would slow down a series
    // of deletions.
    Okdel = true;
    // With no current row, ChargeBase() has no deleted title to look for; the neighbour is
    // selected just after it.
    liste->setCurrentRow(-1);
    ChargeBase();
    const QList<QListWidgetItem *> trouves = liste->findItems(suivant, Qt::MatchExactly);
    if (!trouves.isEmpty())
        liste->setCurrentItem(trouves.first());
    QCoreApplication::processEvents();
    return true;
}

bool frmSup::Regenere()
{
    try {
        // The progress object lives only inside the try block, so it is destroyed before either
        // message is shown, on success and on an exception alike.
        Tools::SuiviBarre suivi(this);
        Tools::NettoieCompacteBase(&suivi);
    } catch (const cv::Error &e) {
        Dialogues::MsgBox(QStringLiteral("La régénération de la base n'a pas abouti :\n") + e.description(), Dialogues::vbCritical,
                          QStringLiteral("Vérification base de données"), this);
        return false;
    }
    Dialogues::MsgBox(QStringLiteral("La base de données '") + NomBaseOutils + QStringLiteral("' a été régénérée avec succès !!"),
                      Dialogues::vbInformation, QStringLiteral("Vérification base de données"), this);
    return true;
}

// Empties the base after a question whose default button is Cancel. False covers a missing base, a
// refusal, a failed emptying and a failed regeneration. Once the user has agreed, the window
// closes whatever the result.
bool frmSup::VideBase()
{
    if (!BaseOutils
        || Dialogues::QuestionSuppression(QStringLiteral("Attention !!! Suppression de tous les films"),
                             Dialogues::vbOKCancel + Dialogues::vbCritical + Dialogues::vbDefaultButton2,
                             QStringLiteral("Lumarel Velta"), this)
               != Dialogues::vbOK)
        return false;
    bool fait = false;
    {
        // The inner block ends the life of sablier before unload(). The two buttons are not
        // enabled again, because the window closes right after.
        ConfigOutils::Sablier sablier;
        Forms::setEnabled(control(u"Command1"), false);
        Forms::setEnabled(control(u"ButtonEx1", 0), false);
        VidageCompletOutils = true;
        try {
            RsFilmsOutils.reset();
            Tools::VideMdb(*BaseOutils);
            fait = Regenere();
        } catch (const cv::Error &e) {
            Dialogues::MsgBox(QStringLiteral("La base n'a pas pu être vidée :\n") + e.description(), Dialogues::vbCritical,
                              QStringLiteral("Suppression rapide des films"), this);
        }
        VidageCompletOutils = false;
    }
    unload();
    return fait;
}

// Regenerates first if a deletion took place, while the base is still open, then releases it and
// closes. A failed regeneration shows its message but does not keep the window open.
void frmSup::Ferme()
{
    if ((Okdel || VidageCompletOutils) && BaseOutils)
        Regenere();
    RsFilmsOutils.reset();
    BaseOutils.reset();
    unload();
}
