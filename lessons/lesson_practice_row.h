#pragma once
// The practice row at the foot of a lesson: poses up to 50 integer sums a visit with no
// text repeated, gives three tries a sum with fixed feedback texts, keeps a count of
// right answers coloured by the success rate, and draws larger numbers as the pupil
// proves able. One engine; each lesson row is a table of settings
// (lesson_row_settings.h).
//
// The row works on its window's controls, found by name. The window builds the controls,
// then makes one LessonPracticeRow per row; the row wires itself to them:
//   - the poser button's click poses the next sum (or ends the practice after the 50th),
//   - the check button's click marks the typed answer (or, in a hidden-poser row whose
//     sum is over, presses the poser: "Next Sum"),
//   - the answer field's key filter (TextField::keyDown), the pupil's edits (which make
//     the check button the window's default button; the row's own emptying of the field
//     does not), and in a column its focus (TextField::gotFocus).
// The window sets none of these itself. A hidden-poser row is opened by pressing its
// poser in code: push(poser).
#include "lesson_sums.h"
#include "qtlayer/controls.h"
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>

namespace tav {

class AppWindow;

namespace lessons {

enum class RowKind {
    // The poser is a hidden button pressed in code; the check button turns into
    // "Next Sum" when a sum is over.
    HiddenPoser,
    // One of two columns side by side, each with a visible poser the pupil presses: the
    // poser is disabled while a sum waits, the check button hides when a sum is over and
    // the focus moves to the other column; a lone "+" is a wrong try, not an empty answer;
    // the field takes the blank and not the tab.
    Column,
};

struct RowControls {
    QString number;     // "7."
    QString sum;        // the sum text; "Enough practice!" at the end
    QString answer;     // the answer field
    QString check;      // "OK" (and "Next Sum")
    QString poser;
    QString feedback;
    QString count;      // right answers so far, coloured by the rate
    QString countWord;  // "correct." beside the count
};

struct LessonRowSettings {
    RowKind kind = RowKind::HiddenPoser;
    RowControls controls;
    BandSpans bands;
    SumForm form = nullptr;
    QStringList shownOnPosing;  // made visible with every sum posed, besides the check button
    QStringList hiddenAtEnd;    // hidden, in this order, when the practice ends
};

class LessonPracticeRow {
public:
    static constexpr int MaxSums = 50;

    LessonPracticeRow(AppWindow* window, const LessonRowSettings& settings);
    ~LessonPracticeRow();
    LessonPracticeRow(const LessonPracticeRow&) = delete;
    LessonPracticeRow& operator=(const LessonPracticeRow&) = delete;

    // Columns only: the column beside this one, which takes the focus when a sum of this
    // one is over and whose check button stops being the default when this field gets
    // the focus.
    void setPartner(LessonPracticeRow* other) { partner_ = other; }

    // The handlers, as the wired controls run them.
    void pose();
    void check();
    bool swallowsKey(int characterCode) const;  // true: the field does not get the key
    void answerChanged();                        // makes the check button the default
    void answerGotFocus();                       // columns: takes the default from the partner

    // The row's state, for the window and for tests.
    int posed() const { return posed_; }  // 51 once the practice has ended
    int score() const { return score_; }
    double rate() const { return rate_; }
    int tries() const { return tries_; }
    int expected() const { return expected_; }
    QString sumText(int n) const { return texts_[n]; }
    bool checkIsDefault() const;

private:
    bool isColumn() const { return settings_.kind == RowKind::Column; }
    void endPractice();
    void makeSum();
    void finishSum();
    void setCheckDefault(bool on);
    void focusAnswer();
    void setShown(const QStringList& names, bool shown);

    AppWindow* window_;
    LessonRowSettings settings_;
    StaticText* number_;
    StaticText* sum_;
    QPointer<TextField> answer_;
    Button* check_;
    Button* poser_;
    StaticText* feedback_;
    StaticText* count_;
    StaticText* countWord_;
    LessonPracticeRow* partner_ = nullptr;
    QList<QMetaObject::Connection> wiring_;

    std::array<QString, MaxSums + 1> texts_;  // index 0 is never written
    int posed_ = 0;
    int expected_ = 0;
    int score_ = 0;
    double rate_ = 0.0;
    int tries_ = 0;
};

} // namespace lessons
} // namespace tav
