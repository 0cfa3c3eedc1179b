// The rules-of-signs lesson: its controls, the ten-step reveal, its two practice columns
// in the real window, and how "Teach Me", "Close" and "Next" reach and leave it.
#include "app/application.h"
#include "app/menu_bar.h"
#include "lessons/signs.h"
#include "lessons/tests/visible_controls.h"
#include "practice/help_routing.h"
#include "practice/window1.h"
#include "qtlayer/controls.h"
#include "sums/module1.h"
#include "sums/random.h"
#include <QtTest>

using namespace tav;

namespace {

using test::VisibleControls;

QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

void PressContinue(Revision* w, int times)
{
    for (int i = 0; i < times; ++i)
        push(w->control<QAbstractButton>("PushButton2"));
}

void CloseRevision()
{
    if (Revision* w = existing<Revision>())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestSigns : public QObject {
    Q_OBJECT
private slots:
    void init() { seedRandom(5); }
    void cleanup()
    {
        CloseRevision();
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
        QCOMPARE(VisibleControls(w), Sorted({"StaticText1", "StaticText2", "PushButton2", "CButton", "NextButton",
                                             "StaticText30", "StaticText31"}));
        QVERIFY(w->control<StaticText>("StaticText30")->text().isEmpty());
        QVERIFY(w->control<StaticText>("StaticText31")->text().isEmpty());
        QVERIFY(w->control<StaticText>("StaticText5")->font().underline());
        QCOMPARE(w->control<StaticText>("StaticText4")->wrappedLines(),
                 QStringList({"1.     (+)  \u00F7  (+)  = (+)", "e.g. (+6) \u00F7 (+3) = +2"}));
    }

    // Each press of "Continue" shows the next step; the tenth opens the practice area and
    // hides "Continue".
    void reveal_data()
    {
        QTest::addColumn<int>("press");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("1: both boxes") << 1 << QStringList{"Rectangle1", "Rectangle2", "Rectangle9", "Rectangle10",
                                                           "StaticText5", "StaticText6"};
        QTest::newRow("2: rule 1 x") << 2 << QStringList{"StaticText3"};
        QTest::newRow("3: rule 1 ÷") << 3 << QStringList{"StaticText4"};
        QTest::newRow("4: both bands, rule 2 x") << 4 << QStringList{"Rectangle7", "Rectangle8", "StaticText9"};
        QTest::newRow("5: rule 2 ÷") << 5 << QStringList{"StaticText10"};
        QTest::newRow("6: rule 3 x") << 6 << QStringList{"StaticText11"};
        QTest::newRow("7: rule 3 ÷") << 7 << QStringList{"StaticText12"};
        QTest::newRow("8: to remember 1") << 8 << QStringList{"StaticText7"};
        QTest::newRow("9: to remember 2") << 9 << QStringList{"StaticText15"};
        QTest::newRow("10: practice area")
            << 10 << QStringList{"Rectangle3", "Rectangle4", "Rectangle5", "Rectangle6", "StaticText8", "StaticText13",
                                 "StaticText14", "StaticText16", "StaticText17", "StaticText20", "StaticText21",
                                 "StaticText22", "StaticText23", "PushButton1", "PushButton3"};
    }
    void reveal()
    {
        QFETCH(int, press);
        QFETCH(QStringList, shown);
        Revision* w = instance<Revision>();
        PressContinue(w, press - 1);
        const QStringList before = VisibleControls(w);
        PressContinue(w, 1);
        QStringList expected = before + shown;
        if (press == 10)
            expected.removeOne("PushButton2");
        QCOMPARE(VisibleControls(w), Sorted(expected));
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
        QVERIFY(QTest::qWaitForWindowActive(w));
        PressContinue(w, 10);
        auto* product = w->control<TextField>("EditField1");
        auto* quotient = w->control<TextField>("EditField2");

        push(w->control<QAbstractButton>("PushButton1"));
        QVERIFY(w->control<StaticText>("StaticText16")->text().contains(" x "));
        QCOMPARE(w->control<StaticText>("StaticText22")->text(), QString("1."));
        QVERIFY(isVisibleFlag(product) && isVisibleFlag(w->control("StaticText18")));
        QVERIFY(!w->control("PushButton1")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), product);
        QTest::keyClicks(product, QString::number(w->products().expected()));
        QVERIFY(w->isDefaultButton(w->control<QAbstractButton>("PushButton4")));

        push(w->control<QAbstractButton>("PushButton3"));
        QVERIFY(w->control<StaticText>("StaticText17")->text().contains("\u00F7"));
        QCOMPARE(QApplication::focusWidget(), quotient);
        QVERIFY(!w->isDefaultButton(w->control<QAbstractButton>("PushButton4")));

        QTest::mouseClick(product, Qt::LeftButton);
        QTest::keyClicks(product, " ");
        QTest::keyClick(product, Qt::Key_Return);
        QCOMPARE(w->products().score(), 1);
        QCOMPARE(w->control<StaticText>("StaticText30")->text(), QString("1"));
        QVERIFY(isVisibleFlag(w->control("StaticText32")));
        QVERIFY(!isVisibleFlag(w->control("PushButton4")));
        QVERIFY(w->control("PushButton1")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), quotient);
        QCOMPARE(w->quotients().posed(), 1);
        QCOMPARE(w->quotients().tries(), 0);
    }

    void teachMeOpensTheLessonAfresh()
    {
        auto app = startUp();
        QTest::qWait(0);
        app->menu().item("Teach")->trigger();  // presses "Teach Me"
        Revision* w = existing<Revision>();
        QVERIFY(w && w->isVisible());
        PressContinue(w, 3);
        push(w->control<QAbstractButton>("CButton"));
        QVERIFY(!existing<Revision>());
        QVERIFY(existing<Window1>()->isVisible());

        push(existing<Window1>()->control<QAbstractButton>("HelpButton"));
        w = existing<Revision>();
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
            QVERIFY(!existing<Revision>());  // closed before the neighbour shows
            ++shown;
        });
        push(instance<Revision>()->control<QAbstractButton>("NextButton"));
        QCOMPARE(shown, 1);
        QVERIFY(!existing<Revision>());
    }
};

QTEST_MAIN(TestSigns)
#include "test_signs.moc"
