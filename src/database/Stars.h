#pragma once

#include <QString>

namespace Dao { class Database; }

// Rating labels: the table `stars` of the active collection and its copy in
// Videotheque::LibellesEtoiles.
namespace Videotheque {

// The label a rating takes when its row is missing a text: 0 "Aucun intérêt" ... 5 "le Top du
// Top"; the empty text outside 0 to 5.
QString LibelleEtoileParDefaut(int note);

// Loads the labels of `stars` into LibellesEtoiles. A rating without a row, or whose label is
// Null or blank, takes its default label. Rows whose id is no rating of 0 to 5 are passed over.
void ChargeEtoiles();

// Resets `stars` to the six default labels, all or nothing. Leaves LibellesEtoiles alone; does
// not write a base opened read-only (BaseEnEcriture false).
void RecreeEtoiles();
// The same on another base, which every base the program makes is given.
void RecreeEtoiles(Dao::Database &db);

} // namespace Videotheque
