#include "Recordset.h"

#include "Basic.h"
#include "Cursor.h"
#include "JetErrors.h"
#include "JetSql.h"
#include "JetText.h"
#include "MdbFile.h"
#include "Schema.h"
#include "SqliteUtil.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Dao {

using detail::quoteIdent;
using detail::Stmt;
using detail::TableWatch;

namespace {

// Table walks read this many rows at most in one window; the first window is small so
// that opening and seeking stay cheap, and it doubles as the walk goes on.
constexpr int kMaxWindow = 512;
// A forward walk whose window reached this size reads on along one statement.
constexpr int kWalkAlong = 128;

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Two values of an index column that the index keeps apart (texts by the text collation).
bool keysDiffer(const cv::Value &a, const cv::Value &b)
{
    if (a.isText() && b.isText())
        return compareText(a.toString(), b.toString()) != 0;
    if (a.isNull() || b.isNull())
        return a.isNull() != b.isNull();
    return a.type() == b.type() && !(a == b);
}

QString param(int n) { return QStringLiteral("?%1").arg(n); }

// A step along a table window assigns into the current row, reusing its storage.
template<class Row>
void assignRow(std::optional<Row> &current, const Row &r)
{
    if (!current) {
        current = r;
        return;
    }
    current->rowid = r.rowid;
    current->values = r.values;
    current->keys = r.keys;
    current->generation = r.generation;
    current->deleted = r.deleted;
    current->held = r.held;
}

} // namespace

// ---------------------------------------------------------------- Cursor

namespace detail {

Cursor::Cursor(Database *db, Recordset *owner, const QString &sql, const Params &params)
    : m_db(db), m_owner(owner)
{
    {
        TableWatch watch(db->watchSlot());
        m_stmt = Stmt(db->handle(), sql);
        m_reads = watch.reads;
    }
    m_stmt.bindAll(params);
    m_db->attach(this);
}

Cursor::Cursor(Database *db, Recordset *owner, Stmt stmt, QSet<QString> reads, const Params &params)
    : m_db(db), m_owner(owner), m_stmt(std::move(stmt)), m_reads(std::move(reads))
{
    m_stmt.bindAll(params);
    m_db->attach(this);
}

Cursor::~Cursor() { m_db->detach(this); }

void Cursor::settle() { m_owner->fetchAll(); }

bool Cursor::settlesByKeyset() const
{
    // A statement that sorted its rows holds them all already: it is read on instead.
    return !m_owner->tableType() && m_owner->m_hasRowid && sqlite3_stmt_status(m_stmt.get(), SQLITE_STMTSTATUS_SORT, 0) == 0;
}

const QString &Cursor::sql() const { return m_owner->m_sql; }

const Params &Cursor::params() const { return m_owner->m_params; }

size_t Cursor::rowsRead() const { return m_owner->m_rows.size(); }

bool Cursor::readsOnAcross(const QSet<QString> &rowsWritten, const QSet<QString> &columnsWritten)
{
    return !m_reads.intersects(rowsWritten) && m_owner->readsOnAcross(m_stmt.get(), columnsWritten);
}

} // namespace detail

// ---------------------------------------------------------------- Field

cv::Value Field::value() const { return m_owner->columnValue(m_column); }

void Field::setValue(const cv::Value &v) { m_owner->setColumnValue(m_column, v); }

// ---------------------------------------------------------------- opening

Recordset::Recordset(Database *db, RecordsetType type, QString source)
    : m_db(db), m_type(type), m_source(std::move(source))
{
}

Recordset::~Recordset() { close(); }

detail::Stmt &Recordset::cached(const QString &sql) const
{
    auto &st = m_statements[sql];
    if (!st)
        st = std::make_unique<Stmt>(m_db->handle(), sql);
    else
        st->reset();
    return *st;
}

void Recordset::close()
{
    releaseCursor();
    m_statements.clear();
    m_writes.clear();
    m_open = false;
    m_rows.clear();
    m_places.clear();
    m_cells.clear();
    m_window.clear();
    m_current.reset();
    m_editMode = EditMode::None;
}

void Recordset::checkOpen() const
{
    if (!m_open || !m_db->isOpen())
        throw cv::Error(3420, QStringLiteral("Objet invalide ou n'est plus défini."));
}

void Recordset::openTable(const QString &table)
{
    const TableDef *def = m_db->schema().table(table);
    if (!def)
        throw jetError(Err::TableIntrouvable, table);
    m_table = def->name;
    for (const FieldDef &f : def->fields) {
        m_fields.emplace_back(this, int(m_fields.size()), f);
        m_columns.push_back({m_table, f.name});
    }
    tableEdge(true);
}

void Recordset::openForeign(const QString &table)
{
    m_foreign = true;
    const TableDef def = m_db->tableDef(table);
    m_table = def.name;
    for (const FieldDef &f : def.fields) {
        m_fields.emplace_back(this, int(m_fields.size()), f);
        m_columns.push_back({});
    }
    // Foreign files are small imports: read once, walked in file order.
    auto cursor = m_db->mdb()->openTable(def.name);
    std::vector<cv::Value> values;
    while (cursor->next()) {
        Record r;
        r.rowid = qint64(m_rows.size());
        values.clear();
        for (int i = 0; i < int(def.fields.size()); ++i)
            values.push_back(cursor->value(i));
        r.cells = m_cells.add(values);
        m_rows.push_back(r);
    }
    m_allRead = true;
    m_reached = long(m_rows.size());
    queryGo(0, 1);
}

void Recordset::openQuery(const QString &jetSql, const Params &params, bool editable)
{
    const JetSql::Statement st = m_db->parse(jetSql);
    if (st.kind != JetSql::Kind::Select)
        throw jetError(Err::SyntaxeExpression, jetSql);
    m_params = params;
    m_sql = st.sql;
    if (!st.baseTable.isEmpty()) {
        if (const TableDef *t = m_db->schema().table(st.baseTable)) {
            m_baseTable = t->name;
            const QString list = st.selectList.trimmed();
            m_allColumns = list == QLatin1String("*") || (list.endsWith(QLatin1String(".*")) && !list.contains(u','));
            m_hasRowid = true;
            m_editable = editable && m_type == RecordsetType::Dynaset;
            m_sql.insert(st.selectListStart, u' ' + st.rowidExpr + QStringLiteral(" AS cv_rowid_,"));
            m_refreshSql = QStringLiteral("SELECT %1, %2 %3 WHERE %1 = ?").arg(st.rowidExpr, st.selectList, st.fromClause);
            m_rowidSql = QStringLiteral("SELECT %1 %2").arg(st.rowidExpr, st.sql.mid(st.fromStart));
        }
    }
    // Columns: named as the statement names them; typed after their base column. The
    // statement is then the one read.
    QSet<QString> reads;
    Stmt probe;
    {
        TableWatch watch(m_db->watchSlot());
        probe = Stmt(m_db->handle(), m_sql);
        reads = watch.reads;
    }
    sqlite3_stmt *ps = probe.get();
    const int first = m_hasRowid ? 1 : 0;
    // Each lookup of the schema asks SQLite whether it changed: once per table named.
    QByteArray lastTable;
    const TableDef *lastDef = nullptr;
    for (int c = first; c < sqlite3_column_count(ps); ++c) {
        FieldDef f;
        f.name = QString::fromUtf8(sqlite3_column_name(ps, c));
        Column col;
        const char *table = sqlite3_column_table_name(ps, c);
        const char *origin = sqlite3_column_origin_name(ps, c);
        if (table && lastTable != table) {
            lastTable = table;
            lastDef = m_db->schema().table(QString::fromUtf8(table));
        }
        const TableDef *t = table ? lastDef : nullptr;
        const FieldDef *base = t && origin ? t->field(QString::fromUtf8(origin)) : nullptr;
        if (!base || !origin || !sameName(f.name, QString::fromUtf8(origin)))
            m_rowidSql.clear();
        if (base) {
            const QString alias = f.name;
            f = *base;
            f.name = alias;
            if (m_editable && sameName(t->name, m_baseTable))
                col = {t->name, base->name};
        } else {
            const char *decl = sqlite3_column_decltype(ps, c);
            f.type = decl ? detail::typeFromDeclared(QString::fromLatin1(decl)) : DataType::Memo;
            f.size = 0;
        }
        f.ordinalPosition = int(m_fields.size());
        m_fields.emplace_back(this, int(m_fields.size()), f);
        m_columns.push_back(col);
        // An expression of no declared type gives each cell as SQLite stores it.
        m_rules.push_back({f.type, col.table.isEmpty() && f.size == 0 && f.type == DataType::Memo && !sqlite3_column_decltype(ps, c)});
    }
    startQuery(&probe, std::move(reads));
}

void Recordset::startQuery(detail::Stmt *prepared, QSet<QString> reads)
{
    releaseCursor();
    m_rows.clear();
    m_places.clear();
    m_cells.clear();
    m_steadyColumns.reset();
    m_allRead = false;
    m_reached = 0;
    m_cursor = prepared ? std::make_unique<detail::Cursor>(m_db, this, std::move(*prepared), std::move(reads), m_params)
                        : std::make_unique<detail::Cursor>(m_db, this, m_sql, m_params);
    queryGo(0, 1);
}

bool Recordset::updatable() const
{
    if (!m_open || m_foreign || m_db->isReadOnly() || m_type == RecordsetType::Snapshot)
        return false;
    return m_type == RecordsetType::Table || m_editable;
}

// ---------------------------------------------------------------- values

// A table row read whole.
Recordset::Row Recordset::readRow(sqlite3_stmt *st, int firstValue) const
{
    Row r;
    r.rowid = firstValue > 0 ? sqlite3_column_int64(st, 0) : 0;
    r.generation = m_db->generation();
    r.values.reserve(m_fields.size());
    for (size_t i = 0; i < m_fields.size(); ++i)
        r.values.push_back(detail::fromColumn(st, int(i) + firstValue, m_fields[i].def().type));
    return r;
}

Recordset::Record Recordset::readRecord(sqlite3_stmt *st, int firstValue)
{
    Record r;
    r.rowid = firstValue > 0 ? sqlite3_column_int64(st, 0) : 0;
    r.generation = m_db->generation();
    r.cells = m_cells.add(st, firstValue, m_rules);
    return r;
}

const Recordset::Row *Recordset::currentRow() const
{
    if (m_bof || m_eof || !tableType())
        return nullptr;
    return m_current && !m_currentDeleted ? &*m_current : nullptr;
}

const Recordset::Record *Recordset::currentRecord() const
{
    if (m_bof || m_eof || tableType())
        return nullptr;
    if (m_pos < 0 || m_pos >= long(m_rows.size()) || m_rows[size_t(m_pos)].deleted)
        return nullptr;
    return &m_rows[size_t(m_pos)];
}

void Recordset::noCurrent() const
{
    const bool deleted = !m_bof && !m_eof && (tableType() ? m_currentDeleted : (m_pos >= 0 && m_pos < long(m_rows.size())));
    throw jetError(deleted ? Err::EnregistrementSupprime : Err::AucunEnregistrement);
}

const Recordset::Row &Recordset::requireRow() const
{
    checkOpen();
    const Row *r = currentRow();
    if (!r)
        noCurrent();
    return *r;
}

const Recordset::Record &Recordset::requireRecord() const
{
    checkOpen();
    const Record *r = currentRecord();
    if (!r)
        noCurrent();
    return *r;
}

qint64 Recordset::requireRowid() const { return tableType() ? requireRow().rowid : requireRecord().rowid; }

bool Recordset::hasCurrent() const { return tableType() ? currentRow() != nullptr : currentRecord() != nullptr; }

cv::Value Recordset::columnValue(int column) const
{
    checkOpen();
    if (column < 0) {
        // A column the base lacks: the same value on every row there is.
        if (m_editMode == EditMode::None)
            requireRowid();
        return m_absentValues[size_t(-column - 1)];
    }
    if (m_editMode != EditMode::None)
        return m_buffer[size_t(column)];
    if (tableType())
        return tableValue(column);
    const Record *r = currentRecord();
    if (!r)
        noCurrent();
    return m_cells.value(r->cells, column);
}

// A walk or a Seek reads the index's columns only: a loop reading one field of each row
// reads that one, and a caller reading several gets the whole row once.
cv::Value Recordset::tableValue(int column) const
{
    const Row &r = requireRow();
    if (!r.values.empty()) {
        // Read with its window: a write since then has it read again.
        if (r.generation != m_db->generation()) {
            loadCurrent();
            m_current->generation = m_db->generation();
        }
        return m_current->values[size_t(column)];
    }
    for (size_t i = 0; i < m_indexCols.size(); ++i)
        if (m_indexCols[i] == column)
            return r.keys[i];
    const quint64 generation = m_db->generation();
    const bool sameRow = m_lazyRowid == r.rowid && m_lazyGeneration == generation && m_lazyColumn >= 0;
    if (sameRow && m_lazyColumn == column)
        return m_lazyValue;
    if (sameRow) {
        loadCurrent();
        m_wholeRows = true;
        return m_current->values[size_t(column)];
    }
    Stmt &st = cached(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                          .arg(quoteIdent(m_columns[size_t(column)].sqlName), quoteIdent(m_table)));
    st.bind(1, cv::Value(r.rowid));
    const bool found = st.step();
    cv::Value v = found ? detail::fromColumn(st.get(), 0, m_fields[size_t(column)].def().type) : cv::Value::null();
    st.reset();
    if (!found)
        throw jetError(Err::EnregistrementSupprime);
    m_lazyRowid = r.rowid;
    m_lazyGeneration = generation;
    m_lazyColumn = column;
    m_lazyValue = v;
    return v;
}

void Recordset::loadCurrent() const
{
    std::optional<Row> row = tableLoad(m_current->rowid);
    if (!row)
        throw jetError(Err::EnregistrementSupprime);
    m_current->values = std::move(row->values);
}

cv::Value Recordset::convert(int column, const cv::Value &v) const
{
    const FieldDef &f = m_fields[size_t(column)].def();
    if (v.isNull() || v.isEmpty())
        return cv::Value::null();
    switch (f.type) {
    case DataType::Text:
    case DataType::Memo: {
        const QString s = v.isDate() ? Basic::Format(v, QStringLiteral("dd/mm/yyyy")) : v.toString();
        if (f.type == DataType::Text && f.size > 0 && s.size() > f.size)
            throw jetError(Err::ChampTropPetit, f.name);
        return cv::Value(s);
    }
    case DataType::Boolean:
        return cv::Value(v.toBool());
    case DataType::Byte:
    case DataType::Integer:
    case DataType::Long: {
        double d = 0;
        if (v.isText()) {
            bool ok = false;
            d = v.toString().trimmed().toDouble(&ok);
            if (!ok)
                throw jetError(Err::ConversionType, f.name);
        } else if (v.isDate()) {
            d = Basic::DateSerialNumber(v.toDateTime());
        } else {
            d = v.isBool() ? (v.toBool() ? -1 : 0) : v.toDouble();
        }
        const double r = std::nearbyint(d); // half to even, as Jet stores it
        const double lo = f.type == DataType::Byte ? 0 : f.type == DataType::Integer ? -32768 : -2147483648.0;
        const double hi = f.type == DataType::Byte ? 255 : f.type == DataType::Integer ? 32767 : 2147483647.0;
        if (r < lo || r > hi)
            throw jetError(Err::DepassementNumerique, f.name);
        return cv::Value(qint64(r));
    }
    case DataType::Single:
    case DataType::Double:
    case DataType::Currency: {
        if (v.isText()) {
            bool ok = false;
            const double d = v.toString().trimmed().toDouble(&ok);
            if (!ok)
                throw jetError(Err::ConversionType, f.name);
            return cv::Value(d);
        }
        if (v.isDate())
            return cv::Value(Basic::DateSerialNumber(v.toDateTime()));
        return cv::Value(v.isBool() ? (v.toBool() ? -1.0 : 0.0) : v.toDouble());
    }
    case DataType::Date: {
        if (v.isDate())
            return v;
        if (v.isNumber())
            return cv::Value(Basic::DateFromSerialNumber(v.toDouble()));
        const QDateTime dt = Basic::CDate(v.toString());
        if (!dt.isValid())
            throw jetError(Err::ConversionType, f.name);
        return cv::Value(dt);
    }
    }
    return v;
}

void Recordset::setColumnValue(int column, const cv::Value &v)
{
    checkOpen();
    if (m_editMode == EditMode::None)
        throw jetError(Err::SansEditAddNew);
    if (column < 0)
        return; // a column the base lacks keeps its value: nothing of it is written
    m_buffer[size_t(column)] = convert(column, v);
    m_assigned[size_t(column)] = true;
}

int Recordset::fieldIndex(const QString &name) const
{
    for (const RecentName &r : m_recentNames)
        if (r.index >= 0 && name == r.name)
            return r.index;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (sameName(m_fields[i].name(), name)) {
            m_recentNames[m_nextRecent] = {name, int(i)};
            m_nextRecent = (m_nextRecent + 1) % m_recentNames.size();
            return int(i);
        }
    }
    return -1;
}

Field &Recordset::field(int i)
{
    checkOpen();
    if (i < 0 || i >= int(m_fields.size()))
        throw jetError(Err::ElementIntrouvable, QString::number(i));
    return m_fields[size_t(i)];
}

Field &Recordset::field(const QString &name)
{
    checkOpen();
    const int i = fieldIndex(name);
    if (i >= 0)
        return m_fields[size_t(i)];
    for (Field &f : m_absentFields)
        if (sameName(f.name(), name))
            return f;
    const QString table = m_type == RecordsetType::Table ? m_table : (m_allColumns ? m_baseTable : QString());
    const Database::AbsentColumn *absent = table.isEmpty() || m_foreign ? nullptr : m_db->absentColumn(table, name);
    if (!absent)
        throw jetError(Err::ElementIntrouvable, name);
    m_absentValues.push_back(absent->value);
    return m_absentFields.emplace_back(this, -int(m_absentValues.size()), absent->field);
}

// ---------------------------------------------------------------- table windows

void Recordset::requireTable() const
{
    checkOpen();
    if (m_type != RecordsetType::Table || m_foreign)
        throw jetError(Err::OperationInterdite);
}

void Recordset::requireQuery() const
{
    checkOpen();
    if (m_type == RecordsetType::Table)
        throw jetError(Err::OperationInterdite);
}

// The rowid and either every column or the current index's columns only (which the index
// itself answers).
QString Recordset::tableSelect(bool everyColumn) const
{
    // Built once for each index: a Seek asks for it at every call.
    QString &memo = m_tableSql[everyColumn ? 1 : 0];
    if (!memo.isEmpty())
        return memo;
    QStringList cols{QStringLiteral("rowid")};
    if (everyColumn) {
        for (const Column &c : m_columns)
            cols << quoteIdent(c.sqlName);
    } else {
        for (const int c : m_indexCols)
            cols << quoteIdent(m_columns[size_t(c)].sqlName);
    }
    memo = QStringLiteral("SELECT %1 FROM %2").arg(cols.join(u','), quoteIdent(m_table));
    return memo;
}

Recordset::Row Recordset::tableRow(sqlite3_stmt *st, bool everyColumn) const
{
    Row r;
    if (everyColumn) {
        r = readRow(st, 1);
        for (const int c : m_indexCols)
            r.keys.push_back(r.values[size_t(c)]);
        return r;
    }
    r.rowid = sqlite3_column_int64(st, 0);
    r.generation = m_db->generation();
    r.keys.reserve(m_indexCols.size());
    for (size_t i = 0; i < m_indexCols.size(); ++i)
        r.keys.push_back(detail::fromColumn(st, int(i) + 1, m_fields[size_t(m_indexCols[i])].def().type));
    return r;
}

QString Recordset::orderBy(bool forward) const
{
    QString &memo = m_orderSql[forward ? 1 : 0];
    if (!memo.isEmpty())
        return memo;
    QStringList parts;
    for (size_t i = 0; i < m_indexCols.size(); ++i)
        parts << indexIdent(i) + ((m_indexDesc[i] != !forward) ? QStringLiteral(" DESC") : QString());
    parts << (forward ? QStringLiteral("rowid") : QStringLiteral("rowid DESC"));
    memo = QStringLiteral(" ORDER BY ") + parts.join(u',');
    return memo;
}

const QString &Recordset::indexIdent(size_t i) const
{
    if (m_indexIdents.size() != m_indexCols.size()) {
        m_indexIdents.clear();
        for (const int c : m_indexCols)
            m_indexIdents.push_back(quoteIdent(m_columns[size_t(c)].sqlName));
    }
    return m_indexIdents[i];
}

std::vector<Recordset::Row> Recordset::tableQuery(const QString &where, const Params &binds, bool forward, int limit) const
{
    QString sql = tableSelect(m_wholeRows);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    // The window's size is bound: one statement serves the windows of every size.
    sql += orderBy(forward) + QStringLiteral(" LIMIT ") + param(int(binds.size()) + 1);
    Stmt &st = cached(sql);
    Params all = binds;
    all.push_back(cv::Value(qint64(limit)));
    st.bindAll(all);
    std::vector<Row> out;
    out.reserve(size_t(limit));
    while (st.step())
        out.push_back(tableRow(st.get(), m_wholeRows));
    st.reset();
    return out;
}

std::vector<Recordset::KeyPart> Recordset::keyOf(const Row &r, bool withRowid) const
{
    std::vector<KeyPart> key;
    for (size_t i = 0; i < m_indexCols.size(); ++i)
        key.push_back({indexIdent(i), m_indexDesc[i], r.keys[i]});
    if (withRowid)
        key.push_back({QStringLiteral("rowid"), false, cv::Value(r.rowid)});
    return key;
}

// Rows after (forward) or before the key in index order, strictly or not. The predicate is
// the lexicographic comparison spelt out column by column, with Null sorting first as in
// Jet, led by a plain range on the first column so that SQLite walks the index.
QString Recordset::keyWhere(const std::vector<KeyPart> &key, bool forward, bool strict, Params &binds,
                           bool &nullsBeyond) const
{
    std::vector<QString> ref(key.size());
    for (size_t i = 0; i < key.size(); ++i) {
        if (!key[i].value.isNull() && !key[i].value.isEmpty()) {
            binds.push_back(key[i].value);
            ref[i] = param(int(binds.size()));
        }
    }
    auto isNull = [&](size_t i) { return ref[i].isEmpty(); };
    // Strictly beyond the key value in walking order, for column i.
    auto beyond = [&](size_t i, bool withNulls) -> QString {
        const bool greater = forward != key[i].desc;
        if (greater)
            return isNull(i) ? key[i].expr + QStringLiteral(" IS NOT NULL") : key[i].expr + QStringLiteral(" > ") + ref[i];
        if (isNull(i))
            return QStringLiteral("0");
        return withNulls ? QStringLiteral("(%1 < %2 OR %1 IS NULL)").arg(key[i].expr, ref[i])
                         : key[i].expr + QStringLiteral(" < ") + ref[i];
    };
    auto beyondOrAt = [&](size_t i, bool withNulls) -> QString {
        const bool greater = forward != key[i].desc;
        if (greater)
            return isNull(i) ? QStringLiteral("1") : key[i].expr + QStringLiteral(" >= ") + ref[i];
        if (isNull(i))
            return key[i].expr + QStringLiteral(" IS NULL");
        return withNulls ? QStringLiteral("(%1 <= %2 OR %1 IS NULL)").arg(key[i].expr, ref[i])
                         : key[i].expr + QStringLiteral(" <= ") + ref[i];
    };
    auto equal = [&](size_t i) {
        return isNull(i) ? key[i].expr + QStringLiteral(" IS NULL") : key[i].expr + QStringLiteral(" = ") + ref[i];
    };
    // The first column's Nulls, when they lie beyond a non-null key, are left to the
    // caller, so that the predicate keeps a plain index range on that column.
    nullsBeyond = !isNull(0) && (forward == key[0].desc);
    QString tail = strict ? QStringLiteral("0") : QStringLiteral("1");
    for (size_t k = key.size(); k-- > 0;) {
        const bool first = k == 0;
        if (tail == QLatin1String("0"))
            tail = beyond(k, !first);
        else if (tail == QLatin1String("1"))
            tail = beyondOrAt(k, !first);
        else
            tail = QStringLiteral("(%1 OR (%2 AND %3))").arg(beyond(k, !first), equal(k), tail);
    }
    const QString range = beyondOrAt(0, false);
    // One column: its own comparison is the range (a second bound would be checked row by row).
    if (key.size() == 1 || range == QLatin1String("1") || range == tail)
        return tail;
    return range + QStringLiteral(" AND ") + tail;
}

// Rows after (forward) or before the key in index order, strictly or not: the
// lexicographic comparison spelt out column by column, Null sorting first as in Jet.
std::vector<Recordset::Row> Recordset::tableAfter(const std::vector<KeyPart> &key, bool forward, bool strict, int limit) const
{
    if (key.empty())
        return tableQuery({}, {}, forward, limit);
    if (key.size() > 1) {
        // A predicate spelt over several columns is evaluated row by row, each comparison through
        // the text collation: the rows sharing the first column's value are asked for first (the
        // rest of the key decides among those few), then the rows beyond that value, a plain
        // range the index walks without comparing.
        Params binds;
        QString equal = key[0].expr;
        if (key[0].value.isNull() || key[0].value.isEmpty()) {
            equal += QStringLiteral(" IS NULL");
        } else {
            binds.push_back(key[0].value);
            equal += QStringLiteral(" = ") + param(1);
        }
        const std::vector<KeyPart> rest(key.begin() + 1, key.end());
        bool nullsBeyond = false;
        std::vector<Row> rows = tableQuery(equal + QStringLiteral(" AND ") + keyWhere(rest, forward, strict, binds, nullsBeyond),
                                           binds, forward, limit);
        if (nullsBeyond && int(rows.size()) < limit) {
            Params first(binds.begin(), binds.begin() + (key[0].value.isNull() || key[0].value.isEmpty() ? 0 : 1));
            std::vector<Row> more = tableQuery(equal + QStringLiteral(" AND ") + rest[0].expr + QStringLiteral(" IS NULL"), first,
                                               forward, limit - int(rows.size()));
            std::move(more.begin(), more.end(), std::back_inserter(rows));
        }
        if (int(rows.size()) < limit) {
            std::vector<Row> more = tableAfter({key[0]}, forward, true, limit - int(rows.size()));
            std::move(more.begin(), more.end(), std::back_inserter(rows));
        }
        return rows;
    }
    Params binds;
    bool nullsBeyond = false;
    const QString where = keyWhere(key, forward, strict, binds, nullsBeyond);
    std::vector<Row> rows = tableQuery(where, binds, forward, limit);
    if (nullsBeyond && int(rows.size()) < limit) {
        std::vector<Row> more = tableQuery(key[0].expr + QStringLiteral(" IS NULL"), {}, forward, limit - int(rows.size()));
        std::move(more.begin(), more.end(), std::back_inserter(rows));
    }
    return rows;
}

std::optional<Recordset::Row> Recordset::tableLoad(qint64 rowid) const
{
    Stmt &st = cached(tableSelect(true) + QStringLiteral(" WHERE rowid = ?"));
    st.bind(1, cv::Value(rowid));
    std::optional<Row> row;
    if (st.step())
        row = tableRow(st.get(), true);
    st.reset();
    return row;
}

void Recordset::tableSetWindow(std::vector<Row> rows, bool forward)
{
    releaseCursor();
    if (!forward)
        std::reverse(rows.begin(), rows.end());
    m_window = std::move(rows);
    m_windowPos = forward ? 0 : long(m_window.size()) - 1;
    assignRow(m_current, m_window[size_t(m_windowPos)]);
    m_currentDeleted = false;
    m_bof = m_eof = false;
}

void Recordset::setNoCurrent(bool bof, bool eof)
{
    m_bof = bof;
    m_eof = eof;
    m_window.clear();
    m_windowPos = -1;
    if (m_type == RecordsetType::Table && !m_foreign) {
        releaseCursor();
        m_current.reset();
        m_currentDeleted = false;
    }
}

void Recordset::tableEdge(bool first)
{
    m_windowSize = 16;
    m_wholeRows = false;
    std::vector<Row> rows = tableQuery({}, {}, first, m_windowSize);
    if (rows.empty()) {
        setNoCurrent(true, true);
        return;
    }
    tableSetWindow(std::move(rows), first);
}

void Recordset::tableStep(bool forward)
{
    const long next = m_windowPos + (forward ? 1 : -1);
    const bool fresh = !m_window.empty() && m_window.front().generation == m_db->generation();
    if (fresh && !m_currentDeleted && next >= 0 && next < long(m_window.size())) {
        m_windowPos = next;
        assignRow(m_current, m_window[size_t(next)]);
        return;
    }
    // A long walk forward goes on along one statement, stepped a row a move (m_cursor, read
    // from where the last window ends). Any write, an idle wait or another kind of move
    // finishes that statement; the walk then takes windows again from the current row.
    if (m_cursor && forward && !m_currentDeleted && m_current->generation == m_db->generation()) {
        m_window.clear();
        m_windowPos = -1;
        sqlite3_stmt *st = m_cursor->stmt().get();
        if (!m_cursor->stmt().step()) {
            releaseCursor();
            setNoCurrent(false, true);
            return;
        }
        if (m_cursorWhole) {
            Row r = tableRow(st, true);
            m_current->rowid = r.rowid;
            m_current->values = std::move(r.values);
            m_current->keys = std::move(r.keys);
            return;
        }
        m_current->rowid = sqlite3_column_int64(st, 0);
        m_current->values.clear();
        for (size_t i = 0; i < m_indexCols.size(); ++i)
            m_current->keys[i] = detail::fromColumn(st, int(i) + 1, m_fields[size_t(m_indexCols[i])].def().type);
        return;
    }
    releaseCursor();
    m_windowSize = std::min(kMaxWindow, m_windowSize * 2);
    std::vector<Row> rows = tableAfter(keyOf(*m_current, true), forward, true, m_windowSize);
    if (rows.empty()) {
        setNoCurrent(!forward, forward);
        return;
    }
    // A full window of a long walk, forward along an ascending index: the rows beyond it
    // are read by one statement from the last change of the index's first column (the rows
    // sharing that last value are left to the statement, which orders them by the rest of the
    // key). A plain range on the first column, which SQLite walks along the index.
    if (forward && m_windowSize >= kWalkAlong && int(rows.size()) == m_windowSize && !m_indexCols.empty()
        && !m_indexDesc.front()) {
        size_t keep = rows.size() - 1;
        while (keep > 0 && !keysDiffer(rows[keep - 1].keys.front(), rows[keep].keys.front()))
            --keep;
        if (keep > 0) {
            rows.resize(keep);
            Params binds;
            bool nullsBeyond = false;
            const QString column = quoteIdent(m_columns[size_t(m_indexCols.front())].sqlName);
            const QString beyond = keyWhere({KeyPart{column, false, rows.back().keys.front()}}, true, true, binds, nullsBeyond);
            tableSetWindow(std::move(rows), forward);
            if (!nullsBeyond) {
                const QString sql = tableSelect(m_wholeRows) + QStringLiteral(" WHERE ") + beyond + orderBy(true);
                m_cursor = std::make_unique<detail::Cursor>(m_db, this, sql, binds);
                m_cursorWhole = m_wholeRows;
            }
            return;
        }
    }
    tableSetWindow(std::move(rows), forward);
}

// ---------------------------------------------------------------- query rows

void Recordset::releaseCursor() { m_cursor.reset(); }

bool Recordset::fetchMore(size_t wanted)
{
    while (m_rows.size() < wanted && m_cursor) {
        if (m_cursor->stmt().step()) {
            Record r = readRecord(m_cursor->stmt().get(), m_hasRowid ? 1 : 0);
            if (!m_hasRowid)
                r.rowid = qint64(m_rows.size());
            m_rows.push_back(r);
        } else {
            m_allRead = true;
            releaseCursor();
        }
    }
    return m_rows.size() >= wanted;
}

void Recordset::fetchAll()
{
    // A table walk's statement holds no row of its own: finishing it is enough.
    if (m_type == RecordsetType::Table && !m_foreign) {
        releaseCursor();
        return;
    }
    if (m_hasRowid)
        readKeyset();
    else
        fetchMore(std::numeric_limits<size_t>::max());
}

// The rows not read yet, by rowid only: their values are read when a move reaches them.
// The rowids come from the statement asked again for them alone, which SQLite answers from
// an index when one gives the order, instead of reading every remaining row; when that
// answer does not start with the rows already read (rows of equal keys in another order),
// or when the pending statement sorted its rows, that statement is read on for its rowids.
void Recordset::readKeyset()
{
    if (!m_cursor)
        return;
    const auto keep = [this](qint64 rowid) {
        Record &r = m_rows.emplace_back();
        r.rowid = rowid;
        r.held = false;
    };
    std::shared_ptr<const std::vector<qint64>> lues;
    // A statement that sorted its rows holds them all already: reading on is cheaper than
    // having SQLite find and sort them again.
    if (m_cursor->settlesByKeyset()) {
        try {
            lues = m_db->keyset(m_sql, m_params, m_rows.size() + 1024);
        } catch (const cv::Error &) {
            lues.reset();
        }
    }
    const size_t have = m_rows.size();
    bool same = lues && lues->size() >= have;
    for (size_t i = 0; same && i < have; ++i)
        same = (*lues)[i] == m_rows[i].rowid;
    if (same) {
        const std::vector<qint64> &keys = *lues;
        // Reserved at once: growing row by row moved every row kept so far at each doubling.
        m_rows.reserve(keys.size());
        std::for_each(keys.begin() + std::ptrdiff_t(have), keys.end(), keep);
    } else {
        Stmt &st = m_cursor->stmt();
        while (st.step())
            keep(st.int64(0));
    }
    m_allRead = true;
    releaseCursor();
}

// A write that sets none of the columns the pending statement's filter and order read, nor
// any indexed column of the tables it reads (the index it walks is left as it was), leaves
// the rows it has still to give and their order as they were: the statement reads on, and
// gives those rows as written. A statement that sorted its rows or built an index holds
// values of before the write: it is settled.
bool Recordset::readsOnAcross(sqlite3_stmt *pending, const QSet<QString> &columnsWritten)
{
    if (tableType() || !m_hasRowid || m_rowidSql.isEmpty() || columnsWritten.isEmpty()
        || sqlite3_stmt_status(pending, SQLITE_STMTSTATUS_SORT, 0) > 0
        || sqlite3_stmt_status(pending, SQLITE_STMTSTATUS_AUTOINDEX, 0) > 0)
        return false;
    if (!m_steadyColumns) {
        QSet<QString> steady;
        // An ORDER BY by an output column's number would order the rowid alone.
        static const QRegularExpression literal(QStringLiteral("'(?:[^']|'')*'"));
        static const QRegularExpression byNumber(QStringLiteral("(\\bby|,)\\s*\\d"), QRegularExpression::CaseInsensitiveOption);
        if (!QString(m_rowidSql).remove(literal).contains(byNumber)) {
            try {
                TableWatch watch(m_db->watchSlot());
                Stmt probe(m_db->handle(), m_rowidSql);
                steady = watch.columnsRead;
                for (const QString &name : std::as_const(watch.reads)) {
                    const TableDef *t = m_db->schema().table(name);
                    if (!t) {
                        steady.clear();
                        break;
                    }
                    for (const FieldDef &f : t->fields)
                        if (std::any_of(t->indexes.begin(), t->indexes.end(), [&](const IndexDef &ix) { return ix.uses(f.name); }))
                            steady.insert(name + u'.' + f.name.toLower());
                }
            } catch (const cv::Error &) {
                steady.clear();
            }
        }
        m_steadyColumns = std::move(steady);
    }
    return !m_steadyColumns->isEmpty() && !m_steadyColumns->intersects(columnsWritten);
}

long Recordset::rowsHeld() const
{
    if (tableType())
        return long(m_window.size()) + (m_current ? 1 : 0);
    return long(std::count_if(m_rows.begin(), m_rows.end(), [](const Record &r) { return r.held; }));
}

bool Recordset::stale(const Record &r) const
{
    if (!m_hasRowid || r.deleted)
        return false;
    // A snapshot keeps the values it read; a dynaset reads a row again after a write.
    return !r.held || (m_type != RecordsetType::Snapshot && r.generation != m_db->generation());
}

void Recordset::refreshRow(size_t pos, int direction)
{
    if (!stale(m_rows[pos]))
        return;
    // The stale rows a walk reaches next are read with this one, in one statement (one read
    // of the base): a row at a time was a statement and a read transaction each.
    constexpr int Block = 64;
    std::vector<size_t> places{pos};
    if (direction != 0) {
        for (long p = long(pos) + direction, n = 1; n < Block && p >= 0 && p < long(m_rows.size()); p += direction, ++n)
            if (stale(m_rows[size_t(p)]))
                places.push_back(size_t(p));
    }
    const bool block = places.size() > 1;
    if (block && m_refreshBlockSql.isEmpty()) {
        QString marks;
        for (int i = 0; i < Block; ++i)
            marks += i ? QStringLiteral(",?") : QStringLiteral("?");
        m_refreshBlockSql = m_refreshSql;
        m_refreshBlockSql.replace(m_refreshBlockSql.size() - 3, 3, QStringLiteral("IN (") + marks + u')');
    }
    Stmt &st = cached(block ? m_refreshBlockSql : m_refreshSql);
    const int keys = block ? Block : 1;
    const int extra = st.parameterCount() - keys;
    for (int i = 0; i < extra && i < int(m_params.size()); ++i)
        st.bind(i + 1, m_params[size_t(i)]);
    for (int i = 0; i < keys; ++i)
        st.bind(extra + i + 1, cv::Value(m_rows[places[std::min(size_t(i), places.size() - 1)]].rowid));
    std::unordered_map<qint64, size_t> wanted; // rowid -> its rank in places
    for (size_t i = 0; i < places.size(); ++i)
        wanted.emplace(m_rows[places[i]].rowid, i);
    std::vector<bool> found(places.size(), false);
    while (st.step()) {
        const auto w = wanted.find(st.int64(0));
        if (w == wanted.end() || found[w->second])
            continue;
        Record &r = m_rows[places[w->second]];
        r.cells = m_cells.replace(r.cells, st.get(), 1, m_rules);
        r.held = true;
        found[w->second] = true;
    }
    st.reset();
    for (size_t i = 0; i < places.size(); ++i) {
        Record &r = m_rows[places[i]];
        if (!found[i]) {
            Stmt exists(m_db->handle(), QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(quoteIdent(m_baseTable)));
            exists.bind(1, cv::Value(r.rowid));
            r.deleted = !exists.step() || !r.held;
        }
        r.generation = m_db->generation();
    }
}

bool Recordset::queryGo(long from, int direction, bool step)
{
    for (long p = from;; p += direction) {
        if (p < 0) {
            m_pos = -1;
            m_bof = true;
            m_eof = m_rows.empty() || (m_allRead && std::all_of(m_rows.begin(), m_rows.end(), [](const Record &r) { return r.deleted; }));
            return false;
        }
        if (!fetchMore(size_t(p) + 1)) {
            m_pos = long(m_rows.size());
            m_eof = true;
            m_bof = m_rows.empty() || std::all_of(m_rows.begin(), m_rows.end(), [](const Record &r) { return r.deleted; });
            return false;
        }
        refreshRow(size_t(p), step ? direction : 0);
        if (!m_rows[size_t(p)].deleted) {
            m_pos = p;
            m_bof = m_eof = false;
            m_reached = std::max(m_reached, p + 1);
            return true;
        }
    }
}

// ---------------------------------------------------------------- moving

void Recordset::moveFirst()
{
    checkOpen();
    cancelUpdate();
    if (m_type == RecordsetType::Table && !m_foreign)
        tableEdge(true);
    else
        queryGo(0, 1);
}

void Recordset::moveLast()
{
    checkOpen();
    cancelUpdate();
    if (m_type == RecordsetType::Table && !m_foreign) {
        tableEdge(false);
    } else {
        fetchAll();
        m_reached = long(m_rows.size());
        queryGo(long(m_rows.size()) - 1, -1);
    }
}

void Recordset::moveNext()
{
    checkOpen();
    cancelUpdate();
    if (m_eof)
        throw jetError(Err::AucunEnregistrement);
    if (m_type == RecordsetType::Table && !m_foreign) {
        if (m_bof || !m_current)
            tableEdge(true);
        else
            tableStep(true);
    } else {
        queryGo(m_bof ? 0 : m_pos + 1, 1, true);
    }
}

void Recordset::movePrevious()
{
    checkOpen();
    cancelUpdate();
    if (m_bof)
        throw jetError(Err::AucunEnregistrement);
    if (m_type == RecordsetType::Table && !m_foreign) {
        if (m_eof || !m_current)
            tableEdge(false);
        else
            tableStep(false);
    } else {
        if (m_eof)
            fetchAll();
        queryGo((m_eof ? long(m_rows.size()) : m_pos) - 1, -1, true);
    }
}

void Recordset::move(long rows)
{
    checkOpen();
    if (rows != 0)
        requireRowid();
    for (; rows > 0 && !m_eof; --rows)
        moveNext();
    for (; rows < 0 && !m_bof; ++rows)
        movePrevious();
}

long Recordset::recordCount()
{
    checkOpen();
    if (m_type == RecordsetType::Table && !m_foreign) {
        // Counted again after a write of this connection or a commit of another one.
        const qint64 version = m_db->versionAutres();
        if (m_countCache < 0 || m_countGen != m_db->generation() || m_countVersion != version) {
            Stmt st(m_db->handle(), QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdent(m_table)));
            st.step();
            m_countCache = long(st.int64(0));
            m_countGen = m_db->generation();
            m_countVersion = version;
        }
        return m_countCache;
    }
    long deleted = 0;
    for (long i = 0; i < m_reached && i < long(m_rows.size()); ++i)
        deleted += m_rows[size_t(i)].deleted ? 1 : 0;
    return m_reached - deleted;
}

long Recordset::absolutePosition()
{
    checkOpen();
    if (!hasCurrent())
        return -1;
    if (const Row *r = currentRow()) {
        Params binds;
        bool nullsBefore = false;
        const QString where = keyWhere(keyOf(*r, true), false, true, binds, nullsBefore);
        const QString table = quoteIdent(m_table);
        Stmt st(m_db->handle(), QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table, where));
        st.bindAll(binds);
        st.step();
        long before = long(st.int64(0));
        if (nullsBefore) {
            Stmt nulls(m_db->handle(), QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IS NULL").arg(table, keyOf(*r, false)[0].expr));
            nulls.step();
            before += long(nulls.int64(0));
        }
        return before;
    }
    long pos = 0;
    for (long i = 0; i < m_pos; ++i)
        pos += m_rows[size_t(i)].deleted ? 0 : 1;
    return pos;
}

void Recordset::setAbsolutePosition(long pos)
{
    checkOpen();
    cancelUpdate();
    if (pos < 0)
        throw cv::Error(3001, QStringLiteral("Argument non valide."));
    if (m_type == RecordsetType::Table && !m_foreign) {
        QString sql = tableSelect(false) + orderBy(true) + QStringLiteral(" LIMIT 1 OFFSET ?");
        Stmt st(m_db->handle(), sql);
        st.bind(1, cv::Value(qint64(pos)));
        if (!st.step())
            throw cv::Error(3001, QStringLiteral("Argument non valide."));
        tableSetWindow({tableRow(st.get(), false)}, true);
        return;
    }
    // A place far beyond the rows read: the rest are taken by their rowids alone (an index
    // gives them), not read row by row up to it.
    if (m_hasRowid && m_cursor && size_t(pos) >= m_rows.size() + 512)
        readKeyset();
    long seen = -1;
    for (long p = 0;; ++p) {
        if (!fetchMore(size_t(p) + 1))
            throw cv::Error(3001, QStringLiteral("Argument non valide."));
        if (!m_rows[size_t(p)].deleted && ++seen == pos) {
            queryGo(p, 1);
            return;
        }
    }
}

long Recordset::placeOf(Bookmark b)
{
    if (const long p = m_places.find(b, m_rows.size(), [this](size_t i) { return m_rows[i].rowid; }); p >= 0)
        return p;
    // The rows not read yet, looked at as they come: a few stepped, then the rest taken at once
    // by their rowids (the keyset a list and its clones share), as a far move does.
    for (int stepped = 0;; ++stepped) {
        const size_t from = m_rows.size();
        if (stepped == 512 && m_hasRowid && m_cursor)
            readKeyset();
        else if (!fetchMore(from + 1))
            return -1;
        for (size_t i = from; i < m_rows.size(); ++i)
            if (m_rows[i].rowid == b)
                return long(i);
        if (m_rows.size() == from)
            return -1;
    }
}

std::vector<Bookmark> Recordset::bookmarksAfter(std::optional<Bookmark> after)
{
    checkOpen();
    cancelUpdate();
    std::vector<Bookmark> out;
    if (tableType() || !m_hasRowid) {
        if (after) {
            setBookmark(*after);
            moveNext();
        } else {
            moveFirst();
        }
        for (; !m_eof; moveNext())
            out.push_back(bookmark());
        return out;
    }
    fetchAll();
    size_t from = 0;
    if (after) {
        const long p = placeOf(*after);
        if (p < 0)
            throw jetError(Err::SignetIncorrect);
        from = size_t(p) + 1;
    }
    out.reserve(m_rows.size() - std::min(from, m_rows.size()));
    for (size_t p = from; p < m_rows.size(); ++p)
        if (!m_rows[p].deleted)
            out.push_back(m_rows[p].rowid);
    m_reached = long(m_rows.size());
    m_pos = long(m_rows.size());
    setNoCurrent(m_rows.empty(), true);
    return out;
}

Bookmark Recordset::bookmark() const { return requireRowid(); }

Bookmark Recordset::lastModified() const
{
    if (!m_lastModified)
        throw jetError(Err::AucunEnregistrement);
    return m_lastModified;
}

void Recordset::setBookmark(Bookmark b)
{
    checkOpen();
    cancelUpdate();
    if (m_type == RecordsetType::Table && !m_foreign) {
        std::optional<Row> row = tableLoad(b);
        if (!row)
            throw jetError(Err::SignetIncorrect);
        tableSetWindow({std::move(*row)}, true);
        return;
    }
    // A record gone (deleted here or by another program) leaves the current record as it was.
    const long pos = m_pos;
    const bool bof = m_bof, eof = m_eof;
    const long p = placeOf(b);
    if (p < 0 || !queryGo(p, 1) || m_pos != p) {
        m_pos = pos;
        m_bof = bof;
        m_eof = eof;
        throw jetError(Err::SignetIncorrect);
    }
}

// ---------------------------------------------------------------- index and Seek

void Recordset::setIndex(const QString &name)
{
    requireTable();
    cancelUpdate();
    m_indexCols.clear();
    m_indexDesc.clear();
    m_indexIdents.clear();
    for (QString &sql : m_tableSql)
        sql.clear();
    for (QString &sql : m_orderSql)
        sql.clear();
    if (name.isEmpty()) {
        m_index.clear();
        tableEdge(true);
        return;
    }
    const TableDef *t = m_db->schema().table(m_table);
    const IndexDef *ix = t ? t->index(name) : nullptr;
    if (!ix)
        throw jetError(Err::IndexIntrouvable, name);
    for (const IndexField &f : ix->fields) {
        m_indexCols.push_back(fieldIndex(f.name));
        m_indexDesc.push_back(f.descending);
    }
    m_index = ix->name;
    tableEdge(true);
}

void Recordset::seek(const QString &op, const Params &key)
{
    requireTable();
    cancelUpdate();
    if (m_index.isEmpty())
        throw cv::Error(3019, QStringLiteral("Opération incorrecte sans index en cours."));
    if (key.empty() || key.size() > m_indexCols.size())
        throw cv::Error(3001, QStringLiteral("Argument non valide."));
    std::vector<KeyPart> parts;
    for (size_t i = 0; i < key.size(); ++i) {
        const int col = m_indexCols[i];
        cv::Value v = key[i];
        if (!v.isNull() && !v.isEmpty()) {
            try {
                const FieldDef &f = m_fields[size_t(col)].def();
                // A key is compared as its column stores values; a longer text is still a key.
                v = (f.type == DataType::Text || f.type == DataType::Memo) ? cv::Value(v.toString()) : convert(col, v);
            } catch (const cv::Error &) {
                // left as given: SQLite's affinity decides
            }
        }
        parts.push_back({indexIdent(i), m_indexDesc[i], v});
    }
    std::vector<Row> rows;
    m_windowSize = 16;
    m_wholeRows = false;
    if (op == QLatin1String("=")) {
        Params binds;
        QStringList where;
        for (const KeyPart &p : parts) {
            if (p.value.isNull() || p.value.isEmpty()) {
                where << p.expr + QStringLiteral(" IS NULL");
            } else {
                binds.push_back(p.value);
                where << p.expr + QStringLiteral(" = ") + param(int(binds.size()));
            }
        }
        rows = tableQuery(where.join(QStringLiteral(" AND ")), binds, true, m_windowSize);
    } else if (op == QLatin1String(">=")) {
        rows = tableAfter(parts, true, false, m_windowSize);
    } else if (op == QLatin1String(">")) {
        rows = tableAfter(parts, true, true, m_windowSize);
    } else if (op == QLatin1String("<=")) {
        rows = tableAfter(parts, false, false, 1);
    } else if (op == QLatin1String("<")) {
        rows = tableAfter(parts, false, true, 1);
    } else {
        throw cv::Error(3001, QStringLiteral("Argument non valide."));
    }
    m_noMatch = rows.empty();
    if (m_noMatch) {
        setNoCurrent(false, true);
        return;
    }
    tableSetWindow(std::move(rows), true);
}

// ---------------------------------------------------------------- Find

void Recordset::find(const QString &criteria, const Params &params, long from, int direction)
{
    requireQuery();
    cancelUpdate();
    // Each row's values are bound as a one-row table named like the recordset's columns,
    // text columns carrying the Jet collation, and the criteria evaluated over it.
    QStringList cols;
    QSet<QString> seen;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const FieldDef &f = m_fields[i].def();
        const QString p = param(int(i) + 1);
        QString expr = (f.type == DataType::Text || f.type == DataType::Memo)
                           ? QStringLiteral("CAST(%1 AS TEXT) COLLATE JETTEXT").arg(p)
                           : p;
        const QString key = f.name.toLower();
        cols << expr + QStringLiteral(" AS ") + quoteIdent(seen.contains(key) ? QStringLiteral("cv_dup_%1").arg(i) : f.name);
        seen.insert(key);
    }
    // The columns of a base kept on an older layout read as their value here too.
    JetSql::AbsentColumns absent;
    if (m_allColumns && !m_foreign) {
        absent = [this, &seen](const QString &table, const QString &column) -> const cv::Value * {
            if (table.compare(QLatin1String("cv_row"), Qt::CaseInsensitive) != 0 || seen.contains(column.toLower()))
                return nullptr;
            const Database::AbsentColumn *c = m_db->absentColumn(m_baseTable, column);
            return c ? &c->value : nullptr;
        };
    }
    const JetSql::Statement where = JetSql::parse(QStringLiteral("SELECT 1 FROM cv_row WHERE ") + criteria, absent);
    QString sql = where.sql;
    sql.replace(QStringLiteral("FROM cv_row"), QStringLiteral("FROM (SELECT %1)").arg(cols.join(u',')));
    Stmt st(m_db->handle(), sql);
    const int n = int(m_fields.size());
    for (long p = from;; p += direction) {
        if (p < 0 || !fetchMore(size_t(p) + 1))
            break;
        refreshRow(size_t(p), direction);
        const Record &r = m_rows[size_t(p)];
        if (r.deleted)
            continue;
        st.reset();
        for (int i = 0; i < n; ++i)
            st.bind(i + 1, m_cells.value(r.cells, i));
        for (size_t i = 0; i < params.size(); ++i)
            st.bind(n + int(i) + 1, params[i]);
        if (st.step()) {
            m_noMatch = false;
            queryGo(p, 1);
            return;
        }
    }
    m_noMatch = true;
}

void Recordset::findFirst(const QString &criteria, const Params &params) { find(criteria, params, 0, 1); }

void Recordset::findNext(const QString &criteria, const Params &params)
{
    find(criteria, params, m_bof ? 0 : m_pos + 1, 1);
}

void Recordset::findPrevious(const QString &criteria, const Params &params)
{
    if (m_eof)
        fetchAll();
    find(criteria, params, (m_eof ? long(m_rows.size()) : m_pos) - 1, -1);
}

void Recordset::findLast(const QString &criteria, const Params &params)
{
    requireQuery();
    fetchAll();
    m_reached = long(m_rows.size());
    find(criteria, params, long(m_rows.size()) - 1, -1);
}

// ---------------------------------------------------------------- editing

void Recordset::requireUpdatable() const
{
    checkOpen();
    if (!updatable())
        throw jetError(Err::LectureSeule);
}

void Recordset::edit()
{
    requireUpdatable();
    if (tableType()) {
        if (requireRow().values.empty())
            loadCurrent();
        m_buffer = requireRow().values;
    } else {
        m_buffer = m_cells.values(requireRecord().cells, int(m_fields.size()));
    }
    m_assigned.assign(m_fields.size(), false);
    m_editMode = EditMode::Edit;
}

void Recordset::addNew()
{
    requireUpdatable();
    m_buffer.assign(m_fields.size(), cv::Value::null());
    m_assigned.assign(m_fields.size(), false);
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const FieldDef &f = m_fields[i].def();
        const QString lit = detail::defaultLiteral(f);
        if (lit.isEmpty() || m_columns[i].table.isEmpty())
            continue;
        try {
            const QString text = lit.startsWith(u'\'') ? lit.mid(1, lit.size() - 2).replace(QLatin1String("''"), QLatin1String("'")) : lit;
            m_buffer[i] = convert(int(i), cv::Value(text));
        } catch (const cv::Error &) {
            // a default the column cannot hold is left to the base to refuse
        }
    }
    m_editMode = EditMode::AddNew;
}

void Recordset::cancelUpdate()
{
    m_editMode = EditMode::None;
    m_buffer.clear();
    m_assigned.clear();
}

void Recordset::update()
{
    checkOpen();
    if (m_editMode == EditMode::None)
        throw jetError(Err::SansEditAddNew);
    const QString table = m_type == RecordsetType::Table ? m_table : m_baseTable;
    // The statement is kept under the columns written (a key no SQL text can be): its text is
    // built once, not at every write.
    QString assignedKey(qsizetype(m_fields.size()) + 1, u'0');
    assignedKey[0] = m_editMode == EditMode::Edit ? u'\x01' : u'\x02';
    Params values;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (!m_assigned[i] || m_columns[i].table.isEmpty())
            continue;
        assignedKey[qsizetype(i) + 1] = u'1';
        values.push_back(m_buffer[i]);
    }
    const auto statement = [&](const auto &text) -> Stmt & {
        auto &st = m_statements[assignedKey];
        if (st) {
            st->reset();
            return *st;
        }
        QStringList names;
        for (size_t i = 0; i < m_fields.size(); ++i)
            if (assignedKey[qsizetype(i) + 1] == u'1')
                names << quoteIdent(m_columns[i].sqlName);
        TableWatch watch(m_db->watchSlot());
        st = std::make_unique<Stmt>(m_db->handle(), text(names));
        m_writes[assignedKey] = {watch.rowsWritten, watch.columnsWritten};
        return *st;
    };
    // An edit settles only the lists it could disturb (as a statement's write does).
    Stmt *change = nullptr;
    if (m_editMode == EditMode::Edit && !values.empty()) {
        change = &statement([&](const QStringList &names) {
            QStringList sets;
            for (int i = 0; i < names.size(); ++i)
                sets << names[i] + QStringLiteral(" = ") + param(i + 1);
            return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = %3")
                .arg(quoteIdent(table), sets.join(u','), param(int(names.size()) + 1));
        });
        const auto &writes = m_writes[assignedKey];
        m_db->settleReaders({table.toLower()}, writes.first, writes.second);
    } else {
        m_db->settleReaders({table.toLower()});
    }
    m_db->touch();
    qint64 rowid = 0;
    if (m_editMode == EditMode::Edit) {
        rowid = requireRowid();
        if (change) {
            Stmt &st = *change;
            values.emplace_back(rowid);
            int changed = 0;
            m_db->retryingWrite([&] {
                st.reset();
                st.bindAll(values);
                st.step();
                changed = sqlite3_changes(m_db->handle());
            });
            st.reset();
            if (changed == 0) {
                // Another program (or a statement of this one) deleted the row meanwhile: the
                // write went nowhere, and saying so is the caller's only way to know.
                cancelUpdate();
                if (m_type == RecordsetType::Table && !m_foreign)
                    m_currentDeleted = true;
                else if (m_pos >= 0 && m_pos < long(m_rows.size()))
                    m_rows[size_t(m_pos)].deleted = true;
                throw jetError(Err::EnregistrementSupprime);
            }
        }
    } else {
        Stmt &st = statement([&](const QStringList &names) {
            if (names.isEmpty())
                return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdent(table));
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << param(i + 1);
            return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteIdent(table), names.join(u','), marks.join(u','));
        });
        m_db->retryingWrite([&] {
            st.reset();
            st.bindAll(values);
            st.step();
        });
        st.reset();
        rowid = sqlite3_last_insert_rowid(m_db->handle());
    }
    m_lastModified = rowid;
    const EditMode mode = m_editMode;
    const std::vector<cv::Value> written = m_buffer;
    bool keysWritten = false;
    for (const int c : m_indexCols)
        keysWritten = keysWritten || m_assigned[size_t(c)];
    cancelUpdate();
    if (m_type == RecordsetType::Table) {
        if (mode == EditMode::Edit && !keysWritten && m_current && m_current->rowid == rowid && !m_currentDeleted) {
            // Same place in the index: the fields are read again when asked for.
            m_current->values.clear();
            m_current->generation = m_db->generation();
            m_window.clear();
            m_windowPos = -1;
        } else if (mode == EditMode::Edit) {
            // The row's keys as written (its place in the index); its other fields are read
            // again when asked for.
            Stmt &st = cached(tableSelect(false) + QStringLiteral(" WHERE rowid = ?"));
            st.bind(1, cv::Value(rowid));
            if (st.step()) {
                m_current = tableRow(st.get(), false);
                m_window.clear();
                m_windowPos = -1;
            }
            st.reset();
        }
        return;
    }
    // Dynaset: the edited row is read again on its next visit; an added one joins the end.
    if (mode == EditMode::Edit) {
        m_rows[size_t(m_pos)].generation = 0;
        refreshRow(size_t(m_pos));
    } else {
        fetchAll();
        Record r;
        r.rowid = rowid;
        r.generation = 0;
        m_rows.push_back(r);
        refreshRow(m_rows.size() - 1);
        if (m_rows.back().deleted) {
            // outside the dynaset's filter: shown with the values written, as DAO does
            m_rows.back().deleted = false;
            m_rows.back().cells = m_cells.add(written);
        }
        ++m_reached;
        if (m_bof && m_eof)
            m_pos = -1;
    }
}

void Recordset::deleteRecord()
{
    requireUpdatable();
    cancelUpdate();
    const QString table = m_type == RecordsetType::Table ? m_table : m_baseTable;
    const qint64 rowid = requireRowid();
    m_db->settleReaders({table.toLower()});
    m_db->touch();
    Stmt st(m_db->handle(), QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdent(table)));
    m_db->retryingWrite([&] {
        st.reset();
        st.bind(1, cv::Value(rowid));
        st.step();
    });
    if (m_type == RecordsetType::Table) {
        m_currentDeleted = true;
        m_window.clear();
        m_windowPos = -1;
    } else {
        m_rows[size_t(m_pos)].deleted = true;
    }
}

// ---------------------------------------------------------------- clone, requery

std::unique_ptr<Recordset> Recordset::clone() const
{
    checkOpen();
    std::unique_ptr<Recordset> rs(new Recordset(m_db, m_type, m_source));
    if (m_foreign) {
        rs->openForeign(m_table);
    } else if (m_type == RecordsetType::Table) {
        rs->openTable(m_table);
        if (!m_index.isEmpty())
            rs->setIndex(m_index);
    } else {
        copyQuery(*rs);
        if (m_allRead && m_hasRowid) {
            // A clone shares the set of rows of a recordset read to its end: no second query.
            // Their values are read again as the clone reaches them when the base changed.
            rs->m_rows = m_rows;
            rs->m_cells = m_cells;
            rs->m_allRead = true;
            // The same rows in the same places: the clone stands where this one does, without
            // the index of every row's place a bookmark would have it build (at 1,000,000
            // rows, 0.14 s of the film list's opening).
            if (hasCurrent() && rs->queryGo(m_pos, 1))
                return rs;
            rs->queryGo(0, 1);
        } else {
            rs->startQuery();
        }
    }
    if (hasCurrent())
        rs->setBookmark(requireRowid());
    return rs;
}

std::unique_ptr<Recordset> Recordset::snapshot() const
{
    checkOpen();
    if (m_foreign || m_type == RecordsetType::Table)
        return clone();
    std::unique_ptr<Recordset> rs(new Recordset(m_db, RecordsetType::Snapshot, m_source));
    copyQuery(*rs);
    rs->m_editable = false;
    rs->startQuery();
    return rs;
}

// The query, its statements and its fields, given to a recordset of the same query.
void Recordset::copyQuery(Recordset &rs) const
{
    rs.m_sql = m_sql;
    rs.m_refreshSql = m_refreshSql;
    rs.m_rowidSql = m_rowidSql;
    rs.m_params = m_params;
    rs.m_baseTable = m_baseTable;
    rs.m_allColumns = m_allColumns;
    rs.m_hasRowid = m_hasRowid;
    rs.m_editable = m_editable;
    rs.m_columns = m_columns;
    rs.m_rules = m_rules;
    for (const Field &f : m_fields)
        rs.m_fields.emplace_back(&rs, int(rs.m_fields.size()), f.def());
}

void Recordset::requery()
{
    checkOpen();
    cancelUpdate();
    if (m_foreign)
        return queryGo(0, 1), void();
    if (m_type == RecordsetType::Table)
        tableEdge(true);
    else
        startQuery();
}

} // namespace Dao
