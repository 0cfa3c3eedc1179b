// The practice window as it opens and while a session is set up.
#include "practice_fixture.h"
#include "practice/tick_marks.h"
#include "qtlayer/fonts.h"
#include "testing/test_main.h"
#include <QClipboard>
#include <QGuiApplication>

using namespace tav;
using namespace tav::test;

// Each test gets a new PracticeFixture in init, deleted in cleanup, so no window state carries
// from one test to the next.
class PracticeSetupTest : public QObject {
    Q_OBJECT
    PracticeFixture* f = nullptr;
    Window1& w() { return f->w(); }
    bool shown(const char* name) { return isVisibleFlag(w().control<QWidget>(name)); }
    bool enabled(const char* name) { return w().control<QWidget>(name)->isEnabled(); }
    QString hover() { return w().label("StaticText3")->text(); }
    // enter and leave send Enter and Leave events straight to a control, so hover handlers run
    // without any mouse.
    void enter(QWidget* c) { QEvent e(QEvent::Enter); QCoreApplication::sendEvent(c, &e); }
    void leave(QWidget* c) { QEvent e(QEvent::Leave); QCoreApplication::sendEvent(c, &e); }

private slots:
    void init() { f = new PracticeFixture; }
    void cleanup() { delete f; }

    void opensReadyForSetUp()
    {
        f->open();
        QCOMPARE(w().windowTitle(), QString("Tavrenix"));
        QCOMPARE(w().surface()->size(), QSize(733, 550));
        QCOMPARE(w().button("HelpButton")->text(), QString("Teach Me"));
        QCOMPARE(w().label("RorWStaticText")->text(),
                 QString("To begin, enter your name or click a button for more info."));
        QCOMPARE(w().label("RorWStaticText")->textColor(), QColor(255, 255, 255));
        QCOMPARE(w().field("DateField")->text(), QString("13/12/2025"));
        QCOMPARE(Module1.da, QString("13/12/2025"));
        QCOMPARE(Module1.w, 0);
        // These controls stay hidden until a session is set up.
        for (const char* name : {"OKButton", "ContinueButton", "PrintButton", "QuitButton", "PopupMenu1",
                                 "StaticText14", "StaticText5", "StaticText6", "StaticText11",
                                 "Rectangle1", "StaticText1"})
            QVERIFY2(!shown(name), name);
        // These are present but disabled until a type and a name are chosen.
        for (const char* name : {"StartButton", "PushButton1", "Answer1"})
            QVERIFY2(shown(name) && !enabled(name), name);
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(w().well(k)->picture(), Incol(k));
        // The timer ticks once a second from the moment the window opens.
        QVERIFY(w().timer()->isActive());
        QCOMPARE(w().timer()->interval(), 1000);
        // Character limits: name 40, class 12, date 11, answer 8.
        const std::pair<const char*, int> limits[] = {{"NameField", 40}, {"ClassField", 12},
                                                      {"DateField", 11}, {"Answer1", 8}};
        for (const auto& [name, most] : limits)
            QVERIFY2(w().field(name)->maxLength() == most, name);

        // Return presses nothing: "Practise Now" is disabled and "OK" hidden.
        QTest::keyClick(&w(), Qt::Key_Return);
        QCOMPARE(Module1.N, 0);
    }

    // A well whose picture file is missing stays empty; the others show theirs.
    void missingWellPictureLeavesItsWellEmpty()
    {
        // The Incol3 picture file is deleted before opening, so only well 3 should lose its
        // picture.
        QVERIFY(QFile::remove(f->pictures.filePath(pictureFileName(Pic::Incol3))));
        f->open();
        QCOMPARE(w().well(3)->picture(), nullptr);
        for (int k : {1, 2, 4, 5, 6})
            QVERIFY(w().well(k)->picture() && w().well(k)->picture() == Incol(k));
    }

    // The symbol font is chosen by exact name, and when both names occur the later one in the list
    // wins. A longer name or an empty list falls back to Geneva with √ and X.
    void tickMarksFromTheFontList_data()
    {
        QTest::addColumn<QStringList>("fonts");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("tick");
        QTest::addColumn<QString>("cross");
        QTest::newRow("Zapf") << QStringList{"Arial", "Zapf Dingbats"} << "Zapf Dingbats" << "\u2713" << "\u2717";
        QTest::newRow("Sorts") << QStringList{"Monotype Sorts", "Arial"} << "Monotype Sorts" << "\u2713" << "\u2717";
        QTest::newRow("both: the later") << QStringList{"Zapf Dingbats", "x", "Monotype Sorts"} << "Monotype Sorts"
                                         << "\u2713" << "\u2717";
        QTest::newRow("longer name no match") << QStringList{"Zapf Dingbats Bold"} << "Geneva" << "\u221A" << "X";
        QTest::newRow("empty list") << QStringList{} << "Geneva" << "\u221A" << "X";
    }
    void tickMarksFromTheFontList()
    {
        QFETCH(QStringList, fonts);
        // The list is set before open, because the marks are chosen as the window opens.
        f->fonts = fonts;
        f->open();
        QTEST(Module1.Fon, "font");
        QTEST(Module1.Tik, "tick");
        QTEST(Module1.Cros, "cross");
    }

    // On this system (fonts-urw-base35) "Zapf Dingbats" is installed as D050000L: the
    // window finds it under the name it asks for, and the printed marks have their glyphs.
    void tickMarksFromTheInstalledSymbolTwin()
    {
        // seams() is reset to its defaults so ChooseTickMarks receives the font list that
        // installedFonts() reports.
        seams() = {};
        const TickMarks marks = ChooseTickMarks(installedFonts());
        QCOMPARE(marks.font, QString("Zapf Dingbats"));
        QCOMPARE(marks.tick, QString("\u2713"));
        QCOMPARE(marks.cross, QString("\u2717"));
        // inFontUcs4 confirms that the 12-pixel font has both glyphs, not just a matching name.
        const QFontMetrics printed(pixelFont(marks.font, 12));
        QVERIFY(printed.inFontUcs4(0x2713) && printed.inFontUcs4(0x2717));
    }

    // A first character that is refused empties the field, and typing continues into the empty
    // field: for "7ab" the 7 is dropped and "ab" remains. É and ß are refused as first characters.
    // After a letter, blanks and digits are kept.
    void nameMustBeginWithALetter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digit first") << "7ab" << "ab";  // emptied at the 7; the rest is typed anew
        QTest::newRow("letter space digit") << "A 1" << "A 1";
        QTest::newRow("accented capital") << "\u00C9mile" << "mile";
        QTest::newRow("sharp s") << "\u00DFa" << "a";
        QTest::newRow("blank first") << " Bo" << "Bo";
    }
    void nameMustBeginWithALetter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        f->open();
        w().radio(1)->click();
        QTest::keyClicks(w().field("NameField"), typed);
        QTEST(w().field("NameField")->text(), "kept");
        // With a type already clicked, both buttons are enabled exactly when some name is left.
        QCOMPARE(enabled("StartButton"), !kept.isEmpty());
        QCOMPARE(enabled("PushButton1"), !kept.isEmpty());
    }

    void nameRuleHoldsForPastedText()
    {
        f->open();
        w().radio(2)->click();
        QTest::keyClicks(w().field("NameField"), "Kim");
        QVERIFY(enabled("StartButton"));
        // The cursor goes to the start without selecting, so the paste puts "9 " before the name.
        // The rule then empties the field, as typing would.
        w().field("NameField")->home(false);
        QGuiApplication::clipboard()->setText("9 ");
        w().field("NameField")->paste();
        QCOMPARE(w().field("NameField")->text(), QString());
        QVERIFY(!enabled("StartButton") && !enabled("PushButton1"));
    }

    void buttonsWaitForTypeAndName()
    {
        f->open();
        QTest::keyClicks(w().field("NameField"), "Ann");
        // A name alone, with no type chosen, leaves the buttons disabled.
        QVERIFY(!enabled("StartButton"));
        // The hint box shows over the disabled buttons while a name is typed.
        enter(w().button("StartButton"));
        QVERIFY(shown("Rectangle1") && shown("StaticText1"));
        leave(w().button("StartButton"));
        QVERIFY(!shown("Rectangle1") && !shown("StaticText1"));

        w().radio(1)->click();
        QCOMPARE(Module1.Level, 1);
        QVERIFY(shown("PopupMenu1") && shown("StaticText14"));
        QVERIFY(enabled("StartButton") && enabled("PushButton1"));
        enter(w().button("PushButton1"));
        // The hint appears only over a disabled button, and only while a name is present.
        QVERIFY(!shown("Rectangle1"));  // enabled: no hint
        // The focus check allows for a test run whose window never becomes active.
        QVERIFY(w().field("NameField")->hasFocus() || !w().isActiveWindow());

        // Ctrl+A followed by Backspace clears the whole name.
        QTest::keyClick(w().field("NameField"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w().field("NameField"), Qt::Key_Backspace);
        QVERIFY(!enabled("StartButton") && !enabled("PushButton1"));
        enter(w().button("StartButton"));
        QVERIFY(!shown("Rectangle1"));  // no name: no hint
    }

    // Hovering shows the hovered type's name. Leaving shows the chosen type's name, or nothing
    // when none is chosen.
    void typeNamesOnHover()
    {
        f->open();
        enter(w().radio(2));
        QCOMPARE(hover(), QString("Multiplication and Division"));
        leave(w().radio(2));
        QCOMPARE(hover(), QString());
        w().radio(1)->click();
        enter(w().radio(2));
        QCOMPARE(hover(), QString("Multiplication and Division"));
        leave(w().radio(2));
        QCOMPARE(hover(), QString("Addition and Subtraction"));
        w().radio(3)->click();
        leave(w().radio(3));
        QCOMPARE(hover(), QString("Miscellaneous"));
    }

    void topicShowsLevelAndTwoPlayers()
    {
        f->open();
        // Index 1 hides PushButton1 and shows the level pop-up. Index 0 brings PushButton1 back,
        // enabled once a type and a name are set.
        w().popup("PopupMenu2")->setListIndex(1);
        QVERIFY(!shown("PushButton1"));
        QVERIFY(shown("PopupMenu1") && shown("StaticText14"));
        w().radio(3)->click();
        QTest::keyClicks(w().field("NameField"), "Ann");
        w().popup("PopupMenu2")->setListIndex(0);
        QVERIFY(shown("PushButton1") && enabled("PushButton1"));
        // Once a type is chosen the level pop-up stays in sight, also for the third type.
        QVERIFY(shown("PopupMenu1") && shown("StaticText14"));
        QCOMPARE(Module1.Level, 3);
        QCOMPARE(w().field("NameField")->text(), QString("Ann"));
    }

    void answerFieldTakesOnlyAnswerCharacters()
    {
        f->open();
        f->start(1);
        TextField* answer = w().field("Answer1");
        // Letters and the dot are dropped while digits, "+", "-" and blanks stay: "1a2+b -3."
        // becomes "12+ -3".
        QTest::keyClicks(answer, "1a2+b -3.");
        QCOMPARE(answer->text(), QString("12+ -3"));
        QTest::keyClick(answer, Qt::Key_Left);
        // Left then Backspace removes the "-" before the final 3.
        QTest::keyClick(answer, Qt::Key_Backspace);
        QCOMPARE(answer->text(), QString("12+ 3"));
        QGuiApplication::clipboard()->setText("4x");
        answer->paste();
        // A paste with any refused character is rejected whole.
        QCOMPARE(answer->text(), QString("12+ 3"));
        QGuiApplication::clipboard()->setText("45");
        answer->end(false);
        answer->paste();
        // "45" is appended, making 7 characters. Typing "6789" then stops at the 8-character
        // limit.
        QCOMPARE(answer->text(), QString("12+ 345"));  // at most 8 characters
        QTest::keyClicks(answer, "6789");
        QCOMPARE(answer->text().size(), 8);
        // Answer1_KeyDown returns false for a carriage return and true for "e".
        QVERIFY(w().Answer1_KeyDown(QString(QChar(13))) == false);
        QVERIFY(w().Answer1_KeyDown("e"));
    }

    void practiseNowLocksTheSetUp()
    {
        f->open();
        // After the session starts, every set-up control is disabled or hidden, and the help
        // button reads "Help Me".
        f->start(2);
        QCOMPARE(Module1.Name, QString("Ann"));
        QCOMPARE(w().button("HelpButton")->text(), QString("Help Me"));
        for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3", "DateField", "NameField",
                                 "ClassField", "PopupMenu1", "PopupMenu2"})
            QVERIFY2(!enabled(name), name);
        for (const char* name : {"StartButton", "PushButton1", "StaticText8"})
            QVERIFY2(!shown(name), name);
        QCOMPARE(w().label("StaticText4")->text(), QString("Name:"));
        QCOMPARE(w().label("StaticText7")->text(), QString("TYPE OF SUMS"));
        // Hovering a disabled type button changes nothing.
        enter(w().radio(1));
        QCOMPARE(hover(), QString());
    }

    void twoPlayersHandsOverTheSetUp()
    {
        f->open();
        int shownMatch = 0;
        Window1::hooks().showMatchWindow = [&] { ++shownMatch; };
        w().radio(3)->click();
        // Index 1 of the level pop-up gives "(Easy)" in Module1.L.
        w().popup("PopupMenu1")->setListIndex(1);
        QTest::keyClicks(w().field("NameField"), "Jo");
        // PushButton1 hands the name, the date and the type with its level to the match window
        // hook. It hides this window without making a sum.
        push(w().button("PushButton1"));
        QCOMPARE(shownMatch, 1);
        QCOMPARE(Module1.Name, QString("Jo"));
        QCOMPARE(Module1.DateS, QString("13/12/2025"));
        QCOMPARE(Module1.L, QString("Miscellaneous (Easy)"));
        QVERIFY(w().isHidden());
        QCOMPARE(Module1.N, 0);
        // Reaching the hidden window finds the same one and leaves it hidden.
        QCOMPARE(instance<Window1>(), &w());
        QVERIFY(w().isHidden());
    }

    void closeIsRefusedWhileNotPermitted()
    {
        f->open();
        int dialog = 0;
        Window1::hooks().showQuitDialog = [&](int which) { dialog = which; };
        // close() is refused: it beeps and opens the quit dialog with 2. Pressing the hidden Quit
        // button in code gives 1 and another beep.
        QVERIFY(!w().close());
        QCOMPARE(f->beeps, 1);
        QCOMPARE(dialog, 2);
        push(w().button("QuitButton"));  // hidden but pressed in code: first confirmation
        QCOMPARE(dialog, 1);
        QCOMPARE(f->beeps, 2);
    }
};

TAVRENIX_TEST_MAIN(PracticeSetupTest)
#include "test_practice_setup.moc"
