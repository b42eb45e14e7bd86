#pragma once

#include "Media.h"

#include <QObject>
#include <QSize>
#include <QString>

class QAudioOutput;
class QMediaPlayer;

namespace Media {

// One media file at a time over QMediaPlayer: open, play, pause, stop, position, volume.
// Failures (missing file, MIDI, no sound device for sound-only playback, undecodable file) are
// reported by the result and by erreur(), never thrown.
class Lecteur : public QObject
{
    Q_OBJECT
public:
    // `sonSeul`: sound-only playback, refused when there is no sound device; a video plays
    // silently instead.
    explicit Lecteur(bool sonSeul, QObject *parent = nullptr);
    ~Lecteur() override;

    // Takes the file without playing it; false (and erreur()) when it is refused.
    bool ouvre(const QString &path);
    void joue();
    void pause();
    void arrete();

    QString fichier() const { return m_fichier; }
    EtatLecture etat() const;
    qint64 position() const;
    qint64 duree() const;
    void setPosition(qint64 ms);
    int volume() const { return m_volume; }
    void setVolume(int pourcent); // 0 to 100
    QString derniereErreur() const { return m_erreur; }

    // Where the pictures go, for a video (a QVideoWidget or a QGraphicsVideoItem).
    void setSortieVideo(QObject *sortie);
    // The picture size the file describes for its video; an empty size when it gives none.
    QSize tailleVideoDecrite() const;

Q_SIGNALS:
    void etatChange(Media::EtatLecture etat);
    void positionChange(qint64 ms);
    void dureeChange(qint64 ms);
    void erreur(const QString &message);
    void finDeLecture();

private:
    void signale(const QString &message);
    // The one message of a file the media library cannot play, told once per file opened.
    void signaleIllisible();

    bool m_sonSeul;
    QMediaPlayer *m_player; // child
    QAudioOutput *m_sortie = nullptr; // child; none without a sound device
    QString m_fichier;
    QString m_erreur;
    bool m_illisibleSignale = false;
    int m_volume = 100;
};

} // namespace Media
