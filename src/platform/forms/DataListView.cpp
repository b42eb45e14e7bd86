#include "DataListView.h"

#include "RecordsetModel.h"

namespace Forms {

void readRest(QAbstractItemModel &model, const QModelIndex &root)
{
    // A recordset's rows in one insertion: a batch at a time would lay the view out again
    // after each.
    if (auto *rs = qobject_cast<RecordsetModel *>(&model))
        rs->fetchAll();
    else
        while (model.canFetchMore(root))
            model.fetchMore(root);
}

DataListView::DataListView(QWidget *parent) : QListView(parent) {}

QModelIndex DataListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (action == MoveEnd && model())
        readRest(*model(), rootIndex());
    return QListView::moveCursor(action, modifiers);
}

DataGridView::DataGridView(QWidget *parent) : QTableView(parent) {}

QModelIndex DataGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (action == MoveEnd && (modifiers & Qt::ControlModifier) && model())
        readRest(*model(), rootIndex());
    return QTableView::moveCursor(action, modifiers);
}

} // namespace Forms
