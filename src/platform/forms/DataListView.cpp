#include "DataListView.h"

#include "RecordsetModel.h"

namespace Forms {

DataListView::DataListView(QWidget *parent) : QListView(parent) {}

QModelIndex DataListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (action == MoveEnd && model()) {
        // A recordset's rows in one insertion: a batch at a time would lay the list out again
        // after each.
        if (auto *rs = qobject_cast<RecordsetModel *>(model()))
            rs->fetchAll();
        else
            while (model()->canFetchMore(rootIndex()))
                model()->fetchMore(rootIndex());
    }
    return QListView::moveCursor(action, modifiers);
}

} // namespace Forms
