#include "slab/load_vector.hpp"

namespace pave::slab {

bool curl_loaded(const SlabRun& s, int n) {
  return s.NTEMP != 0 || (s.NUDL(s.LG) == 0 && s.NCNF(s.LG) == 0) || s.CURL(n) > 0.0F;
}

void JNTLOD(SlabRun& s, EquationVector& F, EquationVector& FPREV, const EquationVector& RLOAD) {
  for (int n = 1; n <= s.NNODE; ++n) {
    const int band = 3 * (s.NRENUM(n) - 1);
    for (int i = 1; i <= 3; ++i) {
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
  // Joint transfer forces of solution mode 0 (the gap between dowel and
  // concrete, spring couplings outside the band) come with the joint analysis.
}

}  // namespace pave::slab
