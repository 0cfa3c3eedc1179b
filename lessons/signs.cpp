/*
 * Builds the first integer lesson. The rules of signs for multiplication and division start hidden
 * and are uncovered one step per press of "Continue", ending in two practice columns.
 * buildControls creates every control in stacking order, wires "Continue" to a StepTable over
 * RuleSteps, then makes the product and quotient practice rows and points each at the other. The
 * step table reads which controls are already visible to choose each press. The last step shows
 * the practice columns and hides "Continue" itself, so no press can follow it.
 */
#include "signs.h"
#include "lesson_style.h"
#include "lesson_row_settings.h"
#include "lesson_steps.h"
#include "common/house_style.h"
#include "qtlayer/control_table.h"

namespace tav {

namespace {

// Horizontal centring alone; no vertical flag is added.
constexpr Qt::Alignment Centre = Qt::AlignHCenter;

// The rules exactly as the pupil reads them; the runs of blanks line the signs up.
const QString MultiplyRule1 = "1.     (+)   x  (+)  = (+)\re.g.  (+2) x (+3) = +6";
// The \r puts each rule on two lines, the sign pattern and then its example; the rule StaticTexts,
// 32 to 43 pixels high, leave room for both.
const QString MultiplyRule2 = "2.     (-)  x  (-)  = (+)\re.g. (-2) x (-3) = +6";
// Rule 3 covers both orders of unlike signs in one line, so its example shows two products, (+2) x
// (-3) and (-2) x (+3), both giving -6.
const QString MultiplyRule3 = "3.    (+)   x   (-) =  (-)   x  (+)  = (-)\re.g. (+2) x (-3) = (-2)  x (+3) = -6";
const QString DivideRule1 = "1.     (+)  \u00F7  (+)  = (+)\re.g. (+6) \u00F7 (+3) = +2";
const QString DivideRule2 = "2.     (-)  \u00F7  (-)  = (+)\re.g. (-6) \u00F7 (-3) = +2";
const QString DivideRule3 = "3.    (+)   \u00F7   (-) =  (-)  \u00F7  (+)  = (-)\re.g. (+6) \u00F7 (-3) = (-6) \u00F7 (+3) = -2";
// The two \r after the heading leave a blank line before rule 1, which is why StaticText7 is 73
// pixels high while StaticText15, holding Remember2 with no heading, is 32.
const QString Remember1 = "Rules to Remember:\r\r1.  Multiplication or division of two numbers with similar signs "
                          "will result in a positive number.";
const QString Remember2 = "2.  Multiplication or division of two numbers with different signs will result in a "
                          "negative number.";

// Ten clicks of "Continue": the two rule boxes, then each rule's lines, the two rules to
// remember and, last, the practice columns. Each step is picked by the last control of
// the step before it.
using lessons::shown;
// Rule lines alternate between the boxes. Press 2 shows multiplication rule 1 (StaticText3), press
// 3 division rule 1 (StaticText4), press 4 the shaded bands and multiplication rule 2, and so on
// until press 7 shows division rule 3. A window that shows StaticText9 has therefore had at least
// four presses.
const lessons::Step RuleSteps[] = {
    {.show = {"Rectangle1", "Rectangle2", "Rectangle9", "Rectangle10", "StaticText5", "StaticText6"}},
    {.when = shown("StaticText6"), .show = {"StaticText3"}},
    {.when = shown("StaticText3"), .show = {"StaticText4"}},
    {.when = shown("StaticText4"), .show = {"Rectangle7", "Rectangle8", "StaticText9"}},
    {.when = shown("StaticText9"), .show = {"StaticText10"}},
    {.when = shown("StaticText10"), .show = {"StaticText11"}},
    {.when = shown("StaticText11"), .show = {"StaticText12"}},
    {.when = shown("StaticText12"), .show = {"StaticText7"}},
    {.when = shown("StaticText7"), .show = {"StaticText15"}},
    {.when = shown("StaticText15"),
     .show = {"Rectangle3", "Rectangle4", "Rectangle5", "Rectangle6", "StaticText8", "StaticText13", "StaticText14",
              "StaticText16", "StaticText17", "StaticText20", "StaticText21", "StaticText22", "StaticText23",
              "PushButton1", "PushButton3"},
     .hide = "PushButton2"},
};

} // namespace

// The base class takes the window's background colour; each control's fill below is set on its
// own.
Revision::Revision() : LessonWindow(QColor("#DBFFFE")) {}

// Defined here rather than in the header because the header only forward-declares
// lessons::StepTable, and destroying reveal_'s unique_ptr needs the complete type.
Revision::~Revision() = default;

// Controls are looked up later by name, so each name here must match those in RuleSteps. For
// example, the heading StaticText6 is created after the band Rectangle10, which comes after the
// box Rectangle2, so the heading draws over the band and the band over the box.
void Revision::buildControls()
{
    using K = ControlKind;
    // Created in this order: a later control lies over an earlier one.
    addControls(this, {
        {.kind = K::Rectangle, .name = "Rectangle2", .x = 394, .y = 65, .w = 260, .h = 165, .color = Black, .fill = QColor("#F2FFFD"), .visible = false},
        {.kind = K::Rectangle, .name = "Rectangle10", .x = 395, .y = 66, .w = 258, .h = 27, .color = White, .fill = QColor("#C1FFF0"), .visible = false},
        {.kind = K::StaticText, .name = "StaticText6", .x = 405, .y = 72, .w = 206, .h = 20, .text = "Rules for Division", .font = Bold16Underlined, .color = HouseBlue, .visible = false},
        {.kind = K::Rectangle, .name = "Rectangle8", .x = 395, .y = 136, .w = 258, .h = 43, .color = White, .fill = QColor("#DBFFF8"), .visible = false},
        {.kind = K::StaticText, .name = "StaticText4", .x = 407, .y = 99, .w = 185, .h = 32, .text = DivideRule1, .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText10", .x = 407, .y = 142, .w = 215, .h = 43, .text = DivideRule2, .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText12", .x = 407, .y = 187, .w = 246, .h = 37, .text = DivideRule3, .font = Bold16, .color = Black, .visible = false},
        {.kind = K::Rectangle, .name = "Rectangle1", .x = 26, .y = 65, .w = 260, .h = 165, .color = Black, .fill = QColor("#F2FFFD"), .visible = false},
        {.kind = K::Rectangle, .name = "Rectangle9", .x = 27, .y = 66, .w = 258, .h = 27, .color = White, .fill = QColor("#C1FFF1"), .visible = false},
        {.kind = K::StaticText, .name = "StaticText5", .x = 39, .y = 72, .w = 208, .h = 20, .text = "Rules for Multiplication", .font = Bold16Underlined, .color = HouseBlue, .visible = false},
        {.kind = K::Rectangle, .name = "Rectangle7", .x = 27, .y = 136, .w = 258, .h = 43, .color = White, .fill = QColor("#DBFFF8"), .visible = false},
        {.kind = K::StaticText, .name = "StaticText9", .x = 39, .y = 142, .w = 215, .h = 37, .text = MultiplyRule2, .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText3", .x = 39, .y = 99, .w = 208, .h = 35, .text = MultiplyRule1, .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText11", .x = 39, .y = 187, .w = 243, .h = 37, .text = MultiplyRule3, .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText21", .x = 461, .y = 443, .w = 197, .h = 20, .font = Bold14, .color = HouseBlue, .visible = false, .align = Qt::AlignRight},
        {.kind = K::Rectangle, .name = "Rectangle4", .x = 393, .y = 354, .w = 265, .h = 25, .color = Black, .fill = QColor("#C1FFF0"), .visible = false},
        {.kind = K::StaticText, .name = "StaticText14", .x = 475, .y = 358, .w = 101, .h = 20, .text = "Division", .font = Bold16, .color = HouseBlue, .visible = false, .align = Centre},
        {.kind = K::Rectangle, .name = "Rectangle3", .x = 24, .y = 354, .w = 265, .h = 25, .color = Black, .fill = QColor("#C1FFF0"), .visible = false},
        {.kind = K::StaticText, .name = "StaticText13", .x = 75, .y = 358, .w = 134, .h = 20, .text = "Multiplication", .font = Bold16, .color = HouseBlue, .visible = false, .align = Centre},
        {.kind = K::StaticText, .name = "StaticText30", .x = 244, .y = 359, .w = 38, .h = 20, .font = Bold16, .color = HouseBlue, .align = Qt::AlignRight},
        {.kind = K::StaticText, .name = "StaticText1", .x = 265, .y = 6, .w = 151, .h = 20, .text = "Integers", .font = {"Helvetica", 18, true}, .color = HouseBlue, .align = Centre},
        {.kind = K::StaticText, .name = "StaticText2", .x = 125, .y = 31, .w = 435, .h = 26, .text = "... ,-4, -3, -2, -1, 0, 1, 2, 3, 4, ...", .font = Bold16, .color = Black, .align = Centre},
        {.kind = K::StaticText, .name = "StaticText7", .x = 26, .y = 239, .w = 614, .h = 73, .text = Remember1, .font = Bold16, .color = Black, .visible = false},
        {.kind = K::StaticText, .name = "StaticText8", .x = 291, .y = 356, .w = 100, .h = 20, .text = "Practice", .font = Bold14, .color = HouseBlue, .visible = false, .align = Centre},
    });
    // The navigation buttons fall between the two batches, so they lie over the first batch and
    // under the second. No Back neighbour is given; Next leads to Revision2.
    addNavigationButtons({}, QStringLiteral("Revision2"));
    // This batch holds "Continue", visible from the start between the rule boxes (x 310 to 372,
    // while the boxes end at 286 and begin at 394), and the hidden practice columns, whose answer
    // fields take at most 8 characters. EditField2, the "=" signs, the OK buttons and the
    // "correct" labels are shown by no step of RuleSteps.
    addControls(this, {
        {.kind = K::StaticText, .name = "StaticText15", .x = 26, .y = 313, .w = 612, .h = 32, .text = Remember2, .font = Bold16, .color = Black, .visible = false},
        {.kind = K::Button, .name = "PushButton2", .x = 310, .y = 211, .w = 62, .h = 18, .text = "Continue", .font = SmallButtonFont},
        {.kind = K::Rectangle, .name = "Rectangle5", .x = 24, .y = 407, .w = 160, .h = 25, .color = Black, .fill = White, .visible = false},
        {.kind = K::Rectangle, .name = "Rectangle6", .x = 393, .y = 407, .w = 160, .h = 25, .color = Black, .fill = White, .visible = false},
        {.kind = K::StaticText, .name = "StaticText16", .x = 20, .y = 407, .w = 159, .h = 24, .font = Bold16, .color = HouseBlue, .visible = false, .align = Qt::AlignRight},
        {.kind = K::StaticText, .name = "StaticText22", .x = 27, .y = 409, .w = 32, .h = 16, .font = Bold14, .color = HouseBlue, .visible = false},
        {.kind = K::StaticText, .name = "StaticText17", .x = 390, .y = 407, .w = 159, .h = 24, .font = Bold16, .color = HouseBlue, .visible = false, .align = Qt::AlignRight},
        {.kind = K::StaticText, .name = "StaticText23", .x = 396, .y = 410, .w = 32, .h = 16, .font = Bold14, .color = HouseBlue, .visible = false},
        {.kind = K::TextField, .name = "EditField1", .x = 209, .y = 408, .w = 80, .h = 24, .font = Bold16, .color = Black, .fill = White, .visible = false, .maxLength = 8},
        {.kind = K::TextField, .name = "EditField2", .x = 578, .y = 408, .w = 80, .h = 24, .font = Bold16, .color = Black, .fill = White, .visible = false, .maxLength = 8},
        {.kind = K::StaticText, .name = "StaticText18", .x = 186, .y = 409, .w = 21, .h = 20, .text = "=", .font = Bold16, .color = HouseBlue, .visible = false, .align = Centre},
        {.kind = K::StaticText, .name = "StaticText19", .x = 555, .y = 409, .w = 21, .h = 20, .text = "=", .font = Bold16, .color = HouseBlue, .visible = false, .align = Centre},
        {.kind = K::Button, .name = "PushButton1", .x = 298, .y = 379, .w = 85, .h = 20, .text = "Multiplication", .font = SmallButtonFont, .visible = false},
        {.kind = K::Button, .name = "PushButton3", .x = 298, .y = 410, .w = 85, .h = 20, .text = "Division", .font = SmallButtonFont, .visible = false},
        {.kind = K::Button, .name = "PushButton4", .x = 233, .y = 444, .w = 57, .h = 20, .text = "OK", .font = ButtonFont, .visible = false},
        {.kind = K::Button, .name = "PushButton5", .x = 393, .y = 444, .w = 57, .h = 20, .text = "OK", .font = ButtonFont, .visible = false},
        {.kind = K::StaticText, .name = "StaticText20", .x = 25, .y = 443, .w = 197, .h = 20, .font = Bold14, .color = HouseBlue, .visible = false, .align = Qt::AlignRight},
        {.kind = K::StaticText, .name = "StaticText31", .x = 401, .y = 359, .w = 44, .h = 21, .font = Bold16, .color = HouseBlue},
        {.kind = K::StaticText, .name = "StaticText32", .x = 235, .y = 382, .w = 58, .h = 17, .text = "correct", .font = Plain14, .color = Black, .visible = false, .align = Centre},
        {.kind = K::StaticText, .name = "StaticText33", .x = 387, .y = 382, .w = 58, .h = 17, .text = "correct", .font = Plain14, .color = Black, .visible = false, .align = Centre},
    });
    // PushButton2 exists only after the second batch, so it is connected here. The private handler
    // it reaches relies on reveal_, which is set on the next line before any click can arrive.
    connect(control<QAbstractButton>("PushButton2"), &QAbstractButton::clicked, this, [this] { PushButton2_Action(); });
    // RuleSteps has static storage, so the table can refer to it for the whole life of the window.
    reveal_ = std::make_unique<lessons::StepTable>(*this, RuleSteps);

    // One practice row per column, each built from its own column settings.
    products_ = std::make_unique<lessons::LessonPracticeRow>(this, lessons::RevisionProductColumn());
    quotients_ = std::make_unique<lessons::LessonPracticeRow>(this, lessons::RevisionQuotientColumn());
    // Partners are set only once both rows exist; each row points at the other while the window
    // owns both.
    products_->setPartner(quotients_.get());
    quotients_->setPartner(products_.get());
}

// "Continue": the reveal keeps no counter; the step to show follows what the window
// already shows.
void Revision::PushButton2_Action() { reveal_->runNext(); }

} // namespace tav
