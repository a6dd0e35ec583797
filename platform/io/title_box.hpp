#pragma once
// The box that opens each problem's listing in both analysis programs: a line
// of 92 asterisks, a line bordered by "*" and blank inside, the title line
// ("*", 5 blanks, the 80-character title, 5 blanks, "*"), the blank-bordered
// line again and the asterisks again, every line indented five columns.
#include <string>

#include "record_sink.hpp"

namespace pave {

// Writes the five lines of the box; the title is cut or padded to 80 characters.
void write_title_box(RecordSink& sink, const std::string& title);

}  // namespace pave
