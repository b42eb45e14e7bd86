#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <list>
#include <memory>
#include <vector>

#include "KeyPlaces.h"
#include "Recordset.h"

namespace Forms {

// A table model over an engine recordset, for the data-bound lists and grids: chosen fields
// as columns, records read in batches as the view scrolls (a large recordset is never read
// at once), and, when asked, edits written back through Edit/Update.
// The model keeps every row's bookmark but the values of a few batches only: a batch no
// longer kept is read again when a view asks for it, and the move to the end (fetchAll())
// takes the rest of the records by their bookmarks alone.
//
// The model walks a recordset of its own (give it a clone when another part of the program
// keeps a position on the recordset it was cloned from).
class RecordsetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Records read per fetch: a screenful of rows many times over, small enough to answer at
    // once on a 100,000-film base.
    static constexpr int BatchSize = 256;
    // Batches whose values are kept: several screens of rows either way.
    static constexpr int KeptBatches = 8;

    RecordsetModel(std::unique_ptr<Dao::Recordset> recordset, const QStringList &fields,
                   QObject *parent = nullptr);
    ~RecordsetModel() override;

    // Column headers (default: the field names).
    void setHeaders(const QStringList &headers);
    // Cells may be edited; each change is written at once (Edit, assign, Update).
    void setEditable(bool on) { m_editable = on; }
    bool isEditable() const { return m_editable; }

    // Forgets the rows read and starts again from the first record.
    void reload();
    Dao::Bookmark bookmark(int row) const;
    // The row of a record already read, or -1.
    int rowOfBookmark(Dao::Bookmark b) const;
    // Reads on until the record is reached; -1 when the recordset does not hold it.
    int findBookmark(Dao::Bookmark b);
    // Moves `rs` (the recordset listed, or the one it was cloned from) to the row's record.
    // False, `rs` left where it was, when the record is gone: deleted meanwhile, by this
    // program or by another one on the same base.
    bool moveTo(Dao::Recordset &rs, int row) const;
    QStringList fields() const { return m_fields; }
    Dao::Recordset &recordset() { return *m_rs; }
    // French description of the last refused edit.
    QString lastError() const { return m_lastError; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex &parent = {}) const override;
    void fetchMore(const QModelIndex &parent = {}) override;
    // Reads every record not read yet, as one insertion.
    void fetchAll();

private:
    using Values = std::vector<cv::Value>;
    Values readCurrent() const;
    void read(int limit);
    const Values &rowValues(int row) const;
    void keep(int batch, std::vector<Values> values) const;

    std::unique_ptr<Dao::Recordset> m_rs;
    QStringList m_fields;
    std::vector<int> m_columns; // each field's number in the recordset, -1 to ask it by name
    QStringList m_headers;
    std::vector<Dao::Bookmark> m_bookmarks;
    // Each row by its bookmark (the first row that has it).
    mutable Dao::KeyPlaces m_rowOf;
    // The values of the batches kept, the one used last at the front.
    mutable std::list<std::pair<int, std::vector<Values>>> m_kept;
    bool m_atEnd = false;
    bool m_editable = false;
    QString m_lastError;
};

} // namespace Forms
