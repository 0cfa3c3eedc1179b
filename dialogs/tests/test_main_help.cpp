/*
 * Qt Test cases for the program help window. init opens it with instance<MainHelp>() and cleanup
 * closes it, so each case starts from the window's first state. The helpers read the hover label
 * StaticText3 and the description StaticText4, reach the topic popup, and drive the mock-up's type
 * buttons by sending Enter and Leave directly and by clicking. The cases cover layout and tabs,
 * pictures, the notes for every type and topic, the dummy buttons, closing and reopening, the
 * wording of the texts, and the award sentences measured against the award rule.
 */
#include "app/menu_bar.h"
#include "common/pictures.h"
#include "app/window_links.h"
#include "dialogs/main_help.h"
#include "qtlayer/tab_panel.h"
#include "no_pictures.h"
#include "practice/awards.h"
#include "testing/test_main.h"
#include <QAction>

using namespace tav;

class TestMainHelp : public QObject {
    Q_OBJECT
    MainHelp* w = nullptr;

    QString hover() const { return w->control<StaticText>("StaticText3")->text(); }
    QString description() const { return w->control<StaticText>("StaticText4")->text(); }
    PopupMenu* topic() const { return w->control<PopupMenu>("PopupMenu2"); }
    static void send(QWidget* c, QEvent::Type type)
    {
        QEvent e(type);
        QCoreApplication::sendEvent(c, &e);
    }
    // Enter and Leave go straight to the button, so the hover handlers run without the real
    // pointer moving.
    void pointAt(int k) { send(w->typeButton(k), QEvent::Enter); }
    void leave(int k) { send(w->typeButton(k), QEvent::Leave); }
    void select(int k) { QTest::mouseClick(w->typeButton(k), Qt::LeftButton); }

private slots:
    void init() { w = instance<MainHelp>(); }
    void cleanup()
    {
        if (existing<MainHelp>())
            w->close();
        QTest::qWait(0);
    }

    void opensOnTheTutorialInItsFirstState()
    {
        QCOMPARE(w->windowTitle(), QString("Tavrenix Help"));
        QCOMPARE(w->kind(), AppWindow::ProgramHelp);
        QCOMPARE(w->surface()->size(), QSize(580, 448));
        QVERIFY(w->isVisible() && !w->isModal());
        auto* panel = w->control<TabPanel>("TabPanel1");
        // page() counts from 1 while tabText counts from 0, so tabText(4) is the fifth tab.
        QCOMPARE(panel->page(), 1);
        QCOMPARE(panel->tabText(4), QString("Support"));
        QVERIFY(w->control("PushButton2")->isVisible());
        QVERIFY(!w->control("StaticText1")->isVisible());
        QCOMPARE(topic()->currentText(), QString("Integers"));
        for (int k = 1; k <= 3; ++k)
            QVERIFY(!w->typeButton(k)->isChecked());
        QCOMPARE(hover(), QString());
        QCOMPARE(description(), QString("(No option has been selected.)"));
        // Controls keep the places they were given in window coordinates.
        QCOMPARE(w->typeButton(3)->geometry(), QRect(158, 206, 18, 18));
        QCOMPARE(w->control("Canvas1")->pos(), QPoint(64, 140));
        QCOMPARE(w->control("Image40")->pos(), QPoint(438, 262));
    }

    void tabsShowOnlyTheirOwnControls()
    {
        auto* panel = w->control<TabPanel>("TabPanel1");
        panel->setPage(2);
        // Page 2 is Practice. The first list holds its own controls and the second holds controls
        // of other pages.
        for (const char* name : {"StaticText1", "Canvas1", "RadioButton2", "PopupMenu2", "StartButton", "PushButton3"})
            QVERIFY2(w->control(name)->isVisible(), name);
        for (const char* name : {"StaticText2", "PushButton2", "HelpButton", "StaticText12", "Image10"})
            QVERIFY2(!w->control(name)->isVisible(), name);
        panel->setPage(4);
        QVERIFY(w->control("Image10")->isVisible() && !w->control("RadioButton2")->isVisible());
        QVERIFY(w->control("PushButton1")->isVisible());  // "Close" lies outside the panel
    }

    void showsTheAwardPicturesAndTheSelector()
    {
        QCOMPARE(w->control<ImageWell>("Image10")->picture(), Star());
        QCOMPARE(w->control<ImageWell>("Image20")->picture(), Medal());
        QCOMPARE(w->control<ImageWell>("Image30")->picture(), Cup());
        QCOMPARE(w->control<ImageWell>("Image40")->picture(), bomb());
        // bomb() being non-null shows the pictures were found, so the comparisons above cannot
        // pass on four null pointers.
        QVERIFY(bomb() && !w->control<Canvas>("Canvas1")->backdrop().isNull());
    }

    void typeNotes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Each row gives a type, a topic index (0 Integers, 1 Whole Numbers), the name the hover
        // label shows, and the notes that selecting shows.
        const QString harder = " The sums will get progressively more challenging if your score is high.";
        QTest::newRow("1 integers") << 1 << 0 << "Addition and Subtraction"
            << "Select this option if you want to practise the addition and subtraction of integers." + harder
                   + "\n\nSums in the 'Easy' level are limited to those with two terms such as -15 - (-6).";
        QTest::newRow("1 whole") << 1 << 1 << "Addition and Subtraction"
            << "Select this option if you want to practise the addition and subtraction of whole numbers.\n\n"
               "For Example, 123 + 1456; 235 + 901 + 23; etc.\nSums in the 'Easy' level are limited to numbers "
               "from 12 to 4999. Average level includes numbers up to 99999.";
        QTest::newRow("2 integers") << 2 << 0 << "Multiplication and Division"
            << "Select this option if you want to practise the multiplication and division of integers." + harder
                   + "\n\nSums in the 'Easy' level are limited to those with two terms such as 8 x (-6).";
        QTest::newRow("2 whole") << 2 << 1 << "Multiplication and Division"
            << "Select this option if you want to practise the multiplication and division of whole numbers.\n\n"
               "For example, 623 x 6; 325 x 23; etc.";
        QTest::newRow("3 integers") << 3 << 0 << "Miscellaneous"
            << "Select this option if you want to practise all types of sums on integers. These will include "
               "addition, subtraction, multiplication, division, removal of brackets and sums involving simple "
               "indices." + harder;
        // The non-ASCII characters are written as escapes and must match the literal characters in
        // typeDescription.
        QTest::newRow("3 whole") << 3 << 1 << "Miscellaneous"
            << "Select this option if you want to practise all types of sums on whole numbers. These will include "
               "addition, subtraction, multiplication, division, removal of brackets.\n\nFor example, "
               "110 \u2013 24 \u00f7 8; 55 \u00f7 (27 \u2013 22) x 4;\n11 + 4 [(9 \u2013 3) x 8 + 2]; etc.";
    }
    // Pointing names the type whatever the topic; selecting it shows that topic's notes;
    // leaving names the selected type.
    void typeNotes()
    {
        QFETCH(int, type);
        QFETCH(int, topic);
        QFETCH(QString, name);
        QFETCH(QString, text);
        // Set before any type is selected, so PopupMenu2_Change finds nothing to update.
        this->topic()->setListIndex(topic);
        QCOMPARE(description(), QString("(No option has been selected.)"));  // no type yet: nothing changes
        pointAt(type);
        QCOMPARE(hover(), name);
        leave(type);
        // Nothing is selected yet, so leaving shows the empty name.
        QCOMPARE(hover(), QString());
        select(type);
        QCOMPARE(description(), text);
        // other is the next type round: 1 gives 2, 2 gives 3 and 3 gives 1, so it always differs
        // from type.
        const int other = type % 3 + 1;
        pointAt(other);
        QVERIFY(hover() != name);
        leave(other);
        QCOMPARE(hover(), name);
        // Picking the other topic redoes the notes of the same type for it, and back again.
        pointAt(other);
        // The pointer is still on other when the topic changes.
        this->topic()->setListIndex(1 - topic);
        QVERIFY(w->typeButton(type)->isChecked());
        // The new topic is 1 - topic, so wholeNumbers is true exactly when the old topic was 0.
        QCOMPARE(description(), typeDescription(type, topic == 0));
        QVERIFY(description() != text);
        QVERIFY(hover() != name);  // the hover label is left alone
        this->topic()->setListIndex(topic);
        QCOMPARE(description(), text);
    }

    void dummyButtonsOnlyCarryTheirTips()
    {
        select(2);
        const QString before = description();
        for (const char* name : {"StartButton", "PushButton3", "PushButton2", "HelpButton"}) {
            // Each dummy is pressed; none has a handler, so the description must stay as it was.
            push(w->control<QAbstractButton>(name));
            QVERIFY2(w->control<QAbstractButton>(name)->toolTip().startsWith("This button is for illustration only."),
                     name);
        }
        QTest::keyClick(w, Qt::Key_Return);  // presses "Practise Now"
        QCOMPARE(description(), before);
        QCOMPARE(hover(), QString());
        QVERIFY(existing<MainHelp>() == w && w->isVisible());
        QCOMPARE(w->typeButton(1)->toolTip(), QString("This button is for illustration only. Click to see notes."));
    }

    void closesAndStartsAfreshNextTime()
    {
        select(3);
        w->control<TabPanel>("TabPanel1")->setPage(2);
        // Escape closes the window through Close, the window's cancel button.
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!existing<MainHelp>());
        QTest::qWait(0);
        // Reopening builds a new window, back on page 1 with no type selected.
        showProgramHelp();
        w = existing<MainHelp>();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->control<TabPanel>("TabPanel1")->page(), 1);
        QVERIFY(!w->typeButton(3)->isChecked());
        QCOMPARE(description(), QString("(No option has been selected.)"));
        // A second call while the window is open returns the same window.
        showProgramHelp();
        QCOMPARE(existing<MainHelp>(), w);
        push(w->control<QAbstractButton>("PushButton1"));
        QVERIFY(!existing<MainHelp>());
    }

    // The texts name the shortcuts as the menus show them, and no other platform.
    void textsSpeakOfThisPlatform()
    {
        const Menu menu;
        const std::pair<const char*, const char*> shortcuts[] = {{"Teach", "StaticText2"}, {"Help", "StaticText11"}};
        for (const auto& [item, label] : shortcuts) {
            // NativeText gives the shortcut as this platform writes it, so the expected text in
            // brackets follows the menu rather than a fixed string.
            const QString key = menu.item(item)->shortcut().toString(QKeySequence::NativeText);
            QVERIFY2(w->control<StaticText>(label)->text().contains("(" + key + ")"), label);
        }
        // findChildren reaches every label, including those on hidden pages.
        for (const StaticText* t : w->findChildren<StaticText*>())
            for (const char* foreign : {"\u2318", "Mac", "PowerPC", "Trash"})
                QVERIFY2(!t->text().contains(foreign), qPrintable(t->objectName() + ": " + foreign));
    }

    // The Awards tab says how many stars come before the medals, and medals before the
    // cup, as the award rule hands them out.
    void awardSentencesFollowTheAwardRule()
    {
        // Shared state is reset before and after, so the award count starts from nothing and
        // leaves nothing behind for other cases.
        resetSharedState();
        Module1.NQ = 12;
        QList<WellPicture> awards;
        // CountRightAnswer is called on Module1 again and again; only results that change a well
        // picture are kept, until six awards are collected.
        while (awards.size() < 6)
            if (const WellChange c = CountRightAnswer(Module1); c.picture != WellPicture::None)
                awards << c.picture;
        resetSharedState();
        const QStringList words{"no", "one", "two", "three", "four", "five"};
        // Counts become words by index, so a count of 2 reads "two".
        const QString stars = words[awards.count(WellPicture::Star)];
        const QString medals = words[awards.count(WellPicture::Medal)];
        // The sixth award must be the cup, so the star and medal counts are those that come before
        // it.
        QCOMPARE(awards.last(), WellPicture::Cup);
        const QString rules = w->control<StaticText>("StaticText53")->text();
        QVERIFY(rules.contains("After getting " + stars + " stars, the next award will be a medal."));
        QVERIFY(rules.contains("After " + medals + " medals, the final award will be a cup."));
    }

    void worksWithoutItsPictures()
    {
        // Closed first so the next window is built while NoPictures points the catalogue at an
        // empty folder.
        w->close();
        NoPictures missing;
        w = instance<MainHelp>();
        QVERIFY(w->control<Canvas>("Canvas1")->backdrop().isNull());
        QVERIFY(!w->control<ImageWell>("Image10")->picture());
        // The mock-up still selects and describes types without the selector picture.
        select(1);
        QVERIFY(description().startsWith("Select this option"));
    }
};

TAVRENIX_TEST_MAIN(TestMainHelp)
#include "test_main_help.moc"
