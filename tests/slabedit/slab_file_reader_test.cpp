// Load and Save together: files written by hand to the record layout are
// loaded and saved back byte for byte, with the values landing in their
// table cells; the shipped examples go round the same way; the failures of
// a Load keep what was read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "slab_file_support.hpp"
#include "editkit/run_time_error.hpp"
#include "slabedit/slab_file.hpp"

namespace pave::slabedit {
namespace {

using namespace testing;

const std::string kSource = PAVE_SOURCE_DIR;

// Two data sets that use every record: slabs of 3 x 3 and 5 x 5 grid lines
// (coordinates of 4 digits that touch the field before them), two slab
// layers with additional thicknesses (6 pairs: a line split), two load
// groups (an area, a negative force), every node list (17 nodes: a split),
// a gap, two periods, a liquid foundation with an additional modulus, a
// doweled joint of 9 nodes (a split) and load repetitions; then a layered
// foundation of one layer.
const std::vector<std::string> kAllRecords = {
    "    2 (1)",
    title_line("ALL RECORDS: TWO SLABS, A DOWELED JOINT, TWO LOAD GROUPS, TWO PERIODS"),
    "    0    1    2    2 (3)",
    "    2    1 (4)",
    "    3    3    0    1    0    0 (5)",
    "    5    5    1    0    0    0 (5)",
    "    2    5   17    1    2    0    1    1    1    3    6    1    1    1    1 (6)",
    " -10.50000   0.08680   0.08300 650.00000 200.00000 5.500E-06   0.00100   1.00000 (7)",
    "  17.61000   0.00000  17.61000   0.00000 (8)",
    "   0.00000  72.00000 144.00000   0.00000  72.00000 144.00000 (9)",
    " 144.00000 324.00000 504.000001008.000001152.00000   0.00000  36.00000  72.00000",
    " 108.00000 144.00000 (9)",
    "   8.00000   0.15000 4.000E+06   4.00000   0.20000 1.000E+06 (10)",
    "    1  10.00000    2  10.00000    3  10.00000    4  10.00000    5  10.00000",
    "    6   9.50000 (11)",
    "    2   4.50000 (11)",
    "    1    0 (12)",
    "    0    2 (13)",
    "    1  67.00000  77.00000  67.00000  77.00000  90.00000 (15)",
    "   13-9.000E+03   25 4.500E+03 (16)",
    "    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16",
    "   17 (17)",
    "   13   25 (18)",
    "    3 (19)",
    "   11 (20)",
    "    1   0.02000 (21)",
    "   1.20000   0.80000 (22)",
    "    1 100.00000 (24)",
    "    5 150.50000 (25)",
    " 2.900E+07   0.30000 (34)",
    " 0.000E+00 0.000E+00 1.500E+06   1.25000  12.00000   0.25000   0.00000    9 (35)",
    "   1.00000   2.00000   2.00000   2.00000   2.00000   2.00000   2.00000   2.00000",
    "   1.00000 (36)",
    " 1.500E+05 2.000E+03 (37)",
    " 2.500E+05 1.000E+03 (37)",
    title_line("THE SECOND DATA SET: ONE SLAB ON A LAYERED FOUNDATION OF ONE LAYER"),
    "    2    0    1    1 (3)",
    "    1    0 (4)",
    "    4    4    0    0    0    0 (5)",
    "    1    1    0    0    0    0    0    0    0    1    0    0    0    0    0 (6)",
    "   0.00000   0.08680   0.00000 650.00000   0.00000 5.500E-06   0.00100   1.00000 (7)",
    "   0.00000   0.00000   0.00000   0.00000 (8)",
    "   0.00000  40.00000  80.00000 120.00000   0.00000  40.00000  80.00000 120.00000 (9)",
    "  10.00000   0.15000 4.000E+06 (10)",
    "    0 (12)",
    "    1 (13)",
    "    1 9.000E+03 (16)",
    "   1.00000 (22)",
    "    1   30 (30)",
    " (31)",
    " 1.500E+04 (32)",
    "   0.40000 (33)",
};

// Loads the records, looks at chosen cells and saves again. The cells are needed besides the round
// trip, because a reader and a writer that agreed on a wrong cell would still give back the same
// text.
TEST(SlabFileLoad, EveryRecordLoadedIntoItsCellAndSavedBackByteForByte) {
  auto sets = std::make_unique<SlabDataSets>();
  const std::string text = crlf_text(kAllRecords);
  read_slab_file("all.dat", text, *sets);
  EXPECT_EQ(sets->DSDEF(1), 1);
  EXPECT_EQ(sets->DSDEF(2), 1);
  SlabDataSet& a = sets->slot(1);
  EXPECT_EQ(sets->DSTITLE(1), kAllRecords[1].substr(0, 80));
  EXPECT_EQ(a.NPY(), 2);
  // Record (5) of slab 1 reads 3, 3, 0, 1, 0, 0. The two grid counts come first, so JONO(2) is the
  // fourth item and goes to column 4 of the slab's row.
  EXPECT_EQ(a.SLABTAB(1, 4), 1);        // JONO(2) of slab 1
  EXPECT_EQ(a.CURLTAB(6), 3);           // NCYCLE
  EXPECT_EQ(a.NAT(1), 6);
  EXPECT_EQ(a.CURLTAB(7), -10.5f);      // TEMP
  EXPECT_EQ(a.FATTAB(2, 2), 200);       // PMR(2)
  // The f matters: the table holds single precision, and 5.5E-6 as a double is a slightly
  // different number that would not compare equal.
  EXPECT_EQ(a.CURLTAB(8), 5.5E-6f);     // CT
  // In the file 504.00000 and 1008.00000 stand together without a blank, so the fields have to be
  // split by their width of ten columns.
  EXPECT_EQ(a.XCOTAB(2, 4), 1008);
  EXPECT_EQ(a.XCOTAB(2, 5), 1152);
  // Slab 2 has five X and five Y coordinates. Eight of them fill the first line, so this last Y,
  // 144, comes from the second line of the record.
  EXPECT_EQ(a.YCOTAB(2, 5), 144);
  EXPECT_EQ(a.THICKTAB(2, 3), 1E6f);
  // Five pairs of node and thickness fit on a line; the sixth, 6 and 9.5, is read from the line
  // after it.
  EXPECT_EQ(a.ADT1TAB(6, 2), 9.5f);
  EXPECT_EQ(a.ADT2TAB(1, 1), 2);
  EXPECT_EQ(a.AREATAB(1, 1, 6), 90);
  // The minus sign of -9.000E+03 touches node 13 before it, so this pair too can be told apart
  // only by columns. The indices are load group, force within the group, and then 1 for the node
  // or 2 for the force.
  EXPECT_EQ(a.FORCETAB(2, 1, 2), -9000);
  EXPECT_EQ(a.FORCETAB(2, 2, 1), 25);
  // Sixteen nodes fill a line, so the seventeenth tests the continuation.
  EXPECT_EQ(a.NODNCTAB(17), 17);
  EXPECT_EQ(a.NODSYTAB(1), 11);
  EXPECT_EQ(a.GAPTAB(1, 2), 0.02f);
  EXPECT_EQ(a.FSAFTAB(2), 0.8f);
  EXPECT_EQ(a.FNDLTAB(1, 2), 150.5f);
  EXPECT_EQ(a.NNAJ(1), 9);
  // Eight values fit on a line of record (36), and the ninth, the 1 of the last node, is on the
  // next.
  EXPECT_EQ(a.BARNOTAB(1, 9), 1);
  EXPECT_EQ(a.TNLRTAB(2, 2), 1000);
  SlabDataSet& b = sets->slot(2);
  // Record (30) has 1 first and 30 second, while the table keeps them in the opposite order.
  EXPECT_EQ(b.FNDTAB(1), 30);  // MAXIC
  EXPECT_EQ(b.FNDTAB(2), 1);   // NL
  // In slot 1 the same cell held 150.5, the additional modulus of record (25). Here it holds the
  // layer's modulus from record (32), so what the cell means depends on the kind of foundation.
  EXPECT_EQ(b.FNDLTAB(1, 2), 1.5E4f);
  EXPECT_EQ(b.FORCETAB(1, 1, 2), 9000);
  EXPECT_EQ(write_slab_file(*sets), text);
}

TEST(SlabFileLoad, ShippedExamplesGoRoundByteForByte) {
  for (const char* name : {"liquid1", "solid1", "layered1", "dowel2", "twoprob"}) {
    std::string text = testing::read_whole_file(kSource + "/examples/" + name + ".dat");
    // An empty text ends the test here under the example's name, before the reader is given it.
    ASSERT_FALSE(text.empty()) << name;
    auto sets = std::make_unique<SlabDataSets>();
    read_slab_file(name, text, *sets);
    EXPECT_EQ(write_slab_file(*sets), text) << name;
  }
}

TEST(SlabFileLoad, LooseAndLineFeedFilesLoadTheSameValues) {
  // Blank-separated items with no columns, as typed by hand, and LF line ends.
  const std::string loose =
      "1 (1)\n"
      "A LOOSE FILE (2)\n"
      "1 0 1 1 (3)\n1 0 (4)\n2 2 0 0 0 0 (5)\n"
      "1 3 0 0 0 0 0 0 0 1 0 0 0 0 0 (6)\n"
      "0 .0868 0 650 0 5.5E-06 .001 1 (7)\n0 0 0 0 (8)\n"
      "0 100\n0 100 (9)\n8 .15 4E6 (10)\n0 (12)\n1 (13)\n"
      "3 9000 (16)\n1 (22)\n1.5E4 .4 (28)\n";
  auto sets = std::make_unique<SlabDataSets>();
  read_slab_file("loose.dat", loose, *sets);
  EXPECT_EQ(sets->DSTITLE(1), "A LOOSE FILE (2)" + std::string(64, ' '))
      << "the title is its line's first 80 characters";
  EXPECT_EQ(sets->slot(1).FORCETAB(1, 1, 2), 9000);
  // The coordinates of record (9) are spread over two lines in a way Save would not write. The
  // reader goes on to the next line until it has all four, so this 100 comes from the second.
  EXPECT_EQ(sets->slot(1).YCOTAB(1, 2), 100);
  // Save puts the values back into columns: four coordinates fit on one line again, and 4E6
  // becomes 4.000E+06. The title has kept the (2) it was typed with, and Save adds its own after
  // column 80.
  EXPECT_EQ(testing::crlf_lines(write_slab_file(*sets)),
            (std::vector<std::string>{"    1 (1)", "A LOOSE FILE (2)" + std::string(64, ' ') + " (2)",
                                      "    1    0    1    1 (3)", "    1    0 (4)",
                                      "    2    2    0    0    0    0 (5)",
                                      "    1    3    0    0    0    0    0    0    0    1    0    0    0    0    0 (6)",
                                      "   0.00000   0.08680   0.00000 650.00000   0.00000 5.500E-06   0.00100   1.00000 (7)",
                                      "   0.00000   0.00000   0.00000   0.00000 (8)",
                                      "   0.00000 100.00000   0.00000 100.00000 (9)",
                                      "   8.00000   0.15000 4.000E+06 (10)", "    0 (12)", "    1 (13)",
                                      "    3 9.000E+03 (16)", "   1.00000 (22)", " 1.500E+04   0.40000 (28)"}));
}

TEST(SlabFileLoad, SlotsBeyondTheFileKeepTheirValues) {
  auto sets = std::make_unique<SlabDataSets>();
  sets->slot(2).CURLTAB(7) = 33;  // a value of slot 2 before the Load
  std::vector<std::string> one(kAllRecords.begin(), kAllRecords.begin() + 35);
  one[0] = "    1 (1)";
  read_slab_file("one.dat", crlf_text(one), *sets);
  EXPECT_EQ(sets->DSDEF(1), 1);
  EXPECT_EQ(sets->DSDEF(2), 0);
  EXPECT_EQ(sets->slot(2).CURLTAB(7), 33);
  EXPECT_EQ(sets->slot(2).CURLTAB(8), 5E-6f) << "slot 2 keeps its start-up values";

  auto none = std::make_unique<SlabDataSets>();
  // A count of 0 is a valid file: nothing more is read, and slot 1 keeps its empty title and its
  // start-up NSLAB of 1.
  read_slab_file("none.dat", "    0 (1)\r\n", *none);
  EXPECT_EQ(none->DSDEF(1), 0);
  EXPECT_EQ(none->DSTITLE(1), "");
  EXPECT_EQ(none->slot(1).NSLAB(), 1);
}

TEST(SlabFileLoad, FailuresKeepWhatWasRead) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int code;
    Real temp;  // TEMP of slot 1 afterwards: read before the failure, or still 0
  };
  auto first = [](std::size_t n) { return std::vector<std::string>(kAllRecords.begin(), kAllRecords.begin() + n); };
  std::vector<std::string> three = kAllRecords;
  // The count asks for three data sets, though the lines hold only two. The expected TEMP of -10.5
  // shows that the first is read before the third slot is refused.
  three[0] = "    3 (1)";
  std::vector<std::string> ten_slabs = first(5);
  ten_slabs[3] = "   10    1 (4)";
  // One slab line is already there, so nine more make the ten that the count names, and the input
  // does not run out first.
  for (int s = 1; s <= 9; ++s) ten_slabs.push_back(kAllRecords[4]);
  std::vector<std::string> not_a_number = first(8);
  // The bad field is TEMP itself, the first item of record (7), so TEMP is still 0 afterwards.
  not_a_number[7] = "   0.0000x   0.08680 (7)";
  std::vector<std::string> no_tag = first(7);
  // This is the line of slab 2. Its six numbers are in order and only the closing (5) is left out,
  // which stops the reader before it gets to TEMP.
  no_tag[5] = "    5    5    1    0    0    0";
  const std::vector<Case> cases = {
      {"the file ends in record (9)", first(11), editkit::kInputPastEnd, -10.5f},
      {"the file ends after a title", first(36), editkit::kInputPastEnd, -10.5f},
      {"three data sets for two slots", three, editkit::kSubscriptOutOfRange, -10.5f},
      {"ten slabs", ten_slabs, editkit::kSubscriptOutOfRange, 0},
      {"a value that is not a number", not_a_number, editkit::kTypeMismatch, 0},
      {"a tag missing", no_tag, editkit::kTypeMismatch, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from fresh data sets, so a TEMP of -10.5 can come only from its own file.
    auto sets = std::make_unique<SlabDataSets>();
    try {
      read_slab_file("bad.dat", crlf_text(c.lines), *sets);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (...) {
      EXPECT_EQ(editkit::error_code(std::current_exception()), c.code) << c.what;
    }
    // Slot 1 is marked as defined even where its records were only partly read, so the mark alone
    // does not say that a data set is complete.
    EXPECT_EQ(sets->DSDEF(1), 1) << c.what;
    EXPECT_EQ(sets->slot(1).CURLTAB(7), c.temp) << c.what;
  }
}

}  // namespace
}  // namespace pave::slabedit
