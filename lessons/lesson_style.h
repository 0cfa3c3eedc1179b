#pragma once
#include "qtlayer/control_table.h"
#include <QColor>

namespace tav {

// The colours and fonts that the lesson windows share.
inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor LossRed{0xF6, 0x3F, 0x1B};
// The pale panel behind a worked example, with its darker top and left border.
inline const QColor PanelFill{0xE5, 0xFF, 0xFB};
inline const QColor PanelBorder{0x32, 0x32, 0x3D};

inline const FontSpec Plain14{"Helvetica", 14};
inline const FontSpec Plain16{"Helvetica", 16};
inline const FontSpec Bold14{"Helvetica", 14, true};
inline const FontSpec Bold16{"Helvetica", 16, true};
inline const FontSpec Bold18{"Helvetica", 18, true};
inline const FontSpec Bold14Underlined{"Helvetica", 14, true, false, true};
inline const FontSpec Bold16Underlined{"Helvetica", 16, true, false, true};
inline const FontSpec Bold18Underlined{"Helvetica", 18, true, false, true};

} // namespace tav
