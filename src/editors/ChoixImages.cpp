/*
 * Lets the user choose a film's poster and two photos from the picture folder, and import, rename,
 * repair or delete the files there. Selecting a name in the list leads through clicListe to the
 * small preview; a double click, the selection button or a drag of the preview onto a tab puts
 * that name in the slot of the current tab. The slots live in m_images, a working copy that
 * Form_Load fills and valide writes back, either to the film or to the labels of the new-film
 * window. FormeAppelante decides between the two. File operations take effect at once and also
 * correct the names held in the slots.
 */
#include "ChoixImages.h"

#include "Basic.h"
#include "Bruitage.h"
#include "Dialogues.h"
#include "EtatEditeurs.h"
#include "EtatImagesMusique.h"
#include "Fenetres.h"
#include "Fiche.h"
#include "FicheCourante.h"
#include "FichiersFilm.h"
#include "Form2Etat.h"
#include "Francais.h"
#include "Images.h"
#include "OutilsFenetresFichiers.h"
#include "PopupMenu.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QMouseEvent>
#include <QStyle>
#include <QMimeData>
#include <QTabBar>

using namespace Forms;
using namespace Videotheque;
using namespace Videotheque::editeurs;
using enum Dialogues::Style;

namespace {

constexpr int Largeur = 640, Hauteur = 540;
// The division is an integer one and would give 0 for a P above 100, hence the floor of one pixel.
// A P of 15 would give 6.
constexpr int Marge = 100 / P > 0 ? 100 / P : 1; // 100 twips, in pixels
constexpr QRgb Bleu = qRgb(0, 0, 192);
// Marks a drag that began on this window's preview. Drops are accepted on the presence of this
// format alone and the data is not read.
const char *const MimeApercu = "application/x-cinaria-apercu";
// "l x H :" of a picture that did not load.
const QString TailleInconnue = QStringLiteral("? x ?");
// The three captions follow the indexes 0 to 2 shared by Onglet, image1, pic1, PicButtn1 and the
// first entries of m_images. Their order must stay the same in all of them.
const char *const Onglets = "  Affiche  |  Photo n°1  |  Photo n°2  ";

const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 26 * P, 466 * P, "Affiches  et  photos", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = DebutBarre}},
    {Kind::Label, "Label1", -1, 40 * P, 38 * P, 200 * P, 18 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = Bleu, .align = Align::Center, .style = Style::Transparent}},
    {Kind::ListBox, "List1", -1, 40 * P, 58 * P, 200 * P, 252 * P, nullptr, {"MS Sans Serif", 8.25}},
    {Kind::Image, "Image4", -1, 40 * P, 318 * P, 111 * P, 113 * P, nullptr, {},
     {.back = qRgb(255, 255, 255), .style = Style::Border}},
    {Kind::Image, "pic2", -1, 0, 0, 111 * P, 113 * P, nullptr, {}, {.visible = false, .container = "Image4", .style = Style::Stretch}},
    {Kind::PictureButton, "Command1", -1, 160 * P, 322 * P, 80 * P, 48 * P, "Importer", {"MS Sans Serif", 8.25, true},
     {.tooltip = "Importer des images"}},
    {Kind::PictureButton, "Command2", -1, 160 * P, 378 * P, 80 * P, 48 * P, "Sélection", {"MS Sans Serif", 8.25, true},
     {.tooltip = "Sélectionner l'image"}},
    {Kind::Frame, "SSFrame2", -1, 40 * P, 436 * P, 200 * P, 36 * P, "Nom du fichier", {"MS Sans Serif", 8.25, true}},
    {Kind::Label, "Label3", -1, 6 * P, 16 * P, 188 * P, 16 * P, nullptr, {"MS Sans Serif", 8.25},
     {.fore = qRgb(192, 0, 0), .container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Label, "Label2", -1, 40 * P, 476 * P, 40 * P, 16 * P, "l x H :", {"MS Sans Serif", 8.25},
     {.style = Style::Transparent}},
    {Kind::Label, "PicHL", -1, 82 * P, 476 * P, 100 * P, 16 * P, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = Bleu, .align = Align::Center, .style = Style::Transparent}},
    {Kind::Label, "Label5", -1, 186 * P, 476 * P, 50 * P, 16 * P, "pixels", {"MS Sans Serif", 8.25},
     {.style = Style::Transparent}},

    {Kind::TabStrip, "SSTab1", -1, 256 * P, 38 * P, 370 * P, 24 * P, Onglets, {"MS Sans Serif", 8.25, true}},
    {Kind::PictureBox, "Onglet", 0, 256 * P, 62 * P, 370 * P, 426 * P, nullptr, {}, {.style = Style::Border}},
    {Kind::PictureBox, "Onglet", 1, 256 * P, 62 * P, 370 * P, 426 * P, nullptr, {}, {.visible = false, .style = Style::Border}},
    {Kind::PictureBox, "Onglet", 2, 256 * P, 62 * P, 370 * P, 426 * P, nullptr, {}, {.visible = false, .style = Style::Border}},
    {Kind::Image, "image1", 0, 56 * P, 14 * P, 257 * P, 343 * P, nullptr, {}, {.back = qRgb(255, 255, 255), .container = "Onglet", .style = Style::Border, .containerIndex = 0}},
    {Kind::Image, "image1", 1, 56 * P, 14 * P, 257 * P, 343 * P, nullptr, {}, {.back = qRgb(255, 255, 255), .container = "Onglet", .style = Style::Border, .containerIndex = 1}},
    {Kind::Image, "image1", 2, 56 * P, 14 * P, 257 * P, 343 * P, nullptr, {}, {.back = qRgb(255, 255, 255), .container = "Onglet", .style = Style::Border, .containerIndex = 2}},
    {Kind::Image, "pic1", 0, 0, 0, 257 * P, 343 * P, nullptr, {}, {.visible = false, .container = "image1", .style = Style::Stretch, .containerIndex = 0}},
    {Kind::Image, "pic1", 1, 0, 0, 257 * P, 343 * P, nullptr, {}, {.visible = false, .container = "image1", .style = Style::Stretch, .containerIndex = 1}},
    {Kind::Image, "pic1", 2, 0, 0, 257 * P, 343 * P, nullptr, {}, {.visible = false, .container = "image1", .style = Style::Stretch, .containerIndex = 2}},
    {Kind::PictureButton, "PicButtn1", 0, 120 * P, 372 * P, 130 * P, 30 * P, "Pas d'affiche", {"MS Sans Serif", 8.25, true},
     {.fore = RougeBouton, .container = "Onglet", .tooltip = "Annule l'affiche en cours", .containerIndex = 0}},
    {Kind::PictureButton, "PicButtn1", 1, 120 * P, 372 * P, 130 * P, 30 * P, "Pas de photo", {"MS Sans Serif", 8.25, true},
     {.fore = RougeBouton, .container = "Onglet", .tooltip = "Annule la photo en cours", .containerIndex = 1}},
    {Kind::PictureButton, "PicButtn1", 2, 120 * P, 372 * P, 130 * P, 30 * P, "Pas de photo", {"MS Sans Serif", 8.25, true},
     {.fore = RougeBouton, .container = "Onglet", .tooltip = "Annule la photo en cours", .containerIndex = 2}},

    {Kind::Panel3D, "SSPanel2", -1, 170 * P, 200 * P, 300 * P, 112 * P, nullptr, {}, {.visible = false}},
    {Kind::Frame, "SSFrame1", -1, 10 * P, 8 * P, 280 * P, 52 * P, "Nom du fichier", {"MS Sans Serif", 8.25, true},
     {.container = "SSPanel2"}},
    {Kind::TextBox, "Text1", -1, 10 * P, 20 * P, 260 * P, 24 * P, nullptr, {"MS Sans Serif", 8.25}, {.container = "SSFrame1"}},
    {Kind::PictureButton, "Command3", -1, 40 * P, 70 * P, 105 * P, 30 * P, "Renommer", {"MS Sans Serif", 8.25, true},
     {.fore = RougeBouton, .container = "SSPanel2", .tooltip = "renommer le fichier"}},
    {Kind::PictureButton, "Command4", -1, 155 * P, 70 * P, 105 * P, 30 * P, "Annuler", {"MS Sans Serif", 8.25, true},
     {.fore = RougeBouton, .container = "SSPanel2", .tooltip = "Annuler"}},

    {Kind::Panel3D, "SSPanel1", -1, 0, (Hauteur - 44) * P, Largeur * P, 44 * P},
    {Kind::PictureButton, "ButtonEx1", 0, (Largeur - 230) * P, 7 * P, 105 * P, 30 * P, "Valider", {"MS Sans Serif", 8.25, true},
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Valide les affiches et photos"}},
    {Kind::PictureButton, "ButtonEx1", 1, (Largeur - 115) * P, 7 * P, 105 * P, 30 * P, "Annuler", {"MS Sans Serif", 8.25, true},
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
};
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur), Propres);

} // namespace

VisuAff::VisuAff()
    : CadreEditeur({"VisuAff", "Affiche et photos du film", Largeur * P, Hauteur * P}, Table,
                   Variantes{.sablier = true, .boutonsInactifs = true, .fermeCommeAnnuler = true}, qRgb(120, 170, 230))
{
    auto *l = liste();
    connect(l, &QListWidget::currentRowChanged, this, [this](int) { clicListe(); });
    connect(l, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *) { doubleClicListe(); });
    connect(ctl<QTabBar>(u"SSTab1"), &QTabBar::currentChanged, this, [this](int i) { changeOnglet(i); });
    // textEdited is emitted for the user's typing and not for setText, so filling the box in
    // ouvreRenommage leaves the rename button disabled until the name is really edited.
    connect(ctl<QLineEdit>(u"Text1"), &QLineEdit::textEdited, this,
            [this] { Forms::setEnabled(control(u"Command3"), true); });
    onClick("Command1", [this](int) { importe(); });
    onClick("Command2", [this](int) { SelectionneImage(); });
    onClick("Command3", [this](int) { renomme(); });
    onClick("Command4", [this](int) { fermeRenommage(); });
    onClick("PicButtn1", [this](int i) { videEmplacement(i); });
    suit(l);
    // Mouse events of a list reach its viewport and key events reach the list itself, so both are
    // followed.
    suit(l->viewport());
    suit(control(u"Text1"));
    suit(control(u"pic2"));
    for (int i = 0; i < 3; ++i) {
        // pic1 lies over image1 once a picture is shown and is hidden otherwise, so both have to
        // accept the drop.
        for (QWidget *cible : {control(u"image1", i), control(u"pic1", i)}) {
            cible->setAcceptDrops(true);
            suit(cible);
        }
    }
    ctl<PictureButton>(u"Command1")->setPicture(PopupMenu::Picture(21).pixmap(20, 20));
    ctl<PictureButton>(u"Command2")->setPicture(
        QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(20, 20));
}

QListWidget *VisuAff::liste() const
{
    return ctl<QListWidget>(u"List1");
}

int VisuAff::onglet() const
{
    return ctl<QTabBar>(u"SSTab1")->currentIndex();
}

// A name of the folder whatever its letter case, as the films store it.
QString VisuAff::chemin(const QString &nom) const
{
    // An empty name gives the path of the folder itself, which AfficheImg takes as no picture. A
    // name that is not found still gives a full path, so that AfficheImg can show it in its
    // message.
    const QString trouve = nom.trimmed().isEmpty() ? QString() : Basic::TrouveFichier(RepImages, nom);
    return trouve.isEmpty() ? QDir(RepImages).filePath(nom) : trouve;
}

void VisuAff::Form_Load()
{
    // The list comes first because ChoisitNom and changeOnglet, further down, look for the slot's
    // name in it.
    ChargeListeImages();
    setCaption(QStringLiteral("Affiche et photos du film"));
    QWidget *panneau = control(u"SSPanel2");
    Forms::setLeft(panneau, (Largeur * P - Forms::width(panneau)) / 2);
    habille("SSPanel1");
    Forms::setLeft(control(u"Label1"), Forms::left(liste()));
    Forms::setWidth(control(u"Label1"), Forms::width(liste()));

    // The slots are worked on apart and written back only by "Valider", so the main window's
    // film keeps its pictures while the chooser is open, whatever window comes in front.
    if (FormeAppelante == PourNouveauFilm) {
        Form *saisie = FenetreOuverte("Newmov");
        // Four names are carried although only three have a tab; valide hands all four back.
        for (int i = 0; i < 4; ++i)
            m_images[std::size_t(i)] = saisie ? Forms::text(saisie->controlIfAny("Limg1", i)) : QString();
        NumImage = 0;
    } else {
        m_images = FichiersImages;
    }
    // The starting state is kept aside for valide, which compares it with m_images to work out the
    // change code.
    FichiersImagesInitiaux = m_images;
    // NumImage is brought into the range of the tabs: 3 becomes 2 and -1 becomes 0.
    const int premier = qBound(0, int(NumImage), 2);
    ChoisitNom(m_images[std::size_t(premier)]);
    auto *tabs = ctl<QTabBar>(u"SSTab1");
    // QTabBar emits currentChanged only when the index really changes. A window that opens on tab
    // 0 would get no signal for tab 0, so changeOnglet is called directly in that case.
    if (tabs->currentIndex() != premier)
        tabs->setCurrentIndex(premier);
    else
        changeOnglet(premier);
}

void VisuAff::Form_Activate()
{
    Forms::setText(control(u"Label1"), QStringLiteral("%1 images disponibles").arg(m_nombreImages));
    activeCadre();
    // With the rename panel open, the focus stays in its text box when the window becomes active
    // again.
    if (!Forms::isVisible(control(u"SSPanel2")))
        liste()->setFocus();
}

void VisuAff::ChargeListeImages()
{
    ConfigOutils::Sablier sablier;
    const QStringList noms = FichiersDuDossier(RepImages, {QStringLiteral("*.jpg"), QStringLiteral("*.gif"), QStringLiteral("*.bmp")});
    auto *l = liste();
    // Clearing and filling would otherwise emit currentRowChanged and start a preview in the
    // middle of the refill. The selection is lost without notice, so the callers choose a row
    // again afterwards.
    const QSignalBlocker bloque(l);
    l->clear();
    l->addItems(noms);
    m_nombreImages = noms.size();
    Forms::setText(control(u"Label1"), QStringLiteral("%1 images disponibles").arg(m_nombreImages));
}

// Selects the row whose name matches whatever its letter case, and shows its preview. An empty or
// unlisted name returns false and leaves the selection as it is.
bool VisuAff::ChoisitNom(const QString &nom)
{
    auto *l = liste();
    for (int i = 0; i < l->count() && !nom.isEmpty(); ++i) {
        if (l->item(i)->text().compare(nom, Qt::CaseInsensitive) == 0) {
            // setCurrentRow emits nothing for the row already current, so the preview is refreshed
            // by hand there.
            if (l->currentRow() == i)
                clicListe();
            else
                l->setCurrentRow(i);
            return true;
        }
    }
    return false;
}

// The row of that name selected and named, without a preview of its own: the one asked for
// is under way. A click on the list may be the reason of it, and the list's handling of that
// press, not over yet, would select the row then under the pointer: the row is selected again
// once it is.
void VisuAff::montreLigne(const QString &nom)
{
    auto *l = liste();
    const auto choisit = [l, nom] {
        // The lambda keeps the name and searches again at each call, since a row number or an item
        // pointer might no longer hold when the delayed call runs. Qt::MatchFixedString ignores
        // letter case.
        const QList<QListWidgetItem *> trouves = l->findItems(nom, Qt::MatchFixedString);
        if (trouves.isEmpty())
            return;
        // Without the blocker the new current row would call clicListe, which would start
        // AfficheImgReduite again from within itself.
        const QSignalBlocker bloque(l);
        l->setCurrentItem(trouves.first(), QItemSelectionModel::ClearAndSelect);
    };
    choisit();
    // A delay of 0 runs the lambda once control is back in the event loop, after the press has
    // been handled. With l as context, the call is dropped if the list is destroyed first.
    QTimer::singleShot(0, l, choisit);
    Forms::setText(control(u"Label3"), nom);
    control(u"Label3")->setToolTip(nom);
}

void VisuAff::clicListe()
{
    QListWidgetItem *item = liste()->currentItem();
    if (!item)
        return;
    const QString nom = item->text();
    Forms::setText(control(u"Label3"), nom);
    control(u"Label3")->setToolTip(nom);
    // AfficheImgReduite takes the path by reference and may replace it with the placeholder's, so
    // it gets a local variable.
    QString c = chemin(nom);
    AfficheImgReduite(c);
}

void VisuAff::doubleClicListe()
{
    clicListe();
    SelectionneImage();
}

void VisuAff::SelectionneImage()
{
    QListWidgetItem *item = liste()->currentItem();
    if (!item)
        return;
    // Only the tab and m_images change here; the film itself is written by valide.
    AfficheImg(chemin(item->text()));
    m_images[std::size_t(onglet())] = item->text();
}

// Shows a file in the large frame of the current tab. The target comes from onglet(), so a caller
// that wants another slot must switch the tab first.
void VisuAff::AfficheImg(const QString &chemin)
{
    const int i = onglet();
    auto *image = ctl<PictureBox>(u"pic1", i);
    // This is the empty slot: chemin turned an empty name into the folder, and the frame is simply
    // emptied without a message.
    if (QFileInfo(chemin).fileName().isEmpty() || QFileInfo(chemin).isDir()) {
        image->hide();
        return;
    }
    if (!QFileInfo::exists(chemin)) {
        Dialogues::MsgBox(QStringLiteral("Fichier image introuvable !!!"), vbInformation, chemin, this);
        return;
    }
    ConfigOutils::Sablier sablier;
    const QImage img = LitImageFichier(chemin, control(u"image1", i), Marge).image;
    if (img.isNull()) {
        // A file that does not decode leaves an empty frame rather than the last picture.
        image->setPicture({});
        image->hide();
        return;
    }
    PlaceImage(image, control(u"image1", i), img, Marge);
}

// Shows the small preview and, when the file does not decode, offers to repair it, then to delete
// it. Each refusal or failed step returns with the preview hidden and the size unknown. A repair,
// or a deletion attempt that finds no other film using the file, goes on to a second reading at
// the end.
void VisuAff::AfficheImgReduite(QString &chemin)
{
    auto *apercu = ctl<PictureBox>(u"pic2");
    Images::Image img;
    {
        // The inner block ends the Sablier object before any of the message boxes below can open.
        ConfigOutils::Sablier sablier;
        apercu->hide();
        img = LitImageFichier(chemin, control(u"Image4"), Marge);
    }
    if (!img.lue()) {
        // The picture shown before is gone: its size is no longer the one shown.
        Forms::setText(control(u"PicHL"), TailleInconnue);
        const int r = Dialogues::MsgBox(QStringLiteral("Erreur au chargement de l'image :\r\n") + chemin + Raison(img.defaut)
                                            + QStringLiteral("\r\n\r\nVoulez-vous que le logiciel essaye de réparer ou convertir cette image ?"),
                                        vbYesNo | vbExclamation, QStringLiteral("Erreur"), this);
        const QString attention =
            QStringLiteral("Attention cette image n'est pas exploitable et peut entraîner un dysfonctionnement du logiciel.");
        if (r != Dialogues::vbYes) {
            Dialogues::MsgBox(attention, vbCritical, QStringLiteral("Erreur"), this);
            return;
        }
        // Starts with the fault of the first reading, so the messages below have a reason to give
        // even if VerifieImage leaves it untouched.
        QString reste = img.defaut;
        if (VerifieImage(chemin, &reste) == ImageLisible) {
            Dialogues::MsgBox(QStringLiteral("Opération achevée avec succès."), vbInformation,
                              QStringLiteral("Conversion/Réparation"), this);
        } else {
            // A picture that some reader here decodes, or one of a format known but not read
            // here, is never offered for deletion.
            if (!Images::Lit(chemin).supprimable()) {
                Dialogues::MsgBox(QStringLiteral("Réparation ou conversion impossible.\r\n\r\n") + chemin + Raison(reste),
                                  vbCritical, QStringLiteral("Erreur"), this);
                return;
            }
            // vbDefaultButton2 makes "No" the default answer, so pressing Enter by reflex deletes
            // nothing.
            if (Dialogues::QuestionSuppression(QStringLiteral("Réparation ou conversion impossible. Format de fichier incompatible.\r\n\r\n")
                                      + chemin + Raison(reste) + QStringLiteral("\r\n\r\nVoulez-vous supprimer cette image ?"),
                                  vbYesNo | vbCritical | vbDefaultButton2, QStringLiteral("Erreur"), this)
                != Dialogues::vbYes) {
                Dialogues::MsgBox(attention, vbCritical, QStringLiteral("Erreur"), this);
                return;
            }
            const QString nom = QFileInfo(chemin).fileName();
            QString autre;
            const auto fait = SupprimeFichierFilms(Base(), GenreFichier::Image, RepImages, nom,
                                                   FormeAppelante == PourFiche ? TitreEnCours : QString(), &autre);
            if (fait == ResultatFichier::Utilise) {
                Dialogues::MsgBox(QStringLiteral("Le fichier '%1' est utilisé par le film '%2' : il n'est pas supprimé.")
                                      .arg(nom, autre),
                                  vbInformation, nom, this);
                return;
            }
            if (fait == ResultatFichier::Fait) {
                // The name is removed from the starting state as well as from the working slots,
                // so that neither side of the comparison in valide still holds the deleted file.
                for (QString *s : {&m_images[0], &m_images[1], &m_images[2], &FichiersImagesInitiaux[0],
                                   &FichiersImagesInitiaux[1], &FichiersImagesInitiaux[2]})
                    if (s->compare(nom, Qt::CaseInsensitive) == 0)
                        *s = QString();
            }
            ChargeListeImages();
            // The parameter hides the method of the same name, hence this->. From here on the path
            // is the placeholder's, and the reading below shows it in place of the file.
            chemin = this->chemin(AfficheVide);
            liste()->setFocus();
            const int i = NomLePlusProche(listeNoms(), AfficheVide);
            // montreLigne and not ChoisitNom, because the latter would ask for a preview of its
            // own while this one is still being made.
            if (i >= 0)
                montreLigne(liste()->item(i)->text());
        }
        // Second reading, of the repaired file or of the placeholder. If it fails too, the method
        // stops without another question, which keeps it from looping.
        img = LitImageFichier(chemin, control(u"Image4"), Marge);
        if (!img.lue())
            return;
    }
    // The size shown is that of the picture in its file, not that of the image placed in the
    // preview.
    Forms::setText(control(u"PicHL"), QStringLiteral("%1 x %2").arg(img.naturelle.width()).arg(img.naturelle.height()));
    PlaceImage(apercu, control(u"Image4"), img.image, Marge);
}

// The names are in row order, so an index found in this list by NomLePlusProche can be used
// directly as a row.
QStringList VisuAff::listeNoms() const
{
    QStringList noms;
    for (int i = 0; i < liste()->count(); ++i)
        noms << liste()->item(i)->text();
    return noms;
}

// Shows the page of tab i and redraws it from m_images. Tab i must already be the current one, as
// AfficheImg draws in onglet(). The list selection follows the slot's name, and an empty slot
// leaves it where it was.
void VisuAff::changeOnglet(int i)
{
    ConfigOutils::Sablier sablier;
    for (int n = 0; n < 3; ++n)
        Forms::setVisible(control(u"Onglet", n), n == i);
    const QString nom = m_images[std::size_t(i)];
    if (!nom.trimmed().isEmpty()) {
        AfficheImg(chemin(nom));
        ChoisitNom(nom);
    } else {
        ctl<PictureBox>(u"pic1", i)->hide();
    }
}

void VisuAff::videEmplacement(int i)
{
    ctl<PictureBox>(u"pic1", i)->hide();
    m_images[std::size_t(i)].clear();
    // This call works on the whole array and may change other slots than i. Going back to the
    // first tab redraws that one, and the others are drawn from m_images when they are next
    // opened.
    ResserreImages(m_images);
    auto *tabs = ctl<QTabBar>(u"SSTab1");
    if (tabs->currentIndex() != 0)
        tabs->setCurrentIndex(0);
    else
        changeOnglet(0);
}

void VisuAff::ouvreRenommage()
{
    QListWidgetItem *item = liste()->currentItem();
    if (!item)
        return;
    auto *texte = ctl<QLineEdit>(u"Text1");
    texte->setText(item->text());
    // The list is locked while the panel is open, so the selected row stays the file being
    // renamed. fermeRenommage and renomme unlock it.
    liste()->setEnabled(false);
    Forms::setEnabled(control(u"Command3"), false);
    // renomme works from this saved name, since the text box will hold the new one.
    m_ancienNom = item->text();
    Forms::setVisible(control(u"SSPanel2"), true);
    control(u"SSPanel2")->raise();
    texte->selectAll();
    texte->setFocus();
}

void VisuAff::fermeRenommage()
{
    Forms::setVisible(control(u"SSPanel2"), false);
    liste()->setEnabled(true);
    liste()->setFocus();
}

void VisuAff::renomme()
{
    auto *texte = ctl<QLineEdit>(u"Text1");
    const QString nouveau = texte->text().trimmed();
    const QString ancien = m_ancienNom;
    // Starts as a failure, so an action that does not set it ends in the default branch and not in
    // the success path.
    ResultatFichier r = ResultatFichier::Echec;
    if (!ecrit([&] { r = RenommeFichierFilms(Base(), GenreFichier::Image, RepImages, ancien, nouveau); }))
        return;
    switch (r) {
    case ResultatFichier::Extension:
        Dialogues::MsgBox(QStringLiteral("Vérifiez l'extension du fichier !!!"), vbInformation,
                          QStringLiteral("Extension : "), this);
        // The panel stays open with the typed name, ready to be corrected.
        texte->setFocus();
        return;
    case ResultatFichier::NomInvalide:
        Dialogues::MsgBox(QStringLiteral("Le nom du fichier ne doit contenir ni dossier ni caractère spécial !!!"),
                          vbInformation, nouveau, this);
        texte->setFocus();
        return;
    case ResultatFichier::Existe:
        Dialogues::MsgBox(QStringLiteral("Ce fichier existe déjà !!!"), vbInformation, nouveau, this);
        texte->setFocus();
        liste()->setEnabled(true);
        liste()->setFocus();
        return;
    case ResultatFichier::Fait:
        break;
    default:
        Dialogues::MsgBox(QStringLiteral("Le fichier '%1' n'a pas pu être renommé.").arg(ancien), vbExclamation, ancien,
                          this);
        texte->setFocus();
        return;
    }
    Forms::setVisible(control(u"SSPanel2"), false);
    Dialogues::MsgBox(QStringLiteral("Fichier '%1' renommé en '%2'").arg(ancien, nouveau), vbInformation, ancien, this);
    {
        ConfigOutils::Sablier sablier;
        // Lets the hidden panel disappear from the screen before the folder is read. The list is
        // still disabled at this point, so a waiting click cannot change its selection.
        QApplication::processEvents();
        ChargeListeImages();
        // The films naming the old file now name the new one: so do the slots.
        for (QString *s : {&m_images[0], &m_images[1], &m_images[2], &FichiersImagesInitiaux[0],
                           &FichiersImagesInitiaux[1], &FichiersImagesInitiaux[2]})
            if (s->compare(ancien, Qt::CaseInsensitive) == 0)
                *s = nouveau;
        // FichiersImages is the film's own array, apart from the working copy. It has to follow
        // even if the user then cancels, because the file on disk already has its new name.
        if (FormeAppelante == PourFiche)
            for (QString &s : FichiersImages)
                if (s.compare(ancien, Qt::CaseInsensitive) == 0)
                    s = nouveau;
        ChoisitNom(nouveau);
    }
    // If the current slot named the old file, it was changed just above and its picture is read
    // again under the new path. Renaming a.jpg to b.jpg with A.JPG in the slot leads here too, as
    // the replacement ignores letter case.
    if (m_images[std::size_t(onglet())] == nouveau)
        AfficheImg(chemin(nouveau));
    liste()->setEnabled(true);
    liste()->setFocus();
}

void VisuAff::supprime()
{
    QListWidgetItem *item = liste()->currentItem();
    if (!item)
        return;
    const QString nom = item->text();
    // The default picture is refused before anything is touched, since emptied poster slots fall
    // back on a placeholder file.
    if (EstImageParDefaut(nom)) {
        Dialogues::MsgBox(QStringLiteral("Suppression du fichier interdite !!!"), vbInformation, nom, this);
        return;
    }
    const long avant = m_nombreImages;
    QString autre;
    ResultatFichier r = ResultatFichier::Echec;
    // The action may set both r and autre, the latter being the film named in the refusal message.
    // When ecrit returns false, nothing below runs and the list and slots stay as they were.
    if (!ecrit([&] {
            r = SupprimeFichierFilms(Base(), GenreFichier::Image, RepImages, nom,
                                     FormeAppelante == PourFiche ? TitreEnCours : QString(), &autre);
        }))
        return;
    if (r == ResultatFichier::Utilise) {
        Dialogues::MsgBox(QStringLiteral("Le fichier '%1' est utilisé par le film '%2' : il n'est pas supprimé.").arg(nom, autre),
                          vbInformation, nom, this);
        return;
    }
    if (r == ResultatFichier::Fait) {
        // The current film no longer names the file (its poster is the placeholder again).
        for (std::size_t i = 0; i < 3; ++i) {
            // Both arrays get the same replacement, so the deletion does not show up as a user's
            // change when valide compares them. Slot 0 takes the placeholder and slots 1 and 2
            // become empty.
            for (auto *slots : {&m_images, &FichiersImagesInitiaux})
                if ((*slots)[i].compare(nom, Qt::CaseInsensitive) == 0)
                    (*slots)[i] = i == 0 ? AfficheVide : QString();
            if (FormeAppelante == PourFiche && FichiersImages[i].compare(nom, Qt::CaseInsensitive) == 0)
                FichiersImages[i] = i == 0 ? AfficheVide : QString();
        }
        if (FormeAppelante == PourFiche)
            ImagesModifiees = true;
        changeOnglet(onglet());
    }
    ChargeListeImages();
    Forms::setText(control(u"Label1"), QStringLiteral("Liste ")
                                           + Francais::DesNombre(m_nombreImages, QStringLiteral("affiche disponible"),
                                                                 QStringLiteral("affiches disponibles")));
    // The count tells whether a file really left the folder. Going from 120 to 119 selects the
    // first row, while an unchanged count selects the same name again.
    if (m_nombreImages != avant) {
        if (liste()->count() > 0)
            liste()->setCurrentRow(0);
    } else {
        ChoisitNom(nom);
    }
    liste()->setFocus();
}

void VisuAff::rechercheTitre()
{
    liste()->setFocus();
    // The name looked for is built from the title: if TitreNu gives "Casablanca", the search is
    // for "casablanca.jpg". The nearest name is selected, so an exact match is not needed.
    const int i = NomLePlusProche(listeNoms(), TitreNu(TitreEnCours).toLower() + QStringLiteral(".jpg"));
    if (i >= 0)
        liste()->setCurrentRow(i);
}

void VisuAff::importe()
{
    setWindowState(windowState() | Qt::WindowMinimized);
    // Cleared before the import window opens, so that a true value afterwards can only come from
    // this import.
    ImagesImportees = false;
    OuvreFenetre(QStringLiteral("FrmRecAff"), QStringLiteral("L'importation d'images"));
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // Goes through the menu's refresh so that the selected name is kept when the list is filled
    // again.
    if (ImagesImportees)
        TraiteChoixMenu(QStringLiteral("Actualiser la liste"));
}

void VisuAff::MenuXp(QWidget *controle, int x, int y)
{
    TraiteChoixMenu(MenuFichiers(this, controle, x, y, FormeAppelante == PourFiche));
}

// Choices are recognised by their exact caption, so a caption changed in the menu must be changed
// here too. Any other text, such as an empty one, does nothing.
void VisuAff::TraiteChoixMenu(const QString &choix)
{
    if (choix == QLatin1String("Actualiser la liste")) {
        QListWidgetItem *item = liste()->currentItem();
        // The name is kept and not the row, because new files can shift the rows. If the file is
        // gone, ChoisitNom finds nothing and no row is selected by it.
        const QString garde = item ? item->text() : QString();
        ChargeListeImages();
        ChoisitNom(garde);
        Forms::setText(control(u"Label1"), QStringLiteral("%1 images disponibles").arg(m_nombreImages));
    } else if (choix == QLatin1String("Renommer")) {
        ouvreRenommage();
    } else if (choix == QLatin1String("Supprimer")) {
        supprime();
    } else if (choix == QStringLiteral("Rechercher le titre au plus près")) {
        rechercheTitre();
    }
}

void VisuAff::valide()
{
    ResserreImages(m_images);
    // The poster slot is never handed back blank: it falls back on the placeholder, while the
    // photos may stay empty.
    if (m_images[0].trimmed().isEmpty())
        m_images[0] = AfficheVide;
    // A new film gets no database write here. The names go into the labels of its entry window,
    // from which Form_Load reads them at the next opening.
    if (FormeAppelante == PourNouveauFilm) {
        if (Form *saisie = FenetreOuverte("Newmov"))
            for (int i = 0; i < 4; ++i)
                if (QWidget *l = saisie->controlIfAny("Limg1", i))
                    Forms::setText(l, m_images[std::size_t(i)]);
        ImagesModifiees = false;
    } else {
        const int code = CodeChangementImages(m_images, FichiersImagesInitiaux);
        // When the write does not succeed, the window stays open and FichiersImages keeps its old
        // names, as the shared state is updated only afterwards.
        if (!ecrit([&] { EcritImagesFilm(Base(), TitreEnCours, m_images, code); }))
            return;
        ChangementTitre = qint16(code);
        FichiersImages = m_images;
        ImagesModifiees = true;
    }
    unload();
}

// The slots need no undoing, as they are a copy that goes with the window. Files already renamed
// or deleted stay so.
void VisuAff::annule()
{
    ImagesModifiees = false;
}

// Returning true marks the event as handled; false lets the control treat it as usual. The list's
// own keys and mouse actions are tried first, then Enter in the rename box, then the drag from the
// preview and the drops on the tabs.
bool VisuAff::evenementControle(QObject *controle, QEvent *e)
{
    if (EvenementListeFichiers(liste(), controle, e, [this] { supprime(); },
                               [this](QWidget *c, int x, int y) { MenuXp(c, x, y); }))
        return true;
    if (controle == control(u"Text1") && ToucheEntree(e)) {
        renomme();
        return true;
    }
    QWidget *apercu = control(u"pic2");
    if (controle == apercu) {
        // The press only records where the drag might begin and is not consumed.
        if (e->type() == QEvent::MouseButtonPress)
            m_debutGlisser = static_cast<QMouseEvent *>(e)->position().toPoint();
        // A drag starts once the pointer has moved far enough with the left button down. With a
        // threshold of 10, a move from (20,20) to (26,25) counts 6 + 5 = 11 and starts it, so a
        // slightly shaky click does not.
        if (e->type() == QEvent::MouseMove && (static_cast<QMouseEvent *>(e)->buttons() & Qt::LeftButton)
            && (static_cast<QMouseEvent *>(e)->position().toPoint() - m_debutGlisser).manhattanLength()
                   >= QApplication::startDragDistance()) {
            auto *glisse = new QDrag(apercu);
            auto *donnees = new QMimeData;
            donnees->setData(QString::fromLatin1(MimeApercu), QByteArray("1"));
            glisse->setMimeData(donnees);
            glisse->setPixmap(ctl<PictureBox>(u"pic2")->picture().scaled(48, 48, Qt::KeepAspectRatio));
            // exec returns only when the drag is over, so the drop below is handled while this
            // call is still running. Qt then disposes of the QDrag, which owns the mime data.
            glisse->exec(Qt::CopyAction);
            return true;
        }
        return false;
    }
    const QString nom = Forms::controlName(controle);
    if (nom.compare(QLatin1String("image1"), Qt::CaseInsensitive) == 0
        || nom.compare(QLatin1String("pic1"), Qt::CaseInsensitive) == 0) {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            // QDragEnterEvent and QDragMoveEvent both derive from QDropEvent, so one cast serves
            // for the two types.
            auto *d = static_cast<QDropEvent *>(e);
            if (d->mimeData()->hasFormat(QString::fromLatin1(MimeApercu))) {
                d->acceptProposedAction();
                return true;
            }
            return false;
        }
        if (e->type() == QEvent::Drop) {
            auto *d = static_cast<QDropEvent *>(e);
            if (!d->mimeData()->hasFormat(QString::fromLatin1(MimeApercu)))
                return false;
            d->acceptProposedAction();
            // The drop acts like the selection button: it takes the current row of the list and
            // the current tab. Only the page of the current tab is visible, so that is the slot
            // the user dropped on.
            SelectionneImage();
            return true;
        }
    }
    return false;
}

void VisuAff::Enregistre()
{
    // Each opening builds a new window, so the slots, the list and the saved name never carry over
    // from an earlier one.
    EnregistreFenetre(QStringLiteral("VisuAff"), [] { VisuAff().showModal(); });
}
