/*
 * Shows a picture at full size in a window covering the primary screen, with one panel for the
 * magnifier and one for renaming the file. Form_Load fills and lays out the controls, and
 * Form_Activate then turns automatic zoom on. Mouse events of Picture2 and Picture3 pass through
 * eventFilter: in automatic mode a move redraws the magnifier, in manual mode a drag makes a
 * selection that the zoom buttons enlarge. Mode, factor and selection live in Imavu::Etat, shared
 * with the rubber band, while m_loupe keeps the last magnifier image for SaveImage. Command3 and
 * Command4 change roles while a name is being edited.
 */
#include "Img1.h"

#include "Ctl.h"
#include "Dessins.h"
#include "Dialogues.h"
#include "Forms.h"
#include "NewFen.h"
#include "Systeme.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSpinBox>

using namespace Forms;
using Dialogues::MsgBox;
using enum Dialogues::Style;

namespace {

// Positions and sizes in the table are written as pixels times P, so they can be read as pixels.
constexpr int P = TwipsPerPixel;
constexpr QRgb Bleu = qRgb(0, 0, 192);
constexpr QRgb Rouge = qRgb(192, 0, 0);
constexpr QRgb Blanc = qRgb(255, 255, 255);
constexpr QRgb Noir = qRgb(0, 0, 0);
// Both panels must keep one common size, because CalculeDisposition receives a single panel size
// and places the two with it.
constexpr int LargeurPanneau = 257, HauteurPanneau = 210;

// Controls with a container are placed relative to it. The places of Picture1, the two panels and
// the two shapes are provisional, as AjusteImage sets them again from the picture and the window.
// UpDown1 takes its bounds from ZoomMin and ZoomMax, which keeps its value within the five factors
// of the zoom menu.
const ControlSpec Img1Controles[] = {
    {Kind::PictureBox, "Picture4", -1, 0, 0, 320 * P, 240 * P, nullptr, {}, {.visible = false}},
    {Kind::PictureBox, "Picture5", -1, 0, 0, 10 * P, 10 * P, nullptr, {}, {.visible = false}},
    {Kind::Image, "Image6", -1, 0, 0, 32 * P, 32 * P, nullptr, {}, {.visible = false}},
    {Kind::Label, "Shape1", -1, 0, 0, LargeurPanneau * P, HauteurPanneau * P, nullptr, {}, {.back = Noir}},
    {Kind::Label, "Shape2", -1, 0, 0, LargeurPanneau * P, HauteurPanneau * P, nullptr, {}, {.back = Noir}},
    {Kind::PictureBox, "Picture1", -1, 10 * P, 15 * P, 500 * P, 600 * P, nullptr, {}, {.style = Style::Border}},
    {Kind::PictureBox, "Picture2", -1, 0, 0, 10 * P, 10 * P, nullptr, {}, {.back = Blanc, .style = Style::AutoSize}},

    {Kind::Panel3D, "SSPanel1", -1, 530 * P, 100 * P, LargeurPanneau * P, HauteurPanneau * P},
    {Kind::PictureBox, "Picture3", -1, 15 * P, 8 * P, 227 * P, 131 * P, nullptr, {},
     {.back = Blanc, .container = "SSPanel1", .style = Style::Border, .tooltip = "Clic droit = Sauvegarde"}},
    {Kind::PictureButton, "PicButtn1", -1, 15 * P, 145 * P, 108 * P, 25 * P, "Zoom +  ", {"Arial", 8, true},
     {.container = "SSPanel1"}},
    {Kind::PictureButton, "PicButtn2", -1, 134 * P, 145 * P, 108 * P, 25 * P, "Zoom -  ", {"Arial", 8, true},
     {.container = "SSPanel1"}},
    {Kind::Image, "Image5", -1, 15 * P, 175 * P, 227 * P, 29 * P, nullptr, {},
     {.container = "SSPanel1", .style = Style::Border}},
    {Kind::CheckBox, "Check1", -1, 21 * P, 180 * P, 118 * P, 20 * P, "Zoom automatique", {"Arial", 8},
     {.container = "SSPanel1", .value = 0}},
    {Kind::Label, "Label8", -1, 142 * P, 183 * P, 40 * P, 16 * P, "Zoom x", {"Arial", 8},
     {.align = Align::Right, .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label9", -1, 185 * P, 180 * P, 20 * P, 19 * P, "1", {"Arial", 9, true},
     {.fore = Bleu, .back = Blanc, .align = Align::Center, .container = "SSPanel1", .style = Style::Border}},
    {Kind::UpDown, "UpDown1", -1, 208 * P, 178 * P, 30 * P, 23 * P, nullptr, {},
     {.container = "SSPanel1", .min = Imavu::ZoomMin, .max = Imavu::ZoomMax, .value = 1}},

    {Kind::Panel3D, "SSPanel2", -1, 530 * P, 330 * P, LargeurPanneau * P, HauteurPanneau * P},
    {Kind::Frame, "SSFrame1", -1, 8 * P, 4 * P, 241 * P, 166 * P, "Nom du fichier", {"Arial", 8, true},
     {.container = "SSPanel2"}},
    {Kind::TextBox, "Text1", -1, 8 * P, 20 * P, 225 * P, 22 * P, nullptr, {"Arial", 9, true},
     {.enabled = false, .fore = Bleu, .container = "SSFrame1"}},
    {Kind::Frame, "SSFrame2", -1, 8 * P, 48 * P, 225 * P, 46 * P, "Informations sur l'image", {"Arial", 8},
     {.container = "SSFrame1"}},
    {Kind::Label, "Label2", -1, 6 * P, 22 * P, 48 * P, 16 * P, "Hauteur", {"Arial", 8},
     {.container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Label, "Label3", -1, 56 * P, 20 * P, 50 * P, 19 * P, nullptr, {"Arial", 9, true},
     {.fore = Rouge, .back = Blanc, .align = Align::Center, .container = "SSFrame2", .style = Style::Border}},
    {Kind::Label, "Label4", -1, 116 * P, 22 * P, 48 * P, 16 * P, "Largeur", {"Arial", 8},
     {.container = "SSFrame2", .style = Style::Transparent}},
    {Kind::Label, "Label5", -1, 166 * P, 20 * P, 50 * P, 19 * P, nullptr, {"Arial", 9, true},
     {.fore = Rouge, .back = Blanc, .align = Align::Center, .container = "SSFrame2", .style = Style::Border}},
    {Kind::Label, "Label1", -1, 4 * P, 100 * P, 233 * P, 18 * P, nullptr, {"Arial", 7.5},
     {.fore = Bleu, .align = Align::Center, .container = "SSFrame1", .style = Style::Transparent}},
    {Kind::Label, "Label7", -1, 4 * P, 120 * P, 233 * P, 18 * P, nullptr, {"Arial", 7.5},
     {.fore = Bleu, .align = Align::Center, .container = "SSFrame1", .style = Style::Transparent}},
    {Kind::Label, "Label6", -1, 4 * P, 140 * P, 233 * P, 18 * P, nullptr, {"Arial", 7.5},
     {.fore = Bleu, .align = Align::Center, .container = "SSFrame1", .style = Style::Transparent}},
    {Kind::PictureButton, "Command3", -1, 16 * P, 176 * P, 108 * P, 28 * P, "Renommer ", {"Arial", 8, true},
     {.container = "SSPanel2"}},
    {Kind::PictureButton, "Command4", -1, 133 * P, 176 * P, 108 * P, 28 * P, "Fermer  ", {"Arial", 8, true},
     {.container = "SSPanel2"}},
};

// The button captions, told apart without their surrounding blanks.
const QString Renommer = QStringLiteral("Renommer ");
const QString Annuler = QStringLiteral("Annuler   ");
// Three trailing blanks here against two in the table's caption for Command4: comparisons have to
// trim both sides, or the first click on the button would not be recognised as a close.
const QString Fermer = QStringLiteral("Fermer   ");
const QString Valider = QStringLiteral("Valider   ");

// The rubber band over the picture: a dotted outline from the drag's start to the pointer.
class Bande : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        const Imavu::Valeurs &v = Imavu::Etat();
        // Picture2_MouseDown sets DernierX and DernierY to 0, so a press alone draws nothing and
        // the band appears with the moves that follow.
        if (!v.SelEnCours || v.DernierX == 0 || v.DernierY == 0)
            return;
        QPainter g(this);
        // The band lies over Picture2 from its origin, so picture pixels serve directly as drawing
        // coordinates. Normalizing handles a drag towards the left or the top.
        const QRect r = QRect(QPoint(v.SelX1, v.SelY1), QPoint(v.DernierX, v.DernierY)).normalized();
        // Black dots on white read over any picture, light or dark.
        g.setPen(QPen(Qt::white, 1));
        g.drawRect(r);
        g.setPen(QPen(Qt::black, 1, Qt::DotLine));
        g.drawRect(r);
    }
};

} // namespace

Img1::Img1(const QImage &image, QWidget *parent)
    : Form({"Img1", "Image Taille Réelle", 800 * P, 640 * P, {}, qRgb(192, 192, 192)}, Img1Controles, parent),
      m_image(image)
{
    auto *vue = ctl<PictureBox>(u"Picture1");
    // This inner widget covers the inside of the viewport's frame. With Picture2 as its child, the
    // picture is clipped there and its position is directly the scroll offset.
    m_interieur = new QWidget(vue);
    m_interieur->setObjectName(QStringLiteral("Picture1_interieur"));
    auto *image2 = ctl<PictureBox>(u"Picture2");
    image2->setParent(m_interieur);
    // Without tracking, moves would arrive only while a button is held, and the magnifier and the
    // scrolling follow the bare pointer.
    image2->setMouseTracking(true);
    image2->installEventFilter(this);
    m_bande = new Bande(image2);
    // The band covers the whole picture; letting the mouse through is what allows Picture2 to go
    // on receiving presses and moves.
    m_bande->setAttribute(Qt::WA_TransparentForMouseEvents);
    control(u"Picture3")->installEventFilter(this);
    // Picture4 stays hidden and serves as the source of the tile that MosaiqueFond is given for
    // the background.
    ctl<PictureBox>(u"Picture4")->setPicture(Imavu::Dessins::Tuile());

    onClick("PicButtn1", [this](int) { PicButtn1_Click(); });
    onClick("PicButtn2", [this](int) { PicButtn2_Click(); });
    onClick("Command3", [this](int) { Command3_Click(); });
    onClick("Command4", [this](int) { Command4_Click(); });
    // The signal is toggled, so Check1_Click runs for a change made by code as well as for a
    // click. ZoomManuel and Form_Activate depend on this.
    connect(ctl<QCheckBox>(u"Check1"), &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(ctl<QSpinBox>(u"UpDown1"), &QSpinBox::valueChanged, this, [this] { UpDown1_Change(); });
    auto *texte = ctl<QLineEdit>(u"Text1");
    texte->setMaxLength(45);
    connect(texte, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(&m_menus, &FrmMnu::z2_Click, this, &Img1::z2_Click);
    connect(&m_menus, &FrmMnu::z3_Click, this, [this] { ZoomManuel(false); });
    connect(&m_menus, &FrmMnu::sav_Click, this, &Img1::SaveImage);
}

Img1::~Img1() = default;

void Img1::Form_Load()
{
    Imavu::Valeurs &v = Imavu::Etat();
    // The window takes its size before AjusteImage runs, since the layout is computed from size().
    if (QScreen *ecran = QGuiApplication::primaryScreen())
        setGeometry(ecran->geometry());
    setCursor(Qt::WaitCursor);
    v.ZoomAuto = false;
    ResizeMe();
    auto *image2 = ctl<PictureBox>(u"Picture2");
    image2->setPicture(QPixmap::fromImage(m_image));
    // The band copies Picture2's rectangle, so the picture has to be set first.
    m_bande->setGeometry(image2->rect());
    PlaceImage({0, 0});
    v.FacteurZoom = 1;
    Forms::setEnabled(control(u"UpDown1"), false);
    v.NomActuel = v.fichierDemande;
    // Taken from the name at load, this ending is what Command4_Click later hands to
    // VerifieNouveauNom to complete a typed name.
    v.ExtensionImage = Imavu::Extension(v.NomActuel);
    Forms::setText(control(u"Text1"), v.NomActuel);
    ctl<PictureButton>(u"Command3")->setPicture(Imavu::Dessins::Renommer());
    ctl<PictureButton>(u"Command4")->setPicture(Imavu::Dessins::Fermer());
    AjusteImage();
    // The zoom buttons belong to manual mode; they stay disabled until the box is unchecked or a
    // selection is finished.
    Forms::setEnabled(control(u"PicButtn1"), false);
    Forms::setEnabled(control(u"PicButtn2"), false);
}

void Img1::Form_Activate()
{
    Videotheque::MosaiqueFond(this, control(u"Picture4"));
    unsetCursor();
    PlaceImage({0, 0});
    // The box starts unchecked, so this first change sends toggled, and Check1_Click sets
    // ZoomAuto, the cursor and the help lines. On a later activation it also brings a window left
    // in manual mode back to automatic zoom.
    ctl<QCheckBox>(u"Check1")->setChecked(true);
    ctl<QSpinBox>(u"UpDown1")->setValue(1);
}

void Img1::ResizeMe()
{
    Videotheque::MosaiqueFond(this, control(u"Picture4"));
    Videotheque::AgranditControles(this);
}

void Img1::AjusteImage()
{
    Imavu::Valeurs &v = Imavu::Etat();
    auto *vue = ctl<PictureBox>(u"Picture1");
    QWidget *panneau1 = control(u"SSPanel1");
    QWidget *panneau2 = control(u"SSPanel2");
    Forms::setText(control(u"Label5"), QString::number(m_image.width()));
    Forms::setText(control(u"Label3"), QString::number(m_image.height()));
    const int bord = vue->frameWidth();
    // The frame width is read from the viewport itself, so that a picture that fits gets an inside
    // of exactly its own size.
    m_dispo = Imavu::CalculeDisposition(m_image.size(), size(), panneau1->size(), bord);
    vue->setGeometry(m_dispo.vue);
    // Must follow the viewport's new geometry: contentsRect() depends on it, and tailleVue() then
    // gives Defilement the size of this inner widget.
    m_interieur->setGeometry(vue->contentsRect());
    panneau1->move(m_dispo.panneau1);
    panneau2->move(m_dispo.panneau2);
    v.ImageDefilante = m_dispo.ImageDefilante;
    // A picture that is wholly visible does not scroll, so the help lines about moving and
    // recentring it are hidden.
    if (!v.ImageDefilante) {
        Forms::setVisible(control(u"Label6"), false);
        Forms::setVisible(control(u"Label7"), false);
    }
    // Each black shape has the size of its panel and is shifted by 5 pixels, which leaves an edge
    // showing to the right and below like a shadow.
    control(u"Shape1")->setGeometry(panneau1->geometry().translated(5, 5));
    control(u"Shape2")->setGeometry(panneau2->geometry().translated(5, 5));
}

QPoint Img1::decalage() const
{
    // No separate field holds the offset: the position of Picture2 inside m_interieur is the
    // offset, zero or negative, as Defilement expects it.
    return control(u"Picture2")->pos();
}

QSize Img1::tailleVue() const
{
    return m_interieur->size();
}

QSize Img1::tailleLoupe() const
{
    // The frame is left out, so an image of this size fills Picture3's inside exactly.
    return ctl<PictureBox>(u"Picture3")->contentsRect().size();
}

void Img1::PlaceImage(QPoint d)
{
    control(u"Picture2")->move(d);
}

// Switches between the two modes. Automatic zoom hands the factor to UpDown1 and the popup menu
// and shows the magnifier cursor; manual zoom hands it to the two buttons and starts again at
// factor 1.
void Img1::Check1_Click()
{
    Imavu::Valeurs &v = Imavu::Etat();
    auto *image2 = control(u"Picture2");
    if (ctl<QCheckBox>(u"Check1")->isChecked()) {
        Forms::setEnabled(control(u"PicButtn1"), false);
        Forms::setEnabled(control(u"PicButtn2"), false);
        v.ZoomAuto = true;
        Forms::setEnabled(control(u"UpDown1"), true);
        image2->setCursor(Imavu::Dessins::Loupe());
        Forms::setText(control(u"Label1"), QStringLiteral("clic droit sur l'image = choix zoom"));
        Forms::setText(control(u"Label7"), QStringLiteral("Déplacement souris = déplacement zoom"));
        Forms::setText(control(u"Label6"), QStringLiteral("un clic sur l'écran = recentrage de l'image"));
        // In automatic mode this line speaks of moving the zoom, which works for a picture that
        // fits too, so it is shown again even if AjusteImage hid it. The recentring line depends
        // on scrolling.
        Forms::setVisible(control(u"Label7"), true);
        Forms::setVisible(control(u"Label6"), v.ImageDefilante);
    } else {
        v.ZoomAuto = false;
        Forms::setEnabled(control(u"PicButtn1"), true);
        Forms::setEnabled(control(u"PicButtn2"), true);
        Forms::setEnabled(control(u"UpDown1"), false);
        image2->unsetCursor();
        v.FacteurZoom = 1;
        Forms::setText(control(u"Label9"), QStringLiteral("1"));
        // Called once FacteurZoom is back to 1, since it reads the factor from there to choose the
        // checked item.
        MajZoomMnu();
        Forms::setText(control(u"Label1"), QStringLiteral("un clic sur l'image = début sélection pour zoom"));
        if (!v.ImageDefilante) {
            Forms::setVisible(control(u"Label6"), false);
            Forms::setVisible(control(u"Label7"), false);
        }
        Forms::setText(control(u"Label7"), QStringLiteral("Déplacement souris = déplacement image"));
        Forms::setText(control(u"Label6"), QStringLiteral("un clic sur l'écran = recentrage de l'image"));
    }
}

void Img1::ZoomManuel(bool manuel)
{
    // Goes through the check box rather than changing the mode directly, so box, shared state and
    // controls stay in step. If the box already has that state no signal comes and nothing
    // changes.
    ctl<QCheckBox>(u"Check1")->setChecked(!manuel);
}

void Img1::UpDown1_Change()
{
    const int valeur = ctl<QSpinBox>(u"UpDown1")->value();
    Imavu::Etat().FacteurZoom = valeur;
    Forms::setText(control(u"Label9"), QString::number(valeur));
    MajZoomMnu();
}

void Img1::MajZoomMnu()
{
    // Items 0 to 4 stand for factors 1 to 5. Clearing the five first leaves a single one checked,
    // whichever was checked before: factor 3 checks item 2.
    for (int i = 0; i < 5; ++i)
        m_menus.z2(i)->setChecked(false);
    if (QAction *a = m_menus.z2(Imavu::Etat().FacteurZoom - 1))
        a->setChecked(true);
}

void Img1::z2_Click(int index)
{
    if (index == 7) {
        ZoomManuel(true);
        return;
    }
    // Stops the separator, 6, and index 5, which has no item, before the index is used to reach an
    // action.
    if (index < 0 || index > 4)
        return;
    Imavu::Valeurs &v = Imavu::Etat();
    if (QAction *a = m_menus.z2(v.FacteurZoom - 1))
        a->setChecked(false);
    m_menus.z2(index)->setChecked(true);
    v.FacteurZoom = index + 1;
    Forms::setText(control(u"Label9"), QString::number(v.FacteurZoom));
}

void Img1::Form_Click()
{
    // Offset (0, 0) brings the picture's top left corner back into the top left of the viewport.
    PlaceImage({0, 0});
}

void Img1::mousePressEvent(QMouseEvent *e)
{
    Form::mousePressEvent(e);
    Form_Click();
}

// Handles presses, releases and moves of the picture and the magnifier here, with coordinates
// relative to the watched widget. On Picture2 these are picture pixels whatever the scroll offset,
// because the widget itself is what moves.
bool Img1::eventFilter(QObject *watched, QEvent *e)
{
    const bool image2 = watched == control(u"Picture2");
    const bool loupe = watched == control(u"Picture3");
    if (image2 || loupe) {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease
            || e->type() == QEvent::MouseMove) {
            auto *m = static_cast<QMouseEvent *>(e);
            const QPoint p = m->position().toPoint();
            if (loupe) {
                if (e->type() == QEvent::MouseButtonPress)
                    Picture3_MouseDown(m->button(), p);
            } else if (e->type() == QEvent::MouseButtonPress) {
                Picture2_MouseDown(m->button(), p);
            } else if (e->type() == QEvent::MouseMove) {
                Picture2_MouseMove(p);
            } else {
                Picture2_MouseUp(m->button(), p);
            }
            // Stopping the event matters: a press passed on to the window would reach
            // mousePressEvent, and Form_Click would send the picture back to its origin.
            return true;
        }
    }
    return Form::eventFilter(watched, e);
}

void Img1::Picture2_MouseDown(Qt::MouseButton bouton, QPoint p)
{
    Imavu::Valeurs &v = Imavu::Etat();
    QWidget *image2 = control(u"Picture2");
    // In automatic mode a press with any button opens the factor menu, and no selection can begin.
    if (v.ZoomAuto) {
        m_menus.Mnu.popup(image2->mapToGlobal(p));
        return;
    }
    if (bouton != Qt::LeftButton) {
        m_menus.zoomanuel.popup(image2->mapToGlobal(p));
        return;
    }
    // The selection stays closed while its corners are being set and opens again at the end. Both
    // corners start at the pressed point, so the selection is empty until the release.
    v.SelEnCours = false;
    image2->setCursor(Qt::CrossCursor);
    v.SelX1 = p.x();
    v.SelY1 = p.y();
    v.DernierX = v.DernierY = 0;
    v.SelX2 = v.SelX1;
    v.SelY2 = v.SelY1;
    v.SelEnCours = true;
    m_bande->update();
}

void Img1::Picture2_MouseMove(QPoint p)
{
    Imavu::Valeurs &v = Imavu::Etat();
    if (v.ImageDefilante) {
        // The offset has to be read before the picture moves, because p was measured against that
        // position; Defilement combines the two to find the pointer's place in the viewport.
        const QPoint d = decalage();
        const QSize vue = tailleVue();
        PlaceImage({Imavu::Defilement(m_image.width(), vue.width(), p.x(), d.x()),
                    Imavu::Defilement(m_image.height(), vue.height(), p.y(), d.y())});
    }
    // The start of the drag is kept in picture pixels, so it stays on the same detail while the
    // picture scrolls under the pointer. During a drag p may leave the picture; the end is brought
    // back inside on release.
    if (!v.ZoomAuto && v.SelEnCours) {
        v.DernierX = p.x();
        v.DernierY = p.y();
        m_bande->update();
    } else if (v.ZoomAuto) {
        Loupe(p);
    }
}

void Img1::Picture2_MouseUp(Qt::MouseButton bouton, QPoint p)
{
    Imavu::Valeurs &v = Imavu::Etat();
    // Ignores releases that end no selection, such as that of a right button or one that follows a
    // press made in automatic mode.
    if (v.ZoomAuto || bouton != Qt::LeftButton || !v.SelEnCours)
        return;
    // Cleared before the repaint, so that the band finds no selection in progress and disappears.
    v.SelEnCours = false;
    m_bande->update();
    const QRect sel = Imavu::Selection({v.SelX1, v.SelY1}, p, m_image.size());
    v.SelX1 = sel.left();
    v.SelY1 = sel.top();
    // The far corner is stored exclusive, as left + width, because selection() finds the width by
    // subtraction. A drag from (50, 40) to (20, 10) stores 20, 10, 50, 40, which is 30 by 30.
    v.SelX2 = sel.left() + sel.width();
    v.SelY2 = sel.top() + sel.height();
    // Set before MontreLoupe, which reads the factor: a new selection is first shown at its real
    // size.
    v.FacteurZoom = 1;
    v.SelFaite = true;
    MontreLoupe();
    Forms::setText(control(u"Label9"), QStringLiteral("1"));
    control(u"Picture2")->unsetCursor();
    Forms::setEnabled(control(u"PicButtn1"), true);
    Forms::setEnabled(control(u"PicButtn2"), true);
    control(u"PicButtn1")->setFocus();
}

void Img1::Picture3_MouseDown(Qt::MouseButton bouton, QPoint p)
{
    if (bouton == Qt::RightButton)
        m_menus.sauve.popup(control(u"Picture3")->mapToGlobal(p));
}

// Draws the surroundings of the pointer at the current factor. At factor 2, an inside of 225x129
// asks for 112x64 picture pixels and fills 224x128; the integer division leaves the last column
// and row in the background colour.
void Img1::Loupe(QPoint p)
{
    const Imavu::Valeurs &v = Imavu::Etat();
    const QSize taille = tailleLoupe();
    const QRect source = Imavu::SourceLoupe(taille, v.FacteurZoom, p, m_image.size());
    QImage loupe(taille, QImage::Format_RGB32);
    loupe.fill(palette().color(QPalette::Window));
    // A picture smaller than the part asked shows what it has, at the same scale.
    const QRect partie = source.intersected(m_image.rect());
    // A picture 60 pixels wide at factor 2 fills 120 pixels and the rest keeps the window colour.
    // Stretching it to the whole magnifier would show a false factor.
    if (!partie.isEmpty()) {
        const double z = v.FacteurZoom;
        const QRectF cible((partie.x() - source.x()) * z, (partie.y() - source.y()) * z, partie.width() * z,
                           partie.height() * z);
        QPainter g(&loupe);
        g.drawImage(cible, m_image, partie);
    }
    // Kept as well as shown, because SaveImage writes this image in automatic mode.
    m_loupe = loupe;
    ctl<PictureBox>(u"Picture3")->setPicture(QPixmap::fromImage(m_loupe));
}

void Img1::EffaceLoupe()
{
    // A new image holds undefined pixels until it is filled. The screen does not change here;
    // MontreLoupe shows the result.
    m_loupe = QImage(tailleLoupe(), QImage::Format_RGB32);
    m_loupe.fill(Qt::white);
}

void Img1::MontreLoupe()
{
    const Imavu::Valeurs &v = Imavu::Etat();
    EffaceLoupe();
    const QRect sel = v.selection().intersected(m_image.rect());
    // The painter lives inside this block so that it has finished with m_loupe before the image is
    // converted for display.
    if (!sel.isEmpty()) {
        QPainter g(&m_loupe);
        const int f = v.FacteurZoom;
        // Drawn from the selection's top left corner and clipped by the magnifier: 100x50 at
        // factor 3 makes 300x150, of which a 225x129 inside shows the upper left part. Saving uses
        // Agrandissement, which holds the whole.
        g.drawImage(QRect(0, 0, sel.width() * f, sel.height() * f), m_image, sel);
    }
    ctl<PictureBox>(u"Picture3")->setPicture(QPixmap::fromImage(m_loupe));
}

void Img1::PicButtn1_Click()
{
    Imavu::Valeurs &v = Imavu::Etat();
    v.FacteurZoom = Imavu::ZoomPlus(v.FacteurZoom);
    // Redrawn after the factor is updated, since MontreLoupe reads it from the shared state. At
    // the highest factor the click changes nothing.
    MontreLoupe();
    Forms::setText(control(u"Label9"), QString::number(v.FacteurZoom));
    MajZoomMnu();
}

void Img1::PicButtn2_Click()
{
    Imavu::Valeurs &v = Imavu::Etat();
    v.FacteurZoom = Imavu::ZoomMoins(v.FacteurZoom);
    MontreLoupe();
    Forms::setText(control(u"Label9"), QString::number(v.FacteurZoom));
    MajZoomMnu();
}

// Saves what the current mode offers. Automatic mode writes the magnifier image as last drawn,
// whichever item was chosen; manual mode rebuilds the selection from the picture, at the current
// factor for item 0 and at real size for item 2.
void Img1::SaveImage(int index)
{
    const Imavu::Valeurs &v = Imavu::Etat();
    QImage aSauver;
    if (v.ZoomAuto) {
        aSauver = m_loupe;
    } else {
        const int f = index == 2 ? 1 : v.FacteurZoom;
        aSauver = Imavu::Agrandissement(m_image, v.selection(), f);
    }
    // Agrandissement gives a null image for more than one reason, so the state is looked at again
    // to tell the user which applies: an empty selection first, then a result that is too large.
    if (aSauver.isNull()) {
        QString raison;
        if (v.ZoomAuto)
            raison = QStringLiteral("Le zoom est vide : déplacez la souris sur l'image d'abord.");
        else if (v.selection().intersected(m_image.rect()).isEmpty())
            raison = QStringLiteral("Sélectionnez d'abord une partie de l'image.");
        else
            raison = QStringLiteral("L'image agrandie dépasserait 32767 pixels : choisissez un zoom plus petit "
                                    "ou une sélection plus petite.");
        MsgBox(raison, vbOKOnly + vbInformation, Imavu::TitreImavu, this);
        return;
    }
    const QString propose = index == 0 ? QStringLiteral("Vidéothèque zoom.bmp") : QStringLiteral("Vidéothèque selection.bmp");
    QString chemin = Dialogues::ChoisirFichierEnregistrer(QStringLiteral("Enregistrer sous"),
                                               QStringLiteral("Images (*.bmp)|*.bmp|Images PNG (*.png)|*.png"),
                                               QDir(Systeme::DossierDocuments()).filePath(propose), this);
    if (chemin.isEmpty())
        return;
    // The suffix is completed before the existence test, so that the question concerns the file
    // that will be written: "zoom" becomes "zoom.bmp".
    if (QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".bmp");
    // The second button, No, is the default, so pressing Enter without reading does not replace
    // the file.
    if (QFileInfo::exists(chemin)
        && MsgBox(QStringLiteral("Le fichier '") + QFileInfo(chemin).fileName()
                      + QStringLiteral("' existe déjà.\nVoulez-vous le remplacer ?"),
                  vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("Enregistrer sous"), this)
               != Dialogues::vbYes)
        return;
    const QByteArray format = QFileInfo(chemin).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0
                                  ? QByteArrayLiteral("png")
                                  : QByteArrayLiteral("bmp");
    // The format is given explicitly from the suffix test above: PNG for "png" in any letter case,
    // BMP otherwise.
    QImageWriter ecrivain(chemin, format);
    if (!ecrivain.write(aSauver.convertToFormat(QImage::Format_RGB888)))
        MsgBox(QStringLiteral("Impossible d'enregistrer l'image '") + chemin + QStringLiteral("' :\n")
                   + ecrivain.errorString(),
               vbOKOnly + vbCritical, Imavu::TitreImavu, this);
}

// Puts both buttons and the text box into edit mode or back. The captions set here also tell
// Command3_Click and Command4_Click which role their button has, so captions and m_edition have to
// change together.
void Img1::EtatBoutons(bool edition)
{
    m_edition = edition;
    auto *b3 = ctl<PictureButton>(u"Command3");
    auto *b4 = ctl<PictureButton>(u"Command4");
    auto *texte = ctl<QLineEdit>(u"Text1");
    if (edition) {
        b4->setText(Valider);
        b4->setPicture(Imavu::Dessins::Valider());
        // Validation stays disabled until Text1_Change reports a change, so an untouched name
        // cannot be submitted.
        Forms::setEnabled(b4, false);
        b3->setText(Annuler);
        b3->setPicture(Imavu::Dessins::Annuler());
        // Enabled before setFocus, because a disabled widget does not take the focus.
        Forms::setEnabled(texte, true);
        texte->selectAll();
        texte->setFocus();
    } else {
        Forms::setEnabled(texte, false);
        b3->setText(Renommer);
        b3->setPicture(Imavu::Dessins::Renommer());
        b4->setText(Fermer);
        b4->setPicture(Imavu::Dessins::Fermer());
        // Cancelling before any typing finds this button still disabled; without this line the
        // window could not be closed with it.
        Forms::setEnabled(b4, true);
    }
}

void Img1::Text1_Change()
{
    // textChanged also comes when code fills the box, as Form_Load does, so the test limits the
    // effect to edit mode.
    if (m_edition)
        Forms::setEnabled(control(u"Command4"), true);
}

void Img1::Command3_Click()
{
    if (text(control(u"Command3")).trimmed() == Renommer.trimmed()) {
        // A shared picture is refused here, before the user has typed anything.
        if (Imavu::ImagePartagee(Imavu::Etat().NomActuel)) {
            MsgBox(Imavu::MessageImagePartagee, vbOKOnly + vbInformation, Imavu::TitreImavu, this);
            return;
        }
        EtatBoutons(true);
        return;
    }
    // Cancel: the name shown again, nothing renamed.
    const QSignalBlocker calme(control(u"Text1"));
    // Signals are blocked until the function ends, so putting the old name back does not run
    // Text1_Change.
    Forms::setText(control(u"Text1"), Imavu::Etat().NomActuel);
    EtatBoutons(false);
}

// Closes the window, or in edit mode checks the typed name and renames the file. A refusal by a
// verdict or a failed rename leaves edit mode on with the focus in the box, so the user can
// correct the name and try again.
void Img1::Command4_Click()
{
    if (text(control(u"Command4")).trimmed() == Fermer.trimmed()) {
        unload();
        return;
    }
    Imavu::Valeurs &v = Imavu::Etat();
    auto *texte = ctl<QLineEdit>(u"Text1");
    const Imavu::Candidat c = Imavu::VerifieNouveauNom(texte->text(), v.ExtensionImage, v.dossier);
    const auto resteEnEdition = [texte] { texte->setFocus(); };
    switch (c.verdict) {
    case Imavu::Verdict::PasUnNomSimple:
        MsgBox(QStringLiteral("Le nouveau nom doit être un simple nom de fichier, sans dossier."),
               vbOKOnly + vbInformation, Imavu::TitreImavu, this);
        resteEnEdition();
        return;
    case Imavu::Verdict::Extension:
        // Shows the name as it was actually checked, trimmed and perhaps completed, so that the
        // message matches what is in the box.
        if (texte->text().trimmed() != c.nom)
            texte->setText(c.nom);
        MsgBox(QStringLiteral("Vérifiez l'extension du fichier !!!"), vbOKOnly + vbInformation,
               QStringLiteral("Extension : ") + v.ExtensionImage, this);
        resteEnEdition();
        return;
    // Submitting the current name again also ends here, because the file itself is found in the
    // folder; so does a change of letter case alone.
    case Imavu::Verdict::Existe:
        if (texte->text().trimmed() != c.nom)
            texte->setText(c.nom);
        MsgBox(QStringLiteral("Ce fichier existe déjà !!!"), vbOKOnly + vbInformation, c.nom, this);
        resteEnEdition();
        return;
    case Imavu::Verdict::Reserve:
        MsgBox(QStringLiteral("Le nom « %1 » est réservé aux images que le programme montre pour les films sans image.")
                   .arg(c.nom),
               vbOKOnly + vbInformation, Imavu::TitreImavu, this);
        resteEnEdition();
        return;
    case Imavu::Verdict::Accepte:
        break;
    }
    if (texte->text() != c.nom)
        texte->setText(c.nom);
    const QDir dossier(v.dossier);
    // Finds the spelling used on disk, which may differ from NomActuel in letter case; a file
    // system that tells case apart needs the exact one for the rename.
    const QString actuel = Imavu::EntreeSansCasse(v.dossier, v.NomActuel);
    if (Imavu::ImagePartagee(actuel)) {
        MsgBox(Imavu::MessageImagePartagee, vbOKOnly + vbInformation, Imavu::TitreImavu, this);
        return;
    }
    // An empty result means the file is no longer in the folder. QFile::rename does not overwrite:
    // it also fails if the new name has been taken since the check.
    if (actuel.isEmpty() || !QFile::rename(dossier.filePath(actuel), dossier.filePath(c.nom))) {
        MsgBox(QStringLiteral("Impossible de renommer le fichier '") + v.NomActuel + QStringLiteral("' en '") + c.nom
                   + QStringLiteral("'."),
               vbOKOnly + vbCritical, Imavu::TitreImavu, this);
        resteEnEdition();
        return;
    }
    // Shown before NomActuel is replaced, since the message quotes the old name.
    MsgBox(QStringLiteral("Fichier '") + v.NomActuel + QStringLiteral("' renommé en '") + c.nom + QLatin1Char('\''),
           vbOKOnly + vbInformation, c.nom, this);
    v.nouveauNom = c.nom;
    // Command3_Click restores this name on a later cancel, and the next rename starts from it.
    v.NomActuel = c.nom;
    EtatBoutons(false);
}
