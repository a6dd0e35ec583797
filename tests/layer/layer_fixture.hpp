#pragma once
// A layered system set up in the run state, as the reader would leave it,
// and sinks that keep the lines written to them.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "layer/state.hpp"
#include "platform/io/record_sink.hpp"

namespace layertest {

struct Lines : pave::RecordSink {
  std::vector<std::string> lines;
  void put(std::string_view line) override { lines.emplace_back(line); }
};

inline std::unique_ptr<pave::layer::LayerRun> new_run() { return std::make_unique<pave::layer::LayerRun>(); }

// Layers 1..NL with moduli E, Poisson's ratios PR and thicknesses TH of
// layers 1..NL-1; all interfaces bonded (NBOND = 1) unless set otherwise.
inline void set_layers(pave::layer::LayerRun& s, std::initializer_list<float> E, std::initializer_list<float> PR,
                       std::initializer_list<float> TH) {
  s.NL = static_cast<int>(E.size());
  int i = 0;
  for (float e : E) s.EL(++i) = e;
  i = 0;
  for (float p : PR) s.PR(++i) = p;
  i = 0;
  for (float t : TH) s.TH(++i) = t;
  s.NBOND = 1;
}

// n equal layers of modulus E and ratio nu, each of thickness h.
inline void set_equal_layers(pave::layer::LayerRun& s, int n, float E, float nu, float h) {
  s.NL = n;
  for (int i = 1; i <= n; ++i) {
    s.EL(i) = E;
    s.PR(i) = nu;
    if (i < n) s.TH(i) = h;
  }
  s.NBOND = 1;
}

inline void set_depths(pave::layer::LayerRun& s, std::initializer_list<float> ZC) {
  s.NZ = static_cast<int>(ZC.size());
  int i = 0;
  for (float z : ZC) s.ZC(++i) = z;
}

// Load group 1: one wheel of radius a and pressure q, with the radial
// coordinates RC as the distances of point 1.
inline void set_wheel(pave::layer::LayerRun& s, float a, float q, std::initializer_list<float> RC) {
  s.CR(1) = a;
  s.CP(1) = q;
  s.LOAD(1) = 0;
  s.NR(1) = static_cast<int>(RC.size());
  int j = 0;
  for (float r : RC) s.RPW(++j, 1, 1) = r;
}

}  // namespace layertest

namespace layertest {

// Runs LAYERS for load group 1 at point 1 with its NR(1) distances; returns
// the number of cycles its console line reports.
int run_layers(pave::layer::LayerRun& s, int ncode, Lines* console_out = nullptr, Lines* listing_out = nullptr);

// Integration to the end: DEL below the resolution of single precision, so
// that a pair stops only when its cycles no longer change its totals, or
// after ICL + 1 = 81 cycles, which end at the 38th zero of J0 (x = 118.6),
// where the integrals of a uniform circular load have tails of 1E-5 of
// their size or less.
inline void run_to_the_end(pave::layer::LayerRun& s) {
  s.DEL = 1e-9f;
  s.ICL = 80;
}

}  // namespace layertest
