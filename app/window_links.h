#pragma once

namespace tav {

class AppWindow;

// How the shell reaches the windows of the other parts of the program. Each accessor
// builds its window on first reference, as the window classes do.
AppWindow* practiceWindow();   // Window1
AppWindow* matchWindow();      // Window2, built hidden
// The live window or nullptr, never building one: for callers that only read.
AppWindow* existingPracticeWindow();
AppWindow* existingMatchWindow();
void showAboutBox();
void showProgramHelp();
// Registers the windows that others reach by class name (practice, match, information)
// and lets the practice window hear when the information window opens and closes.
void registerWindows();

} // namespace tav
