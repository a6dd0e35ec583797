#pragma once
// Save and Load of the main menu, as both editors run them: the file-name
// prompt on row 22 ("*" cancels, an empty answer keeps CURFILE, any other
// answer becomes CURFILE), the heading of the screen while the file is
// written or read, the whole file moved at once, and the one-second
// "Please Wait". The editor lays out and reads its own data file.
#include <functional>
#include <string>

#include "editkit/shell.hpp"

namespace pave {

// Save: `file_text` lays out the whole data file before the file is
// created, so that a data set that cannot be written leaves an existing file
// of that name as it was. False when the prompt was cancelled.
bool save_data_file(Editor& ed, const std::function<std::string()>& file_text);

// Load: the whole file named CURFILE is read and handed to `read`, which puts
// it into the data sets. False when the prompt was cancelled.
bool load_data_file(Editor& ed, const std::function<void(const std::string& text)>& read);

}  // namespace pave
