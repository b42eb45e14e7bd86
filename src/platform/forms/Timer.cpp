/*
 * Derives the state of one QTimer from the enabled, armed and interval settings, all of them
 * passing through apply.
 */
#include "Timer.h"

namespace Forms {

Timer::Timer(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Disabled before the signal goes out, so that a slot may enable the timer again for
        // another shot.
        if (m_oneShot) {
            m_enabled = false;
            apply();
        }
        Q_EMIT timeout();
    });
}

void Timer::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    apply();
}

void Timer::setInterval(int ms)
{
    m_interval = ms;
    apply();
}

void Timer::setArmed(bool armed)
{
    m_armed = armed;
    apply();
}

void Timer::apply()
{
    if (m_enabled && m_armed && m_interval > 0) {
        // Setting the interval again restarts the count, as re-enabling does.
        m_timer.start(m_interval);
    } else {
        m_timer.stop();
    }
}

} // namespace Forms
