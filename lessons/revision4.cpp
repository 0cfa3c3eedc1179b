#include "revision4.h"
#include "dialogs/screen_centre.h"
#include "practice/help_routing.h"

namespace tav {

Revision4::Revision4() : AppWindow(MovableModal, QStringLiteral("Tavrenix"), 680, 510, QColor(0xDB, 0xFF, 0xFD)) {}

void Revision4::buildControls()
{
    addLessonControls();
    const std::pair<const char*, void (Revision4::*)()> actions[] = {
        {"PushButton1", &Revision4::PushButton1_Action}, {"PushButton2", &Revision4::PushButton2_Action},
        {"CButton", &Revision4::CButton_Action},         {"NextButton", &Revision4::NextButton_Action},
        {"BackButton", &Revision4::BackButton_Action},
    };
    for (const auto& [name, action] : actions)
        connect(control<QAbstractButton>(name), &QAbstractButton::clicked, this, action);
    centreOnScreen(this);
}

void Revision4::CButton_Action() { close(); }

void Revision4::NextButton_Action() { showNeighbour(QStringLiteral("HelpWindow1")); }

void Revision4::BackButton_Action() { showNeighbour(QStringLiteral("Revision3")); }

void Revision4::showNeighbour(const QString& windowName)
{
    close();
    ShowHelpWindow(windowName);
}

} // namespace tav
