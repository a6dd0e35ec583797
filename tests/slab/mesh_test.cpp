// Mesh generation: numbering, joint correspondence, coordinates, curling,
// cutting of loaded areas, element loads, nodal forces, rigidity, the listing
// sections and the data errors. Expected values are worked out by hand.
#include "slab/mesh.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "mesh_fixture.hpp"
#include "platform/io/stops.hpp"

namespace pave::slab {
namespace {

using testing::add_area;
using testing::add_slab;
using testing::LineSink;
using testing::new_run;

// The first and last node and element of joint J on side c.
void expect_joint_side(const SlabRun& s, int J, int c, int isnn, int lfnn, int isen, int lfen) {
  EXPECT_EQ(s.ISNN(c, J), isnn) << "side " << c;
  EXPECT_EQ(s.LFNN(c, J), lfnn) << "side " << c;
  EXPECT_EQ(s.ISEN(c, J), isen) << "side " << c;
  EXPECT_EQ(s.LFEN(c, J), lfen) << "side " << c;
}

struct Mesh {
  std::unique_ptr<SlabRun> s = new_run();
  LineSink console, io;
  void run() { MESHGN(*s, console, io); }
};

TEST(Mesh, OneSlabNumbersNodesColumnByColumn) {
  Mesh m;
  add_slab(*m.s, {0, 10, 20}, {0, 12});
  m.run();
  SlabRun& s = *m.s;
  EXPECT_EQ(s.INITNP(1), 1);
  EXPECT_EQ(s.LASTNP(1), 6);
  EXPECT_EQ(s.INITEN(1), 1);
  EXPECT_EQ(s.LASTEN(1), 2);
  EXPECT_EQ(s.XN(4), 10.0f);
  EXPECT_EQ(s.YN(4), 12.0f);
  EXPECT_EQ(s.XN(5), 20.0f);
  EXPECT_EQ(s.YN(5), 0.0f);
  ElementCorners e2 = element_corners(s, 2);
  EXPECT_EQ(e2.slab, 1);
  EXPECT_EQ(e2.ll, 3);
  EXPECT_EQ(e2.ul, 4);
  EXPECT_EQ(e2.lr, 5);
  EXPECT_EQ(e2.ur, 6);
  EXPECT_TRUE(m.io.lines.empty());  // MDPO = 0, NTEMP = 0: nothing listed
}

TEST(Mesh, ElementCornersInTheSecondSlab) {
  Mesh m;
  add_slab(*m.s, {0, 10, 20}, {0, 12});
  add_slab(*m.s, {0, 5, 10}, {0, 4, 8});  // nodes 7 to 15, elements 3 to 6
  m.run();
  ElementCorners e = element_corners(*m.s, 6);  // column 2, row 2 of slab 2
  EXPECT_EQ(e.slab, 2);
  EXPECT_EQ(e.ll, 11);
  EXPECT_EQ(e.ul, 12);
  EXPECT_EQ(e.lr, 14);
  EXPECT_EQ(e.ur, 15);
}

TEST(Mesh, SlabsSideBySideShareAJointAlongY) {
  Mesh m;
  m.s->NJOINT = 1;
  add_slab(*m.s, {0, 10, 20}, {0, 12}, {0, 1, 0, 0});
  add_slab(*m.s, {0, 15}, {0, 12}, {1, 0, 0, 0});
  m.run();
  SlabRun& s = *m.s;
  EXPECT_EQ(s.JSLAB(1, 1), 1);
  EXPECT_EQ(s.JSLAB(2, 1), 2);
  EXPECT_EQ(s.JSIDE(1), 1);
  // Slab 1's right column (nodes 5, 6; element 2) and slab 2's left one (7, 8; element 3).
  expect_joint_side(s, 1, 1, 5, 6, 2, 2);
  expect_joint_side(s, 1, 2, 7, 8, 3, 3);
}

TEST(Mesh, StackedSlabsShareAJointAlongX) {
  Mesh m;
  m.s->NJOINT = 1;
  add_slab(*m.s, {0, 10}, {0, 6, 12}, {0, 0, 1, 0});  // slab 1 above: its bottom is the joint
  add_slab(*m.s, {0, 10}, {0, 9}, {0, 0, 0, 1});      // slab 2 below: its top
  m.run();
  SlabRun& s = *m.s;
  EXPECT_EQ(s.JSLAB(1, 1), 1);
  EXPECT_EQ(s.JSLAB(2, 1), 2);
  EXPECT_EQ(s.JSIDE(1), 4);
  // Bottom row of slab 1: nodes 1 and 4, element 1; top row of slab 2: nodes 8 and 10, element 3.
  expect_joint_side(s, 1, 1, 1, 4, 1, 1);
  expect_joint_side(s, 1, 2, 8, 10, 3, 3);
}

// The sections that MDPO = 1 adds, for two slabs side by side and a loaded
// area from x = 5 to 15 that crosses the grid line x = 10 of slab 1.
TEST(Mesh, DetailedListingOfTwoSlabs) {
  Mesh m;
  m.s->NJOINT = 1;
  m.s->MDPO = 1;
  add_slab(*m.s, {0, 10, 20}, {0, 12}, {0, 1, 0, 0});
  add_slab(*m.s, {0, 15}, {0, 12}, {1, 0, 0, 0});
  add_area(*m.s, 1, 1, 5, 15, 3, 9, 2);
  m.run();
  std::vector<std::string> expected = {
      "",
      "     SLAB NO., INITIAL NODAL NUMBER(INITNP), LAST NODAL  NUMBER(LASTNP),",
      "     INITIAL ELEMENT NO.(INITEN), AND LAST ELEMENT NO.(LASTEN) ARE:",
      "         1    1    6    1    2         2    7   10    3    3",
      "",
      "     JOINT NO. INITIAL STARTING NODAL NO. (ISNN) AND LAST FINAL NODAL NO. (LFNN)",
      "     INITIAL STARTING ELEMENT NO.(ISEN)  ,LAST FINAL ELEMENT NO.(LFEN) ON BOTH SIDES OF THE JOINT ARE:",
      "         1    5    7    6    8    2    3    2    3",
      "",
      "     NODAL COORDINATES(XN AND YN) OF INDIVIDUAL SLAB ARE:",
      "         1    .00000    .00000         2    .00000  12.00000"
      "         3  10.00000    .00000         4  10.00000  12.00000",
      "         5  20.00000    .00000         6  20.00000  12.00000"
      "         7    .00000    .00000         8    .00000  12.00000",
      "         9  15.00000    .00000        10  15.00000  12.00000",
      "",
      "     LOADS ARE APPLIED ON THE ELEMENT NO.(NL) WITH COORDINATES(XDA AND YDA) AND INTENSITY(Q) AS SHOWN:",
      "              1         .00000        1.00000        -.50000         .50000        2.00000",
      "              2       -1.00000         .00000        -.50000         .50000        2.00000",
  };
  EXPECT_EQ(m.io.lines, expected);
  EXPECT_TRUE(m.console.lines.empty());
  // Each half of the area (5 x 6, Q = 2) puts 60 on its element, three
  // quarters of it on the corners nearer the area's middle line x = 10.
  const Real f[] = {7.5f, 7.5f, 45.0f, 45.0f, 7.5f, 7.5f, 0, 0, 0, 0};
  for (int N = 1; N <= 10; ++N) EXPECT_FLOAT_EQ(m.s->FLOAD(N, 1), f[N - 1]) << "node " << N;
}

TEST(Mesh, MdpoOtherThanOneListsNoCoordinates) {
  Mesh m;
  m.s->MDPO = 2;
  add_slab(*m.s, {0, 10}, {0, 12});
  m.run();
  std::vector<std::string> expected = {
      "",
      "     SLAB NO., INITIAL NODAL NUMBER(INITNP), LAST NODAL  NUMBER(LASTNP),",
      "     INITIAL ELEMENT NO.(INITEN), AND LAST ELEMENT NO.(LASTEN) ARE:",
      "         1    1    4    1    1",
  };
  EXPECT_EQ(m.io.lines, expected);
}

// Cutting along X on the grid lines 0, 10, 20, 30, 40 (one element row).
struct CutCase {
  Real x1, x2;
  std::vector<std::pair<Real, Real>> pieces;
};

TEST(Mesh, CuttingAlongX) {
  const CutCase cases[] = {
      {5, 35, {{5, 20}, {20, 35}}},
      {5, 15, {{5, 15}}},
      {10, 30, {{10, 20}, {20, 30}}},
      {0, 40, {{0, 20}, {20, 40}}},
      {5, 40, {{5, 20}, {20, 40}}},
      {12, 18, {{12, 18}}},
      {20, 20, {{20, 20}}},
  };
  for (const CutCase& c : cases) {
    Mesh m;
    add_slab(*m.s, {0, 10, 20, 30, 40}, {0, 12});
    add_area(*m.s, 1, 1, c.x1, c.x2, 0, 12, 1);
    m.run();
    ASSERT_EQ(m.s->NPIECE, static_cast<int>(c.pieces.size())) << c.x1 << " to " << c.x2;
    for (int P = 1; P <= m.s->NPIECE; ++P) {
      EXPECT_EQ(m.s->PXL(1, P), c.pieces[static_cast<std::size_t>(P - 1)].first) << c.x1 << " to " << c.x2;
      EXPECT_EQ(m.s->PXL(2, P), c.pieces[static_cast<std::size_t>(P - 1)].second) << c.x1 << " to " << c.x2;
    }
  }
}

// A long area on 15 grid lines: the first piece may span two columns, every
// further piece exactly two, the last what is left.
TEST(Mesh, CuttingAlongAFullSlab) {
  Mesh m;
  std::vector<Real> x;
  for (int i = 0; i < 15; ++i) x.push_back(10.0f * static_cast<Real>(i));
  add_slab(*m.s, x, {0, 12});
  add_area(*m.s, 1, 1, 5, 135, 0, 12, 1);
  m.run();
  const Real sides[][2] = {{5, 20}, {20, 40}, {40, 60}, {60, 80}, {80, 100}, {100, 120}, {120, 135}};
  ASSERT_EQ(m.s->NPIECE, 7);
  for (int P = 1; P <= 7; ++P) {
    EXPECT_EQ(m.s->PXL(1, P), sides[P - 1][0]);
    EXPECT_EQ(m.s->PXL(2, P), sides[P - 1][1]);
  }
  EXPECT_EQ(m.s->NELOAD, 14);  // 14 columns of one row each
}

TEST(Mesh, OneElementPieceMapsAllFourSides) {
  Mesh m;
  add_slab(*m.s, {0, 10, 20}, {0, 12});
  add_area(*m.s, 1, 1, 12, 18, 2, 4, 1);
  m.run();
  SlabRun& s = *m.s;
  ASSERT_EQ(s.NELOAD, 1);
  EXPECT_EQ(s.NE(1), 2);
  EXPECT_FLOAT_EQ(s.XDA(1, 1), -0.6f);
  EXPECT_FLOAT_EQ(s.XDA(2, 1), 0.6f);
  EXPECT_FLOAT_EQ(s.YDA(1, 1), -2.0f / 3.0f);
  EXPECT_FLOAT_EQ(s.YDA(2, 1), -1.0f / 3.0f);
  // 6 x 2 loaded, its middle at eta = -1/2: the lower corners take 3/8 each,
  // the upper ones 1/8 each of the 12 units of force.
  EXPECT_FLOAT_EQ(s.FLOAD(3, 1), 4.5f);
  EXPECT_FLOAT_EQ(s.FLOAD(4, 1), 1.5f);
  EXPECT_FLOAT_EQ(s.FLOAD(5, 1), 4.5f);
  EXPECT_FLOAT_EQ(s.FLOAD(6, 1), 1.5f);
  EXPECT_EQ(s.FLOAD(1, 1), 0.0f);
}

TEST(Mesh, PieceStartingOnAGridLineBelongsToTheElementBeyondIt) {
  Mesh m;
  add_slab(*m.s, {0, 10, 20, 30, 40}, {0, 12});
  add_area(*m.s, 1, 1, 10, 20, 0, 12, 1);
  m.run();
  ASSERT_EQ(m.s->NELOAD, 1);
  EXPECT_EQ(m.s->NE(1), 2);
  EXPECT_FLOAT_EQ(m.s->XDA(1, 1), -1.0f);
  EXPECT_FLOAT_EQ(m.s->XDA(2, 1), 1.0f);
}

// An area over three by three elements of the second slab, cut both ways:
// pieces, element loads, and a total force of Q times the area.
TEST(Mesh, AreaStraddlingElementLinesInBothDirections) {
  Mesh m;
  add_slab(*m.s, {0, 10}, {0, 10});
  add_slab(*m.s, {0, 10, 20, 30, 40}, {0, 10, 20, 30, 40});  // nodes 5 to 29, elements 2 to 17
  add_area(*m.s, 1, 2, 5, 25, 15, 35, 3);
  m.run();
  SlabRun& s = *m.s;
  // Along X: [5, 20], [20, 25]; each cut along Y into [15, 30], [30, 35].
  const Real pieces[][4] = {{5, 20, 15, 30}, {20, 25, 15, 30}, {5, 20, 30, 35}, {20, 25, 30, 35}};
  ASSERT_EQ(s.NPIECE, 4);
  for (int P = 1; P <= 4; ++P) {
    EXPECT_EQ(s.PXL(1, P), pieces[P - 1][0]);
    EXPECT_EQ(s.PXL(2, P), pieces[P - 1][1]);
    EXPECT_EQ(s.PYL(1, P), pieces[P - 1][2]);
    EXPECT_EQ(s.PYL(2, P), pieces[P - 1][3]);
    EXPECT_EQ(s.PLS(P), 2);
  }
  // Element of slab 2 in column c, row r: 1 + (c - 1) * 4 + r. The area covers
  // columns 1 to 3 and rows 2 to 4.
  struct Load {
    int ne;
    Real xda1, xda2, yda1, yda2;
  };
  const Load loads[] = {
      {3, 0, 1, 0, 1},    {4, 0, 1, -1, 1},  {7, -1, 1, 0, 1},  {8, -1, 1, -1, 1},  // piece 1
      {11, -1, 0, 0, 1},  {12, -1, 0, -1, 1},                                      // piece 2
      {5, 0, 1, -1, 0},   {9, -1, 1, -1, 0},                                        // piece 3
      {13, -1, 0, -1, 0},                                                           // piece 4
  };
  ASSERT_EQ(s.NELOAD, 9);
  for (int L = 1; L <= 9; ++L) {
    const Load& e = loads[L - 1];
    EXPECT_EQ(s.NE(L), e.ne) << "load " << L;
    EXPECT_FLOAT_EQ(s.XDA(1, L), e.xda1) << "load " << L;
    EXPECT_FLOAT_EQ(s.XDA(2, L), e.xda2) << "load " << L;
    EXPECT_FLOAT_EQ(s.YDA(1, L), e.yda1) << "load " << L;
    EXPECT_FLOAT_EQ(s.YDA(2, L), e.yda2) << "load " << L;
    EXPECT_EQ(s.Q(L), 3.0f);
  }
  Real total = 0;
  for (int N = 1; N <= 29; ++N) total += s.FLOAD(N, 1);
  EXPECT_FLOAT_EQ(total, 3.0f * 20.0f * 20.0f);
  for (int N = 1; N <= 4; ++N) EXPECT_EQ(s.FLOAD(N, 1), 0.0f);  // nothing on slab 1
  // Node 9, the corner (0, 40) of slab 2, is the upper left corner of element
  // 5 only, loaded on [5, 10] x [30, 35] (75 units): its shape function
  // (1 - xi)(1 + eta)/4 has the mean 1/16 over xi in [0, 1], eta in [-1, 0].
  EXPECT_FLOAT_EQ(s.FLOAD(9, 1), 75.0f / 16.0f);
}

// Concentrated forces the reader put into FLOAD stay; the areas add to them.
TEST(Mesh, AreaForcesAddToConcentratedForces) {
  Mesh m;
  add_slab(*m.s, {0, 10}, {0, 10});
  m.s->FLOAD(4, 1) = 100.0f;
  add_area(*m.s, 1, 1, 0, 10, 0, 10, 1);
  m.run();
  EXPECT_FLOAT_EQ(m.s->FLOAD(4, 1), 125.0f);
  EXPECT_FLOAT_EQ(m.s->FLOAD(1, 1), 25.0f);
}

TEST(Mesh, CurlingIsAParaboloidAboutTheSlabCentre) {
  Mesh m;
  m.s->NTEMP = 1;
  m.s->CT = 1.0e-4f;
  m.s->TEMP = 100.0f;
  m.s->TU(1) = 0.5f;  // CT * TEMP * 0.5 / 0.5 = 0.01 per unit of squared distance
  add_slab(*m.s, {0, 10, 20}, {0, 10, 20});
  m.s->CURL(2) = 0.5f;  // a gap the reader set
  m.run();
  std::vector<std::string> expected = {
      "",
      "     AMOUNT OF INITIAL CURLING AND GAP (CURL) AT THE NODES IS:",
      "   1   2.00000   2   1.50000   3   2.00000   4   1.00000   5    .00000   6   1.00000   7   2.00000   8   "
      "1.00000",
      "   9   2.00000",
  };
  EXPECT_EQ(m.io.lines, expected);
}

// Symmetry axes put the centre of a slab onto the axis; where the axis runs is
// told by the place of its first node within its own slab.
TEST(Mesh, CurlCentreOnTheSymmetryAxesOfTheSecondSlab) {
  Mesh m;
  SlabRun& s = *m.s;
  s.NTEMP = 1;
  s.CT = 1.0e-4f;
  s.TEMP = 100.0f;
  s.TU(1) = 0.5f;
  add_slab(s, {0, 10}, {0, 10});          // nodes 1 to 4
  add_slab(s, {0, 10}, {0, 10, 20});      // nodes 5 to 10: columns 5, 6, 7 and 8, 9, 10
  s.NSX = 2;                               // X axis along slab 2's top (nodes 7 and 10)
  s.NODSX(1) = 7;
  s.NODSX(2) = 10;
  s.NSY = 3;                               // Y axis along slab 2's left side
  s.NODSY(1) = 5;
  s.NODSY(2) = 6;
  s.NODSY(3) = 7;
  m.run();
  // Slab 2's centre is (0, 20); slab 1 keeps its own (5, 5).
  EXPECT_FLOAT_EQ(s.CURL(5), 4.0f);   // (0, 0)
  EXPECT_FLOAT_EQ(s.CURL(7), 0.0f);   // (0, 20)
  EXPECT_FLOAT_EQ(s.CURL(8), 5.0f);   // (10, 0)
  EXPECT_FLOAT_EQ(s.CURL(10), 1.0f);  // (10, 20)
  EXPECT_FLOAT_EQ(s.CURL(1), 0.5f);   // (0, 0) of slab 1
  EXPECT_FLOAT_EQ(s.CURL(4), 0.5f);
}

TEST(Mesh, NoCurlingWithoutTemperatureDifference) {
  Mesh m;
  add_slab(*m.s, {0, 10}, {0, 10});
  m.s->CURL(3) = 0.25f;
  m.s->TEMP = 10.0f;
  m.s->CT = 1.0e-5f;
  m.run();
  EXPECT_EQ(m.s->CURL(3), 0.25f);
  EXPECT_EQ(m.s->CURL(1), 0.0f);
  EXPECT_TRUE(m.io.lines.empty());
}

TEST(Mesh, RigidityOfOneLayerFromTheMeanCornerThickness) {
  Mesh m;
  add_slab(*m.s, {0, 10, 20}, {0, 12});
  m.s->T(1, 5) = 12.0f;  // element 2: corners 3, 4, 5, 6 -> mean 9
  m.run();
  auto rigidity = [](Real h) { return 4.0e6f * h * h * h / 12.0f / (1.0f - 0.15f * 0.15f); };
  EXPECT_FLOAT_EQ(m.s->DRIG(1, 1), rigidity(8.0f));
  EXPECT_FLOAT_EQ(m.s->DRIG(1, 2), rigidity(9.0f));
}

TEST(Mesh, RigidityOfTwoLayers) {
  auto two_layers = [](int nbond, Real ym2) {
    auto m = std::make_unique<Mesh>();
    SlabRun& s = *m->s;
    s.NLAYER = 2;
    s.NBOND = nbond;
    s.TU(1) = 6.0f;
    s.TU(2) = 4.0f;
    s.PR(2) = 0.15f;
    s.YM(2) = ym2;
    add_slab(s, {0, 10}, {0, 10});
    m->run();
    return m;
  };
  const Real plate = 1.0f / (1.0f - 0.15f * 0.15f);
  const Real factor = plate / 12.0f;
  // Bonded, equal moduli: the two layers bend as one slab 10 thick.
  auto bonded = two_layers(1, 4.0e6f);
  EXPECT_NEAR(bonded->s->DRIG(1, 1) + bonded->s->DRIG(2, 1), 4.0e6f * 1000.0f * factor, 1.0e-5 * 4.0e6 * 1000 * factor);
  // Bonded, the lower layer half as stiff: the transformed section has its
  // neutral axis at z = (0.5 * 4 * 8 + 6 * 3) / (6 + 0.5 * 4) = 4.25, so
  // I1 = 216/12 + 6 * 1.25^2 = 27.375 and I2 = 64/12 + 4 * 3.75^2 = 61.58333.
  auto stiff_top = two_layers(1, 2.0e6f);
  EXPECT_FLOAT_EQ(stiff_top->s->DRIG(1, 1), 4.0e6f * 27.375f * plate);
  EXPECT_FLOAT_EQ(stiff_top->s->DRIG(2, 1), 2.0e6f * (64.0f / 12.0f + 56.25f) * plate);
  // Unbonded: each layer about its own middle.
  auto unbonded = two_layers(0, 2.0e6f);
  EXPECT_FLOAT_EQ(unbonded->s->DRIG(1, 1), 4.0e6f * 216.0f * factor);
  EXPECT_FLOAT_EQ(unbonded->s->DRIG(2, 1), 2.0e6f * 64.0f * factor);
}

// Data that no mesh can be made of: the message on the console, then the same
// in the listing, and nothing of the mesh written.
struct RejectCase {
  const char* what;
  void (*make)(SlabRun&);
  std::vector<std::string> message;
};

void two_joined_slabs(SlabRun& s) {
  s.NJOINT = 1;
  add_slab(s, {0, 10, 20}, {0, 12}, {0, 1, 0, 0});
  add_slab(s, {0, 15}, {0, 12}, {1, 0, 0, 0});
}

TEST(Mesh, DataErrors) {
  const RejectCase cases[] = {
      {"NX below 2", [](SlabRun& s) { add_slab(s, {0}, {0, 12}); },
       {"", " THE NUMBER OF NODES ON X AXIS (NX) IS  1 FOR SLAB 1",
        " WHICH IS LESS THAN THE MINIMUM OF 2, SO COMPUTATION STOPS."}},
      {"NY below 2", [](SlabRun& s) { add_slab(s, {0, 10}, {0, 12}), add_slab(s, {0, 10}, {}); },
       {"", " THE NUMBER OF NODES ON Y AXIS (NY) IS  0 FOR SLAB 2",
        " WHICH IS LESS THAN THE MINIMUM OF 2, SO COMPUTATION STOPS."}},
      {"XCO not increasing", [](SlabRun& s) { add_slab(s, {0, 10, 10}, {0, 12}); },
       {"", " THE X COORDINATE (XCO) OF GRID LINE  3 OF SLAB 1 IS    10.00000",
        " WHICH IS NOT GREATER THAN THAT OF THE GRID LINE BEFORE, SO COMPUTATION STOPS."}},
      {"YCO decreasing", [](SlabRun& s) { add_slab(s, {0, 10}, {0, -12}); },
       {"", " THE Y COORDINATE (YCO) OF GRID LINE  2 OF SLAB 1 IS   -12.00000",
        " WHICH IS NOT GREATER THAN THAT OF THE GRID LINE BEFORE, SO COMPUTATION STOPS."}},
      {"JONO above NJOINT", [](SlabRun& s) { s.NJOINT = 1, add_slab(s, {0, 10}, {0, 12}, {0, 0, 0, 2}); },
       {"", " THE JOINT NUMBER (JONO) ON SIDE 4 OF SLAB 1 IS    2",
        " WHICH IS NOT BETWEEN 0 AND THE NUMBER OF JOINTS (NJOINT) OF  1, SO COMPUTATION STOPS."}},
      {"negative JONO", [](SlabRun& s) { add_slab(s, {0, 10}, {0, 12}, {-1, 0, 0, 0}); },
       {"", " THE JOINT NUMBER (JONO) ON SIDE 1 OF SLAB 1 IS   -1",
        " WHICH IS NOT BETWEEN 0 AND THE NUMBER OF JOINTS (NJOINT) OF  0, SO COMPUTATION STOPS."}},
      {"NBOND 2", [](SlabRun& s) { s.NLAYER = 2, s.NBOND = 2, add_slab(s, {0, 10}, {0, 12}); },
       {"", " THE BOND BETWEEN TWO LAYERS (NBOND) IS    2",
        " WHICH IS NEITHER 0 (UNBONDED) NOR 1 (BONDED), SO COMPUTATION STOPS."}},
      {"joint on one side",
       [](SlabRun& s) { two_joined_slabs(s), s.NJOINT = 2, s.JONO(4, 2) = 2; },
       {"", " JOINT NO.  2 STANDS ON  1 SLAB SIDES (JONO)",
        " BUT A JOINT MUST JOIN EXACTLY TWO OPPOSITE SIDES OF TWO SLABS, SO COMPUTATION STOPS."}},
      {"joint on three sides",
       [](SlabRun& s) { two_joined_slabs(s), s.JONO(3, 2) = 1; },
       {"", " JOINT NO.  1 STANDS ON  3 SLAB SIDES (JONO)",
        " BUT A JOINT MUST JOIN EXACTLY TWO OPPOSITE SIDES OF TWO SLABS, SO COMPUTATION STOPS."}},
      {"joint on sides that are not opposite",
       [](SlabRun& s) { two_joined_slabs(s), s.JONO(1, 2) = 0, s.JONO(3, 2) = 1; },
       {"", " JOINT NO.  1 JOINS SIDE 2 OF SLAB 1 TO SIDE 3 OF SLAB 2",
        " BUT A JOINT MUST JOIN EXACTLY TWO OPPOSITE SIDES OF TWO SLABS, SO COMPUTATION STOPS."}},
      {"joint joining a slab to itself",
       [](SlabRun& s) { two_joined_slabs(s), s.JONO(1, 2) = 0, s.JONO(1, 1) = 1; },
       {"", " JOINT NO.  1 JOINS SIDE 1 OF SLAB 1 TO SIDE 2 OF SLAB 1",
        " BUT A JOINT MUST JOIN EXACTLY TWO OPPOSITE SIDES OF TWO SLABS, SO COMPUTATION STOPS."}},
      {"joint with unequal node counts",
       [](SlabRun& s) {
         s.NJOINT = 1;
         add_slab(s, {0, 10}, {0, 12}, {0, 1, 0, 0});
         add_slab(s, {0, 10}, {0, 6, 12}, {1, 0, 0, 0});
       },
       {"", " JOINT NO.  1 HAS  2 NODES ON SLAB 1 BUT  3 ON SLAB 2", " WHICH MUST BE EQUAL, SO COMPUTATION STOPS."}},
      {"area on a slab that does not exist",
       [](SlabRun& s) { add_slab(s, {0, 10}, {0, 12}), add_area(s, 1, 2, 0, 5, 0, 5, 1); },
       {"", " LOADED AREA  1 OF LOAD GROUP  1 IS ON SLAB (LS)    2",
        " WHICH IS NOT BETWEEN 1 AND THE NUMBER OF SLABS (NSLAB) OF  1, SO COMPUTATION STOPS."}},
      {"area beyond the right side",
       [](SlabRun& s) { add_slab(s, {0, 10}, {0, 12}), add_area(s, 1, 1, 5, 15, 0, 5, 1); },
       {"", " LOADED AREA  1 OF LOAD GROUP  1 HAS X SIDES (XL)     5.00000    15.00000",
        " WHICH DO NOT LIE IN ORDER WITHIN SLAB 1 FROM X =      .00000 TO    10.00000, SO COMPUTATION STOPS."}},
      {"area before the left side",
       [](SlabRun& s) { add_slab(s, {0, 10}, {0, 12}), add_area(s, 1, 1, -1, 5, 0, 5, 1); },
       {"", " LOADED AREA  1 OF LOAD GROUP  1 HAS X SIDES (XL)    -1.00000     5.00000",
        " WHICH DO NOT LIE IN ORDER WITHIN SLAB 1 FROM X =      .00000 TO    10.00000, SO COMPUTATION STOPS."}},
      {"area with its sides reversed",
       [](SlabRun& s) { s.NLG = 2, add_slab(s, {0, 10}, {0, 12}), add_area(s, 2, 1, 0, 5, 6, 4, 1); },
       {"", " LOADED AREA  1 OF LOAD GROUP  2 HAS Y SIDES (YL)     6.00000     4.00000",
        " WHICH DO NOT LIE IN ORDER WITHIN SLAB 1 FROM Y =      .00000 TO    12.00000, SO COMPUTATION STOPS."}},
      {"area of no width on the last grid line",
       [](SlabRun& s) { add_slab(s, {0, 10}, {0, 12}), add_area(s, 1, 1, 0, 5, 12, 12, 1); },
       {"", " LOADED AREA  1 OF LOAD GROUP  1 HAS Y SIDES (YL)    12.00000    12.00000",
        " WHICH DO NOT LIE IN ORDER WITHIN SLAB 1 FROM Y =      .00000 TO    12.00000, SO COMPUTATION STOPS."}},
  };
  for (const RejectCase& c : cases) {
    Mesh m;
    m.s->MDPO = 1;
    c.make(*m.s);
    EXPECT_THROW(m.run(), DataErrorStop) << c.what;
    EXPECT_EQ(m.console.lines, c.message) << c.what;
    EXPECT_EQ(m.io.lines, c.message) << c.what;
  }
}

// The joints of a single slab are never used, so a joint number on it is
// taken as it stands; the tables of joints it does not use are cleared.
TEST(Mesh, JointNumbersOfASingleSlabAreAccepted) {
  Mesh m;
  m.s->NJOINT = 2;
  m.s->JSIDE(2) = 4;  // left by a problem before
  m.s->ISNN(1, 2) = 9;
  add_slab(*m.s, {0, 10}, {0, 12}, {0, 1, 0, 0});
  m.run();
  EXPECT_EQ(m.s->JSLAB(1, 1), 1);
  EXPECT_EQ(m.s->ISNN(1, 1), 3);
  EXPECT_EQ(m.s->JSIDE(2), 0);
  EXPECT_EQ(m.s->ISNN(1, 2), 0);
}

}  // namespace
}  // namespace pave::slab
