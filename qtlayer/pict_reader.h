#pragma once
#include <QByteArray>
#include <QImage>
#include "run_picture.h"

namespace tav {

// Decodes the bitmaps of a QuickDraw PICT version 2 picture, with or without the 512-byte
// file header. Returns a null image for anything malformed, too large (over 8192 pixels a
// side) or without a bitmap (vector-only pictures, QuickTime).
QImage readPict(const QByteArray& data);

// The same picture as runs of one colour (RunPicture), read row by row without the whole
// image ever being held: only for a picture whose one raster fills its frame with opaque
// pixels, the usual backdrop. A null picture for any other; readPict reads those.
RunPicture readPictRuns(const QByteArray& data);

// True when the data carries the PICT version 2 signature, with or without the file header.
bool looksLikePict(const QByteArray& data);

} // namespace tav
