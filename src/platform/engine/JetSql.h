#pragma once

#include "TableDef.h"
#include "Value.h"

#include <QString>

#include <functional>

#include <vector>

struct sqlite3;

namespace Dao {

// The Jet SQL dialect, turned into SQLite's in this one place by a small tokenizer:
//   [name] -> "name"            "text" -> 'text'          #03/25/2024# -> '2024-03-25 00:00:00'
//   a & b -> a || b             True/False -> -1/0         DELETE * FROM t -> DELETE FROM t
//   SELECT TOP n ... -> SELECT ... LIMIT n                 DISTINCTROW -> (dropped)
//   x Mod y -> x % y            left(...), instr(...), val(...) ... -> jet_left(...), ...
// LIKE keeps Jet's wildcards (* ? # [..]): the connection's like() is Jet's (JetText.h).
// `?` placeholders are counted outside string literals only.
namespace JetSql {

enum class Kind {
    Select, Insert, Update, Delete, Other,
    CreateTable, AddColumn, DropColumn, CreateIndex, DropIndex, DropTable,
};

struct Statement
{
    Kind kind = Kind::Other;
    QString sql;          // SQLite text (for DML and SELECT)
    int parameters = 0;   // number of `?` placeholders
    // DDL: the table, its new columns (CREATE TABLE, ADD COLUMN), the column dropped, the
    // index created or dropped.
    QString table;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;
    QString name;
    // SELECT over one table (no join, grouping, DISTINCT or aggregate): the table, the
    // expression of its rowid, and the text split so that the rowid can be selected too.
    QString baseTable;
    QString rowidExpr;
    QString selectList; // between SELECT and FROM
    QString fromClause; // FROM ... up to WHERE/ORDER BY/the end
    int selectListStart = -1; // offset of selectList in sql
    int fromStart = -1;       // offset of the FROM clause in sql
};

// Columns a base lacks (Database::setAbsentColumn): the value every row reads for column
// `column` of table `table` (names as the statement writes them), null when the table has it.
using AbsentColumns = std::function<const cv::Value *(const QString &table, const QString &column)>;

// With `absent`, a statement over such a table reads each absent column it names as its value
// (a selected column keeps its name); INSERT and UPDATE leave the column out, and the
// placeholders keep their numbers, so the caller binds the same values. An UPDATE left with
// nothing to set sets the rowid to itself: it matches and counts the same rows, changes none.
Statement parse(const QString &jetSql, const AbsentColumns &absent = {});
inline QString rewrite(const QString &jetSql) { return parse(jetSql).sql; }

// A Jet type word of DDL ("TEXT", "LONG", "YESNO", ...) with its optional size.
bool typeFromWord(const QString &word, int size, FieldDef &out);

// Registers the Jet functions (jet_val, jet_clng, jet_instr, jet_format, ...), Jet's LIKE
// and the collation on a connection. A plain connection on a base needs them too, since
// the tables' rule triggers call them.
void registerFunctions(sqlite3 *db, const bool *failOnError = nullptr);

} // namespace JetSql
} // namespace Dao
