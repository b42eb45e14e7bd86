/*
 * Runs the start menu: it opens the film base, shows the posters, ticker and film counter, and
 * leads to the other windows. Form_Load opens the base and resets the shared state, Form_Activate
 * starts the posters and arms Timer3, and Timer3_Timer sets MenuPret and opens the start-up
 * windows; the main buttons do nothing before that. Full-screen work is held in MaxMin, PleinEcran
 * and m_fond together, which Btn4_Click switches as one.
 */
#include "FrmMnu1.h"

#include "Base.h"
#include "Ctl.h"
#include "Bruitage.h"
#include "Demarrage.h"
#include "Diaporama.h"
#include "Fenetres.h"
#include "FinProgramme.h"
#include "FondEcran.h"
#include "FrmMnu1Images.h"
#include "FrmMnu2.h"
#include "LcdDisplay.h"
#include "NewFen.h"
#include "Pays.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Stars.h"
#include "Systeme.h"
#include "Timer.h"
#include "Widgets.h"
#include "WindowServices.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <QVersionNumber>

#include <optional>

namespace Videotheque {

using namespace Forms;

namespace {

// Both counts must match the table below: four entries for Btn1, three each for Btn2 and Btn3.
// NbLed also divides the LED picture strips.
constexpr int BoutonsPrincipaux = 4;
constexpr int NbLed = 3;
// Left edge and width of the zone the film counter is centred in.
constexpr int GaucheZoneCompteur = 210;
constexpr int LargeurZoneCompteur = 1200;
// The poster frame stands this far above the ticker.
constexpr int EcartAffichette = 50;
constexpr int EspacesTicker = 12;

// Shared by the LED buttons, which stay hidden until ChargeLed has given them their pictures.
constexpr Props Cache{.visible = false};

// The index of a Btn1 entry is the case Btn1_Click runs, and that of a Btn2 or Btn3 entry is a
// colour number. Timer3 starts disabled and is armed by Form_Activate.
const ControlSpec ControlesMenu[] = {
    {Kind::PictureButton, "Btn1", 0, 9555, 1155, 1110, 330, nullptr, {}, {.visible = false, .tooltip = "Affiche les films"}},
    {Kind::PictureButton, "Btn1", 1, 9555, 1695, 1110, 330, nullptr, {},
     {.visible = false, .tooltip = "Affiche le Menu secondaire"}},
    {Kind::PictureButton, "Btn1", 2, 9555, 2235, 1110, 330, nullptr, {}, {.visible = false, .tooltip = "Affiche l'aide"}},
    {Kind::PictureButton, "Btn1", 3, 9555, 3150, 1110, 330, nullptr, {},
     {.visible = false, .tooltip = "Quitte Cinaria Velta"}},
    {Kind::PictureButton, "Btn8", -1, 8940, 165, 465, 330, nullptr, {}, {.visible = false, .tooltip = "Mise en icône"}},
    {Kind::PictureButton, "Btn4", -1, 9465, 165, 465, 330, nullptr, {}, {.visible = false, .tooltip = "Travail plein écran"}},
    {Kind::PictureButton, "Btn5", -1, 9960, 165, 465, 330, nullptr, {}, {.visible = false, .tooltip = "Quitte le programme"}},
    {Kind::PictureButton, "Btn6", -1, 465, 5685, 585, 510, nullptr, {}, {.visible = false, .tooltip = "Astuces"}},
    {Kind::PictureButton, "Btn7", -1, 465, 6240, 585, 510, nullptr, {}, {.visible = false, .tooltip = "A propos de ..."}},
    {Kind::PictureButton, "Btn3", 0, 360, 7365, 330, 300, nullptr, {}, Cache},
    {Kind::PictureButton, "Btn3", 1, 675, 7365, 330, 300, nullptr, {}, Cache},
    {Kind::PictureButton, "Btn3", 2, 990, 7365, 330, 300, nullptr, {}, Cache},
    {Kind::PictureButton, "Btn2", 0, 9780, 7350, 330, 300, nullptr, {}, Cache},
    {Kind::PictureButton, "Btn2", 1, 10065, 7350, 330, 300, nullptr, {}, Cache},
    {Kind::PictureButton, "Btn2", 2, 10350, 7350, 330, 300, nullptr, {}, Cache},
    {Kind::Lcd, "LCD1", -1, 2505, 6690, 5985, 375, nullptr, {}, {.back = qRgb(0, 0, 0)}},
    {Kind::Lcd, "LCD2", -1, 225, 1485, 1200, 375, nullptr, {}, {.back = qRgb(0, 0, 0)}},
    {Kind::PictureBox, "Picture2", -1, 9435, 0, LargeurAffichette, 1600, nullptr, {},
     {.visible = false, .back = qRgb(0, 0, 0)}},
    {Kind::Image, "Image1", -1, 0, 0, LargeurAffichette, 1600, nullptr, {},
     {.container = "Picture2", .style = Style::Stretch}},
    {Kind::Timer, "Timer3", -1, 0, 0, 0, 0, nullptr, {}, {.enabled = false, .style = Style::OneShot, .interval = 200}},
};

QString Espaces(int n) { return QString(n, QLatin1Char(' ')); }

// The QPointer empties itself when the menu is deleted, so Instance then answers null instead of a
// dangling pointer.
QPointer<frmMnu1> &Menu()
{
    static QPointer<frmMnu1> menu;
    return menu;
}

} // namespace

QString TexteVersion()
{
    const QVersionNumber v = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    // The last two numbers are joined without a dot: 1.2.3 reads "Version (1.23)", and 1.2 reads
    // "Version (1.20)" because a missing part counts as 0.
    return QStringLiteral("Version (%1.%2%3)").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
}

// Green is the answer for 1 and for any number outside the range as well, so a stray stored
// setting still gives a readable display.
CouleursLcd CouleursLed(int couleur)
{
    switch (couleur) {
    case 0:
        return {QColor(255, 0, 0), QColor(128, 0, 0)};
    case 2:
        return {QColor(192, 192, 255), QColor(0, 0, 192)};
    default:
        return {QColor(0, 255, 0), QColor(0, 128, 0)};
    }
}

// The slide show hands its pictures to OkBmp through a callback that captures this menu, so it
// must not outlive the menu.
frmMnu1::frmMnu1()
    : Form(FormSpec{"frmMnu1", nullptr, 10950, 7920}, ControlesMenu),
      m_diaporama(new Diaporama([this](const QImage &image, QSize naturelle, const QString &nom) {
          return OkBmp(image, nom, naturelle);
      }, this))
{
    setCaption(QStringLiteral("Cinaria Velta") + QString::fromUtf8(NoticeProgramme));
    setFacePicture(FondMenuDemarrage());
    for (auto *lcd : {ctl<LcdDisplay>(u"LCD1"), ctl<LcdDisplay>(u"LCD2")})
        lcd->setRows(1);
    // Whole-pixel dots keep the characters sharp; the row runs a little past both ends of
    // the display, where the scrolling text comes in and leaves.
    auto *lcd1 = ctl<LcdDisplay>(u"LCD1");
    lcd1->setColumns(35);
    lcd1->setDotSize(2);
    auto *lcd2 = ctl<LcdDisplay>(u"LCD2");
    lcd2->setColumns(6);
    lcd2->setDotSize(2);
    // The width has to follow the number of columns, because AffichageLCD sets one column per
    // digit and then centres the counter by its width.
    lcd2->setAutoSize(true);

    onClick(u"Btn1", [this](int index) { Btn1_Click(index); });
    onClick(u"Btn5", [this](int) { Btn5_Click(); });
    onClick(u"Btn4", [this](int) { Btn4_Click(); });
    onClick(u"Btn8", [this](int) { Btn8_Click(); });
    onClick(u"Btn6", [this](int) { Btn6_Click(); });
    onClick(u"Btn7", [this](int) { Btn7_Click(); });
    // The two rows of LED buttons mirror each other: same indexes, same handler, same latched
    // button.
    onClick(u"Btn2", [this](int index) { LedBouton_Click(index); });
    onClick(u"Btn3", [this](int index) { LedBouton_Click(index); });
    onDoubleClick(u"Image1", [](int) {
        if (FenetreDisponible(QStringLiteral("DiaporamaHommage")))
            OuvreFenetre(QStringLiteral("DiaporamaHommage"));
    });
    onTimer(u"Timer3", [this] { Timer3_Timer(); });
    // The borderless menu moves by its face.
    makeDragHandle(this);
}

frmMnu1::~frmMnu1() = default;

void frmMnu1::Affiche()
{
    if (!Menu()) {
        Menu() = new frmMnu1;
        // Loaded for the whole run, in no parent's tree: the application's end deletes it.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, Menu(), &QObject::deleteLater);
    }
    Menu()->showModeless();
}

frmMnu1 *frmMnu1::Instance() { return Menu(); }

FrmFond *frmMnu1::fond() const { return m_fond.get(); }

void frmMnu1::Form_Load()
{
    NewFen::ArrondiCoins(this);
    m_diaporama->Arrete();
    // While this is false, Btn1_Click ignores clicks and the next activation takes the start-up
    // branch.
    MenuPret = false;
    OKChargeBMP = false;
    CentreFenetre(this);
    RegistreVideotheque::RestaurePosition(this);
    LibelleSelection = QStringLiteral("Tous les films");
    AstucesEnAttente = true;
    LanceurOuvert = false;
    AffichettesModifiees = false;

    // Everything after this block works on the open base, so a failed opening leaves the load
    // here. The program's end is queued rather than run inside the load.
    if (const OuvertureBase o = OuvreBase(); !o) {
        // The user has been told why; the program ends through the usual saver, unless it
        // ended at once.
        if (!o.baseVideRefusee)
            QTimer::singleShot(0, qApp, [] { FinProgramme(-1); });
        return;
    }
    MajTablePays();
    ChargeEtoiles();
    PlaceFilmCourant();
    MajListeFilms = true;
    // Notes the base and its change number as the starting point for the comparison made at each
    // activation.
    SuitLesAutresProgrammes();
    ChargeBmp();
}

void frmMnu1::Form_Activate()
{
    LedColor(CouleurLed);
    // This branch is taken on each activation until Timer3_Timer has set MenuPret; the poster
    // settings are looked at only after that.
    if (!MenuPret) {
        m_diaporama->Demarre(true);
        m_diaporama->m_t2_ThatTime();
        ZdrTXT = DefZDR();
        if (Timer *t = timer(u"Timer3"))
            t->setEnabled(true);
        PlaceBarreTaches(0);
    } else if (AffichettesModifiees) {
        m_diaporama->RelancePeriode(true);
        m_diaporama->m_t2_ThatTime();
        AffichettesModifiees = false;
    }
    SuitLesAutresProgrammes();
    if (NbFilms != 0)
        AffichageLCD();
    // The stored setting decides here, which is why Btn4_Click writes it on each switch. MaxMin is
    // brought into line because Btn4_Click chooses its direction from it.
    PleinEcran = LitReglage(QStringLiteral("Plein Ecran")) == QLatin1String("1");
    MaxMin = PleinEcran ? 1 : 0;
    if (LanceurOuvert) {
        if (frmMnu2 *lanceur = findChild<frmMnu2 *>())
            lanceur->raise();
    }
}

// Recounts the films only when the same base is still open and its change number has moved: a
// remembered 7 that now reads 8 leads to a recount, while a different base only sets a new
// starting point.
void frmMnu1::SuitLesAutresProgrammes()
{
    if (!BaseFilms || !RsFilms || !RsFilms->isOpen())
        return;
    try {
        const qint64 version = BaseFilms->versionAutres();
        // A base opened since (another base, a load of the main window) was counted by its opening.
        if (m_baseSuivie == BaseFilms.get() && version != m_versionSuivie)
            NbFilms = RsFilms->recordCount();
        m_baseSuivie = BaseFilms.get();
        m_versionSuivie = version;
    } catch (const cv::Error &) {
        // Forgetting the base makes the next successful call take a new starting point without a
        // recount, instead of comparing with a number from before the error.
        m_baseSuivie = nullptr;
    }
}

void frmMnu1::Timer3_Timer()
{
    Timer *t = timer(u"Timer3");
    // A message of the start-up's look-ups (the urgent notice, the new version) is answered
    // first: a tip opened over it would block it and hide it. The timer tries again.
    if (t && QApplication::activeModalWidget()) {
        t->setEnabled(true);
        return;
    }
    if (t)
        t->setEnabled(false);
    // Form_Load has set this flag, so the first round loads the pictures here, shows the LED
    // buttons and, if the setting asks for it, opens the background window.
    if (AstucesEnAttente) {
        ChargeBmp();
        if (AstucesEnAttente)
            ChargeLed();
    }
    // Shown by themselves, these windows stay silent while they are not installed.
    auto ouvreSiLa = [](const QString &nom) {
        if (FenetreDisponible(nom))
            OuvreFenetre(nom);
    };
    // Ready before the start-up windows open: each one's closing activates the menu again,
    // and an activation of a menu not yet ready would arm this timer for a second round
    // (a second tip window over the first).
    MenuPret = true;
    // A first run opens both windows whatever the tip setting says; later runs open the tip only
    // when it is still pending and the setting is on.
    if (PremiereUtilisation) {
        ouvreSiLa(QStringLiteral("frmRichTxt"));
        ouvreSiLa(QStringLiteral("frmTip"));
    } else if (AstucesEnAttente && AstucesAuDemarrage) {
        ouvreSiLa(QStringLiteral("frmTip"));
    }
}

// Each main button ends up here, and so do Btn5_Click and the close picture of the background
// window, both with index 3. The MenuPret test therefore guards every one of these ways to quit.
void frmMnu1::Btn1_Click(int index)
{
    if (!MenuPret)
        return;
    Bruitage(6);
    // The hourglass covers the menu's own work; the windows it opens show the normal pointer
    // for as long as they are open.
    std::optional<Hourglass> sablier(std::in_place);
    switch (index) {
    case 0:
        // The posters stand still while the film window is open. OuvreFenetre returns once a modal
        // window has closed, and only then are both windows repainted and the show started again.
        m_diaporama->Arrete();
        FlechesHistoriqueActives = true;
        sablier.reset();
        OuvreFenetre(QStringLiteral("Form2"), QStringLiteral("La fenêtre des films"));
        if (FondOuvert && m_fond)
            m_fond->update();
        update();
        m_diaporama->Demarre(false);
        break;
    case 1:
        sablier.reset();
        frmMnu2::Affiche(this);
        break;
    case 2:
        Systeme::LanceProgramme(QDir(RepProgramme).filePath(QStringLiteral("aide-cinaria-velta")), {});
        break;
    case 3:
        // Settings are saved during this call, but the windows are unloaded from the event loop,
        // after this handler has returned.
        FinProgramme(-1);
        break;
    default:
        break;
    }
}

void frmMnu1::Btn5_Click() { Btn1_Click(3); }

void frmMnu1::Btn6_Click()
{
    Bruitage(6);
    OuvreFenetre(QStringLiteral("frmTip"), QStringLiteral("L'astuce du jour"));
}

void frmMnu1::Btn7_Click()
{
    Bruitage(6);
    OuvreFenetre(QStringLiteral("frmAbout"), QStringLiteral("La fenêtre « A propos »"));
}

// Silent while a tip is pending, because ChargeLed calls Btn4_Click itself at start-up to restore
// full-screen work, and no user has clicked then.
void frmMnu1::BruitageSaufAstuce()
{
    if (!AstucesEnAttente)
        Bruitage(6);
}

void frmMnu1::Btn8_Click()
{
    BruitageSaufAstuce();
    // Hidden first, or the background would stay on the screen without its menu. Form_Resize
    // brings it back.
    if (FondOuvert && m_fond)
        m_fond->hide();
    showMinimized();
}

void frmMnu1::Form_Resize()
{
    // Restored from the taskbar: the background comes back behind the menu.
    if (!(windowState() & Qt::WindowMinimized) && isVisible() && FondOuvert && m_fond && !m_fond->isVisible()) {
        m_fond->show();
        AmeneDevant();
    }
}

void frmMnu1::LedBouton_Click(int index)
{
    BruitageSaufAstuce();
    LedColor(index);
}

// The order decides what ends up on top: the menu goes over the background, then the open launcher
// over the menu.
void frmMnu1::AmeneDevant()
{
    raise();
    activateWindow();
    if (LanceurOuvert) {
        if (frmMnu2 *lanceur = findChild<frmMnu2 *>()) {
            lanceur->raise();
            lanceur->activateWindow();
        }
    }
}

// Switches full-screen work on or off from the value of MaxMin: 1 closes the background window,
// anything else opens it. A caller that wants a given state has to set MaxMin to the opposite
// first, as ChargeLed does.
void frmMnu1::Btn4_Click()
{
    BruitageSaufAstuce();
    auto *btn4 = ctl<PictureButton>(u"Btn4");
    if (MaxMin == 1) {
        MaxMin = 0;
        PoseImagesBouton(btn4, 75, 77, 76);
        PleinEcran = false;
        FermeFond();
    } else {
        MaxMin = 1;
        PoseImagesBouton(btn4, 65, 67, 66);
        PleinEcran = true;
        if (!m_fond)
            m_fond = std::make_unique<FrmFond>();
        m_fond->showModeless();
    }
    // The background has just been shown and would otherwise cover the menu.
    AmeneDevant();
    EcritReglage(QStringLiteral("Plein Ecran"), PleinEcran ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmMnu1::ChargeLed()
{
    const QPixmap vif = ImageMnu(50), terne = ImageMnu(51);
    // Each strip holds the LED pictures side by side at equal widths. A strip 66 pixels wide gives
    // 22 per LED, and LED 2 is cut from x = 44.
    const int l = vif.width() / NbLed;
    for (int i = 0; i < NbLed; ++i) {
        const QPixmap haut = terne.copy(i * l, 0, l, terne.height());
        const QPixmap allume = vif.copy(i * l, 0, l, vif.height());
        for (auto *b : {ctl<PictureButton>(u"Btn3", i), ctl<PictureButton>(u"Btn2", i)}) {
            b->setSkins(haut, allume, allume);
            b->setLatched(i == CouleurLed);
            b->setVisible(true);
        }
    }
    if (PleinEcran) {
        // The wallpaper goes into the picture store before the background opens, since that window
        // reads it from there when activated. A file that cannot be loaded leaves the stored
        // picture in place.
        if (!FondEcran.isEmpty()) {
            const QPixmap papier(FondEcranRep + FondEcran);
            if (!papier.isNull())
                Pays().set(QStringLiteral("Picture2"), papier);
        }
        // Form_Activate may already have set this to 1 from the setting, and Btn4_Click would then
        // switch full-screen work off instead of on.
        MaxMin = 0;
        Btn4_Click();
        AmeneDevant();
    }
}

void frmMnu1::LedColor(int couleur)
{
    const CouleursLcd c = CouleursLed(couleur);
    for (auto *lcd : {ctl<LcdDisplay>(u"LCD1"), ctl<LcdDisplay>(u"LCD2")}) {
        lcd->setLitColour(c.allumee);
        lcd->setUnlitColour(c.eteinte);
    }
    // Kept in the shared setting, which FinProgramme writes back at the end of the run and
    // Form_Activate applies again.
    CouleurLed = qint16(couleur);
    for (int i = 0; i < NbLed; ++i) {
        ctl<PictureButton>(u"Btn2", i)->setLatched(i == couleur);
        ctl<PictureButton>(u"Btn3", i)->setLatched(i == couleur);
    }
}

void frmMnu1::AffichageLCD()
{
    // Remembered so that SuitLaBase can tell whether the running text is still current.
    ZdrTXT = DefZDR();
    ctl<LcdDisplay>(u"LCD1")->startTicker(1, ZdrTXT, 200, -1, LcdDisplay::Direction::RightToLeft);
    auto *lcd2 = ctl<LcdDisplay>(u"LCD2");
    const QString nombre = QString::number(NbFilms);
    // Hidden while its size, place and text change, so that no half-made state shows.
    lcd2->setVisible(false);
    lcd2->clear();
    lcd2->setColumns(int(nombre.size()));
    // Has to come after setColumns, which decides the width. A counter 600 wide is placed at 210 +
    // (1200 - 600) / 2 = 510.
    Forms::setLeft(lcd2, GaucheZoneCompteur + (LargeurZoneCompteur - Forms::width(lcd2)) / 2);
    lcd2->setText(1, nombre, LcdDisplay::TextAlign::Left);
    lcd2->setVisible(true);
}

// Restarts the displays only when the film count or the ticker text differs from what is shown, so
// the scrolling is not disturbed for nothing. A count of 0 leaves them as they are.
void frmMnu1::SuitLaBase()
{
    if (NbFilms != 0
        && (ctl<LcdDisplay>(u"LCD2")->text(1) != QString::number(NbFilms) || ZdrTXT != DefZDR()))
        AffichageLCD();
}

QString frmMnu1::DefZDR() const
{
    QString texte = QStringLiteral("Cinaria Velta") + QString::fromUtf8(NoticeProgramme) + Espaces(EspacesTicker) +
                    TexteVersion() + Espaces(EspacesTicker) + QStringLiteral("Base active : ") + NomBase;
    // The closing blanks, 35 or 36, are at least as many as the 35 columns of LCD1, which
    // separates the end of the text from its next pass.
    if (AfficheUtilisateur)
        texte += Espaces(EspacesTicker) + QStringLiteral("UTILISATEUR : ") + Utilisateur.toUpper() + Espaces(35);
    else
        texte += Espaces(36);
    return texte;
}

void frmMnu1::PoseImagesBouton(PictureButton *bouton, int haut, int survol, int bas)
{
    bouton->setSkins(ImageMnu(haut), ImageMnu(survol), ImageMnu(bas));
}

void frmMnu1::ChargeBmp()
{
    for (int i = 0; i < BoutonsPrincipaux; ++i) {
        auto *b = ctl<PictureButton>(u"Btn1", i);
        // Three pictures in a row for each button: index 0 takes 1, 2 and 3, and index 2 takes 7,
        // 8 and 9.
        PoseImagesBouton(b, 3 * i + 1, 3 * i + 2, 3 * i + 3);
        b->setVisible(true);
    }
    // Arguments go normal, hover, pressed, whereas these pictures are numbered normal, pressed,
    // hover; hence 70, 72, 71.
    PoseImagesBouton(ctl<PictureButton>(u"Btn8"), 70, 72, 71);
    PoseImagesBouton(ctl<PictureButton>(u"Btn5"), 60, 62, 61);
    // The choice depends on the current state because this method runs at load and again from
    // Timer3_Timer.
    if (MaxMin == 1)
        PoseImagesBouton(ctl<PictureButton>(u"Btn4"), 65, 67, 66);
    else
        PoseImagesBouton(ctl<PictureButton>(u"Btn4"), 75, 77, 76);
    PoseImagesBouton(ctl<PictureButton>(u"Btn6"), 83, 84, 85);
    PoseImagesBouton(ctl<PictureButton>(u"Btn7"), 80, 81, 82);
    for (const char *nom : {"Btn8", "Btn5", "Btn4", "Btn6", "Btn7"})
        control(nom)->setVisible(true);
    AffichageLCD();
    OKChargeBMP = true;
}

// Answers true, with the frame untouched, when HauteurAffichette finds no height for the picture,
// and false once the picture is shown.
bool frmMnu1::OkBmp(const QImage &image, const QString &strImg, QSize naturelle)
{
    // The picture comes decoded small: its proportions are the file's.
    const std::optional<int> hauteur = HauteurAffichette(naturelle.isValid() ? naturelle : image.size());
    if (!hauteur)
        return true;
    auto *cadre = control(u"Picture2");
    auto *image1 = ctl<PictureBox>(u"Image1");
    // The frame stays hidden until picture, size and place agree again.
    cadre->setVisible(false);
    Forms::move(image1, 0, 0, LargeurAffichette, *hauteur);
    Forms::setWidth(cadre, LargeurAffichette);
    Forms::setHeight(cadre, *hauteur);
    image1->setPicture(QPixmap::fromImage(image));
    image1->setToolTip(strImg);
    // The bottom edge is fixed and the top moves with the height: with LCD1 at 6690, a poster 1600
    // high starts at 6690 - 1600 - 50 = 5040.
    Forms::setTop(cadre, Forms::top(control(u"LCD1")) - *hauteur - EcartAffichette);
    cadre->setVisible(true);
    return false;
}

void frmMnu1::m_t2_ThatTime() { m_diaporama->m_t2_ThatTime(); }

void frmMnu1::Form_Unload(bool &)
{
    m_diaporama->Arrete();
    FermeFond();
}

void frmMnu1::FermeFond()
{
    if (m_fond) {
        // Unloading comes first, as it clears FondOuvert through the window's own handler.
        // Releasing the pointer then leaves m_fond empty, so a second call does nothing and the
        // next switch to full screen builds a new window.
        m_fond->unload();
        // Later: the window may be the one whose close picture is ending the program.
        m_fond.release()->deleteLater();
    }
}

} // namespace Videotheque
