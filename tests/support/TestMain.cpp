#include "TestMain.h"

#include "Forms.h"
#include "Ouvreur.h"

#include <QDir>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QThread>

namespace cvtest {

namespace {
QString g_home;
QtMessageHandler g_testLog = nullptr;

// What the machine the tests run on says of itself rather than of our code: the offscreen
// platform has no window masks, raising or size hints, nor a graphics backend for video
// pictures, and a build machine has no sound server. These are logged and never fail a test.
const QRegularExpression &unexpectedWarning()
{
    static const QRegularExpression rule(
        QStringLiteral("^(?!This plugin does not support |PulseAudioService: pa_context_connect\\(\\) failed"
                       "|QRhi\\* initializeRHI\\(QRhi\\*\\) : No RHI backend)"));
    return rule;
}

// Sits above the test library's own handler: before a warning reaches it, the running test
// function is told to fail on any warning but the machine's notes. The library handles
// declared warnings (QTest::ignoreMessage) before that rule, so only unexpected ones fail.
void failOnUnexpectedWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && QTest::currentTestFunction() &&
        QThread::currentThread() == QCoreApplication::instance()->thread())
        QTest::failOnWarning(unexpectedWarning());
    g_testLog(type, context, message);
}
} // namespace

int runFailingOnWarnings(QObject *testObject, int argc, char **argv)
{
    QTest::qInit(testObject, argc, argv);
    g_testLog = qInstallMessageHandler(failOnUnexpectedWarnings);
    const int failures = QTest::qRun();
    qInstallMessageHandler(g_testLog);
    QTest::qCleanup();
    return failures;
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
    installeOuvreur(m_dir.path());
}

QString homePath()
{
    return g_home;
}

void preparePlatform()
{
    Forms::preparePlatform();
}

} // namespace cvtest
