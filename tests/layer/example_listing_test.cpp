// The listings of the shipped examples, from the first line to where the
// analysis of the first load group starts, worked out by hand from the line
// patterns of the echo (blank counts spelled out field by field).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "layer_run.hpp"

namespace layer_test {
namespace {

using Lines = std::vector<std::string>;

// Appends in place, so the builders below must call it in the order of the listing.
void add(Lines& to, const Lines& more) { to.insert(to.end(), more.begin(), more.end()); }

// NPROB, the title box and record (3): common to the three examples.
Lines opening(const std::string& title, int npy) {
  // The box has room for exactly 80 characters, so the title is padded with blanks, or would be
  // cut if longer. The title of half1 has 79 and gets one blank.
  std::string t = title;
  t.resize(80, ' ');
  const std::string stars = blanks(5) + std::string(92, '*');
  const std::string border = blanks(5) + "*" + blanks(90) + "*";
  // The four blanks before a count make a field of 5 columns only for one digit, which holds for
  // the npy of 1 and 2 used here. The blank at the end of the MATL line belongs to the expected
  // text.
  return {"",
          blanks(5) + "NUMBER OF PROBLEMS TO BE SOLVED =" + "    1",
          "",
          "",
          stars,
          border,
          blanks(5) + "*" + blanks(5) + t + blanks(5) + "*",
          border,
          stars,
          "",
          "",
          "",
          blanks(5) + "MATL = 1 FOR LINEAR ELASTIC LAYERED SYSTEM ",
          "",
          blanks(5) + "NDAMA = 0, SO DAMAGE ANALYSIS WILL NOT BE PERFORMED",
          "",
          blanks(5) + "NUMBER OF PERIODS PER YEAR (NPY) =" + "    " + std::to_string(npy),
          "",
          blanks(5) + "NUMBER OF LOAD GROUPS (NLG) =" + "    1",
          "",
          blanks(10) + "TOLERANCE FOR INTEGRATION (DEL) -- =" + "    .00100"};
}

// Record (5) with NZ, ICL 80 and NSTD 9 (each I10).
Lines counts(int nl, int nz) {
  // Nine blanks and one digit make the 10 columns, so nl and nz must stay below 10 here; the two
  // digits of 80 take eight blanks. No empty line closes the block, because the list after it
  // brings its own.
  return {"",
          blanks(10) + "NUMBER OF LAYERS (NL)------------- =" + blanks(9) + std::to_string(nl),
          "",
          blanks(10) + "NUMBER OF Z COORDINATES (NZ)------ =" + blanks(9) + std::to_string(nz),
          "",
          blanks(10) + "LIMIT OF INTEGRATION CYCLES (ICL)- =" + blanks(8) + "80",
          "",
          blanks(10) + "COMPUTING CODE (NSTD)------------- =" + blanks(9) + "9"};
}

// Unlike the constants of the same names in the echo tests, these labels come without their 10
// leading blanks, which are added where they are used.
const std::string kTh = "THICKNESSES OF LAYERS (TH) ARE         :";
const std::string kPr = "POISSON'S RATIOS OF LAYERS (PR) ARE    :";
const std::string kZc = "VERTICAL COORDINATES OF POINTS (ZC) ARE:";

// cr and cp are passed as complete fields of 10 columns, blanks included, so that the expected
// text is not made by the kind of formatting under test. The number of areas has 2 columns, enough
// here for one digit.
Lines group_head(int areas, const std::string& cr, const std::string& cp) {
  return {"",
          blanks(10) + "LOAD GROUP NO." + "  1" + " HAS" + " " + std::to_string(areas) + " CONTACT AREAS",
          blanks(10) + "CONTACT RADIUS (CR)--------------- =" + cr,
          blanks(10) + "CONTACT PRESSURE (CP)------------- =" + cp};
}

// Used for the groups with wheel spacings and points. The single wheel of half1 has a line of
// radial coordinates in this place instead.
Lines point_head(const std::string& npt, const std::string& xw, const std::string& yw) {
  return {blanks(10) + "NO. OF POINTS AT WHICH RESULTS ARE DESIRED (NPT)-- =" + npt,
          blanks(10) + "WHEEL SPACING ALONG X-AXIS (XW)------------------- =" + xw,
          blanks(10) + "WHEEL SPACING ALONG Y-AXIS (YW)------------------- =" + yw,
          blanks(10) + "POINT NO. AND X AND Y COORDINATES ARE :"};
}

// The first line of the analysis, and the last line of each expected echo; the tables that come
// after it are not worked out here.
const std::string kPeriod1 = blanks(10) + "PERIOD NO." + "  1" + "  " + "LOAD GROUP NO." + "  1";
const std::string kPeriod2 = blanks(10) + "PERIOD NO." + "  2" + "  " + "LOAD GROUP NO." + "  1";

// One layer has no thickness and no interface, yet both entries appear: the bare label and the
// sentence that all interfaces are bonded.
Lines half1() {
  Lines l = opening("ONE-LAYER HALF-SPACE UNDER A SINGLE WHEEL, RESPONSES AT FOUR RADIAL COORDINATES", 1);
  add(l, counts(1, 3));
  add(l, {"", blanks(10) + kTh,  // no thickness: one layer
          "", blanks(10) + kPr + blanks(6) + ".35000",
          "", blanks(10) + kZc + blanks(6) + ".00000" + blanks(5) + "6.00000" + blanks(4) + "12.00000",
          "", blanks(10) + "ALL INTERFACES ARE FULLY BONDED", "",
          blanks(10) + "FOR PERIOD NO." + "  1" + " ELASTIC MODULI OF LAYERS ARE:" + blanks(4) + ".100000E+05"});
  add(l, group_head(1, "   6.00000", "  80.00000"));
  add(l, {blanks(10) + "RADIAL COORDINATES OF THE" + " 4" + " POINTS (RC) ARE  :" + blanks(6) + ".00000" + blanks(5) +
              "6.00000" + blanks(4) + "12.00000" + blanks(4) + "24.00000",
          "", kPeriod1});
  return l;
}

// The interfaces lie at 4 and 4 + 8 = 12. The depth 3.99 is thus just inside the first layer, and
// 12 is on the second interface, the one with condition 0.
Lines dual3() {
  Lines l = opening("THREE-LAYER PAVEMENT UNDER DUAL WHEELS, POINTS UNDER AND BETWEEN THE WHEELS", 1);
  add(l, counts(3, 4));
  add(l, {"", blanks(10) + kTh + blanks(5) + "4.00000" + blanks(5) + "8.00000",
          "", blanks(10) + kPr + blanks(6) + ".35000" + blanks(6) + ".40000" + blanks(6) + ".45000",
          "", blanks(10) + kZc + blanks(6) + ".00000" + blanks(5) + "3.99000" + blanks(4) + "12.00000" + blanks(4) +
                  "24.00000",
          // NBOND = 0: the interface conditions in I4, and no empty line after them
          "", blanks(10) + "CONDITIONS OF INTERFACES (INT) ARE      :" + "   1" + "   0",
          blanks(10) + "FOR PERIOD NO." + "  1" + " ELASTIC MODULI OF LAYERS ARE:" + blanks(4) + ".500000E+06" +
              blanks(4) + ".200000E+05" + blanks(4) + ".750000E+04"});
  // Two areas: the wheels are 13.5 apart along Y and XW is 0. The three points are under one
  // wheel, midway at 13.5 / 2 = 6.75, and under the other.
  add(l, group_head(2, "   4.50000", " 100.00000"));
  add(l, point_head(blanks(9) + "3", "    .00000", "  13.50000"));
  add(l, {blanks(10) + "    1" + blanks(6) + ".00000" + blanks(6) + ".00000" + "    2" + blanks(6) + ".00000" +
              blanks(5) + "6.75000" + "    3" + blanks(6) + ".00000" + blanks(4) + "13.50000",
          "", kPeriod1});
  return l;
}

// Both periods are read before any analysis, so their moduli stand on two lines one after the
// other, ahead of the load group, and the echo ends with the header of period 1 only.
Lines tandem() {
  Lines l = opening("TANDEM AXLE OF DUAL WHEELS ON A TWO-LAYER PAVEMENT, SUMMER AND WINTER MODULI", 2);
  add(l, counts(2, 2));
  add(l, {"", blanks(10) + kTh + blanks(5) + "6.00000",
          "", blanks(10) + kPr + blanks(6) + ".35000" + blanks(6) + ".45000",
          "", blanks(10) + kZc + blanks(6) + ".00000" + blanks(5) + "6.00000",
          "", blanks(10) + "ALL INTERFACES ARE FULLY BONDED", "",
          blanks(10) + "FOR PERIOD NO." + "  1" + " ELASTIC MODULI OF LAYERS ARE:" + blanks(4) + ".200000E+06" +
              blanks(4) + ".100000E+05",
          blanks(10) + "FOR PERIOD NO." + "  2" + " ELASTIC MODULI OF LAYERS ARE:" + blanks(4) + ".800000E+06" +
              blanks(4) + ".150000E+05"});
  // Two axles 48 apart, each with wheels 12 apart, make four areas. The points take 0 and half the
  // spacing in each direction, 24 and 6.
  add(l, group_head(4, "   4.00000", "  90.00000"));
  add(l, point_head(blanks(9) + "4", "  48.00000", "  12.00000"));
  add(l, {blanks(10) + "    1" + blanks(6) + ".00000" + blanks(6) + ".00000" + "    2" + blanks(6) + ".00000" +
              blanks(5) + "6.00000" + "    3" + blanks(4) + "24.00000" + blanks(6) + ".00000" + "    4" +
              blanks(4) + "24.00000" + blanks(5) + "6.00000",
          "", kPeriod1});
  return l;
}

class ExampleListing : public InTempDir {};

// Only the leading lines are compared, as many as were worked out; what the listing holds beyond
// them is left open.
TEST_F(ExampleListing, EchoOfEachExampleUpToTheAnalysis) {
  struct Case {
    const char* file;
    Lines expected;
  } cases[] = {{"half1.dat", half1()}, {"dual3.dat", dual3()}, {"tandem.dat", tandem()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    write_file(c.file, example(c.file));
    RunResult r = run(c.file);
    EXPECT_EQ(r.status, 0) << r.err;
    // Must stop the test, not just record a failure: the loop below indexes the listing up to the
    // expected size and would read past the end of a shorter one.
    ASSERT_GE(r.listing.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(r.listing[i], c.expected[i]) << "line " << i + 1;
  }
}

// The echo, then period 1 with its tables, then period 2 with its own.
TEST_F(ExampleListing, TwoPeriodsGiveTwoPeriodHeaders) {
  write_file("tandem.dat", example("tandem.dat"));
  RunResult r = run("tandem.dat");
  const Lines echo = tandem();
  ASSERT_GE(r.listing.size(), echo.size());
  // Compared as one block, which also fixes the header of period 1 as the last line of the echo;
  // the position check further down counts from there.
  EXPECT_EQ(Lines(r.listing.begin(), r.listing.begin() + static_cast<long>(echo.size())), echo);
  const auto second = std::find(r.listing.begin(), r.listing.end(), kPeriod2);
  // The distances below are taken from this iterator, so without a match they would say nothing.
  ASSERT_NE(second, r.listing.end());
  EXPECT_EQ(std::count(r.listing.begin(), r.listing.end(), kPeriod1), 1);
  EXPECT_EQ(std::count(r.listing.begin(), r.listing.end(), kPeriod2), 1);
  // The header of period 1 has index size - 1. A position above size + 1 leaves at least two lines
  // between the headers, so one empty line would not pass for a table.
  EXPECT_GT(second - r.listing.begin(), static_cast<long>(echo.size()) + 1);  // tables of period 1 between
  EXPECT_GT(r.listing.end() - second, 1);                                     // and of period 2 after it
}

// A group with points is solved point by point, so the console shows a header and a cycle line for
// each of the three points, where a group with radial coordinates has one pair.
TEST_F(ExampleListing, ConsoleDialogueOfAPointGroup) {
  write_file("dual3.dat", example("dual3.dat"));
  RunResult r = run("dual3.dat");
  EXPECT_EQ(r.status, 0);
  // The prompt (its line-control blank not shown) ends when the answer is read.
  const std::string prompt = "INPUT THE DATA FILE NAME: (A14) ";
  // Each point's solution ends with its number of integration cycles (an I3 field, left out here).
  const std::string cycles = "COMPLETE EXECUTION OF LAYERS SUBROUTINE WITH NO. OF INTEGRATION CYCLES IC=";
  Lines expected = {prompt, "COMPLETE INPUT OF DATA"};
  for (int ip = 1; ip <= 3; ++ip)
    add(expected, {"", std::string("PERIOD NO.  1  LOAD GROUP NO.  1  POINT NO.  ") + std::to_string(ip), cycles});
  add(expected, {"", "", "YOUR COMPLETE OUTPUT IS STORED IN FILE MELQA.TXT", "Stop - Program terminated."});
  Lines out = lines_of(r.out);
  // Cuts the number off in place, but only when exactly three characters follow the text. A field
  // of another width stays as it is and makes the comparison fail.
  for (std::string& l : out)
    if (l.rfind(cycles, 0) == 0 && l.size() == cycles.size() + 3) l.resize(cycles.size());
  EXPECT_EQ(out, expected);
  EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace layer_test
