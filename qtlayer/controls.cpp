/*
 * Implements the custom controls. Static text runs from its text through wrappedLines, a wrapping
 * cached by text, font, width and single-line mode, to shownLines, which keeps the lines whose
 * baseline lies inside the box. fitToText then grows the widget past its box to hold those lines,
 * and paintEvent draws the same lines. Every setter that changes the layout, and every font
 * change, calls fitToText again. TextField passes keys to keyDown before Qt handles them, Tab
 * included. The other classes only paint.
 */
#include "controls.h"
#include "fonts.h"
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>
#include <QValidator>

namespace tav {

void push(QAbstractButton* button)
{
    if (button && button->isEnabled())
        button->click();
}

Button::Button(QWidget* parent) : QPushButton(parent)
{
    // With autoDefault on, a focused push button in a dialog would become the default and answer
    // Return.
    setAutoDefault(false);
    setDefault(false);
}

StaticText::StaticText(QWidget* parent) : QWidget(parent)
{
    // Unlike Separator and Shape, a static text keeps receiving mouse events.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void StaticText::setText(const QString& text)
{
    // Unchanged text skips both the re-layout and the repaint.
    if (text == text_)
        return;
    text_ = text;
    fitToText();
    update();
}

void StaticText::setTextColor(const QColor& c) { color_ = c; update(); }
void StaticText::setAlignment(Qt::Alignment a) { align_ = a; fitToText(); update(); }
void StaticText::setFill(const QColor& c) { fill_ = c; update(); }
// No explicit repaint is needed here, since the geometry change causes one; fitToText may replace
// this geometry right away.
void StaticText::setBox(const QRect& box)
{
    box_ = box;
    setGeometry(box);
    fitToText();
}

// Before any box is set, the box is zero pixels high at the widget's position, so only the first
// line is shown.
QRect StaticText::box() const { return box_.isNull() ? QRect(pos(), QSize(width(), 0)) : box_; }
void StaticText::setLinePitch(int px) { pitch_ = px; fitToText(); update(); }
void StaticText::setSingleLine(bool on) { singleLine_ = on; fitToText(); update(); }
// For example, a 12 px font with no pitch set gives linePitch 13.
int StaticText::pitch() const { return pitch_ > 0 ? pitch_ : linePitch(font()); }

int StaticText::cellWidth() const
{
    // A proportional font returns 0, and callers take 0 to mean that text is measured with real
    // advances.
    if (!QFontInfo(font()).fixedPitch())
        return 0;
    return qRound(QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0')));
}

int StaticText::lineWidth(const QString& line) const
{
    const int cell = cellWidth();
    // For example, with 7 px cells "12.50" is 35 px wide, whatever the glyphs' own advances are.
    return cell > 0 ? cell * int(line.size()) : QFontMetrics(font()).horizontalAdvance(line);
}

bool StaticText::event(QEvent* e)
{
    // The font set by addControl arrives here, so the lines are fitted again in the new font.
    if (e->type() == QEvent::FontChange)
        fitToText();
    return QWidget::event(e);
}

QStringList StaticText::wrappedLines() const
{
    // wrapping_ is mutable so that the const layout and paint paths can refresh the cache. A
    // change in text, font, width or single-line mode recomputes it.
    Wrapping& last = wrapping_;
    const int width = box().width();
    if (last.width == width && last.singleLine == singleLine_ && last.text == text_ && last.font == font())
        return last.lines;
    last = {text_, font(), width, singleLine_, wrap()};
    return last.lines;
}

QStringList StaticText::wrap() const
{
    QStringList lines;
    // "\r\n" is replaced first; replacing '\r' first would turn each CRLF into two line breaks.
    const QString plain = QString(text_).replace("\r\n", "\n").replace('\r', '\n');
    if (singleLine_)
        return plain.split('\n');
    // Wrap with the advance the text is drawn with: whole cells for a monospaced font.
    QFont measured = font();
    // Letter spacing makes QTextLayout measure every character at the whole-pixel cell used for
    // drawing. For example, an advance of 7.2 px rounds to a 7 px cell and gives a spacing of
    // −0.2.
    if (const int cell = cellWidth())
        measured.setLetterSpacing(QFont::AbsoluteSpacing,
                                  cell - QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0')));
    for (const QString& paragraph : plain.split('\n')) {
        QTextLayout layout(paragraph, measured);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList wrapped;
        // Whole pixels, as the layout was measured: less than one pixel over still fits.
        const qreal room = box().width() + 0.999;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Each line gets the box width plus the tolerance, so the layout breaks at words
            // within that room.
            line.setLineWidth(room);
            wrapped << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        // Keeps an empty paragraph as one empty line, so a blank line still takes up a pitch.
        if (wrapped.isEmpty())
            wrapped << QString();
        // Only the lines that end in a wrap lose their trailing spaces; a paragraph's last line
        // keeps its spaces.
        for (qsizetype i = 0; i + 1 < wrapped.size(); ++i)  // the spaces a wrap breaks at
            while (wrapped[i].endsWith(' '))
                wrapped[i].chop(1);
        lines << wrapped;
    }
    return lines;
}

int StaticText::firstBaseline() const { return fontAscender(font()); }

// Accents, brackets and dots may stand above the font's own ascender: the widget reaches
// this far above its box so they are not cut.
int StaticText::topRoom() const { return std::max(0, QFontMetrics(font()).ascent() - firstBaseline()); }

// A line is drawn while its baseline lies inside the box; the first line always is.
qsizetype StaticText::shownLineCount(qsizetype wrapped) const
{
    // For example, with a baseline of 10, a pitch of 13 and a box 30 px high, the second baseline
    // is at 23 ≤ 30 and is drawn, while the third at 36 is not, so 2 lines are shown.
    const int first = firstBaseline(), foot = box().height();
    qsizetype shown = 1;
    while (shown < wrapped && first + int(shown) * pitch() <= foot)
        ++shown;
    return std::min(shown, wrapped);
}

QStringList StaticText::shownLines() const
{
    const QStringList lines = wrappedLines();
    return lines.mid(0, shownLineCount(lines.size()));
}

void StaticText::fitToText()
{
    const QStringList lines = shownLines();
    const QRect b = box();
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, lineWidth(line));
    const int extra = std::max(0, widest - b.width());
    // Overflow widens the widget leftward for right alignment, by half on each side for centring,
    // and rightward otherwise. For example, a 100 px box with a 120 px line, centred, starts 10 px
    // to the left.
    const int left = b.x() - (align_ & Qt::AlignRight ? extra : align_ & Qt::AlignHCenter ? extra / 2 : 0);
    // The widget holds the drawn lines' descenders, which may reach below the box.
    const int needed = int(lines.size() - 1) * pitch() + firstBaseline() + fontDescender(font()) + 1;
    const int room = topRoom();
    // The widget starts topRoom above the box and is that much taller, and it is never shorter
    // than the box.
    const QRect fitted(left, b.y() - room, b.width() + extra, std::max(b.height(), needed) + room);
    // The comparison avoids a resize event when nothing changed.
    if (fitted != geometry())
        setGeometry(fitted);
}

void StaticText::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (fill_.isValid())
        p.fillRect(QRect(box().x() - x(), topRoom(), box().width(), std::max(box().height(), 1)), fill_);
    p.setFont(font());
    p.setPen(isEnabled() ? color_ : QColor(128, 128, 128));
    const int cell = cellWidth();
    // Baselines are offset by topRoom because the widget's top lies that far above the box.
    int y = topRoom() + firstBaseline();
    for (const QString& line : shownLines()) {
        int x = 0;
        const int w = lineWidth(line);
        // Alignment is within the widget's width, which is at least the box width. Centring is
        // checked before right alignment.
        if (align_ & Qt::AlignHCenter)
            x = (width() - w) / 2;
        else if (align_ & Qt::AlignRight)
            x = width() - w;
        if (cell > 0) {
            // Each character is drawn at its own cell so that columns of digits line up, whatever
            // each glyph's advance.
            for (qsizetype k = 0; k < line.size(); ++k)
                p.drawText(x + cell * int(k), y, QString(line[k]));
        } else {
            p.drawText(x, y, line);
        }
        y += pitch();
    }
}

Separator::Separator(QWidget* parent) : QFrame(parent)
{
    // Mouse events pass through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Separator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor dark(128, 128, 128), light(255, 255, 255);
    // A box at least as wide as it is high gets a horizontal rule. For example, a box 2 px high
    // puts dark at row 0 and light at row 1, and a box 1 px high gets dark only.
    if (width() >= height()) {
        const int y = std::max(0, height() / 2 - 1);
        p.fillRect(0, y, width(), 1, dark);
        if (y + 1 < height())
            p.fillRect(0, y + 1, width(), 1, light);
    } else {
        const int x = std::max(0, width() / 2 - 1);
        p.fillRect(x, 0, 1, height(), dark);
        if (x + 1 < width())
            p.fillRect(x + 1, 0, 1, height(), light);
    }
}

namespace {
class CharRuleValidator : public QValidator {
public:
    CharRuleValidator(std::function<bool(QChar)> rule, QObject* parent)
        : QValidator(parent), rule_(std::move(rule)) {}
    // Returns Invalid for any character the rule refuses and never Intermediate, so QLineEdit
    // rejects the whole edit; empty input is Acceptable.
    State validate(QString& input, int&) const override
    {
        for (QChar c : input)
            if (!rule_(c))
                return Invalid;
        return Acceptable;
    }
private:
    std::function<bool(QChar)> rule_;
};
} // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent) {}

void TextField::setCharRule(std::function<bool(QChar)> allowed)
{
    // A null rule removes the validator, and a new one is parented to the field.
    setValidator(allowed ? new CharRuleValidator(std::move(allowed), this) : nullptr);
}

bool TextField::event(QEvent* e)
{
    // Qt moves the focus on Tab before keyPressEvent, so the filter is asked here first.
    if (e->type() == QEvent::KeyPress && keyDown) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Only Tab and Backtab are checked here; every other key reaches keyDown in keyPressEvent.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && keyDown(key))
            return true;
    }
    return QLineEdit::event(e);
}

void TextField::keyPressEvent(QKeyEvent* e)
{
    if (keyDown && keyDown(e))
        return;
    QLineEdit::keyPressEvent(e);
}

void TextField::focusInEvent(QFocusEvent* e)
{
    // The base class runs first so that the field already has the focus when gotFocus runs.
    QLineEdit::focusInEvent(e);
    if (gotFocus)
        gotFocus();
}

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The backdrop is drawn unscaled at the origin, and the paint handler then draws over it.
    if (!backdrop_.isNull())
        p.drawPixmap(0, 0, backdrop_);
    if (paint)
        paint(p);
}

ImageWell::ImageWell(QWidget* parent) : QWidget(parent) {}

void ImageWell::setPicture(const QPixmap* picture)
{
    // Only the pointer is stored; the pixmap must stay alive while it is shown.
    picture_ = picture;
    update();
}

void ImageWell::paintEvent(QPaintEvent*)
{
    if (!picture_ || picture_->isNull())
        return;
    QPainter p(this);
    // A picture larger than the widget gets negative offsets and is clipped evenly on both sides.
    p.drawPixmap((width() - picture_->width()) / 2, (height() - picture_->height()) / 2, *picture_);
}

Shape::Shape(Form form, QWidget* parent) : QWidget(parent), form_(form)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setLine(QPoint from, QPoint to)
{
    line_ = QLine(from, to);
    // The padding uses the pen width at the time of the call, so the pen must be set before
    // setLine, as addControl does.
    const int pad = pen_;
    setGeometry(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                      QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())))
                     .adjusted(-pad, -pad, pad, pad));
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (form_ == Line) {
        p.setPen(QPen(border_, pen_));
        // The line is held in parent coordinates and is moved into widget coordinates here.
        p.drawLine(line_.translated(-pos()));
        return;
    }
    if (fill_.isValid())
        p.fillRect(rect(), fill_);
    // A pen of 0 draws no border. For example, a 20 × 10 box with pen 2 gets the upper colour on
    // rows 0–1 and columns 0–1, and the lower colour on rows 8–9 and columns 18–19, drawn last.
    if (pen_ > 0) {
        // Bands of whole pixels; the bottom and right ones own the corners they share.
        const QColor lower = lowerBorder_.isValid() ? lowerBorder_ : border_;
        p.fillRect(0, 0, width(), pen_, border_);
        p.fillRect(0, 0, pen_, height(), border_);
        p.fillRect(0, height() - pen_, width(), pen_, lower);
        p.fillRect(width() - pen_, 0, pen_, height(), lower);
    }
}

} // namespace tav
