#pragma once

// The selectors that the openers of the field editors set just before showing one, and the
// state those editors share with the rest of the program.
#include "CommandesEtat.h"
#include "ListesEtat.h"

#include <QString>

namespace Videotheque {

// Which name list the name editor edits (TypeListe) lives in ListesEtat.h, where the main
// window's lists and the new-film window, below this folder, set it too.
// Which free-text field the one-line editor edits (NumChampDivers) lives in CommandesEtat.h,
// where the main window's menus set it.
// For whom the name editor and the country picker work (FormeAppelante, FicheEtat.h).
inline constexpr qint16 PourFiche = 1;
inline constexpr qint16 PourNouveauFilm = 2;
// The kind of the last change of one confirmation, which picks the text of its stamp.
inline qint16 ChangementTitre = 0;
// The year editor: the film's year when it opened.
inline QString AnneeInitiale;

} // namespace Videotheque
