#pragma once
// Module LABEL: the title-line editor of the current data set.
#include <string>

#include "editkit/kit.hpp"

namespace pave {

// Edits `title` (DSTITLE of data set kit.DSNUM) in place on row 11 and
// returns when the user presses Esc. An empty title becomes 80 blanks; the
// title always comes back with exactly 80 characters.
void EDTITLE(EditKit& kit, std::string& title);

}  // namespace pave
