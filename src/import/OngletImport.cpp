/*
 * Builds the controls of an import tab on a host window, opens a source base, lists its films and
 * runs their import into the active base. Opening goes through DBOpen, which empties the tab with
 * VideImport, reads the source into m_source and sets the option boxes to what that source can
 * supply. Importing goes through ImportDataDB, which turns the boxes into an OptionsImport, locks
 * the tab, calls ImporteFilms and shows progress from its callback. That callback lets window
 * events run, so m_enCours guards against a second run and m_arret carries a press of the stop
 * button back to the import. m_compteurs holds the totals shown since the source was last opened
 * or the base last emptied.
 */
#include "OngletImport.h"

#include "Cadence.h"
#include "ControlTable.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Form.h"
#include "Forms.h"
#include "JournauxImport.h"
#include "Newmov.h"
#include "RegistreVideotheque.h"
#include "Remplissage.h"
#include "Systeme.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <numeric>

namespace Importation {
namespace {

using namespace Forms;
// Positions and sizes in the table below are written in pixels and multiplied by P, because
// ControlSpec takes twips.
constexpr int P = Forms::TwipsPerPixel;
constexpr QRgb BleuNuit = qRgb(20, 45, 95);
constexpr QRgb RougeSombre = qRgb(128, 0, 0);

// These titles are UTF-8 char pointers with accents, so they are passed on through
// QString::fromUtf8.
const char *const Titre = "Importation";
const char *const TitreFilm = "Importation d'un film";
const char *const TitreOuverture = "Ouverture d'une base de données";

// Designated initializers must follow the order in which the members are declared. Rows that set
// .style, which stands between .container and .containerIndex, therefore spell both out instead of
// using this macro.
#define ONGLET .container = "Onglet", .containerIndex = 1

// The tab's own controls, added to the page the window's table gives it.
const ControlSpec Controles[] = {
    {Kind::CommandButton, "Command3", -1, 650 * P, 76 * P, 90 * P, 24 * P, "Parcourir...", {}, {.enabled = false, ONGLET}},
    {Kind::Frame, "Frame3", -1, 16 * P, 128 * P, 340 * P, 196 * P, "", {nullptr, 8.25, true}, {ONGLET}},
    {Kind::ListBox, "DBList1", -1, 8 * P, 20 * P, 324 * P, 168 * P, nullptr, {}, {.container = "Frame3"}},
    {Kind::Label, "Label5", 0, 16 * P, 328 * P, 340 * P, 16 * P, "Un clic = Sélection     Double clic = Importation",
     {nullptr, 8.25, false, true}, {.fore = BleuNuit, .container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label6", 0, 16 * P, 348 * P, 80 * P, 16 * P, "Réalisateur :", {nullptr, 8.25, true}, {.container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label6", 1, 16 * P, 364 * P, 80 * P, 16 * P, "Genre :", {nullptr, 8.25, true}, {.container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label6", 2, 16 * P, 380 * P, 80 * P, 16 * P, "Pays :", {nullptr, 8.25, true}, {.container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label6", 3, 16 * P, 396 * P, 80 * P, 16 * P, "Avec :", {nullptr, 8.25, true}, {.container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label6", 4, 16 * P, 412 * P, 80 * P, 16 * P, "Année :", {nullptr, 8.25, true}, {.container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label4", 4, 98 * P, 348 * P, 258 * P, 16 * P, nullptr, {}, {.container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label18", -1, 98 * P, 364 * P, 258 * P, 16 * P, nullptr, {}, {.container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label10", -1, 98 * P, 380 * P, 258 * P, 16 * P, nullptr, {}, {.container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label8", -1, 98 * P, 396 * P, 258 * P, 16 * P, nullptr, {}, {.container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label2", -1, 98 * P, 412 * P, 258 * P, 16 * P, nullptr, {}, {.container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::ListBox, "List3", -1, 16 * P, 432 * P, 340 * P, 34 * P, nullptr, {}, {ONGLET}},

    {Kind::CheckBox, "ImportSupport", -1, 372 * P, 132 * P, 380 * P, 18 * P, "Importation des Supports", {}, {.enabled = false, ONGLET}},
    {Kind::CheckBox, "ImportDivX", -1, 372 * P, 150 * P, 380 * P, 18 * P, "Importation des DivX", {}, {.enabled = false, ONGLET}},
    {Kind::CheckBox, "ImportPrets", -1, 372 * P, 168 * P, 380 * P, 18 * P, "Importation des Prêts", {}, {.enabled = false, ONGLET}},
    {Kind::CheckBox, "ImportNotes", -1, 372 * P, 186 * P, 380 * P, 18 * P, "Importation des Notations", {}, {.enabled = false, ONGLET}},
    {Kind::CheckBox, "ImportVu", -1, 372 * P, 204 * P, 380 * P, 18 * P, "Importation statut 'vu' - 'non vu'", {}, {.enabled = false, ONGLET}},
    {Kind::CheckBox, "ImportDoublons", -1, 372 * P, 222 * P, 380 * P, 18 * P, "Ignorer les films déjà présents", {}, {.enabled = false, ONGLET}},
    {Kind::CheckBox, "ImportQueSupport", -1, 372 * P, 240 * P, 380 * P, 18 * P, "Importer seulement les films avec supports", {}, {.enabled = false, ONGLET}},
    {Kind::Frame, "FrameSupports", -1, 368 * P, 262 * P, 384 * P, 72 * P, "Supports", {nullptr, 8.25, true}, {ONGLET}},
    {Kind::Label, "Label7", 0, 8 * P, 16 * P, 368 * P, 16 * P, "Si des n° identiques de supports sont trouvés : ", {nullptr, 8.25},
     {.container = "FrameSupports", .style = Style::Transparent}},
    {Kind::OptionButton, "Option2", 0, 16 * P, 32 * P, 360 * P, 18 * P, "Modifier les n° de la base importée", {nullptr, 8.25}, {.enabled = false, .container = "FrameSupports"}},
    {Kind::OptionButton, "Option2", 1, 16 * P, 50 * P, 360 * P, 18 * P, "Modifier les n° de la base courante", {nullptr, 8.25}, {.enabled = false, .container = "FrameSupports"}},
    {Kind::Label, "Label31", 0, 372 * P, 340 * P, 200 * P, 16 * P, "Nb de films importés : ", {}, {.container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label31", 1, 372 * P, 356 * P, 200 * P, 16 * P, "Nb de supports importés : ", {}, {.container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label31", 2, 372 * P, 372 * P, 200 * P, 16 * P, "Nb de DivX importés : ", {}, {.container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label31", 3, 372 * P, 388 * P, 200 * P, 16 * P, "Nb de prêts importés : ", {}, {.container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label31", 4, 372 * P, 404 * P, 200 * P, 16 * P, "Nb de films ignorés : ", {}, {.container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label21", 0, 576 * P, 340 * P, 60 * P, 16 * P, nullptr, {nullptr, 8.25, true}, {.fore = RougeSombre, .container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label21", 1, 576 * P, 356 * P, 60 * P, 16 * P, nullptr, {nullptr, 8.25, true}, {.fore = RougeSombre, .container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label21", 2, 576 * P, 372 * P, 60 * P, 16 * P, nullptr, {nullptr, 8.25, true}, {.fore = RougeSombre, .container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label21", 3, 576 * P, 388 * P, 60 * P, 16 * P, nullptr, {nullptr, 8.25, true}, {.fore = RougeSombre, .container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::Label, "Label21", 4, 576 * P, 404 * P, 60 * P, 16 * P, nullptr, {nullptr, 8.25, true}, {.fore = RougeSombre, .container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::CommandButton, "ImportFilms", -1, 640 * P, 340 * P, 112 * P, 28 * P, "Importer tout", {nullptr, 8.25, true}, {.enabled = false, ONGLET}},
    {Kind::CommandButton, "ArretImport", -1, 640 * P, 374 * P, 112 * P, 28 * P, "Arrêter", {}, {.visible = false, ONGLET}},
    {Kind::Label, "LabelProgression", -1, 372 * P, 424 * P, 380 * P, 16 * P, nullptr, {},
     {.fore = BleuNuit, .container = "Onglet", .style = Style::Transparent, .containerIndex = 1}},
    {Kind::ProgressBar, "Bar1", -1, 372 * P, 444 * P, 380 * P, 18 * P, nullptr, {}, {.container = "Onglet", .min = 1, .max = 2, .value = 1, .containerIndex = 1}},
};

// The check boxes that VideImport unticks and disables together. A new option box has to be added
// here to be reset with the source, and by name in activeOnglet to be locked during a run.
const char *const CasesOptions[] = {"ImportSupport", "ImportDivX", "ImportPrets", "ImportNotes",
                                    "ImportVu", "ImportDoublons", "ImportQueSupport"};

// Lists of the tab react to Enter as to a double-click.
class EntreeListe : public QObject
{
public:
    // The parent owns the filter, so it lives as long as the tab object and needs no delete.
    EntreeListe(QObject *parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}

protected:
    // Runs the action on Return or keypad Enter and returns true, which keeps the key from the
    // list itself. Other events go on to the base class untouched.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                m_action();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_action;
};

} // namespace

// The order matters: connecte looks the controls up by name, so they must have been added before,
// and VideImport then puts them in their empty state. The window is the QObject parent and so
// deletes the tab with itself.
OngletImport::OngletImport(Newmov::Fenetre &fenetre) : QObject(&fenetre), m_f(fenetre)
{
    // De searches by this name, so the two strings must stay the same.
    setObjectName(QStringLiteral("OngletImport"));
    ajouteControles();
    connecte();
    VideImport();
}

// Gives null when the window has no import tab, so callers test the result.
OngletImport *OngletImport::De(Newmov::Fenetre &fenetre)
{
    return fenetre.findChild<OngletImport *>(QStringLiteral("OngletImport"), Qt::FindDirectChildrenOnly);
}

void OngletImport::ajouteControles()
{
    // Rows are added in table order; Frame3 and FrameSupports stand before the rows that name them
    // as container, and new rows should keep to that.
    for (const ControlSpec &c : Controles)
        m_f.addControl(c);
}

void OngletImport::connecte()
{
    m_f.onClick("Command3", [this](int) { Command3_Click(); });
    m_f.onClick("ImportFilms", [this](int) { ImportFilms_Click(); });
    // The button just raises a flag. The run sees it when its progress callback next returns, and
    // the import then undoes what it wrote.
    m_f.onClick("ArretImport", [this](int) { m_arret = true; });
    // clicked answers the user alone, not a setChecked from code, so these handlers may open a
    // base or a file dialog.
    for (int i : {0, 1}) {
        QObject::connect(m_f.ctl<QRadioButton>(u"Option1", i), &QRadioButton::clicked, this,
                         [this, i] { Option1_Click(i); });
    }
    // The window selects the first choice when the tab opens, then opens the chosen base.
    QObject::connect(m_f.ctl<QRadioButton>(u"Option1", 0), &QRadioButton::toggled, this, [this](bool coche) {
        // The index -1 asks for the reset and the enabling without opening a base. When the user
        // picks this choice, toggled comes first with -1, then clicked with 0 opens the base. The
        // m_enCours test matters because Option1_Click ends in m_source.reset(), and a run holds a
        // reference to that source.
        if (coche && !m_enCours)
            Option1_Click(-1);
    });
    QObject::connect(m_f.ctl<QComboBox>(u"ListDBCNRAv"), &QComboBox::activated, this,
                     [this](int) { m_f.OuvreBaseChoisie(); });
    auto *liste = m_f.ctl<QListWidget>(u"DBList1");
    QObject::connect(liste, &QListWidget::currentRowChanged, this, [this](int r) { afficheFilm(r); });
    QObject::connect(liste, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *) { ImportDataDB(false, false); });
    // Enter imports the current film, like a double-click, without emptying the base.
    liste->installEventFilter(new EntreeListe(this, [this, liste] {
        ImportDataDB(false, false);
        // The run disables the list, which makes it lose the keyboard focus; giving it back lets
        // the user go on with the arrows and Enter.
        liste->setFocus();
    }));
    // Connected to clicked, so the ticking and unticking done by VideImport and DBOpen does not
    // bring up this warning; it shows when the user unticks the box.
    QObject::connect(m_f.ctl<QCheckBox>(u"ImportDoublons"), &QCheckBox::clicked, this, [this](bool coche) {
        if (coche)
            return;
        Dialogues::MsgBox(QStringLiteral("Si le film existe déjà dans la base de données, une nouvelle fiche sera crée "
                                         "avec un numéro incrémental.\n De ce fait, aucun support ni prêts, liés à ce "
                                         "film, ne seront importés."),
                          Dialogues::vbInformation,
                          QStringLiteral("Importation d'un film - Ne pas ignorer les films déjà présents"), &m_f);
    });
}

// Puts the tab back to "no source": film list, details, options and counters are cleared and the
// import button is disabled. The titles in List3 stay, as they tell what was imported earlier. It
// must not run during an import, which is still reading m_source.
void OngletImport::VideImport()
{
    // Dropped before the list is cleared, so a row change sent by clear() finds no source in
    // afficheFilm and stops there.
    m_source.reset();
    auto *liste = m_f.ctl<QListWidget>(u"DBList1");
    liste->clear();
    for (const char *c : CasesOptions) {
        m_f.ctl<QCheckBox>(c)->setChecked(false);
        setEnabled(m_f.control(c), false);
    }
    for (int i : {0, 1}) {
        auto *o = m_f.ctl<QRadioButton>(u"Option2", i);
        // An exclusive radio button that is checked cannot be unchecked from code, so exclusivity
        // is lifted for the moment of the change and then restored.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
        setEnabled(o, false);
    }
    for (int i = 0; i <= 4; ++i)
        setText(m_f.control(u"Label21", i), QString());
    setText(m_f.control(u"Label4", 4), QString());
    for (const char *l : {"Label18", "Label10", "Label8", "Label2"})
        setText(m_f.control(l), QString());
    setText(m_f.control(u"LabelProgression"), QString());
    setEnabled(m_f.control(u"ImportFilms"), false);
    m_compteurs = {};
}

// Index 0 is the choice of a base from the window's list, 1 that of another file, and -1 is 0
// without the opening. Whichever it is, the former source is dropped first, so the list never
// shows films of a base that is no longer the chosen one.
void OngletImport::Option1_Click(int index)
{
    VideImport();
    const bool autre = index == 1;
    setEnabled(m_f.control(u"AutreMDB"), autre);
    setEnabled(m_f.control(u"Command3"), autre);
    setEnabled(m_f.control(u"ListDBCNRAv"), !autre);
    if (!autre) {
        QFont f = m_f.control(u"AutreMDB")->font();
        f.setBold(false);
        m_f.control(u"AutreMDB")->setFont(f);
        if (index == 0)
            m_f.OuvreBaseChoisie();
        return;
    }
    m_f.ctl<QGroupBox>(u"Frame3")->setTitle(QString());
    // The label may show a shortened path, so the full one is read from its tooltip, where
    // montreChemin puts it.
    const QString chemin = m_f.control(u"AutreMDB")->toolTip();
    // With no path chosen so far there is nothing to reopen; the tab stays empty until the user
    // presses Command3.
    if (!chemin.endsWith(QLatin1String(".MDB"), Qt::CaseInsensitive))
        return;
    // A file picked earlier is opened again without asking, and its path goes from red to blue.
    if (QFileInfo::exists(chemin)) {
        montreChemin(chemin, false);
        DBOpen(chemin, 2);
        return;
    }
    Dialogues::MsgBox(QStringLiteral("Base de données introuvable !"), Dialogues::vbCritical,
                      QString::fromUtf8(TitreOuverture), &m_f);
    // The remembered file is gone, so the user is led straight to choosing another one.
    Command3_Click();
}

// Shows the path in bold, in dark red when it was just picked (choisi) and in dark blue when it is
// reopened.
void OngletImport::montreChemin(const QString &chemin, bool choisi)
{
    QWidget *l = m_f.control(u"AutreMDB");
    // Up to 68 characters are shown whole. A longer path keeps its end, where the file name is:
    // one of 70 characters becomes "..." and its last 65, again 68 in all.
    setText(l, chemin.size() > 68 ? QStringLiteral("...") + chemin.right(65) : chemin);
    l->setToolTip(chemin);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(choisi ? QStringLiteral("color: rgb(128, 0, 0)") : QStringLiteral("color: rgb(0, 0, 128)"));
}

void OngletImport::Command3_Click()
{
    using namespace Videotheque;
    // The dialog starts in the folder of the last accepted file, or in the data folder when none
    // is stored or that folder no longer exists.
    QString depart = RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages,
                                                    QStringLiteral("Repertoire Importation")).trimmed();
    if (depart.isEmpty() || !QFileInfo(depart).isDir())
        depart = RepData;
    setText(m_f.control(u"AutreMDB"), QString());
    const QString chemin = Dialogues::ChoisirFichierOuvrir(
        QStringLiteral("Recherche d'une base de données"),
        QStringLiteral("Base de données (*.Mdb)|*.mdb|Fichiers de base de données (*.mdb)"), depart, &m_f);
    if (chemin.isEmpty())
        return;
    // An empty text means the file is accepted. The check comes before the registry writes, so a
    // refused file does not become the next starting folder.
    if (const QString refus = RefusSource(chemin); !refus.isEmpty()) {
        Dialogues::MsgBox(refus, Dialogues::vbCritical, QString::fromUtf8(TitreOuverture), &m_f);
        return;
    }
    const QFileInfo f(chemin);
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Repertoire Importation"),
                                     f.absolutePath() + QLatin1Char('/'));
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("Repertoire Importation MDB"),
                                     f.absoluteFilePath());
    montreChemin(f.absoluteFilePath(), true);
    VideImport();
    DBOpen(f.absoluteFilePath(), 2);
}

// Opens a source and fills the tab from it. With code 1 the base is a bare file name inside the
// data folder; with another code it is a path used as it stands. The tab is emptied first, so
// after a return on a refusal or a failed reading it has no source and its import button is off.
void OngletImport::DBOpen(const QString &base, int code)
{
    VideImport();
    QString chemin = base;
    if (code == 1) {
        // A name of the data folder stays a plain name inside it.
        if (base.isEmpty() || base.contains(QLatin1Char('/')) || base.contains(QLatin1Char('\\')) || base == QLatin1String("..")
            || base == QLatin1String("."))
            return;
        chemin = QDir(Videotheque::RepData).filePath(base);
    }
    // Command3_Click has made this check already, but Option1_Click and the hook set in
    // EnregistreOngletImport come here without it.
    if (const QString refus = RefusSource(chemin); !refus.isEmpty()) {
        Dialogues::MsgBox(refus, Dialogues::vbCritical, QString::fromUtf8(TitreOuverture), &m_f);
        return;
    }
    Editions::Sablier(Editions::SablierActif);
    OuvertureSource o = LitSource(chemin);
    // The normal cursor is back before a message box can open.
    Editions::Sablier(Editions::SablierInactif);
    if (!o.ok) {
        Dialogues::MsgBox(o.message, Dialogues::vbCritical, QStringLiteral("Ouverture base de données"), &m_f);
        return;
    }
    m_source = std::move(o.source);
    auto *liste = m_f.ctl<QListWidget>(u"DBList1");
    {
        // Row signals are held back while the list fills; setCurrentRow(0) below then sends one,
        // which shows the details of the first film. Titles go in by source order, so a row number
        // is also the film's place in m_source->movie. afficheFilm and ImportDataDB rely on this,
        // and sorting the list would break it.
        const QSignalBlocker bloque(liste);
        for (int i = 0; i < m_source->nbFilms(); ++i)
            liste->addItem(m_source->titre(i));
    }
    const int n = m_source->nbFilms();
    m_f.ctl<QGroupBox>(u"Frame3")->setTitle(n > 1 ? QStringLiteral("Liste des %1 films disponibles").arg(n)
                                                  : QStringLiteral("Film disponible"));
    liste->setCurrentRow(0);
    // An option the source can supply starts both ticked and enabled; one it cannot supply is
    // unticked and greyed.
    auto coche = [this](const char *nom, bool oui) {
        m_f.ctl<QCheckBox>(nom)->setChecked(oui);
        setEnabled(m_f.control(nom), oui);
    };
    coche("ImportDoublons", true);
    coche("ImportDivX", m_source->avecDivX);
    coche("ImportPrets", m_source->avecPrets);
    coche("ImportSupport", m_source->avecK7);
    setEnabled(m_f.control(u"Option2", 0), m_source->avecK7);
    setEnabled(m_f.control(u"Option2", 1), m_source->avecK7);
    // When supports can be imported, the default on a clash of numbers is to change those of the
    // imported base.
    if (m_source->avecK7)
        m_f.ctl<QRadioButton>(u"Option2", 0)->setChecked(true);
    // This box is enabled but left unticked, since it narrows the import and the user has to ask
    // for it. It needs both supports and video files in the source.
    setEnabled(m_f.control(u"ImportQueSupport"), m_source->avecK7 && m_source->avecDivX);
    // Shows zeros in place of blanks; m_compteurs itself was set back by VideImport.
    afficheCompteurs({});
    setEnabled(m_f.control(u"ImportFilms"), true);
    coche("ImportNotes", m_source->avecNotes);
    coche("ImportVu", m_source->avecVu);
    // A source can open while some of its parts were refused. The message comes last, when the tab
    // is already filled and usable.
    if (const QString refus = o.texteRefus(); !refus.isEmpty())
        Dialogues::MsgBox(refus + QStringLiteral("\n\nLe reste de la base peut être importé."), Dialogues::vbExclamation,
                          QStringLiteral("Ouverture base de données"), &m_f);
}

// Called on row changes, which can come with -1 for "no row" or while no source is open; the
// details are then left alone.
void OngletImport::afficheFilm(int rang)
{
    if (!m_source || rang < 0 || rang >= m_source->nbFilms())
        return;
    const auto t = [&](const char *c) { return m_source->movie.texte(size_t(rang), QString::fromLatin1(c)); };
    setText(m_f.control(u"Label4", 4), t("real"));
    setText(m_f.control(u"Label18"), t("genre"));
    setText(m_f.control(u"Label10"), t("pays"));
    setText(m_f.control(u"Label8"), t("avec"));
    setText(m_f.control(u"Label2"), t("annee"));
}

void OngletImport::afficheCompteurs(const CompteursImport &c)
{
    // The order must match the Label21 indexes and the Label31 captions beside them: films,
    // supports, DivX, loans, films left out.
    const int valeurs[] = {c.films, c.supports, c.divx, c.prets, c.ignores};
    for (int i = 0; i <= 4; ++i)
        setText(m_f.control(u"Label21", i), QString::number(valeurs[i]));
}

// Locks the tab for a run (false) and unlocks it afterwards (true). The enabled states are not
// saved but worked out again from the source, so a box the source cannot serve stays grey after
// the run. Ticks are not touched.
void OngletImport::activeOnglet(bool actif)
{
    const Source *s = source();
    const auto active = [&](const char *nom, bool oui, int index = -1) { setEnabled(m_f.control(nom, index), oui); };
    active("ImportDivX", actif && s && s->avecDivX);
    // Loans need at least one histopret row as well as the flag.
    active("ImportPrets", actif && s && s->avecPrets && !s->histopret.lignes.empty());
    active("ImportNotes", actif && s && s->avecNotes);
    active("ImportVu", actif && s && s->avecVu);
    active("ImportSupport", actif && s && s->avecK7);
    active("Option2", actif && s && s->avecK7, 0);
    active("Option2", actif && s && s->avecK7, 1);
    active("ImportQueSupport", actif && s && s->avecK7 && s->avecDivX);
    active("ImportDoublons", actif);
    active("ImportFilms", actif && s);
    active("Option1", actif, 0);
    active("Option1", actif, 1);
    // Of the two ways to choose a source, the one whose radio button is checked gets its control
    // back.
    active("Command3", actif && m_f.ctl<QRadioButton>(u"Option1", 1)->isChecked());
    active("ListDBCNRAv", actif && m_f.ctl<QRadioButton>(u"Option1", 0)->isChecked());
    active("DBList1", actif);
    // The window's own buttons and tabs wait for the run.
    active("ButtonEx1", actif, 1);
    setEnabled(m_f.control(u"SSTab1"), actif);
    m_f.control(u"ArretImport")->setVisible(!actif);
    // A finished run leaves its bar full.
    if (!actif)
        m_f.ctl<TextProgressBar>(u"Bar1")->setValue(1);
}

// Asks before importing the whole list. No to the first question imports without emptying. Yes
// leads to a second one, where Yes empties the base first, No still imports but without emptying,
// and Cancel gives up. Cancel is the default button of both, so a hasty Enter changes nothing.
void OngletImport::ImportFilms_Click()
{
    using namespace Dialogues;
    const int style = vbYesNoCancel + vbQuestion + vbDefaultButton3;
    const int r = MsgBox(QStringLiteral("Voulez-vous vider complètement la base de données actuelle ?"), style,
                         QString::fromUtf8(Titre), &m_f);
    if (r == vbCancel)
        return;
    if (r == vbNo) {
        ImportDataDB(true, false);
        return;
    }
    auto *liste = m_f.ctl<QListWidget>(u"DBList1");
    const int courant = liste->currentRow();
    const int r2 = MsgBox(QStringLiteral("Tous les films de la base actuelle vont être supprimés. Êtes-vous sûr ?"),
                          style, QString::fromUtf8(Titre), &m_f);
    if (r2 == vbCancel)
        return;
    ImportDataDB(true, r2 == vbYes);
    // A finished run over the whole list moves to the first row, so the row the user was on is
    // selected again here.
    liste->setCurrentRow(courant);
}

// Imports the whole list (tous) or its current film, then reports. The option boxes are read
// before activeOnglet(false), because a disabled box counts as off.
void OngletImport::ImportDataDB(bool tous, bool vider)
{
    // Events are handled during a run, so a second call could arrive while the first is still
    // working; m_enCours turns it away.
    if (!m_source || m_enCours)
        return;
    auto *liste = m_f.ctl<QListWidget>(u"DBList1");
    const int courant = liste->currentRow();
    if (!tous && courant < 0)
        return;
    // A box may be ticked and yet greyed, and such an option is taken as not asked for.
    const auto coche = [this](const char *nom) {
        auto *c = m_f.ctl<QCheckBox>(nom);
        return c->isChecked() && c->isEnabled();
    };
    OptionsImport o;
    o.supports = coche("ImportSupport");
    o.divx = coche("ImportDivX");
    o.prets = coche("ImportPrets");
    o.notes = coche("ImportNotes");
    o.vu = coche("ImportVu");
    o.ignoreDoublons = coche("ImportDoublons");
    // These two are read without the enabled test: VideImport unticks them for a new source, and
    // DBOpen enables them when that source has what they need.
    o.queAvecSupports = m_f.ctl<QCheckBox>(u"ImportQueSupport")->isChecked();
    o.renumeroteCourante = m_f.ctl<QRadioButton>(u"Option2", 1)->isChecked();
    o.vider = vider;
    std::vector<int> films;
    if (tous) {
        films.resize(size_t(m_source->nbFilms()));
        // Gives the places 0 to n-1, so a source of four films yields 0, 1, 2, 3.
        std::iota(films.begin(), films.end(), 0);
    } else {
        films.push_back(courant);
    }

    m_enCours = true;
    m_arret = false;
    activeOnglet(false);
    Editions::Sablier(Editions::SablierActif);
    auto *barre = m_f.ctl<TextProgressBar>(u"Bar1");
    // The upper end is at least 2, so that a run of a single film still has a bar that can move:
    // it stands at 1 during the film and at 2 once the run is over.
    barre->setRange(1, std::max<int>(2, int(films.size())));
    barre->setValue(1);
    // The counters follow the run from what they showed (blanked when the base is emptied).
    const CompteursImport avant = vider ? CompteursImport{} : m_compteurs;
    if (vider)
        for (int i = 0; i <= 4; ++i)
            setText(m_f.control(u"Label21", i), QString());
    Forms::Cadence cadence;
    // The callback runs before a film is imported, so faits does not count the film whose title is
    // shown. Between two refreshes allowed by the cadence it returns at once, without drawing or
    // handling events, which keeps long runs fast.
    const ResultatImport r = ImporteFilms(*m_source, o, films, [&](int rang, int total, const QString &titre,
                                                                   const CompteursImport &faits) {
        if (!cadence.due(rang + 1 >= total))
            return !m_arret;
        setText(m_f.control(u"LabelProgression"), QStringLiteral("Film %1 / %2 : %3").arg(rang + 1).arg(total).arg(titre));
        barre->setValue(std::min(barre->maximum(), rang + 1));
        afficheCompteurs(avant + faits);
        // The window repaints and the stop button can be pressed between two films.
        QApplication::processEvents();
        // Read after processEvents, so a stop pressed during that call takes effect before this
        // film is written.
        return !m_arret;
    });
    barre->setValue(barre->maximum());
    Editions::Sablier(Editions::SablierInactif);
    m_enCours = false;
    activeOnglet(true);
    setText(m_f.control(u"LabelProgression"), QString());

    // m_compteurs has not been changed yet, so showing it again brings back the figures from
    // before the run, even where the labels were blanked for an emptying.
    if (!r.termine) {
        // Nothing of the run stayed.
        afficheCompteurs(m_compteurs);
        if (r.annule)
            Dialogues::MsgBox(QStringLiteral("Importation arrêtée : la base de données est restée comme avant l'importation."),
                              Dialogues::vbInformation, QString::fromUtf8(Titre), &m_f);
        else
            Dialogues::MsgBox(r.erreur, Dialogues::vbCritical, QString::fromUtf8(Titre), &m_f);
        return;
    }
    // Totals add up from run to run: 10 films shown before and 3 added give 13, but 3 when the
    // base was emptied first.
    m_compteurs = avant + r.compteurs;
    afficheCompteurs(m_compteurs);
    // List3 gathers the titles of successive runs, as stored in the base, and scrolls to the
    // newest.
    m_f.ctl<QListWidget>(u"List3")->addItems(r.titresAjoutes);
    m_f.ctl<QListWidget>(u"List3")->scrollToBottom();
    if (tous) {
        liste->setCurrentRow(0);
    } else if (!r.devenirs.empty()) {
        const QString titre = m_source->titre(courant);
        const QString titreFilm = QString::fromUtf8(TitreFilm);
        // A single film was asked for, so the first entry is its outcome. It is told in a message
        // of its own, and the question about the list of films left out is skipped.
        switch (r.devenirs.front()) {
        case DevenirFilm::Ignore:
            Dialogues::MsgBox(QStringLiteral("Le film '") + titre + QStringLiteral("' est déjà présent dans la base."),
                              Dialogues::vbInformation, titreFilm, &m_f);
            break;
        case DevenirFilm::Renomme:
            Dialogues::MsgBox(QStringLiteral("Le titre du film a changé. Aucuns supports ni prêts ne sera importés."),
                              Dialogues::vbInformation, titreFilm, &m_f);
            break;
        case DevenirFilm::SansSupport:
            Dialogues::MsgBox(QStringLiteral("Pas de supports pour ce film."), Dialogues::vbInformation, titreFilm, &m_f);
            break;
        case DevenirFilm::Refuse:
            Dialogues::MsgBox(QStringLiteral("Le film '") + titre + QStringLiteral("' n'a pas pu être importé."),
                              Dialogues::vbInformation, titreFilm, &m_f);
            break;
        // The title now in List3 and the counters already tell of the success.
        case DevenirFilm::Ajoute:
            break;
        }
        return;
    }
    // The question gives the number the counter shows, the films left out since it was last
    // set to 0.
    const int ignores = m_compteurs.ignores;
    if (ignores > 0) {
        const QString question =
            QString::number(ignores)
            + (ignores == 1 ? QStringLiteral(" Film a été ignoré. Voulez-vous voir lequel ?")
                            : QStringLiteral(" Films ont été ignorés. Voulez-vous voir la liste de ces films ?"));
        if (Dialogues::MsgBox(question, Dialogues::vbYesNo + Dialogues::vbInformation, QString::fromUtf8(Titre), &m_f)
            == Dialogues::vbYes)
            Systeme::OuvreFichier(Videotheque::RepUtilisateur + Newmov::FichierImportIgnores);
    }
}

// Sets the two Newmov hooks that lead to this tab. It has to run before BrancheOngletImport is
// called for a window, or that window gets no import tab from here.
void EnregistreOngletImport()
{
    // The new object is not stored: its constructor makes it a child of the window, which deletes
    // it, and De finds it again by name.
    Newmov::BrancheOngletImport = [](Newmov::Fenetre &f) { new OngletImport(f); };
    Newmov::OuvreurBaseImport = [](const QString &base, int code) {
        // The window is looked up at the time of the call rather than captured, so the hook still
        // works after a window has been closed and another opened. Without a window or a tab the
        // request is dropped.
        if (Newmov::Fenetre *f = Newmov::Fenetre::Instance()) {
            if (OngletImport *o = OngletImport::De(*f))
                o->DBOpen(base, code);
        }
    };
}

} // namespace Importation
