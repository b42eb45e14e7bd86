/*
 * Builds the window that lies behind the start menu in full-screen work and keeps it there, since
 * both its activation and a mouse press hand the front back to the menu. Loading it sets
 * FondOuvert and unloading clears it; the start menu tests that flag before it hides, shows or
 * repaints the window.
 */
#include "FondEcran.h"

#include "Forms.h"
#include "FrmMnu1.h"
#include "NewFen.h"
#include "Pictures.h"
#include "Reglages.h"
#include "Widgets.h"
#include "WindowServices.h"

#include <QMouseEvent>
#include <QTimer>

namespace Videotheque {

using namespace Forms;

namespace {

// The table below is in twips: Px turns pixel measures into them, and toPixels turns them back for
// Qt geometry.
constexpr int Px = TwipsPerPixel;
constexpr int HauteurPanneau = 405;
constexpr int LargeurBarre = 345;

// Zero sizes are filled in by Form_Load. The title pictures join edge to edge: 19 pixels, then 442
// up to 461, then 19 more.
const ControlSpec ControlesFond[] = {
    {Kind::PictureBox, "Picture1", -1, 0, 0, 0, 0, nullptr, {}, {.visible = false, .style = Style::AutoSize}},
    {Kind::Panel3D, "SSPanel1", -1, 0, 0, 0, HauteurPanneau},
    {Kind::GradientBar, "ABar1", -1, 0, 0, LargeurBarre, 0, nullptr, {"Arial", 12, true},
     {.fore = qRgb(255, 255, 255), .back = qRgb(75, 112, 167)}},
    {Kind::Image, "imgTitleMain", -1, 19 * Px, 0, 442 * Px, 30 * Px, nullptr, {}, {.style = Style::Stretch}},
    {Kind::Image, "imgTitleLeft", -1, 0, 0, 19 * Px, 30 * Px},
    {Kind::Image, "imgTitleRight", -1, 461 * Px, 0, 19 * Px, 30 * Px},
    {Kind::Image, "imgTitleClose", -1, 458 * Px, 8 * Px, 13 * Px, 13 * Px},
    {Kind::Label, "lblTitle", -1, 0, 0, 100 * Px, 16 * Px, "lblTitle", {"Arial", 9.75, true},
     {.fore = qRgb(255, 255, 255), .style = Style::Transparent | Style::AutoSize}},
};

// Stored colours are Windows' BGR numbers.
QColor CouleurStockee(qint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

} // namespace

QString TitreFond()
{
    return QStringLiteral("Cinaria Velta") + QString::fromUtf8(NoticeProgramme);
}

FrmFond::FrmFond() : Form(FormSpec{"FrmFond", nullptr, 0, 0}, ControlesFond)
{
    setFaceColour(QColor(NewFen::FaceRouge, NewFen::FaceVert, NewFen::FaceBleu));
}

FrmFond::~FrmFond() = default;

void FrmFond::Form_Load()
{
    // Maximised: the screen less the desktop's panels, the bottom panel placed from it below.
    if (const QRect zone = Forms::workArea(this); !zone.isEmpty())
        setGeometry(zone);
    setWindowState(Qt::WindowMaximized);
    setCaption(TitreFond() + QStringLiteral("            ") + TexteVersion());
    NewFen::HabilleFenetre(this, false, false, false, false, false);

    auto *panneau = control(u"SSPanel1");
    panneau->setGeometry(0, height() - toPixels(HauteurPanneau), width(), toPixels(HauteurPanneau));
    auto *barre = ctl<GradientBar>(u"ABar1");
    barre->setCaption(TitreFond());
    const QWidget *titre = control(u"imgTitleMain");
    // The bar fills the height between the title and the bottom panel, so the panel has to be
    // placed first.
    const int haut = titre->y() + titre->height();
    barre->setGeometry(0, haut, toPixels(LargeurBarre), panneau->y() - haut);
    barre->setEndColour(CouleurStockee(CouleurDegrade));
    FondOuvert = true;
}

void FrmFond::Form_Activate()
{
    // Read again at each activation, so a wallpaper put in the store since the last one is picked
    // up.
    const QPixmap papier = Pays().picture(QStringLiteral("Picture2"));
    ctl<PictureBox>(u"Picture1")->setPicture(papier);
    if (!papier.isNull())
        MosaiqueFond(this, papier);
    MenuDevant();
}

void FrmFond::MenuDevant()
{
    if (frmMnu1 *menu = frmMnu1::Instance(); menu && menu->isVisible()) {
        menu->raise();
        menu->activateWindow();
    }
}

void FrmFond::mousePressEvent(QMouseEvent *e)
{
    Form::mousePressEvent(e);
    MenuDevant();
}

void FrmFond::Form_QueryUnload(bool &cancel, UnloadMode mode)
{
    // The close picture ends the whole program, with its settings saved, through the menu.
    if (mode != UnloadMode::ControlMenu)
        return;
    cancel = true;
    // The delay lets this handler return before the program starts to end, and the menu as context
    // drops the call if the menu is destroyed first. While the menu is not ready its command does
    // nothing, and this window simply stays open.
    if (frmMnu1 *menu = frmMnu1::Instance())
        QTimer::singleShot(0, menu, [menu] { menu->Btn5_Click(); });
}

void FrmFond::Form_Unload(bool &) { FondOuvert = false; }

} // namespace Videotheque
