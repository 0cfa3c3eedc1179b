/*
 * Tests SpriteSurface with its frame timer switched off, so each frame is driven by hand through
 * advanceFrame and the nextFrame and collision callbacks write into a log that Fixture keeps. The
 * cases fix the collision rule: groups, pixel overlap, closed sprites and sprites without a
 * picture. They also fix the order within a frame: the frame handler first, then a collision pass
 * in creation order, with each pair checked again before its dispatch and a Stop ending the pass.
 * Further cases cover painting order, the frame interval in sixtieths of a second, and the open
 * event firing once.
 */
#include "qtlayer/sprite_surface.h"
#include "testing/test_main.h"
#include <QPainter>

using namespace tav;

namespace {

QPixmap filled(const QColor& colour, int w = 20, int h = 20)
{
    QPixmap p(w, h);
    p.fill(colour);
    return p;
}

// One sprite of a collision case: where it stands and what it carries.
struct Place {
    // In the rows below, any two nonzero groups collide, whether equal or opposite in sign, and
    // group 0 collides with nothing.
    int x, y, group;
    // If picture is false the sprite is created with no image; if closed is true it is closed
    // straight after creation.
    bool picture = true;
    bool closed = false;
};

// A surface that frames by hand and logs its events.
struct Fixture {
    SpriteSurface surface;
    QStringList log;
    Fixture()
    {
        surface.resize(200, 60);
        surface.nextFrame = [this] { log << "frame"; };
        surface.collision = [this](Sprite* a, Sprite* b) { log << name(a) + "+" + name(b); };
    }
    // Names a sprite by its 1-based place in creation order so the log reads "1+2"; a sprite not
    // on the surface gives "?".
    QString name(const Sprite* s) const
    {
        for (size_t i = 0; i < surface.sprites().size(); ++i)
            if (surface.sprites()[i].get() == s)
                return QString::number(i + 1);
        return "?";
    }
    // number is 1-based like name() and must be the number of a sprite already created.
    Sprite* at(int number) const { return surface.sprites()[number - 1].get(); }
};

} // namespace

Q_DECLARE_METATYPE(Place)

class TestSpriteSurface : public QObject {
    Q_OBJECT
private slots:
    // Frames then come only from explicit advanceFrame calls; cleanup switches the timer back on
    // after each test.
    void init() { SpriteSurface::setTimerEnabled(false); }
    void cleanup() { SpriteSurface::setTimerEnabled(true); }

    void collisionRule_data()
    {
        QTest::addColumn<Place>("first");
        QTest::addColumn<Place>("second");
        QTest::addColumn<bool>("collides");
        // The pictures are 20 x 20.
        QTest::newRow("both groups set, overlapping") << Place{0, 0, -1} << Place{10, 10, -1} << true;
        QTest::newRow("opposite groups") << Place{0, 0, 1} << Place{10, 10, -1} << true;
        // The first covers 0 to 19 and the second starts at 19, so exactly the pixel at 19,19 is
        // shared, and that is enough to collide.
        QTest::newRow("one pixel shared at the corner") << Place{0, 0, 1} << Place{19, 19, 1} << true;
        QTest::newRow("group 0 against a group") << Place{0, 0, 0} << Place{10, 10, -1} << false;
        QTest::newRow("a group against group 0") << Place{0, 0, 1} << Place{10, 10, 0} << false;
        // The second starts at x 20, just past the first's last column 19, so no pixel is shared.
        QTest::newRow("edges only touch") << Place{0, 0, 1} << Place{20, 0, 1} << false;
        QTest::newRow("corners only touch") << Place{0, 0, 1} << Place{20, 20, 1} << false;
        QTest::newRow("one pixel gap below") << Place{0, 0, 1} << Place{0, 21, 1} << false;
        QTest::newRow("closed sprite") << Place{0, 0, 1, true, true} << Place{10, 10, 1} << false;
        QTest::newRow("no picture") << Place{0, 0, 1} << Place{10, 10, 1, false} << false;
    }

    void collisionRule()
    {
        QFETCH(Place, first);
        QFETCH(Place, second);
        QFETCH(bool, collides);
        const QPixmap block = filled(Qt::red);
        Fixture f;
        for (const Place& p : {first, second}) {
            Sprite* s = f.surface.NewSprite(p.picture ? &block : nullptr, p.x, p.y);
            s->Group = p.group;
            if (p.closed)
                s->Close();
        }
        // Checks the rule directly first, then that a running frame reports the same result
        // through the collision callback.
        QCOMPARE(SpriteSurface::collide(*f.at(1), *f.at(2)), collides);
        f.surface.Run();
        // advanceFrame gives true only because Run was called; the log then shows the frame
        // handler before any collision.
        QVERIFY(f.surface.advanceFrame());
        QCOMPARE(f.log, collides ? QStringList({"frame", "1+2"}) : QStringList({"frame"}));
    }

    void aFrameMovesThenTestsCollisionsAndAStopEndsIt()
    {
        const QPixmap block = filled(Qt::red);
        Fixture f;
        Sprite* standing = f.surface.NewSprite(&block, 0, 0);
        Sprite* rising = f.surface.NewSprite(&block, 0, 22);
        standing->Group = rising->Group = -1;
        // Each frame lifts the rising sprite one pixel before the collision pass, so from y 22 it
        // reaches 19 on the third frame.
        f.surface.nextFrame = [&] { f.log << "frame"; rising->Y -= 1; };
        QVERIFY(!f.surface.advanceFrame());  // not running: no frame
        f.surface.Run();
        f.surface.Run();  // already running: nothing changes
        f.surface.advanceFrame();  // y 21: a one-pixel gap
        f.surface.advanceFrame();  // y 20: edges touch
        f.surface.advanceFrame();  // y 19: the collision comes in the frame that made it
        QCOMPARE(f.log, QStringList({"frame", "frame", "frame", "1+2"}));

        // A stop inside the frame handler skips that frame's collision pass.
        f.log.clear();
        // Stop is called from inside the handler, so the frame still counts but its collision pass
        // does not run.
        f.surface.nextFrame = [&] { f.log << "frame"; f.surface.Stop(); };
        QVERIFY(f.surface.advanceFrame());
        QVERIFY(!f.surface.isRunning());
        QVERIFY(!f.surface.advanceFrame());
        f.surface.Stop();  // again: harmless
        QCOMPARE(f.log, QStringList({"frame"}));
    }

    void eachPairIsCheckedAgainBeforeItsDispatch()
    {
        // Four gain blocks over four loss blocks, every column overlapping.
        const QPixmap block = filled(Qt::red, 28, 28);
        Fixture f;
        for (int i = 0; i < 4; ++i)
            f.surface.NewSprite(&block, 30 * i, 0)->Group = 1;
        for (int i = 0; i < 4; ++i)
            f.surface.NewSprite(&block, 30 * i, 20)->Group = -1;
        f.surface.Run();

        // Untouched pairs each come once, in creation order.
        f.surface.advanceFrame();
        // The 28-wide blocks stand 30 apart, leaving a 2-pixel gap between columns, so each gain
        // block (rows 0 to 27) overlaps only the loss block below it (rows 20 to 47).
        QCOMPARE(f.log, QStringList({"frame", "1+5", "2+6", "3+7", "4+8"}));

        // A handler that closes every gain block is called once.
        f.log.clear();
        f.surface.collision = [&](Sprite* a, Sprite* b) {
            f.log << f.name(a) + "+" + f.name(b);
            for (int i = 1; i <= 4; ++i)
                f.at(i)->Close();
        };
        // The first dispatch closes every gain block, so pairs 2+6, 3+7 and 4+8 fail the second
        // check and are skipped.
        f.surface.advanceFrame();
        QCOMPARE(f.log, QStringList({"frame", "1+5"}));

        // A handler that moves the partner out of reach is not called for it again, and a
        // handler that stops the surface ends the pass.
        for (int i = 1; i <= 4; ++i)
            f.surface.NewSprite(&block, 30 * (i - 1), 0)->Group = 1;  // sprites 9 to 12
        f.log.clear();
        f.surface.collision = [&](Sprite* a, Sprite* b) {
            f.log << f.name(a) + "+" + f.name(b);
            b->Y = 100;
            if (f.name(b) == "11")
                f.surface.Stop();
        };
        // Gain blocks 1 to 4 are closed, so loss blocks 5 to 8 now meet new gain blocks 9 to 12.
        // Each handler moves the second sprite to y 100, and the Stop after 11 leaves 8+12
        // undispatched.
        f.surface.advanceFrame();
        QCOMPARE(f.log, QStringList({"frame", "5+9", "6+10", "7+11"}));
    }

    void closedSpritesStayHarmlessAndUnseen()
    {
        const QPixmap red = filled(Qt::red);
        const QPixmap blue = filled(Qt::blue);
        const QPixmap white = filled(Qt::white, 200, 60);
        Fixture f;
        f.surface.Backdrop = &white;
        Sprite* gone = f.surface.NewSprite(&red, 0, 0);
        Sprite* partner = f.surface.NewSprite(&red, 5, 5);
        gone->Group = partner->Group = 1;
        gone->Close();
        gone->Close();
        f.surface.Run();
        for (int frame = 0; frame < 3; ++frame) {
            gone->Y -= 10;  // moved far off the surface, as a rising row keeps moving it
            // Switching between no image and a real image checks that neither brings a closed
            // sprite back into collisions.
            gone->Image = frame % 2 ? &blue : nullptr;
            f.surface.advanceFrame();
        }
        // This places the closed sprite over bare backdrop at 100 to 119 by 30 to 49, so if it
        // were painted, 110,40 would show blue.
        gone->X = 100;
        gone->Y = 30;
        gone->Image = &blue;
        QCOMPARE(f.log, QStringList({"frame", "frame", "frame"}));
        QVERIFY(gone->isClosed());

        QImage shown(200, 60, QImage::Format_RGB32);
        QPainter painter(&shown);
        f.surface.paintOn(painter);
        painter.end();
        QCOMPARE(QColor(shown.pixel(110, 40)), QColor(Qt::white));
    }

    void paintsTheBackdropThenOpenSpritesInCreationOrder()
    {
        const QPixmap backdrop = filled(Qt::white, 200, 60);
        const QPixmap red = filled(Qt::red);
        const QPixmap blue = filled(Qt::blue);
        Fixture f;
        f.surface.Backdrop = &backdrop;
        f.surface.NewSprite(&red, 0, 0);
        f.surface.NewSprite(&blue, 10, 10);   // on top of the red one
        f.surface.NewSprite(nullptr, 50, 0);  // no picture: nothing drawn
        QImage shown(200, 60, QImage::Format_RGB32);
        shown.fill(Qt::black);
        QPainter painter(&shown);
        f.surface.paintOn(painter);
        painter.end();
        QCOMPARE(QColor(shown.pixel(5, 5)), QColor(Qt::red));
        QCOMPARE(QColor(shown.pixel(15, 15)), QColor(Qt::blue));
        QCOMPARE(QColor(shown.pixel(55, 5)), QColor(Qt::white));
        // The backdrop covers the whole 200 x 60 surface, out to the far corner that no sprite
        // reaches.
        QCOMPARE(QColor(shown.pixel(199, 59)), QColor(Qt::white));
    }

    void frameSpeedIsInSixtiethsOfASecond_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("ms");
        // The interval is speed sixtieths of a second, rounded: 4 gives 66.7 and so 67, 2 gives
        // 33.3 and so 33, and 0 is taken as 1, giving 16.7 and so 17.
        QTest::newRow("4") << 4 << 67;
        QTest::newRow("2") << 2 << 33;
        QTest::newRow("0 counts as 1") << 0 << 17;
    }

    void frameSpeedIsInSixtiethsOfASecond()
    {
        QFETCH(int, speed);
        QFETCH(int, ms);
        SpriteSurface surface;
        surface.FrameSpeed = speed;
        QCOMPARE(surface.frameInterval(), ms);
    }

    void openRunsOnce()
    {
        SpriteSurface surface;
        int opens = 0;
        surface.open = [&] { ++opens; };
        // raiseOpen calls the open handler only the first time; the second call does nothing.
        surface.raiseOpen();
        surface.raiseOpen();
        QCOMPARE(opens, 1);
    }
};

TAVRENIX_TEST_MAIN(TestSpriteSurface)
#include "test_sprite_surface.moc"
