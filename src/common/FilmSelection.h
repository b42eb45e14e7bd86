#pragma once

// Whether the film on which RsFilms stands is one of the films the main window lists now.
namespace Videotheque {

// Selection of all films (ModeSelection 0): always. The search window's selection (10): when
// a row of RsSelection has the film's title (trimmed, without regard to case); that row
// becomes the selection's current row, so the main list stands on the film. Any other mode:
// never.
bool FilmDansSelection();

} // namespace Videotheque
