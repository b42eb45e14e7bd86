#pragma once

#include <QByteArray>
#include <QFile>

#include <sys/resource.h>

namespace cvtest {

// The process may take `enPlus` bytes of address space more than it holds: a file read whole
// ends in a failed allocation rather than in a machine out of memory.
class PlafondMemoire
{
public:
    explicit PlafondMemoire(qint64 enPlus)
    {
        getrlimit(RLIMIT_AS, &m_avant);
        QFile statut(QStringLiteral("/proc/self/status"));
        qint64 ko = 0;
        if (statut.open(QIODevice::ReadOnly))
            for (const QByteArray &l : statut.readAll().split('\n'))
                if (l.startsWith("VmSize:"))
                    ko = l.mid(7).trimmed().split(' ').first().toLongLong();
        rlimit plafond = m_avant;
        plafond.rlim_cur = rlim_t(ko * 1024 + enPlus);
        setrlimit(RLIMIT_AS, &plafond);
    }
    ~PlafondMemoire() { setrlimit(RLIMIT_AS, &m_avant); }
    PlafondMemoire(const PlafondMemoire &) = delete;
    PlafondMemoire &operator=(const PlafondMemoire &) = delete;

private:
    rlimit m_avant{};
};

} // namespace cvtest
