#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QSet>
#include <QTextBrowser>
#include <QWidget>

// Small painted widgets for the controls the windows are designed with that Qt has no
// counterpart of. Each offers the few properties the windows set.
namespace Forms {

// A picture control that can hold other controls: the picture at its natural size from the
// top-left corner, stretched to the control, or tiled over it. It tells mouse presses,
// clicks and double-clicks, which the windows use on pictures as on buttons.
class PictureBox : public QFrame
{
    Q_OBJECT
public:
    enum class Mode { Natural, Stretch, Tile };
    explicit PictureBox(QWidget *parent = nullptr);

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);
    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    // The control takes the picture's size whenever the picture changes.
    void setAutoSize(bool on);
    void setBackColour(const QColor &c);

Q_SIGNALS:
    void clicked();
    void doubleClicked();
    void mousePressed(Qt::MouseButton button, QPoint pos);
    void mouseReleased(Qt::MouseButton button, QPoint pos);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    QPixmap m_picture;
    Mode m_mode = Mode::Natural;
    bool m_autoSize = false;
    bool m_pressed = false;
};

// A bevelled panel with a caption, usable as a percentage gauge: the flood fills part of
// the inner face in the flood colour and may show the percentage.
class Panel3D : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    enum class Bevel { None, Raised, Inset };
    enum class Flood { None, LeftToRight, RightToLeft, TopToBottom, BottomToTop };
    explicit Panel3D(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &c);
    void setAlignment(Qt::Alignment a);
    void setBevelOuter(Bevel b);
    void setBevelInner(Bevel b);
    void setBevelWidth(int px);
    void setBackColour(const QColor &c);
    void setForeColour(const QColor &c);
    void setFloodType(Flood f);
    void setFloodColour(const QColor &c);
    void setFloodShowPercent(bool on);
    int floodPercent() const { return m_percent; }
    void setFloodPercent(int percent); // kept within 0..100

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_caption;
    Qt::Alignment m_align = Qt::AlignCenter;
    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;
    int m_bevelWidth = 1;
    QColor m_back{207, 207, 207};
    QColor m_fore{Qt::black};
    Flood m_flood = Flood::None;
    QColor m_floodColour{0, 0, 192};
    bool m_showPercent = true;
    int m_percent = 0;
};

// A two-state ribbon button: up or down, showing a colour swatch or a picture. Ribbons of
// the same group number under one container behave as options: pressing one raises the
// others. Group 0 toggles alone.
class Ribbon : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setText)
public:
    explicit Ribbon(QWidget *parent = nullptr);
    bool value() const { return isChecked(); }
    void setValue(bool down) { setChecked(down); }
    int groupNumber() const { return m_group; }
    void setGroupNumber(int g) { m_group = g; }
    QColor colour() const { return m_colour; }
    void setColour(const QColor &c);
    void setPictures(const QPixmap &up, const QPixmap &down);
    QSize sizeHint() const override { return {22, 22}; }

protected:
    void paintEvent(QPaintEvent *) override;
    void nextCheckState() override;
    void checkStateSet() override;

private:
    void raiseGroup();
    int m_group = 0;
    QColor m_colour{207, 207, 207};
    QPixmap m_up, m_down;
};

// The owner-drawn button of every window: flat or raised, caption and picture, its own
// colours, a hover and a pressed look; or three skin pictures (up, over, down) drawn as they
// are. `latched` draws it pressed while set, as the skinned buttons' Value 0 does.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setText)
public:
    explicit PictureButton(QWidget *parent = nullptr);
    void setPicture(const QPixmap &p);
    QPixmap picture() const { return m_picture; }
    void setSkins(const QPixmap &up, const QPixmap &over, const QPixmap &down);
    void setFlat(bool flat);
    void setBackColour(const QColor &c);
    void setForeColour(const QColor &c);
    void setHoverColour(const QColor &c);
    void setLatched(bool on);
    bool isLatched() const { return m_latched; }
    bool isHovered() const { return m_hover; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    QPixmap m_picture, m_skinUp, m_skinOver, m_skinDown;
    bool m_flat = false;
    bool m_hover = false;
    bool m_latched = false;
    QColor m_back{226, 228, 233};
    QColor m_fore{Qt::black};
    QColor m_hoverColour{255, 196, 87};
};

// A progress bar that writes its text across the bar: the given text, or the percentage.
class TextProgressBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setText)
public:
    explicit TextProgressBar(QWidget *parent = nullptr);
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    int value() const { return m_value; }
    void setRange(int min, int max);
    void setValue(int v); // kept within the range
    QString text() const { return m_text; }
    void setText(const QString &t);
    // Percentage shown when no text is set.
    void setShowPercent(bool on);
    void setBarColour(const QColor &c);
    void setBackColour(const QColor &c);
    // The text as it is drawn.
    QString displayText() const;
    QSize sizeHint() const override { return {160, 20}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_min = 0, m_max = 100, m_value = 0;
    QString m_text;
    bool m_showPercent = true;
    QColor m_bar{49, 106, 197};
    QColor m_back{Qt::white};
};

// A caption bar shaded from a start to an end colour, its caption written along it from
// bottom to top when the bar is upright.
class GradientBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit GradientBar(QWidget *parent = nullptr);
    QString caption() const { return m_caption; }
    void setCaption(const QString &c);
    QColor startColour() const { return m_start; }
    void setStartColour(const QColor &c);
    QColor endColour() const { return m_end; }
    void setEndColour(const QColor &c);
    void setCaptionColour(const QColor &c);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_caption;
    QColor m_start{75, 112, 167};
    QColor m_end{255, 192, 192};
    QColor m_captionColour{Qt::white};
};

// A frame with a title band and a body, both shaded between two colours, with rounded
// corners; a container for the rows it holds.
class GradientFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit GradientFrame(QWidget *parent = nullptr);
    QString caption() const { return m_caption; }
    void setCaption(const QString &c);
    int titleHeight() const { return m_titleHeight; } // pixels
    void setTitleHeight(int px);
    void setBackColours(const QColor &c1, const QColor &c2);
    void setTitleColours(const QColor &c1, const QColor &c2);
    void setForeColour(const QColor &c);
    // 1: shaded from top to bottom, 2: from left to right.
    void setBackGradient(int mode);
    void setRoundAngle(int px);
    // 0: caption at the left of the band, 1: centred.
    void setTextPosition(int pos);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_caption;
    int m_titleHeight = 24;
    QColor m_back1{Qt::white}, m_back2{200, 214, 236};
    QColor m_title1{80, 110, 160}, m_title2{30, 56, 100};
    QColor m_fore{Qt::white};
    int m_backGradient = 1;
    int m_round = 5;
    int m_textPosition = 0;
};

// A page of HTML text (help pages, notices): its links to local pages and anchors are
// followed in place, those of any other scheme (web, mail) go to the desktop's programs,
// which say so in French when none takes them. A picture wider than the page is shown at the
// page's width, so that the page never scrolls sideways; a click on it shows it whole in a
// window of its own.
class TextPage : public QTextBrowser
{
public:
    explicit TextPage(QWidget *parent = nullptr) : QTextBrowser(parent) {}
    QVariant loadResource(int type, const QUrl &name) override;
    // The address of the picture shown at the page's width under `pos` (viewport coordinates),
    // empty when there is none.
    QUrl reducedPictureAt(const QPoint &pos) const;

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QSet<QUrl> m_reduced;
    // The picture the left button went down on: only a whole click on it shows it, not the
    // release of a click on a link that landed on the new page's picture.
    QUrl m_pressed;
};

} // namespace Forms
