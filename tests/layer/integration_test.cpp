// The integration cycles, the components a computing code asks for, the
// console line, the stop on a modulus that is not positive, and the stresses
// at the stress points of the nonlinear layers.
#include "layer/integration.hpp"
#include "layer/result_tables.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "layer_fixture.hpp"
#include "platform/io/stops.hpp"

namespace {

using namespace layertest;
using pave::layer::interval_end;

void set_two_layers(pave::layer::LayerRun& s) {
  set_layers(s, {1.0e5f, 2.0e4f}, {0.35f, 0.45f}, {8.0f});
  set_depths(s, {0.0f, 8.0f, 12.0f});
  set_wheel(s, 6.0f, 90.0f, {0.0f, 6.0f, 15.0f});
}

TEST(Integration, IntervalEnds) {
  EXPECT_EQ(interval_end(0), 0.0f);
  EXPECT_EQ(interval_end(1), 0.33333f);
  EXPECT_EQ(interval_end(6), 2.40483f);   // first zero of J0
  EXPECT_EQ(interval_end(8), 3.83171f);   // first zero of J1
  EXPECT_EQ(interval_end(45), 62.04847f); // twentieth zero of J0
  // Past the table, McMahon's expansion of the zeros, to five decimals.
  const double beyond[] = {63.61136, 65.18997, 66.75323, 68.33148};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(interval_end(46 + k), beyond[k], 1e-5) << 46 + k;
}

// After cycle 1 another always follows; then the cycles go on while IC is
// not greater than ICL, unless every pair has converged. The console line
// counts the pairs the limit stopped unconverged.
TEST(Integration, NumberOfCycles) {
  struct Case {
    float DEL;
    int ICL, IC, unconverged;
  } cases[] = {
      {1e6f, 80, 2, 0},   // every pair passes at the first test
      {1e-9f, 0, 2, 9},   // never fewer than two
      {1e-9f, 1, 2, 9},
      {1e-9f, 7, 8, 9},
      {1e-9f, 20, 21, 3},
  };
  for (const Case& c : cases) {
    auto s = new_run();
    set_two_layers(*s);
    s->DEL = c.DEL;
    s->ICL = c.ICL;
    Lines console;
    EXPECT_EQ(run_layers(*s, 5, &console), c.IC) << c.ICL;
    ASSERT_EQ(console.lines.size(), 1u);
    char expected[200];
    std::snprintf(expected, sizeof expected,
                  " COMPLETE EXECUTION OF LAYERS SUBROUTINE WITH NO. OF INTEGRATION CYCLES IC=%3d", c.IC);
    if (c.unconverged)
      std::snprintf(expected + std::strlen(expected), 100, ", DID NOT CONVERGE AT%3d POINT(S) WITHIN ICL =%4d",
                    c.unconverged, c.ICL);
    EXPECT_EQ(console.lines[0], expected);
  }
}

// The code decides the components: 1..min(NCODE, 5) integrated, strains for
// 9; the components up to NCODE are cleared, those above keep their values.
TEST(Integration, ComponentsOfTheComputingCode) {
  for (int ncode : {1, 3, 5, 7, 9}) {
    auto s = new_run();
    set_two_layers(*s);
    s->DEL = 0.001f;
    s->ICL = 40;
    s->RES.fill(7.0f);
    run_layers(*s, ncode);
    for (int J = 1; J <= 3; ++J)
      for (int I = 1; I <= 3; ++I)
        for (int K = 1; K <= 9; ++K) {
          const float v = s->RES(J, I, K);
          if (K > ncode) EXPECT_EQ(v, 7.0f) << ncode << " " << K;
          else if (K >= 6 && ncode < 9) EXPECT_EQ(v, 0.0f) << ncode << " " << K;
          else EXPECT_NE(v, 7.0f) << ncode << " " << K;
        }
    EXPECT_EQ(s->RES(4, 1, 1), 7.0f);  // beyond NRJ
    EXPECT_EQ(s->RES(1, 4, 1), 7.0f);  // beyond NZ
  }
}

// The displacements and stresses do not depend on the code that asked for them.
TEST(Integration, SameValuesWhateverTheCode) {
  auto full = new_run(), part = new_run();
  set_two_layers(*full);
  set_two_layers(*part);
  run_to_the_end(*full);
  run_to_the_end(*part);
  run_layers(*full, 9);
  run_layers(*part, 3);
  for (int J = 1; J <= 3; ++J)
    for (int I = 1; I <= 3; ++I)
      for (int K = 1; K <= 3; ++K) EXPECT_EQ(part->RES(J, I, K), full->RES(J, I, K));
}

TEST(Integration, ModulusNotPositiveStopsNamingLayerAndPeriod) {
  auto s = new_run();
  set_two_layers(*s);
  s->EL(2) = -1000.0f;
  s->IPY = 3;
  Lines console, listing;
  EXPECT_THROW(pave::layer::LAYERS(*s, 1, 1, 3, 5, console, listing), pave::DataErrorStop);
  const std::vector<std::string> message = {"", " THE ELASTIC MODULUS OF LAYER  2 IS  -.1000E+04 IN PERIOD NO.  3",
                                            " WHICH IS NOT GREATER THAN 0, SO COMPUTATION STOPS."};
  EXPECT_EQ(console.lines, message);
  EXPECT_EQ(listing.lines, message);
}

// NONLAY at stress points of a half-space under two wheels: on the axis of
// wheel 1 the stresses of that wheel are Foster and Ahlvin's; each stress
// point has its own distance from each wheel, and the stresses there equal
// those LAYERS gives for that distance and depth.
TEST(Integration, StressPointsOfTheNonlinearLayers) {
  const float a = 5, q = 100, nu = 0.4f;
  auto s = new_run();
  set_layers(*s, {2.0e4f}, {nu}, {});
  s->CR(1) = a;
  s->CP(1) = q;
  run_to_the_end(*s);
  s->NOLAY = 2;
  s->ZCNOL(1) = 5.0f;
  s->ZCNOL(2) = 12.0f;
  s->RNL(1, 1, 1) = 0.0f;
  s->RNL(2, 1, 1) = 12.0f;
  s->RNL(1, 2, 1) = 3.0f;
  s->RNL(2, 2, 1) = 9.0f;
  Lines console, listing;
  pave::layer::NONLAY(*s, 1, 2, console, listing);
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_EQ(console.lines[0].substr(0, 75),
            " COMPLETE EXECUTION OF NONLAY SUBROUTINE WITH NO. OF INTEGRATION CYCLES IC=");
  EXPECT_EQ(console.lines[0].size(), 78u);
  const double z = 5, R = std::sqrt(a * a + z * z), c = z / R;
  EXPECT_NEAR(s->RES(1, 1, 1), q * (1 - c * c * c), 1e-4 * q);
  EXPECT_NEAR(s->RES(1, 1, 2), q / 2 * ((1 + 2 * nu) - 2 * (1 + nu) * c + c * c * c), 1e-4 * q);
  EXPECT_NEAR(s->RES(1, 1, 3), s->RES(1, 1, 2), 1e-4 * q);
  EXPECT_EQ(s->LZ(1), 1);
  EXPECT_EQ(s->LZ(2), 1);
  const float nl[2][3] = {{s->RES(2, 1, 1), s->RES(2, 1, 2), s->RES(2, 1, 3)},
                          {s->RES(2, 2, 1), s->RES(2, 2, 2), s->RES(2, 2, 3)}};
  // The same pairs through LAYERS: wheel 2 of stress point 1 (12 from the
  // centre, depth 5) and of stress point 2 (9, depth 12).
  const float depth[2] = {5.0f, 12.0f}, dist[2] = {12.0f, 9.0f};
  for (int p = 0; p < 2; ++p) {
    set_depths(*s, {depth[p]});
    s->NR(1) = 1;
    s->RPW(1, 1, 1) = dist[p];
    run_layers(*s, 5);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(nl[p][k], s->RES(1, 1, k + 2)) << p << " " << k;
  }
}

}  // namespace

namespace {

// A pair that the cycle limit stops unconverged is named after its table, in
// the listing, and counted on the console line; the marks go with the table.
TEST(Integration, CycleLimitReportedAfterTheTable) {
  auto s = new_run();
  set_two_layers(*s);  // depths 0, 8, 12; distances 0, 6, 15
  s->NSTD = 5;
  s->DEL = 1e-9f;
  s->ICL = 4;
  Lines console, listing;
  ASSERT_EQ(run_layers(*s, 5, &console), 5);
  pave::layer::OUTRAD(*s, 1, 1, 3, listing);
  // Two heading lines after an empty one, nine data lines, then a line per pair.
  ASSERT_EQ(listing.lines.size(), 3u + 9u + 9u);
  char line[200];
  const float rc[] = {0, 6, 15}, zc[] = {0, 8, 12};
  for (int J = 0; J < 3; ++J)
    for (int I = 0; I < 3; ++I) {
      std::snprintf(line, sizeof line,
                    "     INTEGRATION DID NOT CONVERGE WITHIN ICL =   4 CYCLES AT RADIAL COORDINATE%11.5f, DEPTH%11.5f",
                    rc[J], zc[I]);
      std::string expected = line;
      for (std::string::size_type at; (at = expected.find(" 0.")) != std::string::npos;) expected.replace(at, 3, "  .");
      EXPECT_EQ(listing.lines[12 + 3 * J + I], expected);
    }
  EXPECT_EQ(console.lines.back(),
            " COMPLETE EXECUTION OF LAYERS SUBROUTINE WITH NO. OF INTEGRATION CYCLES IC=  5, DID NOT CONVERGE AT"
            "  9 POINT(S) WITHIN ICL =   4");
  // Converged at the next call: the table is alone.
  s->DEL = 0.01f;
  s->ICL = 80;
  listing.lines.clear();
  run_layers(*s, 5, &console);
  pave::layer::OUTRAD(*s, 1, 1, 3, listing);
  EXPECT_EQ(listing.lines.size(), 12u);
  EXPECT_EQ(console.lines.back().find("DID NOT"), std::string::npos);
}

}  // namespace

namespace {

// For a point of several wheels the line names the point, the wheel and its
// distance; the marks go with the table.
TEST(Integration, CycleLimitLineOfAPointOfSeveralWheels) {
  auto s = new_run();
  set_two_layers(*s);
  s->NSTD = 5;
  s->ICL = 80;
  s->NZ = 1;
  s->ZC(1) = 4;
  s->LZ(1) = 1;
  s->LOAD(1) = 1;
  s->NR(1) = 2;
  s->RPW(1, 3, 1) = 0;
  s->RPW(2, 3, 1) = 48;
  s->UNCONV(2, 1) = 1;
  Lines listing;
  pave::layer::OUTPNT(*s, 3, 1, 1, 1, listing);
  ASSERT_FALSE(listing.lines.empty());
  EXPECT_EQ(listing.lines.back(),
            "     INTEGRATION DID NOT CONVERGE WITHIN ICL =  80 CYCLES AT POINT NO.  3, WHEEL  2 (DISTANCE   48.00000),"
            " DEPTH    4.00000");
  EXPECT_EQ(s->UNCONV(2, 1), 0);
  const std::size_t lines = listing.lines.size();
  pave::layer::OUTPNT(*s, 3, 1, 1, 1, listing);
  EXPECT_EQ(listing.lines.size(), 2 * lines - 1);  // the same table without the line
}

}  // namespace
