#include "FrmPret2.h"

#include "Bruitage.h"
#include "ConfigOutils.h"
#include "Ctl.h"
#include "IconesPrets.h"
#include "LcdDisplay.h"
#include "LibellesSupports.h"
#include "NewFen.h"
#include "RegistreVideotheque.h"
#include "Value.h"
#include "Widgets.h"

using namespace Forms;

namespace Videotheque::prets {

namespace {

constexpr int Largeur = 8280, Hauteur = 5970, HautPanneau = 5460;
// 33 columns of two-pixel dots fill the display's width without cutting the first character.
constexpr int Colonnes = 33;
constexpr int PasDefilement = 200; // ms per step of a scrolling loan
constexpr FontSpec Bouton{"MS Sans Serif", 8.25, true};

// One line per medium, from top to bottom: Blu-Ray, DVD HD, DVD, tape, video CD, video file.
// The index of the button and of the display is the medium's code; each display sits 98
// twips below the top of its button.
constexpr Props Legende{.fore = qRgb(0, 0, 128)};
constexpr Props Afficheur{.back = qRgb(0, 0, 0)};
// clang-format off
const ControlSpec Propres[] = {
    {Kind::PictureButton, "chameleonButton5", 5, 255, 810, 1560, 570, " DVD BR   ", Bouton, Legende},
    {Kind::Lcd, "LCD1", 5, 1980, 908, 5985, 375, nullptr, {}, Afficheur},
    {Kind::PictureButton, "chameleonButton5", 4, 255, 1530, 1560, 570, " DVD HD   ", Bouton, Legende},
    {Kind::Lcd, "LCD1", 4, 1980, 1628, 5985, 375, nullptr, {}, Afficheur},
    {Kind::PictureButton, "chameleonButton5", 3, 255, 2235, 1560, 570, "    DVD     ", Bouton, Legende},
    {Kind::Lcd, "LCD1", 3, 1980, 2333, 5985, 375, nullptr, {}, Afficheur},
    {Kind::PictureButton, "chameleonButton5", 1, 255, 2955, 1560, 570, "     K7    ", Bouton, Legende},
    {Kind::Lcd, "LCD1", 1, 1980, 3053, 5985, 375, nullptr, {}, Afficheur},
    {Kind::PictureButton, "chameleonButton5", 2, 255, 3675, 1560, 570, "    CDV    ", Bouton, Legende},
    {Kind::Lcd, "LCD1", 2, 1980, 3773, 5985, 375, nullptr, {}, Afficheur},
    {Kind::PictureButton, "chameleonButton5", 6, 255, 4410, 1560, 570, "   DivX    ", Bouton, Legende},
    {Kind::Lcd, "LCD1", 6, 1980, 4508, 5985, 375, nullptr, {}, Afficheur},
    {Kind::Panel3D, "SSPanel1", -1, 0, HautPanneau, Largeur, Hauteur - HautPanneau},
    {Kind::PictureButton, "ButtonEx1", 1, 7020, 90, 960, 330, "Annuler", Bouton,
     {.fore = qRgb(150, 0, 0), .container = "SSPanel1", .tooltip = "Ferme la fenêtre"}},
};
// clang-format on
const auto Table = ConfigOutils::Joint(ConfigOutils::CadreFenetre(Largeur / ConfigOutils::P), Propres);

struct Couleurs
{
    QRgb fond, eteint, allume;
};
// The unlit dots are the scheme's own colour darkened: at full strength they stand too close
// to the lit ones for the two-pixel dots to be read.
constexpr Couleurs Vert{qRgb(0, 0, 0), qRgb(0, 128 * 2 / 5, 0), qRgb(0, 255, 0)};
constexpr Couleurs Ambre{qRgb(0, 0, 0), qRgb(159 * 2 / 5, 97 * 2 / 5, 0), qRgb(255, 193, 64)};

void colore(LcdDisplay *lcd, const Couleurs &c)
{
    lcd->setBackColour(QColor(c.fond));
    lcd->setUnlitColour(QColor(c.eteint));
    lcd->setLitColour(QColor(c.allume));
}

} // namespace

FrmPret2::FrmPret2() : Form({"FrmPret2", "Choix du Prêt", Largeur, Hauteur}, Table)
{
    setKeyPreview(true);
    onClick("chameleonButton5", [this](int code) { choisit(code); });
    onClick("ButtonEx1", [this](int) {
        Bruitage(6);
        choisit(0);
    });
    for (int code = PremierSupport; code <= DernierSupport; ++code) {
        auto *lcd = ctl<LcdDisplay>(u"LCD1", code);
        // Whole-pixel dots, as on the start menu's display, keep the characters sharp.
        lcd->setColumns(Colonnes);
        lcd->setRows(1);
        lcd->setDotSize(2);
        lcd->setBacklight(true);
    }
}

QString FrmPret2::TexteLibre()
{
    return QStringLiteral("Support disponible");
}

QString FrmPret2::TexteSansSupport()
{
    return QStringLiteral("Pas de Support");
}

QString FrmPret2::TextePrete(const PretOuvert &pret)
{
    return QStringLiteral("En prêt à '") + NomNormalise(pret.nom) + QStringLiteral("' depuis le ")
           + cv::Value(pret.date).toString().trimmed();
}

int FrmPret2::ChargePret2(const SupportsFilm &film)
{
    SupportPretChoisi = 0;
    FrmPret2 f;
    f.showModalWith([&] { f.peint(film); });
    return SupportPretChoisi;
}

void FrmPret2::peint(const SupportsFilm &film)
{
    for (int code = PremierSupport; code <= DernierSupport; ++code) {
        auto *lcd = ctl<LcdDisplay>(u"LCD1", code);
        QWidget *bouton = control(u"chameleonButton5", code);
        lcd->stopTicker();
        const bool a = film.possede[std::size_t(code)];
        colore(lcd, a ? Vert : Ambre);
        Forms::setEnabled(bouton, a);
        lcd->setText(1, a ? TexteLibre() : TexteSansSupport(), LcdDisplay::TextAlign::Left);
        // A medium out shows its loan, also when the film no longer says it has it.
        if (const auto &pret = film.sorti[std::size_t(code)]) {
            Forms::setEnabled(bouton, false);
            colore(lcd, Ambre);
            lcd->setText(1, QString());
            lcd->startTicker(1, TextePrete(*pret) + QString(lcd->columns(), QLatin1Char(' ')), PasDefilement, -1,
                             LcdDisplay::Direction::RightToLeft);
        }
    }
}

void FrmPret2::Form_Load()
{
    setCaption(QStringLiteral("Choix du Prêt"));
    CentreFenetre(this);
    NewFen::HabilleFenetre(this, false, false, false, false, false);
}

void FrmPret2::Form_Activate()
{
    MosaiqueFond(this, FondPrets());
}

void FrmPret2::Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    if (keyCode == Qt::Key_Escape) {
        keyCode = 0;
        choisit(0);
    }
}

void FrmPret2::Form_Unload(bool &cancel)
{
    Q_UNUSED(cancel);
    for (int code = PremierSupport; code <= DernierSupport; ++code)
        ctl<LcdDisplay>(u"LCD1", code)->stopTicker();
    RegistreVideotheque::SauvePosition(this);
}

void FrmPret2::choisit(int code)
{
    // Only a free medium's button can be pressed; anything else is a cancel.
    if (code < PremierSupport || code > DernierSupport || !control(u"chameleonButton5", code)->isEnabled())
        code = 0;
    SupportPretChoisi = code;
    unload();
}

} // namespace Videotheque::prets
