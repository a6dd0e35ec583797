#pragma once
// Runs torvanix in process, the way its main does, in a fresh temporary
// working directory: the console is a pair of string streams, the listing
// is TORVA.TXT of that directory.
#include <string>
#include <vector>

#include "support/scratch_folder.hpp"

namespace pave::slab::reading_test {

// A fresh directory that is the working directory while the object lives.
class ScratchDir : public test_support::ScratchFolder {
 public:
  ScratchDir() : ScratchFolder("torvanix") {}
};

struct RunResult {
  int status = -1;
  std::string out, err;               // console output and failure reports
  std::vector<std::string> console;   // out split into lines
  std::vector<std::string> listing;   // TORVA.TXT, empty when it was not written
  bool listing_written = false;
};

void write_file(const std::string& path, const std::string& contents);
std::string read_file(const std::string& path);
std::vector<std::string> split_lines(const std::string& text);

// The console gets `typed` as its input; args are the command-line arguments.
RunResult run_torvanix(const std::string& typed, const std::vector<std::string>& args = {});

// Writes `data` to t.dat and runs torvanix on it, the name typed at the prompt.
RunResult run_data(const std::string& data);

// The part of a run that reads and echoes the data: the listing up to the
// storage plan's half band width line (without the empty line before it),
// and the console with the lines of the analysis between the last
// " COMPLETE ALL THE DATA INPUT" and the end line taken out. A problem whose
// analysis the program does not take yet (its stop says "NOT ANALYSED YET")
// counts as read to the end: its status becomes 0. The analysis itself has
// tests of its own.
RunResult reader_part(RunResult r);

// The last n lines of a list (all of them when there are fewer).
std::vector<std::string> tail(const std::vector<std::string>& lines, std::size_t n);

}  // namespace pave::slab::reading_test
