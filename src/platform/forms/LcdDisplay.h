#pragma once

#include <QColor>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace Forms {

// A dot-matrix LCD text display: rows of character cells, each 5 dots wide and 7 (or 8)
// high, lit dots drawn in the lit colour over the unlit dots of every cell. A row can run a
// ticker: its text scrolls one column per step, wrapping around, for a number of passes.
class LcdDisplay : public QWidget
{
    Q_OBJECT
public:
    enum class DisplayType { Dots5x7, Dots5x8 };
    enum class TextAlign { Left, Center, Right };
    enum class Direction { RightToLeft, LeftToRight };

    explicit LcdDisplay(QWidget *parent = nullptr);

    DisplayType displayType() const { return m_type; }
    void setDisplayType(DisplayType t);
    int columns() const { return m_columns; }
    void setColumns(int columns);
    int rows() const { return m_rows; }
    void setRows(int rows);
    // Dot pitch in pixels; 0 fits the matrix into the widget. With a pitch set and auto-size
    // on, the widget takes the size of its matrix (the width then follows the columns).
    int dotSize() const { return m_dotSize; }
    void setDotSize(int pixels);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool backlight() const { return m_backlight; }
    void setBacklight(bool on);
    QColor litColour() const { return m_lit; }
    void setLitColour(const QColor &c);
    QColor unlitColour() const { return m_unlit; }
    void setUnlitColour(const QColor &c);
    QColor backColour() const { return m_back; }
    void setBackColour(const QColor &c);

    // Row numbers start at 1, as the control's do. A text longer than the row gives the display
    // the columns it needs (all its digits show): its dots get smaller in the same size, or the
    // display grows with a pitch set and auto-size on.
    void setText(int row, const QString &text, TextAlign align = TextAlign::Left);
    QString text(int row = 1) const;
    void clear();

    // Scrolls `text` on `row` every stepMs milliseconds; passes -1 means without end.
    void startTicker(int row, const QString &text, int stepMs, int passes = -1,
                     Direction direction = Direction::RightToLeft);
    void stopTicker();
    bool tickerRunning() const { return m_tickerTimer.isActive(); }
    // One step of the ticker, as its timer does it.
    void stepTicker();

    // What a row shows now: the characters of its cells.
    QString visibleText(int row = 1) const;
    // The lit state of one dot (row and column of the whole matrix, from 0), for checks.
    bool dotLit(int dotRow, int dotColumn) const;
    QSize matrixSize() const; // dots across and down, margins included
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int cellHeight() const { return m_type == DisplayType::Dots5x8 ? 8 : 7; }
    int devicePitch() const;
    void fitSize();
    QString rowCells(int row) const;

    DisplayType m_type = DisplayType::Dots5x7;
    int m_columns = 16;
    int m_rows = 1;
    int m_dotSize = 0;
    bool m_autoSize = false;
    bool m_backlight = true;
    QColor m_lit{0, 255, 0};
    QColor m_unlit{0, 128, 0};
    QColor m_back{Qt::black};
    QStringList m_text;

    QTimer m_tickerTimer;
    int m_tickerRow = 0;
    QString m_tickerText;
    int m_tickerOffset = 0;
    int m_tickerPasses = -1;
    Direction m_tickerDirection = Direction::RightToLeft;
};

// Rows of the 5 x 7 glyph of a character, bit 4 the leftmost dot; characters without a
// glyph of their own show their unaccented letter, else a question mark.
const quint8 *lcdGlyph(QChar c);

} // namespace Forms
