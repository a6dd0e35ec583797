/*
 * Fits the title to 80 characters, so that 1 + 5 + 80 + 5 + 1 makes the 92 columns of the box.
 */
#include "title_box.hpp"

namespace pave {

void write_title_box(RecordSink& sink, const std::string& title) {
  std::string text = title;
  text.resize(80, ' ');
  write(sink, R"(5X 92('*') / 5X '*' 90X '*' / 5X '*' 5X A80 5X '*' / 5X '*' 90X '*' / 5X 92('*'))", text);
}

}  // namespace pave
