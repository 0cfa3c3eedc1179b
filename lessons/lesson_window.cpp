/*
 * Implements the shared lesson frame. The constructor builds and centres the window, and
 * addNavigationButtons makes the bottom row and wires each button either to close or to
 * showNeighbour. closeEvent stops the window's sprite surfaces once a close has been accepted.
 * When requireControl finds no control, it fails through throwNoControl, which puts the window's
 * class name and the missing control's name in the exception.
 */
#include "lesson_window.h"
#include "qtlayer/screen_centre.h"
#include "qtlayer/window_registry.h"
#include "common/house_style.h"
#include "qtlayer/control_table.h"
#include "qtlayer/sprite_surface.h"
#include <QCloseEvent>
#include <stdexcept>

namespace tav {

LessonWindow::LessonWindow(const QColor& background)
    : AppWindow(MovableModal, "Tavrenix", 680, 510, background)
{
    centreOnScreen(this);
}

bool LessonWindow::showNeighbour(const QString& windowName)
{
    close();
    return ShowHelpWindow(windowName);
}

void LessonWindow::addNavigationButtons(const QString& backTo, const QString& nextTo)
{
    struct Nav { const char* name; const char* caption; int left; QString to; bool closes; };
    const Nav row[] = {{"CButton", "Close", 554, {}, true}, {"NextButton", "Next", 612, nextTo, false},
                       {"BackButton", "Back", 496, backTo, false}};
    for (const Nav& n : row) {
        if (!n.closes && n.to.isEmpty())
            continue;
        auto* b = static_cast<QAbstractButton*>(addControl(this, {.kind = ControlKind::Button, .name = n.name,
            .x = n.left, .y = 480, .w = 52, .h = 20, .text = n.caption, .font = ButtonFont}));
        // The target is copied into the lambda by value, so each button keeps its own name after
        // row goes out of scope.
        const QString to = n.to;
        connect(b, &QAbstractButton::clicked, this, [this, to] {
            if (to.isEmpty())
                close();
            else
                showNeighbour(to);
        });
    }
}

void LessonWindow::showControls(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        requireControl(name)->show();
}

void LessonWindow::throwNoControl(const QString& name) const
{
    throw std::logic_error(QStringLiteral("%1 has no control named %2")
                               .arg(metaObject()->className(), name).toStdString());
}

void LessonWindow::stopSurfaces()
{
    for (SpriteSurface* s : surface()->findChildren<SpriteSurface*>())
        s->Stop();
}

void LessonWindow::closeEvent(QCloseEvent* e)
{
    AppWindow::closeEvent(e);
    // Surfaces stop only when the base handler accepted the close; a refused close leaves the
    // animations running.
    if (e->isAccepted())
        stopSurfaces();
}

} // namespace tav
