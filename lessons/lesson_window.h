#pragma once
#include "qtlayer/window.h"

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

protected:
    // The navigation row every lesson has at the bottom right: "Back" (`BackButton`),
    // "Close" (`CButton`) and "Next" (`NextButton`), 52 x 20 in the system font at 12, at
    // top 480. "Close" closes this window; "Back" and "Next" go to the named windows
    // through showNeighbour(), and are left out when their name is empty.
    void addNavigationButtons(const QString& backTo, const QString& nextTo);
    void closeEvent(QCloseEvent* e) override;
};

} // namespace tav
