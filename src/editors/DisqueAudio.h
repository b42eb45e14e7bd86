#pragma once

#include <QString>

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

// Starts the desktop's player on the drive, on track `piste` (the whole disc for 0); the
// French reason when it cannot, else the empty text.
QString JoueDisque(int piste);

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
