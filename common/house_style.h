#pragma once
#include "qtlayer/control_table.h"
#include <QColor>

namespace tav {

// The program's own blue: headings, notes, feedback and the dialogs' texts.
inline const QColor HouseBlue{24, 34, 205};

// The font of the windows' push buttons, and of the smaller buttons of the lessons.
inline const FontSpec ButtonFont{"System", 12};
inline const FontSpec SmallButtonFont{"System", 10};

// The running text of the program help and the information window.
inline const FontSpec HelpTextFont{"Helvetica", 12};

} // namespace tav
