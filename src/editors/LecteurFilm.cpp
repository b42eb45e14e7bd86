/*
 * Plays a film's music, either its audio files or a track or all of a CD, in a window that can
 * hide while the music goes on and show its progress in the main window. Form_Load and chargement
 * fill the list and open the first file, choisitEntree opens an entry, and the player's end signal
 * brings control to FinFichier, which asks FinDeMorceau what comes next. Two flags carry the
 * state: m_lectureDemandee says that a following file may be played, while the shared MusiqueJoue
 * says that something is playing now and decides whether closing hides or unloads the window. Both
 * have to be set in the right order around choisitEntree, which starts the player only when
 * playing has been requested.
 */
#include "LecteurFilm.h"

#include "ArticlesTitres.h"
#include "Basic.h"
#include "Dialogues.h"
#include "DisqueAudio.h"
#include "EtatImagesMusique.h"
#include "Fenetres.h"
#include "FicheEtat.h"
#include "FichiersFilm.h"
#include "FormatsTexte.h"
#include "Form2Etat.h"
#include "Lecteur.h"
#include "Musique.h"
#include "RegistreVideotheque.h"
#include "Systeme.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

#include <limits>

using namespace Forms;
using namespace Videotheque;
using namespace Videotheque::editeurs;
using enum Dialogues::Style;

namespace Videotheque {

// Decides what follows the end of a file from its arguments alone, without touching the window.
// With three files, all of them once, the first file playing and indexSuivant at 1: the first end
// plays 1 and gives 2; the second plays 2, wraps the next index to 0 and clears the request; the
// third finds no request and returns without setting an action.
SuiteLecture FinDeMorceau(bool tous, bool uneFois, int nbEntrees, int indexSuivant, bool lectureDemandee)
{
    SuiteLecture s;
    s.indexSuivant = indexSuivant;
    // Only "selected file" together with "once" withdraws the request here. For the whole list it
    // has to stay up until the last file has been started, which is dealt with further down.
    s.lectureDemandee = lectureDemandee && !(!tous && uneFois);
    if (!s.lectureDemandee || nbEntrees <= 0)
        return s;
    if (!tous) {
        s.action = SuiteLecture::Action::Rejoue;
        return s;
    }
    s.action = SuiteLecture::Action::Joue;
    // The early return for an empty list guarantees nbEntrees - 1 is at least 0, which qBound
    // needs as its upper limit. The clamp covers an index that has become too large for the list.
    s.index = qBound(0, indexSuivant, nbEntrees - 1);
    s.indexSuivant = s.index + 1;
    if (s.indexSuivant >= nbEntrees) {
        s.indexSuivant = 0;
        if (uneFois)
            s.lectureDemandee = false; // the file just started is the last one played
    }
    return s;
}

} // namespace Videotheque

namespace {

// The bottom panel and its two right-hand buttons are placed from these values, and the
// constructor sizes the window with them, so a change here moves them together.
constexpr int Largeur = 560, Hauteur = 466;
constexpr QRgb Bleu = qRgb(0, 0, 192);
const QString TitreFenetre = QStringLiteral("Musique du film");
// Names of the two stored options. ecritOptions writes them as "1" or "0" and Option reads them
// back.
const QString ReglageTous = QStringLiteral("VarAudio1");
const QString ReglageUneFois = QStringLiteral("VarAudio2");
const FontSpec Gras{"MS Sans Serif", 8.25, true};

// Each container comes before the controls placed in it. The code finds controls by these names
// and indexes, so a renamed entry must be renamed there too. In both Option1 and Option2, index 0
// is the choice that makes the matching flag true (all files, once only) and index 1 the one that
// makes it false. The second ButtonEx1 starts disabled until Form_Activate has checked that the
// first file exists.
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 26 * P, 346 * P, "Musique du Film", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = DebutBarre}},
    {Kind::Panel3D, "SSPanel2", -1, 36 * P, 40 * P, 514 * P, 196 * P},
    {Kind::Frame, "SSFrame3", -1, 6 * P, 4 * P, 502 * P, 188 * P, "Fichier Audio", Gras, {.container = "SSPanel2"}},
    {Kind::Frame, "SSFrame4", -1, 10 * P, 18 * P, 300 * P, 54 * P, "Musique", Gras, {.container = "SSFrame3"}},
    {Kind::ComboBox, "Combo1", -1, 10 * P, 20 * P, 280 * P, 24 * P, nullptr, {"MS Sans Serif", 8.25},
     {.container = "SSFrame4", .style = Style::DropDownList}},
    {Kind::Image, "Image1", -1, 320 * P, 28 * P, 32 * P, 32 * P, nullptr, {}, {.container = "SSFrame3", .style = Style::Stretch}},
    {Kind::PictureButton, "Lecture1", -1, 360 * P, 30 * P, 42 * P, 28 * P, nullptr, Gras, {.container = "SSFrame3", .tooltip = "Lecture"}},
    {Kind::PictureButton, "Pause1", -1, 404 * P, 30 * P, 42 * P, 28 * P, nullptr, Gras, {.container = "SSFrame3", .tooltip = "Pause"}},
    {Kind::PictureButton, "Arret1", -1, 448 * P, 30 * P, 42 * P, 28 * P, nullptr, Gras, {.container = "SSFrame3", .tooltip = "Arrêt"}},
    {Kind::ProgressBar, "Bar1", -1, 10 * P, 82 * P, 480 * P, 16 * P, nullptr, {}, {.container = "SSFrame3"}},
    {Kind::Label, "label4", -1, 10 * P, 104 * P, 50 * P, 16 * P, "Durée", Gras, {.container = "SSFrame3", .style = Style::Transparent}},
    {Kind::Label, "Label3", -1, 62 * P, 104 * P, 60 * P, 16 * P, "00:00", Gras, {.fore = Bleu, .container = "SSFrame3", .style = Style::Transparent}},
    {Kind::Label, "Label6", -1, 150 * P, 104 * P, 50 * P, 16 * P, "Lecture", Gras, {.container = "SSFrame3", .style = Style::Transparent}},
    {Kind::Label, "Label5", -1, 202 * P, 104 * P, 60 * P, 16 * P, "00:00", Gras, {.fore = Bleu, .container = "SSFrame3", .style = Style::Transparent}},
    {Kind::Frame, "SSFrame5", -1, 10 * P, 126 * P, 480 * P, 56 * P, "Lecture", Gras, {.container = "SSFrame3"}},
    {Kind::PictureBox, "Groupe", 0, 8 * P, 16 * P, 220 * P, 36 * P, nullptr, {}, {.container = "SSFrame5"}},
    {Kind::PictureBox, "Groupe", 1, 240 * P, 16 * P, 220 * P, 36 * P, nullptr, {}, {.container = "SSFrame5"}},
    {Kind::OptionButton, "Option1", 1, 0, 0, 210 * P, 18 * P, "Fichier sélectionné", Gras, {.container = "Groupe", .containerIndex = 0}},
    {Kind::OptionButton, "Option1", 0, 0, 18 * P, 210 * P, 18 * P, "Tous les Fichiers", Gras, {.container = "Groupe", .containerIndex = 0}},
    {Kind::OptionButton, "Option2", 1, 0, 0, 210 * P, 18 * P, "En continu", Gras, {.container = "Groupe", .containerIndex = 1}},
    {Kind::OptionButton, "Option2", 0, 0, 18 * P, 210 * P, 18 * P, "Une seule fois", Gras, {.container = "Groupe", .containerIndex = 1}},

    {Kind::Panel3D, "SSPanel1", -1, 36 * P, 242 * P, 514 * P, 170 * P},
    {Kind::Frame, "SSFrame1", -1, 6 * P, 4 * P, 502 * P, 162 * P, "CD-Audio", Gras, {.container = "SSPanel1"}},
    {Kind::PictureButton, "Command2", -1, 10 * P, 22 * P, 130 * P, 28 * P, "Écouter le CD", Gras,
     {.container = "SSFrame1", .tooltip = "Active le CD-Audio"}},
    {Kind::CheckBox, "Check1", -1, 156 * P, 27 * P, 130 * P, 18 * P, "CD Complet", Gras, {.container = "SSFrame1"}},
    {Kind::Label, "Label8", -1, 300 * P, 29 * P, 60 * P, 16 * P, "N°Piste", Gras, {.container = "SSFrame1", .style = Style::Transparent}},
    {Kind::Label, "Label9", -1, 362 * P, 29 * P, 40 * P, 16 * P, "0", Gras, {.fore = Bleu, .container = "SSFrame1", .style = Style::Transparent}},
    {Kind::Image, "Image4", -1, 450 * P, 16 * P, 40 * P, 40 * P, nullptr, {}, {.tag = "0", .container = "SSFrame1", .style = Style::Stretch}},
    {Kind::Frame, "SSFrame2", -1, 10 * P, 58 * P, 480 * P, 50 * P, "Titre du CD-Audio", Gras, {.container = "SSFrame1"}},
    {Kind::Label, "Label2", -1, 10 * P, 20 * P, 460 * P, 18 * P, nullptr, Gras, {.fore = qRgb(192, 0, 0), .container = "SSFrame2", .style = Style::Transparent}},
    {Kind::ProgressBar, "Bar2", -1, 10 * P, 114 * P, 480 * P, 16 * P, nullptr, {}, {.container = "SSFrame1"}},
    {Kind::Label, "Label10", -1, 10 * P, 138 * P, 50 * P, 16 * P, "Durée", Gras, {.container = "SSFrame1", .style = Style::Transparent}},
    {Kind::Label, "Label11", -1, 62 * P, 138 * P, 60 * P, 16 * P, "00:00", Gras, {.fore = Bleu, .container = "SSFrame1", .style = Style::Transparent}},
    {Kind::Label, "Label12", -1, 150 * P, 138 * P, 50 * P, 16 * P, "Lecture", Gras, {.container = "SSFrame1", .style = Style::Transparent}},
    {Kind::Label, "Label7", -1, 202 * P, 138 * P, 60 * P, 16 * P, "00:00", Gras, {.fore = Bleu, .container = "SSFrame1", .style = Style::Transparent}},
    {Kind::Label, "Label14", -1, 290 * P, 138 * P, 50 * P, 16 * P, "Reste", Gras, {.container = "SSFrame1", .style = Style::Transparent}},
    {Kind::Label, "Label13", -1, 342 * P, 138 * P, 60 * P, 16 * P, "00:00", Gras, {.fore = Bleu, .container = "SSFrame1", .style = Style::Transparent}},

    {Kind::Panel3D, "SSPanel3", -1, 0, (Hauteur - 44) * P, Largeur * P, 44 * P},
    {Kind::PictureButton, "Command1", -1, 40 * P, 7 * P, 100 * P, 30 * P, "&Volume", Gras, {.container = "SSPanel3", .tooltip = "Réglage du volume"}},
    {Kind::PictureButton, "ButtonEx1", 0, (Largeur - 300) * P, 7 * P, 105 * P, 30 * P, "Fermer", Gras,
     {.fore = RougeBouton, .container = "SSPanel3", .tooltip = "Ferme la fenêtre"}},
    {Kind::PictureButton, "ButtonEx1", 1, (Largeur - 185) * P, 7 * P, 175 * P, 30 * P, "Lecteur du bureau", Gras,
     {.enabled = false, .fore = RougeBouton, .container = "SSPanel3", .tooltip = "Joue tous les fichiers avec le lecteur multimédia du bureau"}},
};
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur), Propres);

// A QPointer turns null by itself when the window is destroyed, so Cachee and Ouvre can test it
// after a deleteLater without holding a dangling pointer.
QPointer<frmmus> Instance;

QString MinSec(qint64 ms)
{
    // The clamp comes before the narrowing cast: a negative time shows as zero, and one beyond the
    // 32-bit range stays at its maximum instead of wrapping round.
    return MsEnMinSec(qint32(qBound(qint64(0), ms, qint64(std::numeric_limits<qint32>::max())))).toString();
}

QString CheminMusique(const QString &nom)
{
    // A file that is not found still gets a path in the music folder, so the result is no proof
    // that the file exists. Form_Activate tests for that separately.
    const QString trouve = Basic::TrouveFichier(RepMusiques, nom);
    return trouve.isEmpty() ? QDir(RepMusiques).filePath(nom) : trouve;
}

// "1" or a missing value is on.
bool Option(const QString &nom)
{
    const QString v = RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, nom);
    return v.isEmpty() || v == QLatin1String("1");
}

} // namespace

frmmus::frmmus()
    : CadreEditeur({"frmmus", "Lecture de la musique du film", Largeur * P, Hauteur * P}, Table,
                   Variantes{.boutonsInactifs = false, .secondBoutonPropre = true}, qRgb(120, 170, 230))
{
    auto *l = new Media::Lecteur(true, this);
    // lecteur() finds the player again by this object name, and its callers use the result without
    // a null test.
    l->setObjectName(QStringLiteral("MMControl1"));
    connect(l, &Media::Lecteur::dureeChange, this, [this](qint64 ms) { Forms::setText(control(u"Label3"), MinSec(ms)); });
    connect(l, &Media::Lecteur::positionChange, this, [this](qint64 ms) { afficheProgression(ms); });
    connect(l, &Media::Lecteur::finDeLecture, this, [this] { FinFichier(); });
    onClick("Lecture1", [this](int) { Lecture(); });
    onClick("Pause1", [this](int) { Pause(); });
    onClick("Arret1", [this](int) { Arret(); });
    onClick("Command1", [](int) { RegistreVideotheque::OuvreVolume(); });
    onClick("Command2", [this](int) { joueCD(); });
    // Watching index 0 alone is enough: its toggled signal fires with true when it is chosen and
    // with false when the other button of the pair takes over.
    connect(ctl<QRadioButton>(u"Option1", 0), &QRadioButton::toggled, this, [](bool on) { MusiqueTousFichiers = on; });
    connect(ctl<QRadioButton>(u"Option2", 0), &QRadioButton::toggled, this, [](bool on) { MusiqueUneFois = on; });
    // The activated signal comes only from a choice made by the user, so the setCurrentIndex call
    // in choisitEntree does not lead back into it.
    connect(combo(), &QComboBox::activated, this, [this](int i) { choisitEntree(i); });
    QStyle *s = QApplication::style();
    ctl<PictureButton>(u"Lecture1")->setPicture(s->standardIcon(QStyle::SP_MediaPlay).pixmap(16, 16));
    ctl<PictureButton>(u"Pause1")->setPicture(s->standardIcon(QStyle::SP_MediaPause).pixmap(16, 16));
    ctl<PictureButton>(u"Arret1")->setPicture(s->standardIcon(QStyle::SP_MediaStop).pixmap(16, 16));
    ctl<PictureButton>(u"Command2")->setPicture(s->standardIcon(QStyle::SP_DriveCDIcon).pixmap(16, 16));
    InstalleIconesMusique();
    ctl<PictureBox>(u"Image4")->setPicture(Icone(QStringLiteral("cd1")));
    m_cd = new LectureDisque(ctl<PictureBox>(u"Image4"), this);
    // A new track starts with its times and bar at zero, until the next tempsChange fills them in.
    // Label9 then shows the track being played, and joueCD later reads its number from there.
    connect(m_cd, &LectureDisque::pisteChange, this, [this](int piste) {
        Forms::setText(control(u"Label9"), QString::number(piste));
        for (const char16_t *n : {u"Label11", u"Label7", u"Label13"})
            Forms::setText(control(n), QStringLiteral("00:00"));
        ctl<TextProgressBar>(u"Bar2")->setValue(0);
    });
    connect(m_cd, &LectureDisque::tempsChange, this, [this] { afficheProgressionCD(); });
    connect(m_cd, &LectureDisque::fini, this, [this] { MusiqueJoue = false; });
    connect(m_cd, &LectureDisque::erreur, this,
            [this](const QString &message) { Dialogues::MsgBox(message, vbInformation, TitreFenetre, this); });
    connect(ctl<QCheckBox>(u"Check1"), &QCheckBox::toggled, m_cd, &LectureDisque::setComplet);
}

frmmus::~frmmus() = default;

QComboBox *frmmus::combo() const
{
    return ctl<QComboBox>(u"Combo1");
}

Media::Lecteur *frmmus::lecteur() const
{
    return findChild<Media::Lecteur *>(QStringLiteral("MMControl1"));
}

QStringList frmmus::Liste() const
{
    QStringList r;
    for (int i = 0; i < combo()->count(); ++i)
        r << combo()->itemText(i);
    return r;
}

void frmmus::Form_Load()
{
    habille("SSPanel3");
    // When neither setting has been stored yet, both options are on: all the files, once.
    MusiqueTousFichiers = Option(ReglageTous);
    MusiqueUneFois = Option(ReglageUneFois);
    // The flags are assigned before the buttons are checked because checking index 1 in a new
    // window does not toggle index 0, and the connected handlers would then leave the flags as
    // they were.
    ctl<QRadioButton>(u"Option1", MusiqueTousFichiers ? 0 : 1)->setChecked(true);
    ctl<QRadioButton>(u"Option2", MusiqueUneFois ? 0 : 1)->setChecked(true);
    // The sound effects stay off for as long as the window is loaded, even hidden. fermeture puts
    // the saved state back.
    m_bruitageAvant = BruitageActif;
    BruitageActif = false;
    chargement();
}

// Fills the window for the current film, on loading and again from Form_Activate when the music it
// held is over. It opens the first file but starts nothing.
void frmmus::chargement()
{
    MusiqueJoue = false;
    const QString titre = ArticleDevant(TitreEnCours).trimmed();
    setCaption(QStringLiteral("Lecture de la musique du film ' ") + titre + QLatin1Char('\''));
    // The tag records which film the window was filled for. Form_Activate compares it with the
    // current title, and the tooltips set by ferme quote it.
    Forms::setTag(this, titre);
    QWidget *compositeurs = ControleFiche("lcompo");
    const QString compositeur = compositeurs ? Forms::text(compositeurs) : QString();
    if (auto *barre = ctl<GradientBar>(u"ABar1"))
        barre->setCaption(compositeur.isEmpty() ? QStringLiteral("Musique du Film")
                                                : QStringLiteral("Compositeur : ")
                                                      + InversePrenomNom(compositeur).toString());
    const MusiquesFilm m = LitMusiquesFilm(Base(), TitreEnCours);
    combo()->clear();
    if (!FichierMusique.trimmed().isEmpty()) {
        QStringList fichiers = m.fichiers;
        // The film's main file must head the list. With "theme.mp3" as main file, a list starting
        // with "Theme.mp3" is left alone since case is ignored, while an empty list receives it as
        // its one entry.
        if (fichiers.isEmpty() || fichiers.first().compare(FichierMusique.trimmed(), Qt::CaseInsensitive) != 0)
            fichiers.prepend(FichierMusique.trimmed());
        // Cutting after the insertion keeps the main file and drops any surplus from the end.
        combo()->addItems(fichiers.mid(0, NbMusiquesFilm));
        Forms::setText(control(u"SSFrame4"), combo()->count() > 1
                                                 ? QStringLiteral("Liste des %1 Musiques").arg(combo()->count())
                                                 : QStringLiteral("Musique"));
        // A single file is the selected one (the choice is written with the others when the
        // window closes).
        if (combo()->count() == 1)
            ctl<QRadioButton>(u"Option1", 1)->setChecked(true);
        // Cleared before choisitEntree, which would otherwise start playing as soon as the window
        // is filled.
        m_lectureDemandee = false;
        choisitEntree(0);
        // Entry 0 has just been opened, so the one to follow is 1, or 0 again when the list has a
        // single file.
        m_indexSuivant = combo()->count() > 1 ? 1 : 0;
    }
    // The disc can be started only when the film has a CD title. Label9 is more than a display:
    // joueCD takes the track to play from it.
    if (!TitreAudio.trimmed().isEmpty()) {
        Forms::setText(control(u"Label2"), TitreAudio);
        Forms::setText(control(u"Label9"), QString::number(m.piste));
        ctl<QCheckBox>(u"Check1")->setChecked(m.cdComplet);
        Forms::setEnabled(control(u"Command2"), true);
    } else {
        Forms::setText(control(u"Label2"), QString());
        Forms::setText(control(u"Label9"), QStringLiteral("0"));
        Forms::setEnabled(control(u"Command2"), false);
    }
}

// Runs when the window comes up, whether new or shown again after hiding, and first settles
// whether its contents still suit the current film.
void frmmus::Form_Activate()
{
    activeCadre();
    QWidget *indicateur = ControleFiche("Image2");
    const QString titre = ArticleDevant(TitreEnCours).trimmed();
    // The indicator's tag is "1" once ferme has hidden the window with its music on. If the user
    // has since moved to another film, that music keeps playing: the window says so and hides
    // again, through a timer so that the hiding happens once this activation is finished.
    if (indicateur && Forms::tag(indicateur).toInt() == 1 && Forms::tag(this) != titre && MusiqueJoue) {
        Dialogues::MsgBox(QStringLiteral("Lecture de la musique de '") + Forms::tag(this) + QStringLiteral("' en cours..."),
                          vbInformation, TitreFenetre, this);
        QTimer::singleShot(0, this, [this] { hide(); });
        return;
    }
    // MusiqueJoue can outlast the music. When neither the file player nor the disc is active the
    // flag is dropped, then the window is emptied and refilled, or unloaded if the film has no
    // music at all.
    if (MusiqueJoue && lecteur()->etat() != Media::EtatLecture::EnLecture && !m_cd->enCours()) {
        MusiqueJoue = false;
        if (!TitreAudio.isEmpty() || !FichierMusique.isEmpty()) {
            TousZero();
            chargement();
        } else {
            QTimer::singleShot(0, this, [this] { unload(); });
            return;
        }
    }
    Forms::setEnabled(control(u"ButtonEx1", 0), true);
    // Only the first entry is looked for on the disk. An empty list disables the desktop player's
    // button too, but without the message.
    const bool present = combo()->count() > 0 && QFileInfo(CheminMusique(combo()->itemText(0))).isFile();
    Forms::setEnabled(control(u"ButtonEx1", 1), present && !m_lectureDemandee);
    if (combo()->count() > 0 && !present)
        Dialogues::MsgBox(QStringLiteral("Fichier introuvable !"), vbCritical, TitreMusiques, this);
}

// Opens an entry and, if playing is requested, starts it. It leaves m_indexSuivant alone:
// chargement, Arret and FinFichier set it after the call.
void frmmus::choisitEntree(int index)
{
    // Also covers an empty list, for which Arret still asks for entry 0.
    if (index < 0 || index >= combo()->count())
        return;
    if (combo()->currentIndex() != index)
        combo()->setCurrentIndex(index);
    const QString chemin = CheminMusique(combo()->itemText(index));
    PrepareLecteurMCI(chemin, this);
    lecteur()->ouvre(chemin);
    QWidget *total = ControleFiche("LdureeMustot");
    // An opening error is looked at here only when the file is to be played at once. Otherwise it
    // waits in the player until Lecture shows it.
    if (m_lectureDemandee) {
        if (!lecteur()->derniereErreur().isEmpty()) {
            // A file of the list that cannot be played ends the playing rather than looping on it.
            m_lectureDemandee = false;
            MusiqueJoue = false;
            return;
        }
        MusiqueJoue = true;
        lecteur()->joue();
        if (total && Forms::isVisible(total))
            Forms::setText(total, Forms::text(control(u"Label3")));
    } else if (total && Forms::isVisible(total)) {
        if (auto *barre = qobject_cast<TextProgressBar *>(ControleFiche("BarMus")))
            barre->setValue(0);
    }
}

void frmmus::Lecture()
{
    Media::Lecteur *l = lecteur();
    // A file that failed to open is reported before any flag changes, so the window does not pass
    // for playing.
    if (!l->derniereErreur().isEmpty()) {
        Dialogues::MsgBox(l->derniereErreur(), vbExclamation, TitreMusiques, this);
        return;
    }
    // The CD button is disabled so that the disc cannot be started over the file. Arret enables it
    // again if the film has a CD title; Pause does not.
    Forms::setEnabled(control(u"Command2"), false);
    m_lectureDemandee = true;
    Forms::setEnabled(control(u"ButtonEx1", 1), false);
    l->joue();
    MusiqueJoue = true;
}

// Clearing MusiqueJoue means that "Fermer" on a paused file unloads the window instead of hiding
// it. Lecture raises both flags again.
void frmmus::Pause()
{
    lecteur()->pause();
    m_lectureDemandee = false;
    MusiqueJoue = false;
    Forms::setEnabled(control(u"ButtonEx1", 1), true);
}

void frmmus::Arret()
{
    lecteur()->arrete();
    m_cd->arrete();
    MusiqueJoue = false;
    // Must come before choisitEntree(0), which would otherwise play the first file straight after
    // the stop. Reopening that file makes the next Lecture start from the top of the list.
    m_lectureDemandee = false;
    choisitEntree(0);
    Forms::setText(control(u"Label5"), QStringLiteral("0:00"));
    ctl<TextProgressBar>(u"Bar1")->setValue(0);
    m_indexSuivant = combo()->count() > 1 ? 1 : 0;
    Forms::setEnabled(control(u"ButtonEx1", 1), true);
    Forms::setEnabled(control(u"Command2"), !TitreAudio.trimmed().isEmpty());
}

void frmmus::afficheProgression(qint64 position)
{
    // A position notice that arrives when nothing is playing is ignored, so it cannot overwrite
    // the zeros set by Arret or FinFichier.
    if (lecteur()->etat() != Media::EtatLecture::EnLecture)
        return;
    const qint64 duree = lecteur()->duree();
    Forms::setText(control(u"Label5"), MinSec(position));
    // A length still unknown or zero gives 0 rather than a division by zero. At 90,000 ms of
    // 240,000 the integer division gives 37. The product is computed in 64 bits, as a position of
    // about six hours times 100 would not fit in 32.
    const int pourcent = duree > 0 ? int(qBound(qint64(0), position * 100 / duree, qint64(100))) : 0;
    ctl<TextProgressBar>(u"Bar1")->setValue(pourcent);
    // The main window's bar is made visible by ferme and hidden by fermeture, so its visibility
    // tells whether progress has to be copied there.
    if (auto *barre = qobject_cast<TextProgressBar *>(ControleFiche("BarMus")); barre && barre->isVisible()) {
        barre->setValue(pourcent);
        EcritFiche("LdureeMustot", MinSec(duree));
    }
}

// The time of the track playing, as the file player shows a file's; the main window's bar
// follows it while the window is hidden.
void frmmus::afficheProgressionCD()
{
    // The times and the percentage come from a single reading, so the labels and both bars agree
    // with each other.
    const LectureDisque::Temps t = m_cd->temps();
    Forms::setText(control(u"Label11"), MinSec(t.duree));
    Forms::setText(control(u"Label7"), MinSec(t.lecture));
    Forms::setText(control(u"Label13"), MinSec(t.reste));
    ctl<TextProgressBar>(u"Bar2")->setValue(t.pourcent);
    if (auto *barre = qobject_cast<TextProgressBar *>(ControleFiche("BarMus")); barre && barre->isVisible()) {
        barre->setValue(t.pourcent);
        EcritFiche("LdureeMustot", MinSec(t.duree));
    }
}

// Called when the player reaches the end of a file. It applies the decision of FinDeMorceau, then
// checks whether a hidden window still has a reason to stay.
void frmmus::FinFichier()
{
    Forms::setText(control(u"Label5"), QStringLiteral("0:00"));
    ctl<TextProgressBar>(u"Bar1")->setValue(0);
    // Down by default: the branches that start another file raise it again, and the test at the
    // end relies on it.
    MusiqueJoue = false;
    const SuiteLecture s =
        FinDeMorceau(MusiqueTousFichiers, MusiqueUneFois, int(combo()->count()), m_indexSuivant, m_lectureDemandee);
    m_lectureDemandee = s.lectureDemandee;
    // The same file is still open, so going back to its start is enough.
    if (s.action == SuiteLecture::Action::Rejoue) {
        MusiqueJoue = true;
        lecteur()->setPosition(0);
        lecteur()->joue();
    } else if (s.action == SuiteLecture::Action::Joue) {
        // For the last file of a single pass FinDeMorceau has already withdrawn the request, yet
        // choisitEntree plays only when it is up. It is therefore raised for the call and then put
        // back. If choisitEntree lowered it itself because the file cannot be played, it stays
        // down.
        const bool demandee = m_lectureDemandee;
        m_lectureDemandee = true;
        choisitEntree(s.index);
        if (m_lectureDemandee)
            m_lectureDemandee = demandee;
        m_indexSuivant = s.indexSuivant;
    } else {
        Forms::setEnabled(control(u"ButtonEx1", 1), true);
    }
    // Hidden with its music over: the main window's indicator goes and the window unloads.
    QWidget *indicateur = ControleFiche("Image2");
    // Both flags are needed: during the last file of a single pass the request is already down
    // while MusiqueJoue is still up, and the window must stay loaded until that file ends.
    if (indicateur && Forms::tag(indicateur).toInt() == 1 && !m_lectureDemandee && !MusiqueJoue) {
        Forms::setTag(indicateur, QStringLiteral("0"));
        Forms::setVisible(indicateur, false);
        // Postponed because this code runs inside a signal of the player, which unloading would
        // stop through fermeture.
        QTimer::singleShot(0, this, [this] { unload(); });
    }
}

void frmmus::joueCD()
{
    // Passes 0 when the whole CD is ticked, else the track number shown. The text returned is
    // empty on success and otherwise the message for the user.
    const QString refus = m_cd->joue(ctl<QCheckBox>(u"Check1")->isChecked() ? 0 : Forms::text(control(u"Label9")).toInt());
    if (!refus.isEmpty())
        Dialogues::MsgBox(refus, vbInformation, TitreFenetre, this);
    else
        MusiqueJoue = m_cd->enCours();
}

// Stops both sources and empties the controls. The playing flags are left to the caller:
// Form_Activate drops MusiqueJoue before the call, and chargement afterwards sets the CD button
// according to the film.
void frmmus::TousZero()
{
    lecteur()->arrete();
    m_cd->arrete();
    lecteur()->ouvre(QString());
    ctl<QCheckBox>(u"Check1")->setChecked(false);
    Forms::setEnabled(control(u"Command2"), true);
    Forms::setText(control(u"Label9"), QStringLiteral("0"));
    for (const char16_t *n : {u"Label3", u"Label5", u"Label11", u"Label7", u"Label13"})
        Forms::setText(control(n), QStringLiteral("00:00"));
    ctl<TextProgressBar>(u"Bar2")->setValue(0);
    combo()->clear();
    Forms::setText(control(u"Label2"), QString());
}

void frmmus::ecritOptions()
{
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, ReglageTous,
                                     MusiqueTousFichiers ? QStringLiteral("1") : QStringLiteral("0"));
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, ReglageUneFois,
                                     MusiqueUneFois ? QStringLiteral("1") : QStringLiteral("0"));
}

// "Fermer": while music plays the window hides and the main window shows the progress.
void frmmus::valide()
{
    ecritOptions();
    ferme();
}

// Leaves the window in one of two ways: unloaded when nothing plays, or hidden but loaded, since
// the player belongs to it and would be stopped by fermeture.
void frmmus::ferme()
{
    if (!MusiqueJoue) {
        unload();
        return;
    }
    if (QWidget *indicateur = ControleFiche("Image2")) {
        indicateur->setToolTip(QStringLiteral("Musiques du film ' ") + Forms::tag(this) + QLatin1Char('\''));
        // This mark is what Form_Activate and FinFichier read to know that the window was hidden
        // with its music on.
        Forms::setTag(indicateur, QStringLiteral("1"));
    }
    QWidget *image = ControleFiche("Image15");
    QWidget *zero = ControleFiche("LdureeMus0");
    QWidget *total = ControleFiche("LdureeMustot");
    auto *barre = qobject_cast<TextProgressBar *>(ControleFiche("BarMus"));
    // The progress display is laid out only if all four controls are found. Without them the
    // window still hides and the music goes on.
    if (image && zero && total && barre) {
        // Sets the start label, bar and total in a row above the picture, the total's place being
        // needed for the bar's width. With a picture at 1000, 4000 wide, and labels 500 wide: the
        // label goes to 1000, the bar to 1550, the total to 4500, and the bar gets 4500 - 1550 -
        // 50 = 2900.
        Forms::setLeft(zero, Forms::left(image));
        Forms::setHeight(barre, Forms::height(control(u"Bar1")));
        barre->setValue(0);
        Forms::setLeft(barre, Forms::left(zero) + Forms::width(zero) + 50);
        Forms::setLeft(total, Forms::left(image) + Forms::width(image) - Forms::width(total));
        Forms::setWidth(barre, Forms::left(total) - Forms::left(barre) - 50);
        Forms::setTop(zero, Forms::top(image) - 30 - Forms::height(zero));
        Forms::setTop(total, Forms::top(zero));
        Forms::setTop(barre, Forms::top(zero) + (Forms::height(zero) - Forms::height(barre)) / 2);
        // The length played: the file's, or the track's while the disc plays.
        Forms::setText(total, Forms::text(control(m_cd->enCours() ? u"Label11" : u"Label3")));
        Forms::setVisible(zero, true);
        Forms::setVisible(total, true);
        barre->setToolTip(QStringLiteral("Progression Musique du film ' ") + Forms::tag(this) + QLatin1Char('\''));
        barre->setRange(0, 100);
        Forms::setVisible(barre, true);
    }
    LecteurMusiqueOuvert = true;
    hide();
}

// "Lecteur du bureau": every file of the list to the desktop's player, in order.
void frmmus::boutonPropre(int index)
{
    if (index != 1)
        return;
    ecritOptions();
    QStringList chemins;
    for (const QString &e : Liste())
        chemins << CheminMusique(e.trimmed());
    // The paths are passed on without checking that each file exists. Unloading afterwards stops
    // the window's own player, so the two do not play together.
    Systeme::JoueAvecLecteurSysteme(chemins);
    unload();
}

void frmmus::Form_QueryUnload(bool &cancel, Forms::UnloadMode mode)
{
    // Closing from the title bar while music plays must not unload the window. The unload is
    // cancelled and ferme runs once the close request has been dealt with; if the music has ended
    // by then, ferme unloads after all.
    if (mode == Forms::UnloadMode::ControlMenu && MusiqueJoue) {
        cancel = true;
        QTimer::singleShot(0, this, [this] { ferme(); });
    }
}

// Undoes what loading and hiding changed outside the window: the sound effects, the main window's
// progress controls and the shared flags.
void frmmus::fermeture()
{
    // Restored first, because the sound icon chosen at the end depends on it.
    BruitageActif = m_bruitageAvant;
    MusiqueJoue = false;
    for (const char *nom : {"BarMus", "LdureeMus0", "LdureeMustot"})
        if (QWidget *w = ControleFiche(nom))
            Forms::setVisible(w, false);
    LecteurMusiqueOuvert = false;
    lecteur()->arrete();
    if (auto *son = qobject_cast<PictureBox *>(ControleFiche("Imgson")))
        son->setPicture(Icone(BruitageActif ? QStringLiteral("sound_ok") : QStringLiteral("sound_no")));
}

// Gives the window that is still loaded, or null when there is none or when it has unloaded and
// only waits to be deleted.
frmmus *frmmus::Cachee()
{
    return Instance && Instance->isLoaded() ? Instance.data() : nullptr;
}

void frmmus::Ouvre()
{
    if (frmmus *f = Cachee()) {
        f->showModal();
    } else {
        auto *nouvelle = new frmmus;
        // Stored before showModal so that Cachee can find the window while it is on screen, and so
        // that the test below sees null if it was destroyed meanwhile.
        Instance = nouvelle;
        nouvelle->showModal();
    }
    // A window that unloaded goes; one hidden with its music playing stays loaded.
    if (Instance && !Instance->isLoaded())
        Instance->deleteLater();
}

// Registers the opener under the window's name, which lets other code open it without knowing the
// class.
void frmmus::Enregistre()
{
    EnregistreFenetre(QStringLiteral("frmmus"), [] { frmmus::Ouvre(); });
}
