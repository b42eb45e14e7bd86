#pragma once

#include <QGroupBox>
#include <QPixmap>
#include <QStringList>

#include <vector>

class QLabel;

namespace Forms {

class PictureBox;

// A framed one-of-N choice: a small picture with a label beside each item, one column after
// another. A click on an item's picture or on its label chooses it: the chosen item shows the
// lit mark and a bold label on a light band, every other item the unlit mark. Clicks can
// neither empty the group nor toggle it. Arrow keys move the choice while the group has the
// focus.
class ChoiceGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit ChoiceGroup(const QString &caption, QWidget *parent = nullptr);

    // Item i is the picture `pictureName_i` and the label `labelName_i`.
    void setPartNames(const QString &pictureName, const QString &labelName);
    // Replaces the items, all enabled; the code stays, shown on its item if there is one.
    void setItems(const QStringList &captions);
    QStringList items() const;
    int count() const { return int(m_items.size()); }
    // The index chosen last; it may name no item (a stored code beyond the list), and then
    // no item shows as chosen.
    int code() const { return m_code; }
    // Chooses index k as a click on item k does, and tells it by `chosen`.
    void choose(int k);
    // A disabled item shows greyed and takes no click.
    void setItemEnabled(int i, bool on);
    bool isItemEnabled(int i) const;
    PictureBox *picture(int i) const;
    QLabel *label(int i) const;
    // The height that shows `items` items in one column.
    int heightFor(int items) const;
    // The 12-pixel marks: a lit green bullet with a tick on the chosen item, a pale hollow
    // ring on the others.
    static QPixmap mark(bool chosen);

Q_SIGNALS:
    void chosen(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    struct Item
    {
        PictureBox *picture;
        QLabel *label;
        bool enabled;
    };
    void layoutItems();
    void showChoice();
    int top() const;
    QRect band(int i) const;

    std::vector<Item> m_items;
    QString m_pictureName, m_labelName;
    int m_code = -1;
    QObject *m_pressed = nullptr;
};

} // namespace Forms
