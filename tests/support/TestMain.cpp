#include "TestMain.h"

#include <QDir>

namespace cvtest {

namespace {
QString g_home;
}

IsolatedHome::IsolatedHome() : m_dir(QDir::tempPath() + QStringLiteral("/cinaria-test-XXXXXX"))
{
    if (!m_dir.isValid())
        qFatal("cannot create the test home folder");
    const QByteArray p = QFile::encodeName(m_dir.path());
    QDir(m_dir.path()).mkpath(QStringLiteral("config"));
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    QDir(m_dir.path()).mkpath(QStringLiteral("runtime"));
    qputenv("CINARIA_HOME", p);
    qputenv("HOME", p);
    qputenv("XDG_CONFIG_HOME", p + "/config");
    qputenv("XDG_DATA_HOME", p + "/data");
    qputenv("XDG_RUNTIME_DIR", p + "/runtime");
    QFile::setPermissions(m_dir.path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    g_home = m_dir.path();
}

QString homePath()
{
    return g_home;
}

} // namespace cvtest
