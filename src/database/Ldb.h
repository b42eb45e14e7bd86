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

// Every connection to the active base but the one that holds entry `entreePropre` of its lock
// file (this program's own), in the same form, this computer's included: two programs of one
// computer write over each other's saves as two computers do. The empty text when none.
QString AutresConnexions(int entreePropre);
QString AutresConnexionsVerrou(const QString &fichierVerrou, const QString &cePC, int entreePropre);

// The read-only notice for that list (one "- " line per computer).
void AvertitLectureSeule(const QString &liste);
// Its text.
QString TexteLectureSeule(const QString &liste);

} // namespace LireLDB
