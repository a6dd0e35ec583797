/*
 * Drives one problem through nested periods, load groups and passes, keeping its position in
 * LayerRun, where the headers and the steps handed in can read it. Each pass prints its headers,
 * reloads the moduli and runs the analysis. With damage analysis it goes on to the damage step and
 * may ask for a second pass.
 */
#include "loops.hpp"

#include "layer/wheels.hpp"

namespace pave::layer {

namespace {

void pass_headers(LayerRun& s, Console& console, RecordSink& io) {
  if (!damage_analysis(s)) {
    write(io, R"(/ 10X "PERIOD NO." I3 2X "LOAD GROUP NO." I3)", s.IPY, s.LG);
    return;
  }
  s.TNLRV = s.TNLR(s.IPY, s.LG);
  // Pass 2 reads the strains at the points that pass 1 of this group chose.
  if (s.KPASS == 1) s.IPEPS.fill(0);
  if (s.KPASS == 1) {
    write(io, R"(/ / / 10X "DAMAGE ANALYSIS OF PERIOD NO." I3 3X "LOAD GROUP NO." I3)", s.IPY, s.LG);
    write(console, R"(/ " PERIOD" I3 "  LOAD GROUP" I3)", s.IPY, s.LG);
  } else {
    write(io,
          R"(/ / / 10X "DAMAGE ANALYSIS OF PERIOD NO." I3 3X "LOAD GROUP NO." I3)"
          R"( / 10X "MULTIPLE AXLES WITH RESPONSE POINT HALFWAY BETWEEN TWO AXLES")",
          s.IPY, s.LG);
    write(console, R"~(/ " PERIOD" I3 "  LOAD GROUP" I3 "  (MULTIPLE AXLES)")~", s.IPY, s.LG);
  }
}

// One pass of group s.LG; true when a multiple-axle pass follows.
bool run_pass(LayerRun& s, Console& console, RecordSink& io, const PassSteps& steps) {
  s.KPASS += 1;
  pass_headers(s, console, io);
  // The input moduli are copied again for each pass because a nonlinear analysis overwrites EL
  // with its iterated values.
  for (int i = 1; i <= s.NL; ++i) s.EL(i) = s.E(i, s.IPY);
  steps.analyse(s, console, io);
  if (!damage_analysis(s)) return false;
  if (steps.damage) steps.damage(s, console, io);
  // KPASS is 1 only in the first pass, so a group gets at most two: LOAD 1 ends here, LOAD 2 or
  // more goes on once.
  if (s.KPASS != 1 || s.LOAD(s.LG) < 2) return false;
  prepare_multiple_axle_pass(s);
  return true;
}

}  // namespace

void period_loop(LayerRun& s, Console& console, RecordSink& io, const PassSteps& steps) {
  // The counter is a member of the run, so the steps see the current period, and it stands at NPY
  // + 1 once the loop ends.
  for (s.IPY = 1; s.IPY <= s.NPY; ++s.IPY) {
    if (s.IPY != 1) restore_wheel_data(s);
    for (s.LG = 1; s.LG <= s.NLG; ++s.LG) {
      s.KPASS = 0;
      while (run_pass(s, console, io, steps)) {
      }
    }
  }
}

}  // namespace pave::layer
