#include "numerics/lipschitz_hankel.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "numerics/elliptic.hpp"

namespace pave::numerics {

namespace {

constexpr int kIntegrals = 6;
using Values = std::array<Dbl, kIntegrals>;

// Complex arithmetic written out: the operands here are of moderate size
// and never 0, so the library's guards against overflow and infinities
// (which make its division and square root slow calls) are not needed.
struct Complex {
  Dbl re, im;
};
Complex operator*(Complex a, Complex b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
Complex operator+(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }
Complex inverse(Complex a) {
  const Dbl n = a.re * a.re + a.im * a.im;
  return {a.re / n, -a.im / n};
}
// The principal square root.
Complex root(Complex a) {
  const Dbl r = std::sqrt(a.re * a.re + a.im * a.im);
  const Dbl t = std::sqrt(0.5 * (r + std::fabs(a.re)));
  if (a.re >= 0) return {t, a.im / (2 * t)};
  return {std::fabs(a.im) / (2 * t), std::copysign(t, a.im)};
}

// The integrands at angle f: the real parts of the six Laplace transforms at
// s = zeta - i rho cos f, the Q's weighted by sin^2 f. With g = sqrt(s^2 + 1)
// (the principal root, which is the branch that behaves as s for Re s > 0:
// s^2 + 1 stays off the negative real axis there), the forms 1/(s + g) and
// 1/(g (s + g)) are free of cancellation.
Values integrand(Dbl f, Dbl rho, Dbl zeta) {
  const Dbl c = rho * std::cos(f), sf = std::sin(f), w = sf * sf;
  const Complex s{zeta, -c};
  const Complex g = root(s * s + Complex{1, 0});
  const Complex inv_g = inverse(g), sg = inverse(s + g);
  const Complex g2 = inv_g * inv_g, g3 = g2 * inv_g;
  const Dbl l0 = (sg * inv_g).re, l1 = g3.re, l2 = 3 * (s * g3 * g2).re;
  return {sg.re, l0, l1, w * l0, w * l1, w * l2};
}

// The 7/15-point Gauss-Kronrod pair on [0, 1] mapped to [a, b] (nodes of the
// 15-point rule; every second one, from the second, a node of the 7-point rule).
constexpr Dbl kNode[8] = {0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                          0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                          0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                          0.207784955007898467600689403773245, 0.0};
constexpr Dbl kKronrod[8] = {0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
                             0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
                             0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
                             0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
constexpr Dbl kGauss[4] = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                           0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

struct Piece {
  Values value{}, error{}, magnitude{};
};

Piece gauss_kronrod(Dbl a, Dbl b, Dbl rho, Dbl zeta) {
  const Dbl half = 0.5 * (b - a), mid = 0.5 * (a + b);
  Values k{}, g{}, mag{};
  auto add = [&](Dbl node, Dbl wk, Dbl wg) {
    const Values v = integrand(mid + half * node, rho, zeta);
    for (int i = 0; i < kIntegrals; ++i) {
      k[i] += wk * v[i];
      g[i] += wg * v[i];
      mag[i] += wk * std::fabs(v[i]);
    }
  };
  add(0.0, kKronrod[7], kGauss[3]);
  for (int j = 0; j < 7; ++j) {
    const Dbl wg = j % 2 == 1 ? kGauss[j / 2] : 0.0;
    add(kNode[j], kKronrod[j], wg);
    add(-kNode[j], kKronrod[j], wg);
  }
  Piece p;
  for (int i = 0; i < kIntegrals; ++i) {
    p.value[i] = half * k[i];
    // The difference of the two rules overstates the error of the
    // 15-point one; scaled as the QUADPACK routines scale it.
    const Dbl diff = std::fabs(half * (k[i] - g[i]));
    p.magnitude[i] = std::fabs(half) * mag[i];
    p.error[i] = p.magnitude[i] > 0 ? p.magnitude[i] * std::min(1.0, std::pow(200 * diff / p.magnitude[i], 1.5)) : diff;
  }
  return p;
}

// Global adaptive bisection: the piece whose error estimate is the largest
// share of its integral's tolerance (1E-8 of the magnitude of the integrand
// over the whole range) is cut in two, until the estimates add up to within
// every tolerance, or a budget of pieces is spent.
struct Span {
  Dbl a = 0, b = 0;
  Piece piece;
  Dbl badness = 0;
};

Values adaptive(Dbl a, Dbl b, Dbl rho, Dbl zeta) {
  constexpr int kMostPieces = 2000;
  constexpr Dbl kRelative = 1e-8;
  std::vector<Span> spans;
  spans.reserve(64);
  spans.push_back({a, b, gauss_kronrod(a, b, rho, zeta), 0});
  // The tolerances follow the magnitudes as the pieces find them (a sharp
  // peak that the first rule missed raises them).
  Values error = spans[0].piece.error, magnitude = spans[0].piece.magnitude, tol{};
  auto set_tolerances = [&] {
    for (int i = 0; i < kIntegrals; ++i) tol[i] = kRelative * magnitude[i] + 1e-300;
  };
  auto badness = [&](const Piece& p) {
    Dbl worst = 0;
    for (int i = 0; i < kIntegrals; ++i) worst = std::max(worst, p.error[i] / tol[i]);
    return worst;
  };
  auto by_badness = [](const Span& x, const Span& y) { return x.badness < y.badness; };
  set_tolerances();
  spans[0].badness = badness(spans[0].piece);
  for (;;) {
    bool done = true;
    for (int i = 0; i < kIntegrals; ++i) done = done && error[i] <= tol[i];
    if (done || static_cast<int>(spans.size()) >= kMostPieces) break;
    std::pop_heap(spans.begin(), spans.end(), by_badness);
    const Span worst = spans.back();
    spans.pop_back();
    const Dbl mid = 0.5 * (worst.a + worst.b);
    for (int i = 0; i < kIntegrals; ++i) {
      error[i] -= worst.piece.error[i];
      magnitude[i] -= worst.piece.magnitude[i];
    }
    for (auto [lo, hi] : {std::pair{worst.a, mid}, std::pair{mid, worst.b}}) {
      Span s{lo, hi, gauss_kronrod(lo, hi, rho, zeta), 0};
      for (int i = 0; i < kIntegrals; ++i) {
        error[i] += s.piece.error[i];
        magnitude[i] += s.piece.magnitude[i];
      }
      spans.push_back(s);
    }
    set_tolerances();
    // The order of the heap goes by the tolerances of the moment.
    for (Span& sp : spans) sp.badness = badness(sp.piece);
    std::make_heap(spans.begin(), spans.end(), by_badness);
  }
  Values sum{};
  for (const Span& s : spans)
    for (int i = 0; i < kIntegrals; ++i) sum[i] += s.piece.value[i];
  return sum;
}

}  // namespace

LipschitzHankel lipschitz_hankel(Dbl rho, Dbl zeta) {
  // The integrands are even about f = pi/2: the half range, twice.
  const Dbl a = 0, b = 0.5 * std::numbers::pi;
  const Values sum = adaptive(a, b, rho, zeta);
  const Dbl f = 2 / std::numbers::pi;
  LipschitzHankel r;
  r.P_1 = f * sum[0];
  r.P0 = f * sum[1];
  r.P1 = f * sum[2];
  r.Q0 = f * sum[3];
  r.Q1 = f * sum[4];
  r.Q2 = f * sum[5];
  return r;
}

Dbl surface_p_minus1(Dbl rho) {
  const Dbl c = 2 / std::numbers::pi;
  if (rho <= 1) return c * elliptic_e(rho);
  const Dbl k = 1 / rho;
  const EllipticKE ke = elliptic_ke(k);
  return c * rho * (ke.E - (1 - k) * (1 + k) * ke.K);
}

HalfSpaceResponse half_space_response(Dbl rho, Dbl zeta, Dbl nu) {
  HalfSpaceResponse h;
  if (zeta <= 0) {
    const bool edge = rho == 1, outside = rho > 1;
    const Dbl P0 = edge ? 0.5 : outside ? 0.0 : 1.0;
    const Dbl Q0 = outside ? 0.5 / (rho * rho) : 0.5;
    h.w = 2 * (1 - nu) * surface_p_minus1(rho);
    h.sz = P0;
    h.sr = P0 - (1 - 2 * nu) * Q0;
    h.st = 2 * nu * P0 + (1 - 2 * nu) * Q0;
    return h;
  }
  const LipschitzHankel l = lipschitz_hankel(rho, zeta);
  const Dbl q = (1 - 2 * nu) * l.Q0 - zeta * l.Q1;
  h.w = 2 * (1 - nu) * l.P_1 + zeta * l.P0;
  h.sz = l.P0 + zeta * l.P1;
  h.sr = l.P0 - zeta * l.P1 - q;
  h.st = 2 * nu * l.P0 + q;
  h.trz = zeta * rho * l.Q2;
  return h;
}

}  // namespace pave::numerics
