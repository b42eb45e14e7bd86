#include "DataListView.h"

#include "RecordsetModel.h"

#include <QMouseEvent>

namespace Forms {

namespace {

// Watches a view's viewport: from a double click to the release of its button, moves with the
// button held are not the view's (they would drag a selection over the row now under the
// pointer).
class DoubleClickHold : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonDblClick:
            m_held = true;
            break;
        case QEvent::MouseMove:
            if (m_held && static_cast<QMouseEvent *>(e)->buttons() != Qt::NoButton)
                return true;
            m_held = false;
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::Leave:
        case QEvent::Hide:
            m_held = false;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    bool m_held = false;
};

} // namespace

void holdDoubleClick(QAbstractItemView &view)
{
    view.viewport()->installEventFilter(new DoubleClickHold(&view));
}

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
