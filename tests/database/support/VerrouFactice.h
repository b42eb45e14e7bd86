#pragma once

// A lock file as other connections leave it: entries written, and the entry bytes of the live
// ones held through a handle of its own (another connection, as far as the reader can tell).

#include "LockFile.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

namespace cvtest {

class VerrouFactice
{
public:
    VerrouFactice(const QString &chemin, const QByteArray &contenu, const QList<int> &vivantes)
    {
        QFile f(chemin);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(contenu);
        f.close();
        m_fd = ::open(QFile::encodeName(chemin).constData(), O_RDWR);
        for (int n : vivantes) {
            struct flock verrou = {};
            verrou.l_type = F_WRLCK;
            verrou.l_whence = SEEK_SET;
            verrou.l_start = Dao::LockFile::kEntryLockBase + n;
            verrou.l_len = 1;
            ::fcntl(m_fd, F_OFD_SETLK, &verrou);
        }
    }
    ~VerrouFactice()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    VerrouFactice(const VerrouFactice &) = delete;
    VerrouFactice &operator=(const VerrouFactice &) = delete;

    // One 64-byte entry: the computer's and the user's names, NUL padded.
    static QByteArray entree(const QByteArray &ordinateur, const QByteArray &utilisateur = "Admin")
    {
        return champ(ordinateur) + champ(utilisateur);
    }

    // One 32-byte name field.
    static QByteArray champ(const QByteArray &nom) { return nom + QByteArray(32 - nom.size(), '\0'); }

private:
    int m_fd = -1;
};

} // namespace cvtest
