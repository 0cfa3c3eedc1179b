#include "pict_reader.h"

namespace tav {
// Placeholder until the decoder lands.
QImage readPict(const QByteArray&) { return {}; }
bool looksLikePict(const QByteArray&) { return false; }
} // namespace tav
