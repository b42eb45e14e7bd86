/*
 * Carries values between the engine and SQLite. A Stmt is prepared in its constructor, takes
 * values through bind, advances by step and gives columns back through value; failures on that
 * path are thrown as errors built from the connection. SQLite has no storage class for dates or
 * Yes/No, so dates travel as fixed-width text and booleans as -1 or 0, and the declared column
 * type tells them apart on the way out. TextSet hands a whole list of texts to a statement as one
 * pointer, and TableWatch records what statements touch while SQLite compiles them.
 */
#include "SqliteUtil.h"

#include "JetErrors.h"

namespace Dao::detail {

Stmt::Stmt(sqlite3 *db, const QString &sql) : m_db(db), m_sql(sql)
{
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_st, nullptr);
    if (rc != SQLITE_OK) {
        // The destructor does not run when a constructor throws, so the handle is released here.
        // After a failed prepare it is null, and finalizing null leaves the connection's error in
        // place for sqliteError.
        sqlite3_finalize(m_st);
        m_st = nullptr;
        throw sqliteError(db, rc, sql);
    }
}

void Stmt::bind(int index, const cv::Value &v)
{
    int rc = SQLITE_OK;
    switch (v.type()) {
    case cv::Value::Type::Empty:
    case cv::Value::Type::Null:
        rc = sqlite3_bind_null(m_st, index);
        break;
    case cv::Value::Type::Boolean:
        // True goes in as -1, as in Jet; fromColumn takes any non-zero value back as true.
        rc = sqlite3_bind_int(m_st, index, v.toBool() ? -1 : 0);
        break;
    case cv::Value::Type::Integer:
        rc = sqlite3_bind_int64(m_st, index, v.toLongLong());
        break;
    case cv::Value::Type::Double:
        rc = sqlite3_bind_double(m_st, index, v.toDouble());
        break;
    case cv::Value::Type::Text: {
        const QByteArray u = v.toString().toUtf8();
        // The buffer dies with this block, so SQLite must take its own copy.
        rc = sqlite3_bind_text(m_st, index, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        break;
    }
    case cv::Value::Type::Date: {
        const QByteArray u = dateText(v.toDateTime()).toUtf8();
        rc = sqlite3_bind_text(m_st, index, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK)
        throw sqliteError(m_db, rc, m_sql);
}

void TextSet::reserve(qsizetype n)
{
    m_entries.reserve(size_t(n));
    // 24 bytes per text is only an estimate: entries hold offsets, not pointers, so a later
    // reallocation does no harm.
    m_texts.reserve(n * 24);
    // For n = 100 the table goes 64, 128, 256 and stops, as 256 >= 200; adding those 100 texts
    // then needs no rehash.
    while (qsizetype(m_slots.size()) < 2 * n)
        grow();
}

// Linear probing: gives the slot holding the text, or the free slot where it would go. A slot
// holds the entry's index plus one, 0 meaning free. The table must not be empty, since the mask is
// its size less one, and must keep a free slot, or the walk for an absent text would not end.
qsizetype TextSet::slotOf(QByteArrayView text, size_t hash) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const quint32 s = m_slots[i];
        if (s == 0)
            return qsizetype(i);
        const Entry &e = m_entries[s - 1];
        if (e.hash == hash && QByteArrayView(m_texts.constData() + e.start, e.length) == text)
            return qsizetype(i);
    }
}

// The size starts at 64 and doubles, staying a power of two so that hash & mask works as a modulo.
// Entries keep their order and so their places; only the slots are refilled, from the saved
// hashes.
void TextSet::grow()
{
    m_slots.assign(std::max<size_t>(64, m_slots.size() * 2), 0);
    const size_t mask = m_slots.size() - 1;
    for (size_t p = 0; p < m_entries.size(); ++p) {
        size_t i = m_entries[p].hash & mask;
        // Entries are distinct, so a free slot is enough and no text is compared.
        while (m_slots[i] != 0)
            i = (i + 1) & mask;
        m_slots[i] = quint32(p + 1);
    }
}

// Gives the zero-based place of the text in order of first insertion; a duplicate gets the place
// it already has.
qsizetype TextSet::add(QByteArrayView text)
{
    // At most half the slots taken: the walks stay short.
    if (2 * (m_entries.size() + 1) > m_slots.size())
        grow();
    // The slot is looked up after any growth, which moves the slots. With 64 slots, the 33rd text
    // makes 66 > 64 and doubles the table first.
    const size_t hash = qHash(text);
    const qsizetype i = slotOf(text, hash);
    if (m_slots[size_t(i)] != 0)
        return qsizetype(m_slots[size_t(i)]) - 1;
    // The start offset is the buffer's length before the append, so the entry is written first.
    m_entries.push_back({quint32(m_texts.size()), quint32(text.size()), hash});
    m_texts.append(text.data(), text.size());
    m_slots[size_t(i)] = quint32(m_entries.size());
    return qsizetype(m_entries.size()) - 1;
}

// Gives -1 for an absent text: slotOf then ends on a free slot, whose 0 less one is -1.
qsizetype TextSet::place(QByteArrayView text) const
{
    if (m_slots.empty())
        return -1;
    return qsizetype(m_slots[size_t(slotOf(text, qHash(text)))]) - 1;
}

// Binds the set's address without a destructor: SQLite neither copies nor frees it, so the set
// must outlive the statement's runs. Only a function asking for the same PointerType gets the
// pointer; plain SQL sees NULL.
void TextSet::bind(Stmt &st, int index) const
{
    const int rc = sqlite3_bind_pointer(st.get(), index, const_cast<TextSet *>(this), PointerType, nullptr);
    if (rc != SQLITE_OK)
        throw sqliteError(sqlite3_db_handle(st.get()), rc, QStringLiteral("jet_in_set"));
}

void Stmt::bindAll(const std::vector<cv::Value> &values, int first)
{
    // Parameters count from 1. With 3 expected and first = 2, two values reach 2 + 2 - 1 = 3 and
    // pass, while one value is refused. Surplus values are ignored.
    const int expected = sqlite3_bind_parameter_count(m_st);
    if (int(values.size()) + first - 1 < expected)
        throw jetError(Err::TropPeuParametres, QString::number(expected));
    for (size_t i = 0; i < values.size() && int(i) + first <= expected; ++i)
        bind(int(i) + first, values[i]);
}

bool Stmt::step()
{
    const int rc = sqlite3_step(m_st);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The error is built before the reset, while the connection still describes the failed step.
    // The reset then lets the statement be bound and run again.
    const cv::Error e = sqliteError(m_db, rc, m_sql);
    sqlite3_reset(m_st);
    throw e;
}

QString Stmt::text(int col) const
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_st, col));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(m_st, col)) : QString();
}

// Uses the declared type only for booleans and dates, which storage alone cannot show: a YESNO
// column holding -1 comes back as True, not as the number. Computed columns have no declared type
// and follow their storage class.
cv::Value Stmt::value(int col) const
{
    if (sqlite3_column_type(m_st, col) != SQLITE_NULL) {
        // The types are looked up once, at the first non-null value, and kept for later rows.
        if (m_genres.size() != std::size_t(sqlite3_column_count(m_st))) {
            m_genres.assign(std::size_t(sqlite3_column_count(m_st)), DataType::Text);
            for (int i = 0; i < int(m_genres.size()); ++i) {
                const char *decl = sqlite3_column_decltype(m_st, i);
                const DataType t = decl ? typeFromDeclared(QString::fromLatin1(decl)) : DataType::Text;
                if (t == DataType::Boolean || t == DataType::Date)
                    m_genres[std::size_t(i)] = t;
            }
        }
        const DataType t = col >= 0 && col < int(m_genres.size()) ? m_genres[std::size_t(col)] : DataType::Text;
        if (t == DataType::Boolean || t == DataType::Date)
            return fromColumn(m_st, col, t);
    }
    return fromSqlite(sqlite3_column_value(m_st, col));
}

cv::Value Stmt::value(int col, DataType type) const { return fromColumn(m_st, col, type); }

void exec(sqlite3 *db, const QString &sql)
{
    char *err = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    // The message is freed unread, as the error is built from the connection; freeing null is
    // harmless.
    sqlite3_free(err);
    if (rc != SQLITE_OK)
        throw sqliteError(db, rc, sql);
}

cv::Value fromSqlite(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return cv::Value(qint64(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return cv::Value(sqlite3_value_double(v));
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        return cv::Value(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)),
                                           sqlite3_value_bytes(v)));
    default:
        return cv::Value::null();
    }
}

// Uses the same forms as Stmt::bind, so that a function's result compares equal to a bound value;
// change both together.
void toSqliteResult(sqlite3_context *ctx, const cv::Value &v)
{
    switch (v.type()) {
    case cv::Value::Type::Empty:
    case cv::Value::Type::Null:
        sqlite3_result_null(ctx);
        break;
    case cv::Value::Type::Boolean:
        sqlite3_result_int(ctx, v.toBool() ? -1 : 0);
        break;
    case cv::Value::Type::Integer:
        sqlite3_result_int64(ctx, v.toLongLong());
        break;
    case cv::Value::Type::Double:
        sqlite3_result_double(ctx, v.toDouble());
        break;
    case cv::Value::Type::Text: {
        const QByteArray u = v.toString().toUtf8();
        sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        break;
    }
    case cv::Value::Type::Date: {
        const QByteArray u = dateText(v.toDateTime()).toUtf8();
        sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

cv::Value fromColumn(sqlite3_stmt *st, int col, DataType type)
{
    // The storage class is read before any column call that may convert the value, as SQLite
    // leaves it undefined afterwards. A value that does not fit the asked type, such as text in a
    // Long column, falls through to the last line and comes back as stored.
    const int storage = sqlite3_column_type(st, col);
    if (storage == SQLITE_NULL)
        return cv::Value::null();
    switch (type) {
    case DataType::Text:
    case DataType::Memo:
        return cv::Value(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, col)),
                                           sqlite3_column_bytes(st, col)));
    case DataType::Boolean:
        return cv::Value(sqlite3_column_int64(st, col) != 0);
    case DataType::Byte:
    case DataType::Integer:
    case DataType::Long:
        if (storage == SQLITE_INTEGER)
            return cv::Value(qint64(sqlite3_column_int64(st, col)));
        break;
    case DataType::Single:
    case DataType::Double:
    case DataType::Currency:
        // A CURRENCY column has NUMERIC affinity, which stores 5.0 as the integer 5, so both
        // classes are accepted and give a double.
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
            return cv::Value(sqlite3_column_double(st, col));
        break;
    case DataType::Date:
        if (storage == SQLITE_TEXT) {
            const QDateTime dt = parseDateText(QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(st, col)), sqlite3_column_bytes(st, col)));
            if (dt.isValid())
                return cv::Value(dt);
        }
        break;
    }
    return fromSqlite(sqlite3_column_value(st, col));
}

QString dateText(const QDateTime &dt)
{
    // Written digit by digit: QDateTime::toString goes through the locale's formatter, which
    // took a tenth of the time of a row added with a date.
    const QDate d = dt.date();
    const QTime t = dt.time();
    // The buffer has room for a four-digit year only; other years and invalid dates take the slow
    // path.
    if (!dt.isValid() || d.year() < 1 || d.year() > 9999)
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    char16_t b[19];
    const auto chiffre = [](int v) { return static_cast<char16_t>(u'0' + v); };
    const auto deux = [&](int at, int v) {
        b[at] = chiffre(v / 10);
        b[at + 1] = chiffre(v % 10);
    };
    // The year is written as two pairs: 2024 gives 20 and 24. The fixed width makes text order the
    // same as date order.
    deux(0, d.year() / 100);
    deux(2, d.year() % 100);
    b[4] = u'-';
    deux(5, d.month());
    b[7] = u'-';
    deux(8, d.day());
    b[10] = u' ';
    deux(11, t.hour());
    b[13] = u':';
    deux(14, t.minute());
    b[16] = u':';
    deux(17, t.second());
    // The array has no terminator, so the length is passed; QString copies the characters.
    return QString(reinterpret_cast<const QChar *>(b), 19);
}

// Accepts the 19-character form dateText writes, or a bare date, read as midnight. Other shapes
// and impossible dates such as 2023-02-30 give an invalid QDateTime, on which fromColumn returns
// the raw text.
QDateTime parseDateText(const QString &s)
{
    if (s.size() == 19 && s[4] == u'-' && s[7] == u'-' && s[10] == u' ') {
        const QDate d(s.left(4).toInt(), s.mid(5, 2).toInt(), s.mid(8, 2).toInt());
        const QTime t(s.mid(11, 2).toInt(), s.mid(14, 2).toInt(), s.mid(17, 2).toInt());
        if (d.isValid() && t.isValid())
            return QDateTime(d, t);
    } else if (s.size() == 10 && s[4] == u'-' && s[7] == u'-') {
        const QDate d(s.left(4).toInt(), s.mid(5, 2).toInt(), s.mid(8, 2).toInt());
        if (d.isValid())
            return QDateTime(d, QTime(0, 0));
    }
    return {};
}

// Each name must read back through typeFromDeclared as the same type; SQLite also derives the
// column's affinity from it.
const char *declaredType(DataType t)
{
    switch (t) {
    case DataType::Boolean: return "BOOLEAN";
    case DataType::Byte: return "TINYINT";
    case DataType::Integer: return "SMALLINT";
    case DataType::Long: return "INTEGER";
    case DataType::Currency: return "CURRENCY";
    case DataType::Single: return "FLOAT";
    case DataType::Double: return "DOUBLE";
    case DataType::Date: return "DATETIME";
    case DataType::Text: return "TEXT";
    case DataType::Memo: return "LONGTEXT";
    }
    return "TEXT";
}

DataType typeFromDeclared(const QString &decl)
{
    const QString d = decl.toUpper();
    if (d.startsWith(QLatin1String("BOOLEAN")) || d == QLatin1String("BIT") || d == QLatin1String("YESNO"))
        return DataType::Boolean;
    if (d.startsWith(QLatin1String("DATE")) || d.startsWith(QLatin1String("TIME")))
        return DataType::Date;
    if (d == QLatin1String("LONGTEXT") || d == QLatin1String("MEMO"))
        return DataType::Memo;
    if (d == QLatin1String("TINYINT"))
        return DataType::Byte;
    if (d == QLatin1String("SMALLINT"))
        return DataType::Integer;
    // TINYINT and SMALLINT contain INT too, so they must be tested before this line or they would
    // become Long.
    if (d.contains(QLatin1String("INT")))
        return DataType::Long;
    if (d.startsWith(QLatin1String("DOUB")) || d.startsWith(QLatin1String("REAL")))
        return DataType::Double;
    if (d.startsWith(QLatin1String("FLOA")))
        return DataType::Single;
    if (d.startsWith(QLatin1String("CURR")) || d.startsWith(QLatin1String("NUM")) || d.startsWith(QLatin1String("DEC")))
        return DataType::Currency;
    return DataType::Text;
}

// SQLite keeps the address of the pointer, so a watch is switched on or off by changing *slot,
// without a new install. The slot must outlive the authorizer.
void TableWatch::install(sqlite3 *db, TableWatch **slot) { sqlite3_set_authorizer(db, &TableWatch::authorize, slot); }

// SQLite calls this while compiling a statement, not while stepping it. It only records and allows
// every action; names are lowered so that they match without regard to case.
int TableWatch::authorize(void *slot, int action, const char *a, const char *b, const char *, const char *)
{
    TableWatch *w = *static_cast<TableWatch **>(slot);
    if (!w || !a)
        return SQLITE_OK;
    const auto column = [&] { return (QString::fromUtf8(a) + u'.' + QString::fromUtf8(b)).toLower(); };
    switch (action) {
    case SQLITE_READ:
        // Reads are reported column by column; remembering the last table avoids converting and
        // inserting its name again for its next column.
        if (w->m_lastRead != a) {
            w->m_lastRead = a;
            w->reads.insert(QString::fromUtf8(a).toLower());
        }
        if (b)
            w->columnsRead.insert(column());
        break;
    case SQLITE_UPDATE:
        w->writes.insert(QString::fromUtf8(a).toLower());
        // An update naming no column counts as touching whole rows, like an insert or a delete.
        if (b)
            w->columnsWritten.insert(column());
        else
            w->rowsWritten.insert(QString::fromUtf8(a).toLower());
        break;
    case SQLITE_INSERT:
    case SQLITE_DELETE:
        w->writes.insert(QString::fromUtf8(a).toLower());
        w->rowsWritten.insert(QString::fromUtf8(a).toLower());
        break;
    default:
        break;
    }
    return SQLITE_OK;
}

// Doubling inner quotes keeps them part of the name: a"b becomes "a""b".
QString quoteIdent(const QString &name)
{
    QString q = name;
    q.replace(u'"', QLatin1String("\"\""));
    return u'"' + q + u'"';
}

QString quoteString(const QString &text)
{
    QString q = text;
    q.replace(u'\'', QLatin1String("''"));
    return u'\'' + q + u'\'';
}

} // namespace Dao::detail
