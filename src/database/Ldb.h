#pragma once

#include <QString>

// Who has the active base open: the computers listed in the engine's lock file beside it.
namespace LireLDB {

// RepData + FichierBase with its last three characters replaced by "ldb".
QString FichierVerrou();

// The computers whose entry of the lock file is in use, in file order, as stored, joined by
// ", "; this computer's name is followed by " (ce PC)". The empty text when the file is absent
// or unreadable, when no entry is in use, or when the only one in use is this computer's.
QString UtilisateursBase();
// The same from a given lock file, read on the computer named `cePC`.
QString UtilisateursVerrou(const QString &fichierVerrou, const QString &cePC);

// The read-only notice for that list (one "- " line per computer).
void AvertitLectureSeule(const QString &liste);
// Its text.
QString TexteLectureSeule(const QString &liste);

} // namespace LireLDB
