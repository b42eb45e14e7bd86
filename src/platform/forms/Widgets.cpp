/*
 * Paints and drives a set of small widgets: pictures, bevelled panels, group buttons, skinned
 * buttons, a progress bar, shaded captions and a text page that shrinks wide pictures. Setters for
 * what is painted store a value and ask for a repaint, and the paint methods work everything out
 * again from those values, so no drawing state has to be kept in step. Values that would upset the
 * drawing are clamped in the setters, which lets the paint methods do without those checks. The
 * text page differs: it remembers which pictures it has shrunk while loading them, and its mouse
 * handlers use that record to open the full-size file.
 */
#include "Widgets.h"

#include "Systeme.h"
#include "WindowServices.h"

#include <QAbstractTextDocumentLayout>
#include <QDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QImage>
#include <QScrollBar>
#include <QtMath>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Forms {

namespace {

// A bevel of `width` pixels just inside r: light on the top and left when raised.
void drawBevel(QPainter &p, QRect r, int width, bool raised, const QColor &face)
{
    const QColor light = face.lighter(150);
    const QColor dark = face.darker(170);
    // Each turn draws a ring one pixel wide and then shrinks r by one. The bottom and right lines
    // run the full length and so own the shared corners. r is the function's own copy, so callers
    // shrink theirs by the bevel width themselves.
    for (int i = 0; i < width; ++i) {
        p.setPen(raised ? light : dark);
        p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
        p.setPen(raised ? dark : light);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}

// Sets the palette colour alone; it shows only on a widget that fills its background, which is why
// setBackColour also turns that on.
void fillFace(QWidget *w, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
}

} // namespace

// PictureBox ---------------------------------------------------------------------------

PictureBox::PictureBox(QWidget *parent) : QFrame(parent) {}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    // The size is taken in device-independent units: a pixmap 200 pixels wide with a ratio of 2
    // makes the box 100 wide. A null picture leaves the size as it was.
    if (m_autoSize && !picture.isNull())
        resize(picture.deviceIndependentSize().toSize());
    update();
}

void PictureBox::setMode(Mode mode)
{
    m_mode = mode;
    update();
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    // Switching on fits the box to the picture already held; switching off leaves the present
    // size.
    if (on && !m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize());
}

void PictureBox::setBackColour(const QColor &c)
{
    fillFace(this, c);
    setAutoFillBackground(true);
}

void PictureBox::paintEvent(QPaintEvent *e)
{
    if (!m_picture.isNull()) {
        QPainter p(this);
        const QRect inner = contentsRect();
        switch (m_mode) {
        case Mode::Natural:
            // The top left corner is fixed and the size is the picture's own, so a larger picture
            // runs on past the inner area.
            p.drawPixmap(inner.topLeft(), m_picture);
            break;
        case Mode::Stretch:
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(inner, m_picture);
            break;
        case Mode::Tile:
            for (const QPoint pt : tilePositions(inner.size(), m_picture.deviceIndependentSize().toSize()))
                p.drawPixmap(inner.topLeft() + pt, m_picture);
            break;
        }
    }
    // The frame is painted after the picture, so its border stays on top where a picture or a tile
    // runs over the inner area.
    QFrame::paintEvent(e);
}

void PictureBox::mousePressEvent(QMouseEvent *e)
{
    // Noted for the release, which needs a left press on this box to count as a click. Pressing
    // another button meanwhile clears it.
    m_pressed = e->button() == Qt::LeftButton;
    Q_EMIT mousePressed(e->button(), e->position().toPoint());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *e)
{
    Q_EMIT mouseReleased(e->button(), e->position().toPoint());
    // mouseReleased has already gone out, so listeners get it before clicked. Letting go outside
    // the box cancels the click.
    if (m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Q_EMIT clicked();
    m_pressed = false;
}

// The base handler is not called, so the second press of a double click emits no mousePressed and
// leaves m_pressed false. The release that follows therefore emits mouseReleased but no second
// clicked.
void PictureBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
}

// Panel3D --------------------------------------------------------------------------------

Panel3D::Panel3D(QWidget *parent) : QFrame(parent) {}

void Panel3D::setCaption(const QString &c)
{
    m_caption = c;
    update();
}
void Panel3D::setAlignment(Qt::Alignment a)
{
    m_align = a;
    update();
}
void Panel3D::setBevelOuter(Bevel b)
{
    m_outer = b;
    update();
}
void Panel3D::setBevelInner(Bevel b)
{
    m_inner = b;
    update();
}
void Panel3D::setBevelWidth(int px)
{
    // A negative width counts as none; paintEvent would otherwise push its rectangle outwards.
    m_bevelWidth = std::max(0, px);
    update();
}
void Panel3D::setBackColour(const QColor &c)
{
    m_back = c;
    update();
}
void Panel3D::setForeColour(const QColor &c)
{
    m_fore = c;
    update();
}
void Panel3D::setFloodType(Flood f)
{
    m_flood = f;
    update();
}
void Panel3D::setFloodColour(const QColor &c)
{
    m_floodColour = c;
    update();
}
void Panel3D::setFloodShowPercent(bool on)
{
    m_showPercent = on;
    update();
}
void Panel3D::setFloodPercent(int percent)
{
    // Keeps the flood within the panel, as paintEvent takes the percentage as a share of its width
    // or height.
    m_percent = std::clamp(percent, 0, 100);
    update();
}

// Works from the outside in: r shrinks past each bevel drawn, and what remains holds either the
// flood or the caption.
void Panel3D::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, m_back);
    if (m_outer != Bevel::None) {
        drawBevel(p, r, m_bevelWidth, m_outer == Bevel::Raised, m_back);
        r.adjust(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);
    }
    if (m_inner != Bevel::None) {
        // One pixel of face separates the two bevels. With a bevel width of 2 and both shown, the
        // content starts 2 + 1 + 2 = 5 pixels in.
        r.adjust(1, 1, -1, -1);
        drawBevel(p, r, m_bevelWidth, m_inner == Bevel::Raised, m_back);
        r.adjust(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);
    }
    p.setFont(font());
    if (m_flood != Flood::None) {
        QRect f = r;
        // At 25 percent of an area 200 wide the flood is 50 wide. QRect's right and bottom are the
        // last pixels inside, so the floods growing from those sides need the + 1 to keep that
        // size.
        const double k = m_percent / 100.0;
        switch (m_flood) {
        case Flood::LeftToRight: f.setWidth(int(r.width() * k)); break;
        case Flood::RightToLeft: f.setLeft(r.right() + 1 - int(r.width() * k)); break;
        case Flood::TopToBottom: f.setHeight(int(r.height() * k)); break;
        case Flood::BottomToTop: f.setTop(r.bottom() + 1 - int(r.height() * k)); break;
        case Flood::None: break;
        }
        p.fillRect(f, m_floodColour);
        if (m_showPercent) {
            const QString t = QStringLiteral("%1%").arg(m_percent);
            // The part over the flood is written in the face colour, the rest in the text colour.
            p.setPen(m_fore);
            p.drawText(r, Qt::AlignCenter, t);
            p.save();
            // The second drawing falls on exactly the same place, and the clip lets it replace
            // only the pixels over the flood, even in the middle of a digit.
            p.setClipRect(f);
            p.setPen(m_back);
            p.drawText(r, Qt::AlignCenter, t);
            p.restore();
        }
        // A flooded panel does not show its caption, with or without the percentage.
        return;
    }
    if (!m_caption.isEmpty()) {
        p.setPen(isEnabled() ? m_fore : m_back.darker(150));
        QRect area = r.adjusted(2, 0, -2, 0);
        int flags = int(m_align) | Qt::TextWordWrap;
        // A caption that the panel's own controls would cover (only scraps of it would show
        // between them) takes the band above the controls when it has room there.
        const QRect text = p.boundingRect(area, flags, m_caption);
        // Starts just below the area, so that any visible control inside it lowers the value to
        // its own top edge.
        int top = area.bottom() + 1;
        bool covered = false;
        for (const QWidget *c : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Hidden controls cover nothing and must not push the caption up.
            if (c->isHidden())
                continue;
            top = std::min(top, c->y());
            covered = covered || c->geometry().intersects(text);
        }
        // One line of text has to fit: with the area starting at 3, the highest control at 30 and
        // a font 16 high, 27 pixels are free and the band ends at 29. Without that room the
        // caption stays where it was.
        if (covered && top - area.top() >= fontMetrics().height()) {
            area.setBottom(top - 1);
            // The band is meant for a single line, so word wrap is dropped and the text is centred
            // in height; the horizontal alignment is kept.
            flags = int(m_align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
        }
        p.drawText(area, flags, m_caption);
    }
}

// Ribbon -----------------------------------------------------------------------------------

Ribbon::Ribbon(QWidget *parent) : QAbstractButton(parent) { setCheckable(true); }

void Ribbon::setColour(const QColor &c)
{
    m_colour = c;
    update();
}

void Ribbon::setPictures(const QPixmap &up, const QPixmap &down)
{
    m_up = up;
    m_down = down;
    update();
}

void Ribbon::nextCheckState()
{
    // A ribbon of a group stays down when clicked again, as an option does.
    if (m_group != 0 && isChecked())
        return;
    setChecked(!isChecked());
}

void Ribbon::checkStateSet()
{
    // A ribbon that goes up leaves the others alone. This also stops any recursion, since the
    // ribbons released by raiseGroup come through here unchecked.
    if (isChecked())
        raiseGroup();
    update();
}

void Ribbon::raiseGroup()
{
    // Group 0 means no group. Only ribbons directly under the same parent are compared, so the
    // same number under another parent is a separate group.
    if (m_group == 0 || !parentWidget())
        return;
    for (Ribbon *other : parentWidget()->findChildren<Ribbon *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != this && other->m_group == m_group && other->isChecked()) {
            // The released ribbon emits no toggled signal, so listeners hear only of the one that
            // went down. Its repaint is asked for explicitly.
            const QSignalBlocker block(other);
            other->setChecked(false);
            other->update();
        }
    }
}

void Ribbon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool down = isChecked() || isDown();
    QRect r = rect();
    const QColor face = palette().color(QPalette::Button);
    p.fillRect(r, face);
    drawBevel(p, r, 2, !down, face);
    r.adjust(3, 3, -3, -3);
    // The content moves one pixel down and right with the sunken bevel, which makes the press
    // visible.
    if (down)
        r.translate(1, 1);
    // Without a picture for the down state, the up picture serves for both.
    const QPixmap &pic = down && !m_down.isNull() ? m_down : m_up;
    if (!pic.isNull()) {
        // Fitted to the area in either direction with its proportions kept: on a 32 by 32 ribbon
        // the area is 26 by 26, and a 32 by 16 picture is drawn 26 by 13.
        const QSize s = pic.deviceIndependentSize().toSize().scaled(r.size(), Qt::KeepAspectRatio);
        p.drawPixmap(QRect(r.center() - QPoint(s.width() / 2, s.height() / 2), s), pic);
    } else {
        // With no picture at all the ribbon becomes a swatch of its colour, lighter when disabled.
        p.fillRect(r, isEnabled() ? m_colour : m_colour.lighter(140));
        p.setPen(m_colour.darker(160));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (!text().isEmpty()) {
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter, text());
    }
}

// PictureButton -----------------------------------------------------------------------------

PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setPicture(const QPixmap &p)
{
    m_picture = p;
    update();
}

void PictureButton::setSkins(const QPixmap &up, const QPixmap &over, const QPixmap &down)
{
    m_skinUp = up;
    m_skinOver = over;
    m_skinDown = down;
    update();
}

void PictureButton::setFlat(bool flat)
{
    m_flat = flat;
    update();
}
void PictureButton::setBackColour(const QColor &c)
{
    m_back = c;
    update();
}
void PictureButton::setForeColour(const QColor &c)
{
    m_fore = c;
    update();
}
void PictureButton::setHoverColour(const QColor &c)
{
    m_hoverColour = c;
    update();
}
void PictureButton::setLatched(bool on)
{
    m_latched = on;
    update();
}

QSize PictureButton::sizeHint() const
{
    // With skins, the size of the up skin is the natural size of the button, whatever its text or
    // picture.
    if (!m_skinUp.isNull())
        return m_skinUp.deviceIndependentSize().toSize();
    const QSize t = fontMetrics().size(Qt::TextShowMnemonic, text());
    // The picture counts with a gap of 6, and 20 is added across and 10 down. Text 60 by 16 beside
    // a 24 by 24 picture gives 60 + 30 + 20 = 110 by 34.
    const int pic = m_picture.isNull() ? 0 : int(m_picture.deviceIndependentSize().width()) + 6;
    return {t.width() + pic + 20, std::max(t.height(), int(m_picture.deviceIndependentSize().height())) + 10};
}

void PictureButton::enterEvent(QEnterEvent *e)
{
    // Kept by hand for paintEvent, which picks the skin, the face of a flat button and the border
    // colour by it.
    m_hover = true;
    update();
    QAbstractButton::enterEvent(e);
}

void PictureButton::leaveEvent(QEvent *e)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Held down, latched by the program or checked all look the same from here on.
    const bool pressed = isDown() || m_latched || (isCheckable() && isChecked());
    // The up skin decides whether the button is skinned at all; over and down are optional and
    // fall back on it, with pressed taking precedence over hover. The skin is stretched to the
    // button and replaces everything else, text and focus mark included.
    if (!m_skinUp.isNull()) {
        const QPixmap &skin = pressed && !m_skinDown.isNull() ? m_skinDown
                              : m_hover && !m_skinOver.isNull() ? m_skinOver
                                                                : m_skinUp;
        p.drawPixmap(rect(), skin);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards puts a line one pixel wide on the pixel centres, so antialiasing does
    // not smear it over two rows.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool enabled = isEnabled();
    // A flat button shows its face and border only while the mouse is over it or it is pressed.
    if (!m_flat || m_hover || pressed) {
        // Pressed (held down or latched), the button reads as pushed in: a darker face lit
        // from below and a shadow along its top edge.
        QColor top = pressed ? m_back.darker(135) : m_back.lighter(118);
        QColor bottom = pressed ? m_back.darker(108) : m_back.darker(118);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.setBrush(g);
        p.setPen(QPen(m_hover && enabled ? m_hoverColour : m_back.darker(pressed ? 220 : 175), m_hover && enabled ? 1.6 : 1));
        p.drawRoundedRect(frame, 3, 3);
        if (pressed) {
            p.setPen(QPen(m_back.darker(200), 1.5));
            p.drawLine(QPointF(frame.left() + 3, frame.top() + 1.5), QPointF(frame.right() - 3, frame.top() + 1.5));
        }
    }
    QRect content = rect().adjusted(4, 2, -4, -2);
    if (pressed)
        content.translate(1, 1);
    const bool hasText = !text().isEmpty();
    if (!m_picture.isNull()) {
        // Width and height are cut to the content area separately, so a picture too large in one
        // direction is squeezed in that direction. A small one is never enlarged.
        const QSize s = m_picture.deviceIndependentSize().toSize().boundedTo(content.size());
        QRect pr(QPoint(0, 0), s);
        if (hasText)
            pr.moveTopLeft(QPoint(content.left() + 2, content.center().y() - s.height() / 2));
        else
            pr.moveCenter(content.center());
        if (enabled)
            p.drawPixmap(pr, m_picture);
        else {
            p.setOpacity(0.4);
            p.drawPixmap(pr, m_picture);
            p.setOpacity(1);
        }
        // The text is centred in the space left beside the picture, not in the whole button.
        if (hasText)
            content.setLeft(pr.right() + 4);
    }
    if (hasText) {
        p.setFont(font());
        p.setPen(enabled ? m_fore : m_back.darker(150));
        p.drawText(content, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, text());
    }
    if (hasFocus() && focusPolicy() != Qt::NoFocus) {
        p.setPen(QPen(m_back.darker(220), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The dotted mark lies inside the border, so both remain visible on a focused button.
        p.drawRoundedRect(frame.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    }
}

// TextProgressBar ----------------------------------------------------------------------------

TextProgressBar::TextProgressBar(QWidget *parent) : QWidget(parent) {}

void TextProgressBar::setRange(int min, int max)
{
    m_min = min;
    // A maximum below the minimum is raised to it, which keeps the clamps valid: setRange(10, 5)
    // gives the range 10 to 10 and a value of 10.
    m_max = std::max(min, max);
    m_value = std::clamp(m_value, m_min, m_max);
    update();
}

void TextProgressBar::setValue(int v)
{
    m_value = std::clamp(v, m_min, m_max);
    update();
}

void TextProgressBar::setText(const QString &t)
{
    m_text = t;
    update();
}
void TextProgressBar::setShowPercent(bool on)
{
    m_showPercent = on;
    update();
}
void TextProgressBar::setBarColour(const QColor &c)
{
    m_bar = c;
    update();
}
void TextProgressBar::setBackColour(const QColor &c)
{
    m_back = c;
    update();
}

QString TextProgressBar::displayText() const
{
    // A text that was set takes precedence over the percentage.
    if (!m_text.isEmpty() || !m_showPercent)
        return m_text;
    const int span = m_max - m_min;
    // The product is formed in 64 bits so that a large range cannot overflow it, and the result is
    // rounded down: 37 in a range of 0 to 120 gives 3700 / 120, shown as 30. An empty range shows
    // 0 rather than dividing by zero.
    const int pct = span > 0 ? int((qint64(m_value - m_min) * 100) / span) : 0;
    return QStringLiteral("%1 %").arg(pct);
}

void TextProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_back);
    const QRect inner = r.adjusted(1, 1, -1, -1);
    const int span = m_max - m_min;
    // The same proportion in pixels: 25 of 0 to 100 on an inner width of 200 fills 50.
    const int w = span > 0 ? int(qint64(inner.width()) * (m_value - m_min) / span) : 0;
    const QRect bar(inner.topLeft(), QSize(w, inner.height()));
    QLinearGradient g(0, inner.top(), 0, inner.bottom());
    g.setColorAt(0, m_bar.lighter(140));
    g.setColorAt(0.5, m_bar);
    g.setColorAt(1, m_bar.darker(120));
    p.fillRect(bar, g);
    p.setPen(m_back.darker(160));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QString t = displayText();
    if (t.isEmpty())
        return;
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(inner, Qt::AlignCenter, t);
    // Drawn again in white on the same place but only within the bar, so the text changes colour
    // where the bar's edge crosses it.
    p.setClipRect(bar);
    p.setPen(Qt::white);
    p.drawText(inner, Qt::AlignCenter, t);
}

// GradientBar -----------------------------------------------------------------------------

GradientBar::GradientBar(QWidget *parent) : QWidget(parent) {}

void GradientBar::setCaption(const QString &c)
{
    m_caption = c;
    update();
}
void GradientBar::setStartColour(const QColor &c)
{
    m_start = c;
    update();
}
void GradientBar::setEndColour(const QColor &c)
{
    m_end = c;
    update();
}
void GradientBar::setCaptionColour(const QColor &c)
{
    m_captionColour = c;
    update();
}

namespace {

// Goes linearly from one colour at t = 0 to the other at t = 1 for each channel. Transparency is
// not carried over; the result is opaque.
QColor mix(const QColor &from, const QColor &to, double t)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t));
}

// A caption over shading: one too close in lightness to the colour under it gets a halo of the
// opposite lightness all round, else the soft shadow asked for, if any.
void drawReadableCaption(QPainter &p, const QRect &box, Qt::Alignment align, const QString &caption,
                         const QColor &colour, const QColor &under, bool shadow)
{
    // A weighted brightness from 0 for black to 1 for white, with green counting most, as the eye
    // sees it.
    const auto lightness = [](const QColor &c) { return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF(); };
    const double light = lightness(colour);
    // White text is 1.0; over a grey of 0.6 the difference is 0.4, so it gets a dark halo. Over a
    // grey of 0.3 the difference is 0.7 and it does without.
    if (std::abs(light - lightness(under)) < 0.5) {
        p.setPen(light > 0.5 ? QColor(0, 0, 0, 190) : QColor(255, 255, 255, 190));
        // The halo is the caption itself drawn in nearby positions, so it has to come before the
        // real text, which then covers the middle.
        for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1), QPoint(1, 1)})
            p.drawText(box.translated(d), align, caption);
    } else if (shadow) {
        p.setPen(QColor(0, 0, 0, 90));
        p.drawText(box.translated(1, 1), align, caption);
    }
    p.setPen(colour);
    p.drawText(box, align, caption);
}

} // namespace

void GradientBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The shading follows the longer side; a square bar counts as upright.
    const bool upright = height() >= width();
    QLinearGradient g(0, 0, upright ? 0 : width(), upright ? height() : 0);
    g.setColorAt(0, m_start);
    g.setColorAt(1, m_end);
    p.fillRect(rect(), g);
    if (m_caption.isEmpty())
        return;
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    constexpr int Margin = 10;
    QRect box = rect().adjusted(Margin, 0, -Margin, 0);
    if (upright) {
        // An upright bar's caption reads upwards from the bottom.
        p.translate(0, height());
        // With the origin moved to the bottom left corner and the axes turned, x runs up the bar
        // and y runs across it. That is why the box below takes its width from the bar's height.
        p.rotate(-90);
        box = QRect(Margin, 0, height() - 2 * Margin, width());
    }
    // The shading under the caption's middle.
    const double length = upright ? height() : width();
    const double middle = Margin + p.fontMetrics().horizontalAdvance(m_caption) / 2.0;
    // On a lying bar 300 wide, a caption 100 wide has its middle at 10 + 50 = 60, so t is 0.2. An
    // upright bar of the same length gives 0.8, because its shading starts at the top and its
    // caption at the bottom. The clamp covers captions longer than the bar.
    const double t = std::clamp(upright ? 1.0 - middle / length : middle / length, 0.0, 1.0);
    drawReadableCaption(p, box, Qt::AlignLeft | Qt::AlignVCenter, m_caption, m_captionColour, mix(m_start, m_end, t), true);
}

// GradientFrame -----------------------------------------------------------------------------

GradientFrame::GradientFrame(QWidget *parent) : QFrame(parent) {}

void GradientFrame::setCaption(const QString &c)
{
    m_caption = c;
    update();
}
void GradientFrame::setTitleHeight(int px)
{
    // A height of 0 leaves the frame without a title band.
    m_titleHeight = std::max(0, px);
    update();
}
void GradientFrame::setBackColours(const QColor &c1, const QColor &c2)
{
    m_back1 = c1;
    m_back2 = c2;
    update();
}
void GradientFrame::setTitleColours(const QColor &c1, const QColor &c2)
{
    m_title1 = c1;
    m_title2 = c2;
    update();
}
void GradientFrame::setForeColour(const QColor &c)
{
    m_fore = c;
    update();
}
void GradientFrame::setBackGradient(int mode)
{
    m_backGradient = mode;
    update();
}
void GradientFrame::setRoundAngle(int px)
{
    m_round = std::max(0, px);
    update();
}
void GradientFrame::setTextPosition(int pos)
{
    m_textPosition = pos;
    update();
}

void GradientFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(all, m_round, m_round);
    // The clip gives both fills their rounded corners, since they are drawn as plain rectangles.
    p.setClipPath(outline);
    const bool across = m_backGradient == 2;
    // Mode 2 shades from left to right; any other value shades downwards, starting below the title
    // band so that the first colour is not hidden behind it.
    QLinearGradient body(0, m_titleHeight, across ? width() : 0, across ? m_titleHeight : height());
    body.setColorAt(0, m_back1);
    body.setColorAt(1, m_back2);
    p.fillRect(rect(), body);
    const QRect band(0, 0, width(), m_titleHeight);
    QLinearGradient title(0, 0, 0, m_titleHeight);
    title.setColorAt(0, m_title1);
    title.setColorAt(1, m_title2);
    p.fillRect(band, title);
    // The clip ends before the border is drawn; otherwise the outer half of the line would be cut
    // away.
    p.setClipping(false);
    p.setPen(QPen(m_title2.darker(130), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    if (!m_caption.isEmpty()) {
        p.setFont(font());
        // Position 1 centres the caption and any other value puts it on the left.
        const Qt::Alignment a = (m_textPosition == 1 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
        // The title's shading runs down the band: its middle is under the caption.
        drawReadableCaption(p, band.adjusted(8, 0, -8, 0), a, m_caption, m_fore, mix(m_title1, m_title2, 0.5),
                            false);
    }
}

// Replaces pictures wider than the page by reduced copies as the document loads them, and notes
// their addresses for reducedPictureAt. Other resources, pictures that fit and data that cannot be
// decoded are returned just as the base class gave them.
QVariant TextPage::loadResource(int type, const QUrl &name)
{
    const QVariant brut = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::ImageResource)
        return brut;
    // The base class may hand over encoded bytes or a ready picture; each form is turned into an
    // image so that its width can be measured.
    QImage image;
    if (brut.typeId() == QMetaType::QByteArray)
        image = QImage::fromData(brut.toByteArray());
    else if (brut.typeId() == QMetaType::QImage)
        image = brut.value<QImage>();
    else if (brut.typeId() == QMetaType::QPixmap)
        image = brut.value<QPixmap>().toImage();
    // The page's width less its margins and the room of a vertical scroll bar.
    const int largeur = width() - 2 * frameWidth() - 2 * qCeil(document()->documentMargin())
                        - verticalScrollBar()->sizeHint().width() - 2;
    // A page 800 wide with a frame of 1, a margin of 4 and a scroll bar of 16 leaves 800 - 2 - 8 -
    // 16 - 2 = 772, so a picture of 1000 by 500 is shown at 772 by 386.
    if (image.isNull() || largeur <= 0 || image.width() <= largeur)
        return brut;
    // Stored as a full address, resolved against the page in the same way as in reducedPictureAt;
    // the two must agree or the picture would not be recognised under the mouse.
    m_reduced.insert(source().resolved(name));
    return image.scaledToWidth(largeur, Qt::SmoothTransformation);
}

QUrl TextPage::reducedPictureAt(const QPoint &pos) const
{
    // Mouse positions refer to the visible part, while the layout counts from the top of the
    // document, so the scrolled distance is added.
    const QPointF dansDocument(pos.x() + horizontalScrollBar()->value(), pos.y() + verticalScrollBar()->value());
    const QString nom = document()->documentLayout()->imageAt(dansDocument);
    if (nom.isEmpty())
        return {};
    const QUrl adresse = source().resolved(QUrl(nom));
    // Pictures shown at their own size give an empty address, so they get neither the hand cursor
    // nor the window.
    return m_reduced.contains(adresse) ? adresse : QUrl();
}

void TextPage::mouseMoveEvent(QMouseEvent *e)
{
    // The base class goes first because it sets a cursor of its own, which would otherwise replace
    // the hand. With a button held, as when selecting text, the cursor is left alone.
    QTextBrowser::mouseMoveEvent(e);
    if (e->buttons() == Qt::NoButton && !reducedPictureAt(e->position().toPoint()).isEmpty())
        viewport()->setCursor(Qt::PointingHandCursor);
}

void TextPage::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_pressed = reducedPictureAt(e->position().toPoint());
    QTextBrowser::mousePressEvent(e);
}

void TextPage::mouseReleaseEvent(QMouseEvent *e)
{
    // Taken and cleared in one step, so a press serves for one release at most.
    const QUrl appuyee = e->button() == Qt::LeftButton ? std::exchange(m_pressed, QUrl()) : QUrl();
    QTextBrowser::mouseReleaseEvent(e);
    // Looked up after the base class has handled the release, which finishes a selection and may
    // follow a link. The press and the release must meet the same picture, and a drag that
    // selected text does not count.
    const QUrl adresse = appuyee.isEmpty() ? QUrl() : reducedPictureAt(e->position().toPoint());
    if (adresse != appuyee || adresse.isEmpty() || !adresse.isLocalFile() || textCursor().hasSelection())
        return;
    // Read from the file again, as the document holds only the reduced copy.
    const QPixmap image(adresse.toLocalFile());
    if (image.isNull())
        return;
    // The dialog lives on the stack and the widgets placed in it are its children, so everything
    // is freed when the method returns.
    QDialog fenetre(window());
    fenetre.setObjectName(QStringLiteral("ImageEntiere"));
    fenetre.setWindowTitle(QStringLiteral("Image en taille réelle"));
    auto *zone = new QScrollArea(&fenetre);
    auto *etiquette = new QLabel;
    etiquette->setPixmap(image);
    zone->setWidget(etiquette);
    zone->setAlignment(Qt::AlignCenter);
    auto *disposition = new QVBoxLayout(&fenetre);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(zone);
    // At most nine tenths of the usable screen: on 1920 by 1040 the limit is 1728 by 936, so a
    // picture of 3000 by 800 opens at 1728 by 800 plus the border, and the scroll area reaches the
    // rest.
    const QSize ecran = screen() ? screen()->availableSize() * 0.9 : image.size();
    // The label must take the picture's size before that size is read for the window.
    etiquette->adjustSize();
    const int bord = 2 * zone->frameWidth();
    fenetre.resize(etiquette->size().boundedTo(ecran) + QSize(bord, bord));
    fenetre.exec();
}

void TextPage::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    const QString schema = name.scheme();
    // Only local pages, resources built into the program and addresses without a scheme are shown
    // here. Anything else goes to Systeme::OuvreUrl in encoded form, and the current page stays in
    // place.
    if (schema.isEmpty() || schema == QLatin1String("file") || schema == QLatin1String("qrc")) {
        QTextBrowser::doSetSource(name, type);
        return;
    }
    Systeme::OuvreUrl(name.toString(QUrl::FullyEncoded));
}

} // namespace Forms
