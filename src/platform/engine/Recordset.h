#pragma once

#include "Cells.h"
#include "Database.h"
#include "Field.h"
#include "KeyPlaces.h"

#include <QString>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3_stmt;

namespace Dao::detail {
class Stmt;
}

namespace Dao {

// A bookmark: the record's identity, valid across index changes and for clones.
using Bookmark = qint64;

enum class EditMode { None, Edit, AddNew };

// A DAO recordset over a table, a stored query or a SELECT.
//
// Table type (openRecordset("movie")): walks the table in the order of its current index,
// reading bounded windows of rows, never the whole table:
//   rs->setIndex("titre"); rs->seek("=", {titre}); if (!rs->noMatch()) ...
//   rs->setIndex("idtitre"); rs->seek(">=", {"5"});          // partial key of a composite index
//   ops: "=", ">=", ">", "<=", "<" ("<" and "<=" find the last key below)
// Dynaset (editable) and snapshot (read-only) from SQL: rows are read as the recordset
// moves; recordCount() is the number of rows reached so far, exact after moveLast().
// Over one table, a write on that table first turns the rows not yet read into a keyset of
// rowids, read one by one as the recordset reaches them (so moveLast() does); rows deleted
// meanwhile are passed over. Writes to other tables and transactions leave it as it is.
// A dynaset over one table (no join, grouping or DISTINCT) can be edited.
//
// Moving: moveFirst/Last/Next/Previous, move(n); bof()/eof(); bookmark()/setBookmark();
// absolutePosition(); findFirst/Next/Previous/Last("titre = 'X' and vu = '1'") + noMatch().
// Editing: edit() or addNew(), assign fields, update() (or cancelUpdate()); deleteRecord()
// leaves no current record until the next move, as DAO. After addNew()+update() the
// record current before addNew() stays current; lastModified() is the new record.
// Fields: by name without regard to case, or by number in table order.
class Recordset
{
public:
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    RecordsetType type() const { return m_type; }
    QString name() const { return m_source; }
    // The parameters of a query's statement, in their order.
    const Params &parameters() const { return m_params; }
    bool updatable() const;

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(long rows);
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    bool hasCurrent() const;
    long recordCount();
    long absolutePosition(); // 0-based, -1 without current record
    void setAbsolutePosition(long pos);

    // The bookmarks of the records after `after` (all of them without it; 3159 when it is gone),
    // their values left unread where the recordset can: a dynaset or snapshot
    // over one table takes the rows it has not read as rowids (as a write settles them); a
    // table recordset walks its index. Leaves no current record (at EOF).
    std::vector<Bookmark> bookmarksAfter(std::optional<Bookmark> after = std::nullopt);

    Bookmark bookmark() const; // 3021 without current record
    void setBookmark(Bookmark b); // 3159 when the record no longer exists
    Bookmark lastModified() const;

    // Table type only (3251 otherwise).
    QString index() const { return m_index; }
    void setIndex(const QString &name); // 3800 when the table has no such index
    void seek(const QString &op, const Params &key);
    bool noMatch() const { return m_noMatch; }

    // Dynaset and snapshot only (3251 on a table recordset). The criteria are a Jet WHERE
    // expression over the recordset's columns; `?` placeholders take `params`.
    void findFirst(const QString &criteria, const Params &params = {});
    void findLast(const QString &criteria, const Params &params = {});
    void findNext(const QString &criteria, const Params &params = {});
    void findPrevious(const QString &criteria, const Params &params = {});

    void edit();
    void addNew();
    void update();
    void cancelUpdate();
    void deleteRecord();
    EditMode editMode() const { return m_editMode; }

    std::unique_ptr<Recordset> clone() const;
    // The same query read afresh from its first row as a snapshot: a walk to its end that
    // reads each row once, where a dynaset whose base was written since reads its rows again.
    // A table recordset gives a clone.
    std::unique_ptr<Recordset> snapshot() const;
    void requery();
    void close();
    bool isOpen() const { return m_open; }

    int fieldCount() const { return int(m_fields.size()); }
    Field &field(int i);
    Field &field(const QString &name); // 3265 when absent
    Field &operator[](const QString &name) { return field(name); }
    int fieldIndex(const QString &name) const; // -1 when absent
    cv::Value value(const QString &name) { return field(name).value(); }
    void setValue(const QString &name, const cv::Value &v) { field(name).setValue(v); }

    // Rows whose values are held in memory, and whether its statement is still read as it
    // moves (the benchmarks and tests watch them).
    long rowsHeld() const;
    bool statementPending() const { return m_cursor != nullptr; }

    // Internals used by Field.
    cv::Value columnValue(int column) const;
    void setColumnValue(int column, const cv::Value &v);

private:
    friend class Database;
    friend class detail::Cursor;
    // A row of a table recordset's window.
    struct Row
    {
        qint64 rowid = 0;
        std::vector<cv::Value> values; // every column; empty for a row not read yet
        std::vector<cv::Value> keys;   // the current index's columns, in its order
        quint64 generation = 0;     // the database's generation when it was read
        bool deleted = false;
        bool held = true;
    };
    // A row of a dynaset or snapshot: its cells are in m_cells.
    struct Record
    {
        qint64 rowid = 0;           // table rowid, or the row's place in a plain snapshot
        detail::CellStore::Ref cells = 0;
        quint64 generation = 0;     // the database's generation when it was read
        bool deleted = false;
        bool held = true;           // values read; false for a row known by its rowid only
    };
    struct Column
    {
        QString table;   // base table of an updatable column, empty otherwise
        QString sqlName; // its name there
    };
    struct KeyPart
    {
        QString expr;
        bool desc = false;
        cv::Value value;
    };

    Recordset(Database *db, RecordsetType type, QString source);
    void openTable(const QString &table);
    void openQuery(const QString &sql, const Params &params, bool editable = true);
    void openForeign(const QString &table);
    void checkOpen() const;
    bool tableType() const { return m_type == RecordsetType::Table && !m_foreign; }
    const Row *currentRow() const;       // table type
    const Record *currentRecord() const; // the others
    [[noreturn]] void noCurrent() const;
    const Row &requireRow() const;
    const Record &requireRecord() const;
    qint64 requireRowid() const;
    void requireTable() const;
    void requireQuery() const;
    void requireUpdatable() const;
    void setNoCurrent(bool bof, bool eof);
    cv::Value convert(int column, const cv::Value &v) const;

    // Table type: bounded windows of rows in index order, fetched relative to a key.
    QString tableSelect(bool everyColumn) const;
    Row tableRow(sqlite3_stmt *st, bool everyColumn) const;
    cv::Value tableValue(int column) const;
    void loadCurrent() const;
    QString orderBy(bool forward) const;
    const QString &indexIdent(size_t i) const; // the current index's i-th column, quoted
    std::vector<Row> tableQuery(const QString &where, const Params &binds, bool forward, int limit) const;
    QString keyWhere(const std::vector<KeyPart> &key, bool forward, bool strict, Params &binds, bool &nullsBeyond) const;
    std::vector<Row> tableAfter(const std::vector<KeyPart> &key, bool forward, bool strict, int limit) const;
    std::vector<KeyPart> keyOf(const Row &r, bool withRowid) const;
    std::optional<Row> tableLoad(qint64 rowid) const;
    void tableStep(bool forward);
    void tableEdge(bool first);
    void tableSetWindow(std::vector<Row> rows, bool forward);

    // Query types: rows read so far, in order.
    // `prepared`: the statement prepared already (moved from), with the tables it reads.
    void startQuery(detail::Stmt *prepared = nullptr, QSet<QString> reads = {});
    void copyQuery(Recordset &rs) const;
    bool fetchMore(size_t wanted);
    void fetchAll();
    void readKeyset();
    void releaseCursor();
    bool readsOnAcross(sqlite3_stmt *pending, const QSet<QString> &columnsWritten);
    Row readRow(sqlite3_stmt *st, int firstValue) const;
    Record readRecord(sqlite3_stmt *st, int firstValue);
    bool stale(const Record &r) const;
    // `direction`: the way a walk goes on, whose next stale rows are read in the same statement
    // (0: this row alone).
    void refreshRow(size_t pos, int direction = 0);
    long placeOf(Bookmark b); // the row's place in m_rows, -1 when no row has it
    // The first live row from `from` going that way; `step`: a move to the next row (a walk),
    // whose next rows are read with it when they must be read again.
    bool queryGo(long from, int direction, bool step = false);
    void find(const QString &criteria, const Params &params, long from, int direction);

    detail::Stmt &cached(const QString &sql) const; // prepared once per recordset, reset for reuse
    mutable std::map<QString, std::unique_ptr<detail::Stmt>> m_statements;
    // What each of update()'s statements writes: the tables it adds or deletes rows of, and
    // the columns it sets ("table.column"), as SQLite told them at its preparation.
    std::map<QString, std::pair<QSet<QString>, QSet<QString>>> m_writes;

    Database *m_db;
    RecordsetType m_type;
    QString m_source;
    bool m_open = true;
    bool m_foreign = false;
    std::deque<Field> m_fields;
    // Columns the base lacks that the program reads (Database::setAbsentColumn), numbered
    // -1, -2 ... as they are asked for; only over a table or all of its columns.
    std::deque<Field> m_absentFields;
    std::vector<cv::Value> m_absentValues;
    bool m_allColumns = false; // a selection of every column of m_baseTable
    // The last fields asked by name, with their numbers: a loop over rows asks the same few
    // names at each row (one name kept, a loop asking seven searched every field each time).
    struct RecentName
    {
        QString name;
        int index = -1;
    };
    mutable std::array<RecentName, 8> m_recentNames;
    mutable size_t m_nextRecent = 0;
    std::vector<Column> m_columns;

    bool m_bof = true;
    bool m_eof = true;
    bool m_noMatch = false;

    // Table type.
    QString m_table;
    QString m_index;
    std::vector<int> m_indexCols;
    std::vector<bool> m_indexDesc;
    // The statement texts of the current index (see tableSelect(), orderBy(), indexIdent()).
    mutable QString m_tableSql[2];
    mutable QString m_orderSql[2];
    mutable std::vector<QString> m_indexIdents;
    // Kept after its deletion, as the place to move from. Its columns are read when a field is
    // asked for: the first one alone, the whole row at the second.
    mutable std::optional<Row> m_current;
    mutable qint64 m_lazyRowid = 0;
    mutable quint64 m_lazyGeneration = 0;
    mutable int m_lazyColumn = -1;
    mutable cv::Value m_lazyValue;
    // A walk whose rows are asked for more than one field: its windows, and the statement it
    // reads on along, read every column (a look-up of the row by rowid at each move costs
    // more). Dropped at each Seek and each new walk from an end.
    mutable bool m_wholeRows = false;
    bool m_cursorWhole = false; // the walk's statement reads every column
    bool m_currentDeleted = false;
    std::vector<Row> m_window;
    long m_windowPos = -1;
    int m_windowSize = 16;
    mutable long m_countCache = -1;
    mutable quint64 m_countGen = 0;
    mutable qint64 m_countVersion = -1;

    // Query types.
    QString m_sql;
    QString m_refreshSql;
    QString m_refreshBlockSql; // the same for a block of rowids (refreshRow())
    Params m_params;
    QString m_baseTable;
    bool m_hasRowid = false; // rows carry the base table's rowid: read again by it when needed
    bool m_editable = false; // a dynaset over one table, written through that rowid
    // The statement with its rowid for only column: what its filter and order read. Empty when
    // an output column has another name than its table's column (an ORDER BY may name it).
    QString m_rowidSql;
    // The columns a write must leave alone for the pending statement to read on across it:
    // those its filter and order read, and every indexed column of the tables it reads.
    // Worked out at the first write that asks; empty when it cannot read on.
    std::optional<QSet<QString>> m_steadyColumns;
    std::unique_ptr<detail::Cursor> m_cursor;
    std::vector<Record> m_rows;
    // Each row's place by its rowid: setBookmark() finds its row without looking at every row
    // before it.
    KeyPlaces m_places;
    detail::CellStore m_cells;
    std::vector<detail::CellStore::Rule> m_rules; // how each column's cells are read
    bool m_allRead = false;
    long m_pos = -1;
    long m_reached = 0;

    EditMode m_editMode = EditMode::None;
    std::vector<cv::Value> m_buffer;
    std::vector<bool> m_assigned;
    Bookmark m_lastModified = 0;
};

} // namespace Dao
