/*
 * Feeds typed text and arguments to SLBDRV through string streams and gathers what comes back in a
 * RunResult. run_data stores its text in t.dat and goes through run_torvanix, which splits the
 * captured console and TORVA.TXT into lines; reader_part trims such a result afterwards. File
 * names are relative to the working directory, so a TORVA.TXT already there counts as written.
 */
#include "torvanix_run.hpp"


#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/io/console.hpp"
#include "platform/io/program.hpp"
#include "slab/slbdrv.hpp"

namespace pave::slab::reading_test {

void write_file(const std::string& path, const std::string& contents) {
  std::ofstream f(path, std::ios::binary);
  f << contents;
}

std::string read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> split_lines(const std::string& text) {
  // A final newline adds no empty last line, but blank lines inside are kept: "a\n\nb\n" gives
  // "a", "" and "b".
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

RunResult run_torvanix(const std::string& typed, const std::vector<std::string>& args) {
  std::istringstream in(typed);
  std::ostringstream out, err;
  Console console(in, out, err);
  RunResult r;
  r.status = run_program(console, "torvanix", [&] { SLBDRV(console, args, "TORVA.TXT"); });
  r.out = out.str();
  r.err = err.str();
  r.console = split_lines(r.out);
  r.listing_written = std::filesystem::exists("TORVA.TXT");
  if (r.listing_written) r.listing = split_lines(read_file("TORVA.TXT"));
  return r;
}

RunResult run_data(const std::string& data) {
  write_file("t.dat", data);
  return run_torvanix("t.dat\n");
}

RunResult reader_part(RunResult r) {
  const auto band = std::find_if(r.listing.begin(), r.listing.end(), [](const std::string& l) {
    return l.rfind("     HALF BAND WIDTH (NB) = ", 0) == 0;
  });
  if (band == r.listing.end()) return r;
  // Must run before the erase below, which removes the very lines searched here.
  const bool not_analysed = std::any_of(band, r.listing.end(), [](const std::string& l) {
    return l.find("NOT ANALYSED YET") != std::string::npos;
  });
  // Starts one line early to take the blank line too, so the band line must not be the first of
  // the listing.
  r.listing.erase(band - 1, r.listing.end());
  const std::vector<std::string> end = {"", "", "", "YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT",
                                        "Stop - Program terminated."};
  const auto complete = std::find(r.console.rbegin(), r.console.rend(), "COMPLETE ALL THE DATA INPUT");
  if (complete != r.console.rend() && r.console.size() >= end.size() &&
      std::equal(end.begin(), end.end(), r.console.end() - static_cast<std::ptrdiff_t>(end.size()))) {
    // The search ran backwards, so base() is the element just after the last match: that line and
    // the five end lines stay.
    r.console.erase(complete.base(), r.console.end() - static_cast<std::ptrdiff_t>(end.size()));
  }
  if (not_analysed && r.status == 2) r.status = 0;
  return r;
}

std::vector<std::string> tail(const std::vector<std::string>& lines, std::size_t n) {
  // Also keeps the subtraction below from reaching before the first line.
  if (lines.size() <= n) return lines;
  return std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(n), lines.end());
}

}  // namespace pave::slab::reading_test
