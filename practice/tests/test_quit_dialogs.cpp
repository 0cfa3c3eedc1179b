// The two quit confirmations on their own: look, warning line, keys, and what their
// buttons do to the practice window and to the program.
#include "practice_fixture.h"
#include "common/quit_dialogs.h"
#include "qtlayer/controls.h"
#include "testing/test_main.h"
#include <QApplication>
#include <QTimer>

using namespace tav;
using namespace tav::test;

namespace {
// Closes the open instance of W, if existing finds one, then delivers pending deferred deletions
// so that a window scheduled for deletion by its close is destroyed before the next lookup; the
// flush runs even when nothing was open.
template <class W>
void CloseIfOpen()
{
    if (W* w = existing<W>())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Looks up a named child of the dialog as a button; both confirmations name theirs "Quit1" and
// "DonQuitButton".
QAbstractButton* Btn(AppWindow* w, const char* name) { return w->control<QAbstractButton>(name); }
} // namespace

class QuitDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // By default, closing the last visible window would quit the application and end the
    // QApplication::exec loop that the quit test runs, so closing a dialog here must not quit.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }  // as the program runs
    void init() { resetSharedState(); }
    // Runs after every test and closes both dialogs and clears the seams, so a failing check
    // cannot leave an application-modal box or altered seams behind for the next test.
    void cleanup()
    {
        CloseIfOpen<QuitDialogBox>();
        CloseIfOpen<QuitDialogBox2>();
        seams() = {};
    }

    void lookOfBoth()
    {
        // Both confirmations share one layout and are checked in turn; the first is closed before
        // the second opens, and the second stays open for the icon check below.
        for (int which : {1, 2}) {
            ShowQuitDialog(which);
            AppWindow* w = which == 1 ? static_cast<AppWindow*>(existing<QuitDialogBox>())
                                      : static_cast<AppWindow*>(existing<QuitDialogBox2>());
            QVERIFY(w && w->isVisible());
            QCOMPARE(w->windowTitle(), QString("Tavrenix"));
            QCOMPARE(w->surface()->size(), QSize(300, 86));
            QCOMPARE(w->windowModality(), Qt::ApplicationModal);
            QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(Btn(w, "Quit1")->text(), QString("Quit"));
            QCOMPARE(Btn(w, "Quit1")->geometry(), QRect(200, 54, 78, 20));
            QCOMPARE(Btn(w, "DonQuitButton")->text(), QString("Don't Quit"));
            QCOMPARE(Btn(w, "DonQuitButton")->geometry(), QRect(41, 54, 88, 20));
            QCOMPARE(w->cancelButton(), Btn(w, "DonQuitButton"));
            QCOMPARE(w->control<StaticText>("QuitDialogText")->wrappedLines().first(),
                     QString("Are you sure you want to Quit?"));
            QCOMPARE(w->control<StaticText>("StaticText1")->wrappedLines().first(),
                     QString("Don't quit if you want your results printed."));
            // The one layout difference checked: the question text sits at y 5 in the first box
            // and at y 4 in the second.
            QCOMPARE(w->control<StaticText>("QuitDialogText")->box().y(), which == 1 ? 5 : 4);
            if (which == 1)
                CloseIfOpen<QuitDialogBox>();
        }

        // The caution icon is painted left of the texts.
        QuitDialogBox2* box = existing<QuitDialogBox2>();
        // Counts the pixels in the 32 by 32 square from (10,10) that differ from the colour at
        // (5,80), a point outside the icon; more than 50 of those 1024 differing means something
        // was painted there.
        const QImage shot = box->surface()->grab().toImage();
        int marked = 0;
        const QColor ground = shot.pixelColor(5, 80);
        for (int x = 10; x < 42; ++x)
            for (int y = 10; y < 42; ++y)
                marked += shot.pixelColor(x, y) != ground;
        QVERIFY(marked > 50);
    }

    void warningLine_data()
    {
        // Each row sets Module1.N from "sums" and flag2 from "printed" before showing a box; the
        // first always warns, the second only with N above 0 and flag2 at 0, e.g. 3 with 0 warns.
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("sums");
        QTest::addColumn<int>("printed");
        QTest::addColumn<bool>("warns");
        QTest::newRow("first, always") << 1 << 0 << 1 << true;
        QTest::newRow("second, no sum yet") << 2 << 0 << 0 << false;
        QTest::newRow("second, results not printed") << 2 << 3 << 0 << true;
        QTest::newRow("second, report printed") << 2 << 3 << 1 << false;
    }
    void warningLine()
    {
        QFETCH(int, which);
        QFETCH(int, sums);
        QFETCH(int, printed);
        Module1.N = sums;
        Module1.flag2 = printed;
        ShowQuitDialog(which);
        AppWindow* w = which == 1 ? static_cast<AppWindow*>(existing<QuitDialogBox>())
                                  : static_cast<AppWindow*>(existing<QuitDialogBox2>());
        QTEST(isVisibleFlag(w->control("StaticText1")), "warns");
    }

    void shownAgainItKeepsItsWarningAndComesForward()
    {
        Module1.N = 2;
        ShowQuitDialog(2);
        QuitDialogBox2* first = existing<QuitDialogBox2>();
        // flag2 changes while the box is open; showing it again returns the same box with its
        // warning still visible, so the warning of a box already open is not decided again.
        Module1.flag2 = 1;
        ShowQuitDialog(2);
        QCOMPARE(existing<QuitDialogBox2>(), first);
        QVERIFY(isVisibleFlag(first->control("StaticText1")));
        // Closed and shown again, it is built afresh and decides anew.
        push(Btn(first, "DonQuitButton"));
        // The box is gone only once deferred deletions are delivered; then ShowQuitDialog builds a
        // new box, which reads flag2 as 1 and hides the warning.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!existing<QuitDialogBox2>());
        ShowQuitDialog(2);
        QVERIFY(!isVisibleFlag(existing<QuitDialogBox2>()->control("StaticText1")));
    }

    void escapeIsDontQuitAndReturnPressesNothing()
    {
        ShowQuitDialog(2);
        QuitDialogBox2* box = existing<QuitDialogBox2>();
        int quits = 0;
        connect(Btn(box, "Quit1"), &QAbstractButton::clicked, this, [&] { ++quits; });
        // Return and Enter sent to the Quit button itself, and Return sent to the box, must
        // neither click Quit, set switch_ nor close the box; Escape then closes it without setting
        // switch_.
        QTest::keyClick(Btn(box, "Quit1"), Qt::Key_Return);
        QTest::keyClick(Btn(box, "Quit1"), Qt::Key_Enter);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(quits, 0);
        // switch_ is what Window1::cancelClose reads: at 0 it keeps refusing to close the practice
        // window.
        QCOMPARE(Module1.switch_, 0);
        QVERIFY(existing<QuitDialogBox2>());
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!existing<QuitDialogBox2>());
        QCOMPARE(Module1.switch_, 0);
    }

    // "Don't Quit" in the first confirmation gives the practice window its buttons back.
    void dontQuitRestoresThePracticeButtons_data()
    {
        QTest::addColumn<int>("sums");
        QTest::addColumn<int>("printed");
        QTest::addColumn<bool>("offersContinue");
        QTest::newRow("more sums to come") << 5 << 0 << true;
        QTest::newRow("sum 200 marked") << 200 << 0 << false;
        QTest::newRow("report printed") << 5 << 1 << false;
    }
    void dontQuitRestoresThePracticeButtons()
    {
        PracticeFixture f;
        Window1* w = f.open();
        QFETCH(int, sums);
        QFETCH(int, printed);
        Module1.N = sums;
        Module1.MaxNo = 200;
        Module1.flag2 = printed;
        // The three practice buttons are hidden first, so any visible afterwards were shown by
        // "Don't Quit".
        for (const char* name : {"PrintButton", "QuitButton", "ContinueButton"})
            w->button(name)->hide();
        ShowQuitDialog(1);
        push(Btn(existing<QuitDialogBox>(), "DonQuitButton"));
        QVERIFY(!existing<QuitDialogBox>());
        QVERIFY(isVisibleFlag(w->button("PrintButton")));
        QVERIFY(isVisibleFlag(w->button("QuitButton")));
        // Continue comes back only with N below MaxNo and flag2 at 0: 5 of 200 unprinted offers
        // it, while N equal to MaxNo or a printed report does not.
        QTEST(isVisibleFlag(w->button("ContinueButton")), "offersContinue");

        // The second confirmation's "Don't Quit" only closes it.
        w->button("PrintButton")->hide();
        ShowQuitDialog(2);
        push(Btn(existing<QuitDialogBox2>(), "DonQuitButton"));
        QVERIFY(!existing<QuitDialogBox2>());
        // PrintButton, hidden again, stays hidden, so the second box's "Don't Quit" leaves the
        // practice window as it was.
        QVERIFY(!isVisibleFlag(w->button("PrintButton")));
    }

    // "Quit" grants the close permission, closes every window and ends the loop with 0.
    void quitEndsTheProgramWithCodeZero_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("first") << 1;
        QTest::newRow("second") << 2;
    }
    void quitEndsTheProgramWithCodeZero()
    {
        QFETCH(int, which);
        PracticeFixture f;
        QPointer<Window1> w = f.open();
        Module1.N = 3;
        bool pressed = false;
        // The box is shown and pushed from a zero-delay timer so the push happens inside the loop
        // that exec starts below, which Quit must end.
        QTimer::singleShot(0, this, [&] {
            ShowQuitDialog(which);
            AppWindow* box = which == 1 ? static_cast<AppWindow*>(existing<QuitDialogBox>())
                                        : static_cast<AppWindow*>(existing<QuitDialogBox2>());
            push(Btn(box, "Quit1"));
            pressed = true;
        });
        QTimer hang;  // a quit that does not end the loop fails rather than blocks
        hang.setSingleShot(true);
        // Exit code 99 keeps a timeout apart from the quit's expected 0.
        connect(&hang, &QTimer::timeout, this, [] { QCoreApplication::exit(99); });
        hang.start(5000);
        const int code = QApplication::exec();
        QVERIFY(pressed);
        QCOMPARE(code, 0);
        // switch_ at 1 lets Window1::cancelClose allow the close; once deferred deletions are
        // delivered the QPointer reads null because the practice window is destroyed.
        QCOMPARE(Module1.switch_, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
        QVERIFY(!existing<QuitDialogBox>() && !existing<QuitDialogBox2>());
    }
};

TAVRENIX_TEST_MAIN(QuitDialogsTest)
#include "test_quit_dialogs.moc"
