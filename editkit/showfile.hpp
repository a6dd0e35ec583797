#pragma once
// Module SCREEN: the header line that every editor screen begins with.
#include <string>

#include "editkit/kit.hpp"

namespace pave {

// `before`, the file name and `after` as one line of at most 80 columns: a
// name too long for the row keeps its end (the file itself) behind "...", so
// the line never runs on into the row below.
std::string line_with_file_name(const std::string& before, const std::string& name, const std::string& after = "");

// Clears the screen and writes on row 1 "File : < " CURFILE " >", ending the
// line. In TORVEDIT the cursor is then made visible as a full block; MELQEDIT
// leaves the cursor as it is.
void SHOWFILE(EditKit& kit);

}  // namespace pave
