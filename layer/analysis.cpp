#include "analysis.hpp"

#include "layer/integration.hpp"
#include "layer/result_tables.hpp"
#include "layer/superposition.hpp"

namespace pave::layer {

void analyse_load_group(LayerRun& s, Console& console, RecordSink& io) {
  // Only MATL of 1 or less reaches the loops: the problem steps stop the
  // nonlinear and viscoelastic materials before them (not built yet).
  linear_analysis(s, console, io);
}

void linear_analysis(LayerRun& s, Console& console, RecordSink& io) {
  const int lg = s.LG;
  if (s.LOAD(lg) <= 0) {
    write(console, R"(/ " PERIOD NO." I3 "  LOAD GROUP NO." I3)", s.IPY, lg);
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
