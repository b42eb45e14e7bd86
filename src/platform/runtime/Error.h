#pragma once

#include <QString>

#include <exception>

namespace cv {

// The one error type of the program, as Basic's Err object: a number the callers may test
// (Jet error numbers from the engine, Basic run-time numbers from the runtime) and a French
// description fit to show the user.
class Error : public std::exception
{
public:
    Error(long number, QString description, QString source = {})
        : m_number(number), m_description(std::move(description)), m_source(std::move(source)),
          m_what(m_description.toUtf8())
    {
    }

    long number() const noexcept { return m_number; }
    const QString &description() const noexcept { return m_description; }
    const QString &source() const noexcept { return m_source; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    long m_number;
    QString m_description;
    QString m_source;
    QByteArray m_what;
};

} // namespace cv
