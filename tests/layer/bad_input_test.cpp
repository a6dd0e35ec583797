// Bad input and the data-file dialogue: failures of input end the run with
// exit status 1 and a report naming the file and the place, after the
// listing has kept what was written; the file name rules are shared with
// the slab program.
#include <gtest/gtest.h>

#include "problem_records.hpp"
#include "layer_run.hpp"

namespace layer_test {
namespace {

class BadInput : public InTempDir {};

std::string example_file() {
  Problem p;
  p.groups[0].RC = {0, 6};
  return one_problem(p);
}

// The file with line `n` (1-based) replaced.
std::string with_line(const std::string& text, int n, const std::string& line) {
  std::vector<std::string> lines = lines_of(text);
  lines[static_cast<std::size_t>(n - 1)] = line;
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

TEST_F(BadInput, FieldsThatAreNotNumbersAndTheEndOfTheFile) {
  const std::string good = example_file();
  const std::string moduli = blanks(10) + "FOR PERIOD NO.  1 ELASTIC MODULI OF LAYERS ARE:    .100000E+05";
  struct Case {
    const char* name;
    std::string file;
    std::string report;     // part of the failure report
    std::string last_line;  // last line of the listing (its start, when `prefix`)
    bool prefix = false;
  } cases[] = {
      {"letter in an integer field", with_line(good, 5, "    1    X   80    9 (5)"),
       "data.dat, line 5, columns 6-10: \"    X\" is not an integer",
       blanks(10) + "TOLERANCE FOR INTEGRATION (DEL) -- =    .00100"},
      // lines: (1) to (9), (11) on line 10, (13) on 11, (14) on 12, (16) on 13, (17) on 14
      {"letter in a real field", with_line(good, 12, "   6.0000X  80.00000 (14)"),
       "data.dat, line 12, columns 1-10: \"   6.0000X\" is not a number", moduli},
      {"file ends before record (17)", good.substr(0, good.find("    2 (16)")) + "    2 (16)\n",
       "data.dat, line 14: end of file while reading data", moduli},
      // the first problem analysed to its last table line: coordinate 6 at depth 6
      {"file ends after the first problem of two", "    2 (1)\n" + good.substr(good.find('\n') + 1),
       "data.dat, line 15: end of file while reading data", "   6.00000" + blanks(5) + "6.00000", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("data.dat", c.file);
    RunResult r = run("data.dat");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("melquath: run-time error: " + c.report), std::string::npos) << r.err;
    ASSERT_FALSE(r.listing.empty());
    EXPECT_EQ(c.prefix ? r.listing.back().substr(0, c.last_line.size()) : r.listing.back(), c.last_line);
    EXPECT_EQ(r.out.find("Stop - Program terminated."), std::string::npos);
  }
}

TEST_F(BadInput, AMissingDataFileIsReportedAndNotCreated) {
  write_file("MELQA.TXT", "listing of an earlier run\n");
  RunResult r = run("nosuch.dat");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("nosuch.dat"), std::string::npos) << r.err;
  EXPECT_FALSE(file_exists("nosuch.dat"));
}

TEST_F(BadInput, TheListingItselfIsRefusedAsTheDataFile) {
  for (const char* name : {"MELQA.TXT", "./MELQA.TXT"}) {
    SCOPED_TRACE(name);
    write_file("MELQA.TXT", example_file());
    RunResult r = run(name);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("MELQA.TXT"), std::string::npos) << r.err;
    // The refused file is left as it was.
    EXPECT_EQ(r.listing, lines_of(example_file()));
  }
}

TEST_F(BadInput, OnlyFourteenCharactersOfTheNameCount) {
  write_file("fourteen-c.dat", example_file());
  RunResult r = run("fourteen-c.datIGNORED");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.listing.at(1), blanks(5) + "NUMBER OF PROBLEMS TO BE SOLVED =    1");
}

TEST_F(BadInput, AnEmptyAnswerTakesTheCommandLineArgument) {
  write_file("arg.dat", example_file());
  RunResult r = run("", {"arg.dat"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Without an argument the name is asked for again on unit 3.
  write_file("again.dat", example_file());
  RunResult asked = run("\nagain.dat");
  EXPECT_EQ(asked.status, 0) << asked.err;
  EXPECT_NE(asked.out.find("File name missing or blank - please enter file name\nUNIT 3? "), std::string::npos)
      << asked.out;
}

TEST_F(BadInput, NoProblemsGiveTheProblemCountAlone) {
  for (int nprob : {0, -2}) {
    write_file("none.dat", I5(nprob) + " (1)\n");
    RunResult r = run("none.dat");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.listing, (std::vector<std::string>{"", blanks(5) + "NUMBER OF PROBLEMS TO BE SOLVED =" + I5(nprob)}));
    EXPECT_EQ(lines_of(r.out),
              (std::vector<std::string>{"INPUT THE DATA FILE NAME: (A14) ", "", "",
                                        "YOUR COMPLETE OUTPUT IS STORED IN FILE MELQA.TXT",
                                        "Stop - Program terminated."}));
  }
}

}  // namespace
}  // namespace layer_test
