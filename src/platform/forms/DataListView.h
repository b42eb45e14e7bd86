#pragma once

#include <QListView>
#include <QTableView>

namespace Forms {

// The kit's data-bound views: a model read as they scroll. Moving to the end first reads what
// the model has not read yet, so the move reaches the last record, not the last one read.

// Reads the rows under `root` that `model` has not read yet (a recordset's in one insertion).
void readRest(QAbstractItemModel &model, const QModelIndex &root = {});

// A double click acts on its row (removes it, adds it elsewhere), and the rows may move under
// the pointer meanwhile: while its button stays down, the pointer moving selects no other row.
// Every list and grid of the kit's windows behaves so.
void holdDoubleClick(QAbstractItemView &view);

// The list of one column (a data-bound list): End and Ctrl+End.
class DataListView : public QListView
{
    Q_OBJECT
public:
    explicit DataListView(QWidget *parent = nullptr);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

// The grid of a table (a data-bound grid): Ctrl+End, which goes to the last row (End alone
// stays on the row).
class DataGridView : public QTableView
{
    Q_OBJECT
public:
    explicit DataGridView(QWidget *parent = nullptr);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

} // namespace Forms
