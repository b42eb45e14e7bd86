/*
 * Keeps one number, m_code, as the choice, and derives the marks, the bold label and the light
 * band from it. Mouse clicks reach the group through an event filter on each item's picture and
 * label, arrow keys through keyPressEvent(); both end in choose(), which stores the code,
 * refreshes the items and emits `chosen`. showChoice() sets the looks and layoutItems() the
 * places, and paintEvent() draws the band from the geometry and fonts those two have set.
 */
#include "ChoiceGroup.h"

#include "Widgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QSvgRenderer>

#include <algorithm>

namespace Forms {

namespace {

constexpr int RowHeight = 18;
constexpr int Margin = 7;   // from the frame's sides to the pictures
constexpr int MarkSize = 12;
constexpr int Gap = 5;      // between a picture and its label

QPixmap fromSvg(const char *svg)
{
    QPixmap pm(MarkSize, MarkSize);
    pm.fill(Qt::transparent);
    QSvgRenderer renderer{QByteArray(svg)};
    QPainter p(&pm);
    renderer.render(&p);
    return pm;
}

} // namespace

QPixmap ChoiceGroup::mark(bool chosen)
{
    static const char Lit[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12" viewBox="0 0 12 12">
<defs><radialGradient id="g" cx="0.35" cy="0.3" r="0.75">
<stop offset="0" stop-color="#b8f5a0"/><stop offset="0.55" stop-color="#34a83a"/><stop offset="1" stop-color="#136b1f"/></radialGradient></defs>
<circle cx="6" cy="6" r="5.5" fill="url(#g)" stroke="#0b4514" stroke-width="1"/>
<path d="M3.2 6.2 L5.2 8.2 L8.9 3.9" fill="none" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/>
</svg>)svg";
    static const char Unlit[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12" viewBox="0 0 12 12">
<circle cx="6" cy="6" r="5" fill="#f4f6f8" stroke="#7d8794" stroke-width="1"/>
</svg>)svg";
    return fromSvg(chosen ? Lit : Unlit);
}

ChoiceGroup::ChoiceGroup(const QString &caption, QWidget *parent) : QGroupBox(caption, parent)
{
    // The group itself takes the focus, by Tab or click, since the arrow keys are handled here and
    // not in the items.
    setFocusPolicy(Qt::StrongFocus);
}

// The names are kept as well as applied, because setItems() makes new widgets and calls this again
// to name them.
void ChoiceGroup::setPartNames(const QString &pictureName, const QString &labelName)
{
    m_pictureName = pictureName;
    m_labelName = labelName;
    for (int i = 0; i < count(); ++i) {
        m_items[i].picture->setObjectName(QStringLiteral("%1_%2").arg(m_pictureName).arg(i));
        m_items[i].label->setObjectName(QStringLiteral("%1_%2").arg(m_labelName).arg(i));
    }
}

void ChoiceGroup::setItems(const QStringList &captions)
{
    // The old widgets are deleted at once, so pointers got earlier from picture() or label() are
    // no longer valid after this call.
    for (const Item &it : m_items) {
        delete it.picture;
        delete it.label;
    }
    m_items.clear();
    for (int i = 0; i < captions.size(); ++i) {
        auto *p = new PictureBox(this);
        auto *l = new QLabel(captions[i], this);
        // Plain text, so that a caption containing something like markup is shown as written.
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        p->installEventFilter(this);
        l->installEventFilter(this);
        p->setCursor(Qt::PointingHandCursor);
        l->setCursor(Qt::PointingHandCursor);
        m_items.push_back({p, l, true});
        // Qt leaves a child hidden when it is added to a parent already on screen, hence the
        // explicit show().
        p->show();
        l->show();
    }
    setPartNames(m_pictureName, m_labelName);
    showChoice();
    layoutItems();
}

QStringList ChoiceGroup::items() const
{
    QStringList r;
    for (const Item &it : m_items)
        r << it.label->text();
    return r;
}

// Takes any number, unchecked, and does not ask whether the item is enabled. The signal goes out
// even when k was already the choice, and after the code is stored, so a slot reading code() gets
// the new one.
void ChoiceGroup::choose(int k)
{
    m_code = k;
    showChoice();
    Q_EMIT chosen(k);
}

// An index outside the list is ignored. Disabling the chosen item leaves it chosen.
void ChoiceGroup::setItemEnabled(int i, bool on)
{
    if (i < 0 || i >= count())
        return;
    m_items[i].enabled = on;
    m_items[i].picture->setEnabled(on);
    m_items[i].label->setEnabled(on);
    showChoice();
}

bool ChoiceGroup::isItemEnabled(int i) const { return i >= 0 && i < count() && m_items[i].enabled; }

PictureBox *ChoiceGroup::picture(int i) const { return i >= 0 && i < count() ? m_items[i].picture : nullptr; }

QLabel *ChoiceGroup::label(int i) const { return i >= 0 && i < count() ? m_items[i].label : nullptr; }

int ChoiceGroup::top() const { return fontMetrics().height() + 6; }

// The reverse of the row count in layoutItems(): 4 items need top() + 72 + 5, and there (77 - 5) /
// 18 gives 4 rows again. Change the two together.
int ChoiceGroup::heightFor(int items) const { return top() + items * RowHeight + Margin - 2; }

void ChoiceGroup::showChoice()
{
    const QPixmap lit = mark(true), unlit = mark(false);
    for (int i = 0; i < count(); ++i) {
        const bool chosen = i == m_code;
        QPixmap shown = chosen ? lit : unlit;
        if (!m_items[i].enabled) {
            // Greyed: the mark at a third of its strength.
            QPixmap faded(shown.size());
            faded.fill(Qt::transparent);
            QPainter p(&faded);
            p.setOpacity(0.35);
            p.drawPixmap(0, 0, shown);
            // Painting must be finished before the pixmap is handed on.
            p.end();
            shown = faded;
        }
        m_items[i].picture->setPicture(shown);
        QFont f = font();
        // The label's font is built from the group's each time, so bold goes away again when the
        // choice moves and a new group font is taken up.
        f.setBold(chosen);
        m_items[i].label->setFont(f);
    }
    update();
}

void ChoiceGroup::layoutItems()
{
    if (m_items.empty())
        return;
    // Whole rows that fit under the caption, at least one, so that a very low group does not
    // divide by zero below.
    const int rows = std::max(1, (height() - top() - Margin + 2) / RowHeight);
    // Rounded up: 7 items in 3 rows take 3 columns, the last holding one item.
    const int columns = (count() + rows - 1) / rows;
    // Each column's width includes the gap after it; the added Gap makes up for the last column,
    // which needs none.
    const int columnWidth = (width() - 2 * Margin + Gap) / columns;
    for (int i = 0; i < count(); ++i) {
        const int x = Margin + (i / rows) * columnWidth, y = top() + (i % rows) * RowHeight;
        m_items[i].picture->setGeometry(x, y + (RowHeight - MarkSize) / 2, MarkSize, MarkSize);
        const int left = x + MarkSize + Gap;
        m_items[i].label->setGeometry(left, y, x + columnWidth - Gap - left, RowHeight);
    }
    update();
}

// The band hugs the caption's text rather than the whole label, but never goes past the label's
// end. `i` must be a valid index. The chosen label is already bold, so its font gives the right
// width.
QRect ChoiceGroup::band(int i) const
{
    const QRect p = m_items[i].picture->geometry(), l = m_items[i].label->geometry();
    QFontMetrics bold(m_items[i].label->font());
    const int right = std::min(l.right(), l.left() + bold.horizontalAdvance(m_items[i].label->text()) + 2);
    return QRect(QPoint(p.left() - 3, l.top() + 1), QPoint(right + 3, l.bottom() - 1));
}

// A click is a left press and a release on the same widget, with the pointer still inside it;
// dragging off before letting go cancels it. Presses and releases on items are consumed here. The
// second press of a double click arrives as another event type, so a double click chooses only
// once.
bool ChoiceGroup::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease)
        return QGroupBox::eventFilter(watched, e);
    const auto *me = static_cast<QMouseEvent *>(e);
    for (int i = 0; i < count(); ++i) {
        if (watched != m_items[i].picture && watched != m_items[i].label)
            continue;
        if (e->type() == QEvent::MouseButtonPress) {
            m_pressed = me->button() == Qt::LeftButton ? watched : nullptr;
        } else if (m_pressed == watched && me->button() == Qt::LeftButton
                   && static_cast<QWidget *>(watched)->rect().contains(me->position().toPoint())) {
            m_pressed = nullptr;
            if (m_items[i].enabled) {
                if (focusPolicy() != Qt::NoFocus)
                    setFocus(Qt::MouseFocusReason);
                choose(i);
            }
        }
        return true;
    }
    return QGroupBox::eventFilter(watched, e);
}

void ChoiceGroup::resizeEvent(QResizeEvent *e)
{
    QGroupBox::resizeEvent(e);
    layoutItems();
}

void ChoiceGroup::changeEvent(QEvent *e)
{
    // top() depends on the font's height, so the places are worked out again along with the looks.
    // The fonts set meanwhile are the labels' own, so this does not call itself.
    QGroupBox::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        showChoice();
        layoutItems();
    }
}

void ChoiceGroup::paintEvent(QPaintEvent *e)
{
    // The frame first, then the band; child widgets are painted after their parent, so the marks
    // and labels stay on top of it.
    QGroupBox::paintEvent(e);
    if (m_code < 0 || m_code >= count())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = band(m_code);
    p.setPen(QColor(255, 255, 255, 200));
    p.setBrush(QColor(255, 255, 255, isEnabled() ? 150 : 70));
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    if (hasFocus()) {
        QStyleOptionFocusRect o;
        o.initFrom(this);
        o.rect = r;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
    }
}

void ChoiceGroup::keyPressEvent(QKeyEvent *e)
{
    int step = 0;
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    default: QGroupBox::keyPressEvent(e); return;
    }
    // Skips disabled items and stops at either end without wrapping: with item 2 of 0 to 3
    // disabled, Down from 1 goes to 3. With no choice yet (-1), Down takes the first enabled item
    // and Up does nothing.
    for (int i = m_code + step; i >= 0 && i < count(); i += step)
        if (m_items[i].enabled) {
            choose(i);
            break;
        }
    // Accepted even when the choice could not move, so that the arrow key does not go on to the
    // parent widget.
    e->accept();
}

void ChoiceGroup::focusInEvent(QFocusEvent *e)
{
    QGroupBox::focusInEvent(e);
    // The focus rectangle is drawn in paintEvent(), so gaining or losing the focus needs a
    // repaint.
    update();
}

void ChoiceGroup::focusOutEvent(QFocusEvent *e)
{
    QGroupBox::focusOutEvent(e);
    update();
}

} // namespace Forms
