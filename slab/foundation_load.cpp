/*
 * Rebuilds F in place as the right-hand side, so F must enter holding the last solution, with NC
 * and CURL current.
 */
#include "slab/foundation_load.hpp"

#include "slab/load_vector.hpp"

namespace pave::slab {

void JNTLSL(SlabRun& s, EquationVector& F, EquationVector& FPREV, const EquationVector& RLOAD, const PackedMatrix& Kf) {
  const int nnode = s.NNODE;
  for (int e = 1; e <= 3 * nnode; ++e) {
    FPREV(e) = F(e);
    F(e) = RLOAD(e);
  }
  for (int i = 1; i <= nnode; ++i) {
    if (s.NC(i) != 0) continue;
    // Deflection equation of node i: node 2 gives 4.
    Real& fi = F(3 * (i - 1) + 1);
    for (int j = 1; j <= nnode; ++j) {
      if (s.NC(j) != 0 || !curl_loaded(s, j)) continue;
      fi += Kf(i, j) * s.CURL(j);
    }
  }
  // Comes after the copy because only FPREV still holds the previous solution.
  if (s.MSOL == 0) joint_transfer_forces(s, F, FPREV);
}

}  // namespace pave::slab
