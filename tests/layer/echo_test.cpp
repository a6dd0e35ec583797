// The echo of the general data and the load groups in its edge cases: empty
// lists, lists that continue on further lines, the interface records, and
// the lines of record (3); worked by hand from the line patterns.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "problem_records.hpp"
#include "layer_run.hpp"
#include "material_run.hpp"

namespace layer_test {
namespace {

// Runs the input reader on a problem built in memory and gives back the lines it echoes, so the
// cases compare text and then look in state_ for what was stored. Nothing is solved here.
class Echo : public ::testing::Test {
 protected:
  // Each call replaces state_, so a check on it after a second echo_of in the same test sees the
  // second problem.
  Lines echo_of(const Problem& p) {
    SinkLines io;
    state_ = read_input(one_problem(p), console_, io);
    return io.lines;
  }
  // The three streams stand before console_ because members are initialised in the order of
  // declaration, and console_ is built from them.
  std::istringstream in_;
  std::ostringstream out_, err_;
  pave::Console console_{in_, out_, err_};
  std::unique_ptr<pave::layer::LayerRun> state_;
};

// These labels are compared to the blank. With its indent each of the first three is 50 columns
// wide, but kInt is 51: its colon stands one column further right.
const std::string kTh = blanks(10) + "THICKNESSES OF LAYERS (TH) ARE         :";
const std::string kPr = blanks(10) + "POISSON'S RATIOS OF LAYERS (PR) ARE    :";
const std::string kZc = blanks(10) + "VERTICAL COORDINATES OF POINTS (ZC) ARE:";
const std::string kInt = blanks(10) + "CONDITIONS OF INTERFACES (INT) ARE      :";
const std::string kBonded = blanks(10) + "ALL INTERFACES ARE FULLY BONDED";

TEST_F(Echo, OneLayerReadsEmptyLinesForTheThicknessesAndInterfaces) {
  Problem p;  // NL = 1
  p.NBOND = 2;  // record (10) is read as an empty line, and the echo says bonded
  Lines l = echo_of(p);
  // With one layer there are no thicknesses, so the label stands alone and the empty line after it
  // belongs to the ratios that follow.
  EXPECT_TRUE(has_lines(l, {"", kTh, "", kPr + "      .35000"})) << shown(l);
  EXPECT_TRUE(has_lines(l, {"", kBonded, "", blanks(10) + "FOR PERIOD NO.  1 ELASTIC MODULI OF LAYERS ARE:" +
                                                 blanks(4) + ".100000E+05"}))
      << shown(l);
  EXPECT_EQ(state_->LOAD(1), 0);  // the load group after the empty line is read as it was written
  EXPECT_EQ(state_->NR(1), 0);

  // The same layer with NBOND 0 takes the other branch of the echo: the label of the interfaces
  // with no values behind it. Unlike a full line of 18, an empty list leaves no empty line before
  // the moduli.
  p.NBOND = 0;
  l = echo_of(p);
  EXPECT_TRUE(has_lines(l, {"", kInt, blanks(10) + "FOR PERIOD NO.  1 ELASTIC MODULI OF LAYERS ARE:" +
                                          blanks(4) + ".100000E+05"}))
      << shown(l);
}

// A negative NBOND reads record (10) and the solution takes each interface
// from INT, so the echo lists INT instead of saying every interface is bonded.
TEST_F(Echo, NegativeBondCodeListsTheInterfacesTheSolutionUses) {
  Problem p;
  p.TH = {4, 6};
  p.PR = {.35, .4, .45};
  p.E = {{4e5, 3e4, 1e4}};
  // The case separates a test for nonzero from a test for positive: -1 is neither 0 nor a bonded
  // code, and the two different values in INT show that the list is echoed in order.
  p.NBOND = -1;
  p.INT = {0, 1};
  const Lines l = echo_of(p);
  EXPECT_TRUE(has_lines(l, {"", kInt + "   0   1", blanks(10) + "FOR PERIOD NO.  1 ELASTIC MODULI OF LAYERS ARE:" +
                                                     blanks(4) + ".400000E+06" + blanks(4) + ".300000E+05" +
                                                     blanks(4) + ".100000E+05"}))
      << shown(l);
  // Finding the INT line does not rule out the bonded sentence elsewhere in the echo, so its
  // absence is checked by itself.
  EXPECT_EQ(std::count(l.begin(), l.end(), kBonded), 0);
  EXPECT_EQ(state_->INT(1), 0);
  EXPECT_EQ(state_->INT(2), 1);
}

// Eighteen values of four columns fill the 72 columns after the label. The pattern then starts a
// new line, which stays empty because no value is left; with two interfaces no such line appears.
TEST_F(Echo, EighteenInterfacesFillTheLineAndEndWithAnEmptyOne) {
  Problem p;
  // Nineteen layers need 18 thicknesses and 18 interfaces but 19 ratios and moduli; the counts
  // must change together.
  p.TH.assign(18, 2.0);
  p.PR.assign(19, 0.3);
  p.E = {std::vector<double>(19, 1e4)};
  p.NBOND = 0;
  for (int i = 0; i < 18; ++i) p.INT.push_back(i % 2);
  std::string ints;
  for (int i = 0; i < 18; ++i) ints += i % 2 ? "   1" : "   0";
  Lines l = echo_of(p);
  // Only the first line of the moduli is compared, which holds five of the 19.
  EXPECT_TRUE(has_lines(l, {"", kInt + ints, "", blanks(10) + "FOR PERIOD NO.  1 ELASTIC MODULI OF LAYERS ARE:" +
                                                     blanks(4) + ".100000E+05" + blanks(4) + ".100000E+05" +
                                                     blanks(4) + ".100000E+05" + blanks(4) + ".100000E+05" +
                                                     blanks(4) + ".100000E+05"}))
      << shown(l);
}

// The first line of a list is shorter than the next ones because the label takes room. Six reals
// of 12 columns follow a label of 50, and nine follow an indent of 14, so both kinds of line end
// at column 122.
TEST_F(Echo, LongListsGoOnOnFurtherLines) {
  Problem p;
  p.TH = {1, 2, 3, 4, 5, 6, 7};
  p.PR = {.1, .15, .2, .25, .3, .35, .4, .45};
  p.ZC.clear();
  // Sixteen depths are needed to reach a third line: 0 to 5, then 6 to 14, then 15 alone.
  for (int k = 0; k < 16; ++k) p.ZC.push_back(k);
  p.E = {{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000}};
  Lines l = echo_of(p);
  // The blanks pad each real to 12 columns, so their number falls as the value gains digits: six
  // before .10000, five before 7.00000, four before 10.00000.
  const std::string b5 = blanks(5), b6 = blanks(6), b4 = blanks(4);
  EXPECT_TRUE(has_lines(l, {"", kTh + b5 + "1.00000" + b5 + "2.00000" + b5 + "3.00000" + b5 + "4.00000" + b5 +
                                    "5.00000" + b5 + "6.00000",
                            blanks(14) + b5 + "7.00000"}))
      << shown(l);
  EXPECT_TRUE(has_lines(l, {"", kPr + b6 + ".10000" + b6 + ".15000" + b6 + ".20000" + b6 + ".25000" + b6 + ".30000" +
                                    b6 + ".35000",
                            blanks(14) + b6 + ".40000" + b6 + ".45000"}))
      << shown(l);
  EXPECT_TRUE(has_lines(
      l, {"", kZc + b6 + ".00000" + b5 + "1.00000" + b5 + "2.00000" + b5 + "3.00000" + b5 + "4.00000" + b5 + "5.00000",
          blanks(14) + b5 + "6.00000" + b5 + "7.00000" + b5 + "8.00000" + b5 + "9.00000" + b4 + "10.00000" + b4 +
              "11.00000" + b4 + "12.00000" + b4 + "13.00000" + b4 + "14.00000",
          blanks(14) + b4 + "15.00000"}))
      << shown(l);
  // The moduli have a pattern of their own, with fields of 15 columns: five after the label, and
  // the rest after an indent of 12 instead of 14.
  EXPECT_TRUE(has_lines(l, {blanks(10) + "FOR PERIOD NO.  1 ELASTIC MODULI OF LAYERS ARE:" + b4 + ".100000E+04" + b4 +
                                ".200000E+04" + b4 + ".300000E+04" + b4 + ".400000E+04" + b4 + ".500000E+04",
                            blanks(12) + b4 + ".600000E+04" + b4 + ".700000E+04" + b4 + ".800000E+04"}))
      << shown(l);
}

TEST_F(Echo, RadialCoordinatesOnTheirTwoLines) {
  const std::string label = blanks(10) + "RADIAL COORDINATES OF THE";
  const std::string b5 = blanks(5);
  Problem p;
  p.groups[0].RC = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  Lines l = echo_of(p);
  // The continuation is indented by 56, the width of the label with its two-column count, so the
  // seventh coordinate stands under the first.
  EXPECT_TRUE(has_lines(l, {label + "10 POINTS (RC) ARE  :" + blanks(6) + ".00000" + b5 + "1.00000" + b5 + "2.00000" +
                                b5 + "3.00000" + b5 + "4.00000" + b5 + "5.00000",
                            blanks(56) + b5 + "6.00000" + b5 + "7.00000" + b5 + "8.00000" + b5 + "9.00000"}))
      << shown(l);
  // Six coordinates fill the first line; the new line of the pattern stays empty.
  p.groups[0].RC = {0, 1, 2, 3, 4, 5};
  l = echo_of(p);
  EXPECT_EQ(l.back(), "");
  EXPECT_EQ(l[l.size() - 2], label + " 6 POINTS (RC) ARE  :" + blanks(6) + ".00000" + b5 + "1.00000" + b5 +
                                 "2.00000" + b5 + "3.00000" + b5 + "4.00000" + b5 + "5.00000");
  // With no coordinates the label is the last line, without the empty line that six coordinates
  // leave.
  p.groups[0].RC = {};
  l = echo_of(p);
  EXPECT_EQ(l.back(), label + " 0 POINTS (RC) ARE  :");
}

// The points start below the label, not beside it. Each takes 29 columns, five for its number and
// 12 for each coordinate, and the fifth opens a new line.
TEST_F(Echo, ResponsePointsFourToALine) {
  const std::string label = blanks(10) + "POINT NO. AND X AND Y COORDINATES ARE :";
  Problem p;
  LoadGroup g;
  g.LOAD = 2, g.XW = 48, g.points = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
  p.groups = {g};
  Lines l = echo_of(p);
  const std::string zero = blanks(6) + ".00000";
  EXPECT_TRUE(has_lines(l, {label,
                            blanks(10) + "    1" + zero + zero + "    2" + blanks(5) + "1.00000" + zero + "    3" +
                                blanks(5) + "2.00000" + zero + "    4" + blanks(5) + "3.00000" + zero,
                            blanks(10) + "    5" + blanks(5) + "4.00000" + zero}))
      << shown(l);
  EXPECT_EQ(l.back(), blanks(10) + "    5" + blanks(5) + "4.00000" + zero);
  // No points: the label, and the empty line that the pattern starts.
  p.groups[0].points.clear();
  l = echo_of(p);
  EXPECT_EQ(Lines(l.end() - 3, l.end()),
            (Lines{blanks(10) + "WHEEL SPACING ALONG Y-AXIS (YW)------------------- =    .00000", label, ""}));
  EXPECT_EQ(state_->NR(1), 2);  // a tandem of single wheels
}

// These cases run the whole program on a data file, so they cover the listing and the console
// together.
class ControlRecord : public InTempDir {};

// MATL 0 is echoed as 1, and the damage line says NDAMA=1 for 2 and -1 as well, so the text does
// not tell which nonzero value was read.
TEST_F(ControlRecord, TheLinesOfMatlAndNdama) {
  struct Case {
    int matl, ndama;
    std::string matl_line, ndama_line;
    bool depths_echoed;
  } cases[] = {
      {0, 0, "MATL = 1 FOR LINEAR ELASTIC LAYERED SYSTEM ", "NDAMA = 0, SO DAMAGE ANALYSIS WILL NOT BE PERFORMED", true},
      {2, 0, "MATL = 2 FOR NONLINEAR ELASTIC LAYERED SYSTEM ", "NDAMA = 0, SO DAMAGE ANALYSIS WILL NOT BE PERFORMED",
       true},
      {3, 1, "MATL = 3 FOR VISCOELASTIC LAYERED SYSTEM ", "NDAMA=1, SO DAMAGE ANALYSIS WILL BE PERFORMED", false},
      {4, 2, "MATL = 4 FOR VISCOELASTIC AND NONLINEAR ELASTIC LAYERED SYSTEMS ",
       "NDAMA=1, SO DAMAGE ANALYSIS WILL BE PERFORMED", true},
      {1, -1, "MATL = 1 FOR LINEAR ELASTIC LAYERED SYSTEM ", "NDAMA=1, SO DAMAGE ANALYSIS WILL BE PERFORMED", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("MATL " + std::to_string(c.matl) + " NDAMA " + std::to_string(c.ndama));
    Problem p;
    p.MATL = c.matl, p.NDAMA = c.ndama;
    write_file("data.dat", one_problem(p));
    RunResult r = run("data.dat");
    EXPECT_TRUE(has_lines(r.listing, {"", blanks(5) + c.matl_line, "", blanks(5) + c.ndama_line})) << shown(r.listing);
    // The label is compared as a prefix, since the depths follow it on the same line.
    const bool zc = std::any_of(r.listing.begin(), r.listing.end(),
                                [](const std::string& x) { return x.rfind(kZc, 0) == 0; });
    EXPECT_EQ(zc, c.depths_echoed);
    // The group was read in full before the stop of an analysis not built yet.
    EXPECT_TRUE(has_lines(r.listing, {"", blanks(10) + "LOAD GROUP NO.  1 HAS 1 CONTACT AREAS"}));
  }
}

TEST_F(ControlRecord, EveryProblemOfTheFileInTurn) {
  Problem first, second;
  first.title = "FIRST";
  second.title = "SECOND";
  second.TH = {5};
  second.PR = {.3, .4};
  second.E = {{1e5, 1e4}};
  // The second problem has two layers where the first has one, so sizes left over from the first
  // would show in the second.
  write_file("two.dat", LayerFile().nprob(2).problem(first).problem(second).text());
  RunResult r = run("two.dat");
  EXPECT_EQ(r.status, 0) << r.err;
  // The box is 92 wide: two stars at the sides and 90 between them, which the title line fills
  // with 5 blanks, 80 columns of title and 5 blanks.
  const std::string stars = blanks(5) + std::string(92, '*');
  const std::string border = blanks(5) + "*" + blanks(90) + "*";
  for (const char* t : {"FIRST", "SECOND"}) {
    std::string title = t;
    // The title is padded to its full 80 columns; without this the closing star of the expected
    // line would stand too far left.
    title.resize(80, ' ');
    EXPECT_TRUE(has_lines(r.listing, {"", "", stars, border, blanks(5) + "*" + blanks(5) + title + blanks(5) + "*",
                                      border, stars, "", ""}))
        << t;
  }
  // Each problem's group has no radial coordinate: its table is the heading alone.
  EXPECT_TRUE(has_lines(r.listing, {blanks(10) + "PERIOD NO.  1  LOAD GROUP NO.  1", ""}));
  EXPECT_EQ(r.listing.back(), blanks(1) + "COORDINATE" + blanks(2) + "COORDINATE" + blanks(5) + "DISP." + blanks(6) +
                                  "STRESS" + blanks(6) + "STRESS" + blanks(6) + "STRESS" + blanks(6) + "STRESS" +
                                  blanks(6) + "STRAIN" + blanks(6) + "STRAIN" + blanks(6) + "STRAIN" + blanks(6) +
                                  "STRAIN");
  const std::string period = "PERIOD NO.  1  LOAD GROUP NO.  1";
  const std::string cycles = "COMPLETE EXECUTION OF LAYERS SUBROUTINE WITH NO. OF INTEGRATION CYCLES IC=  2";
  // The console output is compared whole, so a missing, extra or reordered message fails. The
  // block from the input message to the cycle count comes once per problem, the closing lines once
  // per run.
  EXPECT_EQ(lines_of(r.out), (Lines{"INPUT THE DATA FILE NAME: (A14) ", "COMPLETE INPUT OF DATA", "", period, cycles,
                                    "COMPLETE INPUT OF DATA", "", period, cycles, "", "",
                                    "YOUR COMPLETE OUTPUT IS STORED IN FILE MELQA.TXT", "Stop - Program terminated."}));
}

}  // namespace
}  // namespace layer_test
