#pragma once
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tav {

// Places a window, sized to its controls, in the middle of the screen before it is shown.
inline void centreOnScreen(QWidget* window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        window->adjustSize();
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
}

} // namespace tav
