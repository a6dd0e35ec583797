#include "analysis.hpp"

#include "layer/integration.hpp"
#include "layer/nonlinear.hpp"
#include "layer/nonlinear_input.hpp"
#include "layer/result_tables.hpp"
#include "layer/solutions.hpp"
#include "layer/superposition.hpp"
#include "layer/viscoelastic.hpp"
#include "layer/wheels.hpp"

namespace pave::layer {

namespace {

// The normal stresses at the nonlinear stress points of the group: one
// wheel, or the two of a dual-wheel group superposed.
void stress_point_solution(LayerRun& s, Console& console, RecordSink& io) {
  if (dual_stress_points(s, s.LG)) {
    NONLAY(s, s.LG, 2, console, io);
    NLSTRS(s, s.LG, 2);
  } else {
    NONLAY(s, s.LG, 1, console, io);
  }
}

// The calls of LAYERS for the response points of group lg (one call for
// radial coordinates) under computing code ncode and moduli EL, with nr
// wheels at the distances distance(j, ip).
template <class Distance>
void point_calls(const LayerRun& s, int lg, int ncode, const Table1<Real, kMaxLayers>& EL, int nr, Distance distance,
                 std::vector<LayersCall>& calls) {
  for (int ip = 1; ip <= (s.LOAD(lg) > 0 ? s.NPT(lg) : 1); ++ip) {
    LayersCall& c = calls.emplace_back();
    c.LG = lg;
    c.NCODE = ncode;
    c.EL = EL;
    for (int j = 1; j <= nr; ++j) c.distances.push_back(distance(j, ip));
  }
}

// The responses of the creep-time phase: computing code NSTD, the wheels
// of a point group superposed; the table of the group's kind.
const PointSolution kCreepTimePoint{
    [](LayerRun& s, int ip, Console& console, RecordSink& io) {
      LAYERS(s, ip, s.LG, s.NR(s.LG), s.NSTD, console, io);
      if (s.LOAD(s.LG) > 0) SUPPNT(s, ip, s.LG, s.NR(s.LG), s.NSTD);
    },
    [](LayerRun& s, int ip, RecordSink& io) {
      if (s.LOAD(s.LG) > 0) {
        OUTPNT(s, ip, s.LG, s.IPY, s.KPASS, io);
      } else {
        OUTRAD(s, s.IPY, s.LG, s.NR(s.LG), io);
      }
    },
    [](LayerRun& s, const CreepTimeModuli& moduli) {
      std::vector<LayersCall> calls;
      for (const auto& EL : moduli)
        point_calls(s, s.LG, s.NSTD, EL, s.NR(s.LG), [&](int j, int ip) { return s.RPW(j, ip, s.LG); }, calls);
      solve_ahead(s, calls);
    }};

// The calls of LAYERS that the linear analysis of group lg makes in this
// pass, and, with `multiple_axles`, those of its multiple-axle pass.
void linear_calls(const LayerRun& s, int lg, bool multiple_axles, std::vector<LayersCall>& calls) {
  const int ncode = s.LOAD(lg) > 0 ? 5 : s.NSTD;
  point_calls(s, lg, ncode, s.EL, s.NR(lg), [&](int j, int ip) { return s.RPW(j, ip, lg); }, calls);
  if (!multiple_axles || !damage_analysis(s) || s.LOAD(lg) < 2) return;
  const MultipleAxlePass pass = multiple_axle_pass(s.NR(lg));
  point_calls(s, lg, ncode, s.EL, pass.NR, [&](int j, int ip) { return s.RPW(j <= pass.moved ? pass.from + j : j, ip, lg); },
              calls);
}

// Ahead of the solutions of a linear analysis: at the first group of a
// period of linear layers, those of every group and pass of the period
// (they share the period's moduli); otherwise those of this pass.
void solve_linear_ahead(LayerRun& s) {
  std::vector<LayersCall> calls;
  if (s.MATL <= 1 && s.LG == 1 && s.KPASS == 1) {
    for (int lg = 1; lg <= s.NLG; ++lg) linear_calls(s, lg, true, calls);
  } else {
    linear_calls(s, s.LG, false, calls);
  }
  solve_ahead(s, calls);
}

}  // namespace

void analyse_load_group(LayerRun& s, Console& console, RecordSink& io) {
  if (s.MATL <= 1) {
    linear_analysis(s, console, io);
  } else if (s.MATL == 2) {
    modulus_iteration(s, console, io, stress_point_solution);
    linear_analysis(s, console, io, false);
  } else if (s.MATL == 3) {
    creep_time_phase(s, console, io, kCreepTimePoint);
  } else {
    modulus_iteration_over_creep_times(s, console, io, stress_point_solution, [](LayerRun& r, const CreepTimeModuli& moduli) {
      std::vector<StressPointCall> calls;
      for (const auto& EL : moduli) calls.push_back({r.LG, dual_stress_points(r, r.LG) ? 2 : 1, EL});
      solve_ahead(r, calls);
    });
    creep_time_phase(s, console, io, kCreepTimePoint);
  }
}

void linear_analysis(LayerRun& s, Console& console, RecordSink& io, bool radial_heading) {
  solve_linear_ahead(s);
  const int lg = s.LG;
  if (s.LOAD(lg) <= 0) {
    if (radial_heading) write(console, R"(/ " PERIOD NO." I3 "  LOAD GROUP NO." I3)", s.IPY, lg);
    LAYERS(s, 1, lg, s.NR(lg), s.NSTD, console, io);
    OUTRAD(s, s.IPY, lg, s.NR(lg), io);
    return;
  }
  for (int ip = 1; ip <= s.NPT(lg); ++ip) {
    write(console, R"(/ " PERIOD NO." I3 "  LOAD GROUP NO." I3 "  POINT NO." I3)", s.IPY, lg, ip);
    LAYERS(s, ip, lg, s.NR(lg), 5, console, io);
    SUPPNT(s, ip, lg, s.NR(lg), s.NSTD);
    OUTPNT(s, ip, lg, s.IPY, s.KPASS, io);
  }
}

}  // namespace pave::layer
