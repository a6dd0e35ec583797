// Realistic slabs against an independent double-precision solution of the
// same mesh: the plate elements of the reference model (polynomial element,
// Gauss quadrature, dense matrices), the liquid springs k A on the
// deflections, or on a solid or layered foundation the foundation stiffness
// of the nodes in contact that the program built (its packed matrix, the
// arithmetic outside the band), and a dense elimination with pivoting.
// Thin and thick slabs on soft and stiff foundations, coarse (12 in) and
// fine (6 in) elements, a whole slab under a wheel at its edge and the
// quarter of one under a wheel at its centre. The deflections must agree
// within 1.0E-4 of the largest, and the reactions, whose rule is exact
// here, must balance the 9000 lb wheel within 1.0E-5. In single precision
// the reduction of these bands lost up to half the deflection.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation_test_support.hpp"
#include "plate_reference.hpp"
#include "platform/io/stops.hpp"

namespace {

using pave::Real;
using pave::slab::testing::Matrix;
using pave::slab::testing::ReferenceSlab;
using slabfnd_test::FoundationRun;
using slabfnd_test::lines;

struct Case {
  const char* what;
  int nfound;       // 0 liquid, 1 solid, 2 layered
  double h;         // slab thickness
  double modulus;   // k of the liquid, E of the solid
  double step;      // element size
  int nx, ny;       // nodes
  bool quarter;     // the quarter of a slab, the wheel at its centre
  std::vector<double> th, e, prbf;  // layered foundation
};

// The wheel of 9000 lb: on a whole slab at the middle of its bottom edge,
// shared by the four nodes around the point one element in; on a quarter,
// a quarter of it at the centre node.
std::vector<std::pair<int, double>> wheel(const Case& c) {
  if (c.quarter) return {{1, 2250.0}};
  const int ix = c.nx / 2;
  auto node = [&](int x, int y) { return x * c.ny + y + 1; };
  return {{node(ix, 0), 2250.0}, {node(ix, 1), 2250.0}, {node(ix + 1, 0), 2250.0}, {node(ix + 1, 1), 2250.0}};
}

FoundationRun& analyse(FoundationRun& run, const Case& c) {
  run.slab(lines(c.step * (c.nx - 1), c.nx - 1), lines(c.step * (c.ny - 1), c.ny - 1));
  if (c.quarter) {
    run.symmetric_x();
    run.symmetric_y();
  }
  if (c.nfound == 2) run.layers(c.th, c.e, c.prbf);
  for (const auto& [n, p] : wheel(c)) run.force(n, p);
  if (c.nfound != 0) {
    run.analyse();
    return run;
  }
  pave::slab::SlabRun& s = *run.s;
  s.NFOUND = 0;
  for (int n = 1; n <= s.NNODE; ++n) {
    s.SUBMOD(n) = static_cast<Real>(c.modulus);
    s.NRENUM(n) = n;
  }
  pave::slab::MESHGN(s, run.console, run.io);
  s.NEQ = 3 * s.NNODE;
  pave::slab::StorageBandEngine engine(*run.w);
  pave::slab::analysis_loops(s, engine, run.console, run.io);
  return run;
}

// The reference: the same mesh and loads, the slab in double precision from
// the data as the program holds them (single precision), the foundation as
// the program built it.
std::vector<double> reference(const Case& c, const FoundationRun& run) {
  const pave::slab::SlabRun& s = *run.s;
  ReferenceSlab ref(lines(c.step * (c.nx - 1), c.nx - 1), lines(c.step * (c.ny - 1), c.ny - 1));
  ref.h = static_cast<Real>(c.h);
  ref.e = static_cast<Real>(4.0e6);
  ref.nu = static_cast<Real>(0.15);
  ref.k = static_cast<Real>(c.modulus);
  for (const auto& [n, p] : wheel(c)) ref.force[static_cast<std::size_t>(n - 1)] = p;
  if (c.quarter) {
    for (int i = 1; i <= s.NSX; ++i) ref.axis_x.push_back(s.NODSX(i));
    for (int i = 1; i <= s.NSY; ++i) ref.axis_y.push_back(s.NODSY(i));
  }
  if (c.nfound == 0) return ref.solve();
  // No springs of a liquid: the foundation stiffness of the nodes in contact.
  ref.nc.assign(ref.nc.size(), 1);
  const int neq = 3 * ref.nodes();
  Matrix a = pave::slab::testing::zeros(neq, neq), f = pave::slab::testing::zeros(neq, 1);
  ref.assemble(a, f);
  for (int i = 1; i <= s.NNODE; ++i)
    for (int j = 1; j <= s.NNODE; ++j)
      if (s.NC(i) == 0 && s.NC(j) == 0)
        a[static_cast<std::size_t>(3 * (i - 1))][static_cast<std::size_t>(3 * (j - 1))] += run.stiffness(i, j);
  auto fix = [&](std::size_t e) {
    for (std::size_t j = 0; j < static_cast<std::size_t>(neq); ++j) a[e][j] = a[j][e] = 0.0;
    a[e][e] = 1.0;
    f[e][0] = 0.0;
  };
  for (int n : ref.axis_x) fix(static_cast<std::size_t>(3 * (n - 1) + 1));
  for (int n : ref.axis_y) fix(static_cast<std::size_t>(3 * (n - 1) + 2));
  const Matrix u = pave::slab::testing::solve(a, f);
  std::vector<double> out;
  for (const auto& row : u) out.push_back(row[0]);
  return out;
}

TEST(DoubleBand, RealisticSlabsAgreeWithADenseDoubleSolution) {
  const std::vector<double> none;
  const Case cases[] = {
      {"liquid, 6 in on k 200, 12 in elements", 0, 6, 200, 12, 11, 9, false, none, none, none},
      {"liquid, 12 in on k 100, 6 in elements", 0, 12, 100, 6, 11, 9, true, none, none, none},
      {"liquid, 24 in on k 25, 6 in elements", 0, 24, 25, 6, 11, 9, true, none, none, none},
      {"liquid, 24 in on k 800, 12 in elements", 0, 24, 800, 12, 11, 9, false, none, none, none},
      {"solid, 6 in on E 50000, 6 in elements", 1, 6, 5.0e4, 6, 9, 7, false, none, none, none},
      {"solid, 24 in on E 1000, 12 in elements", 1, 24, 1.0e3, 12, 11, 9, false, none, none, none},
      {"solid, 12 in on E 5000, 6 in elements, quarter", 1, 12, 5.0e3, 6, 9, 9, true, none, none, none},
      {"layered, 12 in on a granular base", 2, 12, 0, 12, 9, 7, false, {12}, {3.0e4, 5.0e3}, {0.35, 0.45}},
      {"layered, 8 in on asphalt and base over a soft subgrade", 2, 8, 0, 6, 9, 7, true, {4, 12},
       {4.0e5, 3.0e4, 3.0e3}, {0.35, 0.4, 0.45}},
  };
  for (const Case& c : cases) {
    FoundationRun run(c.h, 4.0e6, 0.15, c.nfound == 1 ? c.modulus : 1.5e4, 0.4);
    analyse(run, c);
    const pave::slab::SlabRun& s = *run.s;
    const std::vector<double> u = reference(c, run);
    double scale = 0;
    for (int n = 1; n <= s.NNODE; ++n) scale = std::max(scale, std::fabs(u[static_cast<std::size_t>(3 * (n - 1))]));
    ASSERT_GT(scale, 0.0) << c.what;
    for (int n = 1; n <= s.NNODE; ++n)
      EXPECT_NEAR(run.deflection(n), u[static_cast<std::size_t>(3 * (n - 1))], 1.0e-4 * scale) << c.what << ", node " << n;
    // The reactions (REACT is a pressure once the stresses are listed).
    double applied = 0, reactions = 0;
    for (const auto& [n, p] : wheel(c)) applied += p;
    for (int n = 1; n <= s.NNODE; ++n) reactions += static_cast<double>(s.REACT(n)) * s.AREA(n);
    EXPECT_NEAR(reactions, applied, 1.0e-5 * applied) << c.what;
  }
}

// A subgrade modulus of 1.0E-45, of denormal size: every node has a spring
// above 0, so the support check passes, but against the plates the springs
// are nothing and the band is singular. The reduction refuses it with the
// node of the vanishing pivot, whatever the reader would make of such a
// value.
TEST(DoubleBand, ALiquidOfNoStiffnessIsRefusedByItsVanishingPivot) {
  const Case c{"liquid, k 1.0E-45", 0, 8, 1.0e-45, 12, 5, 5, false, {}, {}, {}};
  FoundationRun run;
  EXPECT_THROW(analyse(run, c), pave::DataErrorStop);
  ASSERT_GE(run.console.lines.size(), 1U);
  const std::string& message = run.io.lines.back();
  EXPECT_EQ(message.rfind(" THE SLABS ARE NOT HELD BY THE FOUNDATION: THE EQUATIONS ARE SINGULAR AT NODE", 0), 0U)
      << message;
  EXPECT_NE(message.find(", SO COMPUTATION STOPS."), std::string::npos) << message;
  for (const std::string& l : run.io.lines) EXPECT_EQ(l.find("DEFLECTIONS OF SLABS"), std::string::npos);
}

}  // namespace
