// Files that Save writes, read by torvanix itself: a data set entered value
// by value comes out as the shipped example and is listed as worked out by
// hand; values that fill their fields are echoed as they were entered.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "slab/listing_match.hpp"
#include "slab/torvanix_run.hpp"
#include "slab_file_support.hpp"
#include "slabedit/slab_file.hpp"

namespace pave::slabedit {
namespace {

using slab::reading_test::holds_block;
using slab::reading_test::reader_part;
using slab::reading_test::run_data;
using slab::reading_test::ScratchDir;

const std::string kSource = PAVE_SOURCE_DIR;

// The values of examples/dowel2.dat as a user enters them on a fresh slot.
void enter_two_doweled_slabs(SlabDataSets& sets) {
  sets.DSDEF(1) = 1;
  sets.DSTITLE(1) = "TWO 12 FT SLABS, DOWELED JOINT, 9000 LB AT THE JOINT, DAMAGE OVER TWO PERIODS";
  SlabDataSet& d = sets.slot(1);
  d.NDAMA() = 2;
  d.NPY() = 2;
  d.NSLAB() = 2;
  d.NJOINT() = 1;
  Real slabs[2][6] = {{4, 4, 0, 1, 0, 0}, {4, 4, 1, 0, 0, 0}};
  for (int s = 1; s <= 2; ++s) {
    for (int c = 1; c <= 6; ++c) d.SLABTAB(s, c) = slabs[s - 1][c - 1];
    for (int k = 1; k <= 4; ++k) d.XCOTAB(s, k) = d.YCOTAB(s, k) = static_cast<Real>(48 * (k - 1));
  }
  d.GENTAB(9) = 14;  // NNCK
  d.NPRINT() = 3;
  d.NPTAB(1) = 14;
  d.NPTAB(2) = 15;
  d.NPTAB(3) = 18;
  d.FATTAB(1, 2) = 650;   // PMR(1)
  d.CURLTAB(8) = 5.5E-6f;  // CT
  d.THICKTAB(1, 1) = 9;    // T
  d.NUDLTAB(1) = 1;
  Real area[6] = {1, 134, 144, 67, 77, 90};
  for (int c = 1; c <= 6; ++c) d.AREATAB(1, 1, c) = area[c - 1];
  d.FSAFTAB(1) = 1.2f;
  d.FSAFTAB(2) = 0.8f;
  d.FNDTAB(1) = 100;  // SUBMOD
  Real joint[8] = {0, 0, 1.5E6f, 1.25f, 12, 0.25f, 0, 4};
  for (int c = 1; c <= 8; ++c) d.JNTTAB(1, c) = joint[c - 1];
  Real barno[4] = {2, 4, 4, 2};
  for (int k = 1; k <= 4; ++k) d.BARNOTAB(1, k) = barno[k - 1];
  d.TNLRTAB(1, 1) = 1.5E5f;
  d.TNLRTAB(2, 1) = 2.5E5f;
}

TEST(TorvanixReadsSave, EnteredValueByValueTheShippedExampleAndItsListing) {
  auto sets = std::make_unique<SlabDataSets>();
  enter_two_doweled_slabs(*sets);
  std::string text = write_slab_file(*sets);
  EXPECT_EQ(text, testing::read_whole_file(kSource + "/examples/dowel2.dat"));

  ScratchDir dir;
  // What torvanix reads and echoes; the analysis has tests of its own.
  slab::reading_test::RunResult r = reader_part(run_data(text));
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> want;
  for (const std::string& l : slab::reading_test::split_lines(
           testing::read_whole_file(kSource + "/tests/slab/expected/dowel2.txt")))
    if (l.empty() || l[0] != '#') want.push_back(l);
  // The expected listing goes on with the analysis, from the blank line
  // before the half band width on.
  const auto band = std::find_if(want.begin(), want.end(), [](const std::string& l) {
    return l.rfind("     HALF BAND WIDTH (NB) = ", 0) == 0;
  });
  if (band != want.end()) want.erase(band - 1, want.end());
  testing::expect_lines(r.listing, want, "TORVA.TXT");
}

TEST(TorvanixReadsSave, ValuesThatFillTheirFieldsAreEchoedAsEntered) {
  auto sets = std::make_unique<SlabDataSets>();
  enter_two_doweled_slabs(*sets);
  SlabDataSet& d = sets->slot(1);
  d.NDAMA() = 0;
  d.NPY() = 1;
  d.NX(2) = 5;
  Real x[5] = {144, 324, 504, 1008, 1152};
  for (int k = 1; k <= 5; ++k) d.XCOTAB(2, k) = x[k - 1];
  d.NUDLTAB(1) = 0;
  d.NCNFTAB(1) = 2;
  d.FORCETAB(1, 1, 1) = 5;
  d.FORCETAB(1, 1, 2) = -9000;
  d.FORCETAB(1, 2, 1) = 20;
  d.FORCETAB(1, 2, 2) = 4500;
  d.CURLTAB(7) = -100.5f;  // TEMP
  ScratchDir dir;
  slab::reading_test::RunResult r = reader_part(run_data(write_slab_file(*sets)));
  EXPECT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_TRUE(holds_block(r.listing, {"     FOR SLAB NO. 2 :  X= 144.00000 324.00000 504.000001008.000001152.00000",
                                      "                       Y=    .00000  48.00000  96.00000 144.00000"}));
  EXPECT_TRUE(holds_block(r.listing, {"     FOR LOAD GROUP  1 NODAL NUMBER AND ASSIGNED FORCES ARE:",
                                      "    5     -9000.00   20      4500.00"}));
  EXPECT_TRUE(holds_block(
      r.listing, {"     DIFFERENCE IN TEMP. BETWEEN TOP AND BOTTOM OF SLAB (TEMP)-----=-100.50000"}));
}

}  // namespace
}  // namespace pave::slabedit
