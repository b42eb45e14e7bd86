#pragma once

// The film selection of the main window.
namespace Videotheque {

// The selection modes besides SelectionTous and SelectionRecherche (Videotheque.h).
inline constexpr short SelectionAvecAffiche = 1; // stored query "avec affiche"
inline constexpr short SelectionAvecBA = 2;      // stored query "avec ba"

// Opens the selection of ModeSelection as a snapshot into RsSelection, counts it into
// NbFilmsSelection, binds it to the main window (LieSelection) and raises RelireSelection.
// An empty selection asked by the user is refused with a warning (RelireSelection false, the
// former selection kept); after changes (MajListeFilms) it falls back to all films. A base with
// no film left is told once and its empty list is shown. The engine's error on a bad source
// reaches the caller.
void OuvreSelectionFilms();

} // namespace Videotheque
