/*
 * Shows a menu of six sleeve types and sends the choice on to the matching sleeve or label window.
 * Form_Load latches the buttons that fit the support held in Videotheque::SupportGlisse and
 * enables the disc buttons from the current film's flags. A main button goes through clicPrincipal
 * to Proc_Valide, while the disc button can first reveal a second panel served by clicDisque. Both
 * routes hide the menu, open the next window and then unload the menu, which resets SupportGlisse.
 */
#include "FrmTypeJaq.h"

#include "ArticlesTitres.h"
#include "Basic.h"
#include "Bruitage.h"
#include "CommandesEtat.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "FenetreJaquette.h"
#include "Form2Icones.h"
#include "FrmJaqDVD2.h"
#include "NewFen.h"
#include "Ouvreurs.h"
#include "Pictures.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QEvent>

using namespace Forms;

namespace Jaquettes {

namespace {

using ConfigOutils::P;

constexpr QRgb Blanc = qRgb(255, 255, 255);
constexpr FontSpec Bouton{"MS Sans Serif", 9.75, true};
constexpr int Largeur = 6600;
constexpr int Hauteur = 4560;

// clang-format off
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 450, 390, 3540, "Choix  du  type  de  jaquettes", {"Arial", 8.25, true},
     {.fore = Blanc, .back = qRgb(75, 112, 167)}},
    {Kind::PictureBox, "Picture2", -1, 0, 0, 15, 15, nullptr, {}, {.visible = false}},
    {Kind::PictureButton, "chameleonButton", 0, 720, 660, 2700, 600, "Jaquette DVD", Bouton},
    {Kind::PictureButton, "chameleonButton", 1, 3600, 660, 2700, 600, "Jaquette DivX", Bouton},
    {Kind::PictureButton, "chameleonButton", 2, 720, 1440, 2700, 600, "Jaquette Blu-ray", Bouton},
    {Kind::PictureButton, "chameleonButton", 3, 3600, 1440, 2700, 600, "Jaquette K7", Bouton},
    {Kind::PictureButton, "chameleonButton", 4, 720, 2220, 2700, 600, "Jaquette DVD HD", Bouton},
    {Kind::PictureButton, "chameleonButton", 5, 3600, 2220, 2700, 600, "Jaquette Disque", Bouton},
    {Kind::Panel3D, "SSPanel1", -1, 600, 540, 5850, 3300, "Choix du type de jaquette disque", {"MS Sans Serif", 9.75, true},
     {.visible = false}},
    {Kind::PictureButton, "chameleonButton1", 0, 270, 480, 2550, 600, "DVD", Bouton, {.container = "SSPanel1"}},
    {Kind::PictureButton, "chameleonButton1", 1, 3030, 480, 2550, 600, "Blu-ray", Bouton, {.container = "SSPanel1"}},
    {Kind::PictureButton, "chameleonButton1", 2, 270, 1260, 2550, 600, "DVD HD", Bouton, {.container = "SSPanel1"}},
    {Kind::PictureButton, "chameleonButton1", 3, 3030, 1260, 2550, 600, "DivX", Bouton, {.container = "SSPanel1"}},
    {Kind::Panel3D, "SSPanel3", -1, 2100, 2280, 1650, 750, "Retour", {"MS Sans Serif", 8.25, true},
     {.align = Align::Right, .container = "SSPanel1"}},
    // The arrow on the left, the caption on its right.
    {Kind::Image, "Image1", -1, 240, 135, 480, 480, nullptr, {}, {.container = "SSPanel3", .style = Style::Stretch,
     .tooltip = "Retour aux choix des jaquettes"}},
    {Kind::Panel3D, "SSPanel2", -1, 0, Hauteur - 570, Largeur, 570},
    {Kind::Label, "Label1", -1, 480, 180, 4500, 255, nullptr, {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(20, 45, 95), .container = "SSPanel2", .style = Style::Transparent}},
    {Kind::PictureButton, "ButtonEx1", 1, Largeur - 1230, 105, 1050, 360, "Fermer", {nullptr, 8.25, true},
     {.fore = qRgb(170, 0, 0), .container = "SSPanel2", .style = Style::Cancel, .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / P), Propres);

// Indexed by chameleonButton number, as are Questions, the button pictures and the cases of
// Proc_Valide. Changing the order of one means changing them all.
const char *const IndicesPrincipaux[] = {
    "Imprime la jaquette DVD ou DVD multi-titres",  "Imprime la jaquette DivX ou DivX multi-titres",
    "Imprime la jaquette Blu-ray ou Blu-ray multi-titres", "Imprime la jaquette K7 ou K7 multi-titres",
    "Imprime la jaquette DVD HD",                    "Imprime la jaquette Disque ou Disque multi-titres",
};
// The order here is DVD, Blu-ray, DVD HD, DivX, unlike the main buttons. The pictures, the flags
// read in Form_Load and the cases of clicDisque follow the same order.
const char *const IndicesDisque[] = {
    "Imprime la jaquette Disque DVD simple", "Imprime la jaquette Disque Blu-ray",
    "Imprime la jaquette Disque DVD HD", "Imprime la jaquette Disque DivX simple",
};

// The prefix ends with an opening quote; Proc_Valide appends the film title, the closing quote and
// the question mark.
struct Question
{
    const char *prefixe;
    const char *titre;
};
// Five entries serve buttons 0 to 4. Button 5 asks nothing, so Proc_Valide checks that the index
// is below 5 before it reads this table.
const Question Questions[] = {
    {"Voulez-vous imprimer la jaquette DVD du film '", " Impression de la Jaquette DVD"},
    {"Voulez-vous imprimer la jaquette DivX/DvD du film '", " Impression de la Jaquette DVD"},
    {"Voulez-vous imprimer la jaquette Blu-ray du film '", " Impression de la Jaquette Blu-ray"},
    {"Voulez-vous imprimer la jaquette K7 du film '", " Impression de la Jaquette K7"},
    {"Voulez-vous imprimer la jaquette DVDHD du film '", " Impression de la Jaquette DVDHD"},
};

} // namespace

frmTypeJaq::frmTypeJaq() : Form({"frmTypeJaq", "Choix du type de jaquettes", Largeur, Hauteur}, Table)
{
    // Each button shows the support it prints for; "Jaquette Disque" a disc.
    Form2Icones::Installe();
    const char *const images[] = {"dvd", "divx", "dvdbr", "video_tape", "dvdhd", "Speakr04"};
    for (int i = 0; i < 6; ++i)
        ctl<PictureButton>(u"chameleonButton", i)->setPicture(Icons().icon(QString::fromLatin1(images[i])));
    const char *const disques[] = {"dvd", "dvdbr", "dvdhd", "divx"};
    for (int i = 0; i < 4; ++i)
        ctl<PictureButton>(u"chameleonButton1", i)->setPicture(Icons().icon(QString::fromLatin1(disques[i])));
    ctl<PictureBox>(u"Image1")->setPicture(Icons().icon(QStringLiteral("nav_precedent")));
    onClick("chameleonButton", [this](int i) { clicPrincipal(i); });
    onClick("chameleonButton1", [this](int i) { clicDisque(i); });
    // SSPanel1 lies over the main buttons, so hiding it is enough to go back to them.
    onClick("Image1", [this](int) {
        indice(QString());
        Forms::setVisible(control(u"SSPanel1"), false);
    });
    onClick("ButtonEx1", [this](int) {
        Videotheque::Bruitage(6);
        Videotheque::SupportGlisse = Videotheque::GlisseAucun;
        unload();
    });
    // Qt sends Enter and Leave events to the button under the mouse, not to the form, so a filter
    // on each button is needed to keep the hint line up to date.
    for (QWidget *w : controlArray(u"chameleonButton"))
        w->installEventFilter(this);
    for (QWidget *w : controlArray(u"chameleonButton1"))
        w->installEventFilter(this);
}

void frmTypeJaq::Affiche() { frmTypeJaq().showModal(); }

void frmTypeJaq::indice(const QString &texte) { Forms::setText(control(u"Label1"), texte); }

// Entering a button shows its hint and leaving it clears the line. The constructor puts this
// filter on the two button arrays, so a name other than chameleonButton is looked up among the
// disc hints, within indexes 0 to 3. The event still goes on to the base class, and its result is
// returned, so the hint does not swallow it.
bool frmTypeJaq::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::Enter || e->type() == QEvent::Leave) {
        const QString nom = controlName(watched);
        const int i = controlIndex(watched);
        QString texte;
        if (e->type() == QEvent::Enter) {
            if (nom.compare(QLatin1String("chameleonButton"), Qt::CaseInsensitive) == 0 && i >= 0 && i < 6)
                texte = QString::fromUtf8(IndicesPrincipaux[i]);
            else if (i >= 0 && i < 4)
                texte = QString::fromUtf8(IndicesDisque[i]);
        }
        indice(texte);
    }
    return Form::eventFilter(watched, e);
}

void frmTypeJaq::Form_Load()
{
    setCaption(QStringLiteral("Choix du type de jaquettes"));
    Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
    indice(QString());
    Forms::setVisible(control(u"SSPanel1"), false);
    // The buttons that point at the dragged support, and its hint.
    QList<int> presses;
    QString texte;
    // Each disc support latches its own button and also button 5, the disc label; a tape latches
    // button 3 alone. With no dragged support all six are latched and the hint stays empty.
    switch (Videotheque::SupportGlisse) {
    case Videotheque::GlisseAucun:
        presses = {0, 1, 2, 3, 4, 5};
        break;
    case Videotheque::GlisseK7:
        presses = {3};
        texte = QString::fromUtf8(IndicesPrincipaux[3]);
        break;
    case Videotheque::GlisseDVD:
        presses = {0, 5};
        texte = QString::fromUtf8(IndicesPrincipaux[0]);
        break;
    case Videotheque::GlisseDVDHD:
        presses = {4, 5};
        texte = QString::fromUtf8(IndicesPrincipaux[4]);
        break;
    case Videotheque::GlisseBluRay:
        presses = {2, 5};
        texte = QString::fromUtf8(IndicesPrincipaux[2]);
        break;
    case Videotheque::GlisseDivX:
        presses = {1, 5};
        texte = QString::fromUtf8(IndicesPrincipaux[1]);
        break;
    default:
        break;
    }
    // Each button is set, not just the listed ones, so those outside the list are explicitly
    // unlatched.
    for (int i = 0; i < 6; ++i)
        ctl<PictureButton>(u"chameleonButton", i)->setLatched(presses.contains(i));
    indice(texte);
    // A disc button is enabled when the film's flag is exactly "1"; an empty field leaves it
    // disabled. clicPrincipal later relies on these states to decide whether the disc panel is
    // worth showing.
    const char *const drapeaux[] = {"dvd", "dvdbr", "dvdhd", "divx"};
    for (int i = 0; i < 4; ++i)
        Forms::setEnabled(control(u"chameleonButton1", i), ChampFilm(drapeaux[i]) == QLatin1String("1"));
}

void frmTypeJaq::Form_Activate()
{
    ConfigOutils::FondBleuCiel(this);
    Forms::setEnabled(control(u"ButtonEx1", 1), true);
    control(u"ButtonEx1", 1)->setFocus();
}

// However the window is closed, the dragged support is forgotten here, so the next opening does
// not latch buttons for an old drag.
void frmTypeJaq::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    Videotheque::SupportGlisse = Videotheque::GlisseAucun;
}

// The disc button shows the panel as soon as one of its four choices is enabled. If the film has
// none of these supports, the loop finds nothing and index 5 goes to Proc_Valide, which opens the
// plain label window.
void frmTypeJaq::clicPrincipal(int index)
{
    auto *bouton = ctl<PictureButton>(u"chameleonButton", index);
    bouton->setLatched(!bouton->isLatched());
    if (index == 5) {
        for (int j = 0; j < 4; ++j)
            if (Forms::isEnabled(control(u"chameleonButton1", j))) {
                Forms::setVisible(control(u"SSPanel1"), true);
                return;
            }
    }
    Proc_Valide(index);
}

void frmTypeJaq::Proc_Valide(int index)
{
    if (index < 0 || index > 5)
        return;
    if (index < 5) {
        const Question &q = Questions[index];
        const QString titre = Videotheque::ArticleDevant(Videotheque::TitreEnCours);
        // The second button is the default, so pressing Enter answers No. That answer closes the
        // whole menu instead of returning to it.
        const int reponse = Dialogues::MsgBox(QString::fromUtf8(q.prefixe) + titre + QStringLiteral("' ?"),
                                              Dialogues::vbYesNo + Dialogues::vbQuestion + Dialogues::vbDefaultButton2,
                                              QString::fromUtf8(q.titre), this);
        if (reponse != Dialogues::vbYes) {
            unload();
            return;
        }
    }
    // The menu is hidden before the next window opens but unloaded only after the call returns,
    // because this method is still running on it.
    hide();
    // The openers take the code by reference, so it has to be a variable and not a constant passed
    // directly.
    qint16 code = 0;
    switch (index) {
    case 0:
        code = Editions::SupportDVD;
        Editions::ImprimeJaquetteDVD(Editions::ModeJaquette, code);
        break;
    case 1:
        Editions::ImprimeJaquetteDivX(Editions::ModeJaquette);
        break;
    case 2:
    case 4: {
        // A film without that support gets its single-film sleeve straight away.
        const char *drapeau = index == 2 ? "dvdbr" : "dvdhd";
        code = index == 2 ? Editions::SupportBluRay : Editions::SupportDVDHD;
        // The comparison is with exactly "0": an empty field or another value goes to the general
        // opener. For button 2 the flag and code are those of Blu-ray, for button 4 those of DVD
        // HD.
        if (ChampFilm(drapeau) == QLatin1String("0"))
            frmjaqdvd2::ChargeFrm(code);
        else
            Editions::ImprimeJaquetteDVD(Editions::ModeJaquette, code);
        break;
    }
    case 3:
        Editions::ImprimeJaquetteK7(Editions::ModeJaquette);
        break;
    case 5:
        // The current film alone: titles or the custom mark an earlier sleeve left must not
        // reach the label.
        Videotheque::VideTitresChoisis();
        // The title must be stored after the clearing, which would otherwise wipe it.
        Videotheque::TitresChoisis[1] = Videotheque::TitreEnCours;
        code = 11; // a label naming no medium and no number
        Editions::OuvreFenetreJaquette(Editions::FenetreJaquette::frmjaqdvdcentral, code);
        break;
    default:
        break;
    }
    unload();
}

// Prints a disc label without asking for confirmation. The openers are the ones Proc_Valide uses,
// but ModeEtiquette replaces ModeJaquette, and the code tells ImprimeJaquetteDVD which of its
// three media is meant.
void frmTypeJaq::clicDisque(int index)
{
    if (index < 0 || index > 3)
        return;
    hide();
    qint16 code = 0;
    switch (index) {
    case 0:
        code = Editions::SupportDVD;
        Editions::ImprimeJaquetteDVD(Editions::ModeEtiquette, code);
        break;
    case 1:
        code = Editions::SupportBluRay;
        Editions::ImprimeJaquetteDVD(Editions::ModeEtiquette, code);
        break;
    case 2:
        code = Editions::SupportDVDHD;
        Editions::ImprimeJaquetteDVD(Editions::ModeEtiquette, code);
        break;
    // The range check above leaves index 3, DivX, as the one value that reaches this branch; its
    // opener takes no code.
    default:
        Editions::ImprimeJaquetteDivX(Editions::ModeEtiquette);
        break;
    }
    unload();
}

} // namespace Jaquettes
