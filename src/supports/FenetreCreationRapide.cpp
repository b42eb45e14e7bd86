/*
 * Lets the user pick films lacking a kind of support and creates all their supports in one run.
 * MovieSelect resets the window for a kind, and each later change to the picks or options ends in
 * Afflabel, which refreshes the icon, the announcement, the number and the "Créer" button. The
 * controls themselves hold the choices: options() and the list List1 are read again whenever they
 * are needed, while m_genre and m_premier keep the kind and its first number. CreeSupports raises
 * m_enCours, hands the picks to CreeSupportsRapides and plays AffAnimation for each film it
 * reports, then calls MovieSelect again. While m_enCours is set, the methods that would change the
 * picks or close the window do nothing or refuse.
 */
#include "FenetreCreationRapide.h"

#include "AffichageFiche.h"
#include "ArticlesTitres.h"
#include "Basic.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Fenetres.h"
#include "Form2Icones.h"
#include "Francais.h"
#include "LecteurImages.h"
#include "Videotheque.h"
#include "Widgets.h"
#include "WindowServices.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

using namespace Forms;
using namespace Videotheque::editeurs;

namespace Videotheque::supports {

namespace {

// Window size before scaling. The table below writes its positions in the same unit and multiplies
// each by P, so a new value must not be scaled beforehand.
constexpr int Largeur = 940, Hauteur = 600;
constexpr FontSpec Gras{"MS Sans Serif", 8.25, true};
constexpr FontSpec Normal{"MS Sans Serif", 8.25};

// clang-format off
#define CV_GENRE(k, nom, y)                                                                                                 \
    {Kind::OptionButton, "Option2", k, 10 * P, y * P, 90 * P, 22 * P, nom, Normal, {.container = "FrameType"}},                       \
    {Kind::Image, "Image2", k, 100 * P, (y - 3) * P, 28 * P, 28 * P, nullptr, {}, {.visible = false, .container = "FrameType", .style = Style::Stretch}}, \
    {Kind::CheckBox, "Check1", k, 135 * P, y * P, 125 * P, 22 * P, "Support commun", Normal, {.enabled = false, .container = "FrameType"}}
// Kept apart from CV_GENRE because the DivX row has no number. "Label" and "Label2" therefore
// exist for indexes 0 to 3 alone, which is why the code tests the kind against RapideDivx before
// touching them. The +3 lowers the text to line up with the option: the row at 64 puts its labels
// at 67 and its picture at 61.
#define CV_NUMERO(k, y)                                                                                                     \
    {Kind::Label, "Label", k, 262 * P, (y + 3) * P, 70 * P, 18 * P, "Prochain n° ", Normal, {.enabled = false, .container = "FrameType", .style = Style::Transparent}}, \
    {Kind::Label, "Label2", k, 332 * P, (y + 3) * P, 32 * P, 18 * P, "--", Gras, {.enabled = false, .container = "FrameType", .style = Style::Transparent}}

// The control indexes carry meaning. Option2, Image2 and Check1 are indexed by kind, Option4 by
// DivX quality and Option3 by resolution, and options() returns the last two indexes as they are.
// Changing the order of these rows means changing the matching constants, Couleurs and the endings
// in MovieSelect. A control with a container is placed relative to that container, not to the
// window.
const ControlSpec Propres[] = {
    {Kind::GradientBar, "ABar1", -1, 0, 30 * P, 26 * P, (Hauteur - 80) * P, "Création  rapide  de  supports", {"Arial", 8.25, true},
     {.fore = qRgb(255, 255, 255), .back = DebutBarre}},
    {Kind::Frame, "FrameType", -1, 36 * P, 38 * P, 370 * P, 230 * P, "Type de Support à créer", Gras},
    CV_GENRE(0, "Blu-Ray", 24), CV_NUMERO(0, 24),
    CV_GENRE(1, "DVD HD", 64), CV_NUMERO(1, 64),
    CV_GENRE(2, "DVD", 104), CV_NUMERO(2, 104),
    CV_GENRE(3, "K7", 144), CV_NUMERO(3, 144),
    CV_GENRE(4, "DivX", 184),
    {Kind::Frame, "FrameOptions", -1, 36 * P, 276 * P, 370 * P, 156 * P, "Options", Gras},
    {Kind::CheckBox, "Check2", 0, 10 * P, 20 * P, 60 * P, 20 * P, "3D", Normal, {.enabled = false, .container = "FrameOptions"}},
    {Kind::CheckBox, "Check2", 1, 75 * P, 20 * P, 60 * P, 20 * P, "4K", Normal, {.enabled = false, .container = "FrameOptions"}},
    {Kind::CheckBox, "Check2", 2, 140 * P, 20 * P, 110 * P, 20 * P, "DVD Copie", Normal, {.enabled = false, .container = "FrameOptions"}},
    {Kind::Frame, "FrameQualite", -1, 10 * P, 44 * P, 350 * P, 48 * P, "Qualité DivX", Normal, {.container = "FrameOptions"}},
    {Kind::OptionButton, "Option4", 0, 10 * P, 20 * P, 55 * P, 20 * P, "HD", Normal, {.enabled = false, .container = "FrameQualite"}},
    {Kind::OptionButton, "Option4", 1, 68 * P, 20 * P, 75 * P, 20 * P, "HDLight", Normal, {.enabled = false, .container = "FrameQualite"}},
    {Kind::OptionButton, "Option4", 2, 146 * P, 20 * P, 55 * P, 20 * P, "4K", Normal, {.enabled = false, .container = "FrameQualite"}},
    {Kind::OptionButton, "Option4", 3, 204 * P, 20 * P, 80 * P, 20 * P, "4KLight", Normal, {.enabled = false, .container = "FrameQualite"}},
    {Kind::OptionButton, "Option4", 4, 287 * P, 20 * P, 55 * P, 20 * P, "SD", Normal, {.enabled = false, .container = "FrameQualite"}},
    {Kind::Frame, "FrameResolution", -1, 10 * P, 98 * P, 350 * P, 48 * P, "Résolution DivX", Normal, {.container = "FrameOptions"}},
    {Kind::OptionButton, "Option3", 0, 10 * P, 20 * P, 70 * P, 20 * P, "2160", Normal, {.enabled = false, .container = "FrameResolution"}},
    {Kind::OptionButton, "Option3", 1, 90 * P, 20 * P, 70 * P, 20 * P, "1080", Normal, {.enabled = false, .container = "FrameResolution"}},
    {Kind::OptionButton, "Option3", 2, 170 * P, 20 * P, 70 * P, 20 * P, "720", Normal, {.enabled = false, .container = "FrameResolution"}},
    {Kind::Label, "Label3", -1, 36 * P, 444 * P, 370 * P, 90 * P, nullptr, {"MS Sans Serif", 9.75, true},
     {.fore = qRgb(0, 0, 160), .align = Align::Center, .style = Style::Transparent | Style::WordWrap}},
    {Kind::Frame, "frame2", -1, 416 * P, 38 * P, 250 * P, 500 * P, "Liste des films", Gras},
    {Kind::ListBox, "DBList1", -1, 10 * P, 20 * P, 230 * P, 446 * P, nullptr, Normal, {.container = "frame2"}},
    {Kind::Label, "LblAide1", -1, 10 * P, 472 * P, 230 * P, 18 * P, "Double clic = sélection du film", Normal,
     {.container = "frame2", .style = Style::Transparent}},
    {Kind::Frame, "Frame1", -1, 676 * P, 38 * P, 250 * P, 500 * P, "Liste des films", Gras},
    {Kind::ListBox, "List1", -1, 10 * P, 20 * P, 230 * P, 446 * P, nullptr, Normal, {.container = "Frame1"}},
    {Kind::Label, "LblAide2", -1, 10 * P, 472 * P, 230 * P, 18 * P, "Double clic = Suppression du film", Normal,
     {.container = "Frame1", .style = Style::Transparent}},

    // The transfer display, over the middle of the window during a run.
    {Kind::PictureBox, "Picture1", -1, 190 * P, 140 * P, 560 * P, 320 * P, nullptr, {}, {.visible = false}},
    {Kind::Panel3D, "SSPanel4", -1, 20 * P, 20 * P, 520 * P, 280 * P, nullptr, {}, {.container = "Picture1"}},
    {Kind::Image, "Image3", 0, 16 * P, 14 * P, 32 * P, 32 * P, nullptr, {}, {.container = "SSPanel4", .style = Style::Stretch}},
    {Kind::Label, "LblTit", -1, 60 * P, 18 * P, 300 * P, 24 * P, nullptr, {"MS Sans Serif", 9.75, true},
     {.align = Align::Center, .container = "SSPanel4", .style = Style::Transparent}},
    {Kind::Image, "ImgMove", -1, 16 * P, 110 * P, 32 * P, 32 * P, nullptr, {}, {.container = "SSPanel4", .style = Style::Stretch}},
    {Kind::Label, "LblSup", -1, 50 * P, 118 * P, 60 * P, 18 * P, nullptr, Gras, {.container = "SSPanel4", .style = Style::Transparent}},
    {Kind::ProgressBar, "ProgressBar", -1, 16 * P, 150 * P, 330 * P, 18 * P, nullptr, Normal, {.container = "SSPanel4"}},
    {Kind::Image, "Pic1", -1, 365 * P, 60 * P, 133 * P, 187 * P, nullptr, {}, {.container = "SSPanel4", .style = Style::Stretch}},
    {Kind::Label, "LblBar", -1, 16 * P, 200 * P, 330 * P, 18 * P, nullptr, Gras,
     {.align = Align::Center, .container = "SSPanel4", .style = Style::Transparent}},
    {Kind::ProgressBar, "Bar1", -1, 16 * P, 222 * P, 330 * P, 22 * P, nullptr, Normal, {.container = "SSPanel4"}},

    {Kind::Panel3D, "SSPanel1", -1, 0, (Hauteur - 50) * P, Largeur * P, 50 * P},
    {Kind::PictureButton, "ButtonEx1", 0, (Largeur - 230) * P, 10 * P, 105 * P, 30 * P, "Créer", Gras,
     {.enabled = false, .fore = RougeBouton, .container = "SSPanel1", .tooltip = "Valide les options"}},
    {Kind::PictureButton, "ButtonEx1", 1, (Largeur - 115) * P, 10 * P, 105 * P, 30 * P, "Fermer", Gras,
     {.fore = RougeBouton, .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
};
#undef CV_GENRE
#undef CV_NUMERO
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur), Propres);

// One colour per kind, in the order of the Option2 rows: Blu-Ray, DVD HD, DVD, K7, DivX.
constexpr QRgb Couleurs[GenresRapides] = {qRgb(75, 112, 167), qRgb(0, 192, 0), qRgb(0, 192, 192), qRgb(192, 0, 0), qRgb(255, 0, 0)};

// Changes a copy of the widget's own font, so family and size stay as the table set them.
void gras(QWidget *w, bool b)
{
    QFont f = w->font();
    f.setBold(b);
    w->setFont(f);
}

// Sets both text roles because it is used on option buttons as well as on a frame, and the role a
// caption is drawn with can differ between them.
void couleur(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

// Clears an option button without choosing another one in its group.
void decoche(QRadioButton *r)
{
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so exclusivity is
    // lifted for the time of the change and then restored for the user's next click.
    r->setAutoExclusive(false);
    r->setChecked(false);
    r->setAutoExclusive(true);
}

} // namespace

// Connects the controls once. The handlers hang on `clicked`, which a setChecked() from code does
// not emit, so code that checks a button itself must also call the matching handler, as Form_Load
// and MovieSelect do.
FenetreCreationRapide::FenetreCreationRapide()
    : CadreEditeur({"FrmQuickSup", "Création rapide de supports", Largeur * P, Hauteur * P}, Table,
                   Variantes{.boutonsInactifs = false, .secondBoutonPropre = true}, qRgb(120, 170, 230))
{
    // One loop serves the kinds and the DivX qualities because there happen to be five of each. If
    // one of the two counts changes, the Option4 line needs a loop of its own.
    for (int k = 0; k < GenresRapides; ++k) {
        connect(ctl<QRadioButton>(u"Option2", k), &QRadioButton::clicked, this, [this, k] { MovieSelect(k); });
        connect(ctl<QCheckBox>(u"Check1", k), &QCheckBox::clicked, this, [this] { Afflabel(); });
        connect(ctl<QRadioButton>(u"Option4", k), &QRadioButton::clicked, this, [this, k] { qualiteChoisie(k); });
    }
    // Three extra options (3D, 4K, copy) and three resolutions share this loop in the same way.
    for (int i = 0; i < 3; ++i) {
        connect(ctl<QCheckBox>(u"Check2", i), &QCheckBox::clicked, this, [this] { Afflabel(); });
        connect(ctl<QRadioButton>(u"Option3", i), &QRadioButton::clicked, this, [this, i] {
            for (int j = 0; j < 3; ++j)
                gras(ctl<QWidget>(u"Option3", j), j == i);
            Afflabel();
        });
    }
    auto *offerts = ctl<QListWidget>(u"DBList1");
    connect(offerts, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) { Ajoutitre(item->text()); });
    // evenementControle compares against this list itself for the Enter key, but against the
    // viewport of List1 for drops. The objects followed here and the ones tested there must stay
    // the same.
    suit(offerts);
    Form2Icones::Installe();
    // A title dragged from the offered list drops on the picked list as text.
    Forms::makeTextDragSource(offerts->viewport(), [offerts] {
        // The dragged text is that of the current line; without one it is empty.
        const QListWidgetItem *item = offerts->currentItem();
        return item ? item->text() : QString();
    });
    auto *choisis = ctl<QListWidget>(u"List1");
    // The row is looked up at the moment of the double click, since earlier removals shift the
    // lines.
    connect(choisis, &QListWidget::itemDoubleClicked, this, [this, choisis](QListWidgetItem *item) { RetireTitre(choisis->row(item)); });
    // Qt delivers the drag and drop events of a scrolling list to its viewport, so the viewport
    // must accept drops too.
    choisis->setAcceptDrops(true);
    choisis->viewport()->setAcceptDrops(true);
    suit(choisis->viewport());
}

// Brings the window to its starting state, with Blu-Ray chosen and the transfer display hidden.
void FenetreCreationRapide::Form_Load()
{
    setCaption(QStringLiteral("Création rapide de supports"));
    Forms::setText(control(u"lblTitle"), caption());
    habille("SSPanel1");
    DesactiveALLOption();
    HideTransfert();
    // Checking the button from code triggers no handler, hence the explicit MovieSelect that fills
    // the lists and reads the first number.
    ctl<QRadioButton>(u"Option2", RapideBluRay)->setChecked(true);
    MovieSelect(RapideBluRay);
}

void FenetreCreationRapide::Form_Activate()
{
    activeCadre();
    // Same conditions as in Afflabel: no run going on, a base open for writing and at least one
    // picked film. The two places must agree, or the button would change state when the window is
    // activated.
    Forms::setEnabled(control(u"ButtonEx1", 0), !m_enCours && BaseEnEcriture && ctl<QListWidget>(u"List1")->count() > 0);
    if (isVisible())
        ctl<QWidget>(u"DBList1")->setFocus();
}

// "Créer" is the frame's first button.
void FenetreCreationRapide::valide()
{
    CreeSupports();
}

void FenetreCreationRapide::Form_QueryUnload(bool &cancel, Forms::UnloadMode mode)
{
    // No closing in the middle of a run.
    if (m_enCours) {
        // AffAnimation runs its own event loop, so a close request can arrive while CreeSupports
        // is still on the stack. The window has to outlive that call.
        cancel = true;
        return;
    }
    CadreEditeur::Form_QueryUnload(cancel, mode);
}

// "Fermer": the main window's film is sought again and its supports read again.
void FenetreCreationRapide::boutonPropre(int index)
{
    // Index 1 is "Fermer"; index 0, "Créer", goes through valide().
    if (index != 1 || m_enCours)
        return;
    if (RsFilms && !RsFilms->eof()) {
        // The index has to be chosen before seek, which searches along the current index.
        RsFilms->setIndex(QStringLiteral("titre"));
        RsFilms->seek(QStringLiteral("="), {TitreEnCours});
    }
    // Set on each closing by this button, whether or not a support was created.
    SupportsModifies = true;
    unload();
}

// Returns true for an event dealt with here. Drops on the picked list and Enter in the offered
// list both end in Ajoutitre, like a double click, so the duplicate check applies to all three
// ways.
bool FenetreCreationRapide::evenementControle(QObject *controle, QEvent *e)
{
    if (controle == ctl<QListWidget>(u"List1")->viewport())
        return TexteDepose(e, [this](const QString &t) { Ajoutitre(t); });
    if (controle == ctl<QListWidget>(u"DBList1") && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (auto *item = ctl<QListWidget>(u"DBList1")->currentItem())
                Ajoutitre(item->text());
            // Enter counts as handled even when no line is current.
            return true;
        }
    }
    return false;
}

// Brings the choices of all kinds back to neutral: unchecked, greyed and in plain type.
// ActiveOption then opens what the chosen kind allows, so it must run after this method and not
// before.
void FenetreCreationRapide::DesactiveALLOption()
{
    const QColor texte = palette().color(QPalette::ButtonText);
    for (int k = 0; k < GenresRapides; ++k) {
        auto *o = ctl<QWidget>(u"Option2", k);
        couleur(o, texte);
        gras(o, false);
        auto *c = ctl<QCheckBox>(u"Check1", k);
        c->setChecked(false);
        c->setEnabled(false);
        Forms::setVisible(control(u"Image2", k), false);
        if (k < RapideDivx) {
            Forms::setEnabled(control(u"Label", k), false);
            Forms::setEnabled(control(u"Label2", k), false);
            Forms::setText(control(u"Label2", k), QStringLiteral("--"));
        }
        // k now stands for a quality instead of a kind. The button is cleared with decoche because
        // a plain setChecked(false) would leave the checked one as it is.
        auto *q = ctl<QRadioButton>(u"Option4", k);
        decoche(q);
        q->setEnabled(false);
        gras(q, false);
    }
    for (int i = 0; i < 3; ++i) {
        auto *c = ctl<QCheckBox>(u"Check2", i);
        c->setChecked(false);
        c->setEnabled(false);
        auto *r = ctl<QRadioButton>(u"Option3", i);
        decoche(r);
        r->setEnabled(false);
        gras(r, false);
    }
    Forms::setText(control(u"Frame1"), QStringLiteral("Liste des films"));
}

// Opens the choices of one kind without clearing anything of the others. It can be repeated safely
// for the same kind, and Ajoutitre and RetireTitre do so to have the limit of the common support
// tested again.
void FenetreCreationRapide::ActiveOption(int genre)
{
    if (genre < RapideDivx) {
        Forms::setEnabled(control(u"Label", genre), true);
        Forms::setEnabled(control(u"Label2", genre), true);
    }
    auto *o = ctl<QWidget>(u"Option2", genre);
    gras(o, true);
    couleur(o, QColor(Couleurs[genre]));
    ctl<PictureBox>(u"Picture1")->setBackColour(QColor(Couleurs[genre]));
    couleur(ctl<QWidget>(u"Frame1"), QColor(Couleurs[genre]));
    // 3D and 4K go with Blu-Ray and the copy mark with DVD. The other kinds leave all three
    // greyed.
    if (genre == RapideBluRay) {
        Forms::setEnabled(control(u"Check2", 0), true);
        Forms::setEnabled(control(u"Check2", 1), true);
    } else if (genre == RapideDvd) {
        Forms::setEnabled(control(u"Check2", 2), true);
    }
    auto *commun = ctl<QCheckBox>(u"Check1", genre);
    // A common support holds a limited number of films. Reaching the limit exactly is still
    // allowed; one film more unchecks the box and greys it. Were the limit 4, the fifth film would
    // do so, and removing it would make the box available again, but unchecked.
    if (ctl<QListWidget>(u"List1")->count() > LimiteCommune(genre)) {
        commun->setChecked(false);
        commun->setEnabled(false);
    } else {
        commun->setEnabled(true);
    }
}

void FenetreCreationRapide::MovieSelect(int genre)
{
    if (m_enCours)
        return;
    // Out-of-range kinds are brought to the nearest end: -1 becomes 0, and 7 becomes 4 with five
    // kinds. The value indexes arrays and control names further on.
    m_genre = std::clamp(genre, 0, GenresRapides - 1);
    DesactiveALLOption();
    ActiveOption(m_genre);
    ctl<PictureBox>(u"Image2", m_genre)->setPicture(Icone(IconeRapide(m_genre, options())));
    Forms::setVisible(control(u"Image2", m_genre), true);
    // The picks belong to one kind, so they are dropped on each call, even when the kind already
    // chosen is clicked again.
    ctl<QListWidget>(u"List1")->clear();
    auto *offerts = ctl<QListWidget>(u"DBList1");
    offerts->clear();
    if (BaseFilms)
        offerts->addItems(FilmsSansSupport(*BaseFilms, m_genre));
    if (offerts->count() > 0)
        offerts->setCurrentRow(0);
    // Indexed by kind, so the order must follow the Option2 rows.
    static const char *const Fins[] = {" sans support Blu-Ray", " sans support DVD HD", " sans support DVD",
                                       " sans support K7", " sans support DivX"};
    Forms::setText(control(u"frame2"), QStringLiteral("Liste ")
                                           + Francais::DesNombre(offerts->count(), QStringLiteral("film"))
                                           + QString::fromUtf8(Fins[m_genre]));
    // First number of the coming run, 0 without a base. It stays fixed while films are picked; the
    // number shown in Label2 is recomputed from it by Afflabel. It is also read for DivX, which
    // has no label to show it.
    m_premier = BaseFilms ? ProchainNumeroRapide(*BaseFilms, m_genre) : 0;
    if (m_genre < RapideDivx)
        Forms::setText(control(u"Label2", m_genre), QString::number(m_premier));
    if (m_genre == RapideDivx) {
        // Opens all resolutions for a moment; qualiteChoisie below closes them again to suit the
        // quality. Starting on SD, all three end up greyed.
        for (int i = 0; i < 3; ++i)
            Forms::setEnabled(control(u"Option3", i), true);
        for (int i = 0; i < GenresRapides; ++i)
            Forms::setEnabled(control(u"Option4", i), true);
        ctl<QRadioButton>(u"Option4", RapideSD)->setChecked(true);
        qualiteChoisie(RapideSD);
    }
    Forms::setText(control(u"Label3"), QString());
    Afflabel();
}

// Limits the resolutions to those that fit the quality and selects a default. HD and HDLight open
// 1080 and 720 and check 1080; 4K and 4KLight open and check 2160; SD opens none. Going from HD
// with 720 to HDLight therefore returns to 1080.
void FenetreCreationRapide::qualiteChoisie(int index)
{
    for (int i = 0; i < GenresRapides; ++i)
        gras(ctl<QWidget>(u"Option4", i), i == index);
    const bool hd = index == RapideHD || index == RapideHDLight;
    const bool k4 = index == Rapide4K || index == Rapide4KLight;
    Forms::setEnabled(control(u"Option3", Rapide2160), k4);
    Forms::setEnabled(control(u"Option3", Rapide1080), hd);
    Forms::setEnabled(control(u"Option3", Rapide720), hd);
    if (hd)
        ctl<QRadioButton>(u"Option3", Rapide1080)->setChecked(true);
    else if (k4)
        ctl<QRadioButton>(u"Option3", Rapide2160)->setChecked(true);
    for (int j = 0; j < 3; ++j)
        gras(ctl<QWidget>(u"Option3", j), ctl<QRadioButton>(u"Option3", j)->isChecked());
    Afflabel();
}

// Reads the options from the controls, whatever the kind. With no quality checked, as for the
// kinds other than DivX, the quality is RapideSD; with no resolution checked, the field keeps the
// default of OptionsRapides.
OptionsRapides FenetreCreationRapide::options() const
{
    OptionsRapides o;
    o.en3D = ctl<QCheckBox>(u"Check2", 0)->isChecked();
    o.en4K = ctl<QCheckBox>(u"Check2", 1)->isChecked();
    o.copie = ctl<QCheckBox>(u"Check2", 2)->isChecked();
    o.qualite = RapideSD;
    for (int i = 0; i < GenresRapides; ++i)
        if (ctl<QRadioButton>(u"Option4", i)->isChecked())
            o.qualite = i;
    for (int i = 0; i < 3; ++i)
        if (ctl<QRadioButton>(u"Option3", i)->isChecked())
            o.resolution = i;
    return o;
}

void FenetreCreationRapide::Afflabel()
{
    // SD has no resolution. The buttons are cleared before options() is read, so that neither the
    // icon nor the announcement takes up a resolution left from another quality.
    if (m_genre == RapideDivx && ctl<QRadioButton>(u"Option4", RapideSD)->isChecked())
        for (int i = 0; i < 3; ++i)
            decoche(ctl<QRadioButton>(u"Option3", i));
    const OptionsRapides o = options();
    ctl<PictureBox>(u"Image2", m_genre)->setPicture(Icone(IconeRapide(m_genre, o)));
    const int n = ctl<QListWidget>(u"List1")->count();
    const bool commun = ctl<QCheckBox>(u"Check1", m_genre)->isChecked();
    // The sentence, the title of the picked list and the next number come from one computation
    // based on the count, the common box and m_premier, so they agree with each other.
    const Annonce a = AnnonceRapide(m_genre, o, n, commun, m_premier);
    Forms::setText(control(u"Label3"), a.phrase);
    Forms::setText(control(u"Frame1"), a.cadre);
    Forms::setEnabled(control(u"ButtonEx1", 0), n > 0 && !m_enCours && BaseEnEcriture);
    if (m_genre < RapideDivx)
        Forms::setText(control(u"Label2", m_genre), QString::number(a.suivant));
}

// Titles are compared without surrounding blanks, but case counts. An empty text is ignored
// without a message.
void FenetreCreationRapide::Ajoutitre(const QString &titre)
{
    if (m_enCours)
        return;
    const QString t = Basic::Trim(titre);
    if (t.isEmpty())
        return;
    auto *choisis = ctl<QListWidget>(u"List1");
    bool deja = false;
    for (int i = 0; i < choisis->count() && !deja; ++i)
        deja = Basic::Trim(choisis->item(i)->text()) == t;
    if (deja) {
        Dialogues::MsgBox(QStringLiteral(" ' ") + t + QStringLiteral(" '  est déjà dans la liste "), Dialogues::vbExclamation,
                          QStringLiteral(" Ajout d'un titre"), this);
    } else {
        choisis->addItem(t);
        choisis->setCurrentRow(choisis->count() - 1);
    }
    // Must come before Afflabel: it may uncheck the common support when the new film exceeds the
    // limit, and Afflabel reads that box.
    ActiveOption(m_genre);
    Afflabel();
}

void FenetreCreationRapide::RetireTitre(int ligne)
{
    auto *choisis = ctl<QListWidget>(u"List1");
    if (m_enCours || ligne < 0 || ligne >= choisis->count())
        return;
    // takeItem hands the line over to the caller, so it has to be deleted here. Afterwards the
    // first remaining line becomes current.
    delete choisis->takeItem(ligne);
    if (choisis->count() > 0)
        choisis->setCurrentRow(0);
    ActiveOption(m_genre);
    Afflabel();
}

// Runs from the picks to the created supports and returns when the run is over. Without a base or
// a picked film it leaves before anything is disabled.
void FenetreCreationRapide::CreeSupports()
{
    if (m_enCours || !BaseFilms)
        return;
    auto *choisis = ctl<QListWidget>(u"List1");
    // The titles are copied out of the list in picked order, which is also the order passed to the
    // run.
    QStringList titres;
    for (int i = 0; i < choisis->count(); ++i)
        titres << choisis->item(i)->text();
    if (titres.isEmpty())
        return;
    const int genre = m_genre;
    const bool commun = ctl<QCheckBox>(u"Check1", genre)->isChecked();
    const OptionsRapides o = options();
    QString disque;
    // A common DivX disc is the one case that needs a title from the user. In the other cases
    // `disque` stays empty.
    if (genre == RapideDivx && commun) {
        const QString defaut = QStringLiteral("DivX Multi-titres n°");
        QString t = Dialogues::InputBox(QStringLiteral("Entrez le titre du DVD multi-titres DivX\nSi le titre est vide celui par défaut "
                                                       "sera utilisé."),
                                        QStringLiteral("DVD multi-titres DivX"), defaut, nullptr, this);
        // A blank answer does not stop the run; the default title is used.
        if (Basic::Trim(t).isEmpty())
            t = defaut;
        disque = ChercheDerDivXTitre(*BaseFilms, t);
    }

    // One run at a time: the lists, options and buttons wait for its end.
    m_enCours = true;
    for (const char *n : {"FrameType", "FrameOptions", "frame2", "Frame1"})
        Forms::setEnabled(control(n), false);
    Forms::setEnabled(control(u"ButtonEx1", 0), false);
    Forms::setEnabled(control(u"ButtonEx1", 1), false);
    AffTransfert();
    auto *barre = ctl<TextProgressBar>(u"Bar1");
    barre->setRange(0, int(titres.size()));
    // The function given here is called for each film with its zero-based rank. For the third of
    // 12 films, i is 2, the bar goes to 3 and reads "3/12". AffAnimation returns when its
    // animation ends, so the display holds up the run at each film.
    const BilanRapide b = CreeSupportsRapides(*BaseFilms, genre, titres, commun, m_premier, o, disque,
                                              [&](int i, const QString &titre, int numero) {
                                                  Forms::setText(control(u"LblSup"), genre == RapideDivx ? QString() : QStringLiteral("n°%1").arg(numero));
                                                  barre->setValue(i + 1);
                                                  barre->setText(QStringLiteral("%1/%2").arg(i + 1).arg(titres.size()));
                                                  QString affiche;
                                                  // The title is passed as a parameter, so an
                                                  // apostrophe in it cannot break the query. With no
                                                  // row found, the poster name stays empty.
                                                  auto rs = BaseFilms->openRecordset(QStringLiteral("SELECT affiche FROM movie WHERE titre = ?"),
                                                                                     Dao::RecordsetType::Snapshot, {titre});
                                                  if (!rs->eof())
                                                      affiche = Basic::Trim(rs->field(0).value().toString());
                                                  const QString chemin = CheminImage(affiche);
                                                  AffAnimation(ArticleDevant(titre), chemin);
                                              });
    // Shown before m_enCours is lowered, so the window still refuses to close and the lists stay
    // disabled behind the message.
    if (!b.message.isEmpty())
        Dialogues::MsgBox(b.message, b.erreur ? Dialogues::vbExclamation : Dialogues::vbInformation,
                          QStringLiteral("Création des supports"), this);
    HideTransfert();
    m_enCours = false;
    for (const char *n : {"FrameType", "FrameOptions", "frame2", "Frame1"})
        Forms::setEnabled(control(n), true);
    // "Créer" is not enabled again here: MovieSelect empties the picks, and Afflabel then leaves
    // it greyed.
    Forms::setEnabled(control(u"ButtonEx1", 1), true);
    // Has to follow the lowering of m_enCours, since MovieSelect returns at once during a run. It
    // reads the offered films and the next number again from the base the run has just changed.
    MovieSelect(genre);
}

// Prepares the transfer display from what the window already shows: the icon of the chosen kind
// and the announcement of Label3. Both must be up to date, which Afflabel sees to after each
// change.
void FenetreCreationRapide::AffTransfert()
{
    const QPixmap icone = ctl<PictureBox>(u"Image2", m_genre)->picture();
    ctl<PictureBox>(u"Image3", 0)->setPicture(icone);
    ctl<PictureBox>(u"ImgMove")->setPicture(icone);
    auto *cadre = ctl<QWidget>(u"Picture1");
    cadre->move((width() - cadre->width()) / 2, (height() - cadre->height()) / 2);
    Forms::setText(control(u"LblBar"), Forms::text(control(u"Label3")));
    ctl<TextProgressBar>(u"ProgressBar")->setRange(0, 100);
    ctl<TextProgressBar>(u"ProgressBar")->setValue(0);
    Forms::setText(control(u"LblTit"), QString());
    ctl<QWidget>(u"Pic1")->hide();
    // Raised above the other controls because it lies over the lists in the middle of the window.
    cadre->raise();
    cadre->show();
    // Lets the display be painted before the run takes over the thread.
    QCoreApplication::processEvents();
}

void FenetreCreationRapide::HideTransfert()
{
    Forms::setVisible(control(u"Picture1"), false);
}

// Plays one film's transfer: title, poster, then the icon moving from one end of the bar to the
// other. It comes back when the bar is full.
void FenetreCreationRapide::AffAnimation(const QString &titre, const QString &affiche)
{
    Forms::setText(control(u"LblTit"), titre);
    auto *barre = ctl<TextProgressBar>(u"ProgressBar");
    auto *icone = ctl<QWidget>(u"ImgMove");
    auto *numero = ctl<QWidget>(u"LblSup");
    // The icon starts again at the left end for each film, with the number label right behind it.
    icone->move(barre->x(), icone->y());
    numero->move(icone->x() + icone->width(), numero->y());

    // The poster within 133 x 187 pixels (2000 x 2800 twips), its proportions kept.
    auto *pic = ctl<PictureBox>(u"Pic1");
    const QPixmap p = QPixmap::fromImage(Images::Lit(affiche, QSize(133, 187)).image);
    if (!p.isNull()) {
        QSize s = p.size();
        // Two steps, width then height, in integer arithmetic. A 200 x 300 picture first becomes
        // 133 x 199, then 124 x 187. Smaller pictures keep their size, and the lower bound of 1
        // stops a very long or flat picture from shrinking to nothing.
        if (s.width() > 133)
            s = QSize(133, std::max(1, s.height() * 133 / s.width()));
        if (s.height() > 187)
            s = QSize(std::max(1, s.width() * 187 / s.height()), 187);
        pic->resize(s);
        pic->setPicture(p);
        // Right of the bar with a gap of 16, centred on the bar's height but never above the
        // panel's top edge.
        pic->move(barre->x() + barre->width() + 16, std::max(0, barre->y() + barre->height() / 2 - s.height() / 2));
        pic->show();
    } else {
        pic->hide();
    }

    // The icon travels along the bar on a timer; the window keeps answering meanwhile.
    const double pas = barre->width() / 100.0;
    const int depart = barre->x();
    int i = 0;
    QEventLoop boucle;
    QTimer minuterie;
    // At 15 ms, 100 steps take about 1.5 seconds per film. At 0 the timer fires as soon as the
    // loop has nothing else to do.
    minuterie.setInterval(m_pasMs);
    connect(&minuterie, &QTimer::timeout, &boucle, [&] {
        ++i;
        barre->setValue(i);
        icone->move(depart + int(pas * i), icone->y());
        numero->move(icone->x() + icone->width(), numero->y());
        if (i >= 100) {
            minuterie.stop();
            boucle.quit();
        }
    });
    minuterie.start();
    // Painting and timers go on, but clicks and keys are held back until the loop ends. The
    // timer's function uses local variables by reference, which is sound because the loop finishes
    // before they go out of scope.
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
}

// Each opening builds a new window and destroys it when the modal display ends, so neither picks
// nor options carry over to the next one.
void FenetreCreationRapide::Enregistre()
{
    EnregistreFenetre(QStringLiteral("FrmQuickSup"), [] { FenetreCreationRapide().showModal(); });
}

} // namespace Videotheque::supports
