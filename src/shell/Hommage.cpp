/*
 * Finds the tribute pictures, chooses which of the two slideshows comes next and shows it modally.
 * DiaporamaHommage uses the unpacked folder if there is one, or else unpacks the archive into a
 * temporary folder that lives until the window closes. Both windows take that folder in their
 * constructor, fit themselves to their first picture in Form_Load, then advance on a timer, with
 * `m_n` holding the number of the next slide. VisuZW reads each slide from disk when its turn
 * comes, so the folder must outlast the showing; VisuQX loads its pictures at the start.
 * EmblemeHommage stands apart and draws its emblems without any file.
 */
#include "Hommage.h"

#include "Ctl.h"
#include "Dossiers.h"
#include "Forms.h"
#include "Reglages.h"
#include "Systeme.h"
#include "Timer.h"
#include "Widgets.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cmath>
#include <memory>

using namespace Forms;

namespace {

// The control tables count in twips. Multiplying by P lets them be written in pixels; the handlers
// further down work in pixels directly.
constexpr int P = TwipsPerPixel;

QString Fichier(const QString &dossier, const QString &nom)
{
    return QDir(dossier).filePath(nom);
}

// The pictures are all there: the cover and the first picture of the second slideshow.
bool JeuComplet(const QString &dossier)
{
    // Two files stand for the whole set, one for each slideshow. A missing zw7.jpg, for example,
    // still counts as complete, and VisuZW then passes over that slide.
    return QFileInfo::exists(Fichier(dossier, QStringLiteral("zw00.jpg")))
        && QFileInfo::exists(Fichier(dossier, QStringLiteral("qximg0.jpg")));
}

// A folder of the user's cache (the temporary folder when the cache cannot be made) that the
// pictures are unpacked into and that goes with the object: an installed program's Lib
// folder cannot be written.
std::unique_ptr<QTemporaryDir> DossierDeballage()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty() && QDir().mkpath(cache)) {
        // QTemporaryDir replaces the six X with random characters, so two showings never share a
        // folder, and deletes the folder with its contents when it is destroyed.
        auto d = std::make_unique<QTemporaryDir>(QDir(cache).filePath(QStringLiteral("hommage-XXXXXX")));
        if (d->isValid())
            return d;
    }
    // Reached when there is no cache path, when it cannot be created, or when no folder can be
    // made inside it. A null result means that the temporary folder failed too.
    auto d = std::make_unique<QTemporaryDir>(QDir(Systeme::DossierTemp()).filePath(QStringLiteral("hommage-XXXXXX")));
    if (!d->isValid())
        return nullptr;
    return d;
}

// Centres a window in the usable area of the primary screen, which leaves out the taskbar. Call it
// once the final size is set, as it reads width and height: 600 x 450 in an area of 1920 x 1040 at
// the origin goes to (660, 295).
void Centre(QWidget *fenetre)
{
    if (const QScreen *ecran = QApplication::primaryScreen()) {
        const QRect r = ecran->availableGeometry();
        fenetre->move(r.x() + (r.width() - fenetre->width()) / 2, r.y() + (r.height() - fenetre->height()) / 2);
    }
}

// Image3 holds the cover and Image2 the current slide. Image1 only marks the frame: Timer1_Timer
// reads its geometry to place Image2, so moving the slides means moving Image1. Command1 lies at x
// = 620, outside the designed width of 600, and serves to take the focus.
const ControlSpec ZWControles[] = {
    {Kind::Panel3D, "SSPanel1", -1, 0, 0, 600 * P, 450 * P},
    {Kind::Image, "Image3", -1, 5 * P, 5 * P, 590 * P, 440 * P, nullptr, {}, {.container = "SSPanel1", .style = Style::AutoSize}},
    {Kind::Image, "Image1", -1, 40 * P, 40 * P, 320 * P, 240 * P, nullptr, {}, {.container = "SSPanel1"}},
    {Kind::Image, "Image2", -1, 40 * P, 40 * P, 320 * P, 240 * P, nullptr, {}, {.visible = false, .container = "SSPanel1"}},
    {Kind::RichTextBox, "RTB1", -1, 40 * P, 300 * P, 520 * P, 120 * P, nullptr, {},
     {.container = "SSPanel1", .style = Style::ReadOnly}},
    {Kind::CommandButton, "Command1", -1, 620 * P, 0, 10 * P, 10 * P},
    {Kind::Timer, "Timer1", -1, 0, 0, 0, 0, nullptr, {}, {.interval = 4000}},
};

// The seven hidden Image4 controls are a store for the preloaded pictures, and Image3 shows one of
// them at a time. Their indexes 0 to 6 match the numbers in the file names and the range of `m_n`.
const ControlSpec QXControles[] = {
    {Kind::Panel3D, "SSPanel1", -1, 0, 0, 600 * P, 470 * P},
    {Kind::Image, "Image3", -1, 5 * P, 5 * P, 590 * P, 400 * P, nullptr, {}, {.container = "SSPanel1", .style = Style::AutoSize}},
    {Kind::Image, "Image2", -1, 10 * P, 420 * P, 32 * P, 32 * P, nullptr, {},
     {.container = "SSPanel1", .style = Style::Stretch}},
    {Kind::Image, "Image1", -1, 317 * P, 420 * P, 32 * P, 32 * P, nullptr, {},
     {.container = "SSPanel1", .style = Style::Stretch}},
    {Kind::Label, "Label1", -1, 60 * P, 428 * P, 480 * P, 20 * P, "Une pensée pour une étoile trop tôt disparue...",
     {"Times New Roman", 12, false, true}, {.align = Align::Center, .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Label, "Label2", -1, 60 * P, 448 * P, 480 * P, 20 * P, nullptr, {"Times New Roman", 12, false, true},
     {.visible = false, .align = Align::Center, .container = "SSPanel1", .style = Style::Transparent}},
    {Kind::Image, "Image4", 0, 0, 0, 1, 1, nullptr, {}, {.visible = false}},
    {Kind::Image, "Image4", 1, 0, 0, 1, 1, nullptr, {}, {.visible = false}},
    {Kind::Image, "Image4", 2, 0, 0, 1, 1, nullptr, {}, {.visible = false}},
    {Kind::Image, "Image4", 3, 0, 0, 1, 1, nullptr, {}, {.visible = false}},
    {Kind::Image, "Image4", 4, 0, 0, 1, 1, nullptr, {}, {.visible = false}},
    {Kind::Image, "Image4", 5, 0, 0, 1, 1, nullptr, {}, {.visible = false}},
    {Kind::Image, "Image4", 6, 0, 0, 1, 1, nullptr, {}, {.visible = false}},
    {Kind::Timer, "Timer1", -1, 0, 0, 0, 0, nullptr, {}, {.interval = 5000}},
};

} // namespace

namespace Videotheque {

// 1 draws the statuette; any other `n` draws the reel.
QPixmap EmblemeHommage(int n, int cote)
{
    // Drawn on a 100-unit square, scaled to the size asked.
    QPixmap image(cote, cote);
    image.fill(Qt::transparent);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates run from 0 to 100 whatever the size; at the default 40 the factor
    // is 0.4, and pen widths shrink along with the shapes.
    g.scale(cote / 100.0, cote / 100.0);
    if (n == 1) {
        // A gilt statuette on a dark stepped base.
        QLinearGradient or_(30, 0, 70, 0);
        or_.setColorAt(0, QColor(150, 100, 20));
        // The gradient spans x = 30 to 70 in drawing coordinates, so head, body and plate share
        // one sheen, brightest at 30 + 0.45 * 40 = 48. The underscore in the name is needed
        // because `or` is an operator keyword in C++.
        or_.setColorAt(0.45, QColor(255, 220, 110));
        or_.setColorAt(1, QColor(140, 90, 15));
        g.setPen(QPen(QColor(110, 70, 10), 1.5));
        g.setBrush(or_);
        g.drawEllipse(QPointF(50, 16), 8, 9);
        QPainterPath corps;
        corps.moveTo(42, 27);
        corps.cubicTo(34, 30, 36, 44, 41, 50);
        corps.lineTo(44, 74);
        corps.lineTo(56, 74);
        corps.lineTo(59, 50);
        corps.cubicTo(64, 44, 66, 30, 58, 27);
        corps.closeSubpath();
        g.drawPath(corps);
        g.drawLine(QPointF(42, 38), QPointF(58, 38)); // the arms folded over the chest
        g.setPen(QPen(QColor(20, 20, 20), 1));
        g.setBrush(QColor(45, 45, 50));
        g.drawRect(QRectF(36, 74, 28, 8));
        g.setBrush(QColor(70, 70, 78));
        g.drawRect(QRectF(28, 82, 44, 12));
        g.setBrush(or_);
        g.drawRect(QRectF(38, 86, 24, 4));
    } else {
        // A film reel: a metal disc with five holes and the film leaving it.
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(25, 25, 30));
        // The film strip is painted before the disc, which then covers its left end so that the
        // film seems to come out from behind the reel.
        g.drawRect(QRectF(56, 74, 44, 16));
        g.setBrush(QColor(210, 210, 215));
        for (int i = 0; i < 5; ++i) {
            g.drawRect(QRectF(60 + i * 8, 77, 4, 3));
            g.drawRect(QRectF(60 + i * 8, 84, 4, 3));
        }
        QRadialGradient metal(QPointF(40, 36), 50);
        metal.setColorAt(0, QColor(235, 238, 245));
        metal.setColorAt(1, QColor(110, 115, 130));
        g.setPen(QPen(QColor(60, 62, 72), 2));
        g.setBrush(metal);
        g.drawEllipse(QPointF(46, 46), 40, 40);
        g.setBrush(QColor(60, 62, 72));
        g.setPen(Qt::NoPen);
        for (int i = 0; i < 5; ++i) {
            const double a = i * 72.0 * 3.14159265 / 180.0;
            // Sine for x and minus cosine for y put the first hole at the top, (46, 22), and the
            // others clockwise. They reach 24 + 9 = 33 from the centre, inside the disc's radius
            // of 40.
            g.drawEllipse(QPointF(46 + 24 * std::sin(a), 46 - 24 * std::cos(a)), 9, 9);
        }
        g.drawEllipse(QPointF(46, 46), 5, 5);
    }
    return image;
}

void DiaporamaHommage()
{
    // Pictures installed unpacked are shown where they are; a set is unpacked for the showing
    // into a folder of the user's own, removed when the slideshow closes.
    QString dossier = RepLib + QLatin1String(DossierHommage);
    // Declared outside the block so that the folder survives until after showModal. It stays null
    // when the pictures are installed unpacked, and nothing is deleted then.
    std::unique_ptr<QTemporaryDir> deballage;
    if (!JeuComplet(dossier)) {
        const QString jeu = RepLib + QLatin1String(JeuHommage);
        if (!QFileInfo::exists(jeu))
            return;
        deballage = DossierDeballage();
        if (!deballage)
            return;
        dossier = deballage->path();
        DecompresseJeuImages(jeu, dossier);
        // The unpacking is judged by its outcome: if the two key files are still absent, the
        // function returns, the temporary folder goes, and the turn stays with the same slideshow.
        if (!JeuComplet(dossier))
            return;
    }
    // The turn is switched before the window opens. Starting from 0 the order is VisuZW, VisuQX,
    // VisuZW; a value other than 1 leads to VisuZW.
    if (DiaporamaSuivant == 1) {
        DiaporamaSuivant = 0;
        VisuQX(dossier).showModal();
    } else {
        DiaporamaSuivant = 1;
        VisuZW(dossier).showModal();
    }
}

} // namespace Videotheque

VisuZW::VisuZW(const QString &dossier) : Form({"VisuZW", nullptr, 600 * P, 450 * P}, ZWControles), m_dossier(dossier)
{
    onTimer("Timer1", [this] { Timer1_Timer(); });
    for (const char *nom : {"Image1", "Image2", "Image3"})
        onClick(nom, [this](int) { unload(); });
    // Lets the form hear the keys in Form_KeyDown although a control has the focus.
    setKeyPreview(true);
}

void VisuZW::Form_Load()
{
    auto *couverture = ctl<PictureBox>(u"Image3");
    couverture->setPicture(QPixmap(Fichier(m_dossier, QStringLiteral("zw00.jpg"))));
    auto *panneau = control(u"SSPanel1");
    // The cover is an AutoSize image, so its size is now that of the picture. The panel adds 5
    // pixels on each side and the window takes the panel's size: a cover of 590 x 440 gives 600 x
    // 450.
    panneau->resize(couverture->width() + 10, couverture->height() + 10);
    couverture->move(5, 5);
    resize(panneau->size());
    m_n = 1;
    // Calling the step directly shows slide 1 at once instead of after the first four seconds, and
    // leaves `m_n` at 2.
    Timer1_Timer();
    ctl<QTextEdit>(u"RTB1")->setHtml(QString());
    QFile texte(Fichier(m_dossier, QStringLiteral("cinezw.dat")));
    // The text is optional: when the file cannot be opened, the box keeps the empty content set
    // just before.
    if (texte.open(QIODevice::ReadOnly))
        ctl<QTextEdit>(u"RTB1")->setHtml(QString::fromUtf8(texte.readAll()));
    Centre(this);
}

void VisuZW::Form_Activate()
{
    control(u"Command1")->setFocus();
}

void VisuZW::Timer1_Timer()
{
    // The number is not padded, so the first slide is zw1.jpg; zw00.jpg is the cover. A slide that
    // cannot be read leaves the previous one on screen, and the count still moves on.
    const QPixmap diapo(Fichier(m_dossier, QStringLiteral("zw%1.jpg").arg(m_n)));
    if (!diapo.isNull()) {
        auto *image = ctl<PictureBox>(u"Image2");
        const QRect cadre = control(u"Image1")->geometry();
        QSize taille = diapo.size();
        // A slide wider than the frame is brought to its width, keeping its proportions.
        if (taille.width() > cadre.width())
            taille = QSize(cadre.width(), taille.height() * cadre.width() / taille.width());
        image->setMode(taille == diapo.size() ? PictureBox::Mode::Natural : PictureBox::Mode::Stretch);
        image->setPicture(diapo);
        // Centres the slide on the frame. One of 800 x 500 becomes 320 x 200 in the frame of 320 x
        // 240 at (40, 40), and so lands at (40, 60).
        image->setGeometry(cadre.x() + (cadre.width() - taille.width()) / 2,
                           cadre.y() + (cadre.height() - taille.height()) / 2, taille.width(), taille.height());
        // Image2 starts hidden and is first shown here; raising it keeps it above the cover, which
        // fills the same panel.
        image->show();
        image->raise();
    }
    m_n = m_n >= 30 ? 1 : m_n + 1;
}

void VisuZW::Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    // The key is cleared through the reference before closing, so the caller gets back 0 and not
    // the key that ended the show.
    keyCode = 0;
    unload();
}

VisuQX::VisuQX(const QString &dossier) : Form({"VisuQX", nullptr, 600 * P, 470 * P}, QXControles), m_dossier(dossier)
{
    onTimer("Timer1", [this] { Timer1_Timer(); });
    for (const char *nom : {"Image1", "Image2", "Image3", "Label1"})
        onClick(nom, [this](int) { unload(); });
    setKeyPreview(true);
}

void VisuQX::Form_Load()
{
    for (int i = 0; i < 7; ++i)
        ctl<PictureBox>(u"Image4", i)->setPicture(QPixmap(Fichier(m_dossier, QStringLiteral("qximg%1.jpg").arg(i))));
    auto *diapo = ctl<PictureBox>(u"Image3");
    // The first picture is shown here, which is why `m_n` starts at 1 below: the first tick then
    // brings the second picture.
    diapo->setPicture(ctl<PictureBox>(u"Image4", 0)->picture());
    auto *panneau = control(u"SSPanel1");
    const int hautCaption = 50;
    panneau->resize(diapo->width() + 10, diapo->height() + 10 + hautCaption);
    diapo->move(5, 5);
    // For a picture of 590 x 400 the panel is 600 x 460 and this row starts at 5 + 400 + 9 = 414,
    // within the 50 pixels kept for the caption. The layout is worked out from picture 0 alone;
    // the timer changes only the picture.
    const int ligne = diapo->y() + diapo->height() + 9;
    control(u"Image2")->move(10, ligne);
    control(u"Image1")->move(panneau->width() - 10 - control(u"Image1")->width(), ligne);
    auto *legende = ctl<QLabel>(u"Label1");
    legende->setGeometry(50, ligne + 6, panneau->width() - 100, 20);
    resize(panneau->size());
    m_n = 1;
    Centre(this);
}

void VisuQX::Timer1_Timer()
{
    ctl<PictureBox>(u"Image3")->setPicture(ctl<PictureBox>(u"Image4", m_n)->picture());
    // After 6 comes 0, so picture 0 returns in the loop, seven ticks after the window showed it.
    m_n = m_n >= 6 ? 0 : m_n + 1;
}

void VisuQX::Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift)
{
    Q_UNUSED(shift);
    keyCode = 0;
    unload();
}
