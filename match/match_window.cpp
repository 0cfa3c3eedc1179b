/*
 * Builds the match window's controls from one table and wires them to the Window2 handlers defined
 * in the other match files. buildControls creates every control and gives the four editable fields
 * their base colour, then hands over to attachHandlers. attachHandlers connects the name field,
 * canvas painting, answer keys and focus, and the nine buttons. Every control is found by name
 * through control<T>, and side(k) assembles one player's half by putting the player number into
 * name stems. Focus changes on the two answer fields reach eventFilter, which recolours the player
 * label and box through showLook.
 */
#include "match_window.h"
#include "common/answer_check.h"
#include "common/key_codes.h"
#include "common/house_style.h"
#include "qtlayer/control_table.h"
#include "qtlayer/hover.h"
#include <QEvent>
#include <QKeyEvent>

namespace tav {

namespace {
// When showLook is called with active true, the player label takes ActiveText and its box
// ActiveBox; otherwise it takes the Resting pair. The remaining colours are used only by the
// control table and by the field palettes below.
const QColor Black(0, 0, 0), White(255, 255, 255), FieldGrey(230, 230, 230), LabelGrey(51, 51, 51),
    FaintGrey(204, 204, 204), QuestionGrey(203, 203, 203), MessageBlue(0, 64, 128),
    ActiveText(255, 0, 0), ActiveBox(255, 248, 241), RestingText(240, 213, 195), RestingBox(248, 248, 248);
const FontSpec Helvetica12{"Helvetica", 12};
const FontSpec Helvetica14{"Helvetica", 14};
const FontSpec Helvetica14Bold{"Helvetica", 14, true};
const FontSpec Helvetica15Bold{"Helvetica", 15, true};
constexpr Qt::Alignment Left = Qt::AlignLeft, Right = Qt::AlignRight, Centre = Qt::AlignHCenter;
using K = ControlKind;
} // namespace

// All geometry in the table is in the 733 by 550 pixel frame given to AppWindow here.
Window2::Window2() : AppWindow(Document, "Tavrenix", 733, 550, QColor(88, 160, 208))
{
    // Keeps the window hidden after construction; ShowMatchWindow later moves it and brings it to
    // the front.
    declaredVisible_ = false;
}

// Player 1's name and class are static texts in boxes, filled from the practice window, while
// player 2 gets editable fields limited to 30 and 12 characters. Each player's Continue and OK
// buttons sit one pixel apart, both hidden at first. Marking hides OK and may show Continue, and
// takeTurn does the reverse, so the two take turns in one spot. Both answer fields start disabled,
// and takeTurn enables them. PushButton5 is the default button, so Enter confirms player 2's name.
// Table fields that are not given keep the defaults of the table's row type.
void Window2::buildControls()
{
    // Rows in creation order: a box comes before the control that lies in it. Player 2's
    // half repeats player 1's 259 or 260 pixels lower.
    addControls(this, {
        {.kind = K::TextField, .name = "NameField2", .x = 220, .y = 295, .w = 380, .h = 24,
         .font = Helvetica12, .color = Black, .fill = FieldGrey, .maxLength = 30, .tabStop = 1},
        {.kind = K::TextField, .name = "ClassField2", .x = 220, .y = 326, .w = 120, .h = 22,
         .font = Helvetica12, .color = Black, .fill = FieldGrey, .maxLength = 12, .tabStop = 2},
        {.kind = K::Rectangle, .name = "Rectangle10", .x = 220, .y = 438, .w = 298, .h = 34, .color = Black,
         .fill = FieldGrey},
        {.kind = K::TextField, .name = "Answer2", .x = 222, .y = 442, .w = 291, .h = 26,
         .font = Helvetica15Bold, .color = Black, .fill = FieldGrey, .enabled = false, .maxLength = 20},
        {.kind = K::Rectangle, .name = "Rectangle9", .x = 220, .y = 178, .w = 298, .h = 34, .color = Black,
         .fill = FieldGrey},
        {.kind = K::TextField, .name = "Answer1", .x = 222, .y = 182, .w = 291, .h = 26,
         .font = Helvetica15Bold, .color = Black, .fill = FieldGrey, .enabled = false, .maxLength = 20},
        {.kind = K::Rectangle, .name = "P2Rectangle", .x = 30, .y = 294, .w = 76, .h = 26, .color = Black,
         .fill = ActiveBox},
        {.kind = K::StaticText, .name = "P2Text", .x = 30, .y = 298, .w = 76, .h = 20, .text = "Player 2",
         .font = Helvetica15Bold, .color = ActiveText, .align = Centre},
        {.kind = K::Rectangle, .name = "P1Rectangle", .x = 30, .y = 34, .w = 76, .h = 26, .color = Black,
         .fill = RestingBox},
        {.kind = K::StaticText, .name = "P1Text", .x = 30, .y = 38, .w = 76, .h = 20, .text = "Player 1",
         .font = Helvetica15Bold, .color = RestingText, .align = Centre},
        {.kind = K::Button, .name = "QuitButton", .x = 633, .y = 514, .w = 76, .h = 20, .text = "Quit",
         .font = ButtonFont},
        {.kind = K::StaticText, .name = "StaticText1", .x = 265, .y = 3, .w = 201, .h = 30, .text = "Tavrenix",
         .font = {"Helvetica", 16, true}, .color = QColor(235, 233, 10), .align = Centre},
        {.kind = K::Button, .name = "PushButton2", .x = 13, .y = 248, .w = 120, .h = 20,
         .text = "Back To 1 Player", .font = ButtonFont},
        {.kind = K::Line, .name = "Line1", .x = 0, .y = 281, .w = 733, .h = 0, .color = QColor(238, 238, 0),
         .penWidth = 3},
        {.kind = K::StaticText, .name = "StaticText4", .x = 148, .y = 37, .w = 66, .h = 23, .text = "Name:",
         .font = Helvetica14, .color = LabelGrey, .align = Right},
        {.kind = K::StaticText, .name = "StaticText15", .x = 138, .y = 68, .w = 75, .h = 21, .text = "Class:",
         .font = Helvetica14, .color = LabelGrey, .align = Right},
        {.kind = K::StaticText, .name = "StaticText16", .x = 347, .y = 328, .w = 111, .h = 21,
         .text = "(Optional)", .font = Helvetica12, .color = FaintGrey, .align = Left},
        {.kind = K::StaticText, .name = "StaticText5", .x = 148, .y = 296, .w = 66, .h = 23, .text = "Name:",
         .font = Helvetica14, .color = LabelGrey, .align = Right},
        {.kind = K::Rectangle, .name = "Rectangle3", .x = 220, .y = 35, .w = 380, .h = 24, .color = Black,
         .fill = FieldGrey},
        {.kind = K::StaticText, .name = "NameText1", .x = 225, .y = 38, .w = 375, .h = 21, .text = "Name:",
         .font = Helvetica12, .color = Black, .align = Left},
        {.kind = K::StaticText, .name = "StaticText7", .x = 138, .y = 327, .w = 75, .h = 21, .text = "Class:",
         .font = Helvetica14, .color = LabelGrey, .align = Right},
        {.kind = K::Rectangle, .name = "Rectangle4", .x = 220, .y = 67, .w = 120, .h = 22, .color = Black,
         .fill = FieldGrey},
        {.kind = K::StaticText, .name = "ClassText1", .x = 223, .y = 68, .w = 115, .h = 21, .text = "Class:",
         .font = Helvetica12, .color = Black, .align = Left},
        {.kind = K::Rectangle, .name = "Rectangle5", .x = 265, .y = 123, .w = 253, .h = 26, .color = Black,
         .fill = FieldGrey},
        {.kind = K::Canvas, .name = "Canvas1", .x = 269, .y = 125, .w = 248, .h = 21},
        {.kind = K::Rectangle, .name = "Rectangle6", .x = 220, .y = 123, .w = 37, .h = 26, .color = Black,
         .fill = FieldGrey},
        {.kind = K::StaticText, .name = "EquationNumber1", .x = 225, .y = 127, .w = 32, .h = 20,
         .font = Helvetica15Bold, .color = Black, .align = Left},
        {.kind = K::StaticText, .name = "StaticText10", .x = 58, .y = 127, .w = 155, .h = 20,
         .text = "Question Number:", .font = Helvetica14, .color = QuestionGrey, .visible = false,
         .align = Right},
        {.kind = K::Rectangle, .name = "Rectangle7", .x = 265, .y = 382, .w = 253, .h = 26, .color = Black,
         .fill = FieldGrey},
        {.kind = K::Canvas, .name = "Canvas2", .x = 269, .y = 384, .w = 248, .h = 21},
        {.kind = K::Rectangle, .name = "Rectangle8", .x = 220, .y = 382, .w = 37, .h = 26, .color = Black,
         .fill = FieldGrey},
        {.kind = K::StaticText, .name = "EquationNumber2", .x = 225, .y = 386, .w = 32, .h = 20,
         .font = Helvetica15Bold, .color = Black, .align = Left},
        {.kind = K::StaticText, .name = "StaticText11", .x = 57, .y = 386, .w = 155, .h = 20,
         .text = "Question Number:", .font = Helvetica14, .color = QuestionGrey, .visible = false,
         .align = Right},
        {.kind = K::StaticText, .name = "StaticText12", .x = 64, .y = 183, .w = 148, .h = 23,
         .text = "Player 1 answer:", .font = Helvetica14Bold, .color = FieldGrey, .visible = false,
         .align = Right},
        {.kind = K::StaticText, .name = "StaticText14", .x = 57, .y = 443, .w = 155, .h = 23,
         .text = "Player 2 answer:", .font = Helvetica14Bold, .color = FieldGrey, .visible = false,
         .align = Right},
        {.kind = K::StaticText, .name = "RorWStaticText1", .x = 52, .y = 225, .w = 631, .h = 23,
         .font = Helvetica14Bold, .color = MessageBlue, .align = Centre},
        {.kind = K::StaticText, .name = "RorWStaticText2", .x = 52, .y = 485, .w = 631, .h = 23,
         .font = Helvetica14Bold, .color = MessageBlue, .align = Centre},
        {.kind = K::Button, .name = "ContinueButton1", .x = 634, .y = 187, .w = 76, .h = 20, .text = "Continue",
         .font = ButtonFont, .visible = false},
        {.kind = K::Button, .name = "OKButton1", .x = 633, .y = 186, .w = 76, .h = 20, .text = "OK",
         .font = ButtonFont, .visible = false},
        {.kind = K::Button, .name = "ContinueButton2", .x = 634, .y = 446, .w = 76, .h = 20, .text = "Continue",
         .font = ButtonFont, .visible = false},
        {.kind = K::Button, .name = "OKButton2", .x = 633, .y = 445, .w = 76, .h = 20, .text = "OK",
         .font = ButtonFont, .visible = false},
        {.kind = K::Button, .name = "PushButton5", .x = 633, .y = 296, .w = 76, .h = 20, .text = "OK",
         .font = ButtonFont, .isDefault = true},
        {.kind = K::Rectangle, .name = "Rectangle11", .x = 635, .y = 98, .w = 66, .h = 29, .color = Black,
         .fill = White, .penWidth = 2},
        {.kind = K::StaticText, .name = "ScoreText1", .x = 642, .y = 101, .w = 51, .h = 21,
         .font = {"System", 20, true}, .color = Black, .align = Right},
        {.kind = K::Rectangle, .name = "Rectangle12", .x = 635, .y = 357, .w = 66, .h = 29, .color = Black,
         .fill = White, .penWidth = 2},
        {.kind = K::StaticText, .name = "ScoreText2", .x = 642, .y = 360, .w = 51, .h = 21,
         .font = {"System", 20, true}, .color = Black, .align = Right},
        {.kind = K::StaticText, .name = "StaticText20", .x = 610, .y = 76, .w = 118, .h = 21,
         .text = "Scoreboard 1", .font = Helvetica14, .color = QColor(246, 246, 246), .align = Centre},
        {.kind = K::StaticText, .name = "StaticText21", .x = 610, .y = 335, .w = 118, .h = 21,
         .text = "Scoreboard 2", .font = Helvetica14, .color = QColor(246, 246, 246), .align = Centre},
        {.kind = K::Button, .name = "StartButton", .x = 633, .y = 246, .w = 76, .h = 20, .text = "Start",
         .font = ButtonFont, .visible = false},
        {.kind = K::StaticText, .name = "StaticText3", .x = 30, .y = 8, .w = 276, .h = 19,
         .font = {"Helvetica", 10}, .color = MessageBlue, .align = Left},
        {.kind = K::StaticText, .name = "StaticText6", .x = 267, .y = 105, .w = 88, .h = 21, .text = "Evaluate",
         .font = Helvetica12, .color = FaintGrey, .visible = false, .align = Left},
        {.kind = K::StaticText, .name = "StaticText8", .x = 267, .y = 364, .w = 88, .h = 21, .text = "Evaluate",
         .font = Helvetica12, .color = FaintGrey, .visible = false, .align = Left},
        {.kind = K::Button, .name = "PrintButton", .x = 621, .y = 271, .w = 100, .h = 20,
         .text = "Print Reports", .font = ButtonFont, .visible = false},
    });
    // A QLineEdit paints its input area with the Base palette role, so each of the four editable
    // fields is given FieldGrey there as well as in its table fill.
    for (const char* name : {"NameField2", "ClassField2", "Answer1", "Answer2"}) {
        QPalette pal = field(name)->palette();
        pal.setColor(QPalette::Base, FieldGrey);
        field(name)->setPalette(pal);
    }
    // Handlers are attached only after every control exists, because attachHandlers looks each
    // control up by name.
    attachHandlers();
}

// Wires every control to its Window2 handler. The two answer fields share one loop, in which k
// chooses the player's key and focus handling; the buttons share a table of names and member
// pointers.
void Window2::attachHandlers()
{
    // Only player 2's name has a text handler. Start is enabled only for a name that begins with
    // an ASCII letter, and only while the shared Level is not zero; a name beginning with anything
    // else is emptied.
    connect(field("NameField2"), &QLineEdit::textChanged, this, &Window2::NameField2_TextChange);
    // Each canvas draws the sum of its own player's latest turn, PN[Sn], whenever it repaints;
    // GetSums asks for that repaint after making a sum.
    control<Canvas>("Canvas1")->paint = [this](QPainter& g) { Canvas1_Paint(g); };
    control<Canvas>("Canvas2")->paint = [this](QPainter& g) { Canvas2_Paint(g); };
    for (int k = 1; k <= 2; ++k) {
        TextField* answer = side(k).answer;
        // Characters that IsAnswerCharacter rejects are refused as they are typed. The keyDown
        // hook then also swallows any key code that swallowsKey reports, since a true result from
        // Answer1_KeyDown or Answer2_KeyDown drops the key.
        answer->setCharRule([](QChar c) { return IsAnswerCharacter(c); });
        // k is captured by value, so each field calls its own player's handler. Both handlers end
        // in the same static swallowsKey test.
        answer->keyDown = [this, k](QKeyEvent* e) {
            const int code = CharacterCode(e);
            return k == 1 ? Answer1_KeyDown(code) : Answer2_KeyDown(code);
        };
        answer->installEventFilter(this);  // the focus moves the player labels' looks
    }

    using Handler = void (Window2::*)();
    // Pairs each button name with its handler, so one loop makes all nine click connections. The
    // Continue and OK handlers only forward to takeTurn or markAnswer with the player number.
    const std::pair<const char*, Handler> actions[] = {
        {"PushButton5", &Window2::PushButton5_Action}, {"StartButton", &Window2::StartButton_Action},
        {"QuitButton", &Window2::QuitButton_Action}, {"PushButton2", &Window2::PushButton2_Action},
        {"ContinueButton1", &Window2::ContinueButton1_Action},
        {"ContinueButton2", &Window2::ContinueButton2_Action},
        {"OKButton1", &Window2::OKButton1_Action}, {"OKButton2", &Window2::OKButton2_Action},
        {"PrintButton", &Window2::PrintButton_Action},
    };
    for (const auto& [name, handler] : actions)
        connect(button(name), &QAbstractButton::clicked, this, handler);
    // Hovering changes the message lines only while the Print button is disabled, that is, after
    // printing has started; leaving the button puts the scores back.
    onMouseEnterExit(button("PrintButton"), [this] { PrintButton_MouseEnter(); },
                     [this] { PrintButton_MouseExit(); });
}

// Turns FocusIn and FocusOut on either answer field into that player's GotFocus or LostFocus,
// which recolour his label and box. Other event types, and other watched objects, are not acted on
// here.
bool Window2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        if (watched == side(1).answer)
            in ? Answer1_GotFocus() : Answer1_LostFocus();
        else if (watched == side(2).answer)
            in ? Answer2_GotFocus() : Answer2_LostFocus();
    }
    // Every event is still passed to AppWindow::eventFilter, so the focus change itself is never
    // consumed here.
    return AppWindow::eventFilter(watched, event);
}

// Returns true, meaning swallow the key, for any code that IsAnswerKey does not accept for a match
// answer field.
bool Window2::swallowsKey(int code)
{
    return !IsAnswerKey(code, AnswerField::Match);
}

// Recolours player k's label and its box. It is called on answer focus changes, with player 1
// active once player 2's name is accepted, with player 2 resting at Start, and with the marked
// player resting after each answer.
void Window2::showLook(int k, bool active)
{
    const Side s = side(k);
    s.label->setTextColor(active ? ActiveText : RestingText);
    s.labelBox->setFillColor(active ? ActiveBox : RestingBox);
}

// Rebuilds player k's half on each call by putting k into name stems: for k = 2,
// "ContinueButton%1" becomes ContinueButton2 and "P%1Text" becomes P2Text. The three turn labels
// have unrelated names, so they are chosen by whether k is 1; any other k gets player 2's labels.
Window2::Side Window2::side(int k) const
{
    const auto named = [k](const char* stem) { return QString(stem).arg(k); };
    const bool one = k == 1;
    // The brace order must follow the field order of Side: cont, ok, answer, canvas, number,
    // message, score, label, labelBox, turnLabels.
    return {control<Button>(named("ContinueButton%1")),
            control<Button>(named("OKButton%1")),
            control<TextField>(named("Answer%1")),
            control<Canvas>(named("Canvas%1")),
            control<StaticText>(named("EquationNumber%1")),
            control<StaticText>(named("RorWStaticText%1")),
            control<StaticText>(named("ScoreText%1")),
            control<StaticText>(named("P%1Text")),
            control<Shape>(named("P%1Rectangle")),
            {label(one ? "StaticText6" : "StaticText8"), label(one ? "StaticText10" : "StaticText11"),
             label(one ? "StaticText12" : "StaticText14")}};
}

// Typed name lookups used throughout the handlers; each call searches by name again.
Button* Window2::button(const char* name) const { return control<Button>(name); }
StaticText* Window2::label(const char* name) const { return control<StaticText>(name); }
TextField* Window2::field(const char* name) const { return control<TextField>(name); }

} // namespace tav
