#include "revision4.h"
#include "reveal_steps.h"

namespace tav {

namespace {

// Rule 1 stands from the start; nine clicks bring its example and note, rules 2 and 3
// with theirs and the two closing remarks; the tenth opens the examples.
constexpr RevealStep RuleSteps[] = {
    {nullptr, {"StaticText6"}},
    {"StaticText6", {"StaticText17", "StaticText25"}},
    {"StaticText17", {"StaticText2"}},
    {"StaticText2", {"StaticText7"}},
    {"StaticText7", {"StaticText4"}},
    {"StaticText4", {"StaticText3"}},
    {"StaticText3", {"StaticText8"}},
    {"StaticText8", {"StaticText5"}},
    {"StaticText5", {"StaticText15", "StaticText26"}},
    {"StaticText15", {"StaticText10", "StaticText11", "StaticText9", "StaticText27", "PushButton2"}},
};

// Examples 2 to 4, then the practice box.
constexpr RevealStep ExampleSteps[] = {
    {nullptr, {"StaticText13"}},
    {"StaticText13", {"StaticText14"}},
    {"StaticText14", {"StaticText16"}},
    {"StaticText16", {"StaticText19", "StaticText20", "StaticText21", "StaticText22", "StaticText23",
                      "StaticText24", "Rectangle1", "Rectangle2", "EditField1"}},
};

} // namespace

void Revision4::PushButton1_Action()
{
    if (revealNextStep(this, RuleSteps) == int(std::size(RuleSteps)))
        control("PushButton1")->hide();
}

// The last step poses practice sum 1 before the button goes.
void Revision4::PushButton2_Action()
{
    if (revealNextStep(this, ExampleSteps) < int(std::size(ExampleSteps)))
        return;
    push(control<QAbstractButton>("PushButton3"));
    control("PushButton2")->hide();
}

} // namespace tav
