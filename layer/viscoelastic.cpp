/*
 * Solves the layered system at each creep time of each response point, with the viscoelastic
 * moduli first put into the run's EL. The responses in RES are then listed at once, or gathered in
 * RTIME until a point's last creep time so that the series can be fitted. EL and RES are shared
 * through the run state, so a solution must be listed or copied before the next one.
 */
#include "viscoelastic.hpp"

#include "layer/dirichlet.hpp"
#include "layer/viscoelastic_input.hpp"

namespace pave::layer {

CreepTimeModuli creep_time_moduli(const LayerRun& s) {
  CreepTimeModuli moduli;
  for (int it = 1; it <= s.NTYME; ++it) {
    // A fresh copy of the run's EL for every time: layers that are not viscoelastic keep their
    // current modulus, and the run itself is left unchanged.
    Table1<Real, kMaxLayers> EL = s.EL;
    for (int k = 1; k <= s.NVL; ++k) {
      const Real d = s.DSH(s.LNV(k), it, s.IPY);
      if (!usable_divisor(d)) return moduli;
      EL(s.LNV(k)) = 1.0f / d;
    }
    moduli.push_back(EL);
  }
  return moduli;
}

void viscoelastic_moduli(LayerRun& s, int IT, Console& console, RecordSink& io) {
  for (int k = 1; k <= s.NVL; ++k) {
    const int l = s.LNV(k);
    const Real d = s.DSH(l, IT, s.IPY);
    if (!usable_divisor(d))
      data_error(console, io,
                 R"(/ " THE CREEP COMPLIANCE OF LAYER" I3 " IS" E12.4 " AT CREEP TIME NO." I3 " IN PERIOD" I3 /)"
                 R"( " WHICH GIVES NO POSITIVE ELASTIC MODULUS, SO COMPUTATION STOPS.")",
                 l, d, IT, s.IPY);
    s.EL(l) = 1.0f / d;
  }
}

void creep_time_phase(LayerRun& s, Console& console, RecordSink& io, const PointSolution& point) {
  const int lg = s.LG;
  const bool points = s.LOAD(lg) > 0;
  // A group of several wheels runs the phase for every response point;
  // radial coordinates run it once, for all of them together.
  s.NRC = points ? 1 : s.NR(lg);
  s.NCOEF = s.NRC * s.NZ * s.NSTD * s.NTERM;
  const int last_point = points ? s.NPT(lg) : 1;
  if (point.ahead) point.ahead(s, creep_time_moduli(s));
  for (int ip = 1; ip <= last_point; ++ip) {
    for (int it = 1; it <= s.NTYME; ++it) {
      write(console, R"(/ " PERIOD NO." I3 "  LOAD GROUP NO." I3 "  POINT NO." I3 "  TIME NO." I3)", s.IPY, lg, ip, it);
      viscoelastic_moduli(s, it, console, io);
      point.solve(s, ip, console, io);
      if (!moving_load(s)) {
        write(io, R"(/ 10X "TIME=" F15.5)", s.TYME(it));
        point.table(s, ip, io);
        continue;
      }
      // The creep time runs fastest in RTIME, so one response's history is contiguous: with NTYME
      // = 11, response number 2 at time 3 goes to 3 + 11 * 1 = 14.
      for (int j = 1; j <= s.NRC; ++j)
        for (int i = 1; i <= s.NZ; ++i)
          for (int k = 1; k <= s.NSTD; ++k)
            s.RTIME(it + s.NTYME * (response_number(j, i, k, s.NSTD, s.NZ) - 1)) = s.RES(j, i, k);
    }
    if (moving_load(s)) {
      COLLOCATION(s, s.NRC, s.NSTD, s.NZ, console, io);
      for (int n = 1; n <= s.NMOVE; ++n) {
        MOVLD(s, s.NRC, s.NSTD, s.NZ);
        point.table(s, ip, io);
      }
    }
  }
}

}  // namespace pave::layer
