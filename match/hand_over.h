#pragma once

namespace tav {

// "2 Players": the pupil of the practice window becomes player 1 of a new match. Keeps
// the name, the date and the type label for the match window, which reads them as it is
// built, shows the match window in the practice window's place and hides the practice
// window with its set-up as it was.
void handOverToMatch();

} // namespace tav
