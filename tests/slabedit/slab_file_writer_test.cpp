// The slab data file as Save writes it: every line worked out by hand from
// the record table, the field patterns and the line rules, for a fresh slot
// and for the edge cases of the records (splits, empty lists, negative
// counts, the foundation forms, values that fill their fields).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/io/stops.hpp"
#include "slab_file_support.hpp"
#include "editkit/run_time_error.hpp"
#include "slabedit/slab_file.hpp"

namespace pave::slabedit {
namespace {

using namespace testing;

// Title record of a slot whose title is empty: 80 blanks and then the tag, 84 characters in all.
const std::string kBlankTitle = title_line("");

// Records (6) to (8) of a slot that keeps its start-up values there.
const std::string kRec6 = "    1    1    0    0    0    0    0    0    0    1    0    0    0    0    0 (6)";
// Eight reals of 10 columns each. The sixth is in exponent form because with five decimals
// 5.000E-06 would keep at most one digit; the pattern belongs to the field, so it stays the same
// whatever the value.
const std::string kRec7 = "   0.00000   0.08680   0.00000 500.00000   0.00000 5.000E-06   0.00100   1.00000 (7)";
const std::string kRec8 = "  17.61000   0.00000  17.61000   0.00000 (8)";
// One slab layer, the start-up count, taken from THICKTAB(1, 1) to THICKTAB(1, 3): two fixed reals
// and one in exponent form. Cases that change NLAYER or THICKTAB must spell this record out
// themselves.
const std::string kRec10 = "   0.00000   0.15000 4.000E+06 (10)";

// The sets are passed by non-const reference because writing also pads or cuts the stored titles
// of the defined slots. A line without CR LF is reported by crlf_lines, so each test that uses
// this helper checks the line ends too.
std::vector<std::string> written(SlabDataSets& sets) { return crlf_lines(write_slab_file(sets)); }

// Compares the raw text rather than split lines, so it also proves that nothing follows the CR LF
// of record (1).
TEST(SlabFileWriter, NoDataSetDefinedIsRecordOneAlone) {
  auto sets = std::make_unique<SlabDataSets>();
  EXPECT_EQ(write_slab_file(*sets), "    0 (1)\r\n");
}

// The baseline for the other cases. The start-up counts are one slab, one slab layer, one period
// and one load group, so (5), (9), (10) and (22) each appear once. With no coordinates (9) is its
// tag alone, while (12) and (13) hold a zero for the one load group.
TEST(SlabFileWriter, AFreshSlotWithItsStartUpValues) {
  auto sets = std::make_unique<SlabDataSets>();
  sets->DSDEF(1) = 1;
  expect_lines(written(*sets),
               {"    1 (1)", kBlankTitle, "    0    0    1    1 (3)", "    1    0 (4)",
                "    0    0    0    0    0    0 (5)", kRec6, kRec7, kRec8, " (9)", kRec10, "    0 (12)", "    0 (13)",
                "   1.00000 (22)", "    0   0.00000 (24)"},
               "fresh slot");
  EXPECT_EQ(sets->DSTITLE(1), std::string(80, ' ')) << "the empty title becomes 80 blanks";
}

// Slot 2 is defined first on its own, then slot 1 is added, to show that record (1) counts the
// defined slots and that the slots follow in index order, not in the order they were defined.
TEST(SlabFileWriter, TitlesArePaddedOrCutAndOnlyDefinedSlotsAreWritten) {
  auto sets = std::make_unique<SlabDataSets>();
  sets->DSDEF(2) = 1;
  sets->DSTITLE(1) = "NOT WRITTEN";
  sets->DSTITLE(2) = "SHORT TITLE";
  std::vector<std::string> lines = written(*sets);
  // Stops the test here if the file is too short, since the next checks index the lines directly.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "    1 (1)");
  // SHORT TITLE has 11 characters, so 69 blanks bring it to 80.
  EXPECT_EQ(lines[1], "SHORT TITLE" + std::string(69, ' ') + " (2)");
  EXPECT_EQ(sets->DSTITLE(2).size(), 80u);
  // The title of a slot that is not defined stays as it was, without padding.
  EXPECT_EQ(sets->DSTITLE(1), "NOT WRITTEN");

  // 89 characters: the B is the 80th and the last one kept, so a cut one place too early or too
  // late would show.
  std::string long_title = std::string(79, 'A') + "BCDEFGHIJK";
  sets->DSDEF(1) = 1;
  sets->DSTITLE(1) = long_title;
  lines = written(*sets);
  EXPECT_EQ(lines[0], "    2 (1)");
  EXPECT_EQ(lines[1], std::string(79, 'A') + "B (2)");
  EXPECT_EQ(sets->DSTITLE(1), std::string(79, 'A') + "B");
  EXPECT_EQ(lines[14], "SHORT TITLE" + std::string(69, ' ') + " (2)") << "slot 2 follows slot 1";
}

// One row of the table-driven test. The set function changes a fresh slot, so a row states only
// what differs from the start-up values, but its records must list the rest of the file in full,
// unchanged records included.
struct RecordCase {
  const char* name;  // the test's name
  const char* what;
  std::function<void(SlabDataSet&)> set;
  std::vector<std::string> records;  // from record (3) on
};

// GoogleTest shows a case by its name, not by the bytes of the struct.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class RecordCases : public ::testing::TestWithParam<RecordCase> {};

// Runs once for each entry of kCases. Each run builds its own SlabDataSets, so no case sees values
// left by another.
TEST_P(RecordCases, LinesWorkedOutByHand) {
  const RecordCase& c = GetParam();
  auto sets = std::make_unique<SlabDataSets>();
  sets->DSDEF(1) = 1;
  c.set(sets->slot(1));
  std::vector<std::string> want = {"    1 (1)", kBlankTitle};
  want.insert(want.end(), c.records.begin(), c.records.end());
  expect_lines(written(*sets), want, c.what);
}

// Sets the counts NX and NY together with the values, so the two can't disagree. The tables count
// from 1, hence the + 1; an empty list gives a count of 0 and leaves its table untouched.
void coords(SlabDataSet& d, int slab, std::vector<Real> x, std::vector<Real> y) {
  d.NX(slab) = static_cast<Real>(x.size());
  d.NY(slab) = static_cast<Real>(y.size());
  for (std::size_t k = 0; k < x.size(); ++k) d.XCOTAB(slab, static_cast<int>(k) + 1) = x[k];
  for (std::size_t k = 0; k < y.size(); ++k) d.YCOTAB(slab, static_cast<int>(k) + 1) = y[k];
}

const RecordCase kCases[] = {
    {"FourSlabGridSplits", "grid line splits of four slabs, and (34) alone without joints",
     [](SlabDataSet& d) {
       // Each slab gets its own (5), and then each its own (9).
       d.NSLAB() = 4;
       coords(d, 1, {0, 60, 120}, {0, 60, 120});
       // X and Y run on as one list of 8 reals to a line: 5 + 5 = 10 values split into 8 and 2,
       // with Y starting in the middle of the first line.
       coords(d, 2, {0, 36, 72, 108, 144}, {0, 36, 72, 108, 144});
       // Exactly 8 X values and no Y: the line is full and the tag goes alone on the next one. A
       // full (22) differs and keeps its tag on the line, as NodeListSplits shows.
       coords(d, 3, {0, 10, 20, 30, 40, 50, 60, 70}, {});
       coords(d, 4, {}, {});
     },
     {"    0    0    1    1 (3)", "    4    0 (4)", "    3    3    0    0    0    0 (5)",
      "    5    5    0    0    0    0 (5)", "    8    0    0    0    0    0 (5)", "    0    0    0    0    0    0 (5)",
      kRec6, kRec7, kRec8, "   0.00000  60.00000 120.00000   0.00000  60.00000 120.00000 (9)",
      "   0.00000  36.00000  72.00000 108.00000 144.00000   0.00000  36.00000  72.00000",
      " 108.00000 144.00000 (9)",
      "   0.00000  10.00000  20.00000  30.00000  40.00000  50.00000  60.00000  70.00000", " (9)", " (9)", kRec10,
      "    0 (12)", "    0 (13)", "   1.00000 (22)", "    0   0.00000 (24)", " 2.900E+07   0.30000 (34)"}},
    {"OneSlabNoJointRecords", "one slab: no joint records whatever NJOINT holds; no (37) without damage",
     [](SlabDataSet& d) {
       // The count still appears in (4) as entered; it is the single slab that suppresses (34) to
       // (36).
       d.NJOINT() = 2;
       d.NNAJ(1) = 3;
       d.TNLRTAB(1, 1) = 5000;
     },
     {"    0    0    1    1 (3)", "    1    2 (4)", "    0    0    0    0    0    0 (5)", kRec6, kRec7, kRec8, " (9)",
      kRec10, "    0 (12)", "    0 (13)", "   1.00000 (22)", "    0   0.00000 (24)"}},
    {"NoSlab", "no slab: no (5), (9) or joint records",
     [](SlabDataSet& d) {
       d.NSLAB() = 0;
       d.NJOINT() = 1;
     },
     {"    0    0    1    1 (3)", "    0    1 (4)", kRec6, kRec7, kRec8, kRec10, "    0 (12)", "    0 (13)",
      "   1.00000 (22)", "    0   0.00000 (24)"}},
    {"NoSlabLayer", "no slab layer: (10) is its tag alone",
     [](SlabDataSet& d) {
       d.NLAYER() = 0;
       // The pairs of (11) depend on NAT(1) and not on there being a layer. A pair is an integer
       // in 5 columns and a real in 10.
       d.NAT(1) = 1;
       d.ADT1TAB(1, 1) = 7;
       d.ADT1TAB(1, 2) = 9.5f;
     },
     {"    0    0    1    1 (3)", "    1    0 (4)", "    0    0    0    0    0    0 (5)",
      "    0    1    0    0    0    0    0    0    0    1    1    0    0    0    0 (6)", kRec7, kRec8, " (9)",
      " (10)", "    7   9.50000 (11)", "    0 (12)", "    0 (13)", "   1.00000 (22)", "    0   0.00000 (24)"}},
    {"TwoLayersAndOneLayerThicknesses", "two layers: 5 pairs fill a line; one layer: NAT(2) written but no layer-2 pairs",
     [](SlabDataSet& d) {
       d.NAT(1) = 5;
       // With NLAYER still 1 the count 2 goes into (6), yet the value put in ADT2TAB below must
       // not turn up in the file.
       d.NAT(2) = 2;
       for (int k = 1; k <= 5; ++k) d.ADT1TAB(k, 1) = d.ADT1TAB(k, 2) = static_cast<Real>(k);
       d.ADT2TAB(1, 1) = 4;
     },
     {"    0    0    1    1 (3)", "    1    0 (4)", "    0    0    0    0    0    0 (5)",
      "    1    1    0    0    0    0    0    0    0    1    5    2    0    0    0 (6)", kRec7, kRec8, " (9)",
      kRec10, "    1   1.00000    2   2.00000    3   3.00000    4   4.00000    5   5.00000 (11)", "    0 (12)",
      "    0 (13)", "   1.00000 (22)", "    0   0.00000 (24)"}},
    {"NodeListSplits", "node lists: 16 integers fill a line, 6 pairs split 5 and 1, 8 reals fill a line, negative counts write nothing",
     [](SlabDataSet& d) {
       d.NOTCON() = 16;
       for (int k = 1; k <= 16; ++k) d.NODNCTAB(k) = static_cast<Real>(k);
       // A pair takes 15 columns, so five fill 75 and the sixth moves to a second line, which
       // carries the tag.
       d.NGAP() = 6;
       for (int k = 1; k <= 6; ++k) {
         d.GAPTAB(k, 1) = static_cast<Real>(10 * k);
         d.GAPTAB(k, 2) = 0.02f;
       }
       d.NPY() = 8;
       // From here on, negative counts: each is written as it stands in its count field, but its
       // list record is left out completely, without even a tag.
       d.NPRINT() = -2;
       d.NSX() = -1;
       d.NAT(1) = -1;
       d.FNDTAB(2) = -3;  // NAS
       d.NCNFTAB(1) = -1;
     },
     {"    0    0    8    1 (3)", "    1    0 (4)", "    0    0    0    0    0    0 (5)",
      "    1    1   16    6   -2    0    0    0    0    1   -1    0   -1    0    0 (6)", kRec7, kRec8, " (9)", kRec10,
      "    0 (12)", "   -1 (13)",
      "    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16 (17)",
      "   10   0.02000   20   0.02000   30   0.02000   40   0.02000   50   0.02000", "   60   0.02000 (21)",
      "   1.00000   1.00000   1.00000   1.00000   1.00000   1.00000   1.00000   1.00000 (22)",
      "   -3   0.00000 (24)"}},
    {"DamageThreePeriodsTwoLoadGroups", "damage over three periods and two load groups, with areas and forces",
     [](SlabDataSet& d) {
       d.NDAMA() = 1;
       d.NPY() = 3;
       d.NLG() = 2;
       // Area in group 2 and force in group 1: the expected (16) comes before (15), which shows
       // that loads are written group by group and not all areas first.
       d.NUDLTAB(2) = 1;
       d.NCNFTAB(1) = 1;
       Real area[6] = {1, 67, 77, 67, 77, 90};
       for (int c = 1; c <= 6; ++c) d.AREATAB(2, 1, c) = area[c - 1];
       d.FORCETAB(1, 1, 1) = 13;
       // -9.000E+03 takes all 10 columns, so it touches the 13 before it.
       d.FORCETAB(1, 1, 2) = -9000;
       // The value encodes its place: 2001 is period 2, group 1. A swap of the two subscripts
       // would therefore show in (37), which has one line per period.
       for (int p = 1; p <= 3; ++p)
         for (int j = 1; j <= 2; ++j) d.TNLRTAB(p, j) = static_cast<Real>(1000 * p + j);
     },
     {"    0    1    3    2 (3)", "    1    0 (4)", "    0    0    0    0    0    0 (5)", kRec6, kRec7, kRec8, " (9)",
      kRec10, "    0    1 (12)", "    1    0 (13)", "   13-9.000E+03 (16)",
      "    1  67.00000  77.00000  67.00000  77.00000  90.00000 (15)", "   1.00000   1.00000   1.00000 (22)",
      "    0   0.00000 (24)", " 1.001E+03 1.002E+03 (37)", " 2.001E+03 2.002E+03 (37)",
      " 3.001E+03 3.002E+03 (37)"}},
    {"NoLoadGroupNoPeriod", "no load group and no period: no (12), (13), (22) or (37)",
     [](SlabDataSet& d) {
       // Damage is switched on, yet (37) stays out because it is written once per period and there
       // is none.
       d.NDAMA() = 2;
       d.NLG() = 0;
       d.NPY() = 0;
     },
     {"    0    2    0    0 (3)", "    1    0 (4)", "    0    0    0    0    0    0 (5)", kRec6, kRec7, kRec8, " (9)",
      kRec10, "    0   0.00000 (24)"}},
    {"LayeredOneLayer", "layered foundation of one layer: (31) its tag alone",
     [](SlabDataSet& d) {
       d.NFOUND() = 2;
       // Record (30) puts FNDTAB(2), the number of layers, before FNDTAB(1), so 1 and 30 come out
       // in the reverse of their table order.
       d.FNDTAB(1) = 30;
       d.FNDTAB(2) = 1;
       d.FNDLTAB(1, 1) = 99;  // the last layer's TH is not written
       d.FNDLTAB(1, 2) = 1.5E4f;
       d.FNDLTAB(1, 3) = 0.4f;
     },
     {"    2    0    1    1 (3)", "    1    0 (4)", "    0    0    0    0    0    0 (5)", kRec6, kRec7, kRec8, " (9)",
      kRec10, "    0 (12)", "    0 (13)", "   1.00000 (22)", "    1   30 (30)", " (31)", " 1.500E+04 (32)",
      "   0.40000 (33)"}},
    {"LayeredNoLayer", "layered foundation of no layer: no (32), (33)",
     [](SlabDataSet& d) {
       // FNDTAB(2) keeps its start-up 0. Even so (31) is written as a bare tag, unlike (32) and
       // (33).
       d.NFOUND() = 2;
       d.FNDTAB(1) = 30;
     },
     {"    2    0    1    1 (3)", "    1    0 (4)", "    0    0    0    0    0    0 (5)", kRec6, kRec7, kRec8, " (9)",
      kRec10, "    0 (12)", "    0 (13)", "   1.00000 (22)", "    0   30 (30)", " (31)"}},
    {"LayeredThreeLayers", "layered foundation of three layers",
     [](SlabDataSet& d) {
       d.NFOUND() = 2;
       d.FNDTAB(1) = 20;
       d.FNDTAB(2) = 3;
       // Rows are layers here, but the file goes by columns: (31) takes the first column without
       // its last row, (32) the second and (33) the third.
       Real layer[3][3] = {{6, 3E4, 0.35f}, {12, 1.5E4, 0.4f}, {0, 7.5E3, 0.45f}};
       for (int k = 1; k <= 3; ++k)
         for (int c = 1; c <= 3; ++c) d.FNDLTAB(k, c) = layer[k - 1][c - 1];
     },
     {"    2    0    1    1 (3)", "    1    0 (4)", "    0    0    0    0    0    0 (5)", kRec6, kRec7, kRec8, " (9)",
      kRec10, "    0 (12)", "    0 (13)", "   1.00000 (22)", "    3   20 (30)", "   6.00000  12.00000 (31)",
      " 3.000E+04 1.500E+04 7.500E+03 (32)", "   0.35000   0.40000   0.45000 (33)"}},
    {"SolidFoundation", "solid foundation",
     [](SlabDataSet& d) {
       d.NFOUND() = 1;
       // The solid form reads the same two cells as the layered one, but writes them as reals and
       // in table order.
       d.FNDTAB(1) = 1.5E4f;
       d.FNDTAB(2) = 0.4f;
     },
     {"    1    0    1    1 (3)", "    1    0 (4)", "    0    0    0    0    0    0 (5)", kRec6, kRec7, kRec8, " (9)",
      kRec10, "    0 (12)", "    0 (13)", "   1.00000 (22)", " 1.500E+04   0.40000 (28)"}},
    {"UnknownFoundationCodeIsLiquid", "a foundation code that is none: the liquid form, 6 moduli split 5 and 1",
     [](SlabDataSet& d) {
       d.NFOUND() = 3;
       d.FNDTAB(1) = 100;
       d.FNDTAB(2) = 6;
       for (int k = 1; k <= 6; ++k) {
         d.FNDLTAB(k, 1) = static_cast<Real>(k);
         d.FNDLTAB(k, 2) = 150.5f;
       }
     },
     {"    3    0    1    1 (3)", "    1    0 (4)", "    0    0    0    0    0    0 (5)", kRec6, kRec7, kRec8, " (9)",
      kRec10, "    0 (12)", "    0 (13)", "   1.00000 (22)", "    6 100.00000 (24)",
      "    1 150.50000    2 150.50000    3 150.50000    4 150.50000    5 150.50000", "    6 150.50000 (25)"}},
    {"NegativeFoundationCodeIsLiquid", "a negative foundation code: the liquid form",
     [](SlabDataSet& d) { d.NFOUND() = -1; },
     {"   -1    0    1    1 (3)", "    1    0 (4)", "    0    0    0    0    0    0 (5)", kRec6, kRec7, kRec8, " (9)",
      kRec10, "    0 (12)", "    0 (13)", "   1.00000 (22)", "    0   0.00000 (24)"}},
    {"TwoSlabsJointOfNineNodes", "two slabs, a joint of 9 nodes: BARNO split 8 and 1",
     [](SlabDataSet& d) {
       d.NSLAB() = 2;
       d.NJOINT() = 1;
       // Record (35) has three fields in exponent form, four fixed ones and the node count as an
       // integer; the 9 also sets how many values (36) holds.
       Real joint[8] = {0, 0, 1.5E6f, 1.25f, 12, 0.25f, 0, 9};
       for (int c = 1; c <= 8; ++c) d.JNTTAB(1, c) = joint[c - 1];
       // The other eight entries keep their start-up 1, so the 2 marks the ninth value, alone on
       // the second line.
       d.BARNOTAB(1, 9) = 2;
     },
     {"    0    0    1    1 (3)", "    2    1 (4)", "    0    0    0    0    0    0 (5)",
      "    0    0    0    0    0    0 (5)", kRec6, kRec7, kRec8, " (9)", " (9)", kRec10, "    0 (12)", "    0 (13)",
      "   1.00000 (22)", "    0   0.00000 (24)", " 2.900E+07   0.30000 (34)",
      " 0.000E+00 0.000E+00 1.500E+06   1.25000  12.00000   0.25000   0.00000    9 (35)",
      "   1.00000   1.00000   1.00000   1.00000   1.00000   1.00000   1.00000   1.00000", "   2.00000 (36)"}},
    {"FullFieldsTouch", "values that fill their fields touch the field before them",
     [](SlabDataSet& d) {
       // The value 9999.99 comes out as 9999.99023 because the nearest single-precision number is
       // 9999.990234375.
       coords(d, 1, {-100.5f, 1000}, {9999.99f, -999.5f});
       d.SLABTAB(1, 3) = 12345;
       d.SLABTAB(1, 4) = -1234;
       d.THICKTAB(1, 3) = -4E6f;
     },
     {"    0    0    1    1 (3)", "    1    0 (4)", "    2    212345-1234    0    0 (5)", kRec6, kRec7, kRec8,
      "-100.500001000.000009999.99023-999.50000 (9)", "   0.00000   0.15000-4.000E+06 (10)", "    0 (12)",
      "    0 (13)", "   1.00000 (22)", "    0   0.00000 (24)"}},
    {"FractionalCountsWrittenWhole", "a fractional count is written whole, with as many values as written",
     [](SlabDataSet& d) {
       // 2.5 is written as 3, so a half rounds up and not to the even number, and 1.4 is written
       // as 1. The lists follow the rounded counts: three nodes in (17), one in (18).
       d.NOTCON() = 2.5f;
       d.NPRINT() = 1.4f;
       // Both tables get three values, so a list that ran past its count would show up.
       for (int k = 1; k <= 3; ++k) d.NODNCTAB(k) = d.NPTAB(k) = static_cast<Real>(k);
     },
     {"    0    0    1    1 (3)", "    1    0 (4)", "    0    0    0    0    0    0 (5)",
      "    1    1    3    0    1    0    0    0    0    1    0    0    0    0    0 (6)", kRec7, kRec8, " (9)", kRec10,
      "    0 (12)", "    0 (13)", "    1    2    3 (17)", "    1 (18)", "   1.00000 (22)", "    0   0.00000 (24)"}},
};

// The case name becomes the last part of the test name, so names must be unique and made of
// characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Records, RecordCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

// Two kinds of failure: a value too wide for its field, such as 10000.00000 with 11 characters for
// 10 columns, gives kOverflow; a count larger than its table gives kSubscriptOutOfRange.
TEST(SlabFileWriter, ValuesAndCountsBeyondTheFieldsAndTables) {
  struct Case {
    const char* what;
    std::function<void(SlabDataSet&)> set;
    int code;
  };
  const std::vector<Case> cases = {
      {"a coordinate of 10000", [](SlabDataSet& d) { coords(d, 1, {10000}, {}); }, editkit::kOverflow},
      {"an integer of 100000", [](SlabDataSet& d) { d.GENTAB(9) = 100000; }, editkit::kOverflow},
      {"a fixed value of -1000", [](SlabDataSet& d) { d.CURLTAB(7) = -1000; }, editkit::kOverflow},
      {"10 slabs", [](SlabDataSet& d) { d.NSLAB() = 10; }, editkit::kSubscriptOutOfRange},
      {"3 slab layers", [](SlabDataSet& d) { d.NLAYER() = 3; }, editkit::kSubscriptOutOfRange},
      {"16 coordinates", [](SlabDataSet& d) { d.NX(1) = 16; }, editkit::kSubscriptOutOfRange},
      {"25 periods", [](SlabDataSet& d) { d.NPY() = 25; }, editkit::kSubscriptOutOfRange},
      {"36 loaded areas", [](SlabDataSet& d) { d.NUDLTAB(1) = 36; }, editkit::kSubscriptOutOfRange},
  };
  for (const Case& c : cases) {
    // Fresh sets for each row, so an error can come only from the one value that row changes.
    auto sets = std::make_unique<SlabDataSets>();
    sets->DSDEF(1) = 1;
    c.set(sets->slot(1));
    try {
      // The returned text is ignored; only the exception matters. If none comes, the next line
      // records a failure and the loop goes on with the next row.
      write_slab_file(*sets);
      ADD_FAILURE() << c.what << ": written";
    } catch (...) {
      // The code is taken from the exception being handled, so this call has to stay inside the
      // handler.
      EXPECT_EQ(editkit::error_code(std::current_exception()), c.code) << c.what;
    }
  }
}

}  // namespace
}  // namespace pave::slabedit
