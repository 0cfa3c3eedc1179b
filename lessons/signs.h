#pragma once
#include "lesson_practice_row.h"
#include "lesson_window.h"
#include <memory>

namespace tav {

namespace lessons { class StepTable; }

// The first lesson of the integer chain: the rules of signs for multiplication and
// division, revealed one step a press of "Continue", ending in two practice columns,
// products on the left and quotients on the right. "Next" leads to "Revision2".
class Revision : public LessonWindow {
    Q_OBJECT
public:
    Revision();
    ~Revision() override;

    lessons::LessonPracticeRow& products() { return *products_; }
    lessons::LessonPracticeRow& quotients() { return *quotients_; }

protected:
    void buildControls() override;

private:
    void PushButton2_Action();

    std::unique_ptr<lessons::LessonPracticeRow> products_;
    std::unique_ptr<lessons::LessonPracticeRow> quotients_;
    std::unique_ptr<lessons::StepTable> reveal_;
};

} // namespace tav
