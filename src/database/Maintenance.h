#pragma once

#include <QString>
#include <QStringList>

// The wait for the maintenance program: the main program starts it with a command word and
// waits for the marker file it writes at the end of its job.
namespace Videotheque {

// How often the marker is looked for.
inline constexpr int IntervalleSondageMs = 200;

// The end of a wait for a marker file.
enum class FinAttente {
    Marqueur,        // the marker was written
    NonLance,        // the program could not be started
    TermineSansMarqueur, // it ended without writing the marker
    Delai,           // the bound ran out; the program is left running
};

// Starts `programme` with `arguments` and waits for the marker file, the end of the program
// or `delaiMs`. The windows keep painting meanwhile; clicks and keys wait until the end, so a
// second backup cannot start inside the first.
FinAttente LanceEtAttendMarqueur(const QString &programme, const QStringList &arguments,
                                 const QString &marqueur, int delaiMs);

// The regeneration marker's answer, read and then deleted: the reason it gives after
// "erreur : " (a failed regeneration), or the empty text when it says the work was done.
QString LitEtRetireMarqueurRegeneration(const QString &marqueur);

// The mark a regeneration leaves beside its base (the base's path followed by ".regen") from
// its first step to the end of its last one: found later, it tells that a regeneration was
// cut short between its steps, so that the next start runs it again.
QString MarqueRegeneration(const QString &cheminBase);
bool RegenerationInachevee(const QString &cheminBase);

} // namespace Videotheque
