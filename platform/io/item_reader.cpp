/*
 * Reads separated numbers, tag lines and raw text from lines held in memory. line_ and column_
 * mark the next character to read, and field_start_ marks where the next fixed-width field begins,
 * which value needs to split numbers that touch. Failures go through fail, which throws with the
 * name and the current line.
 */
#include "item_reader.hpp"

#include <algorithm>

#include "field_reader.hpp"

namespace pave {

ItemReader::ItemReader(std::string name, const std::string& contents)
    : name_(std::move(name)), lines_(text_lines(contents)) {}

void ItemReader::fail(ItemReadFailure::Kind kind, const std::string& what) const {
  throw ItemReadFailure(kind, name_ + ", line " + std::to_string(line_ + 1) + ": " + what);
}

bool ItemReader::at_separator() const {
  char c = lines_[line_][column_];
  return c == ' ' || c == ',' || c == '\t';
}

void ItemReader::next_line() {
  ++line_;
  column_ = 0;
  field_start_ = 0;
}

void ItemReader::skip_separators() {
  for (;;) {
    if (line_ >= lines_.size()) fail(ItemReadFailure::Kind::EndOfFile, "input past end of file");
    if (column_ >= lines_[line_].size()) {
      next_line();
    } else if (at_separator()) {
      ++column_;
    } else {
      return;
    }
  }
}

Real ItemReader::value(int width) {
  skip_separators();
  const std::string& text = lines_[line_];
  std::size_t start = column_;
  std::size_t end = start;
  while (end < text.size() && !(text[end] == ' ' || text[end] == ',' || text[end] == '\t')) ++end;
  std::size_t field_end = field_start_ + static_cast<std::size_t>(width);
  // With width 5, 1234567890 gives 12345 and then 67890. An item that starts at or beyond the end
  // of the field is taken whole.
  if (start < field_end && field_end < end) end = field_end;  // ran into the next field
  std::string item = text.substr(start, end - start);
  column_ = end;
  field_start_ = std::max(field_end, end);
  bool ok = false, out_of_range = false;
  Real v = decode_real(item, 0, ok, out_of_range);
  if (out_of_range) fail(ItemReadFailure::Kind::Overflow, "the number " + item + " is too large");
  if (!ok) fail(ItemReadFailure::Kind::NotANumber, "\"" + item + "\" is not a number");
  return v;
}

void ItemReader::tag() {
  skip_separators();
  if (lines_[line_][column_] != '(')
    fail(ItemReadFailure::Kind::NoTag, "\"" + lines_[line_].substr(column_) + "\" stands where a record tag belongs");
  // Whatever follows the parenthesis on the tag line is dropped.
  next_line();
}

std::string ItemReader::line_text(int n) {
  if (line_ >= lines_.size()) fail(ItemReadFailure::Kind::EndOfFile, "input past end of file");
  std::string text = column_ < lines_[line_].size() ? lines_[line_].substr(column_) : std::string();
  // Cuts or pads to exactly n characters; the rest of the line is not read later.
  text.resize(static_cast<std::size_t>(n), ' ');
  next_line();
  return text;
}

std::string ItemReader::next_line_text(int n) {
  // A line already begun is left behind and empty lines are passed over, but a line of blanks
  // counts as text.
  if (column_ > 0) next_line();
  while (line_ < lines_.size() && lines_[line_].empty()) next_line();
  return line_text(n);
}

}  // namespace pave
