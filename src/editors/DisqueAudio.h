#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>


class QTimer;
class QWidget;
namespace Forms {
class PictureBox;
}
namespace Media {
class Lecteur;
}

// The audio CD of a film: the program keeps its reference (title, length, track) and plays
// the disc in its own player (the media library reads audio CDs), when the computer has a
// drive.
namespace Videotheque {

inline const QString MessageSansLecteurCD =
    QStringLiteral("Aucun lecteur de CD-Audio n'est disponible sur cet ordinateur.");
// The disc in the drive cannot be read (no disc, not an audio CD).
QString MessageDisqueIllisible(const QString &peripherique);

// The optical drive's device ("/dev/cdrom", "/dev/sr0"), or the empty text. CINARIA_CDROM
// names another one.
QString PeripheriqueCD();

// After track `piste` of a disc of `pistes` tracks: the next one when the whole disc is played
// and there is one, else 0 (the disc stops).
int PisteSuivante(int piste, int pistes, bool complet);

// The disc played track by track ("cdda://" with the track) by the program's player: the
// track playing and its time are the program's own. Meanwhile the CD picture turns ("cd1" and
// "cd2" every 250 ms); it stops when the disc stops, by itself at the end of its last track (or
// of the one track asked for), by arrete() or on an error, and `fini` is sent. Without a
// sound device the disc plays silently.
class LectureDisque : public QObject
{
    Q_OBJECT
public:
    LectureDisque(Forms::PictureBox *image, QObject *parent);
    ~LectureDisque() override;
    // Starts the disc at track `piste`, or the whole disc from its first track with 0 (stopping
    // what plays); the French reason when it cannot, else the empty text.
    QString joue(int piste);
    void arrete();
    bool enCours() const;
    // Whether the whole disc plays on at the end of a track; read at the end of each one.
    void setComplet(bool complet) { m_complet = complet; }
    // The track playing (0 when none) and the tracks of the disc (0 when unknown).
    int piste() const { return m_piste; }
    int pistes() const { return m_pistes; }
    Media::Lecteur *lecteur() const { return m_lecteur; }
    // The track playing: its length, the time played and left, and the part played (0 to 100).
    struct Temps
    {
        qint64 duree = 0;
        qint64 lecture = 0;
        qint64 reste = 0;
        int pourcent = 0;
    };
    Temps temps() const;

Q_SIGNALS:
    // The track's time moved (temps()).
    void tempsChange();
    void fini();
    void pisteChange(int piste);
    // The disc cannot be read (told once per start).
    void erreur(const QString &message);

private:
    bool joueLaPiste(int piste);
    void tourne();
    void termine();
    QPointer<QWidget> m_image; // a sibling, which may go first when the window closes
    Media::Lecteur *m_lecteur;
    QTimer *m_minuterie;
    QString m_peripherique;
    int m_piste = 0;
    int m_pistes = 0;
    bool m_complet = false;
};

} // namespace Videotheque

#include <QList>

namespace Videotheque {

// The table of contents of the disc in the drive: the start of each track and the end of the
// disc, in milliseconds. `lu` false when no disc answers.
struct SommaireDisque
{
    bool lu = false;
    QList<qint64> debuts;
    qint64 fin = 0;
    int pistes() const { return int(debuts.size()); }
    // The disc's length, which identifies it.
    qint64 duree() const { return debuts.isEmpty() ? 0 : fin - debuts.first(); }
    qint64 debutPiste(int piste) const { return piste >= 1 && piste <= pistes() ? debuts.at(piste - 1) : 0; }
    qint64 dureePiste(int piste) const
    {
        if (piste < 1 || piste > pistes())
            return 0;
        return (piste < pistes() ? debuts.at(piste) : fin) - debuts.at(piste - 1);
    }
};

SommaireDisque LitDisque();

} // namespace Videotheque
