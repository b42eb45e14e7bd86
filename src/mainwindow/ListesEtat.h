#pragma once

#include <QtGlobal>

// Module variables of the main window's lists.
namespace Videotheque {

// The kind of the next name list or name printout, set by the caller just before the call:
// 1 actors, 2 directors, 3 composers, 4 genres, 5 countries, 6 composers' films with music
// (ratings for the printout), 10 to 14 the kinds 1 to 5 limited to films that have a support.
inline qint16 TypeListe = 0;

} // namespace Videotheque
