/*
 * Runs a menu built item by item and gives the choice back as the item's number, counted from 1
 * with separators included. Caption reads that number against the same list, so the items must
 * stay unchanged between the two calls. While ScriptCourant is set, its queued answers take the
 * place of the real menu and nothing is shown.
 */
#include "PopupMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QWidget>

namespace Forms {

namespace {
PopupMenu::Script *ScriptCourant = nullptr;
}

PopupMenu::Script::Script(QStringList answers) : m_answers(answers.begin(), answers.end())
{
    ScriptCourant = this;
}

PopupMenu::Script::~Script()
{
    // An older script that ends leaves a newer one in charge, since the pointer is cleared only by
    // the script it points to.
    if (ScriptCourant == this)
        ScriptCourant = nullptr;
}

void PopupMenu::AddItem(const QString &caption, int picture, bool enabled, const QString &key)
{
    m_items.push_back({caption, picture, enabled, key});
}

QString PopupMenu::Caption(int index) const
{
    return index >= 1 && index <= count() ? m_items[std::size_t(index - 1)].caption : QString();
}

QIcon PopupMenu::Picture(int number)
{
    // The pictures of the menus drawn from the desktop's own set, by the meaning each number
    // has in the main window's list.
    QStyle *s = QApplication::style();
    switch (number) {
    case 1:
        return s->standardIcon(QStyle::SP_BrowserReload);
    case 14:
        return s->standardIcon(QStyle::SP_TrashIcon);
    case 17:
        return s->standardIcon(QStyle::SP_FileDialogDetailedView);
    case 20:
        return s->standardIcon(QStyle::SP_FileDialogContentsView);
    case 21:
        return s->standardIcon(QStyle::SP_DirOpenIcon);
    default:
        return {};
    }
}

int PopupMenu::ShowPopupMenu(QPoint pos)
{
    if (ScriptCourant) {
        QStringList captions;
        for (const Item &i : m_items)
            captions << i.caption;
        ScriptCourant->m_menus << captions;
        if (ScriptCourant->m_answers.empty())
            return 0;
        const QString answer = ScriptCourant->m_answers.front();
        ScriptCourant->m_answers.pop_front();
        // An answer picks the first enabled item with that caption; a disabled one is passed over,
        // as a user could not choose it either.
        for (int n = 1; n <= count(); ++n)
            if (!answer.isEmpty() && m_items[std::size_t(n - 1)].caption == answer && m_items[std::size_t(n - 1)].enabled)
                return n;
        return 0;
    }
    QMenu menu(m_owner);
    for (std::size_t n = 0; n < m_items.size(); ++n) {
        const Item &i = m_items[n];
        if (i.caption == QLatin1String("-")) {
            menu.addSeparator();
            continue;
        }
        QAction *a = menu.addAction(Picture(i.picture), i.caption);
        a->setEnabled(i.enabled);
        // Separators keep their place in the count: with "A", "-", "B", choosing "B" gives 3,
        // which Caption(3) reads back.
        a->setData(int(n + 1));
    }
    const QPoint global = m_owner ? m_owner->mapToGlobal(pos) : pos;
    QAction *choisie = menu.exec(global);
    return choisie ? choisie->data().toInt() : 0;
}

} // namespace Forms
