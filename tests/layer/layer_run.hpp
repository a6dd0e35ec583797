#pragma once
// Running melquath in process on data files written by a test: a fresh
// temporary working directory per test, the console on string streams, and
// the listing MELQA.TXT read back as lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "layer/state.hpp"
#include "support/scratch_folder.hpp"
#include "platform/io/console.hpp"

namespace layer_test {

// Lines written to a sink, kept for comparison.
struct SinkLines : pave::RecordSink {
  std::vector<std::string> lines;
  void put(std::string_view line) override { lines.emplace_back(line); }
};

// Reads records (1) to (20) of a one-problem data file into a fresh run
// state, as the problem steps do before the material records, and keeps the
// wheel data when NPY is not 1.
std::unique_ptr<pave::layer::LayerRun> read_input(const std::string& file_text, pave::Console& console,
                                                  pave::RecordSink& io);
// The same into a run state that an earlier problem used.
void read_input_into(pave::layer::LayerRun& s, const std::string& file_text, pave::Console& console,
                     pave::RecordSink& io);

struct RunResult {
  int status = -1;
  std::string out, err;               // console output and failure reports
  std::vector<std::string> listing;   // MELQA.TXT, line by line (empty when not written)
  bool listing_written = false;
};

// Every test in a directory of its own, left again at the end.
class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  static void write_file(const std::string& name, const std::string& contents);
  static bool file_exists(const std::string& name);
  // Runs melquath with `answer` typed at the prompt (and `args` on the command line).
  static RunResult run(const std::string& answer, const std::vector<std::string>& args = {});

 private:
  std::unique_ptr<test_support::ScratchFolder> folder_;
};

// The lines of a console output, without the line ends.
std::vector<std::string> lines_of(const std::string& text);
std::string blanks(int n);

// The shipped example data file `name`, as it stands.
std::string example(const std::string& name);

}  // namespace layer_test
