#pragma once

#include "Database.h"
#include "SqliteUtil.h"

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

} // namespace Videotheque
