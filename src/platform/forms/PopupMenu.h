#pragma once

#include <QIcon>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

class QWidget;

// The right-click menus of the choosers and the web tabs: items added in display order with a
// picture taken from the main window's picture list by number, shown at a point of the owner
// window, the chosen item given back by number and read back as its caption.
namespace Forms {

class PopupMenu
{
public:
    explicit PopupMenu(QWidget *owner = nullptr) : m_owner(owner) {}

    void setOwner(QWidget *owner) { m_owner = owner; }
    void Clear() { m_items.clear(); }
    // The caption "-" makes a separator; `picture` -1 for none.
    void AddItem(const QString &caption, int picture = -1, bool enabled = true, const QString &key = {});
    // Shows the menu at `pos` (the owner's coordinates) and waits; the number of the chosen item
    // (1 for the first), 0 when the menu was dismissed.
    int ShowPopupMenu(QPoint pos);
    // The caption of item `index`; the empty text for no item.
    QString Caption(int index) const;

    int count() const { return int(m_items.size()); }

    // The picture of the main window's picture list by number.
    static QIcon Picture(int number);

    // Answers the menus of a test in order, instead of showing them: each answer is a caption
    // (empty: dismissed). Every menu shown records its captions.
    class Script
    {
    public:
        explicit Script(QStringList answers = {});
        ~Script();
        Script(const Script &) = delete;
        Script &operator=(const Script &) = delete;
        void add(const QString &answer) { m_answers.push_back(answer); }
        // The captions of each menu shown, in order.
        const QList<QStringList> &menus() const { return m_menus; }

    private:
        friend class PopupMenu;
        std::deque<QString> m_answers;
        QList<QStringList> m_menus;
    };

private:
    struct Item
    {
        QString caption;
        int picture;
        bool enabled;
        QString key;
    };
    QWidget *m_owner;
    std::vector<Item> m_items;
};

} // namespace Forms
