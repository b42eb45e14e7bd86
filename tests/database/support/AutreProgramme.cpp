#include "AutreProgramme.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QStandardPaths>

namespace cvtest {

QString ExecuteAilleurs(const QString &base, const QString &sql)
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty())
        return QStringLiteral("the sqlite3 program (Debian package sqlite3) is needed");
    QProcess p;
    // This program's event loop waits meanwhile, as a program does between the user's actions:
    // its lists read part way give the base up for the other program's write.
    QEventLoop attente;
    QObject::connect(&p, &QProcess::finished, &attente, &QEventLoop::quit);
    QTimer::singleShot(30000, &attente, &QEventLoop::quit);
    p.start(shell, {QStringLiteral("-bail"), QStringLiteral("-cmd"), QStringLiteral(".timeout 20000"), QStringLiteral("-cmd"),
                    QStringLiteral(".load ") + QStringLiteral(CV_JET_EXTENSION), base, sql});
    attente.exec();
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
        return QStringLiteral("the sqlite3 program did not end");
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString::fromUtf8(p.readAllStandardError()) + QStringLiteral(" (exit %1)").arg(p.exitCode());
    return {};
}

} // namespace cvtest
