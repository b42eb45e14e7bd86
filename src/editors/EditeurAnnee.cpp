/*
 * Runs the window where the user picks a film's year and maintains the general list of years. The
 * year chosen is held in the text of Label3 and the one being typed in Text1; selection() fills
 * both from the list, and AnneeInitiale keeps the film's year for comparison and for cancelling.
 * Form_Load reads the film, then Form_Activate shows its year. commande() changes the list of
 * years at once, whereas the film's own year is written by valide(). After a change to the list,
 * ChargeBase() rebuilds the model before a year is selected again.
 */
#include "EditeurAnnee.h"

#include "Annees.h"
#include "Dialogues.h"
#include "EcrituresOutils.h"
#include "EtatEditeurs.h"
#include "Fenetres.h"
#include "Form2Etat.h"
#include "Francais.h"
#include "Hommage.h"
#include "RecordsetModel.h"
#include "RegistreVideotheque.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

using namespace Forms;
using namespace Videotheque;
using namespace Videotheque::editeurs;
using enum Dialogues::Style;

namespace {

constexpr int Largeur = 500, Hauteur = 500;
constexpr QRgb Bleu = qRgb(0, 0, 192);
// Name of the registry value that carries the state of ChkAnnee from one opening to the next:
// fermeture() writes it and Form_Load() reads it.
const QString ReglageListe = QStringLiteral("ListeFilmAnnee");

// The code finds these controls by name and index, so a name changed here must change in the
// methods too. The indexes 0, 1 and 2 of Command3 reach commande() as its `index`; 1 and 2 start
// disabled until selection() has a year to act on. SSPanel1 and the hidden SSPanel2 cover the same
// rectangle at the bottom of the window, the second one holding the progress bar.
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 26 * P, 340 * P, "Gestion  des  Années", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = DebutBarre}},
    {Kind::Frame, "Frame2", -1, 40 * P, 40 * P, 190 * P, 300 * P, "Liste des Années", {"MS Sans Serif", 8.25, true}},
    {Kind::DataList, "DBList1", -1, 10 * P, 22 * P, 170 * P, 250 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.container = "Frame2", .tooltip = "Liste générale des années"}},
    {Kind::Label, "Label1", -1, 10 * P, 278 * P, 170 * P, 16 * P, "Un clic = sélection d'une année", {"MS Sans Serif", 8.25},
     {.fore = Bleu, .align = Align::Center, .container = "Frame2", .style = Style::Transparent}},
    {Kind::Frame, "Frame1", -1, 245 * P, 40 * P, 230 * P, 60 * P, "Année du film", {"MS Sans Serif", 8.25, true}},
    {Kind::Label, "Label3", -1, 10 * P, 22 * P, 210 * P, 28 * P, nullptr, {"Arial", 14, true},
     {.fore = qRgb(192, 0, 0), .align = Align::Center, .container = "Frame1", .style = Style::Transparent}},
    {Kind::Frame, "Frame3", -1, 245 * P, 110 * P, 230 * P, 60 * P, "Année", {"MS Sans Serif", 8.25, true}},
    {Kind::TextBox, "Text1", -1, 65 * P, 24 * P, 100 * P, 24 * P, nullptr, {"MS Sans Serif", 9.75, true},
     {.fore = Bleu, .container = "Frame3"}},
    {Kind::CommandButton, "Command3", 0, 245 * P, 182 * P, 230 * P, 30 * P, "Nouvelle année", {"MS Sans Serif", 8.25, true},
     {.tooltip = "Enregistre Année comme une nouvelle année"}},
    {Kind::CommandButton, "Command3", 1, 245 * P, 218 * P, 230 * P, 30 * P, "Modifier l'année", {"MS Sans Serif", 8.25, true},
     {.enabled = false, .tooltip = "Modifie l'année sélectionnée"}},
    {Kind::CommandButton, "Command3", 2, 245 * P, 254 * P, 230 * P, 30 * P, "Supprimer l'année",
     {"MS Sans Serif", 8.25, true}, {.enabled = false, .tooltip = "Supprime l'année sélectionnée"}},
    {Kind::Image, "Image1", -1, 336 * P, 294 * P, 48 * P, 48 * P, nullptr, {}, {.style = Style::Stretch}},
    {Kind::Panel3D, "SSPanel1", -1, 0, 355 * P, Largeur * P, 145 * P},
    {Kind::CheckBox, "ChkAnnee", -1, 40 * P, 10 * P, 300 * P, 20 * P, "Liste des films de l'année active",
     {"MS Sans Serif", 8.25, true}, {.container = "SSPanel1"}},
    {Kind::Label, "Label2", -1, 40 * P, 36 * P, 170 * P, 18 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.container = "SSPanel1", .style = Style::Transparent | Style::AutoSize}},
    {Kind::Label, "Label6", -1, 210 * P, 36 * P, 80 * P, 18 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(192, 0, 0), .container = "SSPanel1", .style = Style::Transparent | Style::AutoSize}},
    {Kind::ComboBox, "Combo1", -1, 40 * P, 58 * P, 320 * P, 24 * P, nullptr, {"MS Sans Serif", 8.25},
     {.container = "SSPanel1", .style = Style::DropDownList}},
    {Kind::Label, "Label5", -1, 370 * P, 62 * P, 120 * P, 18 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::PictureButton, "ButtonEx1", 0, 270 * P, 104 * P, 105 * P, 30 * P, "Valider", {"MS Sans Serif", 8.25, true},
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Valide l'année"}},
    {Kind::PictureButton, "ButtonEx1", 1, 385 * P, 104 * P, 105 * P, 30 * P, "Annuler", {"MS Sans Serif", 8.25, true},
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
    {Kind::Panel3D, "SSPanel2", -1, 0, 355 * P, Largeur * P, 145 * P, "Mise à jour des films en cours",
     {"MS Sans Serif", 8.25, true}, {.visible = false}},
    {Kind::ProgressBar, "Bar1", -1, 60 * P, 90 * P, 380 * P, 22 * P, nullptr, {}, {.container = "SSPanel2"}},
};
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur), Propres);

} // namespace

frmannee::frmannee()
    : CadreEditeur({"frmannee", "Modification de l'année", Largeur * P, Hauteur * P}, Table,
                   Variantes{.sablier = true, .boutonsInactifs = true, .fermeCommeAnnuler = true}, qRgb(220, 120, 0))
{
    // Form_KeyDown() and Form_KeyPress() filter keys typed in the list and in Text1, so the form
    // has to see them before those controls do.
    setKeyPreview(true);
    onClick("Command3", [this](int i) { commande(i); });
    // `clicked` comes from the user alone: moving the current row by code, as ChoisitAnnee() does,
    // does not run selection(). The same holds for the check box below, whose setChecked() sends
    // no `clicked`.
    connect(liste(), &QListView::clicked, this, [this](const QModelIndex &) { selection(); });
    connect(ctl<QCheckBox>(u"ChkAnnee"), &QCheckBox::clicked, this, [this] { ListeFilmsAnnee(); });
    onDoubleClick("Image1", [this](int) {
        // Tells the next Form_Activate() to leave the year alone; otherwise coming back from the
        // slideshow would replace the user's choice with the film's first year.
        m_saute = true;
        DiaporamaHommage();
    });
    suit(control(u"Text1"));
}

frmannee::~frmannee()
{
    // m_modele is a member and is destroyed before the base class and its controls, so the view
    // lets go of the model while both still exist.
    liste()->setModel(nullptr);
}

QListView *frmannee::liste() const
{
    return ctl<QListView>(u"DBList1");
}

QString frmannee::AnneeChoisie() const
{
    return Forms::text(control(u"Label3")).trimmed();
}

void frmannee::ChargeBase()
{
    // The assignment below destroys the previous model, so the view is detached from it first.
    liste()->setModel(nullptr);
    m_modele = std::make_unique<RecordsetModel>(
        Base().openRecordset(QStringLiteral("select [lib_] from [annee] order by [lib_]"), Dao::RecordsetType::Snapshot),
        QStringList{QStringLiteral("lib_")});
    // The model loads its rows in portions. All are fetched now because the count in the frame's
    // caption and the search in ChoisitAnnee() both rely on rowCount().
    while (m_modele->canFetchMore())
        m_modele->fetchMore();
    liste()->setModel(m_modele.get());
    Forms::setText(control(u"Frame2"),
                   QStringLiteral("Liste ") + Francais::DesNombre(m_modele->rowCount(), QStringLiteral("année")));
    // The list is fresh again. Form_Activate() reloads it when this flag has been raised.
    MajListeAnnees = false;
}

void frmannee::Form_Load()
{
    ChargeBase();
    auto film = LigneFilm(Base(), TitreEnCours);
    // A film no longer in the base gives an empty year here instead of an error; a later write is
    // what would meet the missing film.
    AnneeInitiale = film->eof() ? QString() : Texte(*film, QStringLiteral("annee"));
    ctl<QLineEdit>(u"Text1")->setMaxLength(4);
    Forms::setText(control(u"Label5"), QString());
    ctl<PictureBox>(u"Image1")->setPicture(Icone(QStringLiteral("annee")));
    habille("SSPanel1");
    const QString option = RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, ReglageListe);
    // An absent value or "0" leaves the box unchecked, and any other text checks it. As
    // setChecked() sends no `clicked`, the film list is refreshed by hand just after.
    ctl<QCheckBox>(u"ChkAnnee")->setChecked(!option.isEmpty() && option != QLatin1String("0"));
    ListeFilmsAnnee();
}

void frmannee::Form_Activate()
{
    if (m_saute) {
        m_saute = false;
    } else {
        if (MajListeAnnees)
            ChargeBase();
        Forms::setText(control(u"Label3"), AnneeInitiale);
        ChoisitAnnee(AnneeInitiale);
        Forms::setText(control(u"Label3"), AnneeInitiale);
    }
    activeCadre();
}

// Moves the highlight only; Label3 and Text1 stay as they are until the caller runs selection().
// The comparison ignores outer blanks. When the year is not in the list, the highlight is removed
// and the result is false.
bool frmannee::ChoisitAnnee(const QString &annee)
{
    for (int r = 0; m_modele && r < m_modele->rowCount(); ++r) {
        const QModelIndex i = m_modele->index(r, 0);
        if (i.data().toString().trimmed() == annee.trimmed()) {
            liste()->setCurrentIndex(i);
            liste()->scrollTo(i);
            return true;
        }
    }
    liste()->setCurrentIndex({});
    return false;
}

void frmannee::selection()
{
    const QModelIndex i = liste()->currentIndex();
    if (!i.isValid())
        return;
    const QString annee = i.data().toString();
    Forms::setText(control(u"Text1"), annee);
    // Must come before ListeFilmsAnnee(), which reads the active year back from this label.
    Forms::setText(control(u"Label3"), annee);
    Forms::setEnabled(control(u"Command3", 1), true);
    Forms::setEnabled(control(u"Command3", 2), true);
    ListeFilmsAnnee();
}

void frmannee::ListeFilmsAnnee()
{
    auto *films = ctl<QComboBox>(u"Combo1");
    // Everything is emptied first, so the early returns below, for an unchecked box or no year,
    // leave no films of the previous year on show.
    films->clear();
    for (const char16_t *n : {u"Label2", u"Label6", u"Label5"})
        Forms::setText(control(n), QString());
    if (!ctl<QCheckBox>(u"ChkAnnee")->isChecked())
        return;
    const QString annee = AnneeChoisie();
    Forms::setText(control(u"Label2"), QStringLiteral("Liste des films de l'année : "));
    Forms::setText(control(u"Label6"), annee);
    QWidget *entete = control(u"Label2");
    // Label6 is placed where Label2 ends. Label2 sizes itself to its text, so that text has to be
    // set before its width is read.
    Forms::setLeft(control(u"Label6"), Forms::left(entete) + Forms::width(entete));
    if (annee.isEmpty())
        return;
    const QStringList titres = FilmsDeLAnnee(Base(), annee);
    films->addItems(titres);
    if (!titres.isEmpty()) {
        films->setCurrentIndex(0);
        Forms::setText(control(u"Label5"), QStringLiteral("%1 film(s)").arg(titres.size()));
    }
}

// Adds the typed year (0), renames the chosen year to the typed one (1) or deletes the typed year
// (2). Adding and deleting work on `t`, from Text1; only the rename uses `c`, the year in Label3.
// Past the two length tests `t` has exactly 4 characters, and a shorter entry is ignored without a
// message.
void frmannee::commande(int index)
{
    ConfigOutils::Sablier sablier;
    const QString t = Forms::text(control(u"Text1")).trimmed();
    const QString c = AnneeChoisie();
    if (t.size() > 4) {
        Dialogues::MsgBox(QStringLiteral(" 4 caractères maximum "), vbExclamation, QStringLiteral(" Nouvelle année"), this);
        return;
    }
    if (t.size() < 4)
        return;
    const bool existe = AnneeExiste(Base(), t);
    // The year to highlight at the end. With a year that already exists, the message is shown and
    // the existing row is then selected.
    QString aChoisir = t;
    if (index == 0) {
        if (existe)
            Dialogues::MsgBox(QStringLiteral(" ' ") + t + QStringLiteral(" '  est déjà dans la liste générale "), vbExclamation,
                              QStringLiteral(" Nouvelle année"), this);
        else if (ecrit([&] { AjouteAnnee(Base(), t); }))
            ChargeBase();
    } else if (index == 1) {
        const QString titre = QStringLiteral(" Modification d'une année");
        if (existe) {
            Dialogues::MsgBox(QStringLiteral(" ' ") + t + QStringLiteral(" '  est déjà dans la liste générale "), vbExclamation,
                              titre, this);
        } else if (!AnneeExiste(Base(), c)) {
            Dialogues::MsgBox(QStringLiteral(" ' ") + t + QStringLiteral(" '  introuvable !!! "), vbExclamation,
                              QStringLiteral(" Modification année"), this);
        } else {
            // With no film on this year there is nothing to confirm and no progress to show, so
            // the rename goes straight ahead.
            const long n = CompteurAnnee(Base(), c);
            if (n > 0) {
                const int r = Dialogues::MsgBox(QStringLiteral(" ' ") + c + QStringLiteral(" ' est référencé dans ")
                                                    + QString::number(n)
                                                    + QStringLiteral(" film(s). Tous les films seront mis à jour."),
                                                vbExclamation | vbOKCancel, titre, this);
                // Leaves before anything is written; the list and the selection stay as they were.
                if (r == Dialogues::vbCancel)
                    return;
                montreProgression(n);
            }
            const bool fait = ecrit([&] { RenommeAnnee(Base(), c, t, [this] { avanceProgression(); }); });
            // Called before the result is tested, so a rename that failed goes through it as well.
            cacheProgression();
            if (fait) {
                // The current film moved with its year: its year as loaded is the new one.
                if (c == AnneeInitiale.trimmed()) {
                    // Take a film of 1998 whose year is renamed to 1999. With AnneeInitiale now
                    // 1999, valide() sees no change left to write, and annule() puts back 1999
                    // rather than a year that is no longer in the list.
                    AnneeInitiale = t;
                    EcritFiche("lannee", t);
                }
                ChargeBase();
            }
        }
    } else {
        const QString titre = QStringLiteral(" Suppression d'une année");
        long n = 0;
        SuppressionAnnee r = SuppressionAnnee::Introuvable;
        // `r` and `n` are captured by reference and filled inside the write: `r` tells how the
        // deletion ended and `n` the number of films shown when the year is still in use.
        if (!ecrit([&] { r = SupprimeAnnee(Base(), t, &n); }))
            return;
        if (r == SuppressionAnnee::Introuvable) {
            Dialogues::MsgBox(QStringLiteral(" ' ") + t + QStringLiteral(" '  introuvable !!! "), vbExclamation, titre, this);
        } else if (r == SuppressionAnnee::Reference) {
            Dialogues::MsgBox(QStringLiteral(" Suppression impossible , ' ") + t + QStringLiteral(" ' est référencé dans ")
                                  + QString::number(n) + QStringLiteral(" film(s) "),
                              vbExclamation, titre, this);
        } else {
            ChargeBase();
            // The deleted year can no longer be selected, so the first year of the reloaded list
            // takes its place, or the empty text when the list is now empty.
            aChoisir = m_modele->rowCount() > 0 ? m_modele->index(0, 0).data().toString() : QString();
            if (aChoisir.isEmpty()) {
                // With no year left, selection() will not run to refresh these texts. Emptying
                // them keeps the deleted year from remaining the chosen one, and valide() then
                // closes without writing.
                Forms::setText(control(u"Label3"), QString());
                Forms::setText(control(u"Text1"), QString());
            }
        }
    }
    liste()->setFocus();
    // After a failed addition or rename the typed year is not in the list: the highlight goes,
    // while Label3 keeps the year chosen before.
    if (ChoisitAnnee(aChoisir))
        selection();
}

void frmannee::Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    if (focusWidget() == liste() && (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter)) {
        // Enter on the list does the work of a click on the highlighted row. The code is set to 0
        // so that the key is spent here and does nothing more.
        keyCode = 0;
        selection();
    } else if (focusWidget() == control(u"Text1") && keyCode == Qt::Key_Backspace) {
        keyCode = 0;
    }
}

void frmannee::Form_KeyPress(int &keyAscii)
{
    if (focusWidget() == control(u"Text1") && (keyAscii < 48 || keyAscii > 59))
        keyAscii = 0;
}

bool frmannee::evenementControle(QObject *watched, QEvent *e)
{
    if (watched == control(u"Text1") && e->type() == QEvent::FocusOut) {
        const QString t = Forms::text(watched);
        if (!t.isEmpty())
            Forms::setText(watched, t.left(1).toUpper() + t.mid(1));
    }
    return false;
}

// Writes the year only when one is chosen and it differs from the film's year as loaded. Otherwise
// the window just closes.
void frmannee::valide()
{
    const QString y = AnneeChoisie();
    if (!y.isEmpty() && y != AnneeInitiale.trimmed()) {
        // A write that fails returns before unload(), so the window stays open with the choice
        // intact, and `lannee` does not receive a year that was not saved.
        if (!ecrit([&] { ValideAnneeFilm(Base(), TitreEnCours, AnneeInitiale, y); }))
            return;
        EcritFiche("lannee", y);
    }
    unload();
}

// Puts the film's year back in `lannee`. Years added, renamed or deleted through commande() are
// already in the base and are not undone.
void frmannee::annule()
{
    EcritFiche("lannee", AnneeInitiale);
}

void frmannee::fermeture()
{
    // Written as "1" or "0", the two forms that Form_Load() tells apart.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, ReglageListe,
                                     ctl<QCheckBox>(u"ChkAnnee")->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmannee::Enregistre()
{
    // Each opening builds a new window that lives until showModal() returns, so its members start
    // afresh and nothing in them carries over to the next opening.
    EnregistreFenetre(QStringLiteral("frmannee"), [] { frmannee().showModal(); });
}
