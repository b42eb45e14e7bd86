#pragma once

// The wall clock read on each side of an action. A day, a month or a time stamp the program
// takes from the clock during the action lies between the two readings, whatever midnight or
// month's end falls meanwhile: a test checks it against both, never against one reading of
// its own taken at another moment.
#include <QDateTime>
#include <QStringList>
#include <QTest>

namespace cvtest {

class Horloge
{
public:
    // Read once more, just after the action.
    void arrete() { m_apres = QDateTime::currentDateTime(); }
    const QDateTime &avant() const { return m_avant; }
    const QDateTime &apres() const { return m_apres; }
    // What `vu` makes of either reading, each value once.
    template <class Vu>
    QStringList valeurs(Vu &&vu) const
    {
        QStringList v{vu(m_avant)};
        if (const QString a = vu(m_apres); a != v.constFirst())
            v << a;
        return v;
    }

private:
    QDateTime m_avant = QDateTime::currentDateTime();
    QDateTime m_apres;
};

// A day as the program writes it.
inline QString JourTexte(const QDateTime &moment)
{
    return moment.date().toString(QStringLiteral("dd/MM/yyyy"));
}

// A day as the settings keep it: its number from 01/01/1970.
inline QString NumeroJourTexte(const QDateTime &moment)
{
    return QString::number(QDate(1970, 1, 1).daysTo(moment.date()));
}

} // namespace cvtest

// Passes when `obtenu` is what the function given last makes of the clock read before or after.
#define CV_COMPARE_HORLOGE(obtenu, horloge, ...)                                                     \
    do {                                                                                             \
        const QString obtenu_ = (obtenu);                                                            \
        const QStringList possibles_ = (horloge).valeurs(__VA_ARGS__);                               \
        QVERIFY2(possibles_.contains(obtenu_),                                                       \
                 qPrintable(QStringLiteral("Actual \"%1\", expected \"%2\"")                          \
                                .arg(obtenu_, possibles_.join(QStringLiteral("\" or \"")))));         \
    } while (false)
