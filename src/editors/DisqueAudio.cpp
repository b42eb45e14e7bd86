/*
 * Locates the audio CD drive, reads the disc's table of contents through Linux `ioctl` calls and
 * plays one track or the whole disc. `joue` starts a timer that both animates the disc picture and
 * tells, through `enCours`, that playback is on. When a track ends, `PisteSuivante` chooses the
 * next one or `termine` closes the session. `termine` is the common end for a stop, a failure and
 * the last track, and announces it with `fini`.
 */
#include "DisqueAudio.h"

#include "Ctl.h"
#include "Musique.h"
#include "Pictures.h"
#include "Widgets.h"

#include "Lecteur.h"
#include <QTimer>

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Videotheque {

// A drive named by the environment variable takes over completely: if its path does not exist the
// result is empty, and the usual devices are not tried.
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

QString MessageDisqueIllisible(const QString &peripherique)
{
    return QStringLiteral("Le CD-Audio ne peut pas être lu : le lecteur « %1 » ne contient pas de disque audio lisible.")
        .arg(peripherique);
}

// Returns 0 when playback must stop. For a whole disc of 12 tracks, 11 gives 12 and 12 gives 0.
// With a count of 0, as after an unreadable table of contents, there is no next track.
int PisteSuivante(int piste, int pistes, bool complet)
{
    return complet && piste >= 1 && piste + 1 <= pistes ? piste + 1 : 0;
}

LectureDisque::LectureDisque(Forms::PictureBox *image, QObject *parent)
    : QObject(parent), m_image(image), m_lecteur(new Media::Lecteur(false, this)), m_minuterie(new QTimer(this))
{
    InstalleIconesMusique();
    m_minuterie->setInterval(250);
    connect(m_minuterie, &QTimer::timeout, this, [this] { tourne(); });
    connect(m_lecteur, &Media::Lecteur::finDeLecture, this, [this] {
        const int suivante = PisteSuivante(m_piste, m_pistes, m_complet);
        if (suivante == 0 || !joueLaPiste(suivante))
            termine();
    });
    connect(m_lecteur, &Media::Lecteur::positionChange, this, [this] {
        if (enCours())
            Q_EMIT tempsChange();
    });
    connect(m_lecteur, &Media::Lecteur::erreur, this, [this] {
        // Noted before `termine` stops the timer. The message is sent only if playback was on, and
        // after `fini`.
        const bool tournait = m_minuterie->isActive();
        termine();
        if (tournait)
            Q_EMIT erreur(MessageDisqueIllisible(m_peripherique));
    });
}

LectureDisque::~LectureDisque()
{
    // The player is a child object and outlives this destructor's body, so its signals are cut
    // here before they can reach a partly destroyed object.
    m_lecteur->disconnect(this);
    m_image = nullptr;
}

// Returns a message when no drive is found, otherwise an empty string, even if the track fails to
// open. A `piste` of 0 or less plays the whole disc from track 1; 3 plays track 3 alone.
QString LectureDisque::joue(int piste)
{
    m_peripherique = PeripheriqueCD();
    if (m_peripherique.isEmpty())
        return MessageSansLecteurCD;
    if (enCours()) {
        // Restarting is not an end for listeners, so `fini` is held back while the current track
        // is stopped.
        const QSignalBlocker bloque(this);
        arrete();
    }
    const SommaireDisque sommaire = LitDisque();
    m_pistes = sommaire.lu ? sommaire.pistes() : 0;
    m_complet = piste <= 0;
    // The timer starts before the track is opened, since `termine` emits `fini` only when it is
    // running; a failed opening is thus announced too.
    m_minuterie->start();
    tourne();
    if (!joueLaPiste(qMax(1, piste)))
        termine();
    return {};
}

bool LectureDisque::joueLaPiste(int piste)
{
    m_piste = piste;
    Q_EMIT pisteChange(piste);
    if (!m_lecteur->ouvre(QStringLiteral("cdda://") + m_peripherique, {QStringLiteral(":cdda-track=%1").arg(piste)}))
        return false;
    m_lecteur->joue();
    return true;
}

void LectureDisque::arrete()
{
    m_lecteur->arrete();
    termine();
}

// The position is kept between 0 and the duration, so the remainder cannot be negative. A duration
// of 200000 with a position of 50000 gives 150000 left and 25 percent; an unknown duration of 0
// gives zeros.
LectureDisque::Temps LectureDisque::temps() const
{
    Temps t;
    t.duree = m_lecteur->duree();
    t.lecture = qBound(qint64(0), m_lecteur->position(), qMax<qint64>(0, t.duree));
    t.reste = qMax<qint64>(0, t.duree - t.lecture);
    t.pourcent = t.duree > 0 ? int(t.lecture * 100 / t.duree) : 0;
    return t;
}

bool LectureDisque::enCours() const
{
    return m_minuterie->isActive();
}

void LectureDisque::tourne()
{
    auto *image = qobject_cast<Forms::PictureBox *>(m_image.data());
    if (!image)
        return;
    // The tag remembers which picture comes next: `0` leads to `cd2`, anything else to `cd1`, so
    // the two alternate at each tick.
    const bool premier = Forms::tag(image) != QLatin1String("0");
    image->setPicture(Forms::Icons().icon(premier ? QStringLiteral("cd1") : QStringLiteral("cd2")));
    Forms::setTag(image, premier ? QStringLiteral("0") : QStringLiteral("1"));
}

// The track stays the last one played.
void LectureDisque::termine()
{
    // Reading the state before stopping the timer makes repeated calls harmless: the second one
    // finds it stopped and emits nothing.
    const bool tournait = m_minuterie->isActive();
    m_minuterie->stop();
    if (m_lecteur->etat() != Media::EtatLecture::Arrete)
        m_lecteur->arrete();
    if (auto *image = qobject_cast<Forms::PictureBox *>(m_image.data())) {
        image->setPicture(Forms::Icons().icon(QStringLiteral("cd1")));
        Forms::setTag(image, QStringLiteral("0"));
    }
    if (tournait)
        Q_EMIT fini();
}

namespace {

// A CD second has 75 frames: 2 min 30 s and 37 frames give 150000 + 493 = 150493 ms, the fraction
// being dropped.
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
    // `O_NONBLOCK` lets the drive be opened even without a disc inside; the next call then tells
    // whether there is one to read.
    const int fd = ::open(QFile::encodeName(peripherique).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return s;
    cdrom_tochdr entete{};
    if (::ioctl(fd, CDROMREADTOCHDR, &entete) == 0 && entete.cdth_trk1 >= entete.cdth_trk0) {
        bool ok = true;
        // One step past the last track reads the lead-out, which gives the end of the disc. For
        // tracks 1 to 3 the loop runs to 4, giving three starts and `fin`.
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
    // A partial reading is discarded whole, so a summary with `lu` false holds no track starts.
    if (!s.lu)
        s = {};
    return s;
}

} // namespace Videotheque
