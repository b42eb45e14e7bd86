#pragma once

#include "Database.h"

#include <QString>

namespace Videotheque {

// The count of a query's rows (a SELECT or a stored query read from), without the order of
// the statement nor of the stored queries it reads: SQLite keeps an order asked for in a
// subquery, walking an index and fetching every row it passes.
long CompteLignes(Dao::Database &db, const QString &sql, const Dao::Params &params = {});

// Whether a query gives at least one row, asked the same way.
bool Existe(Dao::Database &db, const QString &sql, const Dao::Params &params = {});

} // namespace Videotheque
