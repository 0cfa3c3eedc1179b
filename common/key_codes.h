#pragma once

class QKeyEvent;

namespace tav {

// The key as a KeyDown handler sees it: the character code of the typed key, the
// editing keys by their classic codes (Enter 3, backspace 8, Tab and Shift+Tab 9,
// Return 13, arrows 28 to 31, delete 127); 0 for a key that types no character.
int CharacterCode(const QKeyEvent* e);

} // namespace tav
