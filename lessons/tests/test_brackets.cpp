// The removing-brackets lesson: what a new window shows, its two "Continue"
// step-throughs, and its three ways out.
#include "lessons/brackets.h"
#include "lessons/tests/lesson_test_support.h"
#include "lessons/tests/visible_controls.h"
#include "practice/help_routing.h"
#include "sums/random.h"
#include "testing/test_main.h"

using namespace tav;

namespace {

// Lists the named direct children of the surface whose visible flag is set, sorted so that
// comparisons ignore creation order.
QStringList visibleControls(const AppWindow* w)
{
    QStringList names;
    for (QWidget* c : w->surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->objectName().isEmpty() && isVisibleFlag(c))
            names << c->objectName();
    names.sort();
    return names;
}

// Returns a sorted copy, giving expected lists the same order that visibleControls uses.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// Clicks the named control with the left mouse button, as a pupil would.
void click(AppWindow* w, const char* button) { QTest::mouseClick(w->control(button), Qt::LeftButton); }

} // namespace

// Drives a real Revision4 window through its opening state, the fourteen reveal clicks, and every
// way out at several points in the reveal.
class TestBrackets : public QObject {
    Q_OBJECT

    QStringList opened;  // neighbours shown, by name
    // Set when a neighbour opens: true only if no Revision4 exists at that moment, meaning the
    // lesson had already closed.
    bool lessonClosedFirst = false;

    // The nine controls a fresh lesson shows, the three navigation buttons among them; built and
    // sorted once.
    static const QStringList& atStart()
    {
        static const QStringList names = sorted({"StaticText1", "StaticText18", "Rectangle3", "StaticText12",
                                                 "PushButton1", "StaticText116", "CButton", "NextButton",
                                                 "BackButton"});
        return names;
    }

private slots:
    // Fixes the random seed and swaps both neighbours for recorders, so a way out only logs its
    // target instead of opening a window.
    void initTestCase()
    {
        seedRandom(4);
        for (const char* name : {"HelpWindow1", "Revision3"})
            RegisterHelpWindow(name, [this, name] {
                lessonClosedFirst = !existing<Revision4>();
                opened << name;
            });
    }
    // Runs before each test and each data row, so one row's record cannot leak into the next.
    void init()
    {
        opened.clear();
        lessonClosedFirst = false;
    }
    // Closes any lesson left open and removes the two recorders by registering nullptr.
    void cleanupTestCase()
    {
        if (Revision4* w = existing<Revision4>())
            w->close();
        for (const char* name : {"HelpWindow1", "Revision3"})
            RegisterHelpWindow(name, nullptr);
    }

    void opensWithRuleOneOnly()
    {
        Revision4* w = test::FreshWindow<Revision4>();
        QVERIFY(w->isVisible() && w->isModal());
        QCOMPARE(w->kind(), AppWindow::MovableModal);
        QCOMPARE(w->windowTitle(), QString("Tavrenix"));
        QCOMPARE(w->surface()->size(), QSize(680, 510));
        // Forty direct children in all, though only nine are visible at first.
        QCOMPARE(w->surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 40);
        QCOMPARE(visibleControls(w), atStart());
        QCOMPARE(w->control<StaticText>("StaticText12")->text(), QString("1.    +(4)   = +(+4)   = +4 = 4"));
        QCOMPARE(w->control<StaticText>("StaticText1")->text(), QString("Integers - Removing Brackets"));
        QCOMPARE(w->control<QLineEdit>("EditField1")->maxLength(), 8);
        for (QWidget* c : w->surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(c->font().underline() == (c->objectName() == "StaticText19"), qPrintable(c->objectName()));
        // StaticText116 is visible from the start but carries no text yet.
        QVERIFY(w->control<StaticText>("StaticText116")->text().isEmpty());
        // No default or cancel button stands yet: Return and Escape do nothing.
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Escape);
        // After both keys the window must still be the same lesson, with the same visible set.
        QCOMPARE(existing<Revision4>(), w);
        QCOMPARE(visibleControls(w), atStart());
    }

    // Ten clicks of the rules' "Continue", then four of the examples': every click shows
    // something and changes no caption; only the tenth and the fourteenth hide something,
    // their own button, and the examples' "Continue" comes with the tenth. After the last
    // the pupil reads every rule, example and note, and practice sum 1 is posed.
    void fourteenClicksRevealTheRulesExamplesAndPractice()
    {
        Revision4* w = test::FreshWindow<Revision4>();
        for (int n = 1; n <= 14; ++n) {
            // Clicks 1 to 10 go to the rules' "Continue", and clicks 11 to 14 go to the examples'.
            const char* button = n <= 10 ? "PushButton1" : "PushButton2";
            const QString at = QString("click %1").arg(n);
            QVERIFY2(isVisibleFlag(w->control(button)), qPrintable(at));
            const QStringList before = visibleControls(w);
            click(w, button);
            // The change comes from comparing the two sorted name lists taken before and after the
            // click.
            const test::VisibilityChange change = test::ChangeBetween(before, visibleControls(w));
            QVERIFY2(!change.shown.isEmpty(), qPrintable(at));
            // Only clicks 10 and 14 hide anything, and then only the button that was clicked.
            QVERIFY2(change.hidden == (n == 10 || n == 14 ? QStringList{button} : QStringList{}), qPrintable(at));
            QVERIFY2(change.shown.contains("PushButton2") == (n == 10), qPrintable(at));
            QVERIFY2(w->control<QAbstractButton>(button)->text() == "Continue", qPrintable(at));
        }
        // StaticText20 is left out because it holds the posed sum, which depends on the random
        // draws; below it is only checked for being non-empty.
        QCOMPARE(test::VisibleTexts(w, {"StaticText20"}), QStringList({
            "Integers - Removing Brackets", "Remove brackets using the following rules.",
            "1.    +(4)   = +(+4)   = +4 = 4", "Two positive signs will result in a positive sign.",
            "+2(4) = +2(+4) = +8 = 8", "[The positive sign in +8 may be left out.]", "2.     -(-4)  = +4 = 4",
            "Two negative signs will result in a positive sign.", "-2(-4) = +8 = 8", "3.     +(-4)  =  -(+4)  = -4",
            "One positive sign and one negative sign will result in a negative sign.", "+3(-4) = -3(+4) = -12",
            "[The above rules are the same as those for multiplication because -2(5) = -2 x 5 = -10.]",
            "[Two similar signs will result in positive (+); two different signs will result in negative (-).]",
            "Evaluate the expression in the brackets first, then remove the brackets.", "For example:",
            "1.     +(-6 + 2)   =   +(-4)  = -4", "[First step, evaluate:  (-6 + 2) = (-4).]",
            "2.     +2(-3 + 8) = +2(+5) = 10", "3.     -3(3 - 9)    =  -3(-6) = 18",
            "4.     -(-8 + 15)  =  -(+7)  = -7", "Practice", "OK", "=", "1.", "Try these sums:",
            "Type in your answer.", "Back", "Close", "Next"}));
        // Once the practice starts, both "Continue" buttons are gone.
        QVERIFY(!isVisibleFlag(w->control("PushButton1")) && !isVisibleFlag(w->control("PushButton2")));
        QCOMPARE(w->control<StaticText>("StaticText23")->text(), QString("1."));
        QVERIFY(!w->control<StaticText>("StaticText20")->text().isEmpty());
        QCOMPARE(w->control<QAbstractButton>("PushButton4")->text(), QString("OK"));
    }

    // Twelve rows give three ways out at four points: before any click, mid-rules, mid-examples,
    // and with the practice posed. Close records no neighbour.
    void waysOut_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shown");
        for (int clicks : {0, 5, 12, 14}) {
            QTest::addRow("Close after %d clicks", clicks) << clicks << "CButton" << QStringList();
            QTest::addRow("Next after %d clicks", clicks) << clicks << "NextButton" << QStringList{"HelpWindow1"};
            QTest::addRow("Back after %d clicks", clicks) << clicks << "BackButton" << QStringList{"Revision3"};
        }
    }
    // Each way out closes the lesson before its neighbour is shown; the next visit starts at rule 1.
    void waysOut()
    {
        QFETCH(int, clicks);
        QFETCH(QString, button);
        Revision4* w = test::FreshWindow<Revision4>();
        for (int i = 0; i < clicks; ++i)
            click(w, i < 10 ? "PushButton1" : "PushButton2");
        // A guarded pointer that becomes null once the lesson object is deleted.
        QPointer<Revision4> gone = w;
        click(w, qPrintable(button));
        QTEST(opened, "shown");
        QVERIFY(!existing<Revision4>());
        // With a neighbour, the lesson was already closed when the neighbour opened; with Close
        // nothing opened, so both sides are false.
        QCOMPARE(lessonClosedFirst, !opened.isEmpty());
        // Lets deferred deletion run, after which the guarded pointer must be null.
        QTest::qWait(0);
        QVERIFY(!gone);
        // instance creates a new lesson, which must show the fresh set whatever clicks the old one
        // had.
        QCOMPARE(visibleControls(instance<Revision4>()), atStart());
    }
};

TAVRENIX_TEST_MAIN(TestBrackets)
#include "test_brackets.moc"
