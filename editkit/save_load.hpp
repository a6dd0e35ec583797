#pragma once
// Save and Load of the main menu, as both editors run them: the file-name
// prompt on row 22 ("*" cancels, an empty answer keeps CURFILE, any other
// answer becomes CURFILE), the heading of the screen while the file is
// written or read, the whole file moved at once, and the one-second
// "Please Wait". The editor lays out and reads its own data file.
#include <functional>
#include <memory>
#include <string>

#include "editkit/shell.hpp"

namespace pave {

// Save: `file_text` lays out the whole data file before the file is
// created, so that a data set that cannot be written leaves an existing file
// of that name as it was. False when the prompt was cancelled.
bool save_data_file(Editor& ed, const std::function<std::string()>& file_text);

// Load: the whole file named by the answer is read and handed to `read`,
// which puts it into the data sets (CURFILE is the file's name meanwhile).
// False when the prompt was cancelled. When reading fails, CURFILE goes
// back to the name it had.
bool load_data_file(Editor& ed, const std::function<void(const std::string& text)>& read);

// Load's reading into scratch: `read` fills a copy of the data sets, which
// takes their place only when the whole file was read; a failure leaves
// them as they were.
template <class Sets, class Read>
void read_into_copy(std::unique_ptr<Sets>& sets, Read&& read) {
  auto scratch = std::make_unique<Sets>(*sets);
  read(*scratch);
  sets = std::move(scratch);
}

}  // namespace pave
