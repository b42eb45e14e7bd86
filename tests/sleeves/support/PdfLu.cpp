#include "PdfLu.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>

namespace cvtest {

namespace {

// The output of a poppler tool on the file, within a bounded wait.
QByteArray Sortie(const QString &outil, const QStringList &arguments)
{
    QProcess p;
    p.start(outil, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

QString Lance(const QString &outil, const QStringList &arguments)
{
    return QString::fromUtf8(Sortie(outil, arguments));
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

QImage ImagePdf(const QString &chemin, int ppp)
{
    QTemporaryDir dossier;
    const QString racine = dossier.filePath(QStringLiteral("page"));
    if (!dossier.isValid())
        return {};
    // A page that cannot be made leaves no file, and so a null picture.
    Sortie(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(ppp), QStringLiteral("-png"),
                                        QStringLiteral("-singlefile"), chemin, racine});
    return QImage(racine + QStringLiteral(".png"));
}

} // namespace cvtest
