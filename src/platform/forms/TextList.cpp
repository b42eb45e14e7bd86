/*
 * Shows a list of texts in a view that owns its model, and turns model indexes into plain row
 * numbers. A new list passes through setItems and replaces the old one in a single model reset,
 * which also drops the current row and the selection.
 */
#include "TextList.h"

#include "Ctl.h"

namespace Forms {

int TextListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_items.size()); }

QVariant TextListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_items.at(index.row());
}

Qt::ItemFlags TextListModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

void TextListModel::setItems(QStringList items)
{
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
}

TextList::TextList(QWidget *parent) : QListView(parent)
{
    setModel(&m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { Q_EMIT rowClicked(i.row()); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) { Q_EMIT rowDoubleClicked(i.row()); });
}

void TextList::setItems(QStringList items)
{
    // Texts are sorted only here, so a change of the sorted setting shows at the next setItems.
    if (m_sorted)
        sortTexts(items);
    m_model.setItems(std::move(items));
}

void TextList::clear()
{
    // An empty list is left alone, which spares the view a needless reset.
    if (count() > 0)
        m_model.setItems({});
}

int TextList::count() const { return m_model.rowCount(); }

QString TextList::text(int row) const { return row >= 0 && row < count() ? items().at(row) : QString(); }

int TextList::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

// A row outside the list gives an invalid index, which leaves the list without a current row.
void TextList::setCurrentRow(int row) { setCurrentIndex(m_model.index(row)); }

QString TextList::currentText() const { return text(currentRow()); }

int TextList::find(const QString &text) const { return int(items().indexOf(text)); }

} // namespace Forms
