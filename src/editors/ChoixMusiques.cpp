/*
 * Edits the sound files and the audio CD reference of the film `TitreEnCours`, and lets the user
 * listen to both. Form_Load copies the stored record into the controls and into `m_stockees`; from
 * then on Combo1 is the working list of files and the CD controls are the working reference.
 * Choosing a file in the folder list fills Label2 and the player, and "Sélection" moves that name
 * into Combo1. Nothing of this reaches the base before `valide`, which writes the whole record at
 * once. Renaming and deleting are different: they act at once on the folder and the base, so they
 * also correct the shared `FichierMusique` and the value that a cancel puts back.
 */
#include "ChoixMusiques.h"

#include "ArticlesTitres.h"
#include "Dialogues.h"
#include "EtatImagesMusique.h"
#include "Fenetres.h"
#include "FicheCourante.h"
#include "FicheEtat.h"
#include "FormatsTexte.h"
#include "Form2Etat.h"
#include "Francais.h"
#include "Hommage.h"
#include "Lecteur.h"
#include "Musique.h"
#include "OutilsFenetresFichiers.h"
#include "RegistreVideotheque.h"
#include "Remplissage.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>

#include <limits>

using namespace Forms;
using namespace Videotheque;
using namespace Videotheque::editeurs;
using enum Dialogues::Style;

namespace {

// Sizes before scaling by P; the bottom panel SSPanel4 and its right-hand buttons are placed from
// them, so they follow a change here.
constexpr int Largeur = 700, Hauteur = 600;
constexpr QRgb Bleu = qRgb(0, 0, 192);
const QString Titre = QStringLiteral("Musiques de Films");
const QString ReglageWmp = QStringLiteral("WMP");
// Each pattern has a three-letter extension. `renomme` counts on this when it takes the last four
// characters as dot plus extension, and Label1 index 3 shows the same list to the user.
const QStringList Motifs{"*.mp3", "*.wma", "*.mid", "*.wav", "*.m4a"};

const FontSpec Gras{"MS Sans Serif", 8.25, true};
const FontSpec Normal{"MS Sans Serif", 8.25};

// The strings in second place are the keys by which control() and ctl() find the widgets, so
// renaming one here means renaming it in the code below. Entries that share a name are told apart
// by the index that follows, as Label1 0 to 3 or ButtonEx2 0 and 1; -1 marks a name used once.
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 26 * P, 526 * P, "Musiques  de  Films", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = DebutBarre}},
    {Kind::Panel3D, "SSPanel5", -1, 36 * P, 40 * P, 250 * P, 506 * P},
    {Kind::Label, "Label1", 0, 8 * P, 8 * P, 60 * P, 16 * P, "Liste des ", Gras, {.fore = Bleu, .container = "SSPanel5", .style = Style::Transparent | Style::AutoSize}},
    {Kind::Label, "Label1", 1, 70 * P, 8 * P, 30 * P, 16 * P, nullptr, Gras, {.fore = qRgb(160, 0, 0), .container = "SSPanel5", .style = Style::Transparent | Style::AutoSize}},
    {Kind::Label, "Label1", 2, 100 * P, 8 * P, 120 * P, 16 * P, " fichiers disponibles", Gras, {.fore = Bleu, .container = "SSPanel5", .style = Style::Transparent | Style::AutoSize}},
    {Kind::Label, "Label1", 3, 40 * P, 26 * P, 170 * P, 16 * P, "(MP3, Wav, Mid, Wma, M4a)", Normal, {.fore = qRgb(128, 0, 0), .container = "SSPanel5", .style = Style::Transparent | Style::AutoSize}},
    {Kind::ListBox, "File1", -1, 8 * P, 48 * P, 234 * P, 450 * P, nullptr, Normal, {.container = "SSPanel5"}},
    {Kind::Panel3D, "SSPanel3", -1, 46 * P, 200 * P, 230 * P, 110 * P, nullptr, {}, {.visible = false}},
    {Kind::Frame, "SSFrame4", -1, 8 * P, 6 * P, 214 * P, 54 * P, "Nom du fichier", Gras, {.container = "SSPanel3"}},
    {Kind::TextBox, "Text1", -1, 8 * P, 22 * P, 198 * P, 24 * P, nullptr, Normal, {.container = "SSFrame4"}},
    {Kind::PictureButton, "Command30", -1, 8 * P, 70 * P, 100 * P, 30 * P, "Renommer", Gras,
     {.enabled = false, .fore = RougeBouton, .container = "SSPanel3", .tooltip = "renommer le fichier"}},
    {Kind::PictureButton, "Command4", -1, 118 * P, 70 * P, 100 * P, 30 * P, "Annuler", Gras,
     {.fore = RougeBouton, .container = "SSPanel3", .tooltip = "Annuler"}},

    {Kind::Panel3D, "SSPanel1", -1, 296 * P, 40 * P, 394 * P, 262 * P},
    {Kind::CheckBox, "Wmp1", -1, 10 * P, 8 * P, 374 * P, 18 * P, "Toujours jouer les fichiers avec le lecteur du bureau", Gras, {.container = "SSPanel1"}},
    {Kind::Frame, "SSFrame5", -1, 10 * P, 32 * P, 374 * P, 54 * P, "Musique du film", Gras, {.container = "SSPanel1"}},
    {Kind::ComboBox, "Combo1", -1, 10 * P, 20 * P, 354 * P, 24 * P, nullptr, Normal, {.container = "SSFrame5", .style = Style::DropDownList}},
    {Kind::Frame, "SSFrame1", -1, 10 * P, 92 * P, 250 * P, 46 * P, "Nom du fichier", Gras, {.container = "SSPanel1"}},
    {Kind::Label, "Label2", -1, 8 * P, 20 * P, 234 * P, 18 * P, nullptr, Gras, {.fore = qRgb(192, 0, 0), .container = "SSFrame1", .style = Style::Transparent}},
    {Kind::PictureButton, "ButtonEx2", 0, 270 * P, 92 * P, 114 * P, 22 * P, "Sélection", Gras, {.container = "SSPanel1", .tooltip = "Sélectionne la musique"}},
    {Kind::PictureButton, "ButtonEx2", 1, 270 * P, 116 * P, 114 * P, 22 * P, "Pas de Musique", Gras, {.container = "SSPanel1", .tooltip = "Annule toutes les musiques"}},
    {Kind::Image, "Image1", -1, 10 * P, 150 * P, 32 * P, 32 * P, nullptr, {}, {.container = "SSPanel1", .style = Style::Stretch}},
    {Kind::PictureButton, "Lecture1", -1, 52 * P, 152 * P, 80 * P, 28 * P, "Écouter", Gras, {.container = "SSPanel1", .tooltip = "Écoute le fichier choisi"}},
    {Kind::PictureButton, "Arret1", -1, 138 * P, 152 * P, 80 * P, 28 * P, "Arrêt", Gras, {.container = "SSPanel1", .tooltip = "Arrête l'écoute"}},
    {Kind::Image, "imgson", -1, 232 * P, 150 * P, 32 * P, 32 * P, nullptr, {}, {.visible = false, .container = "SSPanel1", .style = Style::Stretch, .tooltip = "Musique du film"}},
    {Kind::ProgressBar, "Bar1", -1, 10 * P, 192 * P, 374 * P, 16 * P, nullptr, {}, {.container = "SSPanel1"}},
    {Kind::Label, "Label6", -1, 10 * P, 220 * P, 60 * P, 16 * P, "Lecture :", Gras, {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label5", -1, 72 * P, 220 * P, 60 * P, 16 * P, "00:00", Gras, {.fore = Bleu, .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "label4", -1, 200 * P, 220 * P, 60 * P, 16 * P, "Durée :", Gras, {.container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label3", -1, 262 * P, 220 * P, 60 * P, 16 * P, "00:00", Gras, {.fore = Bleu, .container = "SSPanel1", .style = Style::Transparent}},

    {Kind::Panel3D, "SSPanel2", -1, 296 * P, 310 * P, 394 * P, 236 * P},
    {Kind::Frame, "SSFrame2", -1, 6 * P, 4 * P, 382 * P, 226 * P, "CD-Audio", Gras, {.container = "SSPanel2"}},
    {Kind::PictureButton, "Command2", -1, 10 * P, 20 * P, 110 * P, 26 * P, "Lire le CD", Gras, {.container = "SSFrame2", .tooltip = "Active le CD-Audio"}},
    {Kind::PictureButton, "Command8", -1, 126 * P, 20 * P, 110 * P, 26 * P, "Pas de CD", Gras, {.container = "SSFrame2", .tooltip = "Pas de CD-audio"}},
    {Kind::CheckBox, "Check1", -1, 246 * P, 24 * P, 126 * P, 18 * P, "CD complet", Gras, {.enabled = false, .container = "SSFrame2"}},
    {Kind::PictureButton, "MMControl2", -1, 10 * P, 52 * P, 110 * P, 26 * P, "Écouter le CD", Gras, {.container = "SSFrame2", .tooltip = "Joue le CD-Audio"}},
    {Kind::Image, "Image4", -1, 330 * P, 50 * P, 40 * P, 40 * P, nullptr, {}, {.tag = "0", .container = "SSFrame2", .style = Style::Stretch}},
    {Kind::Label, "Legende", 0, 10 * P, 90 * P, 60 * P, 16 * P, "Nb Pistes", Normal, {.container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Label, "Label17", -1, 72 * P, 90 * P, 40 * P, 16 * P, "0", Gras, {.fore = Bleu, .container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Label, "Legende", 1, 130 * P, 90 * P, 60 * P, 16 * P, "Durée CD", Normal, {.container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Label, "Label7", -1, 192 * P, 90 * P, 50 * P, 16 * P, "00:00", Gras, {.fore = Bleu, .container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Label, "Legende", 2, 10 * P, 114 * P, 60 * P, 16 * P, "N°Piste", Normal, {.container = "SSFrame2", .style = Style::Transparent}},
    {Kind::UpDown, "Label10", -1, 72 * P, 110 * P, 50 * P, 22 * P, nullptr, Gras, {.container = "SSFrame2", .min = 0, .max = 99}},
    {Kind::Label, "Legende", 3, 130 * P, 114 * P, 60 * P, 16 * P, "Durée", Normal, {.container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Label, "Label15", -1, 192 * P, 114 * P, 50 * P, 16 * P, "00:00", Gras, {.fore = Bleu, .container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Label, "Legende", 4, 250 * P, 90 * P, 50 * P, 16 * P, "Lecture", Normal, {.container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Label, "Label8", -1, 304 * P, 90 * P, 50 * P, 16 * P, "00:00", Gras, {.fore = Bleu, .container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Label, "Legende", 5, 250 * P, 114 * P, 50 * P, 16 * P, "Reste", Normal, {.container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Label, "Label13", -1, 304 * P, 114 * P, 50 * P, 16 * P, "00:00", Gras, {.fore = Bleu, .container = "SSFrame2", .style = Style::Transparent}},
    {Kind::ProgressBar, "Bar2", -1, 10 * P, 140 * P, 362 * P, 14 * P, nullptr, {}, {.container = "SSFrame2"}},
    {Kind::Frame, "SSFrame3", -1, 10 * P, 162 * P, 362 * P, 54 * P, "Titre du CD-Audio", Gras, {.container = "SSFrame2"}},
    {Kind::ComboBox, "ComboMus", -1, 10 * P, 20 * P, 342 * P, 24 * P, nullptr, Normal, {.container = "SSFrame3"}},

    {Kind::Panel3D, "SSPanel4", -1, 0, (Hauteur - 44) * P, Largeur * P, 44 * P},
    {Kind::PictureButton, "Command7", -1, 40 * P, 7 * P, 100 * P, 30 * P, "&Volume", Gras, {.container = "SSPanel4", .tooltip = "Réglage du volume"}},
    {Kind::Image, "Image3", -1, 160 * P, 6 * P, 32 * P, 32 * P, nullptr, {}, {.container = "SSPanel4", .style = Style::Stretch}},
    {Kind::PictureButton, "ButtonEx1", 0, (Largeur - 230) * P, 7 * P, 105 * P, 30 * P, "Valider", Gras,
     {.fore = RougeBouton, .container = "SSPanel4", .tooltip = "Valide les musiques"}},
    {Kind::PictureButton, "ButtonEx1", 1, (Largeur - 115) * P, 7 * P, 105 * P, 30 * P, "Annuler", Gras,
     {.fore = RougeBouton, .container = "SSPanel4", .tooltip = "Ferme la fenêtre"}},
};
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur), Propres);

// Clamps in 64 bits before narrowing, so a negative time shows as zero and a huge one stops at the
// 32-bit maximum: 3000000000 ms becomes 2147483647 and does not wrap to a negative number.
QString MinSec(qint64 ms)
{
    return MsEnMinSec(qint32(qBound(qint64(0), ms, qint64(std::numeric_limits<qint32>::max())))).toString();
}

} // namespace

// Builds the controls from `Table`, then only wires them. No film data is read here; that is left
// to Form_Load.
VisuMus::VisuMus()
    : CadreEditeur({"VisuMus", "Musiques de Films", Largeur * P, Hauteur * P}, Table,
                   Variantes{.sablier = true, .boutonsInactifs = true}, qRgb(120, 170, 230))
{
    auto *lecteur = new Media::Lecteur(true, this);
    // This name is the key that `lecteur()` searches for; the player itself is owned by the window
    // as its child.
    lecteur->setObjectName(QStringLiteral("MMControl1"));
    connect(lecteur, &Media::Lecteur::dureeChange, this,
            [this](qint64 ms) { Forms::setText(control(u"Label3"), MinSec(ms)); });
    connect(lecteur, &Media::Lecteur::positionChange, this, [this, lecteur](qint64 ms) {
        // Positions are shown only during playback. One that arrives after a stop would otherwise
        // overwrite the 00:00 set by the state handler below.
        if (lecteur->etat() != Media::EtatLecture::EnLecture)
            return;
        Forms::setText(control(u"Label5"), MinSec(ms));
        const qint64 d = lecteur->duree();
        // Whole percent of the duration: 45000 ms of 180000 ms gives 25. A duration still unknown
        // (0) shows 0 instead of dividing by zero.
        ctl<TextProgressBar>(u"Bar1")->setValue(d > 0 ? int(qBound(qint64(0), ms * 100 / d, qint64(100))) : 0);
    });
    connect(lecteur, &Media::Lecteur::etatChange, this, [this](Media::EtatLecture e) {
        // Only a full stop resets the time and the bar; other states leave the last position on
        // display.
        if (e == Media::EtatLecture::Arrete) {
            Forms::setText(control(u"Label5"), QStringLiteral("00:00"));
            ctl<TextProgressBar>(u"Bar1")->setValue(0);
        }
    });

    onClick("ButtonEx2", [this](int i) { i == 0 ? AjouteMusique() : AnnuleMusiques(); });
    onClick("Lecture1", [this](int) { joueFichier(); });
    onClick("Arret1", [this](int) { this->lecteur()->arrete(); });
    onClick("Command2", [this](int) { lisCD(); });
    onClick("Command8", [this](int) { CDzero(); });
    onClick("MMControl2", [this](int) { joueCD(); });
    onClick("Command30", [this](int) { renomme(); });
    // Leaving the rename panel must enable the list again, because `ouvreRenommage` disabled it.
    onClick("Command4", [this](int) {
        Forms::setVisible(control(u"SSPanel3"), false);
        liste()->setEnabled(true);
    });
    onClick("Command7", [](int) { RegistreVideotheque::OuvreVolume(); });
    onDoubleClick("Image3", [](int) { DiaporamaHommage(); });
    // `clicked` comes from the user only. The setChecked calls made while loading or clearing do
    // not raise it, so they cannot turn the CD reference on.
    connect(ctl<QCheckBox>(u"Check1"), &QCheckBox::clicked, this, [this] { m_cdActif = true; });
    // `textEdited` ignores setText, so filling the box with the old name leaves "Renommer"
    // disabled until the user types something.
    connect(ctl<QLineEdit>(u"Text1"), &QLineEdit::textEdited, this,
            [this] { Forms::setEnabled(control(u"Command30"), true); });
    // `activated` is raised by a user's choice, not by setCurrentIndex, so filling the combo from
    // code does not move the row of the folder list.
    connect(combo(), &QComboBox::activated, this, [this](int i) { choisitDansListe(combo()->itemText(i)); });
    connect(liste(), &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *) { SelectionneFichier(true); });
    // Both the list and its viewport are followed: Qt delivers keys to the list itself but mouse
    // events to the viewport.
    suit(liste());
    suit(liste()->viewport());
    suit(control(u"Text1"));
    ctl<PictureButton>(u"Lecture1")->setPicture(QApplication::style()->standardIcon(QStyle::SP_MediaPlay).pixmap(16, 16));
    ctl<PictureButton>(u"Arret1")->setPicture(QApplication::style()->standardIcon(QStyle::SP_MediaStop).pixmap(16, 16));
    ctl<PictureButton>(u"MMControl2")->setPicture(QApplication::style()->standardIcon(QStyle::SP_MediaPlay).pixmap(16, 16));
    InstalleIconesMusique();
    ctl<PictureBox>(u"Image4")->setPicture(Icone(QStringLiteral("cd1")));
    m_cd = new LectureDisque(ctl<PictureBox>(u"Image4"), this);
    connect(m_cd, &LectureDisque::tempsChange, this, [this] {
        // One copy of the times serves the three labels and the bar, so they describe the same
        // moment.
        const LectureDisque::Temps t = m_cd->temps();
        Forms::setText(control(u"Label15"), MinSec(t.duree));
        Forms::setText(control(u"Label8"), MinSec(t.lecture));
        Forms::setText(control(u"Label13"), MinSec(t.reste));
        ctl<TextProgressBar>(u"Bar2")->setValue(t.pourcent);
    });
    connect(m_cd, &LectureDisque::erreur, this,
            [this](const QString &message) { Dialogues::MsgBox(message, vbInformation, QStringLiteral("CD-Audio"), this); });
    ctl<PictureBox>(u"imgson")->setPicture(Icone(QStringLiteral("son")));
    ctl<PictureBox>(u"Image3")->setPicture(Icone(QStringLiteral("hommage")));
}

VisuMus::~VisuMus() = default;

QListWidget *VisuMus::liste() const
{
    return ctl<QListWidget>(u"File1");
}

QComboBox *VisuMus::combo() const
{
    return ctl<QComboBox>(u"Combo1");
}

// Looks the player up by the object name given in the constructor, so it can be used only after
// that name is set.
Media::Lecteur *VisuMus::lecteur() const
{
    return findChild<Media::Lecteur *>(QStringLiteral("MMControl1"));
}

// The combo is the only place where the film's current list is kept. Its order matters: `valide`
// makes the first entry the film's `FichierMusique`.
QStringList VisuMus::ListeFilm() const
{
    QStringList r;
    for (int i = 0; i < combo()->count(); ++i)
        r << combo()->itemText(i);
    return r;
}

// Index i of the result is row i of the list; `rechercheTitre` uses the index it gets back
// directly as a row.
QStringList VisuMus::nomsListe() const
{
    QStringList r;
    for (int i = 0; i < liste()->count(); ++i)
        r << liste()->item(i)->text();
    return r;
}

// Clearing destroys the items, so the selection is lost and any QListWidgetItem pointer taken
// before the call is dangling. Callers keep the name, not the item, and select again afterwards.
void VisuMus::litDossier()
{
    const QStringList noms = FichiersDuDossier(RepMusiques, Motifs);
    const QSignalBlocker bloque(liste());
    liste()->clear();
    liste()->addItems(noms);
}

// Fills the window in a fixed order: the folder list first, because the film's music is then
// searched in it; the combo next; the caption of its frame once the combo is complete; and the
// count labels last, when their texts are known.
void VisuMus::Form_Load()
{
    m_fichierChoisi = false;
    litDossier();
    ChargeComboMusique(*this, 0);
    // Kept so that cancelling can put it back. `renomme` and `supprime` update it when the file it
    // names changes.
    m_musiqueInitiale = FichierMusique;
    habille("SSPanel4");

    // The film's music is read once: what the user chose stays chosen while messages and
    // other windows come and go, until "Valider" or "Annuler".
    const QString wmp = RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, ReglageWmp);
    // Anything but "1", a missing value included, leaves the box unticked.
    ctl<QCheckBox>(u"Wmp1")->setChecked(wmp == QLatin1String("1"));
    setCaption(QStringLiteral("Musiques pour '") + ArticleDevant(TitreEnCours) + QLatin1Char('\''));
    // Snapshot of the stored record. `lisCD` compares the inserted disc with it and `supprime`
    // writes its CD data back, so it must not take in what is being typed.
    m_stockees = LitMusiquesFilm(Base(), TitreEnCours);
    combo()->clear();
    // `FichierMusique` decides whether there is a list at all: when it is blank the combo stays
    // empty and the stored files are not shown.
    if (!FichierMusique.trimmed().isEmpty()) {
        QStringList fichiers = m_stockees.fichiers;
        // The current file goes first when it is not already the first one stored: with a.mp3,
        // b.mp3 stored and c.mp3 current, the combo gets c, a, b. The cut to `NbMusiquesFilm` then
        // drops names from the end, never the current file.
        if (fichiers.isEmpty() || fichiers.first().compare(FichierMusique.trimmed(), Qt::CaseInsensitive) != 0)
            fichiers.prepend(FichierMusique.trimmed());
        combo()->addItems(fichiers.mid(0, NbMusiquesFilm));
        combo()->setCurrentIndex(0);
        Forms::setText(control(u"Label2"), combo()->itemText(0));
        Forms::setVisible(control(u"imgson"), true);
        m_listeActive = true;
        for (int i = 0; i < liste()->count(); ++i)
            if (liste()->item(i)->text().compare(combo()->itemText(0), Qt::CaseInsensitive) == 0) {
                // The row is only highlighted here. `m_fichierChoisi` stays false, so `supprime`
                // does nothing until the user has really chosen a file.
                const QSignalBlocker bloque(liste());
                liste()->setCurrentRow(i);
                break;
            }
    } else {
        Forms::setText(control(u"Label2"), QString());
        Forms::setVisible(control(u"imgson"), false);
        m_listeActive = false;
    }
    afficheListeFilm();
    m_dureeCD = 0;
    if (!TitreAudio.trimmed().isEmpty()) {
        m_cdActif = true;
        ctl<QComboBox>(u"ComboMus")->setEditText(TitreAudio.trimmed());
        // For a whole disc the stored `piste` holds the number of tracks, not a track. With 12
        // stored and the disc complete, the track box shows 1 and Label17 shows 12; otherwise the
        // box shows the stored track. `valide` does the reverse.
        ctl<QSpinBox>(u"Label10")->setValue(m_stockees.cdComplet ? 1 : m_stockees.piste);
        m_dureeCD = m_stockees.dureeCD;
        ctl<QCheckBox>(u"Check1")->setChecked(m_stockees.cdComplet);
        ctl<QCheckBox>(u"Check1")->setEnabled(true);
        // The number of tracks of a whole disc stays as stored until the disc is read.
        Forms::setText(control(u"Label17"), QString::number(m_stockees.cdComplet ? m_stockees.piste : 0));
        Forms::setText(control(u"Label7"), MinSec(m_dureeCD));
    } else {
        ctl<QComboBox>(u"ComboMus")->setEditText(QString());
        ctl<QSpinBox>(u"Label10")->setValue(0);
        ctl<QCheckBox>(u"Check1")->setChecked(false);
        m_cdActif = false;
    }
    AffLabel1();
}

void VisuMus::Form_Activate()
{
    activeCadre();
}

// Centres the three parts of the count line as one text, and the list of formats under it.
void VisuMus::AffLabel1()
{
    Forms::setText(control(u"Label1", 1), QString::number(liste()->count()));
    QWidget *panneau = control(u"SSPanel5");
    QWidget *l0 = control(u"Label1", 0), *l1 = control(u"Label1", 1), *l2 = control(u"Label1", 2),
            *l3 = control(u"Label1", 3);
    // The labels must take the size of their new text before the widths are added up.
    for (QWidget *l : {l0, l1, l2, l3})
        l->adjustSize();
    const int ligne = l0->width() + l1->width() + l2->width();
    // With a panel 250 wide and labels of 60, 20 and 120, the line is 200 wide and starts at 25,
    // so the labels land at 25, 85 and 105.
    int x = (panneau->width() - ligne) / 2;
    for (QWidget *l : {l0, l1, l2}) {
        l->move(x, l->y());
        x += l->width();
    }
    l3->move((panneau->width() - l3->width()) / 2, l3->y());
}

// Has to be called after a change to the combo, since the count in the frame caption is not
// updated by itself.
void VisuMus::afficheListeFilm()
{
    Forms::setText(control(u"SSFrame5"),
                   combo()->count() > 0 ? QStringLiteral("Liste ")
                                              + Francais::DesNombre(combo()->count(), QStringLiteral("musique du film"),
                                                                    QStringLiteral("musiques du film"))
                                        : QStringLiteral("Liste des Musiques du film"));
}

// Selects the row and loads the file as a click would, without playing it. When the name is not
// listed it returns false and leaves the selection and the player untouched.
bool VisuMus::ChoisitFichier(const QString &nom)
{
    for (int i = 0; i < liste()->count(); ++i)
        if (liste()->item(i)->text().compare(nom, Qt::CaseInsensitive) == 0) {
            liste()->setCurrentRow(i);
            SelectionneFichier(false);
            return true;
        }
    return false;
}

// Moves the highlighted row only: Label2, the player and `m_fichierChoisi` keep their state,
// unlike in `ChoisitFichier`. A name that is not found leaves the current row as it is.
void VisuMus::choisitDansListe(const QString &nom)
{
    for (int i = 0; i < liste()->count(); ++i)
        if (liste()->item(i)->text().trimmed().compare(nom.trimmed(), Qt::CaseInsensitive) == 0) {
            liste()->setCurrentRow(i);
            return;
        }
}

// Common path of a click, a double click and `ChoisitFichier`: the current row becomes the chosen
// file, its name goes to Label2, where `AjouteMusique` takes it, and the player opens it. Without
// a current row nothing changes.
void VisuMus::SelectionneFichier(bool joue)
{
    QListWidgetItem *item = liste()->currentItem();
    if (!item)
        return;
    ConfigOutils::Sablier sablier;
    // Allows `supprime` to work from now on.
    m_fichierChoisi = true;
    const QString nom = item->text();
    Forms::setText(control(u"Label2"), nom);
    if (joue)
        control(u"Label2")->setToolTip(nom);
    const QString chemin = QDir(RepMusiques).filePath(nom);
    PrepareLecteurMCI(chemin, this);
    // The sound icon tells whether the chosen file is already in the film's list, ignoring case.
    bool present = false;
    for (const QString &e : ListeFilm())
        present = present || e.compare(nom, Qt::CaseInsensitive) == 0;
    Forms::setVisible(control(u"imgson"), present);
    // A file the player refuses is told when the user asks to hear it.
    lecteur()->ouvre(chemin);
    if (joue)
        joueFichier();
}

void VisuMus::joueFichier()
{
    Media::Lecteur *l = lecteur();
    QListWidgetItem *item = liste()->currentItem();
    // An empty player, as `AnnuleMusiques` and `supprime` leave it, first opens the file of the
    // current row; otherwise the file already open is played.
    if (l->fichier().isEmpty()) {
        if (!item)
            return;
        l->ouvre(QDir(RepMusiques).filePath(item->text()));
    }
    // An error from an earlier `ouvre` is kept by the player and reported only here, when the user
    // asks for sound.
    if (!l->derniereErreur().isEmpty()) {
        Dialogues::MsgBox(l->derniereErreur(), vbExclamation, Titre, this);
        return;
    }
    l->joue();
}

// Despite the name, true means that the length is fine. A trimmed name of exactly
// `LongueurNomMusique` characters passes; a longer one brings the message and false.
bool VisuMus::ErreurLongueur(const QString &ficim)
{
    if (ficim.trimmed().size() <= LongueurNomMusique)
        return true;
    Dialogues::MsgBox(QStringLiteral("Le nom du fichier est trop long (50 Caractères max)"), vbCritical,
                      QStringLiteral("Fichier Audio"), this);
    return false;
}

// Adds the name shown in Label2, not the current row of the list, to the film's list. The base is
// not touched until `valide`.
void VisuMus::AjouteMusique()
{
    const QString nom = Forms::text(control(u"Label2")).trimmed();
    if (nom.isEmpty())
        return;
    Forms::setVisible(control(u"imgson"), true);
    if (!ErreurLongueur(nom))
        return;
    // Tested before the maximum, so a duplicate added to a full list is reported as a duplicate.
    for (const QString &e : ListeFilm())
        if (e.trimmed().compare(nom, Qt::CaseInsensitive) == 0) {
            Dialogues::MsgBox(QStringLiteral("La musique existe déjà dans la liste"), vbInformation, Titre, this);
            return;
        }
    if (combo()->count() >= NbMusiquesFilm) {
        Dialogues::MsgBox(QStringLiteral("5 Musiques Max"), vbInformation, Titre, this);
        return;
    }
    combo()->addItem(nom);
    combo()->setCurrentIndex(combo()->count() - 1);
    if (combo()->count() > 1)
        afficheListeFilm();
    m_listeActive = true;
}

// Empties the list on screen and the player. The stored files stay until `valide` writes the empty
// list, and the CD reference is not affected.
void VisuMus::AnnuleMusiques()
{
    Forms::setText(control(u"Label2"), QString());
    combo()->clear();
    afficheListeFilm();
    lecteur()->arrete();
    // An empty path unloads the file, so the next `joueFichier` starts from the current row.
    lecteur()->ouvre(QString());
    Forms::setText(control(u"Label3"), QStringLiteral("00:00"));
    Forms::setText(control(u"Label5"), QStringLiteral("00:00"));
    Forms::setVisible(control(u"imgson"), false);
    m_listeActive = false;
}

// Reads the disc and makes the CD reference active. When the film already has a stored disc, that
// disc is asked for until it is inserted or the user gives up.
void VisuMus::lisCD()
{
    ConfigOutils::Sablier sablier;
    if (PeripheriqueCD().isEmpty()) {
        // Without a drive the reference is still the user's to keep or set by hand.
        Dialogues::MsgBox(MessageSansLecteurCD, vbInformation, QStringLiteral("CD-Audio"), this);
        m_cdActif = true;
        ctl<QCheckBox>(u"Check1")->setEnabled(true);
        return;
    }
    m_disque = LitDisque();
    // The total duration serves as the identity of the disc. With 2400000 ms stored, a disc of
    // 2399000 ms is not accepted and the question comes back. A stored duration of 0 means there
    // is nothing to compare, and the loop is skipped even if no disc could be read.
    if (m_stockees.dureeCD != 0) {
        while (!m_disque.lu || m_disque.duree() != m_stockees.dureeCD) {
            if (Dialogues::MsgBox(QStringLiteral("Insérez le CD-Audio '") + m_stockees.titreCD.trimmed() + QLatin1Char('\''),
                                  vbOKCancel | vbExclamation, QStringLiteral("Musique du film"), this)
                != Dialogues::vbOK) {
                ctl<QComboBox>(u"ComboMus")->setEditText(QString());
                ctl<QSpinBox>(u"Label10")->setValue(0);
                return;
            }
            m_disque = LitDisque();
        }
        // The right disc is in: the stored title and track replace whatever was typed meanwhile.
        ctl<QComboBox>(u"ComboMus")->setEditText(m_stockees.titreCD.trimmed());
        ctl<QSpinBox>(u"Label10")->setValue(m_stockees.piste);
    }
    Forms::setTag(control(u"Image4"), QStringLiteral("0"));
    m_cdActif = true;
    ctl<QCheckBox>(u"Check1")->setEnabled(true);
    // Must be set before `afficheCD`, which displays it; `valide` later stores it as the duration
    // used to recognise the disc.
    m_dureeCD = qint32(m_disque.duree());
    afficheCD();
}

void VisuMus::afficheCD()
{
    auto *piste = ctl<QSpinBox>(u"Label10");
    // A spin box lowers its value to a new maximum, so with a 12-track disc a value of 15 becomes
    // 12. This has to come before the track duration is read below. Without a disc the limit goes
    // back to 99, as in the table.
    piste->setMaximum(m_disque.lu ? m_disque.pistes() : 99);
    Forms::setText(control(u"Label17"), QString::number(m_disque.pistes()));
    Forms::setText(control(u"Label7"), MinSec(m_dureeCD));
    Forms::setText(control(u"Label15"), MinSec(m_disque.dureePiste(piste->value())));
}

void VisuMus::joueCD()
{
    const bool complet = ctl<QCheckBox>(u"Check1")->isChecked();
    // Track 0 stands for the whole disc, so an unticked box with the track at 0 asks for the same
    // thing. The answer is the reason for a refusal, empty when playback was accepted.
    const QString refus = m_cd->joue(complet ? 0 : ctl<QSpinBox>(u"Label10")->value());
    if (!refus.isEmpty())
        Dialogues::MsgBox(refus, vbInformation, QStringLiteral("CD-Audio"), this);
}

// Stops the disc first, because its time signal writes to the labels reset below. `m_stockees` is
// kept, so a later `lisCD` still asks for the stored disc.
void VisuMus::CDzero()
{
    m_cd->arrete();
    m_disque = {};
    ctl<QSpinBox>(u"Label10")->setValue(0);
    Forms::setText(control(u"Label17"), QStringLiteral("0"));
    for (const char16_t *n : {u"Label15", u"Label8", u"Label13", u"Label7"})
        Forms::setText(control(n), QStringLiteral("00:00"));
    ctl<QCheckBox>(u"Check1")->setChecked(false);
    ctl<QCheckBox>(u"Check1")->setEnabled(false);
    ctl<TextProgressBar>(u"Bar2")->setValue(0);
    ctl<QComboBox>(u"ComboMus")->setEditText(QString());
    // With the reference inactive, `valide` no longer requires a CD title.
    m_cdActif = false;
    m_dureeCD = 0;
}

// Called on validation and on cancel alike: this setting belongs to the registry, not to the film,
// and is kept either way.
void VisuMus::ecritWmp()
{
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, ReglageWmp,
                                     ctl<QCheckBox>(u"Wmp1")->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// Checks the CD title, gathers the whole record from the controls and writes it in one go. The
// window closes only if the write succeeds; a refused title or a failed write leaves it open with
// the entries intact.
void VisuMus::valide()
{
    ecritWmp();
    auto *titreCD = ctl<QComboBox>(u"ComboMus");
    const QString titre = titreCD->currentText().trimmed();
    // The title is checked only for an active CD; without one it may be empty.
    if (m_cdActif && (titre.isEmpty() || titre.size() > LongueurTitreCD)) {
        Dialogues::MsgBox(titre.isEmpty() ? QStringLiteral("Vous devez saisir un titre de CD-Audio")
                                          : QStringLiteral("Le titre du CD-Audio est trop long (40 caractères max)"),
                          vbCritical, QStringLiteral("CD-Audio"), this);
        titreCD->setFocus();
        return;
    }
    MusiquesFilm m;
    for (const QString &e : ListeFilm())
        m.fichiers << e.trimmed();
    m.cd = m_cdActif;
    m.titreCD = titre;
    m.cdComplet = ctl<QCheckBox>(u"Check1")->isChecked();
    m.dureeCD = m_dureeCD;
    // Same double meaning as in Form_Load: the number of tracks for a whole disc, the chosen track
    // otherwise.
    m.piste = m.cdComplet ? Forms::text(control(u"Label17")).toInt() : ctl<QSpinBox>(u"Label10")->value();
    if (!ecrit([&] { EcritMusiquesFilm(Base(), TitreEnCours, m); }))
        return;
    // Changed only after a successful write, so the shared value does not get ahead of the base.
    FichierMusique = m.fichiers.isEmpty() ? QString() : m.fichiers.first();
    MajListeFilms = true;
    QApplication::processEvents();
    unload();
}

// The restored name is still valid after a rename or a deletion made in this window, because both
// keep `m_musiqueInitiale` up to date.
void VisuMus::annule()
{
    ecritWmp();
    FichierMusique = m_musiqueInitiale;
}

void VisuMus::Form_QueryUnload(bool &cancel, Forms::UnloadMode mode)
{
    Q_UNUSED(cancel);
    // Closing from the window's control menu counts as a cancel. Other modes are left alone, so
    // the unload made by `valide` does not undo the new `FichierMusique`.
    if (mode == Forms::UnloadMode::ControlMenu)
        FichierMusique = m_musiqueInitiale;
}

void VisuMus::fermeture()
{
    lecteur()->arrete();
}

void VisuMus::MenuXp(QWidget *controle, int x, int y)
{
    ExecuteMenu(MenuFichiers(this, controle, x, y, true));
}

// Choices are recognised by their exact text, so these strings must match the menu entries. Any
// other text does nothing.
void VisuMus::ExecuteMenu(const QString &choix)
{
    if (choix == QLatin1String("Actualiser la liste")) {
        QListWidgetItem *item = liste()->currentItem();
        // The name is copied before `litDossier` destroys the item.
        const QString garde = item ? item->text() : QString();
        litDossier();
        choisitDansListe(garde);
        liste()->setFocus();
    } else if (choix == QLatin1String("Renommer")) {
        ouvreRenommage();
    } else if (choix == QLatin1String("Supprimer")) {
        supprime();
    } else if (choix == QStringLiteral("Rechercher le titre au plus près")) {
        rechercheTitre();
    }
}

void VisuMus::ouvreRenommage()
{
    QListWidgetItem *item = liste()->currentItem();
    if (!item)
        return;
    auto *texte = ctl<QLineEdit>(u"Text1");
    texte->setText(item->text());
    // While the panel is open the row must not move: `renomme` reads the current item again to
    // know which file is being renamed.
    liste()->setEnabled(false);
    Forms::setEnabled(control(u"Command30"), false);
    Forms::setVisible(control(u"SSPanel3"), true);
    control(u"SSPanel3")->raise();
    texte->selectAll();
    texte->setFocus();
}

// Renames the file and the films that name it, then brings the working values of this window in
// line. After a refusal the panel stays open, with the list still disabled, so that the user can
// correct the name.
void VisuMus::renomme()
{
    QListWidgetItem *item = liste()->currentItem();
    if (!item)
        return;
    auto *texte = ctl<QLineEdit>(u"Text1");
    QString nouveau = texte->text().trimmed();
    const QString ancien = item->text();
    // Dot included: "theme.mp3" gives ".mp3".
    const QString extension = ancien.right(4);
    if (nouveau.right(4).trimmed() != extension) {
        // A name typed without any dot takes the old extension: "valse" becomes "valse.mp3", which
        // is also shown in the box.
        if (!nouveau.contains(QLatin1Char('.'))) {
            nouveau += extension;
            texte->setText(nouveau);
        }
        // What counts is a dot in fourth place from the end. "valse.wav" passes, "valse.flac" and
        // "a.b" are refused.
        if (nouveau.size() < 4 || nouveau.at(nouveau.size() - 4) != QLatin1Char('.')) {
            Dialogues::MsgBox(QStringLiteral("Vérifiez l'extension du fichier !!!"), vbInformation,
                              QStringLiteral("Extension : ") + extension, this);
            texte->setFocus();
            return;
        }
    }
    // Two separate results: `ecrit` tells whether the write went through, `r` what became of the
    // file. It starts as a failure so that it cannot be read as a success by default.
    ResultatFichier r = ResultatFichier::Echec;
    if (!ecrit([&] { r = RenommeFichierFilms(Base(), GenreFichier::Musique, RepMusiques, ancien, nouveau); }))
        return;
    if (r == ResultatFichier::Existe) {
        Dialogues::MsgBox(QStringLiteral("Ce fichier existe déjà !!!"), vbInformation, nouveau, this);
        texte->setFocus();
        return;
    }
    if (r != ResultatFichier::Fait) {
        Dialogues::MsgBox(r == ResultatFichier::NomInvalide
                              ? QStringLiteral("Le nom du fichier ne doit contenir ni dossier ni caractère spécial !!!")
                              : QStringLiteral("Le fichier '%1' n'a pas pu être renommé.").arg(ancien),
                          vbInformation, nouveau, this);
        texte->setFocus();
        return;
    }
    // The films that named the old file name the new one: the film's list follows.
    for (int i = 0; i < combo()->count(); ++i)
        if (combo()->itemText(i).trimmed().compare(ancien, Qt::CaseInsensitive) == 0)
            combo()->setItemText(i, nouveau);
    // The file has already changed on disk and in the base, so a later cancel must put back the
    // new name, not the old one.
    if (m_musiqueInitiale.trimmed().compare(ancien, Qt::CaseInsensitive) == 0)
        m_musiqueInitiale = nouveau;
    if (FichierMusique.trimmed().compare(ancien, Qt::CaseInsensitive) == 0)
        FichierMusique = nouveau;
    // Label2 feeds `AjouteMusique`, which would otherwise add a name that no longer exists.
    if (Forms::text(control(u"Label2")).compare(ancien, Qt::CaseInsensitive) == 0)
        Forms::setText(control(u"Label2"), nouveau);
    Forms::setVisible(control(u"SSPanel3"), false);
    Dialogues::MsgBox(QStringLiteral("Fichier '%1' renommé en '%2'").arg(ancien, nouveau), vbInformation, ancien, this);
    ConfigOutils::Sablier sablier;
    liste()->setEnabled(true);
    // The list is read again from the folder, so `item` must not be used past this point; the new
    // name finds its row.
    litDossier();
    choisitDansListe(nouveau);
}

// Deletes the chosen file unless another film uses it, then removes it from the film's stored
// record and from the combo. It needs a file chosen through `SelectionneFichier`, not just a
// highlighted row.
void VisuMus::supprime()
{
    QListWidgetItem *item = liste()->currentItem();
    if (!m_fichierChoisi || !item)
        return;
    // The player lets go of the file first, as an open file may not be deletable on Windows.
    lecteur()->arrete();
    lecteur()->ouvre(QString());
    const QString nom = item->text();
    const int avant = liste()->count();
    // Row to select afterwards: deleting row 4 leads to row 3, deleting row 0 stays on 0.
    const int precedent = qMax(0, liste()->currentRow() - 1);
    QString autre;
    ResultatFichier r = ResultatFichier::Echec;
    if (!ecrit([&] { r = SupprimeFichierFilms(Base(), GenreFichier::Musique, RepMusiques, nom, TitreEnCours, &autre); }))
        return;
    // `autre` names the film that holds the file; nothing has been removed from the film's list in
    // this case.
    if (r == ResultatFichier::Utilise) {
        Dialogues::MsgBox(QStringLiteral("Le fichier '%1' est utilisé par le film '%2' : il n'est pas supprimé.").arg(nom, autre),
                          vbInformation, nom, this);
        return;
    }
    if (r == ResultatFichier::Fait) {
        // The film's own fields no longer name the file: its list closes up as stored.
        const MusiquesFilm stockees = LitMusiquesFilm(Base(), TitreEnCours);
        // A shorter stored list means that this film named the file. The record is written again
        // without the gap, with the CD data from `m_stockees`, so unsaved CD entries on screen are
        // not saved by a deletion.
        if (stockees.fichiers.size() != m_stockees.fichiers.size()) {
            MusiquesFilm m = m_stockees;
            m.fichiers = stockees.fichiers;
            ecrit([&] { EcritMusiquesFilm(Base(), TitreEnCours, m); });
            m_stockees.fichiers = stockees.fichiers;
            // Both change together so that cancelling does not bring back the deleted name.
            // `value(0)` gives an empty string when no file is left.
            FichierMusique = m_musiqueInitiale = m.fichiers.value(0);
            MajListeFilms = true;
        }
        // Goes from the end because removing an entry shifts the ones after it.
        for (int i = combo()->count() - 1; i >= 0; --i)
            if (combo()->itemText(i).trimmed().compare(nom, Qt::CaseInsensitive) == 0)
                combo()->removeItem(i);
        afficheListeFilm();
    }
    litDossier();
    // The count tells whether the file really left the folder. If it did, the row before it is
    // selected, within the new bounds; if not, the same file is selected again.
    if (liste()->count() == 0)
        liste()->setCurrentRow(-1);
    else if (liste()->count() != avant)
        liste()->setCurrentRow(qMin(precedent, liste()->count() - 1));
    else
        choisitDansListe(nom);
    liste()->setFocus();
}

// Highlights the file whose name is nearest to the title, without loading it into the player. A
// negative index means no match and leaves the row alone.
void VisuMus::rechercheTitre()
{
    liste()->setFocus();
    const int i = NomLePlusProche(nomsListe(), TitreNu(TitreEnCours).toLower());
    if (i >= 0)
        liste()->setCurrentRow(i);
}

// The shared list handler goes first and may consume the event, for instance to delete or to open
// the menu. Returning true stops the event; false lets the control handle it as usual.
bool VisuMus::evenementControle(QObject *controle, QEvent *e)
{
    if (EvenementListeFichiers(liste(), controle, e, [this] { supprime(); },
                               [this](QWidget *c, int x, int y) { MenuXp(c, x, y); }))
        return true;
    // Any other button released over the list chooses the file under it.
    if (controle == liste()->viewport() && e->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, this, [this] { SelectionneFichier(false); });
    // Enter in the name box does the same as the "Renommer" button.
    if (controle == control(u"Text1") && ToucheEntree(e)) {
        renomme();
        return true;
    }
    return false;
}

// Registers how to open the window. Each opening builds a new VisuMus that is destroyed when the
// modal display ends, so only the base, the registry and shared values such as `FichierMusique`
// carry over to the next one.
void VisuMus::Enregistre()
{
    EnregistreFenetre(QStringLiteral("VisuMus"), [] { VisuMus().showModal(); });
}
