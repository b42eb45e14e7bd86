#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <variant>

namespace cv {

// A field value as a database field or a form control gives it: text, a number, a date,
// a Boolean, nothing (Empty) or Null. Empty and Null are kept apart from the empty text,
// since the catalogue's routines test the three cases differently.
class Value
{
public:
    enum class Type : quint8 { Empty, Null, Boolean, Integer, Double, Text, Date };

    Value() = default;
    Value(const QString &text) : m_data(text) {}
    Value(QString &&text) : m_data(std::move(text)) {}
    Value(const char *utf8) : m_data(QString::fromUtf8(utf8)) {}
    Value(bool b) : m_data(b) {}
    Value(int i) : m_data(qint64(i)) {}
    Value(qint64 i) : m_data(i) {}
    Value(double d) : m_data(d) {}
    Value(const QDateTime &dt) : m_data(dt) {}
    Value(QDate d) : m_data(QDateTime(d, QTime(0, 0))) {}

    static Value null() { Value v; v.m_data = NullTag{}; return v; }
    static Value empty() { return {}; }

    Type type() const { return static_cast<Type>(m_data.index()); }
    bool isEmpty() const { return type() == Type::Empty; }
    bool isNull() const { return type() == Type::Null; }
    // Empty, Null or the empty text: what the catalogue treats as "nothing typed".
    bool isBlank() const;
    bool isNumber() const { return type() == Type::Integer || type() == Type::Double; }
    bool isText() const { return type() == Type::Text; }
    bool isDate() const { return type() == Type::Date; }
    bool isBool() const { return type() == Type::Boolean; }

    // Text form: Empty and Null give the empty text (as `value & ""` does), Booleans
    // "Vrai"/"Faux" as on a French system, numbers with a point, dates dd/mm/yyyy
    // followed by hh:mm:ss when they carry a time.
    QString toString() const;
    // Numeric forms: text is read as a leading number (blanks skipped, point as decimal
    // separator, 0 when there is none); True is -1 as in Basic.
    double toDouble() const;
    qint64 toLongLong() const; // rounds half to even, as CLng does
    bool toBool() const;       // a number is true when not zero; text "Vrai"/"True" or a non-zero number
    QDateTime toDateTime() const;

    QVariant toVariant() const;
    static Value fromVariant(const QVariant &v);

    // Same type and same content; Null equals Null here (unlike SQL), which is what
    // containers and tests need.
    friend bool operator==(const Value &a, const Value &b) { return a.m_data == b.m_data; }

    QString debugString() const;

private:
    struct NullTag
    {
        friend bool operator==(NullTag, NullTag) { return true; }
    };
    std::variant<std::monostate, NullTag, bool, qint64, double, QString, QDateTime> m_data;
};

} // namespace cv

Q_DECLARE_METATYPE(cv::Value)

class QDebug;
QDebug operator<<(QDebug dbg, const cv::Value &v);
