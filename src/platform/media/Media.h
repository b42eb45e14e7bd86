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

// MIDI files play through the General MIDI synthesiser of the media library.
bool EstMidi(const QString &path);
inline const QString MessageSansPeripherique =
    QStringLiteral("Aucun périphérique audio n'est disponible.");
inline const QString MessageSansModule =
    QStringLiteral("Le lecteur multimédia (VLC) n'est pas installé : rien ne peut être lu.");

// The reason why a file cannot be handed to a player (missing), or the empty text.
QString RefusFichier(const QString &path);

// Whether `adresse` names a resource of the network or of a device ("https://…", "cdda://…")
// rather than a file of the disk (a path, or a "file:" address).
bool EstAdresseDistante(const QString &adresse);

// The length in milliseconds of an MPEG audio file (MP3) counted from its frames, the tags
// before and after them skipped, an encoder's header frame left out; 0 when the file holds no
// run of frames. The media library only estimates it from the first frames' rate, which a file
// of variable rate without that header makes wrong by seconds.
qint64 DureeMp3(const QString &chemin);

// What a player tells of a file or an address it was given and cannot play (damaged, of a kind
// no installed module reads, an address that does not answer), whatever the media library
// said, and said once.
QString MessageIllisible(const QString &path);
// An address naming a user or a password is not opened: the library would hand them to the
// server. The message shows the address without them.
QString MessageIdentifiants(const QString &adresse);
// A video site's link the library cannot open, when the tool that gives its stream ("yt-dlp")
// is not installed, or failed (`raison`, French).
QString MessageSansOutilFlux(const QString &lien);
QString MessageEchecOutilFlux(const QString &lien, const QString &raison);
// What failed, in French, from what the tool wrote on its error output (its own words, in
// English, stay out of the message): the page not found, no video on it, no answer in time...
QString RaisonEchecOutilFlux(const QString &sortieErreur);

} // namespace Media
