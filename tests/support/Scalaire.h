#pragma once

// The first value of a plain SQLite statement on a connection, -1 when it gives none: for
// tests that look at a base or a connection beside the engine.
#include <QtGlobal>

#include <sqlite3.h>

namespace cvtest {

inline qint64 scalar(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *st = nullptr;
    qint64 v = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        v = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return v;
}

} // namespace cvtest
