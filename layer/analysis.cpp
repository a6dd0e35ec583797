#include "analysis.hpp"

namespace pave::layer {

void analyse_load_group(LayerRun& s, Console& console, RecordSink& io) {
  // Only MATL of 1 or less reaches the loops: the problem steps stop the
  // nonlinear and viscoelastic materials before them (not built yet).
  linear_analysis(s, console, io);
}

void linear_analysis(LayerRun& s, Console& console, [[maybe_unused]] RecordSink& io) {
  const int lg = s.LG;
  if (s.LOAD(lg) <= 0) {
    write(console, R"(/ " PERIOD NO." I3 "  LOAD GROUP NO." I3)", s.IPY, lg);
    // >>> Layered solution of the group, to be called here:
    //     LAYERS with point number 1 and computing code NSTD, then OUTRAD.
    return;
  }
  for (int ip = 1; ip <= s.NPT(lg); ++ip) {
    write(console, R"(/ " PERIOD NO." I3 "  LOAD GROUP NO." I3 "  POINT NO." I3)", s.IPY, lg, ip);
    // >>> Layered solution at response point ip, to be called here:
    //     LAYERS with point number ip and computing code 5, SUPPNT for
    //     point ip, then OUTPNT for point ip.
  }
}

}  // namespace pave::layer
