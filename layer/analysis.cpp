#include "analysis.hpp"

#include "layer/integration.hpp"
#include "layer/nonlinear.hpp"
#include "layer/nonlinear_input.hpp"
#include "layer/result_tables.hpp"
#include "layer/superposition.hpp"
#include "layer/viscoelastic.hpp"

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
    }};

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
    modulus_iteration_over_creep_times(s, console, io, stress_point_solution);
    creep_time_phase(s, console, io, kCreepTimePoint);
  }
}

void linear_analysis(LayerRun& s, Console& console, RecordSink& io, bool radial_heading) {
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
