/*
 * Edits the record of the current film on one physical support (tape, video CD, DVD, DVD HD or
 * Blu-Ray), and offers a small chooser window that opens the editor for a kind the film does not
 * have yet. One control table serves all five kinds: the kind code in m_id decides the captions,
 * the visible controls and the items of the pickers. On load, montreParGenre sets up the kind and
 * AffInfos then fills the controls from the stored or a new record. On saving, LitDemande reads
 * the controls back into a request and valide hands it to supports::Enregistre, closing the window
 * when that succeeds. The panel for moving the film to another support writes its choice into the
 * same number and order controls, then takes the same saving path.
 */
#include "EditeurSupport.h"
#include "EditeurDivx.h"
#include "FenetreCreationRapide.h"
#include "OptionsDivx.h"

#include "Basic.h"
#include "ChoiceGroup.h"
#include "Ctl.h"
#include "DateAchat.h"
#include "Dialogues.h"
#include "Bruitage.h"
#include "Fenetres.h"
#include "Form2Icones.h"
#include "FrmPays.h"
#include "Hommage.h"
#include "Pictures.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QSpinBox>

using namespace Forms;
using namespace Videotheque::editeurs;

namespace Videotheque::supports {

namespace {

// Plain layout units: the control tables multiply them by P, while the code that places widgets
// directly (the groups, empile, the move() calls) uses the bare numbers.
constexpr int Largeur = 860, Hauteur = 670;
constexpr int ColonneA = 10, ColonneB = 210; // the two columns of pickers in the attributes frame
constexpr QRgb Bleu = qRgb(0, 0, 160);
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr FontSpec Normal{"MS Sans Serif", 8.25};

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 26 * P, (Hauteur - 80) * P, "Support  DVD", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = DebutBarre}},
    {Kind::Frame, "FrameNum", -1, 40 * P, 40 * P, 250 * P, 100 * P, "Numéro DVD", Gras},
    {Kind::CheckBox, "Check1", -1, 10 * P, 20 * P, 220 * P, 20 * P, "Numérotation automatique", Gras, {.container = "FrameNum"}},
    {Kind::TextBox, "Text9", -1, 10 * P, 55 * P, 80 * P, 24 * P, nullptr, {"MS Sans Serif", 9.75, true},
     {.fore = Bleu, .container = "FrameNum", .tooltip = "Numéro du DVD"}},
    {Kind::Label, "LblOrdre", -1, 110 * P, 59 * P, 50 * P, 18 * P, "Ordre", Gras, {.container = "FrameNum", .style = Style::Transparent}},
    {Kind::Label, "dvdOrdre", -1, 165 * P, 57 * P, 40 * P, 20 * P, "1", {"MS Sans Serif", 9.75, true},
     {.fore = qRgb(192, 0, 0), .container = "FrameNum", .style = Style::Transparent, .tooltip = "Ordre d'enregistrement sur le support"}},
    {Kind::Label, "LblFilms", -1, 305 * P, 42 * P, 400 * P, 18 * P, "Liste des films présents sur le DVD", Gras, {.style = Style::Transparent}},
    {Kind::ComboBox, "Combo1", -1, 305 * P, 62 * P, 500 * P, 24 * P, nullptr, Normal, {.style = Style::DropDownList}},
    {Kind::Image, "Image2", -1, 815 * P, 64 * P, 32 * P, 20 * P, nullptr, {}, {.style = Style::Stretch}},
    {Kind::CommandButton, "Command2", -1, 665 * P, 100 * P, 140 * P, 28 * P, "DVD simple", Gras,
     {.visible = false, .tooltip = "Le film quitte ce disque pour un disque à lui"}},
    {Kind::CommandButton, "Command1", -1, 305 * P, 100 * P, 300 * P, 28 * P, "Ajout sur un autre DVD", Gras,
     {.tooltip = "Permet d'ajouter le film sur un autre support"}},
    {Kind::Frame, "Frame1", -1, 40 * P, 150 * P, 810 * P, 460 * P, " Informations DVD", Gras},
    {Kind::UpDown, "UpDown1", -1, ColonneB * P, 322 * P, 60 * P, 24 * P, nullptr, Normal,
     {.container = "Frame1", .min = 1, .max = 99, .value = 1, .tooltip = "Nombre de disques du coffret"}},
    {Kind::Label, "Label2", -1, (ColonneB + 66) * P, 326 * P, 120 * P, 16 * P, "DVD", Gras, {.container = "Frame1", .style = Style::Transparent}},
    {Kind::CheckBox, "RepaintCHK", -1, ColonneB * P, 356 * P, 190 * P, 20 * P, "Version colorisée", Gras,
     {.container = "Frame1", .tooltip = "Film en version colorisée"}},
    {Kind::CheckBox, "VoCHK", -1, ColonneB * P, 380 * P, 190 * P, 20 * P, "Version originale", Gras,
     {.container = "Frame1", .tooltip = "Film en version originale"}},
    {Kind::Label, "LblLangues", -1, 410 * P, 20 * P, 150 * P, 16 * P, "Langues", Gras, {.container = "Frame1", .style = Style::Transparent}},
    {Kind::ListBox, "List1", -1, 410 * P, 38 * P, 150 * P, 150 * P, nullptr, Normal, {.container = "Frame1"}},
    {Kind::Label, "LblSousTitres", -1, 570 * P, 20 * P, 150 * P, 16 * P, "Sous-titres", Gras, {.container = "Frame1", .style = Style::Transparent}},
    {Kind::ListBox, "List2", -1, 570 * P, 38 * P, 150 * P, 150 * P, nullptr, Normal, {.container = "Frame1"}},
    {Kind::CheckBox, "Check3D", -1, 730 * P, 38 * P, 70 * P, 20 * P, "3D", Gras, {.container = "Frame1"}},
    {Kind::CheckBox, "Check4K", -1, 730 * P, 62 * P, 75 * P, 20 * P, "4K UHD", Gras, {.container = "Frame1"}},
    {Kind::Image, "Image1", -1, 737 * P, 100 * P, 56 * P, 56 * P, nullptr, {}, {.container = "Frame1", .style = Style::Stretch}},
    {Kind::Label, "LblBonus1", -1, 410 * P, 200 * P, 150 * P, 16 * P, "Bonus 1", Gras, {.container = "Frame1", .style = Style::Transparent}},
    {Kind::TextBox, "Text2", -1, 410 * P, 218 * P, 150 * P, 24 * P, nullptr, Normal, {.container = "Frame1"}},
    {Kind::Label, "LblBonus2", -1, 570 * P, 200 * P, 150 * P, 16 * P, "Bonus 2", Gras, {.container = "Frame1", .style = Style::Transparent}},
    {Kind::TextBox, "Text4", -1, 570 * P, 218 * P, 150 * P, 24 * P, nullptr, Normal, {.container = "Frame1"}},
    {Kind::Label, "LblType", -1, 410 * P, 200 * P, 150 * P, 16 * P, "K7", Gras, {.container = "Frame1", .style = Style::Transparent}},
    {Kind::TextBox, "TextType", -1, 410 * P, 218 * P, 80 * P, 24 * P, nullptr, Normal,
     {.container = "Frame1", .tooltip = "Saisir le type de K7 (ex:E180)"}},
    {Kind::Label, "LblPrix", -1, 410 * P, 252 * P, 150 * P, 16 * P, "Prix", Gras, {.container = "Frame1", .style = Style::Transparent}},
    {Kind::TextBox, "Text3", -1, 410 * P, 270 * P, 90 * P, 24 * P, nullptr, Normal, {.container = "Frame1", .tooltip = "Saisir le prix"}},
    {Kind::Label, "LblEuro", -1, 505 * P, 274 * P, 20 * P, 16 * P, "€", Gras, {.container = "Frame1", .style = Style::Transparent}},
    {Kind::Label, "LblAchat", -1, 570 * P, 252 * P, 150 * P, 16 * P, "Date Achat", Gras, {.container = "Frame1", .style = Style::Transparent}},
    {Kind::TextBox, "Text1", -1, 570 * P, 270 * P, 150 * P, 24 * P, nullptr, Normal,
     {.container = "Frame1", .tooltip = "Saisir la date d'achat (jj/mm/aaaa, ou le mois et l'année)"}},
    {Kind::OptionButton, "Option4", 0, 730 * P, 262 * P, 65 * P, 18 * P, "Mois", Normal,
     {.container = "Frame1", .tooltip = "Le mois et l'année d'achat en lettres"}},
    {Kind::OptionButton, "Option4", 1, 730 * P, 282 * P, 65 * P, 18 * P, "Jour", Normal,
     {.container = "Frame1", .tooltip = "Choisir le jour d'achat dans le calendrier"}},
    {Kind::Label, "LblZone", -1, 410 * P, 308 * P, 150 * P, 16 * P, "Zone DVD", Gras, {.container = "Frame1", .style = Style::Transparent}},
    {Kind::ComboBox, "DvdZone", -1, 410 * P, 326 * P, 390 * P, 24 * P, nullptr, Normal,
     {.container = "Frame1", .style = Style::DropDownList, .tooltip = "Région Codage DVD"}},
    {Kind::Label, "LblNote", -1, 410 * P, 362 * P, 180 * P, 16 * P, "Note technique", Gras, {.container = "Frame1", .style = Style::Transparent}},
    {Kind::Slider, "Slider1", -1, 410 * P, 380 * P, 250 * P, 24 * P, nullptr, {}, {.container = "Frame1", .min = 0, .max = 10, .value = 10}},
    {Kind::Label, "LabelNT", -1, 670 * P, 384 * P, 60 * P, 16 * P, "10/10", Gras, {.fore = Bleu, .container = "Frame1", .style = Style::Transparent}},
    // The panel that puts the film on another support, over the attributes.
    {Kind::Panel3D, "SSPanel2", -1, 40 * P, 150 * P, 810 * P, 460 * P, nullptr, {}, {.visible = false}},
    {Kind::Label, "Label8", -1, 12 * P, 12 * P, 85 * P, 18 * P, "Classement : ", Gras, {.container = "SSPanel2", .style = Style::Transparent}},
    {Kind::OptionButton, "Option1", -1, 100 * P, 10 * P, 120 * P, 20 * P, "par n° DVD", Gras, {.container = "SSPanel2"}},
    {Kind::OptionButton, "Option3", -1, 225 * P, 10 * P, 90 * P, 20 * P, "par titres", Gras, {.container = "SSPanel2"}},
    {Kind::Frame, "SSFrame14", -1, 10 * P, 36 * P, 360 * P, 304 * P, "N° DVD disponibles", Gras, {.container = "SSPanel2"}},
    {Kind::ListBox, "List3", -1, 8 * P, 20 * P, 344 * P, 276 * P, nullptr, {"Courier New", 8.25}, {.container = "SSFrame14"}},
    {Kind::Frame, "SSFrame13", -1, 380 * P, 36 * P, 210 * P, 250 * P, "Informations", Gras, {.container = "SSPanel2"}},
    {Kind::Label, "Label7", -1, 8 * P, 24 * P, 60 * P, 18 * P, "Titres : ", Gras, {.container = "SSFrame13", .style = Style::Transparent}},
    {Kind::ComboBox, "Combo2", -1, 8 * P, 44 * P, 194 * P, 24 * P, nullptr, Normal, {.container = "SSFrame13", .style = Style::DropDownList}},
    {Kind::Label, "LblNumero", -1, 8 * P, 84 * P, 80 * P, 18 * P, "N° choisi : ", Gras, {.container = "SSFrame13", .style = Style::Transparent}},
    {Kind::Label, "Label5", -1, 90 * P, 82 * P, 80 * P, 20 * P, nullptr, {"MS Sans Serif", 9.75, true},
     {.fore = qRgb(192, 0, 0), .container = "SSFrame13", .style = Style::Transparent}},
    {Kind::Label, "Label6", -1, 8 * P, 120 * P, 194 * P, 36 * P, "N° d'Ordre d'enregistrement souhaité :", Gras,
     {.container = "SSFrame13", .style = Style::Transparent | Style::WordWrap}},
    {Kind::UpDown, "UpDown2", -1, 8 * P, 160 * P, 70 * P, 24 * P, nullptr, Normal, {.container = "SSFrame13", .min = 1, .max = 1, .value = 1}},
    {Kind::PictureButton, "ButtonEx2", 0, 380 * P, 300 * P, 100 * P, 30 * P, "Valider", Gras,
     {.fore = RougeBouton, .container = "SSPanel2", .tooltip = "Valide les modifications"}},
    {Kind::PictureButton, "ButtonEx2", 1, 490 * P, 300 * P, 100 * P, 30 * P, "Annuler", Gras,
     {.fore = RougeBouton, .container = "SSPanel2", .tooltip = "Annulation"}},
    {Kind::MonthView, "MonthView1", -1, 520 * P, 200 * P, 300 * P, 200 * P, nullptr, Normal, {.visible = false}},
    {Kind::Panel3D, "SSPanel1", -1, 0, (Hauteur - 50) * P, Largeur * P, 50 * P},
    {Kind::PictureButton, "ButtonEx1", 2, 40 * P, 10 * P, 270 * P, 30 * P, "Passage en numérotation séparée", Gras,
     {.visible = false, .fore = RougeBouton, .container = "SSPanel1", .tooltip = "Permet l'activation de la numérotation séparée"}},
    {Kind::PictureButton, "ButtonEx1", 0, (Largeur - 230) * P, 10 * P, 105 * P, 30 * P, "Valider", Gras,
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Valide le support"}},
    {Kind::PictureButton, "ButtonEx1", 1, (Largeur - 115) * P, 10 * P, 105 * P, 30 * P, "Annuler", Gras,
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur), Propres);

// The items ticked in a language list.
QList<int> cochees(const QListWidget *liste)
{
    // Gives rows, not texts. AffInfos ticks the rows that ItemsLangues returns and LitDemande
    // passes these rows to CodeLangues, so a row number is what links the list to the stored
    // languages.
    QList<int> items;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->checkState() == Qt::Checked)
            items << i;
    return items;
}

// Gives the design name passed to the frame. DVD HD and Blu-Ray share "FrmDVDHD"; the two versions
// of a tape, or of a video CD, share one name as well.
const char *nomFenetre(const QString &id)
{
    if (EstK7(id))
        return "FrmK7";
    if (EstCdv(id))
        return "FrmCDV";
    return id == Dvd ? "FrmDVD" : "FrmDVDHD";
}

// The position is the language's identity in the record, so inserting or reordering entries would
// change what stored records show. "Autre" has to stay last, at position 17, because AffInfos cuts
// the list to the first 17 entries for a video CD.
const QStringList Langues{"Français", "Anglais", "Allemand", "Espagnol", "Italien", "Portugais",
                          "Japonais", "Chinois", "Néerlandais", "Norvégien", "Finlandais", "Suédois",
                          "Tunisien", "Marocain", "Algérien", "Russe", "Canadien", "Autre"};

// A sound is known by its position in its own kind's list, so one code means different things: 0
// is "HiFi Stéréo" on a tape, "DTS" on a DVD and "Dolby TrueHD" on a Blu-Ray. Reordering a list
// changes the meaning of stored codes and of the positions that coche4K chooses.
QStringList sons(const QString &id)
{
    if (EstK7(id))
        return {"HiFi Stéréo", "Nicam Stéréo", "Dolby", "Dolby Surround", "THX", "Mono"};
    if (EstCdv(id))
        return {"Hifi-Stéréo", "Dolby", "Dolby Surround", "THX", "Mono"};
    if (id == Dvd)
        return {"DTS", "Dolby Digital 5.1", "Dolby Surround", "THX", "Hifi-Stéréo", "Mono", "DTS / Dolby Digital 5.1"};
    // "Dolby Atmos" and "DTS:X" stand for a DVD HD too, disabled there.
    return {"Dolby TrueHD", "DTS HD", "DTS 5.1", "Dolby Plus", "Dolby 5.1", "Dolby 2.0", "Stéréo", "Dolby Atmos", "DTS:X"};
}

// A video CD gets an empty list: its format group is hidden, and LitDemande leaves the stored
// format code as it was.
QStringList formats(const QString &id)
{
    if (EstK7(id))
        return {"VHS", "SVHS", "Hi8", "8 mm", "Super 8", "Betamax", "V2000"};
    if (id == Dvd)
        return {"1:33 (4/3)", "16/9 compatible 4/3", "16/9", "1:85", "2:35"};
    if (EstCdv(id))
        return {};
    return {"16/9 compatible 4/3", "16/9", "2:40:1", "2:35:1", "1:85", "1:78", "1:33 4/3"};
}

// Dropping "Secam" shifts the codes: "Pal" is 1 on a tape or a DVD but 0 on the other kinds, so a
// system code can be read only together with its kind.
QStringList systemes(const QString &id)
{
    if (EstK7(id) || id == Dvd)
        return {"Secam", "Pal", "Ntsc"};
    return {"Pal", "Ntsc"};
}

QStringList zones(const QString &id)
{
    if (id == Dvd)
        return {"0 - Toutes", "1 - Amérique du Nord", "2 - Europe, Japon, Afrique du Sud, Pays de l'Est", "3 - Asie du Sud",
                "4 - Australie, Nouvelle Zelande, Amérique centrale et du Sud", "5 - Asie du Nord, Nord de l'Afrique", "6 - Chine"};
    if (id == BluRay)
        return {"0 - Toutes", "1 - Amérique du Nord, Amérique du Sud, Asie de l'Est (sauf Chine)", "2 - Europe et Afrique",
                "3 - Chine, Russie et autres"};
    // With this single entry, a stored zone other than 0 selects nothing in the box; LitDemande
    // then keeps the stored value through code().
    return {"0 - Toutes"};
}

// The same record field, `face`, holds the type of copy for a DVD and the resolution for the
// high-definition discs. Position 0 of the DVD list is what IconeSupport takes for an original
// disc; position 6 of the other list, "2160p", is what coche4K chooses.
QStringList faces(const QString &id)
{
    if (id == Dvd)
        return {"Original", "Copie", "Source DivX", "Source ADSL", "Source TNT", "Source TNT Sat", "Source Sat", "Source Câble"};
    return {"1080p", "720p", "480p", "1080i", "720i", "480i", "2160p", "2160i"};
}

// Position 2, "Coffret", is the box set: the constructor, AffInfos and LitDemande test for that
// number, so editions may be added after it but not before it.
QStringList coffrets(const QString &id)
{
    QStringList c;
    for (const char *edition : {" Simple", " Double", " Coffret", " Collector", " Combo"})
        c << NomSupport(id) + QLatin1String(edition);
    // "Combo" comes off the end, so the positions of the other four editions stay the same on a
    // DVD as on the other discs.
    if (id == Dvd)
        c.removeLast();
    return c;
}

// The sound items from 7 on and the resolutions from 6 on are those of a Blu-Ray alone.
constexpr int SonsBluRay = 7, ResolutionsBluRay = 6;

// The picker groups of the attributes frame: the group, the names of its pictures and of its
// labels, its caption, its tooltip and its column; montreParGenre stacks each column's groups.
struct Groupe
{
    // `cadre` becomes the object name by which groupe() finds the picker. `bulle` may be null, in
    // which case the constructor sets no tooltip.
    const char *cadre, *images, *legendes, *titre, *bulle;
    int colonne;
};
// The constructor creates one ChoiceGroup per row, for all kinds; montreParGenre then hides those
// the current kind does not use. Renaming a `cadre` means changing the groupe() calls that ask for
// it.
constexpr Groupe Groupes[] = {
    {"FrameSon", "Image22", "Label12", "Son piste principale", "Sélectionner le type Son", ColonneA},
    {"FrameFormat", "Image21", "Label30", "Format", "Sélectionner le type de format", ColonneA},
    {"FrameSysteme", "Image20", "Label28", "Système", "Sélectionner le système", ColonneA},
    {"FrameSource", "ImageSource", "LabelSource", "Source", "Sélectionner le type de la source", ColonneB},
    {"FrameVitesse", "ImageVitesse", "LabelVitesse", "Vitesse", "Sélectionner la vitesse d'enregistrement", ColonneB},
    {"FrameFace", "Image24", "Label41", "Type DVD", nullptr, ColonneB},
    {"FrameCoffret", "Image23", "Label40", "Coffret", nullptr, ColonneB},
};

// The entry of the store's small support pictures (`Image3`) that stands for a kind.
int imageGenre(const QString &id, bool en3D, bool en4K)
{
    // The result is an index into the `Image3` pictures. The 3D and 4K flags count for a Blu-Ray
    // alone: neither gives 2, 3D gives 3, 4K gives 9 and both give 10. A plain DVD falls through
    // to 0.
    if (EstK7(id))
        return 4;
    if (EstCdv(id))
        return 5;
    if (id == DvdHD)
        return 1;
    if (id == BluRay)
        return en4K ? (en3D ? 10 : 9) : (en3D ? 3 : 2);
    return 0;
}

// A code outside the list leaves the box with no selection instead of forcing the first item,
// which lets code() hand the stored value back on saving. For example, zone 5 against a one-item
// list gives index -1, and 5 is saved again.
void remplit(QComboBox *c, const QStringList &items, int code)
{
    c->clear();
    c->addItems(items);
    c->setCurrentIndex(code >= 0 && code < items.size() ? code : -1);
}

// The item chosen, or the stored code when the list shows none.
int code(QComboBox *c, int stocke)
{
    return c->currentIndex() >= 0 ? c->currentIndex() : stocke;
}

// Puts the shown groups one under the other from `haut`, each as high as its items need (a
// hidden one too, so its items stay in one column); gives the bottom of the last one.
int empile(std::initializer_list<ChoiceGroup *> groupes, int haut)
{
    // A hidden group is placed at the current height but does not push the next one down. From 20,
    // a group of height 100, a hidden one and a group of height 60 land at 20, 126 and 126, and
    // the result is 192, which includes the gap of 6 after the last group.
    for (ChoiceGroup *g : groupes) {
        g->setGeometry(g->x(), haut, g->width(), g->heightFor(g->count()));
        // isHidden() reads the group's own flag. isVisible() would also be false for as long as
        // the window around it is not shown, and the groups would then pile up at one height.
        if (!g->isHidden())
            haut += g->height() + 6;
    }
    return haut;
}

} // namespace

// Builds and wires the controls but shows no record; that waits for Form_Load. The base class is
// constructed before m_id, which is why the window name is worked out from the parameter `id`.
FenetreSupport::FenetreSupport(const QString &id)
    : CadreEditeur({nomFenetre(id), "Informations", Largeur * P, Hauteur * P}, Table,
                   Variantes{.boutonsInactifs = true, .validerSelonBase = true}, qRgb(120, 170, 230)),
      m_id(id)
{
    // toggled also fires when the code changes the box, so the number field follows when "DVD
    // simple" or validePanneau sets the numbering mode.
    connect(ctl<QCheckBox>(u"Check1"), &QCheckBox::toggled, this, [this](bool on) { numerotation(on); });
    // clicked answers the user alone. With toggled, the setChecked() in AffInfos would run coche4K
    // and replace the stored resolution and sound by the proposed ones.
    connect(ctl<QCheckBox>(u"Check4K"), &QCheckBox::clicked, this, [this](bool on) { coche4K(on); });
    // The pictures follow the version, the source of a DVD and the Blu-Ray's 3D and 4K.
    Form2Icones::Installe();
    RemplitPays();
    for (const char *nom : {"Check3D", "Check4K", "VoCHK"})
        connect(ctl<QCheckBox>(nom), &QCheckBox::toggled, this, [this] { montreImages(); });
    for (const Groupe &g : Groupes) {
        auto *choix = new ChoiceGroup(QString::fromUtf8(g.titre), control(u"Frame1"));
        choix->setObjectName(QLatin1String(g.cadre));
        choix->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        choix->setPartNames(QLatin1String(g.images), QLatin1String(g.legendes));
        if (g.bulle)
            choix->setToolTip(QString::fromUtf8(g.bulle));
        // The top and the height are provisional: empile sets both once the items are known. The
        // column and the width given here are kept.
        choix->setGeometry(g.colonne, 20, 190, 100);
    }
    connect(groupe(u"FrameFace"), &ChoiceGroup::chosen, this, [this] { montreImages(); });
    // The disc pictures open the tribute slideshow; what was typed stays, as the stored row
    // is shown at load only.
    for (const char *nom : {"Image1", "Image2"})
        onDoubleClick(nom, [](int) { DiaporamaHommage(); });
    for (const char *nom : {"List1", "List2"}) {
        auto *liste = ctl<QListWidget>(nom);
        // Both lists share one handler, so the list is captured to tell languages from subtitles.
        connect(liste, &QListWidget::itemChanged, this, [this, liste](QListWidgetItem *item) { langueCochee(liste, item); });
    }
    // Setting a slider to the value it already has sends no signal. The table therefore starts
    // LabelNT at "10/10", in agreement with the slider's starting value of 10.
    connect(ctl<QSlider>(u"Slider1"), &QSlider::valueChanged, this,
            [this](int v) { Forms::setText(control(u"LabelNT"), QStringLiteral("%1/10").arg(v)); });
    onClick("Command2", [this](int) {
        // "DVD simple": the film leaves the shared disc for a number of its own.
        if (!BaseEnEcriture)
            return;
        // With automatic numbering on, LitDemande sends number 0 and drops any imposed place.
        // valide() then saves the whole window, so other pending edits go with the move.
        ctl<QCheckBox>(u"Check1")->setChecked(true);
        valide();
    });
    // The count of discs means something for a box set only; any other edition holds one disc.
    auto *nb = ctl<QSpinBox>(u"UpDown1");
    // Leaving the box set resets the count to 1 and locks it, which is why AffInfos chooses the
    // edition first and sets the stored count afterwards. The m_affichage test keeps the focus
    // from jumping to the count while a stored box set is being shown.
    connect(groupe(u"FrameCoffret"), &ChoiceGroup::chosen, this, [this, nb](int i) {
        const bool coffret = i == 2;
        if (!coffret)
            nb->setValue(1);
        nb->setEnabled(coffret);
        Forms::setEnabled(control(u"Label2"), coffret);
        if (coffret && !m_affichage)
            nb->setFocus();
    });
    connect(nb, &QSpinBox::valueChanged, this, [this](int n) {
        // A DVD box says "DVDs" for more than one disc; the other kinds keep their word.
        if (m_id == Dvd)
            Forms::setText(control(u"Label2"), n > 1 ? QStringLiteral("DVDs") : QStringLiteral("DVD"));
    });
    auto *numero = ctl<QLineEdit>(u"Text9");
    // The pattern keeps out everything but digits, five at most, the width lignePanneau pads to.
    // It still lets an empty field or 0 through, so LitDemande has to check the value with
    // NumeroSaisi.
    numero->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), numero));
    // Fifteen characters hold both accepted forms: "31/12/2026" takes 10 and the longest month
    // with its year, "Septembre 2026", takes 14.
    ctl<QLineEdit>(u"Text1")->setMaxLength(15);
    ctl<QLineEdit>(u"Text3")->setMaxLength(10);
    ctl<QLineEdit>(u"Text2")->setMaxLength(30);
    ctl<QLineEdit>(u"Text4")->setMaxLength(30);
    ctl<QLineEdit>(u"TextType")->setMaxLength(4);

    BrancheDateAchat(ctl<QLineEdit>(u"Text1"), ctl<QRadioButton>(u"Option4", 0), ctl<QRadioButton>(u"Option4", 1),
                     ctl<QCalendarWidget>(u"MonthView1"));
    onClick("Command1", [this](int) { ouvrePanneau(); });
    onClick("ButtonEx2", [this](int index) {
        Bruitage(6);
        if (index == 0)
            validePanneau();
        else
            fermePanneau();
    });
    // clicked, not toggled: ouvrePanneau ticks Option1 from code and fills the list itself, so the
    // list is not filled twice.
    connect(ctl<QRadioButton>(u"Option1"), &QRadioButton::clicked, this, [this] { remplitPanneau(false); });
    connect(ctl<QRadioButton>(u"Option3"), &QRadioButton::clicked, this, [this] { remplitPanneau(true); });
    auto *liste = ctl<QListWidget>(u"List3");
    // A disc is chosen by selecting its line: the row the list makes current when it takes the
    // focus is no choice.
    connect(liste, &QListWidget::itemSelectionChanged, this, [this] { supportChoisi(); });
    suit(liste);
    // The type-ahead lives 2 seconds after the last key.
    m_minuterie = new QTimer(this);
    // Single shot, because each typed key starts the countdown afresh in evenementControle.
    m_minuterie->setSingleShot(true);
    m_minuterie->setInterval(2000);
    connect(m_minuterie, &QTimer::timeout, this, [this] { m_frappe.clear(); });
}

ChoiceGroup *FenetreSupport::groupe(QStringView nom) const
{
    // findChild gives null for an unknown name and the callers use the result directly, so `nom`
    // has to be one of the `cadre` names in Groupes, and the constructor loop has to have run.
    return findChild<ChoiceGroup *>(nom.toString());
}

// Gives the kind code to save, which can differ from m_id for tapes and video CDs: a window opened
// as K7VF saves as K7VO once VoCHK is ticked. A disc has no such box on show and keeps m_id.
QString FenetreSupport::idCourant() const
{
    const bool vo = ctl<QCheckBox>(u"VoCHK")->isChecked();
    if (EstK7(m_id))
        return vo ? K7VO : K7VF;
    if (EstCdv(m_id))
        return vo ? CdvVO : CdvVF;
    return m_id;
}

// Fits the shared control table to the kind. It has to run before AffInfos, whose choose() calls
// need the items in place, and it sets visibility before stacking because empile reads the hidden
// flags.
void FenetreSupport::montreParGenre()
{
    const bool d = EstDisque(m_id);
    const QString nom = NomSupport(m_id);
    setCaption(QStringLiteral("Informations ") + nom + QStringLiteral(" : ") + TitreEnCours);
    Forms::setText(control(u"lblTitle"), caption());
    Forms::setText(control(u"ABar1"), QStringLiteral("Support  ") + nom);
    Forms::setText(control(u"FrameNum"), QStringLiteral("Numéro ") + nom);
    Forms::setText(control(u"Frame1"), QStringLiteral(" Informations ") + nom);
    Forms::setText(control(u"LblFilms"), QStringLiteral("Liste des films présents sur ")
                                             + (EstK7(m_id) ? QStringLiteral("la K7") : QStringLiteral("le ") + nom));
    Forms::setText(control(u"Command2"), nom + QStringLiteral(" simple"));
    groupe(u"FrameFace")->setTitle(m_id == Dvd ? QStringLiteral("Type DVD") : QStringLiteral("Résolution"));
    Forms::setText(control(u"LblZone"), QStringLiteral("Zone ") + nom);
    groupe(u"FrameSon")->setTitle(d ? QStringLiteral("Son piste principale") : QStringLiteral("Son"));
    Forms::setText(control(u"Label2"), nom);
    // Kinds without an order lose the place number and the list of films here; AffInfos hides the
    // button to another support on the same condition.
    const bool avecOrdre = GenreDe(m_id).avecOrdre;
    for (const char *n : {"LblOrdre", "dvdOrdre", "LblFilms", "Combo1"})
        Forms::setVisible(control(n), avecOrdre);
    for (const char16_t *n : {u"FrameFace", u"FrameCoffret"})
        groupe(n)->setVisible(d);
    for (const char16_t *n : {u"FrameSource", u"FrameVitesse"})
        groupe(n)->setVisible(EstK7(m_id));
    groupe(u"FrameFormat")->setVisible(!EstCdv(m_id));
    for (const char *n : {"LblZone", "DvdZone", "UpDown1", "Label2", "LblSousTitres", "List2",
                          "LblBonus1", "Text2", "LblBonus2", "Text4", "LblNote", "Slider1", "LabelNT"})
        Forms::setVisible(control(n), d);
    // These two controls lie exactly where LblBonus1 and Text2 do, so the two pairs must not be
    // shown together: a tape shows this one, a disc the other.
    for (const char *n : {"LblType", "TextType"})
        Forms::setVisible(control(n), EstK7(m_id));
    // Hidden for discs, for which idCourant and IconeSupport do not use the version either.
    Forms::setVisible(control(u"VoCHK"), !d);
    // A tape has no language list on show, and LitDemande accordingly leaves the stored languages
    // of a tape untouched.
    Forms::setVisible(control(u"LblLangues"), !EstK7(m_id));
    Forms::setVisible(control(u"List1"), !EstK7(m_id));
    Forms::setVisible(control(u"Check3D"), m_id == BluRay);
    Forms::setVisible(control(u"Check4K"), m_id == BluRay);

    // The kind's items, every picture group as high as its items.
    groupe(u"FrameSon")->setItems(sons(m_id));
    groupe(u"FrameFormat")->setItems(formats(m_id));
    groupe(u"FrameSysteme")->setItems(systemes(m_id));
    groupe(u"FrameFace")->setItems(faces(m_id));
    groupe(u"FrameCoffret")->setItems(coffrets(m_id));
    groupe(u"FrameSource")->setItems({"Originale", "Copie", "TV"});
    groupe(u"FrameVitesse")->setItems({"Normale", "Longue durée"});
    // The extra entries are greyed and not removed, so DVD HD and Blu-Ray share one numbering of
    // sounds and resolutions. This has to come after setItems, since it works on the items just
    // created.
    if (m_id == DvdHD) {
        for (int i = SonsBluRay; i < groupe(u"FrameSon")->count(); ++i)
            groupe(u"FrameSon")->setItemEnabled(i, false);
        for (int i = ResolutionsBluRay; i < groupe(u"FrameFace")->count(); ++i)
            groupe(u"FrameFace")->setItemEnabled(i, false);
    }
    constexpr int Haut = 20;
    empile({groupe(u"FrameSon"), groupe(u"FrameFormat"), groupe(u"FrameSysteme")}, Haut);
    // For a disc the two tape groups are hidden, so FrameFace starts at the top of the column; for
    // a tape it is the reverse. `bas` is where the next control below can go.
    int bas = empile({groupe(u"FrameSource"), groupe(u"FrameVitesse"), groupe(u"FrameFace"),
                      groupe(u"FrameCoffret")},
                     Haut);
    // The disc count follows the edition group. It is 24 high, so the step of 34 leaves a gap of
    // 10 before the check boxes.
    if (d) {
        control(u"UpDown1")->move(ColonneB, bas);
        control(u"Label2")->move(ColonneB + 66, bas + 4);
        bas += 34;
    }
    control(u"RepaintCHK")->move(ColonneB, bas);
    // The 24 repeats the distance between the two boxes in the control table (356 and 380).
    control(u"VoCHK")->move(ColonneB, bas + 24);
}

// --- Panel "Ajout sur un autre ..." ----------------------------------------------------------

namespace {

// "Ajout sur un autre DVD", "Ajout sur une autre K7", or the change of a numbered one.
QString legendeAjout(const QString &id, bool numerote)
{
    // A film that already has a number can change place or disc, so the button speaks of a change
    // instead of an addition.
    if (numerote)
        return QStringLiteral("Changement de l'ordre ou de ") + NomSupport(id);
    return EstK7(id) ? QStringLiteral("Ajout sur une autre K7") : QStringLiteral("Ajout sur un autre ") + NomSupport(id);
}

// A line of the panel's list: by number "00012 - 2 : ALIEN", by title the title on 50 columns,
// then the number and the place (on two digits for DVD HD and Blu-Ray).
QString lignePanneau(const QString &id, const PlaceSupport &p, bool parTitre)
{
    // Padding to five digits keeps the number column aligned, and the typed search compares from
    // the start of the line: number 12 is found by typing 00012, not 12.
    const QString numero = QStringLiteral("%1").arg(p.numero, 5, 10, QLatin1Char('0'));
    const QString ordre = OrdreAffiche(id, p.ordre);
    // leftJustified pads but does not cut: a title longer than 50 characters stays whole and
    // pushes the number to the right on its line.
    if (parTitre)
        return p.titre.leftJustified(50) + QStringLiteral(" : ") + numero + QStringLiteral(" - ") + ordre;
    return numero + QStringLiteral(" - ") + ordre + QStringLiteral(" : ") + p.titre;
}

} // namespace

// Opens the panel over the attributes, provided the base is open for writing and at least one
// support of this kind exists. From here the user leaves through validePanneau or fermePanneau.
void FenetreSupport::ouvrePanneau()
{
    if (!BaseFilms || !BaseEnEcriture)
        return;
    if (PlacesDuGenre(*BaseFilms, m_id, false).isEmpty()) {
        Dialogues::MsgBox(QStringLiteral("Aucun support disponible !"), Dialogues::vbCritical,
                          legendeAjout(m_id, false), this);
        return;
    }
    Forms::setText(control(u"Option1"), EstK7(m_id) ? QStringLiteral("par n° k7") : QStringLiteral("par n° ") + NomSupport(m_id));
    ctl<QRadioButton>(u"Option1")->setChecked(true);
    Forms::setVisible(control(u"SSPanel2"), true);
    ctl<QWidget>(u"SSPanel2")->raise();
    remplitPanneau(false);
    // The window's own Valider and Annuler are locked while the panel is up, leaving the panel's
    // pair to end it. validePanneau and fermePanneau both unlock them.
    Forms::setEnabled(control(u"ButtonEx1", 0), false);
    Forms::setEnabled(control(u"ButtonEx1", 1), false);
}

void FenetreSupport::remplitPanneau(bool parTitre)
{
    // The caption of the sort order in use turns red and the other one returns to the window's
    // normal text colour.
    for (auto [nom, actif] : {std::pair{"Option1", !parTitre}, std::pair{"Option3", parTitre}}) {
        auto *o = ctl<QWidget>(nom);
        QPalette p = o->palette();
        p.setColor(QPalette::WindowText, actif ? QColor(192, 0, 0) : palette().color(QPalette::WindowText));
        o->setPalette(p);
    }
    // m_places and the rows of List3 run in parallel: row i describes m_places[i]. ligneChoisie,
    // supportChoisi and validePanneau rely on it, so the two have to be refilled together and in
    // the same order.
    m_places = BaseFilms ? PlacesDuGenre(*BaseFilms, m_id, parTitre) : QList<PlaceSupport>{};
    auto *liste = ctl<QListWidget>(u"List3");
    {
        // Without the blocker, clearing the list could call supportChoisi while the old rows and
        // the new m_places do not match.
        const QSignalBlocker b(liste);
        liste->clear();
        for (const PlaceSupport &p : m_places)
            liste->addItem(lignePanneau(m_id, p, parTitre));
    }
    // The count is one of lines, that is of films: a disc holding three films adds three to it.
    Forms::setText(control(u"SSFrame14"), (EstK7(m_id) ? QStringLiteral("K7 disponibles (")
                                                        : QStringLiteral("N° %1 disponibles (").arg(NomSupport(m_id)))
                                              + QString::number(liste->count()) + QStringLiteral(" films)"));
    // The film's present support is shown first.
    const auto numero = NumeroSaisi(Forms::text(control(u"Text9")));
    int ligne = -1;
    // Both the number and the title have to match, otherwise another film of the same disc could
    // be highlighted. An empty or unusable number field matches nothing and leaves the list
    // without a selection.
    for (int i = 0; i < m_places.size() && ligne < 0; ++i)
        if (numero && m_places[i].numero == *numero && QString::compare(m_places[i].titre, TitreEnCours.trimmed(), Qt::CaseInsensitive) == 0)
            ligne = i;
    if (ligne >= 0)
        liste->setCurrentRow(ligne);
    // Needed when no row was selected above: the list was cleared with its signals blocked, so
    // nothing else would empty the details of the previous choice.
    supportChoisi();
    liste->setFocus();
}

// Gives the index into m_places of the chosen line, or -1. A current row that is not selected does
// not count, since the list can make a row current merely by taking the focus.
int FenetreSupport::ligneChoisie() const
{
    const auto *liste = ctl<QListWidget>(u"List3");
    const int ligne = liste->currentRow();
    if (ligne < 0 || ligne >= m_places.size() || !liste->item(ligne)->isSelected())
        return -1;
    return ligne;
}

// Shows the content of the chosen support and works out which places the film may take on it. With
// no choice it empties Combo2, which validePanneau also reads as nothing to save.
void FenetreSupport::supportChoisi()
{
    auto *films = ctl<QComboBox>(u"Combo2");
    films->clear();
    const int ligne = ligneChoisie();
    if (ligne < 0) {
        Forms::setText(control(u"Label5"), QString());
        Forms::setText(control(u"SSFrame13"), QStringLiteral("Informations"));
        ctl<QSpinBox>(u"UpDown2")->setRange(1, 1);
        return;
    }
    const int numero = m_places[ligne].numero;
    QList<PlaceSupport> sur;
    for (const PlaceSupport &p : m_places)
        if (p.numero == numero)
            sur << p;
    // m_places may be sorted by title, so the films of one support are put back into the order of
    // their places.
    std::sort(sur.begin(), sur.end(), [](const PlaceSupport &a, const PlaceSupport &b) { return a.ordre < b.ordre; });
    bool present = false;
    for (const PlaceSupport &p : sur) {
        films->addItem(OrdreAffiche(m_id, p.ordre) + QStringLiteral(" : ") + p.titre);
        present = present || QString::compare(p.titre, TitreEnCours.trimmed(), Qt::CaseInsensitive) == 0;
    }
    films->setCurrentIndex(0);
    Forms::setText(control(u"Label5"), QString::number(numero));
    Forms::setText(control(u"SSFrame13"), (EstK7(m_id) ? QStringLiteral("Informations sur le contenu de la K7 N°")
                                                        : QStringLiteral("Informations sur le contenu du %1 N°").arg(NomSupport(m_id)))
                                              + QString::number(numero));
    auto *place = ctl<QSpinBox>(u"UpDown2");
    // A film not yet on the support may also go after the last one. With two films there, a
    // newcomer gets places 1 to 3 and 3 is proposed; a film that is already one of the two gets 1
    // to 2 and 2 is proposed.
    const int dernier = int(sur.size()) + (present ? 0 : 1);
    place->setRange(1, std::max(dernier, 1));
    place->setValue(dernier);
}

// Turns the panel's choice into values of the main window and saves through valide(), so the
// number, the date and the other fields pass the same checks as in an ordinary save.
void FenetreSupport::validePanneau()
{
    const int ligne = ligneChoisie();
    // With nothing chosen, validating amounts to cancelling: the panel closes and no value
    // changes.
    if (ligne < 0 || ctl<QComboBox>(u"Combo2")->count() == 0) {
        fermePanneau();
        return;
    }
    const int numero = m_places[ligne].numero;
    int films = 0;
    bool present = false;
    for (const PlaceSupport &p : m_places)
        if (p.numero == numero) {
            ++films;
            present = present || QString::compare(p.titre, TitreEnCours.trimmed(), Qt::CaseInsensitive) == 0;
        }
    const int limite = GenreDe(m_id).limite;
    // The limit concerns newcomers only. With a limit of 4, a support holding 4 films refuses a
    // fifth, but one of its own four may still change place. On refusal the panel stays open for
    // another choice.
    if (!present && films >= limite) {
        Dialogues::MsgBox(QStringLiteral("%1 Films maximum sur un support !").arg(limite), Dialogues::vbExclamation,
                          TitreVerification(), this);
        return;
    }
    // The save moves the film and frees its place, in its own transaction.
    ctl<QCheckBox>(u"Check1")->setChecked(false);
    // LitDemande reads the number and the place from these two controls, so the choice travels
    // through them and not through a parameter.
    Forms::setText(control(u"Text9"), QString::number(numero));
    Forms::setText(control(u"dvdOrdre"), QString::number(ctl<QSpinBox>(u"UpDown2")->value()));
    // Tells LitDemande that the place was picked by the user and is not just the one displayed.
    m_ordreImpose = true;
    // Unlocked before saving, because valide() leaves the window open when a field is refused or
    // the save does not go through.
    Forms::setEnabled(control(u"ButtonEx1", 0), BaseEnEcriture);
    Forms::setEnabled(control(u"ButtonEx1", 1), true);
    valide();
}

// Closes the panel without touching the number or the place, so the main window keeps the values
// it had. Valider comes back only if the base can be written.
void FenetreSupport::fermePanneau()
{
    Forms::setVisible(control(u"SSPanel2"), false);
    Forms::setEnabled(control(u"ButtonEx1", 0), BaseEnEcriture);
    Forms::setEnabled(control(u"ButtonEx1", 1), true);
}

// Gives List3 its typed search. Returning false leaves an event to the list; true reports the key
// as dealt with, so that the list's own keyboard search does not move the selection as well.
bool FenetreSupport::evenementControle(QObject *controle, QEvent *e)
{
    if (controle != ctl<QListWidget>(u"List3") || e->type() != QEvent::KeyPress)
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    // The keys that move through the list keep their usual effect and do not disturb the text
    // gathered so far.
    switch (k->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return false;
    default:
        break;
    }
    // Typed keys gather for 2 seconds and select the first line that begins with them.
    if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
        m_frappe += k->text();
        // Starting a timer that is already running restarts it, so the gathered text lasts as long
        // as the pauses stay under two seconds.
        m_minuterie->start();
        auto *liste = ctl<QListWidget>(u"List3");
        // The search runs again from the top with the whole gathered text: "A", then "AL", then
        // "ALI" narrows down to the first title beginning so. Without a match the selection stays
        // where it was, and the text goes on growing until the timer clears it.
        for (int i = 0; i < liste->count(); ++i)
            if (liste->item(i)->text().startsWith(m_frappe, Qt::CaseInsensitive)) {
                liste->setCurrentRow(i);
                break;
            }
    }
    return true;
}

// The order matters: the items and the visible controls of the kind come first, then the record is
// shown in them.
void FenetreSupport::Form_Load()
{
    montreParGenre();
    habille("SSPanel1");
    AffInfos();
}

void FenetreSupport::Form_Activate()
{
    // The stored row was shown at load; what the user typed stays through the messages.
    activeCadre();
}

// Fills the window from the base, replacing whatever it showed. Besides the loading, boutonPropre
// calls it after the numbering has changed.
void FenetreSupport::AffInfos()
{
    // While this is set, the handlers neither take the focus nor complain about the number of
    // languages, since the changes come from the record and not from the user.
    m_affichage = true;
    if (m_id == DvdHD || m_id == BluRay)
        LitSeries();
    const auto lue = BaseFilms ? LitSupport(*BaseFilms, TitreEnCours, m_id) : std::nullopt;
    // A film without a record of this kind starts from a new one, so the rest of the method needs
    // no separate case.
    const FicheSupport f = lue ? *lue : FicheSupport::Nouvelle(TitreEnCours, m_id);
    // The number and the place as they were shown are kept apart from the controls: LitDemande
    // sends them with the new values, so that the save knows where the film comes from. A place of
    // 0 means that there was no record.
    m_numeroAvant = f.numero;
    m_ordreAvant = lue ? f.ordre : 0;

    ctl<QCheckBox>(u"VoCHK")->setChecked(f.id == K7VO || f.id == CdvVO);
    // The pickers show the stored codes as if their items were clicked.
    groupe(u"FrameSysteme")->choose(f.systeme);
    groupe(u"FrameFormat")->choose(f.formats);
    groupe(u"FrameSon")->choose(f.stereo);
    remplit(ctl<QComboBox>(u"DvdZone"), zones(m_id), f.zone);
    groupe(u"FrameSource")->choose(f.source);
    groupe(u"FrameVitesse")->choose(f.ld);
    // The edition is stored as text; toInt() gives 0 for an empty or non-numeric one, which
    // chooses the first edition.
    groupe(u"FrameCoffret")->choose(f.coffret.toInt());
    // Set after the edition, whose handler puts the count back to 1 when it is not a box set. A
    // missing or zero count is shown as 1.
    if (f.coffret == QLatin1String("2"))
        ctl<QSpinBox>(u"UpDown1")->setValue(std::max(1, f.coffretNb.toInt()));
    groupe(u"FrameFace")->choose(f.face.toInt());

    const QList<int> langues = ItemsLangues(f.langues);
    const QList<int> soustitres = ItemsLangues(f.soustitres);
    for (auto [nom, choix] : {std::pair{"List1", langues}, std::pair{"List2", soustitres}}) {
        auto *liste = ctl<QListWidget>(nom);
        // Setting the flags and the tick of an item already in the list sends itemChanged, which
        // is not meant for langueCochee here.
        const QSignalBlocker bloque(liste);
        liste->clear();
        // The first 17 entries, that is the whole list but "Autre".
        const QStringList items = EstCdv(m_id) ? Langues.mid(0, 17) : Langues;
        for (int i = 0; i < items.size(); ++i) {
            auto *item = new QListWidgetItem(items[i], liste);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(choix.contains(i) ? Qt::Checked : Qt::Unchecked);
        }
    }
    Forms::setText(control(u"Text2"), f.bonus1);
    Forms::setText(control(u"Text4"), f.bonus2);
    Forms::setText(control(u"Text1"), f.achat);
    RemetDateAchat(ctl<QRadioButton>(u"Option4", 0), ctl<QRadioButton>(u"Option4", 1), ctl<QCalendarWidget>(u"MonthView1"));
    Forms::setText(control(u"Text3"), f.prix);
    Forms::setText(control(u"TextType"), f.typeK7);
    // Number 0 means that the film has none yet, and is shown as an empty field rather than as 0.
    Forms::setText(control(u"Text9"), f.numero ? QString::number(f.numero) : QString());
    Forms::setText(control(u"dvdOrdre"), QString::number(std::max(f.ordre, 1)));
    // A stored mark outside 0 to 10 is brought to the nearest end. The slider is what LitDemande
    // reads, so the corrected mark is the one saved.
    ctl<QSlider>(u"Slider1")->setValue(std::clamp(f.notec, 0, 10));
    ctl<QCheckBox>(u"Check3D")->setChecked(f.en3D);
    ctl<QCheckBox>(u"Check4K")->setChecked(f.en4K);

    // Colourised versions exist only for black-and-white films.
    bool noirEtBlanc = false;
    // The film's row is read only when the record set stands on one; otherwise the film counts as
    // a colour film and the box stays disabled.
    if (RsFilms && !RsFilms->eof() && !RsFilms->bof())
        noirEtBlanc = RsFilms->value(QStringLiteral("coulnb")).toBool();
    ctl<QCheckBox>(u"RepaintCHK")->setChecked(noirEtBlanc && f.repaint);
    Forms::setEnabled(control(u"RepaintCHK"), noirEtBlanc);

    auto *films = ctl<QComboBox>(u"Combo1");
    films->clear();
    if (BaseFilms && GenreDe(m_id).avecOrdre)
        films->addItems(FilmsDuSupport(*BaseFilms, m_id, f.numero));
    // Leaving a shared disc makes sense only if it carries more than one film.
    Forms::setVisible(control(u"Command2"), EstDisque(m_id) && films->count() > 1);
    ctl<QCheckBox>(u"Check1")->setChecked(f.numero == 0);
    // setChecked() sends toggled only on a change, so the read-only state of the number field is
    // set explicitly as well.
    numerotation(f.numero == 0);
    Forms::setText(control(u"Command1"), legendeAjout(m_id, f.numero != 0));
    Forms::setVisible(control(u"Command1"), GenreDe(m_id).avecOrdre);
    Forms::setEnabled(control(u"Command1"), BaseEnEcriture);
    Forms::setVisible(control(u"SSPanel2"), false);
    // The switch to separate numbering is offered to a DVD HD or a Blu-Ray as long as that kind
    // does not have its own series.
    const bool partage = (m_id == DvdHD && !NumDVDHDSepares) || (m_id == BluRay && !NumBluRaySepares);
    Forms::setVisible(control(u"ButtonEx1", 2), partage);
    m_affichage = false;
    // Boxes that kept their state sent no signal, so the pictures are refreshed once here whatever
    // changed above.
    montreImages();
}

QString FenetreSupport::IconeSupport() const
{
    const bool vo = ctl<QCheckBox>(u"VoCHK")->isChecked();
    if (EstK7(m_id))
        return vo ? QStringLiteral("k7_vo") : QStringLiteral("video_tape");
    if (EstCdv(m_id))
        return vo ? QStringLiteral("cdvvo") : QStringLiteral("cdv");
    if (m_id == DvdHD)
        return QStringLiteral("dvdhd");
    if (m_id == BluRay) {
        const bool en3D = ctl<QCheckBox>(u"Check3D")->isChecked(), en4K = ctl<QCheckBox>(u"Check4K")->isChecked();
        // The name is built in a fixed order, 4K before 3D: with both ticked it is "dvdbr4K3D",
        // with 3D alone "dvdbr3D", with neither "dvdbr".
        return QStringLiteral("dvdbr") + (en4K ? QStringLiteral("4K") : QString()) + (en3D ? QStringLiteral("3D") : QString());
    }
    // Code 0 is "Original", and a negative code is treated the same way; each of the other types
    // gets the picture of a copy.
    return groupe(u"FrameFace")->code() <= 0 ? QStringLiteral("dvd") : QStringLiteral("dvdcopie");
}

int FenetreSupport::ImageSupport() const
{
    return imageGenre(m_id, ctl<QCheckBox>(u"Check3D")->isChecked(), ctl<QCheckBox>(u"Check4K")->isChecked());
}

void FenetreSupport::montreImages()
{
    ctl<PictureBox>(u"Image1")->setPicture(Icone(IconeSupport()));
    ctl<PictureBox>(u"Image2")->setPicture(Forms::Pays().picture(QStringLiteral("Image3"), ImageSupport()));
}

// Automatic numbering locks the number field but leaves its text in place; LitDemande ignores that
// text in this mode. The focus moves to the field only when the user switches, not while a record
// is being shown.
void FenetreSupport::numerotation(bool automatique)
{
    auto *numero = ctl<QLineEdit>(u"Text9");
    numero->setReadOnly(automatique);
    if (!automatique && !m_affichage)
        numero->setFocus();
}

void FenetreSupport::langueCochee(QListWidget *liste, QListWidgetItem *item)
{
    if (m_affichage || item->checkState() != Qt::Checked)
        return;
    const int limite = EstCdv(m_id) ? 1 : 10;
    // The handler runs after the tick, so the count already includes the new item: the tenth
    // language passes, the eleventh gives 11 and is unticked below. Unticking never needs a check
    // and has left above.
    if (cochees(liste).size() <= limite)
        return;
    const QSignalBlocker bloque(liste);
    if (limite == 1) // a video CD carries one language
        Dialogues::MsgBox(QStringLiteral("une sélection seulement !!!"), Dialogues::vbInformation,
                          QStringLiteral("Sélection Langue"), this);
    else
        Dialogues::MsgBox(QStringLiteral("10 Sélections maximum !!!"), Dialogues::vbInformation,
                          QStringLiteral("Sélection ")
                              + (liste->objectName() == QLatin1String("List1") ? QStringLiteral("Langues")
                                                                               : QStringLiteral("Sous-Titres")),
                          this);
    item->setCheckState(Qt::Unchecked);
}

void FenetreSupport::coche4K(bool coche)
{
    // Ticking 4K UHD proposes its usual resolution and sound; unticking the Blu-Ray ones.
    groupe(u"FrameFace")->choose(coche ? 6 : 0);
    groupe(u"FrameSon")->choose(coche ? 7 : 1);
}

// Reads the window into a save request. It gives nothing after telling the user which field is
// wrong, so the caller has only to stop.
std::optional<Demande> FenetreSupport::LitDemande()
{
    const auto lue = BaseFilms ? LitSupport(*BaseFilms, TitreEnCours, m_id) : std::nullopt;
    Demande d;
    // Starting from the stored record keeps the fields that this kind does not edit, such as the
    // format of a video CD or the languages of a tape; the assignments below replace the others.
    d.fiche = lue ? *lue : FicheSupport::Nouvelle(TitreEnCours, m_id);
    FicheSupport &f = d.fiche;
    f.id = idCourant();
    const QString texteNumero = Forms::text(control(u"Text9"));
    const auto numero = NumeroSaisi(texteNumero);
    d.automatique = ctl<QCheckBox>(u"Check1")->isChecked();
    // The number is checked only when it will be used: under automatic numbering an empty or
    // unusable field is no error.
    if (!numero && !d.automatique) {
        Dialogues::MsgBox(QStringLiteral("Le numéro « %1 » ne convient pas : tapez un nombre entier de 1 à %2.")
                              .arg(texteNumero.trimmed())
                              .arg(NumeroMaximum),
                          Dialogues::vbExclamation, QStringLiteral("Numérotation du support"), this);
        return std::nullopt;
    }
    const QString achat = Forms::text(control(u"Text1")).trimmed();
    // An empty purchase date is accepted; only a text that DateAchat cannot read stops the save.
    if (!achat.isEmpty() && !DateAchat(achat)) {
        Dialogues::MsgBox(QStringLiteral("La date d'achat « %1 » n'est pas une date : tapez-la jj/mm/aaaa, ou le mois et "
                                         "l'année (Décembre 2026).")
                              .arg(achat),
                          Dialogues::vbExclamation, QStringLiteral("Date d'achat"), this);
        return std::nullopt;
    }
    f.numero = d.automatique ? 0 : numero.value_or(0);
    d.numeroAvant = m_numeroAvant;
    d.ordreAvant = m_ordreAvant;
    // A place chosen in the panel has no meaning once the number is left to the automatic
    // numbering.
    d.ordreImpose = m_ordreImpose && !d.automatique;
    f.ordre = Forms::text(control(u"dvdOrdre")).toInt();
    f.achat = achat;
    f.prix = Forms::text(control(u"Text3")).trimmed();
    f.stereo = groupe(u"FrameSon")->code();
    f.systeme = groupe(u"FrameSysteme")->code();
    if (!EstCdv(m_id))
        f.formats = groupe(u"FrameFormat")->code();
    // The box is disabled for films that are not black and white, so such a film is saved as not
    // colourised.
    f.repaint = ctl<QCheckBox>(u"RepaintCHK")->isEnabled() && ctl<QCheckBox>(u"RepaintCHK")->isChecked();
    if (!EstK7(m_id)) {
        f.langues = CodeLangues(cochees(ctl<QListWidget>(u"List1")));
    }
    if (EstK7(m_id)) {
        f.source = groupe(u"FrameSource")->code();
        f.ld = groupe(u"FrameVitesse")->code();
        f.typeK7 = Forms::text(control(u"TextType")).trimmed();
    }
    if (EstDisque(m_id)) {
        f.zone = code(ctl<QComboBox>(u"DvdZone"), f.zone);
        f.face = QString::number(groupe(u"FrameFace")->code());
        f.coffret = QString::number(groupe(u"FrameCoffret")->code());
        // An edition other than the box set is saved with one disc, whatever the counter shows.
        f.coffretNb = f.coffret == QLatin1String("2") ? QString::number(ctl<QSpinBox>(u"UpDown1")->value()) : QStringLiteral("1");
        f.bonus1 = Forms::text(control(u"Text2")).trimmed();
        f.bonus2 = Forms::text(control(u"Text4")).trimmed();
        f.notec = ctl<QSlider>(u"Slider1")->value();
        f.soustitres = CodeLangues(cochees(ctl<QListWidget>(u"List2")));
        f.en3D = m_id == BluRay && ctl<QCheckBox>(u"Check3D")->isChecked();
        f.en4K = m_id == BluRay && ctl<QCheckBox>(u"Check4K")->isChecked();
    }
    return d;
}

void FenetreSupport::valide()
{
    const auto d = LitDemande();
    if (!d)
        return;
    // The qualifier is needed: inside the class, the plain name means the static member that
    // registers the windows. When the save fails, the window stays open with what was typed.
    if (supports::Enregistre(*d, this).enregistre)
        unload();
}

void FenetreSupport::boutonPropre(int index)
{
    // Button 2 is "Passage en numérotation séparée". Once the change is made, the record is read
    // again, because the number on show may no longer be the stored one and a later save would
    // send it back.
    if (index == 2 && ProcNumSeparee(m_id, this))
        AffInfos();
}

// 2 opens a Blu-Ray; any other value opens a DVD HD, for which the callers here pass 1.
void FenetreSupport::ChargeFrm(int genre)
{
    FenetreSupport(genre == 2 ? BluRay : DvdHD).showModal();
}

// --- Support chooser ----------------------------------------------------------------------

namespace {

constexpr int LargeurChoix = 420, HauteurChoix = 380;

// clang-format off
const ControlSpec PropresChoix[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 26 * P, (HauteurChoix - 80) * P, "Support", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = DebutBarre}},
    {Kind::CommandButton, "chameleonButton5", 0, 45 * P, 45 * P, 130 * P, 30 * P, "Blu-Ray", Gras},
    {Kind::CommandButton, "chameleonButton5", 1, 45 * P, 85 * P, 130 * P, 30 * P, "DVD HD", Gras},
    {Kind::CommandButton, "chameleonButton5", 2, 45 * P, 125 * P, 130 * P, 30 * P, "DVD", Gras},
    {Kind::CommandButton, "chameleonButton5", 3, 45 * P, 165 * P, 130 * P, 30 * P, "K7", Gras},
    {Kind::CommandButton, "chameleonButton5", 4, 45 * P, 205 * P, 130 * P, 30 * P, "CDV", Gras},
    {Kind::CommandButton, "chameleonButton5", 5, 45 * P, 245 * P, 130 * P, 30 * P, "DivX", Gras},
    {Kind::CommandButton, "chameleonButton5", 6, 45 * P, 285 * P, 130 * P, 30 * P, "Quick Supports", Gras},
    {Kind::Label, "Label1", 4, 190 * P, 52 * P, 220 * P, 18 * P, "Création d'un nouveau Blu-Ray", Gras, {.style = Style::Transparent}},
    {Kind::Label, "Label1", 3, 190 * P, 92 * P, 220 * P, 18 * P, "Création d'un nouveau DVD HD", Gras, {.style = Style::Transparent}},
    {Kind::Label, "Label1", 1, 190 * P, 132 * P, 220 * P, 18 * P, "Création d'un nouveau DVD", Gras, {.style = Style::Transparent}},
    {Kind::Label, "Label1", 0, 190 * P, 172 * P, 220 * P, 18 * P, "Création d'une nouvelle K7", Gras, {.style = Style::Transparent}},
    {Kind::Label, "Label1", 2, 190 * P, 212 * P, 220 * P, 18 * P, "Création d'un nouveau CDV", Gras, {.style = Style::Transparent}},
    {Kind::Label, "Label1", 5, 190 * P, 252 * P, 220 * P, 18 * P, "Création d'un nouveau DivX", Gras, {.style = Style::Transparent}},
    {Kind::Label, "Label1", 6, 190 * P, 292 * P, 220 * P, 18 * P, "Création rapide de supports", Gras, {.style = Style::Transparent}},
    {Kind::Panel3D, "SSPanel1", -1, 0, (HauteurChoix - 50) * P, LargeurChoix * P, 50 * P},
    {Kind::PictureButton, "ButtonEx1", 1, (LargeurChoix - 115) * P, 10 * P, 105 * P, 30 * P, "Annuler", Gras,
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto TableChoix = ConfigOutils::Joint(ConfigOutils::CadreFenetre(LargeurChoix), PropresChoix);

// The flag of each choice button (0 to 5) and the label beside it.
struct Choix
{
    // `drapeau` is the column of the film's row that tells whether it already has this kind of
    // support; `label` is the index of the matching Label1, which does not follow the order of the
    // buttons.
    const char *drapeau;
    int label;
};
// The position is the index of the button, the same one that choix() switches on. The first three
// rows are the discs, whose flags Form_Load reads by a different rule. Button 6, the quick
// creation, has no flag and stays available.
constexpr Choix LesChoix[] = {{"dvdbr", 4}, {"dvdhd", 3}, {"dvd", 1}, {"k7", 0}, {"cdv", 2}, {"divx", 5}};

} // namespace

FenetreChoixSupport::FenetreChoixSupport()
    : CadreEditeur({"FrmChoixSup", "Choix du nouveau support", LargeurChoix * P, HauteurChoix * P}, TableChoix,
                   Variantes{.boutonsInactifs = false}, qRgb(120, 170, 230))
{
    onClick("chameleonButton5", [this](int index) { choix(index); });
}

void FenetreChoixSupport::Form_Load()
{
    setCaption(QStringLiteral("Choix du nouveau support"));
    Forms::setText(control(u"lblTitle"), caption());
    habille("SSPanel1");
    // With no current film nothing counts as present, so all the buttons stay enabled.
    const bool courant = RsFilms && !RsFilms->eof() && !RsFilms->bof();
    for (int i = 0; i < 6; ++i) {
        bool present = false;
        if (courant) {
            const cv::Value v = RsFilms->value(QLatin1String(LesChoix[i].drapeau));
            const QString t = v.isNull() ? QString() : v.toString();
            // A disc is present when its flag is exactly "1". The other kinds hold a code, so any
            // text sorting after "0" counts: "2" is present, while "0" and the empty text that
            // stands for null are not.
            present = i < 3 ? t == QLatin1String("1") : t > QLatin1String("0");
        }
        Forms::setEnabled(control(u"chameleonButton5", i), !present);
        Forms::setEnabled(control(u"Label1", LesChoix[i].label), !present);
    }
}

void FenetreChoixSupport::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
}

void FenetreChoixSupport::choix(int index)
{
    // The chooser is closed before the next modal window opens; from here on, the code uses
    // nothing but its parameter.
    unload();
    switch (index) {
    case 0: FenetreSupport::ChargeFrm(2); break;
    case 1: FenetreSupport::ChargeFrm(1); break;
    case 2: FenetreSupport(Dvd).showModal(); break;
    case 3: FenetreSupport(K7VF).showModal(); break;
    case 4: FenetreSupport(CdvVF).showModal(); break;
    // The DivX editor and the quick creation are opened by name through the registry, under the
    // names their own classes register; the five other kinds are built directly.
    case 5: OuvreFenetre(QStringLiteral("FrmDivx"), QStringLiteral("La fiche DivX")); break;
    default: OuvreFenetre(QStringLiteral("FrmQuickSup"), QStringLiteral("La création rapide de supports")); break;
    }
}

// One call registers the windows of all supports, including those of the three other classes at
// the end. Each opener builds a new window when it runs, so no state is carried from one opening
// to the next.
void FenetreSupport::Enregistre()
{
    EnregistreFenetre(QStringLiteral("FrmDVD"), [] { FenetreSupport(Dvd).showModal(); });
    EnregistreFenetre(QStringLiteral("FrmDVDHD"), [] { FenetreSupport::ChargeFrm(1); });
    EnregistreFenetre(QStringLiteral("FrmBluRay"), [] { FenetreSupport::ChargeFrm(2); });
    // Opened as K7VF whatever the version on record: AffInfos ticks VoCHK from the record found,
    // and idCourant turns that back into the right code on saving. The video CD below works the
    // same way.
    EnregistreFenetre(QStringLiteral("FrmK7"), [] { FenetreSupport(K7VF).showModal(); });
    EnregistreFenetre(QStringLiteral("FrmCDV"), [] { FenetreSupport(CdvVF).showModal(); });
    EnregistreFenetre(QStringLiteral("FrmChoixSup"), [] { FenetreChoixSupport().showModal(); });
    FenetreDivx::Enregistre();
    FenetreCreationRapide::Enregistre();
    FenetreOptionsDivx::Enregistre();
}

} // namespace Videotheque::supports
