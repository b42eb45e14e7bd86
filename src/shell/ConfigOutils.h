#pragma once

#include <QApplication>
#include <QColor>
#include <QString>

// Small helpers of the settings dialog's sources.
namespace ConfigOutils {

inline QString Bool01(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// Colours are stored as red + 256 x green + 65536 x blue.
inline QColor CouleurStockee(qint32 c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline qint32 CouleurAStocker(const QColor &c)
{
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

// The hourglass for the time of a step, the normal pointer back whatever happens.
class Sablier
{
public:
    Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sablier() { QApplication::restoreOverrideCursor(); }
    Sablier(const Sablier &) = delete;
    Sablier &operator=(const Sablier &) = delete;
};

} // namespace ConfigOutils
