#pragma once

namespace tav {

// Registers every lesson window with the help registry under its class name ("Revision",
// "Revision2", ...), so "Teach Me" and the lessons' "Back" and "Next" reach them by name.
// Called once at start-up; calling it again changes nothing.
void registerLessonWindows();

} // namespace tav
