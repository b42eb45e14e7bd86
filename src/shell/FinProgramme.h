#pragma once

#include <QString>

// The end of a run: the settings the user changes while working are written back, the
// temporary files of the web look-ups removed, a regeneration asked for when the base grew.
namespace Videotheque {

// Mode 0 saves and tidies, then returns; any other value also unloads every window and ends
// the event loop as soon as the caller has returned to it.
void FinProgramme(short mode);

// The temporary items of the web look-ups, in the program's temporary folder.
inline constexpr auto FichierTempSiteFilms = "cnravallocine.txt";
inline constexpr auto DossierTempJaquettes = "cnravmc";

} // namespace Videotheque
