#include "slab/influence_curve.hpp"

#include <algorithm>
#include <array>
#include <complex>
#include <cmath>
#include <memory>
#include <vector>

#include "layer/coefficients.hpp"
#include "numerics/barycentric.hpp"
#include "numerics/bessel_j0.hpp"
#include "numerics/filon.hpp"
#include "numerics/gauss_legendre.hpp"
#include "slab/coordinates.hpp"
#include "slab/flexibility.hpp"

namespace pave::slab {

namespace {

constexpr Dbl kPi = 3.14159265358979323846;

// An interface at depth z changes the surface response at wave number k by
// terms of exp(-2 k z) times powers of k z; beyond 2 k z = kDecay they are
// below the double-precision rounding of the response, so the interface is
// left out there, and past the first interface the integral ends.
constexpr Dbl kDecay = 36.0;

// ---- The Gauss-Legendre rule of 16 points on [-1, 1], with the barycentric
// weights of its abscissae for interpolation through them, and Filon's way
// on its nodes ----

constexpr int kNodes = 16;

struct Rule {
  numerics::GaussLegendre gauss{kNodes};
  std::vector<Dbl> bary = numerics::barycentric_weights(gauss.x);
  numerics::FilonLegendre filon{gauss};
};

const Rule& rule() {
  static const Rule r;
  return r;
}

// ---- The layers ----

// The top n + 1 layers as a stack of n interfaces, the last of them taken
// as unbounded: ratios to the depth of interface n.
layer::LayerStack top_stack(const SlabRun& s, int n) {
  layer::LayerStack st;
  st.NL1 = n;
  Real zn = 0.0F;
  for (int i = 1; i <= n; ++i) zn += s.TH(i);
  Real depth = 0.0F;
  for (int i = 1; i <= n; ++i) {
    depth += s.TH(i);
    st.HD(i) = depth / zn;
    st.HH(i) = s.TH(i) / zn;
  }
  for (int i = 1; i <= n + 1; ++i) {
    st.EL(i) = s.E(i);
    st.PR(i) = s.PRBF(i);
  }
  st.set_ratios();
  return st;
}

// The surface deflection kernel of the layers at wave number k, less that of
// the top layer's own half-space: WK(k) + 2 (1 - nu1), WK being the vertical
// displacement factor of layer 1 at the top. It falls as exp(-2 k TH(1)).
class Kernel {
 public:
  explicit Kernel(const SlabRun& s) : nu_(s.PRBF(1)), chain_(std::make_unique<layer::BondedChain<Dbl>>()) {
    Dbl depth = 0;
    for (int n = 1; n <= s.NL - 1; ++n) {
      depth += s.TH(n);
      depth_.push_back(depth);
      stacks_.push_back(top_stack(s, n));
    }
  }
  Dbl operator()(Dbl k) {
    // The interfaces that still matter at k (the first one always).
    std::size_t n = 1;
    while (n < depth_.size() && 2 * k * depth_[n] < kDecay) ++n;
    const layer::LayerStack& st = stacks_[n - 1];
    const Real lambda = static_cast<Real>(k * depth_[n - 1]);
    const layer::CoefficientGuards& g = layer::kSlabFoundationGuards;
    layer::BONDCF(*chain_, st, lambda, g);
    layer::Coefficients<Dbl> CL;
    layer::COEFV(*chain_, 1, st, lambda, CL, g);
    const Dbl nu = nu_;
    const Dbl eu = std::exp(-static_cast<Dbl>(lambda) * st.HD(1));
    const Dbl WK = (CL(1) - (2 - 4 * nu) * CL(3)) * eu - (CL(2) + (2 - 4 * nu) * CL(4));
    return WK + 2 * (1 - nu);
  }
  Dbl last_wave_number() const { return kDecay / (2 * depth_[0]); }
  // A stiff layer on a far softer one bends like a plate on a solid, over a
  // length of HTOT times the cube root of the modular ratio: the kernel may
  // change at wave numbers well below 1 / HTOT.
  Dbl first_panel() const { return 1.0e-3 / depth_.back(); }

 private:
  Dbl nu_;
  std::unique_ptr<layer::BondedChain<Dbl>> chain_;
  std::vector<Dbl> depth_;
  std::vector<layer::LayerStack> stacks_;
};

// The kernel on panels of wave numbers, each with its values at the 16
// Gauss points: [0, 0.001 / HTOT], then panels growing by half their length
// each, up to the end of the kernel. Within a panel the kernel is smooth
// enough for the polynomial through its 16 values.
struct Panel {
  Dbl a = 0, b = 0;
  std::array<Dbl, kNodes> k{}, d{};
  // The kernel at wave number q of the panel, by barycentric interpolation.
  Dbl at(Dbl q) const { return numerics::barycentric_value(rule().gauss.x, rule().bary, d, (2 * q - a - b) / (b - a)); }
};

std::vector<Panel> kernel_panels(const SlabRun& s) {
  Kernel kernel(s);
  const Rule& r = rule();
  const Dbl end = kernel.last_wave_number();
  std::vector<Panel> panels;
  Dbl a = 0, b = std::min(kernel.first_panel(), end);
  while (true) {
    Panel p;
    p.a = a;
    p.b = b;
    for (std::size_t j = 0; j < kNodes; ++j) {
      p.k[j] = (a + b) / 2 + (b - a) / 2 * r.gauss.x[j];
      p.d[j] = kernel(p.k[j]);
    }
    panels.push_back(p);
    if (b >= end) break;
    a = b;
    b = std::min(1.5 * b, end);
  }
  return panels;
}

// The integral over a panel on which J0(k R) swings many times (k R of 12
// or more throughout, R (b - a) / 2 = omega of 30 or more), by Filon's way:
// J0 = A (P cos chi - Q sin chi) with A, P, Q smooth in k, so the kernel
// times A P and times A Q are polynomials through their 16 values, in
// t with k = c + d t. With phi = c R - pi/4 the panel gives
// d Re(exp(i phi) I), I the integral over [-1, 1] of the kernel times
// (A P + i A Q) exp(i omega t), which Filon's way has exactly.
Dbl filon_panel(const Panel& p, Dbl R) {
  const Dbl c = (p.a + p.b) / 2, d = (p.b - p.a) / 2;
  std::array<Dbl, kNodes> g{}, h{};
  for (std::size_t j = 0; j < kNodes; ++j) {
    const numerics::HankelJ0 e = numerics::hankel_j0(p.k[j] * R);
    g[j] = p.d[j] * e.A * e.P;
    h[j] = p.d[j] * e.A * e.Q;
  }
  const std::complex<Dbl> i_unit(0, 1);
  return d * (std::exp(i_unit * (c * R - kPi / 4)) * rule().filon.integral(g, h, R * d)).real();
}

// The integral of J0(k R) times the kernel over all panels: by Filon's way
// where J0 swings many times over a panel, otherwise by the 16-point rule on
// pieces of at most two swings of J0, the kernel taken from its polynomial.
Dbl hankel_integral(const std::vector<Panel>& panels, Dbl R) {
  const Rule& r = rule();
  Dbl sum = 0;
  for (const Panel& p : panels) {
    if (p.a * R >= 12 && R * (p.b - p.a) / 2 >= 30) {
      sum += filon_panel(p, R);
      continue;
    }
    const int pieces = std::max(1, static_cast<int>(std::ceil(R * (p.b - p.a) / (4 * kPi))));
    if (pieces == 1) {
      for (std::size_t j = 0; j < kNodes; ++j)
        sum += (p.b - p.a) / 2 * r.gauss.w[j] * numerics::bessel_j0(p.k[j] * R) * p.d[j];
      continue;
    }
    const Dbl h = (p.b - p.a) / pieces;
    for (int piece = 0; piece < pieces; ++piece) {
      const Dbl c = p.a + (piece + 0.5) * h;
      for (std::size_t j = 0; j < kNodes; ++j) {
        const Dbl q = c + h / 2 * r.gauss.x[j];
        sum += h / 2 * r.gauss.w[j] * numerics::bessel_j0(q * R) * p.at(q);
      }
    }
  }
  return sum;
}

}  // namespace

void LYRINT(SlabRun& s, int nrad) {
  const std::vector<Panel> panels = kernel_panels(s);
  const Dbl nu = s.PRBF(1);
  for (int i = 1; i <= nrad; ++i) {
    const Dbl R = s.RADII(i);
    // The top layer's half-space in closed form, and the layers below as
    // the Hankel integral of the difference they make.
    const Dbl half_space = (1 - nu * nu) / (kPi * R);
    s.WINF(i) = static_cast<Real>(half_space - (1 + nu) / (2 * kPi) * hankel_integral(panels, R));
  }
}

void RADSET(SlabRun& s) {
  Real hmax = 0.0F, hmin = 10000.0F;
  for (int NE = 1; NE <= s.LASTEN(s.NSLAB); ++NE) {
    Real a = 0.0F, b = 0.0F;
    element_half_sizes(s, NE, a, b);
    const Real h = std::sqrt(a * a + b * b);
    if (h > hmax) hmax = h;
    if (h < hmin) hmin = h;
  }
  // The farthest node or mirror image from any node: more than HMAX, as the
  // corners of an element lie twice its half diagonal apart.
  const Real rfar = farthest_distance(s);

  constexpr std::array<Real, 9> kFraction{0.05F, 0.1F, 0.15F, 0.2F, 0.3F, 0.4F, 0.5F, 0.6F, 0.8F};
  s.RADII(1) = 0.09F * hmin;
  const Real d1 = hmax - s.RADII(1);
  for (int k = 2; k <= 10; ++k) s.RADII(k) = s.RADII(1) + kFraction[static_cast<std::size_t>(k - 2)] * d1;
  s.RADII(11) = s.RADII(1) + d1;
  const Real d2 = rfar - hmax;
  for (int j = 1; j <= 9; ++j) s.RADII(11 + j) = hmax + kFraction[static_cast<std::size_t>(j - 1)] * d2;
  s.RADII(21) = hmax + d2;
  LYRINT(s, kRadii);
}

}  // namespace pave::slab
