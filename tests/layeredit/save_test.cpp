// Save from the editor's tables: the lines worked out by hand from the
// record layout, the slots it writes, and what it refuses to write.
#include <gtest/gtest.h>

#include "layer_file_fixture.hpp"
#include "layeredit/layer_file.hpp"

namespace layeredit_test {
namespace {

using namespace pave::layeredit;

// The records of a slot left at its start-up values: MATL 1, no damage, no
// layers, one load group of LOAD 0 without radial points.
std::vector<std::string> default_set(const std::string& title) {
  return {title_line(title),
          "    1    0    1    1 (3)",
          "   0.00100 (4)",
          "    0    0   80    9 (5)",
          "",                          // (6)
          "",                          // (7)
          "",                          // (8)
          "    1 (9)",
          "",                          // (11) of period 1
          "    0 (13)",
          "   0.00000   0.00000 (14)",
          "    0 (16)",
          ""};                         // (17)
}

TEST(Save, NoDefinedSlotWritesOnlyTheCount) {
  auto d = fresh_sets();
  EXPECT_EQ(layer_file_text(*d), "    0 (1)\r\n");
}

TEST(Save, DefinedSlotsInSlotOrderAndLoadedBackIntoTheFirstSlots) {
  auto d = fresh_sets();
  d->DSDEF(2) = 1;
  d->DSDEF(5) = 1;
  d->DSTITLE(5) = "SLOT FIVE";
  d->GENTAB(5, NL) = 2;
  d->LPROPTAB(5, 1, 1) = 3;
  d->LPROPTAB(5, 1, 2) = 0.35f;
  d->LPROPTAB(5, 2, 2) = 0.45f;
  d->ETAB(5, 1, 1) = 5E5f;
  d->ETAB(5, 1, 2) = 1E4f;
  std::vector<std::string> expected = {"    2 (1)"};
  for (const auto& l : default_set("")) expected.push_back(l);
  auto five = default_set("SLOT FIVE");
  five[3] = "    2    0   80    9 (5)";
  five[4] = "   3.00000 (6)";
  five[5] = "   0.35000   0.45000 (7)";
  five[8] = " 5.000E+05 1.000E+04 (11)";
  for (const auto& l : five) expected.push_back(l);
  const std::string file = layer_file_text(*d);
  EXPECT_EQ(file, crlf(expected));

  auto later = fresh_sets();
  read_layer_file(*later, "t.dat", file);
  EXPECT_EQ(later->DSDEF(1), 1);
  EXPECT_EQ(later->DSDEF(2), 1);
  EXPECT_EQ(later->DSDEF(3), 0);
  EXPECT_EQ(later->DSTITLE(1), std::string(80, ' '));
  EXPECT_EQ(later->DSTITLE(2), "SLOT FIVE" + std::string(71, ' '));
  EXPECT_EQ(later->ETAB(2, 1, 1), 5E5f);
  EXPECT_EQ(later->LPROPTAB(2, 2, 2), 0.45f);
}

TEST(Save, TitlesAreMadeExactly80Characters) {
  auto d = fresh_sets();
  d->DSDEF(1) = d->DSDEF(2) = 1;
  d->DSTITLE(2) = std::string(85, 'A') + "BCDEF";
  const std::string file = layer_file_text(*d);
  EXPECT_EQ(d->DSTITLE(1), std::string(80, ' '));
  EXPECT_EQ(d->DSTITLE(2), std::string(80, 'A'));
  EXPECT_NE(file.find("\r\n" + std::string(80, 'A') + " (2)\r\n"), std::string::npos);
}

// Counts and codes are written rounded, and the lists and conditions follow
// what is written: NL 2.6 is 3 layers, NBOND 0.6 is 1 (no (10)), NDAMA 0.5
// is 1 (no (8), damage records), LOAD 0.4 is 0 (radial points).
TEST(Save, ListsAndConditionsFollowTheRoundedCounts) {
  auto d = fresh_sets();
  d->DSDEF(1) = 1;
  d->GENTAB(1, NL) = 2.6f;
  d->GENTAB(1, NBOND) = 0.6f;
  d->GENTAB(1, NDAMA) = 0.5f;
  d->GENTAB(1, NLBT) = 0;
  d->GENTAB(1, NLTC) = 0;
  d->LOADTAB(1, 1, LOAD) = 0.4f;
  d->LOADTAB(1, 1, NRNPT) = 1;
  const std::vector<std::string> expected = {
      "    1 (1)",
      title_line(""),
      "    1    1    1    1 (3)",
      "   0.00100 (4)",
      "    3    0   80    9 (5)",
      "   0.00000   0.00000 (6)",
      "   0.00000   0.00000   0.00000 (7)",
      "    1 (9)",
      " 0.000E+00 0.000E+00 0.000E+00 (11)",
      "    0 (13)",
      "   0.00000   0.00000 (14)",
      "    1 (16)",
      "   0.00000 (17)",
      "    0    0 (46)",  // NLBT 0 with damage: no (47), (48), (50), (51)
      " 0.000E+00 (49)",
  };
  EXPECT_EQ(layer_file_text(*d), crlf(expected));
}

// The lines of the lists worked out by hand: 8 reals exactly fill a line and
// the tag follows; (20) holds XW, YW and 3 pairs on its first line; a
// negative NLBT gives the empty (47) line that the analysis program reads.
TEST(Save, ListLinesAndTheNegativeCount) {
  auto d = fresh_sets();
  d->DSDEF(1) = 1;
  d->GENTAB(1, NDAMA) = 1;
  d->GENTAB(1, NLBT) = -1;
  d->GENTAB(1, NLTC) = 0;
  d->LOADTAB(1, 1, LOAD) = 2;
  d->LOADTAB(1, 1, XW) = 48;
  d->LOADTAB(1, 1, NRNPT) = 3;
  for (int k = 1; k <= 3; ++k) d->PTTAB(1, 1, k, 1) = static_cast<pave::Real>(k);
  d->GENTAB(1, NL) = 8;
  for (int i = 1; i <= 8; ++i) d->LPROPTAB(1, i, 2) = 0.25f;
  const std::string q = "   0.25000", z = "   0.00000";
  const std::vector<std::string> expected = {
      "    1 (1)",
      title_line(""),
      "    1    1    1    1 (3)",
      "   0.00100 (4)",
      "    8    0   80    9 (5)",
      z + z + z + z + z + z + z + " (6)",
      q + q + q + q + q + q + q + q + " (7)",
      "    1 (9)",
      " 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 0.000E+00 (11)",
      "    2 (13)",
      z + z + " (14)",
      "    3 (19)",
      "  48.00000" + z + "   1.00000" + z + "   2.00000" + z + "   3.00000" + z + " (20)",
      "   -1    0 (46)",
      "",  // (47)
      " 0.000E+00 (49)",
  };
  EXPECT_EQ(layer_file_text(*d), crlf(expected));
}

// The temperatures are written when the load duration, as its field shows
// it, is 0.0001 or more.
TEST(Save, TemperaturesFollowTheWrittenLoadDuration) {
  struct Case {
    pave::Real dur;
    bool temperatures;
  };
  for (const Case c : {Case{0.1f, true}, Case{0.0001f, true}, Case{0.000096f, true}, Case{0.00005f, false},
                       Case{0.0f, false}}) {
    auto d = fresh_sets();
    d->DSDEF(1) = 1;
    d->GENTAB(1, MATL) = 3;
    d->VISGENTAB(1, DUR) = c.dur;
    const std::string file = layer_file_text(*d);
    EXPECT_EQ(file.find("  70.00000 (44)\r\n") != std::string::npos, c.temperatures) << c.dur;
  }
}

TEST(Save, WhatCannotBeWrittenIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* what;
    void (*change)(LayerDataSets&);
    int code;
  };
  const Case cases[] = {
      {"MATL 256", [](LayerDataSets& d) { d.GENTAB(2, MATL) = 256; }, 5},
      {"MATL -1", [](LayerDataSets& d) { d.GENTAB(2, MATL) = -1; }, 5},
      {"MATL 40000", [](LayerDataSets& d) { d.GENTAB(2, MATL) = 40000; }, 6},
      {"MATL 0", [](LayerDataSets& d) { d.GENTAB(2, MATL) = 0.4f; }, 5},
      {"DEL 10000", [](LayerDataSets& d) { d.GENTAB(2, DEL) = 10000; }, 6},
      {"LOAD -10000", [](LayerDataSets& d) { d.LOADTAB(2, 1, LOAD) = -10000; }, 6},
      {"NL 20", [](LayerDataSets& d) { d.GENTAB(2, NL) = 20; }, 9},
      {"NR 25", [](LayerDataSets& d) { d.LOADTAB(2, 1, NRNPT) = 25; }, 9},
  };
  for (const Case& c : cases) {
    auto d = fresh_sets();
    d->DSDEF(1) = d->DSDEF(2) = 1;
    c.change(*d);
    EXPECT_EQ(error_code_of([&] { layer_file_text(*d); }), c.code) << c.what;
  }
  auto d = fresh_sets();
  d->DSDEF(1) = 1;
  d->GENTAB(1, MATL) = 255.4f;  // 255: both material groups
  const std::string file = layer_file_text(*d);
  EXPECT_NE(file.find("  255    0    1    1 (3)"), std::string::npos);
  EXPECT_NE(file.find(" (25)"), std::string::npos);
  EXPECT_NE(file.find(" (36)"), std::string::npos);
}

}  // namespace
}  // namespace layeredit_test
