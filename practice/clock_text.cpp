/*
 * Turns tick counts, at sixty a second, into whole seconds, and turns seconds into minute:second
 * text.
 */
#include "clock_text.h"

namespace tav {

int WholeSeconds(qint64 ticks)
{
    return static_cast<int>(ticks / 60);
}

int SecondsSince(int shownAt, qint64 ticksNow)
{
    return static_cast<int>(double(ticksNow) / 60 - shownAt);
}

QString ClockText(int seconds)
{
    const int m = seconds / 60;
    return QString::number(m) + u':' + QStringLiteral("%1").arg(seconds - 60 * m, 2, 10, QChar(u'0'));
}

} // namespace tav
