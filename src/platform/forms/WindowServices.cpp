#include "WindowServices.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDateTime>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>

namespace Forms {

namespace {
constexpr const char *CornerProperty = "cvCornerEllipse";

// Keeps a window's rounded shape in step with its size.
class CornerKeeper : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Resize) {
            auto *w = static_cast<QWidget *>(o);
            const int ellipse = roundedCorners(w);
            if (ellipse > 0)
                w->setMask(roundedRegion(w->width(), w->height(), ellipse));
        }
        return false;
    }
};

class DragFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *handle = static_cast<QWidget *>(o);
        QWidget *window = handle->window();
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto *me = static_cast<QMouseEvent *>(e);
            if (me->button() != Qt::LeftButton || window->isMaximized())
                return false;
            if (QWindow *wh = window->windowHandle(); wh && wh->startSystemMove()) {
                m_dragging = false;
                return false;
            }
            m_dragging = true;
            m_offset = me->globalPosition().toPoint() - window->pos();
            return false;
        }
        case QEvent::MouseMove:
            if (m_dragging) {
                auto *me = static_cast<QMouseEvent *>(e);
                if (me->buttons() & Qt::LeftButton)
                    window->move(me->globalPosition().toPoint() - m_offset);
                else
                    m_dragging = false;
            }
            return false;
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            return false;
        default:
            return false;
        }
    }

private:
    bool m_dragging = false;
    QPoint m_offset;
};

class TextDragFilter : public QObject
{
public:
    TextDragFilter(QObject *parent, std::function<QString()> text) : QObject(parent), m_text(std::move(text)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            auto *me = static_cast<QMouseEvent *>(e);
            if (me->button() == Qt::LeftButton)
                m_start = me->position().toPoint();
            m_armed = me->button() == Qt::LeftButton;
        } else if (e->type() == QEvent::MouseMove && m_armed) {
            auto *me = static_cast<QMouseEvent *>(e);
            if ((me->position().toPoint() - m_start).manhattanLength() >= QApplication::startDragDistance()) {
                m_armed = false;
                const QString t = m_text();
                if (!t.isEmpty()) {
                    auto *drag = new QDrag(o);
                    auto *mime = new QMimeData;
                    mime->setText(t);
                    drag->setMimeData(mime);
                    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
                    return true;
                }
            }
        } else if (e->type() == QEvent::MouseButtonRelease) {
            m_armed = false;
        }
        return false;
    }

private:
    std::function<QString()> m_text;
    QPoint m_start;
    bool m_armed = false;
};

class TextDropFilter : public QObject
{
public:
    TextDropFilter(QObject *parent, std::function<void(const QString &, QPoint)> dropped)
        : QObject(parent), m_dropped(std::move(dropped))
    {
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *de = static_cast<QDragMoveEvent *>(e);
            if (!de->mimeData()->hasText())
                return false;
            de->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto *de = static_cast<QDropEvent *>(e);
            if (!de->mimeData()->hasText())
                return false;
            de->acceptProposedAction();
            m_dropped(de->mimeData()->text(), de->position().toPoint());
            return true;
        }
        default:
            return false;
        }
    }

private:
    std::function<void(const QString &, QPoint)> m_dropped;
};

// The modal windows shown, in the order they opened. When a window they block is shown or
// activated, they are raised again over it in that order and the last one is activated. When
// one closes, the window under it is activated: without a window manager nobody else hands the
// keyboard back (the X server leaves it on no window of the program until a click), and the
// activation gives it to the control that had the focus there. A modal window opened while no
// window is active (as the previous one closes, before the window under it has the activation
// back) hands the keyboard to the window that was being given it.
class ModalKeeper : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::Show && t != QEvent::Hide && t != QEvent::WindowActivate)
            return false;
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || !w->isWindow() || (w->windowType() & Qt::Popup) == Qt::Popup || w->windowType() == Qt::ToolTip)
            return false;
        const bool modal = w->windowModality() != Qt::NonModal;
        if (t == QEvent::WindowActivate) {
            m_handingTo = nullptr;
            if (!modal) {
                m_activated.removeIf([w](const QPointer<QWidget> &a) { return !a || a == w; });
                m_activated.append(w);
            }
        }
        if (modal && t == QEvent::Show) {
            if (!e->spontaneous())
                rememberActiveWindow(w);
            if (m_modals.contains(w))
                return false;
            m_modals.append(w);
        } else if (modal && t == QEvent::Hide) {
            m_modals.removeAll(w);
            if (!e->spontaneous())
                handBack(w);
        } else if (modal || !blocked(w)) {
            return false;
        }
        if (!m_queued) {
            m_queued = true;
            QMetaObject::invokeMethod(this, [this] { restack(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static constexpr char WindowBefore[] = "cvFenetreAvant";

    // `w` is `m` or one of its windows (the full-screen picture of a player, a message box of it).
    static bool holds(const QWidget *m, const QWidget *w)
    {
        for (const QWidget *p = w; p; p = p->parentWidget()) {
            if (p == m)
                return true;
        }
        return false;
    }

    // The window active when `modal` opens; with none (the active one just closed), the window
    // this filter was giving the keyboard to, else the window still up that was last active.
    void rememberActiveWindow(QWidget *modal) const
    {
        const auto up = [modal](const QWidget *w) { return w && w != modal && w->isVisible(); };
        QWidget *before = QApplication::activeWindow();
        if (!up(before))
            before = m_handingTo;
        for (auto a = m_activated.crbegin(); !up(before) && a != m_activated.crend(); ++a)
            before = *a;
        modal->setProperty(WindowBefore, QVariant::fromValue(QPointer<QObject>(up(before) ? before : nullptr)));
    }

    // Blocked by the modal windows open: neither one of them nor a window one of them holds.
    bool blocked(const QWidget *w) const
    {
        return std::none_of(m_modals.cbegin(), m_modals.cend(),
                            [w](const QPointer<QWidget> &m) { return m && holds(m, w); });
    }

    // The last modal window opened that is still up.
    QWidget *topModal() const
    {
        for (auto m = m_modals.crbegin(); m != m_modals.crend(); ++m) {
            if (*m && (*m)->isVisible())
                return *m;
        }
        return nullptr;
    }

    // The window under a modal one that closed: the modal window still up, else the window
    // that was active when it opened, else its owner.
    void handBack(QWidget *closed)
    {
        QWidget *under = topModal();
        if (!under)
            under = qobject_cast<QWidget *>(closed->property(WindowBefore).value<QPointer<QObject>>().data());
        if (!under && closed->parentWidget())
            under = closed->parentWidget()->window();
        if (under && under != closed && under->isVisible()) {
            m_handingTo = under;
            under->activateWindow();
        }
    }

    void restack()
    {
        m_queued = false;
        m_modals.removeIf([](const QPointer<QWidget> &m) { return !m || !m->isVisible(); });
        if (m_modals.isEmpty())
            return;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (const QPointer<QWidget> &m : std::as_const(m_modals)) {
            m->raise();
            for (QWidget *w : windows) {
                if (w != m && w->isVisible() && holds(m, w) && !m_modals.contains(w))
                    w->raise();
            }
        }
        QWidget *active = QApplication::activeWindow();
        if (!active || blocked(active))
            topModal()->activateWindow();
    }

    QList<QPointer<QWidget>> m_modals;
    // Asked for the activation by handBack and not yet given it by the X server.
    QPointer<QWidget> m_handingTo;
    // The windows, not modal, that had the activation, the last one last.
    QList<QPointer<QWidget>> m_activated;
    bool m_queued = false;
};

} // namespace

void keepModalsInFront()
{
    const QString name = QStringLiteral("cvModalKeeper");
    if (!qApp || qApp->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *keeper = new ModalKeeper(qApp);
    keeper->setObjectName(name);
    qApp->installEventFilter(keeper);
}

Hourglass::Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
Hourglass::~Hourglass() { QApplication::restoreOverrideCursor(); }

QRegion roundedRegion(int w, int h, int ellipse)
{
    if (w <= 0 || h <= 0)
        return {};
    if (ellipse <= 0)
        return QRegion(0, 0, w, h);
    QPainterPath path;
    const qreal r = ellipse / 2.0;
    path.addRoundedRect(QRectF(0, 0, w, h), r, r);
    return QRegion(path.toFillPolygon().toPolygon());
}

void setRoundedCorners(QWidget *window, int ellipse)
{
    const bool hadKeeper = window->property(CornerProperty).isValid();
    window->setProperty(CornerProperty, ellipse);
    if (ellipse <= 0) {
        window->clearMask();
        return;
    }
    if (!hadKeeper)
        window->installEventFilter(new CornerKeeper(window));
    window->setMask(roundedRegion(window->width(), window->height(), ellipse));
}

int roundedCorners(const QWidget *window) { return window->property(CornerProperty).toInt(); }

void makeDragHandle(QWidget *handle) { handle->installEventFilter(new DragFilter(handle)); }

QRect workArea(const QWidget *window)
{
    const QScreen *s = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

void centreOnScreen(QWidget *window)
{
    const QRect g = workArea(window);
    if (g.isEmpty())
        return;
    const QSize size = window->frameGeometry().size();
    window->move(g.left() + (g.width() - size.width()) / 2, g.top() + (g.height() - size.height()) / 2);
}

namespace {

// The start along one direction that keeps [start, start + size) inside [low, low + room).
int inside(int start, int size, int low, int room)
{
    if (size > room)
        return low + (room - size) / 2;
    return std::clamp(start, low, low + room - size);
}

QScreen *nearestScreen(const QRect &frame)
{
    if (QScreen *s = QGuiApplication::screenAt(frame.center()))
        return s;
    QScreen *best = QGuiApplication::primaryScreen();
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (QScreen *s : QGuiApplication::screens()) {
        const QPoint d = s->availableGeometry().center() - frame.center();
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = s;
        }
    }
    return best;
}

} // namespace

void keepOnScreen(QWidget *window)
{
    const QRect frame = window->frameGeometry();
    QScreen *s = nearestScreen(frame);
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const QPoint corner(inside(frame.left(), frame.width(), area.left(), area.width()),
                        inside(frame.top(), frame.height(), area.top(), area.height()));
    if (corner != frame.topLeft())
        window->move(window->pos() + (corner - frame.topLeft()));
}

QList<QPoint> tilePositions(QSize area, QSize tile)
{
    QList<QPoint> out;
    if (tile.width() <= 0 || tile.height() <= 0 || area.width() < 0 || area.height() < 0)
        return out;
    for (int x = 0; x <= area.width(); x += tile.width()) {
        for (int y = 0; y <= area.height(); y += tile.height())
            out.append(QPoint(x, y));
    }
    return out;
}

bool pointInWidget(const QWidget *w, QPoint globalPos)
{
    const QPoint tl = w->mapToGlobal(QPoint(0, 0));
    return globalPos.x() >= tl.x() && globalPos.x() <= tl.x() + w->width() && globalPos.y() >= tl.y() &&
           globalPos.y() <= tl.y() + w->height();
}

void sendWheel(QWidget *target, int rotation, QPoint globalPos)
{
    // A list scrolls through its viewport, which is where the pointer's wheel would land.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(target))
        target = area->viewport();
    const QPoint local = target->mapFromGlobal(globalPos);
    QWheelEvent ev(local, globalPos, QPoint(), QPoint(0, rotation), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    // Each turn carries a time of its own, as the system's do, so that it is told apart.
    static quint64 lastStamp = 0;
    lastStamp = std::max(lastStamp + 1, quint64(QDateTime::currentMSecsSinceEpoch()));
    ev.setTimestamp(lastStamp);
    QApplication::sendEvent(target, &ev);
}

void makeTextDragSource(QWidget *source, std::function<QString()> text)
{
    source->installEventFilter(new TextDragFilter(source, std::move(text)));
}

void makeTextDropTarget(QWidget *target, std::function<void(const QString &, QPoint)> dropped)
{
    target->setAcceptDrops(true);
    target->installEventFilter(new TextDropFilter(target, std::move(dropped)));
}

} // namespace Forms
