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

FormRunner::~FormRunner()
{
    if (m_window)
        m_window->hide();
}

QWidget *FormRunner::find(const QString &name, int index) const
{
    if (!m_window)
        return nullptr;
    const QString wanted = index < 0 ? name : name + QLatin1Char('_') + QString::number(index);
    if (m_window->objectName().compare(wanted, Qt::CaseInsensitive) == 0)
        return m_window;
    const auto all = m_window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (w->objectName().compare(wanted, Qt::CaseInsensitive) == 0)
            return w;
    }
    return nullptr;
}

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
    if (mask.isEmpty())
        return shot;
    QImage out(shot.size(), QImage::Format_ARGB32);
    out.setDevicePixelRatio(shot.devicePixelRatio());
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setClipRegion(mask);
    p.drawImage(0, 0, shot);
    return out;
}

bool FormRunner::saveScreenshot(const QString &path) const { return grab().save(path, "PNG"); }

void FormRunner::whenModal(std::function<void(QWidget *)> action)
{
    QWidget *before = QApplication::activeModalWidget();
    auto *poll = new QTimer(qApp);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, before, started, action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != before && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            action(modal);
        } else if (started->elapsed() > ModalWaitMs) {
            poll->stop();
            poll->deleteLater();
            qFatal("FormRunner: no modal window opened");
        }
    });
    poll->start(5);
}

void FormRunner::whenShown(std::function<bool(QWidget *)> wanted, std::function<void(QWidget *)> action)
{
    auto *poll = new QTimer(qApp);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, started, wanted, action] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && wanted(w)) {
                poll->stop();
                poll->deleteLater();
                action(w);
                return;
            }
        }
        if (started->elapsed() > ModalWaitMs) {
            poll->stop();
            poll->deleteLater();
            qFatal("FormRunner: the awaited window did not open");
        }
    });
    poll->start(5);
}

} // namespace cvtest
