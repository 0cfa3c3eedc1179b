#pragma once
#include "qtlayer/window.h"
#include <initializer_list>

namespace tav {

// The frame every lesson shares: a movable modal window of 680 x 510, centred on the
// screen, titled "Tavrenix", visible from the moment it is built.
//
// Closing it in any way stops every sprite surface on it, so no frame or collision event
// reaches a closed lesson.
//
// A lesson reaches its neighbours by name through the help registry, never by including
// their headers. A handler that closes its window must not call its own window's accessor
// afterwards: that would build a fresh window.
class LessonWindow : public AppWindow {
    Q_OBJECT
public:
    explicit LessonWindow(const QColor& background);

    // "Back" and "Next": closes this window, then shows the named window as the help
    // registry shows it. Returns false when no window of that name is registered (this
    // window is closed all the same).
    bool showNeighbour(const QString& windowName);

    // Stops every sprite surface on this window.
    void stopSurfaces();

    // The control of this name, for the named pointers and step tables a lesson fills once
    // its controls are built. Throws std::logic_error when there is none (or it is not a
    // T), so a misspelt name fails when the window is built, not as a null pointer later.
    template <class T = QWidget>
    T* requireControl(const QString& name) const
    {
        if (T* c = control<T>(name))
            return c;
        throwNoControl(name);
    }

protected:
    // The navigation row every lesson has at the bottom right, made in this order:
    // "Close" (`CButton`, left 554), "Next" (`NextButton`, 612) and "Back" (`BackButton`,
    // 496), 52 x 20 in the system font at 12, at top 480. "Close" closes this window; "Back"
    // and "Next" go to the named windows through showNeighbour(), and are left out when
    // their name is empty.
    void addNavigationButtons(const QString& backTo, const QString& nextTo);
    void showControls(std::initializer_list<const char*> names);
    void closeEvent(QCloseEvent* e) override;

private:
    [[noreturn]] void throwNoControl(const QString& name) const;
};

} // namespace tav
