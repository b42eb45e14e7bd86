/*
 * Shows the DivX options window, keeps its three settings in the registry and, on request, moves
 * the folder paths of the DivX records from an old prefix to a new one. Form_Load fills the
 * controls from LitReglagesDivx, the `divx` table and the mounted volumes. On confirmation, valide
 * rewrites the records first and stores the settings through EcritReglagesDivx afterwards, so a
 * refusal or a database error leaves the settings untouched and the window open. It then updates
 * the shared MajListeFilms and DivXDansVideotheque for the rest of the program. Enregistre has to
 * run before the window can be opened by its name.
 */
#include "OptionsDivx.h"

#include "Basic.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Error.h"
#include "Fenetres.h"
#include "FicheDivx.h"
#include "Form2Icones.h"
#include "Hommage.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStorageInfo>

using namespace Forms;
using namespace Videotheque::editeurs;

namespace Videotheque::supports {

namespace {

// Window size before scaling by P. The table places the bottom panel and its buttons from these:
// the panel starts at 400 - 50 = 350, just below the folder frame, which ends at 164 + 170 = 334,
// and "Annuler" starts at 560 - 115 = 445 and ends at 550, 10 short of the edge.
constexpr int Largeur = 560, Hauteur = 400;
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr FontSpec Normal{"MS Sans Serif", 8.25};

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 26 * P, (Hauteur - 80) * P, "Configuration  des  options  des  DivX", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = DebutBarre}},
    {Kind::Frame, "FrameLecteur", -1, 40 * P, 40 * P, 500 * P, 80 * P, "Lecture des DivX", Gras},
    {Kind::OptionButton, "Option1", 0, 12 * P, 22 * P, 300 * P, 20 * P, "Lecteur système (quitter dès lecture)", Normal, {.container = "FrameLecteur"}},
    {Kind::OptionButton, "Option1", 1, 12 * P, 48 * P, 200 * P, 20 * P, "Lecteur", Normal, {.container = "FrameLecteur"}},
    {Kind::CheckBox, "Check1", -1, 52 * P, 132 * P, 380 * P, 20 * P, "Inclure les DivX dans la vidéothèque (sans doublons)", Gras},
    {Kind::Image, "Image2", -1, 500 * P, 124 * P, 36 * P, 36 * P, nullptr, {}, {.style = Style::Stretch}},
    {Kind::Frame, "FrameDossier", -1, 40 * P, 164 * P, 500 * P, 170 * P, "Dossier des fichiers", Gras},
    {Kind::Label, "LblAncien", -1, 12 * P, 28 * P, 120 * P, 18 * P, "Ancien dossier :", Normal, {.container = "FrameDossier", .style = Style::Transparent}},
    {Kind::ComboBox, "Combo2", -1, 135 * P, 24 * P, 350 * P, 24 * P, nullptr, Normal,
     {.container = "FrameDossier", .tooltip = "Le début des chemins enregistrés dans les fiches DivX"}},
    {Kind::Label, "LblActuel", -1, 12 * P, 64 * P, 120 * P, 18 * P, "Dossier actuel :", Normal, {.container = "FrameDossier", .style = Style::Transparent}},
    {Kind::ComboBox, "Combo1", -1, 135 * P, 60 * P, 350 * P, 24 * P, nullptr, Normal,
     {.container = "FrameDossier", .tooltip = "Le nouveau début des chemins : un dossier ou un volume monté"}},
    {Kind::CheckBox, "Check3", -1, 12 * P, 98 * P, 260 * P, 20 * P, "Faire la mise à jour dans la base", Normal, {.container = "FrameDossier"}},
    {Kind::Label, "LblAide", -1, 12 * P, 122 * P, 476 * P, 40 * P,
     "Chaque fiche dont le dossier commence par l'ancien dossier le voit remplacé par le dossier actuel ; "
     "« [Répertoires des DivX] » et les autres dossiers ne changent pas.",
     Normal, {.container = "FrameDossier", .style = Style::Transparent | Style::WordWrap}},
    {Kind::Panel3D, "SSPanel1", -1, 0, (Hauteur - 50) * P, Largeur * P, 50 * P},
    {Kind::PictureButton, "ButtonEx1", 0, (Largeur - 230) * P, 10 * P, 105 * P, 30 * P, "Valider", Gras,
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Valide les options"}},
    {Kind::PictureButton, "ButtonEx1", 1, (Largeur - 115) * P, 10 * P, 105 * P, 30 * P, "Annuler", Gras,
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur), Propres);

// The one key under which both the reading and the writing of the settings work, so the two can't
// drift apart.
const auto &Cle()
{
    return RegistreVideotheque::CleFilmsDivX;
}

} // namespace

// Turns the stored texts into settings, with a default for unexpected text: `programme` is 1 for
// exactly "1" and 0 otherwise, while `videotheque` is false for exactly "0" and true otherwise,
// empty text included. `programme` therefore stays a valid index for the two Option1 buttons.
ReglagesDivx LitReglagesDivx()
{
    ReglagesDivx r;
    r.programme = RegistreVideotheque::LitValeur(Cle(), QStringLiteral("Programme")) == QLatin1String("1") ? 1 : 0;
    r.videotheque = RegistreVideotheque::LitValeur(Cle(), QStringLiteral("videotheque")) != QLatin1String("0");
    // Despite its name, the value "Lecteur" holds the folder, not the player; the player choice is
    // in "Programme".
    r.dossier = RegistreVideotheque::LitValeur(Cle(), QStringLiteral("Lecteur"));
    return r;
}

// Mirror of LitReglagesDivx: the value names and the "0"/"1" texts must stay the same in both. The
// folder is trimmed here, so spaces typed around it are not stored.
void EcritReglagesDivx(const ReglagesDivx &r)
{
    RegistreVideotheque::EcritValeur(Cle(), QStringLiteral("Lecteur"), Basic::Trim(r.dossier));
    RegistreVideotheque::EcritValeur(Cle(), QStringLiteral("videotheque"), r.videotheque ? QStringLiteral("1") : QStringLiteral("0"));
    RegistreVideotheque::EcritValeur(Cle(), QStringLiteral("Programme"), QString::number(r.programme));
}

FenetreOptionsDivx::FenetreOptionsDivx()
    : CadreEditeur({"DivxOpt", "Options DivX", Largeur * P, Hauteur * P}, Table, Variantes{}, qRgb(120, 170, 230))
{
    // Both lists only suggest folders; the user may type one that is in neither the records nor
    // the mounted volumes.
    ctl<QComboBox>(u"Combo1")->setEditable(true);
    ctl<QComboBox>(u"Combo2")->setEditable(true);
    Form2Icones::Installe();
    ctl<PictureBox>(u"Image2")->setPicture(Icone(QStringLiteral("divx")));
    onDoubleClick("Image2", [](int) { DiaporamaHommage(); });
}

void FenetreOptionsDivx::Form_Load()
{
    setCaption(QStringLiteral("Options DivX"));
    Forms::setText(control(u"lblTitle"), caption());
    // Replaces the table's shorter text for the second choice, the one stored as programme 1.
    Forms::setText(control(u"Option1", 1), QStringLiteral("Lecteur 'Cinaria Velta'"));
    habille("SSPanel1");
    const ReglagesDivx r = LitReglagesDivx();
    ctl<QRadioButton>(u"Option1", r.programme)->setChecked(true);
    ctl<QCheckBox>(u"Check1")->setChecked(r.videotheque);
    m_ancien = r.dossier;

    // The old folder: the one last confirmed, and the folders the records hold.
    auto *ancien = ctl<QComboBox>(u"Combo2");
    // The saved folder goes first, then the distinct record paths in order. DISTINCT compares
    // untrimmed text, so paths differing only by outer spaces come back as several rows;
    // `contains` drops these repeats after trimming, as well as a record path equal to the saved
    // folder.
    QStringList dossiers;
    if (!Basic::Trim(r.dossier).isEmpty())
        dossiers << Basic::Trim(r.dossier);
    if (BaseFilms) {
        auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT DISTINCT d_path FROM divx WHERE d_path IS NOT NULL ORDER BY d_path"),
                                           Dao::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const QString d = Basic::Trim(rs->field(0).value().toString());
            // The bracketed text is a marker rather than a real folder and, as the window's help
            // text says, is left unchanged by the update, so it is not offered as an old folder.
            if (!d.isEmpty() && d.compare(QStringLiteral("[Répertoires des DivX]"), Qt::CaseInsensitive) != 0 && !dossiers.contains(d))
                dossiers << d;
        }
    }
    ancien->addItems(dossiers);
    // Filling an empty combo box selects its first item; setting the text afterwards shows the
    // saved folder, or a blank field when there is none, instead of whichever path came first.
    ancien->setEditText(Basic::Trim(r.dossier));

    // The current folder: the mounted volumes of this computer.
    auto *actuel = ctl<QComboBox>(u"Combo1");
    // Read-only volumes, such as a mounted disc, are left out of the suggestions, as are those not
    // ready.
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !v.isReadOnly())
            actuel->addItem(QDir::toNativeSeparators(v.rootPath().endsWith(QLatin1Char('/')) ? v.rootPath() : v.rootPath() + QLatin1Char('/')));
    actuel->setEditText(Basic::Trim(r.dossier));
    // Rewriting the records must be asked for at each opening; the choice is never stored with the
    // settings.
    ctl<QCheckBox>(u"Check3")->setChecked(false);
    ctl<QCheckBox>(u"Check3")->setEnabled(BaseEnEcriture);
}

void FenetreOptionsDivx::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
}

// Applies the choices. Each failure path returns before the settings are written and before
// unload, so the user can correct the folders and try again.
void FenetreOptionsDivx::valide()
{
    const QString titre = QStringLiteral("Options DivX");
    const QString ancien = Basic::Trim(ctl<QComboBox>(u"Combo2")->currentText());
    const QString actuel = Basic::Trim(ctl<QComboBox>(u"Combo1")->currentText());
    // Identical folders leave nothing to replace, so the database is skipped even with the box
    // ticked. The comparison is exact: a difference in case or a final separator counts as a
    // change.
    const bool reecrit = ctl<QCheckBox>(u"Check3")->isChecked() && ancien != actuel;
    if (reecrit) {
        // Cutting the old folder off every path would lose where the files are.
        if (actuel.isEmpty() || ancien.isEmpty()) {
            Dialogues::MsgBox(QStringLiteral("Indiquez l'ancien et le nouveau dossier pour mettre à jour les fiches DivX."),
                              Dialogues::vbExclamation, titre, this);
            return;
        }
        // The check box is disabled on a read-only base, but this test also covers a missing
        // database before the pointer is dereferenced below.
        if (!BaseFilms || !BaseEnEcriture) {
            Dialogues::MsgBox(QStringLiteral("La base est ouverte en lecture seule : les dossiers des fiches DivX ne sont pas mis à jour."),
                              Dialogues::vbExclamation, titre, this);
            return;
        }
        try {
            const int n = RemplacePrefixeDossier(*BaseFilms, ancien, actuel);
            Dialogues::MsgBox(QStringLiteral("%1 fiche(s) DivX mise(s) à jour.").arg(n), Dialogues::vbInformation, titre, this);
        } catch (const cv::Error &e) {
            Dialogues::MsgBox(QStringLiteral("Les dossiers n'ont pas été mis à jour : %1 (erreur %2).").arg(e.description()).arg(e.number()),
                              Dialogues::vbCritical, titre, this);
            return;
        }
    }
    ReglagesDivx r;
    r.programme = ctl<QRadioButton>(u"Option1", 1)->isChecked() ? 1 : 0;
    r.videotheque = ctl<QCheckBox>(u"Check1")->isChecked();
    // The new folder becomes the saved one, so the next opening proposes it as the old folder.
    r.dossier = actuel;
    EcritReglagesDivx(r);
    MajListeFilms = true;
    // Brings the value in memory in line with the one just stored, so the choice applies without a
    // restart.
    DivXDansVideotheque = r.videotheque;
    unload();
}

void FenetreOptionsDivx::Enregistre()
{
    // The window is built anew at each opening and lives until showModal returns, so nothing typed
    // and then cancelled carries over to the next opening.
    EnregistreFenetre(QStringLiteral("DivxOpt"), [] { FenetreOptionsDivx().showModal(); });
}

} // namespace Videotheque::supports
