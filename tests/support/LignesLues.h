#pragma once

// Counts the rows SQLite hands over on a connection while it lives, for the statements whose
// text names a given table ("from movie"): a test checks that a window reads the few rows it
// shows rather than every row of the table. The test links the engine.
#include <QByteArray>

#include <sqlite3.h>

namespace cvtest {

class LignesLues
{
public:
    LignesLues(sqlite3 *db, const char *table) : m_db(db), m_table(QByteArray(table).toLower())
    {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_ROW, &LignesLues::ligne, this);
    }
    ~LignesLues() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    LignesLues(const LignesLues &) = delete;
    LignesLues &operator=(const LignesLues &) = delete;

    int lignes() const { return m_lignes; }

private:
    static int ligne(unsigned, void *moi, void *st, void *)
    {
        auto *l = static_cast<LignesLues *>(moi);
        const QByteArray sql = QByteArray(sqlite3_sql(static_cast<sqlite3_stmt *>(st))).toLower();
        if (sql.contains("from " + l->m_table) || sql.contains("from [" + l->m_table + ']')
            || sql.contains("from \"" + l->m_table + '"'))
            ++l->m_lignes;
        return 0;
    }
    sqlite3 *m_db;
    QByteArray m_table;
    int m_lignes = 0;
};

} // namespace cvtest
