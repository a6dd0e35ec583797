// The plate-element stiffness in the band, checked against plate theory: the
// element against the 12-term polynomial element of the reference model
// (its energy integral by Gauss quadrature), the rigid-body modes, a patch
// under uniform curvature, and a slab on springs under a uniform load.
#include "slab/plate_stiffness.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "dense.hpp"
#include "mesh_fixture.hpp"
#include "plate_reference.hpp"
#include "slab/band_solver.hpp"
#include "slab/mesh.hpp"

namespace pave::slab {
namespace {

using testing::add_area;
using testing::add_slab;
using testing::full_matrix;
using testing::LineSink;
using testing::Matrix;
using testing::new_run;
using testing::polynomial_element;

// A slab with its mesh generated, the band order the identity.
struct Plate {
  std::unique_ptr<SlabRun> s = new_run();
  BandStorage w;
  LineSink sink;
  void mesh(int nb) {
    MESHGN(*s, sink, sink);
    for (int N = 1; N <= s->LASTNP(s->NSLAB); ++N) s->NRENUM(N) = N;
    s->NB = nb;
  }
  void stiffness(int IPY = 1, int ICYC = 1) { SLBSTF(*s, w, IPY, ICYC); }
};

double rigidity(double e, double h, double nu) { return e * h * h * h / 12.0 / (1.0 - nu * nu); }

double largest(const Matrix& m) {
  double v = 0;
  for (const auto& row : m)
    for (double x : row) v = std::max(v, std::fabs(x));
  return v;
}

TEST(PlateStiffness, ElementIsThe12TermPolynomialElement) {
  struct Case {
    Real a, b, nu;
  };
  for (Case c : {Case{5, 5, 0.15f}, Case{7.5f, 4, 0.15f}, Case{3, 10, 0.3f}}) {
    Plate p;
    p.s->PR(1) = c.nu;
    add_slab(*p.s, {0, 2 * c.a}, {0, 2 * c.b});
    p.mesh(12);
    p.stiffness();
    Matrix k = polynomial_element(c.a, c.b, p.s->DRIG(1, 1), c.nu);
    Matrix band = full_matrix(p.w.BAND);
    double tol = 2e-6 * largest(k);
    for (int i = 0; i < 12; ++i)
      for (int j = i; j < 12; ++j) EXPECT_NEAR(band[i][j], k[i][j], tol) << c.a << " x " << c.b << " (" << i + 1 << ", " << j + 1 << ")";
  }
}

TEST(PlateStiffness, DiagonalOfASquareElement) {
  Plate p;
  add_slab(*p.s, {0, 10}, {0, 10});
  p.mesh(12);
  p.stiffness();
  // (60 + 60 + 0.15 * 30 + 0.5 * 0.85 * 84) D / (60 a^2) with a = 5.
  EXPECT_FLOAT_EQ(p.w.BAND(1, 1), 160.2f * p.s->DRIG(1, 1) / 1500.0f);
}

// A graded mesh of three by three elements (16 nodes).
void graded_patch(Plate& p) {
  add_slab(*p.s, {0, 3, 7, 12}, {0, 4, 6, 11});
  p.mesh(18);
  p.stiffness();
}

// The nodal values of w = kx x^2/2 + ky y^2/2 + kxy x y (and its two rotations
// -dw/dy, dw/dx), or of a rigid motion.
std::vector<double> field(const SlabRun& s, double w0, double tx, double ty, double kx, double ky, double kxy) {
  std::vector<double> d;
  for (int N = 1; N <= s.LASTNP(s.NSLAB); ++N) {
    double x = s.XN(N), y = s.YN(N);
    d.push_back(w0 + tx * x + ty * y + kx * x * x / 2 + ky * y * y / 2 + kxy * x * y);
    d.push_back(-(ty + ky * y + kxy * x));
    d.push_back(tx + kx * x + kxy * y);
  }
  return d;
}

std::vector<double> times(const Matrix& k, const std::vector<double>& d) {
  std::vector<double> f(d.size(), 0.0);
  for (std::size_t i = 0; i < d.size(); ++i)
    for (std::size_t j = 0; j < d.size(); ++j) f[i] += k[i][j] * d[j];
  return f;
}

double dot(const std::vector<double>& u, const std::vector<double>& v) {
  double s = 0;
  for (std::size_t i = 0; i < u.size(); ++i) s += u[i] * v[i];
  return s;
}

TEST(PlateStiffness, RigidBodyMotionsGiveNoForces) {
  Plate p;
  graded_patch(p);
  Matrix k = full_matrix(p.w.BAND);
  struct Motion {
    const char* what;
    double w0, tx, ty;
  };
  for (Motion m : {Motion{"lift", 1, 0, 0}, Motion{"tilt about y", 0, 1, 0}, Motion{"tilt about x", 0, 0, 1}}) {
    std::vector<double> d = field(*p.s, m.w0, m.tx, m.ty, 0, 0, 0);
    std::vector<double> f = times(k, d);
    double scale = largest(k) * 12.0;  // the largest coefficient times the largest nodal value
    for (std::size_t i = 0; i < f.size(); ++i) EXPECT_NEAR(f[i], 0.0, 1e-6 * scale) << m.what << " equation " << i + 1;
  }
}

// Under a uniform curvature the inner nodes are in equilibrium, and the work
// of the nodal forces on the unit curvature fields x^2/2, y^2/2 and x y gives
// the plate-theory moments over the patch: Mx = D (kx + nu ky),
// My = D (ky + nu kx), and 2 Mxy = 2 D (1 - nu) kxy, times the area 12 x 11.
// The forces at the inner nodes are allowed the single-precision rounding of
// their terms (1.0E-5 of the sum of their magnitudes), the moments 1.0E-4 of
// their values, for coefficients held in single precision.
TEST(PlateStiffness, UniformCurvaturePatchGivesThePlateMoments) {
  Plate p;
  graded_patch(p);
  Matrix k = full_matrix(p.w.BAND);
  const double kx = 1.0e-3, ky = -4.0e-4, kxy = 2.5e-4, nu = 0.15, area = 132.0;
  const double d = rigidity(4.0e6, 8.0, nu);
  std::vector<double> u = field(*p.s, 0, 0, 0, kx, ky, kxy);
  std::vector<double> f = times(k, u), size(u.size(), 0.0);
  for (std::size_t i = 0; i < u.size(); ++i)
    for (std::size_t j = 0; j < u.size(); ++j) size[i] += std::fabs(k[i][j] * u[j]);
  for (int N : {6, 7, 10, 11})
    for (int i = 0; i < 3; ++i) {
      std::size_t e = static_cast<std::size_t>(3 * (N - 1) + i);
      EXPECT_NEAR(f[e], 0.0, 1e-5 * size[e]) << "node " << N << " unknown " << i + 1;
    }
  auto work_on = [&](double cx, double cy, double cxy) { return dot(field(*p.s, 0, 0, 0, cx, cy, cxy), f); };
  const double mx = d * (kx + nu * ky) * area, my = d * (ky + nu * kx) * area, mxy = 2 * d * (1 - nu) * kxy * area;
  EXPECT_NEAR(work_on(1, 0, 0), mx, 1e-4 * std::fabs(mx));
  EXPECT_NEAR(work_on(0, 1, 0), my, 1e-4 * std::fabs(my));
  EXPECT_NEAR(work_on(0, 0, 1), mxy, 1e-4 * std::fabs(mxy));
}

TEST(PlateStiffness, TwoBondedLayersOfOneMaterialBendAsOneSlab) {
  Plate one, two;
  one.s->TU(1) = 10.0f;
  add_slab(*one.s, {0, 10, 25}, {0, 12});
  one.mesh(12);
  one.stiffness();
  SlabRun& s = *two.s;
  s.NLAYER = 2;
  s.NBOND = 1;
  s.TU(1) = 6.0f;
  s.TU(2) = 4.0f;
  s.PR(2) = s.PR(1);
  s.YM(2) = s.YM(1);
  add_slab(s, {0, 10, 25}, {0, 12});
  two.mesh(12);
  two.stiffness();
  Matrix k1 = full_matrix(one.w.BAND), k2 = full_matrix(two.w.BAND);
  for (int i = 0; i < 18; ++i)
    for (int j = 0; j < 18; ++j) EXPECT_NEAR(k2[i][j], k1[i][j], 1e-5 * largest(k1));
}

TEST(PlateStiffness, TributaryAreasAndSymmetryAxes) {
  Plate p;
  add_slab(*p.s, {0, 10, 20}, {0, 12});
  p.s->NSX = 2;  // the bottom side: nodes 1 and 3
  p.s->NODSX(1) = 1;
  p.s->NODSX(2) = 3;
  p.s->NSY = 1;  // one node puts no constraint
  p.s->NODSY(1) = 2;
  p.mesh(12);
  p.stiffness();
  const Real area[] = {30, 30, 60, 60, 30, 30};
  for (int N = 1; N <= 6; ++N) EXPECT_EQ(p.s->AREA(N), area[N - 1]) << "node " << N;
  EXPECT_EQ(p.w.BAND(2, 1), 1.0e20f);  // -dw/dy of node 1
  EXPECT_EQ(p.w.BAND(8, 1), 1.0e20f);  // -dw/dy of node 3
  EXPECT_LT(p.w.BAND(6, 1), 1.0e10f);  // dw/dx of node 2 keeps its stiffness
  EXPECT_GT(p.w.BAND(6, 1), 0.0f);
  EXPECT_LT(p.w.BAND(3, 1), 1.0e10f);  // dw/dx of node 1
}

TEST(PlateStiffness, SlabWeightEntersOncePerProblem) {
  Plate p;
  SlabRun& s = *p.s;
  s.NWT = 1;
  s.NLG = 3;
  s.NLAYER = 2;
  s.TU(2) = 4.0f;
  s.PR(2) = 0.2f;
  s.YM(2) = 1.0e6f;
  s.GAMA(1) = 0.0868f;
  s.GAMA(2) = 0.08f;
  add_slab(s, {0, 10, 20}, {0, 12});
  s.FLOAD(3, 2) = 100.0f;
  p.mesh(12);
  p.stiffness(1, 1);
  p.stiffness(1, 2);  // a later contact cycle
  p.stiffness(2, 1);  // a later period
  const Real weight = 0.0868f * 8.0f + 0.08f * 4.0f;
  for (int LG = 1; LG <= 3; ++LG) {
    EXPECT_FLOAT_EQ(s.FLOAD(1, LG), 30.0f * weight);
    EXPECT_FLOAT_EQ(s.FLOAD(4, LG), 60.0f * weight);
  }
  EXPECT_FLOAT_EQ(s.FLOAD(3, 2), 100.0f + 60.0f * weight);
}

TEST(PlateStiffness, NoWeightWithoutNwt) {
  Plate p;
  p.s->GAMA(1) = 0.0868f;
  add_slab(*p.s, {0, 10}, {0, 12});
  p.mesh(12);
  p.stiffness();
  for (int N = 1; N <= 4; ++N) EXPECT_EQ(p.s->FLOAD(N, 1), 0.0f);
}

// A free slab on springs of modulus k under a uniform load q over its whole
// area settles evenly by w = q/k without bending (the closed form for a whole
// slab on a dense liquid). The springs k AREA sit on the deflections; the load
// is the mesh generation's nodal forces of one loaded area. Both solvers; the
// tolerances (1.0E-4 of q/k on w, 1.0E-5 of q/k per unit length on the
// rotations) allow for the single-precision rounding of a band whose
// coefficients range from 1.0E3 to 1.0E8.
TEST(PlateStiffness, SlabOnSpringsUnderUniformLoadSettlesByQOverK) {
  const Real q = 0.08f, k = 150.0f;
  for (bool bansol : {true, false}) {
    Plate p;
    add_slab(*p.s, {0, 12, 30, 48, 60}, {0, 15, 36, 48});
    add_area(*p.s, 1, 1, 0, 60, 0, 48, q);
    p.mesh(3 * (4 + 2));
    p.stiffness();
    int nnode = p.s->LASTNP(1);
    for (int N = 1; N <= nnode; ++N) {
      p.w.BAND(3 * (N - 1) + 1, 1) += k * p.s->AREA(N);
      p.w.F(3 * (N - 1) + 1) = p.s->FLOAD(N, 1);
      p.w.F(3 * (N - 1) + 2) = p.w.F(3 * (N - 1) + 3) = 0.0f;
    }
    if (bansol) {
      BANSOL(p.w);
    } else {
      TRIANG(p.w);
      BAKSUB(p.w);
    }
    for (int N = 1; N <= nnode; ++N) {
      EXPECT_NEAR(p.w.F(3 * (N - 1) + 1), q / k, 1e-4 * q / k) << "node " << N;
      EXPECT_NEAR(p.w.F(3 * (N - 1) + 2), 0.0, 1e-5 * q / k) << "node " << N;
      EXPECT_NEAR(p.w.F(3 * (N - 1) + 3), 0.0, 1e-5 * q / k) << "node " << N;
    }
  }
}

}  // namespace
}  // namespace pave::slab
