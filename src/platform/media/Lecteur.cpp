#include "Lecteur.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QUrl>

namespace Media {

Lecteur::Lecteur(bool sonSeul, QObject *parent)
    : QObject(parent), m_sonSeul(sonSeul), m_player(new QMediaPlayer(this))
{
    if (PeripheriqueAudioPresent()) {
        m_sortie = new QAudioOutput(this);
        m_player->setAudioOutput(m_sortie);
    }
    connect(m_player, &QMediaPlayer::playbackStateChanged, this,
            [this] { Q_EMIT etatChange(etat()); });
    connect(m_player, &QMediaPlayer::positionChanged, this, &Lecteur::positionChange);
    connect(m_player, &QMediaPlayer::durationChanged, this, &Lecteur::dureeChange);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia)
            Q_EMIT finDeLecture();
        else if (s == QMediaPlayer::InvalidMedia)
            signaleIllisible();
    });
    // The media library reports a file in several errors of its own words (English): the
    // user hears once, in French, that the file cannot be played.
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error erreur, const QString &) {
        if (erreur != QMediaPlayer::NoError)
            signaleIllisible();
    });
}

Lecteur::~Lecteur()
{
    // Signals of the player during its own destruction must not reach a half-destroyed object.
    m_player->disconnect(this);
}

bool Lecteur::ouvre(const QString &path)
{
    m_player->stop();
    m_fichier = path;
    m_erreur.clear();
    m_illisibleSignale = false;
    QString refus = RefusFichier(path);
    if (refus.isEmpty() && m_sonSeul && !m_sortie)
        refus = MessageSansPeripherique;
    if (!refus.isEmpty()) {
        m_player->setSource(QUrl());
        signale(refus);
        return false;
    }
    m_player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    return true;
}

void Lecteur::joue()
{
    if (!m_player->source().isEmpty())
        m_player->play();
}

void Lecteur::pause()
{
    m_player->pause();
}

void Lecteur::arrete()
{
    m_player->stop();
}

EtatLecture Lecteur::etat() const
{
    switch (m_player->playbackState()) {
    case QMediaPlayer::PlayingState:
        return EtatLecture::EnLecture;
    case QMediaPlayer::PausedState:
        return EtatLecture::EnPause;
    case QMediaPlayer::StoppedState:
        break;
    }
    return EtatLecture::Arrete;
}

qint64 Lecteur::position() const
{
    return m_player->position();
}

qint64 Lecteur::duree() const
{
    return m_player->duration();
}

void Lecteur::setPosition(qint64 ms)
{
    m_player->setPosition(ms);
}

void Lecteur::setVolume(int pourcent)
{
    m_volume = qBound(0, pourcent, 100);
    if (m_sortie)
        m_sortie->setVolume(static_cast<float>(m_volume) / 100.0f);
}

QSize Lecteur::tailleVideoDecrite() const
{
    const QVariant v = m_player->metaData().value(QMediaMetaData::Resolution);
    const QSize t = v.toSize();
    return t.isValid() && !t.isEmpty() ? t : QSize();
}

void Lecteur::setSortieVideo(QObject *sortie)
{
    m_player->setVideoOutput(sortie);
}

void Lecteur::signaleIllisible()
{
    if (m_illisibleSignale || m_fichier.isEmpty())
        return;
    m_illisibleSignale = true;
    signale(MessageIllisible(m_fichier));
}

void Lecteur::signale(const QString &message)
{
    m_erreur = message;
    Q_EMIT erreur(message);
}

} // namespace Media
