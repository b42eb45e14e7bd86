#include "Maintenance.h"

#include "Systeme.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>

namespace Videotheque {

FinAttente LanceEtAttendMarqueur(const QString &programme, const QStringList &arguments, const QString &marqueur,
                                 int delaiMs)
{
    // Parented to the application: when the wait gives up, the maintenance program keeps
    // running, since stopping it in the middle of its work could damage a base.
    QPointer<QProcess> processus = new QProcess(QCoreApplication::instance());
    processus->setProgram(programme);
    processus->setArguments(arguments);
    processus->setWorkingDirectory(QFileInfo(programme).absolutePath());
    processus->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(processus, &QProcess::finished, processus, &QObject::deleteLater);
    processus->start();
    if (!processus->waitForStarted()) {
        processus->deleteLater();
        return FinAttente::NonLance;
    }

    // Polled rather than signalled: the marker may come before the end of the program, or after.
    FinAttente fin = FinAttente::Delai;
    QTimer sondage;
    const bool expire = Systeme::Attends(delaiMs, [&](QEventLoop &boucle) {
        QObject::connect(&sondage, &QTimer::timeout, &boucle, [&] {
            // The end is read before the marker: a program that writes it and ends between the
            // two looks is still seen to have done its work.
            const bool termine = !processus || processus->state() == QProcess::NotRunning;
            if (QFileInfo::exists(marqueur))
                fin = FinAttente::Marqueur;
            else if (termine)
                fin = FinAttente::TermineSansMarqueur;
            else
                return;
            boucle.quit();
        });
        sondage.start(IntervalleSondageMs);
    });
    if (expire && QFileInfo::exists(marqueur))
        return FinAttente::Marqueur;
    return expire ? FinAttente::Delai : fin;
}

QString LitEtRetireMarqueurRegeneration(const QString &marqueur)
{
    QString texte;
    if (QFile f(marqueur); f.open(QIODevice::ReadOnly))
        texte = QString::fromUtf8(f.read(64 * 1024)).trimmed();
    QFile::remove(marqueur);
    if (!texte.startsWith(QLatin1String("erreur"), Qt::CaseInsensitive))
        return {};
    const QString raison = texte.mid(texte.indexOf(QLatin1Char(':')) + 1).trimmed();
    return raison.isEmpty() || !texte.contains(QLatin1Char(':')) ? QStringLiteral("raison inconnue") : raison;
}

QString MarqueRegeneration(const QString &cheminBase)
{
    return cheminBase + QStringLiteral(".regen");
}

bool RegenerationInachevee(const QString &cheminBase)
{
    return QFileInfo::exists(MarqueRegeneration(cheminBase));
}

} // namespace Videotheque
