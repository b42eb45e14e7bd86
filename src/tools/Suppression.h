#pragma once

#include <QString>

namespace Dao {
class Database;
}

// The quick deletion of films and the emptying of a base.
namespace Tools {

// The title of the placeholder film an emptied base keeps.
inline constexpr auto TitreFilmVide = "CINARIA VELTA";

// Deletes the film and every row that holds its title (supports, video files, links both ways,
// loans, link tables), in one transaction; the title goes into each statement as a bound value.
// False when the base has no film of that title.
bool SupprimeFilm(Dao::Database &db, const QString &titre);

// Deletes every film and adds the placeholder film when the table is then empty.
void VideMdb(Dao::Database &db);

} // namespace Tools
