/*
 * Drives a whole match through the real handlers. handOver types the pupil's set-up into the
 * practice window and pushes its button, nameSecondPlayer fills and confirms player 2, and
 * startMatch also pushes Start. The answer helpers then type into a player's field and press his
 * OK button. The constructor installs the replacement seams before the application starts, and the
 * destructor closes the windows before the application is reset.
 */
#pragma once
// A practice window set up by a pupil and handed over to a fresh match window, with the
// outside world replaced: counted beeps, a fixed date and font list, seeded sums.
#include "app/application.h"
#include "app/menu_bar.h"
#include "match/match_window.h"
#include "common/quit_dialogs.h"
#include "practice/practice_window.h"
#include "qtlayer/controls.h"
#include "qtlayer/seams.h"
#include "sums/module1.h"
#include "sums/random.h"
#include <QAction>
#include <QCoreApplication>
#include <QtTest>

namespace tav::test {

class MatchFixture {
public:
    int beeps = 0;

    MatchFixture()
    {
        seams().beep = [this] { ++beeps; };
        seams().todayShortDate = [] { return QStringLiteral("13/12/2025"); };
        seams().installedFonts = [] { return QStringList{"DejaVu Sans"}; };
        app_ = startUp();
        seedRandom(11);
    }

    ~MatchFixture()
    {
        // Setting switch_ to 1 lets the windows close: Event_CancelClose returns false, so no quit
        // dialog opens and no close is refused. The windows close in the order quit dialog, match
        // window, practice window.
        Module1.switch_ = 1;
        for (AppWindow* w : {static_cast<AppWindow*>(existing<QuitDialogBox2>()),
                             static_cast<AppWindow*>(existing<Window2>()),
                             static_cast<AppWindow*>(existing<Window1>())})
            if (w)
                w->close();
        // Deletions queued by the closes are run before the application is destroyed; the seams
        // are then reset to their defaults for the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app_.reset();
        seams() = {};
    }

    Application& app() { return *app_; }
    Window1& practice() { return *instance<Window1>(); }
    Window2& w() { return *existing<Window2>(); }
    bool shown(const char* name) { return isVisibleFlag(w().control(name)); }

    // The pupil's set-up in the practice window, then "2 Players".
    Window2& handOver(int type = 1, const QString& name = "Ann", bool easy = false,
                      const QString& className = QString())
    {
        // The type radio, the level popup (item 1 is "Easy") and the name and class fields are set
        // first, because the match window reads these when it is built.
        practice().radio(type)->click();
        practice().popup("PopupMenu1")->setListIndex(easy ? 1 : 0);
        QTest::keyClicks(practice().field("NameField"), name);
        QTest::keyClicks(practice().field("ClassField"), className);
        push(practice().button("PushButton1"));
        return w();
    }

    void nameSecondPlayer(const QString& name, const QString& className = QString())
    {
        QTest::keyClicks(w().field("NameField2"), name);
        QTest::keyClicks(w().field("ClassField2"), className);
        push(w().button("PushButton5"));
    }

    // Player 1 Ann and player 2 Bob, started.
    void startMatch(int type = 1, bool easy = false)
    {
        handOver(type, "Ann", easy);
        nameSecondPlayer("Bob");
        push(w().button("StartButton"));
    }

    Window2::Side side(int k) { return w().side(k); }
    // Player k's open sum is the sum number of his latest turn, the one his OK button marks.
    int openSum(int k) { return w().player(k).PN[w().player(k).Sn]; }
    QString rightAnswer(int k) { return Module1.Ans1[openSum(k)]; }
    // Any wrong answer will do: 8 when the right one is 7, otherwise 7.
    QString wrongAnswer(int k) { return rightAnswer(k) == "7" ? "8" : "7"; }

    void answer(int k, const QString& typed)
    {
        side(k).answer->setText(typed);
        push(side(k).ok);
    }
    void answerRight(int k) { answer(k, rightAnswer(k)); }
    void answerWrong(int k) { answer(k, wrongAnswer(k)); }
    void next(int k) { push(side(k).cont); }

private:
    std::unique_ptr<Application> app_;
};

} // namespace tav::test
