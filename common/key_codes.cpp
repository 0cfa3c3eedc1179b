#include "key_codes.h"
#include <QKeyEvent>

namespace tav {

int CharacterCode(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;  // Shift+Tab is a tab with Shift held
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return: return 13;
    case Qt::Key_Enter: return 3;  // the keypad's Enter is not Return
    case Qt::Key_Left: return 28;
    case Qt::Key_Right: return 29;
    case Qt::Key_Up: return 30;
    case Qt::Key_Down: return 31;
    case Qt::Key_Delete: return 127;
    default: return e->text().isEmpty() ? 0 : e->text()[0].unicode();
    }
}

} // namespace tav
