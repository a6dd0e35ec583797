// The problem sequence of the main program: the mesh is generated after the
// foundation records and before the joint records, and values a problem does
// not read keep what the problem before left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listing_match.hpp"
#include "slab_data.hpp"
#include "torvanix_run.hpp"

namespace pave::slab::reading_test {
namespace {

Problem two_joined_slabs() {
  Problem p;
  p.nslab = 2;
  p.njoint = 1;
  p.slabs = {square_grid(3, 3, {0, 1, 0, 0}), square_grid(3, 3, {1, 0, 0, 0})};
  p.joints = {JointData{.spcon1 = 5.0e5, .spcon2 = 0, .nnaj = 3, .barno = {1, 2, 1}}};
  return p;
}

TEST(ProblemSequence, MeshComesBetweenFoundationAndJoints) {
  ScratchDir dir;
  Problem p = two_joined_slabs();
  p.mdpo = 2;
  RunResult r = reader_part(run_data(data_file({p})));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(in_order(r.listing,
                       {"     SUBGRADE MODULUS (SUBMOD)-------------------------------------=    .100E+03",
                        "     SLAB NO., INITIAL NODAL NUMBER(INITNP), LAST NODAL  NUMBER(LASTNP),",
                        "     YOUNG MODULUS OF DOWEL BAR (YMSB)   =  .290E+08",
                        "       1    .500E+06   .000E+00   .150E+07  1.25000  12.00000   .25000       .00000              3",
                        "     1      1.00000      2.00000      1.00000"}));
}

TEST(ProblemSequence, MeshDataErrorStopsBeforeTheJointRecords) {
  ScratchDir dir;
  Problem p = two_joined_slabs();
  p.slabs[1].xco = {0, 10, 10};  // grid lines that do not increase
  RunResult r = run_data(data_file({p}));
  EXPECT_EQ(r.status, 2);
  EXPECT_FALSE(holds_line(r.listing, "     YOUNG MODULUS OF DOWEL BAR (YMSB)   =  .290E+08"));
  EXPECT_FALSE(holds_line(r.console, "COMPLETE ALL THE DATA INPUT"));
}

TEST(ProblemSequence, SecondProblemKeepsWhatItDoesNotRead) {
  // The first problem has two slab layers; the second has one and so reads
  // no second layer: its echo of record (10) shows one layer, and the run
  // reads the second problem from where the first ended.
  ScratchDir dir;
  Problem first;
  first.nlayer = 2;
  first.nbond = 1;
  first.layers = {{8, 0.15, 4e6}, {4, 0.2, 1e6}};
  Problem second;
  second.title = "SECOND";
  RunResult r = run_data(data_file({first, second}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(in_order(r.listing, {"       2        4.00000          .20000           .100E+07",
                                   "     *     SECOND" + std::string(80 - 6, ' ') + "     *",
                                   "     BOND BETWEEN TWO LAYERS (NBOND)-------------------------------=    0"}));
  EXPECT_EQ(std::count(r.console.begin(), r.console.end(), "COMPLETE ALL THE DATA INPUT"), 2);
}

}  // namespace
}  // namespace pave::slab::reading_test
