/*
 * Builds the right-hand side of a pass from the load vector, the curling of nodes in contact and,
 * where the band holds no coupling, the previous deflections.
 */
#include "slab/foundation_load.hpp"

#include <cstdlib>

#include "slab/load_vector.hpp"

namespace pave::slab {

void JNTLSL(SlabRun& s, EquationVector& F, EquationVector& FPREV, const EquationVector& RLOAD, const PackedMatrix& Kf) {
  const int nnode = s.NNODE;
  for (int e = 1; e <= 3 * nnode; ++e) {
    FPREV(e) = F(e);
    F(e) = RLOAD(e);
  }
  // With NB = 30 the reach is 10: nodes 1 and 10 couple in the band, 1 and 11 through FPREV.
  const int reach = s.NB / 3;  // nodes closer than this are coupled in the band
  for (int i = 1; i <= nnode; ++i) {
    if (s.NC(i) != 0) continue;
    Real& fi = F(3 * (i - 1) + 1);
    for (int j = 1; j <= nnode; ++j) {
      if (s.NC(j) != 0) continue;
      const bool curl = curl_loaded(s, j);
      if (std::abs(i - j) < reach) {
        if (curl) fi += Kf(i, j) * s.CURL(j);
      } else {
        const Real wj = FPREV(3 * (j - 1) + 1);
        fi -= Kf(i, j) * (curl ? wj - s.CURL(j) : wj);
      }
    }
  }
  if (s.MSOL == 0) joint_transfer_forces(s, F, FPREV);
}

}  // namespace pave::slab
