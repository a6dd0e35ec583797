#pragma once
// Module SCREEN: the header line that every editor screen begins with.
#include "editkit/kit.hpp"

namespace pave {

// Clears the screen and writes on row 1 "File : < " CURFILE " >", ending the
// line. In TORVEDIT the cursor is then made visible as a full block; MELQEDIT
// leaves the cursor as it is.
void SHOWFILE(EditKit& kit);

}  // namespace pave
