#include "LockFile.h"

#include "Basic.h"
#include "JetErrors.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Dao {

namespace {

// A connection that closes last holds the open-mode byte alone for the instant it takes to
// remove the file; a newcomer that meets it then tries again on a fresh file rather than
// taking it for an exclusive user. A real exclusive holder outlasts these attempts.
constexpr int kBusyAttempts = 20;
constexpr unsigned long kBusyPauseMs = 5;

class Fd
{
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

struct flock byteLock(short type, qint64 offset)
{
    struct flock fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = off_t(offset);
    fl.l_len = 1;
    fl.l_pid = 0; // required by the open-file-description commands
    return fl;
}

bool trySetLock(int fd, short type, qint64 offset)
{
    struct flock fl = byteLock(type, offset);
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// The type of a lock another handle holds that would keep `type` from being taken, or F_UNLCK.
short conflictingLock(int fd, short type, qint64 offset)
{
    struct flock fl = byteLock(type, offset);
    if (::fcntl(fd, F_OFD_GETLK, &fl) != 0)
        return F_UNLCK;
    return fl.l_type;
}

QString decodeName(const QByteArray &field)
{
    const qsizetype nul = field.indexOf('\0');
    return Basic::DepuisCp1252(nul < 0 ? field : field.left(nul));
}

QByteArray encodeName(const QString &name)
{
    // One byte is kept for the terminating zero that readers cut at.
    QByteArray bytes = Basic::VersCp1252(name).left(LockFile::kNameSize - 1);
    bytes.append(LockFile::kNameSize - bytes.size(), '\0');
    return bytes;
}

QList<LockFile::LockEntry> entriesOf(int fd)
{
    QList<LockFile::LockEntry> entries;
    struct stat st = {};
    if (::fstat(fd, &st) != 0)
        return entries;
    const qint64 size = st.st_size;
    for (int n = 0; qint64(n) * LockFile::kEntrySize + LockFile::kNameSize < size; ++n) {
        QByteArray raw(LockFile::kEntrySize, '\0');
        const ssize_t got = ::pread(fd, raw.data(), size_t(raw.size()), off_t(qint64(n) * LockFile::kEntrySize));
        if (got <= LockFile::kNameSize)
            break;
        raw.truncate(got);
        LockFile::LockEntry e;
        e.index = n;
        e.computer = decodeName(raw.left(LockFile::kNameSize));
        e.user = decodeName(raw.mid(LockFile::kNameSize));
        e.live = conflictingLock(fd, F_WRLCK, LockFile::kEntryLockBase + n) != F_UNLCK;
        entries.append(e);
    }
    return entries;
}

bool sameFile(int fd, const QByteArray &nativePath)
{
    struct stat byFd = {};
    struct stat byPath = {};
    return ::fstat(fd, &byFd) == 0 && ::stat(nativePath.constData(), &byPath) == 0
        && byFd.st_dev == byPath.st_dev && byFd.st_ino == byPath.st_ino;
}

[[noreturn]] void throwInUse(const QString &basePath)
{
    throw jetError(Err::DejaUtilise, QDir::toNativeSeparators(basePath));
}

// Names the exclusive holder: its entry is the only live one.
[[noreturn]] void throwExclusive(int fd)
{
    QString computer;
    QString user = LockFile::userName();
    for (const LockFile::LockEntry &e : entriesOf(fd)) {
        if (e.live) {
            computer = e.computer;
            user = e.user;
            break;
        }
    }
    throw jetError(Err::ExclusifParAutre,
                   QStringLiteral("utilisateur '%1' sur l'ordinateur '%2'").arg(user, computer));
}

[[noreturn]] void throwCannotCreate(const QString &ldbPath)
{
    throw jetError(Err::OuvertExclusif, QDir::toNativeSeparators(ldbPath));
}

} // namespace

LockFile::LockFile(QString path, int fd, int index, bool exclusive)
    : m_path(std::move(path)), m_fd(fd), m_index(index), m_exclusive(exclusive)
{
}

QString LockFile::pathFor(const QString &basePath)
{
    // Beside the base, in the folder exactly as the caller wrote it.
    const qsizetype slash = basePath.lastIndexOf(u'/');
    const QString name = basePath.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return basePath.left(slash + 1) + (dot > 0 ? name.left(dot) : name) + QStringLiteral(".ldb");
}

QString LockFile::computerName()
{
    // The short network name in upper case; the host name may carry a domain.
    QString host = QSysInfo::machineHostName().section(u'.', 0, 0).trimmed();
    if (host.isEmpty())
        host = QStringLiteral("localhost");
    return host.toUpper();
}

QString LockFile::userName()
{
    return QStringLiteral("Admin");
}

std::unique_ptr<LockFile> LockFile::acquire(const QString &basePath, bool exclusive)
{
    const QString path = pathFor(basePath);
    const QByteArray native = QFile::encodeName(path);
    const short mode = exclusive ? F_WRLCK : F_RDLCK;

    for (int attempt = 1;; ++attempt) {
        Fd fd(::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
        if (fd.get() < 0)
            throwCannotCreate(path);

        if (!trySetLock(fd.get(), mode, kOpenModeByte)) {
            if (errno != EAGAIN && errno != EACCES)
                throwCannotCreate(path);
            if (attempt < kBusyAttempts) {
                QThread::msleep(kBusyPauseMs);
                continue;
            }
            // A write lock on the byte is an exclusive user; read locks are shared users.
            if (exclusive && conflictingLock(fd.get(), F_RDLCK, kOpenModeByte) == F_UNLCK)
                throwInUse(basePath);
            throwExclusive(fd.get());
        }
        // The last connection may have removed the file between our open and our lock.
        if (!sameFile(fd.get(), native)) {
            if (attempt < kBusyAttempts)
                continue;
            throwInUse(basePath);
        }

        for (int n = 0; n < kMaxEntries; ++n) {
            if (!trySetLock(fd.get(), F_WRLCK, kEntryLockBase + n))
                continue;
            const QByteArray entry = encodeName(computerName()) + encodeName(userName());
            if (::pwrite(fd.get(), entry.constData(), size_t(entry.size()), off_t(qint64(n) * kEntrySize))
                != ssize_t(entry.size()))
                throwCannotCreate(path);
            return std::unique_ptr<LockFile>(new LockFile(path, fd.release(), n, exclusive));
        }
        throwInUse(basePath);
    }
}

LockFile::~LockFile()
{
    // Alone when the open-mode byte can be held alone: then nobody else needs the file.
    // It is removed while that lock is held, and a newcomer that opened it meanwhile
    // notices that its file is gone and starts on a new one.
    if (m_exclusive || trySetLock(m_fd, F_WRLCK, kOpenModeByte)) {
        const QByteArray native = QFile::encodeName(m_path);
        if (sameFile(m_fd, native))
            ::unlink(native.constData());
    }
    ::close(m_fd); // drops every lock of this handle
}

QList<LockFile::LockEntry> LockFile::readEntries(const QString &ldbPath)
{
    QFile file(ldbPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return entriesOf(file.handle());
}

bool LockFile::inUse(const QString &ldbPath)
{
    const QList<LockEntry> entries = readEntries(ldbPath);
    return std::any_of(entries.begin(), entries.end(), [](const LockEntry &e) { return e.live; });
}

} // namespace Dao
