// Data that cannot be read at all: a report on one line that names the file
// and the place, exit status 1, never a crash, and what was read before it
// stays in the listing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "listing_match.hpp"
#include "slab_data.hpp"
#include "torvanix_run.hpp"

namespace pave::slab::reading_test {
namespace {

void expect_one_line_report(const RunResult& r, const std::string& part) {
  EXPECT_EQ(r.status, 1);
  // An empty report has to stop the checks here: find() would give npos and size() - 1 would wrap
  // round to the same value, so the next check would pass.
  ASSERT_FALSE(r.err.empty());
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  EXPECT_EQ(r.err.rfind("torvanix: run-time error: ", 0), 0u) << r.err;
  EXPECT_NE(r.err.find(part), std::string::npos) << r.err;
  EXPECT_FALSE(holds_line(r.console, "Stop - Program terminated."));
}

TEST(BadInput, LetterInAnIntegerField) {
  ScratchDir dir;
  Problem p;
  // The integer fields are five columns wide: the 1 ends in column 5 and the A stands in column
  // 10, so the report quotes columns 6 to 10.
  p.replace[4] = {"    1    A (4)"};
  RunResult r = run_data(data_file({p}));
  expect_one_line_report(r, "t.dat, line 4, columns 6-10: \"    A\" is not an integer");
  // The records before it are echoed.
  EXPECT_TRUE(ends_with(r.listing, {"     NUMBER OF LOAD GROUPS (NLG)             =    1"}));
}

TEST(BadInput, LetterInARealField) {
  ScratchDir dir;
  Problem p;
  // The real fields are ten columns wide, so the second one is "   0.0x680"; the digits before the
  // x are not taken as a number.
  p.replace[7] = {"   0.00000   0.0x680   0.00000 650.00000   0.00000 5.500E-06   0.00100   1.00000 (7)"};
  RunResult r = run_data(data_file({p}));
  expect_one_line_report(r, "t.dat, line 7, columns 11-20: \"   0.0x680\" is not a number");
}

TEST(BadInput, RealOutOfRange) {
  ScratchDir dir;
  Problem p;
  p.nfound = 1;
  // The number is well formed and would fit a double; it is refused for its size alone.
  p.replace[28] = {"  9.9E+99   0.40000 (28)"};
  RunResult r = run_data(data_file({p}));
  expect_one_line_report(r, "columns 1-10");
}

TEST(BadInput, TruncatedFile) {
  ScratchDir dir;
  // Records (1) to (10) on lines 1 to 10; record (12) would be line 11.
  RunResult r = run_data(cut_after_record(data_file({Problem{}}), 10));
  expect_one_line_report(r, "t.dat, line 11: end of file");
  EXPECT_TRUE(holds_line(r.listing, "      NO.                      RATIO (PR)      MODULUS (YM)"));
}

TEST(BadInput, EmptyFile) {
  ScratchDir dir;
  RunResult r = run_data("");
  expect_one_line_report(r, "t.dat, line 1: end of file");
}

TEST(BadInput, MissingFileIsNotCreated) {
  ScratchDir dir;
  RunResult r = run_torvanix("nofile.dat\n");
  expect_one_line_report(r, "cannot open the data file nofile.dat");
  // Looking for the data file must not create it, and no listing is begun when it cannot be
  // opened.
  EXPECT_FALSE(std::filesystem::exists("nofile.dat"));
  EXPECT_FALSE(r.listing_written);
}

TEST(BadInput, TheListingAsDataFileIsRefusedAndKept) {
  ScratchDir dir;
  // The run writes its listing to TORVA.TXT, so accepting that name would overwrite the data to be
  // read; the old bytes must still be there afterwards.
  write_file("TORVA.TXT", "    1 (1)\r\n");
  RunResult r = run_torvanix("TORVA.TXT\n");
  expect_one_line_report(r, "TORVA.TXT");
  EXPECT_EQ(read_file("TORVA.TXT"), "    1 (1)\r\n");
}

TEST(BadInput, ADirectoryIsRefused) {
  ScratchDir dir;
  std::filesystem::create_directory("sub");
  RunResult r = run_torvanix("sub\n");
  expect_one_line_report(r, "sub");
}

TEST(BadInput, NoNameAtAll) {
  ScratchDir dir;
  RunResult r = run_torvanix("");
  expect_one_line_report(r, "no data file name");
}

TEST(BadInput, RandomBytes) {
  for (std::uint32_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ScratchDir dir;
    std::string bytes;
    std::uint32_t x = seed * 2654435761u;
    // The unsigned product wraps modulo 2 to the power 32, so a seed gives the same 4000 bytes on
    // each run and a failing one can be repeated. The top byte is used because the low bits of
    // such a generator repeat after few steps.
    for (int i = 0; i < 4000; ++i) {
      x = x * 1664525u + 1013904223u;
      bytes += static_cast<char>(x >> 24);
    }
    RunResult r = run_data(bytes);
    expect_one_line_report(r, "t.dat, line ");
  }
}

}  // namespace
}  // namespace pave::slab::reading_test
