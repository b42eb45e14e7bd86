/*
 * Backs up one base or all of them, lists the archives and restores the one selected. Two switches
 * steer the window: m_restauration decides what the action button does, m_une whether one base or
 * all are concerned. Action() reads both and hands over to Proc_RestaurationNew(),
 * Proc_SauvegardeNew() or a modal frmsauvetout. AnalyseSaveNew() rebuilds the visible list
 * together with m_archives, and the restoration finds its file by row number, so the two must stay
 * in step.
 */
#include "FrmSave.h"

#include "Cadre.h"
#include "ConfigOutils.h"
#include "Dialogues.h"
#include "FrmSauveTout.h"
#include "FrmTools.h"
#include "Outils.h"
#include "Pictures.h"
#include "Sauvegardes.h"
#include "Widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using namespace Forms;
using namespace Videotheque;
using ConfigOutils::P;

namespace {

constexpr QRgb BleuPanneau = qRgb(75, 112, 167);
const QString TitreSauvegarde = QStringLiteral("Sauvegarde base de données");

// Positions inside a container are relative to it: Combo1 at 150, 720 lies in Frame1, itself at
// 120, 300 in SSFrame1. Each container stands in the table before the controls that name it.
const ControlSpec ControlesPropres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 345, 5300, "Rarozo  de  Cinaria  Velta", {"Arial", 8.25, true}},
    {Kind::Frame, "SSFrame1", -1, 480, 560, 6150, 5080, "Sauvegarde - Restauration  de la base de Données",
     {"MS Sans Serif", 8.25, true}},
    {Kind::Frame, "Frame1", -1, 120, 300, 2900, 1230, "Bases à traiter", {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(128, 0, 0), .container = "SSFrame1"}},
    {Kind::OptionButton, "Option2", 0, 150, 320, 1200, 255, "Toutes", {"MS Sans Serif", 8.25, true}, {.container = "Frame1"}},
    {Kind::OptionButton, "Option2", 1, 1450, 320, 1300, 255, "Une seule", {"MS Sans Serif", 8.25, true},
     {.container = "Frame1"}},
    {Kind::ComboBox, "Combo1", -1, 150, 720, 2600, 330, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(255, 0, 0), .container = "Frame1", .style = Style::DropDownList}},
    {Kind::Frame, "Frame6", -1, 3150, 300, 2880, 1230, " Répertoire de sauvegarde", {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(0, 0, 255), .container = "SSFrame1"}},
    {Kind::Label, "Label8", -1, 120, 300, 2640, 810, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(128, 0, 0), .back = qRgb(255, 255, 255), .container = "Frame6", .style = Style::WordWrap | Style::Border}},
    {Kind::OptionButton, "Option1", 0, 400, 1680, 1800, 255, "Sauvegarde", {"MS Sans Serif", 8.25, true},
     {.container = "SSFrame1"}},
    {Kind::OptionButton, "Option1", 1, 3400, 1680, 1800, 255, "Restauration", {"MS Sans Serif", 8.25, true},
     {.container = "SSFrame1"}},
    {Kind::ListBox, "List1", -1, 120, 2040, 5910, 2520, nullptr, {"MS Sans Serif", 8.25}, {.container = "SSFrame1"}},
    {Kind::Label, "Label2", -1, 3000, 4650, 3030, 255, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(0, 0, 128), .align = Align::Right, .container = "SSFrame1", .style = Style::Transparent}},
    {Kind::Panel3D, "SSPanel1", -1, 0, 5745, 6780, 525},
    {Kind::Label, "Label1", -1, 450, 135, 2900, 255, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(255, 255, 0), .back = BleuPanneau, .container = "SSPanel1"}},
    {Kind::PictureButton, "ButtonEx1", 1, 3550, 75, 1650, 375, "Sauvegarder", {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255), .container = "SSPanel1"}},
    {Kind::PictureButton, "ButtonEx1", 0, 5350, 75, 1250, 375, "Fermer", {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255), .container = "SSPanel1"}},
};
const auto Controles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(452), ControlesPropres);

// The stem of the base whose display name, trimmed, is the combo's text (case ignored).
QString SoucheDuNom(const QString &texte)
{
    for (const LigneBase &ligne : TableBasesOutils)
        if (!ligne.nom.isEmpty() && ligne.nom.trimmed().compare(texte, Qt::CaseInsensitive) == 0)
            return Souche(ligne.descripteur);
    return {};
}

} // namespace

frmSave::frmSave(QWidget *outils) : Form({"frmSave", "Gestion des sauvegardes", 6780, 6270}, Controles, outils)
{
    onClick(u"Option1", [this](int i) { ChoisitMode(i == 1); });
    onClick(u"Option2", [this](int i) { ChoisitPortee(i == 1); });
    // Index 1 is the action button and index 0 the closing one. While BaseManquanteOutils is set,
    // closing ends the event loop with exit(0) instead of going back to the calling window; the
    // title bar's cross follows the same rule.
    onClick(u"ButtonEx1", [this](int i) {
        if (i == 1) {
            Action();
        } else if (BaseManquanteOutils) {
            QCoreApplication::exit(0);
        } else {
            unload();
        }
    });
    onClick(u"imgTitleClose", [this](int) {
        if (BaseManquanteOutils)
            QCoreApplication::exit(0);
        else
            unload();
    });
    auto *liste = ctl<QListWidget>(u"List1");
    // A click on a row gives something to restore, so the action button comes back if
    // ChercheLastSave() had disabled it. The list is enabled in restore mode alone, which is why
    // the double click tests no mode.
    connect(liste, &QListWidget::itemClicked, this, [this] { Forms::setEnabled(control(u"ButtonEx1", 1), true); });
    connect(liste, &QListWidget::itemDoubleClicked, this, [this] { Proc_RestaurationNew(); });
    // activated is emitted for a choice made by the user, not for setCurrentIndex(), so filling
    // the combo in Form_Load() does not read the archives through this connection.
    connect(ctl<QComboBox>(u"Combo1"), &QComboBox::activated, this, [this] { AnalyseSaveNew(); });
}

frmSave::~frmSave() = default;

void frmSave::Form_Load()
{
    m_restauration = false;
    auto *dossier = ctl<QLabel>(u"Label8");
    dossier->setText(QDir::toNativeSeparators(RepSauvegardesOutils));
    dossier->setToolTip(dossier->text());
    ctl<QLabel>(u"Label1")->clear();
    QFile::remove(RepSauvegardesOutils + QString::fromLatin1(Tools::MarqueurSauvegarde));
    Tools::HabilleOutils(this, 1300, -200, QColor(255, 192, 192), "SSPanel1");
    ctl<QRadioButton>(u"Option1", 0)->setChecked(true);
    ChoisitMode(false);
    auto *combo = ctl<QComboBox>(u"Combo1");
    // The combo is filled and set on the active base before ChoisitPortee() runs. If that name is
    // not in the list, the combo's own selection is left as it is.
    RemplitListeBases(combo);
    const int actif = combo->findText(NomBaseOutils, Qt::MatchExactly);
    if (actif >= 0)
        combo->setCurrentIndex(actif);
    ctl<QRadioButton>(u"Option2", 0)->setChecked(true);
    ChoisitPortee(false);
}

void frmSave::Form_Activate()
{
    Tools::FondOutils(this);
    AnalyseSaveNew();
}

// Sets the flag, the button's caption and the list's state together, so that they agree whether
// the call comes from a click or from code. A backup needs no selected row, so its button is
// enabled outright; in restore mode ChercheLastSave() decides.
void frmSave::ChoisitMode(bool restauration)
{
    m_restauration = restauration;
    auto *action = ctl<PictureButton>(u"ButtonEx1", 1);
    action->setText(restauration ? QStringLiteral("Restaurer") : QStringLiteral("Sauvegarder"));
    ctl<QRadioButton>(u"Option1", restauration ? 1 : 0)->setChecked(true);
    auto *liste = control(u"List1");
    liste->setEnabled(restauration);
    if (restauration) {
        ChercheLastSave();
        liste->setFocus();
    } else {
        Forms::setEnabled(action, true);
    }
}

// The combo serves only for a single base, and the list is read again because the scope filters
// the archives shown.
void frmSave::ChoisitPortee(bool une)
{
    m_une = une;
    ctl<QRadioButton>(u"Option2", une ? 1 : 0)->setChecked(true);
    control(u"Combo1")->setEnabled(une);
    AnalyseSaveNew();
}

// Fills the list and m_archives in one pass, one entry each per archive, so that row n of the list
// is file n of m_archives. Sorting or filtering only the widget would make a restoration pick the
// wrong file. Clearing the list also drops the selection.
void frmSave::AnalyseSaveNew()
{
    auto *liste = ctl<QListWidget>(u"List1");
    liste->clear();
    m_archives.clear();
    const QString souche = m_une ? SoucheDuNom(ctl<QComboBox>(u"Combo1")->currentText().trimmed()) : QString();
    int total = 0;
    QList<Tools::ArchiveListee> archives;
    // An empty stem is what asks ListeArchives() for all the bases. A name that matches no base
    // also yields an empty stem, so that case is stopped here and shows an empty list with a count
    // of 0.
    if (!m_une || !souche.isEmpty())
        archives = Tools::ListeArchives(souche, &total);
    for (const Tools::ArchiveListee &a : archives) {
        liste->addItem(a.libelle);
        m_archives << a.fichier;
    }
    // The plural starts at two: "0 sauvegarde", "1 sauvegarde", "2 sauvegardes".
    ctl<QLabel>(u"Label2")->setText(QString::number(total) + QStringLiteral(" sauvegarde")
                                    + (total > 1 ? QStringLiteral("s") : QString()));
}

// Selects the first row and enables the action button. With an empty list the button stays
// disabled, as there is nothing to restore.
void frmSave::ChercheLastSave()
{
    auto *liste = ctl<QListWidget>(u"List1");
    auto *action = control(u"ButtonEx1", 1);
    Forms::setEnabled(action, false);
    if (liste->count() > 0) {
        liste->setCurrentRow(0);
        Forms::setEnabled(action, true);
    }
}

// Runs what the two switches ask for. A restoration returns early, since it ends by itself in
// ChoisitMode(false); both kinds of backup go on to AnalyseSaveNew(), so that the new archives
// appear in the list.
void frmSave::Action()
{
    ConfigOutils::Sablier sablier;
    if (m_restauration) {
        Proc_RestaurationNew();
        return;
    }
    if (m_une) {
        Proc_SauvegardeNew();
    } else {
        // Cleared before the general backup, which writes its marker when this flag is set.
        // showModal() comes back once frmsauvetout has run from its own activation and unloaded
        // itself; its results are then read from the object, still alive on the stack.
        SauvegardeAutoOutils = false;
        frmsauvetout general(this);
        general.showModal();
        raise();
        // One failed base is enough for the error message, even if others were archived. With
        // neither errors nor archives nothing is said here: when the folder is missing,
        // frmsauvetout has already shown its own message.
        if (!general.erreurs().isEmpty())
            Dialogues::MsgBox(Tools::AvisBasesNonSauvees(general.erreurs(), general.archivesFaites()),
                              Dialogues::vbCritical, TitreSauvegarde, this);
        else if (general.archivesFaites() > 0)
            Dialogues::MsgBox(QStringLiteral("La sauvegarde des bases a été effectuée avec succès !"),
                              Dialogues::vbInformation, TitreSauvegarde, this);
    }
    AnalyseSaveNew();
}

void frmSave::Proc_SauvegardeNew()
{
    auto *action = control(u"ButtonEx1", 1);
    // The callback given to SauvegardeBase() lets events through during the copy, so the button is
    // disabled to keep a second click from starting another backup inside this one.
    Forms::setEnabled(action, false);
    const LigneBase *base = LigneDuNom(ctl<QComboBox>(u"Combo1")->currentText());
    if (base) {
        const Tools::Sauvegarde s =
            Tools::SauvegardeBase(base->descripteur, [] { QCoreApplication::processEvents(); });
        ctl<QLabel>(u"Label1")->clear();
        // An empty archive name marks the failure, and s.erreur then holds the reason.
        if (s.archive.isEmpty())
            Dialogues::MsgBox(QStringLiteral("La sauvegarde de la base '") + s.nom + QStringLiteral("' n'a pas été effectuée :\n")
                                  + s.erreur,
                              Dialogues::vbCritical, TitreSauvegarde, this);
        else
            Dialogues::MsgBox(QStringLiteral("La sauvegarde de la base '") + s.nom
                                  + QStringLiteral("' a été effectuée avec succès !"),
                              Dialogues::vbInformation, TitreSauvegarde, this);
    }
    Forms::setEnabled(action, true);
}

// Restores the selected archive after a question whose default button is No. RestaureArchive()
// answers with an error text, empty on success. Without a selected row, with a vanished file or
// after a refusal, nothing is restored and no message follows.
void frmSave::Proc_RestaurationNew()
{
    auto *liste = ctl<QListWidget>(u"List1");
    const int rang = liste->currentRow();
    // A list can keep a current row that is not selected, so both are tested. The bound on
    // m_archives protects the at() below, which requires a valid index.
    if (rang >= 0 && rang < m_archives.size() && liste->currentItem() && liste->currentItem()->isSelected()) {
        const QString archive = RepSauvegardesOutils + m_archives.at(rang);
        if (QFileInfo::exists(archive)
            && Dialogues::MsgBox(QStringLiteral("Voulez-vous vraiment restaurer la sauvegarde '") + liste->item(rang)->text()
                                     + QStringLiteral("' ?"),
                                 Dialogues::vbYesNo + Dialogues::vbQuestion + Dialogues::vbDefaultButton2,
                                 QStringLiteral("Restauration base de données"), this)
                   == Dialogues::vbYes) {
            auto *etat = ctl<QLabel>(u"Label1");
            etat->setText(QStringLiteral("Restauration en cours ...."));
            // Lets the status text be painted before the restoration occupies the thread.
            QCoreApplication::processEvents();
            const QString erreur = Tools::RestaureArchive(archive);
            etat->clear();
            if (erreur.isEmpty()) {
                Dialogues::MsgBox(QStringLiteral("La restauration a été effectuée avec succès !"), Dialogues::vbInformation,
                                  QStringLiteral("Restauration de la base de données"), this);
                // From here on, closing the window unloads it instead of ending the program. A
                // failed restoration leaves the flag as it was.
                BaseManquanteOutils = false;
            } else {
                Dialogues::MsgBox(QStringLiteral("La restauration n'a pas été effectuée :\n") + erreur, Dialogues::vbCritical,
                                  QStringLiteral("Restauration de la base de données"), this);
            }
        }
    }
    // Reached on all paths, refusal and failure included, so a further restoration needs the
    // option to be chosen again.
    ChoisitMode(false);
}
