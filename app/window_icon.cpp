#include "window_icon.h"
#include "window_icon_pixels.h"  // generated at build time by app/tools/icon_pixels

namespace tav {

QImage windowIconImage()
{
    static_assert(sizeof(windowIconPixels) == sizeof(unsigned int) * windowIconWidth * windowIconHeight);
    // The pixels stay where they are; the image only points at them.
    return QImage(reinterpret_cast<const uchar*>(windowIconPixels), windowIconWidth, windowIconHeight,
                  windowIconWidth * int(sizeof(unsigned int)), QImage::Format_ARGB32);
}

} // namespace tav
