#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace Dao {

// The engine's lock file: while a base is open, "<base>.ldb" lies beside it in Jet's layout,
// so that a program on another computer of a shared folder sees who has the base open.
//
// Layout: 64-byte entries from offset 0, entry n at 64 * n: a 32-byte computer name and a
// 32-byte user name, Windows-1252, NUL padded. A connection holds a one-byte lock at
// kEntryLockBase + n for as long as it is open; an entry whose byte is free belongs to a
// connection that has ended (a crash leaves such stale entries, which the next opener reuses).
//
// Exclusivity: every connection also holds the byte at kOpenModeByte, shared (read lock) for
// a shared open and alone (write lock) for an exclusive one. So an exclusive open succeeds
// exactly when nobody else is connected, and a shared open fails while one holds it alone.
//
// Locks are open-file-description locks: two handles of one process see each other's locks,
// as two connections of one base must, and the system drops them when a holder dies.
class LockFile
{
public:
    static constexpr qint64 kOpenModeByte = 0x10000000;
    static constexpr qint64 kEntryLockBase = 0x10000001;
    static constexpr int kEntrySize = 64;
    static constexpr int kNameSize = 32;
    // Jet's own bound on concurrent connections to one base.
    static constexpr int kMaxEntries = 255;

    struct LockEntry
    {
        int index = 0;
        QString computer;
        QString user;
        bool live = false;
    };

    // Claims the first entry whose lock is free, writes this computer's and user's names
    // into it and holds it until destruction. Throws cv::Error 3356 when another connection
    // has the base exclusively, 3045 when exclusive use is asked while others are connected
    // (or every entry is taken), 3051 when the lock file cannot be created or written (a
    // read-only folder: the caller then opens the base read-only without a lock).
    static std::unique_ptr<LockFile> acquire(const QString &basePath, bool exclusive);

    // Releases the entry; removes the file when no other connection remains.
    ~LockFile();
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

    // "<folder>/<name without extension>.ldb".
    static QString pathFor(const QString &basePath);

    // Every whole or partly written entry of the file, in file order, each with whether a
    // connection holds it now. An absent or unreadable file gives an empty list.
    static QList<LockEntry> readEntries(const QString &ldbPath);
    // Whether a connection holds an entry of that file now. A file left by a holder that
    // died (no byte held) does not count: the base is not in use.
    static bool inUse(const QString &ldbPath);

    // The names this program writes: the short host name in upper case, the form the lock
    // files of shared bases carry, and the user of a base without accounts ("Admin").
    static QString computerName();
    static QString userName();

    int index() const { return m_index; }
    QString path() const { return m_path; }
    bool exclusive() const { return m_exclusive; }

private:
    LockFile(QString path, int fd, int index, bool exclusive);

    QString m_path;
    int m_fd = -1;
    int m_index = -1;
    bool m_exclusive = false;
};

} // namespace Dao
