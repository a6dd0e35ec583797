// Global coordinates and symmetry: slabs placed along their joints, the
// shift onto the axes of symmetry, the listing sections, the data errors.
// Expected coordinates are worked out by hand from the layouts.
#include "slab/coordinates.hpp"

#include <gtest/gtest.h>

#include "mesh_fixture.hpp"
#include "platform/io/stops.hpp"
#include "slab/mesh.hpp"

namespace pave::slab {
namespace {

using testing::add_slab;
using testing::LineSink;
using testing::new_run;

struct Layout {
  std::unique_ptr<SlabRun> s = new_run();
  LineSink console, io;
  void run() {
    MESHGN(*s, console, io);
    GLCORD(*s, console, io);
  }
  void expect_at(int N, Real xo, Real yo) const {
    EXPECT_FLOAT_EQ(s->XO(N), xo) << "node " << N;
    EXPECT_FLOAT_EQ(s->YO(N), yo) << "node " << N;
  }
};

TEST(GlobalCoordinates, OneSlabKeepsItsOwnCoordinates) {
  Layout l;
  add_slab(*l.s, {0, 10, 20}, {0, 12});
  l.run();
  for (int N = 1; N <= 6; ++N) l.expect_at(N, l.s->XN(N), l.s->YN(N));
  EXPECT_EQ(l.s->KSYM, 1);
}

TEST(GlobalCoordinates, YAxisOfSymmetryThroughNodeFive) {
  Layout l;
  add_slab(*l.s, {0, 10, 20}, {0, 12});  // node 5 at (20, 0)
  l.s->NSY = 3;
  l.s->NODSY(1) = 5;
  l.s->NODSY(2) = 6;
  l.s->NODSY(3) = 6;
  l.run();
  EXPECT_EQ(l.s->KSYM, 2);
  for (int N = 1; N <= 6; ++N) l.expect_at(N, l.s->XN(N) - 20.0f, l.s->YN(N));
}

TEST(GlobalCoordinates, SecondSlabToTheRight) {
  Layout l;
  l.s->NJOINT = 1;
  add_slab(*l.s, {0, 10, 20}, {0, 12}, {0, 1, 0, 0});
  add_slab(*l.s, {0, 15}, {0, 12}, {1, 0, 0, 0});
  l.run();
  // Slab 2 starts at slab 1's right edge, node 5 at (20, 0).
  l.expect_at(7, 20, 0);
  l.expect_at(8, 20, 12);
  l.expect_at(9, 35, 0);
  l.expect_at(10, 35, 12);
  l.expect_at(5, 20, 0);
}

TEST(GlobalCoordinates, SecondSlabBelowTheFirst) {
  Layout l;
  l.s->NJOINT = 1;
  add_slab(*l.s, {0, 10}, {0, 6, 12}, {0, 0, 1, 0});  // slab 1: its bottom is the joint
  add_slab(*l.s, {0, 10}, {0, 9}, {0, 0, 0, 1});      // slab 2: its top
  l.run();
  // Slab 2's top edge lies on slab 1's bottom edge: its local y minus 9.
  l.expect_at(7, 0, -9);
  l.expect_at(8, 0, 0);
  l.expect_at(9, 10, -9);
  l.expect_at(10, 10, 0);
}

// Slab 2 is joined only to slab 3, which lies between slabs 1 and 2: slab 3
// is placed in the first pass, slab 2 in the second.
TEST(GlobalCoordinates, SlabWithAHigherPartnerIsPlacedInALaterPass) {
  Layout l;
  l.s->NJOINT = 2;
  add_slab(*l.s, {0, 10}, {0, 5}, {0, 1, 0, 0});  // nodes 1 to 4
  add_slab(*l.s, {0, 30}, {0, 5}, {2, 0, 0, 0});  // nodes 5 to 8
  add_slab(*l.s, {0, 20}, {0, 5}, {1, 2, 0, 0});  // nodes 9 to 12
  l.run();
  l.expect_at(9, 10, 0);
  l.expect_at(12, 30, 5);
  l.expect_at(5, 30, 0);
  l.expect_at(8, 60, 5);
}

TEST(GlobalCoordinates, XAxisOfOneNodeShiftsWithoutTheRevisedTable) {
  Layout l;
  l.s->MDPO = 1;
  add_slab(*l.s, {0, 10}, {0, 8});
  l.s->NSX = 1;
  l.s->NODSX(1) = 2;  // (0, 8)
  l.run();
  EXPECT_EQ(l.s->KSYM, 3);
  l.expect_at(1, 0, -8);
  l.expect_at(4, 10, 0);
  std::vector<std::string> listing(l.io.lines.end() - 3, l.io.lines.end());
  std::vector<std::string> expected = {
      "",
      "     THE GLOBAL COORDINATES (XO AND YO) OF EACH NODE ARE: ",
      "         1    .00000    .00000         2    .00000   8.00000         3  10.00000    .00000         4  10.00000"
      "   8.00000",
  };
  EXPECT_EQ(listing, expected);
}

TEST(GlobalCoordinates, BothAxesAndTheirListing) {
  Layout l;
  l.s->MDPO = 1;
  add_slab(*l.s, {0, 10}, {0, 10});
  l.s->NSX = 2;  // the top side: nodes 2 and 4
  l.s->NODSX(1) = 2;
  l.s->NODSX(2) = 4;
  l.s->NSY = 2;  // the right side: nodes 3 and 4
  l.s->NODSY(1) = 3;
  l.s->NODSY(2) = 4;
  MESHGN(*l.s, l.console, l.io);
  l.io.lines.clear();
  GLCORD(*l.s, l.console, l.io);
  EXPECT_EQ(l.s->KSYM, 4);
  std::vector<std::string> expected = {
      "",
      "     THE GLOBAL COORDINATES (XO AND YO) OF EACH NODE ARE: ",
      "         1    .00000    .00000         2    .00000  10.00000         3  10.00000    .00000         4  10.00000"
      "  10.00000",
      "",
      "     IF SYMMETRY EXISTS, THE NODAL NUMBER AND ITS REVISED X AND Y COORDINATES (XO AND YO) ARE:",
      "         1   -10.000   -10.000         2   -10.000      .000         3      .000   -10.000         4      .000"
      "      .000",
  };
  EXPECT_EQ(l.io.lines, expected);
}

TEST(GlobalCoordinates, SlabJoinedToNothingIsADataError) {
  Layout l;
  add_slab(*l.s, {0, 10}, {0, 10});
  add_slab(*l.s, {0, 10}, {0, 10});
  const std::vector<std::string> message = {
      "", " SLAB 2 IS NOT JOINED TO SLAB 1 BY ANY CHAIN OF JOINTS (JONO)",
      " SO IT HAS NO PLACE IN THE GLOBAL SYSTEM, AND COMPUTATION STOPS."};
  EXPECT_THROW(l.run(), DataErrorStop);
  EXPECT_EQ(l.console.lines, message);
  EXPECT_EQ(l.io.lines, message);
}

// Two slabs joined to each other but not to slab 1: no pass of either kind
// places them, and the first of them is named.
TEST(GlobalCoordinates, PairOfSlabsApartFromSlabOne) {
  Layout l;
  l.s->NJOINT = 1;
  add_slab(*l.s, {0, 10}, {0, 10});
  add_slab(*l.s, {0, 10}, {0, 10}, {0, 1, 0, 0});
  add_slab(*l.s, {0, 10}, {0, 10}, {1, 0, 0, 0});
  EXPECT_THROW(l.run(), DataErrorStop);
  ASSERT_EQ(l.console.lines.size(), 3u);
  EXPECT_EQ(l.console.lines[1], " SLAB 2 IS NOT JOINED TO SLAB 1 BY ANY CHAIN OF JOINTS (JONO)");
}

TEST(GlobalCoordinates, SymmetryNodeOutsideTheMeshIsADataError) {
  Layout l;
  add_slab(*l.s, {0, 10}, {0, 10});
  l.s->NSX = -1;  // no list read: the first node is not one of the mesh
  const std::vector<std::string> message = {"", " THE FIRST NODE ON THE X AXIS OF SYMMETRY (NODSX) IS    0",
                                            " WHICH IS NOT A NODE OF THE MESH (1 TO   4), SO COMPUTATION STOPS."};
  EXPECT_THROW(l.run(), DataErrorStop);
  EXPECT_EQ(l.console.lines, message);
  EXPECT_EQ(l.io.lines, message);
}

}  // namespace
}  // namespace pave::slab
