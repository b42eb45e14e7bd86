#pragma once

#include <QObject>
#include <QTimer>

namespace Forms {

// A timer as the windows use them: it runs while it is enabled and its interval is above
// zero (an interval of 0 or below stops it, as the timer objects' -1 does), and only while
// its window is loaded. A one-shot timer disables itself when it fires.
class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool isOneShot() const { return m_oneShot; }
    void setOneShot(bool oneShot) { m_oneShot = oneShot; }
    // Armed by the window's load, disarmed by its unload.
    void setArmed(bool armed);
    bool isRunning() const { return m_timer.isActive(); }

Q_SIGNALS:
    void timeout();

private:
    void apply();

    QTimer m_timer;
    bool m_enabled = true;
    bool m_oneShot = false;
    bool m_armed = true;
    int m_interval = 0;
};

} // namespace Forms
