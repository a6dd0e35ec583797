/*
 * Finds the moduli of the nonlinear layers by repeated solution: solve for the stresses, derive
 * new moduli from them, and solve again until the moduli settle. The two loops share MODUPD, which
 * reads the stresses in RES, rewrites EL and reports through NOCONV whether another solution is
 * needed. The first loop solves once per iteration, the second once per creep time. The solver is
 * handed in and must leave fresh stresses in RES before each update.
 */
#include "nonlinear.hpp"

#include <cmath>

#include "layer/dirichlet.hpp"
#include "layer/echo_list.hpp"
#include "layer/viscoelastic.hpp"
#include "layer/viscoelastic_input.hpp"

namespace pave::layer {

namespace {

// If the moduli have not been accepted by then, the loop ends right after the last solution, with
// no further update.
constexpr int kMaxSolutions = 20;

struct NormalStresses {
  Real SIG1, SIG2, SIG3;
};

// The deviator stress: the largest normal stress minus half the sum of the
// other two (the first of equal largest ones counts).
Real deviator(const NormalStresses& t) {
  // Stresses of 10, 4 and 2 give 10 - 0.5 * 6 = 7.
  if (t.SIG1 >= t.SIG2 && t.SIG1 >= t.SIG3) return t.SIG1 - 0.5f * (t.SIG2 + t.SIG3);
  if (t.SIG2 >= t.SIG1 && t.SIG2 >= t.SIG3) return t.SIG2 - 0.5f * (t.SIG1 + t.SIG3);
  return t.SIG3 - 0.5f * (t.SIG1 + t.SIG2);
}

// The new modulus of layer l from the stresses of its row and its old modulus.
Real updated_modulus(const LayerRun& s, int l, NormalStresses& t, Real eold) {
  const int ipy = s.IPY;
  const Real relax = s.RELAX(ipy);
  const Real emin = s.EMIN(l, ipy);
  if (s.NCLAY(l) <= 0) {  // granular: K1 THETA ** K2
    // A minimum this small counts as none given. Negative SIG2 and SIG3 are then raised to 0: 8,
    // -3 and 1 give a theta of 9 instead of 6. The change reaches the caller through the
    // reference.
    if (emin <= 0.0001f) {
      if (t.SIG2 < 0.0f) t.SIG2 = 0;
      if (t.SIG3 < 0.0f) t.SIG3 = 0;
    }
    const Real theta = t.SIG1 + t.SIG2 + t.SIG3;
    // A theta of 0 or less is not given to the power law. The layer takes its minimum at once,
    // without relaxation.
    if (theta <= 0.0f) return emin;
    const Real enew = s.K1(l, ipy) * std::pow(theta, s.K2(l));
    // Only the fraction RELAX of the change is applied: from 10000 towards 14000 with 0.5 gives
    // 12000.
    Real e = eold + relax * (enew - eold);
    if (emin >= 0.0001f && e < emin) e = emin;
    return e;
  }
  // clay: falls by K4 above the deviator stress K2, rises by K3 below it
  const Real sd = deviator(t);
  if (sd > s.K2(l)) {
    // With K1 5000, K2 6, K4 200 and a deviator stress of 8, enew is 5000 - 200 * 2 = 4600. This
    // branch tests only the minimum, the one below only the maximum.
    const Real enew = s.K1(l, ipy) - s.K4(l) * (sd - s.K2(l));
    Real e = eold + relax * (enew - eold);
    if (e < emin) e = emin;
    return e;
  }
  const Real enew = s.K1(l, ipy) + s.K3(l) * (s.K2(l) - sd);
  Real e = eold + relax * (enew - eold);
  if (e > s.EMAX(l, ipy)) e = s.EMAX(l, ipy);
  return e;
}

// The moduli of the nonlinear layers at the first solution of a pass.
void first_moduli_lines(LayerRun& s, RecordSink& io) {
  write_list(io, R"(/ 10X "AT ITERATION" I3 "  LAYER NO. AND ELASTIC MODULUS ARE :" 4(I5 E12.4))", values_of(s.ITER), 8,
             "(10X 7(I5 E12.4))", each(1, s.NOLAY, [&](int j) { return values_of(s.LAYNO(j), s.EL(s.LAYNO(j))); }));
}

void solution_heading(LayerRun& s, Console& console) {
  write(console, R"(/ " PERIOD NO." I3 "  LOAD GROUP NO." I3 "  ITERATION NO." I3)", s.IPY, s.LG, s.ITER);
}

}  // namespace

void MODUPD(LayerRun& s, Console& console, RecordSink& io) {
  s.NOCONV = 0;
  Table1<Real, kMaxLayers> EOLD;
  for (int i = 1; i <= s.NOLAY; ++i) {
    const int l = s.LAYNO(i);
    EOLD(l) = s.EL(l);
    // The full GEOS is added to the vertical stress and the fraction K0 of it to the other two.
    // The sums go back into RES below, so a second call without a new solution would add them
    // twice.
    NormalStresses t{s.RES(1, i, 1) + s.GEOS(l), s.RES(1, i, 2) + s.K0(l) * s.GEOS(l),
                     s.RES(1, i, 3) + s.K0(l) * s.GEOS(l)};
    s.EL(l) = updated_modulus(s, l, t, EOLD(l));
    s.RES(1, i, 1) = t.SIG1;
    s.RES(1, i, 2) = t.SIG2;
    s.RES(1, i, 3) = t.SIG3;
  }
  write_list(io, R"(/ 10X "AT ITERATION" I3 " LAYER NO. AND ELASTIC MODULUS ARE :" 4(I5 E12.4))", values_of(s.ITER), 8,
             "(10X 7(I5 E12.4))", each(1, s.NOLAY, [&](int i) { return values_of(s.LAYNO(i), s.EL(s.LAYNO(i))); }));
  write(console,
        R"(/ " AT ITERATION" I3 " LAYER NO., PREVIOUS ELASTIC MODULUS AND NEW ELASTIC MODULUS ARE :" / (3(I4 2E11.4)))",
        s.ITER, each(1, s.NOLAY, [&](int i) {
          const int l = s.LAYNO(i);
          return values_of(l, EOLD(l), s.EL(l));
        }));
  for (int i = 1; i <= s.NOLAY; ++i) {
    const int l = s.LAYNO(i);
    // Checked after the listing, so the offending value is printed, and before the convergence
    // test, which divides by EL.
    if (!usable_divisor(s.EL(l)))
      data_error(console, io,
                 R"(/ " THE ELASTIC MODULUS OF NONLINEAR LAYER" I3 " IS" E12.4 " IN PERIOD" I3 " AT ITERATION" I3 /)"
                 R"( " WHICH IS " A ", SO COMPUTATION STOPS.")",
                 l, s.EL(l), s.IPY, s.ITER, divisor_fault(s.EL(l), "NOT GREATER THAN 0"));
  }
  for (int i = 1; i <= s.NOLAY; ++i) {
    const int l = s.LAYNO(i);
    // The change is measured against the new modulus: 5000 to 4600 is 400 / 4600, about 0.087. One
    // layer above DELNOL is enough to ask for another solution, but at ITER = ITENOL the moduli
    // are accepted as they are.
    if (std::fabs(s.EL(l) - EOLD(l)) / s.EL(l) > s.DELNOL && s.ITER < s.ITENOL) {
      s.NOCONV = 1;
      return;
    }
  }
  write(io,
        R"(/ 10X "LAYER NUMBER AND THREE NORMAL STRESSES INCLUDING GEOSTATIC STRESSES FOR COMPUTING ELASTIC MODULUS ARE:")"
        R"( / (10X 4(I5 3F8.3)))",
        each(1, s.NOLAY, [&](int i) { return values_of(s.LAYNO(i), s.RES(1, i, 1), s.RES(1, i, 2), s.RES(1, i, 3)); }));
}

void modulus_iteration(LayerRun& s, Console& console, RecordSink& io, const StressPointSolution& solve) {
  for (s.ITER = 1; s.ITER <= kMaxSolutions; ++s.ITER) {
    if (s.ITER == 1) {
      first_moduli_lines(s, io);
      write(console, R"(/ " AT ITERATION" I3 "  LAYER NO. AND ELASTIC MODULUS ARE :" / (3(I4 E11.4)))", s.ITER,
            each(1, s.NOLAY, [&](int j) { return values_of(s.LAYNO(j), s.EL(s.LAYNO(j))); }));
    } else {
      // The update uses the stresses of the previous solution, so it first runs at ITER 2. On
      // acceptance EL holds the new moduli, while RES keeps the stresses they were computed from,
      // geostatic part included.
      MODUPD(s, console, io);
      if (s.NOCONV == 0) return;
    }
    solution_heading(s, console);
    solve(s, console, io);
  }
}

void modulus_iteration_over_creep_times(LayerRun& s, Console& console, RecordSink& io,
                                        const StressPointSolution& solve,
                                        const std::function<void(LayerRun&, const CreepTimeModuli&)>& ahead) {
  // Three stresses for each layer, each with NTERM terms: 7 terms and 2 layers give 42.
  s.NCOEF = 3 * s.NTERM * s.NOLAY;
  for (s.ITER = 1; s.ITER <= kMaxSolutions; ++s.ITER) {
    if (s.ITER == 1) {
      first_moduli_lines(s, io);
      first_moduli_lines(s, console);
    } else {
      MODUPD(s, console, io);
      if (s.NOCONV == 0) return;
    }
    // The optional hook runs once an iteration, after the moduli are updated and before the first
    // creep time is solved.
    if (ahead) ahead(s, creep_time_moduli(s));
    // For a moving load RTIME keeps the creep times of one response together: with NTYME 11, time
    // 3 of response 2 goes to 3 + 11 * 1 = 14.
    for (int it = 1; it <= s.NTYME; ++it) {
      write(console, R"(/ " PERIOD NO." I3 "  LOAD GROUP NO." I3 "  ITERATION NO." I3 "  TIME NO." I3)", s.IPY, s.LG,
            s.ITER, it);
      // The moduli of this creep time must be in place before the solution that uses them.
      viscoelastic_moduli(s, it, console, io);
      solve(s, console, io);
      // The stresses of every creep time, for the series of the moving load.
      if (moving_load(s))
        for (int i = 1; i <= s.NOLAY; ++i)
          for (int j = 1; j <= 3; ++j) s.RTIME(it + s.NTYME * (response_number(1, i, j, 3, s.NOLAY) - 1)) = s.RES(1, i, j);
    }
    // A stationary load leaves the stresses of the last creep time.
    if (moving_load(s)) {
      // The fit needs the stresses of all creep times, so it waits for the loop to finish, and the
      // MOVLD calls follow it.
      COLLOCATION(s, 1, 3, s.NOLAY, console, io);
      for (int k = 1; k <= s.NMOVE; ++k) MOVLD(s, 1, 3, s.NOLAY);
    }
  }
}

}  // namespace pave::layer
