/*
 * Keeps the program's pictures, icons and numbered texts in three stores held by one object that
 * is created on first use and owned by the application object. Pays(), Icons() and Strings() each
 * reach their store through resources(), so the application must exist before the first call.
 * Names are looked up in lower case. Pictures are put in by code, icons come from code or from
 * image files read when first asked for, and texts are filled by StringTable::load.
 */
#include "Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextStream>

namespace Forms {

namespace {

// The stores live as long as the application object: pixmaps must not outlive it.
class Resources : public QObject
{
public:
    explicit Resources(QObject *app) : QObject(app)
    {
        // The store is handed over directly: a call to Pays() from here would enter resources()
        // again while its instance is still null.
        Artwork::installFramePictures(pictures);
        const QString iconFolder = libFolder() + QStringLiteral("/pictures/icons");
        if (QFileInfo(iconFolder).isDir())
            icons.addFolder(iconFolder);
    }
    PictureStore pictures;
    IconStore icons;
    StringTable strings;
};

Resources &resources()
{
    // The pointer clears itself when the application object deletes its children, so a later
    // application gets fresh stores instead of a dangling reference.
    static QPointer<Resources> instance;
    if (!instance) {
        Q_ASSERT_X(QCoreApplication::instance(), "Forms", "the application object must exist");
        instance = new Resources(QCoreApplication::instance());
    }
    return *instance;
}

const QStringList &imageSuffixes()
{
    static const QStringList s{QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("bmp"),
                               QStringLiteral("ico"), QStringLiteral("jpg"), QStringLiteral("gif")};
    return s;
}

} // namespace

QString PictureStore::key(const QString &name, int index)
{
    // A negative index means a single picture, while 0 is already an array member: ("Flag", -1)
    // gives "flag" and ("Flag", 3) gives "flag#3".
    return index < 0 ? name.toLower() : name.toLower() + QLatin1Char('#') + QString::number(index);
}

void PictureStore::set(const QString &name, const QPixmap &picture, int index)
{
    const QString k = key(name, index);
    m_pictures.insert(k, picture);
    // Keeps the caller's spelling for names(), here "Flag(3)"; setting the same key again replaces
    // both picture and spelling.
    m_displayNames.insert(k, index < 0 ? name : name + QStringLiteral("(%1)").arg(index));
}

QPixmap PictureStore::picture(const QString &name, int index) const { return m_pictures.value(key(name, index)); }
bool PictureStore::contains(const QString &name, int index) const { return m_pictures.contains(key(name, index)); }

void PictureStore::remove(const QString &name, int index)
{
    m_pictures.remove(key(name, index));
    m_displayNames.remove(key(name, index));
}

QStringList PictureStore::names() const
{
    QStringList n = m_displayNames.values();
    n.sort(Qt::CaseInsensitive);
    return n;
}

PictureStore &Pays() { return resources().pictures; }

IconStore::IconStore() : m_fallback(Artwork::missingPicture())
{
    add(QStringLiteral("INC"), Artwork::unknownFlag());
}

void IconStore::add(const QString &name, const QPixmap &picture) { m_added.insert(name.toLower(), picture); }

void IconStore::addFolder(const QString &folder)
{
    QHash<QString, QString> files;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &fi : entries) {
        if (imageSuffixes().contains(fi.suffix().toLower()))
            files.insert(fi.completeBaseName().toLower(), fi.filePath()); // first suffix in name order wins
    }
    // Only paths are stored here; icon() decodes a file on first request. Folders are searched in
    // the order they were added.
    m_folders.append(files);
}

bool IconStore::contains(const QString &name) const
{
    const QString k = name.toLower();
    if (m_added.contains(k))
        return true;
    for (const auto &f : m_folders) {
        if (f.contains(k))
            return true;
    }
    return false;
}

QPixmap IconStore::icon(const QString &name) const
{
    const QString k = name.toLower();
    // Added pictures come before cached and folder ones, so add() takes effect even for a name
    // already loaded from a file.
    if (auto it = m_added.find(k); it != m_added.end())
        return *it;
    if (auto it = m_loaded.find(k); it != m_loaded.end())
        return *it;
    for (const auto &f : m_folders) {
        if (auto it = f.find(k); it != f.end()) {
            QPixmap p(*it);
            // A file that fails to decode is not cached, and the search goes on to the next
            // folder.
            if (!p.isNull()) {
                m_loaded.insert(k, p);
                return p;
            }
        }
    }
    return m_fallback;
}

IconStore &Icons() { return resources().icons; }

bool StringTable::load(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines with no equals sign or nothing before it.
        if (eq <= 0)
            continue;
        bool ok = false;
        const int id = line.left(eq).trimmed().toInt(&ok);
        if (!ok)
            continue;
        // The text keeps its spaces and any further equals signs: "12 = a=b" stores " a=b" under
        // 12. A repeated number replaces the earlier text.
        QString text = line.mid(eq + 1);
        text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        m_texts.insert(id, text);
    }
    return true;
}

StringTable &Strings() { return resources().strings; }

QString libFolder()
{
    const QString env = qEnvironmentVariable("CINARIA_LIB");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/lib"));
}

} // namespace Forms
