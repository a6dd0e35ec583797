// The layer coefficients checked against the conditions they must satisfy:
// the surface factors, and at each interface the four quantities on both
// sides (bonded) or the vertical stress and displacement with no shear
// (frictionless), evaluated here from the factor formulas in double
// precision. The modular ratios of the chain are single precision, so the
// conditions hold to about 1E-7 of their size; 1E-6 is allowed.
#include "layer/coefficients.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "layer_fixture.hpp"

namespace {

using namespace pave::layer;
using layertest::Lines;

LayerStack make_stack(const std::vector<float>& E, const std::vector<float>& PR, const std::vector<float>& TH) {
  LayerStack st;
  st.NL1 = static_cast<int>(E.size()) - 1;
  float H = 0;
  for (float t : TH) H += t;
  float sum = 0;
  for (int i = 1; i <= static_cast<int>(E.size()); ++i) {
    st.EL(i) = E[i - 1];
    st.PR(i) = PR[i - 1];
    if (i <= st.NL1) {
      sum += TH[i - 1];
      st.HH(i) = TH[i - 1] / H;
      st.HD(i) = sum / H;
    }
  }
  st.set_ratios();
  return st;
}

// Vertical stress, shear, vertical and radial displacement of layer i at depth ratio lam.
struct Factors {
  double vs, sh, vd, rd;
};

Factors factors(const LayerStack& st, int i, const double c[4], double m, double lam) {
  const double nu = st.PR(i), E = st.EL(i);
  const double top = i == 1 ? 0.0 : st.HD(i - 1);
  const double ea = i <= st.NL1 ? std::exp(-m * (st.HD(i) - lam)) : 0.0;
  const double eb = std::exp(-m * (lam - top));
  const double A = c[0], B = c[1], C = c[2], D = c[3], ml = m * lam;
  const double k = (1 + nu) / E;
  return {(A - C * (1 - 2 * nu - ml)) * ea + (B + D * (1 - 2 * nu + ml)) * eb,
          (A + C * (2 * nu + ml)) * ea - (B - D * (2 * nu - ml)) * eb,
          k * ((A - C * (2 - 4 * nu - ml)) * ea - (B + D * (2 - 4 * nu + ml)) * eb),
          k * ((A + C * (1 + ml)) * ea + (B - D * (1 - ml)) * eb)};
}

void expect_close(double a, double b, double scale, double tol, const char* what, int i, double m) {
  EXPECT_NEAR(a, b, tol * std::max({std::fabs(a), std::fabs(b), scale})) << what << " interface " << i << " m " << m;
}

std::vector<std::array<double, 4>> bonded_coefficients(const LayerStack& st, float m) {
  auto chain = std::make_unique<BondedChain<double>>();
  BONDCF(*chain, st, m, kLayeredSystemGuards);
  std::vector<std::array<double, 4>> out;
  for (int L = 1; L <= st.NL1 + 1; ++L) {
    Coefficients<double> c;
    COEFV(*chain, L, st, m, c, kLayeredSystemGuards);
    out.push_back({c(1), c(2), c(3), c(4)});
  }
  return out;
}

std::vector<std::array<double, 4>> general_coefficients(const LayerStack& st, float m,
                                                        const pave::Table1<int, kMaxInterfaces>& INT) {
  auto sys = std::make_unique<InterfaceSystem>();
  Lines io;
  INTFCF(st, m, INT, *sys, io);
  EXPECT_TRUE(io.lines.empty());
  std::vector<std::array<double, 4>> out;
  for (int L = 1; L <= st.NL1 + 1; ++L)
    out.push_back({sys->COEF(4 * L - 3), sys->COEF(4 * L - 2), sys->COEF(4 * L - 1), sys->COEF(4 * L)});
  return out;
}

void expect_conditions(const LayerStack& st, const std::vector<std::array<double, 4>>& c, double m,
                       const pave::Table1<int, kMaxInterfaces>& INT, double tol) {
  const Factors s = factors(st, 1, c[0].data(), m, 0.0);
  expect_close(s.vs, 1.0, 1.0, tol, "surface vertical stress", 0, m);
  expect_close(s.sh, 0.0, 1.0, tol, "surface shear", 0, m);
  EXPECT_EQ(c.back()[0], 0.0);
  EXPECT_EQ(c.back()[2], 0.0);
  for (int i = 1; i <= st.NL1; ++i) {
    const double lam = st.HD(i);
    const Factors up = factors(st, i, c[i - 1].data(), m, lam);
    const Factors dn = factors(st, i + 1, c[i].data(), m, lam);
    const double d = std::fabs(up.vd) + std::fabs(dn.vd);
    expect_close(up.vs, dn.vs, std::fabs(up.vs) + std::fabs(up.sh), tol, "vertical stress", i, m);
    expect_close(up.vd, dn.vd, d, tol, "vertical displacement", i, m);
    if (INT(i) >= 1) {
      expect_close(up.sh, dn.sh, std::fabs(up.vs) + std::fabs(up.sh), tol, "shear", i, m);
      expect_close(up.rd, dn.rd, d, tol, "radial displacement", i, m);
    } else {
      expect_close(up.sh, 0.0, std::fabs(up.vs), tol, "shear above", i, m);
      expect_close(dn.sh, 0.0, std::fabs(dn.vs), tol, "shear below", i, m);
    }
  }
}

const LayerStack kFour = make_stack({4.0e5f, 3.0e4f, 1.5e4f, 7.0e3f}, {0.35f, 0.40f, 0.30f, 0.45f}, {4, 8, 12});

pave::Table1<int, kMaxInterfaces> interfaces(std::initializer_list<int> v) {
  pave::Table1<int, kMaxInterfaces> INT;
  int i = 0;
  for (int x : v) INT(++i) = x;
  return INT;
}

TEST(Coefficients, BondedChainSatisfiesTheConditions) {
  const auto INT = interfaces({1, 1, 1});
  for (float m : {0.05f, 0.7f, 3.0f, 12.0f, 40.0f}) expect_conditions(kFour, bonded_coefficients(kFour, m), m, INT, 1e-6);
}

TEST(Coefficients, GeneralSystemSatisfiesBondedAndFrictionlessConditions) {
  for (const auto& INT : {interfaces({1, 1, 1}), interfaces({0, 1, 0}), interfaces({0, 0, 0})})
    for (float m : {0.05f, 0.7f, 3.0f, 12.0f, 40.0f}) expect_conditions(kFour, general_coefficients(kFour, m, INT), m, INT, 2e-5);
}

// NBOND = 0 with every INT = 1 gives the coefficients of the bonded way, to
// 1E-5 of each layer's largest coefficient. At large m the deep layers'
// coefficients fall far below the top layer's and carry no weight in any
// response (the single-precision multipliers of the general solution lose
// them first), so there they are compared to 1E-12 of the top layer's.
TEST(Coefficients, GeneralSystemAllBondedEqualsTheChain) {
  const auto INT = interfaces({1, 1, 1});
  auto largest = [](const std::array<double, 4>& c) {
    double s = 0;
    for (double v : c) s = std::max(s, std::fabs(v));
    return s;
  };
  for (float m : {0.05f, 0.7f, 3.0f, 12.0f, 40.0f, 150.0f}) {
    const auto a = bonded_coefficients(kFour, m), b = general_coefficients(kFour, m, INT);
    const double top = largest(a[0]);
    for (std::size_t L = 0; L < a.size(); ++L) {
      const double tol = std::max(1e-5 * largest(a[L]), 1e-12 * top);
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(a[L][k], b[L][k], tol) << "m " << m << " layer " << L + 1;
    }
  }
}

// A frictionless interface between equal layers is not the half-space: the
// coefficients differ from the bonded ones.
TEST(Coefficients, FrictionlessInterfaceOfEqualLayersDiffersFromBonded) {
  const LayerStack st = make_stack({1e4f, 1e4f}, {0.3f, 0.3f}, {5});
  const auto a = general_coefficients(st, 1.0f, interfaces({1})), b = general_coefficients(st, 1.0f, interfaces({0}));
  EXPECT_GT(std::fabs(a[1][1] - b[1][1]), 1e-2 * std::fabs(a[1][1]));
}

TEST(Coefficients, HalfSpaceIsExact) {
  const LayerStack st = make_stack({2e4f}, {0.35f}, {});
  for (float m : {0.001f, 1.0f, 160.0f, 500.0f}) {
    const auto a = bonded_coefficients(st, m), b = general_coefficients(st, m, interfaces({}));
    const std::array<double, 4> exact = {0.0, 2.0 * 0.35f, 0.0, 1.0};
    EXPECT_EQ(a[0], exact) << m;
    EXPECT_EQ(b[0], exact) << m;
  }
}

// At m = 160 the chain is computed but every layer takes the bottom
// coefficients; above 160 they are all 0.
TEST(Coefficients, CutOffOfTheTransformVariable) {
  auto chain = std::make_unique<BondedChain<double>>();
  BONDCF(*chain, kFour, 160.0f, kLayeredSystemGuards);
  EXPECT_NE(chain->V(2), 0.0);
  for (int L = 1; L <= 4; ++L) {
    Coefficients<double> c;
    COEFV(*chain, L, kFour, 160.0f, c, kLayeredSystemGuards);
    EXPECT_EQ(c(1), 0.0);
    EXPECT_EQ(c(2), chain->V(2));
    EXPECT_EQ(c(3), 0.0);
    EXPECT_EQ(c(4), chain->V(4));
  }
  BONDCF(*chain, kFour, 160.5f, kLayeredSystemGuards);
  EXPECT_EQ(chain->V(2), 0.0);
  EXPECT_EQ(chain->V(4), 0.0);
}

// The same chain in single precision with the guards of the slab engine's
// layered foundation: the coefficients of the top layer agree with the
// double-precision chain to single precision, and m above 80 gives 0.
TEST(Coefficients, SinglePrecisionChainWithOtherGuards) {
  for (float m : {0.3f, 2.0f, 10.0f}) {
    auto d = std::make_unique<BondedChain<double>>();
    auto f = std::make_unique<BondedChain<float>>();
    BONDCF(*d, kFour, m, kLayeredSystemGuards);
    BONDCF(*f, kFour, m, kSlabFoundationGuards);
    Coefficients<double> cd;
    Coefficients<float> cf;
    COEFV(*d, 1, kFour, m, cd, kLayeredSystemGuards);
    COEFV(*f, 1, kFour, m, cf, kSlabFoundationGuards);
    double scale = 0;
    for (int k = 1; k <= 4; ++k) scale = std::max(scale, std::fabs(cd(k)));
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(cf(k), cd(k), 1e-4 * scale) << m;
  }
  auto f = std::make_unique<BondedChain<float>>();
  BONDCF(*f, kFour, 80.5f, kSlabFoundationGuards);
  EXPECT_EQ(f->V(2), 0.0f);
  EXPECT_EQ(f->V(4), 0.0f);
}

// SU(., 2) B + SU(., 4) D = (1, 0): the reciprocal form, and the determinant
// form where a reciprocal would divide by 0.
TEST(Coefficients, BottomSystemWithZeroTerms) {
  struct Case {
    double su12, su14, su22, su24, B, D;
  } cases[] = {
      {1, 0.4, -1, 0.6, 0.6, 1.0},      // regular: B = 0.6 / 1.0, D = 1 / 1.0
      {2, 4, 0, 3, 0.5, 0.0},           // SU(2,2) = 0: D = 0, B = 1 / SU(1,2)
      {2, 4, 5, 0, 0.0, 0.25},          // SU(2,4) = 0: B = 0, D = 1 / SU(1,4)
      {1, 2, 2, 4, 0.0, 0.0},           // determinant 0
  };
  for (const Case& c : cases) {
    double B = 9, D = 9;
    bottom_coefficients(c.su12, c.su14, c.su22, c.su24, kLayeredSystemGuards, B, D);
    EXPECT_NEAR(B, c.B, 1e-15) << c.su12 << " " << c.su22 << " " << c.su24;
    EXPECT_NEAR(D, c.D, 1e-15) << c.su12 << " " << c.su22 << " " << c.su24;
  }
}

}  // namespace
