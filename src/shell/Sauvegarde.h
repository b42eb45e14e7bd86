#pragma once

#include "Maintenance.h"

#include <QString>
#include <QStringList>

// The backups and regenerations that the maintenance program makes for the main program: it is
// started with a command word and the main program waits for the marker file it writes.
namespace Videotheque {

inline constexpr auto MotSauvegarde = "ovrinsav";
inline constexpr auto MarqueurSauvegarde = "ok.sav"; // in RepSauvegardes

// A general backup copies every base of the data folder into a zip archive: a large
// collection on a slow or shared drive takes minutes, so half an hour bounds the wait without
// leaving the user waiting for ever when the maintenance program hangs.
inline constexpr int DelaiSauvegardeMs = 30 * 60 * 1000;
// The maintenance program beside the main program.
QString ProgrammeMaintenanceComplet();

// A general backup is due on `jour` (a day number).
bool SauvegardeDue(qint64 jour);

// The start-up's backup test: when due, the backups folder checked and made, then the backup
// unless a base of the data folder is open (a lock file is there).
void SauvegardeAuDemarrage();
// The start-up's regeneration when "Regeneration Base" asked for it, or an earlier one was cut
// short (RegenerationInachevee), and the base is not open.
void RegenerationAuDemarrage();

// Whether a base of the data folder is open, here or on another computer: a connection holds
// an entry of its lock file. A lock file left by a program that was killed holds none.
bool BaseOuverteDansData();

// The bases a general backup did not save, one "<name> : <why>" each, as a message tells them:
// "Cette base n'a pas été sauvegardée :" (or "Ces bases ...") and a line "- " per base.
QString ListeBasesNonSauvees(const QStringList &erreurs);

// Has the maintenance program back up every base. True only when its marker said it was done
// and named no base left unsaved; the user has been told otherwise.
bool SauvegardeGenerale(int delaiMs = DelaiSauvegardeMs);

// At exit: asks for a regeneration at the next start when the base file is larger than
// 500000 bytes plus 4500 bytes per film; never when this run counted no film.
void DemandeRegeneration();
// The regeneration threshold for a number of films.
double SeuilRegeneration(long films);

// Reads "Sauvegardes Periode" (5 when empty or damaged) and "Sauvegardes Date" (0).
void LitPeriodeSauvegardes();

// The date of the next automatic backup, such as "Mardi 15 Décembre 2026".
QString DateProchaineSauvegarde();

} // namespace Videotheque
