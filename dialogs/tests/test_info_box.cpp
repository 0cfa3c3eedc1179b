/*
 * Qt Test cases for the information window, run against the real practice window that
 * registerWindows builds once for the whole case. instance<InfoBox>() opens the window or returns
 * the open one, while existing<InfoBox>() only looks. Opening the window must switch the practice
 * window's Help and Info buttons off until it closes. cleanup closes any leftover window and lets
 * queued events run.
 */
#include "dialogs/info_box.h"
#include "app/window_links.h"
#include "practice/practice_window.h"
#include "sums/module1.h"
#include "testing/test_main.h"
#include <QApplication>

using namespace tav;

// The information window switches the practice window's help and info buttons off while it
// is open, through the listener start-up registers. Only those two buttons of the practice
// window are used here, found by name.
class TestInfoBox : public QObject {
    Q_OBJECT

    static QWidget* practiceButton(const char* name) { return instance<Window1>()->control(name); }
    static bool practiceButtonsEnabled(bool on)
    {
        return practiceButton("HelpButton")->isEnabled() == on && practiceButton("InfoButton")->isEnabled() == on;
    }
    // Counts visible information windows; each bool adds 0 or 1.
    static int infoWindows()
    {
        int n = 0;
        for (QWidget* t : QApplication::topLevelWidgets())
            n += qobject_cast<InfoBox*>(t) && t->isVisible();
        return n;
    }

private slots:
    void initTestCase()
    {
        registerWindows();
        QVERIFY(instance<Window1>() && practiceButtonsEnabled(true));
    }
    void cleanup()
    {
        if (InfoBox* box = existing<InfoBox>())
            box->close();
        QTest::qWait(0);
    }

    void showsItsTexts()
    {
        InfoBox* box = instance<InfoBox>();
        QVERIFY(box->isVisible() && box->isModal());
        QCOMPARE(box->kind(), AppWindow::MovableModal);
        QCOMPARE(box->windowTitle(), QString("Tavrenix - Info"));
        QCOMPARE(box->surface()->size(), QSize(600, 450));
        QCOMPARE(box->control<StaticText>("StaticText1")->text().section('\n', -1),
                 QString("1. Red      - Limited to sums on addition and subtraction of integers."));
        QCOMPARE(box->control<StaticText>("StaticText10")->text(),
                 QString("SCORE:\nCorrect answer:  10 marks (9 marks if you used Help.)\nWrong answer:    0"));
        QVERIFY(box->control<StaticText>("StaticText3")->text().contains("tavrenix", Qt::CaseInsensitive));
    }

    // Each row closes the window a different way, and each must bring both buttons back on.
    void buttonsOffWhileOpenAndBackOnHoweverItCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Return") << "Return";
        QTest::newRow("click on the background") << "background";
        QTest::newRow("click on a text") << "text";
    }
    void buttonsOffWhileOpenAndBackOnHoweverItCloses()
    {
        QFETCH(QString, how);
        InfoBox* box = instance<InfoBox>();
        QVERIFY(practiceButtonsEnabled(false));
        QTest::keyClick(box, Qt::Key_Escape);  // no cancel button, no close box
        QCOMPARE(existing<InfoBox>(), box);
        // The branches use the OK button, Return on the default button, a press at (580, 20),
        // which is right of every label and above the button so it reaches the window itself, or a
        // press on a label, which does not take it either.
        if (how == "OK")
            QTest::mouseClick(box->control<QAbstractButton>("PushButton1"), Qt::LeftButton);
        else if (how == "Return")
            QTest::keyClick(box, Qt::Key_Return);
        else if (how == "background")
            QTest::mouseClick(box->surface(), Qt::LeftButton, {}, QPoint(580, 20));
        else
            QTest::mouseClick(box->control("StaticText8"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!existing<InfoBox>());
        QVERIFY(practiceButtonsEnabled(true));
    }

    void showingItAgainMakesNoSecondWindow()
    {
        InfoBox* box = instance<InfoBox>();
        practiceButton("InfoButton")->setEnabled(true);  // its Open event must not run again
        QCOMPARE(instance<InfoBox>(), box);
        QCOMPARE(infoWindows(), 1);
        QVERIFY(practiceButton("InfoButton")->isEnabled() && !practiceButton("HelpButton")->isEnabled());
        box->close();
        QVERIFY(practiceButtonsEnabled(true));
        // Once the closed window's queued events have run, instance builds a new window, which
        // switches both buttons off again.
        QTest::qWait(0);
        QVERIFY(instance<InfoBox>() != nullptr);
        QVERIFY(practiceButtonsEnabled(false));
    }

    // Quitting closes the practice window first; closing the information window after it
    // must not bring a new practice window back.
    void closingDuringShutdownBuildsNoPracticeWindow()
    {
        instance<InfoBox>();
        Module1.switch_ = 1;
        // Quitting must close both windows, and after queued events run, no practice window may be
        // a top-level widget.
        QVERIFY(quitApplication(0));
        QVERIFY(!existing<Window1>());
        QVERIFY(!existing<InfoBox>());
        QTest::qWait(0);
        for (QWidget* t : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<Window1*>(t));
    }
};

TAVRENIX_TEST_MAIN(TestInfoBox)
#include "test_info_box.moc"
