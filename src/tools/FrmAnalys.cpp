/*
 * Compares a film base with one of two folders, images or audio files, and lists both the files
 * the base does not mention and the references that have no file. Choosing a base opens it
 * exclusively into m_db; choosing a folder then recounts its files and resets the results, in that
 * order because the state of the buttons depends on both. The analysis reports through a callback
 * that refreshes the gauge, lets clicks through and returns false once StopProc is set.
 * Unreferenced files can afterwards be previewed or deleted from their list.
 */
#include "FrmAnalys.h"

#include "BaseExclusive.h"
#include "Cadence.h"
#include "Cadre.h"
#include "ConfigOutils.h"
#include "Dialogues.h"
#include "Engine.h"
#include "LecteurImages.h"
#include "Outils.h"
#include "RegistreVideotheque.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

using namespace Forms;
using namespace Videotheque;

namespace {

constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr QRgb Rouge = qRgb(192, 0, 0);
constexpr Props Bouton{.fore = Rouge, .back = qRgb(255, 255, 255), .container = "SSPanel4"};
constexpr Props Valeur{.back = qRgb(255, 255, 255), .align = Align::Center, .container = "SSPanel3", .style = Style::Border};

// Positions count from the container named on the row, or from the window when none is named. The
// third value tells apart controls that share a name: for ButtonEx1, 0 closes, 1 stops, 2 analyses
// and 3 changes folder, and the click handler switches on these numbers. Labels with a null text
// are filled at run time.
const ControlSpec ControlesPropres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 345, 7300, "Rarozo  de  Cinaria  Velta", {"Arial", 8.25, true}},
    {Kind::Label, "Label11", -1, 480, 795, 1320, 225, "Base vérifiée : ", Gras,
     {.fore = qRgb(128, 0, 0), .align = Align::Right, .style = Style::Transparent}},
    {Kind::ComboBox, "Combo1", -1, 1815, 750, 2565, 315, nullptr, Gras, {.fore = qRgb(255, 0, 0), .style = Style::DropDownList}},
    {Kind::Label, "Label10", -1, 480, 1200, 4020, 195, "Fichiers non référencés", Gras,
     {.align = Align::Center, .style = Style::Transparent}},
    {Kind::ListBox, "L1", -1, 495, 1470, 4005, 2955, nullptr, {"MS Sans Serif", 8.25}},
    {Kind::Label, "Label9", -1, 495, 4530, 4020, 195, "Références", Gras, {.align = Align::Center, .style = Style::Transparent}},
    {Kind::ListBox, "L2", -1, 495, 4725, 4005, 1065, nullptr, {"MS Sans Serif", 8.25}},
    {Kind::Label, "Label2", -1, 450, 5925, 4125, 255, nullptr, Gras, {.align = Align::Center, .style = Style::Transparent}},
    {Kind::Panel3D, "SSPanel2", -1, 450, 6165, 4125, 375, nullptr, Gras},
    {Kind::Panel3D, "SSPanel1", -1, 4965, 705, 3630, 4215, "Aperçu de l'image", Gras},
    // The heading "Aperçu de l'image" takes the band above the name and size of the picture.
    {Kind::Label, "Label1", -1, 10, 300, 3605, 450, nullptr, Gras,
     {.fore = qRgb(0, 0, 255), .align = Align::Center, .container = "SSPanel1", .style = Style::Transparent | Style::WordWrap}},
    {Kind::PictureBox, "image4", -1, 165, 765, 3255, 2925, nullptr, {}, {.container = "SSPanel1", .style = Style::Border}},
    {Kind::Image, "pic2", -1, 0, 0, 3255, 2925, nullptr, {}, {.container = "image4", .style = Style::Stretch}},
    {Kind::CheckBox, "Check1", -1, 1065, 3750, 2000, 255, "Activer l'aperçu", Gras, {.container = "SSPanel1"}},
    {Kind::Panel3D, "SSPanel3", -1, 4965, 5130, 3630, 1455, "Informations", Gras},
    {Kind::Label, "Label3", -1, 60, 330, 2580, 255, nullptr, {"MS Sans Serif", 7.5}, {.fore = qRgb(0, 0, 255), .container = "SSPanel3", .style = Style::Transparent}},
    {Kind::Label, "Label4", -1, 2664, 330, 864, 252, nullptr, Gras, Valeur},
    {Kind::Label, "Label5", -1, 60, 660, 2580, 255, nullptr, {"MS Sans Serif", 7.5}, {.fore = qRgb(160, 0, 0), .container = "SSPanel3", .style = Style::Transparent}},
    {Kind::Label, "Label6", -1, 2664, 660, 864, 252, nullptr, Gras, Valeur},
    {Kind::Label, "Label8", -1, 60, 1020, 2580, 255, nullptr, {"MS Sans Serif", 7.5},
     {.fore = qRgb(144, 0, 144), .container = "SSPanel3", .style = Style::Transparent, .tooltip = "Active ou non la liste des fichiers non référencés"}},
    {Kind::Label, "Label7", -1, 2664, 1020, 864, 252, nullptr, Gras, Valeur},
    {Kind::Panel3D, "SSPanel5", -1, 465, 6780, 8340, 810},
    {Kind::Label, "Label12", 1, 100, 120, 1880, 255, "Base de données : ", Gras, {.container = "SSPanel5", .style = Style::Transparent}},
    {Kind::Label, "Label12", 0, 2000, 120, 6200, 255, nullptr, Gras, {.fore = qRgb(0, 0, 128), .container = "SSPanel5", .style = Style::Transparent}},
    {Kind::Label, "Label12", 2, 100, 450, 1880, 255, nullptr, Gras, {.container = "SSPanel5", .style = Style::Transparent}},
    {Kind::Label, "Label12", 3, 2000, 450, 6200, 255, nullptr, Gras, {.fore = qRgb(0, 0, 128), .container = "SSPanel5", .style = Style::Transparent}},
    {Kind::Panel3D, "SSPanel4", -1, 0, 7755, 8955, 585},
    {Kind::PictureButton, "ButtonEx1", 3, 1695, 105, 2400, 375, nullptr, Gras,
     {.fore = Rouge, .back = qRgb(255, 255, 255), .container = "SSPanel4", .tooltip = "Changement de répertoire à analyser"}},
    {Kind::PictureButton, "ButtonEx1", 2, 4260, 105, 2400, 375, "Analyse du répertoire", Gras, Bouton},
    {Kind::PictureButton, "ButtonEx1", 1, 6855, 105, 885, 375, "Arrêter", Gras, Bouton},
    {Kind::PictureButton, "ButtonEx1", 0, 7950, 105, 885, 375, "Fermer", Gras, Bouton},
};
const auto Controles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(597), ControlesPropres);

// The wording that depends on the folder being checked, read as Modes[iRep - 1], so the order of
// the rows must follow the values of iRep. `bouton` names the other folder, the one a click leads
// to, and `titre` serves both as caption and as the text of the last progress step.
struct TextesMode
{
    const char *prefixe, *mot, *titre, *bouton, *etiquette, *aucun;
};
const TextesMode Modes[] = {
    {"Affiches/photos", "Images", "Vérification du répertoire 'Images'", "Répertoire 'Musiques'", "Répertoire Images : ",
     "Aucune affiche ou photos"},
    {"Fichiers Audio", "Musiques", "Vérification du répertoire 'Musiques'", "Répertoire 'Images'", "Répertoire Musiques : ",
     "Aucun fichier audio"},
};

QString U(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

FrmAnalys::FrmAnalys(QWidget *outils) : Form({"FrmAnalys", "Vérification du répertoire 'Images'", 8955, 8340}, Controles, outils)
{
    onClick(u"ButtonEx1", [this](int i) {
        switch (i) {
        case 0:
            unload();
            break;
        case 1:
            // This only asks for the stop: the analysis sees the flag when its progress callback
            // next returns, and ends by itself.
            StopProc = true;
            Boutons(false);
            break;
        case 2:
            AnalyseRepertoire();
            break;
        default:
            // Button 3 swaps the two modes: 1 gives 2, and 2 gives 1.
            ChoixRep(iRep == 1 ? 2 : 1);
            break;
        }
    });
    onClick(u"imgTitleClose", [this](int) { unload(); });
    // The label works as a switch: struck out means that unreferenced files are not listed, and
    // their count reads N/A. The new setting is passed to the next analysis; lists already filled
    // are left as they are.
    onClick(u"Label8", [this](int) {
        auto *l = ctl<QLabel>(u"Label8");
        QFont f = l->font();
        f.setStrikeOut(!f.strikeOut());
        l->setFont(f);
        listage = !f.strikeOut();
        ctl<QLabel>(u"Label7")->setText(listage ? QString() : QStringLiteral("N/A"));
    });
    auto *l1 = ctl<QListWidget>(u"L1");
    connect(l1, &QListWidget::currentRowChanged, this, [this] { AfficheImgReduite(); });
    l1->installEventFilter(this);
    // `activated` fires only on a choice by the user, not on setCurrentIndex, which is why
    // Form_Load opens the first base itself. ChoixRep runs even when the opening failed, to clear
    // the results of the previous base and disable the analysis.
    connect(ctl<QComboBox>(u"Combo1"), &QComboBox::activated, this, [this] {
        OpenFic(ctl<QComboBox>(u"Combo1")->currentText());
        ChoixRep(iRep);
    });
}

FrmAnalys::~FrmAnalys() = default;

void FrmAnalys::Form_Load()
{
    Tools::HabilleOutils(this, 1000, 500, QColor(255, 0, 0), "SSPanel4");
    ctl<QCheckBox>(u"Check1")->setChecked(true);
    for (const char *panneau : {"SSPanel1", "SSPanel3"})
        ctl<Panel3D>(panneau)->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto *combo = ctl<QComboBox>(u"Combo1");
    RemplitListeBases(combo);
    // findText gives -1 when the current base is not in the list; the combo then shows no choice,
    // m_db stays null and the analysis button remains disabled until the user picks a base.
    combo->setCurrentIndex(combo->findText(NomBaseOutils, Qt::MatchExactly));
    if (combo->currentIndex() >= 0)
        OpenFic(combo->currentText());
    ChoixRep(1);
}

void FrmAnalys::Form_Activate()
{
    Tools::FondOutils(this);
}

void FrmAnalys::Form_Unload(bool &)
{
    StopProc = true;
    // Dropping the handle ends the exclusive hold on the base, so that other programs can open it
    // again.
    m_db.reset();
}

QString FrmAnalys::dossier() const
{
    // SupprimeSelection appends a file name directly to this text, so both folders have to be
    // stored with their final separator.
    return iRep == 1 ? RepImagesOutils : RepMusiquesOutils;
}

// Switches to folder `i` and brings the window back to its state before an analysis. It must
// follow OpenFic, because the closing call to Boutons looks at m_db.
void FrmAnalys::ChoixRep(int i)
{
    // Any value other than 2 falls back to 1, which keeps iRep - 1 within the two rows of Modes.
    iRep = i == 2 ? 2 : 1;
    const TextesMode &t = Modes[iRep - 1];
    // The count is refreshed before Boutons(false) below, which refuses the analysis when it is 0.
    LnbAffAnalyse = Tools::CompteFichiersAnalyse(Tools::ModeAnalyse(iRep), dossier());
    control(u"ButtonEx1", 3)->setProperty("text", U(t.bouton));
    // The frame's title follows the caption, sized to it.
    setCaption(U(t.titre));
    ctl<QLabel>(u"Label12", 2)->setText(U(t.etiquette));
    ctl<QLabel>(u"Label12", 3)->setText(QDir::toNativeSeparators(dossier()));
    const QString p = U(t.prefixe);
    ctl<QLabel>(u"Label3")->setText(p + QStringLiteral(" base de données :"));
    ctl<QLabel>(u"Label5")->setText(p + QStringLiteral(" répertoire ") + U(t.mot) + QLatin1Char(':'));
    // French agreement: mode 1 is feminine and gives "Affiches/photos non référencées :", mode 2
    // gives "Fichiers Audio non référencés :".
    ctl<QLabel>(u"Label8")->setText(p + QStringLiteral(" non référencé") + (iRep == 1 ? QStringLiteral("e") : QString())
                                    + QStringLiteral("s :"));
    ctl<QLabel>(u"Label10")->setText(p + QStringLiteral(" non référencé") + (iRep == 1 ? QStringLiteral("e") : QString())
                                     + QStringLiteral("s :"));
    ctl<QLabel>(u"Label9")->setText(p + QStringLiteral(" Base de données"));
    ctl<QLabel>(u"Label6")->setText(QString::number(LnbAffAnalyse));
    ctl<QListWidget>(u"L1")->clear();
    ctl<QListWidget>(u"L2")->clear();
    ctl<QLabel>(u"Label4")->clear();
    ctl<QLabel>(u"Label7")->setText(listage ? QString() : QStringLiteral("N/A"));
    ctl<QLabel>(u"Label2")->clear();
    ctl<Panel3D>(u"SSPanel2")->setFloodPercent(0);
    Boutons(false);
}

// Opens the base named `zBDD` for this window alone, asking again for as long as another program
// holds it and the user accepts to retry. Returns true with m_db set; on every false return m_db
// is null, and Boutons relies on that.
bool FrmAnalys::OpenFic(const QString &zBDD)
{
    // The previous base is released first: choosing the same one again would otherwise meet this
    // window's own exclusive hold.
    m_db.reset();
    const QString fichier = Tools::FichierDuNom(zBDD);
    if (fichier.isEmpty())
        return false;
    FichierBaseChoisieOutils = fichier;
    const QString mdbOri = RepDataOutils + fichier;
    auto *chemin = ctl<QLabel>(u"Label12", 0);
    chemin->setText(QDir::toNativeSeparators(mdbOri));
    chemin->setToolTip(chemin->text());
    // One turn per attempt: the loop goes round again only when the user answers OK to the "in
    // use" message.
    for (;;) {
        try {
            m_db = OuvreBaseOutils(mdbOri, Dao::OpenMode::Exclusive);
            return true;
        } catch (const cv::Error &e) {
            // Errors 3356 and 3045 are handled as a base in use, which closing the other program
            // can cure; for any other number a retry is not offered.
            if (e.number() != 3356 && e.number() != 3045) {
                Dialogues::MsgBox(QStringLiteral("La base de données '") + zBDD + QStringLiteral("' ne peut pas être ouverte :\n")
                                      + e.description(),
                                  Dialogues::vbCritical, QStringLiteral("Vérification répertoire Images"), this);
                return false;
            }
            if (Dialogues::MsgBox(QStringLiteral("La base de données '") + zBDD
                                      + QStringLiteral("' est en cours d'utilisation par un autre programme !!! Fermez ce "
                                                       "programme et cliquez sur ok pour continuer ou sur annuler pour quitter"),
                                  Dialogues::vbOKCancel + Dialogues::vbCritical, QStringLiteral("Vérification répertoire Images"),
                                  this)
                != Dialogues::vbOK) {
                // exit only asks the event loop to end and comes back at once, so the method must
                // still return to its caller.
                QCoreApplication::exit(0);
                return false;
            }
        }
    }
}

// Puts the buttons in their running or idle state. While an analysis runs, only the stop button is
// enabled and the base cannot be changed from the combo, since the callback lets user events
// through in the middle of the work.
void FrmAnalys::Boutons(bool enCours)
{
    Forms::setEnabled(control(u"ButtonEx1", 0), !enCours);
    Forms::setEnabled(control(u"ButtonEx1", 1), enCours);
    // Depends on LnbAffAnalyse and m_db, so call Boutons again after changing either of them. A
    // folder with 0 matching files cannot be analysed.
    Forms::setEnabled(control(u"ButtonEx1", 2), !enCours && LnbAffAnalyse > 0 && m_db);
    Forms::setEnabled(control(u"ButtonEx1", 3), !enCours);
    control(u"Combo1")->setEnabled(!enCours);
}

// Runs one analysis from start to finish and returns only when it is complete or stopped. The
// lists and counts are filled in both cases; the closing messages appear only after a complete
// run.
void FrmAnalys::AnalyseRepertoire()
{
    if (!m_db)
        return;
    // Cleared before the start, otherwise a stop left from an earlier run would end this one at
    // its first progress report.
    StopProc = false;
    Boutons(true);
    const TextesMode &t = Modes[iRep - 1];
    auto *l1 = ctl<QListWidget>(u"L1");
    auto *l2 = ctl<QListWidget>(u"L2");
    l1->clear();
    l2->clear();
    auto *etape = ctl<QLabel>(u"Label2");
    auto *jauge = ctl<Panel3D>(u"SSPanel2");
    jauge->setFloodType(Panel3D::Flood::LeftToRight);
    jauge->setFloodShowPercent(true);
    // No step has the number -1, so the first report always sets the text and colour of the gauge.
    int derniereEtape = -1;
    Forms::Cadence cadence;
    const Tools::ResultatAnalyse r = Tools::AnalyseRepertoire(
        *m_db, Tools::ModeAnalyse(iRep), dossier(), listage, [&](int numero, int pourcent) {
            // Reports within the same step are drawn only when the cadence allows it, to keep
            // repainting from slowing the work. A change of step goes through at once, and
            // StopProc is still returned on the short path.
            if (numero == derniereEtape && !cadence.due())
                return !StopProc;
            if (numero != derniereEtape) {
                derniereEtape = numero;
                // Indexed by the step number, which therefore has to stay between 0 and 2; a
                // further step needs its own colour here and its own text below.
                static const QRgb couleurs[] = {qRgb(0, 0, 255), qRgb(0, 192, 192), qRgb(255, 0, 0)};
                etape->setText(numero == 0   ? QStringLiteral("Récupération des données de la base")
                               : numero == 1 ? QStringLiteral("Suppression des doublons")
                                             : U(t.titre));
                jauge->setFloodColour(QColor(couleurs[numero]));
            }
            jauge->setFloodPercent(pourcent);
            // Without this the click on the stop button would wait until the end of the analysis
            // and StopProc could not change in time.
            QCoreApplication::processEvents();
            return !StopProc;
        });
    // The cadence may have skipped the last reports, leaving the gauge at 97 for instance, so the
    // end is set by hand.
    jauge->setFloodPercent(100);
    ctl<QLabel>(u"Label4")->setText(QString::number(r.distinctes));
    l1->addItems(r.nonReferences);
    l2->addItems(r.manquantes);
    if (listage)
        ctl<QLabel>(u"Label7")->setText(QString::number(r.nonReferences.size()));
    Boutons(false);
    // After a stop the lists may be partial, and messages such as "no file is missing" would be
    // unfounded.
    if (r.arretee)
        return;
    const QString mot = U(t.mot);
    const QString titre = QStringLiteral("Vérification du répertoire ") + mot;
    // With no reference in the base, comparing it with the folder says nothing useful, so a single
    // message replaces the two that follow.
    if (r.references == 0) {
        Dialogues::MsgBox(U(t.aucun) + QStringLiteral(" dans la base de données"), Dialogues::vbInformation,
                          QStringLiteral("Informations"), this);
        return;
    }
    if (listage) {
        const int n = int(r.nonReferences.size());
        // The plural begins at 2: n = 1 gives "1 fichier", n = 3 gives "3 fichiers", and 0 has its
        // own sentence.
        Dialogues::MsgBox(n == 0 ? QStringLiteral("Tous les fichiers du répertoire '") + mot
                                       + QStringLiteral("' sont référencés dans la base de données")
                                 : QStringLiteral("Il y a %1 fichier%2, du répertoire '").arg(n).arg(n > 1 ? "s" : "") + mot
                                       + QStringLiteral("', non référencés dans la base de données"),
                          Dialogues::vbInformation, titre, this);
    }
    const int m = int(r.manquantes.size());
    const QString base = ctl<QComboBox>(u"Combo1")->currentText();
    if (m > 0)
        ctl<QLabel>(u"Label9")->setText(QStringLiteral("Affiches/photos manquantes"));
    Dialogues::MsgBox(m == 0 ? QStringLiteral("Il ne manque aucun fichier dans le répertoire '") + mot
                                   + QStringLiteral("'\npour la base de données : ") + base
                             : QStringLiteral("Il manque %1 fichier%2 dans le répertoire '").arg(m).arg(m > 1 ? "s" : "") + mot
                                   + QStringLiteral("'\npour la base de données : ") + base,
                      Dialogues::vbInformation, titre, this);
}

// Shows the file of the current row in the preview frame, reduced if needed but never enlarged.
// Called at each change of row, including those caused by a deletion.
void FrmAnalys::AfficheImgReduite()
{
    auto *l1 = ctl<QListWidget>(u"L1");
    auto *image = ctl<PictureBox>(u"pic2");
    // There is no current item once the last row has been removed, hence the test before reading
    // its text.
    if (!ctl<QCheckBox>(u"Check1")->isChecked() || !l1->currentItem())
        return;
    const QString nom = l1->currentItem()->text();
    const QString chemin = RepImagesOutils + nom;
    // The name is looked up in the images folder whatever the mode; when nothing is there, the
    // preview keeps what it was showing.
    if (!QFileInfo::exists(chemin))
        return;
    const QImage img = Images::Lit(chemin).image;
    QWidget *cadre = control(u"image4");
    if (img.isNull()) {
        image->setPicture(QPixmap());
        ctl<QLabel>(u"Label1")->setText(nom + QStringLiteral("\n(image illisible)"));
        return;
    }
    ctl<QLabel>(u"Label1")->setText(nom + QStringLiteral("\n(%1 x %2)").arg(img.height()).arg(img.width()));
    const QSize place(cadre->width() - 7, cadre->height() - 7);
    // The comparison is true when the picture already fits. For a place of 200 x 180, a picture of
    // 100 x 80 keeps its size, while 400 x 300 becomes 200 x 150.
    const QSize taille = img.size().boundedTo(place).expandedTo(QSize(1, 1)) == img.size()
                             ? img.size()
                             : img.size().scaled(place, Qt::KeepAspectRatio);
    image->setPicture(QPixmap::fromImage(img));
    // Centres the picture: in a frame 207 wide and 187 high, 200 x 150 is placed at (3, 18). The
    // full image is handed over and the control stretches it to this rectangle.
    image->setGeometry((cadre->width() - taille.width()) / 2, (cadre->height() - taille.height()) / 2, taille.width(),
                       taille.height());
}

// Deletes the file of the current row from the folder being checked, then its row. When the
// deletion does not succeed, list and count stay unchanged.
void FrmAnalys::SupprimeSelection()
{
    auto *l1 = ctl<QListWidget>(u"L1");
    if (!l1->currentItem())
        return;
    const QString nom = l1->currentItem()->text();
    // These two images may not be deleted even though they appear as unreferenced. Names are
    // compared in capitals, so "movet.bmp" is protected too; the rule applies to the images folder
    // only.
    if (iRep == 1 && (nom.toUpper() == QLatin1String("MOVET.BMP") || nom.toUpper() == QLatin1String("MOVET1.BMP"))) {
        Dialogues::MsgBox(QStringLiteral("Suppression du fichier interdite !!!"), Dialogues::vbInformation, nom, this);
        return;
    }
    if (RegistreVideotheque::SupprimeCorbeille(dossier() + nom) == 0) {
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete l1->takeItem(l1->currentRow());
        if (listage)
            ctl<QLabel>(u"Label7")->setText(QString::number(l1->count()));
        // Done after the removal, because taking the row moves the current one and can load a
        // neighbouring picture into the preview.
        ctl<PictureBox>(u"pic2")->setPicture(QPixmap());
    }
    setFocus();
}

// Gives the Delete key its effect in the list of unreferenced files. It acts on release and
// consumes that event; everything else goes on to Form.
bool FrmAnalys::eventFilter(QObject *o, QEvent *e)
{
    if (o == control(u"L1") && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
        SupprimeSelection();
        return true;
    }
    return Form::eventFilter(o, e);
}
