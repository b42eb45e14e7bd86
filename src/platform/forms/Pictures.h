#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Picture and text resources of the windows: the hidden picture store, the icon resources
// and the numbered string table. Names are matched without regard to case everywhere.
namespace Forms {

// A keyed store of pictures: name (and index, for arrays of pictures) to pixmap.
class PictureStore
{
public:
    void set(const QString &name, const QPixmap &picture, int index = -1);
    // A null pixmap when the store has no such picture.
    QPixmap picture(const QString &name, int index = -1) const;
    bool contains(const QString &name, int index = -1) const;
    void remove(const QString &name, int index = -1);
    QStringList names() const;

private:
    static QString key(const QString &name, int index);
    QHash<QString, QPixmap> m_pictures;
    QHash<QString, QString> m_displayNames;
};

// The program's picture store (named `Pays`, as the code calls it): created on first
// use, filled with the kit's own window-frame pictures, and kept for the application's life.
PictureStore &Pays();

// Icon resources looked up by name without regard to case: pictures added in code first,
// then image files (png, svg, bmp, ico, jpg, gif) of the icon folders, then the fallback.
class IconStore
{
public:
    IconStore();
    void add(const QString &name, const QPixmap &picture);
    // Folders are searched in the order they were added; the list is read once per folder.
    void addFolder(const QString &folder);
    QPixmap icon(const QString &name) const;
    bool contains(const QString &name) const;
    // The picture given for a name that no resource holds.
    QPixmap fallback() const { return m_fallback; }
    void setFallback(const QPixmap &p) { m_fallback = p; }

private:
    QHash<QString, QPixmap> m_added;
    QList<QHash<QString, QString>> m_folders; // lower-case base name -> file path
    mutable QHash<QString, QPixmap> m_loaded;
    QPixmap m_fallback;
};

// The program's icons: the kit's own pictures ("INC" the unknown country among them) and the
// folder "pictures/icons" of the program's Lib folder (CINARIA_LIB, else "lib" beside the
// executable), when it exists.
IconStore &Icons();

// Numbered texts (id -> text), read from a UTF-8 file of lines "id=text" where "\n" in a
// text stands for a line break; lines starting with '#' are comments.
class StringTable
{
public:
    void set(int id, const QString &text) { m_texts.insert(id, text); }
    bool load(const QString &file);
    // The empty text when the id is unknown.
    QString text(int id) const { return m_texts.value(id); }
    bool contains(int id) const { return m_texts.contains(id); }

private:
    QHash<int, QString> m_texts;
};

StringTable &Strings();

// The kit's own artwork, drawn in code.
namespace Artwork {
enum class TitlePiece { Left, Main, Right };
enum class TitleButton { Close, Minimize, Maximize, Restore, Help };
QPixmap titlePiece(TitlePiece piece, bool red);
QPixmap titleButton(TitleButton button, bool red = false);
QPixmap unknownFlag();    // "INC"
QPixmap missingPicture(); // the icons' fallback
// Puts every frame picture into a store under the names the frame looks for.
void installFramePictures(PictureStore &store);
} // namespace Artwork

// The folder of the program's "Lib": CINARIA_LIB when set, else "lib" beside the executable.
QString libFolder();

} // namespace Forms
