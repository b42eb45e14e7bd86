#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStringList>

namespace Forms {

// The texts of a list box held in one list: no item object per row. A list of tens of
// thousands of titles is filled by handing the list over, not by making an item of each.
class TextListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const QStringList &items() const { return m_items; }
    void setItems(QStringList items);

private:
    QStringList m_items;
};

// A list box of texts over a TextListModel, with the list box's own calls (count, text of a
// row, current row, clicks on a row). A sorted one keeps its texts in QString's order, as a
// sorted list box does.
class TextList : public QListView
{
    Q_OBJECT
public:
    explicit TextList(QWidget *parent = nullptr);

    bool isSorted() const { return m_sorted; }
    void setSorted(bool sorted) { m_sorted = sorted; }

    const QStringList &items() const { return m_model.items(); }
    void setItems(QStringList items);
    void clear();
    int count() const;
    QString text(int row) const;
    // -1 and an empty text without a current row.
    int currentRow() const;
    void setCurrentRow(int row);
    QString currentText() const;
    // The first row holding exactly `text`, or -1.
    int find(const QString &text) const;

Q_SIGNALS:
    void rowClicked(int row);
    void rowDoubleClicked(int row);

private:
    TextListModel m_model;
    bool m_sorted = false;
};

} // namespace Forms
