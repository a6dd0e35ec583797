// The edge cases of reading a slab data file that matter: counts of 0 or
// below, lists that still take their line, the period rule, the node limit,
// MAXIC, NUDL at its limit, gaps taken from a problem before. Each row is a
// data file, the exit status and lines that the listing or the console must
// hold, worked out from the echo line patterns.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "listing_match.hpp"
#include "slab_data.hpp"
#include "torvanix_run.hpp"

namespace pave::slab::reading_test {
namespace {

// The cases with NPROB 0 or below expect this prompt directly before the closing lines, so any
// console output between the two fails them.
const std::string kPrompt = "INPUT THE DATA FILE NAME: (A14)    ";
// These lines close a run that got past the count and list checks, with status 0 or 2 alike. The
// stops for too many loaded areas and for a one-layer foundation print only the last of them, so
// those rows spell out their own tail.
const std::vector<std::string> kEndAndStop = {"", "", "", "YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT",
                                              "Stop - Program terminated."};

// Joins two lists of lines; `a` is taken by value, so the constants passed in stay unchanged. A
// braced list cannot stand as an operand, which is why each use names std::vector<std::string> on
// the left. Both operands are std types, so the operator is found only by code inside this
// namespace.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One row of the table. Rows use designated initializers, which must follow the order of the
// members here; a member left out keeps its default, and for the expectations other than status
// that means the check is skipped or has nothing to go through.
struct Case {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores, as GoogleTest requires.
  const char* name = "";
  // A function rather than a string, so the data file is built inside the test that uses it and
  // not while the table is being filled.
  std::function<std::string()> data = {};
  // In the table, 0 is a run that ends normally, 2 a stop by one of the program's own limits or
  // rules, and 1 a read that failed at the end of the file.
  int status = 0;
  std::vector<std::vector<std::string>> listing_blocks = {};  // each stands in the listing as consecutive lines
  std::vector<std::string> listing_tail = {};
  std::vector<std::string> console_tail = {};
  // Single lines that must appear nowhere in the listing, used to show that a section was skipped
  // or that a stop came before its echo.
  std::vector<std::string> listing_lacks = {};
  // Text to be found in the error output; null leaves it unchecked here, though a row whose status
  // is not 1 still requires that output to be empty.
  const char* err_has = nullptr;
};

// GoogleTest finds this through the namespace of Case when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

Problem base() { return Problem{}; }

// Three load groups, four periods, one area in the first group.
Problem many_groups() {
  // Four periods and three groups exceed the limit of 1 in the period rule, but that rule applies
  // only with several problems or cycles, so one problem with this data must pass. The lists are
  // sized by hand to the counts: four factors, three entries for each group list.
  Problem p;
  p.npy = 4;
  p.fsaf = {1.0, 1.1, 1.2, 1.3};
  p.nlg = 3;
  p.nudl = {1, 0, 0};
  p.ncnf = {0, 0, 0};
  p.areas = {{LoadedArea{}}, {}, {}};
  p.forces = {{}, {}, {}};
  return p;
}

// No load groups, a damage analysis over one period: records (12), (13) as
// lines of their own, as the editor would not write them.
Problem no_load_groups_with_damage() {
  Problem p;
  // With no groups the four lists per group are emptied too, so that they agree with the count.
  p.nlg = 0;
  p.nudl = {};
  p.ncnf = {};
  p.areas = {};
  p.forces = {};
  p.ndama = 2;
  p.nprint = 3;
  // These nodes come back in the listing as 1, 2, 3 only if the two lines replaced below were each
  // consumed; otherwise the list would be read from the wrong line.
  p.np = {1, 2, 3};
  p.replace[12] = {" (12)"};
  p.replace[13] = {" (13)"};
  return p;
}

Problem layered() {
  Problem p;
  p.nfound = 2;
  return p;
}

// Builds the limit cases. Three 14 x 10 grids give 420 nodes and 3 x 13 x 9 = 351 elements, which
// pass. 15 x 15 with 14 x 14 gives 225 + 196 = 421 nodes and also 365 elements, yet the node
// message is expected. Two 15 x 14 grids give 420 nodes but 2 x 14 x 13 = 364 elements, so only
// the element limit of 360 stops them.
Problem slabs_of(std::vector<SlabGrid> grids) {
  Problem p;
  // The count must be taken before the move on the next line, which leaves `grids` without a
  // dependable size.
  p.nslab = static_cast<int>(grids.size());
  p.slabs = std::move(grids);
  return p;
}

// Must stay below kEndAndStop: constants at namespace scope in one source file are initialized in
// the order they are written.
const std::vector<std::string> kCompleteAndStop = std::vector<std::string>{"COMPLETE ALL THE DATA INPUT"} + kEndAndStop;

// Kept without leading blanks because the rows indent it differently: five blanks in the listing,
// four on the console.
const std::string kStops = "WHEN NPROB>1 OR NCYCLE>1, NPY AND NLG MUST BE LIMITED TO 1";

// The table is a function-local static, filled once on the first call, and the returned reference
// stays valid for the rest of the run.
const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {.name = "NprobZeroListsOnlyTheCount",
       .data = [] { return data_file(0, {}); },
       .status = 0,
       .listing_tail = {"     NUMBER OF PROBLEMS TO BE SOLVED (NPROB) =    0"},
       .console_tail = std::vector<std::string>{kPrompt} + kEndAndStop,
       .listing_lacks = {"     " + std::string(92, '*')}},
      {.name = "NprobNegativeListsOnlyTheCount",
       .data = [] { return data_file(-1, {base()}); },
       .status = 0,
       .listing_tail = {"     NUMBER OF PROBLEMS TO BE SOLVED (NPROB) =   -1"},
       .console_tail = std::vector<std::string>{kPrompt} + kEndAndStop,
       .listing_lacks = {"     " + std::string(92, '*')}},
      {.name = "PeriodRuleStopsTwoProblemsWithTwoPeriodsBeforeRecord22",
       .data =
           [] {
             Problem p;
             p.npy = 2;
             p.fsaf = {1.0, 1.0};
             // The one gap makes the end of record (21) visible: its echo, node 1 with .01000,
             // must come right before the stop message, so the rule is applied after the gaps are
             // read.
             p.ngap = 1;
             p.gaps = {{1, 0.01}};
             // Nothing after record (21): reading record (22) would end the file.
             return cut_after_record(data_file(2, {p, p}), 21);
           },
       .status = 2,
       .listing_tail = {"     NODAL NUMBERS AND INITIAL GAPS (GAP) ARE TABULATED AS FOLLOWS:", "       1    .01000", "",
                        "", "     " + kStops},
       .console_tail = std::vector<std::string>{"", "", "    " + kStops} + kEndAndStop},
      {.name = "PeriodRuleAcceptsOneProblemWithPeriodsAndGroups",
       .data = [] { return data_file({many_groups()}); },
       .status = 0,
       .listing_blocks = {{"     FOUNDATION SEASONAL ADJUSTMENT FACTOR (FSAF) FOR EACH PERIOD ARE",
                           "        1.00000   1.10000   1.20000   1.30000"},
                          {"     NUMBER OF LOADED AREAS (NUDL) FOR EACH LOAD GROUP ARE:", "         1    0    0"}},
       .console_tail = kCompleteAndStop},
      {.name = "PeriodRuleAcceptsCyclesWithOnePeriodAndGroup",
       .data =
           [] {
             Problem p;
             // Two cycles bring the period rule into force, and the single period and group
             // satisfy it; the row with two periods differs only in NPY and its factors.
             p.ncycle = 2;
             return data_file({p});
           },
       .status = 0,
       .console_tail = kCompleteAndStop},
      {.name = "PeriodRuleStopsCyclesWithTwoPeriods",
       .data =
           [] {
             Problem p;
             // There is only one problem here, so the cycle count alone has to trigger the rule.
             p.ncycle = 2;
             p.npy = 2;
             p.fsaf = {1.0, 1.0};
             return data_file({p});
           },
       .status = 2,
       .listing_tail = {"", "", "     " + kStops},
       .console_tail = std::vector<std::string>{"", "", "    " + kStops} + kEndAndStop},
      {.name = "NodeLimit420Passes",
       .data = [] { return data_file({slabs_of({square_grid(14, 10), square_grid(14, 10), square_grid(14, 10)})}); },
       .status = 0,
       .console_tail = kCompleteAndStop},
      {.name = "NodeLimit421StopsAfterTheDataInput",
       .data = [] { return data_file({slabs_of({square_grid(15, 15), square_grid(14, 14)})}); },
       .status = 2,
       .listing_tail = {"",
                        " THE TOTAL NUMBER OF NODES IS 421 WHICH IS GREATER THAN THE LIMIT OF 420, SO COMPUTATION STOPS."},
       .console_tail =
           std::vector<std::string>{
               "COMPLETE ALL THE DATA INPUT", "",
               "THE TOTAL NUMBER OF NODES IS 421 WHICH IS GREATER THAN THE LIMIT OF 420, SO COMPUTATION STOPS."} +
           kEndAndStop},
      {.name = "ElementLimit360StopsAfterTheDataInput",
       .data = [] { return data_file({slabs_of({square_grid(15, 14), square_grid(15, 14)})}); },
       .status = 2,
       .listing_tail = {"", " THE TOTAL NUMBER OF ELEMENTS IS 364",
                        " WHICH IS GREATER THAN THE LIMIT OF 360, SO COMPUTATION STOPS."},
       .console_tail = std::vector<std::string>{"COMPLETE ALL THE DATA INPUT", "", "THE TOTAL NUMBER OF ELEMENTS IS 364",
                                                "WHICH IS GREATER THAN THE LIMIT OF 360, SO COMPUTATION STOPS."} +
                       kEndAndStop},
      // One layer has no thickness for the influence curve: the records are
      // read and echoed, then the foundation is rejected.
      {.name = "OneFoundationLayerTakesTheThicknessLineAndIsRejected",
       .data =
           [] {
             Problem p = layered();
             p.nl = 1;
             // No thickness values exist for a single layer, but the reader still takes a line for
             // them; the expected echo is the heading with nothing after its colon.
             p.th = {};
             p.e = {3.0e4};
             p.prbf = {0.35};
             return data_file({p});
           },
       .status = 2,
       .listing_blocks = {{"", "     THICKNESSES OF LAYERS (TH) ARE                   :", "",
                           "     YOUNG MODULUS OF LAYERS ARE (E)     :  .300E+05", "",
                           "     POISSON RATIOS OF LAYERS (PRBF) ARE :    .35000"}},
       .listing_tail = {"", " THE NUMBER OF LAYERS IN THE FOUNDATION (NL) IS 1 WHICH IS LESS THAN 2, SO COMPUTATION STOPS."},
       .console_tail = {"", "THE NUMBER OF LAYERS IN THE FOUNDATION (NL) IS 1 WHICH IS LESS THAN 2, SO COMPUTATION STOPS.",
                        "Stop - Program terminated."}},
      {.name = "OneFoundationLayerWithoutTheThicknessLineShiftsTheRest",
       .data =
           [] {
             Problem p = layered();
             p.nl = 1;
             p.th = {};
             p.e = {3.0e4};
             p.prbf = {0.35};
             p.replace[31] = {};
             return data_file({p});
           },
       .status = 1,
       .listing_blocks = {{"", "     YOUNG MODULUS OF LAYERS ARE (E)     :  .350E+00"}},
       .err_has = "end of file"},
      {.name = "NoLoadGroupsStillTakeALineForEachCountAndPeriod",
       .data =
           [] {
             Problem p = no_load_groups_with_damage();
             p.tnlr = {{}};
             // Period 1 takes a line for its repetitions even with no groups to fill it. The next
             // row leaves this line out and must fail at the end of the file.
             p.replace[37] = {" (37)"};
             return data_file({p});
           },
       .status = 0,
       .listing_blocks = {{"", "     NUMBER OF LOADED AREAS (NUDL) FOR EACH LOAD GROUP ARE:", "", "",
                           "     NUMBER OF CONCENTRATED NODAL FORCES (NCNF) FOR EACH LOAD GROUP ARE:", "", "",
                           "     NODAL NUMBERS FOR STRESS PRINTOUT (NP) ARE:", "         1       2       3"}},
       .listing_tail = {"", "", "     FOR PERIOD  1  TOTAL NO. OF LOAD REPETITIONS (TNLR) FOR EACH LOAD GROUP ARE:", ""}},
      {.name = "NoLoadGroupsWithDamageStillReadRecord37",
       .data = [] { return data_file({no_load_groups_with_damage()}); },
       .status = 1,
       .err_has = "end of file"},
      {.name = "NegativeCountsTakeOneLineEachAndReadNothing",
       .data =
           [] {
             // Eight counts are negative here, one for each of the eight records replaced below.
             // Each list must print its heading with nothing under it, and the run must still end
             // with status 0.
             Problem p;
             p.nat1 = -1;
             p.ncnf = {-1};
             p.notcon = -1;
             p.nprint = -2;
             p.nsx = -1;
             p.nsy = -1;
             p.ngap = -1;
             p.nas = -1;
             // Lines that no read may parse: a list read with a negative count takes none of its fields.
             for (int r : {11, 16, 17, 18, 19, 20, 21, 25}) p.replace[r] = {"XXXXXXXXXX (" + std::to_string(r) + ")"};
             return data_file({p});
           },
       .status = 0,
       .listing_blocks = {{"     NUMBER OF POINTS FOR PRINTOUT (NPRINT)------------------------=   -2"},
                          {"     NUMBER OF POINTS ON X AXIS OF SYMMETRY (NSX)------------------=   -1"},
                          {"", "     FOR LAYER NO. 1 NODAL NO. AND THICKNESS ARE:", ""},
                          {"", "     FOR LOAD GROUP  1 NODAL NUMBER AND ASSIGNED FORCES ARE:", ""},
                          {"", "     NODAL NUMBER NOT IN CONTACT ARE         :", ""},
                          {"", "     NODAL NUMBERS FOR STRESS PRINTOUT (NP) ARE:", ""},
                          {"", "     NODAL NUMBER ON X AXIS OF SYMMETRY (NODSX) ARE :", ""},
                          {"", "     NODAL NUMBER ON Y AXIS OF SYMMETRY (NODSY) ARE :", ""},
                          {"", "     NODAL NUMBERS AND INITIAL GAPS (GAP) ARE TABULATED AS FOLLOWS:", ""},
                          {"     NUMBER OF ADDITIONAL SUBGRADE MODULI (NAS) TO BE READ IN =        -1"}},
       .listing_tail = {"", "     NODAL NO. AND SUBGRADE MODULUS ARE :", ""}},
      {.name = "NoPeriodsStillTakeTheLineOfRecord22",
       .data =
           [] {
             Problem p;
             p.npy = 0;
             p.fsaf = {};
             // With no periods the record has no values but still uses a line; if the reader
             // skipped the record, this text would be left for the next read.
             p.replace[22] = {" (22)"};
             return data_file({p});
           },
       .status = 0,
       .listing_blocks = {{"", "", "     FOUNDATION SEASONAL ADJUSTMENT FACTOR (FSAF) FOR EACH PERIOD ARE", "", "",
                           "     NUMBER OF ADDITIONAL SUBGRADE MODULI (NAS) TO BE READ IN =         0"}}},
      {.name = "FieldsThatFillTheirWidthAreReadByColumns",
       .data =
           [] {
             Problem p;
             // Without blanks between fields, splitting at spaces would run neighbours together.
             // The values -100, 1000 and -5.5E-6 are checked in the echo, so each must have been
             // cut at its own columns.
             p.rec7 = {-100, 0.0868, 0, 1000, 0, -5.5e-6, 0.001, 1};  // touch the field before them
             return data_file({p});
           },
       .status = 0,
       .listing_blocks = {{"", "     DIFFERENCE IN TEMP. BETWEEN TOP AND BOTTOM OF SLAB (TEMP)-----=-100.00000"},
                          {"", "     MODULUS OF RUPTURE OF LAYER 1 (PMR(1))------------------------=1000.00000"},
                          {"", "     COEFFICIENT OF THERMAL EXPANSION (CT)-------------------------= -.550E-05"}}},
      {.name = "MaxicAbove30IsListedAs30",
       .data =
           [] {
             Problem p = layered();
             // A value above the limit is lowered without stopping the run: 45 is listed as 30 and
             // the status stays 0.
             p.maxic = 45;
             return data_file({p});
           },
       .status = 0,
       .listing_blocks = {{"     MAXIMUM NO. OF INTEGRATION CYCLES (MAXIC) IS     :   30"}}},
      {.name = "TwentyLoadedAreasPass",
       .data =
           [] {
             Problem p;
             p.nudl = {20};
             // The number of areas must equal the count in nudl; twenty is the highest count
             // accepted.
             p.areas = {std::vector<LoadedArea>(20)};
             return data_file({p});
           },
       .status = 0,
       .listing_blocks = {{"     NUMBER OF LOADED AREAS (NUDL) FOR EACH LOAD GROUP ARE:", "        20"}}},
      {.name = "TwentyOneLoadedAreasStop",
       .data =
           [] {
             Problem p;
             // One above the limit. The stop comes before the counts are echoed, so the heading
             // for NUDL must be absent from the listing.
             p.nudl = {21};
             p.areas = {std::vector<LoadedArea>(21)};
             return data_file({p});
           },
       .status = 2,
       .listing_tail = {"", " THE NUMBER OF LOADED AREAS (NUDL) IS 21 FOR LOAD GROUP 1",
                        " WHICH IS GREATER THAN THE MAXIMUM OF 20, SO COMPUTATION STOPS."},
       .console_tail = {"", "THE NUMBER OF LOADED AREAS (NUDL) IS 21 FOR LOAD GROUP 1",
                        "WHICH IS GREATER THAN THE MAXIMUM OF 20, SO COMPUTATION STOPS.", "Stop - Program terminated."},
       .listing_lacks = {"     NUMBER OF LOADED AREAS (NUDL) FOR EACH LOAD GROUP ARE:"}},
      {.name = "GapsFromTheProblemBeforeOnTheFirstProblemAreZero",
       .data =
           [] {
             Problem p;
             // Asks for the gaps of the problem before, which the first problem does not have, so
             // all nine nodes list zero. They print eight to a line, hence node 9 alone on the
             // second; the two adjacent literals in the block form one line.
             p.input = 1;
             return data_file({p});
           },
       .status = 0,
       .listing_blocks = {{"", "     AMOUNT OF INITIAL CURLING AND GAP (CURL) AT THE NODES IS:",
                           "    1    .00000    2    .00000    3    .00000    4    .00000    5    .00000    6    .00000"
                           "    7    .00000    8    .00000",
                           "    9    .00000", "", ""}},
       .listing_lacks = {"     NODAL NUMBER NOT IN CONTACT ARE         :"}},
      {.name = "OneSlabWithJointsReadsNoJointRecord",
       .data =
           [] {
             Problem p;
             // The joint count is echoed as given, but with a single slab the dowel properties
             // must not appear and the data input must still complete.
             p.njoint = 2;
             return data_file({p});
           },
       .status = 0,
       .listing_blocks = {{"     TOTAL NUMBER OF JOINTS (NJOINT)         =    2"}},
       .console_tail = kCompleteAndStop,
       .listing_lacks = {"     YOUNG MODULUS OF DOWEL BAR (YMSB)   =  .290E+08"}},
      {.name = "SecondLayerThicknessesAreNotReadForOneLayer",
       .data =
           [] {
             Problem p;
             // The count for layer 2 is only echoed; with one layer it leads to no list, so even
             // 500 must not disturb the reads that follow.
             p.nat2 = 500;
             return data_file({p});
           },
       .status = 0,
       .listing_blocks = {{"               FOR LAYER 2 ----------------------------------------=  500"}}},
      {.name = "SolidFoundationReadsRecord28",
       .data =
           [] {
             Problem p;
             p.nfound = 1;
             p.input = 1;  // takes the precompressions of the problem before: none on the first
             return data_file({p});
           },
       .status = 0,
       .listing_blocks = {{"", "     YOUNG'S MODULUS OF FOUNDATION (YMS) =  .150E+05", "",
                           "     POISSON'S RATIO OF FOUNDATION (PRS) =    .40000"}}},
  };
  return all;
}

class ReaderCase : public ::testing::TestWithParam<Case> {};

TEST_P(ReaderCase, ListingAndConsole) {
  const Case& c = GetParam();
  // Has to be a named variable, since a temporary would be destroyed at the end of this statement;
  // it lives until all the checks are done.
  ScratchDir dir;
  RunResult r = reader_part(run_data(c.data()));
  // The checks are EXPECT, not ASSERT, so a wrong status is reported with the error text and the
  // listing and console are still compared.
  EXPECT_EQ(r.status, c.status) << r.err;
  // Each block is looked for on its own, so the order of the blocks within the listing is not
  // checked.
  for (const auto& block : c.listing_blocks) EXPECT_TRUE(holds_block(r.listing, block));
  // An empty tail means the row makes no claim about how the output ends; the same holds for the
  // console.
  if (!c.listing_tail.empty()) {
    EXPECT_TRUE(ends_with(r.listing, c.listing_tail));
  }
  if (!c.console_tail.empty()) {
    EXPECT_TRUE(ends_with(r.console, c.console_tail));
  }
  for (const std::string& l : c.listing_lacks) EXPECT_FALSE(holds_line(r.listing, l)) << l;
  if (c.err_has) {
    EXPECT_NE(r.err.find(c.err_has), std::string::npos) << r.err;
  }
  // This goes by the expected status, not the one returned: only rows that foresee a failed read
  // may leave text in the error output.
  if (c.status != 1) {
    EXPECT_EQ(r.err, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, ReaderCase, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pave::slab::reading_test
