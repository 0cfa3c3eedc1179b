#include "brackets.h"
#include "lesson_steps.h"

namespace tav {

namespace {

using lessons::shown;

// Rule 1 stands from the start; nine clicks bring its example and note, rules 2 and 3
// with theirs and the two closing remarks; the tenth opens the examples. Each step is
// picked by a control of the step before it.
const lessons::Step RuleSteps[] = {
    {.show = {"StaticText6"}},
    {.when = shown("StaticText6"), .show = {"StaticText17", "StaticText25"}},
    {.when = shown("StaticText17"), .show = {"StaticText2"}},
    {.when = shown("StaticText2"), .show = {"StaticText7"}},
    {.when = shown("StaticText7"), .show = {"StaticText4"}},
    {.when = shown("StaticText4"), .show = {"StaticText3"}},
    {.when = shown("StaticText3"), .show = {"StaticText8"}},
    {.when = shown("StaticText8"), .show = {"StaticText5"}},
    {.when = shown("StaticText5"), .show = {"StaticText15", "StaticText26"}},
    {.when = shown("StaticText15"),
     .show = {"StaticText10", "StaticText11", "StaticText9", "StaticText27", "PushButton2"},
     .hide = "PushButton1"},
};

// Examples 2 to 4, then the practice box, which poses practice sum 1 before the button goes.
const lessons::Step ExampleSteps[] = {
    {.show = {"StaticText13"}},
    {.when = shown("StaticText13"), .show = {"StaticText14"}},
    {.when = shown("StaticText14"), .show = {"StaticText16"}},
    {.when = shown("StaticText16"),
     .show = {"StaticText19", "StaticText20", "StaticText21", "StaticText22", "StaticText23", "StaticText24",
              "Rectangle1", "Rectangle2", "EditField1"},
     .press = "PushButton3",
     .hide = "PushButton2"},
};

} // namespace

void Revision4::fillStepTables()
{
    rules_ = std::make_unique<lessons::StepTable>(*this, RuleSteps);
    examples_ = std::make_unique<lessons::StepTable>(*this, ExampleSteps);
}

void Revision4::PushButton1_Action() { rules_->runNext(); }

void Revision4::PushButton2_Action() { examples_->runNext(); }

} // namespace tav
