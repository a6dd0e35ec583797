// The start and the end of an analysis program: the data-file dialogue, the
// opening of the data file, and the ways a run ends with their exit statuses,
// the listing always written out first.
#include "platform/io/program.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/io/listing_file.hpp"
#include "platform/io/stops.hpp"
#include "platform/io/table.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using pave::Real;

// An empty folder of this test's own, removed at the end of the test.
struct Scratch {
  test_support::ScratchFolder folder{test_support::current_test_prefix(), test_support::ScratchFolder::Enter::no};
  fs::path operator/(const std::string& name) const { return folder.path() / name; }
  operator fs::path() const { return folder.path(); }
};

std::string contents_of(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

struct ProgramRun {
  std::istringstream in;
  std::ostringstream out, err;
  pave::Console console{in, out, err};
  explicit ProgramRun(const std::string& typed = "") : in(typed) {}
};

const char* const kNxMessage =
    R"(/ " THE NUMBER OF NODES ON X AXIS (NX) IS" I3 " FOR SLAB" I2 / " WHICH IS GREATER THAN THE MAXIMUM OF 15, SO COMPUTATION STOPS.")";

// Each way a program body ends: the exit status, the console, the error
// stream, and the listing, which the body owned and which is on disk whole.
TEST(RunProgram, EachWayOutHasItsStatusAndKeepsTheListing) {
  const Scratch scratch;
  fs::path listing_path = scratch / "TORVA.TXT";
  const std::string echo = "     TOTAL NUMBER OF SLABS (NSLAB)           =    1\n";
  struct Case {
    const char* why;
    std::function<void(pave::Console&, pave::ListingFile&)> ending;
    int status;
    std::string out, err, listing;
  } cases[] = {
      {"a normal end",
       [](pave::Console& console, pave::ListingFile&) { console.put(" YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT"); },
       0, "YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT\nStop - Program terminated.\n", "", echo},
      {"a data error", [](pave::Console& console, pave::ListingFile& listing) { pave::data_error(console, listing, kNxMessage, 16, 1); },
       2,
       "\n"
       "THE NUMBER OF NODES ON X AXIS (NX) IS 16 FOR SLAB 1\n"
       "WHICH IS GREATER THAN THE MAXIMUM OF 15, SO COMPUTATION STOPS.\n"
       "Stop - Program terminated.\n",
       "",
       echo +
           "\n"
           " THE NUMBER OF NODES ON X AXIS (NX) IS 16 FOR SLAB 1\n"
           " WHICH IS GREATER THAN THE MAXIMUM OF 15, SO COMPUTATION STOPS.\n"},
      {"an input failure",
       [](pave::Console& console, pave::ListingFile&) {
         console.put(" READING THE SLABS");
         pave::FieldReader in("slab.dat", "    1   x2\n");
         int nslab = 0, njoint = 0;
         in.read("16I5", {nslab, njoint});
       },
       1, "READING THE SLABS\n",  // the pending line is ended; no stop line
       "torvanix: run-time error: slab.dat, line 1, columns 6-10: \"   x2\" is not an integer\n", echo},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    int status = pave::run_program(run.console, "torvanix", [&] {
      pave::ListingFile listing(listing_path.string());
      pave::write(listing, R"(5X "TOTAL NUMBER OF SLABS (NSLAB)           =" I5)", 1);
      c.ending(run.console, listing);
    });
    EXPECT_EQ(status, c.status) << c.why;
    EXPECT_EQ(run.out.str(), c.out) << c.why;
    EXPECT_EQ(run.err.str(), c.err) << c.why;
    EXPECT_EQ(contents_of(listing_path), c.listing) << c.why;
  }
}

TEST(RunProgram, SubscriptOutsideATableIsStatusOne) {
  ProgramRun run;
  int status = pave::run_program(run.console, "melquath", [&] {
    pave::Table2<int, 3, 2> t;
    t(1, 3) = 1;
  });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(run.out.str(), "");
  EXPECT_EQ(run.err.str(), "melquath: run-time error: table second subscript 3 outside 1 to 2\n");
}

// The body of a program whose one computation fails: a line in the listing,
// then a / b or a * b under the trap of main.
void compute_with_listing(const std::string& listing_path, Real a, Real b, char op) {
  pave::trap_math_failures("torvanix");
  pave::ListingFile listing(listing_path);
  pave::write(listing, R"(5X "BEFORE THE FAILURE" I5)", 1);
  volatile Real x = a;
  volatile Real y = b;
  volatile Real r = op == '/' ? x / y : x * y;
  (void)r;
  pave::write(listing, R"(5X "AFTER THE FAILURE")");
  std::exit(0);
}

// A floating-point failure ends the process at once: status 136, a math error
// report, and the lines of the open listing written out by the handler.
TEST(RunProgramDeathTest, MathFailureEndsWithStatus136AndKeepsTheListing) {
  const Scratch scratch;
  fs::path dir = scratch;
  struct Case {
    const char* name;
    Real a, b;
    char op;
    const char* report;
  } cases[] = {
      {"div", 1.0f, 0.0f, '/', "torvanix: math error: floating-point division by zero"},
      {"inv", 0.0f, 0.0f, '/', "torvanix: math error: invalid floating-point operation"},
      {"ovf", FLT_MAX, 2.0f, '*', "torvanix: math error: floating-point overflow"},
  };
  for (const Case& c : cases) {
    fs::path listing_path = dir / (std::string(c.name) + ".TXT");
    EXPECT_EXIT(compute_with_listing(listing_path.string(), c.a, c.b, c.op), testing::ExitedWithCode(136), c.report)
        << c.name;
    EXPECT_EQ(contents_of(listing_path), "     BEFORE THE FAILURE    1\n") << c.name;
  }
}

// Under the trap of main, writing and reading numbers raise no failure of
// their own: the extremes of both precisions are rendered, and a real field
// beyond single precision is an input failure, not a math error.
void write_and_read_under_the_trap() {
  pave::trap_math_failures("torvanix");
  std::vector<std::string> lines = pave::format_lines(
      "4E12.5 / 2F12.3", {DBL_MAX, std::numeric_limits<pave::Dbl>::denorm_min(), static_cast<double>(FLT_MAX),
                          static_cast<double>(Real(1e-40f)), -0.0004, 9.9995});
  bool rendered = lines == std::vector<std::string>{"  .17977+309  .49407-323  .34028E+39  .99999E-40",
                                                    "       -.000       9.999"};
  bool refused = false;
  pave::FieldReader in("big.dat", "   1.0E+39\n   1.0E-50\n");
  Real big = 0, tiny = 1;
  try {
    in.read("F10.5", {big});
  } catch (const pave::IoFailure&) {
    refused = true;
  }
  in.read("F10.5", {tiny});
  std::exit(rendered && refused && tiny == 0.0f ? 0 : 3);
}

TEST(RunProgramDeathTest, NumbersAreWrittenAndReadUnderTheTrap) {
  EXPECT_EXIT(write_and_read_under_the_trap(), testing::ExitedWithCode(0), "");
}

TEST(ListingFile, ReplacesAnEarlierListingFromItsFirstLine) {
  const Scratch scratch;
  fs::path p = scratch / "TORVA.TXT";
  std::ofstream(p) << "AN EARLIER RUN\nWITH MORE LINES THAN THIS ONE\n";
  {
    pave::ListingFile listing(p.string());
    listing.put("     NEW");
  }
  EXPECT_EQ(contents_of(p), "     NEW\n");
  EXPECT_THROW(pave::ListingFile((p / "no such folder" / "X.TXT").string()), pave::IoFailure);
}

// A listing that cannot be written (a full disk) is an input/output failure
// when its buffer fills and when it is closed, never a silent loss.
TEST(ListingFile, LinesThatCannotBeWrittenAreAFailure) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this machine";
  ProgramRun run;
  int status = pave::run_program(run.console, "torvanix", [&] {
    pave::ListingFile io("/dev/full");
    pave::write(io, R"(5X "NUMBER OF PROBLEMS TO BE SOLVED (NPROB) =" I5)", 1);
    io.close();
  });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(run.err.str(), "torvanix: run-time error: cannot write the listing file /dev/full\n");

  pave::ListingFile big("/dev/full");
  auto fill = [&] {
    for (int i = 0; i < 1000; ++i) big.put(std::string(99, 'X'));
  };
  EXPECT_THROW(fill(), pave::IoFailure);  // at the first flush of a full buffer
  {
    pave::ListingFile dropped("/dev/full");
    dropped.put("     A LINE");
  }  // the destructor closes without throwing
}

std::string asked(ProgramRun& run, const std::vector<std::string>& args) {
  return pave::ask_data_file_name(run.console, " INPUT THE DATA FILE NAME: (A14)    ", args, 3);
}

const std::string kPromptShown = "INPUT THE DATA FILE NAME: (A14)    \n";
const std::string kMissingShown = "File name missing or blank - please enter file name\nUNIT 3? \n";

TEST(DataFileName, TheAnswerToThePrompt) {
  struct Case {
    std::string typed;
    std::vector<std::string> args;
    std::string name, shown;
    const char* why;
  } cases[] = {
      {"ABCDEFGHIJ.DATXYZ\n", {}, "ABCDEFGHIJ.DAT", kPromptShown, "the first 14 characters count"},
      {"slab.dat      extra.dat\n", {}, "slab.dat", kPromptShown, "the cut leaves blanks, which are dropped"},
      {"  slab.dat  \n", {"other.dat"}, "slab.dat", kPromptShown, "an answer wins over the argument"},
      {"\n", {"first.dat", "second.dat"}, "first.dat", kPromptShown, "empty answer: the first argument"},
      {"", {"first.dat"}, "first.dat", kPromptShown, "end of the console input counts as empty"},
      {"   \n", {"a-rather-long-name.dat"}, "a-rather-long-name.dat", kPromptShown, "the argument is not cut"},
      {"\ntyped.dat\n", {}, "typed.dat", kPromptShown + kMissingShown, "no argument: the two lines, then the answer"},
      {"\ntyped.dat\n", {"   "}, "typed.dat", kPromptShown + kMissingShown, "a blank argument counts as none"},
  };
  for (const Case& c : cases) {
    ProgramRun run(c.typed);
    EXPECT_EQ(asked(run, c.args), c.name) << c.why;
    EXPECT_EQ(run.out.str(), c.shown) << c.why;
  }
}

TEST(DataFileName, NoNameAtAllIsAnInputFailure) {
  ProgramRun run("\n");
  EXPECT_THROW(asked(run, {}), pave::IoFailure);
  EXPECT_EQ(run.out.str(), kPromptShown + kMissingShown);
}

TEST(DataFile, OpensAnExistingFile) {
  const Scratch scratch;
  fs::path dir = scratch;
  std::ofstream(dir / "slab.dat") << "    1 (1)\n";
  pave::FieldReader in = pave::open_data_file((dir / "slab.dat").string(), (dir / "TORVA.TXT").string());
  int nprob = 0;
  in.read("16I5", {nprob});
  EXPECT_EQ(nprob, 1);
  EXPECT_EQ(in.name(), (dir / "slab.dat").string());
}

TEST(DataFile, RefusesAMissingFileWithoutCreatingIt) {
  const Scratch scratch;
  fs::path dir = scratch;
  std::string name = (dir / "nosuch.dat").string();
  try {
    pave::open_data_file(name, (dir / "TORVA.TXT").string());
    ADD_FAILURE() << "a missing file was opened";
  } catch (const pave::IoFailure& e) {
    EXPECT_EQ(std::string(e.what()), "cannot open the data file " + name + ": no such file");
  }
  EXPECT_FALSE(fs::exists(name));
  EXPECT_THROW(pave::open_data_file(dir.string(), (dir / "TORVA.TXT").string()), pave::IoFailure);  // a folder
}

TEST(DataFile, RefusesTheListingItself) {
  const Scratch scratch;
  fs::path dir = scratch;
  fs::path listing = dir / "TORVA.TXT";
  std::ofstream(listing) << "    1 (1)\n";
  // The same file under another spelling is still the listing.
  std::string name = (dir / "." / "TORVA.TXT").string();
  try {
    pave::open_data_file(name, listing.string());
    ADD_FAILURE() << "the listing was opened as data";
  } catch (const pave::IoFailure& e) {
    EXPECT_EQ(std::string(e.what()),
              "cannot open the data file " + name + ": it is the listing " + listing.string() + ", which this run replaces");
  }
  EXPECT_EQ(contents_of(listing), "    1 (1)\n");  // untouched
}

}  // namespace
