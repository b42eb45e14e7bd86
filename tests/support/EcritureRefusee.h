#pragma once

#include <QFile>
#include <QString>

#include <array>

namespace cvtest {

// Makes a file unwritable while the object lives, as a user's read-only settings file: its
// write bits go, and a test run by the super-user also gives up, on its own thread, the
// capabilities that would let it write whatever the bits say. All is put back at the end.
class EcritureRefusee
{
public:
    explicit EcritureRefusee(const QString &chemin);
    ~EcritureRefusee();
    EcritureRefusee(const EcritureRefusee &) = delete;
    EcritureRefusee &operator=(const EcritureRefusee &) = delete;

    // The file can no longer be opened for writing.
    bool refusee() const;

private:
    QString m_chemin;
    QFile::Permissions m_permissions;
    bool m_capacitesRendues = false;
    std::array<quint32, 2> m_effectives{};
};

} // namespace cvtest
