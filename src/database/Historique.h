#pragma once

#include <QString>

// The viewing-history file of the active base ("BDD_Principale.hst" beside
// "BDD_Principale.mdb"): the titles of the films last shown, newest first, at most 20 lines
// ending with CR LF. A file made before any film was shown holds one line of a single blank;
// a line blank once trimmed is no title.
//
// The file is a convenience: a file that cannot be read or written never stops the opening of
// the base or the display, deletion or renaming of a film. The history is then left as it was.
namespace Videotheque {

// RepData + FichierBase with its last three characters replaced by "hst".
QString FichierHistorique();

// Reads the file into LignesHistorique (places 1 to 20; later lines are left out); creates it
// holding one blank line when it is missing. True when the file was read; false when it was
// missing (and created, when possible) or unreadable, the table then left as it was.
bool LitLignesHistorique();

// The opening's step: when the file exists, LignesHistorique is refilled and titles 1 to 10 of
// Historique become the trimmed non-blank lines 1 to 10, every marker emptied; when it does not,
// it is created and the history is left untouched.
void ChargeHistorique();

// Adds TitreEnCours as line 1 when no line lists it yet (the oldest line beyond 20 is dropped);
// a title already listed keeps its place.
void EcritFichierHistorique();

// Takes TitreEnCours out of Historique and out of the file, before the film is deleted or
// renamed; the later entries move up one place and the last place is emptied.
void RetireHistorique();

} // namespace Videotheque
