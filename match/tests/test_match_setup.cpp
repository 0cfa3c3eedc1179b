// The match window from "2 Players" to "Start": player 1 taken over, player 2's name,
// the refusals, and leaving before the match starts.
#include "match_fixture.h"
#include "testing/test_main.h"

using namespace tav;
using namespace tav::test;

// Each slot gets a fresh fixture and checks the match window between hand-over and Start.
class MatchSetupTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MatchFixture> f;
    Window2& w() { return f->w(); }
    QString text(const char* name) { return w().label(name)->text(); }

private slots:
    void init() { f = std::make_unique<MatchFixture>(); }
    void cleanup() { f.reset(); }

    void handOverOpensTheMatchForPlayerOne()
    {
        // Hand-over shows the match window and hides the practice window. It copies the name,
        // leaves N at 0 and asks player 2 for a name.
        f->handOver(2, "Anna");
        QVERIFY(w().isVisible());
        QVERIFY(f->practice().isHidden());
        QCOMPARE(Module1.Name, QString("Anna"));
        QCOMPARE(Module1.DateS, QString("13/12/2025"));
        QCOMPARE(Module1.N, 0);
        QCOMPARE(text("NameText1"), QString("Anna"));
        QCOMPARE(text("ClassText1"), QString());
        QCOMPARE(text("StaticText3"), QString("Type of Sums: Multiplication and Division (Average)"));
        QCOMPARE(text("RorWStaticText2"), QString("Player 2: Please key in your name and click 'OK'."));
        QCOMPARE(w().surface()->size(), QSize(733, 550));
        // Before Start only the set-up controls and the two locked answer fields are shown.
        for (const char* name : {"NameField2", "ClassField2", "PushButton2", "PushButton5", "QuitButton",
                                 "Answer1", "Answer2"})
            QVERIFY2(f->shown(name), name);
        for (const char* name : {"StartButton", "PrintButton", "OKButton1", "OKButton2", "ContinueButton1",
                                 "ContinueButton2", "StaticText6", "StaticText8", "StaticText10",
                                 "StaticText11", "StaticText12", "StaticText14"})
            QVERIFY2(!f->shown(name), name);
        QVERIFY(!w().field("Answer1")->isEnabled() && !w().field("Answer2")->isEnabled());
        QCOMPARE(text("ScoreText1") + text("ScoreText2") + text("EquationNumber1") + text("EquationNumber2"),
                 QString());
    }

    void typeLabelAndClassComeFromThePracticeWindow_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("easy");
        QTest::addColumn<QString>("label");
        // The type index and the easy flag pick the label, so type 3 with easy gives
        // "Miscellaneous (Easy)".
        QTest::newRow("misc easy") << 3 << true << "Miscellaneous (Easy)";
        QTest::newRow("add average") << 1 << false << "Addition and Subtraction (Average)";
    }
    void typeLabelAndClassComeFromThePracticeWindow()
    {
        QFETCH(int, type);
        QFETCH(bool, easy);
        QFETCH(QString, label);
        // The date typed in the practice window is what DateS carries over.
        f->practice().field("DateField")->setText("1/2/2026");
        f->handOver(type, "Jo", easy, "7B");
        QCOMPARE(Module1.L, label);
        QCOMPARE(Module1.DateS, QString("1/2/2026"));
        QCOMPARE(text("ClassText1"), QString("7B"));
    }

    // Only a name that begins with a letter stays in the field; it prepares "Start".
    void secondNameMustBeginWithALetter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Characters before the first letter are dropped as they are typed: "5ue" keeps "ue" and
        // "-" leaves nothing. Start is enabled once a name remains but stays hidden until the name
        // is confirmed.
        QTest::newRow("digit first") << "5ue" << "ue";
        QTest::newRow("space first") << " Sue" << "Sue";
        QTest::newRow("sign first") << "-" << "";
        QTest::newRow("letter first") << "Sue 2" << "Sue 2";
    }
    void secondNameMustBeginWithALetter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        f->handOver();
        QTest::keyClicks(w().field("NameField2"), typed);
        QCOMPARE(w().field("NameField2")->text(), kept);
        QCOMPARE(w().button("StartButton")->isEnabled(), !kept.isEmpty());
        QVERIFY(!f->shown("StartButton"));
    }

    void deletingTheFirstLetterLeavesTheRest()
    {
        f->handOver();
        TextField* name = w().field("NameField2");
        QTest::keyClicks(name, "Bo");
        name->setCursorPosition(0);
        // Deleting the "B" leaves "o", because the first-letter rule works on typing, not on
        // deletion. Deleting the last letter disables Start again.
        QTest::keyClick(name, Qt::Key_Delete);
        QCOMPARE(name->text(), QString("o"));
        QVERIFY(w().button("StartButton")->isEnabled());
        QTest::keyClick(name, Qt::Key_Delete);
        QCOMPARE(name->text(), QString());
        QVERIFY(!w().button("StartButton")->isEnabled());
    }

    void refusedNamesBeepAndKeepTheSetUp_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        const QString same = "The two names should not be the same. Please enter a different name.";
        // Refusals cover an empty name and one equal to player 1's, ignoring capitals. Each
        // refusal beeps once, keeps the typed text and keeps the set-up buttons.
        QTest::newRow("empty") << "" << "Please enter a name for Player 2.";
        QTest::newRow("same") << "Ann" << same;
        QTest::newRow("same but for capitals") << "ANN" << same;
    }
    void refusedNamesBeepAndKeepTheSetUp()
    {
        QFETCH(QString, second);
        QFETCH(QString, message);
        f->handOver();
        f->nameSecondPlayer(second);
        QCOMPARE(f->beeps, 1);
        QCOMPARE(text("RorWStaticText2"), message);
        QCOMPARE(w().field("NameField2")->text(), second);
        QVERIFY(f->shown("PushButton5") && f->shown("PushButton2") && !f->shown("StartButton"));
        QVERIFY(w().field("NameField2")->isEnabled());
    }

    void aTrailingSpaceMakesADifferentName()
    {
        f->handOver();
        // The comparison keeps the trailing space, so "Ann " is accepted without a beep.
        f->nameSecondPlayer("Ann ");
        QCOMPARE(f->beeps, 0);
        QVERIFY(f->shown("StartButton"));
    }

    void returnInTheNameFieldConfirmsTheName()
    {
        f->handOver(1, "Ann", false, "7B");
        QTest::keyClicks(w().field("NameField2"), "Bob");
        QTest::keyClicks(w().field("ClassField2"), "8C");
        // Return in the class field confirms both the name and the class of player 2, and player
        // 1's values stay as they were.
        QTest::keyClick(w().field("ClassField2"), Qt::Key_Return);
        QCOMPARE(w().player(2).Name, QString("Bob"));
        QCOMPARE(w().player(2).Class, QString("8C"));
        QCOMPARE(w().player(1).Name, QString("Ann"));
        QCOMPARE(w().player(1).Class, QString("7B"));
        // Ready: both labels active, the set-up buttons gone for good.
        QCOMPARE(text("RorWStaticText1"), QString("When both players are ready, click 'Start' to begin."));
        QCOMPARE(text("RorWStaticText2"), QString());
        QVERIFY(!f->shown("PushButton2") && !f->shown("PushButton5") && f->shown("StartButton"));
        QVERIFY(!w().field("NameField2")->isEnabled() && !w().field("ClassField2")->isEnabled());
        QCOMPARE(w().label("P1Text")->textColor(), QColor(255, 0, 0));
        QCOMPARE(w().label("P2Text")->textColor(), QColor(255, 0, 0));
    }

    void backToOnePlayerRestoresThePracticeSetUp()
    {
        Window1& p = f->practice();
        p.popup("PopupMenu1")->setListIndex(1);
        f->handOver(3, "Jo", true, "7B");
        QTest::keyClicks(w().field("NameField2"), "Sue");
        QPointer<Window2> first = &w();
        push(w().button("PushButton2"));
        // The window goes away only once deferred deletions are flushed, which the QPointer then
        // shows as null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(!existing<Window2>());
        // Going back clears switch_, N, MaxNo and Que. The practice window keeps its name, class,
        // date, type and popup choice.
        QCOMPARE(Module1.switch_, 0);
        QVERIFY(p.isVisible());
        QCOMPARE(p.field("NameField")->text(), QString("Jo"));
        QCOMPARE(p.field("ClassField")->text(), QString("7B"));
        QCOMPARE(p.field("DateField")->text(), QString("13/12/2025"));
        QVERIFY(p.radio(3)->isChecked());
        QCOMPARE(p.popup("PopupMenu1")->listIndex(), 1);
        QVERIFY(p.button("StartButton")->isEnabled() && p.button("PushButton1")->isEnabled());
        QCOMPARE(Module1.N, 0);
        QCOMPARE(Module1.MaxNo, 0);
        QCOMPARE(Module1.Que, 0);

        // A new match starts from scratch; practice then starts at sum 1.
        push(p.button("PushButton1"));
        QVERIFY(p.isHidden());
        // The new match window starts empty, with the player 2 prompt again.
        QCOMPARE(w().field("NameField2")->text(), QString());
        QCOMPARE(w().player(2).Name, QString());
        QCOMPARE(text("RorWStaticText2"), QString("Player 2: Please key in your name and click 'OK'."));
        // Going back once more and starting practice deals sum 1 under Jo's name.
        push(w().button("PushButton2"));
        push(p.button("StartButton"));
        QCOMPARE(Module1.N, 1);
        QCOMPARE(Module1.Name, QString("Jo"));
    }

    void closeIsRefusedWithTheQuitConfirmation()
    {
        f->handOver();
        // close() is refused with a beep and the quit confirmation, leaving the window visible.
        // Pressing Quit beeps a second time.
        QVERIFY(!w().close());
        QCOMPARE(f->beeps, 1);
        QVERIFY(existing<QuitDialogBox2>());
        QVERIFY(w().isVisible());
        push(w().button("QuitButton"));
        QCOMPARE(f->beeps, 2);
    }
};

TAVRENIX_TEST_MAIN(MatchSetupTest)
#include "test_match_setup.moc"
