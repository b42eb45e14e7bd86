#pragma once

#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QObject;
class QWidget;

// Properties every control answers, in the units of the designs: geometry in twips
// (relative to the container), visibility, enabled state, caption or text, and Tag.
namespace Forms {

int left(const QWidget *w);
int top(const QWidget *w);
int width(const QWidget *w);
int height(const QWidget *w);
void setLeft(QWidget *w, int twips);
void setTop(QWidget *w, int twips);
void setWidth(QWidget *w, int twips);
void setHeight(QWidget *w, int twips);
// Move with any of the four values; a negative width or height keeps the current one.
void move(QWidget *w, int leftTwips, int topTwips, int widthTwips = -1, int heightTwips = -1);

// Visible as the control's own flag (true even while its window is hidden).
bool isVisible(const QWidget *w);
void setVisible(QWidget *w, bool visible);
bool isEnabled(const QObject *o);
void setEnabled(QObject *o, bool enabled);

// Caption of labels, buttons, frames and the painted widgets; text of text boxes, combo
// boxes (the edited or chosen text) and list boxes (the selected item). One accessor serves
// both, as the windows use them alike.
QString text(const QObject *o);
void setText(QObject *o, const QString &text);

// A caption wider than its control (a left-aligned label on one line, a check box, an option
// button, a frame's title, the text of a text box whose property "cvWidenToText" is true)
// widens the control into the free room on its right: up to the edge of its container and
// short of the next control beside it. Where there is no room it stays as it is. The windows' tables are drawn for narrower fonts than some systems give.
void widenToCaption(QWidget *w);
// An auto-sized label fitted to its text, with room for the ink that slanting letters put
// past their advance, so that the last pixels of an italic caption show.
void fitToText(QLabel *l);
// A label sized to its text (a counter) that must show it whole in the room on its right, up
// to the next control beside it or its container's edge: its letters narrow, down to 70% of
// their width, then shrink, down to 60% of their size, until the text fits; a shorter text
// reads in the design's letters again.
void fitToRoom(QLabel *l);
// Such a label back in its design's letters, sized to its text: the width its text asks for.
void designLetters(QLabel *l);

// A word-wrapped label showing only the whole lines its height holds: a text too long ends with
// "…" on the last of them, and the whole text becomes the label's tooltip.
void setTextWholeLines(QLabel *l, const QString &text);

// The items of a list box replaced by `items` in one insertion. A sorted list box gets them in
// the order its own sorted insertion gives; item by item, the view would lay itself out again
// at each of them (seconds for a list of 100,000 titles).
void setItems(QListWidget *l, QStringList items);
// The texts in the order a sorted list box keeps them (QString's order, unit by unit).
void sortTexts(QStringList &items);

QString tag(const QObject *o);
void setTag(QObject *o, const QString &tag);

// Name and index of a control built from a table (index -1 when not in an array).
QString controlName(const QObject *o);
int controlIndex(const QObject *o);

} // namespace Forms
