#pragma once
#include "lesson_window.h"

namespace tav {

// The fourth lesson, on removing brackets: the rules revealed one piece per click, four
// worked examples, then practice sums with a factor before a bracket of one or two terms.
// Its progress lives only in which controls are visible, so each visit starts afresh.
// "Back" leads to the third lesson, "Next" to the first worked-example page.
class Revision4 : public LessonWindow {
    Q_OBJECT
public:
    Revision4();

    void PushButton1_Action();  // the rules' "Continue"
    void PushButton2_Action();  // the examples' "Continue"

protected:
    void buildControls() override;

private:
    void addLessonControls();
};

} // namespace tav
