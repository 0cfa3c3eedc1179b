#pragma once
#include "lesson_window.h"
#include <memory>

namespace tav {

namespace lessons {
class LessonPracticeRow;
class StepTable;
}

// The fourth lesson, on removing brackets: the rules revealed one piece per click, four
// worked examples, then practice sums with a factor before a bracket of one or two terms.
// Its progress lives only in which controls are visible, so each visit starts afresh.
// "Back" leads to the third lesson, "Next" to the first worked-example page.
class Revision4 : public LessonWindow {
    Q_OBJECT
public:
    Revision4();
    ~Revision4() override;

    void PushButton1_Action();  // the rules' "Continue"
    void PushButton2_Action();  // the examples' "Continue"

protected:
    void buildControls() override;

private:
    void addLessonControls();
    void fillStepTables();
    std::unique_ptr<lessons::LessonPracticeRow> practice_;
    std::unique_ptr<lessons::StepTable> rules_;
    std::unique_ptr<lessons::StepTable> examples_;
};

} // namespace tav
