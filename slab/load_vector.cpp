/*
 * Turns F in place from the previous pass's solution into the next right-hand side: JNTLOD saves F
 * to FPREV, overwrites it with the loads, then accumulates the foundation and joint terms on top.
 */
#include "slab/load_vector.hpp"

#include <cmath>

#include "slab/joint_pairs.hpp"

namespace pave::slab {

void joint_transfer_forces(const SlabRun& s, EquationVector& F, const EquationVector& FPREV) {
  auto band_entry = [&](int n, int k) -> Real& { return F(3 * (s.NRENUM(n) - 1) + k); };
  auto previous = [&](int n, int k) { return FPREV(3 * (n - 1) + k); };
  for (int J = 1; J <= joints_in_use(s); ++J) {
    const JointLine line = joint_line(s, J);
    for (int I = 1; I <= line.count; ++I) {
      const int n[2] = {line.node(1, I), line.node(2, I)};
      const Real dw = previous(n[0], 1) - previous(n[1], 1);
      // With a gap of 0.1, dw = -0.25 is cut to -0.1, while dw = 0.04 stays whole.
      const Real unclosed = s.GDC(J) <= std::fabs(dw) ? sign_of(dw) * s.GDC(J) : dw;
      const Real force = s.BARNO(1, I, J) * s.SPCON(1, J) * unclosed;
      // Equal and opposite terms, so a pair adds no net force.
      band_entry(n[0], 1) += force;
      band_entry(n[1], 1) -= force;
    }
  }
}

bool curl_loaded(const SlabRun& s, int n) {
  return s.NTEMP != 0 || (s.NUDL(s.LG) == 0 && s.NCNF(s.LG) == 0) || s.CURL(n) > 0.0F;
}

void JNTLOD(SlabRun& s, EquationVector& F, EquationVector& FPREV, const EquationVector& RLOAD) {
  for (int n = 1; n <= s.NNODE; ++n) {
    const int band = 3 * (s.NRENUM(n) - 1);
    for (int i = 1; i <= 3; ++i) {
      // The save must come before the overwrite; for NRENUM(n) = 5, band is 12 and F(13) to F(15)
      // are moved.
      FPREV(3 * (n - 1) + i) = F(band + i);
      F(band + i) = RLOAD(3 * (n - 1) + i);
    }
  }
  const Real fsaf = s.FSAF(s.IPY);
  for (int n = 1; n <= s.NNODE; ++n) {
    if (s.NC(n) == 0 && curl_loaded(s, n)) {
      F(3 * (s.NRENUM(n) - 1) + 1) += s.CURL(n) * s.AREA(n) * s.SUBMOD(n) * fsaf;
    }
  }
  if (s.MSOL == 0) joint_transfer_forces(s, F, FPREV);
}

}  // namespace pave::slab
