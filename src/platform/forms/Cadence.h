#pragma once

#include <QElapsedTimer>

namespace Forms {

// The pace at which a long walk over rows shows its progress (counters, bars, a repaint of the
// window): at most about 30 times a second. Painting a counter for each row costs more than
// the row itself. The first call is due; the caller shows the final state itself at the end
// (`due(true)`).
class Cadence
{
public:
    explicit Cadence(int intervalleMs = 33) : m_intervalle(intervalleMs) {}

    bool due(bool dernier = false)
    {
        if (!dernier && m_chrono.isValid() && m_chrono.elapsed() < m_intervalle)
            return false;
        m_chrono.start();
        return true;
    }

private:
    QElapsedTimer m_chrono;
    qint64 m_intervalle;
};

} // namespace Forms
