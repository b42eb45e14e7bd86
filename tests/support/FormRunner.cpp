/*
 * Drives a window through simulated input and grabs its picture. Clicks and keys go through
 * require, which finds the control by its object name or ends the test program. The window is held
 * by a QPointer, so once it is deleted find gives null and grab an empty image. whenModal and
 * whenShown only start a timer and return: call them before the action that opens the window, and
 * they act from the event loop, the inner loop of exec() included.
 */
#include "FormRunner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <QTimer>

namespace cvtest {

FormRunner::FormRunner(QWidget *window, bool show) : m_window(window)
{
    if (show && m_window) {
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window))
            qWarning("FormRunner: the window was not exposed");
    }
}

// The window is hidden, not deleted: it stays with whoever made it.
FormRunner::~FormRunner()
{
    if (m_window)
        m_window->hide();
}

QWidget *FormRunner::find(const QString &name, int index) const
{
    if (!m_window)
        return nullptr;
    // With index 2, "Text" becomes "Text_2"; a negative index leaves the name as it is.
    const QString wanted = index < 0 ? name : name + QLatin1Char('_') + QString::number(index);
    if (m_window->objectName().compare(wanted, Qt::CaseInsensitive) == 0)
        return m_window;
    // Searches children at every depth; when several share the name, the first found is taken.
    const auto all = m_window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (w->objectName().compare(wanted, Qt::CaseInsensitive) == 0)
            return w;
    }
    return nullptr;
}

// qFatal ends the program, so callers use the result without testing it.
QWidget *FormRunner::require(const QString &name, int index) const
{
    QWidget *w = find(name, index);
    if (!w)
        qFatal("FormRunner: no control %s(%d)", qPrintable(name), index);
    return w;
}

void FormRunner::click(const QString &name, int index)
{
    QWidget *w = require(name, index);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void FormRunner::doubleClick(const QString &name, int index)
{
    QWidget *w = require(name, index);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void FormRunner::type(const QString &name, const QString &text, int index)
{
    QWidget *w = require(name, index);
    w->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(w, text);
}

void FormRunner::key(const QString &name, Qt::Key key, Qt::KeyboardModifiers mods, int index)
{
    QWidget *w = require(name, index);
    w->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w, key, mods);
}

QImage FormRunner::grab() const
{
    if (!m_window)
        return {};
    QImage shot = m_window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRegion mask = m_window->mask();
    // An empty mask means the window was given no shape, and the picture is used whole.
    if (mask.isEmpty())
        return shot;
    QImage out(shot.size(), QImage::Format_ARGB32);
    // The mask is in logical pixels. Without the same ratio on the copy, the clip and the picture
    // would not line up on a scaled screen.
    out.setDevicePixelRatio(shot.devicePixelRatio());
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setClipRegion(mask);
    p.drawImage(0, 0, shot);
    return out;
}

bool FormRunner::saveScreenshot(const QString &path) const { return grab().save(path, "PNG"); }

namespace {

// Polls every 5 ms for the window `cherche` finds, runs `action` on it once, and fails the
// test when none shows within the bound.
void attendsFenetre(std::function<QWidget *()> cherche, std::function<void(QWidget *)> action, const char *echec)
{
    auto *poll = new QTimer(qApp);
    // Shared, because the lambda still reads it after this function has returned.
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, started, cherche, action, echec] {
        // The search comes before the time check, so a window found on a late tick is still
        // accepted.
        QWidget *w = cherche();
        if (!w && started->elapsed() <= FormRunner::ModalWaitMs)
            return;
        // Stopped before the action, which may run an event loop of its own: the timer would
        // otherwise fire there and run the action again.
        poll->stop();
        poll->deleteLater();
        if (!w)
            qFatal("FormRunner: %s", echec);
        action(w);
    });
    poll->start(5);
}

} // namespace

void FormRunner::whenModal(std::function<void(QWidget *)> action)
{
    // A modal window already open at the call is remembered, so that only another one opened over
    // it or after it counts.
    QWidget *before = QApplication::activeModalWidget();
    attendsFenetre(
        [before]() -> QWidget * {
            QWidget *modal = QApplication::activeModalWidget();
            return modal && modal != before && modal->isVisible() ? modal : nullptr;
        },
        std::move(action), "no modal window opened");
}

void FormRunner::whenShown(std::function<bool(QWidget *)> wanted, std::function<void(QWidget *)> action)
{
    attendsFenetre(
        [wanted]() -> QWidget * {
            // Visibility is tested first, so `wanted` is asked only about windows on show.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && wanted(w))
                    return w;
            return nullptr;
        },
        std::move(action), "the awaited window did not open");
}

} // namespace cvtest
