#pragma once

#include <QString>
#include <QStringList>

namespace cv {

// A handle on a key of the settings tree that stands in for the Windows registry of the
// current user. Only the program's own key `Software\Ovrin\Cinaria Velta` holds data: it is
// one INI file kept by QSettings, its subkeys (and theirs) are INI groups, its values are
// texts. The keys above it (`Software`, `Software\Ovrin`) are there to be walked through, as
// callers name full registry paths.
//
// Names of values and of keys are free text (blanks, accents, "=", ";", "/", "\" ...) and
// are matched without regard to letter case, as the registry does: a name is written with
// the spelling it was first given and found again under any other.
//
// The three programs share the file from their own processes: every read first reloads the
// file when another process changed it, and every write reaches the disk before it returns,
// so a value one program writes is what the others read next. There is no locking beyond
// the write of the file itself: the last writer of a value wins.
//
// A handle is a plain value (path, file name and when it was opened), cheap to copy. A handle
// whose key was deleted stays dead even when a key of that name is made again (KeyDeleted).
// The file holds the values alone: a key created empty exists for the process that made it
// while the file stays, and is written with its first value or subkey.
//
// Operations return a Win32 status code (0 for success) for callers that keep it.
class RegKey
{
public:
    // Win32 status codes the operations give.
    enum Status : long {
        Success = 0,
        NotFound = 2,        // ERROR_FILE_NOT_FOUND: no such value or key
        AccessDenied = 5,    // ERROR_ACCESS_DENIED: outside the program's key, or the file cannot be written
        InvalidHandle = 6,   // ERROR_INVALID_HANDLE: a null handle
        KeyDeleted = 1018,   // ERROR_KEY_DELETED: the key of this handle was deleted
    };

    // The program's key, as callers spell it.
    static inline const QString ProgramKeyPath = QStringLiteral("Software\\Ovrin\\Cinaria Velta");

    // The settings file: "$CINARIA_HOME/Cinaria Velta.ini" when CINARIA_HOME is set, else
    // "Ovrin/Cinaria Velta.ini" in the user's configuration folder ($XDG_CONFIG_HOME).
    static QString defaultFile();

    // A real settings file holds a few hundred values, tens of kilobytes. A file larger than
    // this is never read: it is put aside under "<file>.trop-grand" (then numbered) and the
    // settings start empty; when it cannot be moved it reads as empty and is never written.
    // Every write saves the whole file, and a start writes a few values: at this size a start
    // takes a few tenths of a second more; at 8 MB it took 17 s.
    static constexpr qint64 MaxFileSize = 256LL << 10;
    // A file that is no settings text (bytes QSettings cannot read, not UTF-8, zero bytes) is
    // put aside as well, under "<file>.illisible" (then numbered), and the settings start empty.
    struct SetAside
    {
        enum Reason { None, Oversized, Unreadable };
        QString copy;
        Reason reason = None;
    };
    // The name the file was put aside under by this process since the last call, and why (an
    // empty copy when it was not), so that the program can say so once.
    static SetAside takeSetAside(const QString &file = defaultFile());

    // True once in a process: at the first call after a save of `file` was refused (a file
    // that cannot be written, a full disk), so that the program says so once; false before
    // and ever after.
    static bool takeWriteRefused(const QString &file = defaultFile());

    // The root of the tree (HKEY_CURRENT_USER) kept in `file`.
    static RegKey currentUser(const QString &file = defaultFile());

    // A null handle (handle 0): every operation fails with InvalidHandle.
    RegKey() = default;

    bool isNull() const { return m_file.isEmpty(); }
    // The full path from the root, segments separated by "\", as requested.
    QString path() const { return m_path.join(QLatin1Char('\\')); }
    QString fileName() const { return m_file; }

    // Creates the key `subPath` ("A\B\C", relative to this key) with every missing level, or
    // opens it when it exists. A null handle on failure.
    RegKey create(const QString &subPath, long *status = nullptr) const;
    // Opens an existing key; a null handle and NotFound when it does not exist.
    RegKey open(const QString &subPath, long *status = nullptr) const;
    // The key of this handle still exists (and is the one the handle was opened on).
    bool exists() const;

    // The text of a value; the empty text with NotFound when it is missing (and with the
    // handle's failure status when the key is gone).
    QString value(const QString &name, long *status = nullptr) const;
    // Writes (creates or replaces) a text value.
    long setValue(const QString &name, const QString &text) const;
    long deleteValue(const QString &name) const;
    // Deletes the key `subPath` below this key with all its values and subkeys.
    long deleteKey(const QString &subPath) const;

    // Names with the spelling they were stored under, in the file's (alphabetical) order.
    QStringList valueNames(long *status = nullptr) const;
    QStringList subKeyNames(long *status = nullptr) const;

    // While one lives, the writes of this process (values and keys, on any file) change the
    // settings it reads at once and reach the disk together, in one save per file, when the
    // last one ends: each save forces the file to the disk, a tenth of a second or more on a
    // busy disk, and the end of a run writes tens of values. Another program reads them once
    // the group has ended. A write inside a group reports Success; the save's own status is
    // given by end(). A group spans no turn of the event loop: there the settings' own object
    // saves what it holds, and the group saves nothing more.
    class WriteGroup
    {
    public:
        WriteGroup();
        ~WriteGroup();
        WriteGroup(const WriteGroup &) = delete;
        WriteGroup &operator=(const WriteGroup &) = delete;
        // Ends the group now (once): the status of the saves it held back, when it was the
        // last group alive (Success when nothing waited).
        long end();

    private:
        bool m_open = true;
    };

private:
    RegKey(QString file, QStringList path, QString identity)
        : m_file(std::move(file)), m_path(std::move(path)), m_identity(std::move(identity))
    {
    }
    RegKey walk(const QString &subPath, bool create, long *status) const;
    QStringList children(bool subKeys, long *status) const;

    QString m_file;
    QStringList m_path;
    QString m_identity; // the store's clock when the handle was opened, as text
};

} // namespace cv
