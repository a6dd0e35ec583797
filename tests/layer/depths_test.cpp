// Depths on an interface. A depth typed as the sum of the thicknesses above
// an interface lies on it and takes the layer above, however the depth and
// the thicknesses were rounded to reals: in the linear solution, at the
// stress points of the nonlinear layers and at the damage rows. Every case
// is a sum whose single-precision sum lies below the typed depth (2.2 + 4.7
// gives 6.8999996, below 6.9), so that a comparison with that sum would
// take the layer below. The reference is the same solution just above the
// interface (at the largest real above neither the exact sum of the
// thicknesses nor their single-precision sum), where the layer above is
// beyond doubt; a depth a little below the interface shows how far the
// layer below differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "layer/depths.hpp"
#include "layer/integration.hpp"
#include "layer_fixture.hpp"
#include "layer_run.hpp"
#include "material_file.hpp"
#include "material_run.hpp"

namespace {

using namespace layertest;
using pave::layer::LayerRun;

struct InterfaceCase {
  const char* name;
  std::vector<float> TH, E, PR;
  float a, q;
  float typed;  // the sum of TH as typed: the depth of the last interface
};

// Thicknesses in inches (psi) and, last, in millimetres (MPa).
std::vector<InterfaceCase> interface_cases() {
  return {
      {"2.2 + 4.7 = 6.9", {2.2f, 4.7f}, {4.0e5f, 3.0e4f, 7.5e3f}, {0.35f, 0.40f, 0.45f}, 5.9f, 80, 6.9f},
      {"0.1 + 2.1 = 2.2", {0.1f, 2.1f}, {4.0e5f, 3.0e4f, 7.5e3f}, {0.35f, 0.40f, 0.45f}, 4.0f, 100, 2.2f},
      {"5.1 + 7.7 = 12.8", {5.1f, 7.7f}, {6.0e5f, 4.0e4f, 1.0e4f}, {0.30f, 0.35f, 0.45f}, 6.0f, 90, 12.8f},
      {"1.8 + 14.5 + 5.8 = 22.1",
       {1.8f, 14.5f, 5.8f},
       {4.0e5f, 5.0e4f, 2.0e4f, 5.0e3f},
       {0.35f, 0.35f, 0.40f, 0.45f},
       6.0f,
       80,
       22.1f},
      {"11.2 + 2.2 + 7.9 + 7.3 = 28.6",
       {11.2f, 2.2f, 7.9f, 7.3f},
       {4.0e6f, 2.0e5f, 4.0e4f, 2.5e4f, 6.0e3f},
       {0.15f, 0.35f, 0.35f, 0.40f, 0.45f},
       6.0f,
       100,
       28.6f},
      {"76.2 + 152.4 + 304.8 = 533.4 mm",
       {76.2f, 152.4f, 304.8f},
       {3000.0f, 250.0f, 150.0f, 50.0f},
       {0.35f, 0.35f, 0.40f, 0.45f},
       150.0f,
       0.7f,
       533.4f},
  };
}

float single_sum(const std::vector<float>& TH) {
  float z = 0;
  for (float t : TH) z += t;
  return z;
}

// Just above the interface: the largest real not above the exact sum of the
// thicknesses, nor above their single-precision sum.
float just_above(const std::vector<float>& TH) {
  double d = 0;
  for (float t : TH) d += t;
  float z = static_cast<float>(d);
  if (z > d) z = std::nextafter(z, 0.0f);
  return std::min(z, single_sum(TH));
}

// Below the interface by 1E-5 of its depth, in the layer below.
float a_little_below(float typed) { return typed * (1 + 1e-5f); }

void set_case(LayerRun& s, const InterfaceCase& c) {
  s.NL = static_cast<int>(c.E.size());
  for (int i = 1; i <= s.NL; ++i) {
    s.EL(i) = c.E[static_cast<std::size_t>(i - 1)];
    s.PR(i) = c.PR[static_cast<std::size_t>(i - 1)];
    if (i < s.NL) s.TH(i) = c.TH[static_cast<std::size_t>(i - 1)];
  }
  s.NBOND = 1;
  run_to_the_end(s);
}

// Depths 1 and 2 of every distance agree in every component k, within 1E-4
// of the component's size there.
void expect_same_responses(const LayerRun& s, int distances, int components, const std::string& what) {
  for (int K = 1; K <= components; ++K) {
    double size = 0;
    for (int J = 1; J <= distances; ++J) size = std::max(size, std::fabs(double(s.RES(J, 2, K))));
    for (int J = 1; J <= distances; ++J)
      EXPECT_NEAR(s.RES(J, 1, K), s.RES(J, 2, K), 1e-4 * size) << what << " J=" << J << " K=" << K;
  }
}

TEST(InterfaceDepths, EveryCaseIsOneWhereTheSingleSumLiesBelowTheTypedDepth) {
  for (const InterfaceCase& c : interface_cases()) EXPECT_LT(single_sum(c.TH), c.typed) << c.name;
}

// The layer of each depth: the typed interface and the depth just above it
// in the last finite layer, the depth a little below in the last layer.
TEST(InterfaceDepths, TypedSumTakesTheLayerAbove) {
  for (const InterfaceCase& c : interface_cases()) {
    auto s = new_run();
    set_case(*s, c);
    const int above = s->NL - 1;
    EXPECT_EQ(pave::layer::layer_of(*s, c.typed), above) << c.name;
    EXPECT_EQ(pave::layer::layer_of(*s, just_above(c.TH)), above) << c.name;
    EXPECT_EQ(pave::layer::layer_of(*s, a_little_below(c.typed)), s->NL) << c.name;
  }
}

// The linear solution at the typed depth is the layer above's at the
// interface: displacement, stresses and strains under the centre and the
// edge of the load; the radial stress of the layer below differs by far.
TEST(InterfaceDepths, LinearSolutionAtTheTypedDepthIsTheLayerAbovesResponse) {
  for (const InterfaceCase& c : interface_cases()) {
    SCOPED_TRACE(c.name);
    auto s = new_run();
    set_case(*s, c);
    set_depths(*s, {c.typed, just_above(c.TH), a_little_below(c.typed)});
    set_wheel(*s, c.a, c.q, {0.0f, c.a});
    run_layers(*s, 9);
    EXPECT_EQ(s->LZ(1), s->NL - 1);
    EXPECT_EQ(s->LZ(2), s->NL - 1);
    EXPECT_EQ(s->LZ(3), s->NL);
    expect_same_responses(*s, 2, 9, c.name);
    EXPECT_GT(std::fabs(s->RES(1, 1, 3) - s->RES(1, 3, 3)), 0.1 * std::fabs(s->RES(1, 2, 3)));
  }
}

// The stress points of the nonlinear layers: one wheel, the stress points on
// its axis and at the edge of the load.
TEST(InterfaceDepths, NonlinearStressPointAtTheTypedDepthIsInTheLayerAbove) {
  for (const InterfaceCase& c : interface_cases()) {
    SCOPED_TRACE(c.name);
    auto s = new_run();
    set_case(*s, c);
    set_wheel(*s, c.a, c.q, {});
    s->NOLAY = 3;
    const float depths[3] = {c.typed, just_above(c.TH), a_little_below(c.typed)};
    for (int I = 1; I <= 3; ++I) s->ZCNOL(I) = depths[I - 1];
    for (float r : {0.0f, c.a}) {
      for (int I = 1; I <= 3; ++I) s->RNL(1, I, 1) = r;
      Lines console, listing;
      pave::layer::NONLAY(*s, 1, 1, console, listing);
      EXPECT_EQ(s->LZ(1), s->NL - 1);
      EXPECT_EQ(s->LZ(2), s->NL - 1);
      EXPECT_EQ(s->LZ(3), s->NL);
      expect_same_responses(*s, 1, 3, std::string(c.name) + " r=" + std::to_string(r));
      EXPECT_GT(std::fabs(s->RES(1, 1, 2) - s->RES(1, 3, 2)), 0.1 * std::fabs(s->RES(1, 2, 2)));
    }
  }
}

}  // namespace

namespace layer_test {
namespace {

using pave::layer::LayerRun;

// The damage rows of the last finite layer's bottom and the last layer's
// top, as the damage reader places them: each lies in its own layer, and
// takes that layer's strains. Below a deep interface (3000 mm) 0.0001 is
// less than half the spacing of reals, so the top row moves to the first
// real in its layer instead of landing on the interface.
TEST(InterfaceDepths, DamageRowsLieInTheirOwnLayers) {
  struct RowCase {
    const char* name;
    std::vector<double> TH, E, PR;
    double a, q;
    float typed;  // the depth of the last interface, as typed
  } cases[] = {
      {"2.2 + 4.7", {2.2, 4.7}, {4.0e5, 3.0e4, 7.5e3}, {0.35, 0.40, 0.45}, 5.9, 80, 6.9f},
      {"76.2 + 152.4 + 304.8 mm", {76.2, 152.4, 304.8}, {3000, 250, 150, 50}, {0.35, 0.35, 0.40, 0.45}, 150, 0.7,
       533.4f},
      {"3000 mm over rock", {3000}, {100, 20000}, {0.40, 0.25}, 150, 0.7, 3000.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Problem p;
    p.NDAMA = 1;
    p.TH = c.TH;
    p.PR = c.PR;
    p.E = {c.E};
    p.groups = {LoadGroup{}};
    p.groups[0].CR = c.a;
    p.groups[0].CP = c.q;
    p.groups[0].RC = {0.0};
    const int NL = static_cast<int>(c.E.size());
    Damage d;
    d.LNBT = {NL - 1};
    d.LNTC = {NL};
    d.FTB = {{0.0796, 3.291, 0.854}};
    d.FTT = {{1.365e-9, 4.477}};
    MaterialRun r;
    r.read_general(one_problem(p, nullptr, nullptr, &d));
    r.read_materials_and_damage();
    LayerRun& s = *r.s;
    ASSERT_EQ(s.NZ, 2);
    EXPECT_EQ(pave::layer::layer_of(s, s.ZC(1)), NL - 1);
    EXPECT_EQ(pave::layer::layer_of(s, s.ZC(2)), NL);
    EXPECT_GT(s.ZC(2), s.ZC(1));
    EXPECT_LE(s.ZC(2) - c.typed, 1.0e-4f + 4 * c.typed * 0x1p-22f);

    // The strains of the rows against the layer above just above the
    // interface and the layer below a little below it.
    for (int L = 1; L <= NL; ++L) s.EL(L) = s.E(L, 1);
    layertest::run_to_the_end(s);
    auto reference = std::make_unique<LayerRun>(s);
    reference->solutions = nullptr;
    reference->NZ = 2;
    reference->ZC(1) = std::nextafter(static_cast<float>(s.ZC(1)), 0.0f);
    reference->ZC(2) = c.typed * (1 + 2e-6f) + 1e-4f;
    layertest::run_layers(s, 9);
    layertest::run_layers(*reference, 9);
    EXPECT_EQ(s.LZ(1), NL - 1);
    EXPECT_EQ(s.LZ(2), NL);
    // (Deep in a thick layer the radial strain is small against the vertical one.)
    const double strain_size = std::max(std::fabs(reference->RES(1, 1, 7)), std::fabs(reference->RES(1, 1, 6)));
    EXPECT_NEAR(s.RES(1, 1, 7), reference->RES(1, 1, 7), 1e-4 * strain_size);
    EXPECT_NEAR(s.RES(1, 2, 6), reference->RES(1, 2, 6), 2e-3 * std::fabs(reference->RES(1, 2, 6)));
    // The vertical strain jumps across the interface, with the modulus.
    EXPECT_GT(std::fabs(s.RES(1, 2, 6) - s.RES(1, 1, 6)), 0.1 * std::fabs(s.RES(1, 2, 6)));
  }
}

class InterfaceListing : public InTempDir {};

// The whole program on 2.2 + 4.7 with depths 6.89999, 6.9 and 6.90001: the
// line of 6.9 lists the stresses of 6.89999, the base's, with the radial
// stress in tension at the bottom of the base.
TEST_F(InterfaceListing, DepthOnTheInterfaceListsTheLayerAbove) {
  Problem p;
  p.TH = {2.2, 4.7};
  p.PR = {0.35, 0.40, 0.45};
  p.E = {{4.0e5, 3.0e4, 7.5e3}};
  p.ZC = {6.89999, 6.9, 6.90001};
  p.NSTD = 5;
  p.groups = {LoadGroup{}};
  p.groups[0].CR = 5.9;
  p.groups[0].CP = 80;
  p.groups[0].RC = {0.0};
  write_file("data.dat", one_problem(p));
  RunResult r = run("data.dat");
  ASSERT_EQ(r.status, 0) << r.err;
  // The data lines: 14X 7F14.5, radial coordinate, depth, w, sz, sr, st, shear.
  std::vector<std::vector<double>> rows;
  for (const std::string& l : r.listing) {
    if (l.size() != 14 + 7 * 14 || l.compare(0, 14, std::string(14, ' ')) != 0) continue;
    std::vector<double> v;
    for (int k = 0; k < 7; ++k) v.push_back(std::stod(l.substr(14 + 14 * static_cast<std::size_t>(k), 14)));
    rows.push_back(v);
  }
  ASSERT_EQ(rows.size(), 3u) << shown(r.listing);
  EXPECT_DOUBLE_EQ(rows[1][1], 6.9);
  for (int k = 2; k < 7; ++k) EXPECT_NEAR(rows[1][k], rows[0][k], 2e-3 * (std::fabs(rows[0][k]) + 1)) << k;
  EXPECT_LT(rows[1][4], 0.0);  // tension at the bottom of the base
  EXPECT_GT(std::fabs(rows[1][4] - rows[2][4]), 5.0);
}

}  // namespace
}  // namespace layer_test
