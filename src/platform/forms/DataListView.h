#pragma once

#include <QListView>

namespace Forms {

// The list of one column of a model read as it scrolls (a data-bound list). End and Ctrl+End
// first read what the model has not read yet, so they reach the last record, not the last one
// read.
class DataListView : public QListView
{
    Q_OBJECT
public:
    explicit DataListView(QWidget *parent = nullptr);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

} // namespace Forms
