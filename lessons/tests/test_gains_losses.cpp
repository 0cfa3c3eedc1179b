// The gains-and-losses lesson driven by its controls, with the sprite surfaces advanced
// frame by frame (no timer) and the program's own pictures.
#include "common/pictures.h"
#include "lessons/gains_losses.h"
#include "lessons/lesson_practice_row.h"
#include "lessons/lesson_registry.h"
#include "lessons/tests/lesson_test_support.h"
#include "lessons/tests/visible_controls.h"
#include "practice/help_routing.h"
#include "qtlayer/sprite_surface.h"
#include "testing/test_main.h"

using namespace tav;

namespace {

const QColor Grey(200, 200, 200);
const QColor Black(0, 0, 0);

Revision2* lesson() { return instance<Revision2>(); }
SpriteSurface* surface(const char* name) { return lesson()->control<SpriteSurface>(name); }
QAbstractButton* button(const char* name) { return lesson()->control<QAbstractButton>(name); }
StaticText* label(const char* name) { return lesson()->control<StaticText>(name); }

// The catalogue's name of a picture, so traces read as the pictures they show.
QString pictureName(const QPixmap* p)
{
    if (!p)
        return "none";
    for (int i = 0; i < int(Pic::Count); ++i)
        if (picture(Pic(i)) == p)
            return pictureFileName(Pic(i)).section('.', 0, 0);
    return "other";
}

QStringList visibleNames() { return test::VisibleControls(lesson()); }

QSet<QString> shownControls()
{
    QSet<QString> names;
    for (QWidget* c : lesson()->surface()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!c->objectName().isEmpty() && isVisibleFlag(c))
            names.insert(c->objectName());
    return names;
}

void hoverOver(QWidget* control)
{
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(control, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(control, &leave);
}

// One click of a "Continue" and, for an animated step, the frames up to the stop.
struct Click {
    const char* button;
    const char* surface;  // the surface the click starts, or nullptr for a still step
    int frames;           // frames until it stops
    int zAfter;
};

// Example 1 takes seven clicks and Example 2 nine: the blocks, the lorry, the answer, then
// the explanation line by line.
const QList<Click>& wholeLesson()
{
    static const QList<Click> clicks = {
        {"PushButton1", "SpriteSurface1", 40, 1}, {"PushButton1", "SpriteSurface1", 206, 3},
        {"PushButton1", nullptr, 0, 3}, {"PushButton1", nullptr, 0, 3}, {"PushButton1", nullptr, 0, 3},
        {"PushButton1", nullptr, 0, 3}, {"PushButton1", nullptr, 0, 0},
        {"PushButton2", "SpriteSurface2", 40, 1}, {"PushButton2", "SpriteSurface2", 206, 3},
        {"PushButton2", nullptr, 0, 3}, {"PushButton2", nullptr, 0, 3}, {"PushButton2", nullptr, 0, 3},
        {"PushButton2", nullptr, 0, 3}, {"PushButton2", nullptr, 0, 3}, {"PushButton2", nullptr, 0, 3},
        {"PushButton2", nullptr, 0, 3},
    };
    return clicks;
}

// Clicks through the first `count` clicks of the lesson, running each animation to its end.
bool playClicks(int count)
{
    for (int i = 0; i < count; ++i) {
        const Click& c = wholeLesson()[i];
        QTest::mouseClick(button(c.button), Qt::LeftButton);
        if (c.surface && test::RunToStop(surface(c.surface), 1000) != c.frames)
            return false;
    }
    return true;
}

// Everything a frame shows of the lorry's count: the lorry's place, the counter's
// picture and which blocks show their counted picture.
struct CountFrame {
    int lorryX;
    QString counter;
    QString counted;  // block indexes, e.g. "123"
    bool operator==(const CountFrame&) const = default;
};

QString countedBlocks(const std::array<Sprite*, 7>& blocks, const QPixmap* counted)
{
    QString s;
    for (int i = 1; i <= 6; ++i)
        if (blocks[std::size_t(i)] && blocks[std::size_t(i)]->Image == counted)
            s += QString::number(i);
    return s;
}

} // namespace

namespace QTest {
template <> char* toString(const CountFrame& f)
{
    return qstrdup(QString("x %1, %2, counted %3").arg(f.lorryX).arg(f.counter, f.counted).toUtf8());
}
} // namespace QTest

class TestGainsLosses : public QObject {
    Q_OBJECT
    QStringList neighboursShown;
    bool lessonClosedFirst = true;

private slots:
    void initTestCase()
    {
        SpriteSurface::setTimerEnabled(false);
        registerLessonWindows();
        // Stand-ins for the neighbours, which record the order of closing and showing.
        for (const char* name : {"Revision", "Revision3"})
            RegisterHelpWindow(name, [this, name] {
                neighboursShown << name;
                lessonClosedFirst = lessonClosedFirst && !existing<Revision2>();
            });
    }
    void cleanup()
    {
        if (Revision2* w = existing<Revision2>())
            w->close();
        QTest::qWait(0);
        SpriteSurface::setTimerEnabled(false);
        neighboursShown.clear();
    }

    void aNewLessonShowsOnlyExampleOneAndTheEmptyBox()
    {
        QVERIFY(ShowHelpWindow("Revision2"));
        QVERIFY(existing<Revision2>() && existing<Revision2>()->isVisible());
        QCOMPARE(lesson()->surface()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 58);
        const QSet<QString> expected{"StaticText1", "StaticText17", "StaticText12", "StaticText13", "StaticText16",
                                     "SpriteSurface1", "PushButton1", "Rectangle1", "SpriteSurface2",
                                     "StaticText61", "StaticText76", "BackButton", "CButton", "NextButton"};
        QCOMPARE(shownControls(), expected);
        QCOMPARE(label("StaticText16")->text(), QString("=  ?"));
        QCOMPARE(label("StaticText13")->textColor(), Black);
        QVERIFY(label("StaticText17")->font().underline() && label("StaticText17")->font().bold());
        QVERIFY(surface("SpriteSurface1")->sprites().empty() && surface("SpriteSurface2")->sprites().empty());
        QCOMPARE(surface("SpriteSurface1")->Backdrop, white());
        QCOMPARE(surface("SpriteSurface2")->Backdrop, white());
        QVERIFY(white());
    }

    // Each click: the stage, and the button while its animation runs and after it. A
    // click that starts no animation shows something or writes the answer; no click hides
    // anything but the "Continue" of a finished example. After the last, the pupil reads
    // both examples with their answers and explanations, and practice sum 1 is posed.
    void eachClickRunsTheNextStep()
    {
        const QList<Click>& clicks = wholeLesson();
        for (int i = 0; i < clicks.size(); ++i) {
            const Click& c = clicks[i];
            const QString at = QString("click %1").arg(i + 1);
            const QStringList before = visibleNames();
            const QStringList textsBefore = test::VisibleTexts(lesson());
            QTest::mouseClick(button(c.button), Qt::LeftButton);
            if (c.surface) {
                QVERIFY2(!button(c.button)->isEnabled() && button(c.button)->text() == "Wait", qPrintable(at));
                QVERIFY2(surface(c.surface)->isRunning(), qPrintable(at));
                QCOMPARE(test::RunToStop(surface(c.surface), 1000), c.frames);
                QVERIFY2(button(c.button)->isEnabled() && button(c.button)->text() == "Continue", qPrintable(at));
            } else {
                QVERIFY2(test::VisibleTexts(lesson()) != textsBefore, qPrintable(at));
            }
            QVERIFY2(lesson()->z == c.zAfter, qPrintable(at));
            const bool lastOfExample = i == 6 || i == 15;
            const test::VisibilityChange change = test::ChangeBetween(before, visibleNames());
            QVERIFY2(change.hidden == (lastOfExample ? QStringList{c.button} : QStringList{}), qPrintable(at));
        }
        QCOMPARE(test::VisibleTexts(lesson(), {"StaticText58"}), QStringList({
            "Addition and Subtraction of Integers", "Example 1", "Think of +4 as a", "Gain of 4.", "+4", "+2",
            "= +6", "Then +2 will be a", "Gain of 2.", "A ", "Gain of 4", "followed by a ", "Gain of 2",
            "will result in a total", "Gain of 6, that is +6.", "Example 2", "\u20133", "\u20132", "= \u20135",
            "Think of -3 as a", "Loss of 3.", "Then -2 will be a", "Loss of 2.", "A ", "Loss of 3", "followed by a ",
            "Loss of 2", "will result in a total", "Loss of 5, that is -5.", "The calculation can also be done this way:",
            "-3 - 2  = -(3 + 2)", "[Decide on the sign: (-).]", "(Remember that two losses must result in a bigger loss.)",
            "= -5", "[Add the two numbers: 3 + 2 = 5]", "Practice", "Try these sums:", "=", "OK", "1.",
            "Type in your answer.", "Back", "Close", "Next"}));
        // The practice row poses its first sum.
        QCOMPARE(lesson()->practiceRow().posed(), 1);
        QCOMPARE(label("StaticText63")->text(), QString("1."));
        QVERIFY(!label("StaticText58")->text().isEmpty());
        QCOMPARE(lesson()->z, 3);
        // Example 1's picture stays on its stopped surface.
        QCOMPARE(surface("SpriteSurface1")->sprites().size(), std::size_t(9));
    }

    void theFirstStepsPlaceTheSprites_data()
    {
        QTest::addColumn<int>("clicksBefore");
        QTest::addColumn<QString>("surfaceName");
        QTest::addColumn<QList<QPoint>>("blocks");
        QTest::addColumn<QString>("blockPicture");
        QTest::addColumn<QPoint>("numberAt");
        QTest::addColumn<QString>("numberPicture");
        QTest::addColumn<QString>("lorryPicture");
        QTest::addColumn<QString>("counterPicture");
        QTest::newRow("Example 1") << 0 << "SpriteSurface1"
            << QList<QPoint>{{15, 0}, {45, 0}, {75, 0}, {105, 0}, {145, 40}, {175, 40}} << "Positive"
            << QPoint(160, 30) << "P2" << "Lorry1" << "P1";
        QTest::newRow("Example 2") << 7 << "SpriteSurface2"
            << QList<QPoint>{{15, 0}, {45, 0}, {75, 0}, {115, 40}, {145, 40}} << "Negative"
            << QPoint(131, 30) << "N2" << "Lorry3" << "N1";
    }
    void theFirstStepsPlaceTheSprites()
    {
        QFETCH(int, clicksBefore);
        QFETCH(QString, surfaceName);
        QFETCH(QList<QPoint>, blocks);
        QFETCH(QString, blockPicture);
        QFETCH(QPoint, numberAt);
        QFETCH(QString, numberPicture);
        QFETCH(QString, lorryPicture);
        QFETCH(QString, counterPicture);
        QVERIFY(playClicks(clicksBefore));
        Revision2* w = lesson();
        const auto& array = clicksBefore == 0 ? w->PSprite : w->NSprite;
        SpriteSurface* s = surface(qPrintable(surfaceName));
        const std::size_t spritesBefore = s->sprites().size();
        QAbstractButton* cont = w->control<QAbstractButton>(clicksBefore == 0 ? "PushButton1" : "PushButton2");

        QTest::mouseClick(cont, Qt::LeftButton);
        QCOMPARE(s->sprites().size() - spritesBefore, std::size_t(blocks.size() + 1));
        QCOMPARE(array[0], nullptr);
        for (int i = 1; i <= blocks.size(); ++i) {
            const Sprite* b = array[std::size_t(i)];
            QCOMPARE(QPoint(b->X, b->Y), blocks[i - 1]);
            QCOMPARE(pictureName(b->Image), blockPicture);
            QCOMPARE(b->Group, -1);
        }
        QCOMPARE(QPoint(w->NoSprite->X, w->NoSprite->Y), numberAt);
        QCOMPARE(pictureName(w->NoSprite->Image), numberPicture);
        QCOMPARE(w->NoSprite->Group, 0);
        QCOMPARE(s->FrameSpeed, 4);
        QCOMPARE(test::RunToStop(s, 1000), 40);

        QTest::mouseClick(cont, Qt::LeftButton);
        QCOMPARE(w->z, 2);
        QCOMPARE(QPoint(w->LSprite->X, w->LSprite->Y), QPoint(-26, 23));
        QCOMPARE(pictureName(w->LSprite->Image), lorryPicture);
        QCOMPARE(w->LSprite->Group, -1);
        QCOMPARE(QPoint(w->CSprite->X, w->CSprite->Y), QPoint(-26, 30));
        QCOMPARE(pictureName(w->CSprite->Image), counterPicture);
        QCOMPARE(w->CSprite->Group, 0);
        QCOMPARE(s->FrameSpeed, 2);

        // No step for stage 2: a click then changes nothing.
        const std::size_t sprites = s->sprites().size();
        if (clicksBefore == 0)
            w->PushButton1_Action();
        else
            w->PushButton2_Action();
        QCOMPARE(w->z, 2);
        QCOMPARE(s->sprites().size(), sprites);
        QVERIFY(!cont->isEnabled());
    }

    // The rise, frame by frame: the blocks and the number label go up one pixel a frame;
    // in the 40th the blocks arrive, the label goes, the second number turns black and
    // "Continue" comes back, all in that same frame.
    void theSecondGroupRisesForFortyFrames_data()
    {
        QTest::addColumn<int>("clicksBefore");
        QTest::newRow("Example 1") << 0;
        QTest::newRow("Example 2") << 7;
    }
    void theSecondGroupRisesForFortyFrames()
    {
        QFETCH(int, clicksBefore);
        QVERIFY(playClicks(clicksBefore));
        const bool first = clicksBefore == 0;
        QAbstractButton* cont = button(first ? "PushButton1" : "PushButton2");
        StaticText* second = label(first ? "StaticText13" : "StaticText24");
        QWidget* line = lesson()->control(first ? "Line2" : "Line1");
        SpriteSurface* s = surface(first ? "SpriteSurface1" : "SpriteSurface2");
        const auto& blocks = first ? lesson()->PSprite : lesson()->NSprite;
        const std::array<int, 2> rising = first ? std::array{5, 6} : std::array{4, 5};

        hoverOver(cont);
        QCOMPARE(second->textColor(), Grey);
        QTest::mouseClick(cont, Qt::LeftButton);
        QCOMPARE(isVisibleFlag(line), first);  // Example 1 shows its line with the blocks
        for (int frame = 1; frame <= 40; ++frame) {
            QVERIFY(s->advanceFrame());
            const QString at = QString("frame %1").arg(frame);
            for (int i : rising)
                QVERIFY2(blocks[std::size_t(i)]->Y == 40 - frame, qPrintable(at));
            const bool last = frame == 40;
            QVERIFY2(lesson()->NoSprite->isClosed() == last, qPrintable(at));
            if (!last)
                QVERIFY2(lesson()->NoSprite->Y == 30 - frame, qPrintable(at));
            QVERIFY2((second->textColor() == Black) == last, qPrintable(at));
            QVERIFY2(cont->isEnabled() == last && s->isRunning() == !last, qPrintable(at));
            QVERIFY2(isVisibleFlag(line) == (first || last), qPrintable(at));
        }
        QCOMPARE(lesson()->NoSprite->Y, -9);
        QCOMPARE(lesson()->z, 1);
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(blocks[std::size_t(i)]->Y, 0);
        // Now that the example has started the hover leaves the number alone.
        hoverOver(cont);
        QCOMPARE(second->textColor(), Black);
    }

    // The lorry's run, as the frames show it: every change of the counter or of the
    // counted blocks, with the lorry's X at that frame.
    void theLorryCountsTheBlocks_data()
    {
        QTest::addColumn<int>("clicksBefore");
        QTest::addColumn<QList<CountFrame>>("changes");
        QTest::addColumn<QString>("lorries");
        QTest::newRow("Example 1") << 1
            << QList<CountFrame>{{-3, "P1", "1"}, {24, "Blank", "1"}, {27, "P2", "12"}, {54, "Blank", "12"},
                                 {57, "P3", "123"}, {84, "Blank", "123"}, {87, "P4", "1234"},
                                 {124, "Blank", "1234"}, {127, "P5", "12345"}, {154, "Blank", "12345"},
                                 {157, "P6", "123456"}}
            << "Lorry1 Lorry2";
        QTest::newRow("Example 2") << 8
            << QList<CountFrame>{{-3, "N1", "1"}, {24, "Blank", "1"}, {27, "N2", "12"}, {54, "Blank", "12"},
                                 {57, "N3", "123"}, {94, "Blank", "123"}, {97, "N4", "1234"},
                                 {124, "Blank", "1234"}, {127, "N5", "12345"}}
            << "Lorry3 Lorry4";
    }
    void theLorryCountsTheBlocks()
    {
        QFETCH(int, clicksBefore);
        QFETCH(QList<CountFrame>, changes);
        QFETCH(QString, lorries);
        QVERIFY(playClicks(clicksBefore));
        const bool first = clicksBefore == 1;
        Revision2* w = lesson();
        SpriteSurface* s = surface(first ? "SpriteSurface1" : "SpriteSurface2");
        const auto& blocks = first ? w->PSprite : w->NSprite;
        const QPixmap* counted = first ? Positive2() : Negative2();
        const QStringList lorry = lorries.split(' ');

        QTest::mouseClick(button(first ? "PushButton1" : "PushButton2"), Qt::LeftButton);
        // Our lorry overlaps the first block from the start: the first frame drives it
        // (the counter stays behind) and its collision starts the count.
        QVERIFY(s->advanceFrame());
        QCOMPARE(w->LSprite->X, -25);
        QCOMPARE(w->CSprite->X, -26);
        QCOMPARE(w->z, 3);

        QList<CountFrame> seen;
        CountFrame last{w->LSprite->X, pictureName(w->CSprite->Image), countedBlocks(blocks, counted)};
        int frames = 1;
        while (s->isRunning() && frames < 1000) {
            s->advanceFrame();
            ++frames;
            QCOMPARE(w->LSprite->X, -26 + frames);
            QCOMPARE(w->CSprite->X, w->LSprite->X + 9);
            QCOMPARE(w->CSprite->Y, 30);
            QCOMPARE(pictureName(w->LSprite->Image), lorry[frames % 2 ? 1 : 0]);
            const CountFrame now{w->LSprite->X, pictureName(w->CSprite->Image), countedBlocks(blocks, counted)};
            if (now.counter != last.counter || now.counted != last.counted)
                seen << now;
            last = now;
        }
        QCOMPARE(seen, changes);
        QCOMPARE(frames, 206);
        QCOMPARE(w->LSprite->X, 180);
        QCOMPARE(w->z, 3);
        QVERIFY(button(first ? "PushButton1" : "PushButton2")->isEnabled());
    }

    // A count point the lorry passes before it starts counting is never made up.
    void aCountPointPassedBeforeTheCollisionIsSkipped()
    {
        QVERIFY(playClicks(1));
        Revision2* w = lesson();
        SpriteSurface* s = surface("SpriteSurface1");
        QTest::mouseClick(button("PushButton1"), Qt::LeftButton);
        w->LSprite->Group = 0;  // no collision: the lorry drives past the first count point
        for (int i = 0; i < 30; ++i)
            s->advanceFrame();
        QCOMPARE(w->z, 2);
        QCOMPARE(w->LSprite->X, 4);
        w->SpriteSurface1_Collision();
        QCOMPARE(test::RunToStop(s, 1000), 176);
        QCOMPARE(pictureName(w->PSprite[1]->Image), QString("Positive"));
        QCOMPARE(countedBlocks(w->PSprite, Positive2()), QString("23456"));
    }

    void hoverGreysTheSecondNumberOnlyBeforeItsExampleStarts()
    {
        hoverOver(button("PushButton1"));
        QCOMPARE(label("StaticText13")->textColor(), Grey);  // and it stays grey after leaving
        hoverOver(button("PushButton1"));
        QCOMPARE(label("StaticText13")->textColor(), Grey);
        QVERIFY(playClicks(7));
        QCOMPARE(label("StaticText13")->textColor(), Black);
        QCOMPARE(label("StaticText24")->textColor(), Black);
        hoverOver(button("PushButton2"));
        QCOMPARE(label("StaticText24")->textColor(), Grey);
    }

    void navigationClosesTheLessonFirst_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QStringList>("shows");
        QTest::newRow("Close") << "CButton" << QStringList{};
        QTest::newRow("Next") << "NextButton" << QStringList{"Revision3"};
        QTest::newRow("Back") << "BackButton" << QStringList{"Revision"};
    }
    void navigationClosesTheLessonFirst()
    {
        QFETCH(QString, pressed);
        QFETCH(QStringList, shows);
        lessonClosedFirst = true;
        QVERIFY(playClicks(16));
        QTest::mouseClick(button(qPrintable(pressed)), Qt::LeftButton);
        QCOMPARE(existing<Revision2>(), nullptr);
        QCOMPARE(neighboursShown, shows);
        QVERIFY(lessonClosedFirst);

        // The next visit starts afresh.
        QTest::qWait(0);
        QCOMPARE(lesson()->z, 0);
        QCOMPARE(lesson()->practiceRow().posed(), 0);
        QVERIFY(isVisibleFlag(button("PushButton1")) && !isVisibleFlag(button("PushButton2")));
        QVERIFY(surface("SpriteSurface1")->sprites().empty());
    }

    // Leaving mid-animation stops both surfaces, and no frame reaches the closed lesson
    // (run under the sanitizers, with the real timer).
    void leavingMidAnimationLeavesNoRunningSurface_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<int>("clicksBefore");
        QTest::newRow("Next during Example 1's rise") << "NextButton" << 0;
        QTest::newRow("Close during Example 2's lorry") << "CButton" << 8;
    }
    void leavingMidAnimationLeavesNoRunningSurface()
    {
        QFETCH(QString, pressed);
        QFETCH(int, clicksBefore);
        QVERIFY(playClicks(clicksBefore));
        SpriteSurface::setTimerEnabled(true);
        QTest::mouseClick(button(clicksBefore == 0 ? "PushButton1" : "PushButton2"), Qt::LeftButton);
        QPointer<SpriteSurface> one = surface("SpriteSurface1"), two = surface("SpriteSurface2");
        QVERIFY((one->isRunning() || two->isRunning()));
        QTest::qWait(150);  // a few frames under the timer
        QTest::mouseClick(button(qPrintable(pressed)), Qt::LeftButton);
        QVERIFY(!one || !one->isRunning());
        QVERIFY(!two || !two->isRunning());
        QTest::qWait(150);
        QVERIFY(!one && !two);  // gone with their window
    }

    void thePracticeRowTakesTheAnswerOnReturn()
    {
        QVERIFY(playClicks(16));
        auto* field = lesson()->control<QLineEdit>("EditField1");
        QTest::keyClicks(field, QString::number(lesson()->practiceRow().expected()));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(lesson()->practiceRow().score(), 1);
        QCOMPARE(label("StaticText76")->text(), QString("1"));
        QCOMPARE(button("PushButton4")->text(), QString("Next Sum"));
    }
};

TAVRENIX_TEST_MAIN(TestGainsLosses)
#include "test_gains_losses.moc"
