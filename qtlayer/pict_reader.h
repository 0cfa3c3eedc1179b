#pragma once
#include <QByteArray>
#include <QImage>

namespace tav {

// Decodes the bitmaps of a QuickDraw PICT version 2 picture, with or without the 512-byte
// file header. Returns a null image for anything malformed, too large (over 8192 pixels a
// side) or without a bitmap (vector-only pictures, QuickTime).
QImage readPict(const QByteArray& data);

// True when the data carries the PICT version 2 signature, with or without the file header.
bool looksLikePict(const QByteArray& data);

} // namespace tav
