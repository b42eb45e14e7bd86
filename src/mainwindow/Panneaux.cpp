/*
 * Shows notices that slide up above the main window's status bar and stack on one another, plus a
 * separate box naming who has the base open. Branche must run first: it creates the parts and ties
 * clicks, focus losses and timers to Ferme and Tic. AfficheSelonDrapeaux then reads the global
 * flags; for a raised one it calls a function that parks the panel below the window (commence),
 * fills it and starts its timer (demarre). From there Tic moves the panel, step by step through
 * PasGlissement, until it rests on whatever is below it. The state lives in the global flags, the
 * timers and two properties kept on each panel.
 */
#include "Panneaux.h"

#include "Ctl.h"
#include "Dessin.h"
#include "Dialogues.h"
#include "EnLigne.h"
#include "Fenetres.h"
#include "Form.h"
#include "Forms.h"
#include "Ldb.h"
#include "LockFile.h"
#include "Remplissage.h"
#include "Reglages.h"
#include "Telechargement.h"
#include "ServicesWeb.h"
#include "Timer.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

#include <cmath>

using namespace Videotheque;

namespace Panneaux {

namespace {

// Width of a panel in twips, like the other form coordinates here; centring and the right-hand
// pictures are computed from it.
constexpr int W = Largeur;
constexpr QRgb JauneClair = qRgb(255, 255, 192);
constexpr QRgb Jaune = qRgb(255, 255, 128);
constexpr QRgb Marron = qRgb(128, 0, 0);
constexpr QRgb RougeFonce = qRgb(192, 0, 0);
constexpr QRgb Rouge = qRgb(255, 0, 0);
constexpr QRgb Marine = qRgb(0, 0, 128);
constexpr QRgb Bleu = qRgb(0, 0, 192);
constexpr const char *Police = "MS Sans Serif";
// Labels of this style have width 0 in the table below: their real width comes from adjustSize
// once the text is set, so a layout that reads a width has to come after that.
constexpr unsigned Auto = Forms::Style::Transparent | Forms::Style::AutoSize;
constexpr unsigned Fixe = Forms::Style::Transparent;

// The parts of the five panels (the panels themselves are in the window's table).
const Forms::ControlSpec Parties[] = {
    // New films on the web site
    {Forms::Kind::Label, "Label25", -1, 0, 0, W, 315, "Message", {Police, 9.75, true}, {.fore = Marron, .back = Jaune, .align = Forms::Align::Center, .container = "SSWeb"}},
    {Forms::Kind::Image, "Image22", 0, 60, 335, 480, 480, nullptr, {}, {.container = "SSWeb", .style = Forms::Style::Stretch}},
    {Forms::Kind::Image, "Image22", 1, W - 630, 335, 480, 480, nullptr, {}, {.container = "SSWeb", .style = Forms::Style::Stretch}},
    {Forms::Kind::Label, "Label18", -1, 555, 390, 2520, 240, "Cinaria Web", {Police, 8.25, true}, {.fore = RougeFonce, .align = Forms::Align::Center, .container = "SSWeb", .style = Fixe}},
    {Forms::Kind::Label, "Label19", -1, 0, 630, W, 240, nullptr, {Police, 8.25}, {.fore = Marine, .align = Forms::Align::Center, .container = "SSWeb", .style = Fixe}},
    {Forms::Kind::Label, "Label21", -1, 600, 1020, 0, 195, nullptr, {Police, 8.25, true}, {.fore = Rouge, .container = "SSWeb", .style = Auto}},
    {Forms::Kind::Label, "Label20", -1, 900, 1020, 0, 195, " nouveaux films disponibles", {Police, 8.25}, {.container = "SSWeb", .style = Auto}},
    {Forms::Kind::Label, "Label22", 0, 300, 1485, 0, 195, "Nb de films total :", {Police, 8.25}, {.align = Forms::Align::Right, .container = "SSWeb", .style = Auto}},
    {Forms::Kind::Label, "Label23", -1, 1840, 1485, 0, 195, nullptr, {Police, 8.25, true}, {.fore = Marine, .container = "SSWeb", .style = Auto}},
    {Forms::Kind::Label, "Label22", 1, 300, 1785, 0, 195, "Dernière mise à  jour :", {Police, 8.25}, {.align = Forms::Align::Right, .container = "SSWeb", .style = Auto}},
    {Forms::Kind::Label, "Label24", -1, 1840, 1785, 0, 195, nullptr, {Police, 8.25, true}, {.fore = Marine, .container = "SSWeb", .style = Auto}},
    // Change of base
    {Forms::Kind::Label, "LabelChangeBase", -1, 0, 0, W, 315, "Message", {Police, 9.75, true}, {.fore = Marron, .back = Jaune, .align = Forms::Align::Center, .container = "SSChangeBase"}},
    {Forms::Kind::Image, "Image22", 3, 60, 335, 480, 480, nullptr, {}, {.container = "SSChangeBase", .style = Forms::Style::Stretch}},
    {Forms::Kind::Image, "Image22", 2, W - 630, 335, 480, 480, nullptr, {}, {.container = "SSChangeBase", .style = Forms::Style::Stretch}},
    {Forms::Kind::Label, "Label33", -1, 555, 390, 2520, 240, "Changement de base", {Police, 8.25, true}, {.fore = RougeFonce, .align = Forms::Align::Center, .container = "SSChangeBase", .style = Fixe}},
    {Forms::Kind::Label, "Label29", 0, 300, 945, 0, 195, "Nouvelle base active :", {Police, 8.25}, {.align = Forms::Align::Right, .container = "SSChangeBase", .style = Auto}},
    {Forms::Kind::Label, "Label28", 0, 1840, 945, 0, 195, nullptr, {Police, 8.25, true}, {.fore = Marine, .container = "SSChangeBase", .style = Auto}},
    {Forms::Kind::Label, "Label29", 1, 300, 1200, 0, 195, "Nb de films :", {Police, 8.25}, {.align = Forms::Align::Right, .container = "SSChangeBase", .style = Auto}},
    {Forms::Kind::Label, "Label28", 1, 1840, 1200, 0, 195, nullptr, {Police, 8.25, true}, {.fore = Marine, .container = "SSChangeBase", .style = Auto}},
    {Forms::Kind::Label, "Label29", 2, 300, 1455, 0, 195, "Dernière sauvegarde :", {Police, 8.25}, {.align = Forms::Align::Right, .container = "SSChangeBase", .style = Auto}},
    {Forms::Kind::Label, "Label28", 2, 1840, 1455, 0, 195, nullptr, {Police, 8.25, true}, {.fore = Marine, .container = "SSChangeBase", .style = Auto}},
    // Backups
    {Forms::Kind::Label, "Label30", -1, 0, -15, 3615, 315, "Message", {Police, 9.75, true}, {.fore = Marron, .back = Jaune, .align = Forms::Align::Center, .container = "SSSave"}},
    {Forms::Kind::Image, "Image22", 5, 60, 320, 480, 480, nullptr, {}, {.container = "SSSave", .style = Forms::Style::Stretch}},
    {Forms::Kind::Image, "Image22", 4, W - 630, 320, 480, 480, nullptr, {}, {.container = "SSSave", .style = Forms::Style::Stretch}},
    {Forms::Kind::Label, "Label26", -1, 555, 390, 2520, 240, "Sauvegardes des bases", {Police, 8.25, true}, {.fore = RougeFonce, .align = Forms::Align::Center, .container = "SSSave", .style = Fixe}},
    {Forms::Kind::Image, "Image23", -1, 30, 780, 480, 480, nullptr, {}, {.container = "SSSave", .style = Forms::Style::Stretch}},
    {Forms::Kind::Label, "Label29", 3, 600, 780, 0, 195, nullptr, {Police, 8.25}, {.align = Forms::Align::Right, .container = "SSSave", .style = Auto}},
    {Forms::Kind::Label, "Label28", 3, 1200, 780, 0, 195, nullptr, {Police, 8.25, true}, {.fore = Marine, .container = "SSSave", .style = Auto}},
    {Forms::Kind::Label, "Label28", 4, 1800, 780, 0, 195, nullptr, {Police, 8.25}, {.container = "SSSave", .style = Auto}},
    {Forms::Kind::Label, "Label31", -1, 600, 1030, 0, 195, nullptr, {Police, 8.25, true}, {.fore = Bleu, .align = Forms::Align::Center, .container = "SSSave", .style = Auto}},
    {Forms::Kind::Label, "Label28", 5, 600, 1280, 0, 195, nullptr, {Police, 8.25}, {.align = Forms::Align::Center, .container = "SSSave", .style = Auto}},
    // Optimisation
    {Forms::Kind::Label, "Label35", -1, 15, -15, 3615, 315, "Message", {Police, 9.75, true}, {.fore = Marron, .back = Jaune, .align = Forms::Align::Center, .container = "SSRegen"}},
    {Forms::Kind::Image, "Image22", 7, 60, 320, 480, 480, nullptr, {}, {.container = "SSRegen", .style = Forms::Style::Stretch}},
    {Forms::Kind::Image, "Image22", 6, W - 630, 320, 480, 480, nullptr, {}, {.container = "SSRegen", .style = Forms::Style::Stretch}},
    {Forms::Kind::Label, "Label36", -1, 555, 390, 2520, 240, "Optimisation de la base", {Police, 8.25, true}, {.fore = RougeFonce, .align = Forms::Align::Center, .container = "SSRegen", .style = Fixe}},
    {Forms::Kind::Image, "Image27", -1, 30, 780, 480, 480, nullptr, {}, {.container = "SSRegen", .style = Forms::Style::Stretch}},
    {Forms::Kind::Label, "Label29", 4, 600, 780, 0, 195, "La base de données", {Police, 8.25}, {.container = "SSRegen", .style = Auto}},
    {Forms::Kind::Label, "Label34", -1, 600, 1030, 0, 195, nullptr, {Police, 8.25, true}, {.fore = Bleu, .container = "SSRegen", .style = Auto}},
    {Forms::Kind::Label, "Label28", 6, 600, 1280, 0, 195, "a été optimisée", {Police, 8.25}, {.container = "SSRegen", .style = Auto}},
    // Users of the base
    {Forms::Kind::Label, "Label40", -1, 0, 0, 3615, 315, "Base de données", {Police, 9.75, true}, {.fore = RougeFonce, .back = Jaune, .align = Forms::Align::Center, .container = "SSBDDUsers"}},
    {Forms::Kind::Image, "Image29", -1, 3360, 30, 240, 240, nullptr, {}, {.container = "SSBDDUsers", .tooltip = "Fermer le postit"}},
    {Forms::Kind::Image, "Image22", 8, 60, 335, 480, 480, nullptr, {}, {.container = "SSBDDUsers", .style = Forms::Style::Stretch}},
    {Forms::Kind::Image, "Image22", 9, W - 630, 335, 480, 480, nullptr, {}, {.container = "SSBDDUsers", .style = Forms::Style::Stretch}},
    {Forms::Kind::Label, "Label29", 5, 600, 480, 0, 195, "La base ", {Police, 8.25}, {.container = "SSBDDUsers", .style = Auto}},
    {Forms::Kind::Label, "Label38", -1, 1200, 480, 0, 195, "Changement de base", {Police, 8.25, true}, {.fore = Rouge, .container = "SSBDDUsers", .style = Auto}},
    {Forms::Kind::Label, "Label29", 6, 600, 705, 0, 195, "est actuellement ouverte par ", {Police, 8.25}, {.container = "SSBDDUsers", .style = Auto}},
    {Forms::Kind::Label, "Label28", 9, 600, 1080, 0, 195, nullptr, {Police, 8.25, true}, {.fore = Bleu, .container = "SSBDDUsers", .style = Auto}},
    {Forms::Kind::Label, "Label28", 8, 600, 1325, 0, 195, nullptr, {Police, 8.25, true}, {.fore = Bleu, .container = "SSBDDUsers", .style = Auto}},
    {Forms::Kind::Label, "Label28", 7, 600, 1570, 0, 195, nullptr, {Police, 8.25, true}, {.fore = Bleu, .container = "SSBDDUsers", .style = Auto}},
    // The slide timers the window's table does not already hold
    {Forms::Kind::Timer, "Timer2", -1, 0, 0, 0, 0, nullptr, {}, {.enabled = false, .interval = 100}},
    {Forms::Kind::Timer, "Timer4", -1, 0, 0, 0, 0, nullptr, {}, {.enabled = false, .interval = 100}},
    {Forms::Kind::Timer, "Timer5", -1, 0, 0, 0, 0, nullptr, {}, {.enabled = false, .interval = 100}},
};

// Fixed data of one sliding notice: the panel, the timer that moves it and its dimensions. Sizes
// are in twips.
struct Definition
{
    const char *panneau;
    const char *minuterie;
    // Twips climbed at each tick while rising; the descent that follows uses a fixed step of 20
    // instead, see PasGlissement.
    double montee;
    int icone; // title picture
    // Branche and commence both give the panel this height, and it decides where the next notice
    // rests: a 2160 panel on a bar at 8000 has its top at 5840, which becomes the floor of the one
    // above.
    int hauteur;
    // The two pictures differ per panel because Image22 is one control array shared by all of
    // them; indexes 8 and 9 belong to the box of users.
    int iconeGauche, iconeDroite; // members of Image22
};
// Read by position with the value of Avis, so the rows must stay in the order of that enumeration.
// The same order is the stacking order, from the status bar upwards.
constexpr Definition Definitions[] = {
    {"SSWeb", "Timer3", 180, 5, 2160, 0, 1},
    {"SSChangeBase", "Timer4", 200, 10, 1815, 3, 2},
    {"SSSave", "Timer5", 200, 9, 1635, 5, 4},
    {"SSRegen", "Timer2", 200, 12, 1635, 7, 6},
};

const Definition &def(Avis a)
{
    return Definitions[int(a)];
}

// Gives the global flag behind a notice by reference, so that Tic and Ferme can lower it by
// assigning to the result. Regeneration leaves the switch and takes the final return, which leaves
// no path without a value.
bool &drapeau(Avis a)
{
    switch (a) {
    case Avis::Web:
        return NouveauxFilmsWeb;
    case Avis::ChangeBase:
        return BaseChangee;
    case Avis::Sauvegardes:
        return SauvegardeFaite;
    case Avis::Regeneration:
        break;
    }
    return ConseilRegen;
}

QPixmap ImageCoche()
{
    return Dessine(32, 32, [&](QPainter &g) {
        QPainterPath trait;
        trait.moveTo(5, 17);
        trait.lineTo(13, 26);
        trait.lineTo(28, 6);
        g.setPen(QPen(QColor(20, 150, 40), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.drawPath(trait);
    });
}

QPixmap ImageFermer()
{
    return Dessine(16, 16, [&](QPainter &g) {
        g.setBrush(QColor(200, 40, 40));
        g.setPen(QColor(140, 20, 20));
        // Starting at 0.5 with a side of 15 keeps the one-pixel border, half of which lies outside
        // the rectangle, within the 16-pixel picture.
        g.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        g.setPen(QPen(Qt::white, 2));
        g.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
        g.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
    });
}

QLabel *etiquette(Forms::Form &f, const char *nom, int index = -1)
{
    return f.ctl<QLabel>(nom, index);
}

// A self-sizing label's text, its width following at once.
QLabel *ecrit(Forms::Form &f, const char *nom, int index, const QString &texte)
{
    QLabel *l = etiquette(f, nom, index);
    l->setText(texte);
    l->adjustSize();
    return l;
}

int largeur(const QWidget *w)
{
    return Forms::width(w);
}

// Does nothing when the lookup yields no picture box, unlike ecrit, which needs its label to
// exist.
void image(Forms::Form &f, const char *nom, int index, const QPixmap &p)
{
    if (auto *i = f.ctl<Forms::PictureBox>(nom, index))
        i->setPicture(p);
}

// The slide works in whole twips kept apart from the pixels, so that 20-twip steps add up.
constexpr const char *ProprieteHaut = "cv_haut_twips";
constexpr const char *ProprietePose = "cv_pose"; // the panel has reached its place

// Top of a panel in twips as last set by placeHaut. Until placeHaut has run once the property is
// missing, and the widget's own position is used.
double haut(const QWidget *w)
{
    const QVariant v = w->property(ProprieteHaut);
    return v.isValid() ? v.toDouble() : double(Forms::top(w));
}

// Keeps the exact value in the property and gives the widget a rounded one. The slide has to be
// read back through haut: the widget's own top would bring pixel rounding into every step. Moving
// a notice by any other means leaves the property stale.
void placeHaut(QWidget *w, double h)
{
    w->setProperty(ProprieteHaut, h);
    Forms::setTop(w, int(std::lround(h)));
}

// A click on these parts must not reach the panel below them.
class Muet : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Returning true ends the event here: the child does not see it, and it does not travel up
        // to the parent, whose click would close the box. Other events go through.
        return e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease
               || e->type() == QEvent::MouseButtonDblClick;
    }
};

// The notice closes when it loses the focus, as when it is clicked.
class PerteFocus : public QObject
{
public:
    // Meant to be a child of the widget it watches, so that both go together; what the action
    // captures has to live as long.
    PerteFocus(QObject *parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut)
            m_action();
        // The event is only observed, so the widget still handles its own loss of focus.
        return false;
    }

private:
    std::function<void()> m_action;
};

// The busy box plays while it is on screen and stops when it goes, whoever hides it; another
// window coming to the front (the new films' window) takes it away.
class Attente : public QObject
{
public:
    // Being a child of the box, it is deleted with it, and the connection below ends at the same
    // time because it is the context object. It holds the form by reference, so the form must
    // outlive it.
    Attente(Forms::Form &f, QWidget *boite) : QObject(boite), m_f(f), m_boite(boite)
    {
        boite->installEventFilter(this);
        f.onTimer("TimerAnim2", [this] { image(); });
        connect(qApp, &QApplication::focusWindowChanged, this, [this](QWindow *w) {
            // A null window means that no window of the application has the focus, for instance
            // when the user switches to another program; the box then stays. The main window
            // itself is excepted too, since the box belongs to it.
            if (w && w != m_f.windowHandle() && Forms::isVisible(m_boite))
                Forms::setVisible(m_boite, false);
        });
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // These two events are sent when the box itself is shown or hidden, so the animation
        // follows the box without its callers having to start or stop anything.
        if (e->type() == QEvent::ShowToParent) {
            m_temps.start();
            // The first picture is drawn at once; otherwise the last frame of the previous display
            // would stay until the first tick.
            image();
            m_f.timer("TimerAnim2")->setEnabled(true);
        } else if (e->type() == QEvent::HideToParent) {
            m_f.timer("TimerAnim2")->setEnabled(false);
        }
        return false;
    }

private:
    void image()
    {
        auto *anim = m_f.ctl<Forms::PictureBox>("Anim2");
        // The frame is computed from the time elapsed rather than from a count of ticks, so late
        // ticks skip ahead without slowing the movement.
        anim->setPicture(ImageAttente(double(m_temps.elapsed()) / 1000.0, anim->size()));
    }
    Forms::Form &m_f;
    QWidget *m_boite;
    QElapsedTimer m_temps;
};

// First half of showing a notice. The caller then fills and lays out the panel and ends with
// demarre. A panel that is already on screen is sent back below the window and rises again.
void commence(Forms::Form &f, Avis a)
{
    const Definition &d = def(a);
    QWidget *p = f.control(d.panneau);
    // 1. Out of sight below the window before anything changes.
    placeHaut(p, double(Forms::toTwips(f.height()) + 100));
    // Until Tic sets this again, the notices above wait for this one for as long as it is visible,
    // even if its timer is stopped.
    p->setProperty(ProprietePose, false);
    // Lets the move be painted before the content changes. Events run here, so ticks of other
    // notices may happen in the middle of the call.
    QApplication::processEvents();
    // 2. Right edge on the left edge of the status bar's leaving button.
    const QWidget *bouton = f.control("ButtonEx1", 1);
    // The button's left is counted from the bar's, hence the sum; subtracting the panel's width
    // puts its right edge there.
    Forms::setLeft(p, Forms::left(f.control("BarreEtat")) + Forms::left(bouton) - W);
    Forms::setHeight(p, d.hauteur);
    const QPixmap icone = ImageTitre(d.icone);
    image(f, "Image22", d.iconeGauche, icone);
    image(f, "Image22", d.iconeDroite, icone);
}

// Second half of showing a notice, to call once the content is in place: the panel becomes visible
// while still below the window, comes in front of its siblings, and its timer begins the slide.
void demarre(Forms::Form &f, Avis a)
{
    QWidget *p = f.control(def(a).panneau);
    Forms::setVisible(p, true);
    p->raise();
    Forms::Timer *t = f.timer(def(a).minuterie);
    if (a == Avis::ChangeBase || a == Avis::Sauvegardes)
        t->setInterval(100);
    t->setEnabled(true);
}

// The two corner pictures of a panel below its title strip.
void coins(Forms::Form &f, const char *titre, int gauche, int droite)
{
    const QWidget *bande = f.control(titre);
    const int y = Forms::top(bande) + Forms::height(bande) + 20;
    Forms::move(f.control("Image22", gauche), 60, y);
    Forms::move(f.control("Image22", droite), W - largeur(f.control("Image22", gauche)) - 150, y);
}

// Needs the final width, so a self-sizing label must have its text first.
void centre(QWidget *w)
{
    Forms::setLeft(w, (W - largeur(w)) / 2);
}

} // namespace

// A coloured disc with its mark.
QPixmap ImageTitre(int icone)
{
    return Dessine(32, 32, [&](QPainter &g) {
        QColor fond(40, 110, 200);
        QString marque = QStringLiteral("@");
        switch (icone) {
        case 9:
            fond = QColor(40, 140, 70);
            marque = QStringLiteral("⇩");
            break;
        case 10:
            fond = QColor(200, 120, 30);
            marque = QStringLiteral("⇄");
            break;
        case 12:
            fond = QColor(130, 60, 160);
            marque = QStringLiteral("⚙");
            break;
        case 1:
        case 13:
            fond = QColor(60, 90, 140);
            marque = QStringLiteral("⛁");
            break;
        case 2:
            fond = QColor(200, 60, 40);
            marque = QStringLiteral("✇");
            break;
        case 3:
            fond = QColor(30, 120, 200);
            marque = QStringLiteral("⌂");
            break;
        case 8:
            fond = QColor(220, 150, 20);
            marque = QStringLiteral("⇆");
            break;
        default:
            break;
        }
        // The light centre is up and to the left of the disc's own centre (16, 16), which makes
        // the disc look rounded; the radius of 20 carries the shading across most of it.
        QRadialGradient degrade(QPointF(12, 10), 20);
        degrade.setColorAt(0, fond.lighter(160));
        degrade.setColorAt(1, fond);
        g.setBrush(degrade);
        g.setPen(QPen(fond.darker(150), 1.5));
        g.drawEllipse(QRectF(2, 2, 28, 28));
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setPixelSize(16);
        police.setBold(true);
        g.setFont(police);
        g.setPen(Qt::white);
        g.drawText(QRect(2, 2, 28, 28), Qt::AlignCenter, marque);
    });
}

// A computer on the left, the web site's globe on the right and parcels of data travelling
// from one to the other; one turn of the parcels a second and a half.
QPixmap ImageAttente(double secondes, QSize taille)
{
    return Dessine(taille.width(), taille.height(), [&](QPainter &g) {
        const double h = taille.height(), w = taille.width();
        const QColor nuit(20, 45, 95), or_(232, 178, 48), ciel(120, 170, 230);
        // The computer: a screen on its foot.
        const QRectF ecran(4, h * 0.12, h * 0.9, h * 0.6);
        g.setPen(QPen(nuit, 2));
        g.setBrush(QColor(200, 220, 245));
        g.drawRoundedRect(ecran, 3, 3);
        g.drawLine(QPointF(ecran.center().x(), ecran.bottom()), QPointF(ecran.center().x(), h * 0.86));
        g.drawLine(QPointF(ecran.left() + 6, h * 0.88), QPointF(ecran.right() - 6, h * 0.88));
        // The globe with its meridian and parallels.
        const double r = h * 0.4;
        // The globe's right edge stays 6 pixels from the edge of the picture, whatever its radius.
        const QPointF c(w - r - 6, h / 2);
        g.setBrush(ciel);
        g.drawEllipse(c, r, r);
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(c, r * 0.45, r);
        g.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
        // The parcels, evenly spaced, the lead one fading in and the last fading out.
        const double debut = ecran.right() + 8, fin = c.x() - r - 8;
        const double pas = 26;
        // The offset runs from 0 to just under one spacing and starts again: at 0.75 s it is 0.5 *
        // 26 = 13 pixels, and at 1.5 s it is back to 0. As parcels are one spacing apart, their
        // positions join up at the restart.
        const double decalage = std::fmod(secondes / 1.5, 1.0) * pas;
        g.setPen(Qt::NoPen);
        int n = 0;
        // Starts one spacing early, at a place that is before debut since the offset is less than
        // the spacing, so this first parcel is skipped, though it still counts in n.
        for (double x = debut + decalage - pas; x < fin; x += pas, ++n) {
            if (x < debut)
                continue;
            // Opacity grows over the first spacing and falls over the last. With an offset of 13,
            // the first parcel drawn is 13 / 26, half opaque, if the end is at least as far away.
            const double bord = std::min({(x - debut) / pas, (fin - x) / pas, 1.0});
            QColor teinte = n % 2 ? or_ : nuit;
            teinte.setAlphaF(float(std::clamp(bord, 0.0, 1.0)));
            g.setBrush(teinte);
            g.drawRoundedRect(QRectF(x, h / 2 - 5, 12, 10), 2, 2);
        }
    });
}

// --- Users of the base -------------------------------------------------------------------------

Utilisateurs LignesUtilisateurs(const QString &liste, const QString &cePC)
{
    const QString lue = liste.isEmpty() ? cePC.toUpper() + QStringLiteral(" (ce PC)") : liste;
    const QStringList parts = lue.split(QLatin1Char(','));
    Utilisateurs u;
    // The limit of three also protects AfficheBDDUsers, which writes line k to Label28(9 - k): a
    // fourth would land in Label28(6), a part of the optimisation notice.
    for (qsizetype k = 0; k < parts.size() && k <= 2; ++k)
        u.lignes << QStringLiteral("- ") + parts.at(k).trimmed();
    u.hauteur = parts.size() >= 3 ? 2070 : parts.size() == 2 ? 1870 : 1670;
    return u;
}

// Unlike the notices, this box has no timer and no flag: it appears in place, is laid out again at
// each call, and stays until it or its closing picture is clicked.
void AfficheBDDUsers(Forms::Form &f)
{
    const Utilisateurs u = LignesUtilisateurs(LireLDB::UtilisateursBase(), Dao::LockFile::computerName());
    QWidget *p = f.control("SSBDDUsers");
    // Emptied first, because the labels keep the names of the previous display and the new list
    // may be shorter.
    for (int i : {9, 8, 7})
        ecrit(f, "Label28", i, QString());
    for (qsizetype k = 0; k < u.lignes.size(); ++k)
        ecrit(f, "Label28", 9 - int(k), u.lignes.at(k));

    // The bar's frame is placed within the bar, the panel within the window.
    const QWidget *barre = f.control("BarCtl1");
    // The frame may be absent; its offsets then count as 0 and the bar's own position is used
    // alone.
    const QWidget *cadre = f.controlIfAny("grdFrame1", 3);
    const int hautCadre = cadre ? Forms::top(cadre) : 0;
    const int gaucheCadre = cadre ? Forms::left(cadre) : 0;
    Forms::move(p, gaucheCadre + largeur(barre) / 3, hautCadre + 2 * Forms::top(barre));
    coins(f, "Label40", 8, 9);

    QLabel *debut = ecrit(f, "Label29", 5, QStringLiteral("La base "));
    QLabel *nom = ecrit(f, "Label38", -1, NomBase);
    Forms::setTop(debut, 480);
    Forms::setTop(nom, 480);
    // The two labels are centred as one sentence: their total width sets the left of the first,
    // and the second begins where the first ends.
    Forms::setLeft(debut, (W - (largeur(nom) + largeur(debut))) / 2);
    Forms::setLeft(nom, Forms::left(debut) + largeur(debut));
    centre(f.control("Label29", 6));
    nom->setToolTip(RepData + FichierBase);

    // The three labels share the left edge of the widest, so the dashes line up while the block as
    // a whole is centred. Empty ones hardly matter to the maximum.
    int m = 0;
    for (int i : {9, 8, 7})
        m = std::max(m, largeur(f.control("Label28", i)));
    Forms::setHeight(p, u.hauteur);
    // Index 9 is the top line and 7 the bottom one. With labels 195 high the tops come to 1080,
    // 1325 and 1570.
    int y = 1080;
    for (int i : {9, 8, 7}) {
        QWidget *l = f.control("Label28", i);
        Forms::move(l, (W - m) / 2, y);
        y = Forms::top(l) + Forms::height(l) + 50;
    }
    Forms::setVisible(p, true);
    p->raise();
}

// --- Notices ------------------------------------------------------------------------------------

Glissement PasGlissement(double haut, double hauteur, double base, double montee)
{
    // Equality counts as "not yet above", so a panel already resting would jump up again if
    // ticked; Tic stops the timer on arrival for that reason.
    if (haut >= base - hauteur)
        return {haut - montee, false};
    haut += 20;
    // The last step is cut short to land exactly on the base: from 5830, a full step would give
    // 5850, but the result is 5840.
    if (haut + hauteur >= base)
        return {base - hauteur, true};
    return {haut, false};
}

// Chooses the words for one, several or an unknown number of saved bases. With (0, "A, ,B") the
// blank name is dropped and the text says "Les 2 bases de données"; with (0, "") no number is
// written. A count of 1 given by the caller names the current base, while a count of 1 found in
// the list names the one listed.
LigneSauvegarde TexteSauvegardes(int nbSauves, const QString &bases)
{
    int nb = nbSauves;
    QString seule = NomBase;
    if (nb == 0) {
        // The backup did not say how many: its list of names does. The number of descriptor
        // files of the data folder says how many bases there are, not how many were saved.
        QStringList noms;
        for (const QString &n : bases.split(QLatin1Char(',')))
            if (!n.trimmed().isEmpty())
                noms << n.trimmed();
        nb = int(noms.size());
        if (nb == 1)
            seule = noms.first();
    }
    LigneSauvegarde l;
    if (nb == 1) {
        l = {QStringLiteral("La base de données "), seule, QString(), QStringLiteral("a été sauvegardée"), true};
    } else if (nb == 0) {
        l = {QStringLiteral("Les"), QString(), QStringLiteral(" bases de données"), QStringLiteral(" ont été sauvegardées"), false};
    } else {
        l = {QStringLiteral("Les "), QString::number(nb), QStringLiteral(" bases de données"),
             QStringLiteral(" ont été sauvegardées"), false};
    }
    return l;
}

// The leading space keeps the value clear of its caption, since the caption ends and the value
// begins at the middle of the panel.
QString DateMaj(const QString &d)
{
    return QStringLiteral(" ") + DateServeurCourte(d);
}

// Shows the new films' notice. A panel already visible is not filled again or sent back down,
// unlike the other notices.
void AfficheMaj(Forms::Form &f)
{
    if (QWidget *p = f.control("SSWeb"); Forms::isVisible(p)) {
        // Still rising when another window took the focus: it goes on to its place.
        if (!p->property(ProprietePose).toBool())
            f.timer(def(Avis::Web).minuterie)->setEnabled(true);
        return;
    }
    commence(f, Avis::Web);
    ecrit(f, "Label23", -1, QStringLiteral(" ") + WebNbFilms);
    // Texts are written before anything is placed, because the positions further down are computed
    // from the widths they produce.
    ecrit(f, "Label24", -1, DateMaj(WebDerMaj));
    QLabel *nb = ecrit(f, "Label21", -1, QString::number(NbNouveauxFilmsWeb));
    QLabel *suite = etiquette(f, "Label20");
    suite->adjustSize();
    QWidget *bande = f.control("Label25");
    Forms::move(bande, 0, 0, W);
    QWidget *l18 = f.control("Label18");
    Forms::move(l18, 0, Forms::top(bande) + Forms::height(bande) + 80, W);
    QWidget *l19 = f.control("Label19");
    Forms::setText(l19, QStringLiteral("(") + AdresseServeur + QStringLiteral(")"));
    // The address line is drawn up by 50 twips over the bottom of the heading, which closes the
    // gap between the two.
    Forms::move(l19, 0, Forms::top(l18) + Forms::height(l18) - 50, W);
    // Number and words are centred as a single phrase, so the phrase stays in the middle whether
    // the number has one digit or four.
    Forms::setLeft(nb, (W - (largeur(nb) + largeur(suite))) / 2);
    Forms::setLeft(suite, Forms::left(nb) + largeur(nb));
    for (int i : {0, 1}) {
        QWidget *l = f.control("Label22", i);
        static_cast<QLabel *>(l)->adjustSize();
        // Captions end at the middle of the panel and values start there, so both rows line up
        // whatever the length of the caption.
        Forms::setLeft(l, W / 2 - largeur(l));
    }
    Forms::setLeft(f.control("Label23"), W / 2);
    Forms::setLeft(f.control("Label24"), W / 2);
    coins(f, "Label25", 0, 1);
    demarre(f, Avis::Web);
}

void AfficheChangeBase(Forms::Form &f)
{
    commence(f, Avis::ChangeBase);
    ecrit(f, "Label28", 0, QStringLiteral(" ") + NomBase);
    ecrit(f, "Label28", 1, QStringLiteral(" ") + QString::number(NbFilms));
    // An all-zero date means that no backup date is known, and is shown as "Inconnue".
    ecrit(f, "Label28", 2,
          QStringLiteral(" ") + (DateSauveBase == QStringLiteral("00/00/0000") ? QStringLiteral("Inconnue") : DateSauveBase));
    Forms::move(f.control("LabelChangeBase"), 0, 0, W);
    // Caption Label29(i) and value Label28(i) are paired by index; the value takes the caption's
    // top so that both stay on one line.
    for (int i = 0; i <= 2; ++i) {
        auto *libelle = etiquette(f, "Label29", i);
        libelle->adjustSize();
        Forms::setLeft(libelle, W / 2 - largeur(libelle));
        Forms::move(f.control("Label28", i), W / 2, Forms::top(libelle));
    }
    coins(f, "LabelChangeBase", 3, 2);
    demarre(f, Avis::ChangeBase);
}

// Lays out a sentence, the names of the bases if they fit, and a conclusion under whatever is the
// last visible line.
void AfficheSauvegardes(Forms::Form &f)
{
    commence(f, Avis::Sauvegardes);
    QLabel *liste = ecrit(f, "Label31", -1, SauvegardesBases);
    const LigneSauvegarde t = TexteSauvegardes(NbFichiersSauves, SauvegardesBases);
    QLabel *debut = ecrit(f, "Label29", 3, t.debut);
    QLabel *nombre = ecrit(f, "Label28", 3, t.nombre);
    QLabel *fin = ecrit(f, "Label28", 4, t.fin);
    QLabel *conclusion = ecrit(f, "Label28", 5, t.conclusion);
    // With one base the names are not listed under the sentence, since it already holds the name;
    // the text starts 100 twips lower.
    const int ligne = t.uneBase ? 880 : 780;
    for (QWidget *w : {static_cast<QWidget *>(debut), static_cast<QWidget *>(nombre), static_cast<QWidget *>(fin)})
        Forms::setTop(w, ligne);
    Forms::setLeft(debut, (W - (largeur(debut) + largeur(nombre) + largeur(fin))) / 2);
    Forms::setLeft(nombre, Forms::left(debut) + largeur(debut));
    Forms::setLeft(fin, Forms::left(nombre) + largeur(nombre));
    // Bottom of the last line shown so far. It moves down only if the list is displayed, so no
    // empty row is left when it is not.
    int bas = ligne + Forms::height(nombre);
    if (t.uneBase) {
        Forms::setVisible(liste, false);
    } else {
        const QWidget *coche = f.control("Image23");
        const int e = Forms::left(coche) + largeur(coche);
        // The list must fit in the room to the right of the tick; a wider one is hidden whole
        // rather than cut off. With the tick at 30 and 480 wide, that room starts at 510.
        const bool tient = largeur(liste) < W - e;
        // Set in both cases, because the label keeps the visibility left by the previous notice.
        Forms::setVisible(liste, tient);
        if (tient) {
            Forms::setTop(liste, ligne + Forms::height(nombre) + 50);
            int gauche = (W - largeur(liste)) / 2;
            // Centred on the whole panel this list would run over the tick, so it is centred in
            // the remaining room instead; the test above ensures that there is enough.
            if (gauche < e)
                gauche = e + ((W - e) - largeur(liste)) / 2;
            Forms::setLeft(liste, gauche);
            bas = Forms::top(liste) + Forms::height(liste);
        }
    }
    Forms::move(conclusion, (W - largeur(conclusion)) / 2, bas + 50);
    image(f, "Image23", -1, ImageCoche());
    demarre(f, Avis::Sauvegardes);
}

void AfficheRegenerationBase(Forms::Form &f)
{
    commence(f, Avis::Regeneration);
    QLabel *debut = ecrit(f, "Label29", 4, QStringLiteral("La base de données"));
    QLabel *nom = ecrit(f, "Label34", -1, NomBase);
    QLabel *fin = ecrit(f, "Label28", 6, QStringLiteral("a été optimisée"));
    Forms::setTop(debut, 780);
    // Each line is placed from the real height of the one before, so a taller font pushes the rest
    // down instead of overlapping it.
    Forms::setTop(nom, Forms::top(debut) + Forms::height(debut) + 50);
    Forms::setTop(fin, Forms::top(nom) + Forms::height(nom) + 50);
    for (QWidget *w : {static_cast<QWidget *>(debut), static_cast<QWidget *>(nom), static_cast<QWidget *>(fin)})
        centre(w);
    image(f, "Image27", -1, ImageCoche());
    demarre(f, Avis::Regeneration);
}

// Brings the panels in line with the flags: a raised flag shows its notice, a lowered one hides
// the panel and stops its timer. Tic lowers the flags of all but the web notice on arrival, so a
// second call takes those away unless the flag has been raised again.
void AfficheSelonDrapeaux(Forms::Form &f)
{
    using Affiche = void (*)(Forms::Form &);
    // Bottom-up order matters: commence lets events run, so a notice started here can tick before
    // the loop ends, and the panels it must wait for have to be started already.
    constexpr std::pair<Avis, Affiche> Ordre[] = {{Avis::Web, AfficheMaj},
                                                  {Avis::ChangeBase, AfficheChangeBase},
                                                  {Avis::Sauvegardes, AfficheSauvegardes},
                                                  {Avis::Regeneration, AfficheRegenerationBase}};
    for (const auto &[avis, affiche] : Ordre) {
        if (!drapeau(avis)) {
            Forms::setVisible(f.control(def(avis).panneau), false);
            f.timer(def(avis).minuterie)->setEnabled(false);
            continue;
        }
        // One notice that cannot be shown does not keep the others away.
        try {
            affiche(f);
        } catch (const std::exception &) {
        }
    }
}

// Moves one notice by one step. Its timer keeps running while it waits for a lower panel, so the
// slide begins by itself once that panel has settled.
void Tic(Forms::Form &f, Avis a)
{
    // A panel below that is moving, or that stopped short of its place when the window lost
    // the focus, keeps this one waiting.
    const auto tourne = [&](Avis autre) {
        const QWidget *p = f.control(def(autre).panneau);
        return f.timer(def(autre).minuterie)->isEnabled()
               || (Forms::isVisible(p) && !p->property(ProprietePose).toBool());
    };
    for (int dessous = 0; dessous < int(a); ++dessous)
        if (tourne(Avis(dessous)))
            return; // the panels move one at a time, from the bottom up

    // Height at which the panel must rest: the top of the nearest visible panel below, or the
    // status bar if there is none. The loop goes upwards, so the last one found is the nearest.
    // With the bar at 8000 and all four shown, the tops come to 5840, 4025, 2390 and 755.
    double base = Forms::top(f.control("BarreEtat"));
    for (int dessous = 0; dessous < int(a); ++dessous)
        if (const QWidget *p = f.control(def(Avis(dessous)).panneau); Forms::isVisible(p))
            base = std::floor(haut(p));
    QWidget *p = f.control(def(a).panneau);
    const Glissement g = PasGlissement(haut(p), Forms::height(p), base, def(a).montee);
    placeHaut(p, g.haut);
    if (g.arrete) {
        p->setProperty(ProprietePose, true);
        f.timer(def(a).minuterie)->setEnabled(false);
        // The web flag stays raised after arrival because Ferme reads it to decide whether to open
        // the new films' window; OuvreMajWeb lowers it. The other flags have done their work once
        // the notice is in place.
        if (a != Avis::Web)
            drapeau(a) = false;
    }
}

// Closes a notice on a click or a loss of focus. Closing the lowest one, Web, closes them all;
// closing another lets the notices above it drop into the space it leaves.
void Ferme(Forms::Form &f, Avis a)
{
    const auto cache = [&](Avis avis) {
        Forms::setVisible(f.control(def(avis).panneau), false);
        f.timer(def(avis).minuterie)->setEnabled(false);
    };
    // Restarts the timer of a notice above at 10 ms so that it falls quickly. When the 1815-high
    // base notice goes, the next one has 1815 twips to drop in steps of 20: 91 ticks, about 0.9 s
    // instead of 9 s at 100 ms.
    const auto resserre = [&](Avis avis) {
        if (Forms::isVisible(f.control(def(avis).panneau))) {
            Forms::Timer *t = f.timer(def(avis).minuterie);
            t->setInterval(10);
            t->setEnabled(true);
        }
    };
    switch (a) {
    case Avis::Web:
        // Every notice goes with it; those still rising would only finish out of sight.
        for (Avis autre : {Avis::Web, Avis::ChangeBase, Avis::Sauvegardes, Avis::Regeneration}) {
            // A running timer means that the notice is still moving or waiting its turn, so Tic
            // has not lowered its flag. Left raised, it would bring the notice back at the next
            // AfficheSelonDrapeaux.
            if (autre != Avis::Web && f.timer(def(autre).minuterie)->isEnabled())
                drapeau(autre) = false;
            cache(autre);
        }
        // Has the hidden panels cleared from the screen before the message box or the new window
        // opens.
        QApplication::processEvents();
        if (NouveauxFilmsWeb)
            OuvreMajWeb(f);
        break;
    case Avis::ChangeBase:
        BaseChangee = false;
        cache(a);
        // Both may be started together: Tic keeps the upper one waiting until the lower has
        // landed, then uses its new top as the base.
        resserre(Avis::Sauvegardes);
        resserre(Avis::Regeneration);
        break;
    case Avis::Sauvegardes:
        SauvegardeFaite = false;
        cache(a);
        resserre(Avis::Regeneration);
        break;
    case Avis::Regeneration:
        ConseilRegen = false;
        cache(a);
        break;
    }
}

void OuvreMajWeb(Forms::Form &f)
{
    // Returning here leaves the web flag raised, so the notice can be shown again later. This
    // return and the next come before the hourglass is set, so neither leaves it on.
    if (!ServeurAccessible) {
        Dialogues::MsgBox(QStringLiteral("Le site est actuellement inaccessible. Merci de réessayer ultérieurement"),
                          Dialogues::vbOKOnly + Dialogues::vbInformation, QStringLiteral("Dernière mise à jour"), &f);
        return;
    }
    if (!(NotifNouveautes && NbNotifNouveautes <= 1 && NouveauxFilmsWeb))
        return;
    Editions::Sablier(Editions::SablierActif);
    NbNotifNouveautes = qint16(NbNotifNouveautes + 1);
    QWidget *attente = f.control("Picture2");
    // Centred in the window at each call, as the window may have been resized since the last one.
    Forms::move(attente, (Forms::toTwips(f.width()) - largeur(attente)) / 2,
                (Forms::toTwips(f.height()) - Forms::height(attente)) / 2);
    Forms::move(f.control("Label39"), 0, Forms::top(f.control("Label39")), largeur(attente));
    QWidget *anim = f.control("Anim2");
    Forms::move(anim, (largeur(attente) - largeur(anim)) / 2, 90);
    QApplication::processEvents();
    Forms::setVisible(attente, true);
    attente->raise();
    // The box has to be painted now, because opening the window that follows occupies this same
    // thread.
    QApplication::processEvents();
    // Lowered before the window opens: the web notice closing in the meantime would otherwise find
    // the flag raised and come back into this function.
    NouveauxFilmsWeb = false;
    if (NbNotifNouveautes == 1)
        OuvreFenetre(QStringLiteral("majWeb"), QStringLiteral("Les nouveautés du site web"));
    // The new-films window hides it when it shows; a window that did not open leaves it here.
    Forms::setVisible(attente, false);
    Editions::Sablier(Editions::SablierInactif);
}

// To be called once for a form, before any other function here that takes it. The handlers keep a
// reference to the form, so it must outlive them.
void Branche(Forms::Form &f)
{
    // Comes first, as the pictures, timers and filters set below look these controls up by name.
    for (const Forms::ControlSpec &c : Parties)
        f.addControl(c);
    image(f, "Image29", -1, ImageFermer());
    image(f, "Image22", 8, ImageTitre(13));
    image(f, "Image22", 9, ImageTitre(13));
    // Timer3 is not in the parts table, so its interval is given here; it matches the 100 ms of
    // the three timers that are.
    f.timer("Timer3")->setInterval(100);
    new Attente(f, f.control("Picture2"));

    for (Avis a : {Avis::Web, Avis::ChangeBase, Avis::Sauvegardes, Avis::Regeneration}) {
        QWidget *p = f.control(def(a).panneau);
        Forms::move(p, Forms::left(p), Forms::top(p), W, def(a).hauteur);
        // Without a focus policy a click would not give the panel the focus, and the filter below
        // would have no loss to react to.
        p->setFocusPolicy(Qt::ClickFocus);
        // A click anywhere on the notice reaches the panel, its parts letting it through.
        f.onClick(def(a).panneau, [&f, a](int) { Ferme(f, a); });
        // The visibility test matters because hiding a panel that has the focus also takes the
        // focus from it; that late event must not run Ferme a second time.
        p->installEventFilter(new PerteFocus(p, [&f, a, p] {
            if (Forms::isVisible(p))
                Ferme(f, a);
        }));
        f.onTimer(def(a).minuterie, [&f, a] { Tic(f, a); });
    }

    QWidget *utilisateurs = f.control("SSBDDUsers");
    // Clicks on the texts and pictures of this box are swallowed, so only its bare surface and the
    // closing picture hide it. The filter goes on the children present now; a part added later
    // would let its clicks through.
    for (QObject *o : utilisateurs->children())
        if (auto *w = qobject_cast<QWidget *>(o); w && Forms::controlName(w) != QStringLiteral("Image29"))
            w->installEventFilter(new Muet(w));
    f.onClick("SSBDDUsers", [&f](int) { Forms::setVisible(f.control("SSBDDUsers"), false); });
    f.onClick("Image29", [&f](int) { Forms::setVisible(f.control("SSBDDUsers"), false); });
}

} // namespace Panneaux
