// One frame of a lesson-sized sprite surface with 20 sprites: the frame handler moves
// every sprite, the collision pass tests every pair, and the frame is painted into an
// offscreen image.
#include "qtlayer/sprite_surface.h"
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace tav;

namespace {
// A block with transparent corners, so painting blends as real pictures do.
QPixmap block(const QColor& colour)
{
    QImage img(28, 28, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setBrush(colour);
    p.setPen(Qt::black);
    p.drawRoundedRect(0, 0, 27, 27, 6, 6);
    return QPixmap::fromImage(img);
}
} // namespace

static void BM_SpriteFrame20(benchmark::State& state)
{
    SpriteSurface::setTimerEnabled(false);
    const QPixmap backdrop = [] {
        QPixmap p(242, 63);
        p.fill(Qt::white);
        return p;
    }();
    const QPixmap gain = block(Qt::blue);
    const QPixmap loss = block(Qt::red);
    SpriteSurface surface;
    surface.resize(242, 63);
    surface.Backdrop = &backdrop;
    // Two rows of eight blocks, a lorry-sized sprite and three labels outside every group.
    for (int i = 0; i < 8; ++i)
        surface.NewSprite(&gain, 30 * i, 0)->Group = 1;
    for (int i = 0; i < 8; ++i)
        surface.NewSprite(&loss, 30 * i, 35)->Group = -1;
    surface.NewSprite(&gain, -26, 23)->Group = -1;
    for (int i = 0; i < 3; ++i)
        surface.NewSprite(&loss, 60 * i, 30);
    int collisions = 0;
    surface.collision = [&](Sprite*, Sprite*) { ++collisions; };
    int frame = 0;
    surface.nextFrame = [&] {
        // The lower row rises and falls through the upper one; everything else drifts right.
        const int dy = (frame++ / 30) % 2 ? 1 : -1;
        for (size_t i = 0; i < surface.sprites().size(); ++i) {
            Sprite& s = *surface.sprites()[i];
            if (i >= 8 && i < 16)
                s.Y += dy;
            else if (i >= 16)
                s.X = s.X > 240 ? -26 : s.X + 1;
        }
    };
    QImage image(242, 63, QImage::Format_ARGB32_Premultiplied);
    surface.Run();
    for (auto _ : state) {
        surface.advanceFrame();
        QPainter painter(&image);
        surface.paintOn(painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["collisions/frame"] = double(collisions) / double(state.iterations());
    surface.Stop();
}
BENCHMARK(BM_SpriteFrame20)->Unit(benchmark::kMicrosecond);
