#pragma once
// Small slab layouts built by hand for the mesh, coordinate and stiffness
// tests, and a sink that keeps the lines written to it.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/record_sink.hpp"
#include "slab/state.hpp"

namespace pave::slab::testing {

struct LineSink : RecordSink {
  std::vector<std::string> lines;
  void put(std::string_view line) override { lines.emplace_back(line); }
};

// A run with one slab layer (8 thick, Poisson's ratio 0.15, modulus 4.0E6),
// one load group without loads and no slabs yet.
inline std::unique_ptr<SlabRun> new_run() {
  auto s = std::make_unique<SlabRun>();
  s->NLAYER = 1;
  s->TU(1) = 8.0f;
  s->PR(1) = 0.15f;
  s->YM(1) = 4.0e6f;
  s->NLG = 1;
  return s;
}

// Appends a slab with the given grid lines and joint numbers (left, right,
// bottom, top); the thickness of its nodes is the first layer's TU.
inline void add_slab(SlabRun& s, const std::vector<Real>& xco, const std::vector<Real>& yco,
                     std::array<int, 4> jono = {0, 0, 0, 0}) {
  int I = ++s.NSLAB;
  s.NX(I) = static_cast<int>(xco.size());
  s.NY(I) = static_cast<int>(yco.size());
  // Over the given lines (not NX, NY read back from the run), so that the
  // optimiser sees every subscript of the vectors is inside them.
  for (std::size_t i = 0; i < xco.size(); ++i) s.XCO(static_cast<int>(i) + 1, I) = xco[i];
  for (std::size_t j = 0; j < yco.size(); ++j) s.YCO(static_cast<int>(j) + 1, I) = yco[j];
  for (int K = 1; K <= 4; ++K) s.JONO(K, I) = jono[static_cast<std::size_t>(K - 1)];
  int nodes = 0;
  for (int k = 1; k <= s.NSLAB; ++k) nodes += s.NX(k) * s.NY(k);
  for (int N = nodes - s.NX(I) * s.NY(I) + 1; N <= nodes; ++N)
    for (int L = 1; L <= s.NLAYER; ++L) s.T(L, N) = s.TU(L);
  s.NNODE = nodes;
  s.NEQ = 3 * nodes;
}

// Axes of symmetry along the edges of slab 1: its bottom row on the X axis,
// its first column on the Y axis.
inline void symmetry_on_bottom_row(SlabRun& s) {
  s.NSX = s.NX(1);
  for (int i = 1; i <= s.NSX; ++i) s.NODSX(i) = 1 + (i - 1) * s.NY(1);
}
inline void symmetry_on_first_column(SlabRun& s) {
  s.NSY = s.NY(1);
  for (int i = 1; i <= s.NSY; ++i) s.NODSY(i) = i;
}

// Axes of symmetry along the far edges of slab 1: its top row on the X axis,
// its last column on the Y axis.
inline void symmetry_on_top_row(SlabRun& s) {
  s.NSX = s.NX(1);
  for (int i = 1; i <= s.NSX; ++i) s.NODSX(i) = i * s.NY(1);
}
inline void symmetry_on_last_column(SlabRun& s) {
  s.NSY = s.NY(1);
  for (int i = 1; i <= s.NSY; ++i) s.NODSY(i) = (s.NX(1) - 1) * s.NY(1) + i;
}

// Appends a loaded area to load group LG.
inline void add_area(SlabRun& s, int LG, int slab, Real x1, Real x2, Real y1, Real y2, Real q) {
  int K = ++s.NUDL(LG);
  s.LS(K, LG) = slab;
  s.XL(1, K, LG) = x1;
  s.XL(2, K, LG) = x2;
  s.YL(1, K, LG) = y1;
  s.YL(2, K, LG) = y2;
  s.QQ(K, LG) = q;
}

}  // namespace pave::slab::testing
