#include "Value.h"

#include "Basic.h"

#include <QDebug>

#include <cmath>

namespace cv {

bool Value::isBlank() const
{
    switch (type()) {
    case Type::Empty:
    case Type::Null:
        return true;
    case Type::Text:
        // Nothing is trimmed: a text of one space is not blank, and neither are 0 and False.
        return std::get<QString>(m_data).isEmpty();
    default:
        return false;
    }
}

QString Value::toString() const
{
    switch (type()) {
    case Type::Empty:
    case Type::Null:
        return {};
    case Type::Boolean:
        return std::get<bool>(m_data) ? QStringLiteral("Vrai") : QStringLiteral("Faux");
    case Type::Integer:
        return QString::number(std::get<qint64>(m_data));
    case Type::Double: {
        const double d = std::get<double>(m_data);
        // Whole values print as integers, and the bound keeps the cast within qint64. Others get
        // 15 significant digits, which hides binary noise: 0.1 + 0.2 gives "0.3", while 1e15 gives
        // "1e+15".
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    case Type::Text:
        return std::get<QString>(m_data);
    case Type::Date: {
        const QDateTime &dt = std::get<QDateTime>(m_data);
        // Midnight stands for "no time", so a moment at exactly 00:00 shows its date alone.
        if (dt.time() == QTime(0, 0))
            return dt.toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    }
    return {};
}

double Value::toDouble() const
{
    switch (type()) {
    case Type::Boolean:
        return std::get<bool>(m_data) ? -1.0 : 0.0;
    case Type::Integer:
        return double(std::get<qint64>(m_data));
    case Type::Double:
        return std::get<double>(m_data);
    case Type::Text:
        return Basic::Val(std::get<QString>(m_data));
    case Type::Date:
        return Basic::DateSerialNumber(std::get<QDateTime>(m_data));
    default:
        // Empty and Null count as 0, so a caller that must tell them from a real zero has to test
        // the type first.
        return 0.0;
    }
}

qint64 Value::toLongLong() const
{
    switch (type()) {
    case Type::Integer:
        // Returned directly, since a double holds whole numbers exactly only up to 2^53:
        // 9007199254740993 would come back as 9007199254740992.
        return std::get<qint64>(m_data);
    case Type::Boolean:
        return std::get<bool>(m_data) ? -1 : 0;
    default: {
        // Text, dates and doubles are rounded here: 2.5 gives 2 and 3.5 gives 4. Infinity and NaN
        // give 0.
        const double d = toDouble();
        if (!std::isfinite(d))
            return 0;
        return qint64(std::nearbyint(d)); // default rounding mode: half to even
    }
    }
}

bool Value::toBool() const
{
    switch (type()) {
    case Type::Boolean:
        return std::get<bool>(m_data);
    case Type::Text: {
        const QString t = std::get<QString>(m_data).trimmed();
        if (t.compare(QLatin1String("Vrai"), Qt::CaseInsensitive) == 0
            || t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        // Other words have no leading number and are false, "Faux" included; "2 films" is true.
        return Basic::Val(t) != 0.0;
    }
    default:
        return toDouble() != 0.0;
    }
}

QDateTime Value::toDateTime() const
{
    switch (type()) {
    case Type::Date:
        return std::get<QDateTime>(m_data);
    case Type::Text:
        return Basic::CDate(std::get<QString>(m_data));
    case Type::Integer:
    case Type::Double:
        // The number is a day serial: 1.5 is 31/12/1899 at noon. Booleans, Empty and Null have no
        // date and give an invalid QDateTime.
        return Basic::DateFromSerialNumber(toDouble());
    default:
        return {};
    }
}

QVariant Value::toVariant() const
{
    switch (type()) {
    case Type::Empty:
        return {};
    case Type::Null:
        // A valid variant holding nullptr, unlike the invalid one given for Empty, so that
        // fromVariant can restore each of them.
        return QVariant::fromValue(nullptr);
    case Type::Boolean:
        return std::get<bool>(m_data);
    case Type::Integer:
        return std::get<qint64>(m_data);
    case Type::Double:
        return std::get<double>(m_data);
    case Type::Text:
        return std::get<QString>(m_data);
    case Type::Date:
        return std::get<QDateTime>(m_data);
    }
    return {};
}

Value Value::fromVariant(const QVariant &v)
{
    if (!v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::Nullptr:
        return null();
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        // Integer types all become qint64; a char gives its code, 'A' being 65, not a text.
        return v.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble();
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QDate:
        return v.toDate();
    default:
        // A Value wrapped in a variant is unwrapped before the text fallback, which would lose its
        // type.
        if (v.canConvert<Value>() && v.userType() == qMetaTypeId<Value>())
            return v.value<Value>();
        // A null variant of a type without a case above, a null text for instance, becomes Null
        // and not the empty text.
        if (v.isNull())
            return null();
        return v.toString();
    }
}

QString Value::debugString() const
{
    switch (type()) {
    case Type::Empty:
        return QStringLiteral("Empty");
    case Type::Null:
        return QStringLiteral("Null");
    case Type::Text:
        // The quotes keep the text "12" apart from the number 12, and the text "Null" from Null.
        return QLatin1Char('"') + std::get<QString>(m_data) + QLatin1Char('"');
    default:
        return toString();
    }
}

} // namespace cv

QDebug operator<<(QDebug dbg, const cv::Value &v)
{
    // Restores the caller's stream settings on return, so nospace() ends with this value.
    QDebugStateSaver saver(dbg);
    dbg.nospace() << "Value(" << v.debugString() << ')';
    return dbg;
}
