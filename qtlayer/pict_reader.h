#pragma once
#include <QByteArray>
#include <QImage>

namespace tav {
QImage readPict(const QByteArray& data);
bool looksLikePict(const QByteArray& data);
} // namespace tav
