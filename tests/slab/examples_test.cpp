// The shipped examples: TORVA.TXT of each, line for line, against the
// listing worked out by hand in tests/slab/expected/ (the notes there say
// how), and the console dialogue of a run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/program.hpp"
#include "torvanix_run.hpp"

namespace pave::slab::reading_test {
namespace {

const std::string kSource = PAVE_SOURCE_DIR;

// The lines of an expected listing without its notes (lines starting with #).
std::vector<std::string> expected_listing(const std::string& name) {
  std::vector<std::string> lines;
  for (const std::string& l : split_lines(read_file(kSource + "/tests/slab/expected/" + name + ".txt")))
    if (l.empty() || l[0] != '#') lines.push_back(l);
  return lines;
}

// A line of the listing against an expected line: the same text, or, for an
// expected line starting with ?, its layout: as long as the rest of it, each
// # of it standing for a character of a numeric field, every other character
// the same.
bool matches(const std::string& got, const std::string& want) {
  if (want.empty() || want[0] != '?') return got == want;
  const std::string layout = want.substr(1);
  if (got.size() != layout.size()) return false;
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (layout[i] != '#') {
      if (got[i] != layout[i]) return false;
    } else if (std::string("0123456789.-+E* ").find(got[i]) == std::string::npos) {
      return false;
    }
  }
  return true;
}

void expect_same_lines(const std::vector<std::string>& got, const std::vector<std::string>& want) {
  for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
    std::string g = i < got.size() ? got[i] : "<no line>";
    std::string w = i < want.size() ? want[i] : "<no line>";
    ASSERT_TRUE(matches(g, w)) << "listing line " << i + 1 << "\n  got: [" << g << "]\n want: [" << w << "]";
  }
}

// The console of liquid1: the input, its one load group with the sums of
// the forces and reactions (9000 lb), the end.
const char* const kDialogue =
    "INPUT THE DATA FILE NAME: (A14)    \n"
    "COMPLETE ALL THE DATA INPUT\n"
    "\n"
    "    PERIOD  1  LOAD GROUP  1  AND CYCLE NO. 1\n"
    "\n"
    "    SUM OF APPLIED FORCES=         9000.0\n"
    "    SUM OF TOTAL REACTION=         9000.0\n"
    "\n\n\n"
    "YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT\n"
    "Stop - Program terminated.\n";

// The examples analysed to the end.
class Example : public ::testing::TestWithParam<const char*> {};

TEST_P(Example, ListingMatchesTheHandWorkedOne) {
  ScratchDir dir;
  std::string name = GetParam();
  std::string data = read_file(kSource + "/examples/" + name + ".dat");
  ASSERT_FALSE(data.empty());
  ASSERT_NE(data.find("\r\n"), std::string::npos) << "examples keep the editor's CR LF line ends";
  write_file(name + ".dat", data);
  RunResult r = run_torvanix(name + ".dat\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  expect_same_lines(r.listing, expected_listing(name));
}

TEST_P(Example, LineFeedOnlyFileGivesTheSameListing) {
  ScratchDir dir;
  std::string name = GetParam();
  std::string data = read_file(kSource + "/examples/" + name + ".dat");
  std::string lf;
  for (char c : data)
    if (c != '\r') lf += c;
  write_file("lf.dat", lf);
  RunResult r = run_torvanix("lf.dat\n");
  EXPECT_EQ(r.status, 0) << r.err;
  expect_same_lines(r.listing, expected_listing(name));
}

// The program runs with the floating-point traps on, as main turns them on:
// the compiler must not have added operations that trap (a vector division
// whose unused lanes divide 0 by 0, say), so the example still ends normally.
TEST_P(Example, RunsUnderTheFloatingPointTraps) {
  ScratchDir dir;
  std::string name = GetParam();
  write_file(name + ".dat", read_file(kSource + "/examples/" + name + ".dat"));
  EXPECT_EXIT(
      {
        pave::trap_math_failures("torvanix");
        std::exit(run_torvanix(name + ".dat\n").status);
      },
      ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Shipped, Example,
                         ::testing::Values("liquid1", "twoprob", "damage1", "curl1", "solid1", "layered1", "dowel2",
                                           "gap2"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(ExampleDialogue, OneProblemTypedName) {
  ScratchDir dir;
  write_file("liquid1.dat", read_file(kSource + "/examples/liquid1.dat"));
  RunResult r = run_torvanix("liquid1.dat\n");
  EXPECT_EQ(r.out, kDialogue);
}

TEST(ExampleDialogue, TwoProblemsReportTheirInputInTurn) {
  ScratchDir dir;
  write_file("twoprob.dat", read_file(kSource + "/examples/twoprob.dat"));
  RunResult r = run_torvanix("twoprob.dat\n");
  // Each problem after its input: problem 2 in two contact cycles.
  const std::string cycle = "\n    SUM OF APPLIED FORCES=         9000.0\n    SUM OF TOTAL REACTION=         9000.0\n";
  EXPECT_EQ(r.out,
            "INPUT THE DATA FILE NAME: (A14)    \n"
            "COMPLETE ALL THE DATA INPUT\n"
            "\n    PERIOD  1  LOAD GROUP  1  AND CYCLE NO. 1\n" +
                cycle +
                "COMPLETE ALL THE DATA INPUT\n"
                "\n    PERIOD  1  LOAD GROUP  1  AND CYCLE NO. 1\n" +
                cycle + "\n    PERIOD  1  LOAD GROUP  1  AND CYCLE NO. 2\n" + cycle +
                "\n\n\n"
                "YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT\n"
                "Stop - Program terminated.\n");
}

TEST(ExampleDialogue, EmptyAnswerTakesTheArgumentOrAsksForTheUnit) {
  {
    ScratchDir dir;
    write_file("liquid1.dat", read_file(kSource + "/examples/liquid1.dat"));
    RunResult r = run_torvanix("\n", {"liquid1.dat"});
    EXPECT_EQ(r.out, kDialogue);
    EXPECT_EQ(r.status, 0);
  }
  {
    ScratchDir dir;  // end of the console input counts as an empty answer
    write_file("liquid1.dat", read_file(kSource + "/examples/liquid1.dat"));
    RunResult r = run_torvanix("", {"liquid1.dat"});
    EXPECT_EQ(r.out, kDialogue);
  }
  {
    ScratchDir dir;
    write_file("liquid1.dat", read_file(kSource + "/examples/liquid1.dat"));
    RunResult r = run_torvanix("\nliquid1.dat\n");
    const std::string asked = "INPUT THE DATA FILE NAME: (A14)    \n"
                              "File name missing or blank - please enter file name\n"
                              "UNIT 3? \n";
    EXPECT_EQ(r.out, asked + (kDialogue + std::string(kDialogue).find('\n') + 1));
    EXPECT_EQ(r.status, 0);
  }
}

TEST(ExampleDialogue, OnlyFourteenCharactersOfTheNameCount) {
  ScratchDir dir;
  write_file("liquid1.dat_ab", read_file(kSource + "/examples/liquid1.dat"));
  RunResult r = run_torvanix("liquid1.dat_abcdef\n");
  EXPECT_EQ(r.status, 0) << r.err;
  expect_same_lines(r.listing, expected_listing("liquid1"));
}

TEST(ExampleDialogue, ListingIsReplacedAtEveryRun) {
  ScratchDir dir;
  write_file("TORVA.TXT", std::string(5000, 'x') + "\n");
  write_file("liquid1.dat", read_file(kSource + "/examples/liquid1.dat"));
  RunResult r = run_torvanix("liquid1.dat\n");
  expect_same_lines(r.listing, expected_listing("liquid1"));
}

// The built program, as the README runs it: a fresh copy of the example,
// the name on the command line, nothing on standard input.
TEST(ExampleProgram, ReadmeRunOfTheBuiltBinary) {
  std::string binary = std::string(PAVE_BINARY_DIR) + "/torvanix";
  if (!std::filesystem::exists(binary)) GTEST_SKIP() << "no torvanix binary at " << binary;
  ScratchDir dir;
  write_file("liquid1.dat", read_file(kSource + "/examples/liquid1.dat"));
  std::string command = "'" + binary + "' liquid1.dat </dev/null >out.txt 2>err.txt";
  int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 0) << read_file("err.txt");
  EXPECT_EQ(read_file("out.txt"), kDialogue);
  expect_same_lines(split_lines(read_file("TORVA.TXT")), expected_listing("liquid1"));
}

}  // namespace
}  // namespace pave::slab::reading_test
