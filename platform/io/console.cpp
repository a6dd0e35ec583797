/*
 * Writes console output in lines that stay open after their text. put acts on the control
 * character and leaves its own line open, and line_open_ carries that to the next call. Reading,
 * plain lines and reports first close the open line through end_line.
 */
#include "console.hpp"

#include <istream>
#include <ostream>

namespace pave {

Console::Console(std::istream& in, std::ostream& out, std::ostream& err) : in_(in), out_(out), err_(err) {}

void Console::put(std::string_view line) {
  char control = line.empty() ? ' ' : line[0];
  std::string_view text = line.empty() ? line : line.substr(1);
  switch (control) {
    case '+':
      if (line_open_) out_ << '\r';
      break;
    case '0':
      if (line_open_) out_ << '\n';
      // The first newline only ends an open line; this one makes the blank line.
      out_ << '\n';
      break;
    case '1':
      if (line_open_) out_ << '\n';
      out_ << '\f';
      break;
    default:
      if (line_open_) out_ << '\n';
      break;
  }
  out_ << text;
  out_.flush();
  line_open_ = true;
}

void Console::end_line() {
  if (line_open_) out_ << '\n';
  line_open_ = false;
  out_.flush();
}

std::optional<std::string> Console::read_line() {
  end_line();
  std::string s;
  if (!std::getline(in_, s)) return std::nullopt;
  if (!s.empty() && s.back() == '\r') s.pop_back();
  return s;
}

void Console::plain_line(std::string_view text) {
  end_line();
  out_ << text << '\n';
  out_.flush();
}

void Console::report(std::string_view text) {
  end_line();
  err_ << text << '\n';
  err_.flush();
}

}  // namespace pave
