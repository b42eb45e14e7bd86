#pragma once

#include <QString>

// Sound effects and the tests shared by the players. With no sound device (a machine without
// a sound server) every call here does nothing and says so by its result.
namespace Media {

// A sound effect lasts a second or two; a waited one gives up after this, so a damaged or
// endless file cannot hold the window.
inline constexpr int DureeMaxSonMs = 10000;

// Whether the system offers at least one audio output.
bool PeripheriqueAudioPresent();

// Plays a WAV file as a sound effect. A new sound cuts the one still playing. With `attendre`
// the call returns when the sound has ended (at most DureeMaxSonMs); otherwise at once. False
// when nothing is played: no sound device, no such file, or a file that cannot be read.
bool JoueSon(const QString &wavPath, bool attendre = false);

enum class EtatLecture { Arrete, EnLecture, EnPause };

// MIDI files cannot be played here (Qt Multimedia has no synthesiser).
bool EstMidi(const QString &path);
inline const QString MessageMidi = QStringLiteral("Les fichiers MIDI ne peuvent pas être lus.");
inline const QString MessageSansPeripherique =
    QStringLiteral("Aucun périphérique audio n'est disponible.");

// The reason why a file cannot be handed to a player (missing, MIDI), or the empty text.
QString RefusFichier(const QString &path);

// What a player tells of a file it was given and cannot play (damaged, or of a kind no
// installed decoder reads), whatever the media library said, and said once.
QString MessageIllisible(const QString &path);

} // namespace Media
