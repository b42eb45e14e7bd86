#pragma once

#include <QString>

#include <vector>

namespace Dao {

// Jet column types, numbered as DAO numbers them (Field.Type).
enum class DataType : int {
    Boolean = 1,  // Yes/No: stored -1/0, read as a Boolean
    Byte = 2,
    Integer = 3,  // 16-bit signed
    Long = 4,     // 32-bit signed (a Counter is a Long with autoIncrement)
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,     // Date/Time
    Text = 10,    // Text(n), n <= 255
    Memo = 12,
};

// A column as TableDef.Fields reports it. `size` is the width of a Text column (0 for Memo).
struct FieldDef
{
    QString name;
    DataType type = DataType::Text;
    int size = 0;
    bool required = false;
    bool allowZeroLength = true;
    // DAO's DefaultValue: an expression text such as "0" or "\"0\"" (quotes are optional
    // for text columns); empty for none.
    QString defaultValue;
    bool autoIncrement = false;
    int ordinalPosition = 0; // 0-based place in the table

    static FieldDef text(const QString &name, int width)
    {
        FieldDef f;
        f.name = name;
        f.size = width;
        return f;
    }
    static FieldDef of(const QString &name, DataType type)
    {
        FieldDef f;
        f.name = name;
        f.type = type;
        return f;
    }
};

struct IndexField
{
    QString name;
    bool descending = false;
    // Instead of a column, an expression over the row in the Jet dialect ("val([dtajout])"):
    // an index Jet has no word for, kept by SQLite (read back in SQLite's own text, the name
    // empty). Its functions must be deterministic ones of every connection (JetSql).
    QString expression = {};

    // Whether the column is this one or one its expression reads (case ignored).
    bool uses(const QString &column) const;
};

struct IndexDef
{
    QString name;
    std::vector<IndexField> fields;
    bool unique = false;
    bool primary = false;
    // A partial index: only the rows this condition holds for (Jet dialect; read back in
    // SQLite's own text). A query whose WHERE holds these very terms can walk it.
    QString where = {};

    // Whether a field or the condition reads the column (case ignored).
    bool uses(const QString &column) const;
};

// A table with its columns in table order and its indexes (TableDefs collection).
struct TableDef
{
    QString name;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;

    // Lookups without regard to case; nullptr when absent.
    const FieldDef *field(const QString &name) const;
    const IndexDef *index(const QString &name) const;
};

// A stored query (QueryDefs collection): kept as an SQLite view, `sql` is the Jet text it
// was created from.
struct QueryDef
{
    QString name;
    QString sql;
};

} // namespace Dao
