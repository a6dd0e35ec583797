// The shipped examples with damage (linear, viscoelastic, nonlinear, both):
// each runs to its design life; and for the linear one the damage lines are
// worked from the strains the listing shows: the governing strains of the
// tables of the first group, the difference of the multiple-axle pass, the
// allowable repetitions from the power laws, the ratios (a tridem's second
// doubled), their sums and the design life.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "material_run.hpp"

namespace layer_test {
namespace {

class MaterialExamples : public InTempDir {};

TEST_F(MaterialExamples, EachRunsToItsDesignLife) {
  const char* names[] = {"damage.dat", "visco.dat", "nonlin.dat", "viscnl.dat"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    write_file(name, example(name));
    RunResult r = run(name);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    ASSERT_FALSE(r.listing.empty());
    EXPECT_EQ(r.listing.back().rfind(blanks(10) + "MAXIMUM DAMAGE RATO=", 0), 0u) << r.listing.back();
  }
}

// viscnl.dat with a fatigue exponent of the modulus of 8.854 instead of
// 0.854: the allowable repetitions underflow to 0, the damage ratio and its
// sum are the bound 1.0E30, the design life 1.0E-30 years; no value of the
// listing is a field of asterisks.
TEST_F(MaterialExamples, DamageBeyondTheRangeOfARealIsTheBound) {
  std::string data = example("viscnl.dat");
  const std::string coefficients = "   0.07960   3.29100   0.85400 (50)";
  const std::size_t at = data.find(coefficients);
  ASSERT_NE(at, std::string::npos);
  data.replace(at, coefficients.size(), "   0.07960   3.29100   8.85400 (50)");
  write_file("viscnl.dat", data);
  RunResult r = run("viscnl.dat");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  int ratios = 0;
  for (const std::string& l : r.listing) {
    if (l.find("TENSILE STRAIN=") != std::string::npos) {
      ++ratios;
      EXPECT_NE(l.find("ALLOWABLE LOAD REPETITIONS=  .00000E+00   DAMAGE RATIO=  .10000E+31"), std::string::npos) << l;
    }
    // Runs of asterisks only in the boxes of the title and the summary.
    if (l.find("****") != std::string::npos) {
      EXPECT_EQ(l.find_first_not_of(" *"), std::string::npos) << l;
    }
  }
  EXPECT_EQ(ratios, 1);
  EXPECT_TRUE(has_lines(r.listing, {blanks(10) + "AT BOTTOM OF LAYER 1     SUM OF DAMAGE RATIO=  .10000E+31"}));
  EXPECT_EQ(r.listing.back(), blanks(10) + "MAXIMUM DAMAGE RATO=  .10000E+31     DESIGN LIFE IN YEARS=         .00");
}

// The number that follows `label` on a line.
double after(const std::string& line, const std::string& label) {
  const std::size_t at = line.find(label);
  EXPECT_NE(at, std::string::npos) << label << " in " << line;
  return std::strtod(line.c_str() + at + label.size(), nullptr);
}

struct DamageLine {
  int period, group, pass;
  bool bottom;
  double strain, repetitions, ratio;
};

struct TableRow {
  int point;
  double depth, vertical_strain, horizontal_strain;
};

TEST_F(MaterialExamples, DamageWorkedFromTheStrainsOfTheListing) {
  write_file("damage.dat", example("damage.dat"));
  RunResult r = run("damage.dat");
  ASSERT_EQ(r.status, 0) << r.err;

  // The data of damage.dat: moduli of layer 1 in the two periods, load
  // repetitions of the tandem (group 1) and the tridem (group 2), the laws.
  const double e1[2] = {2e5, 8e5};
  const double tnlr[2][2] = {{1e5, 2e4}, {1.5e5, 3e4}};
  const double ft1 = 0.0796, ft2 = 3.291, ft3 = 0.854, ft4 = 1.365e-9, ft5 = 4.477;

  std::vector<DamageLine> damage;
  std::map<int, std::vector<TableRow>> tables;  // passes 1 and 2 of period 1, group 1
  int period = 0, group = 0, pass = 0;
  std::map<bool, double> sums;
  double dmax = 0, years = 0;
  for (const std::string& l : r.listing) {
    if (l.find("DAMAGE ANALYSIS OF PERIOD NO.") != std::string::npos) {
      period = static_cast<int>(after(l, "PERIOD NO."));
      group = static_cast<int>(after(l, "LOAD GROUP NO."));
      pass = 1;
    } else if (l.find("MULTIPLE AXLES WITH RESPONSE POINT") != std::string::npos) {
      pass = 2;
    } else if (l.find("TENSILE STRAIN=") != std::string::npos || l.find("COMPRESSIVE STRAIN=") != std::string::npos) {
      const bool bottom = l.find("TENSILE") != std::string::npos;
      damage.push_back({period, group, pass, bottom, after(l, bottom ? "TENSILE STRAIN=" : "COMPRESSIVE STRAIN="),
                        after(l, "REPETITIONS="), after(l, "DAMAGE RATIO=")});
    } else if (l.find("SUM OF DAMAGE RATIO=") != std::string::npos) {
      sums[l.find("BOTTOM") != std::string::npos] = after(l, "SUM OF DAMAGE RATIO=");
    } else if (l.find("MAXIMUM DAMAGE RATO=") != std::string::npos) {
      dmax = after(l, "MAXIMUM DAMAGE RATO=");
      years = after(l, "DESIGN LIFE IN YEARS=");
    } else if (period == 1 && group == 1) {
      std::istringstream in(l);
      std::vector<double> v;
      double x;
      while (in >> x) v.push_back(x);
      if (v.size() == 11 && in.eof()) tables[pass].push_back({static_cast<int>(v[0]), v[1], v[7], v[10]});
    }
  }
  ASSERT_EQ(damage.size(), 16u);  // 2 periods x 2 groups x 2 passes x 2 rows
  ASSERT_EQ(tables[1].size(), 4u);  // 2 points x 2 depths
  ASSERT_EQ(tables[2].size(), 4u);

  // Pass 1 of group 1: the most tensile horizontal strain at the bottom of
  // layer 1 (depth 4) and the most compressive vertical strain at the top of
  // layer 3 (depth 14.0001), over the points; pass 2 takes the difference
  // from the strain at the same point between the axles.
  const TableRow* bottom = nullptr;
  const TableRow* top = nullptr;
  for (const TableRow& t : tables[1]) {
    if (t.depth < 5 && (!bottom || t.horizontal_strain <= bottom->horizontal_strain)) bottom = &t;
    if (t.depth > 5 && (!top || t.vertical_strain > top->vertical_strain)) top = &t;
  }
  ASSERT_TRUE(bottom && top);
  EXPECT_DOUBLE_EQ(damage[0].strain, bottom->horizontal_strain);
  EXPECT_DOUBLE_EQ(damage[1].strain, top->vertical_strain);
  for (const TableRow& t : tables[2]) {
    if (t.depth < 5 && t.point == bottom->point) {
      EXPECT_NEAR(damage[2].strain, bottom->horizontal_strain - t.horizontal_strain, 1.5e-7);
    }
    if (t.depth > 5 && t.point == top->point) {
      EXPECT_NEAR(damage[3].strain, top->vertical_strain - t.vertical_strain, 1.5e-7);
    }
  }

  // Every line: the allowable repetitions from the power law of its row,
  // the ratio from the repetitions of its period and group.
  std::map<bool, double> summed;
  for (const DamageLine& d : damage) {
    SCOPED_TRACE("period " + std::to_string(d.period) + " group " + std::to_string(d.group) + " pass " +
                 std::to_string(d.pass) + (d.bottom ? " bottom" : " top"));
    const double fnf = d.bottom ? ft1 * std::pow(e1[d.period - 1], -ft3) * std::pow(std::fabs(d.strain), -ft2)
                                : ft4 * std::pow(std::fabs(d.strain), -ft5);
    EXPECT_NEAR(d.repetitions, fnf, 2e-3 * fnf);  // the strain is shown to 4 digits
    const double doubled = d.group == 2 && d.pass == 2 ? 2.0 : 1.0;
    EXPECT_NEAR(d.ratio, doubled * tnlr[d.period - 1][d.group - 1] / d.repetitions, 2e-4 * d.ratio);
    summed[d.bottom] += d.ratio;
  }
  EXPECT_NEAR(sums[true], summed[true], 1e-4 * summed[true]);
  EXPECT_NEAR(sums[false], summed[false], 1e-4 * summed[false]);
  EXPECT_DOUBLE_EQ(dmax, std::max(sums[true], sums[false]));
  EXPECT_NEAR(years, 1.0 / dmax, 0.005 + 1e-4 / dmax);
}

}  // namespace
}  // namespace layer_test
