// The removing-brackets lesson: what a new window shows, its two "Continue"
// step-throughs, and its three ways out.
#include "lessons/brackets.h"
#include "practice/help_routing.h"
#include "sums/random.h"
#include <QtTest>

using namespace tav;

namespace {

QStringList visibleControls(const AppWindow* w)
{
    QStringList names;
    for (QWidget* c : w->surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->objectName().isEmpty() && isVisibleFlag(c))
            names << c->objectName();
    names.sort();
    return names;
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

void click(AppWindow* w, const char* button) { QTest::mouseClick(w->control(button), Qt::LeftButton); }

} // namespace

class TestBrackets : public QObject {
    Q_OBJECT

    QStringList opened;  // neighbours shown, by name
    bool lessonClosedFirst = false;

    static Revision4* freshLesson()
    {
        if (Revision4* old = existing<Revision4>())
            old->close();
        QTest::qWait(0);
        return instance<Revision4>();
    }

    static const QStringList& atStart()
    {
        static const QStringList names = sorted({"StaticText1", "StaticText18", "Rectangle3", "StaticText12",
                                                 "PushButton1", "StaticText116", "CButton", "NextButton",
                                                 "BackButton"});
        return names;
    }

private slots:
    void initTestCase()
    {
        seedRandom(4);
        for (const char* name : {"HelpWindow1", "Revision3"})
            RegisterHelpWindow(name, [this, name] {
                lessonClosedFirst = !existing<Revision4>();
                opened << name;
            });
    }
    void init()
    {
        opened.clear();
        lessonClosedFirst = false;
    }
    void cleanupTestCase()
    {
        if (Revision4* w = existing<Revision4>())
            w->close();
        for (const char* name : {"HelpWindow1", "Revision3"})
            RegisterHelpWindow(name, nullptr);
    }

    void opensWithRuleOneOnly()
    {
        Revision4* w = freshLesson();
        QVERIFY(w->isVisible() && w->isModal());
        QCOMPARE(w->kind(), AppWindow::MovableModal);
        QCOMPARE(w->windowTitle(), QString("Tavrenix"));
        QCOMPARE(w->surface()->size(), QSize(680, 510));
        QCOMPARE(w->surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 40);
        QCOMPARE(visibleControls(w), atStart());
        QCOMPARE(w->control<StaticText>("StaticText12")->text(), QString("1.    +(4)   = +(+4)   = +4 = 4"));
        QCOMPARE(w->control<StaticText>("StaticText1")->text(), QString("Integers - Removing Brackets"));
        QCOMPARE(w->control<QLineEdit>("EditField1")->maxLength(), 8);
        for (QWidget* c : w->surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(c->font().underline() == (c->objectName() == "StaticText19"), qPrintable(c->objectName()));
        QVERIFY(w->control<StaticText>("StaticText116")->text().isEmpty());
        // No default or cancel button stands yet: Return and Escape do nothing.
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(existing<Revision4>(), w);
        QCOMPARE(visibleControls(w), atStart());
    }

    // Each click shows exactly its own pieces, in step order, and the fourteenth poses sum 1.
    void fourteenClicksRevealTheRulesExamplesAndPractice()
    {
        const std::pair<const char*, QStringList> clicks[] = {
            {"PushButton1", {"StaticText6"}},
            {"PushButton1", {"StaticText17", "StaticText25"}},
            {"PushButton1", {"StaticText2"}},
            {"PushButton1", {"StaticText7"}},
            {"PushButton1", {"StaticText4"}},
            {"PushButton1", {"StaticText3"}},
            {"PushButton1", {"StaticText8"}},
            {"PushButton1", {"StaticText5"}},
            {"PushButton1", {"StaticText15", "StaticText26"}},
            {"PushButton1", {"StaticText10", "StaticText11", "StaticText9", "StaticText27", "PushButton2", "-PushButton1"}},
            {"PushButton2", {"StaticText13"}},
            {"PushButton2", {"StaticText14"}},
            {"PushButton2", {"StaticText16"}},
            {"PushButton2", {"StaticText19", "StaticText20", "StaticText21", "StaticText22", "StaticText23",
                             "StaticText24", "Rectangle1", "Rectangle2", "EditField1", "PushButton4",
                             "-PushButton2"}},
        };
        Revision4* w = freshLesson();
        QStringList expected = atStart();
        int n = 0;
        for (const auto& [button, change] : clicks) {
            ++n;
            click(w, button);
            for (const QString& name : change)
                name.startsWith('-') ? void(expected.removeAll(name.mid(1))) : expected.append(name);
            expected.sort();
            QVERIFY2(visibleControls(w) == expected, qPrintable(QString("click %1: %2").arg(n).arg(
                                                         visibleControls(w).join(' '))));
        }
        QCOMPARE(w->control<StaticText>("StaticText23")->text(), QString("1."));
        QVERIFY(!w->control<StaticText>("StaticText20")->text().isEmpty());
        QCOMPARE(w->control<StaticText>("StaticText24")->text(), QString("Type in your answer."));
        QCOMPARE(w->control<QAbstractButton>("PushButton4")->text(), QString("OK"));
        QCOMPARE(w->control<StaticText>("StaticText9")->text(),
                 QString("Evaluate the expression in the brackets first, then remove the brackets."));
    }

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
        Revision4* w = freshLesson();
        for (int i = 0; i < clicks; ++i)
            click(w, i < 10 ? "PushButton1" : "PushButton2");
        QPointer<Revision4> gone = w;
        click(w, qPrintable(button));
        QTEST(opened, "shown");
        QVERIFY(!existing<Revision4>());
        QCOMPARE(lessonClosedFirst, !opened.isEmpty());
        QTest::qWait(0);
        QVERIFY(!gone);
        QCOMPARE(visibleControls(instance<Revision4>()), atStart());
    }
};

QTEST_MAIN(TestBrackets)
#include "test_brackets.moc"
