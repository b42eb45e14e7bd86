#pragma once

#include <QString>

// Number series of the physical supports (`k7`) and the places of the films that share one.
namespace Videotheque {

// Whether a disc kind has a number series of its own: kind 1 Blu-Ray (`numdvdbr`), any other
// DVD HD (`numdvdhd`). True when one disc of the kind has its own number, or when none has a
// DVD number yet (a first disc starts its own series); false while the kind is numbered with
// the DVDs.
bool SeriePropre(short genre);

// The `k7` column that holds the number of a kind: 1 or 7 Blu-Ray, 2 or 6 DVD HD, after
// NumBluRaySepares and NumDVDHDSepares; the empty text for any other kind.
QString ColonneNumero(short genre);

// Renumbering kinds of RenumeroteOrdre.
inline constexpr short RenumK7 = 1;
inline constexpr short RenumDVD = 2;
inline constexpr short RenumBluRay = 3;
inline constexpr short RenumDVDHD = 4;

// After the current film (TitreEnCours) was given place `ordreDepart` on support `numero` of
// `genre` (RenumK7 ... RenumDVDHD), gives the other films of that support that stood at that
// place or after it the places ordreDepart + 1, + 2 ... in their former order. `titre` is the
// film just placed; the routine leaves out TitreEnCours, which every caller passes. Only the
// rows on that support are rewritten, in one transaction; nothing is written on a base opened
// read-only (BaseEnEcriture false).
void RenumeroteOrdre(short numero, short ordreDepart, const QString &titre, short genre);

} // namespace Videotheque
