/*
 * Edits the names attached to a film (actors, directors, composers or genres, according to
 * TypeListe) and the general list they are drawn from. ChargeListeNoms sets m_mode, which the
 * other methods read, and adapts the labels and limits to it, so it must run first. Form_Activate
 * then fills the film's list, selectionneDansFilm keeps the boxes and the general list in step
 * with it, and changeNom sends the three name buttons to their methods. Adding, renaming or
 * deleting a general name is written at once, while the film's own list is written, or given to
 * the new-film window, in valide.
 */
#include "EditeurNoms.h"

#include "AffichageFiche.h"
#include "Dialogues.h"
#include "EcrituresOutils.h"
#include "EtatEditeurs.h"
#include "Fenetres.h"
#include "FicheEtat.h"
#include "FormatsTexte.h"
#include "Francais.h"
#include "Hommage.h"
#include "Molette.h"
#include "RecordsetModel.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QScopedValueRollback>

using namespace Forms;
using namespace Videotheque;
using namespace Videotheque::editeurs;
using enum Dialogues::Style;

namespace {

constexpr int Largeur = 760, Hauteur = 520;
constexpr QRgb Bleu = qRgb(0, 0, 192);
constexpr QRgb Orange = qRgb(255, 128, 0);

// SSPanel1 and SSPanel2 fill the same rectangle at the bottom of the window; SSPanel2, with the
// progress bar, starts hidden. Rows that share a name are told apart by their index, which the
// click handlers receive.
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 26 * P, 380 * P, "Modification des acteurs", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = DebutBarre}},
    {Kind::Frame, "Frame2", -1, 40 * P, 40 * P, 260 * P, 350 * P, "Liste des acteurs", {"MS Sans Serif", 8.25, true}},
    {Kind::DataList, "DBList1", -1, 10 * P, 22 * P, 240 * P, 296 * P, nullptr, {"MS Sans Serif", 8.25},
     {.container = "Frame2", .tooltip = "Double clic = sélection"}},
    {Kind::Label, "Label7", -1, 10 * P, 324 * P, 240 * P, 16 * P, "Double clic = sélection", {"MS Sans Serif", 8.25},
     {.fore = Bleu, .align = Align::Center, .container = "Frame2", .style = Style::Transparent}},
    {Kind::Frame, "Frame1", -1, 312 * P, 40 * P, 220 * P, 250 * P, "Liste des acteurs du film", {"MS Sans Serif", 8.25, true}},
    {Kind::ListBox, "List1", -1, 10 * P, 22 * P, 170 * P, 200 * P, nullptr, {"MS Sans Serif", 8.25}, {.container = "Frame1"}},
    {Kind::CommandButton, "UpDown1", 0, 186 * P, 70 * P, 26 * P, 30 * P, "▲", {}, {.enabled = false, .container = "Frame1"}},
    {Kind::CommandButton, "UpDown1", 1, 186 * P, 110 * P, 26 * P, 30 * P, "▼", {}, {.enabled = false, .container = "Frame1"}},
    {Kind::Label, "Label8", -1, 10 * P, 226 * P, 200 * P, 16 * P, "Double clic = suppression", {"MS Sans Serif", 8.25},
     {.fore = Bleu, .align = Align::Center, .container = "Frame1", .style = Style::Transparent}},
    {Kind::Frame, "Frame4", -1, 312 * P, 300 * P, 220 * P, 50 * P, "Acteur actif", {"MS Sans Serif", 8.25, true}},
    {Kind::Label, "Label6", -1, 10 * P, 22 * P, 200 * P, 18 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(192, 0, 0), .container = "Frame4", .style = Style::Transparent}},
    {Kind::Frame, "Frame3", -1, 544 * P, 40 * P, 200 * P, 110 * P, "Nom et prénom", {"MS Sans Serif", 8.25, true}},
    {Kind::TextBox, "Text1", -1, 10 * P, 26 * P, 180 * P, 24 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = Bleu, .container = "Frame3"}},
    {Kind::TextBox, "Text2", -1, 10 * P, 64 * P, 180 * P, 24 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = Bleu, .container = "Frame3", .tooltip = "Prénom de l'acteur"}},
    {Kind::CommandButton, "Command3", 0, 544 * P, 162 * P, 200 * P, 30 * P, "Nouvel acteur", {"MS Sans Serif", 8.25, true},
     {.tooltip = "Enregistre Nom et Prénom comme un nouvel acteur"}},
    {Kind::CommandButton, "Command3", 1, 544 * P, 198 * P, 200 * P, 30 * P, "Modifier l'acteur", {"MS Sans Serif", 8.25, true},
     {.tooltip = "Modifie le Nom et Prénom de l'acteur sélectionné"}},
    {Kind::CommandButton, "Command3", 2, 544 * P, 234 * P, 200 * P, 30 * P, "Supprimer l'acteur",
     {"MS Sans Serif", 8.25, true}, {.tooltip = "Supprime l'acteur sélectionné"}},
    {Kind::Image, "Image3", -1, 620 * P, 290 * P, 48 * P, 48 * P, nullptr, {}, {.style = Style::Stretch}},
    // The mode's picture again, small, on the top corners of the two lists.
    {Kind::Image, "Image1", 0, 272 * P, 32 * P, 24 * P, 24 * P, nullptr, {}, {.style = Style::Stretch}},
    {Kind::Image, "Image1", 1, 504 * P, 32 * P, 24 * P, 24 * P, nullptr, {}, {.style = Style::Stretch}},
    {Kind::Panel3D, "SSPanel1", -1, 0, 410 * P, Largeur * P, 110 * P},
    {Kind::Label, "Label3", -1, 40 * P, 12 * P, 200 * P, 18 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.container = "SSPanel1", .style = Style::Transparent | Style::AutoSize}},
    {Kind::Label, "Label5", -1, 240 * P, 12 * P, 260 * P, 18 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(192, 0, 0), .container = "SSPanel1", .style = Style::Transparent | Style::AutoSize}},
    {Kind::ComboBox, "Combo1", -1, 40 * P, 38 * P, 330 * P, 24 * P, nullptr, {"MS Sans Serif", 8.25},
     {.container = "SSPanel1", .style = Style::DropDownList}},
    {Kind::Label, "Label4", -1, 380 * P, 42 * P, 100 * P, 18 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::PictureButton, "ButtonEx1", 0, 530 * P, 66 * P, 105 * P, 30 * P, "Valider", {"MS Sans Serif", 8.25, true},
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Valide les informations"}},
    {Kind::PictureButton, "ButtonEx1", 1, 645 * P, 66 * P, 105 * P, 30 * P, "Annuler", {"MS Sans Serif", 8.25, true},
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
    {Kind::Panel3D, "SSPanel2", -1, 0, 410 * P, Largeur * P, 110 * P, "Mise à jour des films en cours",
     {"MS Sans Serif", 8.25, true}, {.visible = false}},
    {Kind::ProgressBar, "Bar1", -1, 120 * P, 70 * P, 520 * P, 22 * P, nullptr, {}, {.container = "SSPanel2"}},
};
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur), Propres);

// Gives the form in which changeNom compares names, so that case and outer blanks do not count.
QString majuscules(const QString &s)
{
    return s.trimmed().toUpper();
}

// Each blank-separated word with a capital first letter and lower-case other letters.
QString nomPropre(const QString &s)
{
    // Empty pieces are kept by split, so repeated blanks survive the join. "DE la tour" gives "De
    // La Tour", but "jean-pierre" gives "Jean-pierre", as a hyphen does not start a word here.
    QStringList mots = s.split(QLatin1Char(' '));
    for (QString &m : mots)
        if (!m.isEmpty())
            m = m.left(1).toUpper() + m.mid(1).toLower();
    return mots.join(QLatin1Char(' '));
}

// Unlike nomPropre, this leaves the letters after the first alone. A text that already starts with
// a capital comes back untouched, trailing blanks included, while "dupont " gives "Dupont".
QString premiereMajuscule(const QString &s)
{
    if (s.isEmpty() || s.at(0).isUpper())
        return s;
    return (s.left(1).toUpper() + s.mid(1)).trimmed();
}

} // namespace

frmARCG::frmARCG()
    : CadreEditeur({"frmARCG", "Modification des acteurs", Largeur * P, Hauteur * P}, Table,
                   Variantes{.sablier = true, .boutonsInactifs = true, .fermeCommeAnnuler = true},
                   qRgb(255, 192, 128))
{
    setKeyPreview(true);
    setWheelHook(true);
    onClick("Command3", [this](int i) { changeNom(i); });
    onClick("UpDown1", [this](int i) { deplace(i == 0 ? -1 : +1); });
    // Coming back from the slide show activates this window again, and Form_Activate would refill
    // the film's list and lose the pending edits. The flag is set first so that this activation
    // skips the refill.
    onDoubleClick("Image3", [this](int) {
        m_sauteActivation = true;
        DiaporamaHommage();
    });
    QListView *generale = listeGenerale();
    // A single click only shows the name and its films; adding the name to the film takes the
    // double click below.
    connect(generale, &QListView::clicked, this, [this](const QModelIndex &) {
        nomDansCases(NomCourant());
        AfficheFilmsDuNom();
    });
    connect(generale, &QListView::doubleClicked, this, [this](const QModelIndex &) {
        QString nom = NomCourant();
        AjoutAct(nom);
    });
    QListWidget *film = listeFilm();
    // Needed beside currentRowChanged, which stays silent when the row clicked is already the
    // current one.
    connect(film, &QListWidget::itemClicked, this, [this, film](QListWidgetItem *it) { selectionneDansFilm(film->row(it)); });
    // A name chosen with the keyboard is selected as by a click: the active name and the boxes
    // follow it, and "Modifier" acts on the name they show.
    connect(film, &QListWidget::currentRowChanged, this, [this](int ligne) {
        // selectionneDansFilm changes the current row itself, so this signal comes back while it
        // is running; the flag stops it from calling itself again.
        if (!m_choixDansFilm)
            selectionneDansFilm(ligne);
    });
    connect(film, &QListWidget::itemDoubleClicked, this, [this, film](QListWidgetItem *it) {
        // takeItem hands the item over to the caller, which must delete it.
        delete film->takeItem(film->row(it));
        if (film->count() == 0) {
            // With the list empty there is nothing left to move; selectionneDansFilm enables the
            // arrows again when a name is selected.
            Forms::setEnabled(control(u"UpDown1", 0), false);
            Forms::setEnabled(control(u"UpDown1", 1), false);
        } else {
            selectionneDansFilm(0);
        }
        legendeFilm();
    });
    film->setAcceptDrops(true);
    film->viewport()->setAcceptDrops(true);
    suit(film->viewport());
    for (const char16_t *n : {u"Text1", u"Text2"})
        suit(control(n));
}

// The model is a member and goes before the child widgets do, so the view is detached from it
// first.
frmARCG::~frmARCG()
{
    if (QListView *l = listeGenerale())
        l->setModel(nullptr);
}

QListWidget *frmARCG::listeFilm() const
{
    return ctl<QListWidget>(u"List1");
}

QListView *frmARCG::listeGenerale() const
{
    return ctl<QListView>(u"DBList1");
}

void frmARCG::Form_Load()
{
    Forms::setText(control(u"Label3"), QString());
    Forms::setText(control(u"Label4"), QString());
    Forms::setText(control(u"Label5"), QString());
    ChargeListeNoms();
    habille("SSPanel1");
    // Makes sure the first activation fills the film's list.
    m_sauteActivation = false;
    wheel::ActiveMolette(this);
}

// Runs at load, when MajListeNoms asks for it, and after a name is added, renamed, deleted or
// saved. Replacing the model loses the selection in the general list, so callers that need one
// call ChoisitNomCourant afterwards.
void frmARCG::ChargeListeNoms()
{
    QListView *generale = listeGenerale();
    generale->setModel(nullptr);
    m_modele.reset();
    Forms::setText(control(u"Label5"), QString());
    // m_mode is a pointer to the entry returned by reference, so that entry must outlive the
    // window's use of it.
    m_mode = &ModeDeListe(TypeListe);
    const ModeListe &m = *m_mode;
    const QString &k = m.nom;
    // The stored names are padded with empty strings up to nbNoms, so the list has at least that
    // many entries; Form_Activate skips the blank ones.
    m_champsFilm = NomsStockesFilm(Base(), m, TitreEnCours);
    while (m_champsFilm.size() < m.nbNoms())
        m_champsFilm << QString();

    // Modes count from 1 and the array from 0, so mode 4 takes "genres". A mode outside 1 to 4
    // would read past the array.
    static const char *const Icones[] = {"acteurs", "realisateurs", "compositeurs", "genres"};
    const QPixmap image = Icone(QString::fromLatin1(Icones[m.mode - 1]));
    ctl<PictureBox>(u"Image3")->setPicture(image);
    for (int i : {0, 1})
        ctl<PictureBox>(u"Image1", i)->setPicture(image);
    setCaption(QStringLiteral("Modification des ") + k + QLatin1Char('s'));
    Forms::setText(control(u"lblTitle"), caption());
    Forms::setText(control(u"ABar1"), caption());
    Forms::setText(control(u"Frame2"), QStringLiteral("Liste des ") + k + QLatin1Char('s'));
    Forms::setText(control(u"Frame1"), QStringLiteral("Liste des ") + k + QStringLiteral("s du film"));
    Forms::setText(control(u"Frame3"), m.mode == 4 ? QStringLiteral("Genre") : QStringLiteral("Nom et prénom"));
    Forms::setText(control(u"Frame4"), k.left(1).toUpper() + k.mid(1) + QStringLiteral(" actif"));
    auto *nom = ctl<QLineEdit>(u"Text1");
    // A genre is a single text: the first-name box is hidden and the remaining one is centred in
    // its frame. With the table's heights of 110 and 24 units, its top is (110 - 24) / 2 = 43. The
    // other branch restores the two-box layout.
    if (m.mode == 4) {
        Forms::setVisible(control(u"Text2"), false);
        nom->setMaxLength(20);
        nom->setToolTip(QString());
        Forms::setTop(nom, (Forms::height(control(u"Frame3")) - Forms::height(nom)) / 2);
    } else {
        Forms::setVisible(control(u"Text2"), true);
        nom->setMaxLength(25);
        nom->setToolTip(QStringLiteral("Nom ") + (m.mode == 1 ? QStringLiteral("de l'") : QStringLiteral("du ")) + k
                        + QStringLiteral(" (appuyez sur CTRL pour désactiver la mise en forme du nom)"));
        Forms::setTop(nom, 26 * P);
    }
    ctl<QLineEdit>(u"Text2")->setMaxLength(25);
    listeFilm()->setToolTip(Forms::text(control(u"Frame1")));
    // "acteur" starts with a vowel and needs the elided article, as in "Modifier l'acteur" against
    // "Modifier le genre".
    const QString article = m.mode == 1 ? QStringLiteral("l'") : QStringLiteral("le ");
    Forms::setText(control(u"Command3", 0), (m.mode == 1 ? QStringLiteral("Nouvel ") : QStringLiteral("Nouveau ")) + k);
    Forms::setText(control(u"Command3", 1), QStringLiteral("Modifier ") + article + k);
    Forms::setText(control(u"Command3", 2), QStringLiteral("Supprimer ") + article + k);

    auto rs = Base().openRecordset(QStringLiteral("SELECT [%1] FROM [%2] ORDER BY [%1]").arg(m.libelle, m.tableNoms),
                                   Dao::RecordsetType::Dynaset);
    // The model takes over the recordset, which is why it is moved in.
    m_modele = std::make_unique<RecordsetModel>(std::move(rs), QStringList{m.libelle});
    generale->setModel(m_modele.get());
    // The list is fresh again, so Form_Activate need not reload it.
    MajListeNoms = false;
}

// Counts the names in the base, because the model's rowCount may cover just the rows fetched so
// far.
void frmARCG::legendeGenerale()
{
    const qsizetype n = NomsDeListe(Base(), *m_mode).size();
    Forms::setText(control(u"Frame2"), QStringLiteral("Liste ") + Francais::DesNombre(n, m_mode->nom));
}

// Just the actors' frame carries a count, and only from two names up; the other modes keep the
// caption set by ChargeListeNoms.
void frmARCG::legendeFilm()
{
    if (m_mode->mode != 1)
        return;
    const int n = listeFilm()->count();
    Forms::setText(control(u"Frame1"), n < 2 ? QStringLiteral("Liste des acteurs du film")
                                             : QStringLiteral("Liste des %1 acteurs du film").arg(n));
}

void frmARCG::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
    // The flag serves for one activation. When it is set, both lists are left exactly as they
    // were.
    if (m_sauteActivation) {
        m_sauteActivation = false;
    } else {
        QListWidget *film = listeFilm();
        film->clear();
        // Must come before the fill below, which reads m_champsFilm, itself renewed by this
        // reload.
        if (MajListeNoms)
            ChargeListeNoms();
        legendeGenerale();
        Forms::setWidth(control(u"Label6"), Forms::width(control(u"Frame4")) - 20 * P);
        // For an existing film the names come from the stored fields; for a new one they come from
        // the list of the same mode in the "Newmov" window, if it is open.
        if (FormeAppelante != PourNouveauFilm) {
            // Every name of the film is shown, a blank or empty field before it or not.
            QStringList initiaux;
            for (const QString &n : m_champsFilm) {
                if (n.trimmed().isEmpty())
                    continue;
                film->addItem(n);
                initiaux << n.trimmed();
            }
            // Keeps the names as they were on opening, trimmed and run together without a
            // separator, for MajActeur to pass to EcritNomsFilm. The new-film branch does not need
            // them, since valide does not call MajActeur there.
            m_nomsInitiaux = initiaux.join(QString());
        } else if (Forms::Form *nouveau = FenetreOuverte("Newmov")) {
            if (auto *source = nouveau->ctlIfAny<QListWidget>(u"List1", m_mode->mode))
                for (int i = 0; i < source->count(); ++i)
                    film->addItem(source->item(i)->text());
        }
        // A film without names has nothing to select, so the first name of the general list is
        // selected instead.
        if (film->count() == 0) {
            if (m_modele && m_modele->rowCount() > 0)
                ChoisitNomCourant(m_modele->data(m_modele->index(0, 0)).toString());
        } else {
            selectionneDansFilm(0);
            legendeFilm();
        }
    }
    activeCadre();
    listeGenerale()->setFocus();
}

QString frmARCG::NomCourant() const
{
    const QModelIndex i = listeGenerale()->currentIndex();
    return i.isValid() ? i.data().toString() : QString();
}

// Selects the matching row in the general list, or leaves the selection alone when there is none.
// Setting the index from code does not emit clicked, so the boxes and the film combo do not
// change.
void frmARCG::ChoisitNomCourant(const QString &nom)
{
    if (!m_modele)
        return;
    for (int r = 0;; ++r) {
        // The model loads its rows in portions. Without this, a name far down the list would be
        // missed as long as the user had not scrolled to it.
        while (r >= m_modele->rowCount() && m_modele->canFetchMore())
            m_modele->fetchMore();
        if (r >= m_modele->rowCount())
            return;
        if (MemeNom(m_modele->data(m_modele->index(r, 0)).toString(), nom)) {
            const QModelIndex i = m_modele->index(r, 0);
            listeGenerale()->setCurrentIndex(i);
            listeGenerale()->scrollTo(i);
            return;
        }
    }
}

QStringList frmARCG::NomsDuFilm() const
{
    QStringList noms;
    for (int i = 0; i < listeFilm()->count(); ++i)
        noms << listeFilm()->item(i)->text();
    return noms;
}

// Splits at the first comma: "Dupont, Jean" puts "Dupont" in Text1 and "Jean" in Text2. A name
// without a comma goes whole into Text1 and empties Text2. nomSaisi does the reverse.
void frmARCG::nomDansCases(const QString &nom)
{
    const qsizetype virgule = nom.indexOf(QLatin1Char(','));
    if (virgule >= 0) {
        Forms::setText(control(u"Text1"), nom.left(virgule));
        Forms::setText(control(u"Text2"), nom.mid(virgule + 1).trimmed());
    } else {
        Forms::setText(control(u"Text1"), nom);
        Forms::setText(control(u"Text2"), QString());
    }
}

// The common path for a click, a keyboard move, an addition and a rename. A row out of range is
// ignored, including the -1 that currentRowChanged sends when no row is current.
void frmARCG::selectionneDansFilm(int ligne)
{
    QListWidget *film = listeFilm();
    if (ligne < 0 || ligne >= film->count())
        return;
    // Puts the flag back to its former value on leaving, whatever the way out, so that later
    // keyboard moves are still handled.
    const QScopedValueRollback enCours(m_choixDansFilm, true);
    film->setCurrentRow(ligne);
    Forms::setEnabled(control(u"UpDown1", 0), true);
    Forms::setEnabled(control(u"UpDown1", 1), true);
    const QString nom = film->item(ligne)->text();
    Forms::setText(control(u"Label6"), nom.trimmed());
    ChoisitNomCourant(nom);
    nomDansCases(nom);
}

// Trims the name in place for the caller. The mode's limit is tested first, so a full list gives
// the "maximum" message even for a name it already holds.
void frmARCG::AjoutAct(QString &nom)
{
    nom = nom.trimmed();
    Forms::setEnabled(control(u"UpDown1", 0), true);
    Forms::setEnabled(control(u"UpDown1", 1), true);
    const QString titre = QStringLiteral(" Ajout d'un ") + m_mode->nom;
    QListWidget *film = listeFilm();
    if (film->count() >= m_mode->nbNoms()) {
        Dialogues::MsgBox(QStringLiteral(" %1 %2s maximum ").arg(m_mode->nbNoms()).arg(m_mode->nom), vbExclamation, titre, this);
        return;
    }
    for (int i = 0; i < film->count(); ++i) {
        // Exact comparison apart from outer blanks: two spellings that differ in case count as two
        // names here.
        if (film->item(i)->text().trimmed() == nom) {
            Dialogues::MsgBox(QStringLiteral(" ' ") + nom + QStringLiteral(" '  est déjà dans la liste "), vbExclamation,
                              titre, this);
            return;
        }
    }
    if (nom.isEmpty())
        return; // nothing chosen in the general list: nothing to add
    film->addItem(nom);
    selectionneDansFilm(film->count() - 1);
    legendeFilm();
}

// A sens of -1 moves the name up and +1 down; a move past either end does nothing.
void frmARCG::deplace(int sens)
{
    QListWidget *film = listeFilm();
    const int ligne = film->currentRow();
    const int cible = ligne + sens;
    if (ligne < 0 || cible < 0 || cible >= film->count())
        return;
    // Taking the item out shifts the rows below it, yet cible is right both ways. With A, B, C and
    // A moved down, the list becomes B, C and inserting at 1 gives B, A, C. insertItem takes the
    // ownership back, so nothing is deleted.
    QListWidgetItem *it = film->takeItem(ligne);
    film->insertItem(cible, it);
    // Removing the item made a neighbour current. This makes the moved name current again, and
    // through currentRowChanged the boxes follow it.
    film->setCurrentRow(cible);
}

void frmARCG::AfficheFilmsDuNom()
{
    const QString nom = NomCourant();
    const ModeListe &m = *m_mode;
    Forms::setText(control(u"Label4"), QString());
    Forms::setText(control(u"Label3"), QStringLiteral("Liste des films ")
                                           + (m.mode == 1 ? QStringLiteral("de l'") : QStringLiteral("du ")) + m.nom
                                           + QStringLiteral(" : "));
    // A genre is shown as stored, while a person's name goes through InversePrenomNom for display.
    Forms::setText(control(u"Label5"), m.mode == 4 ? nom : InversePrenomNom(nom).toString());
    QWidget *entete = control(u"Label3");
    // Label3 changes width with the mode's wording, so Label5 is placed at its right edge once the
    // text is set.
    Forms::setLeft(control(u"Label5"), Forms::left(entete) + Forms::width(entete));
    auto *films = ctl<QComboBox>(u"Combo1");
    films->clear();
    // A blank name is not looked up in the base; it counts as having no films.
    const QStringList titres = nom.trimmed().isEmpty() ? QStringList() : FilmsDuNom(Base(), m, nom);
    films->addItems(titres);
    if (titres.isEmpty()) {
        Forms::setText(control(u"Label4"), QStringLiteral("0 film"));
    } else {
        films->setCurrentIndex(0);
        Forms::setText(control(u"Label4"), QString::number(titres.size())
                                               + (titres.size() == 1 ? QStringLiteral(" film") : QStringLiteral(" films")));
    }
}

// Builds the stored form from the boxes: "Dupont" and "Jean" give "Dupont, Jean". In genre mode,
// or with no first name, Text1 is used alone and loses just its trailing blanks. A first name
// without a name gives an empty string, which changeNom then ignores.
QString frmARCG::nomSaisi() const
{
    const QString nom = Forms::text(control(u"Text1"));
    const QString prenom = Forms::text(control(u"Text2"));
    if (!nom.trimmed().isEmpty() && !prenom.trimmed().isEmpty() && m_mode->mode != 4)
        return nom.trimmed() + QStringLiteral(", ") + prenom.trimmed();
    if (nom.trimmed().isEmpty())
        return {};
    QString n = nom;
    while (n.endsWith(QLatin1Char(' ')))
        n.chop(1);
    return n;
}

// Entry point of the three name buttons: 0 adds, 1 renames, 2 deletes. The checks shared by them
// are made here, so the three methods receive a name of 3 to 25 characters.
void frmARCG::changeNom(int index)
{
    ConfigOutils::Sablier sablier;
    const QString saisi = nomSaisi();
    // The name to be changed is the current one of the film's list, not of the general list;
    // modifieNom reads it from the same place.
    const QString selection = listeFilm()->currentItem() ? listeFilm()->currentItem()->text().trimmed() : QString();
    const QString legende = Forms::text(control(u"Command3", index));
    // Compared without case, so a change of capitals alone counts as no change.
    if (index == 1 && majuscules(selection) == majuscules(saisi)) {
        Dialogues::MsgBox(QStringLiteral("Aucunes informations à modifier !"), vbExclamation,
                          QStringLiteral("Modification de ") + saisi, this);
        return;
    }
    // Deletion skips this test: whether a name may go depends on the films that refer to it, which
    // supprimeNom finds out.
    if (index <= 1) {
        for (const QString &n : NomsDuFilm()) {
            if (majuscules(n) == majuscules(saisi)) {
                Dialogues::MsgBox(QStringLiteral(" ' ") + saisi + QStringLiteral(" '  est déjà dans la liste du film."),
                                  vbExclamation, legende, this);
                return;
            }
        }
    }
    // The limit applies to the assembled name, separator included. Each box accepts 25 characters,
    // so together they could reach 25 + 2 + 25 = 52.
    if (saisi.size() > 25) {
        Dialogues::MsgBox(QStringLiteral(" 25 caractères maximum "), vbExclamation, QStringLiteral("Erreur ") + m_mode->nom,
                          this);
        return;
    }
    // Names of one or two characters, and an empty entry, end here without a message.
    if (saisi.size() <= 2)
        return;
    if (index == 0)
        nouveauNom(saisi);
    else if (index == 1)
        modifieNom(saisi);
    else
        supprimeNom(saisi);
}

// There are three outcomes: a name already in the general list is just added to the film, one that
// resembles a stored name apart from its accents is refused, and a new one is written and then
// added to the film.
void frmARCG::nouveauNom(const QString &saisi)
{
    const QString legende = Forms::text(control(u"Command3", 0));
    // AjoutAct trims its argument in place, so it cannot be given the const saisi.
    QString ajoute = saisi;
    if (!NomStocke(Base(), *m_mode, saisi).isEmpty()) {
        Dialogues::MsgBox(QStringLiteral(" ' ") + saisi + QStringLiteral(" '  est déjà dans la liste générale "),
                          vbExclamation, legende, this);
        AjoutAct(ajoute);
    } else {
        const QString semblable = NomSansAccents(Base(), *m_mode, saisi);
        if (!semblable.isEmpty()) {
            // The stored spelling is selected for the user to see, but it is not added to the
            // film.
            ChoisitNomCourant(semblable);
            Dialogues::MsgBox(QStringLiteral(" ' ") + saisi
                                  + QStringLiteral(" '  est déjà dans la liste générale avec l'orthographe suivante : '")
                                  + semblable.trimmed() + QLatin1Char('\''),
                              vbExclamation, legende, this);
            return;
        }
        if (!ecrit([&] { AjouteNom(Base(), *m_mode, saisi); }))
            return;
        // The reload comes before AjoutAct, whose selection step looks the new name up in the
        // general list.
        ChargeListeNoms();
        AjoutAct(ajoute);
        legendeGenerale();
    }
    ChoisitNomCourant(saisi.trimmed());
    listeGenerale()->setFocus();
}

// Renames the film's current name in the base. The questions and checks come before anything is
// written, so "Non" or "Annuler" leaves the base and both lists as they were.
void frmARCG::modifieNom(const QString &saisi)
{
    const ModeListe &m = *m_mode;
    const QString titre = QStringLiteral(" Modification ") + m.nom;
    QListWidgetItem *choisi = listeFilm()->currentItem();
    const QString ancien = choisi ? choisi->text().trimmed() : QString();
    // The new name already exists, so the rename would bring the films of both names together. The
    // user must agree, and the default button is the second, "Non".
    if (!NomStocke(Base(), m, saisi).isEmpty()) {
        const int r = Dialogues::MsgBox(QStringLiteral("'") + saisi + QStringLiteral("'  est déjà dans la liste générale.\r\n")
                                            + QStringLiteral("Voulez-vous, quand même, lui attribuer les films de '") + ancien
                                            + QStringLiteral("' ?"),
                                        vbExclamation | vbYesNo | vbDefaultButton2, titre, this);
        if (r == Dialogues::vbNo)
            return;
    }
    // Also covers an empty selection: without an old name that is in the base there is nothing to
    // rename.
    if (ancien.isEmpty() || NomStocke(Base(), m, ancien).isEmpty()) {
        Dialogues::MsgBox(QStringLiteral(" ' ") + saisi + QStringLiteral(" '  introuvable !!! "), vbExclamation, titre, this);
        ChoisitNomCourant(saisi.trimmed());
        listeGenerale()->setFocus();
        return;
    }
    // The confirmation and the progress bar appear only when films refer to the name; an unused
    // name is renamed without asking.
    const long n = CompteurNom(Base(), m, ancien);
    if (n > 0) {
        const int r = Dialogues::MsgBox(QStringLiteral(" ' ") + ancien + QStringLiteral(" ' est référencé dans ")
                                            + QString::number(n)
                                            + QStringLiteral(" film(s). Tous les films seront mis à jour."),
                                        vbExclamation | vbOKCancel, titre, this);
        if (r == Dialogues::vbCancel)
            return;
        montreProgression(n);
    }
    // RenommeNom gets avanceProgression as its callback to move the bar.
    const bool fait = ecrit([&] { RenommeNom(Base(), m, ancien, saisi, [this] { avanceProgression(); }); });
    // Called before the result is tested, so that a failed write does not leave the progress panel
    // over the buttons.
    cacheProgression();
    if (!fait)
        return;
    if (choisi) {
        choisi->setText(saisi.trimmed());
        // Selected again, as a click would: the active-name frame names the kept name.
        selectionneDansFilm(listeFilm()->row(choisi));
    }
    if (m.mode == 1) {
        // The slots in use run from 1 to 8. The first one that holds the old name is changed and
        // the search stops.
        for (int i = 1; i <= 8; ++i) {
            if (ActeursFilm[size_t(i)].trimmed() == ancien) {
                ActeursFilm[size_t(i)] = saisi.trimmed();
                break;
            }
        }
        // The film's row is read again after the rename, so the record shows the cast line as it
        // now stands in the base.
        auto film = LigneFilm(Base(), TitreEnCours);
        EcritFiche("linter", film->eof() ? QString() : Texte(*film, QStringLiteral("avec")));
    }
    // The general list still shows the old spelling until this reload, so the new name can be
    // selected only afterwards.
    ChargeListeNoms();
    legendeGenerale();
    ChoisitNomCourant(saisi.trimmed());
    listeGenerale()->setFocus();
}

// Deletes the name shown in the boxes, not the row selected in the general list. SupprimeNom tells
// whether the name was not found, is still used by n films, or was removed.
void frmARCG::supprimeNom(const QString &saisi)
{
    const QString titre = QStringLiteral(" Suppression ") + m_mode->nom;
    long n = 0;
    Suppression r = Suppression::Introuvable;
    if (!ecrit([&] { r = SupprimeNom(Base(), *m_mode, saisi, &n); }))
        return;
    // After a refusal the typed name is selected in the general list. After a deletion it no
    // longer exists, so the first remaining name is taken, or none if the list is empty.
    QString suivant = saisi.trimmed();
    if (r == Suppression::Introuvable) {
        Dialogues::MsgBox(QStringLiteral(" ' ") + saisi + QStringLiteral(" '  introuvable !!! "), vbExclamation, titre, this);
    } else if (r == Suppression::Reference) {
        Dialogues::MsgBox(QStringLiteral(" Suppression impossible , ' ") + saisi + QStringLiteral(" ' est référencé dans ")
                              + QString::number(n) + QStringLiteral(" film(s) "),
                          vbExclamation, titre, this);
    } else {
        ChargeListeNoms();
        const QStringList noms = NomsDeListe(Base(), *m_mode);
        suivant = noms.isEmpty() ? QString() : noms.first();
    }
    legendeGenerale();
    if (!suivant.isEmpty())
        ChoisitNomCourant(suivant);
    listeGenerale()->setFocus();
}

// Tidies Text1 when the focus leaves it. The first word is taken as the first name and the rest as
// the name: "jean de la tour" puts "Jean" in Text2 and "De La Tour" in Text1. A single word stays
// in Text1, without a trailing comma. Genres, and text left while Ctrl is held, are not split.
void frmARCG::quitteNom()
{
    auto *nom = ctl<QLineEdit>(u"Text1");
    QString t = nom->text();
    if (!t.isEmpty() && m_mode->mode != 4 && !m_sansMiseEnForme) {
        t = t.trimmed();
        if (t.endsWith(QLatin1Char(',')))
            t.chop(1);
        const qsizetype blanc = t.indexOf(QLatin1Char(' '));
        if (blanc >= 0) {
            Forms::setText(control(u"Text2"), nomPropre(t.left(blanc).trimmed()));
            t = nomPropre(t.mid(blanc + 1).trimmed());
        }
    }
    nom->setText(premiereMajuscule(t));
    // Reset here as well as on the release of Ctrl, because once the focus has gone the key
    // release may reach another control.
    m_sansMiseEnForme = false;
    QPalette p = nom->palette();
    p.setColor(QPalette::Text, QColor(Bleu));
    nom->setPalette(p);
}

// Handles drops on the film's list, and keys and focus changes in the two boxes. A false result
// lets the control deal with the event as usual.
bool frmARCG::evenementControle(QObject *watched, QEvent *e)
{
    QWidget *nom = control(u"Text1");
    QWidget *prenom = control(u"Text2");
    if (watched == listeFilm()->viewport()) {
        if (TexteDepose(e, [this](QString texte) { AjoutAct(texte); }))
            return true;
    } else if (watched == nom || watched == prenom) {
        if (e->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(e);
            if (watched == nom && k->key() == Qt::Key_Control) {
                // While Ctrl is held, quitteNom leaves the name's layout alone; the orange text
                // shows that this is in force.
                m_sansMiseEnForme = true;
                QPalette p = nom->palette();
                p.setColor(QPalette::Text, QColor(Orange));
                nom->setPalette(p);
            } else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Enter leads from the name to the first name and then to the "Nouveau" button. In
                // genre mode the first-name box is hidden, so it is skipped.
                if (watched == nom && m_mode->mode != 4)
                    prenom->setFocus();
                else
                    control(u"Command3", 0)->setFocus();
                return true;
            } else if (!k->text().isEmpty() && k->text().at(0).isPrint()
                       && Forms::text(watched).trimmed().isEmpty()) {
                // The first letter typed in a blank box is a capital.
                static_cast<QLineEdit *>(watched)->insert(k->text().toUpper());
                // The letter has just been inserted by hand; letting the event through would type
                // it a second time.
                return true;
            }
        } else if (e->type() == QEvent::KeyRelease && watched == nom
                   && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Control) {
            m_sansMiseEnForme = false;
            QPalette p = nom->palette();
            p.setColor(QPalette::Text, QColor(Bleu));
            nom->setPalette(p);
        } else if (e->type() == QEvent::FocusOut) {
            if (watched == nom)
                quitteNom();
            else
                Forms::setText(prenom, premiereMajuscule(Forms::text(prenom)));
        }
    }
    return false;
}

// Turns the wheel into arrow keys while the pointer is over the general list; elsewhere the event
// is declined.
bool frmARCG::MouseWheel(Qt::MouseButtons keys, int rotation, int xpos, int ypos)
{
    Q_UNUSED(keys);
    QListView *generale = listeGenerale();
    if (!wheel::PointDansFenetre(generale, xpos, ypos))
        return false;
    // One notch is 120 units, so 240 gives two key presses. The minimum of 1 lets smaller turns,
    // such as 40, still move by one row.
    const int coups = qMax(1, qAbs(rotation) / 120);
    // The keys go to the widget that has the focus, which need not be the list under the pointer.
    QWidget *cible = focusWidget() ? focusWidget() : generale;
    for (int i = 0; i < coups; ++i) {
        QKeyEvent touche(QEvent::KeyPress, rotation > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(cible, &touche);
    }
    return true;
}

// The wheel hook set in Form_Load is released first, as the window unloads on either path. For a
// new film nothing is written to the base: the names are copied to the "Newmov" window's list.
void frmARCG::valide()
{
    wheel::DesactiveMolette(this);
    if (FormeAppelante == PourNouveauFilm) {
        const QStringList noms = NomsDuFilm();
        // An empty choice leaves the list in "Newmov" as it was.
        if (!noms.isEmpty()) {
            if (Forms::Form *nouveau = FenetreOuverte("Newmov")) {
                if (auto *cible = nouveau->ctlIfAny<QListWidget>(u"List1", m_mode->mode)) {
                    cible->clear();
                    cible->addItems(noms);
                }
            }
        }
    } else {
        MajActeur();
    }
    unload();
}

void frmARCG::annule()
{
    wheel::DesactiveMolette(this);
}

// Writes the film's names to the base, then updates what the open record shows. The display is
// touched only if the write succeeded and the film was found.
void frmARCG::MajActeur()
{
    const ModeListe &m = *m_mode;
    const QStringList noms = NomsDuFilm();
    // A director and a genre are required; actors and composers may be left empty.
    if (noms.isEmpty() && (m.mode == 2 || m.mode == 4)) {
        Dialogues::MsgBox(QStringLiteral("Vous devez sélectionner au moins un ") + m.nom, vbInformation,
                          QStringLiteral("Ajout ") + m.nom, this);
        return;
    }
    NomsEcrits r;
    if (!ecrit([&] { r = EcritNomsFilm(Base(), m, TitreEnCours, noms, m_nomsInitiaux); }) || !r.trouve)
        return;
    switch (m.mode) {
    case 1:
        // Every slot is rewritten so that no former actor remains: with three names, slots 1 to 3
        // are filled and 4 to 8 emptied.
        for (int i = 1; i <= 8; ++i)
            ActeursFilm[size_t(i)] = i <= noms.size() ? noms.at(i - 1).trimmed() : QString();
        EcritFiche("linter", r.affichage);
        break;
    case 2:
        EcritFiche("Lreal", r.affichage);
        if (Forms::Form *fiche = FenetreOuverte("Form2")) {
            try {
                AfficheRealisateurs(*fiche);
            } catch (const cv::Error &) {
                // The line is laid out again at the record's next display.
            }
        }
        break;
    case 3:
        EcritFiche("lcompo", r.affichage);
        break;
    default:
        EcritFiche("lgenre", r.affichage);
        // The heading becomes plural when the second name is not blank.
        EcritFiche("lblGenre", noms.size() > 1 && !noms.at(1).trimmed().isEmpty() ? QStringLiteral("Genres")
                                                                                  : QStringLiteral("Genre"));
        break;
    }
    // Reads the film's fields and the general list again, so that m_champsFilm matches what has
    // just been stored.
    ChargeListeNoms();
}

void frmARCG::Enregistre()
{
    EnregistreFenetre(QStringLiteral("frmARCG"), [] { frmARCG().showModal(); });
}
