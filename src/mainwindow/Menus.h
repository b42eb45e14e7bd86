#pragma once

// The right-click menus of the main window: the items of each control, built anew at every
// click from the current state (check marks, items greyed on a base opened read-only, lists
// built from the data), shown as a QMenu at the control, and the chosen item handed to the
// command dispatcher by its command number (or, for a film entry, by the film's title).
#include <QList>
#include <QPoint>
#include <QString>
#include <QVariant>

class QMenu;
class QWidget;

namespace Forms {
class Form;
}

namespace Videotheque::menus {

// One item as the menu engine adds it. `parent` is the index in the list of the item whose
// submenu holds it, -1 at the top level.
struct Article
{
    QString libelle;      // "-" for a separator
    QString texte2;       // the caption, or the text the item stands for
    int icone = -1;       // position in the menu pictures, -1 none
    bool coche = false;
    bool actif = true;
    int parent = -1;
    bool sousMenu = false; // opens a submenu
    QVariant donnee;      // command number (int), film title (QString), or nothing
};

// The items of the control named `nom` (its array name for a control array) for the current
// film and settings.
QList<Article> ArticlesMenu(Forms::Form &fenetre, const QString &nom);

// The popup menu built from the items: icons, check marks, greyed items and submenus; each
// action carries the item's `donnee`.
QMenu *ConstruitMenu(const QList<Article> &articles, QWidget *parent);

// Where the menu of `source` shows, in the window's coordinates (pixels): the click within the
// control, moved for the status bar's and the support icons' menus so they stand above them.
QPoint PositionMenu(Forms::Form &fenetre, QWidget &source, QPoint clic);

// The right click: hides the quick search, builds and shows the menu of `source` and runs what
// was chosen. Nothing runs when the menu is dismissed.
void MenuXp(Forms::Form &fenetre, QWidget &source, QPoint clic);

// The menu pictures by position (the window's menu image list).
QPixmap IconeMenu(int position);

} // namespace Videotheque::menus
