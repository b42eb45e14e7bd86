#include "Database.h"

#include "Cursor.h"
#include "JetErrors.h"
#include "JetSql.h"
#include "LockFile.h"
#include "MdbFile.h"
#include "Recordset.h"
#include "Schema.h"
#include "SqliteUtil.h"

#include <QAbstractEventDispatcher>
#include <QScopeGuard>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <unordered_map>
#include <utility>

namespace Dao {

namespace detail {

// execute()'s statements kept prepared, keyed by their text and option: a program writes
// the same few statements over and over (an import, a regeneration).
struct StatementCache
{
    struct Entry
    {
        Stmt stmt;
        QSet<QString> writes; // lower-cased table names
        QSet<QString> rowsWritten;    // the tables it adds or deletes rows of
        QSet<QString> columnsWritten; // "table.column" it sets
    };
    // Statements spelt with their values inside would pile up: the cache starts again past this.
    static constexpr int kMaxEntries = 64;
    std::unordered_map<QString, std::unique_ptr<Entry>> entries;
};

} // namespace detail

struct Database::SlicedKeyset
{
    QString sql;
    Params params;
    quint64 generation = 0; // the base as this connection left it when the reading began
    detail::Stmt stmt;
    std::vector<qint64> rowids;
    std::shared_ptr<const std::vector<qint64>> whole; // once read to its end
    bool of(const detail::Cursor *c) const { return c->sql() == sql && c->params() == params; }
    // The rest read at once.
    void finish()
    {
        while (stmt.step())
            rowids.push_back(stmt.int64(0));
        whole = std::make_shared<const std::vector<qint64>>(std::move(rowids));
        stmt = detail::Stmt();
    }
};

namespace {

detail::Stmt keysetStatement(sqlite3 *db, const QString &sql, const Params &params)
{
    QString inner = sql.trimmed();
    while (inner.endsWith(u';'))
        inner.chop(1);
    detail::Stmt ks(db, QStringLiteral("SELECT cv_rowid_ FROM (%1)").arg(inner));
    ks.bindAll(params);
    return ks;
}

} // namespace

void PrepareSqlite()
{
    static const bool pret = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return sqlite3_initialize() == SQLITE_OK;
    }();
    Q_UNUSED(pret);
}

namespace {

// How long a statement waits for another connection's write to end before it reports the
// base as locked: long enough for a peer's short transaction on a shared folder, short
// enough that the user is not left waiting without a word.
constexpr int kBusyTimeoutMs = 5000;
// A read-only connection changes nothing while it waits: a peer's long save (a compaction,
// an import) is worth waiting out rather than refusing the base. A connection that writes
// waits as long as its writes even for the catalogue at its opening: a base another program
// holds locked is told within that wait (at start-up nothing else shows meanwhile).
constexpr int kReaderBusyTimeoutMs = 30000;

enum class FileKind { Missing, Sqlite, Jet, Other };

quint32 bigEndian(const QByteArray &b, int at, int len)
{
    quint32 v = 0;
    for (int i = 0; i < len; ++i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

// A rollback journal or write-ahead log with content beside the base: an interrupted write
// that SQLite undoes or finishes on the next read.
bool hasPendingJournal(const QString &path)
{
    for (const char *suffix : {"-journal", "-wal"}) {
        const QFileInfo f(path + QLatin1String(suffix));
        if (f.isFile() && f.size() > 0)
            return true;
    }
    return false;
}

// What the file is, by its header; a SQLite file shorter than its header says is damaged,
// unless a journal beside it holds the write that was interrupted: SQLite gives the base
// back whole from it on the first read.
FileKind probe(const QString &path)
{
    QFile f(path);
    if (!QFileInfo(path).isFile())
        return FileKind::Missing;
    if (!f.open(QIODevice::ReadOnly))
        return FileKind::Other;
    const QByteArray head = f.read(100);
    if (head.size() >= 19 && (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB"))
        return FileKind::Jet;
    if (hasPendingJournal(path))
        return FileKind::Sqlite;
    if (head.size() < 100 || !head.startsWith(QByteArray("SQLite format 3\0", 16)))
        return FileKind::Other;
    qint64 pageSize = bigEndian(head, 16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return FileKind::Other;
    const qint64 size = f.size();
    if (size % pageSize != 0)
        return FileKind::Other;
    const quint32 pages = bigEndian(head, 28, 4);
    if (bigEndian(head, 24, 4) == bigEndian(head, 92, 4) && pages > 0 && qint64(pages) * pageSize > size)
        return FileKind::Other;
    return FileKind::Sqlite;
}

// Whether a stored query is a plain SELECT over one table of the base. Queries whose Jet
// text was not kept are known by their view only.
bool overOneTable(const QueryDef &q, detail::Schema &schema)
{
    try {
        const JetSql::Statement st = JetSql::parse(q.sql);
        return st.kind == JetSql::Kind::Select && st.parameters == 0 && !st.baseTable.isEmpty()
               && schema.table(st.baseTable) != nullptr;
    } catch (const cv::Error &) {
        return false;
    }
}

// Lets SQLite roll back (or finish) an interrupted write from its journal: a read-write
// connection's first read does it. False when the journal is still there afterwards.
bool recoverJournal(const QString &path)
{
    if (!hasPendingJournal(path))
        return true;
    sqlite3 *db = nullptr;
    PrepareSqlite();
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        JetSql::registerFunctions(db);
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
    const QFileInfo journal(path + QStringLiteral("-journal"));
    return !journal.isFile() || journal.size() == 0;
}

} // namespace

QStringList companionFiles(const QString &path)
{
    QStringList out;
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            out << path + QLatin1String(suffix);
    return out;
}

bool moveWithCompanions(const QString &from, const QString &to)
{
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        QFile::remove(to + QLatin1String(suffix));
    }
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    bool ok = true;
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        const QString source = from + QLatin1String(suffix);
        if (QFileInfo::exists(source)
            && ::rename(QFile::encodeName(source).constData(), QFile::encodeName(to + QLatin1String(suffix)).constData()) != 0)
            ok = false;
    }
    return ok;
}

bool RecoverInterruptedWrite(const QString &path) { return recoverJournal(path); }

Database::Database() = default;

Database::~Database()
{
    try {
        close();
    } catch (const cv::Error &) {
        // closing never throws out of a destructor; the connection is gone either way
    }
}

std::unique_ptr<Database> Database::open(const QString &path, OpenMode mode)
{
    std::unique_ptr<Database> db(new Database);
    db->openSqlite(path, mode, false);
    return db;
}

std::unique_ptr<Database> Database::openReader(bool wait) const
{
    if (m_mdb || !m_db)
        return nullptr;
    std::unique_ptr<Database> db(new Database);
    db->openSqlite(m_path, OpenMode::ReadOnly, false, false, wait);
    db->m_absent = m_absent;
    return db;
}

void Database::setAbsentColumn(const QString &table, const FieldDef &field, const cv::Value &value)
{
    std::vector<AbsentColumn> &columns = m_absent[table.toLower()];
    for (AbsentColumn &c : columns) {
        if (c.field.name.compare(field.name, Qt::CaseInsensitive) == 0) {
            c = {field, value};
            return;
        }
    }
    columns.push_back({field, value});
}

const Database::AbsentColumn *Database::absentColumn(const QString &table, const QString &name) const
{
    if (m_absent.isEmpty())
        return nullptr;
    const auto it = m_absent.constFind(table.toLower());
    if (it == m_absent.constEnd())
        return nullptr;
    for (const AbsentColumn &c : *it)
        if (c.field.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

JetSql::Statement Database::parse(const QString &jetSql) const
{
    if (m_absent.isEmpty())
        return JetSql::parse(jetSql);
    return JetSql::parse(jetSql, [this](const QString &table, const QString &column) -> const cv::Value * {
        const AbsentColumn *c = absentColumn(table, column);
        return c ? &c->value : nullptr;
    });
}

std::unique_ptr<Database> Database::create(const QString &path)
{
    if (QFileInfo::exists(path))
        throw jetError(Err::BaseExistante, path);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        throw cv::Error(3044, QStringLiteral("Le dossier '%1' n'existe pas : la base '%2' ne peut pas y être créée.")
                                  .arg(folder, QFileInfo(path).fileName()),
                        QStringLiteral("DAO.Database"));
    std::unique_ptr<Database> db(new Database);
    db->openSqlite(path, OpenMode::Shared, true);
    return db;
}

void Database::openSqlite(const QString &path, OpenMode mode, bool create, bool withLock, bool wait)
{
    PrepareSqlite();
    m_path = path;
    if (!create) {
        switch (probe(path)) {
        case FileKind::Missing:
            throw jetError(Err::FichierIntrouvable, path);
        case FileKind::Other:
            throw jetError(Err::FormatNonReconnu, path);
        case FileKind::Jet:
            m_mdb = MdbFile::open(path);
            m_readOnly = true;
            return;
        case FileKind::Sqlite:
            break;
        }
    }
    m_readOnly = mode == OpenMode::ReadOnly;
    try {
        if (withLock)
            m_lock = LockFile::acquire(path, mode == OpenMode::Exclusive);
    } catch (const cv::Error &e) {
        if (e.number() != Err::OuvertExclusif || create)
            throw;
        m_readOnly = true; // a read-only folder: Jet opened such a base read-only, unlocked
    }
    if (!create && m_lock) {
        // A compaction killed before its end left its copy; no other holder can be compacting
        // now that we hold an entry.
        QFile::remove(path + QStringLiteral(".compact"));
        // A read-only connection cannot undo an interrupted write: do it first.
        if (m_readOnly)
            recoverJournal(path);
    }
    int flags = m_readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (create)
        flags |= SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const cv::Error e = sqliteError(m_db, rc, path);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        m_lock.reset();
        throw e;
    }
    sqlite3_extended_result_codes(m_db, 1);
    detail::TableWatch::install(m_db, &m_watching);
    sqlite3_busy_timeout(m_db, wait ? busyTimeoutMs() : 0);
    JetSql::registerFunctions(m_db, &m_failOnError);
    m_schema = std::make_unique<detail::Schema>(m_db);
    try {
        // Reading the catalogue is what tells a damaged or foreign file.
        detail::exec(m_db, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        if (!wait)
            sqlite3_busy_timeout(m_db, busyTimeoutMs());
        if (mode == OpenMode::Exclusive)
            detail::exec(m_db, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        // A savepoint keeps the pages it changes in a journal of its own, and a long write
        // (an import: one savepoint a film) wrote them all to a temporary file.
        detail::exec(m_db, QStringLiteral("PRAGMA temp_store = MEMORY"));
        // SQLite's default cache holds about 1% of a 100,000-film base: a statement that walks
        // an index and looks up each row read the same pages from the file again and again.
        // Pages are taken only as they are read, so a small base costs no more. A reader
        // (openReader) keeps the default: it is a new connection at each reading, whose counts
        // read their pages once, and a larger cache was fresh memory each time (the list
        // counts at 100,000 films took up to twice as long with it).
        if (withLock)
            detail::exec(m_db, QStringLiteral("PRAGMA cache_size = -%1").arg(PageCacheKiB));
        if (create) {
            detail::exec(m_db, QStringLiteral("PRAGMA page_size = 4096"));
            m_schema->ensureMetadata();
        }
        m_schema->refresh();
    } catch (const cv::Error &e) {
        m_schema.reset();
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        m_lock.reset();
        if (e.number() == Err::ErreurMoteur || e.number() == Err::SyntaxeExpression)
            throw jetError(Err::FormatNonReconnu, path);
        throw;
    }
}

int Database::lockEntry() const
{
    return m_lock ? m_lock->index() : -1;
}

void Database::close()
{
    m_idleWatch.reset();
    m_statements.reset();
    if (m_db) {
        settleCursors();
        m_sliced.reset();
        if (m_transOpened > 0)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        m_transDepth = m_transOpened = 0;
        m_transGenerations.clear();
        m_schema.reset();
        const std::lock_guard<std::mutex> garde(m_fermeture);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_mdb.reset();
    m_lock.reset();
}

void Database::interrupt() const
{
    const std::lock_guard<std::mutex> garde(m_fermeture);
    ++m_interruptions;
    if (m_db)
        sqlite3_interrupt(m_db);
}

int Database::busyTimeoutMs() const
{
    return m_readOnly ? kReaderBusyTimeoutMs : kBusyTimeoutMs;
}

void Database::setBusyHook(std::function<void()> hook)
{
    m_busyHook = std::move(hook);
    if (!m_db)
        return;
    if (m_busyHook)
        sqlite3_busy_handler(m_db, &Database::busyWait, this);
    else
        sqlite3_busy_timeout(m_db, busyTimeoutMs());
}

// SQLite's own wait for a lock (that of sqlite3_busy_timeout: short sleeps first, then 100 ms
// each, up to the connection's timeout), the hook called before each sleep.
int Database::busyWait(void *self, int attempts)
{
    static constexpr int delays[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    static constexpr int n = int(std::size(delays));
    auto *db = static_cast<Database *>(self);
    if (db->m_busyHook) {
        try {
            db->m_busyHook();
        } catch (...) {
            // The hook only helps the wait; the wait goes on without it.
        }
    }
    int waited = 0;
    for (int i = 0; i < std::min(attempts, n); ++i)
        waited += delays[i];
    if (attempts > n)
        waited += (attempts - n) * delays[n - 1];
    const int timeout = db->busyTimeoutMs();
    const int delay = std::min(delays[std::min(attempts, n - 1)], timeout - waited);
    if (delay <= 0)
        return 0;
    sqlite3_sleep(delay);
    return 1;
}

void Database::requireWritable() const
{
    if (!isOpen())
        throw jetError(Err::ErreurMoteur, QStringLiteral("base fermée"));
    if (m_readOnly || m_mdb)
        throw jetError(Err::LectureSeule);
}

void Database::attach(detail::Cursor *c)
{
    m_cursors.push_back(c);
    watchIdle();
}

// A statement read part way holds a read lock on the base for as long as it stays pending,
// and no other program can then write: when the thread is about to wait for events (the
// program idle, a dialog waiting for the user), the pending statements are settled.
void Database::watchIdle()
{
    if (m_idleWatch)
        return;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
    if (!dispatcher)
        return;
    m_idleWatch = std::make_unique<QObject>();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, m_idleWatch.get(), [this] { settleWhenIdle(); });
}

void Database::settleWhenIdle()
{
    // An open write transaction holds the base whatever its statements do.
    if (m_cursors.empty() || m_transOpened > 0)
        return;
    bool more = false;
    try {
        more = settleSliced();
    } catch (const cv::Error &) {
        m_sliced.reset();
    }
    if (more) {
        // Events first, then the next slice: the thread must not wait with the base held.
        QTimer::singleShot(0, m_idleWatch.get(), [] {});
        return;
    }
    try {
        settleCursors();
    } catch (const cv::Error &) {
        // The recordset keeps its statement and meets the error at its next move.
    }
}

// One step of the settling while the thread idles: a slice of the rowids of a pending
// statement, or, once they are all read, one recordset of that statement settled on them.
// True when there is more of it for the next wait; the statements that do not settle as a
// keyset are left to the settling at once.
bool Database::settleSliced()
{
    if (m_sliced && m_sliced->generation != m_generation)
        m_sliced.reset();
    if (!m_sliced) {
        const auto first = std::find_if(m_cursors.begin(), m_cursors.end(), [](const detail::Cursor *c) { return c->settlesByKeyset(); });
        if (first == m_cursors.end())
            return false;
        auto sliced = std::make_unique<SlicedKeyset>();
        sliced->sql = (*first)->sql();
        sliced->params = (*first)->params();
        sliced->generation = m_generation;
        sliced->stmt = keysetStatement(m_db, sliced->sql, sliced->params);
        sliced->rowids.reserve((*first)->rowsRead() + 1024);
        m_sliced = std::move(sliced);
    }
    SlicedKeyset &k = *m_sliced;
    if (!k.whole) {
        for (size_t n = 0; n < KeysetSlice; ++n) {
            if (!k.stmt.step()) {
                k.whole = std::make_shared<const std::vector<qint64>>(std::move(k.rowids));
                k.stmt = detail::Stmt();
                break;
            }
            k.rowids.push_back(k.stmt.int64(0));
        }
        return true;
    }
    // One recordset at a time: each takes a row of its own for every rowid.
    const auto next = std::find_if(m_cursors.begin(), m_cursors.end(), [&](const detail::Cursor *c) { return k.of(c); });
    if (next == m_cursors.end()) {
        m_sliced.reset();
        return true;
    }
    (*next)->settle(); // the last one settled drops m_sliced (detach)
    return true;
}

void Database::retryingWrite(const std::function<void()> &write)
{
    try {
        write();
    } catch (const cv::Error &e) {
        // Refused at once (SQLite waits for no one while the connection reads): a pending
        // statement of ours holds the base that another program must take to finish its write.
        if (e.number() != Err::Verrouille || m_transOpened > 0 || m_cursors.empty())
            throw;
        settleCursors();
        write();
    }
}

qint64 Database::versionAutres() const
{
    detail::Stmt st(m_db, QStringLiteral("PRAGMA data_version"));
    return st.step() ? st.int64(0) : -1;
}

void Database::touch()
{
    ++m_generation;
    if (m_transOpened < m_transDepth)
        openTransactions();
}

// Opens in SQLite the transactions begun since the last write. The base is taken for writing
// here (BEGIN IMMEDIATE), not at BEGIN: a transaction that only reads takes nothing, and a
// write waits for another program's write instead of failing against it half way.
void Database::openTransactions()
{
    if (m_transOpened == 0) {
        retryingWrite([this] { detail::exec(m_db, QStringLiteral("BEGIN IMMEDIATE")); });
        m_transOpened = 1;
    }
    for (; m_transOpened < m_transDepth; ++m_transOpened)
        detail::exec(m_db, QStringLiteral("SAVEPOINT cv_sp%1").arg(m_transOpened));
}

// A schema change reads the catalogue then writes it: run as one transaction taken for
// writing from its start, so that it waits for another program rather than failing.
void Database::changeSchema(const std::function<void()> &change)
{
    requireWritable();
    settleCursors();
    dropAdopted(nullptr);
    if (m_statements)
        m_statements->entries.clear();
    beginTrans();
    try {
        touch();
        change();
        commitTrans();
    } catch (...) {
        try {
            rollback();
            m_schema->refresh();
        } catch (const cv::Error &) {
            // the error of the change is the one to report
        }
        throw;
    }
}

void Database::detach(detail::Cursor *c)
{
    std::erase(m_cursors, c);
    if (m_sliced && std::none_of(m_cursors.begin(), m_cursors.end(), [this](const detail::Cursor *o) { return m_sliced->of(o); }))
        m_sliced.reset();
}

// The pending statements `which` picks, settled; the base does not change meanwhile, so the
// keysets read for one recordset serve the others of the same statement.
void Database::settlePending(const std::function<bool(detail::Cursor *)> &which)
{
    std::vector<Keyset> keysets;
    std::vector<Keyset> *const outer = std::exchange(m_keysets, &keysets);
    const auto restore = qScopeGuard([&] { m_keysets = outer; });
    const std::vector<detail::Cursor *> pending = m_cursors;
    for (detail::Cursor *c : pending)
        if (std::find(m_cursors.begin(), m_cursors.end(), c) != m_cursors.end() && which(c))
            c->settle();
}

std::shared_ptr<const std::vector<qint64>> Database::keyset(const QString &sql, const Params &params, size_t reserve)
{
    if (m_keysets) {
        for (const Keyset &k : *m_keysets)
            if (k.sql == sql && k.params == params)
                return k.rowids;
    }
    std::shared_ptr<const std::vector<qint64>> rowids;
    if (m_adopted && m_adoptedVersion != dataVersion())
        m_adopted.reset();
    if (m_adopted && m_adopted->sql == sql && m_adopted->params == params) {
        rowids = m_adopted->rowids;
    } else if (m_sliced && m_sliced->generation == m_generation && m_sliced->sql == sql && m_sliced->params == params) {
        try {
            if (!m_sliced->whole)
                m_sliced->finish();
        } catch (...) {
            m_sliced.reset();
            throw;
        }
        rowids = m_sliced->whole;
    } else {
        detail::Stmt ks = keysetStatement(m_db, sql, params);
        std::vector<qint64> keys;
        keys.reserve(reserve);
        while (ks.step())
            keys.push_back(ks.int64(0));
        rowids = std::make_shared<const std::vector<qint64>>(std::move(keys));
    }
    if (m_keysets)
        m_keysets->push_back({sql, params, rowids});
    return rowids;
}

void Database::adoptKeyset(const Recordset &rs, std::shared_ptr<const std::vector<qint64>> rowids)
{
    m_adopted.reset();
    if (!rowids || rs.m_db != this)
        return;
    {
        detail::TableWatch watch(watchSlot());
        detail::Stmt probe(m_db, rs.m_sql);
        m_adoptedReads = watch.reads;
    }
    m_adopted = Keyset{rs.m_sql, rs.m_params, std::move(rowids)};
    m_adoptedVersion = dataVersion();
}

// A write of this connection drops the adopted rowids only when it writes a table they come
// from: the record mending a support row as it shows leaves the list of films as it was.
void Database::dropAdopted(const QSet<QString> *written)
{
    if (m_adopted && (!written || written->intersects(m_adoptedReads)))
        m_adopted.reset();
}

// Changes when another connection commits a write to the file.
qint64 Database::dataVersion() const
{
    detail::Stmt st(m_db, QStringLiteral("PRAGMA data_version"));
    return st.step() ? st.int64(0) : -1;
}

void Database::settleCursors()
{
    settlePending([](detail::Cursor *) { return true; });
}

// Called before a write to `tables`: the pending statements settle on the rows as they are
// (adopted rowids included), which the write then leaves behind.
void Database::settleReaders(const QSet<QString> &tables)
{
    settlePending([&](detail::Cursor *c) { return c->reads(tables); });
    dropAdopted(&tables);
}

void Database::settleReaders(const QSet<QString> &tables, const QSet<QString> &rowsWritten, const QSet<QString> &columnsWritten)
{
    settlePending([&](detail::Cursor *c) { return c->reads(tables) && !c->readsOnAcross(rowsWritten, columnsWritten); });
    dropAdopted(&tables);
}

long Database::execute(const QString &sql, const Params &params, int options)
{
    if (m_mdb)
        throw jetError(Err::LectureSeule);
    if (!m_db)
        throw jetError(Err::ErreurMoteur, QStringLiteral("base fermée"));
    m_recordsAffected = 0;
    const bool failOnError = (options & FailOnError) != 0;
    const auto run = [&](detail::StatementCache::Entry &e) {
        // Only the statements reading what this one writes must be settled first, and of
        // those only the ones whose rows it could move, add or hide.
        settleReaders(e.writes, e.rowsWritten, e.columnsWritten);
        touch();
        m_failOnError = failOnError;
        try {
            retryingWrite([&] {
                e.stmt.reset();
                e.stmt.bindAll(params);
                while (e.stmt.step()) {
                }
            });
        } catch (...) {
            m_failOnError = true;
            e.stmt.reset();
            throw;
        }
        m_failOnError = true;
        m_recordsAffected = sqlite3_changes(m_db);
        e.stmt.reset();
        return m_recordsAffected;
    };
    if (!m_statements)
        m_statements = std::make_unique<detail::StatementCache>();
    const QString key = (failOnError ? QLatin1Char('1') : QLatin1Char('0')) + sql;
    const auto found = m_statements->entries.find(key);
    detail::StatementCache::Entry *entry = found != m_statements->entries.end() ? found->second.get() : nullptr;
    if (!entry) {
        const JetSql::Statement st = parse(sql);
        if (st.kind == JetSql::Kind::Select)
            throw cv::Error(3065, QStringLiteral("Impossible d'exécuter une requête Sélection."));
        requireWritable();
        switch (st.kind) {
        case JetSql::Kind::CreateTable: {
            TableDef def;
            def.name = st.table;
            def.fields = st.fields;
            def.indexes = st.indexes;
            changeSchema([&] { m_schema->createTable(def); });
            return 0;
        }
        case JetSql::Kind::AddColumn:
            changeSchema([&] {
                m_schema->addColumn(st.table, st.fields.front());
                for (const IndexDef &ix : st.indexes)
                    m_schema->createIndex(st.table, ix);
            });
            return 0;
        case JetSql::Kind::DropColumn:
            changeSchema([&] { m_schema->dropColumn(st.table, st.name); });
            return 0;
        case JetSql::Kind::CreateIndex:
            changeSchema([&] { m_schema->createIndex(st.table, st.indexes.front()); });
            return 0;
        case JetSql::Kind::DropIndex:
            changeSchema([&] { m_schema->dropIndex(st.table, st.name); });
            return 0;
        case JetSql::Kind::DropTable:
            changeSchema([&] { m_schema->dropTable(st.table); });
            return 0;
        default:
            break;
        }
        const bool rows = st.kind == JetSql::Kind::Insert || st.kind == JetSql::Kind::Update || st.kind == JetSql::Kind::Delete;
        QString text = st.sql;
        if (!failOnError && (st.kind == JetSql::Kind::Insert || st.kind == JetSql::Kind::Update)) {
            // DAO without dbFailOnError: a row that breaks a rule is skipped, the others are written.
            const int at = int(text.indexOf(st.kind == JetSql::Kind::Insert ? QLatin1String("insert") : QLatin1String("update"),
                                            0, Qt::CaseInsensitive));
            if (at >= 0)
                text.insert(at + 6, QStringLiteral(" OR IGNORE"));
        }
        auto made = std::make_unique<detail::StatementCache::Entry>();
        {
            detail::TableWatch watch(&m_watching);
            made->stmt = detail::Stmt(m_db, text);
            made->writes = watch.writes;
            made->rowsWritten = watch.rowsWritten;
            made->columnsWritten = watch.columnsWritten;
        }
        if (!rows) {
            // Anything else may change what every statement reads.
            made->writes.clear();
            settleCursors();
            dropAdopted(nullptr);
        }
        if (m_statements->entries.size() >= detail::StatementCache::kMaxEntries)
            m_statements->entries.clear();
        entry = made.get();
        if (rows)
            m_statements->entries.emplace(key, std::move(made));
        else
            return run(*made);
    } else {
        requireWritable();
    }
    return run(*entry);
}

std::unique_ptr<Recordset> Database::openRecordset(const QString &source, RecordsetType type, const Params &params)
{
    if (!isOpen())
        throw jetError(Err::ErreurMoteur, QStringLiteral("base fermée"));
    const QString name = source.trimmed();
    const bool bracketed = name.startsWith(u'[') && name.endsWith(u']');
    const QString bare = bracketed ? name.mid(1, name.size() - 2) : name;
    std::unique_ptr<Recordset> rs(new Recordset(this, type, bare));
    if (m_mdb) {
        if (type != RecordsetType::Default && type != RecordsetType::Table)
            throw jetError(Err::LectureSeule);
        rs->m_type = RecordsetType::Table;
        rs->openForeign(bare);
        return rs;
    }
    if (const TableDef *t = m_schema->table(bare)) {
        if (type == RecordsetType::Default || type == RecordsetType::Table) {
            rs->m_type = RecordsetType::Table;
            rs->openTable(t->name);
        } else {
            rs->openQuery(QStringLiteral("SELECT * FROM ") + detail::quoteIdent(t->name), params);
        }
        return rs;
    }
    if (const QueryDef *q = m_schema->query(bare)) {
        if (type == RecordsetType::Table)
            throw jetError(Err::OperationInterdite);
        if (type == RecordsetType::Default)
            rs->m_type = RecordsetType::Dynaset;
        // A query over one table is opened from its own text, so that its rows carry their
        // rowids; it stays read-only as any stored query.
        if (overOneTable(*q, *m_schema))
            rs->openQuery(q->sql, params, false);
        else
            rs->openQuery(QStringLiteral("SELECT * FROM ") + detail::quoteIdent(q->name), params);
        return rs;
    }
    const QString head = bare.section(u' ', 0, 0).toLower();
    if (head != QLatin1String("select") && !bare.startsWith(u'('))
        throw jetError(Err::TableIntrouvable, bare);
    if (type == RecordsetType::Table)
        throw jetError(Err::OperationInterdite);
    if (type == RecordsetType::Default)
        rs->m_type = RecordsetType::Dynaset;
    rs->openQuery(source, params);
    return rs;
}

std::unique_ptr<Recordset> Database::openRecordset(const QString &source, const Params &params)
{
    return openRecordset(source, RecordsetType::Default, params);
}

std::vector<TableDef> Database::tableDefs() const
{
    if (m_mdb) {
        std::vector<TableDef> out;
        for (const QString &t : m_mdb->tables())
            out.push_back(tableDef(t));
        return out;
    }
    return m_schema->tables();
}

TableDef Database::tableDef(const QString &name) const
{
    if (m_mdb) {
        const QStringList tables = m_mdb->tables();
        for (const QString &t : tables) {
            if (t.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            TableDef def;
            def.name = t;
            for (const MdbColumn &c : m_mdb->columns(t)) {
                FieldDef f;
                f.name = c.name;
                f.type = c.type == JetType::Memo ? DataType::Memo
                         : int(c.type) <= int(JetType::Date) ? DataType(int(c.type))
                                                              : DataType::Text;
                f.size = f.type == DataType::Text ? c.size : 0;
                f.ordinalPosition = int(def.fields.size());
                def.fields.push_back(f);
            }
            return def;
        }
        throw jetError(Err::ElementIntrouvable, name);
    }
    const TableDef *t = m_schema->table(name);
    if (!t)
        throw jetError(Err::ElementIntrouvable, name);
    return *t;
}

bool Database::hasTable(const QString &name) const
{
    if (m_mdb)
        return m_mdb->tables().contains(name, Qt::CaseInsensitive);
    return m_schema->table(name) != nullptr;
}

void Database::createTable(const TableDef &def)
{
    changeSchema([&] { m_schema->createTable(def); });
}

void Database::appendField(const QString &table, const FieldDef &field)
{
    changeSchema([&] { m_schema->addColumn(table, field); });
}

void Database::deleteField(const QString &table, const QString &field)
{
    changeSchema([&] { m_schema->dropColumn(table, field); });
}

void Database::createIndex(const QString &table, const IndexDef &index)
{
    changeSchema([&] { m_schema->createIndex(table, index); });
}

void Database::deleteIndex(const QString &table, const QString &index)
{
    changeSchema([&] { m_schema->dropIndex(table, index); });
}

void Database::deleteTable(const QString &table)
{
    changeSchema([&] { m_schema->dropTable(table); });
}

std::vector<QueryDef> Database::queryDefs() const
{
    return m_mdb ? std::vector<QueryDef>{} : m_schema->queries();
}

QueryDef Database::queryDef(const QString &name) const
{
    const QueryDef *q = m_mdb ? nullptr : m_schema->query(name);
    if (!q)
        throw jetError(Err::ElementIntrouvable, name);
    return *q;
}

bool Database::hasQuery(const QString &name) const { return !m_mdb && m_schema->query(name) != nullptr; }

void Database::createQueryDef(const QString &name, const QString &jetSql)
{
    changeSchema([&] { m_schema->createQuery(name, jetSql); });
}

void Database::deleteQueryDef(const QString &name)
{
    changeSchema([&] { m_schema->dropQuery(name); });
}

void Database::beginTrans()
{
    if (!m_db)
        throw jetError(Err::LectureSeule);
    // Nothing is asked of SQLite yet: the first write opens it (touch()). Open statements stay
    // open: they are settled by the first write that concerns them.
    ++m_transDepth;
    m_transGenerations.push_back(m_generation);
    m_commitFailed = false;
}

void Database::commitTrans()
{
    if (m_transDepth == 0)
        throw cv::Error(3034, QStringLiteral("Vous avez tenté de valider ou d'annuler une transaction sans avoir "
                                             "commencé de transaction."));
    --m_transDepth;
    m_transGenerations.pop_back();
    if (m_transOpened <= m_transDepth)
        return; // nothing written at this level
    m_transOpened = m_transDepth;
    if (m_transDepth > 0) {
        detail::exec(m_db, QStringLiteral("RELEASE cv_sp%1").arg(m_transDepth));
        return;
    }
    try {
        detail::exec(m_db, QStringLiteral("COMMIT"));
    } catch (const cv::Error &) {
        // Another program kept reading the base past the wait, or the disk is full: nothing of
        // it is written.
        settleCursors();
        dropAdopted(nullptr);
        ++m_generation;
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        m_commitFailed = true;
        throw;
    }
}

void Database::rollback()
{
    // The caller undoing a transaction whose commit failed: it is undone already, and the
    // commit's error is the one to report.
    if (m_transDepth == 0 && m_commitFailed) {
        m_commitFailed = false;
        return;
    }
    if (m_transDepth == 0)
        throw cv::Error(3034, QStringLiteral("Vous avez tenté de valider ou d'annuler une transaction sans avoir "
                                             "commencé de transaction."));
    // Nothing written since the matching begin: nothing to undo, no statement to settle.
    const bool written = m_transGenerations.back() != m_generation;
    m_transGenerations.pop_back();
    --m_transDepth;
    if (m_transOpened <= m_transDepth)
        return;
    m_transOpened = m_transDepth;
    if (written) {
        settleCursors();
        dropAdopted(nullptr);
        ++m_generation;
    }
    // A full disk, an I/O error or a lack of memory may have had SQLite undo the whole
    // transaction already: there is nothing left to undo, and the error that caused it is the
    // one the caller reports, not the rollback's own.
    if (sqlite3_get_autocommit(m_db))
        return;
    if (m_transDepth == 0)
        detail::exec(m_db, QStringLiteral("ROLLBACK"));
    else
        detail::exec(m_db, QStringLiteral("ROLLBACK TO cv_sp%1; RELEASE cv_sp%1").arg(m_transDepth));
}

namespace {

// The rows of each table of an open base, by table name.
std::map<QString, qint64> rowCounts(sqlite3 *db)
{
    std::vector<QString> tables;
    {
        detail::Stmt list(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND rootpage > 0"));
        while (list.step())
            tables.push_back(list.text(0));
    }
    std::map<QString, qint64> counts;
    for (const QString &t : tables) {
        detail::Stmt count(db, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(QString(t).replace(u'"', QLatin1String("\"\""))));
        counts[t] = count.step() ? count.int64(0) : -1;
    }
    return counts;
}

// VACUUM INTO the target; the source is only read. The rows of each table of the source are
// returned for the check of the copy.
std::map<QString, qint64> compactCopy(const QString &source, const QString &target)
{
    if (QFileInfo::exists(target))
        throw jetError(Err::BaseExistante, target);
    switch (probe(source)) {
    case FileKind::Missing:
        throw jetError(Err::FichierIntrouvable, source);
    case FileKind::Sqlite:
        break;
    default:
        throw jetError(Err::FormatNonReconnu, source);
    }
    PrepareSqlite();
    sqlite3 *db = nullptr;
    auto closeDb = [&] {
        sqlite3_close_v2(db);
        db = nullptr;
    };
    // An interrupted write of the source is undone first: read-only, the copy could not.
    if (!recoverJournal(source))
        throw cv::Error(Err::ErreurMoteur,
                        QStringLiteral("La base '%1' garde une écriture interrompue que le programme ne peut pas "
                                       "reprendre (fichier '%1-journal') : elle n'a pas été compactée.")
                            .arg(source));
    int rc = sqlite3_open_v2(QFile::encodeName(source).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::map<QString, qint64> counts;
    try {
        if (rc != SQLITE_OK)
            throw sqliteError(db, rc, source);
        JetSql::registerFunctions(db);
        // The base is held by this program alone (its lock): counts and copy see the same rows.
        counts = rowCounts(db);
        detail::Stmt vacuum(db, QStringLiteral("VACUUM INTO ?"));
        vacuum.bind(1, cv::Value(target));
        vacuum.step();
    } catch (...) {
        closeDb();
        QFile::remove(target);
        throw;
    }
    closeDb();
    return counts;
}

// The copy as it is on disk: every page of it sound (quick_check) and every table holding the
// rows of the source; removed when not. The copy's indexes are the source's own, copied as
// they are, so the slower check of each index against its table would only check the source.
void checkCopy(const QString &target, const std::map<QString, qint64> &sourceCounts)
{
    PrepareSqlite();
    sqlite3 *db = nullptr;
    bool ok = false;
    const int rc = sqlite3_open_v2(QFile::encodeName(target).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        JetSql::registerFunctions(db);
        try {
            detail::Stmt check(db, QStringLiteral("PRAGMA quick_check"));
            ok = check.step() && check.text(0) == QLatin1String("ok") && rowCounts(db) == sourceCounts;
        } catch (const cv::Error &) {
            ok = false;
        }
    }
    sqlite3_close_v2(db);
    if (!ok) {
        QFile::remove(target);
        throw jetError(Err::FormatNonReconnu, target);
    }
}

} // namespace

bool renameFile(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool syncFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Some shared folders cannot sync a directory (EINVAL): their server orders the rename.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

namespace {

// The copy reaches the disk before anything refers to it.
void syncCopy(const QString &copy, const DiskOps &ops)
{
    if (!ops.sync(copy)) {
        QFile::remove(copy);
        throw cv::Error(Err::ErreurMoteur,
                        QStringLiteral("La copie compactée '%1' n'a pas pu être écrite sur le disque : la base n'a pas "
                                       "été compactée.")
                            .arg(copy));
    }
}

} // namespace

void CompactDatabase(const QString &source, const QString &target, const DiskOps &ops)
{
    const auto lock = LockFile::acquire(source, true);
    const auto counts = compactCopy(source, target);
    syncCopy(target, ops);
    checkCopy(target, counts);
    ops.syncDir(QFileInfo(target).absolutePath());
}

void CompactInPlace(const QString &path, const DiskOps &ops)
{
    const auto lock = LockFile::acquire(path, true);
    const QString temp = path + QStringLiteral(".compact");
    QFile::remove(temp);
    const auto counts = compactCopy(path, temp);
    syncCopy(temp, ops);
    checkCopy(temp, counts);
    if (!ops.rename(temp, path)) {
        QFile::remove(temp);
        throw cv::Error(Err::ErreurMoteur, QStringLiteral("Impossible de remplacer '%1' par sa copie compactée.").arg(path));
    }
    // The rename itself is a change of the folder: without this a power cut can bring the old
    // base back, or none.
    ops.syncDir(QFileInfo(path).absolutePath());
}

} // namespace Dao
