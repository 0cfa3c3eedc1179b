#pragma once
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace tav {

// A picture on a sprite surface. Position and picture are plain fields that the handlers
// read and write; the surface draws them with its next frame.
class Sprite {
public:
    int X = 0;                        // top-left corner in surface pixels, y growing downwards
    int Y = 0;
    const QPixmap* Image = nullptr;   // a catalogue picture, compared by identity; nullptr = none
    int Group = 0;                    // collision group; 0 never collides

    // Takes the sprite off its surface: it is no longer drawn and never collides. The object
    // stays valid as long as its surface, so closing it again, or moving or re-picturing it
    // after closing, is harmless and has no visible effect.
    void Close() { closed_ = true; }
    bool isClosed() const { return closed_; }

    // The area the picture covers; empty without a picture.
    QRect rect() const;

private:
    bool closed_ = false;
};

// A drawing area on which sprites move frame by frame. It owns its sprites; the pointers
// NewSprite hands out stay valid until the surface is destroyed.
//
// One frame: the nextFrame handler; then, only if the surface still runs, the collision
// pass on the new positions; then one repaint. Frames come every FrameSpeed sixtieths of a
// second while the surface runs (FrameSpeed 4 is about 67 ms; below 1 counts as 1).
//
// Collisions: two sprites collide when both are open, both have a picture, both have a
// non-zero Group, and their rectangles share at least one pixel (edges that only touch do
// not). Pairs are visited in creation order, earlier sprite first, and each pair is checked
// again just before its dispatch, so a handler that closes or moves sprites is not called
// for pairs it has already settled. A handler that stops the surface ends the pass.
//
// Painting: the backdrop at (0, 0), then the open sprites in creation order (later on top).
class SpriteSurface : public QWidget {
    Q_OBJECT
public:
    explicit SpriteSurface(QWidget* parent = nullptr);
    ~SpriteSurface() override;

    int FrameSpeed = 4;                  // sixtieths of a second a frame; read at every frame
    const QPixmap* Backdrop = nullptr;   // drawn at (0, 0) under the sprites; nullptr = none

    // Events. open runs once, when the surface opens with its window (see raiseOpen).
    std::function<void()> open;
    std::function<void()> nextFrame;
    std::function<void(Sprite* a, Sprite* b)> collision;

    // A new open sprite with that picture (may be nullptr) at (x, y), group 0, drawn on top
    // of the earlier ones.
    Sprite* NewSprite(const QPixmap* picture, int x, int y);

    // Starts the frames and returns at once. Running an already running surface changes nothing.
    void Run();
    // Ends the frames, leaving the sprites as they are. Any number of calls is harmless.
    void Stop();
    bool isRunning() const { return running_; }

    // Runs the Open event once; later calls do nothing. The window calls it after building
    // its controls, before its own Open event.
    void raiseOpen();

    // Runs one frame now, as the timer would. Does nothing and returns false when the
    // surface is not running.
    bool advanceFrame();

    // Tests and benchmarks switch the timer off: Run then only marks the surface running,
    // and frames come from advanceFrame(). Applies to every surface; on by default.
    static void setTimerEnabled(bool on);
    static bool timerEnabled();

    // Every sprite made on this surface, closed ones included, in creation order.
    const std::vector<std::unique_ptr<Sprite>>& sprites() const { return sprites_; }

    // Whether the two sprites collide under the rule above.
    static bool collide(const Sprite& a, const Sprite& b);

    // Draws the backdrop and the open sprites, as the surface shows them.
    void paintOn(QPainter& painter) const;

    // Milliseconds between frames at the current FrameSpeed.
    int frameInterval() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void collisionPass();

    std::vector<std::unique_ptr<Sprite>> sprites_;
    QTimer timer_;
    bool running_ = false;
    bool opened_ = false;
};

} // namespace tav
