#pragma once
#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>

namespace tav {

// Runs a button's action to its end as a click would, also when the button is hidden;
// a disabled button does nothing.
void push(QAbstractButton* button);

// A control's own "Visible" flag, whether or not its window is shown.
inline bool isVisibleFlag(const QWidget* w) { return w && !w->isHidden(); }

// Push button that never becomes a default by itself: only the window's own default
// and cancel buttons answer Return and Escape.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);
};

class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
};

// Pop-up menu addressed by item index, as the windows read it.
class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    int listIndex() const { return currentIndex(); }
    void setListIndex(int i) { setCurrentIndex(i); }
};

// Static text: plain text, drawn with a controlled line pitch and wrapped to the box's
// width (unless single-line). The first baseline lies the font's own ascender below the
// top of the box (fontAscender). Widths are measured in whole pixels: a line less than one
// pixel wider than its box does not wrap. Where a text ends: a line is drawn only while its
// baseline lies inside the box (the first line always is); a line, or a word, wider than
// the box grows sideways by the alignment. Spaces are kept and measured, also at the end
// of a line; only a wrap drops the spaces it breaks at. A monospaced font is set on
// whole-pixel cells (Courier 12: 7 px), counted from the right edge for right-aligned
// text, so columns of digits line up.
class StaticText : public QWidget {
    Q_OBJECT
public:
    explicit StaticText(QWidget* parent = nullptr);
    QString text() const { return text_; }
    void setText(const QString& text);
    QColor textColor() const { return color_; }
    void setTextColor(const QColor& c);
    void setAlignment(Qt::Alignment a);
    Qt::Alignment alignment() const { return align_; }
    void setFill(const QColor& c);  // an opaque background; invalid colour = transparent
    QColor fill() const { return fill_; }
    void setBox(const QRect& box);  // the laid-out place; the widget may grow beyond it
    // The laid-out place. The widget reaches a few pixels above it (for glyphs that stand
    // above the ascender), below it (descenders) and sideways (lines wider than the box).
    QRect box() const;
    void setLinePitch(int px);      // 0 = the font's pixel size + 1
    void setSingleLine(bool on);    // never wraps; line breaks still start a new line
    // The width of a character cell for a monospaced font; 0 for a proportional one.
    int cellWidth() const;
    // Text lines after wrapping, drawn or not; for layout tests.
    QStringList wrappedLines() const;
    // The lines drawn: those of wrappedLines() whose baseline lies inside the box.
    QStringList shownLines() const;
    // Pixels from the top of the box to the first baseline: the font's own ascender.
    int firstBaseline() const;
    bool event(QEvent* e) override;
protected:
    void paintEvent(QPaintEvent*) override;
private:
    void fitToText();
    QStringList wrap() const;  // wrappedLines() worked out afresh
    int lineWidth(const QString& line) const;
    qsizetype shownLineCount(qsizetype wrapped) const;
    int topRoom() const;
    QString text_;
    QColor color_{Qt::black};
    QColor fill_;
    Qt::Alignment align_ = Qt::AlignLeft;
    QRect box_;
    int pitch_ = 0;
    bool singleLine_ = false;
    int pitch() const;
    // The last wrapping and what it was made from: layout and every paint ask for it.
    struct Wrapping {
        QString text;
        QFont font;
        int width = -1;
        bool singleLine = false;
        QStringList lines;
    };
    mutable Wrapping wrapping_;
};

// A separator: an etched rule across the middle of its box, a dark line over a light
// one (only the dark line in a box one pixel thick), so it parts light bands clearly.
class Separator : public QFrame {
    Q_OBJECT
public:
    explicit Separator(QWidget* parent = nullptr);
protected:
    void paintEvent(QPaintEvent*) override;
};

// Text field whose allowed characters are a rule; typing, pasting and dropping text
// that breaks the rule are all refused. keyDown may swallow a key (return true); it sees
// Tab and Shift+Tab too, before they move the focus, so a swallowed Tab keeps the focus.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);
    void setCharRule(std::function<bool(QChar)> allowed);
    std::function<bool(QKeyEvent*)> keyDown;
    // Runs whenever the field receives the keyboard focus, also when code gives it: at once
    // in the active window, otherwise when its window becomes active.
    std::function<void()> gotFocus;
protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
};

// Drawing area with an optional backdrop picture and a paint handler.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);
    void setBackdrop(const QPixmap& p) { backdrop_ = p; update(); }
    void clearBackdrop() { backdrop_ = QPixmap(); update(); }
    const QPixmap& backdrop() const { return backdrop_; }
    std::function<void(QPainter&)> paint;
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QPixmap backdrop_;
};

// Shows one picture from the catalogue, centred; nullptr shows nothing.
class ImageWell : public QWidget {
    Q_OBJECT
public:
    explicit ImageWell(QWidget* parent = nullptr);
    void setPicture(const QPixmap* picture);
    const QPixmap* picture() const { return picture_; }
protected:
    void paintEvent(QPaintEvent*) override;
private:
    const QPixmap* picture_ = nullptr;
};

// Rectangle or line shape: border colour, optional fill, pen width.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum Form { Rectangle, Line };
    Shape(Form form, QWidget* parent = nullptr);
    // A line's end points in its parent's coordinates; the widget grows to hold the line
    // and its pen (a line of no length along one axis still draws one pixel across).
    void setLine(QPoint from, QPoint to);
    QLine line() const { return line_; }
    Form form() const { return form_; }
    int penWidth() const { return pen_; }
    void setBorderColor(const QColor& c) { border_ = c; update(); }
    // A rectangle's bottom and right border, where it differs from the top and left.
    void setLowerBorderColor(const QColor& c) { lowerBorder_ = c; update(); }
    void setFillColor(const QColor& c) { fill_ = c; update(); }
    void setPenWidth(int w) { pen_ = w; update(); }
protected:
    void paintEvent(QPaintEvent*) override;
private:
    Form form_;
    QColor border_{Qt::black};
    QColor lowerBorder_;
    QColor fill_;
    int pen_ = 1;
    QLine line_;
};

} // namespace tav
