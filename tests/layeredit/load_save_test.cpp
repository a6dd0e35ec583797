// Layer data files written by hand, line by line, to the record layout:
// loaded into the editor's tables and saved back byte for byte.
#include <gtest/gtest.h>

#include <algorithm>

#include "layer_file_fixture.hpp"
#include "layeredit/layer_file.hpp"

namespace layeredit_test {
namespace {

using namespace pave::layeredit;

// MATL 4 with damage analysis (NDAMA 2): every record group; two periods, a
// radial group of 9 points and a tandem group of 4 points; interfaces given;
// a negative modulus that touches the one before it.
const std::vector<std::string> kAllGroups = {
    title_line("FULL DATA SET: ALL GROUPS"),
    "    4    2    2    2 (3)",
    "   0.00100 (4)",
    "    3    2   80    9 (5)",
    "   4.00000   8.00000 (6)",
    "   0.35000   0.40000   0.45000 (7)",
    "   0.00000  12.00000 (8)",
    "    0 (9)",
    "    1    0 (10)",
    " 5.000E+05 2.000E+04 7.500E+03 (11)",
    " 2.500E+05-1.000E+04 7.500E+03 (11)",
    "    0 (13)",
    "   6.00000  80.00000 (14)",
    "    9 (16)",
    "   0.00000   1.00000   2.00000   3.00000   4.00000   5.00000   6.00000   7.00000",
    "   8.00000 (17)",
    "    2 (13)",
    "   4.50000 100.00000 (14)",
    "    4 (19)",
    "  48.00000  13.50000   0.00000   0.00000   0.00000   6.75000  24.00000   0.00000",
    "  24.00000   6.75000 (20)",
    "    2   10 (25)",
    "    2    0    3    1 (26)",
    "   6.00000  18.00000 (27)",
    "   0.00000  12.00000   3.37500   0.50000   0.01000 (28)",
    "   0.50000   0.60000 (29)",
    "   0.08400   0.07500   0.06900 (30)",
    " 5.000E-01 6.000E-01 (31)",
    " 6.200E+00 1.110E+03 1.780E+02 8.000E-01 (31)",
    " 1.000E+04 3.000E+03 (33)",
    " 5.000E+03 5.000E+04 7.000E+03 (33)",
    " 1.200E+04 3.500E+03 (33)",
    " 6.000E+03 6.000E+04 8.000E+03 (33)",
    "   0.10000 (36)",
    "    1    1 (37)",
    "   11 (38)",
    "   0.00100   0.00300   0.01000   0.03000   0.10000   0.30000   1.00000   3.00000",
    "  10.00000  30.00000 100.00000 (39)",
    "   0.11300  70.00000 (41)",
    " 1.000E-06 1.500E-06 2.200E-06 3.500E-06 5.800E-06 9.600E-06 1.600E-05 2.700E-05",
    " 4.400E-05 7.000E-05 1.000E-04 (42)",
    "  70.00000 (44)",
    "  40.00000 (44)",
    "    1    1 (46)",
    "    1 (47)",
    "    3 (48)",
    " 1.000E+05 2.000E+05 (49)",
    " 1.500E+05 2.500E+05 (49)",
    "   0.07960   3.29100   0.85400 (50)",
    " 1.365E-09   4.47700 (51)",
};

// MATL 1 without damage, an empty title, one layer: empty lines for (6),
// (8) and (10); a dual-wheel group without points ends on XW and YW.
const std::vector<std::string> kEmptyLists = {
    title_line(""),
    "    1    0    1    1 (3)",
    "   0.00100 (4)",
    "    1    0   80    9 (5)",
    "",
    "   0.35000 (7)",
    "",
    "    0 (9)",
    "",
    " 1.000E+04 (11)",
    "    1 (13)",
    "   6.00000  80.00000 (14)",
    "    0 (19)",
    "  12.00000   0.00000",
};

// MATL 3 under a stationary load (no (44)), damage without (8) and with no
// bottom-tension rows (no (47), no (50)); 15 viscoelastic layers fill the
// line of (37).
std::vector<std::string> stationary_viscoelastic() {
  std::vector<std::string> l = {
      title_line("VISCOELASTIC, STATIONARY LOAD, DAMAGE"),
      "    3    1    1    1 (3)",
      "   0.00100 (4)",
      "    2    0   80    9 (5)",
      "   5.00000 (6)",
      "   0.35000   0.45000 (7)",
      "    1 (9)",
      " 3.000E+05 1.000E+04 (11)",
      "    0 (13)",
      "   6.00000  80.00000 (14)",
      "    0 (16)",
      "",
      "   0.00000 (36)",
      "   15    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15 (37)",
      "    1 (38)",
      "   1.00000 (39)",
  };
  for (int v = 1; v <= 15; ++v) {
    l.push_back("   0.11300  70.00000 (41)");
    l.push_back(" 1.000E-05 (42)");
  }
  for (const char* s : {"    0    1 (46)", "    2 (48)", " 1.000E+06 (49)", " 1.365E-09   4.47700 (51)"}) l.push_back(s);
  return l;
}

// MATL 2 with 9 nonlinear layers (the pairs of (26) over two lines) and one
// layer of NCLAY 2, whose (31) and (33) lines hold only their tags.
std::vector<std::string> nine_nonlinear_layers() {
  std::vector<std::string> l = {
      title_line("NONLINEAR, NINE LAYERS"),
      "    2    0    1    1 (3)",
      "   0.00100 (4)",
      "    1    1   80    9 (5)",
      "",
      "   0.35000 (7)",
      "   0.00000 (8)",
      "    1 (9)",
      " 1.000E+04 (11)",
      "    0 (13)",
      "   6.00000  80.00000 (14)",
      "    1 (16)",
      "   0.00000 (17)",
      "    9   10 (25)",
      "    1    0    2    1    3    2    4    0    5    0    6    0    7    0    8    0",
      "    9    0 (26)",
      "   1.00000   2.00000   3.00000   4.00000   5.00000   6.00000   7.00000   8.00000",
      "   9.00000 (27)",
      "   0.00000   0.00000   0.00000   0.00000   0.01000 (28)",
      "   0.50000 (29)",
      "   0.08400 (30)",
  };
  const std::string granular = " 5.000E-01 6.000E-01 (31)", clay = " 6.200E+00 1.110E+03 1.780E+02 8.000E-01 (31)";
  for (int j = 1; j <= 9; ++j) l.push_back(j == 2 ? clay : j == 3 ? " (31)" : granular);
  for (int j = 1; j <= 9; ++j)
    l.push_back(j == 2 ? " 5.000E+03 5.000E+04 7.000E+03 (33)" : j == 3 ? " (33)" : " 1.000E+04 3.000E+03 (33)");
  return l;
}

std::string four_data_sets() {
  std::vector<std::string> lines = {"    4 (1)"};
  for (const auto& set : {kAllGroups, kEmptyLists, stationary_viscoelastic(), nine_nonlinear_layers()})
    lines.insert(lines.end(), set.begin(), set.end());
  return crlf(lines);
}

TEST(LoadSave, HandWrittenDataSetsComeBackByteForByte) {
  const std::string file = four_data_sets();
  auto d = fresh_sets();
  read_layer_file(*d, "t.dat", file);
  EXPECT_EQ(layer_file_text(*d), file);
}

TEST(LoadSave, EveryValueLandsInItsTable) {
  auto d = fresh_sets();
  read_layer_file(*d, "t.dat", four_data_sets());
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(d->DSDEF(s), 1) << s;
  EXPECT_EQ(d->DSDEF(5), 0);
  EXPECT_EQ(d->DSTITLE(2), std::string(80, ' '));
  // Slot 1: a value of each group.
  EXPECT_EQ(d->GENTAB(1, MATL), 4);
  EXPECT_EQ(d->INTTAB(1, 2), 0);
  EXPECT_EQ(d->ETAB(1, 2, 2), -1.0E4f);
  EXPECT_EQ(d->RCTAB(1, 1, 9), 8.0f);
  EXPECT_EQ(d->LOADTAB(1, 2, XW), 48.0f);
  EXPECT_EQ(d->LOADTAB(1, 2, YW), 13.5f);
  EXPECT_EQ(d->PTTAB(1, 2, 4, 1), 24.0f);
  EXPECT_EQ(d->PTTAB(1, 2, 4, 2), 6.75f);
  EXPECT_EQ(d->NLLAYTAB(1, 2, 2), 1);
  EXPECT_EQ(d->NLGENTAB(1, YPTNOL), 3.375f);
  EXPECT_EQ(d->KCLAYTAB(1, 2, 2), 1110);
  EXPECT_EQ(d->NLSEASTAB(1, 2, 2, 3), 8000);
  EXPECT_EQ(d->LPROPTAB(1, 3, 3), 0.069f);
  EXPECT_EQ(d->CREEPTAB(1, 1, 11), 1.0E-4f);
  EXPECT_EQ(d->TEMPTAB(1, 2, 1), 40);
  EXPECT_EQ(d->TOPTAB(1, 1, 1), 3);
  EXPECT_EQ(d->TNLRTAB(1, 2, 1), 1.5E5f);
  // Slot 3: the 15 viscoelastic layers, no bottom-tension row.
  EXPECT_EQ(d->VISLAYTAB(3, 15, 1), 15);
  EXPECT_EQ(d->GENTAB(3, NLBT), 0);
  EXPECT_EQ(d->TOPTAB(3, 1, 1), 2);
  // Slot 4: the nine layers; the NCLAY 2 row keeps its constants.
  EXPECT_EQ(d->NLLAYTAB(4, 9, 3), 9);
  EXPECT_EQ(d->NLLAYTAB(4, 3, 2), 2);
  EXPECT_EQ(d->KGRANTAB(4, 3, 1), 0.5f);
}

// MATL 5 and MATL 0 select both material groups; with NVL 0 record (37)
// is a line holding NVL alone, without a tag.
TEST(LoadSave, BothMaterialGroupsAndAnEmptyListOfViscoelasticLayers) {
  std::vector<std::string> set = kAllGroups;
  set[1] = "    5    2    2    2 (3)";
  auto at = std::find(set.begin(), set.end(), "    1    1 (37)");
  ASSERT_NE(at, set.end());
  *at = "    0";
  set.erase(at + 4, at + 7);   // no (41) and (42) lines after (38) and (39)
  *(at + 4) = "";              // (44) of period 1: no temperatures
  *(at + 5) = "";              // (44) of period 2
  const std::string file = crlf({"    1 (1)"}) + crlf(set);
  auto d = fresh_sets();
  read_layer_file(*d, "t.dat", file);
  EXPECT_EQ(layer_file_text(*d), file);
  EXPECT_EQ(d->VISGENTAB(1, NVL), 0);
  EXPECT_EQ(d->TNLRTAB(1, 2, 2), 2.5E5f);

  set[1] = "    0    2    2    2 (3)";
  auto e = fresh_sets();
  read_layer_file(*e, "t.dat", crlf({"    1 (1)"}) + crlf(set));
  EXPECT_EQ(e->NLGENTAB(1, NOLAY), 2);
  EXPECT_EQ(e->TNLRTAB(1, 2, 2), 2.5E5f);
}

TEST(LoadSave, LoadChangesOnlyWhatTheFileHolds) {
  auto d = fresh_sets();
  d->NLGENTAB(1, ITENOL) = 77;       // the nonlinear, viscoelastic and damage
  d->VISGENTAB(1, DUR) = 3;          // tables of a MATL 1 data set without
  d->TNLRTAB(1, 1, 1) = 5;           // damage analysis
  d->LPROPTAB(1, 2, 2) = 0.25f;      // a row beyond the count
  d->DSDEF(2) = 1;                   // a slot after NPROB
  d->GENTAB(2, NL) = 4;
  read_layer_file(*d, "t.dat", crlf({"    1 (1)"}) + crlf(kEmptyLists));
  EXPECT_EQ(d->NLGENTAB(1, ITENOL), 77);
  EXPECT_EQ(d->VISGENTAB(1, DUR), 3);
  EXPECT_EQ(d->TNLRTAB(1, 1, 1), 5);
  EXPECT_EQ(d->LPROPTAB(1, 2, 2), 0.25f);
  EXPECT_EQ(d->DSDEF(2), 1);
  EXPECT_EQ(d->GENTAB(2, NL), 4);
  EXPECT_EQ(d->LOADTAB(1, 1, XW), 12);
}

TEST(LoadSave, ShippedLayerExamplesComeBackByteForByte) {
  for (const char* name : {"half1.dat", "dual3.dat", "tandem.dat"}) {
    const std::string file = example(name);
    ASSERT_FALSE(file.empty()) << name;
    auto d = fresh_sets();
    read_layer_file(*d, "t.dat", file);
    EXPECT_EQ(layer_file_text(*d), file) << name;
  }
}

// A file that ends early: "Input past end of file"; the slot being read is
// defined and holds what was read.
TEST(LoadSave, AFileThatEndsEarlyKeepsWhatWasRead) {
  std::vector<std::string> cut(kAllGroups.begin(), kAllGroups.begin() + 12);  // up to the first (13)
  auto d = fresh_sets();
  EXPECT_EQ(error_code_of([&] { read_layer_file(*d, "t.dat", crlf({"    2 (1)"}) + crlf(kEmptyLists) + crlf(cut)); }),
            62);
  EXPECT_EQ(d->DSDEF(1), 1);
  EXPECT_EQ(d->DSDEF(2), 1);
  EXPECT_EQ(d->GENTAB(2, MATL), 4);
  EXPECT_EQ(d->ETAB(2, 2, 1), 2.5E5f);
  EXPECT_EQ(d->LOADTAB(2, 1, LOAD), 0);
}

// More data sets than slots, or a count beyond its table: the tables are not
// written past; the error box says "Subscript out of range".
TEST(LoadSave, BeyondTheTablesIsSubscriptOutOfRange) {
  std::vector<std::string> eleven = {"   11 (1)"};
  for (int s = 1; s <= 11; ++s) eleven.insert(eleven.end(), kEmptyLists.begin(), kEmptyLists.end());
  auto d = fresh_sets();
  EXPECT_EQ(error_code_of([&] { read_layer_file(*d, "t.dat", crlf(eleven)); }), 9);
  for (int s = 1; s <= 10; ++s) EXPECT_EQ(d->DSDEF(s), 1) << s;

  // NL 20: 19 thicknesses fit, the 20th Poisson's ratio does not.
  std::string values;
  for (int k = 1; k <= 8; ++k) values += "   1.00000";
  std::vector<std::string> wide(kEmptyLists.begin(), kEmptyLists.begin() + 3);
  wide.push_back("   20    0   80    9 (5)");
  wide.push_back(values);  // 19 thicknesses
  wide.push_back(values);
  wide.push_back(values.substr(0, 30) + " (6)");
  for (int k = 0; k < 3; ++k) wide.push_back(values);  // 24 values for 20 Poisson's ratios
  auto e = fresh_sets();
  EXPECT_EQ(error_code_of([&] { read_layer_file(*e, "t.dat", crlf({"    1 (1)"}) + crlf(wide)); }), 9);
  EXPECT_EQ(e->LPROPTAB(1, 19, 2), 1.0f);
}

TEST(LoadSave, AMaterialTypeOutsideZeroTo255StopsTheLoad) {
  std::vector<std::string> set = kEmptyLists;
  set[1] = "  256    0    1    1 (3)";
  auto d = fresh_sets();
  EXPECT_EQ(error_code_of([&] { read_layer_file(*d, "t.dat", crlf({"    1 (1)"}) + crlf(set)); }), 5);
  set[1] = "99999    0    1    1 (3)";
  EXPECT_EQ(error_code_of([&] { read_layer_file(*d, "t.dat", crlf({"    1 (1)"}) + crlf(set)); }), 6);
}

// An item that is not a number, or values that do not match the records
// (a tag missing where the record ends): code 13, which the layer editor's
// table of error texts leaves empty.
TEST(LoadSave, ItemsThatDoNotMatchTheRecordsAreCode13) {
  std::vector<std::string> set = kEmptyLists;
  set[2] = "   0.0O100 (4)";
  auto d = fresh_sets();
  EXPECT_EQ(error_code_of([&] { read_layer_file(*d, "t.dat", crlf({"    1 (1)"}) + crlf(set)); }), 13);
  set = kEmptyLists;
  set[3] = "    1    0   80    9    4 (5)";
  EXPECT_EQ(error_code_of([&] { read_layer_file(*d, "t.dat", crlf({"    1 (1)"}) + crlf(set)); }), 13);
}

}  // namespace
}  // namespace layeredit_test
