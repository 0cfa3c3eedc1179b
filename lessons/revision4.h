#pragma once
#include "qtlayer/window.h"

namespace tav {

// The fourth lesson, on removing brackets: the rules revealed one piece per click, four
// worked examples, then practice sums with a factor before a bracket of one or two terms.
// Its progress lives only in which controls are visible, so each visit starts afresh.
class Revision4 : public AppWindow {
    Q_OBJECT
public:
    Revision4();

    void PushButton1_Action();  // the rules' "Continue"
    void PushButton2_Action();  // the examples' "Continue"
    void CButton_Action();
    void NextButton_Action();
    void BackButton_Action();

protected:
    void buildControls() override;

private:
    void addLessonControls();
    void showNeighbour(const QString& windowName);
};

} // namespace tav
