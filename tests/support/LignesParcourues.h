#pragma once

// Counts the rows SQLite steps over in whole-table scans on a connection while it lives, for the
// statements whose text names a given table: a test checks that a piece of work reaches its
// rows through an index (0) rather than reading the whole table, which grows with the
// collection. The test links the engine.
#include <QByteArray>

#include <sqlite3.h>

namespace cvtest {

class LignesParcourues
{
public:
    LignesParcourues(sqlite3 *db, const char *table) : m_db(db), m_table(QByteArray(table).toLower())
    {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_PROFILE, &LignesParcourues::fin, this);
    }
    ~LignesParcourues() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    LignesParcourues(const LignesParcourues &) = delete;
    LignesParcourues &operator=(const LignesParcourues &) = delete;

    int lignes() const { return m_lignes; }

private:
    // At each end of a statement: its scan steps since the last one (the counter is set back).
    static int fin(unsigned, void *moi, void *st, void *)
    {
        auto *l = static_cast<LignesParcourues *>(moi);
        auto *stmt = static_cast<sqlite3_stmt *>(st);
        const int pas = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
        const QByteArray sql = QByteArray(sqlite3_sql(stmt)).toLower();
        for (const QByteArray &nom : {l->m_table, '[' + l->m_table + ']', '"' + l->m_table + '"'}) {
            if (sql.contains("from " + nom + ' ') || sql.endsWith("from " + nom) || sql.contains("update " + nom + ' ')) {
                l->m_lignes += pas;
                break;
            }
        }
        return 0;
    }
    sqlite3 *m_db;
    QByteArray m_table;
    int m_lignes = 0;
};

} // namespace cvtest
