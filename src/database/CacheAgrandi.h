#pragma once

#include "Database.h"
#include "SqliteUtil.h"

#include <sqlite3.h>

#include <algorithm>

namespace Videotheque {

// A larger page cache while a long transaction rewrites much of the base: with the
// connection's own one, changed pages are written out before the commit, the journal synced
// each time, and read back. The connection's own size is restored after.
class CacheAgrandi
{
public:
    static constexpr int Ko = 32768;
    static_assert(Ko > Dao::Database::PageCacheKiB, "the long transaction's cache is the larger one");

    explicit CacheAgrandi(Dao::Database &db)
        : m_db(db.handle())
    {
        Dao::detail::Stmt taille(m_db, QStringLiteral("PRAGMA cache_size"));
        if (taille.step())
            m_avant = taille.int64(0);
        Dao::detail::exec(m_db, QStringLiteral("PRAGMA cache_size = -%1").arg(Ko));
    }
    CacheAgrandi(const CacheAgrandi &) = delete;
    CacheAgrandi &operator=(const CacheAgrandi &) = delete;
    ~CacheAgrandi()
    {
        try {
            Dao::detail::exec(m_db, QStringLiteral("PRAGMA cache_size = %1").arg(m_avant));
        } catch (const cv::Error &) {
            // The larger cache stays until the connection closes.
        }
    }

private:
    sqlite3 *m_db;
    qint64 m_avant = -Dao::Database::PageCacheKiB;
};

// The page cache held at what it holds now (4 MB at least) while a printout reads through the
// base: its walks filled it to its bound with pages no later reading needs, 10 MB more at
// 100,000 films. The pages its transaction changes stay until the commit, to the connection's
// own bound (cache_spill) as before; the connection's own size is restored after.
class CacheTenu
{
public:
    static constexpr int KoMinimum = 4096;

    explicit CacheTenu(Dao::Database &db)
        : m_db(db.handle())
    {
        if (!m_db)
            return;
        int tenu = 0, plus = 0;
        sqlite3_db_status(m_db, SQLITE_DBSTATUS_CACHE_USED, &tenu, &plus, 0);
        try {
            Dao::detail::Stmt taille(m_db, QStringLiteral("PRAGMA cache_size"));
            if (taille.step())
                m_avant = taille.int64(0);
            Dao::detail::Stmt page(m_db, QStringLiteral("PRAGMA page_size"));
            const qint64 octetsPage = page.step() ? std::max<qint64>(512, page.int64(0)) : 4096;
            Dao::detail::exec(m_db, QStringLiteral("PRAGMA cache_spill = %1").arg(qint64(Dao::Database::PageCacheKiB) * 1024 / octetsPage));
            Dao::detail::exec(m_db, QStringLiteral("PRAGMA cache_size = -%1").arg(std::max(KoMinimum, tenu / 1024)));
            m_tenu = true;
        } catch (const cv::Error &) {
            // The connection's own cache.
        }
    }
    CacheTenu(const CacheTenu &) = delete;
    CacheTenu &operator=(const CacheTenu &) = delete;
    ~CacheTenu()
    {
        if (!m_tenu)
            return;
        try {
            Dao::detail::exec(m_db, QStringLiteral("PRAGMA cache_size = %1").arg(m_avant));
            Dao::detail::exec(m_db, QStringLiteral("PRAGMA cache_spill = 1")); // the cache's size again
        } catch (const cv::Error &) {
            // The smaller cache stays until the connection closes.
        }
    }

private:
    sqlite3 *m_db;
    qint64 m_avant = -Dao::Database::PageCacheKiB;
    bool m_tenu = false;
};

} // namespace Videotheque
