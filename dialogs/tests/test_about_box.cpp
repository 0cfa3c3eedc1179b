/*
 * Qt Test cases for the about window, which showAboutBox opens and existing<AboutBox>() finds. The
 * openUrl seam is replaced so that links record their URLs in opened instead of opening anything.
 * init resets the seams and opens a fresh window. cleanup closes the window if it is still there
 * and lets queued events run before the next case.
 */
#include "common/pictures.h"
#include "app/window_links.h"
#include "dialogs/about_box.h"
#include "qtlayer/seams.h"
#include "no_pictures.h"
#include "testing/test_main.h"

using namespace tav;

class TestAboutBox : public QObject {
    Q_OBJECT
    AboutBox* w = nullptr;
    QList<QUrl> opened;

    StaticText* address() const { return w->control<StaticText>("StaticText2"); }
    StaticText* version() const { return w->control<StaticText>("StaticText4"); }
    // Delivers Enter and Leave straight to a label, without moving the real pointer.
    static void send(QWidget* c, QEvent::Type type)
    {
        QEvent e(type);
        QCoreApplication::sendEvent(c, &e);
    }

private slots:
    void init()
    {
        opened.clear();
        seams() = {};
        // Installed after every seam is reset and before the window opens, so no earlier case's
        // seam leaks in and every link click is recorded.
        seams().openUrl = [this](const QUrl& url) { opened << url; };
        showAboutBox();
        w = existing<AboutBox>();
        QVERIFY(w);
    }
    void cleanup()
    {
        if (existing<AboutBox>())
            w->close();
        // Runs the event loop once, so work queued by closing finishes before the next case.
        QTest::qWait(0);
        seams() = {};
    }

    void opensWithItsIconTextsAndBlueLinks()
    {
        QVERIFY(w->isVisible() && w->isModal());
        QCOMPARE(w->kind(), AppWindow::MovableModal);
        QCOMPARE(w->windowTitle(), QString());
        QCOMPARE(w->surface()->size(), QSize(388, 328));
        QVERIFY(TVXIcon() && !w->control<Canvas>("Canvas1")->backdrop().isNull());
        QCOMPARE(version()->text(), QString("Version 2.6.1"));
        QCOMPARE(address()->text(), QString("https://tavrenix.example"));
        QVERIFY(address()->font().underline() && !version()->font().underline());
        QCOMPARE(address()->textColor(), QColor(0, 0, 255));
        QCOMPARE(version()->textColor(), QColor(0, 0, 255));
        // A second call reuses the open window instead of making another.
        showAboutBox();
        QCOMPARE(existing<AboutBox>(), w);
    }

    void linksTurnRedUnderThePointerAndBlueAfter()
    {
        send(version(), QEvent::Enter);
        QCOMPARE(version()->textColor(), QColor(255, 0, 0));
        QCOMPARE(address()->textColor(), QColor(0, 0, 255));
        send(version(), QEvent::Leave);
        send(address(), QEvent::Enter);
        QCOMPARE(version()->textColor(), QColor(0, 0, 255));
        QCOMPARE(address()->textColor(), QColor(255, 0, 0));
        send(address(), QEvent::Leave);
        QCOMPARE(address()->textColor(), QColor(0, 0, 255));
    }

    // Each link opens its fixed address through the seam and nothing else happens; the
    // release counts wherever it lands.
    void linksOpenTheMakersSite()
    {
        QTest::mouseClick(address(), Qt::LeftButton);
        QTest::mousePress(version(), Qt::LeftButton);
        // The release lands well outside the version label, and the link still opens the
        // server-name address.
        QTest::mouseRelease(version(), Qt::LeftButton, {}, QPoint(200, 60));  // over the credits
        QCOMPARE(opened, (QList<QUrl>{QUrl("https://tavrenix.example"), QUrl("https://www.tavrenix.example")}));
        // Clicks on two other labels must add no URL.
        QTest::mouseClick(w->control("StaticText5"), Qt::LeftButton);
        QTest::mouseClick(w->control("StaticText1"), Qt::LeftButton);
        QCOMPARE(opened.size(), 2);
        QVERIFY(existing<AboutBox>() == w && w->isVisible());
    }

    void onlyCloseDismissesItAndReopeningStartsBlue()
    {
        // The pointer is left on the address when the window closes, so the reopened window shows
        // that the colour starts blue again.
        send(address(), QEvent::Enter);
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(existing<AboutBox>(), w);  // no default or cancel button
        push(w->control<QAbstractButton>("PushButton1"));
        QVERIFY(!existing<AboutBox>());
        QTest::qWait(0);
        showAboutBox();
        w = existing<AboutBox>();
        QCOMPARE(address()->textColor(), QColor(0, 0, 255));
        QVERIFY(opened.isEmpty());
    }

    void opensWithoutItsIcon()
    {
        // Closed first so the next window is built while NoPictures points the picture folder at
        // an empty one; its destructor restores the folder when the case ends.
        w->close();
        NoPictures missing;
        showAboutBox();
        w = existing<AboutBox>();
        QVERIFY(w && w->isVisible());
        QVERIFY(w->control<Canvas>("Canvas1")->backdrop().isNull());
    }
};

TAVRENIX_TEST_MAIN(TestAboutBox)
#include "test_about_box.moc"
