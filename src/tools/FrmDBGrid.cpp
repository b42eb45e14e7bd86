/*
 * Edits the film table of a chosen base in a grid, working on a copy of the file so that the base
 * is not touched meanwhile. PrepareCopie makes and opens the copy, and the model has a row's
 * original state noted just before a change reaches it. Ferme closes the copy, asks whether to
 * keep the edits, has Recopie carry them into the base and then regenerates it. BaseOutils is
 * shared by these steps and changes meaning: the copy during the editing, the real base once
 * Recopie has opened it, which is why Ferme closes the copy first.
 */
#include "FrmDBGrid.h"

#include "BaseExclusive.h"
#include "Cadre.h"
#include "ConfigOutils.h"
#include "Dialogues.h"
#include "EditionBrute.h"
#include "Engine.h"
#include "Outils.h"
#include "RecordsetModel.h"
#include "Regeneration.h"
#include "Widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <functional>

using namespace Forms;
using namespace Videotheque;

namespace {

constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr QRgb BleuBande = qRgb(75, 112, 167);
const QString TitreFenetre = QStringLiteral("Édition de la base de données");

// An index of -1 marks a control that stands alone. SSFrame2 and ButtonEx1 each come twice, under
// 0 and 1, and containerIndex tells which SSFrame2 holds a child: Combo1 sits in number 0, Label2
// in number 1.
const ControlSpec ControlesPropres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 345, 8400, "Rarozo  de  Cinaria  Velta", {"Arial", 8.25, true}},
    {Kind::Label, "Shape1", -1, 765, 825, 12375, 7935, nullptr, {}, {.back = qRgb(0, 0, 0)}},
    {Kind::Panel3D, "SSPanel2", -1, 705, 765, 12375, 7935},
    {Kind::Frame, "SSFrame1", -1, 60, 60, 12240, 7815, nullptr, Gras, {.container = "SSPanel2"}},
    {Kind::Frame, "SSFrame2", 0, 120, 240, 5400, 700, "Nom de la base de données", Gras, {.container = "SSFrame1"}},
    {Kind::ComboBox, "Combo1", -1, 150, 280, 5100, 330, nullptr, Gras,
     {.fore = qRgb(255, 0, 0), .container = "SSFrame2", .style = Style::DropDownList | Style::Sorted, .containerIndex = 0}},
    {Kind::Frame, "SSFrame2", 1, 5700, 240, 1700, 700, "Nb de films", Gras, {.container = "SSFrame1"}},
    {Kind::Label, "Label2", -1, 150, 300, 1400, 285, nullptr, Gras,
     {.fore = qRgb(255, 0, 0), .back = qRgb(255, 255, 255), .align = Align::Center, .container = "SSFrame2",
      .style = Style::Border, .containerIndex = 1}},
    {Kind::Label, "Label15", -1, 7700, 330, 3000, 255, "Régénération des stats", Gras,
     {.visible = false, .align = Align::Center, .container = "SSFrame1", .style = Style::Transparent}},
    {Kind::ProgressBar, "Bar1", -1, 7700, 650, 3000, 180, nullptr, {}, {.visible = false, .container = "SSFrame1"}},
    {Kind::Grid, "DBGrid1", -1, 120, 1305, 12015, 6405, nullptr, {"MS Sans Serif", 8.25}, {.container = "SSFrame1"}},
    {Kind::Panel3D, "SSPanel1", -1, 0, 8880, 13290, 585, nullptr, {}, {.back = BleuBande}},
    {Kind::Label, "Label1", -1, 120, 165, 7800, 255, nullptr, Gras,
     {.fore = qRgb(255, 255, 0), .back = BleuBande, .container = "SSPanel1"}},
    {Kind::TextBox, "Text1", -1, 8070, 135, 1680, 285, nullptr, Gras, {.container = "SSPanel1"}},
    {Kind::PictureButton, "ButtonEx1", 1, 9885, 90, 1815, 375, "Rechercher Titre", Gras,
     {.enabled = false, .fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255), .container = "SSPanel1"}},
    {Kind::PictureButton, "ButtonEx1", 0, 12195, 75, 885, 375, "Fermer", Gras,
     {.fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255), .container = "SSPanel1"}},
};
// 886 is the form's width given in the constructor, 13290, divided by 15; a change of one calls
// for a change of the other.
const auto Controles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(886), ControlesPropres);

// The grid's rows, read as they are shown; `avant` hears a row's bookmark (its rowid) before
// each change written to it.
class ModeleGrille : public RecordsetModel
{
public:
    ModeleGrille(std::unique_ptr<Dao::Recordset> rs, const QStringList &champs, std::function<void(Dao::Bookmark)> avant)
        : RecordsetModel(std::move(rs), champs), m_avant(std::move(avant))
    {
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override
    {
        // The row is checked before its bookmark is asked for. An edit that fails this test goes
        // straight to the base class and notes nothing.
        if (isEditable() && role == Qt::EditRole && index.isValid() && index.row() < rowCount()) {
            // A cell left as it was (its editor opened and closed) changes nothing.
            if (data(index, Qt::EditRole).toString() == value.toString())
                return true;
            // This has to run before the write below: the callback reads the row from the copy,
            // which must still hold the old values.
            m_avant(bookmark(index.row()));
        }
        return RecordsetModel::setData(index, value, role);
    }

private:
    std::function<void(Dao::Bookmark)> m_avant;
};

} // namespace

frmDBGrid::frmDBGrid(QWidget *outils) : Form({"frmDBGrid", "Édition de la base de données", 13290, 9465}, Controles, outils)
{
    onClick(u"ButtonEx1", [this](int i) {
        if (i == 1)
            RechercheTitre();
        else
            Ferme();
    });
    // The frame's close picture takes the same way out, so the question and the write-back are
    // never skipped.
    onClick(u"imgTitleClose", [this](int) { Ferme(); });
    auto *texte = ctl<QLineEdit>(u"Text1");
    // Blank text disables the search button only. Return in Text1 still searches, and an empty
    // text then leads to the first row, since no title sorts before it.
    connect(texte, &QLineEdit::textChanged, this,
            [this](const QString &t) { Forms::setEnabled(control(u"ButtonEx1", 1), !t.trimmed().isEmpty()); });
    connect(texte, &QLineEdit::returnPressed, this, [this] { RechercheTitre(); });
    // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so Form_Load
    // has to call ChoisitBase itself.
    connect(ctl<QComboBox>(u"Combo1"), &QComboBox::activated, this,
            [this] { ChoisitBase(ctl<QComboBox>(u"Combo1")->currentText()); });
}

frmDBGrid::~frmDBGrid()
{
    // The copy is closed before its file is removed, as Windows normally refuses to delete an open
    // file. An empty m_copie means there is nothing to delete: Ferme has done it, or Recopie has
    // left the file to the user.
    FermeCopie();
    if (!m_copie.isEmpty())
        QFile::remove(m_copie);
}

void frmDBGrid::Form_Load()
{
    QFile::remove(RepSauvegardesOutils + QStringLiteral("ok.sav"));
    Tools::HabilleOutils(this, 0, 0, QColor(255, 192, 192), "SSPanel1");
    CentreFenetre(this);
    auto *combo = ctl<QComboBox>(u"Combo1");
    RemplitListeBases(combo);
    // findText gives -1 when the current base is not in the list, which leaves the combo without a
    // selection. The copy is then made directly from CheminBaseOutils.
    combo->setCurrentIndex(combo->findText(NomBaseOutils, Qt::MatchExactly));
    if (combo->currentIndex() >= 0)
        ChoisitBase(NomBaseOutils);
    else
        PrepareCopie();
}

void frmDBGrid::Form_Activate()
{
    // The work copy is made at the choice of a base only: a message box closing over the
    // window must not drop the edits.
    Tools::FondOutils(this);
}

void frmDBGrid::Form_Unload(bool &)
{
    // Only the objects are released here; a copy file still named by m_copie is deleted by the
    // destructor.
    FermeCopie();
}

void frmDBGrid::ChoisitBase(const QString &nom)
{
    ConfigOutils::Sablier sablier;
    if (!Tools::OuvreBaseExclusive(nom, this, false))
        return;
    PrepareCopie();
}

void frmDBGrid::FermeCopie()
{
    // Release goes from user to owner: the view keeps a plain pointer to the model, and the model
    // holds a recordset opened on BaseOutils. Each step leaves a null behind, so Ferme,
    // Form_Unload and the destructor can all call this in turn.
    ctl<QTableView>(u"DBGrid1")->setModel(nullptr);
    m_modele.reset();
    RsFilmsOutils.reset();
    BaseOutils.reset();
}

void frmDBGrid::PrepareCopie()
{
    // Everything starts over with the new copy: the flag, the file and, further down, the noted
    // rows.
    Modifie = false;
    FermeCopie();
    if (!m_copie.isEmpty())
        QFile::remove(m_copie);
    // Cleared before the new copy is attempted, so that a failure does not leave m_copie naming
    // the file just deleted.
    m_copie.clear();
    long films = 0;
    try {
        m_copie = Tools::CopieDeTravail(CheminBaseOutils, RepTempOutils);
        if (!m_copie.isEmpty()) {
            BaseOutils = Dao::Database::open(m_copie, Dao::OpenMode::Shared);
            // The noted rows are keyed by the rowids of one copy; kept for another base, they
            // would be matched with unrelated films.
            m_origine.clear();
            // RechercheTitre relies on this order by titre to turn a count of titles into a row
            // number.
            auto rs = BaseOutils->openRecordset(QStringLiteral("SELECT * FROM movie ORDER BY titre"), Dao::RecordsetType::Dynaset);
            QStringList champs;
            for (int i = 0; i < rs->fieldCount(); ++i)
                champs << rs->field(i).name();
            // The total comes from its own query because the grid's model loads its rows in
            // batches and cannot tell how many there are. The column names above are read before
            // rs is moved into the model.
            films = long(BaseOutils->openRecordset(QStringLiteral("SELECT count(*) FROM movie"), Dao::RecordsetType::Snapshot)
                             ->field(0)
                             .value()
                             .toString()
                             .toLongLong());
            // Each row as copied is kept before its first change only: the rows never changed
            // are never compared, nor read beyond what the grid shows.
            m_modele = std::make_unique<ModeleGrille>(std::move(rs), champs, [this](Dao::Bookmark ligne) {
                if (BaseOutils)
                    Tools::AjouteEmpreinte(m_origine, *BaseOutils, ligne);
            });
            m_modele->setEditable(true);
            // Ferme asks its question only if this has set Modifie.
            connect(m_modele.get(), &QAbstractItemModel::dataChanged, this, [this] { Modifie = true; });
            if (m_modele->canFetchMore())
                m_modele->fetchMore();
            ctl<QTableView>(u"DBGrid1")->setModel(m_modele.get());
        }
    } catch (const cv::Error &) {
        // A copy that cannot be made or opened leaves the grid empty.
        FermeCopie();
    }
    const QString legende = QStringLiteral("Base de données : ") + NomBaseOutils + QStringLiteral(" (")
                            + QString::number(films) + QStringLiteral(" enregistrements)");
    ctl<QGroupBox>(u"SSFrame1")->setTitle(legende);
    ctl<QLabel>(u"Label1")->setText(legende);
}

// The number of titles sorting before the text is also the zero-based row to go to. With ALIEN,
// BRAZIL and CASABLANCA, typing "br" searches for "BR": one title comes before it, so row 1,
// BRAZIL, is selected. The text is passed as a parameter, so an apostrophe in a title needs no
// escaping.
void frmDBGrid::RechercheTitre()
{
    if (!m_modele || !BaseOutils)
        return;
    ConfigOutils::Sablier sablier;
    const QString cherche = ctl<QLineEdit>(u"Text1")->text().toUpper();
    long avant = 0, total = 0;
    try {
        avant = long(BaseOutils->openRecordset(QStringLiteral("SELECT count(*) FROM movie WHERE titre < ?"),
                                               Dao::RecordsetType::Snapshot, {cherche})
                         ->field(0).value().toString().toLongLong());
        total = long(BaseOutils->openRecordset(QStringLiteral("SELECT count(*) FROM movie"), Dao::RecordsetType::Snapshot)
                         ->field(0).value().toString().toLongLong());
    } catch (const cv::Error &) {
        return;
    }
    if (avant >= total)
        return; // after the last title: the grid stays where it was
    // Row `avant` must be loaded before an index can point to it: for 300, batches are fetched
    // until there are at least 301 rows, or until none is left.
    while (m_modele->rowCount() <= avant && m_modele->canFetchMore())
        m_modele->fetchMore();
    auto *grille = ctl<QTableView>(u"DBGrid1");
    const QModelIndex cible = m_modele->index(int(avant), 0);
    grille->setCurrentIndex(cible);
    grille->selectRow(int(avant));
    grille->scrollTo(cible, QAbstractItemView::PositionAtTop);
}

// Called by Ferme once the copy is closed, since BaseOutils now has to hold the real base. On
// success it is left open there for the regeneration, which Ferme runs.
bool frmDBGrid::Recopie()
{
    const QString nom = ctl<QComboBox>(u"Combo1")->currentText().isEmpty() ? NomBaseOutils
                                                                          : ctl<QComboBox>(u"Combo1")->currentText();
    if (!Tools::OuvreBaseExclusive(nom, this, false))
        return false;
    try {
        Tools::RecopieModifications(m_copie, m_origine, *BaseOutils);
    } catch (const cv::Error &e) {
        // The base is released before the message box, so it is not held open while the user
        // reads.
        BaseOutils.reset();
        const QString copie = m_copie;
        // With m_copie empty, neither Ferme nor the destructor deletes the file whose path the
        // message gives.
        m_copie.clear(); // kept for the user
        Dialogues::MsgBox(QStringLiteral("Les modifications n'ont pas pu être enregistrées ; la base n'a pas été modifiée.\n")
                              + e.description() + QStringLiteral("\n\nLa copie modifiée est conservée :\n")
                              + QDir::toNativeSeparators(copie),
                          Dialogues::vbCritical, TitreFenetre, this);
        return false;
    }
    return true;
}

void frmDBGrid::Ferme()
{
    // A message box runs its own event loop, so a second request to close could arrive during the
    // question. The flag is not lowered again: a window closes once.
    if (m_ferme)
        return;
    m_ferme = true;
    FermeCopie();
    bool recopie = false;
    // The second button, No, is the default, so pressing Enter discards the edits. Without a
    // change the question is skipped and the base is not opened for writing.
    if (Modifie
        && Dialogues::MsgBox(QStringLiteral("Voulez-vous valider les modifications ?\nSi vous répondez 'Oui', les modifications "
                                            "seront enregistrées et ne pourront êtres annulées."),
                             Dialogues::vbYesNo + Dialogues::vbCritical + Dialogues::vbDefaultButton2,
                             QStringLiteral("Validation des données"), this)
               == Dialogues::vbYes) {
        Forms::setEnabled(control(u"ButtonEx1", 0), false);
        recopie = Recopie();
    }
    if (!m_copie.isEmpty())
        QFile::remove(m_copie);
    m_copie.clear();
    // Reached with the changes already in the base: an error here is reported but does not undo
    // them. BaseOutils is released in both cases.
    if (recopie) {
        try {
            Tools::SuiviBarre suivi(this);
            Tools::NettoieCompacteBase(&suivi);
            Dialogues::MsgBox(QStringLiteral("La base de données '") + NomBaseOutils
                                  + QStringLiteral("' a été régénérée avec succès !!"),
                              Dialogues::vbInformation, QStringLiteral("Vérification base de données"), this);
        } catch (const cv::Error &e) {
            Dialogues::MsgBox(QStringLiteral("La régénération de la base n'a pas abouti :\n") + e.description(),
                              Dialogues::vbCritical, QStringLiteral("Vérification base de données"), this);
        }
        BaseOutils.reset();
    }
    Forms::setEnabled(control(u"ButtonEx1", 0), true);
    unload();
}
