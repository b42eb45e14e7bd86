#pragma once

#include "TableDef.h"

#include "Value.h"

#include "SqliteApi.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <vector>

namespace Dao::detail {

// A prepared statement, finalized on destruction.
class Stmt
{
public:
    Stmt() = default;
    Stmt(sqlite3 *db, const QString &sql);
    ~Stmt() { sqlite3_finalize(m_st); }
    Stmt(Stmt &&o) noexcept : m_db(o.m_db), m_st(o.m_st), m_sql(std::move(o.m_sql)), m_genres(std::move(o.m_genres))
    {
        o.m_st = nullptr;
    }
    Stmt &operator=(Stmt &&o) noexcept
    {
        std::swap(m_db, o.m_db);
        std::swap(m_st, o.m_st);
        std::swap(m_sql, o.m_sql);
        std::swap(m_genres, o.m_genres);
        return *this;
    }
    Stmt(const Stmt &) = delete;
    Stmt &operator=(const Stmt &) = delete;

    sqlite3_stmt *get() const { return m_st; }
    explicit operator bool() const { return m_st != nullptr; }
    void bind(int index, const cv::Value &v); // 1-based
    void bindAll(const std::vector<cv::Value> &values, int first = 1);
    bool step(); // true on a row, false when done; throws on error
    void reset() { sqlite3_reset(m_st); sqlite3_clear_bindings(m_st); }
    int parameterCount() const { return sqlite3_bind_parameter_count(m_st); }
    qint64 int64(int col) const { return sqlite3_column_int64(m_st, col); }
    QString text(int col) const;
    cv::Value value(int col) const; // by storage class (dates and Booleans by declared type)
    cv::Value value(int col, DataType type) const;
    int columnCount() const { return sqlite3_column_count(m_st); }
    QString columnName(int col) const { return QString::fromUtf8(sqlite3_column_name(m_st, col)); }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_st = nullptr;
    QString m_sql;
    // Each column's declared type where it makes a value other than its storage class
    // (Boolean, Date), else Text: read from the declaration once, not at every row.
    mutable std::vector<DataType> m_genres;
};

// Texts, each given a place (0, 1, ... in the order they first came), held in one block of
// UTF-8 with a table of places beside it (a hash of 100,000 titles as separate strings took
// three times the memory and twice the time to fill).
// A statement tests its values against them without a table of them: bound by pointer to a
// parameter, `jet_in_set(?, value)` is 1 when the value's text (UTF-8, byte for byte) is one
// of them, 0 otherwise (Null included). SQL text cannot make such a pointer.
class TextSet
{
public:
    static constexpr const char *PointerType = "cv_textset";
    void reserve(qsizetype n);
    // The place of `text`, a new one at the end when it is not there yet.
    qsizetype add(QByteArrayView text);
    // -1 when it is not there.
    qsizetype place(QByteArrayView text) const;
    bool contains(QByteArrayView text) const { return place(text) >= 0; }
    qsizetype size() const { return qsizetype(m_entries.size()); }
    // Binds the set to parameter `index` (1-based) of `st`; the set outlives the statement.
    void bind(Stmt &st, int index) const;

private:
    struct Entry
    {
        quint32 start;
        quint32 length;
        size_t hash;
    };
    qsizetype slotOf(QByteArrayView text, size_t hash) const;
    void grow();
    QByteArray m_texts;
    std::vector<Entry> m_entries;
    std::vector<quint32> m_slots; // place + 1; 0: an empty slot
};

// The tables a statement reads or writes, as SQLite reports them while it is prepared
// (views and triggers included). The connection's authorizer is installed once (installing
// one makes SQLite prepare every kept statement again) and reports to the watch alive in its
// slot: create one around a preparation only. Names are lower-cased.
class TableWatch
{
public:
    explicit TableWatch(TableWatch **slot) : m_slot(slot), m_previous(*slot) { *slot = this; }
    ~TableWatch() { *m_slot = m_previous; }
    TableWatch(const TableWatch &) = delete;
    TableWatch &operator=(const TableWatch &) = delete;

    static void install(sqlite3 *db, TableWatch **slot);

    QSet<QString> reads;
    QSet<QString> writes;
    QSet<QString> columnsRead;    // "table.column"
    QSet<QString> columnsWritten; // "table.column" an UPDATE sets
    QSet<QString> rowsWritten;    // tables it adds rows to or deletes rows from

private:
    static int authorize(void *slot, int action, const char *a, const char *, const char *, const char *);
    TableWatch **m_slot;
    TableWatch *m_previous;
    QByteArray m_lastRead; // a statement reads column after column of the same table
};

// Runs statements that need no parameters and return nothing of interest.
void exec(sqlite3 *db, const QString &sql);

// Value conversions between SQLite and cv::Value.
cv::Value fromSqlite(sqlite3_value *v);
void toSqliteResult(sqlite3_context *ctx, const cv::Value &v);
cv::Value fromColumn(sqlite3_stmt *st, int col, DataType type);
// Dates are stored as "yyyy-MM-dd HH:mm:ss" text.
QString dateText(const QDateTime &dt);
QDateTime parseDateText(const QString &s); // invalid when the text is no stored date

// The SQLite declared type of a Jet type.
const char *declaredType(DataType t);
// A Jet type for an SQLite declared type (columns of tables without our metadata).
DataType typeFromDeclared(const QString &decl);

QString quoteIdent(const QString &name);
QString quoteString(const QString &text);

} // namespace Dao::detail
