#pragma once
// Support for the tests of the liquid-foundation analysis: a sink that keeps
// the lines written to it, and a small slab fixture.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/record_sink.hpp"
#include "slab/state.hpp"

namespace slabliq_test {

class Lines : public pave::RecordSink {
 public:
  void put(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

// One slab of nx x ny nodes on grid lines spaced `step` apart from 0, one
// layer, nodes and elements numbered as the mesh generation numbers them.
inline std::unique_ptr<pave::slab::SlabRun> one_slab(int nx, int ny, pave::Real step) {
  auto s = std::make_unique<pave::slab::SlabRun>();
  s->NSLAB = 1;
  s->NX(1) = nx;
  s->NY(1) = ny;
  s->INITNP(1) = 1;
  s->LASTNP(1) = nx * ny;
  s->INITEN(1) = 1;
  s->LASTEN(1) = (nx - 1) * (ny - 1);
  s->NNODE = nx * ny;
  s->NEQ = 3 * s->NNODE;
  s->NLAYER = 1;
  s->NLG = 1;
  s->NPY = 1;
  s->IPY = 1;
  s->LG = 1;
  s->FSAF(1) = 1.0F;
  for (int n = 1; n <= s->NNODE; ++n) {
    const int k = n - 1;
    s->XN(n) = static_cast<pave::Real>(k / ny) * step;
    s->YN(n) = static_cast<pave::Real>(k % ny) * step;
    s->NRENUM(n) = n;
  }
  return s;
}

// Joint j along Y between the right side of slab `left` and the left side of
// slab left + 1.
inline void side_joint(pave::slab::SlabRun& s, int j, int left) {
  s.NJOINT = s.NJOINT > j ? s.NJOINT : j;
  s.JONO(2, left) = j;
  s.JONO(1, left + 1) = j;
  s.JSLAB(1, j) = left;
  s.JSLAB(2, j) = left + 1;
  s.JSIDE(j) = 1;
  s.ISNN(1, j) = s.LASTNP(left) - s.NY(left) + 1;
  s.ISNN(2, j) = s.INITNP(left + 1);
}

}  // namespace slabliq_test
