// Storage plan: half band width, limits and solution mode on both kinds of
// foundation, the band order of stacked slabs, and the storage stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "joint_test_support.hpp"
#include "liquid_test_support.hpp"
#include "platform/io/stops.hpp"
#include "slab/joint_pairs.hpp"
#include "slab/storage_plan.hpp"

namespace {

using namespace pave::slab;
using slabliq_test::Lines;

// Slabs of the given sizes numbered as the mesh generation numbers them.
std::unique_ptr<SlabRun> slabs(std::vector<std::pair<int, int>> sizes) {
  auto s = std::make_unique<SlabRun>();
  s->NSLAB = static_cast<int>(sizes.size());
  s->NLAYER = 1;
  s->NLG = 1;
  int node = 0, element = 0;
  for (int i = 1; i <= s->NSLAB; ++i) {
    s->NX(i) = sizes[static_cast<std::size_t>(i - 1)].first;
    s->NY(i) = sizes[static_cast<std::size_t>(i - 1)].second;
    s->INITNP(i) = node + 1;
    node += s->NX(i) * s->NY(i);
    s->LASTNP(i) = node;
    s->INITEN(i) = element + 1;
    element += (s->NX(i) - 1) * (s->NY(i) - 1);
    s->LASTEN(i) = element;
  }
  s->NNODE = node;
  s->NEQ = 3 * node;
  return s;
}

// Joint j on the top of slab `lower` and the bottom of slab `lower + 1`.
void stack_joint(SlabRun& s, int j, int lower) {
  s.NJOINT = std::max(s.NJOINT, j);
  s.JONO(4, lower) = j;
  s.JONO(3, lower + 1) = j;
  s.JSLAB(1, j) = lower;
  s.JSLAB(2, j) = lower + 1;
  s.JSIDE(j) = 3;
  s.ISNN(1, j) = s.INITNP(lower) + s.NY(lower) - 1;
  s.ISNN(2, j) = s.INITNP(lower + 1);
}

TEST(StoragePlan, OneSlabWithSevenNodesAcross) {
  auto s = slabs({{9, 7}});
  Lines console, io;
  s->SUMCI(1) = 3.0F;
  storage_plan(*s, console, io);
  EXPECT_EQ(s->NB, 27);
  EXPECT_EQ(s->MSOL, 1);
  EXPECT_EQ(io.lines, (std::vector<std::string>{"", "     HALF BAND WIDTH (NB) =   27"}));
  EXPECT_EQ(s->SUMCI(1), 0.0F);
  EXPECT_TRUE(console.lines.empty());
}

TEST(StoragePlan, StackedSlabsAreNumberedColumnByColumnThroughTheStack) {
  auto s = slabs({{4, 5}, {4, 6}});
  stack_joint(*s, 1, 1);
  Lines console, io;
  storage_plan(*s, console, io);
  EXPECT_EQ(s->NB, 39);  // W = 11
  for (int ix = 1; ix <= 4; ++ix) {
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(s->NRENUM(s->INITNP(1) + (ix - 1) * 5 + p - 1), (ix - 1) * 11 + p);
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(s->NRENUM(s->INITNP(2) + (ix - 1) * 6 + p - 1), (ix - 1) * 11 + 5 + p);
  }
}

TEST(StoragePlan, BandOrderIsAPermutationForAStackOfThreeBesideASlab) {
  auto s = slabs({{3, 4}, {3, 5}, {3, 3}, {2, 4}});
  stack_joint(*s, 1, 1);
  stack_joint(*s, 2, 2);
  Lines console, io;
  storage_plan(*s, console, io);
  std::set<int> places;
  for (int n = 1; n <= s->NNODE; ++n) places.insert(s->NRENUM(n));
  EXPECT_EQ(static_cast<int>(places.size()), s->NNODE);
  EXPECT_EQ(*places.begin(), 1);
  EXPECT_EQ(*places.rbegin(), s->NNODE);
  EXPECT_EQ(s->NB, 3 * (12 + 2));  // the stack is 12 nodes high
  EXPECT_GE(s->NB, band_span(*s, true));
  EXPECT_EQ(s->NRENUM(s->INITNP(4)), s->INITNP(4));  // the slab beside keeps its order
}

struct ModeCase {
  const char* what;
  int nfound, nx, ny, nlg;
  int nb, msol;
};

// The band is never cut: a solid or layered foundation solves the whole
// matrix, a liquid one the band its elements and joints need; several load
// groups share one reduction.
TEST(StoragePlan, SolutionModes) {
  const ModeCase cases[] = {
      {"solid, 100 nodes", 1, 10, 10, 1, 300, 1},
      {"solid, 100 nodes, two load groups", 1, 10, 10, 2, 300, 2},
      {"layered, 20 nodes", 2, 5, 4, 1, 60, 1},
      {"liquid 15 x 15, two load groups", 0, 15, 15, 2, 51, 2},
      {"liquid 15 x 15, one load group", 0, 15, 15, 1, 51, 1},
      {"liquid 10 x 10, two load groups", 0, 10, 10, 2, 36, 2},
  };
  for (const ModeCase& c : cases) {
    auto s = slabs({{c.nx, c.ny}});
    s->NFOUND = c.nfound;
    s->NLG = c.nlg;
    if (c.nfound != 0) {
      s->NPACK = s->NNODE * (s->NNODE + 1) / 2;
      s->IPACK1 = 70000 - 2 * s->NPACK;
      s->IPACK2 = s->IPACK1 + s->NPACK;
    }
    Lines console, io;
    storage_plan(*s, console, io);
    EXPECT_EQ(s->NB, c.nb) << c.what;
    EXPECT_EQ(s->MSOL, c.msol) << c.what;
  }
}

TEST(StoragePlan, DowelGapChoosesModeZero) {
  auto s = slabs({{5, 5}, {5, 5}});
  slabliq_test::side_joint(*s, 1, 1);  // nodes 21 to 25 with 26 to 30
  s->GDC(1) = 0.01F;
  Lines console, io;
  storage_plan(*s, console, io);
  EXPECT_EQ(s->MSOL, 0);
  EXPECT_EQ(s->NB, 21);
}

const std::vector<std::string> kExceeded = {"", " STORAGE IS EXCEEDED, PLEASE REDUCE TOTAL NUMBER OF NODES", ""};
const std::vector<std::string> kExceededAndEnd = {
    "", " STORAGE IS EXCEEDED, PLEASE REDUCE TOTAL NUMBER OF NODES", "", "", "", "",
    " YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT"};

// On a solid or layered foundation the two packed matrices keep their place
// in the work area: 264 nodes fit (IPACK1 = 70000 - 264 x 265 = 40), 265 do
// not, and only they stop the problem.
TEST(StoragePlan, PackedMatricesBeyondTheWorkAreaStop) {
  for (int nnode : {264, 265}) {
    auto run = std::make_unique<SlabRun>();
    SlabRun& s = *run;
    s.NNODE = nnode;
    s.NPACK = nnode * (nnode + 1) / 2;
    s.IPACK1 = 70000 - 2 * s.NPACK;
    Lines console, io;
    if (nnode == 264) {
      check_foundation_storage(s, console, io);
      EXPECT_TRUE(io.lines.empty());
    } else {
      EXPECT_THROW(check_foundation_storage(s, console, io), pave::DataErrorStop);
      EXPECT_EQ(console.lines, kExceededAndEnd);
      EXPECT_EQ(io.lines, kExceeded);
    }
  }
}

// Bands beyond the 70000 values of the work area are solved whole, in
// storage of their own: 96 x 1350 values for two stacked slabs of 15 x 15,
// and 420 nodes with two load groups keep the 48 values an element of a slab
// 14 nodes high spans.
TEST(StoragePlan, BandsBeyondTheWorkAreaAreSolvedWhole) {
  auto stacked = slabs({{15, 15}, {15, 15}});
  stack_joint(*stacked, 1, 1);
  Lines console, io;
  storage_plan(*stacked, console, io);
  EXPECT_EQ(stacked->NB, 96);  // W = 30
  EXPECT_EQ(stacked->MSOL, 1);
  EXPECT_EQ(io.lines, (std::vector<std::string>{"", "     HALF BAND WIDTH (NB) =   96"}));
  EXPECT_TRUE(console.lines.empty());

  auto two_groups = slabs({{15, 14}, {15, 14}});
  two_groups->NLG = 2;
  storage_plan(*two_groups, console, io);
  EXPECT_EQ(two_groups->NB, 48);
  EXPECT_EQ(two_groups->MSOL, 2);
}

// A single slab reads no joint records: the joint data it holds (here the
// stacked joint and the dowel gap that a problem before it left) take no part
// in the band order, the band width or the solution mode.
TEST(StoragePlan, SingleSlabLeavesTheJointDataOfTheProblemBefore) {
  auto s = slabs({{5, 5}});
  s->NJOINT = 1;
  s->JONO(4, 1) = 1;
  s->JSLAB(1, 1) = 1;
  s->JSLAB(2, 1) = 2;
  s->JSIDE(1) = 3;
  s->NX(2) = s->NY(2) = 5;
  s->LASTNP(2) = 50;
  s->ISNN(1, 1) = 5;
  s->ISNN(2, 1) = 26;
  s->GDC(1) = 0.01F;
  Lines console, io;
  storage_plan(*s, console, io);
  EXPECT_EQ(s->MSOL, 1);
  EXPECT_EQ(s->NB, 21);
  for (int n = 1; n <= 25; ++n) EXPECT_EQ(s->NRENUM(n), n);
}

// Layouts that the mesh generation accepts, joined through their joint
// records as it joins them: the band order stays a permutation, the first
// side of every joint pair comes first, and the band holds every element and
// every joint coupling.
TEST(StoragePlan, BandOrderOfLayoutsTheMeshAccepts) {
  using slabjnt_test::JointRun;
  const std::vector<pave::Real> g3 = {0, 10, 20}, g4 = {0, 10, 20, 30};
  struct Layout {
    const char* what;
    void (*build)(JointRun&, const std::vector<pave::Real>&, const std::vector<pave::Real>&);
  };
  const Layout layouts[] = {
      {"two by two",
       [](JointRun& r, const auto& a, const auto& b) {
         r.slab(a, b, {0, 1, 0, 3});
         r.slab(a, b, {1, 0, 0, 4});
         r.slab(a, a, {0, 2, 3, 0});
         r.slab(a, a, {2, 0, 4, 0});
       }},
      {"stack of three numbered from the top",
       [](JointRun& r, const auto& a, const auto& b) {
         r.slab(a, b, {0, 0, 1, 0});
         r.slab(a, a, {0, 0, 2, 1});
         r.slab(a, b, {0, 0, 0, 2});
       }},
      {"stack of three numbered out of order",
       [](JointRun& r, const auto& a, const auto& b) {
         r.slab(a, b, {0, 0, 0, 1});
         r.slab(a, a, {0, 0, 2, 0});
         r.slab(a, b, {0, 0, 1, 2});
       }},
      {"a row of three, a slab on the middle one",
       [](JointRun& r, const auto& a, const auto& b) {
         r.slab(a, b, {0, 1, 0, 0});
         r.slab(b, b, {1, 2, 0, 3});
         r.slab(a, b, {2, 0, 0, 0});
         r.slab(b, a, {0, 0, 3, 0});
       }},
      {"two slabs stacked both ways round",
       [](JointRun& r, const auto& a, const auto& b) {
         r.slab(a, b, {0, 0, 2, 1});
         r.slab(a, a, {0, 0, 1, 2});
       }},
  };
  for (const Layout& l : layouts) {
    JointRun run;
    l.build(run, g3, g4);
    SlabRun& s = *run.s;
    pave::slab::MESHGN(s, run.console, run.io);
    Lines console, io;
    storage_plan(s, console, io);
    std::set<int> places;
    for (int n = 1; n <= s.NNODE; ++n) places.insert(s.NRENUM(n));
    EXPECT_EQ(static_cast<int>(places.size()), s.NNODE) << l.what;
    EXPECT_EQ(*places.begin(), 1) << l.what;
    EXPECT_EQ(*places.rbegin(), s.NNODE) << l.what;
    pave::slab::for_joint_pairs(s, [&](int j, int i, int n1, int n2) {
      EXPECT_LT(s.NRENUM(n1), s.NRENUM(n2)) << l.what << ": joint " << j << " pair " << i;
    });
    EXPECT_GE(s.NB, band_span(s, true)) << l.what;
  }
}

}  // namespace
