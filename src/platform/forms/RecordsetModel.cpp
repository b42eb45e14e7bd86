/*
 * Presents the records of a recordset as table rows that grow batch by batch as views ask for
 * more. The list of bookmarks defines the rows, and cell values come from a short list of kept
 * batches, reread through the bookmarks when a batch has been dropped. Reading, refilling and
 * editing all move the one cursor of m_rs, so each of them positions it first and none may rely on
 * where the last one left it. Errors from the recordset are caught in read, rowValues and setData,
 * so that a view sees blank or missing rows instead of an exception.
 */
#include "RecordsetModel.h"

#include "Error.h"
#include "JetErrors.h"

#include <algorithm>
#include <limits>

namespace Forms {

RecordsetModel::RecordsetModel(std::unique_ptr<Dao::Recordset> recordset, const QStringList &fields, QObject *parent)
    : QAbstractTableModel(parent), m_rs(std::move(recordset)), m_fields(fields), m_headers(fields)
{
    // Each field found once by its name, not at every cell.
    for (const QString &f : std::as_const(m_fields))
        m_columns.push_back(m_rs->fieldIndex(f));
}

RecordsetModel::~RecordsetModel() = default;

void RecordsetModel::setHeaders(const QStringList &headers)
{
    m_headers = headers;
    // Without columns the last section would be -1, which is no valid range to announce.
    if (!m_fields.isEmpty())
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, int(m_fields.size()) - 1);
}

void RecordsetModel::reload()
{
    // Everything derived from the old rows goes inside the reset: kept values are found by batch
    // number alone, so a batch 0 left behind would be served for the new rows. Nothing is read
    // here; the next fetchMore starts from the first record.
    beginResetModel();
    m_bookmarks.clear();
    m_bookmarks.shrink_to_fit();
    m_rowOf.clear();
    m_kept.clear();
    m_atEnd = false;
    endResetModel();
}

RecordsetModel::Values RecordsetModel::readCurrent() const
{
    Values values;
    values.reserve(size_t(m_fields.size()));
    // m_columns runs parallel to m_fields, so the same i serves both, and a field without a number
    // is asked for by name.
    for (size_t i = 0; i < m_columns.size(); ++i)
        values.push_back(m_columns[i] >= 0 ? m_rs->field(m_columns[i]).value() : m_rs->value(m_fields.at(qsizetype(i))));
    return values;
}


// Puts a batch at the front as the one used last. An older copy of the same batch is removed
// first, so a batch number occurs once at most, and the batch unused longest falls off the back
// when there are more than KeptBatches.
void RecordsetModel::keep(int batch, std::vector<Values> values) const
{
    for (auto i = m_kept.begin(); i != m_kept.end(); ++i) {
        if (i->first == batch) {
            m_kept.erase(i);
            break;
        }
    }
    m_kept.emplace_front(batch, std::move(values));
    if (m_kept.size() > size_t(KeptBatches))
        m_kept.pop_back();
}

// The values of a row, its batch read again when it is no longer kept.
const RecordsetModel::Values &RecordsetModel::rowValues(int row) const
{
    // Row 600 lies in batch 2, whose first row is 512, so its values are at position 88 of that
    // batch.
    const int batch = row / BatchSize;
    const int first = batch * BatchSize;
    if (m_kept.empty() || m_kept.front().first != batch) {
        auto i = std::find_if(m_kept.begin(), m_kept.end(), [batch](const auto &k) { return k.first == batch; });
        if (i != m_kept.end()) {
            // Splicing moves the list node without copying its values. Found or read again, the
            // batch ends up at the front, where the return line expects it.
            m_kept.splice(m_kept.begin(), m_kept, i);
        } else {
            const int last = std::min(first + BatchSize, int(m_bookmarks.size()));
            std::vector<Values> values;
            values.reserve(size_t(last - first));
            for (int r = first; r < last; ++r) {
                const Dao::Bookmark b = m_bookmarks[size_t(r)];
                // The try covers one record at a time. A record that cannot be read still gets a
                // row of blank values, one per field, so the rows after it keep their positions
                // and indexing by column stays in range.
                try {
                    // Along the recordset from the batch's first record; a record gone
                    // meanwhile shows empty.
                    if (r == first || m_rs->eof() || m_rs->bookmark() != b)
                        m_rs->setBookmark(b);
                    values.push_back(readCurrent());
                    m_rs->moveNext();
                } catch (const cv::Error &) {
                    values.emplace_back(size_t(m_fields.size()));
                }
            }
            keep(batch, std::move(values));
        }
    }
    // The reference points into m_kept and lasts only while the batch stays there, so it is to be
    // used before another row is asked for.
    return m_kept.front().second[size_t(row - first)];
}

int RecordsetModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_bookmarks.size()); }

int RecordsetModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_fields.size()); }

bool RecordsetModel::canFetchMore(const QModelIndex &parent) const { return !parent.isValid() && !m_atEnd; }

void RecordsetModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid())
        read(BatchSize);
}

void RecordsetModel::fetchAll()
{
    read(std::numeric_limits<int>::max());
}

// Reads up to `limit` records after the last one read; all of them by their bookmarks alone.
void RecordsetModel::read(int limit)
{
    if (m_atEnd)
        return;
    const int first = int(m_bookmarks.size());
    std::vector<Dao::Bookmark> marks;
    std::vector<Values> values;
    try {
        // The largest int asks for everything: bookmarks are collected without any values, and the
        // batches are filled later by rowValues as rows are shown.
        if (limit == std::numeric_limits<int>::max()) {
            marks = m_rs->bookmarksAfter(m_bookmarks.empty() ? std::nullopt : std::optional(m_bookmarks.back()));
            m_atEnd = true;
        } else {
            // Take up again after the last record read: the recordset may have been moved by
            // an edit in between.
            if (m_bookmarks.empty()) {
                m_rs->moveFirst();
            } else {
                m_rs->setBookmark(m_bookmarks.back());
                m_rs->moveNext();
            }
            marks.reserve(size_t(std::min(limit, BatchSize)));
            values.reserve(marks.capacity());
            while (!m_rs->eof() && int(marks.size()) < limit) {
                marks.push_back(m_rs->bookmark());
                values.push_back(readCurrent());
                m_rs->moveNext();
            }
            // Testing for the end here spares views an extra fetch that would add nothing.
            m_atEnd = m_rs->eof();
        }
    } catch (const cv::Error &e) {
        // A record gone from under the model (deleted elsewhere): show what was read.
        m_lastError = e.description();
        // Marks gathered before the error still become rows below. When readCurrent throws, marks
        // is already one longer than values, so the two no longer match and values cannot be kept.
        m_atEnd = true;
        values.clear(); // read again as asked for

    }
    if (marks.empty())
        return;
    // Views must be told before m_bookmarks grows, and the last row is inclusive: 100 records
    // after the first 256 are announced as rows 256 to 355.
    beginInsertRows({}, first, first + int(marks.size()) - 1);
    m_bookmarks.insert(m_bookmarks.end(), marks.begin(), marks.end());
    // A batch read whole is kept as it was read.
    if (!values.empty() && first % BatchSize == 0 && int(values.size()) == std::min(BatchSize, int(marks.size())))
        keep(first / BatchSize, std::move(values));
    endInsertRows();
}

QVariant RecordsetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_bookmarks.size()) || index.column() >= int(m_fields.size()))
        return {};
    // The bookmark is answered before rowValues is reached, so asking for it never causes a batch
    // to be read.
    if (role == Qt::UserRole)
        return m_bookmarks[size_t(index.row())];
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const cv::Value &v = rowValues(index.row())[size_t(index.column())];
    if (role == Qt::DisplayRole)
        return v.toString();
    // A blank value is given to an editor as an empty text, not as an invalid variant.
    return v.isBlank() ? QVariant(QString()) : v.toVariant();
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_headers.size() ? m_headers.at(section) : QVariant();
    // Row headers count from 1 over the rows read so far.
    return section + 1;
}

Qt::ItemFlags RecordsetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_editable && index.isValid())
        f |= Qt::ItemIsEditable;
    return f;
}

bool RecordsetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!m_editable || role != Qt::EditRole || !index.isValid() || index.row() >= int(m_bookmarks.size()))
        return false;
    const Dao::Bookmark b = m_bookmarks[size_t(index.row())];
    const QString &field = m_fields.at(index.column());
    try {
        m_rs->setBookmark(b);
        m_rs->edit();
        m_rs->setValue(field, cv::Value::fromVariant(value));
        m_rs->update();
    } catch (const cv::Error &e) {
        // A refused value (too long, not a number, read-only base) leaves the record as it was.
        m_lastError = e.description();
        // The error may come from setBookmark, before any edit has begun, so there is not always
        // one to cancel. One left open would stay pending on the cursor that reading also uses.
        if (m_rs->editMode() != Dao::EditMode::None)
            m_rs->cancelUpdate();
        return false;
    }
    m_lastError.clear();
    // The row as written, where its batch is kept; a batch read later reads it anyway.
    const int batch = index.row() / BatchSize;
    for (auto &k : m_kept) {
        if (k.first == batch) {
            // readCurrent takes whatever record is current, so the cursor is put on the edited
            // record again before its values are copied.
            m_rs->setBookmark(b);
            k.second[size_t(index.row() % BatchSize)] = readCurrent();
        }
    }
    // The signal covers the whole row, because every field was read again and not just the edited
    // one.
    Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), int(m_fields.size()) - 1));
    return true;
}

Dao::Bookmark RecordsetModel::bookmark(int row) const
{
    return row >= 0 && row < int(m_bookmarks.size()) ? m_bookmarks[size_t(row)] : 0;
}

int RecordsetModel::rowOfBookmark(Dao::Bookmark b) const
{
    return int(m_rowOf.find(b, m_bookmarks.size(), [this](size_t r) { return m_bookmarks[r]; }));
}

bool RecordsetModel::moveTo(Dao::Recordset &rs, int row) const
{
    if (row < 0 || row >= int(m_bookmarks.size()))
        return false;
    try {
        rs.setBookmark(m_bookmarks[size_t(row)]);
    } catch (const cv::Error &e) {
        // Only an invalid bookmark counts as a record that is gone; other errors go on to the
        // caller.
        if (e.number() != Dao::Err::SignetIncorrect)
            throw;
        return false;
    }
    return true;
}

int RecordsetModel::findBookmark(Dao::Bookmark b)
{
    if (const int r = rowOfBookmark(b); r >= 0)
        return r;
    // The rows read from here on are looked at as they come.
    for (;;) {
        // Each pass searches just the rows added since this point, so rows already looked at are
        // not compared again.
        const size_t from = m_bookmarks.size();
        if (!canFetchMore())
            return -1;
        fetchMore();
        const auto i = std::find(m_bookmarks.begin() + qsizetype(from), m_bookmarks.end(), b);
        if (i != m_bookmarks.end())
            return int(i - m_bookmarks.begin());
        // A fetch that brought no rows ends the search, otherwise the loop could go on for ever.
        if (m_bookmarks.size() == from)
            return -1;
    }
}

} // namespace Forms
