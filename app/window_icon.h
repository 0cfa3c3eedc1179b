#pragma once
#include <QImage>

namespace tav {

// The program's window icon, the pixels of "TVX Icon.jpg" as decoded when the program was
// built: setting it at start-up loads no JPEG decoder. The file itself is still what the
// picture catalogue shows (the about box).
QImage windowIconImage();

} // namespace tav
