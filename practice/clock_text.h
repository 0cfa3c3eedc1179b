#pragma once
#include <QString>

namespace tav {

// Whole seconds of a tick count (sixtieths of a second), the fraction dropped.
int WholeSeconds(qint64 ticks);
// Whole seconds from shownAt (whole seconds) to the tick count now.
int SecondsSince(int shownAt, qint64 ticksNow);
// Minutes, a colon and two-digit seconds: "0:00", "1:05", "75:30".
QString ClockText(int seconds);

} // namespace tav
