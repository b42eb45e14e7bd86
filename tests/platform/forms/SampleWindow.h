/*
 * Lays out one window holding a specimen of many control kinds, filled with fixed content. The
 * Controls table gives each control its place, caption and starting look; the Form base class
 * receives the table, and the constructor then looks controls up by name to set what the table
 * does not carry. frame() dresses the title bar, sizing its pieces from the window's actual width.
 * After that only Timer1, which moves the LCD text, and the close picture have handlers here.
 */
#pragma once

// A framed window of the program's look, built from its table the way every window is:
// title-bar pictures from the picture store, caption label over them, rounded corners,
// grey face, and a sample of the painted controls.

#include "Ctl.h"
#include "Form.h"
#include "LcdDisplay.h"
#include "Pictures.h"
#include "Widgets.h"
#include "WindowServices.h"

#include <QListWidget>
#include <QPainter>

namespace sample {

using namespace Forms;

constexpr QRgb White = qRgb(255, 255, 255);
// Table positions are in twips but are thought of in pixels: 19 * Px means 19 pixels.
constexpr int Px = TwipsPerPixel;

// Each row gives kind, name, index, left, top, width, height, caption, font and extras. Index -1
// marks a name used once on its own; 0 and up number controls that share a name, and lookups must
// then pass the index too. A control with a container is placed relative to it: "DVD" at 12, 22
// lies inside Frame1, which itself starts at 38, 125. A container that has an index needs
// containerIndex as well, as the labels in grdFrame1 show.
inline const ControlSpec Controls[] = {
    {Kind::Image, "imgTitleMain", -1, 19 * Px, 0, 300 * Px, 30 * Px, nullptr, {}, {.style = Style::Stretch}},
    {Kind::Image, "imgTitleLeft", -1, 0, 0, 19 * Px, 30 * Px},
    {Kind::Image, "imgTitleRight", -1, 300 * Px, 0, 19 * Px, 30 * Px},
    {Kind::Image, "imgTitleClose", -1, 300 * Px, 8 * Px, 13 * Px, 13 * Px},
    {Kind::Label, "lblTitle", -1, 16 * Px, 7 * Px, 0, 0, nullptr, {"Arial", 9.75, true},
     {.fore = White, .style = Style::Transparent | Style::AutoSize}},
    {Kind::GradientBar, "ABar1", -1, 0, 30 * Px, 23 * Px, 382 * Px, "Cinaria Velta", {"Arial", 9, true}},
    {Kind::Panel3D, "SSPanel1", -1, 0, 412 * Px, 640 * Px, 28 * Px, "Base active : Principale", {}, {.style = Style::Inset}},

    {Kind::Label, "Label1", -1, 38 * Px, 49 * Px, 60 * Px, 16 * Px, "Titre :"},
    {Kind::TextBox, "txtTitre", -1, 100 * Px, 44 * Px, 300 * Px, 24 * Px, "Les Enfants du paradis"},
    {Kind::Image, "imgPays", -1, 412 * Px, 48 * Px, 24 * Px, 16 * Px, nullptr, {}, {.picture = "INC"}},
    {Kind::Label, "lpays", 0, 442 * Px, 49 * Px, 150 * Px, 16 * Px, "Pays inconnu"},

    {Kind::Lcd, "LCD1", -1, 38 * Px, 80 * Px, 402 * Px, 32 * Px, nullptr, {}, {.back = qRgb(0, 0, 0)}},
    {Kind::Ribbon, "SSRibbon2", -1, 458 * Px, 84 * Px, 24 * Px, 24 * Px, nullptr, {}, {.back = qRgb(255, 0, 0)}},
    {Kind::Ribbon, "SSRibbon3", -1, 488 * Px, 84 * Px, 24 * Px, 24 * Px, nullptr, {}, {.back = qRgb(0, 255, 0)}},
    {Kind::Ribbon, "SSRibbon4", -1, 518 * Px, 84 * Px, 24 * Px, 24 * Px, nullptr, {}, {.back = qRgb(192, 192, 255)}},

    {Kind::Frame, "Frame1", -1, 38 * Px, 125 * Px, 200 * Px, 120 * Px, "Supports"},
    {Kind::OptionButton, "Option1", 0, 12 * Px, 22 * Px, 170 * Px, 20 * Px, "DVD", {}, {.container = "Frame1", .value = 1}},
    {Kind::OptionButton, "Option1", 1, 12 * Px, 44 * Px, 170 * Px, 20 * Px, "Blu-Ray", {}, {.container = "Frame1"}},
    {Kind::OptionButton, "Option1", 2, 12 * Px, 66 * Px, 170 * Px, 20 * Px, "Fichier vidéo", {}, {.container = "Frame1"}},
    {Kind::CheckBox, "chkVu", -1, 12 * Px, 90 * Px, 170 * Px, 20 * Px, "Film déjà vu", {}, {.container = "Frame1", .value = 1}},
    {Kind::ListBox, "List1", -1, 250 * Px, 132 * Px, 190 * Px, 113 * Px},
    {Kind::GradientFrame, "grdFrame1", 0, 455 * Px, 125 * Px, 170 * Px, 120 * Px, "Collection", {"Arial", 8.25, true}},
    {Kind::Label, "lblMemo", 0, 12 * Px, 34 * Px, 100 * Px, 16 * Px, "Films", {}, {.container = "grdFrame1", .style = Style::Transparent, .containerIndex = 0}},
    {Kind::Label, "lblMemoNb", 0, 110 * Px, 34 * Px, 48 * Px, 16 * Px, "1 234", {}, {.align = Align::Right, .container = "grdFrame1", .containerIndex = 0}},
    {Kind::Label, "lblMemo", 1, 12 * Px, 56 * Px, 100 * Px, 16 * Px, "DVD", {}, {.container = "grdFrame1", .containerIndex = 0}},
    {Kind::Label, "lblMemoNb", 1, 110 * Px, 56 * Px, 48 * Px, 16 * Px, "812", {}, {.align = Align::Right, .container = "grdFrame1", .containerIndex = 0}},
    {Kind::Label, "lblMemo", 2, 12 * Px, 78 * Px, 100 * Px, 16 * Px, "Blu-Ray", {}, {.container = "grdFrame1", .containerIndex = 0}},
    {Kind::Label, "lblMemoNb", 2, 110 * Px, 78 * Px, 48 * Px, 16 * Px, "305", {}, {.align = Align::Right, .container = "grdFrame1", .containerIndex = 0}},

    {Kind::Panel3D, "SSPanel9", -1, 38 * Px, 260 * Px, 200 * Px, 24 * Px, nullptr, {"Arial", 8.25, true}, {.style = Style::Inset}},
    {Kind::ProgressBar, "PB1", -1, 250 * Px, 260 * Px, 375 * Px, 24 * Px, "Copie de la base : 40 %", {}, {.value = 40}},
    {Kind::Label, "lblResume", -1, 38 * Px, 300 * Px, 400 * Px, 60 * Px,
     "Paris, 1828. Sur le boulevard du Crime, le mime Baptiste aime Garance, que courtisent aussi "
     "un acteur, un bandit et un comte.", {}, {.style = Style::WordWrap}},
    {Kind::PictureButton, "ButtonEx1", 0, 395 * Px, 370 * Px, 110 * Px, 30 * Px, "Ok", {"Arial", 9, true}},
    {Kind::PictureButton, "ButtonEx1", 1, 515 * Px, 370 * Px, 110 * Px, 30 * Px, "Annuler", {"Arial", 9, true}},
    {Kind::Timer, "Timer1", -1, 0, 0, 0, 0, nullptr, {}, {.interval = 200}},
};

} // namespace sample

class SampleWindow : public Forms::Form
{
public:
    // The form's size is in twips at 15 to the pixel, so 640 * 15 makes it 640 pixels wide. The
    // base class gets the table first, which is why the body can already fetch controls by name.
    SampleWindow() : Form(Forms::FormSpec{"frmEssai", "Fiche du film", 640 * 15, 440 * 15}, sample::Controls)
    {
        frame();
        auto *list = ctl<QListWidget>(u"List1");
        list->addItems({"Casque d'or", "Le Quai des brumes", "La Règle du jeu", "Les Enfants du paradis",
                        "Orphée", "Pickpocket"});
        // Rows count from 0, so 3 selects "Les Enfants du paradis", the same film that txtTitre
        // shows.
        list->setCurrentRow(3);
        ctl<Forms::Panel3D>(u"SSPanel9")->setFloodType(Forms::Panel3D::Flood::LeftToRight);
        ctl<Forms::Panel3D>(u"SSPanel9")->setFloodPercent(62);
        auto *lcd = ctl<Forms::LcdDisplay>(u"LCD1");
        lcd->setColumns(32);
        lcd->setLitColour(QColor(255, 0, 0));
        lcd->setUnlitColour(QColor(70, 0, 0));
        // The text is 48 characters long on a display of 32 columns, so it cannot be shown whole
        // at once; the spaces at its end leave a gap after the last word. The 200 equals the
        // interval of Timer1 in the table.
        lcd->startTicker(1, QStringLiteral("Cinaria Velta  -  Base active : Principale      "), 200);
        // The handler keeps a bare pointer to the display, so LCD1 must exist for as long as
        // Timer1 can fire.
        onTimer(u"Timer1", [lcd] { lcd->stepTicker(); });
        // All three ribbons get the same group number before one of them is pressed.
        for (auto *r : findChildren<Forms::Ribbon *>())
            r->setGroupNumber(1);
        ctl<Forms::Ribbon>(u"SSRibbon2")->setValue(true);
        ctl<Forms::GradientBar>(u"ABar1")->setEndColour(QColor(255, 192, 192));
        // grdFrame1 stands in the table with index 0, so the index has to be given even though
        // there is only one.
        auto *grd = ctl<Forms::GradientFrame>(u"grdFrame1", 0);
        grd->setTitleHeight(24);
        grd->setBackColours(QColor(255, 255, 255), QColor(196, 212, 236));
        // Index 0 is the "Ok" button; "Annuler", index 1, is given no picture.
        ctl<Forms::PictureButton>(u"ButtonEx1", 0)->setPicture(tick());
        onClick(u"imgTitleClose", [this](int) { close(); });
    }

private:
    // Draws a green check mark in code, so the button needs no entry in the picture store: a short
    // stroke down to (6.5, 12), then a long one up to (13, 4), with y growing downwards.
    static QPixmap tick()
    {
        QPixmap pm(16, 16);
        // A new pixmap has undefined content, so it must be cleared before drawing or the area
        // around the mark would show stray pixels.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(30, 140, 60), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
        return pm;
    }

    // What the window frame does: pictures from the store, pieces placed by the window's
    // width, caption over them, grey face, rounded corners, dragged by its title.
    void frame()
    {
        using namespace Forms;
        // The store is asked for each picture under the control's own name, so renaming one of
        // these controls in the table means renaming its picture too.
        for (const char *n : {"imgTitleLeft", "imgTitleMain", "imgTitleRight", "imgTitleClose"})
            ctl<PictureBox>(QString::fromLatin1(n))->setPicture(Pays().picture(QString::fromLatin1(n)));
        // The horizontal places in the table are only provisional for the main, right and close
        // pictures. With a width of 640 the main picture covers 19 to 640, the right piece sits
        // over its end from 621, and the 13-pixel close picture runs from 618 to 631.
        const int w = width();
        control(u"imgTitleMain")->setGeometry(19, 0, w - 19, 30);
        control(u"imgTitleRight")->move(w - 19, 0);
        control(u"imgTitleClose")->move(w - 22, 8);
        // The table leaves lblTitle without text or size: the text is the form's caption, "Fiche
        // du film", and the AutoSize style fits the label to it.
        setText(control(u"lblTitle"), caption());
        control(u"lblTitle")->move(16, 7);
        setFaceColour(QColor(207, 207, 207));
        setRoundedCorners(this, 24);
        makeDragHandle(control(u"imgTitleMain"));
    }
};
