// The viscoelastic records: their echo worked by hand from the line
// patterns; the Dirichlet fit reproducing a compliance built from known
// coefficients; the temperature shift by hand; a stationary load keeping the
// compliances as read in every period.
#include <gtest/gtest.h>

#include <cmath>

#include "layer/dirichlet.hpp"
#include "layer/melquath.hpp"
#include "layer/viscoelastic_input.hpp"
#include "material_file.hpp"
#include "material_run.hpp"

namespace layer_test {
namespace {

using pave::Dbl;

// Two layers; layer 1 viscoelastic.
Problem two_layers(int npy) {
  Problem p;
  p.MATL = 3;
  p.NPY = npy;
  p.TH = {5};
  p.PR = {.35, .45};
  p.E.assign(static_cast<std::size_t>(npy), {1e5, 1e4});
  p.groups[0].RC = {0};
  return p;
}

const double kTdir[7] = {0.01, 0.03, 0.1, 1.0, 10.0, 30.0, 1.0e10};
const double kTimes[11] = {0.001, 0.003, 0.01, 0.03, 0.1, 0.3, 1, 3, 10, 30, 100};

// A compliance that rises with time, from known coefficients of the series.
const double kCoefficients[7] = {-1e-6, -2e-6, -3e-6, -5e-6, -1e-5, -2e-5, 5e-5};
double compliance(double t) {
  double v = 0;
  for (int m = 0; m < 7; ++m) v += kCoefficients[m] * std::exp(-t / kTdir[m]);
  return v;
}

TEST(ViscoelasticInput, StationaryLoadEchoAndEveryPeriodTakesTheCompliancesAsRead) {
  Viscoelastic v;
  v.TYME = {0.01, 0.1, 1};
  v.layers = {ViscoelasticLayer{1, 0.1, 20, {1e-5, 2e-5, 4e-5}}};
  MaterialRun r;
  r.read_general(one_problem(two_layers(2), nullptr, &v, nullptr));
  r.read_materials_and_damage();
  const Lines expected = {
      "",
      blanks(10) + "DURATION OF MOVING LOAD (DUR) =   .00000",
      "",
      blanks(10) + "NUMBER OF VISCOELASTIC LAYER (NVL)         =    1",
      "",
      blanks(10) + "LAYER NUMBERS WHICH ARE VISCOELASTIC (LNV) =   1",
      "",
      blanks(10) + "CREEP TIMES (TYME) ARE:",
      blanks(10) + "   .100E-01   .100E+00   .100E+01",
      "",
      blanks(10) + "FOR LAYER  1  TIME TEMPERATURE SHIFT FACTOR (BETA) =    .10000     REFERENCE TEMPERATURE (TEMREF) =  20.00000",
      "",
      blanks(10) + "CREEP COMPLIANCES (CREEP) AT REFERENCE TEMPERATURE (TEMREF) OF  20.00000 ARE:",
      blanks(10) + "   .100E-04   .200E-04   .400E-04",
  };
  EXPECT_EQ(r.io.lines, expected) << shown(r.io.lines);
  // No temperatures read: period 2 has the compliances of period 1.
  for (int it = 1; it <= 3; ++it) EXPECT_EQ(r.s->DSH(1, it, 2), r.s->DSH(1, it, 1));
  EXPECT_FLOAT_EQ(r.s->DSH(1, 3, 2), 4e-5f);
}

TEST(ViscoelasticInput, TheFitRecoversKnownCoefficients) {
  // Histories given exactly at eleven creep times: the series fitted to them
  // gives back the coefficients (to 1.0E-4 of the largest) and the values
  // at the creep times (to 1.0E-5 of each).
  auto s = std::make_unique<pave::layer::LayerRun>();
  pave::layer::start_of_run(*s);
  s->NTYME = 11;
  for (int it = 1; it <= 11; ++it) s->TYME(it) = static_cast<pave::Real>(kTimes[it - 1]);
  SinkLines io;
  // history 2: a constant compliance, the term of the longest retardation alone
  pave::layer::fit_dirichlet(*s, 2, [&](int it, int r) { return r == 1 ? compliance(s->TYME(it)) : 1e-5; }, io);
  EXPECT_TRUE(io.lines.empty());  // no message of the solver
  for (int m = 1; m <= 7; ++m) {
    EXPECT_NEAR(s->DWORK(m), kCoefficients[m - 1], 5e-9) << m;
    EXPECT_NEAR(s->DWORK(7 + m), m == 7 ? 1e-5 : 0.0, 1e-9) << m;
  }
  for (int it = 1; it <= 11; ++it) {
    const double t = s->TYME(it);
    EXPECT_NEAR(pave::layer::dirichlet_value(*s, 1, t), compliance(t), 1e-5 * compliance(t)) << t;
    EXPECT_NEAR(pave::layer::dirichlet_value(*s, 2, t), 1e-5, 1e-10) << t;
  }
}

TEST(ViscoelasticInput, TermsThatVanishAtEveryCreepTimeAreLeftOut) {
  // Creep times of 1 and more: t / 0.01, t / 0.03 reach 80 at every time,
  // so those two terms have rows of zeros; their coefficients are 0 and the
  // other five fit the history without a message of the solver.
  auto s = std::make_unique<pave::layer::LayerRun>();
  pave::layer::start_of_run(*s);
  const double times[7] = {3, 5, 10, 20, 40, 80, 160};
  s->NTYME = 7;
  for (int it = 1; it <= 7; ++it) s->TYME(it) = static_cast<pave::Real>(times[it - 1]);
  SinkLines io;
  pave::layer::fit_dirichlet(*s, 1, [&](int it, int) { return compliance(s->TYME(it)); }, io);
  EXPECT_TRUE(io.lines.empty()) << shown(io.lines);
  EXPECT_EQ(s->DWORK(1), 0.0);
  EXPECT_EQ(s->DWORK(2), 0.0);
  for (int it = 1; it <= 7; ++it)
    EXPECT_NEAR(pave::layer::dirichlet_value(*s, 1, times[it - 1]), compliance(times[it - 1]),
                1e-4 * compliance(times[it - 1]));
}

// A moving load (DUR .1) with the known compliance at eleven creep times,
// written with the data file's four significant digits, and two periods.
Viscoelastic moving(double beta, std::vector<std::vector<double>> temps) {
  Viscoelastic v;
  v.DUR = 0.1;
  v.TYME.assign(std::begin(kTimes), std::end(kTimes));
  ViscoelasticLayer l{1, beta, 20, {}};
  for (double t : kTimes) l.CREEP.push_back(compliance(t));
  v.layers = {l};
  v.TEMP = std::move(temps);
  return v;
}

TEST(ViscoelasticInput, MovingLoadFitsAtTheReferenceTemperatureAndShiftsToEachPeriod) {
  // Period 1 at TEMREF: AT = 1, the fitted compliances unshifted. Period 2
  // 10 degrees warmer with BETA .1: AT = exp(2.30258) = 9.99995, so the
  // compliance at time t is the series at 9.99995 t.
  MaterialRun r;
  const Viscoelastic v = moving(0.1, {{20}, {30}});
  r.read_general(one_problem(two_layers(2), nullptr, &v, nullptr));
  r.read_materials_and_damage();
  const pave::layer::LayerRun& s = *r.s;
  EXPECT_NEAR(pave::layer::temperature_shift(s, 1, 30), 9.99995, 1e-5);
  EXPECT_FLOAT_EQ(pave::layer::temperature_shift(s, 1, 20), 1.0f);
  for (int it = 1; it <= 11; ++it) {
    const double t = kTimes[it - 1];
    EXPECT_NEAR(s.DSH(1, it, 1), compliance(t), 1e-3 * compliance(t)) << t;  // data rounded to 4 digits
    EXPECT_EQ(s.DSH(1, it, 1), static_cast<pave::Real>(pave::layer::dirichlet_value(s, 1, s.TYME(it))));
    EXPECT_NEAR(s.DSH(1, it, 2), compliance(9.99995 * t), 1e-3 * compliance(9.99995 * t)) << t;
  }
  // By hand at t = .1, the series at .999995: 5.0E-5 - 1.0E-6 e^-99.9995 (left out)
  // - 2.0E-6 e^-33.333 - 3.0E-6 e^-9.99995 - 5.0E-6 e^-.999995 - 1.0E-5 e^-.0999995
  // - 2.0E-5 e^-.0333332 = 5.0E-5 - 1.839405E-6 - 9.04838E-6 - 1.934432E-5 = 1.97678E-5
  EXPECT_NEAR(s.DSH(1, 5, 2), 1.97678e-5, 2e-8);

  // The echo of the fit and of the shift: the labels, and the compliances as the data give them.
  const Lines& l = r.io.lines;
  EXPECT_TRUE(has_lines(l, {"", blanks(10) + "FOR PERIOD NO.  1 LAYER NO. AND TEMPERATURE ARE:",
                            blanks(10) + "  1   .2000E+02", "",
                            blanks(10) + "CREEP COMPLIANCES (CREEP) OF LAYER 1 AT TEMPERATURE (TEMP) OF  20.00000 ARE:"}))
      << shown(l);
  EXPECT_TRUE(has_lines(l, {"", blanks(10) + "FOR PERIOD NO.  2 LAYER NO. AND TEMPERATURE ARE:",
                            blanks(10) + "  1   .3000E+02"}));
  auto at = std::find(l.begin(), l.end(),
                      blanks(10) + "LAYER NO.  1     DIRICHLET SERIES FOR CREEP (GG) AT REFERENCE TEMPERATURE (TEMREF) OF" +
                          "  20.00000 ARE:");
  ASSERT_NE(at, l.end()) << shown(l);
  ASSERT_EQ((at + 1)->size(), 10u + 7 * 15);
  EXPECT_EQ((at + 1)->substr(10 + 6 * 15), "      .5000E-04");  // the constant term, 5.0E-5
  EXPECT_EQ(*(at + 3),
            blanks(10) + "COMPUTED COMPLIANCES (CREEP) AT REFERENCE TEMPERATURE (TEMREF) OF  20.00000 ARE:");
  // eleven values on one line, as the fit gives them (the first two well clear of a rounding edge)
  EXPECT_EQ((at + 4)->size(), 10u + 11 * 11);
  EXPECT_EQ((at + 4)->substr(0, 32), blanks(10) + "   .920E-05   .956E-05");
}

}  // namespace
}  // namespace layer_test
