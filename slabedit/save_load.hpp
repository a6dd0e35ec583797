#pragma once
// Save and Load of the main menu: the file-name prompt on row 22, the slab
// data file written or read whole, and the one-second "Please Wait".
#include "torvedit.hpp"

namespace pave::slabedit {

// Each returns false when the user cancelled the prompt with "*".
bool SAVESLAB(Torvedit& t);
bool LOADSLAB(Torvedit& t);

}  // namespace pave::slabedit
