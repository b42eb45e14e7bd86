#include "Forms.h"

#include "Systeme.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>

#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Forms {

namespace {

bool xcbPluginPresent()
{
    QStringList dirs;
    for (const QString &d : qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        dirs << d;
    dirs << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString &d : std::as_const(dirs)) {
        if (QFileInfo::exists(d + QStringLiteral("/platforms/libqxcb.so")))
            return true;
    }
    return false;
}

} // namespace

void preparePlatform()
{
#ifdef __GLIBC__
    // Before any thread: each thread of the media library took a memory pool of its own that the
    // C library never hands back (35 trailers played grew the program by 100 MB); two pools
    // serve the program's few threads.
    mallopt(M_ARENA_MAX, 2);
#endif
    // The windows draw with QPainter alone. Through the X server's OpenGL the media library's
    // video windows showed nothing from the second player window of a run on (black, no picture
    // size); without OpenGL they draw every frame themselves.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !xcbPluginPresent())
        return;
    // Wayland stays behind as the fallback when the X server does not answer.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "xcb;wayland");
}

namespace {
constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};
QString iconFile(int size, const QString &name)
{
    return QDir(Systeme::DossierLib()).filePath(QStringLiteral("icones/%1/%2.png").arg(size).arg(name));
}
} // namespace

QIcon programIcon(const QString &name)
{
    QIcon icon;
    for (const int size : IconSizes)
        if (QFileInfo::exists(iconFile(size, name)))
            icon.addFile(iconFile(size, name), QSize(size, size));
    return icon;
}

QString programIconFile(const QString &name)
{
    return iconFile(IconSizes[std::size(IconSizes) - 1], name);
}

void setProgramIcon(const QString &name)
{
    QApplication::setWindowIcon(programIcon(name));
}

QString substituteFace(const QString &windowsFace)
{
    static const QHash<QString, QString> faces{
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("microsoft sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("tahoma"), QStringLiteral("DejaVu Sans Condensed")},
        {QStringLiteral("verdana"), QStringLiteral("DejaVu Sans")},
        // The film titles' art-deco display face: the geometric URW Gothic (fonts-urw-base35).
        {QStringLiteral("broadway bt"), QStringLiteral("URW Gothic")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("ms serif"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
    };
    return faces.value(windowsFace.trimmed().toLower(), windowsFace);
}

QFont designFont(const QString &face, double points, bool bold, bool italic, bool underline)
{
    QFont f(substituteFace(face.isEmpty() ? QStringLiteral("MS Sans Serif") : face));
    f.setStyleHint(QFont::SansSerif);
    if (points > 0)
        f.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

QFont defaultFont() { return designFont(QStringLiteral("MS Sans Serif"), 8.25); }

} // namespace Forms
