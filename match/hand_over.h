#pragma once

namespace tav {

// "2 Players": shows a new match window in the practice window's place, with the pupil
// of the practice window as player 1. The practice window puts the name, the date and the
// type label into the shared state first (the match window reads them as it is built)
// and hides itself afterwards.
void ShowMatchWindow();

} // namespace tav
