#pragma once

#include "Database.h"
#include "SqliteUtil.h"

namespace Dao {
class Recordset;
}

namespace Dao::detail {

// The pending statement of a dynaset or snapshot, read as the recordset moves. The database
// keeps a list of them: before a write on a table a statement reads, that statement is
// settled, so none stays open across a change of its own rows (SQLite would show half the
// change). Statements on other tables stay open across writes and transactions.
class Cursor
{
public:
    Cursor(Database *db, Recordset *owner, const QString &sql, const Params &params);
    // Over a statement prepared already, with the tables it reads.
    Cursor(Database *db, Recordset *owner, Stmt stmt, QSet<QString> reads, const Params &params);
    ~Cursor();
    Cursor(const Cursor &) = delete;
    Cursor &operator=(const Cursor &) = delete;

    Stmt &stmt() { return m_stmt; }
    // Whether the statement reads any of these tables (lower-cased names).
    bool reads(const QSet<QString> &tables) const { return m_reads.intersects(tables); }
    // Whether it can stay pending across a write adding or deleting rows of `rowsWritten`
    // and setting these columns: the write changes no row it has still to give, nor the order
    // or the filter it gives them by (the owner tells).
    bool readsOnAcross(const QSet<QString> &rowsWritten, const QSet<QString> &columnsWritten);
    void settle(); // the owner takes the remaining rows (as rowids when it can) and drops this cursor
    // Whether the owner settles it as a keyset asked of SQLite again (`settle()` then reads
    // that keyset through `Database::keyset` with the owner's statement and parameters).
    bool settlesByKeyset() const;
    const QString &sql() const;
    const Params &params() const;
    size_t rowsRead() const;

private:
    Database *m_db;
    Recordset *m_owner;
    Stmt m_stmt;
    QSet<QString> m_reads;
};

} // namespace Dao::detail
