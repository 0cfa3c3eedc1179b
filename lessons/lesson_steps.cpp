/*
 * Turns a lesson's list of steps into resolved control pointers once, then picks and runs one step
 * on each press. The constructor looks up every named control through the window, so a bad name
 * throws while the table is built. runNext scans from the last step back, tests each guard with
 * holds, and runs the parts of the first step that matches in the order they are declared. The
 * stage pointer is shared with the lesson: Stage guards read it and a step's stage writes it.
 */
#include "lesson_steps.h"
#include "lesson_window.h"
#include "qtlayer/controls.h"
#include <stdexcept>

namespace tav::lessons {

// A Step whose control names have already been turned into pointers; a null pointer means the step
// has no such part or its guard needs no control.
struct StepTable::Resolved {
    Step step;
    QWidget* watched = nullptr;   // Shown guard
    StaticText* read = nullptr;   // TextIs guard
    StaticText* textOf = nullptr;
    std::vector<QWidget*> show;
    QAbstractButton* press = nullptr;
    QWidget* hide = nullptr;
};

namespace {
template <class T>
T* optional(const LessonWindow& w, const char* name)
{
    return name ? w.requireControl<T>(name) : nullptr;
}
} // namespace

StepTable::StepTable(const LessonWindow& window, std::span<const Step> steps, int* stage) : stage_(stage)
{
    for (const Step& s : steps) {
        // A step that tests or sets a stage needs a stage to point at. Rejecting it here keeps
        // holds and runNext from dereferencing a null stage_.
        if ((s.when.kind == StepGuard::Stage || s.stage) && !stage)
            throw std::logic_error("a step reads or sets a stage that this lesson does not keep");
        Resolved r{.step = s};
        if (s.when.kind == StepGuard::Shown)
            r.watched = window.requireControl(s.when.control);
        if (s.when.kind == StepGuard::TextIs)
            r.read = window.requireControl<StaticText>(s.when.control);
        r.textOf = optional<StaticText>(window, s.textOf);
        for (const char* name : s.show)
            r.show.push_back(window.requireControl(name));
        r.press = optional<QAbstractButton>(window, s.press);
        r.hide = optional<QWidget>(window, s.hide);
        steps_.push_back(std::move(r));
    }
}

StepTable::~StepTable() = default;

int StepTable::size() const { return int(steps_.size()); }

bool StepTable::holds(const Resolved& s) const
{
    switch (s.step.when.kind) {
    case StepGuard::Always:
        return true;
    case StepGuard::Stage:
        return *stage_ == s.step.when.stage;
    case StepGuard::Shown:
        return isVisibleFlag(s.watched);
    case StepGuard::TextIs:
        return s.read->text() == s.step.when.text;
    }
    return false;
}

int StepTable::runNext() const
{
    for (int i = size() - 1; i >= 0; --i) {
        const Resolved& s = steps_[std::size_t(i)];
        if (!holds(s))
            continue;
        if (s.step.stage)
            *stage_ = *s.step.stage;
        if (s.step.start)
            s.step.start();
        if (s.textOf)
            s.textOf->setText(s.step.text);
        for (QWidget* c : s.show)
            c->show();
        if (s.press)
            push(s.press);
        if (s.hide)
            s.hide->hide();
        return i;
    }
    return -1;
}

} // namespace tav::lessons
