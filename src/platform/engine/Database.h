#pragma once

#include "JetSql.h"
#include "TableDef.h"

#include "Error.h"
#include "Value.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

struct sqlite3;
class QObject;

namespace Dao {

class Recordset;
class LockFile;
class MdbFile;
namespace detail { struct Schema; class Cursor; class TableWatch; struct StatementCache; }

// Values bound to the `?` placeholders of a statement, in order. Every value that comes
// from outside (typing, a file, the web, another base) goes in this way, never pasted in.
using Params = std::vector<cv::Value>;

// The journal files SQLite keeps beside a base ("-journal", "-wal", "-shm") that exist now.
QStringList companionFiles(const QString &path);
// Renames a base together with its journal files, so that an interrupted write stays with
// the file it belongs to. False when the base or one of them could not be moved.
bool moveWithCompanions(const QString &from, const QString &to);
// Sets SQLite up for this process before its first connection: it keeps no count of the
// memory it holds, which would have every allocation of every connection take one shared
// lock (readers on threads of their own wait on one another). Every opening calls it; once
// SQLite has started, it changes nothing.
void PrepareSqlite();
// Lets SQLite undo an interrupted write of a closed base from the journal beside it. False when
// a journal is still there afterwards (the base cannot be written, or is held by another).
bool RecoverInterruptedWrite(const QString &path);

enum class RecordsetType { Default = 0, Table = 1, Dynaset = 2, Snapshot = 4 };
enum class OpenMode { Shared, ReadOnly, Exclusive };

// Execute options (DAO's dbFailOnError).
enum ExecuteOption { NoOption = 0, FailOnError = 128 };

// A collection base: one SQLite file kept under its ".mdb" name, in the Jet manner.
//
//   auto db = Dao::Database::open(path);                 // shared; ReadOnly, Exclusive
//   db->execute("UPDATE movie SET vu = ? WHERE titre = ?", {"1", titre});
//   db->execute("DELETE * FROM [jaquette]", {}, Dao::FailOnError);
//   auto rs = db->openRecordset("movie");                 // a table: table-type recordset
//   auto q = db->openRecordset("select * from k7 where id = ?", Dao::RecordsetType::Snapshot, {"5"});
//   auto v = db->openRecordset("avec affiche");            // a stored query, any letter case
//   db->beginTrans(); ...; db->commitTrans();              // or rollback(); nestable
//
// Statements are written in the Jet dialect ([names], DELETE *, #dates#, &, * ? # wildcards
// of LIKE, TOP n, True/False, val/clng/instr/left/mid/format/iif/nz ...): the engine turns
// them into SQLite's once (see JetSql.h). Text compares without regard to case and accents
// everywhere (=, <, ORDER BY, indexes, Seek, LIKE).
//
// Errors are cv::Error with Jet numbers: 3024 missing file, 3343 not a database or damaged,
// 3045/3051/3356 in use or exclusive, 3078 unknown table/query, 3061 unknown column (Jet
// takes it for a parameter), 3022 duplicate key, 3163 text too long, 3314 Null in a required
// column, 3315 empty text refused, 3349 number overflow, 3027 read-only.
//
// A real Access file (header "Standard Jet DB"/"Standard ACE DB") opens read-only: its
// tables can be read through table recordsets; every write is refused (3027).
class Database
{
public:
    // The page cache of a base's connection, in KiB; a reader keeps SQLite's default (2,000).
    static constexpr int PageCacheKiB = 16384;

    // Opens an existing base. A missing file gives 3024, a file that is no base 3343; the file
    // is never written by a failed open. While open, an entry is held in the ".ldb" beside it;
    // when that lock file cannot be created (read-only folder), the base opens read-only.
    static std::unique_ptr<Database> open(const QString &path, OpenMode mode = OpenMode::Shared);
    // A second, read-only connection to this open base, for one reader thread: it holds no
    // entry of its own in the lock file (this connection's entry stands for the process).
    // Null for a real Access file, which has no second connection. Without `wait`, a base
    // another connection holds for the end of its write (its changes already in the file) is
    // refused at once (3218) rather than waited for: a reader of this thread would wait for
    // this thread's own commit.
    std::unique_ptr<Database> openReader(bool wait = true) const;
    // Creates a new empty base (3204 when the file exists).
    static std::unique_ptr<Database> create(const QString &path);

    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    void close(); // recordsets opened on it must be closed (destroyed) first
    bool isOpen() const { return m_db != nullptr || m_mdb != nullptr; }
    bool isReadOnly() const { return m_readOnly; }
    bool isForeign() const { return m_mdb != nullptr; } // a real Access file read through libmdb
    QString path() const { return m_path; }
    // The entry this connection holds in the lock file beside the base; -1 without one (a
    // reader, a real Access file, a base of a read-only folder).
    int lockEntry() const;

    // Runs an action statement (UPDATE, DELETE, INSERT, CREATE/DROP TABLE/INDEX, ALTER
    // TABLE) and returns the number of rows it touched. Without FailOnError, rows that
    // break a column rule or a unique index are skipped silently, as DAO did; errors of the
    // statement itself (syntax, unknown table) are always thrown.
    long execute(const QString &sql, const Params &params = {}, int options = NoOption);
    long recordsAffected() const { return m_recordsAffected; }

    // `source` is a table name, a stored query name or a SELECT. Default type: Table for a
    // table, Dynaset otherwise.
    std::unique_ptr<Recordset> openRecordset(const QString &source,
                                             RecordsetType type = RecordsetType::Default,
                                             const Params &params = {});
    std::unique_ptr<Recordset> openRecordset(const QString &source, const Params &params);

    // TableDefs: user tables only, in creation order.
    std::vector<TableDef> tableDefs() const;
    TableDef tableDef(const QString &name) const; // 3265 when absent
    bool hasTable(const QString &name) const;
    void createTable(const TableDef &def);        // fields and indexes
    void appendField(const QString &table, const FieldDef &field); // TableDef.Fields.Append
    void deleteField(const QString &table, const QString &field);
    void createIndex(const QString &table, const IndexDef &index); // TableDef.Indexes.Append
    void deleteIndex(const QString &table, const QString &index);
    void deleteTable(const QString &table);

    // Columns a table of this base lacks that the program reads (a base kept on an older
    // layout): a table recordset on it, or a selection of all its columns, gives `value` for
    // the name, as if every row held it, and a value set to it is not written; a statement
    // naming it reads `value` there, INSERT and UPDATE leave it out (JetSql::parse). Readers
    // (openReader) take them too.
    void setAbsentColumn(const QString &table, const FieldDef &field, const cv::Value &value);
    struct AbsentColumn
    {
        FieldDef field;
        cv::Value value;
    };
    const AbsentColumn *absentColumn(const QString &table, const QString &name) const;
    // A statement of the dialect as SQLite runs it on this base (its absent columns read
    // their value, INSERT and UPDATE leave them out): for statements prepared on handle().
    JetSql::Statement parse(const QString &jetSql) const;

    // QueryDefs: stored queries, names may hold blanks, matched without regard to case.
    std::vector<QueryDef> queryDefs() const;
    QueryDef queryDef(const QString &name) const; // 3265 when absent
    bool hasQuery(const QString &name) const;
    void createQueryDef(const QString &name, const QString &jetSql);
    void deleteQueryDef(const QString &name);

    // Transactions; nested calls become savepoints. Closing with an open transaction rolls
    // it back. A transaction takes the base for writing at its first write only (waiting for
    // another program's write to end, as a statement does): one that only reads holds nothing
    // that would stop another program from writing.
    void beginTrans();
    void commitTrans();
    void rollback();
    int transactionDepth() const { return m_transDepth; }

    // Stops the statement this connection runs: it ends with error 3059 and the connection
    // stays usable. Safe from another thread while the connection is open (the window's
    // thread stops a reader thread's statement); nothing once it is closed.
    void interrupt() const;
    // How many times interrupt() was called: work of several statements notes it first and
    // stops when it changes, as a statement would.
    quint64 interruptions() const { return m_interruptions; }
    // Called on this connection's thread each time one of its statements finds the base held
    // by another connection, before it waits (as long as it would wait without it): the owner
    // of a reader thread stops the reader there rather than have its own write wait for a
    // reading the write makes stale. Empty: the statements only wait.
    void setBusyHook(std::function<void()> hook);

    // The SQLite handle, for the benchmark and tests that compare with plain SQLite.
    sqlite3 *handle() const { return m_db; }

    // Internal: a number that changes whenever this connection writes, so that recordsets
    // know when their cached rows may be stale. touch() comes just before every write: it
    // also opens the transactions begun and not yet opened in SQLite.
    quint64 generation() const { return m_generation; }
    // The commits of other connections (other programs) since this one opened, as SQLite
    // counts them (PRAGMA data_version): a change tells that what was read may be stale.
    qint64 versionAutres() const;
    void touch();
    // Runs a write; when it is refused because this connection's own pending statements hold
    // the base against another program's write, settles them and runs it again, then waiting
    // for the other program as any write does.
    void retryingWrite(const std::function<void()> &write);
    detail::Schema &schema() const { return *m_schema; }
    MdbFile *mdb() const { return m_mdb.get(); }
    void attach(detail::Cursor *c);
    void detach(detail::Cursor *c);
    void settleCursors(); // every pending statement settled (schema changes, rollback, close)
    void settleReaders(const QSet<QString> &tables); // those reading these tables (lower-case names)
    // Those reading these tables that a write adding or deleting rows of `rowsWritten`, or
    // setting these columns ("table.column"), could disturb; the others read on.
    void settleReaders(const QSet<QString> &tables, const QSet<QString> &rowsWritten, const QSet<QString> &columnsWritten);
    // The rowids the statement `sql` with `params` gives now (`reserve` of them expected at
    // least): within one settling of pending statements, read once for every recordset of that
    // statement (a list and its clones); the rest of a reading begun while the thread idled is
    // read at once.
    std::shared_ptr<const std::vector<qint64>> keyset(const QString &sql, const Params &params, size_t reserve);
    // Rowids the caller knows the statement of `rs` gives now (read on a connection to the same
    // file that closed since, less the rows it deleted): keyset() gives them instead of reading
    // them again (the list and its clones), until a write to a table that statement reads, or
    // another program's write. nullptr withdraws them.
    void adoptKeyset(const Recordset &rs, std::shared_ptr<const std::vector<qint64>> rowids);
    // While the thread idles, a pending statement's rowids are read this many at most between
    // two waits for events, so that the window answers meanwhile (1,000,000 films took 0.28 s).
    static constexpr size_t KeysetSlice = 65536;
    // The table watch alive on this connection: its authorizer, installed once (installing one
    // makes SQLite prepare every kept statement again), reports to it.
    detail::TableWatch **watchSlot() { return &m_watching; }

private:
    Database();
    void watchIdle();
    void settleWhenIdle();
    void settlePending(const std::function<bool(detail::Cursor *)> &which);
    bool settleSliced();
    // The rowids of a pending statement read a slice at each idle wait; the statement stays
    // stepped in between (one read of the base) and any write of this connection drops it.
    struct SlicedKeyset;
    struct Keyset
    {
        QString sql;
        Params params;
        std::shared_ptr<const std::vector<qint64>> rowids;
    };
    void openTransactions();
    void changeSchema(const std::function<void()> &change);
    void openSqlite(const QString &path, OpenMode mode, bool create, bool withLock = true, bool wait = true);
    void requireWritable() const;
    static int busyWait(void *self, int attempts);
    int busyTimeoutMs() const;
    qint64 dataVersion() const;

    QString m_path;
    sqlite3 *m_db = nullptr;
    mutable std::mutex m_fermeture; // interrupt() from another thread against close()
    mutable std::atomic<quint64> m_interruptions{0};
    std::function<void()> m_busyHook; // see setBusyHook
    std::unique_ptr<LockFile> m_lock;
    std::unique_ptr<MdbFile> m_mdb;
    std::unique_ptr<detail::Schema> m_schema;
    std::vector<detail::Cursor *> m_cursors; // not owned: open lazy statements
    detail::TableWatch *m_watching = nullptr;
    std::unique_ptr<detail::StatementCache> m_statements; // execute()'s, prepared once
    bool m_readOnly = false;
    bool m_failOnError = true; // read by the rule triggers through jet_failmode()
    long m_recordsAffected = 0;
    int m_transDepth = 0;  // transactions begun
    int m_transOpened = 0; // of which opened in SQLite (by a write)
    bool m_commitFailed = false; // the last transaction's commit failed, and was undone
    std::unique_ptr<QObject> m_idleWatch; // settles pending statements when the thread goes idle
    std::vector<Keyset> *m_keysets = nullptr; // those read by the settling under way, if any
    std::unique_ptr<SlicedKeyset> m_sliced;   // the one being read while the thread idles
    std::optional<Keyset> m_adopted;          // see adoptKeyset
    QSet<QString> m_adoptedReads;             // the tables its statement reads (lower-case)
    qint64 m_adoptedVersion = 0; // another program's writes since
    void dropAdopted(const QSet<QString> *written); // nullptr: whatever was written
    std::vector<quint64> m_transGenerations; // the generation at each open BEGIN or SAVEPOINT
    QHash<QString, std::vector<AbsentColumn>> m_absent; // lower-case table name -> its absent columns
    quint64 m_generation = 1;
};

// Renames a file over another in one step (rename(2)); false when refused.
bool renameFile(const QString &from, const QString &to);
// Forces a file's content to disk (fsync); false when the system refuses.
bool syncFile(const QString &path);
// Forces a folder's entries (a file created or renamed there) to disk; false when refused.
bool syncFolder(const QString &folder);

// The disk operations that make a compaction survive a power cut, in their order: the
// system's by default; a test records the order through its own.
struct DiskOps
{
    std::function<bool(const QString &file)> sync = syncFile;
    std::function<bool(const QString &from, const QString &to)> rename = renameFile;
    std::function<bool(const QString &folder)> syncDir = syncFolder;
};

// DBEngine.CompactDatabase: writes a compacted copy of the closed base `source` to `target`
// (which must not exist: 3204), checks the copy and removes it again when the check fails.
// The copy is on disk when it returns.
void CompactDatabase(const QString &source, const QString &target, const DiskOps &ops = {});
// Compacts the closed base in place: a checked copy is made beside it, forced to disk, then
// renamed over the base, and the folder forced to disk; the base stays untouched when
// anything fails before the rename.
void CompactInPlace(const QString &path, const DiskOps &ops = {});

} // namespace Dao
