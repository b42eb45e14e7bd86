/*
 * Shows the dialog that chooses a catalogue-wide printout and hands the choice to `ImpListe` or
 * `ImpStat`. The window is built from the `Propres` table, and the constructor ties its controls
 * to the handlers. No choice is kept in a field: the radio buttons, boxes and texts hold the whole
 * state, and `LanceImpression` reads it back from them. `Option1` decides whether the statistics
 * part is open, `Option2` decides which filters make sense, and `Check1` decides whether those
 * filters can be edited. The handlers therefore run in that order, each calling the next when it
 * changes a control below it.
 */
#include "FrmImpDiv.h"

#include "Basic.h"
#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Fenetres.h"
#include "Francais.h"
#include "Hommage.h"
#include "ImpListe.h"
#include "ImpStat.h"
#include "NewFen.h"
#include "OutilsImpression.h"
#include "RegistreVideotheque.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

using namespace Forms;

namespace Videotheque {

namespace {

// Same unit as the table below: the button panel at 4890, 570 high, ends exactly at 5460, so a
// change of height must move the panel too.
constexpr int Largeur = 6300;
constexpr int Hauteur = 5460;
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr QRgb BleuTitre = qRgb(0, 0, 128);

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, 4440, "Impressions  diverses", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = qRgb(75, 112, 167)}},
    {Kind::Frame, "Frame1", -1, 570, 555, 5505, 1935, "Impressions Disponibles", Gras, {.fore = BleuTitre}},
    {Kind::Image, "Image1", -1, 4500, 480, 840, 840, nullptr, {}, {.picture = "prt1", .container = "Frame1", .style = Style::Stretch}},
    {Kind::OptionButton, "Option1", 0, 180, 300, 3900, 255, "Liste complète des films", {}, {.container = "Frame1"}},
    {Kind::OptionButton, "Option1", 1, 180, 600, 3900, 255, "Liste complète de la vidéothèque", {}, {.container = "Frame1"}},
    {Kind::OptionButton, "Option1", 2, 180, 900, 3900, 255, "Liste complète des CD-Rom", {}, {.container = "Frame1"}},
    {Kind::OptionButton, "Option1", 3, 180, 1200, 3900, 255, "Liste complète des CD-Audio", {}, {.container = "Frame1"}},
    {Kind::OptionButton, "Option1", 4, 180, 1500, 3900, 255, "Statistiques", Gras, {.container = "Frame1"}},
    {Kind::Frame, "Frame2", -1, 570, 2580, 5505, 2205, "Statistiques", Gras, {.fore = BleuTitre}},
    {Kind::OptionButton, "Option2", 0, 180, 300, 3000, 255, "Statistiques générales", {}, {.container = "Frame2"}},
    {Kind::OptionButton, "Option2", 1, 180, 630, 1800, 255, "Réalisateurs", {}, {.container = "Frame2"}},
    {Kind::OptionButton, "Option2", 2, 180, 930, 1800, 255, "Compositeurs", {}, {.container = "Frame2"}},
    {Kind::OptionButton, "Option2", 3, 180, 1230, 1800, 255, "Acteurs", {}, {.container = "Frame2"}},
    {Kind::OptionButton, "Option2", 4, 1980, 630, 1350, 255, "Pays", {}, {.container = "Frame2"}},
    {Kind::OptionButton, "Option2", 5, 1980, 930, 1350, 255, "Genres", {}, {.container = "Frame2"}},
    {Kind::OptionButton, "Option2", 6, 1980, 1230, 1350, 255, "Années", {}, {.container = "Frame2"}},
    {Kind::CheckBox, "Check1", -1, 3420, 630, 2000, 255, "Tous les réalisateurs", {}, {.container = "Frame2"}},
    {Kind::CheckBox, "Check2", -1, 3420, 930, 2000, 255, "Avec supports", {}, {.container = "Frame2"}},
    {Kind::Label, "Label1", -1, 180, 1650, 300, 255, ">=", {}, {.container = "Frame2", .style = Style::Transparent}},
    {Kind::TextBox, "Text1", -1, 510, 1605, 600, 315, nullptr, {}, {.container = "Frame2"}},
    {Kind::UpDown, "UpDown1", -1, 1110, 1605, 240, 315, nullptr, {}, {.container = "Frame2", .min = 0, .max = 999}},
    {Kind::Label, "Label2", -1, 1410, 1650, 500, 255, "films", {}, {.container = "Frame2", .style = Style::Transparent}},
    {Kind::Label, "Label3", -1, 2100, 1650, 300, 255, "de", {}, {.container = "Frame2", .style = Style::Transparent}},
    {Kind::TextBox, "Text2", -1, 2430, 1605, 1200, 315, nullptr, {}, {.container = "Frame2"}},
    {Kind::Label, "Label4", -1, 3720, 1650, 300, 255, "à", {}, {.container = "Frame2", .style = Style::Transparent}},
    {Kind::TextBox, "Text3", -1, 4050, 1605, 1200, 315, nullptr, {}, {.container = "Frame2"}},
    {Kind::Panel3D, "SSPanel1", -1, 0, 4890, Largeur, 570},
    {Kind::PictureButton, "ButtonEx1", 0, 2070, 120, 960, 330, "Valider", {nullptr, 8.25, true}, {.container = "SSPanel1", .tooltip = "Valide les options"}},
    {Kind::PictureButton, "ButtonEx1", 1, 3270, 120, 960, 330, "Annuler", {nullptr, 8.25, true}, {.fore = qRgb(170, 0, 0), .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / ConfigOutils::P), Propres);

// Captions of `Check1`, at the `Option2` index less one: "Genres" is button 5 and takes entry 4.
// General statistics, button 0, have no entry. The accents make these UTF-8 texts, hence
// `fromUtf8` where they are read.
const char *const TousLes[] = {"Tous les réalisateurs", "Tous les compositeurs", "Tous les acteurs",
                               "Tous les pays", "Tous les genres", "Toutes les années"};

// Index of the checked button among `nom`(0) to `nom`(`dernier`), both included, or -1 when none
// is checked.
int Choisi(const Forms::Form &f, const char16_t *nom, int dernier)
{
    for (int i = 0; i <= dernier; ++i) {
        if (f.ctl<QRadioButton>(nom, i)->isChecked())
            return i;
    }
    return -1;
}

} // namespace

frmimpdiv::frmimpdiv() : FenetreImpression({"frmimpdiv", "Impressions diverses", Largeur, Hauteur}, Table)
{
    setKeyPreview(true);
    imageImprimante(u"Image1");
    onClick("Option1", [this](int i) { ChoixImpression(i); });
    onClick("Option2", [this](int i) { ChoixStat(i); });
    onClick("Check1", [this](int) { TousLesNoms_Click(); });
    // Button 0 is "Valider"; the other one closes without printing.
    onClick("ButtonEx1", [this](int i) {
        Bruitage(6);
        if (i == 0)
            LanceImpression();
        else
            unload();
    });
    onDoubleClick("Image1", [](int) { DiaporamaHommage(); });
    auto *haut = ctl<QSpinBox>(u"UpDown1");
    // The arrows write into the text only while it is enabled. With `Check1` ticked the text is
    // emptied and greyed, and must stay empty whatever the spin box holds.
    connect(haut, &QSpinBox::valueChanged, this, [this](int v) {
        if (Forms::isEnabled(control(u"Text1")))
            Forms::setText(control(u"Text1"), QString::number(v));
    });
    chiffresSeulement(u"Text1");
}

// The window lives on the stack and is destroyed as soon as the modal loop ends, so nothing may
// keep a pointer to it.
void frmimpdiv::Affiche()
{
    frmimpdiv w;
    w.showModal();
}

void frmimpdiv::Form_Load()
{
    // The statistics start greyed, in keeping with the first printout being the one checked at the
    // end of this method.
    DesactiveStat();
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    ConfigOutils::PlaceBarre(this, "SSPanel1");
    ctl<QRadioButton>(u"Option1", 0)->setChecked(true);
}

void frmimpdiv::Form_Activate()
{
    FenetreImpression::Form_Activate();
    ConfigOutils::BoutonsActifs(this, "ButtonEx1", 2, true);
}

void frmimpdiv::Form_Deactivate() { ConfigOutils::BoutonsActifs(this, "ButtonEx1", 2, false); }

// Has a visible effect as well as a result: a message box appears in both cases. `ChoixStat` uses
// the result to decide whether general statistics can be chosen. With no base open, or no row in
// `infostat`, the date stays empty and the answer is false.
bool frmimpdiv::AfficheDerStat()
{
    const QString titre = QStringLiteral("Dernières Statistiques Générales");
    QString date;
    QString heure;
    long films = 0;
    if (BaseFilms) {
        auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT * FROM infostat"), Dao::RecordsetType::Snapshot);
        if (!rs->eof()) {
            date = impression::Champ(*rs, QStringLiteral("datestat"));
            heure = impression::Champ(*rs, QStringLiteral("heurestat"));
            const cv::Value n = rs->value(QStringLiteral("nbfi"));
            // A null or empty count is shown as 0 films rather than converted.
            films = n.isNull() || n.isEmpty() ? 0 : long(n.toDouble());
        }
    }
    // The date alone tells whether statistics exist; one made of blanks counts as none.
    if (Basic::Trim(date).isEmpty()) {
        Dialogues::MsgBox(QStringLiteral("Aucune Statistiques générales en cours..."), Dialogues::vbExclamation, titre, this);
        return false;
    }
    Dialogues::MsgBox(date + QStringLiteral(" à ") + heure + QStringLiteral(" sur ")
                          + Francais::Nombre(films, QStringLiteral("film")),
                      Dialogues::vbInformation, titre, this);
    return true;
}

// Opens the seven choices only. The filters stay as they are until `ChoixStat` sets them for the
// statistic chosen.
void frmimpdiv::ActiveStat()
{
    for (int i = 0; i <= 6; ++i)
        Forms::setEnabled(control(u"Option2", i), true);
}

// Greys the choices and their filters without unchecking anything. A statistic left checked does
// no harm, since `LanceImpression` looks at it only when printout 4 is chosen.
void frmimpdiv::DesactiveStat()
{
    for (int i = 0; i <= 6; ++i)
        Forms::setEnabled(control(u"Option2", i), false);
    for (const char16_t *nom : {u"Check1", u"Check2", u"Text1", u"UpDown1", u"Text2", u"Text3"})
        Forms::setEnabled(control(nom), false);
}

// Printout 4 is "Statistiques". It starts on the general ones, and `ChoixStat` is called directly
// so that the filters follow the button just checked.
void frmimpdiv::ChoixImpression(int index)
{
    if (index == 4) {
        ActiveStat();
        ctl<QRadioButton>(u"Option2", 0)->setChecked(true);
        ChoixStat(0);
    } else {
        DesactiveStat();
    }
}

// Sets the filters for a statistic. For 0 with statistics on record, all filters are locked and
// the method ends. For 0 without any, button 0 is greyed and the choice falls to 1,
// "Réalisateurs", which then goes through the common path below.
void frmimpdiv::ChoixStat(int genre)
{
    auto *tous = ctl<QCheckBox>(u"Check1");
    auto *supports = ctl<QCheckBox>(u"Check2");
    if (genre == 0) {
        if (AfficheDerStat()) {
            tous->setChecked(true);
            Forms::setEnabled(tous, false);
            supports->setChecked(false);
            Forms::setEnabled(supports, false);
            for (const char16_t *nom : {u"Text1", u"UpDown1", u"Text2", u"Text3"})
                Forms::setEnabled(control(nom), false);
            return;
        }
        Forms::setEnabled(control(u"Option2", 0), false);
        ctl<QRadioButton>(u"Option2", 1)->setChecked(true);
        genre = 1;
    }
    // `genre` is 1 to 6 here, as 0 has either returned or become 1, so the index stays within the
    // six captions.
    Forms::setText(tous, QString::fromUtf8(TousLes[genre - 1]));
    Forms::setEnabled(tous, true);
    tous->setChecked(true);
    // Must come after the box is ticked: the handler reads `Check1` to empty and grey the minimum
    // and the range.
    TousLesNoms_Click();
    Forms::setEnabled(supports, genre != 6);
    supports->setChecked(false);
}

// Ticked, the minimum is emptied and greyed along with the range; unticked, they open with a
// minimum of 3 films. Supports can be asked for only with all the names, and not for the years.
void frmimpdiv::TousLesNoms_Click()
{
    const bool tous = ctl<QCheckBox>(u"Check1")->isChecked();
    const bool annees = ctl<QRadioButton>(u"Option2", 6)->isChecked();
    Forms::setEnabled(control(u"Text1"), !tous);
    Forms::setText(control(u"Text1"), tous ? QString() : QStringLiteral("3"));
    for (const char16_t *nom : {u"UpDown1", u"Text2", u"Text3"})
        Forms::setEnabled(control(nom), !tous);
    auto *supports = ctl<QCheckBox>(u"Check2");
    Forms::setEnabled(supports, tous && !annees);
    // A greyed box would still be read by `LanceImpression`, so its tick is removed as well.
    if (!tous)
        supports->setChecked(false);
}

// Reads both choices, hides the dialog while the next window works, then closes it. `unload` comes
// last because the filters are still read from the controls in the statistics case.
void frmimpdiv::LanceImpression()
{
    const int choix = Choisi(*this, u"Option1", 4);
    const int stat = Choisi(*this, u"Option2", 6);
    hide();
    switch (choix) {
    case 0:
        ImpListe::ChargeFrm4();
        break;
    case 1:
        // Code 14 is above 2, so `ChargeFrm2` opens it under the caption of the whole collection.
        ImpListe::ChargeFrm2(14);
        break;
    case 2:
        ImpStat::ChargeStatCD(1);
        break;
    case 3:
        ImpStat::ChargeStatCD(2);
        break;
    case 4:
        // Covers both general statistics (0) and no button checked (-1).
        if (stat <= 0) {
            ImpStat::StatGen();
        } else {
            // Capped while still a double, before the conversion to `int`: a typed 99999 gives
            // 32767, the largest signed 16-bit number.
            const int mini = int(std::min(Basic::Val(Forms::text(control(u"Text1"))), 32767.0));
            ImpStat::ChargeStat(stat, ctl<QCheckBox>(u"Check1")->isChecked() ? 1 : 0, mini,
                                Basic::Trim(Forms::text(control(u"Text2"))), Basic::Trim(Forms::text(control(u"Text3"))),
                                ctl<QCheckBox>(u"Check2")->isChecked() ? 1 : 0);
        }
        break;
    default:
        break;
    }
    unload();
}

} // namespace Videotheque
