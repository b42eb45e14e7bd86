#include "DisqueAudio.h"

#include "Ctl.h"
#include "Musique.h"
#include "Pictures.h"
#include "Widgets.h"

#include <QProcess>
#include <QTimer>

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <QStandardPaths>

namespace Videotheque {

QString PeripheriqueCD()
{
    const QString choisi = qEnvironmentVariable("CINARIA_CDROM");
    if (!choisi.isEmpty())
        return QFileInfo::exists(choisi) ? choisi : QString();
    for (const char *p : {"/dev/cdrom", "/dev/sr0", "/dev/sr1"})
        if (QFileInfo::exists(QString::fromLatin1(p)))
            return QString::fromLatin1(p);
    return {};
}

std::optional<CommandeLecteur> CommandeDisque(int piste, QString *refus)
{
    const QString peripherique = PeripheriqueCD();
    if (peripherique.isEmpty()) {
        if (refus)
            *refus = MessageSansLecteurCD;
        return std::nullopt;
    }
    const QString vlc = QStandardPaths::findExecutable(QStringLiteral("vlc"));
    if (!vlc.isEmpty()) {
        QStringList arguments{QStringLiteral("--play-and-exit"), QStringLiteral("cdda://") + peripherique};
        if (piste > 0)
            arguments << QStringLiteral("--cdda-track=%1").arg(piste);
        return CommandeLecteur{vlc, arguments};
    }
    const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    if (!mpv.isEmpty()) {
        const QString plage = piste > 0 ? QStringLiteral("cdda://%1-%1").arg(piste) : QStringLiteral("cdda://");
        return CommandeLecteur{mpv, {QStringLiteral("--cdrom-device=") + peripherique, plage}};
    }
    if (refus)
        *refus = MessageSansLecteurDisque;
    return std::nullopt;
}

LectureDisque::LectureDisque(Forms::PictureBox *image, QObject *parent)
    : QObject(parent), m_image(image), m_joueur(new QProcess(this)), m_minuterie(new QTimer(this))
{
    InstalleIconesMusique();
    m_minuterie->setInterval(250);
    connect(m_minuterie, &QTimer::timeout, this, [this] { tourne(); });
    m_joueur->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_joueur->setStandardOutputFile(QProcess::nullDevice());
    connect(m_joueur, &QProcess::finished, this, [this] { termine(); });
    connect(m_joueur, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            termine();
    });
}

LectureDisque::~LectureDisque()
{
    m_joueur->disconnect(this);
    m_image = nullptr;
    arrete();
}

QString LectureDisque::joue(int piste)
{
    QString refus;
    const auto commande = CommandeDisque(piste, &refus);
    if (!commande)
        return refus;
    if (enCours()) {
        const QSignalBlocker bloque(this);
        arrete();
    }
    m_joueur->start(commande->programme, commande->arguments);
    if (!m_joueur->waitForStarted(5000))
        return MessageSansLecteurDisque;
    m_minuterie->start();
    tourne();
    return {};
}

void LectureDisque::arrete()
{
    if (m_joueur->state() == QProcess::NotRunning)
        return;
    m_joueur->terminate();
    if (!m_joueur->waitForFinished(2000)) {
        m_joueur->kill();
        m_joueur->waitForFinished(2000);
    }
    termine();
}

bool LectureDisque::enCours() const
{
    return m_joueur->state() != QProcess::NotRunning;
}

qint64 LectureDisque::processus() const
{
    return enCours() ? m_joueur->processId() : 0;
}

void LectureDisque::tourne()
{
    auto *image = qobject_cast<Forms::PictureBox *>(m_image.data());
    if (!image)
        return;
    const bool premier = Forms::tag(image) != QLatin1String("0");
    image->setPicture(Forms::Icons().icon(premier ? QStringLiteral("cd1") : QStringLiteral("cd2")));
    Forms::setTag(image, premier ? QStringLiteral("0") : QStringLiteral("1"));
}

void LectureDisque::termine()
{
    const bool tournait = m_minuterie->isActive();
    m_minuterie->stop();
    if (auto *image = qobject_cast<Forms::PictureBox *>(m_image.data())) {
        image->setPicture(Forms::Icons().icon(QStringLiteral("cd1")));
        Forms::setTag(image, QStringLiteral("0"));
    }
    if (tournait)
        Q_EMIT fini();
}

namespace {

qint64 EnMs(const cdrom_msf0 &msf)
{
    return (qint64(msf.minute) * 60 + msf.second) * 1000 + qint64(msf.frame) * 1000 / CD_FRAMES;
}

} // namespace

SommaireDisque LitDisque()
{
    SommaireDisque s;
    const QString peripherique = PeripheriqueCD();
    if (peripherique.isEmpty())
        return s;
    const int fd = ::open(QFile::encodeName(peripherique).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return s;
    cdrom_tochdr entete{};
    if (::ioctl(fd, CDROMREADTOCHDR, &entete) == 0 && entete.cdth_trk1 >= entete.cdth_trk0) {
        bool ok = true;
        for (int piste = entete.cdth_trk0; ok && piste <= entete.cdth_trk1 + 1; ++piste) {
            cdrom_tocentry e{};
            e.cdte_track = piste > entete.cdth_trk1 ? CDROM_LEADOUT : quint8(piste);
            e.cdte_format = CDROM_MSF;
            ok = ::ioctl(fd, CDROMREADTOCENTRY, &e) == 0;
            if (!ok)
                break;
            if (piste > entete.cdth_trk1)
                s.fin = EnMs(e.cdte_addr.msf);
            else
                s.debuts << EnMs(e.cdte_addr.msf);
        }
        s.lu = ok && !s.debuts.isEmpty();
    }
    ::close(fd);
    if (!s.lu)
        s = {};
    return s;
}

} // namespace Videotheque
