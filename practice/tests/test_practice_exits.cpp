// The ways out of the practice window: help and information, printing the report (also
// from the File menu, and cancelled), and the quit flow with its two confirmations.
#include "practice_fixture.h"
#include "report_pdf.h"
#include "app/application.h"
#include "app/window_links.h"
#include "dialogs/info_box.h"
#include "practice/help_routing.h"
#include "common/quit_dialogs.h"
#include "testing/test_main.h"

using namespace tav;
using namespace tav::test;

class PracticeExitsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<PracticeFixture> f;
    Window1& w() { return f->w(); }
    bool shown(const char* name) { return isVisibleFlag(w().control(name)); }
    QString message() { return w().label("RorWStaticText")->text(); }
    QString scoreLine() { return "Your Score: " + QString::number(Module1.score1) + "/100 Marks."; }

    // Two sums of multiplication and division: the first right after help, the second wrong.
    void answerTwo()
    {
        f->start(2, "Ann Lee");
        Window1::hooks().showHelp = [](int, bool) { return true; };  // as if its page opened
        push(w().button("HelpButton"));
        f->answer(PracticeFixture::rightAnswer());
        f->next();
        f->answer(PracticeFixture::wrongAnswer());
    }

    AppWindow* openConfirmation()
    {
        if (auto* d = existing<QuitDialogBox>())
            return d;
        return existing<QuitDialogBox2>();
    }

private slots:
    void init()
    {
        registerWindows();  // the information window, as start-up registers it
        f = std::make_unique<PracticeFixture>();
        f->fonts = {"DejaVu Sans"};  // plain marks, which read back from the PDF as they are
    }
    void cleanup()
    {
        if (InfoBox* box = existing<InfoBox>())
            box->close();
        f.reset();
    }

    void helpOpensTheWindowOfTheRoute()
    {
        QStringList opened;
        const QStringList names{"Revision", "HelpWindow201", "HelpWindow4a", "HelpWindow5", "HelpWindow6",
                                "HelpWindow12", "HelpWindow205"};
        for (const QString& name : names)
            RegisterHelpWindow(name, [&opened, name] { opened << name; });
        f->open();
        push(w().button("HelpButton"));
        w().popup("PopupMenu2")->setListIndex(1);
        push(w().button("HelpButton"));
        QCOMPARE(opened, QStringList({"Revision", "HelpWindow201"}));
        QCOMPARE(Module1.HelpUse, 0);  // nothing is charged before the first sum

        w().popup("PopupMenu2")->setListIndex(0);
        f->start(3);
        opened.clear();
        // The route rests on the sum's code alone.
        for (int code : {41, 5, 12})
            for (const bool whole : {false, true}) {
                Module1.w = code;
                w().popup("PopupMenu2")->setListIndex(whole ? 1 : 0);
                push(w().button("HelpButton"));
            }
        QCOMPARE(opened, QStringList({"HelpWindow4a", "HelpWindow4a", "HelpWindow5", "HelpWindow5",
                                      "HelpWindow12", "HelpWindow12"}));
        QCOMPARE(Module1.HelpUse, 1);
        for (const QString& name : names)
            RegisterHelpWindow(name, nullptr);

        // The charge rests on the sum number alone, not on what was shown.
        Module1.HelpUse = 0;
        Module1.w = 7;
        push(w().button("HelpButton"));
        QCOMPARE(Module1.HelpUse, 1);
    }

    void infoButtonShowsTheInformationWindow()
    {
        f->open();
        push(w().button("InfoButton"));
        InfoBox* box = existing<InfoBox>();
        QVERIFY(box && box->isVisible());
        QVERIFY(!w().button("HelpButton")->isEnabled() && !w().button("InfoButton")->isEnabled());
        box->close();
        QVERIFY(w().button("HelpButton")->isEnabled() && w().button("InfoButton")->isEnabled());
    }

    void printedReportEndsTheSession()
    {
        f->open();
        w().field("ClassField")->setText("7B");
        answerTwo();
        const QString sum1 = Module1.Q1[1].simplified(), sum2 = Module1.Q1[2].simplified();
        const QString ans1 = Module1.Ans1[1], ans2 = Module1.Ans1[2];
        ReportPrinterStub stub;
        push(w().button("PrintButton"));
        QCOMPARE(stub.dialogs, 1);
        const QList<PdfPage> pages = stub.pages();
        QCOMPARE(pages.size(), 1);
        const QStringList expected{
            "Name: Ann Lee",
            "Integers Type: Multiplication and Division (Average) Date: 13/12/2025 Class: 7B",
            "Evaluate.",
            QString("1. %1 = %2 Your answer: %3 \u221A H").arg(sum1, ans1, Module1.YA[1]),
            QString("2. %1 = %2 Your answer: %3 X").arg(sum2, ans2, Module1.YA[2]),
            "Note: \u221A = correct; X = wrong.",
            "RESULT: Sums done: 2; Sums correct: 1; Score: 45/100 Marks.",
        };
        QCOMPARE(pages[0].lines().mid(0, expected.size()), expected);
        QVERIFY(pages[0].lines().last().startsWith("('H' at the end of a row"));

        QCOMPARE(Module1.flag2, 1);
        QVERIFY(shown("PrintButton") && !w().button("PrintButton")->isEnabled());
        QVERIFY(!shown("ContinueButton"));
        QVERIFY(shown("QuitButton"));
        QCOMPARE(message(), scoreLine());

        // The disabled button points to the File menu while the pointer is over it.
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        QCoreApplication::sendEvent(w().button("PrintButton"), &enter);
        QCOMPARE(message(), QString("Please print from the File Menu."));
        QCoreApplication::sendEvent(w().button("PrintButton"), &leave);
        QCOMPARE(message(), scoreLine());

        // A second copy from the menu prints the same page and leaves the button disabled.
        const QList<PdfWord> firstCopy = pages[0].words;
        Application app;
        app._FilePrint_Action();
        QCOMPARE(stub.dialogs, 2);
        const QList<PdfPage> again = stub.pages();
        QCOMPARE(again.size(), 1);
        QCOMPARE(again[0].words.size(), firstCopy.size());
        for (int k = 0; k < firstCopy.size(); ++k)
            QCOMPARE(again[0].words[k].box, firstCopy[k].box);
        QVERIFY(!w().button("PrintButton")->isEnabled());
        QVERIFY(!shown("ContinueButton"));
        // No further sum is offered: marking a late "OK" cannot bring Continue back either.
        QCOMPARE(Module1.N, 2);
    }

    void cancelledDialogOffersTheSameButtonsAgain()
    {
        f->open();
        answerTwo();
        ReportPrinterStub stub;
        stub.cancel = true;
        w().label("RorWStaticText")->setText("something else");
        push(w().button("PrintButton"));
        QVERIFY(!stub.printed());
        QCOMPARE(Module1.flag2, 0);
        QVERIFY(w().button("PrintButton")->isEnabled() && shown("PrintButton"));
        QVERIFY(shown("ContinueButton") && shown("QuitButton"));
        QCOMPARE(message(), scoreLine());
        push(w().button("PrintButton"));
        QCOMPARE(stub.dialogs, 2);

        // Cancelled from the menu, the button stays disabled; the rest is offered again.
        Application app;
        app._FilePrint_Action();
        QCOMPARE(stub.dialogs, 3);
        QVERIFY(!w().button("PrintButton")->isEnabled());
        QVERIFY(shown("ContinueButton") && shown("QuitButton"));

        // Continue still makes the next sum.
        f->next();
        QCOMPARE(Module1.N, 3);
    }

    // Which confirmation a request shows, with its warning line, and what "Don't Quit" leaves.
    void quitFlow_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("confirmation");
        QTest::addColumn<bool>("warns");
        QTest::newRow("before any sum, close box") << "start" << "close" << 2 << false;
        QTest::newRow("before any sum, File > Quit") << "start" << "menu" << 2 << false;
        QTest::newRow("answers, Quit button") << "answered" << "button" << 1 << true;
        QTest::newRow("answers, close box") << "answered" << "close" << 2 << true;
        QTest::newRow("answers, File > Quit") << "answered" << "menu" << 2 << true;
        QTest::newRow("printed, Quit button") << "printed" << "button" << 2 << false;
        QTest::newRow("printed, close box") << "printed" << "close" << 2 << false;
    }
    void quitFlow()
    {
        QFETCH(QString, stage);
        QFETCH(QString, request);
        QFETCH(int, confirmation);
        f->open();
        ReportPrinterStub stub;
        if (stage != "start")
            answerTwo();
        if (stage == "printed")
            push(w().button("PrintButton"));
        const QStringList before{QString::number(shown("PrintButton")), QString::number(shown("QuitButton")),
                                 QString::number(shown("ContinueButton"))};

        const int beeps = f->beeps;
        if (request == "button")
            push(w().button("QuitButton"));
        else if (request == "close")
            QVERIFY(!w().close());
        else
            QVERIFY(!quitApplication(0));
        QCOMPARE(f->beeps, beeps + 1);
        QVERIFY(w().isVisible());
        AppWindow* dialog = openConfirmation();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(qobject_cast<QuitDialogBox*>(dialog) != nullptr, confirmation == 1);
        QTEST(isVisibleFlag(dialog->control("StaticText1")), "warns");
        QCOMPARE(Module1.switch_, 0);

        // A further close request beeps and brings the same confirmation forward, with
        // no second one on top of it.
        QVERIFY(!w().close());
        QCOMPARE(f->beeps, beeps + 2);
        QCOMPARE(openConfirmation(), dialog);
        QVERIFY(!(existing<QuitDialogBox>() && existing<QuitDialogBox2>()));

        push(dialog->control<QAbstractButton>("DonQuitButton"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!existing<QuitDialogBox>());
        QVERIFY(w().isVisible());
        const QStringList after{QString::number(shown("PrintButton")), QString::number(shown("QuitButton")),
                                QString::number(shown("ContinueButton"))};
        QCOMPARE(after, before);
        if (stage == "answered")
            QCOMPARE(after, QStringList({"1", "1", "1"}));
    }

    void dontQuitAfterTheLastSumKeepsContinueAway()
    {
        f->open();
        f->start(1);
        f->answer(PracticeFixture::rightAnswer());
        Module1.MaxNo = Module1.N;  // as after the last sum of a run
        push(w().button("QuitButton"));
        push(existing<QuitDialogBox>()->control<QAbstractButton>("DonQuitButton"));
        QVERIFY(shown("PrintButton") && shown("QuitButton"));
        QVERIFY(!shown("ContinueButton"));
    }
};

TAVRENIX_TEST_MAIN(PracticeExitsTest)
#include "test_practice_exits.moc"
