// The rules-of-signs lesson: its controls, the ten-step reveal, its two practice columns
// in the real window, and how "Teach Me", "Close" and "Next" reach and leave it.
#include "app/application.h"
#include "app/menu_bar.h"
#include "lessons/signs.h"
#include "lessons/tests/visible_controls.h"
#include "practice/help_routing.h"
#include "practice/practice_window.h"
#include "qtlayer/controls.h"
#include "sums/module1.h"
#include "sums/random.h"
#include "testing/test_main.h"

using namespace tav;

namespace {

using test::VisibleControls;

// The rules as the pupil reads them.
const QString MultiplyRule1 = "1.     (+)   x  (+)  = (+)\re.g.  (+2) x (+3) = +6";
// A "\r" starts a new line, as StaticText4's wrapped lines show below.
const QString MultiplyRule2 = "2.     (-)  x  (-)  = (+)\re.g. (-2) x (-3) = +6";
const QString MultiplyRule3 = "3.    (+)   x   (-) =  (-)   x  (+)  = (-)\re.g. (+2) x (-3) = (-2)  x (+3) = -6";
const QString DivideRule1 = "1.     (+)  \u00F7  (+)  = (+)\re.g. (+6) \u00F7 (+3) = +2";
const QString DivideRule2 = "2.     (-)  \u00F7  (-)  = (+)\re.g. (-6) \u00F7 (-3) = +2";
const QString DivideRule3 = "3.    (+)   \u00F7   (-) =  (-)  \u00F7  (+)  = (-)\re.g. (+6) \u00F7 (-3) = (-6) \u00F7 (+3) = -2";
const QString Remember1 = "Rules to Remember:\r\r1.  Multiplication or division of two numbers with similar signs "
                          "will result in a positive number.";
const QString Remember2 = "2.  Multiplication or division of two numbers with different signs will result in a "
                          "negative number.";

// Sorts a copy, so the result can be compared with VisibleControls, which also sorts.
QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

// PushButton2 is the "Continue" button; push presses it even after it has been hidden.
void PressContinue(Revision* w, int times)
{
    for (int i = 0; i < times; ++i)
        push(w->control<QAbstractButton>("PushButton2"));
}

void CloseRevision()
{
    if (Revision* w = existing<Revision>())
        w->close();
    // Runs the deletion that closing posts, so the next instance<Revision>() builds a new window
    // and existing<Revision>() reads null at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestSigns : public QObject {
    Q_OBJECT
private slots:
    // A fixed seed makes the posed sums repeat from run to run.
    void init() { seedRandom(5); }
    void cleanup()
    {
        CloseRevision();
        // The Revision2 handler set in nextShowsRevision2ByName refers to a local of that test, so
        // it is dropped before that local goes away.
        RegisterHelpWindow("Revision2", nullptr);
    }

    void newWindowShowsTheHeadingAndContinueOnly()
    {
        Revision* w = instance<Revision>();
        QVERIFY(w->isVisible());
        QStringList order;
        for (QWidget* c : w->surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            order << c->objectName();
        // Creation order decides the stacking: labels lie over their bands and boxes.
        QCOMPARE(order, QStringList({"Rectangle2", "Rectangle10", "StaticText6", "Rectangle8", "StaticText4",
            "StaticText10", "StaticText12", "Rectangle1", "Rectangle9", "StaticText5", "Rectangle7", "StaticText9",
            "StaticText3", "StaticText11", "StaticText21", "Rectangle4", "StaticText14", "Rectangle3",
            "StaticText13", "StaticText30", "StaticText1", "StaticText2", "StaticText7", "StaticText8", "CButton",
            "NextButton", "StaticText15", "PushButton2", "Rectangle5", "Rectangle6", "StaticText16",
            "StaticText22", "StaticText17", "StaticText23", "EditField1", "EditField2", "StaticText18",
            "StaticText19", "PushButton1", "PushButton3", "PushButton4", "PushButton5", "StaticText20",
            "StaticText31", "StaticText32", "StaticText33"}));
        // StaticText30 and StaticText31 are shown from the start, though they stay empty until an
        // answer is scored.
        QCOMPARE(VisibleControls(w), Sorted({"StaticText1", "StaticText2", "PushButton2", "CButton", "NextButton",
                                             "StaticText30", "StaticText31"}));
        QVERIFY(w->control<StaticText>("StaticText30")->text().isEmpty());
        QVERIFY(w->control<StaticText>("StaticText31")->text().isEmpty());
        QVERIFY(w->control<StaticText>("StaticText5")->font().underline());
        QCOMPARE(w->control<StaticText>("StaticText4")->wrappedLines(),
                 QStringList({"1.     (+)  \u00F7  (+)  = (+)", "e.g. (+6) \u00F7 (+3) = +2"}));
    }

    // Every press shows something and hides nothing, until the tenth takes "Continue"
    // away; the pupil then reads both rule boxes, the rules to remember and the practice
    // area, which waits for a poser: no answer field, "=", "OK" or "correct" yet.
    void tenPressesRevealTheRulesAndThePracticeArea()
    {
        Revision* w = instance<Revision>();
        // Continue must still be shown before every press; press 10 is the only one allowed to
        // hide anything, and then only Continue.
        for (int press = 1; press <= 10; ++press) {
            QVERIFY2(isVisibleFlag(w->control("PushButton2")), qPrintable(QString("before press %1").arg(press)));
            const QStringList before = VisibleControls(w);
            PressContinue(w, 1);
            const test::VisibilityChange change = test::ChangeBetween(before, VisibleControls(w));
            QVERIFY2(!change.shown.isEmpty(), qPrintable(QString("press %1").arg(press)));
            QCOMPARE(change.hidden, press == 10 ? QStringList{"PushButton2"} : QStringList{});
        }
        const QStringList seen = test::VisibleTexts(w);
        QCOMPARE(seen, QStringList({
            "Integers", "... ,-4, -3, -2, -1, 0, 1, 2, 3, 4, ...", "Rules for Multiplication",
            "Rules for Division", MultiplyRule1, DivideRule1, MultiplyRule2, DivideRule2, MultiplyRule3,
            DivideRule3, Remember1, Remember2, "Practice", "Multiplication", "Division", "Multiplication",
            "Division", "Close", "Next"}));
        // These stay hidden until a poser is pressed.
        for (const char* name : {"EditField1", "EditField2", "StaticText18", "StaticText19", "PushButton4",
                                 "PushButton5", "StaticText32", "StaticText33"})
            QVERIFY2(!isVisibleFlag(w->control(name)), name);
    }

    void pressingAgainAfterTheLastStepChangesNothing()
    {
        Revision* w = instance<Revision>();
        PressContinue(w, 10);
        const QStringList after = VisibleControls(w);
        PressContinue(w, 1);  // hidden, so only code can press it
        QCOMPARE(VisibleControls(w), after);
    }

    // The columns in the window: each poser poses into its own column, the default "OK"
    // follows typing and focus, and the end of a product hands the focus to the waiting quotient.
    void columnsWorkSideBySide()
    {
        Revision* w = instance<Revision>();
        // The focus checks below need the window to be active.
        QVERIFY(QTest::qWaitForWindowActive(w));
        PressContinue(w, 10);
        auto* product = w->control<TextField>("EditField1");
        auto* quotient = w->control<TextField>("EditField2");

        push(w->control<QAbstractButton>("PushButton1"));
        QVERIFY(w->control<StaticText>("StaticText16")->text().contains(" x "));
        QCOMPARE(w->control<StaticText>("StaticText22")->text(), QString("1."));
        QVERIFY(isVisibleFlag(product) && isVisibleFlag(w->control("StaticText18")));
        // PushButton1 stays disabled while its product waits for an answer, and is enabled again
        // once that answer is scored.
        QVERIFY(!w->control("PushButton1")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), product);
        QTest::keyClicks(product, QString::number(w->products().expected()));
        // Typing into the product field makes the product's OK the default button.
        QVERIFY(w->isDefaultButton(w->control<QAbstractButton>("PushButton4")));

        push(w->control<QAbstractButton>("PushButton3"));
        QVERIFY(w->control<StaticText>("StaticText17")->text().contains("\u00F7"));
        QCOMPARE(QApplication::focusWidget(), quotient);
        // Moving the focus to the quotient field takes the default away from the product's OK.
        QVERIFY(!w->isDefaultButton(w->control<QAbstractButton>("PushButton4")));

        QTest::mouseClick(product, Qt::LeftButton);
        // A space is typed after the right answer, and Return in the field still scores it.
        QTest::keyClicks(product, " ");
        QTest::keyClick(product, Qt::Key_Return);
        QCOMPARE(w->products().score(), 1);
        QCOMPARE(w->control<StaticText>("StaticText30")->text(), QString("1"));
        QVERIFY(isVisibleFlag(w->control("StaticText32")));
        QVERIFY(!isVisibleFlag(w->control("PushButton4")));
        QVERIFY(w->control("PushButton1")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), quotient);
        // Scoring the product leaves the quotient column posed once, with no try counted.
        QCOMPARE(w->quotients().posed(), 1);
        QCOMPARE(w->quotients().tries(), 0);
    }

    void teachMeOpensTheLessonAfresh()
    {
        auto app = startUp();
        // Lets queued start-up work run before the menu is used.
        QTest::qWait(0);
        app->menu().item("Teach")->trigger();  // presses "Teach Me"
        Revision* w = existing<Revision>();
        QVERIFY(w && w->isVisible());
        PressContinue(w, 3);
        push(w->control<QAbstractButton>("CButton"));
        QVERIFY(!existing<Revision>());
        // "Close" on the lesson leads back to Window1.
        QVERIFY(existing<Window1>()->isVisible());

        push(existing<Window1>()->control<QAbstractButton>("HelpButton"));
        w = existing<Revision>();
        // Opened again, the lesson starts at its first step, with Continue shown and Rectangle1
        // hidden, even though three presses came before.
        QVERIFY(w && isVisibleFlag(w->control("PushButton2")) && !isVisibleFlag(w->control("Rectangle1")));
        CloseRevision();
        Module1.switch_ = 1;
        quitApplication(0);
        QTest::qWait(0);
    }

    void nextShowsRevision2ByName()
    {
        int shown = 0;
        RegisterHelpWindow("Revision2", [&] {
            // Next closes the lesson before the registered builder runs, as this check inside the
            // builder requires.
            QVERIFY(!existing<Revision>());  // closed before the neighbour shows
            ++shown;
        });
        push(instance<Revision>()->control<QAbstractButton>("NextButton"));
        // The builder runs exactly once for the one press.
        QCOMPARE(shown, 1);
        QVERIFY(!existing<Revision>());
    }
};

TAVRENIX_TEST_MAIN(TestSigns)
#include "test_signs.moc"
