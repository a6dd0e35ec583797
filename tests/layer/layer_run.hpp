#pragma once
// Running melquath in process on data files written by a test: a fresh
// temporary working directory per test, the console on string streams, and
// the listing MELQA.TXT read back as lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace layer_test {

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
  std::string old_dir_, dir_;
};

// The lines of a console output, without the line ends.
std::vector<std::string> lines_of(const std::string& text);
std::string blanks(int n);

}  // namespace layer_test
