#include "layer/depths.hpp"

#include <cmath>
#include <limits>

namespace pave::layer {

namespace {

constexpr Dbl kOnInterface = 0x1p-22;  // a depth this close to an interface, relatively, lies on it
constexpr Real kBelowTop = 0.0001f;

// The deepest depth that still counts as on the interface at depth d.
Dbl on_interface_limit(Dbl d) { return d + d * kOnInterface; }

}  // namespace

Dbl interface_depth(const LayerRun& s, int i) {
  Dbl d = 0;
  for (int j = 1; j <= i; ++j) d += s.TH(j);
  return d;
}

int layer_of(const LayerRun& s, Real zc) {
  Dbl bottom = 0;
  for (int i = 1; i <= s.NL - 1; ++i) {
    bottom += s.TH(i);
    if (zc <= on_interface_limit(bottom)) return i;
  }
  return s.NL;
}

Real bottom_of(const LayerRun& s, int l) { return static_cast<Real>(interface_depth(s, l)); }

Real just_below_top_of(const LayerRun& s, int l) {
  if (l <= 1) return kBelowTop;
  const Dbl top = interface_depth(s, l - 1);
  const Real z = static_cast<Real>(top + kBelowTop);
  const Dbl limit = on_interface_limit(top);
  if (z > limit) return z;
  const Real first = static_cast<Real>(limit);
  return first > limit ? first : std::nextafter(first, std::numeric_limits<Real>::infinity());
}

}  // namespace pave::layer
