#pragma once
#include <QString>

namespace tav {

// A Double as the pupil reads it: the shortest decimal form, no exponent, no trailing
// zeros, no binary noise ("66.7", "10.3", "100", "0").
QString DoubleText(double v);

} // namespace tav
