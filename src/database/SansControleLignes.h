#pragma once

#include "Database.h"

#include <sqlite3.h>

namespace Videotheque {

// While alive, the table rules (column widths, number ranges) are not checked again by the
// triggers on the rows this connection writes: each of them checks the whole row at every
// write of any of its columns. For writes whose values the caller has checked against their
// columns' rules itself (or that meet them by construction), over rows whose other values
// stay as they were. The rules stay in the base; statements prepared meanwhile are prepared
// again after.
class SansControleLignes
{
public:
    explicit SansControleLignes(Dao::Database &db)
        : m_db(db.handle())
    {
        // -1 reads the setting; the call that changes it reports the new one.
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_TRIGGER, -1, &m_avant);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    }
    SansControleLignes(const SansControleLignes &) = delete;
    SansControleLignes &operator=(const SansControleLignes &) = delete;
    ~SansControleLignes() { sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_TRIGGER, m_avant, nullptr); }

private:
    sqlite3 *m_db;
    int m_avant = 1;
};

} // namespace Videotheque
