#include "RegKey.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>

#include <optional>

namespace cv {

namespace {

// The levels above the program key, and the number of them; below it, keys live in the file.
const QStringList kProgramPath{QStringLiteral("Software"), QStringLiteral("Ovrin"), QStringLiteral("Cinaria Velta")};
constexpr qsizetype kProgramDepth = 3;

// Every key carries this entry, its creation mark: an empty key still exists in the file,
// and a handle can tell its key from a later one of the same name. Names are escaped so that
// every "%" is followed by two hex digits: no value name can be stored as "%%".
const QString kMark = QStringLiteral("%%");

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

// One session on the file: loaded fresh (another process may have written it) and written
// out by commit().
class SettingsFile
{
public:
    explicit SettingsFile(const QString &fileName) : m_settings(fileName, QSettings::IniFormat)
    {
        m_settings.sync();
    }

    long commit()
    {
        m_settings.sync();
        return m_settings.status() == QSettings::NoError ? RegKey::Success : RegKey::AccessDenied;
    }

    QStringList childGroups(const QString &group)
    {
        return inGroup(group, [this] { return m_settings.childGroups(); });
    }
    QStringList childKeys(const QString &group)
    {
        return inGroup(group, [this] { return m_settings.childKeys(); });
    }

    // The stored spelling of the child named `name` (any letter case) among `stored`.
    static std::optional<QString> match(const QStringList &stored, const QString &name)
    {
        for (const QString &s : stored)
            if (s != kMark && decodeName(s).compare(name, Qt::CaseInsensitive) == 0)
                return s;
        return std::nullopt;
    }

    bool programKeyExists()
    {
        return m_settings.contains(kMark) || !m_settings.allKeys().isEmpty();
    }

    // The group of the key whose path below the program key is `segments`, with the stored
    // spelling of each level; nullopt when the key does not exist. "" is the program key.
    std::optional<QString> findGroup(const QStringList &segments)
    {
        if (!programKeyExists())
            return std::nullopt;
        QString group;
        for (const QString &segment : segments) {
            const auto stored = match(childGroups(group), segment);
            if (!stored)
                return std::nullopt;
            group = joinKey(group, *stored);
        }
        return group;
    }

    QString identity(const QString &group) { return m_settings.value(joinKey(group, kMark)).toString(); }
    void mark(const QString &group)
    {
        m_settings.setValue(joinKey(group, kMark), QUuid::createUuid().toString(QUuid::WithoutBraces));
    }

    QSettings &settings() { return m_settings; }

private:
    template<typename F>
    QStringList inGroup(const QString &group, F list)
    {
        if (group.isEmpty())
            return list();
        m_settings.beginGroup(group);
        QStringList names = list();
        m_settings.endGroup();
        return names;
    }

    QSettings m_settings;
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

Located locate(SettingsFile &file, const QStringList &path, const QString &identity)
{
    if (path.size() < kProgramDepth)
        return {};
    const auto group = file.findGroup(path.mid(kProgramDepth));
    if (!group || file.identity(*group) != identity)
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
    SettingsFile file(m_file);
    if (const Located here = locate(file, m_path, m_identity); here.status != Success) {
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
        file.mark({});
        created = true;
    }
    QString group;
    for (const QString &segment : full.mid(kProgramDepth)) {
        const auto stored = SettingsFile::match(file.childGroups(group), segment);
        if (stored) {
            group = joinKey(group, *stored);
            continue;
        }
        if (!create) {
            setStatus(status, NotFound);
            return {};
        }
        group = joinKey(group, encodeName(segment));
        file.mark(group);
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
    return RegKey(m_file, full, file.identity(group));
}

bool RegKey::exists() const
{
    if (isNull())
        return false;
    SettingsFile file(m_file);
    if (m_path.size() >= kProgramDepth && !file.programKeyExists())
        return false;
    return locate(file, m_path, m_identity).status == Success;
}

QString RegKey::value(const QString &name, long *status) const
{
    if (isNull()) {
        setStatus(status, InvalidHandle);
        return {};
    }
    SettingsFile file(m_file);
    const Located here = locate(file, m_path, m_identity);
    if (here.status != Success || !here.group) {
        setStatus(status, here.status != Success ? here.status : NotFound);
        return {};
    }
    const auto stored = SettingsFile::match(file.childKeys(*here.group), name);
    if (!stored) {
        setStatus(status, NotFound);
        return {};
    }
    setStatus(status, Success);
    const QVariant v = file.settings().value(joinKey(*here.group, *stored));
    // A hand-edited line "a, b" comes back as a list; the registry knew only the text.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1String(", "));
    return v.toString();
}

long RegKey::setValue(const QString &name, const QString &text) const
{
    if (isNull())
        return InvalidHandle;
    SettingsFile file(m_file);
    const Located here = locate(file, m_path, m_identity);
    if (here.status != Success)
        return here.status;
    if (!here.group)
        return AccessDenied;
    const auto stored = SettingsFile::match(file.childKeys(*here.group), name);
    file.settings().setValue(joinKey(*here.group, stored ? *stored : encodeName(name)), text);
    return file.commit();
}

long RegKey::deleteValue(const QString &name) const
{
    if (isNull())
        return InvalidHandle;
    SettingsFile file(m_file);
    const Located here = locate(file, m_path, m_identity);
    if (here.status != Success)
        return here.status;
    if (!here.group)
        return NotFound;
    const auto stored = SettingsFile::match(file.childKeys(*here.group), name);
    if (!stored)
        return NotFound;
    file.settings().remove(joinKey(*here.group, *stored));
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
    SettingsFile file(m_file);
    if (const Located here = locate(file, m_path, m_identity); here.status != Success)
        return here.status;
    const auto group = file.findGroup(full.mid(kProgramDepth));
    if (!group)
        return NotFound;
    if (group->isEmpty())
        file.settings().clear();
    else
        file.settings().remove(*group);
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
    SettingsFile file(m_file);
    const Located here = locate(file, m_path, m_identity);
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
        if (stored != kMark)
            names.append(decodeName(stored));
    return names;
}

} // namespace cv
