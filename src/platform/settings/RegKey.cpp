#include "RegKey.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QSet>
#include <QHash>
#include <QMutex>
#include <QRecursiveMutex>
#include <QStringDecoder>
#include <qplatformdefs.h>

#include <memory>

#include <optional>
#include <utility>

namespace cv {

namespace {

// The levels above the program key, and the number of them; below it, keys live in the file.
const QStringList kProgramPath{QStringLiteral("Software"), QStringLiteral("Ovrin"), QStringLiteral("Cinaria Velta")};
constexpr qsizetype kProgramDepth = 3;

// Earlier files gave every key this entry (it kept empty keys in the file). It is never a
// value name (names are escaped so that every "%" is followed by two hex digits); a file that
// still has it is read without it and written back clean.
const QString kOldMark = QStringLiteral("%%");

// The group that holds `key` ("" for the program key).
QString parentGroup(const QString &key)
{
    const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : key.left(slash);
}

// QSettings reads "/" and "\" in a name as group separators; hide them (and "%", so the
// escape is reversible).
QString encodeName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c == u'%')
            out += QLatin1String("%25");
        else if (c == u'/')
            out += QLatin1String("%2F");
        else if (c == u'\\')
            out += QLatin1String("%5C");
        else
            out += c;
    }
    return out;
}

QString decodeName(const QString &stored)
{
    QString out;
    out.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QStringView code = QStringView(stored).mid(i, 3);
        if (code == QLatin1String("%25"))
            out += u'%';
        else if (code == QLatin1String("%2F"))
            out += u'/';
        else if (code == QLatin1String("%5C"))
            out += u'\\';
        else {
            out += stored.at(i);
            continue;
        }
        i += 2;
    }
    return out;
}

QStringList splitPath(const QString &path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QString joinKey(const QString &group, const QString &name)
{
    return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}

// The parsed file of one process, kept between calls: it is read again only when the file
// on disk is no longer the one last read or written (another program saved it: QSettings
// writes through a new file, so its inode changes, and size and times are compared too).
// Reading a large file on every call made a start take seconds.
struct Signature
{
    bool exists = false;
    quint64 inode = 0, device = 0;
    qint64 size = 0;
    qint64 mtimeNs = 0, ctimeNs = 0;
    bool operator==(const Signature &) const = default;
};

Signature signatureOf(const QString &fileName)
{
    Signature sig;
    QT_STATBUF st;
    if (QT_STAT(QFile::encodeName(fileName).constData(), &st) != 0)
        return sig;
    sig.exists = true;
    sig.inode = quint64(st.st_ino);
    sig.device = quint64(st.st_dev);
    sig.size = qint64(st.st_size);
    sig.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    sig.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return sig;
}

// A file QSettings cannot read whole (a parse error, bytes that are not UTF-8 text): its
// lines would be lost at the next write.
bool unreadable(const QString &fileName, const QSettings &settings)
{
    if (settings.status() == QSettings::FormatError)
        return true;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    if (bytes.contains('\0'))
        return true;
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8(bytes));
    return utf8.hasError();
}

// The first free name of the file with `suffix` ("… .ini.illisible", then numbered).
QString freeCopyName(const QString &fileName, const QString &suffix)
{
    QString copy = fileName + suffix;
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = fileName + suffix + QString::number(n);
    return copy;
}

const QString kUnreadableSuffix = QStringLiteral(".illisible");

// Keeps a copy of the unreadable file before a fresh one replaces it.
bool keepUnreadableCopy(const QString &fileName)
{
    return QFile::copy(fileName, freeCopyName(fileName, kUnreadableSuffix));
}

// Puts the file aside under a free name with `suffix`: that name, or the empty text when it
// could not be moved.
QString setAside(const QString &fileName, const QString &suffix)
{
    const QString copy = freeCopyName(fileName, suffix);
    return QFile::rename(fileName, copy) ? copy : QString();
}

// One session on the file: the cached parse, refreshed when the disk copy changed, and
// written out by commit().
class SettingsFile
{
public:
    explicit SettingsFile(const QString &fileName) : m_name(fileName) {}

    // Held for a caller's whole operation (the parse is shared by every handle of the process).
    static QRecursiveMutex &lock()
    {
        static QRecursiveMutex mutex;
        return mutex;
    }

    // The session for `fileName`, read again when another program changed it.
    static SettingsFile &session(const QString &fileName)
    {
        std::shared_ptr<SettingsFile> &file = sessions()[fileName];
        if (!file)
            file = std::make_shared<SettingsFile>(fileName);
        file->refresh();
        return *file;
    }

    // The write groups alive in the process (RegKey::WriteGroup).
    static int &groupsAlive()
    {
        static int count = 0;
        return count;
    }

    // Each file's writes held back by the groups, saved once: the first failure's status.
    static long saveHeld()
    {
        long status = RegKey::Success;
        for (const std::shared_ptr<SettingsFile> &file : std::as_const(sessions())) {
            if (!file->m_held)
                continue;
            if (const long saved = file->save(); status == RegKey::Success)
                status = saved;
        }
        return status;
    }

    long commit()
    {
        forget();
        // A file too large to read that could not be put aside is never written over.
        if (m_oversizedInPlace)
            return RegKey::AccessDenied;
        if (groupsAlive() > 0) {
            m_held = true;
            return RegKey::Success;
        }
        return save();
    }

private:
    static QHash<QString, std::shared_ptr<SettingsFile>> &sessions()
    {
        static QHash<QString, std::shared_ptr<SettingsFile>> files;
        return files;
    }

    // The files whose save was refused in this process: 1 until it is told, then 2 for good.
    static QHash<QString, int> &refusals()
    {
        static QHash<QString, int> files;
        return files;
    }

    long refused()
    {
        int &etat = refusals()[m_name];
        if (etat == 0)
            etat = 1;
        return RegKey::AccessDenied;
    }

public:
    static bool takeRefused(const QString &fileName)
    {
        int &etat = refusals()[fileName];
        if (etat != 1)
            return false;
        etat = 2;
        return true;
    }

private:
    long save()
    {
        m_held = false;
        if (m_oversizedInPlace)
            return RegKey::AccessDenied;
        for (const QString &key : std::as_const(m_oldMarks))
            m_settings->remove(key);
        m_oldMarks.clear();
        if (m_unreadable) {
            if (!keepUnreadableCopy(m_name)) {
                drop();
                return RegKey::AccessDenied;
            }
            // QSettings keeps its read error for good: a fresh object holding what could be
            // read, and the change, writes the new file.
            QList<std::pair<QString, QVariant>> values;
            for (const QString &key : m_settings->allKeys())
                values.append({key, m_settings->value(key)});
            m_settings.reset();
            QFile::remove(m_name);
            m_settings = std::make_unique<QSettings>(m_name, QSettings::IniFormat);
            for (const auto &[key, value] : std::as_const(values))
                m_settings->setValue(key, value);
            m_unreadable = false;
        }
        m_settings->sync();
        if (m_settings->status() != QSettings::NoError) {
            drop(); // the next session reads the file afresh, with a fresh status
            return refused();
        }
        // Keys that hold nothing yet are written nowhere, yet they live with the file: it is
        // there as soon as a key is, so that removing it takes them away too.
        if (!QFileInfo::exists(m_name)) {
            QFile empty(m_name);
            if (!empty.open(QIODevice::WriteOnly))
                return refused();
        }
        m_seen = signatureOf(m_name);
        return RegKey::Success;
    }

public:
    QStringList childGroups(const QString &group) { return children(group, true).names; }
    QStringList childKeys(const QString &group) { return children(group, false).names; }

    // The stored spelling of the child group (or key) named `name` (any letter case) of `group`.
    std::optional<QString> matchGroup(const QString &group, const QString &name) { return match(group, true, name); }
    std::optional<QString> matchKey(const QString &group, const QString &name) { return match(group, false, name); }

    bool programKeyExists()
    {
        return m_empty.contains(QString()) || !childGroups({}).isEmpty() || !childKeys({}).isEmpty();
    }

    // The group of the key whose path below the program key is `segments`, with the stored
    // spelling of each level; nullopt when the key does not exist. "" is the program key.
    std::optional<QString> findGroup(const QStringList &segments)
    {
        if (!programKeyExists())
            return std::nullopt;
        QString group;
        for (const QString &segment : segments) {
            const auto stored = matchGroup(group, segment);
            if (!stored)
                return std::nullopt;
            group = joinKey(group, *stored);
        }
        return group;
    }

    // A key made by create(): it exists before anything is stored in it.
    void addKey(const QString &group)
    {
        m_empty.insert(group);
        forget();
    }

    // Handles tell their key from a later one of the same name by the moment they were
    // opened: a key deleted after that moment (or one of the keys above it) is not theirs.
    quint64 now() const { return m_clock; }
    bool deletedSince(const QString &group, quint64 opened) const
    {
        if (m_deletedAt.value(QString(), 0) > opened)
            return true;
        const QString folded = group.toCaseFolded();
        for (qsizetype end = 0; !folded.isEmpty(); ++end) {
            end = folded.indexOf(QLatin1Char('/'), end);
            if (m_deletedAt.value(end < 0 ? folded : folded.left(end), 0) > opened)
                return true;
            if (end < 0)
                break;
        }
        return false;
    }

    QVariant get(const QString &key) const { return m_settings->value(key); }
    // The file on the disk holds `text` under `key` and nothing waits to be written: writing
    // the same text again has nothing to save (each save forces the file to the disk).
    bool holds(const QString &key, const QString &text) const
    {
        if (m_unreadable || m_oversizedInPlace || !m_oldMarks.isEmpty() || !m_settings->contains(key))
            return false;
        const QVariant v = m_settings->value(key);
        return v.typeId() == QMetaType::QString && v.toString() == text;
    }
    void set(const QString &key, const QString &text)
    {
        m_settings->setValue(key, text);
        forget();
    }
    void remove(const QString &key)
    {
        if (key.isEmpty())
            m_settings->clear();
        else
            m_settings->remove(key);
        forget();
    }
    // Deletes a key with everything under it. The key above stays, even when it is now empty.
    void removeKey(const QString &group)
    {
        if (!group.isEmpty())
            m_empty.insert(parentGroup(group));
        remove(group);
        const QString below = group + QLatin1Char('/');
        m_empty.removeIf([&](const QString &g) { return group.isEmpty() || g == group || g.startsWith(below); });
        m_oldMarks.removeIf([&](const QString &k) { return group.isEmpty() || k.startsWith(below); });
        m_deletedAt.insert(group.toCaseFolded(), ++m_clock);
    }

    // The name the file was put aside under, and why, given once.
    RegKey::SetAside takeSetAside() { return std::exchange(m_setAside, RegKey::SetAside()); }

private:
    // The children of one group, listed once per read of the file: with thousands of keys a
    // look-up by name no longer walks them all.
    struct Children
    {
        QStringList names;
        QHash<QString, QString> byFoldedName; // decoded name folded -> stored spelling
    };

    void refresh()
    {
        Signature now = signatureOf(m_name);
        // Writes held back by a group are in the parse alone: reading the file again would
        // lose them (the save merges them with what another program wrote meanwhile).
        if (m_settings && (m_held || now == m_seen))
            return;
        forget();
        // The file was removed: the keys that lived with it are gone.
        if (m_seen && m_seen->exists && !now.exists)
            m_empty.clear();
        m_oversizedInPlace = false;
        // Reading a file of hundreds of megabytes took minutes and gigabytes at every start.
        if (now.exists && now.size > RegKey::MaxFileSize) {
            const QString aside = setAside(m_name, QStringLiteral(".trop-grand"));
            if (aside.isEmpty()) {
                m_oversizedInPlace = true;
                m_settings = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
                m_seen = now;
                m_unreadable = false;
                return;
            }
            m_setAside = {aside, RegKey::SetAside::Oversized};
            now = signatureOf(m_name);
        }
        m_settings = std::make_unique<QSettings>(m_name, QSettings::IniFormat);
        m_seen = now;
        m_unreadable = now.exists && unreadable(m_name, *m_settings);
        // Bytes that are no settings text (random bytes, another program's file): whatever
        // QSettings made of them is no setting. The file is put aside whole and the settings
        // start empty, as for an oversized file, and the user is told. Kept where it is when
        // it cannot be moved: a copy is made before the first write.
        if (m_unreadable) {
            if (const QString aside = setAside(m_name, kUnreadableSuffix); !aside.isEmpty()) {
                m_setAside = {aside, RegKey::SetAside::Unreadable};
                m_settings = std::make_unique<QSettings>(m_name, QSettings::IniFormat);
                m_seen = signatureOf(m_name);
                m_unreadable = false;
            }
        }
        takeOldMarks();
    }

    // An earlier file's marks: left out of every list and dropped at the next write; a key
    // that held nothing else stays a key.
    void takeOldMarks()
    {
        m_oldMarks.clear();
        for (const QString &key : m_settings->allKeys()) {
            if (key != kOldMark && !key.endsWith(QLatin1Char('/') + kOldMark))
                continue;
            m_oldMarks.append(key);
            m_empty.insert(parentGroup(key));
        }
    }

    void drop()
    {
        forget();
        m_settings.reset();
        m_seen.reset();
        m_unreadable = false;
    }

    void forget()
    {
        m_groups.clear();
        m_keys.clear();
    }

    const Children &children(const QString &group, bool subGroups)
    {
        QHash<QString, Children> &cache = subGroups ? m_groups : m_keys;
        auto it = cache.find(group);
        if (it != cache.end())
            return *it;
        Children c;
        if (!group.isEmpty())
            m_settings->beginGroup(group);
        c.names = subGroups ? m_settings->childGroups() : m_settings->childKeys();
        if (!group.isEmpty())
            m_settings->endGroup();
        c.names.removeAll(kOldMark);
        if (subGroups) {
            for (const QString &g : std::as_const(m_empty))
                if (!g.isEmpty() && parentGroup(g) == group && !c.names.contains(g.mid(group.isEmpty() ? 0 : group.size() + 1)))
                    c.names.append(g.mid(group.isEmpty() ? 0 : group.size() + 1));
            c.names.sort(); // the file's order, whether a key is written or holds nothing yet
        }
        for (const QString &s : std::as_const(c.names))
            c.byFoldedName.insert(decodeName(s).toCaseFolded(), s);
        return *cache.insert(group, std::move(c));
    }

    std::optional<QString> match(const QString &group, bool subGroups, const QString &name)
    {
        const Children &c = children(group, subGroups);
        const auto it = c.byFoldedName.constFind(name.toCaseFolded());
        if (it == c.byFoldedName.constEnd())
            return std::nullopt;
        return *it;
    }

    QString m_name;
    std::unique_ptr<QSettings> m_settings;
    std::optional<Signature> m_seen; // the file as last read or written
    bool m_unreadable = false;
    bool m_oversizedInPlace = false; // too large, and could not be put aside: read as empty
    bool m_held = false;             // written in the parse, saved when the last group ends
    RegKey::SetAside m_setAside;
    QHash<QString, Children> m_groups, m_keys;
    // Keys that exist though the file may hold nothing of them (created, not yet given a
    // value or subkey): groups in their stored spelling, "" for the program key. A key that
    // gets content stays listed; that does no harm.
    QSet<QString> m_empty;
    QStringList m_oldMarks;
    quint64 m_clock = 0;
    QHash<QString, quint64> m_deletedAt; // folded group -> the moment it was last deleted
};

bool isProgramPrefix(const QStringList &path)
{
    for (qsizetype i = 0; i < std::min(path.size(), kProgramDepth); ++i)
        if (path.at(i).compare(kProgramPath.at(i), Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

void setStatus(long *status, long value)
{
    if (status)
        *status = value;
}

} // namespace

QString RegKey::defaultFile()
{
    const QString home = qEnvironmentVariable("CINARIA_HOME");
    if (!home.isEmpty())
        return QDir(home).filePath(QStringLiteral("Cinaria Velta.ini"));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Ovrin/Cinaria Velta.ini"));
}

RegKey::SetAside RegKey::takeSetAside(const QString &file)
{
    const QMutexLocker lock(&SettingsFile::lock());
    return SettingsFile::session(file).takeSetAside();
}

bool RegKey::takeWriteRefused(const QString &file)
{
    const QMutexLocker lock(&SettingsFile::lock());
    return SettingsFile::takeRefused(file);
}

RegKey RegKey::currentUser(const QString &file)
{
    return RegKey(file, {}, {});
}

RegKey RegKey::create(const QString &subPath, long *status) const
{
    return walk(subPath, true, status);
}

RegKey RegKey::open(const QString &subPath, long *status) const
{
    return walk(subPath, false, status);
}

namespace {

// Where a live handle's key is in the file: the group ("" for the program key), or the
// status that tells why there is none.
struct Located
{
    long status = RegKey::Success;
    std::optional<QString> group; // nullopt for the levels above the program key
};

Located locate(SettingsFile &file, const QStringList &path, quint64 opened)
{
    if (path.size() < kProgramDepth)
        return {};
    const auto group = file.findGroup(path.mid(kProgramDepth));
    if (!group || file.deletedSince(*group, opened))
        return {RegKey::KeyDeleted, std::nullopt};
    return {RegKey::Success, group};
}

} // namespace

RegKey RegKey::walk(const QString &subPath, bool create, long *status) const
{
    if (isNull()) {
        setStatus(status, InvalidHandle);
        return {};
    }
    const QStringList full = m_path + splitPath(subPath);
    if (!isProgramPrefix(full)) {
        setStatus(status, create ? AccessDenied : NotFound);
        return {};
    }
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    const QMutexLocker lock(&SettingsFile::lock());
    SettingsFile &file = SettingsFile::session(m_file);
    if (const Located here = locate(file, m_path, m_identity.toULongLong()); here.status != Success) {
        setStatus(status, here.status);
        return {};
    }
    if (full.size() < kProgramDepth) {
        setStatus(status, Success);
        return RegKey(m_file, full, {});
    }

    bool created = false;
    if (!file.programKeyExists()) {
        if (!create) {
            setStatus(status, NotFound);
            return {};
        }
        file.addKey({});
        created = true;
    }
    QString group;
    for (const QString &segment : full.mid(kProgramDepth)) {
        const auto stored = file.matchGroup(group, segment);
        if (stored) {
            group = joinKey(group, *stored);
            continue;
        }
        if (!create) {
            setStatus(status, NotFound);
            return {};
        }
        group = joinKey(group, encodeName(segment));
        file.addKey(group);
        created = true;
    }
    if (created) {
        const long written = file.commit();
        if (written != Success) {
            setStatus(status, written);
            return {};
        }
    }
    setStatus(status, Success);
    return RegKey(m_file, full, QString::number(file.now()));
}

bool RegKey::exists() const
{
    if (isNull())
        return false;
    const QMutexLocker lock(&SettingsFile::lock());
    SettingsFile &file = SettingsFile::session(m_file);
    if (m_path.size() >= kProgramDepth && !file.programKeyExists())
        return false;
    return locate(file, m_path, m_identity.toULongLong()).status == Success;
}

QString RegKey::value(const QString &name, long *status) const
{
    if (isNull()) {
        setStatus(status, InvalidHandle);
        return {};
    }
    const QMutexLocker lock(&SettingsFile::lock());
    SettingsFile &file = SettingsFile::session(m_file);
    const Located here = locate(file, m_path, m_identity.toULongLong());
    if (here.status != Success || !here.group) {
        setStatus(status, here.status != Success ? here.status : NotFound);
        return {};
    }
    const auto stored = file.matchKey(*here.group, name);
    if (!stored) {
        setStatus(status, NotFound);
        return {};
    }
    setStatus(status, Success);
    const QVariant v = file.get(joinKey(*here.group, *stored));
    // A hand-edited line "a, b" comes back as a list; the registry knew only the text.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1String(", "));
    return v.toString();
}

long RegKey::setValue(const QString &name, const QString &text) const
{
    if (isNull())
        return InvalidHandle;
    const QMutexLocker lock(&SettingsFile::lock());
    SettingsFile &file = SettingsFile::session(m_file);
    const Located here = locate(file, m_path, m_identity.toULongLong());
    if (here.status != Success)
        return here.status;
    if (!here.group)
        return AccessDenied;
    const auto stored = file.matchKey(*here.group, name);
    const QString key = joinKey(*here.group, stored ? *stored : encodeName(name));
    // The end of a run writes some twenty values, most of them unchanged: each save took a
    // tenth of a second on a slow disk.
    if (stored && file.holds(key, text))
        return Success;
    file.set(key, text);
    return file.commit();
}

RegKey::WriteGroup::WriteGroup()
{
    const QMutexLocker lock(&SettingsFile::lock());
    ++SettingsFile::groupsAlive();
}

RegKey::WriteGroup::~WriteGroup()
{
    end();
}

long RegKey::WriteGroup::end()
{
    if (!std::exchange(m_open, false))
        return Success;
    const QMutexLocker lock(&SettingsFile::lock());
    if (--SettingsFile::groupsAlive() > 0)
        return Success;
    return SettingsFile::saveHeld();
}

long RegKey::deleteValue(const QString &name) const
{
    if (isNull())
        return InvalidHandle;
    const QMutexLocker lock(&SettingsFile::lock());
    SettingsFile &file = SettingsFile::session(m_file);
    const Located here = locate(file, m_path, m_identity.toULongLong());
    if (here.status != Success)
        return here.status;
    if (!here.group)
        return NotFound;
    const auto stored = file.matchKey(*here.group, name);
    if (!stored)
        return NotFound;
    file.remove(joinKey(*here.group, *stored));
    return file.commit();
}

long RegKey::deleteKey(const QString &subPath) const
{
    if (isNull())
        return InvalidHandle;
    const QStringList segments = splitPath(subPath);
    if (segments.isEmpty())
        return AccessDenied;
    const QStringList full = m_path + segments;
    if (!isProgramPrefix(full))
        return NotFound;
    if (full.size() < kProgramDepth)
        return AccessDenied; // the levels above the program key are not ours to delete
    const QMutexLocker lock(&SettingsFile::lock());
    SettingsFile &file = SettingsFile::session(m_file);
    if (const Located here = locate(file, m_path, m_identity.toULongLong()); here.status != Success)
        return here.status;
    const auto group = file.findGroup(full.mid(kProgramDepth));
    if (!group)
        return NotFound;
    file.removeKey(*group);
    return file.commit();
}

QStringList RegKey::valueNames(long *status) const
{
    return children(false, status);
}

QStringList RegKey::subKeyNames(long *status) const
{
    return children(true, status);
}

QStringList RegKey::children(bool subKeys, long *status) const
{
    if (isNull()) {
        setStatus(status, InvalidHandle);
        return {};
    }
    const QMutexLocker lock(&SettingsFile::lock());
    SettingsFile &file = SettingsFile::session(m_file);
    const Located here = locate(file, m_path, m_identity.toULongLong());
    setStatus(status, here.status);
    if (here.status != Success)
        return {};
    if (!here.group) {
        if (!subKeys || !file.programKeyExists())
            return {};
        return {kProgramPath.at(m_path.size())};
    }
    QStringList names;
    for (const QString &stored : subKeys ? file.childGroups(*here.group) : file.childKeys(*here.group))
        names.append(decodeName(stored));
    return names;
}

} // namespace cv
