/*
 * Checks the lesson window base through a lesson with two sprite surfaces: its window kind, title,
 * modality and size, each surface's open hook and frame speed, and that closing stops every
 * surface so that no frame or collision callback runs afterwards. The closing checks run both with
 * the timer stepped by hand and with the real timer. Navigation must close the lesson before the
 * neighbour registered under a name is built, and "Close" or an unregistered name opens nothing.
 * All surfaces share the global `events` counter, and cleanup turns the timer back on and drops
 * the neighbour's registration after each test.
 */
#include "lessons/lesson_window.h"
#include "practice/help_routing.h"
#include "qtlayer/control_table.h"
#include "qtlayer/sprite_surface.h"
#include "testing/test_main.h"

using namespace tav;

namespace {

// One 20-pixel red square, built on first use and kept for the program's life, since sprites are
// given its address.
const QPixmap& block()
{
    static const QPixmap p = [] {
        QPixmap b(20, 20);
        b.fill(Qt::red);
        return b;
    }();
    return p;
}

// A global rather than a member, so it can still be read after the lesson that fed it has been
// deleted.
int events = 0;  // frames and collisions that reached a lesson

class TwoSurfaceLesson : public LessonWindow {
public:
    TwoSurfaceLesson() : LessonWindow(QColor("#DBFFFD")) {}
    int opens = 0;
protected:
    void buildControls() override
    {
        // An empty first name leaves the lesson without a BackButton, as the navigation test
        // checks.
        addNavigationButtons({}, "NeighbourLesson");
        // SpriteSurface1 sets no frame speed and so keeps the default of 4; SpriteSurface2 sets 2.
        addControls(this, {
            {.kind = ControlKind::SpriteSurface, .name = "SpriteSurface1", .x = 1, .y = 77, .w = 242, .h = 63},
            {.kind = ControlKind::SpriteSurface, .name = "SpriteSurface2", .x = 1, .y = 211, .w = 242, .h = 63,
             .frameSpeed = 2},
        });
        for (const char* name : {"SpriteSurface1", "SpriteSurface2"}) {
            auto* s = control<SpriteSurface>(name);
            // Counted per lesson, so two surfaces give opens == 2 once the window is shown.
            s->open = [this] { ++opens; };
            s->nextFrame = [] { ++events; };
            s->collision = [](Sprite*, Sprite*) { ++events; };
        }
    }
};

class NeighbourLesson : public LessonWindow {
public:
    NeighbourLesson() : LessonWindow(QColor("#DBFFFE")) {}
};

// Starts both surfaces with a colliding pair on each.
void startAnimations(TwoSurfaceLesson* w)
{
    for (const char* name : {"SpriteSurface1", "SpriteSurface2"}) {
        auto* s = w->control<SpriteSurface>(name);
        // Two 20-pixel squares at (0,0) and (5,5) overlap, so one advanced frame gives both a
        // frame event and a collision event.
        s->NewSprite(&block(), 0, 0)->Group = -1;
        s->NewSprite(&block(), 5, 5)->Group = 1;
        s->Run();
    }
}

} // namespace

class TestLessonWindow : public QObject {
    Q_OBJECT
private slots:
    // Turns the timer back on and drops the neighbour's builder, so a failed test leaves neither
    // behind.
    void cleanup()
    {
        SpriteSurface::setTimerEnabled(true);
        RegisterHelpWindow("NeighbourLesson", {});
    }

    void isAMovableModalOfTheLessonSizeWithItsSurfacesOpened()
    {
        TwoSurfaceLesson* w = instance<TwoSurfaceLesson>();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Tavrenix"));
        QCOMPARE(w->kind(), AppWindow::MovableModal);
        QCOMPARE(w->windowModality(), Qt::ApplicationModal);
        QCOMPARE(w->surface()->size(), QSize(680, 510));
        QCOMPARE(w->opens, 2);  // each surface's Open, once
        QCOMPARE(w->control<SpriteSurface>("SpriteSurface1")->FrameSpeed, 4);
        QCOMPARE(w->control<SpriteSurface>("SpriteSurface2")->FrameSpeed, 2);
        QCOMPARE(w->control<SpriteSurface>("SpriteSurface2")->geometry(), QRect(1, 211, 242, 63));
        w->close();
    }

    void closingStopsEverySurface()
    {
        // With the timer off, frames move only through advanceFrame, so the event count is exact.
        SpriteSurface::setTimerEnabled(false);
        TwoSurfaceLesson* w = instance<TwoSurfaceLesson>();
        events = 0;
        startAnimations(w);
        auto* one = w->control<SpriteSurface>("SpriteSurface1");
        auto* two = w->control<SpriteSurface>("SpriteSurface2");
        QVERIFY(one->advanceFrame());
        QCOMPARE(events, 2);  // a frame and a collision
        QVERIFY(w->close());
        QVERIFY(!one->isRunning() && !two->isRunning());
        QVERIFY(!one->advanceFrame());
        QCOMPARE(events, 2);
    }

    void noEventReachesAClosedLessonWithTheRealTimer()
    {
        TwoSurfaceLesson* w = instance<TwoSurfaceLesson>();
        startAnimations(w);
        events = 0;
        // The count is reset after the start, so only ticks of the real timer can raise it.
        QTRY_VERIFY(events > 0);  // the timer does run
        QPointer<TwoSurfaceLesson> closed = w;
        w->close();
        const int before = events;
        // Long enough for timer ticks and the deferred deletion to run.
        QTest::qWait(300);
        QVERIFY(!closed);  // deleted meanwhile, and no tick reached it before or after
        QCOMPARE(events, before);
    }

    void navigationClosesThisWindowThenShowsTheNeighbourByName()
    {
        TwoSurfaceLesson* w = instance<TwoSurfaceLesson>();
        bool neighbourBuiltAfterClose = false;
        RegisterHelpWindow("NeighbourLesson", [&] {
            neighbourBuiltAfterClose = existing<TwoSurfaceLesson>() == nullptr;
            instance<NeighbourLesson>()->show();
        });
        QCOMPARE(w->control("BackButton"), nullptr);  // the first lesson has none
        QCOMPARE(w->control("NextButton")->geometry(), QRect(612, 480, 52, 20));
        push(w->control<QAbstractButton>("NextButton"));
        QVERIFY(neighbourBuiltAfterClose);
        QCOMPARE(existing<TwoSurfaceLesson>(), nullptr);
        QVERIFY(existing<NeighbourLesson>() && existing<NeighbourLesson>()->isVisible());
        existing<NeighbourLesson>()->close();

        // "Close" opens nothing.
        w = instance<TwoSurfaceLesson>();
        push(w->control<QAbstractButton>("CButton"));
        QCOMPARE(existing<TwoSurfaceLesson>(), nullptr);
        QCOMPARE(existing<NeighbourLesson>(), nullptr);

        // An unregistered neighbour: this window still closes.
        RegisterHelpWindow("NeighbourLesson", {});
        w = instance<TwoSurfaceLesson>();
        // showNeighbour reports false when nothing is registered under the name, yet the lesson
        // has closed all the same.
        QVERIFY(!w->showNeighbour("NeighbourLesson"));
        QCOMPARE(existing<TwoSurfaceLesson>(), nullptr);
    }
};

TAVRENIX_TEST_MAIN(TestLessonWindow)
#include "test_lesson_window.moc"
