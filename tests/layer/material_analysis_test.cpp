// Whole runs of the nonlinear and viscoelastic analyses against the linear
// one they must reduce to: a viscoelastic layer whose creep compliance is
// the constant 1 / E gives the elastic tables at every creep time and under
// a moving load; nonlinear layers whose modulus laws do not depend on the
// stresses (K2 = 0 granular, K3 = K4 = 0 clay) with no relaxation give the
// tables of the linear run with E = K1; both together likewise.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "material_file.hpp"
#include "material_run.hpp"

namespace layer_test {
namespace {

// The data lines of the result tables with strains (NSTD 9): a number (the
// radial coordinate or the point), the depth and the nine components.
std::vector<std::vector<double>> table_rows(const Lines& listing) {
  std::vector<std::vector<double>> rows;
  for (const std::string& line : listing) {
    std::istringstream in(line);
    std::vector<double> v;
    std::string token;
    bool numbers = true;
    while (in >> token) {
      char* end = nullptr;
      v.push_back(std::strtod(token.c_str(), &end));
      numbers = numbers && *end == '\0';
    }
    if (numbers && v.size() == 11) rows.push_back(v);
  }
  return rows;
}

// Rows equal column by column to 1.0E-4 of the largest magnitude of the column.
void expect_same_tables(const std::vector<std::vector<double>>& got, const std::vector<std::vector<double>>& want) {
  ASSERT_EQ(got.size(), want.size());
  ASSERT_FALSE(want.empty());
  for (std::size_t k = 0; k < 11; ++k) {
    double scale = 0;
    for (const auto& r : want) scale = std::max(scale, std::fabs(r[k]));
    for (std::size_t i = 0; i < want.size(); ++i)
      EXPECT_NEAR(got[i][k], want[i][k], 1e-4 * scale + 1e-12) << "row " << i << " column " << k;
  }
}

// Three layers (asphalt 6, base 8, subgrade), a single wheel with radial
// coordinates 0, 6 and 12 and a dual-wheel group, depths 0, 6, 10 and 20.
Problem three_layers(int matl, std::vector<double> moduli) {
  Problem p;
  p.MATL = matl;
  p.TH = {6, 8};
  p.PR = {.35, .4, .45};
  p.ZC = {0, 6, 10, 20};
  p.E = {moduli};
  LoadGroup radial, dual;
  radial.RC = {0, 6, 12};
  dual.LOAD = 1, dual.YW = 12, dual.points = {{0, 0}, {0, 6}};
  p.groups = {radial, dual};
  return p;
}

// Asphalt of constant compliance 1 / 200000 (5.0E-6 as the data file holds
// it); a moving load of .1 or a stationary one.
Viscoelastic constant_asphalt(double dur) {
  Viscoelastic v;
  v.DUR = dur;
  v.TYME = {0.001, 0.003, 0.01, 0.03, 0.1, 0.3, 1};
  v.layers = {ViscoelasticLayer{1, 0.1, 20, std::vector<double>(7, 5.0e-6)}};
  v.TEMP = {{20}};
  return v;
}

// Base granular with K2 = 0 and subgrade clay with K3 = K4 = 0: moduli K1
// whatever the stresses; no relaxation (RELAX 1).
Nonlinear stress_free_laws() {
  Nonlinear n;
  NonlinearLayer base{2, 0, 10, 0.0, 0, 0, 0.5, {0}, {0}, {30000}};
  NonlinearLayer subgrade{3, 1, 20, 6, 0, 0, 0.8, {1000}, {50000}, {8000}};
  n.layers = {base, subgrade};
  n.RCNOL = 3, n.YPTNOL = 6, n.SLD = 0.5;
  n.GAM = {0.08, 0.07, 0.06};
  return n;
}

class MaterialAnalysis : public InTempDir {
 protected:
  static RunResult run_file(const std::string& text) {
    write_file("data.dat", text);
    RunResult r = run("data.dat");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    return r;
  }
  static std::vector<std::vector<double>> linear_tables() {
    return table_rows(run_file(one_problem(three_layers(1, {2e5, 3e4, 8e3}), nullptr, nullptr, nullptr)).listing);
  }
};

TEST_F(MaterialAnalysis, ConstantComplianceIsTheElasticLayerAtEveryCreepTime) {
  const auto linear = linear_tables();
  ASSERT_EQ(linear.size(), 3u * 4 + 2 * 4);  // 3 radial coordinates and 2 points, 4 depths each
  const Viscoelastic v = constant_asphalt(0);
  RunResult r = run_file(one_problem(three_layers(3, {2e5, 3e4, 8e3}), nullptr, &v, nullptr));
  const auto rows = table_rows(r.listing);
  // The radial group's table at each of the 7 times, then each point's 7 tables.
  ASSERT_EQ(rows.size(), 7u * linear.size());
  std::vector<std::vector<double>> expected;
  for (int t = 0; t < 7; ++t) expected.insert(expected.end(), linear.begin(), linear.begin() + 12);
  for (int point = 0; point < 2; ++point)
    for (int t = 0; t < 7; ++t)
      expected.insert(expected.end(), linear.begin() + 12 + 4 * point, linear.begin() + 16 + 4 * point);
  expect_same_tables(rows, expected);
  EXPECT_EQ(std::count(r.listing.begin(), r.listing.end(), blanks(10) + "TIME=         .00100"), 3);
}

TEST_F(MaterialAnalysis, ConstantComplianceIsTheElasticLayerUnderAMovingLoad) {
  const auto linear = linear_tables();
  const Viscoelastic v = constant_asphalt(0.1);
  RunResult r = run_file(one_problem(three_layers(3, {2e5, 3e4, 8e3}), nullptr, &v, nullptr));
  expect_same_tables(table_rows(r.listing), linear);
  // one collocation for the radial group and one for each point
  const Lines console = lines_of(r.out);
  EXPECT_EQ(std::count(console.begin(), console.end(), "COMPLETE THE COLLOCATION SUBROUTINE"), 3);
}

TEST_F(MaterialAnalysis, StressFreeModulusLawsAreTheLinearRunWithTheirK1) {
  const auto linear = linear_tables();
  const Nonlinear n = stress_free_laws();
  // Moduli of the period: 50000 and 4000; the laws give 30000 and 8000.
  RunResult r = run_file(one_problem(three_layers(2, {2e5, 5e4, 4e3}), &n, nullptr, nullptr));
  expect_same_tables(table_rows(r.listing), linear);
  // Iteration 2 changes the moduli, iteration 3 finds them unchanged.
  const std::string moduli = "LAYER NO. AND ELASTIC MODULUS ARE :    2   .3000E+05    3   .8000E+04";
  EXPECT_EQ(std::count(r.listing.begin(), r.listing.end(), blanks(10) + "AT ITERATION  3 " + moduli), 2);
  EXPECT_EQ(std::count(r.listing.begin(), r.listing.end(), blanks(10) + "AT ITERATION  4 " + moduli), 0);
}

TEST_F(MaterialAnalysis, BothTogetherAreTheLinearRun) {
  const auto linear = linear_tables();
  const Nonlinear n = stress_free_laws();
  const Viscoelastic v = constant_asphalt(0.1);
  RunResult r = run_file(one_problem(three_layers(4, {2e5, 5e4, 4e3}), &n, &v, nullptr));
  expect_same_tables(table_rows(r.listing), linear);
  // Every solution of the iteration is one at each of the 7 creep times; the
  // moduli of the first go to the console in the listing's pattern.
  const Lines console = lines_of(r.out);
  EXPECT_EQ(std::count(console.begin(), console.end(),
                       blanks(9) + "AT ITERATION  1  LAYER NO. AND ELASTIC MODULUS ARE :    2   .5000E+05    3   .4000E+04"),
            2);
  EXPECT_EQ(std::count(console.begin(), console.end(), "PERIOD NO.  1  LOAD GROUP NO.  2  ITERATION NO.  2  TIME NO.  7"),
            1);
  EXPECT_EQ(std::count(console.begin(), console.end(), "PERIOD NO.  1  LOAD GROUP NO.  2  ITERATION NO.  3  TIME NO.  1"),
            0);
}

TEST_F(MaterialAnalysis, OneIterationAllowedGivesTwoSolutions) {
  // ITENOL 1: the stress points are solved once with the moduli of the
  // period, the moduli updated once, and the result points solved with them.
  Nonlinear n = stress_free_laws();
  n.ITENOL = 1;
  RunResult r = run_file(one_problem(three_layers(2, {2e5, 5e4, 4e3}), &n, nullptr, nullptr));
  const Lines console = lines_of(r.out);
  auto count = [&](const std::string& start) {
    return std::count_if(console.begin(), console.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
  };
  EXPECT_EQ(count("COMPLETE EXECUTION OF NONLAY SUBROUTINE"), 2);   // one for each group
  EXPECT_EQ(count("COMPLETE EXECUTION OF LAYERS SUBROUTINE"), 1 + 2);  // the radial group, the two points
  EXPECT_EQ(count("AT ITERATION  2 LAYER NO., PREVIOUS ELASTIC MODULUS"), 2);
  expect_same_tables(table_rows(r.listing), linear_tables());
}

}  // namespace
}  // namespace layer_test
