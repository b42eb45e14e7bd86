#pragma once

#include "TableDef.h"

#include "Value.h"

#include <cstring>
#include <memory>
#include <vector>

struct sqlite3_stmt;

namespace Dao::detail {

// The rows a dynaset or snapshot has read, kept as their cells one after the other in large
// blocks instead of one value (and one allocation per text) each: a snapshot of 100,000 films
// of 40 fields was four million values, and the time went to allocating and touching them.
// A value is made when it is asked for, as the statement's column would have given it.
//
// A row is one piece of a block: a width byte, the offsets of its cells (16 or 32 bits, the
// last one its end), then each cell as a tag and its bytes. A copy (a clone's rows) copies
// the blocks.
class CellStore
{
public:
    CellStore() = default;
    CellStore(const CellStore &o) { *this = o; }
    CellStore &operator=(const CellStore &o);
    CellStore(CellStore &&) = default;
    CellStore &operator=(CellStore &&) = default;

    using Ref = quint64; // a row's place; 0 for no row (every cell Null)

    // How a column of the statement becomes a value: by the type of its field, or by the
    // storage class of each cell (an expression of no declared type).
    struct Rule
    {
        DataType type = DataType::Text;
        bool byStorage = false;
    };

    // A row of the statement from column `first` on, one cell per rule.
    Ref add(sqlite3_stmt *st, int first, const std::vector<Rule> &rules);
    Ref add(const std::vector<cv::Value> &values);
    // The row read again: written over the old one when it fits there.
    Ref replace(Ref old, sqlite3_stmt *st, int first, const std::vector<Rule> &rules);

    cv::Value value(Ref row, int column) const;
    std::vector<cv::Value> values(Ref row, int columns) const;

    void clear() { m_blocks.clear(); }
    qint64 bytes() const;

private:
    enum Tag : quint8 { Null, Empty, False, True, Integer, Double, Utf8, Utf16, LocalDate, UtcDate };
    struct Cell
    {
        Tag tag = Null;
        const void *data = nullptr; // texts
        quint32 size = 0;           // bytes after the tag
        qint64 number = 0;          // Integer, UtcDate, the day of a LocalDate
        double real = 0;
        qint32 msecs = 0;           // the time of a LocalDate
    };

    void readCell(sqlite3_stmt *st, int col, const Rule &rule, Cell &c);
    static void fromValue(const cv::Value &v, Cell &c, QString &utf16);
    quint32 rowSize() const;
    void write(char *row) const;
    Ref place(quint32 size);
    const char *row(Ref r) const { return m_blocks[size_t(r >> 32) - 1].data.get() + (r & 0xFFFFFFFF); }
    static quint32 offset(const char *row, int i)
    {
        if (row[0]) {
            quint32 v;
            std::memcpy(&v, row + 1 + 4 * i, sizeof v);
            return v;
        }
        quint16 v;
        std::memcpy(&v, row + 1 + 2 * i, sizeof v);
        return v;
    }

    // A large block is mapped with its pages made at once: touched page by page, a snapshot
    // of 100,000 films took ten thousand page faults at each reading.
    struct Release
    {
        quint32 mapped; // the mapping's size; 0 for memory of the heap
        void operator()(char *p) const noexcept;
    };
    using Memory = std::unique_ptr<char[], Release>;
    static Memory allocate(quint32 size);
    struct Block
    {
        Memory data;
        quint32 used = 0;
        quint32 capacity = 0;
    };
    char *at(Ref r) { return m_blocks[size_t(r >> 32) - 1].data.get() + (r & 0xFFFFFFFF); }

    std::vector<Block> m_blocks;
    std::vector<Cell> m_cells; // the row being written
};

} // namespace Dao::detail
