/*
 * Reads the tables of a Jet or ACE database file through libmdb and turns their fields into
 * cv::Value. MdbFile keeps one handle with its catalogue read, which answers for table names and
 * columns; openTable opens the file again and gives the cursor a handle, table definition and
 * column list of its own. Each next() fetches a row, locates it in the handle's page buffer and
 * converts every field at once, so value() only looks into the stored row. Failing to open a file
 * or find a table throws, while next() answers false when it cannot deliver a row.
 */
#include "MdbFile.h"

#include "Basic.h"
#include "JetErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <mdbtools.h>


namespace Dao {

namespace {

// Text and memo values are converted into a buffer of this size; a memo holds up to
// 65,535 characters, at most three UTF-8 bytes each.
constexpr size_t kBindSize = 65535 * 3 + 1;
// libmdb keeps flags in the two high bits of a row's offset on its page.
constexpr int kRowOffsetMask = 0x1fff;

[[noreturn]] void throwNotJet(const QString &path)
{
    throw jetError(Err::FormatNonReconnu, QDir::toNativeSeparators(path));
}

[[noreturn]] void throwNoTable(const QString &table)
{
    throw jetError(Err::TableIntrouvable, table);
}

struct HandleCloser
{
    void operator()(MdbHandle *mdb) const { mdb_close(mdb); }
};
using Handle = std::unique_ptr<MdbHandle, HandleCloser>;

struct TableCloser
{
    void operator()(MdbTableDef *table) const { mdb_free_tabledef(table); }
};
using Table = std::unique_ptr<MdbTableDef, TableCloser>;

// A handle with its catalogue of tables read.
Handle openHandle(const QString &path)
{
    // Checked first because isJetFile also answers false for a missing file, which would then be
    // reported as a bad format.
    if (!QFileInfo(path).isFile())
        throw jetError(Err::FichierIntrouvable, QDir::toNativeSeparators(path));
    if (!MdbFile::isJetFile(path))
        throwNotJet(path);
    Handle mdb(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS));
    if (!mdb)
        throwNotJet(path);
    mdb_set_bind_size(mdb.get(), kBindSize);
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
        throwNotJet(path);
    return mdb;
}

// The entries belong to the handle's catalogue: they must not be freed here, nor used once the
// handle is closed.
QList<MdbCatalogEntry *> userTables(MdbHandle *mdb)
{
    QList<MdbCatalogEntry *> tables;
    for (guint i = 0; mdb->catalog && i < mdb->catalog->len; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (mdb_is_user_table(entry))
            tables.append(entry);
    }
    return tables;
}

Table readTable(MdbHandle *mdb, const QString &name)
{
    for (MdbCatalogEntry *entry : userTables(mdb)) {
        if (QString::fromUtf8(entry->object_name).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        Table table(mdb_read_table(entry));
        // A definition that cannot be read is reported like an unknown name.
        if (!table || !mdb_read_columns(table.get()))
            throwNoTable(name);
        return table;
    }
    throwNoTable(name);
}

::MdbColumn *columnAt(MdbTableDef *table, unsigned int i)
{
    return static_cast<::MdbColumn *>(g_ptr_array_index(table->columns, i));
}

QList<MdbColumn> describe(MdbHandle *mdb, MdbTableDef *table)
{
    QList<MdbColumn> columns;
    for (unsigned int i = 0; i < table->num_cols; ++i) {
        const ::MdbColumn *col = columnAt(table, i);
        MdbColumn c;
        c.name = QString::fromUtf8(col->name);
        c.type = JetType(col->col_type);
        c.size = col->col_size;
        // A 50-character column comes as 100 in Jet 4 and is halved to 50; Jet 3 stores one byte a
        // character, so its width stands.
        if (c.type == JetType::Text && !IS_JET3(mdb))
            c.size /= 2; // Jet 4 gives a text column's width in bytes of UCS-2
        else if (c.type == JetType::Boolean)
            c.size = 1;
        columns.append(c);
    }
    return columns;
}

// Takes ownership of a string allocated by libmdb: it is copied, then freed, so the caller must
// not touch the pointer again.
QString takeString(char *text)
{
    const QString s = QString::fromUtf8(text);
    g_free(text);
    return s;
}

template<typename T>
T fixedAt(const MdbHandle *mdb, const MdbField &f)
{
    // The sign is tested before the cast, which would turn a negative offset into a huge one. A
    // value that would run past the page buffer reads as zero.
    if (f.start < 0 || size_t(f.start) + sizeof(T) > sizeof mdb->pg_buf)
        return T{};
    return qFromLittleEndian<T>(mdb->pg_buf + f.start);
}

cv::Value fieldValue(MdbHandle *mdb, const ::MdbColumn *col, const MdbField &f)
{
    // A Yes/No value lives in the row's null mask: set is True.
    if (col->col_type == MDB_BOOL)
        return cv::Value(!f.is_null);
    // Must follow the Yes/No test: there is_null means False, and every No would otherwise become
    // Null.
    if (f.is_null)
        return cv::Value::null();
    switch (col->col_type) {
    case MDB_BYTE:
        return cv::Value(int(fixedAt<quint8>(mdb, f)));
    case MDB_INT:
        return cv::Value(int(fixedAt<qint16>(mdb, f)));
    case MDB_LONGINT:
        return cv::Value(int(fixedAt<qint32>(mdb, f)));
    case MDB_MONEY:
        // Currency is a 64-bit integer counting ten-thousandths: 123400 gives 12.34.
        return cv::Value(double(fixedAt<qint64>(mdb, f)) / 10000.0);
    case MDB_FLOAT:
        return cv::Value(double(fixedAt<float>(mdb, f)));
    case MDB_DOUBLE:
        return cv::Value(fixedAt<double>(mdb, f));
    case MDB_DATETIME:
        return cv::Value(Basic::DateFromSerialNumber(fixedAt<double>(mdb, f)));
    case MDB_TEXT:
    case MDB_MEMO:
        // An empty text stays an empty string, distinct from the Null returned above.
        if (f.siz == 0)
            return cv::Value(QString());
        return cv::Value(takeString(mdb_col_to_string(mdb, mdb->pg_buf, f.start, col->col_type, f.siz)));
    case MDB_NUMERIC:
        return cv::Value(takeString(mdb_numeric_to_string(mdb, f.start, col->col_scale, col->col_prec)).toDouble());
    case MDB_REPID:
        return cv::Value(takeString(mdb_uuid_to_string(mdb->pg_buf, f.start)));
    default:
        // Binary and OLE objects (pictures, documents) have no field value to import.
        return cv::Value::null();
    }
}

} // namespace

// ---- MdbCursor ----

struct MdbCursor::Impl
{
    Handle mdb;
    // Declared after mdb so that it is destroyed first: the definition is freed while its handle
    // is still open.
    Table table;
    QList<MdbColumn> columns;
    QList<cv::Value> row;
};

MdbCursor::MdbCursor(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

MdbCursor::~MdbCursor() = default;

bool MdbCursor::next()
{
    // Cleared before anything can fail, so after a false return value() throws instead of giving
    // the previous row.
    d->row.clear();
    MdbTableDef *table = d->table.get();
    MdbHandle *mdb = d->mdb.get();
    if (!mdb_fetch_row(table))
        return false;
    // The row just fetched is the one before the cursor's position on the current page.
    int start = 0;
    size_t size = 0;
    // With cur_row at 5 the row wanted is 4; the zero test keeps the index from going below the
    // first row.
    if (table->cur_row == 0 || mdb_find_row(mdb, int(table->cur_row - 1), &start, &size) != 0)
        return false;
    // Drops the flag bits: 0x4123 becomes offset 0x0123.
    start &= kRowOffsetMask;
    QList<MdbField> fields(qsizetype(table->num_cols));
    if (mdb_crack_row(table, start, size, fields.data()) < 0)
        return false;
    d->row.reserve(fields.size());
    // The fields are only offsets into the page buffer, which a later fetch may overwrite, so the
    // values are taken out now.
    for (unsigned int i = 0; i < table->num_cols; ++i)
        d->row.append(fieldValue(mdb, columnAt(table, i), fields[qsizetype(i)]));
    return true;
}

const QList<MdbColumn> &MdbCursor::columns() const
{
    return d->columns;
}

int MdbCursor::columnIndex(const QString &name) const
{
    for (qsizetype i = 0; i < d->columns.size(); ++i) {
        if (d->columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

cv::Value MdbCursor::value(int column) const
{
    if (column < 0 || column >= d->columns.size())
        throw jetError(Err::ElementIntrouvable, QString::number(column));
    // The row is empty before the first next() as well as after the last.
    if (d->row.isEmpty())
        throw jetError(Err::AucunEnregistrement);
    return d->row[column];
}

cv::Value MdbCursor::value(const QString &name) const
{
    // The name is searched again at each call; a long loop can resolve columnIndex once and pass
    // the number.
    const int column = columnIndex(name);
    if (column < 0)
        throw jetError(Err::ElementIntrouvable, name);
    return value(column);
}

// ---- MdbFile ----

struct MdbFile::Impl
{
    // Kept so that openTable can open the file again for each cursor.
    QString path;
    Handle mdb;
};

MdbFile::MdbFile(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

MdbFile::~MdbFile() = default;

std::unique_ptr<MdbFile> MdbFile::open(const QString &path)
{
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    impl->mdb = openHandle(path);
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<MdbFile>(new MdbFile(std::move(impl)));
}

bool MdbFile::isJetFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(20);
    // The signature takes bytes 4 to 18, after a zero first byte; a file shorter than 20 bytes is
    // refused.
    return head.size() == 20 && head[0] == '\0'
        && (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB");
}

QString MdbFile::path() const
{
    return d->path;
}

QStringList MdbFile::tables() const
{
    QStringList names;
    for (const MdbCatalogEntry *entry : userTables(d->mdb.get()))
        names.append(QString::fromUtf8(entry->object_name));
    return names;
}

QList<MdbColumn> MdbFile::columns(const QString &table) const
{
    // Freed on return; describe has copied the names and sizes out of it.
    const Table def = readTable(d->mdb.get(), table);
    return describe(d->mdb.get(), def.get());
}

std::unique_ptr<MdbCursor> MdbFile::openTable(const QString &table) const
{
    // A handle of the cursor's own: libmdb reads every row through its handle's page buffer.
    auto impl = std::make_unique<MdbCursor::Impl>();
    // The cursor keeps nothing of this MdbFile and may outlive it, but opening can throw if the
    // file has gone since.
    impl->mdb = openHandle(d->path);
    impl->table = readTable(impl->mdb.get(), table);
    impl->columns = describe(impl->mdb.get(), impl->table.get());
    mdb_rewind_table(impl->table.get());
    return std::unique_ptr<MdbCursor>(new MdbCursor(std::move(impl)));
}

} // namespace Dao
