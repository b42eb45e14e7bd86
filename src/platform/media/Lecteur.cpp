/*
 * Drives one libVLC player from a list of addresses and turns the library's callbacks into Qt
 * signals. Opening an item checks it, hands a media to the player and starts reading a local
 * file's length beside it; playing is a separate step. News raised on library threads are queued
 * with a generation number to recoit(), which alone acts on them. An item that yields no stream
 * ends in signaleIllisible(), which for a shared link first asks an outside tool for a stream. A
 * relaunch keeps its place and pause in m_reprise until the player's clock gets there.
 */
#include "Lecteur.h"

#include "Vlc.h"
#include "Web.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QPointer>
#include <QUrl>

#include <vlc/vlc.h>

namespace Media {

namespace {

// The constructor attaches this list and the destructor detaches the same one, so an event added
// here is handled at both ends. The parsing news is absent because it comes from a media's own
// event manager, attached in lisDuree().
constexpr libvlc_event_e Suivis[] = {
    libvlc_MediaPlayerPlaying,     libvlc_MediaPlayerPaused,      libvlc_MediaPlayerStopped,
    libvlc_MediaPlayerEndReached,  libvlc_MediaPlayerEncounteredError, libvlc_MediaPlayerTimeChanged,
    libvlc_MediaPlayerLengthChanged, libvlc_MediaPlayerESAdded,
};

// A "file:" address is a file of the disk like a path.
QString CheminLocal(const QString &adresse)
{
    const QString a = adresse.trimmed();
    if (a.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(a).toLocalFile();
    return a;
}

} // namespace

Lecteur::Lecteur(bool sonSeul, QObject *parent) : QObject(parent), m_sonSeul(sonSeul)
{
    libvlc_instance_t *instance = Instance();
    // Without the library the object still exists and its list can be filled, but m_player stays
    // null. The other methods test for that, and ouvreElement() refuses items with a message.
    if (!instance)
        return;
    m_player = libvlc_media_player_new(instance);
    if (!m_player)
        return;
    // The window's own mouse and keys (a double click for full screen), not the library's.
    libvlc_video_set_mouse_input(m_player, 0);
    libvlc_video_set_key_input(m_player, 0);
    libvlc_event_manager_t *em = libvlc_media_player_event_manager(m_player);
    for (libvlc_event_e e : Suivis)
        libvlc_event_attach(em, e, &Lecteur::evenement, this);
}

Lecteur::~Lecteur()
{
    // The tool and the length reading go first: both report to this object and neither depends on
    // the player.
    arreteOutil();
    lacheDuree();
    if (!m_player)
        return;
    // Once detached, no news of the library's threads can reach this object.
    libvlc_event_manager_t *em = libvlc_media_player_event_manager(m_player);
    for (libvlc_event_e e : Suivis)
        libvlc_event_detach(em, e, &Lecteur::evenement, this);
    // The stop comes after the detaching, since stopping raises news of its own.
    libvlc_media_player_stop(m_player);
    libvlc_media_player_release(m_player);
}

void Lecteur::evenement(const libvlc_event_t *e, void *donnees)
{
    // The pointer is the `this` given when the event was attached.
    auto *l = static_cast<Lecteur *>(donnees);
    qint64 valeur = 0;
    if (e->type == libvlc_MediaPlayerTimeChanged)
        valeur = e->u.media_player_time_changed.new_time;
    else if (e->type == libvlc_MediaPlayerLengthChanged)
        valeur = e->u.media_player_length_changed.new_length;
    else if (e->type == libvlc_MediaParsedChanged)
        valeur = libvlc_media_get_duration(static_cast<libvlc_media_t *>(e->p_obj));
    // The event is valid only during this call, so its type and value are copied before the work
    // is queued.
    const int type = e->type;
    // The number is taken when the news is raised, not when it is delivered: that is what lets
    // recoit() recognise news from before a stop.
    const quint64 generation = l->m_generation.load();
    // Called on a thread of the library: the object hears of it on its own thread.
    QMetaObject::invokeMethod(l, [l, type, valeur, generation] { l->recoit(type, valeur, generation); },
                              Qt::QueuedConnection);
}

void Lecteur::recoit(int type, qint64 valeur, quint64 generation)
{
    if (generation != m_generation.load() || !m_player)
        return;
    switch (type) {
    case libvlc_MediaPlayerPlaying:
        // The volume is given again each time playing starts, so one chosen earlier holds for this
        // item too.
        libvlc_audio_set_volume(m_player, m_volume);
        // The placee flag makes the jump happen once: a later Playing news during the same
        // relaunch does not send the player back again.
        if (m_reprise && !m_reprise->placee) {
            m_reprise->placee = true;
            if (m_reprise->ms > 0)
                libvlc_media_player_set_time(m_player, m_reprise->ms);
            // A paused relaunch plays only to get its picture, so the state stays EnPause and no
            // signal tells of the playing.
            if (m_reprise->enPause)
                break;
        }
        changeEtat(EtatLecture::EnLecture);
        break;
    case libvlc_MediaPlayerPaused:
        changeEtat(EtatLecture::EnPause);
        break;
    case libvlc_MediaPlayerStopped:
        finitReprise();
        changeEtat(EtatLecture::Arrete);
        break;
    case libvlc_MediaPlayerESAdded:
        m_fluxVu = true;
        break;
    case libvlc_MediaPlayerTimeChanged:
        if (m_reprise) {
            // The picture at the place the item had is drawn once the clock stands there.
            if (!m_reprise->placee || valeur < m_reprise->ms)
                break;
            // With a place of 5000 ms, news of 4960 is passed over and the first one at 5000 or
            // more pauses the player. finitReprise() then gives the sound back, and position()
            // reads the library's clock again.
            if (m_reprise->enPause)
                libvlc_media_player_set_pause(m_player, 1);
            finitReprise();
        }
        Q_EMIT positionChange(valeur);
        break;
    case libvlc_MediaPlayerLengthChanged:
        // A player stopped tells a length of 0: the file keeps the one read.
        Q_EMIT dureeChange(m_dureeTrames > 0 ? m_dureeTrames : valeur > 0 ? valeur : m_dureeMedia);
        break;
    case libvlc_MediaParsedChanged:
        if (valeur > 0) {
            m_dureeMedia = m_dureeTrames > 0 ? m_dureeTrames : valeur;
            // Once the player knows a length it tells it through its own news, so the one read
            // from the file is announced only while the player has none.
            if (libvlc_media_player_get_length(m_player) <= 0)
                Q_EMIT dureeChange(m_dureeMedia);
        }
        break;
    case libvlc_MediaPlayerEncounteredError:
        // The state is changed before the message goes out, so a slot connected to erreur() finds
        // the player already stopped.
        finitReprise();
        stoppe();
        changeEtat(EtatLecture::Arrete);
        signaleIllisible();
        break;
    case libvlc_MediaPlayerEndReached: {
        // A playlist script (the video site's link) gives the address of the video itself:
        // that one plays on.
        libvlc_media_t *media = libvlc_media_player_get_media(m_player);
        libvlc_media_list_t *sous = media ? libvlc_media_subitems(media) : nullptr;
        libvlc_media_t *suite = nullptr;
        if (sous) {
            libvlc_media_list_lock(sous);
            // The item comes with a reference of its own, which outlives the list and must be
            // released on both paths below.
            if (libvlc_media_list_count(sous) > 0)
                suite = libvlc_media_list_item_at_index(sous, 0);
            libvlc_media_list_unlock(sous);
            libvlc_media_list_release(sous);
        }
        if (media)
            libvlc_media_release(media);
        // Stopping is possible here because this runs on the object's thread; done inside the
        // library's callback it could block for ever.
        stoppe();
        // Sub-items count only when the item itself gave no stream. The state is left at
        // EnLecture, so the passage to the real video is not seen as a stop.
        if (suite && !m_fluxVu) {
            libvlc_media_player_set_media(m_player, suite);
            libvlc_media_release(suite);
            libvlc_media_player_play(m_player);
            break;
        }
        if (suite)
            libvlc_media_release(suite);
        changeEtat(EtatLecture::Arrete);
        // An end reached without any stream is a failure to read, not the end of a playing:
        // finDeLecture() is kept for items that did play.
        if (!m_fluxVu)
            signaleIllisible();
        else
            Q_EMIT finDeLecture();
        break;
    }
    default:
        break;
    }
}

void Lecteur::stoppe()
{
    finitReprise();
    if (m_player)
        libvlc_media_player_stop(m_player);
    // The number moves after the stop, so news raised by the stop itself are dropped as well:
    // raised under 4, they arrive when the count is 5. The Stopped news is among them, which is
    // why callers set the state themselves.
    ++m_generation;
}

void Lecteur::changeEtat(EtatLecture e)
{
    // joue() and pause() change the state at once; the library's later news then finds it already
    // set and emits nothing twice.
    if (e == m_etat)
        return;
    m_etat = e;
    Q_EMIT etatChange(e);
}

int Lecteur::ajoute(const QString &adresse, const QString &nom, const QStringList &options, bool lienPartage)
{
    // Adding opens nothing. The number returned is the index in the list, valid until videListe().
    m_elements.append({adresse.trimmed(), nom, options, lienPartage});
    return int(m_elements.size()) - 1;
}

bool Lecteur::ouvre(const QString &adresse, const QStringList &options, bool lienPartage)
{
    videListe();
    m_fichier = adresse;
    // An empty address is a way to close, not an error: it returns false without emitting
    // erreur().
    if (adresse.trimmed().isEmpty()) {
        m_erreur.clear();
        return false;
    }
    ajoute(adresse, {}, options, lienPartage);
    return ouvreElement(0);
}

bool Lecteur::ouvreElement(int i)
{
    // The index is not checked here: joueElement() does it, and ouvre() passes 0 just after adding
    // its item. The old item is stopped before its marks are reset, so its pending news cannot
    // touch the new item's.
    stoppe();
    changeEtat(EtatLecture::Arrete);
    m_courant = i;
    const Element &el = m_elements.at(i);
    m_fichier = el.adresse;
    m_erreur.clear();
    m_illisibleSignale = false;
    m_fluxVu = false;
    m_fluxDonne = false;
    m_dureeMedia = 0;
    m_dureeTrames = 0;
    arreteOutil();
    lacheDuree();
    const bool distante = EstAdresseDistante(el.adresse);
    // Each later test runs only while refus is empty, so the first reason found is the one told.
    QString refus = !distante                                   ? RefusFichier(CheminLocal(el.adresse))
                    : Web::AdresseAvecIdentifiants(el.adresse) ? MessageIdentifiants(el.adresse)
                                                                : QString();
    if (refus.isEmpty() && !distante && CheminLocal(el.adresse).endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive))
        m_dureeTrames = DureeMp3(CheminLocal(el.adresse));
    if (m_dureeTrames > 0) {
        // Told as the library's reading would be: once the caller has done with the opening.
        QMetaObject::invokeMethod(
            this, [this, d = m_dureeTrames] {
                // If another item was opened before this runs, m_dureeTrames no longer equals d
                // and the old length is not announced.
                if (m_dureeTrames == d)
                    Q_EMIT dureeChange(d);
            },
            Qt::QueuedConnection);
    }
    if (refus.isEmpty() && !distante && m_player)
        lisDuree(CheminLocal(el.adresse));
    if (refus.isEmpty() && !m_player)
        refus = MessageSansModule;
    if (refus.isEmpty() && m_sonSeul && !PeripheriqueAudioPresent())
        refus = MessageSansPeripherique;
    if (!refus.isEmpty()) {
        // With no media in the player, a later joue() does nothing instead of playing the previous
        // item.
        if (m_player)
            libvlc_media_player_set_media(m_player, nullptr);
        signale(refus);
        return false;
    }
    libvlc_instance_t *instance = Instance();
    // A local file goes in as an absolute path, so a '%' or '#' in its name needs no escaping.
    libvlc_media_t *media =
        distante ? libvlc_media_new_location(instance, el.adresse.toUtf8().constData())
                 : libvlc_media_new_path(instance, QFile::encodeName(QFileInfo(CheminLocal(el.adresse)).absoluteFilePath()).constData());
    if (!media) {
        signaleIllisible();
        return false;
    }
    for (const QString &o : el.options)
        libvlc_media_add_option(media, o.toUtf8().constData());
    if (m_sonSeul)
        libvlc_media_add_option(media, ":no-video");
    libvlc_media_player_set_media(m_player, media);
    // The player holds its own reference from here on.
    libvlc_media_release(media);
    if (m_fenetre)
        libvlc_media_player_set_xwindow(m_player, quint32(m_fenetre));
    return true;
}

bool Lecteur::joueElement(int i)
{
    if (i < 0 || i >= nbElements())
        return false;
    if (!ouvreElement(i))
        return false;
    joue();
    return true;
}

void Lecteur::lisDuree(const QString &chemin)
{
    libvlc_instance_t *instance = Instance();
    if (!instance)
        return;
    // A second media object, apart from the player's, lets the length be read without playing. It
    // belongs to this object until lacheDuree(), which must have run before a new one is made.
    m_mediaDuree = libvlc_media_new_path(instance, QFile::encodeName(QFileInfo(chemin).absoluteFilePath()).constData());
    if (!m_mediaDuree)
        return;
    // Attached before the parsing starts, or the news of a quick reading could be missed.
    libvlc_event_attach(libvlc_media_event_manager(m_mediaDuree), libvlc_MediaParsedChanged, &Lecteur::evenement, this);
    // Read from the file alone, within a bound: a damaged file gives no length.
    libvlc_media_parse_with_options(m_mediaDuree, libvlc_media_parse_local, 10000);
}

void Lecteur::lacheDuree()
{
    if (!m_mediaDuree)
        return;
    // Once detached, the reading's news cannot reach this object.
    libvlc_event_detach(libvlc_media_event_manager(m_mediaDuree), libvlc_MediaParsedChanged, &Lecteur::evenement, this);
    libvlc_media_parse_stop(m_mediaDuree);
    libvlc_media_release(m_mediaDuree);
    m_mediaDuree = nullptr;
}

void Lecteur::videListe()
{
    stoppe();
    arreteOutil();
    lacheDuree();
    m_dureeMedia = 0;
    m_dureeTrames = 0;
    changeEtat(EtatLecture::Arrete);
    if (m_player)
        libvlc_media_player_set_media(m_player, nullptr);
    // m_erreur is left as it was, so the last message can still be read after the list is emptied.
    m_elements.clear();
    m_courant = -1;
    m_fichier.clear();
}

void Lecteur::joue()
{
    if (!m_player)
        return;
    // joueElement() opens item 0 and calls back here, this time with m_courant set.
    if (m_courant < 0) {
        if (nbElements() > 0)
            joueElement(0);
        return;
    }
    // The media is fetched only to learn whether there is one; the call adds a reference, hence
    // the release.
    libvlc_media_t *media = libvlc_media_player_get_media(m_player);
    if (!media)
        return;
    libvlc_media_release(media);
    // After its end the item starts again from its beginning.
    if (m_reprise && m_reprise->enPause) {
        // Played during a paused item's relaunch: it plays on from its place, once there.
        m_reprise->enPause = false;
        libvlc_audio_set_mute(m_player, 0);
        changeEtat(EtatLecture::EnLecture);
        return;
    }
    // The library does not replay from its ended state without a stop. This matters when the end's
    // news is still queued: stoppe() also outdates that news, so it cannot cut the new playing
    // short.
    if (libvlc_media_player_get_state(m_player) == libvlc_Ended)
        stoppe();
    if (libvlc_media_player_play(m_player) == 0)
        changeEtat(EtatLecture::EnLecture);
}

void Lecteur::pause()
{
    if (m_player && m_etat == EtatLecture::EnLecture) {
        if (m_reprise && !m_reprise->placee) {
            // Paused during a relaunch: it pauses at its place.
            m_reprise->enPause = true;
            libvlc_audio_set_mute(m_player, 1);
            changeEtat(EtatLecture::EnPause);
            return;
        }
        libvlc_media_player_set_pause(m_player, 1);
        changeEtat(EtatLecture::EnPause);
    }
}

void Lecteur::arrete()
{
    stoppe();
    changeEtat(EtatLecture::Arrete);
}

qint64 Lecteur::position() const
{
    // During a relaunch the library's clock restarts from zero, so the place aimed at is given
    // instead.
    if (m_reprise)
        return m_reprise->ms;
    // The library answers -1 when it has no time to give.
    return m_player ? qMax<qint64>(0, libvlc_media_player_get_time(m_player)) : 0;
}

qint64 Lecteur::duree() const
{
    // Frames counted come first, then the player's length, then the one read from the file: with
    // 0, -1 and 180000 the answer is 180000.
    if (m_dureeTrames > 0)
        return m_dureeTrames;
    const qint64 joue = m_player ? libvlc_media_player_get_length(m_player) : 0;
    return joue > 0 ? joue : m_dureeMedia;
}

void Lecteur::setPosition(qint64 ms)
{
    if (m_player)
        libvlc_media_player_set_time(m_player, ms);
}

void Lecteur::setVolume(int pourcent)
{
    m_volume = qBound(0, pourcent, 100);
    if (m_player)
        libvlc_audio_set_volume(m_player, m_volume);
}

void Lecteur::setFenetre(quint64 fenetre)
{
    // Kept because each opening and relaunch gives it to the player again.
    m_fenetre = fenetre;
    if (m_player)
        libvlc_media_player_set_xwindow(m_player, quint32(fenetre));
}

void Lecteur::relanceImage()
{
    if (!m_player || m_etat == EtatLecture::Arrete)
        return;
    // Asked again during a relaunch, position() returns the place still aimed at, so the item does
    // not fall back to its beginning.
    const Reprise reprise{position(), m_etat == EtatLecture::EnPause};
    // The stop's own news are not the user's: they are dropped.
    ++m_generation;
    libvlc_media_player_stop(m_player);
    ++m_generation;
    if (m_fenetre)
        libvlc_media_player_set_xwindow(m_player, quint32(m_fenetre));
    // The library takes a place or a pause only once it plays: both wait for its news.
    m_reprise = reprise;
    if (reprise.enPause)
        libvlc_audio_set_mute(m_player, 1);
    if (libvlc_media_player_play(m_player) != 0) {
        finitReprise();
        changeEtat(EtatLecture::Arrete);
    }
}

// Nothing is done during a relaunch, which draws the picture itself.
void Lecteur::redessineImage()
{
    // Sent back to where it stands, the library draws that picture again.
    if (m_player && m_etat == EtatLecture::EnPause && !m_reprise)
        libvlc_media_player_set_time(m_player, libvlc_media_player_get_time(m_player));
}

void Lecteur::finitReprise()
{
    if (!m_reprise)
        return;
    // The sound is cut by a relaunch only together with enPause, so this flag tells whether there
    // is a mute to undo.
    if (m_reprise->enPause && m_player)
        libvlc_audio_set_mute(m_player, 0);
    m_reprise.reset();
}

QSize Lecteur::tailleVideo() const
{
    if (!m_player)
        return {};
    unsigned largeur = 0;
    unsigned hauteur = 0;
    // The size of the pictures shown comes first; the tracks' description serves until there is
    // one.
    if (libvlc_video_get_size(m_player, 0, &largeur, &hauteur) == 0 && largeur > 0 && hauteur > 0)
        return QSize(int(largeur), int(hauteur));
    libvlc_media_t *media = libvlc_media_player_get_media(m_player);
    if (!media)
        return {};
    QSize taille;
    libvlc_media_track_t **pistes = nullptr;
    const unsigned n = libvlc_media_tracks_get(media, &pistes);
    for (unsigned i = 0; i < n && !taille.isValid(); ++i)
        if (pistes[i]->i_type == libvlc_track_video && pistes[i]->video && pistes[i]->video->i_width > 0)
            taille = QSize(int(pistes[i]->video->i_width), int(pistes[i]->video->i_height));
    if (pistes)
        libvlc_media_tracks_release(pistes, n);
    libvlc_media_release(media);
    // A track of 1920 x 0 is valid for QSize and ends the loop, but it is empty, so an invalid
    // size is returned.
    return taille.isValid() && !taille.isEmpty() ? taille : QSize();
}

void Lecteur::signaleIllisible()
{
    // Nothing is told twice, nor with nothing open, nor while the tool is still looking for a
    // stream.
    if (m_illisibleSignale || m_fichier.isEmpty() || m_outil)
        return;
    // m_fluxDonne keeps this from looping: once the tool's stream has been tried, its failure
    // leads to the message.
    if (m_courant >= 0 && m_courant < nbElements() && m_elements.at(m_courant).lienPartage && !m_fluxDonne) {
        resoutFlux();
        return;
    }
    m_illisibleSignale = true;
    signale(MessageIllisible(m_fichier));
}

void Lecteur::resoutFlux()
{
    const QString lien = m_fichier.trimmed();
    const QString programme = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    if (programme.isEmpty()) {
        m_illisibleSignale = true;
        signale(MessageSansOutilFlux(lien));
        return;
    }
    auto *p = new QProcess(this);
    m_outil = p;
    p->setProgram(programme);
    // "-g" prints the stream's address instead of downloading; the format asks for the best single
    // MP4, or else the best of any kind.
    p->setArguments({QStringLiteral("-g"), QStringLiteral("-f"), QStringLiteral("best[ext=mp4]/best"), lien});
    p->setStandardInputFile(QProcess::nullDevice());
    auto *borne = new QTimer(p);
    borne->setSingleShot(true);
    connect(borne, &QTimer::timeout, p, [p] {
        // Marked before the kill, so that the ending can be told as a delay passed rather than a
        // crash.
        p->setProperty("cvExpire", true);
        p->kill();
    });
    const auto fin = [this, p, lien] {
        // A process that is no longer the current one is ignored, so its outcome is handled once.
        if (p != m_outil)
            return;
        m_outil = nullptr;
        // This runs inside a signal of the process, which therefore cannot be deleted on the spot.
        p->deleteLater();
        // The first non-empty line within the first 65536 bytes is taken as the address; further
        // lines are ignored.
        const QStringList lignes = QString::fromUtf8(p->readAllStandardOutput().left(1 << 16)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QString flux = lignes.isEmpty() ? QString() : lignes.first().trimmed();
        if (p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0 && Web::AdresseWebValide(flux)) {
            joueFlux(flux);
            return;
        }
        QString raison;
        if (p->property("cvExpire").toBool())
            raison = QStringLiteral("il n'a pas répondu en %1 s").arg(m_delaiOutilMs / 1000);
        else if (p->error() == QProcess::FailedToStart)
            raison = QStringLiteral("il n'a pas pu être lancé");
        else
            raison = RaisonEchecOutilFlux(QString::fromUtf8(p->readAllStandardError().right(1 << 16)));
        m_illisibleSignale = true;
        signale(MessageEchecOutilFlux(lien, raison));
    };
    connect(p, &QProcess::finished, this, fin);
    // A program that fails to start never emits finished(); other errors are left to finished(),
    // or to the timer.
    connect(p, &QProcess::errorOccurred, this, [fin](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            fin();
    });
    borne->start(m_delaiOutilMs);
    p->start();
}

void Lecteur::arreteOutil()
{
    QProcess *p = std::exchange(m_outil, nullptr);
    if (!p)
        return;
    // Disconnected before the kill, or the ending would be reported as a failure of the tool.
    p->disconnect(this);
    p->kill();
    p->waitForFinished(1000);
    delete p;
}

void Lecteur::joueFlux(const QString &adresse)
{
    libvlc_instance_t *instance = Instance();
    libvlc_media_t *media = instance && m_player ? libvlc_media_new_location(instance, adresse.toUtf8().constData()) : nullptr;
    if (!media) {
        // Told directly: m_fluxDonne is still false here, so signaleIllisible() would ask the tool
        // again.
        m_illisibleSignale = true;
        signale(MessageIllisible(m_fichier));
        return;
    }
    if (m_courant >= 0 && m_courant < nbElements())
        for (const QString &o : m_elements.at(m_courant).options)
            libvlc_media_add_option(media, o.toUtf8().constData());
    if (m_sonSeul)
        libvlc_media_add_option(media, ":no-video");
    // News of the failed attempt are outdated before the marks change. m_fichier keeps the link,
    // so later messages name it and not the stream.
    stoppe();
    m_fluxDonne = true;
    m_fluxVu = false;
    libvlc_media_player_set_media(m_player, media);
    libvlc_media_release(media);
    if (m_fenetre)
        libvlc_media_player_set_xwindow(m_player, quint32(m_fenetre));
    if (libvlc_media_player_play(m_player) == 0)
        changeEtat(EtatLecture::EnLecture);
}

void Lecteur::signale(const QString &message)
{
    // Stored before the signal, so derniereErreur() called from a slot gives this message.
    m_erreur = message;
    Q_EMIT erreur(message);
}

} // namespace Media
