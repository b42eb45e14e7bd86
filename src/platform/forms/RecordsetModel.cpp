#include "RecordsetModel.h"

#include "Error.h"

#include <limits>

namespace Forms {

RecordsetModel::RecordsetModel(std::unique_ptr<Dao::Recordset> recordset, const QStringList &fields, QObject *parent)
    : QAbstractTableModel(parent), m_rs(std::move(recordset)), m_fields(fields), m_headers(fields)
{
}

RecordsetModel::~RecordsetModel() = default;

void RecordsetModel::setHeaders(const QStringList &headers)
{
    m_headers = headers;
    if (!m_fields.isEmpty())
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, int(m_fields.size()) - 1);
}

void RecordsetModel::reload()
{
    beginResetModel();
    m_rows.clear();
    m_atEnd = false;
    endResetModel();
}

RecordsetModel::Row RecordsetModel::readCurrent()
{
    Row r{m_rs->bookmark(), {}};
    r.values.reserve(size_t(m_fields.size()));
    for (const QString &f : std::as_const(m_fields))
        r.values.push_back(m_rs->value(f));
    return r;
}

int RecordsetModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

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

// Reads up to `limit` records after the last one read.
void RecordsetModel::read(int limit)
{
    if (m_atEnd)
        return;
    std::vector<Row> batch;
    batch.reserve(size_t(std::min(limit, BatchSize)));
    try {
        // Take up again after the last record read: the recordset may have been moved by an
        // edit in between.
        if (m_rows.empty()) {
            m_rs->moveFirst();
        } else {
            m_rs->setBookmark(m_rows.back().bookmark);
            m_rs->moveNext();
        }
        while (!m_rs->eof() && int(batch.size()) < limit) {
            batch.push_back(readCurrent());
            m_rs->moveNext();
        }
        m_atEnd = m_rs->eof();
    } catch (const cv::Error &e) {
        // A record gone from under the model (deleted elsewhere): show what was read.
        m_lastError = e.description();
        m_atEnd = true;
    }
    if (batch.empty())
        return;
    const int first = int(m_rows.size());
    beginInsertRows({}, first, first + int(batch.size()) - 1);
    std::move(batch.begin(), batch.end(), std::back_inserter(m_rows));
    endInsertRows();
}

QVariant RecordsetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()) || index.column() >= int(m_fields.size()))
        return {};
    const cv::Value &v = m_rows[size_t(index.row())].values[size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return v.toString();
    case Qt::EditRole:
        return v.isBlank() ? QVariant(QString()) : v.toVariant();
    case Qt::UserRole:
        return m_rows[size_t(index.row())].bookmark;
    default:
        return {};
    }
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_headers.size() ? m_headers.at(section) : QVariant();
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
    if (!m_editable || role != Qt::EditRole || !index.isValid() || index.row() >= int(m_rows.size()))
        return false;
    Row &row = m_rows[size_t(index.row())];
    const QString &field = m_fields.at(index.column());
    try {
        m_rs->setBookmark(row.bookmark);
        m_rs->edit();
        m_rs->setValue(field, cv::Value::fromVariant(value));
        m_rs->update();
    } catch (const cv::Error &e) {
        // A refused value (too long, not a number, read-only base) leaves the record as it was.
        m_lastError = e.description();
        if (m_rs->editMode() != Dao::EditMode::None)
            m_rs->cancelUpdate();
        return false;
    }
    m_lastError.clear();
    m_rs->setBookmark(row.bookmark);
    row = readCurrent();
    Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), int(m_fields.size()) - 1));
    return true;
}

Dao::Bookmark RecordsetModel::bookmark(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)].bookmark : 0;
}

int RecordsetModel::rowOfBookmark(Dao::Bookmark b) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].bookmark == b)
            return int(i);
    }
    return -1;
}

int RecordsetModel::findBookmark(Dao::Bookmark b)
{
    for (;;) {
        const int r = rowOfBookmark(b);
        if (r >= 0 || !canFetchMore())
            return r;
        fetchMore();
    }
}

} // namespace Forms
