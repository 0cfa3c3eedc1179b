/*
 * Exercises the window layer through two small window classes, PlainWindow built from a control
 * table with click counters and ModalWindow with one cancel button. The areas covered are: one
 * window per class or per name, with windows forgotten at close; control lookup by name, index and
 * kind; Return and Escape reaching the default and cancel buttons; text field focus reports and
 * character rules; rectangle borders; static text cut at the box's foot; and quitting. Each test
 * gets its window through instance<>() or namedInstance() and closes it, directly or by quitting,
 * so the next test builds a fresh window with zeroed counters.
 */
#include "qtlayer/control_table.h"
#include "qtlayer/window.h"
#include "testing/test_main.h"
#include <QApplication>
#include <QClipboard>
#include <QtTest/qtestspontaneevent.h>

using namespace tav;

namespace {

// Counts buildControls() runs across all PlainWindow objects; tests reset it before counting, so a
// rise shows that a new window was built rather than an old one returned.
int built = 0;

// Its table has two default buttons: First is hidden and listed first, Second is visible. The
// Return tests rely on this order to show that hidden defaults are skipped.
class PlainWindow : public AppWindow {
public:
    PlainWindow() : AppWindow(Document, "Plain", 300, 200) {}
    // Returned by cancelClose(); while true, close() and quitApplication() are refused for this
    // window.
    bool refuse = false;
    // Click counts in the order of names below: 0 First, 1 Second, 2 Other.
    int presses[4] = {};
protected:
    void buildControls() override
    {
        ++built;
        addControls(this, {
            {.kind = ControlKind::Button, .name = "First", .x = 10, .y = 10, .w = 60, .h = 20, .visible = false,
             .isDefault = true},
            {.kind = ControlKind::Button, .name = "Second", .x = 10, .y = 40, .w = 60, .h = 20, .isDefault = true},
            {.kind = ControlKind::Button, .name = "Other", .x = 10, .y = 70, .w = 60, .h = 20},
            {.kind = ControlKind::TextField, .name = "Field", .x = 100, .y = 10, .w = 80, .h = 20, .tabStop = 0},
            {.kind = ControlKind::ImageWell, .name = "Well", .index = 1, .x = 0, .y = 100, .w = 32, .h = 32},
            {.kind = ControlKind::ImageWell, .name = "Well", .index = 2, .x = 40, .y = 100, .w = 32, .h = 32},
            {.kind = ControlKind::StaticText, .name = "Text", .x = 100, .y = 50, .w = 60, .h = 20,
             .font = {"Helvetica", 12}},
            {.kind = ControlKind::Rectangle, .name = "Box", .x = 200, .y = 100, .w = 40, .h = 30,
             .color = QColor(50, 50, 61), .fill = QColor(229, 255, 251), .lowerBorder = Qt::black},
            {.kind = ControlKind::Rectangle, .name = "PlainBox", .x = 250, .y = 100, .w = 40, .h = 30,
             .color = Qt::red, .fill = Qt::white},
        });
        // Connected after addControls() because control<>() finds only widgets already built; i is
        // captured by value so each button counts in its own slot.
        const char* names[] = {"First", "Second", "Other"};
        for (int i = 0; i < 3; ++i)
            connect(control<QAbstractButton>(names[i]), &QAbstractButton::clicked, this, [this, i] { ++presses[i]; });
    }
    bool cancelClose() override { return refuse; }
};

class ModalWindow : public AppWindow {
public:
    ModalWindow() : AppWindow(MovableModal, "Modal", 200, 100) {}
    int cancels = 0;
protected:
    void buildControls() override
    {
        // isCancel makes this the button that Escape presses, as the modal test checks with the
        // cancels count.
        addControls(this, {{.kind = ControlKind::Button, .name = "Cancel", .x = 10, .y = 10, .w = 60, .h = 20,
                            .isCancel = true}});
        connect(control<QAbstractButton>("Cancel"), &QAbstractButton::clicked, this, [this] { ++cancels; });
    }
};

} // namespace

class TestWindowLayer : public QObject {
    Q_OBJECT
private slots:
    // An accepted close removes the window from the registry at once, but the object itself is
    // deleted later, so old stays valid until the event loop runs.
    void oneInstancePerClassForgottenAtCloseTime()
    {
        built = 0;
        PlainWindow* w = instance<PlainWindow>();
        QCOMPARE(instance<PlainWindow>(), w);
        QCOMPARE(built, 1);
        QVERIFY(w->isVisible());

        w->refuse = true;
        QVERIFY(!w->close());
        QCOMPARE(existing<PlainWindow>(), w);

        w->refuse = false;
        QPointer<PlainWindow> old = w;
        QVERIFY(w->close());
        QCOMPARE(existing<PlainWindow>(), nullptr);  // forgotten before the deferred deletion
        QVERIFY(old);
        PlainWindow* fresh = instance<PlainWindow>();
        QVERIFY(fresh != old.data());
        QCOMPARE(built, 2);
        fresh->close();
        // QTRY_VERIFY spins the event loop until the deferred deletion of the first window has
        // happened.
        QTRY_VERIFY(!old);
    }

    // Names, not classes, key these windows: two names give two PlainWindows, and neither is the
    // class's own instance<PlainWindow>().
    void oneInstancePerName()
    {
        built = 0;
        auto make = [] { return new PlainWindow; };
        AppWindow* a = namedInstance("A", make);
        QCOMPARE(namedInstance("A", make), a);
        AppWindow* b = namedInstance("B", make);
        QVERIFY(b != a);
        QCOMPARE(built, 2);
        QCOMPARE(existingInstance("A"), a);
        QCOMPARE(existingInstance("C"), nullptr);  // never built by asking

        // Closing A frees only the name A; B is untouched, and asking for A again builds a third
        // window.
        a->close();
        QCOMPARE(existingInstance("A"), nullptr);
        QCOMPARE(existingInstance("B"), b);
        AppWindow* again = namedInstance("A", make);
        QVERIFY(again != a);
        QCOMPARE(built, 3);
        again->close();
        b->close();
        QCOMPARE(existing<PlainWindow>(), nullptr);  // a class's own instance is a name of its own
    }

    // Each failing case throws std::logic_error: an unknown name, a control of another kind, and
    // an index that no control has.
    void aMisspeltRequiredControlFailsLoudly()
    {
        PlainWindow* w = instance<PlainWindow>();
        QCOMPARE(w->requiredControl<QAbstractButton>("Second"), w->control<QAbstractButton>("Second"));
        QCOMPARE(w->requiredControl<ImageWell>("Well", 2), w->control<ImageWell>("Well", 2));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, w->requiredControl("Secnod"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, w->requiredControl<QAbstractButton>("Field"));  // wrong kind
        QVERIFY_THROWS_EXCEPTION(std::logic_error, w->requiredControl<ImageWell>("Well", 3));
        w->close();
    }

    void controlsAreFoundByNameAndIndexWithinTheirWindow()
    {
        PlainWindow* w = instance<PlainWindow>();
        QVERIFY(w->control<ImageWell>("Well", 2));
        QCOMPARE(w->control<ImageWell>("Well", 2)->x(), 40);
        QCOMPARE(w->control<ImageWell>("Well", 3), nullptr);
        QCOMPARE(w->control<QAbstractButton>("Field"), nullptr);  // wrong kind
        QCOMPARE(w->control("Second")->geometry(), QRect(10, 40, 60, 20));
        w->close();
    }

    // push() clicks First even though it is hidden, but does nothing to Other once Other is
    // disabled.
    void pushRunsHiddenButtonsButNotDisabledOnes()
    {
        PlainWindow* w = instance<PlainWindow>();
        push(w->control<QAbstractButton>("First"));  // hidden, enabled
        QCOMPARE(w->presses[0], 1);
        w->control("Other")->setEnabled(false);
        push(w->control<QAbstractButton>("Other"));
        QCOMPARE(w->presses[2], 0);
        w->close();
    }

    void returnPressesTheVisibleEnabledDefaultButtonOnly()
    {
        PlainWindow* w = instance<PlainWindow>();
        auto* field = w->control<TextField>("Field");
        field->setFocus();
        // The window's Return handling skips First because it is hidden and presses Second, the
        // first visible and enabled default button.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(w->presses[0], 0);  // hidden default button
        QCOMPARE(w->presses[1], 1);
        // With Second disabled no default button qualifies, so Return presses nothing.
        w->control("Second")->setEnabled(false);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(w->presses[1], 1);
        QTest::keyClick(field, Qt::Key_Escape);  // no cancel button: nothing
        QCOMPARE(w->presses[0] + w->presses[2], 0);
        QVERIFY(w->isVisible());
        w->close();
    }

    void defaultButtonsCanBeClearedAndMadeAgain()
    {
        PlainWindow* w = instance<PlainWindow>();
        auto* second = w->control<QAbstractButton>("Second");
        auto* field = w->control<TextField>("Field");
        w->removeDefaultButton(second);
        w->removeDefaultButton(second);  // not a default button any more: harmless
        QVERIFY(!w->isDefaultButton(second));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(w->presses[1], 0);
        // The repeated add leaves one entry, which is why the single removal below is enough to
        // stop Return pressing Second.
        w->addDefaultButton(second);
        w->addDefaultButton(second);  // once is enough: one removal clears it
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(w->presses[1], 1);
        w->removeDefaultButton(second);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(w->presses[1], 1);
        w->close();
    }

    void textFieldReportsFocusGivenInCode()
    {
        PlainWindow* w = instance<PlainWindow>();
        // Qt delivers focus-in events only in the active window, so gotFocus would not fire before
        // activation.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* field = w->control<TextField>("Field");
        int focused = 0;
        field->gotFocus = [&] { ++focused; };
        // Focus is cleared first so that each setFocus() is a real change and raises exactly one
        // report.
        field->clearFocus();
        field->setFocus();
        QCOMPARE(focused, 1);
        field->clearFocus();
        field->setFocus();
        QCOMPARE(focused, 2);
        w->close();
    }

    void rectangleBordersTakeTheirTwoColours()
    {
        PlainWindow* w = instance<PlainWindow>();
        struct Case { const char* name; QColor upper, lower; };
        // Box has its own lower border colour; PlainBox has none, so both its upper and lower
        // edges take its colour.
        const Case cases[] = {{"Box", QColor(50, 50, 61), Qt::black}, {"PlainBox", Qt::red, Qt::red}};
        for (const Case& c : cases) {
            // The boxes are 40 by 30, so (20,0), (0,15), (20,29) and (39,15) are the middles of
            // the four edges; (1,1) and (38,28) lie just inside them.
            const QImage img = w->control(c.name)->grab().toImage();
            QCOMPARE(QColor(img.pixel(20, 0)), c.upper);   // top
            QCOMPARE(QColor(img.pixel(0, 15)), c.upper);   // left
            QCOMPARE(QColor(img.pixel(20, 29)), c.lower);  // bottom
            QCOMPARE(QColor(img.pixel(39, 15)), c.lower);  // right
            QVERIFY(QColor(img.pixel(1, 1)) != c.upper);   // one pixel thick
            QVERIFY(QColor(img.pixel(38, 28)) != c.lower);
        }
        w->close();
    }

    void modalWindowAnswersEscapeAndRefusesTheWindowManagersClose()
    {
        ModalWindow* m = instance<ModalWindow>();
        QCOMPARE(m->windowModality(), Qt::ApplicationModal);
        QTest::keyClick(m, Qt::Key_Escape);
        QCOMPARE(m->cancels, 1);
        QCloseEvent byWindowManager;
        // Marked spontaneous so that closeEvent treats it as a close from the user, which a
        // MovableModal window refuses.
        QSpontaneKeyEvent::setSpontaneous(&byWindowManager);
        qApp->notify(m, &byWindowManager);  // as the window system delivers it
        QVERIFY(!byWindowManager.isAccepted());
        QCOMPARE(existing<ModalWindow>(), m);
        QVERIFY(m->close());  // from code it closes
        QCOMPARE(existing<ModalWindow>(), nullptr);
    }

    void keyFilteredFieldRefusesTypedAndPastedJunk()
    {
        PlainWindow* w = instance<PlainWindow>();
        auto* field = w->control<TextField>("Field");
        // Only digits and '-' pass. A paste holding any other character adds nothing at all, while
        // a clean paste goes in whole.
        field->setCharRule([](QChar c) { return c.isDigit() || c == '-'; });
        field->setMaxLength(6);
        QTest::keyClicks(field, "1a2-b");
        QCOMPARE(field->text(), QString("12-"));
        QApplication::clipboard()->setText("3x4");
        field->paste();
        QCOMPARE(field->text(), QString("12-"));
        QApplication::clipboard()->setText("34");
        field->paste();
        QCOMPARE(field->text(), QString("12-34"));
        QTest::keyClicks(field, "567");
        // With a limit of 6, only the '5' of "567" fits after "12-34".
        QCOMPARE(field->text(), QString("12-345"));  // the length limit holds too
        w->close();
    }

    // Lines end at the foot of the box: those whose baseline falls below it are not drawn,
    // and the control does not grow downwards for them.
    void staticTextEndsAtTheFootOfItsBox()
    {
        // The "Text" box is 20 pixels tall in Helvetica 12, so only the first wrapped line has its
        // baseline inside it.
        PlainWindow* w = instance<PlainWindow>();
        auto* text = w->control<StaticText>("Text");
        text->setText("one");
        const QRect oneLine = text->geometry();
        text->setText("one two three four five six");
        const QStringList wrapped = text->wrappedLines();
        QVERIFY(wrapped.size() > 1);
        QCOMPARE(text->shownLines(), wrapped.mid(0, 1));
        QCOMPARE(text->geometry(), oneLine);
        w->close();
    }

    void quitStopsAtTheFirstWindowThatRefuses()
    {
        PlainWindow* w = instance<PlainWindow>();
        w->refuse = true;
        // The refusing window stays registered and the quit is called off; once it agrees, it is
        // closed and forgotten.
        QVERIFY(!quitApplication(0));
        QCOMPARE(existing<PlainWindow>(), w);
        w->refuse = false;
        QVERIFY(quitApplication(0));
        QCOMPARE(existing<PlainWindow>(), nullptr);
    }
};

TAVRENIX_TEST_MAIN(TestWindowLayer)
#include "test_window_layer.moc"
