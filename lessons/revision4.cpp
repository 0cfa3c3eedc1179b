/*
 * Sets up the removing-brackets lesson window: its pale background, its controls, the Back and
 * Next neighbours, and the handlers for its two "Continue" buttons.
 */
#include "revision4.h"

namespace tav {

Revision4::Revision4() : LessonWindow(QColor(0xDB, 0xFF, 0xFD)) {}

void Revision4::buildControls()
{
    addLessonControls();
    addNavigationButtons(QStringLiteral("Revision3"), QStringLiteral("HelpWindow1"));
    connect(control<QAbstractButton>("PushButton1"), &QAbstractButton::clicked, this, &Revision4::PushButton1_Action);
    connect(control<QAbstractButton>("PushButton2"), &QAbstractButton::clicked, this, &Revision4::PushButton2_Action);
}

} // namespace tav
