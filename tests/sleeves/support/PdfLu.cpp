#include "PdfLu.h"

#include <QProcess>
#include <QRegularExpression>

namespace cvtest {

namespace {

// The output of a poppler tool on the file, within a bounded wait.
QString Lance(const QString &outil, const QStringList &arguments)
{
    QProcess p;
    p.start(outil, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

QString TextePdf(const QString &chemin)
{
    return Lance(QStringLiteral("pdftotext"), {chemin, QStringLiteral("-")});
}

QSize PagePdf(const QString &chemin)
{
    static const QRegularExpression taille(QStringLiteral(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)"));
    const auto m = taille.match(Lance(QStringLiteral("pdfinfo"), {chemin}));
    if (!m.hasMatch())
        return {};
    return {qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble())};
}

} // namespace cvtest
