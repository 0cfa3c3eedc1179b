/*
 * Drives the sprite widget: the QTimer's timeout calls advanceFrame, which runs the nextFrame
 * handler, the collision pass and one repaint, in that order. Run and Stop only set running_ and
 * start or stop the timer. A single process-wide flag decides whether Run starts the timer at all,
 * so tests can step frames by hand through advanceFrame. paintEvent and paintOn share one drawing
 * routine, so the widget and any other painter show the same picture.
 */
#include "sprite_surface.h"
#include <QPainter>
#include <algorithm>

namespace tav {

namespace {
// One flag shared by every surface in the process; Run reads it only when it starts the timer.
bool& timersOn()
{
    static bool on = true;
    return on;
}

bool hasPicture(const Sprite& s) { return s.Image && !s.Image->isNull(); }
} // namespace

QRect Sprite::rect() const
{
    if (!Image)
        return {};
    return QRect(QPoint(X, Y), Image->size());
}

SpriteSurface::SpriteSurface(QWidget* parent) : QWidget(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { advanceFrame(); });
}

SpriteSurface::~SpriteSurface() = default;

void SpriteSurface::setTimerEnabled(bool on) { timersOn() = on; }
bool SpriteSurface::timerEnabled() { return timersOn(); }

Sprite* SpriteSurface::NewSprite(const QPixmap* picture, int x, int y)
{
    auto sprite = std::make_unique<Sprite>();
    sprite->X = x;
    sprite->Y = y;
    sprite->Image = picture;
    sprites_.push_back(std::move(sprite));
    update();
    return sprites_.back().get();
}

// Example: FrameSpeed 4 gives (4000 + 30) / 60 = 67 ms; FrameSpeed 0 or below counts as 1 and
// gives (1000 + 30) / 60 = 17 ms.
int SpriteSurface::frameInterval() const
{
    // Sixtieths of a second, rounded to the nearest millisecond.
    return (std::max(FrameSpeed, 1) * 1000 + 30) / 60;
}

void SpriteSurface::Run()
{
    if (running_)
        return;
    running_ = true;
    if (timersOn())
        timer_.start(frameInterval());
}

void SpriteSurface::Stop()
{
    running_ = false;
    timer_.stop();
}

void SpriteSurface::raiseOpen()
{
    if (opened_)
        return;
    opened_ = true;
    if (open)
        open();
}

bool SpriteSurface::advanceFrame()
{
    if (!running_)
        return false;
    if (nextFrame)
        nextFrame();
    // The nextFrame handler may have called Stop, so the collision pass and the interval update
    // run only while the surface still runs.
    if (running_)
        collisionPass();
    // Picks up a FrameSpeed changed during the frame; with the timer switched off, isActive is
    // false and nothing changes.
    if (running_ && timer_.isActive() && timer_.interval() != frameInterval())
        timer_.setInterval(frameInterval());
    update();
    return true;
}

bool SpriteSurface::collide(const Sprite& a, const Sprite& b)
{
    // Cheap exclusions come first: closed sprites, group 0 and missing or null pictures rule a
    // pair out before any rectangles are built.
    if (a.isClosed() || b.isClosed() || a.Group == 0 || b.Group == 0 || !hasPicture(a) || !hasPicture(b))
        return false;
    return a.rect().intersects(b.rect());
}

void SpriteSurface::collisionPass()
{
    if (!collision)
        return;
    // Sprites made by a handler during the pass wait for the next frame.
    const size_t count = sprites_.size();
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = i + 1; j < count; ++j) {
            // Fetched again for every pair because NewSprite in a handler may reallocate the
            // vector; the Sprite objects behind the unique_ptrs stay where they are.
            Sprite& a = *sprites_[i];
            Sprite& b = *sprites_[j];
            if (!collide(a, b))
                continue;
            collision(&a, &b);
            // A handler that stopped the surface ends the whole pass, not just this pair.
            if (!running_)
                return;
        }
    }
}

void SpriteSurface::paintOn(QPainter& painter) const
{
    if (Backdrop && !Backdrop->isNull())
        painter.drawPixmap(0, 0, *Backdrop);
    for (const auto& s : sprites_)
        if (!s->isClosed() && hasPicture(*s))
            painter.drawPixmap(s->X, s->Y, *s->Image);
}

void SpriteSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintOn(painter);
}

} // namespace tav
