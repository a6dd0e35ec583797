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

}  // namespace slabliq_test
