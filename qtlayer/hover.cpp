/*
 * Watches a control for Enter and Leave events through an event-filter object owned by that
 * control, which calls the given callbacks.
 */
#include "hover.h"
#include <QEvent>
#include <QWidget>

namespace tav {

namespace {
class HoverWatch : public QObject {
public:
    // Parented to the control, the watcher is destroyed with it.
    HoverWatch(QWidget* control, std::function<void()> enter, std::function<void()> exit)
        : QObject(control), enter_(std::move(enter)), exit_(std::move(exit))
    {
        control->setAttribute(Qt::WA_Hover);
        control->installEventFilter(this);
    }
protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Enter && enter_)
            enter_();
        else if (e->type() == QEvent::Leave && exit_)
            exit_();
        // Returning false lets the control handle the event as usual.
        return false;
    }
private:
    std::function<void()> enter_, exit_;
};
} // namespace

void onMouseEnterExit(QWidget* control, std::function<void()> enter, std::function<void()> exit)
{
    // Each call adds another watcher; ownership passes to the control.
    new HoverWatch(control, std::move(enter), std::move(exit));
}

} // namespace tav
