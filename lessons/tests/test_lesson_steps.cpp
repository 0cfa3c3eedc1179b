// The step table that runs every lesson's "Continue": which step a press picks, the
// order in which a step does its parts, and misspelt names failing when it is built.
#include "lessons/lesson_steps.h"
#include "lessons/lesson_window.h"
#include "lessons/tests/lesson_test_support.h"
#include "qtlayer/control_table.h"
#include "qtlayer/controls.h"
#include "testing/test_main.h"
#include <stdexcept>

using namespace tav;
using namespace tav::lessons;

namespace {

// A lesson with three hidden labels, a label whose text a step may change, and a hidden
// button whose press is recorded.
class ThreeLabelLesson : public LessonWindow {
public:
    ThreeLabelLesson() : LessonWindow(QColor("#DBFFFD")) {}
    QStringList log;  // what ran, in order
    int stage = 0;

protected:
    void buildControls() override
    {
        using K = ControlKind;
        addControls(this, {
            {.kind = K::StaticText, .name = "One", .x = 10, .y = 10, .w = 50, .h = 20, .text = "one", .visible = false},
            {.kind = K::StaticText, .name = "Two", .x = 10, .y = 40, .w = 50, .h = 20, .text = "two", .visible = false},
            {.kind = K::StaticText, .name = "Three", .x = 10, .y = 70, .w = 50, .h = 20, .text = "three",
             .visible = false},
            {.kind = K::StaticText, .name = "Answer", .x = 10, .y = 100, .w = 50, .h = 20, .text = "?"},
            {.kind = K::Button, .name = "Continue", .x = 10, .y = 130, .w = 60, .h = 20, .text = "Continue"},
            {.kind = K::Button, .name = "Poser", .x = 10, .y = 160, .w = 60, .h = 20, .text = "OK", .visible = false},
        });
        connect(control<QAbstractButton>("Poser"), &QAbstractButton::clicked, this, [this] {
            log << QStringLiteral("press: stage %1, Three %2, Continue %3")
                       .arg(stage)
                       .arg(isVisibleFlag(control("Three")) ? "shown" : "hidden",
                            isVisibleFlag(control("Continue")) ? "shown" : "hidden");
        });
    }
};

bool shownNow(const ThreeLabelLesson* w, const char* name) { return isVisibleFlag(w->control(name)); }

} // namespace

class TestLessonSteps : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase()
    {
        if (ThreeLabelLesson* w = existing<ThreeLabelLesson>())
            w->close();
    }

    // Each press runs the latest step whose guard holds; the step without a guard runs when
    // none does, and a press after the last step runs the last step again.
    void pressesWalkThroughAVisibilityChain()
    {
        ThreeLabelLesson* w = test::FreshWindow<ThreeLabelLesson>();
        const Step steps[] = {
            {.show = {"One"}},
            {.when = shown("One"), .show = {"Two"}},
            {.when = shown("Two"), .show = {"Three"}, .hide = "Continue"},
        };
        const StepTable table(*w, steps);
        QCOMPARE(table.size(), 3);
        QCOMPARE(table.runNext(), 0);
        QVERIFY(shownNow(w, "One") && !shownNow(w, "Two"));
        QCOMPARE(table.runNext(), 1);
        QCOMPARE(table.runNext(), 2);
        QVERIFY(shownNow(w, "Three") && !shownNow(w, "Continue"));
        QCOMPARE(table.runNext(), 2);
    }

    // Stage and text guards: no step for a stage without a row, so that press does nothing;
    // a text guard compares exactly, and text guards tested before stage guards win.
    void stageAndTextGuards()
    {
        ThreeLabelLesson* w = test::FreshWindow<ThreeLabelLesson>();
        const Step steps[] = {
            {.when = stageIs(0), .stage = 1},
            {.when = stageIs(1), .stage = 2},
            {.when = stageIs(3), .textOf = "Answer", .text = "= +6"},
            {.when = textIs("Answer", "= +6"), .show = {"One"}},
        };
        const StepTable table(*w, steps, &w->stage);
        QCOMPARE(table.runNext(), 0);
        QCOMPARE(w->stage, 1);
        QCOMPARE(table.runNext(), 1);
        QCOMPARE(w->stage, 2);
        QCOMPARE(table.runNext(), -1);  // stage 2 has no step
        QCOMPARE(w->stage, 2);
        w->stage = 3;
        w->control<StaticText>("Answer")->setText("= +6 ");  // not exactly the answer
        QCOMPARE(table.runNext(), 2);
        QCOMPARE(w->control<StaticText>("Answer")->text(), QString("= +6"));
        QCOMPARE(table.runNext(), 3);
        QVERIFY(shownNow(w, "One"));
        QCOMPARE(w->stage, 3);
    }

    // A step sets the stage, starts its animation, writes its text, shows its controls in
    // order, presses its button and hides its "Continue", in that order.
    void aStepRunsItsPartsInOrder()
    {
        ThreeLabelLesson* w = test::FreshWindow<ThreeLabelLesson>();
        const Step steps[] = {
            {.stage = 7,
             .start = [w] { w->log << QStringLiteral("start: stage %1, One %2").arg(w->stage).arg(
                                    shownNow(w, "One") ? "shown" : "hidden"); },
             .textOf = "Answer",
             .text = "done",
             .show = {"One", "Three"},
             .press = "Poser",
             .hide = "Continue"},
        };
        const StepTable table(*w, steps, &w->stage);
        QCOMPARE(table.runNext(), 0);
        QCOMPARE(w->log, QStringList({"start: stage 7, One hidden", "press: stage 7, Three shown, Continue shown"}));
        QCOMPARE(w->control<StaticText>("Answer")->text(), QString("done"));
        QVERIFY(shownNow(w, "One") && !shownNow(w, "Two") && shownNow(w, "Three") && !shownNow(w, "Continue"));
        QVERIFY(!shownNow(w, "Poser"));  // pressed, not shown
    }

    void aMisspeltNameFailsWhenTheTableIsBuilt_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("shown guard") << 0;
        QTest::newRow("text guard") << 1;
        QTest::newRow("text of") << 2;
        QTest::newRow("show") << 3;
        QTest::newRow("press") << 4;
        QTest::newRow("hide") << 5;
        QTest::newRow("text guard on a button") << 6;
        QTest::newRow("stage without a stage") << 7;
    }
    void aMisspeltNameFailsWhenTheTableIsBuilt()
    {
        QFETCH(int, field);
        ThreeLabelLesson* w = test::FreshWindow<ThreeLabelLesson>();
        const Step wrong[] = {
            {.when = shown("Tow")},
            {.when = textIs("Answr", "x")},
            {.textOf = "Answr", .text = "x"},
            {.show = {"One", "Thre"}},
            {.press = "Poser2"},
            {.hide = "Contineu"},
            {.when = textIs("Continue", "Continue")},
            {.when = stageIs(0)},
        };
        QVERIFY_THROWS_EXCEPTION(std::logic_error, StepTable(*w, std::span(wrong).subspan(std::size_t(field), 1)));
        QVERIFY(!shownNow(w, "One"));
    }

    void requireControlNamesTheMissingControl()
    {
        ThreeLabelLesson* w = test::FreshWindow<ThreeLabelLesson>();
        QCOMPARE(w->requireControl<StaticText>("Two"), w->control<StaticText>("Two"));
        try {
            w->requireControl("Tow");
            QFAIL("no exception");
        } catch (const std::logic_error& e) {
            QVERIFY2(QString(e.what()).contains("Tow"), e.what());
        }
    }
};

TAVRENIX_TEST_MAIN(TestLessonSteps)
#include "test_lesson_steps.moc"
