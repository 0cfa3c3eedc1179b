/*
 * Runs the practice row. The constructor finds the named controls and wires the poser, the check
 * button and the answer field to the row's handlers, and the destructor removes that wiring. Each
 * sum goes pose, then makeSum, then one check call per try, until a right answer or the third try
 * calls finishSum; once MaxSums sums have been posed, pose calls endPractice instead. Columns
 * differ in how they show the poser and check button, and in handing the focus and the default
 * button to their partner.
 */
#include "lesson_practice_row.h"
#include "common/answer_check.h"
#include "common/key_codes.h"
#include "common/house_style.h"
#include "qtlayer/window.h"
#include <algorithm>
#include <QKeyEvent>

namespace tav::lessons {

namespace {

const QColor RateBlue(0, 0, 255);
const QColor Red(255, 0, 0);

// In debug builds a missing control stops the program with its name in the message; where
// Q_ASSERT_X is compiled out, the null pointer is returned.
template <class T>
T* Found(AppWindow* window, const QString& name)
{
    T* c = window->control<T>(name);
    Q_ASSERT_X(c, "LessonPracticeRow", qPrintable(name));
    return c;
}

} // namespace

LessonPracticeRow::LessonPracticeRow(AppWindow* window, const LessonRowSettings& settings)
    : window_(window), settings_(settings),
      number_(Found<StaticText>(window, settings.controls.number)),
      sum_(Found<StaticText>(window, settings.controls.sum)),
      answer_(Found<TextField>(window, settings.controls.answer)),
      check_(Found<Button>(window, settings.controls.check)),
      poser_(Found<Button>(window, settings.controls.poser)),
      feedback_(Found<StaticText>(window, settings.controls.feedback)),
      count_(Found<StaticText>(window, settings.controls.count)),
      countWord_(Found<StaticText>(window, settings.controls.countWord))
{
    wiring_ << QObject::connect(poser_, &QAbstractButton::clicked, [this] { pose(); })
            << QObject::connect(check_, &QAbstractButton::clicked, [this] { check(); })
            // Only the pupil's edits: the row's own emptying of the field leaves the default alone.
            << QObject::connect(answer_, &QLineEdit::textEdited, [this] { answerChanged(); });
    answer_->keyDown = [this](QKeyEvent* e) { return swallowsKey(CharacterCode(e)); };
    if (isColumn())
        answer_->gotFocus = [this] { answerGotFocus(); };
}

// answer_ is a QPointer, so it is null if the field is already gone, and the handlers are cleared
// only on a field that still exists; clearing them stops the field calling into this destroyed
// row.
LessonPracticeRow::~LessonPracticeRow()
{
    for (const QMetaObject::Connection& c : wiring_)
        QObject::disconnect(c);
    if (answer_) {
        answer_->keyDown = nullptr;
        answer_->gotFocus = nullptr;
    }
}

void LessonPracticeRow::pose()
{
    // posed_ numbers the sums from 1 and indexes texts_. The call after the 50th sum makes it 51
    // and ends the practice, so makeSum never writes past texts_[50].
    ++posed_;
    answer_->clear();
    if (isColumn()) {
        sum_->setText({});
        feedback_->setText(QStringLiteral("Type in your answer."));
        number_->setText({});
    }
    if (posed_ > MaxSums)
        endPractice();
    else
        makeSum();
    tries_ = 0;
    if (isColumn()) {
        // Enabled again only when the sum is over, so it stays disabled once the practice ends.
        poser_->setEnabled(false);
    } else {
        check_->setText(QStringLiteral("OK"));
        poser_->hide();
    }
}

void LessonPracticeRow::endPractice()
{
    sum_->setText(QStringLiteral("Enough practice!"));
    feedback_->setText(QStringLiteral("Move on..."));
    setShown(settings_.hiddenAtEnd, false);
}

void LessonPracticeRow::makeSum()
{
    sum_->setText({});
    feedback_->setText(QStringLiteral("Type in your answer."));

    // Drawn again, in the same band, until no earlier sum of this visit has the same text.
    const std::vector<Span>& band = settings_.bands[LessonBand(posed_, rate_) - 1];
    LessonSum sum;
    // Each candidate is stored at texts_[posed_] before the search, and the search covers only
    // indexes 1 to posed_ - 1, so it never matches itself; on the third sum it compares with
    // texts_[1] and texts_[2].
    do {
        sum = settings_.form(band, posed_);
        texts_[posed_] = sum.text;
    } while (std::find(texts_.begin() + 1, texts_.begin() + posed_, sum.text) != texts_.begin() + posed_);
    expected_ = sum.answer;

    setShown(settings_.shownOnPosing, true);
    sum_->setText(sum.text);
    number_->setText(QString::number(posed_) + u'.');
    answer_->setEnabled(true);
    focusAnswer();
    check_->show();
    // The check button becomes the default only once the pupil edits the field.
    setCheckDefault(false);
}

void LessonPracticeRow::check()
{
    // Resets the red that a second wrong try leaves.
    feedback_->setTextColor(HouseBlue);
    if (!isColumn() && check_->text() == QLatin1String("Next Sum")) {
        push(poser_);
        return;
    }

    // A column asks for an answer before it drops the "+", so a lone "+" is a wrong try there.
    QString answer = AnswerWithoutBlanks(answer_->text());
    // For example, a lone "+" in a hidden-poser row becomes empty here and gets the "No answer?"
    // text with tries unchanged. In a column it counts as a try, becomes empty below and fails the
    // comparison.
    if (!isColumn())
        answer = DropLeadingPlus(answer);
    if (answer.isEmpty()) {
        feedback_->setText(QStringLiteral("No answer? Key it in!"));
        focusAnswer();
        return;
    }
    ++tries_;
    if (isColumn())
        answer = DropLeadingPlus(answer);

    // The typed text must equal the decimal form of expected_ exactly, so "05" is wrong for 5.
    const bool right = !answer.isEmpty() && answer == QString::number(expected_);
    if (right) {
        ++score_;
        feedback_->setText(LessonPraise(Rnd()));
    } else if (tries_ < 3) {
        feedback_->setText(QStringLiteral("Wrong. Please try again."));
        focusAnswer();
        if (tries_ == 2)
            feedback_->setTextColor(Red);
    } else {
        feedback_->setText(QStringLiteral("Wrong. It's ") + QString::number(expected_) + u'.');
    }

    // The rate counts the current sum as posed even before it is over: 3 right of 5 posed gives
    // 0.6 and a blue count, while 2 of 5 gives 0.4 and a red one.
    rate_ = static_cast<double>(score_) / posed_;
    count_->setTextColor(rate_ >= 0.5 ? RateBlue : Red);
    if (right || tries_ >= 3)
        finishSum();
}

void LessonPracticeRow::finishSum()
{
    count_->setText(QString::number(score_));
    countWord_->show();
    if (!isColumn()) {
        answer_->setEnabled(false);
        setCheckDefault(false);
        check_->setText(QStringLiteral("Next Sum"));
        return;
    }
    poser_->setEnabled(true);
    answer_->setEnabled(false);
    // The focus moves on only to a field that can take it; that field's focus handler
    // runs here as well, since an inactive window gets no focus event.
    if (partner_ && isVisibleFlag(partner_->answer_) && partner_->answer_->isEnabled())
        partner_->focusAnswer();
    check_->hide();
}

bool LessonPracticeRow::swallowsKey(int code) const
{
    return !IsAnswerKey(code, isColumn() ? AnswerField::LessonColumn : AnswerField::LessonRow);
}

void LessonPracticeRow::answerChanged() { setCheckDefault(true); }

void LessonPracticeRow::answerGotFocus()
{
    if (partner_)
        partner_->setCheckDefault(false);
}

bool LessonPracticeRow::checkIsDefault() const { return window_->isDefaultButton(check_); }

void LessonPracticeRow::setCheckDefault(bool on)
{
    // Removal is unconditional; adding happens only when the button is not already the default.
    if (!on)
        window_->removeDefaultButton(check_);
    else if (!checkIsDefault())
        window_->addDefaultButton(check_);
}

void LessonPracticeRow::focusAnswer()
{
    answer_->setFocus();
    // A column also takes the default from its partner directly here, for the case where no focus
    // event arrives.
    if (isColumn())
        answerGotFocus();
}

void LessonPracticeRow::setShown(const QStringList& names, bool shown)
{
    for (const QString& name : names)
        Found<QWidget>(window_, name)->setVisible(shown);
}

} // namespace tav::lessons
