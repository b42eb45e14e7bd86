#pragma once

#include "Database.h"
#include "SqliteUtil.h"

namespace Dao {
class Recordset;
}

namespace Dao::detail {

// The pending statement of a dynaset or snapshot, read as the recordset moves. The database
// keeps a list of them: before it writes or ends a transaction, each is read to its end, so
// no statement stays open across a change (SQLite would abort it or show half the change).
class Cursor
{
public:
    Cursor(Database *db, Recordset *owner, const QString &sql, const Params &params);
    ~Cursor();
    Cursor(const Cursor &) = delete;
    Cursor &operator=(const Cursor &) = delete;

    Stmt &stmt() { return m_stmt; }
    void settle(); // the owner reads every remaining row (and drops this cursor)

private:
    Database *m_db;
    Recordset *m_owner;
    Stmt m_stmt;
};

} // namespace Dao::detail
