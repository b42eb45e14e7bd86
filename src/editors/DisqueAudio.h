#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QProcess;
class QTimer;
class QWidget;
namespace Forms {
class PictureBox;
}

// The audio CD of a film: the program keeps its reference (title, length, track) and hands
// the playing of the disc to the desktop's player with the drive, when the computer has one.
namespace Videotheque {

inline const QString MessageSansLecteurCD =
    QStringLiteral("Aucun lecteur de CD-Audio n'est disponible sur cet ordinateur.");
inline const QString MessageSansLecteurDisque =
    QStringLiteral("Aucun programme ne peut lire le CD-Audio (vlc ou mpv).");

// The optical drive's device ("/dev/cdrom", "/dev/sr0"), or the empty text. CINARIA_CDROM
// names another one.
QString PeripheriqueCD();

// The desktop's player and its arguments for the drive, on track `piste` (the whole disc for
// 0): vlc, else mpv, each told to end with the disc. Nothing, with the French reason in
// `refus`, when there is no drive or no player.
struct CommandeLecteur
{
    QString programme;
    QStringList arguments;
};
std::optional<CommandeLecteur> CommandeDisque(int piste, QString *refus);

// The disc played by the desktop's player, started as a child of the window: the player's
// start and end are the news of the playing the desktop gives. Meanwhile the CD picture turns
// ("cd1" and "cd2" every 250 ms); it stops when the player ends, by itself at the end of the
// disc or when closed, and `fini` is sent. Destroying it stops the player.
class LectureDisque : public QObject
{
    Q_OBJECT
public:
    LectureDisque(Forms::PictureBox *image, QObject *parent);
    ~LectureDisque() override;
    // Starts the player (stopping one already started); the French reason when it cannot,
    // else the empty text.
    QString joue(int piste);
    void arrete();
    bool enCours() const;
    // The player's process id while it runs, else 0.
    qint64 processus() const;

Q_SIGNALS:
    void fini();

private:
    void tourne();
    void termine();
    QPointer<QWidget> m_image; // a sibling, which may go first when the window closes
    QProcess *m_joueur;
    QTimer *m_minuterie;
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
