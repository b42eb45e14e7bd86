#pragma once

#include "SqliteUtil.h"
#include "TableDef.h"

#include <QString>

#include <vector>

struct sqlite3;

namespace Dao::detail {

// The Jet view of a base's schema: tables with their Jet columns (kept in our metadata
// table, since SQLite knows no widths, Yes/No or zero-length rules) and indexes, and the
// stored queries (SQLite views). Cached, and read again when SQLite's schema changes.
//
// Every text column is declared with the JETTEXT collation; the column rules are enforced
// by two triggers per table that call jet_violation() (the error carries the Jet number) or
// skip the row, as jet_failmode() says.
class Schema
{
public:
    explicit Schema(sqlite3 *db) : m_db(db) {}

    void refresh();           // re-reads when the schema version moved
    void ensureMetadata();    // creates our metadata tables in a new base
    const std::vector<TableDef> &tables() { refresh(); return m_tables; }
    const std::vector<QueryDef> &queries() { refresh(); return m_queries; }
    const TableDef *table(const QString &name);  // without regard to case
    const QueryDef *query(const QString &name);

    void createTable(const TableDef &def);
    void addColumn(const QString &table, const FieldDef &field);
    void dropColumn(const QString &table, const QString &column);
    void createIndex(const QString &table, const IndexDef &index);
    void dropIndex(const QString &table, const QString &index); // table may be empty: searched
    void dropTable(const QString &table);
    void createQuery(const QString &name, const QString &jetSql);
    void dropQuery(const QString &name);

    static bool isSystemName(const QString &name);

private:
    void load();
    int version();
    const TableDef &requireTable(const QString &name);
    void writeField(const QString &table, const FieldDef &f);
    void rebuildTriggers(const TableDef &def);
    void dropTriggers(const QString &table);
    QString columnSql(const FieldDef &f) const;
    QString indexSqlName(const QString &table, const IndexDef &ix) const;

    sqlite3 *m_db;
    Stmt m_versionQuery;
    int m_version = -1;
    std::vector<TableDef> m_tables;
    std::vector<QueryDef> m_queries;
};

// A DefaultValue text as an SQL literal ("0", "\"0\"", True ...), empty when none.
QString defaultLiteral(const FieldDef &f);

} // namespace Dao::detail
