/*
 * Runs the modal window that lists the borrowers, shows the details and loan history of one of
 * them, and adds, changes or deletes them. A click in the list goes to choisitEmprunteur, which
 * fills the boxes and then the history. The Command3 buttons go through Action, which normalises
 * the typed name and hands it to one method per button. The name box can be edited before a change
 * is saved, so m_nomSelectionne keeps the name last picked in the list. Borrowers and loans are
 * read and written through the shared BaseFilms, and closing the window moves the shared RsFilms
 * back to the film in TitreEnCours.
 */
#include "FrmAdresse.h"

#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Fenetres.h"
#include "HistoriquePrets.h"
#include "Forms.h"
#include "IconesPrets.h"
#include "NewFen.h"
#include "Recordset.h"
#include "RegistreVideotheque.h"
#include "Remplissage.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

using namespace Forms;

namespace Videotheque::prets {

namespace {

// HautPanneau divides the height: the list and the borrower's details lie above 5520, and SSPanel1
// takes the remaining 7020 - 5520 = 1500 below.
constexpr int Largeur = 9450, Hauteur = 7020, HautPanneau = 5520;
constexpr QRgb Sarcelle = qRgb(0, 192, 192), Encre = qRgb(0, 0, 96), Gris = qRgb(192, 192, 192);
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr FontSpec Normal{"MS Sans Serif", 8.25};
constexpr Props Etiquette{.fore = qRgb(0, 0, 0), .align = Align::Right, .container = "Frame3", .style = Style::Transparent};
constexpr Props Boite{.fore = qRgb(0, 0, 192), .back = qRgb(255, 255, 255), .container = "Frame3"};
constexpr Props Bouton{.fore = qRgb(0, 0, 0), .back = Gris};
// Line i of the "Emprunteur" frame starts at Haut0 + i * Ligne, its label 45 lower. The last box,
// i = 7, starts at 300 + 2730 = 3030 and ends at 3360, just inside the frame's height of 3400;
// another line would need a taller frame.
constexpr int BoxX = 1560, BoxW = 3300, LabelW = 1380, Ligne = 390, Haut0 = 300, BoxH = 330;

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, HautPanneau - 450, "Gestion  des  emprunteurs", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = qRgb(75, 112, 167)}},
    {Kind::PictureBox, "Picture2", -1, 480, 540, 3540, 4860, nullptr, {}, {.back = Sarcelle}},
    {Kind::Frame, "Frame2", -1, 120, 60, 3300, 4380, "Liste des emprunteurs", Gras, {.fore = Encre, .back = Sarcelle, .container = "Picture2"}},
    {Kind::ListBox, "DBList1", -1, 120, 300, 3060, 3960, nullptr, Normal, {.fore = qRgb(0, 0, 0), .back = qRgb(255, 255, 255), .container = "Frame2", .tooltip = "Liste générale des emprunteurs"}},
    {Kind::Label, "Label1", -1, 120, 4500, 3300, 300, "Un clic = sélection de l'emprunteur", Normal,
     {.fore = Encre, .container = "Picture2", .style = Style::Transparent}},
    {Kind::PictureBox, "Picture3", -1, 4140, 540, 5220, 3540, nullptr, {}, {.back = Sarcelle}},
    {Kind::Frame, "Frame3", -1, 120, 60, 4980, 3400, "Emprunteur", Gras, {.fore = Encre, .back = Sarcelle, .container = "Picture3"}},
    {Kind::Label, "Label2", 0, 120, Haut0 + 0 * Ligne + 45, LabelW, 270, "Nom, Prénom :", Gras, Etiquette},
    {Kind::Label, "Label2", 1, 120, Haut0 + 1 * Ligne + 45, LabelW, 270, "Adresse 1 :", Gras, Etiquette},
    {Kind::Label, "Label2", 2, 120, Haut0 + 2 * Ligne + 45, LabelW, 270, "Adresse 2 :", Gras, Etiquette},
    {Kind::Label, "Label2", 3, 120, Haut0 + 3 * Ligne + 45, LabelW, 270, "Adresse 3 :", Gras, Etiquette},
    {Kind::Label, "Label2", 4, 120, Haut0 + 4 * Ligne + 45, LabelW, 270, "CP / Ville :", Gras, Etiquette},
    {Kind::Label, "Label2", 5, 120, Haut0 + 5 * Ligne + 45, LabelW, 270, "Tél. Dom :", Gras, Etiquette},
    {Kind::Label, "Label2", 6, 120, Haut0 + 6 * Ligne + 45, LabelW, 270, "Tél. Bureau :", Gras, Etiquette},
    {Kind::Label, "Label2", 7, 120, Haut0 + 7 * Ligne + 45, LabelW, 270, "Portable :", Gras, Etiquette},
    {Kind::TextBox, "Text1", -1, BoxX, Haut0 + 0 * Ligne, BoxW, BoxH, nullptr, Gras, {.fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255), .container = "Frame3"}},
    {Kind::TextBox, "Text2", -1, BoxX, Haut0 + 1 * Ligne, BoxW, BoxH, nullptr, Normal, Boite},
    {Kind::TextBox, "Text3", -1, BoxX, Haut0 + 2 * Ligne, BoxW, BoxH, nullptr, Normal, Boite},
    {Kind::TextBox, "Text4", -1, BoxX, Haut0 + 3 * Ligne, BoxW, BoxH, nullptr, Normal, Boite},
    {Kind::TextBox, "Text5", -1, BoxX, Haut0 + 4 * Ligne, BoxW, BoxH, nullptr, Normal, Boite},
    {Kind::TextBox, "Text6", -1, BoxX, Haut0 + 5 * Ligne, BoxW, BoxH, nullptr, Normal, Boite},
    {Kind::TextBox, "Text7", -1, BoxX, Haut0 + 6 * Ligne, BoxW, BoxH, nullptr, Normal, Boite},
    {Kind::TextBox, "Text8", -1, BoxX, Haut0 + 7 * Ligne, BoxW, BoxH, nullptr, Normal, Boite},
    {Kind::Image, "Image5", -1, 4200, 4170, 480, 480, nullptr, {}, {.style = Style::Stretch}},
    {Kind::Image, "Image1", -1, 4200, 4740, 480, 480, nullptr, {}, {.style = Style::Stretch}},
    {Kind::PictureButton, "Command3", 0, 4800, 4140, 2220, 360, "Nouvel emprunteur", Gras, Bouton},
    {Kind::PictureButton, "Command3", 3, 7140, 4140, 2220, 360, "Mise à blanc des infos", Gras, Bouton},
    {Kind::PictureButton, "Command3", 1, 4800, 4560, 2220, 360, "Modifier l'emprunteur", Gras, Bouton},
    {Kind::PictureButton, "Command3", 2, 7140, 4560, 2220, 360, "Supprimer l'emprunteur", Gras, Bouton},
    {Kind::PictureButton, "Command3", 6, 4800, 4980, 4560, 360, "Supprimer l'historique de l'emprunteur", Gras, Bouton},
    {Kind::Panel3D, "SSPanel1", -1, 0, HautPanneau, Largeur, Hauteur - HautPanneau},
    {Kind::Image, "Image3", -1, 180, 150, 480, 480, nullptr, {}, {.container = "SSPanel1", .style = Style::Stretch}},
    {Kind::Label, "Label3", -1, 780, 150, 1300, 270, nullptr, Gras, {.container = "SSPanel1", .style = Style::Transparent | Style::AutoSize}},
    {Kind::Label, "Label5", -1, 2080, 150, 4000, 270, nullptr, Gras, {.fore = qRgb(0, 0, 160), .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label4", -1, 6900, 150, 2400, 270, nullptr, Normal, {.align = Align::Right, .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::ComboBox, "Combo1", -1, 780, 480, 8520, 330, nullptr, Normal, {.container = "SSPanel1", .style = Style::DropDownList}},
    {Kind::PictureButton, "ButtonEx1", 1, 7980, 960, 1320, 450, "Fermer", Gras,
     {.fore = qRgb(150, 0, 0), .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / ConfigOutils::P), Propres);

// The order is that of the entries of FicheEmprunteur: fiche() reads entry i from box i and
// remplit() writes it back there. Swapping two names would swap the stored fields, and the record
// may not have more entries than there are names here.
const char16_t *const Boites[8] = {u"Text1", u"Text2", u"Text3", u"Text4", u"Text5", u"Text6", u"Text7", u"Text8"};
// The Command3 indexes that activeBoutons switches. Index 3, which blanks the boxes, is not among
// them and so stays usable when the others are off.
constexpr int Actions[] = {0, 1, 2, 6};
const QString TitreNouvel = QStringLiteral(" Nouvel emprunteur");
const QString TitreModification = QStringLiteral(" Modification emprunteur");
const QString TitreSuppression = QStringLiteral(" Suppression emprunteur");
const QString TitreHistorique = QStringLiteral(" Suppression historique");

void signale(const QString &texte, const QString &titre, QWidget *parent)
{
    Dialogues::MsgBox(texte, Dialogues::vbExclamation, titre, parent);
}

// The first letter of a name or an address line is a capital.
void capitale(QLineEdit *boite)
{
    const QString t = boite->text();
    // setText moves the cursor to the end and emits textChanged, so it is called only when the
    // letter really changes.
    if (!t.isEmpty() && t.front().isLower())
        boite->setText(t.front().toUpper() + t.mid(1));
}

} // namespace

FrmAdresse::FrmAdresse() : Form({"frmAdresse", "Gestion des Emprunteurs", Largeur, Hauteur}, Table)
{
    setKeyPreview(true);
    // QLineEdit applies this limit to text set from code as well as to typed text.
    for (const char16_t *b : Boites)
        ctl<QLineEdit>(b)->setMaxLength(30);
    connect(liste(), &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { choisitEmprunteur(item->text()); });
    // After miseABlanc has switched the actions off, typing a name brings back "Nouvel emprunteur"
    // alone; the others wait until a borrower is picked. The signal also fires when code changes
    // the box.
    connect(ctl<QLineEdit>(u"Text1"), &QLineEdit::textChanged, this, [this] { Forms::setEnabled(control(u"Command3", 0), true); });
    onClick("Command3", [this](int i) { Action(i); });
    onClick("ButtonEx1", [this](int) {
        Bruitage(6);
        unload();
    });
    // The capital is put in when the focus leaves one of the two boxes, so it does not disturb
    // typing. The signal covers the whole application, hence the test on the widget left, and
    // having `this` as context ends the connection with the form.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *avant, QWidget *) {
        if (avant == control(u"Text1") || avant == control(u"Text2"))
            capitale(qobject_cast<QLineEdit *>(avant));
    });
}

void FrmAdresse::Affiche()
{
    // The form is a temporary, destroyed at the end of this statement, so showModal has to last
    // until the window is closed.
    FrmAdresse().showModal();
}

QListWidget *FrmAdresse::liste() const
{
    return ctl<QListWidget>(u"DBList1");
}

QComboBox *FrmAdresse::historique() const
{
    return ctl<QComboBox>(u"Combo1");
}

// The texts are returned as typed. The rule on blanks is applied to the name that Action passes
// around, not to this record.
FicheEmprunteur FrmAdresse::fiche() const
{
    FicheEmprunteur f;
    for (std::size_t i = 0; i < f.size(); ++i)
        f[i] = Forms::text(control(Boites[i]));
    return f;
}

void FrmAdresse::remplit(const FicheEmprunteur &fiche)
{
    for (std::size_t i = 0; i < fiche.size(); ++i)
        Forms::setText(control(Boites[i]), fiche[i]);
}

void FrmAdresse::Form_Load()
{
    Editions::Sablier(Editions::SablierActif);
    setCaption(QStringLiteral("Gestion des Emprunteurs"));
    ctl<PictureBox>(u"Image5")->setPicture(IconePret(QStringLiteral("user")));
    ctl<PictureBox>(u"Image1")->setPicture(IconePret(QStringLiteral("users_folder")));
    ctl<PictureBox>(u"Image3")->setPicture(IconePret(QStringLiteral("user")));
    Forms::setText(control(u"Label3"), QString());
    Forms::setText(control(u"Label4"), QString());
    Forms::setText(control(u"Label5"), QString());
    // The list must be filled here, since Form_Activate only selects from it.
    rafraichitListe();
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    Editions::Sablier(Editions::SablierInactif);
}

void FrmAdresse::Form_Activate()
{
    MosaiqueFond(this, ImageRessource(QString::fromLatin1(FondBleuCiel)));
    Editions::Sablier(Editions::SablierActif);
    historique()->clear();
    if (liste()->count() > 0) {
        // setCurrentRow does not emit itemClicked, so choisitEmprunteur is called by hand to fill
        // the boxes. With an empty list neither happens, and the boxes stay as they were.
        liste()->setCurrentRow(0);
        choisitEmprunteur(liste()->item(0)->text());
    }
    liste()->setFocus();
    Editions::Sablier(Editions::SablierInactif);
}

void FrmAdresse::rafraichitListe()
{
    // The text is copied before clear(), which deletes the items.
    const QString courant = liste()->currentItem() ? liste()->currentItem()->text() : QString();
    liste()->clear();
    liste()->addItems(Emprunteurs(*BaseFilms));
    // Selecting a row this way leaves the boxes alone, as only a click loads a borrower. A name
    // that was changed or deleted matches no row, and none is selected here.
    for (int i = 0; i < liste()->count(); ++i)
        if (liste()->item(i)->text() == courant)
            liste()->setCurrentRow(i);
}

void FrmAdresse::choisitEmprunteur(const QString &nom)
{
    // Noted even when the lookup below finds nobody; in that case the boxes, buttons and history
    // keep their state.
    m_nomSelectionne = nom;
    const auto f = LitEmprunteur(*BaseFilms, nom);
    if (!f)
        return;
    // Must come before HistoriqueEmprunteur, which takes the name from Text1 and would otherwise
    // show the previous borrower's loans.
    remplit(*f);
    activeBoutons(true);
    HistoriqueEmprunteur();
}

void FrmAdresse::activeBoutons(bool actifs)
{
    for (int i : Actions)
        Forms::setEnabled(control(u"Command3", i), actifs);
}

void FrmAdresse::HistoriqueEmprunteur()
{
    AfficheHistorique(*this, Forms::text(control(u"Text1")));
}

void FrmAdresse::Action(int bouton)
{
    Editions::Sablier(Editions::SablierActif);
    // One rule for blanks typed around a name: the book and the loans keep it without them,
    // so a borrower keeps his loan rows whatever was typed.
    const QString nom = NomNormalise(Forms::text(control(u"Text1")));
    // Button 3 only blanks the boxes, so it has to work without a name; the other actions need one
    // to find or store a borrower.
    if (bouton != 3 && nom.isEmpty()) {
        // This path returns before the reset at the end, so the hourglass is put back here, ahead
        // of the message.
        Editions::Sablier(Editions::SablierInactif);
        signale(QStringLiteral(" Le nom ne doit pas être vide !!! "), TitreNouvel, this);
        return;
    }
    // The cases are the Command3 indexes from the control table, which has no 4 or 5. A new button
    // needs a case here, and an entry in Actions if it should be switched with the others.
    switch (bouton) {
    case 0: nouveau(nom); break;
    case 1: modifie(nom); break;
    case 2: supprime(nom); break;
    case 3: miseABlanc(); break;
    case 6: effaceHistorique(nom); break;
    default: break;
    }
    Editions::Sablier(Editions::SablierInactif);
}

void FrmAdresse::nouveau(const QString &nom)
{
    if (EmprunteurExiste(*BaseFilms, nom)) {
        signale(QStringLiteral(" ' ") + nom + QStringLiteral(" '  existe déjà dans la liste générale "), TitreNouvel, this);
        return;
    }
    AjouteEmprunteur(*BaseFilms, fiche());
    signale(QStringLiteral(" ' ") + nom + QStringLiteral(" '  est enregistré dans la liste générale "), TitreNouvel, this);
    miseABlanc();
}

void FrmAdresse::modifie(const QString &nom)
{
    // The borrower to change is the one picked in the list, while `nom` is what the box holds now:
    // picking "Durand" and typing "Durant" renames the first to the second. A change of letter
    // case alone, "durand" to "Durand", skips the test for a name already taken.
    const QString ancien = NomNormalise(m_nomSelectionne);
    if (!EmprunteurExiste(*BaseFilms, ancien))
        return;
    // Two borrowers never share a name: another borrower's name is refused, as for a new one.
    if (ancien.compare(nom, Qt::CaseInsensitive) != 0 && EmprunteurExiste(*BaseFilms, nom)) {
        signale(QStringLiteral(" ' ") + nom + QStringLiteral(" '  existe déjà dans la liste générale "), TitreModification,
                this);
        return;
    }
    if (ModifieEmprunteur(*BaseFilms, ancien, fiche()) == ResultatModification::Inconnu)
        return;
    // A second change in a row starts from the new name; with the old one kept, the lookup at the
    // top would search for a name that was just replaced.
    m_nomSelectionne = nom;
    signale(QStringLiteral(" Modifications effectuées "), TitreModification, this);
    rafraichitListe();
}

void FrmAdresse::supprime(const QString &nom)
{
    // Loans are tested before the list, so a name with films still out is refused for that reason
    // even if it is not in the list. The name comes from the box, not from the selected row.
    if (!PretsOuverts(*BaseFilms, nom).empty()) {
        signale(QStringLiteral(" L'emprunteur a encore des films en prêt. Suppression impossible !!! "), TitreSuppression, this);
        return;
    }
    if (!EmprunteurExiste(*BaseFilms, nom)) {
        signale(QStringLiteral(" '") + nom + QStringLiteral("' n'est pas dans la liste générale "), TitreSuppression, this);
        return;
    }
    // The message appears only if the deletion reports success; the list is reloaded either way.
    if (SupprimeEmprunteur(*BaseFilms, nom))
        signale(QStringLiteral(" Suppression de '") + nom + QStringLiteral("' effectuée "), TitreSuppression, this);
    rafraichitListe();
}

// m_nomSelectionne is not reset. The change button is off from here until choisitEmprunteur has
// noted another name, so the old one is not used meanwhile.
void FrmAdresse::miseABlanc()
{
    for (const char16_t *b : Boites)
        Forms::setText(control(b), QString());
    Forms::setText(control(u"Label4"), QString());
    historique()->clear();
    // Has to follow the emptying of the boxes: clearing a filled Text1 emits textChanged, which
    // would switch button 0 on again.
    activeBoutons(false);
    control(u"Text1")->setFocus();
    // nouveau relies on this reload to show the borrower it has just added.
    rafraichitListe();
}

// Clears the history on screen along with the stored one; the borrower's boxes are not touched.
void FrmAdresse::effaceHistorique(const QString &nom)
{
    historique()->clear();
    Forms::setText(control(u"Label3"), QString());
    Forms::setText(control(u"Label4"), QString());
    Forms::setText(control(u"Label5"), QString());
    EffaceHistorique(*BaseFilms, nom);
    signale(QStringLiteral(" Suppression de l'historique effectuée "), TitreHistorique, this);
    rafraichitListe();
}

// Enter leads from Text1 to Text2 and from there to "Nouvel emprunteur", provided that button is
// enabled. The button only receives the focus and is not pressed. With the focus elsewhere the key
// is left unchanged.
void FrmAdresse::Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter)
        return;
    if (focusWidget() == control(u"Text1")) {
        keyCode = 0;
        control(u"Text2")->setFocus();
    } else if (focusWidget() == control(u"Text2")) {
        keyCode = 0;
        if (control(u"Command3", 0)->isEnabled())
            control(u"Command3", 0)->setFocus();
    }
}

void FrmAdresse::Form_KeyPress(int &keyAscii)
{
    QWidget *focus = focusWidget();
    // While the box holds nothing but blanks, a typed "d" becomes "D". Text that arrives another
    // way, by pasting for instance, gets its capital from `capitale` when the focus leaves.
    // Without a focused widget both comparisons fail and no text is read.
    if ((focus == control(u"Text1") || focus == control(u"Text2")) && Forms::text(focus).trimmed().isEmpty())
        keyAscii = QChar(keyAscii).toUpper().unicode();
}

void FrmAdresse::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    if (RsFilms && !TitreEnCours.isEmpty()) {
        try {
            // The key is a title, so the `titre` index must be set before the seek. Unlike
            // GardeFilmCourant, this does not bring back the index that was in use before.
            RsFilms->setIndex(QStringLiteral("titre"));
            RsFilms->seek(QStringLiteral("="), {TitreEnCours});
        } catch (const cv::Error &) {
            // The main window seeks its current film again when it is activated.
        }
    }
    // Stands outside the try block, so the position is saved even when the seek throws a
    // cv::Error.
    RegistreVideotheque::SauvePosition(this);
}

} // namespace Videotheque::prets
