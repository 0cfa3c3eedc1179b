#pragma once
// Helpers that several lesson tests share.
#include "lessons/lesson_row_settings.h"
#include "qtlayer/sprite_surface.h"
#include "qtlayer/window.h"
#include <QMetaType>
#include <QTest>

Q_DECLARE_METATYPE(const tav::lessons::LessonRowSettings*)

namespace tav::test {

// A fresh window of class W, whatever an earlier test left open.
template <class W>
W* FreshWindow()
{
    if (W* old = existing<W>())
        old->close();
    QTest::qWait(0);
    return instance<W>();
}

// Runs a surface frame by frame until it stops. Returns the frames it ran, or -1 when it
// still runs after `limit` frames.
inline int RunToStop(SpriteSurface* s, int limit)
{
    int frames = 0;
    while (s->isRunning()) {
        if (frames == limit)
            return -1;
        s->advanceFrame();
        ++frames;
    }
    return frames;
}

} // namespace tav::test
