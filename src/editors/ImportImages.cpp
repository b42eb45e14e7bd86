/*
 * Runs the window that browses folders for pictures, previews them, repairs or converts unreadable
 * ones and copies the selected files into RepImages. Form_Load restores the saved choices and
 * calls ChoisitDossier, which sets m_dossier and refills the folder and file lists; a change of
 * selection then leads through clicFichier to the preview and the captions. ImporteFichiers hands
 * each selected file to ImporteImage and adds up the results. Two flags keep these paths apart:
 * m_selectionEnCours silences the selection handler during bulk changes, and m_copieEnCours keeps
 * the progress bar from being reset during a run.
 */
#include "ImportImages.h"

#include "Dialogues.h"
#include "EtatImagesMusique.h"
#include "Fenetres.h"
#include "FichiersFilm.h"
#include "Images.h"
#include "OutilsFenetresFichiers.h"
#include "RegistreVideotheque.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QStorageInfo>
#include <QStyle>

using namespace Forms;
using namespace Videotheque;
using namespace Videotheque::editeurs;
using enum Dialogues::Style;

namespace {

constexpr int Largeur = 680, Hauteur = 560;
constexpr QRgb Bleu = qRgb(0, 0, 192);
const FontSpec Gras{"MS Sans Serif", 8.25, true};
const FontSpec Normal{"MS Sans Serif", 8.25};
const QString TitreCopie = QStringLiteral("Copie de fichiers");
// The preview's margin inside its frame, in pixels.
constexpr int MargeApercu()
{
    // The division is between integers, so the lower bound keeps at least one pixel when P is
    // above 100.
    return qMax(1, 100 / P);
}
const QString UnFichier = QStringLiteral("Copier le fichier dans le répertoire Images");
const QString ToutSelectionner = QStringLiteral("Sélectionner tous les fichiers");
const QString ReglageAuto = QStringLiteral("RecAFFAuto");
const QString ReglageOption = QStringLiteral("RecAFFOpt");
const QString ReglageDossier = QStringLiteral("RecAFFPath");
// These patterns decide what File1 lists, and so what can be previewed or imported from here.
const QStringList Motifs{"*.bmp", "*.jpg", "*.gif", "*.png", "*.tif", "*.pcx", "*.tga", "*.heic", "*.heif"};
// Indexed by the Option1 button: 0 replace, 1 ignore, 2 rename. The order must agree with the
// radio buttons in the table and with the choice of SiPresent in ImporteFichiers.
const char *const Regles[] = {"(remplacés : ", "(ignorés : ", "(renommés : "};
// A counter and its heading are placed only roughly by these two macros; AlignLBL sets their final
// positions from the width of the texts.
#define COMPTEUR(i, x, y) {Kind::Label, "Label3", i, x * P, y * P, 40 * P, 16 * P, "0", Gras, {.fore = Bleu, .container = "SSPanel", .style = Style::Transparent | Style::AutoSize}}
#define LEGENDE(i, x, y, t) {Kind::Label, "Label2", i, x * P, y * P, 160 * P, 16 * P, t, Normal, {.container = "SSPanel", .style = Style::Transparent | Style::AutoSize}}

// The code finds controls by the names and indexes given here. Label3 holds the counters: 0
// processed, 1 copied, 2 target already there, 3 converted, 4 errors. The Label2 indexes do not
// run in parallel: 4 is the closing bracket and 5 the heading of the errors. ButtonEx1 is 0 for
// copying, 1 for closing and 2 for the selection.
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 26 * P, 486 * P, "Importation  d'images", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = DebutBarre}},
    {Kind::ComboBox, "Drive1", -1, 40 * P, 40 * P, 290 * P, 24 * P, nullptr, Normal, {.style = Style::DropDownList}},
    {Kind::Label, "Chemin", -1, 40 * P, 68 * P, 290 * P, 16 * P, nullptr, Normal, {.fore = Bleu, .style = Style::Transparent}},
    {Kind::ListBox, "Dir1", -1, 40 * P, 86 * P, 290 * P, 170 * P, nullptr, Normal, {.tooltip = "Double-clic : ouvrir le dossier"}},
    {Kind::ListBox, "File1", -1, 40 * P, 262 * P, 290 * P, 248 * P, nullptr, Normal, {.tooltip = "Liste des fichiers"}},

    {Kind::Frame, "SSPanel1", -1, 340 * P, 40 * P, 330 * P, 236 * P, "Aperçu de l'image", Gras},
    {Kind::CheckBox, "Check1", -1, 10 * P, 20 * P, 200 * P, 18 * P, "Activer l'aperçu", Gras, {.container = "SSPanel1"}},
    {Kind::Image, "image4", -1, 10 * P, 42 * P, 310 * P, 152 * P, nullptr, {}, {.back = qRgb(255, 255, 255), .container = "SSPanel1", .style = Style::Border}},
    {Kind::Image, "pic2", -1, 0, 0, 310 * P, 152 * P, nullptr, {}, {.visible = false, .container = "image4", .style = Style::Stretch}},
    {Kind::Label, "Label1", -1, 10 * P, 198 * P, 310 * P, 34 * P, nullptr, Normal, {.fore = Bleu, .align = Align::Center, .container = "SSPanel1", .style = Style::Transparent}},

    {Kind::Frame, "SSPanel3", -1, 340 * P, 282 * P, 330 * P, 112 * P, "Options d'importation", Gras},
    {Kind::OptionButton, "Option1", 0, 10 * P, 20 * P, 316 * P, 18 * P, "Remplacer le fichier destinataire si existant", Normal, {.container = "SSPanel3"}},
    {Kind::OptionButton, "Option1", 1, 10 * P, 38 * P, 316 * P, 18 * P, "Ignorer le fichier destinataire si existant", Normal, {.container = "SSPanel3"}},
    {Kind::OptionButton, "Option1", 2, 10 * P, 56 * P, 316 * P, 18 * P, "Renommer le fichier destinataire en '(2)' si existant", Normal, {.container = "SSPanel3"}},
    {Kind::CheckBox, "Check3", -1, 10 * P, 76 * P, 316 * P, 32 * P, "Traitement automatique des erreurs de format (conversion en JPG si possible)", Normal, {.container = "SSPanel3"}},

    {Kind::Frame, "SSPanel", -1, 340 * P, 400 * P, 330 * P, 110 * P, "Traitement", Gras},
    {Kind::ProgressBar, "vbBar1", -1, 10 * P, 18 * P, 310 * P, 18 * P, nullptr, {}, {.container = "SSPanel"}},
    LEGENDE(0, 10, 42, "Nb de fichiers traités : "),
    COMPTEUR(0, 150, 42),
    LEGENDE(1, 10, 58, "Fichiers copiés : "),
    COMPTEUR(1, 150, 58),
    LEGENDE(2, 190, 58, "(remplacés : "),
    COMPTEUR(2, 270, 58),
    LEGENDE(4, 290, 58, ")"),
    LEGENDE(3, 10, 74, "Fichiers convertis en JPG :  "),
    COMPTEUR(3, 150, 74),
    LEGENDE(5, 10, 90, "Erreurs :  "),
    COMPTEUR(4, 150, 90),

    {Kind::Panel3D, "SSPanel2", -1, 0, (Hauteur - 44) * P, Largeur * P, 44 * P},
    {Kind::PictureButton, "ButtonEx1", 2, 36 * P, 7 * P, 200 * P, 30 * P, "Sélectionner tous les fichiers", Gras,
     {.enabled = false, .fore = RougeBouton, .container = "SSPanel2", .tooltip = "sélectionne/désélectionne tous les fichiers"}},
    {Kind::PictureButton, "ButtonEx1", 0, 242 * P, 7 * P, 316 * P, 30 * P, "Copier le fichier dans le répertoire Images", Gras,
     {.enabled = false, .fore = RougeBouton, .container = "SSPanel2", .tooltip = "copie les affiches dans le dossier par défaut"}},
    {Kind::PictureButton, "ButtonEx1", 1, 566 * P, 7 * P, 105 * P, 30 * P, "Fermer", Gras,
     {.fore = RougeBouton, .container = "SSPanel2", .tooltip = "Ferme la fenêtre"}},
};
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur), Propres);

} // namespace

// Only connects the signals and adjusts the controls; the lists and saved options are filled in by
// Form_Load.
FrmRecAff::FrmRecAff()
    : CadreEditeur({"FrmRecAff", "Recherche et importation des fichiers Images", Largeur * P, Hauteur * P}, Table,
                   Variantes{.secondBoutonPropre = true}, qRgb(120, 170, 230))
{
    auto *f = fichiers();
    f->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(f, &QListWidget::itemSelectionChanged, this, [this] { clicFichier(); });
    // This signal comes only from a choice made by the user, so the setCurrentIndex call in
    // ChoisitDossier does not lead back into changeLecteur.
    connect(ctl<QComboBox>(u"Drive1"), &QComboBox::activated, this, [this](int i) { changeLecteur(i); });
    connect(ctl<QListWidget>(u"Dir1"), &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const QString nom = item->text();
        // The parent is found by taking off the last part of the path: "/home/films" gives
        // "/home". This relies on m_dossier being absolute and without a trailing slash, as
        // ChoisitDossier leaves it.
        ChoisitDossier(nom == QLatin1String("..") ? QFileInfo(m_dossier).dir().absolutePath()
                                                  : QDir(m_dossier).filePath(nom));
    });
    // The long option is laid on two lines to fit its panel.
    auto *conversion = ctl<QCheckBox>(u"Check3");
    conversion->setText(conversion->text().replace(QStringLiteral("format ("), QStringLiteral("format\n(")));
    connect(ctl<QCheckBox>(u"Check1"), &QCheckBox::clicked, this,
            [this](bool on) { on ? AfficheImgReduite() : effaceApercu(); });
    for (int i = 0; i < 3; ++i)
        connect(ctl<QRadioButton>(u"Option1", i), &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of option emits the signal twice, once for the button going off and once
            // for the one going on; only the latter sets the caption.
            if (on)
                ecritRegle(i);
        });
}

QListWidget *FrmRecAff::fichiers() const
{
    return ctl<QListWidget>(u"File1");
}

void FrmRecAff::Form_Load()
{
    // Cleared at each loading and set again at the end of an import run.
    ImagesImportees = false;
    habille("SSPanel2");
    auto *lecteurs = ctl<QComboBox>(u"Drive1");
    // Volumes that are not ready and those mounted under the system trees /proc, /sys and /dev are
    // left out. This list must be filled before ChoisitDossier looks in it for the volume of the
    // folder.
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !v.rootPath().startsWith(QLatin1String("/proc"))
            && !v.rootPath().startsWith(QLatin1String("/sys")) && !v.rootPath().startsWith(QLatin1String("/dev")))
            lecteurs->addItem(v.rootPath());
    initLabel();
    AlignLBL();
    const QString automatique = RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, ReglageAuto);
    // Automatic conversion is on by default: only a stored "0" unticks the box.
    ctl<QCheckBox>(u"Check3")->setChecked(automatique.isEmpty() || automatique != QLatin1String("0"));
    // A missing or non-numeric setting converts to 0, and a value outside 0 to 2, such as 7, is
    // brought back to 0 below, so one option is always chosen.
    const int option = RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, ReglageOption).toInt();
    ctl<QRadioButton>(u"Option1", option >= 0 && option <= 2 ? option : 0)->setChecked(true);
    // Checking a button that is already checked emits nothing, so the caption is also written
    // directly.
    ecritRegle(option >= 0 && option <= 2 ? option : 0);
    const QString dossier = RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, ReglageDossier);
    // A saved folder that no longer exists gives way to the home folder.
    ChoisitDossier(!dossier.isEmpty() && QFileInfo(dossier).isDir() ? dossier : QDir::homePath());
}

void FrmRecAff::Form_Activate()
{
    activeCadre();
}

void FrmRecAff::changeLecteur(int index)
{
    const QString racine = ctl<QComboBox>(u"Drive1")->itemText(index);
    // A volume may have become unreadable since the list was filled. The window then goes to the
    // root folder, and ChoisitDossier moves the combo box to the matching volume, if listed, so
    // that it does not keep showing the refused one.
    if (!QFileInfo(racine).isReadable()) {
        Dialogues::MsgBox(QStringLiteral("Le lecteur '%1' n'est pas prêt.").arg(racine), vbExclamation,
                          QStringLiteral("Erreur"), this);
        ChoisitDossier(QDir::rootPath());
        return;
    }
    ChoisitDossier(racine);
}

// Every change of folder passes through here, so that m_dossier, the volume shown, the path label
// and the two lists stay in step.
void FrmRecAff::ChoisitDossier(const QString &dossier)
{
    m_dossier = QDir(dossier).absolutePath();
    auto *lecteurs = ctl<QComboBox>(u"Drive1");
    int meilleur = -1;
    for (int i = 0; i < lecteurs->count(); ++i) {
        const QString r = lecteurs->itemText(i);
        // Both sides are compared with a final slash, so that "/mnt/usb" is not taken as the
        // volume of "/mnt/usb2/films". Among the roots that match, the longest wins: for
        // "/home/films", "/home" is preferred to "/".
        if ((m_dossier + QLatin1Char('/')).startsWith(r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/'))
            && (meilleur < 0 || r.size() > lecteurs->itemText(meilleur).size()))
            meilleur = i;
    }
    // When no listed volume holds the folder, the combo box keeps its entry.
    if (meilleur >= 0)
        lecteurs->setCurrentIndex(meilleur);
    Forms::setText(control(u"Chemin"), QDir::toNativeSeparators(m_dossier));
    control(u"Chemin")->setToolTip(m_dossier);
    remplitDossiers();
    remplitFichiers();
}

void FrmRecAff::remplitDossiers()
{
    auto *dossiers = ctl<QListWidget>(u"Dir1");
    dossiers->clear();
    const QDir d(m_dossier);
    // The root has no parent to go up to. Elsewhere this entry comes first, and the handler set in
    // the constructor recognises it by its text.
    if (!d.isRoot())
        dossiers->addItem(QStringLiteral(".."));
    // A link to a device or a pipe passes the folders' filter: only what is a folder is listed.
    const QFileInfoList entrees = d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &e : entrees) {
        if (!e.isDir())
            continue;
        // Built with the list as its parent, the item adds itself to the list, which owns it and
        // deletes it on clear; the pointer is not needed afterwards.
        auto *item = new QListWidgetItem(QApplication::style()->standardIcon(QStyle::SP_DirIcon), e.fileName(), dossiers);
        Q_UNUSED(item);
    }
}

// Rereads the folder from disk. Without a name, as after a change of folder, the first file is
// selected and handled like a click. With the name of a file, the list keeps its place and no
// preview or question is started.
void FrmRecAff::remplitFichiers(const QString &garde)
{
    auto *f = fichiers();
    // Read before the list is cleared, since clearing loses the current row.
    const int ligne = f->currentRow();
    {
        // Clearing would otherwise report a change of selection and run clicFichier on a
        // half-filled list.
        const QSignalBlocker bloque(f);
        f->clear();
        // Patterns without regard to case: a camera's "IMG_0001.JPG" is listed too.
        const QStringList noms = FichiersDuDossier(m_dossier, Motifs);
        f->addItems(noms);
    }
    // The refill drops the selection, so both captions return to their starting texts, including
    // the one basculeSelection reads to know its state.
    Forms::setText(control(u"ButtonEx1", 0), UnFichier);
    Forms::setText(control(u"ButtonEx1", 2), ToutSelectionner);
    m_selectionEnCours = false;
    initLabel();
    AlignLBL();
    const bool vide = f->count() == 0;
    Forms::setEnabled(control(u"ButtonEx1", 0), !vide);
    Forms::setEnabled(control(u"ButtonEx1", 2), !vide);
    if (vide) {
        effaceApercu();
        return;
    }
    if (garde.isEmpty()) {
        // Signals are live here on purpose: selecting the row runs clicFichier, which shows the
        // preview if it is active and updates the captions.
        f->setCurrentRow(0);
        return;
    }
    // After a file's questions the list stays where it was, on that file or the one now in its
    // place, and asks nothing more: the user chooses the next file.
    const QList<QListWidgetItem *> memes = f->findItems(garde, Qt::MatchExactly);
    {
        const QSignalBlocker bloque(f);
        // If the file is gone, the old row is kept within the list: with the last of five files
        // deleted, row 4 becomes row 3.
        f->setCurrentRow(memes.isEmpty() ? qBound(0, ligne, f->count() - 1) : f->row(memes.first()));
    }
    if (memes.isEmpty())
        effaceApercu();
    // The signals were blocked while the row was set, so the captions and the bar are updated by
    // hand.
    majSelection();
}

void FrmRecAff::clicFichier()
{
    // Selecting or clearing everything at once must neither open a preview, which may ask
    // questions, nor rewrite the captions the caller is setting.
    if (m_selectionEnCours)
        return;
    if (ctl<QCheckBox>(u"Check1")->isChecked())
        AfficheImgReduite();
    else
        effaceApercu();
    majSelection();
}

// Brings the bar, the copy button and the first counter into line with the selection. With three
// files selected the counter reads "0 / 3" and the caption names three files; with none, the
// button is disabled.
void FrmRecAff::majSelection()
{
    const int n = int(fichiers()->selectedItems().size());
    auto *barre = ctl<TextProgressBar>(u"vbBar1");
    barre->setText(QString());
    // The upper bound stays at 1 or more, so that an empty selection does not give a range from 0
    // to 0.
    barre->setRange(0, qMax(1, n));
    barre->setValue(0);
    QWidget *copie = control(u"ButtonEx1", 0);
    Forms::setText(copie, n > 1 ? QStringLiteral("Copier les %1 fichiers dans le répertoire Images").arg(n) : UnFichier);
    Forms::setEnabled(copie, n > 0);
    Forms::setText(control(u"Label3", 0), n > 0 ? QStringLiteral("0 / %1").arg(n) : QStringLiteral("0"));
    AlignLBL();
}

void FrmRecAff::basculeSelection()
{
    auto *f = fichiers();
    m_selectionEnCours = true;
    // The caption itself holds the state: one starting with "Dé" means that the files are selected
    // and the next click clears them. Changing that text means changing this test too.
    if (Forms::text(control(u"ButtonEx1", 2)).startsWith(QStringLiteral("Dé"))) {
        f->clearSelection();
        Forms::setText(control(u"ButtonEx1", 2), ToutSelectionner);
        Forms::setText(control(u"ButtonEx1", 0), UnFichier);
        Forms::setEnabled(control(u"ButtonEx1", 0), false);
        effaceApercu();
        Forms::setText(control(u"Label3", 0), QStringLiteral("0"));
    } else {
        f->selectAll();
        Forms::setText(control(u"ButtonEx1", 2), QStringLiteral("Désélectionner tous les fichiers"));
        Forms::setEnabled(control(u"ButtonEx1", 0), true);
        Forms::setText(control(u"ButtonEx1", 0),
                       QStringLiteral("Copier les %1 fichiers dans le répertoire Images").arg(f->count()));
        // clicFichier is held off by the flag, so majSelection does not run and the range and
        // counter are set here.
        ctl<TextProgressBar>(u"vbBar1")->setRange(0, f->count());
        Forms::setText(control(u"Label3", 0), QStringLiteral("0 / %1").arg(f->count()));
    }
    AlignLBL();
    m_selectionEnCours = false;
}

void FrmRecAff::ecritRegle(int option)
{
    // Only the wording depends on the option; the counter beside it counts the targets that
    // already existed, whichever rule applies. The captions differ in length, hence the new
    // alignment.
    Forms::setText(control(u"Label2", 2), QString::fromUtf8(Regles[qBound(0, option, 2)]));
    AlignLBL();
}

void FrmRecAff::initLabel()
{
    for (int i = 0; i < 5; ++i)
        Forms::setText(control(u"Label3", i), QStringLiteral("0"));
}

// Lays the headings and counters side by side again after any of their texts changes.
void FrmRecAff::AlignLBL()
{
    // Fits the second control to its text, then puts it to the right of the first, on the same
    // line and at the given gap.
    const auto suit = [this](QWidget *avant, QWidget *apres, int ecart) {
        apres->adjustSize();
        apres->move(avant->x() + avant->width() + ecart, avant->y());
    };
    // The headings of the other lines take the left edge of this one.
    QWidget *reference = control(u"Label2", 3);
    reference->adjustSize();
    for (int i : {0, 1, 5}) {
        control(u"Label2", i)->adjustSize();
        control(u"Label2", i)->move(reference->x(), control(u"Label2", i)->y());
    }
    // The order matters from left to right: each call uses the position and width set by the one
    // before, so a counter going from 9 to 10 pushes what follows it on its line.
    suit(control(u"Label2", 0), control(u"Label3", 0), 0);
    suit(control(u"Label2", 1), control(u"Label3", 1), 0);
    suit(control(u"Label3", 1), control(u"Label2", 2), 100 / P);
    suit(control(u"Label2", 2), control(u"Label3", 2), 0);
    suit(control(u"Label3", 2), control(u"Label2", 4), 0);
    suit(control(u"Label2", 3), control(u"Label3", 3), 0);
    suit(control(u"Label2", 5), control(u"Label3", 4), 0);
    // ImporteFichiers calls this after each file; without the test, the bar would fall back to
    // zero at every step of the run.
    if (!m_copieEnCours) {
        ctl<TextProgressBar>(u"vbBar1")->setText(QString());
        ctl<TextProgressBar>(u"vbBar1")->setValue(0);
    }
}

void FrmRecAff::effaceApercu()
{
    Forms::setVisible(control(u"pic2"), false);
    Forms::setText(control(u"Label1"), QString());
}

void FrmRecAff::AffImage(const Images::Image &image, const QString &nom)
{
    // The size shown comes from naturelle and not from the picture that is placed in the frame.
    Forms::setText(control(u"Label1"),
                   nom + QStringLiteral("\n(%1 x %2)").arg(image.naturelle.height()).arg(image.naturelle.width()));
    PlaceImage(control(u"pic2"), control(u"image4"), image.image, MargeApercu());
}

// Previews the current file, or starts a dialogue when it cannot be read. Refusing the repair
// leads to a warning, with an offer to delete where supprimable allows it. Accepting it calls
// ConvertitImage, refreshes the list and, on success, selects and shows the result. Each refusal
// or failure leaves the preview empty.
void FrmRecAff::AfficheImgReduite()
{
    // This is the current row, which need not be the whole selection: with several files selected,
    // one is previewed.
    QListWidgetItem *item = fichiers()->currentItem();
    if (!item)
        return;
    const QString nom = item->text();
    const QString chemin = QDir(m_dossier).filePath(nom);
    Images::Image image;
    {
        // The enclosing block ends before any question is asked, so the Sablier object does not
        // last through the message boxes.
        ConfigOutils::Sablier sablier;
        Forms::setVisible(control(u"pic2"), false);
        image = LitImageFichier(chemin, control(u"image4"), MargeApercu());
    }
    if (image.lue()) {
        AffImage(image, nom);
        return;
    }
    // Nothing of the picture shown before stays under the questions, nor after a refusal.
    effaceApercu();
    const QString attention =
        QStringLiteral("Attention cette image n'est pas exploitable et peut entraîner un dysfonctionnement du logiciel.");
    if (Dialogues::MsgBox(QStringLiteral("Erreur au chargement de l'image :\r\n") + chemin + Raison(image.defaut)
                              + QStringLiteral("\r\n\r\nVoulez-vous que le logiciel essaye de réparer ou convertir cette image ?"),
                          vbYesNo | vbExclamation, QStringLiteral("Erreur"), this)
        != Dialogues::vbYes) {
        // A picture that some reader here decodes, or one of a format known but not read here,
        // is never offered for deletion.
        if (!image.supprimable()) {
            Dialogues::MsgBox(attention + QStringLiteral("\r\n\r\n") + chemin + Raison(image.defaut), vbCritical,
                              QStringLiteral("Erreur"), this);
            return;
        }
        // The second button is the default, so confirming without choosing keeps the file.
        if (Dialogues::QuestionSuppression(attention + QStringLiteral("\r\n\r\n") + chemin + Raison(image.defaut)
                                  + QStringLiteral("\r\n\r\nVoulez-vous la supprimer ?"),
                              vbYesNo | vbCritical | vbDefaultButton2, QStringLiteral("Erreur"), this)
            == Dialogues::vbYes) {
            RegistreVideotheque::SupprimeCorbeille(chemin);
            apresSuppression(nom);
        }
        return;
    }
    // A file already named .jpg, in any case, is repaired in place: the target is then the source
    // itself, which the end of this method tests to decide whether an original remains to be
    // deleted.
    const bool jpeg = nom.right(4).toUpper() == QLatin1String(".JPG");
    QString cible = jpeg ? chemin : QDir(m_dossier).filePath(nom.left(nom.size() - 4) + QStringLiteral(".jpg"));
    // Starts with the reason the reading failed, so there is one to show even if the conversion
    // supplies no other.
    QString reste = image.defaut;
    const qint16 r = ConvertitImage(chemin, cible, &reste);
    // Refreshed before the result is tested, because the conversion may have added a file to the
    // folder. Passing the name keeps the list on the original and avoids a new round of questions.
    remplitFichiers(nom);
    if (r != ImageLisible) {
        // The same limit as after a refused repair: deletion is offered only when supprimable
        // allows it.
        if (!image.supprimable()) {
            Dialogues::MsgBox(QStringLiteral("Réparation ou conversion impossible.\r\n\r\n") + chemin + Raison(reste),
                              vbCritical, QStringLiteral("Erreur"), this);
            return;
        }
        if (Dialogues::QuestionSuppression(QStringLiteral("Réparation ou conversion impossible. Format de fichier incompatible.\r\n\r\n")
                                  + chemin + Raison(reste) + QStringLiteral("\r\n\r\nVoulez-vous supprimer cette image ?"),
                              vbYesNo | vbCritical | vbDefaultButton2, QStringLiteral("Erreur"), this)
            == Dialogues::vbYes) {
            RegistreVideotheque::SupprimeCorbeille(chemin);
            apresSuppression(nom);
        } else {
            Dialogues::MsgBox(attention, vbCritical, QStringLiteral("Erreur"), this);
        }
        return;
    }
    // A repair in place has no separate original to offer for deletion: the repaired picture
    // is that file.
    if (cible != chemin
        && Dialogues::QuestionSuppression(QStringLiteral("Opération achevée avec succès.\r\n\r\nVoulez-vous supprimer l'image originale ?\r\n\r\n")
                                 + chemin,
                             vbYesNo | vbInformation | vbDefaultButton2, QStringLiteral("Conversion/Réparation"), this)
               == Dialogues::vbYes) {
        RegistreVideotheque::SupprimeCorbeille(chemin);
        // The original has left the list, so the refill is asked to stay on the converted file
        // instead.
        remplitFichiers(QFileInfo(cible).fileName());
    } else if (cible == chemin) {
        Dialogues::MsgBox(QStringLiteral("Opération achevée avec succès."), vbInformation,
                          QStringLiteral("Conversion/Réparation"), this);
    }
    const QString nouveau = QFileInfo(cible).fileName();
    auto *f = fichiers();
    for (int i = 0; i < f->count(); ++i)
        if (f->item(i)->text() == nouveau) {
            // Blocked because the change of row would run clicFichier, which could ask the same
            // questions again.
            const QSignalBlocker bloque(f);
            f->setCurrentRow(i);
            break;
        }
    // Read again from disk, so the preview shows what was written. If this reading fails, the
    // preview stays empty and nothing more is asked.
    const Images::Image reparee = LitImageFichier(cible, control(u"image4"), MargeApercu());
    if (reparee.lue())
        AffImage(reparee, nouveau);
}

void FrmRecAff::apresSuppression(const QString &nom)
{
    // The folder is read again instead of removing the row, so a file that could not be deleted
    // remains listed. Otherwise the selection goes to the file now in its place.
    remplitFichiers(nom);
    if (fichiers()->count() == 0)
        effaceApercu();
}

// Asks for confirmation, then imports the selected files one after the other with the same
// options. A file that fails is counted and the run goes on; the reasons collected are shown
// together at the end.
void FrmRecAff::ImporteFichiers()
{
    auto *f = fichiers();
    const int total = int(f->selectedItems().size());
    const QString quoi = total == 1 ? QStringLiteral("le fichier sélectionné")
                                    : QStringLiteral("les %1 fichiers sélectionnés").arg(total);
    if (Dialogues::MsgBox(QStringLiteral("Voulez-vous copier ") + quoi + QStringLiteral(" dans le répertoire 'Images' ?"),
                          vbYesNo | vbQuestion, TitreCopie, this)
        != Dialogues::vbYes)
        return;
    // Replacing is the fallback when neither of the other two buttons is checked.
    const SiPresent regle = ctl<QRadioButton>(u"Option1", 1)->isChecked()   ? SiPresent::Ignorer
                            : ctl<QRadioButton>(u"Option1", 2)->isChecked() ? SiPresent::Renommer
                                                                             : SiPresent::Remplacer;
    const bool convertir = ctl<QCheckBox>(u"Check3")->isChecked();
    auto *barre = ctl<TextProgressBar>(u"vbBar1");
    barre->setRange(0, qMax(1, total));
    barre->setText(QString());
    // Set before the first update of the labels, so that AlignLBL leaves the bar alone until the
    // run ends.
    m_copieEnCours = true;
    initLabel();
    // The window takes no other command while the run goes (events still paint it).
    for (QWidget *w : {control(u"ButtonEx1", 0), control(u"ButtonEx1", 1), control(u"ButtonEx1", 2),
                       static_cast<QWidget *>(f), control(u"Dir1"), control(u"Drive1")})
        w->setEnabled(false);
    // existants is counted apart from the outcome, so a replaced file counts both there and among
    // the copies, while an ignored one adds to none of the copies, conversions or errors. Five
    // files with three copied, one of them over an existing file, one converted and one failed
    // show 3, 1, 1 and 1.
    int traites = 0, copies = 0, existants = 0, convertis = 0, erreurs = 0;
    QStringList refus; // files not read at all or not written, each named with why
    QDir().mkpath(RepImages);
    // Going through the rows imports the files in the order of the list, not in the order they
    // were selected.
    for (int i = 0; i < f->count(); ++i) {
        if (!f->item(i)->isSelected())
            continue;
        ++traites;
        Forms::setText(control(u"Label3", 0), QStringLiteral("%1 / %2").arg(traites).arg(total));
        barre->setText(traites == 1 ? QStringLiteral("1 fichier traité")
                                    : QStringLiteral("%1 fichiers traités sur %2").arg(traites).arg(total));
        barre->setValue(traites);
        const Importation r = ImporteImage(QDir(m_dossier).filePath(f->item(i)->text()), RepImages, regle, convertir);
        if (r.existait)
            ++existants;
        if (r.resultat == ResultatImport::Copie)
            ++copies;
        else if (r.resultat == ResultatImport::Convertie)
            ++convertis;
        else if (r.resultat == ResultatImport::Erreur)
            ++erreurs;
        // Only these two cases bring a text to the closing message; other errors show in the
        // counter alone.
        if (r.refusee || r.nonEcrite)
            refus << r.erreur;
        // The preview is read from the file written in the images folder, not from the source; an
        // empty target means that nothing was written.
        if (!r.cible.isEmpty()) {
            const Images::Image image = LitImageFichier(r.cible, control(u"image4"), MargeApercu());
            if (image.lue())
                AffImage(image, QFileInfo(r.cible).fileName());
        }
        Forms::setText(control(u"Label3", 1), QString::number(copies));
        Forms::setText(control(u"Label3", 2), QString::number(existants));
        Forms::setText(control(u"Label3", 3), QString::number(convertis));
        Forms::setText(control(u"Label3", 4), QString::number(erreurs));
        AlignLBL();
        // Lets the window repaint between two files while mouse and keyboard events are held back.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    barre->setValue(barre->maximum());
    for (QWidget *w : {control(u"ButtonEx1", 0), control(u"ButtonEx1", 1), control(u"ButtonEx1", 2),
                       static_cast<QWidget *>(f), control(u"Dir1"), control(u"Drive1")})
        w->setEnabled(true);
    // With the flag set, clearing the selection does not reach majSelection, which would reset the
    // bar and the first counter; the totals of the run stay on view.
    m_selectionEnCours = true;
    f->clearSelection();
    m_selectionEnCours = false;
    m_copieEnCours = false;
    // Set once the run is over, whatever the results were.
    ImagesImportees = true;
    if (refus.isEmpty())
        Dialogues::MsgBox(QStringLiteral("Importation terminée"), vbInformation, TitreCopie, this);
    else
        Dialogues::MsgBox(QStringLiteral("Importation terminée\r\n\r\n") + refus.join(QStringLiteral("\r\n")),
                          vbExclamation, TitreCopie, this);
}

void FrmRecAff::valide()
{
    ImporteFichiers();
}

void FrmRecAff::boutonPropre(int index)
{
    if (index == 2) {
        basculeSelection();
        return;
    }
    // Any index other than 2 closes the window. The options and the folder are saved on this path,
    // for Form_Load to restore at the next opening.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, ReglageAuto,
                                     ctl<QCheckBox>(u"Check3")->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, ReglageDossier, m_dossier);
    for (int i = 0; i < 3; ++i)
        if (ctl<QRadioButton>(u"Option1", i)->isChecked())
            RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, ReglageOption, QString::number(i));
    unload();
}

// Nothing is saved here; boutonPropre writes the settings before it unloads the window.
void FrmRecAff::fermeture() {}

void FrmRecAff::Enregistre()
{
    // Links the name to a function that builds a new window each time it is called. The temporary
    // object lives until showModal returns, so no state of the window carries over to the next
    // opening except the saved settings.
    EnregistreFenetre(QStringLiteral("FrmRecAff"), [] { FrmRecAff().showModal(); });
}
