#pragma once
// The console of an analysis program. Every line written starts with its
// line-control character, which is acted on and not shown: blank = new line,
// "0" = one blank line first, "1" = new page, "+" = over the same line. A line
// is ended when the next one starts, when the program reads, or at the stop,
// so the user types the answer to a prompt on the line below it.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "record_sink.hpp"

namespace pave {

class Console : public RecordSink {
 public:
  Console(std::istream& in, std::ostream& out, std::ostream& err);

  void put(std::string_view line) override;  // first character = line control
  // Reads one line of input; nothing at the end of the input.
  std::optional<std::string> read_line();
  // Ends a pending line and flushes: before every read and at every stop.
  void end_line();
  // A line without line control, as the run time writes its own lines.
  void plain_line(std::string_view text);
  // A run-time failure report, on the error stream.
  void report(std::string_view text);

 private:
  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
  bool line_open_ = false;
};

}  // namespace pave
