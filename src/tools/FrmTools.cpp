/*
 * Shows the main menu of the tools and opens their windows through a table of functions filled by
 * EnregistreCommande(). A click goes through ButtonEx2_Click(), which sends the backups and the
 * raw editing through checks of their own before the table is consulted. Activation and
 * deactivation switch the buttons on and off around the other windows. Apart from this, timers
 * drive two animations: the title's letters closing up, and the centre picture appearing tile by
 * tile, painted by paintEvent() while Image1 is hidden.
 */
#include "FrmTools.h"

#include "Cadre.h"
#include "ConfigOutils.h"
#include "Dialogues.h"
#include "FrmPays.h"
#include "Hommage.h"
#include "LcdDisplay.h"
#include "Outils.h"
#include "Pictures.h"
#include "RegistreVideotheque.h"
#include "Timer.h"
#include "Widgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <map>

using namespace Forms;
using ConfigOutils::P;

namespace {

constexpr QRgb BleuBouton = qRgb(75, 112, 167);
constexpr int GaucheImage = 3465, HautImage = 2895, LargeurImage = 2700, HauteurImage = 1950;
constexpr int Colonnes = 10, Rangees = 10;

// The map is a local static, built on the first call. A command can therefore be registered from
// the initialisation of another source file, whatever the order in which those files are
// initialised.
std::map<int, std::function<void(frmTools *)>> &Commandes()
{
    static std::map<int, std::function<void(frmTools *)>> commandes;
    return commandes;
}

constexpr Props Bouton(const char *tooltip)
{
    // White on the blue face: a grey caption read as a disabled button.
    return {.fore = qRgb(255, 255, 255), .back = BleuBouton, .tooltip = tooltip};
}

// Positions are in units of which 15 make one design pixel: the minimise button starts at (628 -
// 39) * 15, 39 pixels from the right edge of a window 628 wide, that is 9420 units.
const ControlSpec ControlesPropres[] = {
    {Kind::Image, "imgTitleMinimize", -1, (628 - 39) * 15, 8 * 15, 13 * 15, 13 * 15},
    {Kind::GradientBar, "ABar1", -1, 0, 450, 345, 6570, "Rarozo  de  Cinaria  Velta", {"Arial", 8.25, true}},
    {Kind::Label, "Shape1", -1, 2040, 585, 5460, 495, nullptr, {}, {.back = qRgb(0, 0, 0)}},
    {Kind::PictureBox, "picAniRect", -1, 1973, 555, 5475, 480, nullptr, {"Tahoma", 15.75, true},
     {.fore = qRgb(255, 0, 0), .back = qRgb(255, 255, 255)}},
    {Kind::PictureBox, "picIcon", -1, 750, 555, 480, 480, nullptr, {}, {.tooltip = "Hommage"}},
    {Kind::PictureBox, "picIcon2", -1, 8130, 570, 480, 480, nullptr, {}, {.tooltip = "Hommage"}},
    {Kind::Image, "Image1", -1, GaucheImage, HautImage, LargeurImage, HauteurImage, nullptr, {}, {.style = Style::Stretch}},
    {Kind::PictureButton, "ButtonEx2", 0, 6420, 2025, 2700, 960, "Régénération Base", {"MS Sans Serif", 8.25, true},
     Bouton("Vérification et régénération de la base de données")},
    {Kind::PictureButton, "ButtonEx2", 1, 3465, 1545, 2700, 960, "Sauvegardes ", {"MS Sans Serif", 8.25, true},
     Bouton("Sauvegarde et/ou Restaure la base de données")},
    {Kind::PictureButton, "ButtonEx2", 2, 555, 2025, 2700, 960, "Informations ", {"MS Sans Serif", 8.25, true},
     Bouton("Affiche les informations générales de Cinaria velta")},
    {Kind::PictureButton, "ButtonEx2", 3, 555, 3390, 2700, 960, "Analyse Répertoires", {"MS Sans Serif", 8.25, true},
     Bouton("Vérification des répertoires 'Images' et 'Musiques'")},
    {Kind::PictureButton, "ButtonEx2", 4, 555, 4740, 2700, 960, "Exportations listes", {"MS Sans Serif", 8.25, true},
     Bouton("Exporte les informations de la base de données")},
    {Kind::PictureButton, "ButtonEx2", 5, 6420, 3390, 2700, 960, "Vérification supports", {"MS Sans Serif", 8.25, true},
     Bouton("Permet de faire une vérification des supports")},
    {Kind::PictureButton, "ButtonEx2", 6, 3465, 5235, 2700, 960, "Modification Base", {"MS Sans Serif", 8.25, true},
     Bouton("Permet d'éditer une base de données")},
    {Kind::PictureButton, "ButtonEx2", 7, 6420, 4755, 2700, 960, "Suppression rapide", {"MS Sans Serif", 8.25, true},
     Bouton("Permet de faire une suppression rapide des films")},
    {Kind::Lcd, "LCD1", -1, 1725, 6440, 5925, 435},
    {Kind::Panel3D, "SSPanel2", -1, 0, 7020, 9420, 465},
    {Kind::PictureButton, "ButtonEx1", -1, 8400, 75, 885, 330, "Quitter", {"MS Sans Serif", 8.25, true},
     {.fore = qRgb(192, 0, 0), .back = qRgb(255, 255, 255), .container = "SSPanel2",
      .tooltip = "Quitter 'Rarozo Cinaria Velta'"}},
    {Kind::Timer, "Timer1", -1, 0, 0, 0, 0, nullptr, {}, {.interval = 7000}},
    {Kind::Timer, "tmrProgTimer", -1, 0, 0, 0, 0, nullptr, {}, {.enabled = false, .interval = 10}},
    {Kind::Timer, "Timer2", -1, 0, 0, 0, 0, nullptr, {}, {.enabled = false, .interval = 15}},
    {Kind::Timer, "Timer3", -1, 0, 0, 0, 0, nullptr, {}, {.interval = 10000}},
};
const auto Controles = ConfigOutils::Joint(ConfigOutils::CadreFenetre(628), ControlesPropres);

QString Legende()
{
    QString version = QCoreApplication::applicationVersion();
    const QStringList parts = version.split(QLatin1Char('.'));
    // The third part is joined to the second without a dot and later parts are dropped: a.b.c.d is
    // shown as a.bc. A version of one or two parts is kept as it is.
    if (parts.size() >= 3)
        version = parts.at(0) + QLatin1Char('.') + parts.at(1) + parts.at(2);
    return QStringLiteral("Rarozo Cinaria Velta v ") + version;
}

// The centre picture: a strip of film over the program's colours.
QPixmap ImageCentrale()
{
    QPixmap p(toPixels(LargeurImage), toPixels(HauteurImage));
    QPainter g(&p);
    QLinearGradient fond(0, 0, p.width(), p.height());
    fond.setColorAt(0, QColor(75, 112, 167));
    fond.setColorAt(1, QColor(255, 128, 128));
    g.fillRect(p.rect(), fond);
    g.setRenderHint(QPainter::Antialiasing);
    // At 15 units to a pixel the picture is 180 by 130, so the band starts at 130 / 2 - 34 = 31
    // and ends on row 98. The upper holes take rows 36 to 42 and the lower ones 87 to 93, five
    // rows from each edge. Ten holes fit across, from x = 6 to x = 168.
    const QRect bande(0, p.height() / 2 - 34, p.width(), 68);
    g.fillRect(bande, QColor(25, 25, 25));
    g.setBrush(QColor(235, 235, 235));
    g.setPen(Qt::NoPen);
    for (int x = 6; x < p.width(); x += 18) {
        g.drawRoundedRect(x, bande.top() + 5, 9, 7, 2, 2);
        g.drawRoundedRect(x, bande.bottom() - 11, 9, 7, 2, 2);
    }
    g.setPen(QColor(255, 255, 255));
    g.setFont(designFont(QStringLiteral("Arial"), 14, true));
    g.drawText(bande, Qt::AlignCenter, QStringLiteral("Rarozo Cinaria"));
    return p;
}

} // namespace

void FenetreAbsente(const QString &nom)
{
    Dialogues::MsgBox(QStringLiteral("La fenêtre « ") + nom + QStringLiteral(" » n'est pas disponible dans cette version."),
                      Dialogues::vbInformation, QStringLiteral("Rarozo Cinaria"));
}

// Gives a menu button its function; a second registration for the same index replaces the first.
// Without one, a click on the button shows the message of FenetreAbsente().
void frmTools::EnregistreCommande(int index, std::function<void(frmTools *)> ouvre)
{
    Commandes()[index] = std::move(ouvre);
}

frmTools::frmTools() : Form({"frmTools", nullptr, 9420, 7485}, Controles)
{
    setCaption(Legende());
    onClick(u"ButtonEx2", [this](int i) { ButtonEx2_Click(i); });
    onClick(u"ButtonEx1", [](int) { QCoreApplication::exit(0); });
    onClick(u"imgTitleClose", [](int) { QCoreApplication::exit(0); });
    onClick(u"imgTitleMinimize", [this](int) { showMinimized(); });
    onDoubleClick(u"picIcon", [this](int) {
        Videotheque::DiaporamaHommage();
        Form_Activate();
    });
    onDoubleClick(u"picIcon2", [this](int) {
        Videotheque::DiaporamaHommage();
        Form_Activate();
    });
    // Timer1 spreads the letters to 40 and starts the fast timer, which takes off one pixel per
    // tick. At 10 ms a tick the title closes up in about 0.4 second; tmrProgTimer then stops
    // itself and waits for the next Timer1.
    onTimer(u"Timer1", [this] {
        m_espacement = 40;
        DessineTitre();
        timer(u"tmrProgTimer")->setEnabled(true);
    });
    onTimer(u"tmrProgTimer", [this] {
        m_espacement = qMax(0, m_espacement - 1);
        DessineTitre();
        if (m_espacement == 0)
            timer(u"tmrProgTimer")->setEnabled(false);
    });
    onTimer(u"Timer2", [this] { LanceMosaique(); });
    // Starts the picture over: Image1 is hidden so that paintEvent() shows the tiles, the partial
    // picture is dropped, and update() clears the area before Timer2 lays the first tile.
    onTimer(u"Timer3", [this] {
        control(u"Image1")->hide();
        m_tuiles = 0;
        m_mosaique = QPixmap();
        update();
        timer(u"Timer2")->setEnabled(true);
    });
}

frmTools::~frmTools() = default;

void frmTools::Form_Load()
{
    m_premiere = true;
    Videotheque::CentreFenetre(this);
    NewFen::HabilleFenetreOutils(this, false, false, false, true);
    if (auto *barre = ctl<GradientBar>(u"ABar1")) {
        barre->setStartColour(QColor(BleuBouton));
        barre->setEndColour(QColor(255, 128, 128));
        barre->setCaptionColour(Qt::white);
    }
    ConfigOutils::PlaceBarre(this, "SSPanel2");
    QWidget *titre = control(u"picAniRect");
    titre->move((width() - titre->width()) / 2, titre->y());
    // The black rectangle keeps its design offset from the title, 2040 - 1973 = 67 and 585 - 555 =
    // 30, now that the title has been centred.
    control(u"Shape1")->move(titre->x() + toPixels(67), titre->y() + toPixels(30));
    for (int i = 0; i < 8; ++i)
        if (auto *b = ctl<PictureButton>(u"ButtonEx2", i))
            b->setHoverColour(QColor(0, 255, 0));
    if (auto *b = ctl<PictureButton>(u"ButtonEx1"))
        b->setHoverColour(QColor(0, 192, 0));

    const QPixmap icone = Videotheque::ImageRessource(QString::fromLatin1(Videotheque::IconeProgramme))
                              .scaled(toPixels(480), toPixels(480), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    for (const char *nom : {"picIcon", "picIcon2"})
        if (auto *p = ctl<PictureBox>(nom))
            p->setPicture(icone);
    QWidget *icone1 = control(u"picIcon");
    QWidget *icone2 = control(u"picIcon2");
    QWidget *barre = control(u"ABar1");
    icone2->move(icone2->x(), icone1->y());
    // Each icon is centred in the free space beside the title, so the title must be in place
    // first. In design units the title runs from 1972 to 7447. With the bar ending at 345, the
    // left icon goes to (1972 - 345 - 480) / 2 + 345 = 918, and the right one to 7447 + (9420 -
    // 7447 - 480) / 2 = 8193.
    icone1->move((titre->x() - (barre->x() + barre->width()) - icone1->width()) / 2 + barre->x() + barre->width(), icone1->y());
    const int droite = titre->x() + titre->width();
    icone2->move(droite + (width() - droite - icone2->width()) / 2, icone2->y());

    m_image = ImageCentrale();
    if (auto *image = ctl<PictureBox>(u"Image1"))
        image->setPicture(m_image);

    if (auto *lcd = ctl<LcdDisplay>(u"LCD1")) {
        lcd->setColumns(35);
        lcd->setRows(1);
        lcd->setLitColour(QColor(0, 255, 0));
        lcd->setUnlitColour(QColor(0, 128, 0));
        lcd->setBackColour(Qt::black);
        // Centred after the columns are set, as the position depends on the width. The message
        // ends with 35 spaces, one per column, so a full blank width follows its text.
        lcd->move((width() - lcd->width()) / 2, lcd->y());
        lcd->startTicker(1, QStringLiteral("Rarozo Cinaria Velta - la maintenance de vos bases de films")
                                + QString(35, QLatin1Char(' ')),
                         250);
    }
    m_espacement = 40;
    DessineTitre();
    timer(u"tmrProgTimer")->setEnabled(true);
}

void frmTools::Form_Activate()
{
    Tools::FondOutils(this);
    // On the first activation the picture is hidden, so that the tiles build it up on an empty
    // area. Later activations show it whole, until Timer3 hides it again.
    if (m_premiere) {
        control(u"Image1")->hide();
        m_premiere = false;
    } else {
        control(u"Image1")->show();
    }
    // Undoes Form_Deactivate(), which disabled these buttons when another window came in front.
    // Without this the menu would stay dead after the first tool is closed.
    for (int i = 0; i < 8; ++i)
        Forms::setEnabled(control(u"ButtonEx2", i), true);
    Forms::setEnabled(control(u"ButtonEx1"), true);
    control(u"ButtonEx1")->setFocus();
    timer(u"Timer1")->setEnabled(true);
    timer(u"Timer2")->setEnabled(true);
    // With the active base missing, the menu goes straight to the backups, where one can be
    // restored. The test on the table avoids a message about an unavailable window at each
    // activation.
    if (Videotheque::BaseManquanteOutils && Commandes().count(1))
        OuvreSauvegardes();
}

void frmTools::Form_Deactivate()
{
    // A window of its own in front: the buttons wait for the next activation.
    for (int i = 0; i < 8; ++i)
        Forms::setEnabled(control(u"ButtonEx2", i), false);
    Forms::setEnabled(control(u"ButtonEx1"), false);
    timer(u"Timer1")->setEnabled(false);
}

// Draws the title into a new pixmap with m_espacement extra pixels after each letter. At 40 the
// thirteen characters gain 520 pixels, more than the box's 365 at design size, so the text starts
// wider than the box and closes up to its normal spacing at 0.
void frmTools::DessineTitre()
{
    auto *boite = ctl<PictureBox>(u"picAniRect");
    if (!boite)
        return;
    QPixmap p(boite->size());
    p.fill(Qt::white);
    QPainter g(&p);
    QFont police = designFont(QStringLiteral("Tahoma"), 15.75, true);
    police.setLetterSpacing(QFont::AbsoluteSpacing, m_espacement);
    g.setFont(police);
    g.setPen(QColor(255, 0, 0));
    g.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("Cinaria Velta"));
    // The painter must let go of the pixmap before the picture box receives it.
    g.end();
    boite->setPicture(p);
}

// Lays one tile of the centre picture per tick of Timer2, at a random free place in a grid of 10
// by 10. At 15 ms a tick, a hundred tiles take about 1.5 seconds. The call after the last tile
// clears the grid and hands over to Timer3, which leaves the finished picture on view for a while.
void frmTools::LanceMosaique()
{
    if (m_tuiles >= Colonnes * Rangees) {
        std::fill(&m_grille[0][0], &m_grille[0][0] + Colonnes * Rangees, false);
        timer(u"Timer2")->setEnabled(false);
        timer(u"Timer3")->setEnabled(true);
        return;
    }
    auto *alea = QRandomGenerator::global();
    int x = 0, y = 0;
    // Draws again until the cell is free. The loop needs at least one false cell to end, which is
    // why the test for a full grid comes before it.
    do {
        x = int(alea->bounded(Colonnes));
        y = int(alea->bounded(Rangees));
    } while (m_grille[x][y]);
    m_grille[x][y] = true;
    ++m_tuiles;
    if (m_mosaique.isNull()) {
        m_mosaique = QPixmap(m_image.size());
        m_mosaique.fill(Qt::transparent);
    }
    const int l = m_image.width() / Colonnes, h = m_image.height() / Rangees;
    QPainter g(&m_mosaique);
    // The last column and row take what the division leaves. For a width of 225 pixels a tile is
    // 22 wide, and the tenth, starting at 198, takes 27; with equal tiles a strip of 5 pixels
    // would never be drawn.
    const int largeur = x == Colonnes - 1 ? m_image.width() - x * l : l;
    const int hauteur = y == Rangees - 1 ? m_image.height() - y * h : h;
    g.drawPixmap(x * l, y * h, m_image, x * l, y * h, largeur, hauteur);
    // Only the new tile's rectangle is repainted, shifted from the picture's coordinates to the
    // window's.
    update(QRect(toPixels(GaucheImage) + x * l, toPixels(HautImage) + y * h, largeur, hauteur));
}

// The form paints its background first, then the tiles go over it. They are skipped while Image1
// is visible, since it already shows the whole picture in the same place.
void frmTools::paintEvent(QPaintEvent *e)
{
    Form::paintEvent(e);
    if (!m_mosaique.isNull() && !control(u"Image1")->isVisible()) {
        QPainter g(this);
        g.drawPixmap(toPixels(GaucheImage), toPixels(HautImage), m_mosaique);
    }
}

void frmTools::ButtonEx2_Click(int index)
{
    // Buttons 1 and 6 are taken out before the table lookup, because the first needs an existing
    // folder and the second a confirmation. They consult the table themselves afterwards.
    if (index == 1) {
        OuvreSauvegardes();
    } else if (index == 6) {
        OuvreModificationBase();
    } else if (auto it = Commandes().find(index); it != Commandes().end()) {
        it->second(this);
    } else {
        // The names follow the indexes 0 to 7 of the ButtonEx2 buttons; a button added to the
        // controls needs its entry here, or the lookup would read past the array.
        static const char *const noms[] = {"Régénération Base",  "Sauvegardes",           "Informations",
                                           "Analyse Répertoires", "Exportations listes",   "Vérification supports",
                                           "Modification Base",  "Suppression rapide"};
        FenetreAbsente(QString::fromUtf8(noms[index]));
    }
    // Takes the focus off the button that was clicked.
    if (QWidget *titre = control(u"picAniRect"))
        titre->setFocus();
}

// Makes sure that the backups folder exists before opening the window that uses it. If it is
// missing, the user can go back to the default folder "Sauvegardes/" under RepRacineOutils. That
// folder is not created: if it is absent too, a message says so and the method stops with the
// setting unchanged.
void frmTools::OuvreSauvegardes()
{
    using namespace Videotheque;
    if (!QFileInfo(RepSauvegardesOutils).isDir()) {
        const int reponse = Dialogues::MsgBox(
            QStringLiteral("Dossier des sauvegardes non trouvé !\n") + QDir::toNativeSeparators(RepSauvegardesOutils)
                + QStringLiteral("\n\nVoulez-vous le réinitialiser ?"),
            Dialogues::vbYesNo + Dialogues::vbCritical, QStringLiteral("Cinaria Velta - Sauvegardes"), this);
        if (reponse != Dialogues::vbYes)
            return;
        const QString defaut = RepRacineOutils + QStringLiteral("Sauvegardes/");
        if (!QFileInfo(defaut).isDir()) {
            Dialogues::MsgBox(QStringLiteral("Dossier des sauvegardes par défaut non trouvé !\n")
                                  + QDir::toNativeSeparators(defaut),
                              Dialogues::vbCritical, QStringLiteral("Cinaria Velta - Error"), this);
            return;
        }
        // The setting is stored for later runs, and the variable is changed as well, because the
        // backup windows read RepSauvegardesOutils and would otherwise still use the missing
        // folder.
        RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglagesOutils, QStringLiteral("Repertoire Sauvegardes"),
                                         defaut);
        RepSauvegardesOutils = defaut;
    }
    if (auto it = Commandes().find(1); it != Commandes().end())
        it->second(this);
    else
        FenetreAbsente(QStringLiteral("Sauvegardes"));
}

// Warns before the raw editing. Cancel is the default button, so a hasty Enter opens nothing, and
// any answer other than OK returns before the table is consulted.
void frmTools::OuvreModificationBase()
{
    const int reponse = Dialogues::MsgBox(
        QStringLiteral("Attention !\nLa modification des données brutes peut entraîner un dysfonctionnement du logiciel ou "
                       "une perte de données.\nCes problèmes ne pourront, en aucun cas, être imputés au logiciel."),
        Dialogues::vbOKCancel + Dialogues::vbCritical + Dialogues::vbDefaultButton2,
        QStringLiteral("Édition de la base de données"), this);
    if (reponse != Dialogues::vbOK)
        return;
    if (auto it = Commandes().find(6); it != Commandes().end())
        it->second(this);
    else
        FenetreAbsente(QStringLiteral("Modification Base"));
}
