#pragma once
#include <functional>

class QWidget;

namespace tav {

// Runs enter when the pointer enters the control and exit when it leaves, also while
// the control is disabled (hover texts explain why a button cannot be pressed yet).
void onMouseEnterExit(QWidget* control, std::function<void()> enter, std::function<void()> exit);

} // namespace tav
