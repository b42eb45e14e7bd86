/*
 * Keeps a Jet-style data definition on top of SQLite: tables, indexes and saved queries are real
 * SQLite objects, while what SQLite has no place for goes into two side tables and a pair of
 * triggers per table. Look-ups pass through refresh(), which compares SQLite's schema version with
 * the one last loaded and rebuilds the cached definitions when they differ. Changes check names
 * against that cache first, then run their statements, and set the cached version to -1 so that
 * the next look-up reads again. Pointers and references handed out by look-ups point into the
 * cache and die at the next reload, so code that edits a definition works on a copy.
 */
#include "Schema.h"

#include "JetErrors.h"
#include "JetSql.h"
#include "JetText.h"
#include "SqliteUtil.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace Dao::detail {

namespace {

const char *kFieldsTable = "msys_cv_fields";
const char *kQueriesTable = "msys_cv_queries";

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The name is compared without regard to case, as SQLite itself does for its tables and views. A
// row found is the answer; nothing is read from it.
bool hasMasterEntry(sqlite3 *db, const char *type, const QString &name)
{
    Stmt st(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = ? AND name = ? COLLATE NOCASE"));
    st.bind(1, cv::Value(QString::fromLatin1(type)));
    st.bind(2, cv::Value(name));
    return st.step();
}

// One schema change: its statements (the table, the width records, the rule triggers, the
// indexes) are written together or not at all, inside or outside a transaction of the caller.
class Change
{
public:
    // A savepoint nests inside a transaction the caller has open and starts one by itself when
    // there is none, where BEGIN would fail in the first case.
    explicit Change(sqlite3 *db) : m_db(db) { exec(m_db, QStringLiteral("SAVEPOINT cv_schema")); }
    ~Change()
    {
        // ROLLBACK TO undoes the work but leaves the savepoint on SQLite's stack, so RELEASE must
        // follow to take it off. The plain sqlite3_exec() is used and its result dropped because
        // this runs while an exception may be unwinding, and a second one thrown here would end
        // the program.
        if (!m_done)
            sqlite3_exec(m_db, "ROLLBACK TO cv_schema; RELEASE cv_schema", nullptr, nullptr, nullptr);
    }
    Change(const Change &) = delete;
    Change &operator=(const Change &) = delete;
    void commit()
    {
        exec(m_db, QStringLiteral("RELEASE cv_schema"));
        // Set after the RELEASE has gone through: if that throws, the destructor still rolls the
        // change back.
        m_done = true;
    }

private:
    sqlite3 *m_db;
    bool m_done = false;
};

// A Jet expression in SQLite's text, as the rewriter writes it in a statement.
QString sqliteExpression(const QString &jet)
{
    // An expression alone is not a statement, so it is rewritten behind a SELECT and the first
    // word is cut off again: "a = 1" goes in as "SELECT a = 1" and what follows the first space
    // comes back. This needs the rewriter to leave one word and a space in front.
    const QString sql = JetSql::rewrite(QStringLiteral("SELECT ") + jet).trimmed();
    return sql.mid(sql.indexOf(u' ') + 1).trimmed();
}

// An index's CREATE INDEX text, read back: its terms, each without its ASC or DESC ("(a,
// f(b, c) DESC)" gives "a" and "f(b, c)"), and the condition of a partial index.
struct IndexText
{
    QStringList terms;
    QString where;
};

// Scans the text once, cutting at commas outside quotes and nested parentheses. The terms keep
// their order, so load() can pick one by the rank that index_xinfo gives. An index without stored
// text gives an empty result.
IndexText indexText(sqlite3 *db, const QString &index)
{
    Stmt st(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"));
    st.bind(1, cv::Value(index));
    if (!st.step())
        return {};
    const QString sql = st.text(0);
    IndexText out;
    const qsizetype start = sql.indexOf(u'(');
    if (start < 0)
        return {};
    int depth = 0;
    // The closing character awaited while inside a quoted part, null outside. A doubled quote, as
    // in 'it''s', closes and opens again at once, so a comma or parenthesis further in that string
    // is still passed over.
    QChar quote;
    QString term;
    auto close = [&] {
        QString t = term.trimmed();
        for (const QLatin1String order : {QLatin1String(" DESC"), QLatin1String(" ASC")})
            if (t.endsWith(order, Qt::CaseInsensitive))
                t = t.left(t.size() - order.size()).trimmed();
        out.terms << t;
        term.clear();
    };
    for (qsizetype i = start + 1; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"' || c == u'[' || c == u'`') {
            quote = c == u'[' ? QChar(u']') : c;
        } else if (c == u'(') {
            // With "(a, f(b, c) DESC)": the comma after a is met at depth 0 and closes "a"; the
            // parenthesis of f raises the depth to 1, so the comma after b is kept as text; the
            // next parenthesis brings it back to 0, and the last one closes "f(b, c) DESC", stored
            // as "f(b, c)".
            ++depth;
        } else if (c == u')' && depth-- == 0) {
            // Reached at the parenthesis that ends the column list. A nested one fails the test at
            // depth 1 or more, but the test has lowered the depth by then, and the character is
            // added to the term below.
            close();
            QString rest = sql.mid(i + 1).trimmed();
            if (rest.startsWith(QLatin1String("WHERE"), Qt::CaseInsensitive))
                out.where = rest.mid(5).trimmed();
            break;
        } else if (c == u',' && depth == 0) {
            close();
            continue;
        }
        term += c;
    }
    return out;
}

} // namespace

// Names with these prefixes are left out of the loaded definitions, which hides the two side
// tables and SQLite's own tables from table() and query().
bool Schema::isSystemName(const QString &name)
{
    return name.startsWith(QLatin1String("msys"), Qt::CaseInsensitive)
        || name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

// May be called again at no cost, as existing tables are left alone. The NOCASE columns let the
// look-ups by table, field or query name match whatever the case they are given in. load(),
// dropTable() and dropQuery() test for the tables instead of making them, so a database without
// them can still be read.
void Schema::ensureMetadata()
{
    exec(m_db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (tbl TEXT COLLATE NOCASE, name TEXT COLLATE NOCASE, "
                              "pos INTEGER, type INTEGER, size INTEGER, required INTEGER, allowzero INTEGER, "
                              "defval TEXT, autoinc INTEGER)").arg(QLatin1String(kFieldsTable)));
    exec(m_db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (name TEXT COLLATE NOCASE, jetsql TEXT)")
                   .arg(QLatin1String(kQueriesTable)));
}

// Asked before each look-up: the statement is prepared once and reset after each reading, so
// it holds no lock between them.
int Schema::version()
{
    if (!m_versionQuery)
        m_versionQuery = Stmt(m_db, QStringLiteral("PRAGMA schema_version"));
    int v = 0;
    try {
        v = m_versionQuery.step() ? int(m_versionQuery.int64(0)) : 0;
    } catch (...) {
        // The reset is needed on this path too, or the failed statement would stay active and the
        // next look-up would start from it.
        m_versionQuery.reset();
        throw;
    }
    m_versionQuery.reset();
    return v;
}

void Schema::refresh()
{
    const int v = version();
    // The version is recorded after load() has succeeded. If load() throws halfway, the numbers
    // still differ and the next look-up starts again from empty lists.
    if (v != m_version) {
        load();
        m_version = v;
    }
}

// Builds each table from what SQLite tells, then lays the recorded field properties over it, then
// reads its indexes. A table without records is still usable, with types taken from the declared
// ones. Views are set aside in the loop and become queries at the end.
void Schema::load()
{
    m_tables.clear();
    m_queries.clear();
    const bool hasMeta = hasMasterEntry(m_db, "table", QLatin1String(kFieldsTable));
    Stmt master(m_db, QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE type IN ('table','view') ORDER BY rowid"));
    std::vector<std::pair<QString, QString>> views;
    while (master.step()) {
        const QString type = master.text(0), name = master.text(1);
        if (isSystemName(name))
            continue;
        if (type == QLatin1String("view")) {
            views.emplace_back(name, master.text(2));
            continue;
        }
        TableDef t;
        t.name = name;
        Stmt info(m_db, QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdent(name)));
        while (info.step()) {
            FieldDef f;
            f.name = info.text(1);
            f.type = typeFromDeclared(info.text(2));
            // A starting value for a column with no record; the recorded size replaces it below.
            // rebuildTriggers() takes its length limit from this field.
            f.size = f.type == DataType::Text ? 255 : 0;
            f.ordinalPosition = int(t.fields.size());
            t.fields.push_back(f);
        }
        if (hasMeta) {
            Stmt meta(m_db, QStringLiteral("SELECT name, type, size, required, allowzero, defval, autoinc FROM %1 WHERE tbl = ?")
                               .arg(QLatin1String(kFieldsTable)));
            meta.bind(1, cv::Value(name));
            while (meta.step()) {
                for (FieldDef &f : t.fields) {
                    if (sameName(f.name, meta.text(0))) {
                        // The type is stored as the number of its DataType value, so renumbering
                        // that enumeration would change the meaning of the databases already
                        // written.
                        f.type = DataType(meta.int64(1));
                        f.size = int(meta.int64(2));
                        f.required = meta.int64(3) != 0;
                        f.allowZeroLength = meta.int64(4) != 0;
                        f.defaultValue = meta.text(5);
                        f.autoIncrement = meta.int64(6) != 0;
                    }
                }
            }
        }
        Stmt list(m_db, QStringLiteral("PRAGMA index_list(%1)").arg(quoteIdent(name)));
        while (list.step()) {
            const QString sqlName = list.text(1);
            // SQLite makes these itself for UNIQUE and PRIMARY KEY constraints; they have no
            // CREATE INDEX text and cannot be dropped by name.
            if (sqlName.startsWith(QLatin1String("sqlite_autoindex"), Qt::CaseInsensitive))
                continue;
            IndexDef ix;
            ix.unique = list.int64(2) != 0;
            ix.name = sqlName;
            // Undoes indexSqlName(): on table movie, "movie$!titre" loses "movie$", then the "!"
            // marks it primary and leaves "titre". An index without the table's prefix keeps its
            // whole SQLite name.
            const QString prefix = name + u'$';
            if (sqlName.startsWith(prefix, Qt::CaseInsensitive))
                ix.name = sqlName.mid(prefix.size());
            if (ix.name.startsWith(u'!')) {
                ix.primary = true;
                ix.name = ix.name.mid(1);
            }
            // The text of CREATE INDEX, read only for an expression or a condition.
            std::optional<IndexText> text;
            // Column 4 of index_list tells whether the index is partial.
            if (list.int64(4) != 0) {
                text = indexText(m_db, sqlName);
                ix.where = text->where;
            }
            Stmt cols(m_db, QStringLiteral("PRAGMA index_xinfo(%1)").arg(quoteIdent(sqlName)));
            while (cols.step()) {
                // Column 5 is 0 for the columns SQLite adds to find the row, and column 1 is -1
                // for the rowid; neither is part of the key as it was declared.
                if (cols.int64(5) == 0 || cols.int64(1) == -1)
                    continue;
                IndexField x{cols.text(2), cols.int64(3) != 0};
                if (cols.int64(1) == -2) {
                    if (!text)
                        text = indexText(m_db, sqlName);
                    const qsizetype rank = qsizetype(cols.int64(0));
                    // The "?" keeps the expression from being empty, since an empty one means a
                    // plain column to IndexField::uses() and createIndex().
                    x.expression = rank < text->terms.size() ? text->terms[rank] : QStringLiteral("?");
                }
                ix.fields.push_back(x);
            }
            t.indexes.push_back(ix);
        }
        // index_list gives the newest first
        std::reverse(t.indexes.begin(), t.indexes.end());
        m_tables.push_back(std::move(t));
    }
    const bool hasQueries = hasMasterEntry(m_db, "table", QLatin1String(kQueriesTable));
    for (const auto &[name, sql] : views) {
        QueryDef q{name, sql};
        if (hasQueries) {
            Stmt st(m_db, QStringLiteral("SELECT jetsql FROM %1 WHERE name = ?").arg(QLatin1String(kQueriesTable)));
            st.bind(1, cv::Value(name));
            // The view holds the SQLite text; the Jet text recorded by createQuery() takes its
            // place. A view without a record keeps its whole CREATE VIEW statement as its text.
            if (st.step())
                q.sql = st.text(0);
        }
        m_queries.push_back(q);
    }
}

const TableDef *Schema::table(const QString &name)
{
    refresh();
    for (const TableDef &t : m_tables)
        if (sameName(t.name, name))
            return &t;
    return nullptr;
}

const QueryDef *Schema::query(const QString &name)
{
    refresh();
    for (const QueryDef &q : m_queries)
        if (sameName(q.name, name))
            return &q;
    return nullptr;
}

const TableDef &Schema::requireTable(const QString &name)
{
    const TableDef *t = table(name);
    if (!t)
        throw jetError(Err::TableIntrouvable, name);
    return *t;
}

// Turns a Jet default into an SQL literal; an empty result means no DEFAULT clause. Quoted text is
// tested first, so "yes" within quotes stays a string while a bare yes becomes -1, Jet's true. A
// bare 5 stays a number on a Long field and becomes a string on a Text or Memo field.
QString defaultLiteral(const FieldDef &f)
{
    QString d = f.defaultValue.trimmed();
    if (d.isEmpty())
        return {};
    if (d.size() >= 2 && ((d.startsWith(u'"') && d.endsWith(u'"')) || (d.startsWith(u'\'') && d.endsWith(u'\''))))
        return quoteString(d.mid(1, d.size() - 2));
    if (d.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || d.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("-1");
    if (d.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || d.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    bool number = false;
    d.toDouble(&number);
    if (number && f.type != DataType::Text && f.type != DataType::Memo)
        return d;
    return quoteString(d);
}

QString Schema::columnSql(const FieldDef &f) const
{
    // SQLite accepts AUTOINCREMENT on an INTEGER PRIMARY KEY alone, so an autoIncrement field must
    // have a type declared as INTEGER.
    QString sql = quoteIdent(f.name) + u' ' + QLatin1String(declaredType(f.type));
    if (f.autoIncrement)
        sql += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    // Set on the column, the collation also governs comparisons on it and the indexes that name
    // none, as those createIndex() makes over plain columns.
    if (f.type == DataType::Text || f.type == DataType::Memo)
        sql += QStringLiteral(" COLLATE ") + QLatin1String(kJetCollation);
    const QString def = defaultLiteral(f);
    if (!def.isEmpty())
        sql += QStringLiteral(" DEFAULT ") + def;
    return sql;
}

// Index names are shared by a whole SQLite database but belong to a table in Jet. The table's name
// in front lets two tables have an index of the same name, and the "!" records which one is
// primary. load() reads this form back, so both must change together.
QString Schema::indexSqlName(const QString &table, const IndexDef &ix) const
{
    return table + u'$' + (ix.primary ? QStringLiteral("!") : QString()) + ix.name;
}

void Schema::writeField(const QString &table, const FieldDef &f)
{
    Stmt st(m_db, QStringLiteral("INSERT INTO %1 (tbl, name, pos, type, size, required, allowzero, defval, autoinc) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(QLatin1String(kFieldsTable)));
    st.bindAll({cv::Value(table), cv::Value(f.name), cv::Value(f.ordinalPosition), cv::Value(int(f.type)),
                cv::Value(f.size), cv::Value(f.required ? 1 : 0), cv::Value(f.allowZeroLength ? 1 : 0),
                cv::Value(f.defaultValue), cv::Value(f.autoIncrement ? 1 : 0)});
    st.step();
}

void Schema::dropTriggers(const QString &table)
{
    exec(m_db, QStringLiteral("DROP TRIGGER IF EXISTS %1; DROP TRIGGER IF EXISTS %2")
                   .arg(quoteIdent(QStringLiteral("msys_cv_ins_") + table), quoteIdent(QStringLiteral("msys_cv_upd_") + table)));
}

// Replaces both triggers with ones made from the definition given, which must hold the fields the
// table has now. A row that breaks a rule is dropped silently, or reported through jet_violation()
// when jet_failmode() is true.
void Schema::rebuildTriggers(const TableDef &def)
{
    dropTriggers(def.name);
    QStringList conds, cases;
    // Each rule is written twice: as a condition that fires the trigger and as a CASE arm giving
    // "number:field" for the error. CASE takes the first arm that holds, so the order of the calls
    // decides which error is told for a row that breaks several rules.
    auto rule = [&](const QString &cond, long number, const QString &col) {
        conds << cond;
        cases << QStringLiteral("WHEN %1 THEN '%2:%3'").arg(cond).arg(number).arg(QString(col).replace(u'\'', QLatin1String("''")));
    };
    for (const FieldDef &f : def.fields) {
        const QString c = QStringLiteral("NEW.") + quoteIdent(f.name);
        // SQLite has not yet chosen the number of an autoincrement field when a BEFORE INSERT
        // trigger runs, so that field cannot be tested for null here. In the rules below a null
        // makes no condition true, so a field that is not required may be null.
        if (f.required && !f.autoIncrement)
            rule(c + QStringLiteral(" IS NULL"), Err::NullInterdit, f.name);
        switch (f.type) {
        case DataType::Text:
            rule(QStringLiteral("length(%1) > %2").arg(c).arg(f.size), Err::ChampTropPetit, f.name);
            // A Text field is also held to the empty string rule that it shares with Memo.
            [[fallthrough]];
        case DataType::Memo:
            if (!f.allowZeroLength)
                rule(QStringLiteral("length(%1) = 0").arg(c), Err::ChaineVideInterdite, f.name);
            break;
        case DataType::Byte:
        case DataType::Integer:
        case DataType::Long: {
            // SQLite would store a number of any size here, so Jet's ranges are tested: 300 in a
            // Byte field is above 255 and gives DepassementNumerique, while 255 passes.
            const qint64 lo = f.type == DataType::Byte ? 0 : f.type == DataType::Integer ? -32768 : -2147483648LL;
            const qint64 hi = f.type == DataType::Byte ? 255 : f.type == DataType::Integer ? 32767 : 2147483647LL;
            rule(QStringLiteral("typeof(%1) = 'text'").arg(c), Err::ConversionType, f.name);
            rule(QStringLiteral("(typeof(%1) IN ('integer','real') AND (%1 < %2 OR %1 > %3))").arg(c).arg(lo).arg(hi),
                 Err::DepassementNumerique, f.name);
            break;
        }
        case DataType::Single:
        case DataType::Double:
        case DataType::Currency:
            rule(QStringLiteral("typeof(%1) = 'text'").arg(c), Err::ConversionType, f.name);
            break;
        default:
            break;
        }
    }
    if (conds.isEmpty())
        return;
    const QString when = conds.join(QStringLiteral(" OR "));
    // RAISE(IGNORE) gives up this row without an error and lets the statement go on with the next
    // ones. The violation must come before it, as nothing after it would run.
    const QString body = QStringLiteral("BEGIN SELECT jet_violation(CASE %1 END) WHERE jet_failmode(); SELECT RAISE(IGNORE); END")
                             .arg(cases.join(u' '));
    const QString table = quoteIdent(def.name);
    exec(m_db, QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH ROW WHEN %3 %4")
                   .arg(quoteIdent(QStringLiteral("msys_cv_ins_") + def.name), table, when, body));
    exec(m_db, QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE ON %2 FOR EACH ROW WHEN %3 %4")
                   .arg(quoteIdent(QStringLiteral("msys_cv_upd_") + def.name), table, when, body));
}

void Schema::createTable(const TableDef &def)
{
    ensureMetadata();
    if (table(def.name) || query(def.name))
        throw jetError(Err::TableExistante, def.name);
    if (def.fields.empty())
        throw jetError(Err::SyntaxeExpression, def.name);
    QStringList cols;
    // A copy, because sizes and positions are filled in; the columns, the records and the triggers
    // must then be made from the same completed values.
    TableDef stored = def;
    for (size_t i = 0; i < stored.fields.size(); ++i) {
        FieldDef &f = stored.fields[i];
        for (size_t j = 0; j < i; ++j)
            if (sameName(stored.fields[j].name, f.name))
                throw jetError(Err::ChampExistant, f.name);
        if (f.type == DataType::Text && f.size <= 0)
            f.size = 255;
        f.ordinalPosition = int(i);
        cols << columnSql(f);
    }
    Change change(m_db);
    m_version = -1;
    exec(m_db, QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdent(def.name), cols.join(QStringLiteral(", "))));
    for (const FieldDef &f : stored.fields)
        writeField(def.name, f);
    rebuildTriggers(stored);
    // createIndex() looks the table up again and so must run after CREATE TABLE, within the same
    // savepoint. It marks the cache as out of date at its end, so a second index of the same name
    // is seen and refused, and the table is then rolled back with it.
    for (const IndexDef &ix : def.indexes)
        createIndex(def.name, ix);
    change.commit();
    m_version = -1;
}

void Schema::addColumn(const QString &tableName, const FieldDef &field)
{
    ensureMetadata();
    TableDef t = requireTable(tableName);
    if (t.field(field.name))
        throw jetError(Err::ChampExistant, field.name);
    FieldDef f = field;
    if (f.type == DataType::Text && f.size <= 0)
        f.size = 255;
    f.autoIncrement = false; // SQLite cannot add one to an existing table
    // Positions count from 0, so the new field of a table with three fields gets 3.
    f.ordinalPosition = int(t.fields.size());
    Change change(m_db);
    // Marked before the first statement as well as after the commit: if one throws, the
    // definitions are read again after the rollback.
    m_version = -1;
    exec(m_db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteIdent(t.name), columnSql(f)));
    writeField(t.name, f);
    t.fields.push_back(f);
    rebuildTriggers(t);
    change.commit();
    m_version = -1;
}

void Schema::dropColumn(const QString &tableName, const QString &column)
{
    TableDef t = requireTable(tableName);
    const FieldDef *f = t.field(column);
    if (!f)
        throw jetError(Err::ElementIntrouvable, column);
    // Covers columns named in an index's expressions and in its condition, not just its plain
    // columns. Refusing here gives Jet's error in place of SQLite's.
    for (const IndexDef &ix : t.indexes)
        if (ix.uses(column))
            throw cv::Error(3280, QStringLiteral("Impossible de supprimer un champ faisant partie d'un index "
                                                 "ou nécessaire au système. (%1)").arg(column));
    // A copy is needed: f points into t.fields, whose elements are moved while the field is erased
    // below.
    const QString name = f->name;
    Change change(m_db);
    m_version = -1;
    // SQLite refuses to drop a column that a trigger mentions, so the triggers go first and are
    // made again from the remaining fields.
    dropTriggers(t.name);
    exec(m_db, QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(quoteIdent(t.name), quoteIdent(name)));
    Stmt del(m_db, QStringLiteral("DELETE FROM %1 WHERE tbl = ? AND name = ?").arg(QLatin1String(kFieldsTable)));
    del.bindAll({cv::Value(t.name), cv::Value(name)});
    del.step();
    std::erase_if(t.fields, [&](const FieldDef &x) { return sameName(x.name, name); });
    // Closes the gap in the numbering: without the field at 1, the one recorded at 2 moves to 1.
    for (size_t i = 0; i < t.fields.size(); ++i) {
        t.fields[i].ordinalPosition = int(i);
        Stmt pos(m_db, QStringLiteral("UPDATE %1 SET pos = ? WHERE tbl = ? AND name = ?").arg(QLatin1String(kFieldsTable)));
        pos.bindAll({cv::Value(int(i)), cv::Value(t.name), cv::Value(t.fields[i].name)});
        pos.step();
    }
    rebuildTriggers(t);
    change.commit();
    m_version = -1;
}

void Schema::createIndex(const QString &tableName, const IndexDef &ix)
{
    const TableDef &t = requireTable(tableName);
    if (t.index(ix.name))
        throw jetError(Err::IndexExistant, ix.name);
    // A primary key is here a unique index marked by its name, not an SQLite PRIMARY KEY, so
    // SQLite would not refuse a second one.
    if (ix.primary)
        for (const IndexDef &other : t.indexes)
            if (other.primary)
                throw cv::Error(3283, QStringLiteral("La clé primaire existe déjà."));
    QStringList cols;
    for (const IndexField &x : ix.fields) {
        QString terme;
        if (!x.expression.isEmpty()) {
            terme = sqliteExpression(x.expression);
        } else {
            const FieldDef *f = t.field(x.name);
            if (!f)
                throw jetError(Err::ElementIntrouvable, x.name);
            // The name as the table spells it, whatever the case the caller used.
            terme = quoteIdent(f->name);
        }
        cols << terme + (x.descending ? QStringLiteral(" DESC") : QString());
    }
    if (cols.isEmpty())
        throw jetError(Err::SyntaxeExpression, ix.name);
    QString where;
    if (!ix.where.isEmpty())
        where = QStringLiteral(" WHERE ") + sqliteExpression(ix.where);
    exec(m_db, QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)%5")
                   .arg(ix.unique || ix.primary ? QStringLiteral("UNIQUE ") : QString(),
                        quoteIdent(indexSqlName(t.name, ix)), quoteIdent(t.name), cols.join(QStringLiteral(", ")), where));
    m_version = -1;
}

void Schema::dropIndex(const QString &tableName, const QString &index)
{
    const TableDef *t = nullptr;
    if (!tableName.isEmpty()) {
        t = &requireTable(tableName);
    } else {
        // Without a table name the search goes through every table and does not stop at a match,
        // so the last table with such an index is the one taken.
        for (const TableDef &x : tables())
            if (x.index(index))
                t = &x;
    }
    const IndexDef *ix = t ? t->index(index) : nullptr;
    if (!ix)
        throw jetError(Err::IndexIntrouvable, index);
    exec(m_db, QStringLiteral("DROP INDEX %1").arg(quoteIdent(indexSqlName(t->name, *ix))));
    m_version = -1;
}

void Schema::dropTable(const QString &tableName)
{
    // A copy of the stored spelling. SQLite drops the table's indexes and triggers along with it,
    // so the field records are what remains to delete.
    const QString name = requireTable(tableName).name;
    Change change(m_db);
    m_version = -1;
    exec(m_db, QStringLiteral("DROP TABLE %1").arg(quoteIdent(name)));
    if (hasMasterEntry(m_db, "table", QLatin1String(kFieldsTable))) {
        Stmt del(m_db, QStringLiteral("DELETE FROM %1 WHERE tbl = ?").arg(QLatin1String(kFieldsTable)));
        del.bind(1, cv::Value(name));
        del.step();
    }
    change.commit();
    m_version = -1;
}

void Schema::createQuery(const QString &name, const QString &jetSql)
{
    ensureMetadata();
    if (table(name) || query(name))
        throw jetError(Err::TableExistante, name);
    const JetSql::Statement st = JetSql::parse(jetSql);
    // A view cannot hold bound parameters, and its body must be a SELECT.
    if (st.kind != JetSql::Kind::Select || st.parameters > 0)
        throw jetError(Err::SyntaxeExpression, jetSql);
    Change change(m_db);
    m_version = -1;
    // The rewritten text makes the view and the caller's own text goes into the record, so that
    // query() gives back the Jet SQL. Both are written in one change.
    exec(m_db, QStringLiteral("CREATE VIEW %1 AS %2").arg(quoteIdent(name), st.sql));
    Stmt ins(m_db, QStringLiteral("INSERT INTO %1 (name, jetsql) VALUES (?, ?)").arg(QLatin1String(kQueriesTable)));
    ins.bindAll({cv::Value(name), cv::Value(jetSql)});
    ins.step();
    change.commit();
    m_version = -1;
}

void Schema::dropQuery(const QString &name)
{
    const QueryDef *q = query(name);
    if (!q)
        throw jetError(Err::ElementIntrouvable, name);
    const QString real = q->name;
    exec(m_db, QStringLiteral("DROP VIEW %1").arg(quoteIdent(real)));
    if (hasMasterEntry(m_db, "table", QLatin1String(kQueriesTable))) {
        Stmt del(m_db, QStringLiteral("DELETE FROM %1 WHERE name = ?").arg(QLatin1String(kQueriesTable)));
        del.bind(1, cv::Value(real));
        del.step();
    }
    m_version = -1;
}

} // namespace Dao::detail

namespace Dao {

const FieldDef *TableDef::field(const QString &n) const
{
    for (const FieldDef &f : fields)
        if (f.name.compare(n, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

namespace {

// The column as a whole word of an expression, bare, bracketed or quoted.
bool reads(const QString &expression, const QString &column)
{
    // The characters around the name must not be word characters: "titre" is found in "[titre] =
    // 1" and in "f(titre)" but not in "idtitre". Unicode properties make accented letters count as
    // part of a word, and escaping lets the name hold characters special to a pattern.
    const QRegularExpression word(QStringLiteral("(^|[^\\w])") + QRegularExpression::escape(column) + QStringLiteral("($|[^\\w])"),
                                  QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return word.match(expression).hasMatch();
}

} // namespace

bool IndexField::uses(const QString &column) const
{
    return expression.isEmpty() ? name.compare(column, Qt::CaseInsensitive) == 0 : reads(expression, column);
}

// A partial index also depends on the columns of its condition, even when they are not among its
// terms.
bool IndexDef::uses(const QString &column) const
{
    return std::any_of(fields.begin(), fields.end(), [&](const IndexField &f) { return f.uses(column); })
        || (!where.isEmpty() && reads(where, column));
}

const IndexDef *TableDef::index(const QString &n) const
{
    for (const IndexDef &i : indexes)
        if (i.name.compare(n, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

} // namespace Dao
