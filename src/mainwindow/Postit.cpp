#include "Postit.h"

#include "Basic.h"
#include "Ctl.h"
#include "Dessin.h"
#include "Form.h"
#include "Forms.h"
#include "RegistreVideotheque.h"
#include "Reglages.h"
#include "Widgets.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainterPath>
#include <QScreen>

#include <cmath>

using namespace Videotheque;

namespace Postit {

namespace {

QString lit(const char *nom)
{
    return RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QString::fromLatin1(nom));
}

void ecrit(const char *nom, const QString &texte)
{
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QString::fromLatin1(nom), texte);
}

// A stored place: the number at the start of the text, 0 when there is none.
double nombre(const QString &texte)
{
    return Basic::Val(texte);
}

QSize ecranTwips(const Forms::Form &f)
{
    const QScreen *ecran = f.screen() ? f.screen() : QGuiApplication::primaryScreen();
    const QSize px = ecran ? ecran->geometry().size() : QSize(1024, 768);
    return {Forms::toTwips(px.width()), Forms::toTwips(px.height())};
}

// The stored place, or beside the side bar / near the top when it lies off the screen.
void place(Forms::Form &f)
{
    QWidget *note = f.control("Postit");
    const QSize ecran = ecranTwips(f);
    const double x = nombre(lit("Postit X"));
    const double y = nombre(lit("Postit Y"));
    const QWidget *barre = f.control("BarCtl1");
    Forms::setLeft(note, x > ecran.width() ? Forms::left(barre) + Forms::width(barre) : int(std::lround(x)));
    Forms::setTop(note, y > ecran.height() ? 500 : int(std::lround(y)));
}

void ecritTexteEtPlace(Forms::Form &f)
{
    const QWidget *note = f.control("Postit");
    ecrit("Postit Text", Forms::text(f.control("TextPostit")));
    ecrit("Postit X", QString::number(Forms::left(note)));
    ecrit("Postit Y", QString::number(Forms::top(note)));
}

QPixmap ImageNote()
{
    return Dessine(16, 16, [](QPainter &g) {
        g.setBrush(QColor(255, 240, 110));
        g.setPen(QColor(170, 140, 30));
        g.drawRect(QRectF(1.5, 3.5, 12, 11));
        g.setPen(QColor(150, 130, 60));
        for (double y : {7.5, 9.5, 11.5})
            g.drawLine(QPointF(3.5, y), QPointF(11.5, y));
        g.setBrush(QColor(30, 80, 220));
        g.setPen(Qt::NoPen);
        g.drawEllipse(QPointF(11, 3.5), 2.8, 2.8);
    });
}

// The drag: the note follows the pointer, which keeps its grab point within the note.
class Glisse : public QObject
{
public:
    Glisse(Forms::Form &f, QObject *parent) : QObject(parent), m_f(f) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        // Only the pointer's events: others come while the window is being destroyed too.
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease)
            return false;
        auto *w = static_cast<QWidget *>(o);
        QWidget *note = m_f.control("Postit");
        switch (t) {
        case QEvent::MouseButtonPress: {
            auto *me = static_cast<QMouseEvent *>(e);
            if (me->button() == Qt::LeftButton && me->buttons() == Qt::LeftButton && !m_glisse) {
                m_glisse = true;
                m_prise = w->mapTo(note, me->position().toPoint());
            }
            break;
        }
        case QEvent::MouseMove:
            if (m_glisse) {
                const QPoint ici = w->mapTo(note, static_cast<QMouseEvent *>(e)->position().toPoint());
                Forms::setTop(note, Forms::top(note) + Forms::toTwips(ici.y() - m_prise.y()));
                Forms::setLeft(note, Forms::left(note) + Forms::toTwips(ici.x() - m_prise.x()));
            }
            break;
        case QEvent::MouseButtonRelease:
            m_glisse = false;
            break;
        default:
            return false;
        }
        // Handled here: the title bar's events go no further, to the note below it.
        return true;
    }

private:
    Forms::Form &m_f;
    bool m_glisse = false;
    QPoint m_prise;
};

// The shown note stays in front of the window's other controls: the record display raises the
// poster it places, the panels raise themselves when shown, and each such raise sends the raised
// control its change of stacking order, which brings the note back on top.
class Devant : public QObject
{
public:
    explicit Devant(QWidget *note) : QObject(note), m_note(note) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::ZOrderChange && o != m_note && o->isWidgetType() && !m_note->isHidden()
            && static_cast<QWidget *>(o)->parentWidget() == m_note->parentWidget())
            m_note->raise();
        return false;
    }

private:
    QWidget *m_note;
};

} // namespace

void AffichePostit(Forms::Form &f, bool visible)
{
    QWidget *note = f.control("Postit");
    if (visible) {
        PostitVisible = true;
        Forms::move(f.control("Label32"), 0, 0, Forms::width(note));
        Forms::setText(f.control("TextPostit"), lit("Postit Text"));
        place(f);
        Forms::setVisible(note, true);
        note->raise();
        return;
    }
    QWidget *texte = f.control("TextPostit");
    if (Forms::text(texte).trimmed().isEmpty())
        Forms::setText(texte, QString::fromUtf8(TexteVide));
    PostitVisible = false;
    Forms::setVisible(note, false);
    ecritTexteEtPlace(f);
}

void savePostit(Forms::Form &f)
{
    ecrit("Postit Visible", PostitVisible ? QStringLiteral("1") : QStringLiteral("0"));
    ecritTexteEtPlace(f);
}

void Charge(Forms::Form &f)
{
    Forms::setText(f.control("TextPostit"), lit("Postit Text"));
    place(f);
    AffichePostit(f, PostitVisible);
}

void Branche(Forms::Form &f)
{
    using namespace Forms;
    f.addControl({Kind::Label, "Label32", -1, 0, 0, 4530, 315, "Postit", {"MS Sans Serif", 9.75, true},
                  {.fore = qRgb(128, 0, 0), .back = qRgb(255, 255, 128), .align = Align::Center, .container = "Postit",
                   .tooltip = "Faites un double clic pour fermer le postit"}});
    f.addControl({Kind::Image, "Image26", -1, 15, 30, 240, 240, nullptr, {},
                  {.container = "Postit", .tooltip = "Faites un double clic pour fermer le postit"}});
    f.ctl<PictureBox>("Image26")->setPicture(ImageNote());
    f.control("Image26")->raise();
    Forms::setText(f.control("TextPostit"), QString::fromUtf8(TexteVide) + QStringLiteral("\r\n"));
    for (const char *nom : {"Postit", "Label32"})
        f.control(nom)->installEventFilter(new Glisse(f, f.control(nom)));
    f.onDoubleClick("Label32", [&f](int) { AffichePostit(f, false); });
    f.onDoubleClick("Image26", [&f](int) { AffichePostit(f, false); });
    qApp->installEventFilter(new Devant(f.control("Postit")));
}

} // namespace Postit
