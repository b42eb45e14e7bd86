#pragma once

#include "Value.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QWidget;

// Music of a film: up to five files (`wavefic`, `wavefic2` ... `wavefic5` of `movie`) named
// in the music folder, played by the desktop's media player (setting "WMP" at "1") or one at a
// time by the program's own player window.
namespace Videotheque {

inline const QString TitreMusiques = QStringLiteral("Musiques de films");

// The player kind and the icon resource of a music file, by the last three characters of
// its name: "WAV" WaveAudio/"wav", "MP3" and "M4A" mpegvideo/"mp3", "WMA" mpegvideo/"wav",
// "MID" Sequencer/"mid"; nothing for any other ending.
struct TypeMusique
{
    QString typePeripherique;
    QString icone;
};
std::optional<TypeMusique> TypeFichierMusique(const QString &fichier);

// The drawn pictures of the music windows: the file types "wav", "mp3" and "mid" and the
// two frames "cd1" and "cd2" of the turning audio CD, added to the program's icons unless a
// picture of that name is already there.
void InstalleIconesMusique();

// Readies a player window for a new file: the window's player `MMControl1` (a Media::Lecteur)
// is stopped, the time captions `Label3` and `Label5` read "00:00", the bar `Bar1` goes to 0,
// and for a known ending the picture `Image1` shows the file type's icon and the player keeps
// the kind in its property "DeviceType". Controls are found by name without regard to case;
// missing ones are passed over. The file is neither opened nor played.
void PrepareLecteurMCI(const QString &fichier, QWidget *fenetre);

// Prepares the window for the file and opens it on the window's player. A file the player
// refuses (missing, MIDI, no sound device) is reported in a French message; false then.
bool OuvreMusique(const QString &chemin, QWidget *fenetre);

// The full paths of a film's music files for the desktop's player: nothing when the first
// (`wavefic`) is blank; the empty list, after "Fichier introuvable !", when it is missing from
// `repMusiques`. The others follow in order when they are not blank, looked up no further.
std::optional<QStringList> FichiersMusiqueFilm(const std::array<cv::Value, 5> &wavefic,
                                               const QString &repMusiques);

// Plays the current film's music files (RsFilms) with the desktop's media player.
void JoueMusiqueFilm();

} // namespace Videotheque
