/*
 * Packs rows of SQLite or program values into large memory blocks and unpacks single cells on
 * demand. Adding or replacing a row first describes its cells in the shared scratch list m_cells,
 * then sizes the row, finds it a place and copies the bytes, always in that order, because sizing
 * and writing both read that list. The 64-bit Ref handed back names a block and a position in it,
 * and reading a value follows it to the row's offset table, then to a tag byte and the bytes
 * behind it. Blocks are never moved or shrunk, so a Ref holds while rows are added.
 */
#include "Cells.h"

#include "SqliteUtil.h"

#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace Dao::detail {

namespace {

// Rows are put one after the other in blocks of up to this size, the first small (a list read
// a little holds little) and each next one twice the last; a larger row has a block of its own.
constexpr quint32 kBlock = 1u << 21;
// With small rows the blocks grow 16 KiB, 32 KiB, 64 KiB and so on, reaching kBlock at the eighth.
constexpr quint32 kFirstBlock = 1u << 14;
// Blocks from this size on are mapped whole.
constexpr quint32 kMapped = 1u << 18;
// Must stay a power of two: allocate() rounds lengths and addresses with masks built from it.
constexpr quint32 kHuge = 1u << 21;
#ifdef Q_OS_LINUX
#ifdef MADV_POPULATE_WRITE
constexpr int kPopulateWrite = MADV_POPULATE_WRITE;
#else
// Stands in when the system headers lack the name. If the running kernel refuses the request,
// allocate() touches the pages itself.
constexpr int kPopulateWrite = 23;
#endif
#endif

// Cells follow one another without padding, so a number may start at any address; memcpy reads it
// where a cast pointer would need alignment.
template<class T>
T load(const char *p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Returns the position just after the value, so that calls can be chained along the row.
template<class T>
char *store(char *p, T v)
{
    std::memcpy(p, &v, sizeof v);
    return p + sizeof v;
}

} // namespace

// The value fromColumn() gives, as a cell (the text's bytes are SQLite's until the next step).
// It is taken as the statement's value once: each sqlite3_column_* call looks the column
// up again, three times a cell.
void CellStore::readCell(sqlite3_stmt *st, int col, const Rule &rule, Cell &c)
{
    c = Cell{};
    sqlite3_value *cell = sqlite3_column_value(st, col);
    // Read before any conversion: asking for a number as text can change what the type call
    // reports afterwards.
    const int storage = sqlite3_value_type(cell);
    if (storage == SQLITE_NULL)
        return;
    const auto text = [&] {
        c.tag = Utf8;
        // The text is asked for before its length, since this call may convert the value to UTF-8
        // and the byte count must be that of the converted text.
        c.data = sqlite3_value_text(cell);
        c.size = quint32(sqlite3_value_bytes(cell));
    };
    if (!rule.byStorage) {
        switch (rule.type) {
        case DataType::Text:
        case DataType::Memo:
            return text();
        case DataType::Boolean:
            // Any non-zero number is true, 1 and -1 alike. The tag says it all, so size stays 0
            // and the cell takes one byte in the row.
            c.tag = sqlite3_value_int64(cell) != 0 ? True : False;
            return;
        case DataType::Byte:
        case DataType::Integer:
        case DataType::Long:
            if (storage == SQLITE_INTEGER) {
                c.tag = Integer;
                c.number = sqlite3_value_int64(cell);
                c.size = sizeof(qint64);
                return;
            }
            // A value that does not fit the declared type, such as 2.5 or a text in a Long column,
            // leaves the switch and is kept by its storage class.
            break;
        case DataType::Single:
        case DataType::Double:
        case DataType::Currency:
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
                c.tag = Double;
                // A whole number in such a column becomes a real here: 3 is kept as 3.0.
                c.real = sqlite3_value_double(cell);
                c.size = sizeof(double);
                return;
            }
            break;
        case DataType::Date:
            if (storage == SQLITE_TEXT) {
                const QDateTime dt = parseDateText(
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(cell)), sqlite3_value_bytes(cell)));
                if (dt.isValid()) {
                    c.tag = LocalDate;
                    // Day and time of day are kept apart, without a time zone: noon on 1 January
                    // 2000 gives day 2451545 and 43200000 ms, 12 bytes in all.
                    c.number = dt.date().toJulianDay();
                    c.msecs = dt.time().msecsSinceStartOfDay();
                    c.size = sizeof(qint64) + sizeof(qint32);
                    return;
                }
            }
            break;
        }
    }
    // By storage class, as fromSqlite() reads a value.
    if (storage == SQLITE_INTEGER) {
        c.tag = Integer;
        c.number = sqlite3_value_int64(cell);
        c.size = sizeof(qint64);
    } else if (storage == SQLITE_FLOAT) {
        c.tag = Double;
        c.real = sqlite3_value_double(cell);
        c.size = sizeof(double);
    } else {
        text();
    }
}

// For Text the cell only points into `utf16`, so the caller must keep that string alive and
// unchanged until write() has copied it.
void CellStore::fromValue(const cv::Value &v, Cell &c, QString &utf16)
{
    c = Cell{};
    switch (v.type()) {
    case cv::Value::Type::Empty:
        c.tag = Empty;
        break;
    case cv::Value::Type::Null:
        break;
    case cv::Value::Type::Boolean:
        c.tag = v.toBool() ? True : False;
        break;
    case cv::Value::Type::Integer:
        c.tag = Integer;
        c.number = v.toLongLong();
        c.size = sizeof(qint64);
        break;
    case cv::Value::Type::Double:
        c.tag = Double;
        c.real = v.toDouble();
        c.size = sizeof(double);
        break;
    case cv::Value::Type::Text:
        utf16 = v.toString();
        c.tag = Utf16;
        c.data = utf16.constData();
        c.size = quint32(utf16.size()) * sizeof(char16_t);
        break;
    case cv::Value::Type::Date: {
        const QDateTime dt = v.toDateTime();
        // A local date keeps its calendar day and clock time; one with any other time
        // specification is kept as an instant and comes back in UTC.
        if (dt.timeSpec() == Qt::LocalTime) {
            c.tag = LocalDate;
            c.number = dt.date().toJulianDay();
            c.msecs = dt.time().msecsSinceStartOfDay();
            c.size = sizeof(qint64) + sizeof(qint32);
        } else {
            c.tag = UtcDate;
            c.number = dt.toMSecsSinceEpoch();
            c.size = sizeof(qint64);
        }
        break;
    }
    }
}

// The width byte, the offsets (16 bits when the row allows) and the cells.
quint32 CellStore::rowSize() const
{
    // Each cell costs its tag byte plus c.size, so c.size must equal what write() stores for that
    // tag. An Integer and a True give 1 + 3 * 2 + 9 + 1 = 17 bytes, with offsets 7, 16 and 17.
    quint64 cells = 0;
    for (const Cell &c : m_cells)
        cells += 1 + c.size;
    const quint64 n = m_cells.size() + 1;
    const quint64 narrow = 1 + n * 2 + cells;
    return quint32(narrow <= 0xFFFF ? narrow : 1 + n * 4 + cells);
}

void CellStore::write(char *row) const
{
    const quint64 n = m_cells.size() + 1;
    quint64 cells = 0;
    for (const Cell &c : m_cells)
        cells += 1 + c.size;
    // Must be the same test as in rowSize(), or the row would not fit the room reserved for it.
    // The end offset is the largest, so a narrow row may be 65535 bytes long at most.
    const bool wide = 1 + n * 2 + cells > 0xFFFF;
    row[0] = wide ? 1 : 0;
    char *offsets = row + 1;
    char *p = offsets + n * (wide ? 4 : 2);
    const auto mark = [&] {
        const quint32 at = quint32(p - row);
        offsets = wide ? store(offsets, at) : store(offsets, quint16(at));
    };
    for (const Cell &c : m_cells) {
        mark();
        *p++ = char(c.tag);
        switch (c.tag) {
        case Integer:
        case UtcDate:
            p = store(p, c.number);
            break;
        case Double:
            p = store(p, c.real);
            break;
        case LocalDate:
            p = store(p, c.number);
            p = store(p, c.msecs);
            break;
        case Utf8:
        case Utf16:
            if (c.size > 0)
                std::memcpy(p, c.data, c.size);
            p += c.size;
            break;
        default:
            break;
        }
    }
    // One offset more than there are cells: it marks the row's end, which gives value() the last
    // cell's length and replace() the row's size.
    mark();
}

// `mapped` is the length to unmap, or 0 for memory that came from new[].
void CellStore::Release::operator()(char *p) const noexcept
{
#ifdef Q_OS_LINUX
    if (mapped) {
        munmap(p, mapped);
        return;
    }
#endif
    delete[] p;
}

// Tries huge pages, then a plain mapping, then new[]; a failed mapping falls through to the next
// way.
CellStore::Memory CellStore::allocate(quint32 size)
{
#ifdef Q_OS_LINUX
    if (size >= kHuge) {
        // Whole huge pages, aligned on their size: one fault each instead of 512.
        const size_t length = (size_t(size) + kHuge - 1) & ~size_t(kHuge - 1);
        // One huge page too many is reserved so that an aligned start lies inside. If the mapping
        // starts 0x101000 past a 2 MiB boundary, 0xFF000 bytes are given back in front and
        // 0x101000 behind.
        void *raw = mmap(nullptr, length + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw != MAP_FAILED) {
            char *start = static_cast<char *>(raw);
            char *aligned = reinterpret_cast<char *>((reinterpret_cast<quintptr>(start) + kHuge - 1) & ~quintptr(kHuge - 1));
            if (aligned > start)
                munmap(start, size_t(aligned - start));
            if (const size_t tail = size_t(start + length + kHuge - (aligned + length)))
                munmap(aligned + length, tail);
            madvise(aligned, length, MADV_HUGEPAGE);
            // Brings the pages in now rather than at first use. Otherwise one write per 4096 bytes
            // does it; the fresh mapping is all zeros, so its content does not change.
            if (madvise(aligned, length, kPopulateWrite) != 0)
                for (size_t at = 0; at < length; at += 4096)
                    aligned[at] = 0;
            return Memory(aligned, Release{quint32(length)});
        }
    }
    if (size >= kMapped) {
        void *p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (p != MAP_FAILED)
            return Memory(static_cast<char *>(p), Release{size});
    }
#endif
    return Memory(new char[size], Release{0});
}

// Blocks are copied in the same order with the same positions, so a Ref taken from `o` finds the
// same row in the copy.
CellStore &CellStore::operator=(const CellStore &o)
{
    if (this == &o)
        return *this;
    m_blocks.clear();
    for (const Block &b : o.m_blocks) {
        Block &copy = m_blocks.emplace_back();
        copy.data = allocate(b.capacity);
        copy.capacity = b.capacity;
        copy.used = b.used;
        std::memcpy(copy.data.get(), b.data.get(), b.used);
    }
    return *this;
}

// Only the last block is tried; room left at the end of earlier ones is not used again. A
// 20000-byte row in an empty store gets a block of exactly 20000, and the next block doubles that.
CellStore::Ref CellStore::place(quint32 size)
{
    if (m_blocks.empty() || m_blocks.back().used + size > m_blocks.back().capacity) {
        const quint32 next = m_blocks.empty() ? kFirstBlock : std::min(kBlock, m_blocks.back().capacity * 2);
        Block &b = m_blocks.emplace_back();
        b.capacity = std::max(size, next);
        b.data = allocate(b.capacity);
    }
    Block &block = m_blocks.back();
    const quint32 at = block.used;
    block.used += size;
    // The upper half is the block's number counted from 1, so no row ever has Ref 0, which
    // replace() and value() take as "no row".
    return (quint64(m_blocks.size()) << 32) | at;
}

CellStore::Ref CellStore::add(sqlite3_stmt *st, int first, const std::vector<Rule> &rules)
{
    m_cells.resize(rules.size());
    for (size_t i = 0; i < rules.size(); ++i)
        readCell(st, first + int(i), rules[i], m_cells[i]);
    const quint32 size = rowSize();
    const Ref r = place(size);
    write(at(r));
    return r;
}

CellStore::Ref CellStore::add(const std::vector<cv::Value> &values)
{
    m_cells.resize(values.size());
    // One string per cell, held here until write() has copied the characters.
    std::vector<QString> texts(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        fromValue(values[i], m_cells[i], texts[i]);
    const quint32 size = rowSize();
    const Ref r = place(size);
    write(at(r));
    return r;
}

// Callers must keep the Ref returned, which differs from `old` when the row had to move.
CellStore::Ref CellStore::replace(Ref old, sqlite3_stmt *st, int first, const std::vector<Rule> &rules)
{
    if (old == 0)
        return add(st, first, rules);
    m_cells.resize(rules.size());
    for (size_t i = 0; i < rules.size(); ++i)
        readCell(st, first + int(i), rules[i], m_cells[i]);
    const quint32 size = rowSize();
    // The old size is read from the end offset. A shorter row written in place lowers it: after 40
    // bytes become 30, a row of 35 needs a new place.
    const char *before = row(old);
    // The old row's place holds the new one when it is no longer (a Boolean or a figure
    // changed): rows read again after each write do not pile up.
    if (size <= offset(before, int(rules.size()))) {
        write(at(old));
        return old;
    }
    const Ref r = place(size);
    write(at(r));
    return r;
}

// `column` must be below the number of cells the row was written with; it is not checked here.
cv::Value CellStore::value(Ref r, int column) const
{
    if (r == 0)
        return cv::Value::null();
    const char *start = row(r);
    const quint32 at = offset(start, column);
    const char *p = start + at + 1;
    // The distance to the next offset, less the tag byte.
    const quint32 size = offset(start, column + 1) - at - 1;
    switch (Tag(start[at])) {
    case Null:
        return cv::Value::null();
    case Empty:
        return {};
    case False:
        return cv::Value(false);
    case True:
        return cv::Value(true);
    case Integer:
        return cv::Value(load<qint64>(p));
    case Double:
        return cv::Value(load<double>(p));
    case Utf8:
        return cv::Value(QString::fromUtf8(p, qsizetype(size)));
    case Utf16: {
        QString s(qsizetype(size / sizeof(char16_t)), Qt::Uninitialized);
        std::memcpy(s.data(), p, size);
        return cv::Value(s);
    }
    case LocalDate:
        return cv::Value(QDateTime(QDate::fromJulianDay(load<qint64>(p)),
                                   QTime::fromMSecsSinceStartOfDay(load<qint32>(p + sizeof(qint64)))));
    case UtcDate:
        return cv::Value(QDateTime::fromMSecsSinceEpoch(load<qint64>(p), Qt::UTC));
    }
    return cv::Value::null();
}

std::vector<cv::Value> CellStore::values(Ref r, int columns) const
{
    std::vector<cv::Value> out;
    out.reserve(size_t(columns));
    for (int i = 0; i < columns; ++i)
        out.push_back(value(r, i));
    return out;
}

// Counts the bytes handed out, not the blocks' capacity; rows left behind by replace() are still
// included.
qint64 CellStore::bytes() const
{
    qint64 n = 0;
    for (const Block &b : m_blocks)
        n += b.used;
    return n;
}

} // namespace Dao::detail
