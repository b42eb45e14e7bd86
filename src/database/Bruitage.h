#pragma once

#include <QString>

namespace Videotheque {

// Numbers of the sound effects "cine_0.wav" to "cine_8.wav" of the Lib folder's "sounds".
inline constexpr int SonIntroduction = 0; // start-up, when the start-up music is on
inline constexpr int SonAttendu = 4;      // before a film plays: the call waits for its end

// The file that effect `numero` plays under the present settings: 1 to 8 when the sound
// effects are on (BruitageActif), 0 when the start-up music is on (MusiqueIntroActive); the
// empty text for any other case, which plays nothing.
QString FichierBruitage(int numero);

// Plays effect `numero` (see FichierBruitage). Effect 4 returns when the sound has ended, at
// most Media::DureeMaxSonMs later; every other one returns at once, and a new effect cuts the
// one still playing. Without a sound device, or with the file missing, nothing plays.
void Bruitage(int numero);

} // namespace Videotheque
