// The explosion lesson: its fresh window, the step-throughs of Examples 3 and 4, the
// explosions frame by frame, and leaving the lesson while an explosion runs.
#include "common/pictures.h"
#include "lessons/explosions.h"
#include "lessons/tests/lesson_test_support.h"
#include "lessons/tests/visible_controls.h"
#include "practice/help_routing.h"
#include "qtlayer/controls.h"
#include "qtlayer/sprite_surface.h"
#include "testing/test_main.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

using namespace tav;

namespace {

QString label(const Revision3* w, const char* name) { return w->control<StaticText>(name)->text(); }
QAbstractButton* button(const Revision3* w, const char* name) { return w->control<QAbstractButton>(name); }

// Presses a "Continue", and runs the animation that it starts to its end. Returns the
// controls that this showed and hid.
test::VisibilityChange pressStep(Revision3* w, const char* continueButton)
{
    const QStringList before = test::VisibleControls(w);
    push(button(w, continueButton));
    for (int k = 1; k <= 4; ++k)
        test::RunToStop(w->spriteSurface(k), 200);
    return test::ChangeBetween(before, test::VisibleControls(w));
}

QStringList stepShows(Revision3* w, const char* continueButton) { return pressStep(w, continueButton).shown; }

// Presses an example's "Continue" `presses` times: each press shows something or changes a
// text, and none hides anything but the button, at the example's last press.
void checkExampleSteps(Revision3* w, const char* continueButton, int presses,
                       const std::function<void(int press)>& afterPress)
{
    for (int press = 1; press <= presses; ++press) {
        const QString at = QString("press %1").arg(press);
        const QStringList texts = test::VisibleTexts(w);
        const test::VisibilityChange change = pressStep(w, continueButton);
        QVERIFY2(!change.shown.isEmpty() || test::VisibleTexts(w) != texts, qPrintable(at));
        QVERIFY2(change.hidden == (press == presses ? QStringList{continueButton} : QStringList{}), qPrintable(at));
        afterPress(press);
    }
}

const QPixmap* explosionPicture(int step)
{
    using Accessor = const QPixmap* (*)();
    static const Accessor cycle[] = {NExplode,  NExplode2,  NExplode3,  NExplode4,  NExplode5,
                                     NExplode6, NExplode7,  NExplode8,  NExplode9,  NExplode10,
                                     NExplode11, NExplode12, NExplode13, NExplode14};
    return cycle[step % 14]();
}

// Steps a fresh lesson up to the press that starts the given example's explosion.
struct ExampleRun {
    const char* continueButton;
    int stillSurface, runningSurface;
    bool gainsRise;  // Example 4's gains rise into its losses; Example 3's losses rise
    int rising, exploding, vanishing;  // blocks in each role, from index 1
    const char* answerLabel;
    QString answer;
    const char* line;
    bool showsSummaryBox;
    const QPixmap* (*bannerPicture)();
};

const ExampleRun Example3{"PushButton1", 1, 2, false, 6, 4, 4, "StaticText44", "–2", "Line2", false, Banner3};
const ExampleRun Example4{"PushButton2", 3, 4, true, 5, 2, 2, "StaticText80", "+3", "Line4", true, Banner4};

void stepToExplosion(Revision3* w, const ExampleRun& e)
{
    if (e.runningSurface == 4)
        for (int i = 0; i < 8; ++i)
            stepShows(w, "PushButton1");
    push(button(w, e.continueButton));            // still picture
    test::RunToStop(w->spriteSurface(e.stillSurface), 200);
    push(button(w, e.continueButton));            // the explosion starts
}

Sprite* risingBlock(const Revision3* w, const ExampleRun& e, int i)
{
    return e.gainsRise ? w->gainBlock(i) : w->lossBlock(i);
}
Sprite* standingBlock(const Revision3* w, const ExampleRun& e, int i)
{
    return e.gainsRise ? w->lossBlock(i) : w->gainBlock(i);
}

int bannerSprites(const SpriteSurface* s, const QPixmap* banner)
{
    int n = 0;
    for (const auto& sprite : s->sprites())
        n += sprite->Image == banner && !sprite->isClosed();
    return n;
}

} // namespace

Q_DECLARE_METATYPE(ExampleRun)

class TestExplosions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SpriteSurface::setTimerEnabled(false); }
    void cleanup()
    {
        SpriteSurface::setTimerEnabled(false);
        setResourceFolder(QString());
        forgetPictures();
        for (const char* name : {"Revision2", "Revision4"})
            RegisterHelpWindow(name, {});
    }

    void opensAtExample3WithOnlyItsStartShown()
    {
        Revision3* w = test::FreshWindow<Revision3>();
        QCOMPARE(w->surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 67);
        QCOMPARE(test::VisibleControls(w),
                 QStringList({"BackButton", "CButton", "NextButton", "PushButton1", "Rectangle1", "SpriteSurface1",
                              "SpriteSurface2", "SpriteSurface3", "SpriteSurface4", "StaticText1", "StaticText112",
                              "StaticText116", "StaticText17", "StaticText2", "StaticText3"}));
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(w->spriteSurface(k)->Backdrop, white());
            QVERIFY(w->spriteSurface(k)->sprites().empty());
        }
        QCOMPARE(label(w, "StaticText2"), QString("+4 – 6 ="));
        QCOMPARE(label(w, "StaticText44"), QString("  ?"));
        QCOMPARE(label(w, "StaticText80"), QString("  ?"));
        QCOMPARE(label(w, "StaticText113"),
                 "+4 - 6 = -2  is the same as  4 - 6 = -2\r" + QString(37, ' ') + "or  -6 + 4 = -2.");
        QCOMPARE(label(w, "StaticText114"),
                 "-2 + 5 = +3  is the same as  +5 - 2 = +3\r" + QString(39, ' ') + "or     5 - 2 = 3.");
        QVERIFY(w->control("StaticText17")->font().underline());
        QCOMPARE(w->stage(), 0);
    }

    // Example 3 takes eight presses (the animation that the second starts runs to its end
    // before the third); the pupil then reads it whole, and Example 4's heading waits.
    void example3StepsThroughToTheHandOver()
    {
        Revision3* w = test::FreshWindow<Revision3>();
        checkExampleSteps(w, "PushButton1", 8, [w](int press) {
            if (press == 1) {
                QCOMPARE(w->stage(), 1);
                QVERIFY(button(w, "PushButton1")->isEnabled());
                QCOMPARE(w->spriteSurface(1)->sprites().size(), std::size_t(10));
                QCOMPARE(w->gainBlock(4)->Y, 0);
                QCOMPARE(w->lossBlock(6)->X, 150);
                QCOMPARE(w->lossBlock(6)->Y, 26);
            }
            QCOMPARE(label(w, "StaticText3"), QString(press >= 3 ? "–2" : "?"));
        });
        QCOMPARE(test::VisibleTexts(w), QStringList({
            "Addition and Subtraction of Integers", "Example 3", "+4 – 6 =", "–2", "Think of +4 as a", "Gain of 4.",
            "+4", "Then -6 will be a", "Loss of 6.", "–6", "A ", "Gain of 4", "followed by a ", "Loss of 6",
            "will result in a", "Loss of 2, that is -2.", "–2", "+4 - 6 = -2  is the same as  4 - 6 = -2\r" +
            QString(37, ' ') + "or  -6 + 4 = -2.", "Example 4", "–2 + 5 =", "?", "Continue", "Back", "Close",
            "Next"}));
        QVERIFY(!isVisibleFlag(button(w, "PushButton1")));
        QCOMPARE(w->stage(), 0);
        QVERIFY(!w->spriteSurface(1)->sprites().empty());  // Example 3's pictures stay
    }

    // Example 4 takes eleven presses; the pupil then reads both examples, the summary and
    // the practice row with sum 1 posed, and the row marks through this window's controls.
    void example4StepsThroughToThePracticeRow()
    {
        Revision3* w = test::FreshWindow<Revision3>();
        for (int i = 0; i < 8; ++i)
            stepShows(w, "PushButton1");
        checkExampleSteps(w, "PushButton2", 11, [w](int press) {
            if (press == 1) {
                QCOMPARE(w->lossBlock(2)->Y, 0);
                QCOMPARE(w->gainBlock(5)->X, 120);
                QCOMPARE(w->gainBlock(5)->Y, 26);
                QVERIFY(!w->spriteSurface(3)->isRunning());
            }
            QCOMPARE(label(w, "StaticText4"), QString(press >= 3 ? "+3" : "?"));
        });
        QCOMPARE(test::VisibleTexts(w, {"StaticText109"}), QStringList({
            "Addition and Subtraction of Integers", "Example 3", "+4 – 6 =", "–2", "Think of +4 as a", "Gain of 4.",
            "+4", "Then -6 will be a", "Loss of 6.", "–6", "A ", "Gain of 4", "followed by a ", "Loss of 6",
            "will result in a", "Loss of 2, that is -2.", "–2", "+4 - 6 = -2  is the same as  4 - 6 = -2\r" +
            QString(37, ' ') + "or  -6 + 4 = -2.", "Example 4", "–2 + 5 =", "+3", "Think of -2 as a", "Loss of 2.",
            "–2", "Then +5 will be a", "Gain of 5.", "+5", "A ", "Loss of 2", "followed by a ", "Gain of 5",
            "will result in a", "Gain of 3, that is +3.", "+3", "-2 + 5 = +3  is the same as  +5 - 2 = +3\r" +
            QString(39, ' ') + "or     5 - 2 = 3.",
            "Always decide whether the answer is positive or negative before calculating its numerical value. "
            "Its numerical value is the difference between the numbers.",
            "If the gain is greater, then the answer is a gain (+). E.g. -7 + 11 = +4.", "[Difference:  11 - 7 = 4]",
            "If the loss is greater, then the answer is a loss (-).   E.g. +7 - 11 = - 4.",
            "[Difference:  11 - 7 = 4]", "Practice", "OK", "=", "1.", "Try these sums:", "Type in your answer.",
            "Back", "Close", "Next"}));
        QVERIFY(!isVisibleFlag(button(w, "PushButton2")));
        QCOMPARE(w->stage(), 4);
        QCOMPARE(label(w, "StaticText115"), QString("1."));
        QVERIFY(!label(w, "StaticText109").isEmpty());

        auto* field = w->control<TextField>("EditField1");
        QVERIFY(field->isEnabled());
        QTest::keyClicks(field, QString::number(w->practiceRow().expected()));
        push(button(w, "PushButton4"));
        QCOMPARE(label(w, "StaticText116"), QString("1"));
        QCOMPARE(button(w, "PushButton4")->text(), QString("Next Sum"));
    }

    void explosionTrace_data()
    {
        QTest::addColumn<ExampleRun>("e");
        QTest::newRow("Example 3") << Example3;
        QTest::newRow("Example 4") << Example4;
    }

    // Frame by frame with our 26 x 25 blocks: the rows overlap in frame 20; the banner and
    // the second explosion picture come in frame 21; the exploding blocks leave at the top
    // in frame 34; the rest of the row reaches the top in frame 44 and frame 45 finishes.
    void explosionTrace()
    {
        QFETCH(ExampleRun, e);
        Revision3* w = test::FreshWindow<Revision3>();
        stepToExplosion(w, e);
        SpriteSurface* s = w->spriteSurface(e.runningSurface);
        QCOMPARE(w->stage(), 2);
        QVERIFY(!button(w, e.continueButton)->isEnabled());
        QCOMPARE(button(w, e.continueButton)->text(), QString("Wait"));

        for (int frame = 1; frame <= 45; ++frame) {
            QVERIFY(s->advanceFrame());
            if (frame == 20)
                s->collision(nullptr, nullptr);  // a further meeting event is ignored
            const QString at = QStringLiteral("frame %1").arg(frame);
            const int rowY = 44 - std::min(frame, 44);
            QCOMPARE(risingBlock(w, e, e.rising)->Y, rowY);
            QCOMPARE(w->stage(), frame < 20 ? 2 : frame < 45 ? 3 : 4);
            QVERIFY2(standingBlock(w, e, 1)->isClosed() == (frame >= 20), qPrintable(at));
            // One banner from the first frame after the meeting on.
            QVERIFY2(bannerSprites(s, e.bannerPicture()) == (frame >= 21 ? 1 : 0), qPrintable(at));
            for (int i = 1; i <= e.exploding; ++i) {
                Sprite* b = risingBlock(w, e, i);
                if (frame >= 20) {
                    QCOMPARE(b->Y, rowY - 10);
                    // One picture a frame, in the cycle; the finishing frame changes none.
                    QCOMPARE(b->Image, explosionPicture(std::min(frame, 44) - 20));
                }
                QVERIFY2(b->isClosed() == (frame >= 34), qPrintable(at));
            }
            QVERIFY2(s->isRunning() == (frame < 45), qPrintable(at));
            QVERIFY2(button(w, e.continueButton)->isEnabled() == (frame == 45), qPrintable(at));
        }
        QVERIFY(!s->advanceFrame());
        QCOMPARE(w->banner()->X, 5);
        QCOMPARE(w->banner()->Y, 32);
        QCOMPARE(label(w, e.answerLabel), e.answer);
        QVERIFY(isVisibleFlag(w->control(e.line)));
        QCOMPARE(isVisibleFlag(w->control("Rectangle2")), e.showsSummaryBox);
        QCOMPARE(button(w, e.continueButton)->text(), QString("Continue"));
        // What remains: the unmatched blocks of the rising row at the top, and the banner.
        int open = 0;
        for (const auto& sprite : s->sprites())
            if (!sprite->isClosed()) {
                ++open;
                QVERIFY(sprite->Image == e.bannerPicture() || sprite->Y == 0);
            }
        QCOMPARE(open, e.rising - e.exploding + 1);
    }

    void explosionWithoutAMeeting_data() { explosionTrace_data(); }

    // Blocks without pictures never collide: the row rises, the blocks that would have
    // exploded leave at the top with the rest, and the example still finishes.
    void explosionWithoutAMeeting()
    {
        QFETCH(ExampleRun, e);
        QTemporaryDir dir;
        for (const QFileInfo& f : QDir(resourceFolder()).entryInfoList(QDir::Files))
            if (!f.fileName().startsWith("Positive.") && !f.fileName().startsWith("Negative."))
                QVERIFY(QFile::copy(f.filePath(), dir.filePath(f.fileName())));
        setResourceFolder(dir.path());
        forgetPictures();

        Revision3* w = test::FreshWindow<Revision3>();
        stepToExplosion(w, e);
        SpriteSurface* s = w->spriteSurface(e.runningSurface);
        for (int frame = 1; frame <= 43; ++frame)
            s->advanceFrame();
        QVERIFY(!risingBlock(w, e, 1)->isClosed());
        s->advanceFrame();  // frame 44: the whole row at the top
        for (int i = 1; i <= e.exploding; ++i)
            QVERIFY(risingBlock(w, e, i)->isClosed());
        QVERIFY(!risingBlock(w, e, e.rising)->isClosed());
        QCOMPARE(test::RunToStop(s, 200), 1);
        QCOMPARE(w->stage(), 4);
        QCOMPARE(label(w, e.answerLabel), e.answer);
        QVERIFY(!standingBlock(w, e, 1)->isClosed());
        QCOMPARE(bannerSprites(s, e.bannerPicture()), 0);
    }

    void doubleClickWithinOneFrame_data() { explosionTrace_data(); }

    // Two presses before the still picture's first frame: its surface still stops.
    void doubleClickWithinOneFrame()
    {
        QFETCH(ExampleRun, e);
        Revision3* w = test::FreshWindow<Revision3>();
        if (e.runningSurface == 4)
            for (int i = 0; i < 8; ++i)
                stepShows(w, "PushButton1");
        push(button(w, e.continueButton));
        push(button(w, e.continueButton));
        QCOMPARE(w->stage(), 2);
        QCOMPARE(test::RunToStop(w->spriteSurface(e.stillSurface), 200), 1);
        QCOMPARE(test::RunToStop(w->spriteSurface(e.runningSurface), 200), 45);
        for (int k = 1; k <= 4; ++k)
            QVERIFY(!w->spriteSurface(k)->isRunning());
    }

    void navigationShowsTheNeighbourByName_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("neighbour");
        QTest::newRow("Back") << "BackButton" << "Revision2";
        QTest::newRow("Next") << "NextButton" << "Revision4";
        QTest::newRow("Close") << "CButton" << "";
    }

    // Leaving mid-explosion, with the real timer: no surface runs on, no frame reaches the
    // closed window, and the next visit starts afresh.
    void navigationShowsTheNeighbourByName()
    {
        QFETCH(QString, buttonName);
        QFETCH(QString, neighbour);
        QStringList shownWindows;
        for (const QString name : {"Revision2", "Revision4"})
            RegisterHelpWindow(name, [&shownWindows, name] { shownWindows << name; });

        SpriteSurface::setTimerEnabled(true);
        QPointer<Revision3> w = test::FreshWindow<Revision3>();
        stepToExplosion(w, Example3);
        QTRY_COMPARE_WITH_TIMEOUT(w->stage(), 3, 3000);  // mid-explosion
        QList<QPointer<SpriteSurface>> surfaces;
        for (int k = 1; k <= 4; ++k)
            surfaces << w->spriteSurface(k);

        push(button(w, qPrintable(buttonName)));
        QCOMPARE(shownWindows, neighbour.isEmpty() ? QStringList() : QStringList{neighbour});
        for (const auto& s : surfaces)
            QVERIFY(!s || !s->isRunning());
        QTest::qWait(300);  // a stray tick would reach a deleted window
        QVERIFY(!w);

        Revision3* again = instance<Revision3>();
        QCOMPARE(again->stage(), 0);
        QCOMPARE(label(again, "StaticText3"), QString("?"));
        QVERIFY(again->spriteSurface(2)->sprites().empty());
    }
};

TAVRENIX_TEST_MAIN(TestExplosions)
#include "test_explosions.moc"
