#include "slab/analysis_loops.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "platform/io/stops.hpp"
#include "slab/band_storage.hpp"
#include "slab/damage.hpp"
#include "slab/end_line.hpp"
#include "slab/foundation_load.hpp"
#include "slab/foundation_pass_end.hpp"
#include "slab/foundation_stiffness.hpp"
#include "slab/joint_forces.hpp"
#include "slab/joint_springs.hpp"
#include "slab/load_vector.hpp"
#include "slab/node_stresses.hpp"
#include "slab/pass_end.hpp"
#include "slab/storage_plan.hpp"
#include "slab/support_check.hpp"

namespace pave::slab {

namespace {

// What the loops need that no earlier step has checked: a contact-cycle
// limit of at least 1 (with none a changing contact would restart for
// ever), printout nodes that lie in a slab with elements, and a check node
// inside the problem for the iteration of mode 0.
void check_loop_data(const SlabRun& s, RecordSink& console, RecordSink& io) {
  if (s.NCYCLE < 1) {
    stop_with_end_line(console, console, io,
                       R"(/ " THE MAXIMUM NUMBER OF CONTACT CYCLES (NCYCLE) IS" I5 / " WHICH IS LESS THAN 1, SO)"
                       R"( COMPUTATION STOPS.")",
                       s.NCYCLE);
  }
  for (int ip = 1; ip <= s.NPRINT; ++ip) {
    const int n = s.NP(ip);
    int slab = 1;
    while (slab < s.NSLAB && n > s.LASTNP(slab)) ++slab;
    if (n < 1 || n > s.NNODE || s.NX(slab) < 2 || s.NY(slab) < 2) {
      stop_with_end_line(console, console, io,
                         R"(/ " THE NODE FOR STRESS PRINTOUT (NP) IS" I5 / " WHICH IS NOT A NODE OF AN ELEMENT OF)"
                         R"( THE SLABS, SO COMPUTATION STOPS.")",
                         n);
    }
  }
}

void check_mode_zero_node(const SlabRun& s, RecordSink& console, RecordSink& io) {
  if (s.MSOL == 0 && (s.NNCK < 1 || s.NNCK > s.NNODE)) {
    stop_with_end_line(console, console, io,
                       R"(/ " THE NODE USED TO CHECK CONVERGENCE (NNCK) IS" I5 / " WHICH IS OUTSIDE 1 TO" I4 ", SO)"
                       R"( COMPUTATION STOPS.")",
                       s.NNCK, s.NNODE);
  }
}

// The foundation springs of the nodes in contact on their deflections.
void liquid_springs(SlabRun& s, BandEngine& band) {
  const Real fsaf = s.FSAF(s.IPY);
  for (int n = 1; n <= s.NNODE; ++n) {
    if (s.NC(n) == 0) band.diagonal(3 * (s.NRENUM(n) - 1) + 1) += fsaf * s.AREA(n) * s.SUBMOD(n);
  }
}

// ---- Solid and layered foundation ----
BandStorage& foundation_storage(BandEngine& band) {
  BandStorage* w = band.storage();
  if (w == nullptr) throw RangeFailure("the band engine holds no foundation matrices");
  return *w;
}

// The couplings of the deflections of the nodes in contact through the
// foundation stiffness (the band holds them all).
void foundation_couplings(SlabRun& s, BandStorage& w) {
  for (int n = 1; n <= s.NNODE; ++n) {
    if (s.NC(n) != 0) continue;
    for (int k = 1; k <= s.NB; k += 3) {
      const int m = n + (k - 1) / 3;
      if (m <= s.NNODE && s.NC(m) == 0) w.BAND(3 * (n - 1) + 1, k) += w.PACK1(n, m);
    }
  }
}
// ---- end of the solid and layered foundation ----

// The nodes in contact that have a foundation spring.
std::vector<int> held_nodes(const SlabRun& s, BandEngine& band) {
  std::vector<int> held;
  for (int n = 1; n <= s.NNODE; ++n) {
    if (s.NC(n) != 0) continue;
    const Real spring =
        s.NFOUND == 0 ? s.FSAF(s.IPY) * s.AREA(n) * s.SUBMOD(n) : foundation_storage(band).PACK1(n, n);
    if (spring > 0.0F) held.push_back(n);
  }
  return held;
}

// A band solver's reduction or solution; equations that it cannot solve
// are refused with the cause.
template <class Solve>
void solve_or_refuse(const SlabRun& s, Solve solve, RecordSink& console, RecordSink& io) {
  try {
    solve();
  } catch (const UnsolvableEquations& why) {
    refuse_unsolvable(s, why, console, io);
  }
}

// The band, the foundation and the joints of a contact cycle, reduced once
// unless mode 1 solves each load group in one sweep.
void build_cycle(SlabRun& s, BandEngine& band, RecordSink& console, RecordSink& io) {
  if (s.NFOUND != 0) {
    FNDSTF(s, foundation_storage(band), console, io);
    write(console, R"(/ " COMPLETE STIFFNESS MATRIX OF FOUNDATION")");
  }
  band.SLBSTF(s);
  if (s.NFOUND == 0) liquid_springs(s, band);
  else foundation_couplings(s, foundation_storage(band));
  if (s.NSLAB != 1) JNTSTF(s, band);
  check_support(s, held_nodes(s, band), console, io);
  if (s.MSOL != 1) {
    solve_or_refuse(s, [&] { band.TRIANG(s); }, console, io);
    write(console, R"(/ " COMPLETE UPPER TRIANGULAR MATRIX")");
  }
}

// The passes of load group LG: returns once the pass end asks for no
// further pass.
void solve_load_group(SlabRun& s, BandEngine& band, RecordSink& console, RecordSink& io) {
  for (;;) {
    if (s.NFOUND == 0) JNTLOD(s, band.F(), band.FPREV(), band.RLOAD());
    else JNTLSL(s, band.F(), band.FPREV(), band.RLOAD(), foundation_storage(band).PACK1);
    if (s.MSOL == 1) {
      solve_or_refuse(s, [&] { band.BANSOL(s); }, console, io);
    } else {
      solve_or_refuse(s, [&] { band.BAKSUB(s); }, console, io);
    }
    if (s.MSOL == 0) {
      const Real w = band.F()(3 * (s.NRENUM(s.NNCK) - 1) + 1);
      if (std::fabs(w) >= s.FMAX) {
        stop_with_end_line(console, io, console,
                           R"(/ " VERTICAL DISPLACEMENT AT NODE NNCK IS" F7.3 " SO COMPUTATION IS TERMINATED.")", w);
      }
      CONVCK(s, band.F(), console, io);
      if (s.IC % 2 == 1) {
        write(console, R"(" ITERATION NO." I3 " DIFFERENCE IN DEFLECTION" F12.8)", s.IC, s.DF);
      }
      if (s.IC % 2 == 0 || s.IPASS != 0) {
        s.IC += 1;
        continue;
      }
    }
    if (s.NFOUND == 0) {
      CONTCK(s, band.F(), band.RLOAD(), console, io);
    } else {
      const BandStorage& w = foundation_storage(band);
      CONTSL(s, band.F(), band.RLOAD(), w.PACK1, w.PACK2, console, io);
    }
    if (s.IPASS != 1) return;
    s.IC += 1;
  }
}

// One contact cycle of period IPY; false when a changed contact restarts it.
bool contact_cycle(SlabRun& s, BandEngine& band, RecordSink& console, RecordSink& io) {
  s.ICYC += 1;
  s.DF = 0.0F;
  s.IPASS = 0;
  build_cycle(s, band, console, io);
  // Every load group of the cycle is solved on the springs of the contact
  // the band was built with, so its load vector and its reactions take that
  // contact too: what the update of a load group finds takes effect when
  // the band is built again, in the next cycle or period.
  Table1<int, kNodeTable> band_contact;
  for (int n = 1; n <= s.NNODE; ++n) band_contact(n) = s.NC(n);
  for (s.LG = 1; s.LG <= s.NLG; ++s.LG) {
    for (int n = 1; n <= s.NNODE; ++n) s.NC(n) = band_contact(n);
    constexpr const char* kPeriod = R"(5X "PERIOD" I3 "  LOAD GROUP" I3 "  AND CYCLE NO." I2)";
    write(console, std::string("/ ") + kPeriod, s.IPY, s.LG, s.ICYC);
    write(io, std::string("/ / / ") + kPeriod, s.IPY, s.LG, s.ICYC);
    for (int k = 1; k <= s.NEQ; ++k) {
      band.F()(k) = 0.0F;
      band.RLOAD()(k) = 0.0F;
    }
    for (int n = 1; n <= s.NNODE; ++n) band.RLOAD()(3 * (n - 1) + 1) = s.FLOAD(n, s.LG);
    if (s.MSOL == 0) {
      s.IC = 1;
      s.FNNCK = 0.0F;
      s.DFPREV = 1.0E6F;
    }
    solve_load_group(s, band, console, io);
    if (s.ICHG == 1 && s.ICYC != s.NCYCLE) return false;
    if (s.NSLAB != 1) JNTOUT(s, band.F(), io);
    // The solution back into node order (on a solid or layered foundation
    // band order is node order).
    if (s.NFOUND == 0) {
      for (int k = 1; k <= s.NEQ; ++k) band.RLOAD()(k) = band.F()(k);
      for (int n = 1; n <= s.NNODE; ++n) {
        for (int i = 1; i <= 3; ++i) band.F()(3 * (n - 1) + i) = band.RLOAD()(3 * (s.NRENUM(n) - 1) + i);
      }
    }
    NODSTR(s, band.F(), io);
    if (s.NDAMA != 0) cracking_indices(s, io);
  }
  return true;
}

}  // namespace

void analysis_loops(SlabRun& s, BandEngine& band, RecordSink& console, RecordSink& io) {
  check_loop_data(s, console, io);
  // A problem of one slab reads no joint records, so whatever joint count it
  // gives, it has no joints: the plan and the loads must not take the joint
  // tables an earlier problem left.
  if (s.NSLAB == 1) s.NJOINT = 0;
  s.NEQ = 3 * s.NNODE;
  storage_plan(s, console, io);
  check_mode_zero_node(s, console, io);
  for (s.IPY = 1; s.IPY <= s.NPY; ++s.IPY) {
    s.NBAL = 0;
    s.ICYC = 0;
    for (int n = 1; n <= s.NNODE; ++n) s.NLIFT(n) = 0;
    while (!contact_cycle(s, band, console, io)) {
    }
  }
}

void design_life_step(SlabRun& s, RecordSink& console, RecordSink& io) {
  if (s.NDAMA != 0) design_life(s, console, io);
}

}  // namespace pave::slab
