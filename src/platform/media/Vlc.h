#pragma once

#include <QString>
#include <QStringList>

struct libvlc_instance_t;

// The media library under the players: one libVLC instance for the program, made at the first
// player and released with the application object.
namespace Media {

// The options the program gives libVLC: quiet; no output of its own where there is nothing to
// show it on (no sound device: the dummy sound output; no X display: the dummy video output);
// the General MIDI sound font for MIDI files when one is installed.
QStringList OptionsInstance();

// The sound font the MIDI files are played with ("/usr/share/sounds/sf2", or CINARIA_SOUNDFONT),
// or the empty text when none is installed.
QString PoliceSonore();

// The shared instance, or nullptr when libVLC cannot start (no plugins installed): the players
// then refuse every file with MessageSansModule.
libvlc_instance_t *Instance();

// The folder of the user's playlist scripts, where the player looks for the video site's
// script before its own: "vlc/lua/playlist" of the user's data folder.
QString DossierScriptsListes();

// The video site's playlist script of the program ("youtube.lua" of its Lib folder) put into
// the user's script folder: copied when it is missing there or has another length.
inline const QString ScriptPartage = QStringLiteral("youtube.lua");
enum class IssueScript { DejaAJour, MisAJour, SansSource, Echec };
IssueScript MetAJourScript(const QString &source);

} // namespace Media
