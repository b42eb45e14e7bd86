#pragma once

#include <QString>

namespace cvtest {

// Runs `sql` on the base from another program, as the maintenance program or a second computer
// writes it: the stock sqlite3 shell with the engine's extension loaded. Empty when it ran,
// otherwise what went wrong.
QString ExecuteAilleurs(const QString &base, const QString &sql);

} // namespace cvtest
