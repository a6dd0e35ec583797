#pragma once
// Module VOSK: the opening screen of an editor, and the ENTER-mark that every
// message waiting for Enter shows.
#include <string>

#include "editkit/kit.hpp"

namespace pave {

// "press ENTER " and the characters 17, 196 and 217.
std::string enter_mark();

// Puts the screen into its text mode, shows the credits with the sliding name
// box and ENTER-mark, and returns when the user presses Enter (every other
// key is ignored).
void CREDITS(EditKit& kit);

}  // namespace pave
