#pragma once

namespace tav {

class AppWindow;

// How the shell reaches the windows of the other parts of the program. Each accessor
// builds its window on first reference, as the window classes do.
AppWindow* practiceWindow();   // Window1
AppWindow* matchWindow();      // Window2, built hidden
AppWindow* existingPracticeWindow();
void showAboutBox();
void showProgramHelp();

} // namespace tav
