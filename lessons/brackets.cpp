/*
 * Assembles the brackets lesson window: it adds the lesson's controls and its Back and Next
 * targets, wires the two Continue buttons to their step handlers, then builds the practice row and
 * the step tables.
 */
#include "brackets.h"
#include "lesson_practice_row.h"
#include "lesson_row_settings.h"
#include "lesson_steps.h"

namespace tav {

Revision4::Revision4() : LessonWindow(QColor(0xDB, 0xFF, 0xFD)) {}

Revision4::~Revision4() = default;

void Revision4::buildControls()
{
    addLessonControls();
    addNavigationButtons(QStringLiteral("Revision3"), QStringLiteral("HelpWindow1"));
    connect(control<QAbstractButton>("PushButton1"), &QAbstractButton::clicked, this, &Revision4::PushButton1_Action);
    connect(control<QAbstractButton>("PushButton2"), &QAbstractButton::clicked, this, &Revision4::PushButton2_Action);
    practice_ = std::make_unique<lessons::LessonPracticeRow>(this, lessons::Revision4Row());
    fillStepTables();
}

} // namespace tav
