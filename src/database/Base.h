#pragma once

#include "Error.h"

#include <QString>

// Taking the active collection base into use: opening, recreating it from the template, and
// the unattended regeneration by the maintenance program.
namespace Videotheque {

inline constexpr auto NomGabarit = "BDD_Default.mdb";        // template base in RepLib
inline constexpr auto ProgrammeMaintenance = "rarozo-cinaria"; // beside the running executable
inline constexpr auto MotRegeneration = "ovrinregen";
inline constexpr auto MarqueurRegeneration = "okregen.sav";   // in RepData, written at the end

// How long the regeneration may take before the wait gives up. The maintenance program ends
// without writing its marker when it cannot open the base, and a regeneration scales with the
// collection: a few minutes for 100,000 films, so half an hour leaves room for a slow shared
// drive without leaving the user waiting for ever.
inline constexpr int DelaiRegenerationMs = 30 * 60 * 1000;

// Opens RepData + FichierBase (read-only when BaseEnEcriture is false) into BaseFilms, the
// `movie` table on index "titre" into RsFilms (first title current), the stored query `titres`
// into RsSelection, reads the history file, counts the films, raises MajListeFilms and
// RelireSelection and settles the two support series. A base without films asks whether to
// recreate it; a failure goes through ErreurOuvertureBase and one more attempt, whose own
// failure is thrown to the caller. False when the program is to end (the user refused, or no
// way to open the base was left); the messages have been shown then and nothing is open.
// Refusing to recreate an empty base ends the program at once (Systeme::FinImmediate): the
// caller saves nothing then.
struct OuvertureBase
{
    bool ouverte = false;
    bool baseVideRefusee = false;
    explicit operator bool() const { return ouverte; }
};
[[nodiscard]] OuvertureBase OuvreBase();

// The open-error dialog for `erreur`. A base that is only locked or missing, or used from
// another computer, is reported and left as it is (false). Otherwise the user may recreate it
// from the template (its file kept aside) or have the maintenance program regenerate it;
// true when one of them was carried out and the opening may be tried again.
[[nodiscard]] bool ErreurOuvertureBase(const cv::Error &erreur);

// Closes the base and replaces its file by a copy of the template. The file replaced is kept
// beside it under a free name "<base>_remplacee_NNN.mdb", returned (empty when there was no
// file). Never on a base opened read-only; throws cv::Error when the template is missing or
// the copy fails, the former file then back in place.
QString RecreeBase();

// Starts the maintenance program with the command word "ovrinregen" and waits, the windows
// painting meanwhile, until it writes "okregen.sav" in RepData; reads and deletes the marker.
// False, after a message, when the program could not start, ended without the marker, exceeded
// `delaiMs`, or said that the regeneration failed ("erreur : ..."); a failure it reports clears
// "Regeneration Base" and the mark of an unfinished run, so that it is not tried again at
// every start.
bool LanceRegeneration(int delaiMs = DelaiRegenerationMs);

// Closes every recordset of the active base and the base itself; the main window's list is
// unbound first.
void FermeBase();

// Puts RsFilms on the film TitreEnCours names, or on the table's first film when that title is
// gone or none was kept (TitreEnCours then takes its title). A film that cannot be sought leaves
// the recordset where it was.
void PlaceFilmCourant();

} // namespace Videotheque
