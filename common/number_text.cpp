#include "number_text.h"

namespace tav {

QString DoubleText(double v)
{
    if (v == 0)
        return QStringLiteral("0");  // also for -0
    // 15 significant digits drop the noise of sums like 70.3 - 60 = 10.299999999999997.
    return QString::number(v, 'g', 15);
}

} // namespace tav
