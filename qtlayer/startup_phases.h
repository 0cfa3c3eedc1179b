#pragma once

class QWidget;

namespace tav {

// A timed log of start-up for finding where the time goes. When the environment variable
// TAVRENIX_STARTUP_PHASES is set (to anything but empty or 0), each mark writes one line to
// standard error: the phase's name, milliseconds since the process started, and the time
// the phase itself took, and the resident memory then. Without it a mark costs one test of a flag.
bool startupPhasesLogged();
void startupPhase(const char* name);
// Marks "first paint" when the window first paints (the last step before it is seen).
void markFirstPaint(QWidget* window);

} // namespace tav
