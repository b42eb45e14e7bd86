#include "DisqueAudio.h"

#include "Systeme.h"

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

QString JoueDisque(int piste)
{
    const QString peripherique = PeripheriqueCD();
    if (peripherique.isEmpty())
        return MessageSansLecteurCD;
    const QString vlc = QStandardPaths::findExecutable(QStringLiteral("vlc"));
    if (!vlc.isEmpty()) {
        QStringList arguments{QStringLiteral("cdda://") + peripherique};
        if (piste > 0)
            arguments << QStringLiteral("--cdda-track=%1").arg(piste);
        return Systeme::LanceProgramme(vlc, arguments) ? QString() : MessageSansLecteurDisque;
    }
    const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    if (!mpv.isEmpty()) {
        const QString plage = piste > 0 ? QStringLiteral("cdda://%1-%1").arg(piste) : QStringLiteral("cdda://");
        return Systeme::LanceProgramme(mpv, {QStringLiteral("--cdrom-device=") + peripherique, plage})
                   ? QString()
                   : MessageSansLecteurDisque;
    }
    return MessageSansLecteurDisque;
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
