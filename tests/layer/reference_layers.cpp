/*
 * Computes the response of a layered elastic system to a uniform circular load by direct
 * quadrature of its Hankel integrals. At every node k, Stack solves a dense linear system for the
 * constants of all layers and sums them into the field at the wanted depth; integrand() turns that
 * field into displacement and stresses. In the top layer of a layered system a half-space part is
 * subtracted under the integral, and reference_response() adds it back at the end.
 */
#include "reference_layers.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "numerics/gauss_legendre.hpp"
#include "numerics/lipschitz_hankel.hpp"

namespace layertest {

namespace {

// Transforms at one k: U and W are the horizontal and vertical displacements, S the vertical
// stress (tension positive) and T the shear stress.
struct Field {
  double U, W, Wz, S, T;  // Wz: dW/dz
};

// nu must stay below 0.5, where lambda divides by 0. E = 30000 and nu = .35 give lambda 25925.9,
// mu 11111.1 and kappa 1.6.
struct Material {
  double lambda, mu, kappa;
  explicit Material(const RefLayer& l)
      : lambda(l.E * l.nu / ((1 + l.nu) * (1 - 2 * l.nu))), mu(l.E / (2 * (1 + l.nu))), kappa(3 - 4 * l.nu) {}
};

// The field of one constant (c, or d) of the solution of sign s at t.
Field basis(const Material& m, double k, double s, double t, bool is_d) {
  // Callers measure t from the layer's top for s = -1 and from its bottom for s = 1, so s k t is
  // never above 0 inside the layer and the exponential cannot overflow at large k.
  const double e = std::exp(s * k * t);
  double U, W, Uz, Wz;
  if (!is_d) {
    U = -s * e;
    W = e;
    Uz = -k * e;
    Wz = s * k * e;
  } else {
    U = (-m.kappa - s * k * t) * e;
    W = k * t * e;
    Uz = (-s * k * m.kappa - k * k * t - s * k) * e;
    Wz = (s * k * k * t + k) * e;
  }
  return {U, W, Wz, m.lambda * (k * U + Wz) + 2 * m.mu * Wz, m.mu * (Uz - k * W)};
}

// Gauss elimination with partial pivoting; the solution replaces b.
void solve(std::vector<double>& A, std::vector<double>& b, int n) {
  // A is stored by rows and is overwritten; it must not be singular.
  for (int c = 0; c < n; ++c) {
    int p = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(A[r * n + c]) > std::fabs(A[p * n + c])) p = r;
    if (p != c) {
      for (int j = 0; j < n; ++j) std::swap(A[c * n + j], A[p * n + j]);
      std::swap(b[c], b[p]);
    }
    for (int r = c + 1; r < n; ++r) {
      const double f = A[r * n + c] / A[c * n + c];
      if (f == 0) continue;
      for (int j = c; j < n; ++j) A[r * n + j] -= f * A[c * n + j];
      b[r] -= f * b[c];
    }
  }
  for (int c = n - 1; c >= 0; --c) {
    double v = b[c];
    for (int j = c + 1; j < n; ++j) v -= A[c * n + j] * b[j];
    b[c] = v / A[c * n + c];
  }
}

// top_[i] is the depth of the top of layer i: thicknesses 4 and 6 over a subgrade give 0, 4, 10.
// The thickness of the last layer is not read.
class Stack {
 public:
  Stack(const std::vector<RefLayer>& layers, bool frictionless) : layers_(layers), frictionless_(frictionless) {
    double z = 0;
    for (std::size_t i = 0; i + 1 < layers.size(); ++i) {
      top_.push_back(z);
      z += layers[i].h;
    }
    top_.push_back(z);
  }
  int layers() const { return static_cast<int>(layers_.size()); }
  // A depth on an interface belongs to the layer above it.
  int layer_of(double z) const {
    for (int i = 0; i + 1 < layers(); ++i)
      if (z <= top_[i + 1]) return i;
    return layers() - 1;
  }
  // The field at depth z in layer L under a unit transform of the surface
  // pressure: S(0) = -1, T(0) = 0.
  Field field(double k, int L, double z) const {
    // Four constants per layer, but two in the last, where the solutions growing with depth are
    // dropped. Three layers give 10 unknowns, matched by 2 surface conditions and 4 at each of 2
    // interfaces.
    const int n = 4 * layers() - 2;
    std::vector<double> A(static_cast<std::size_t>(n * n), 0.0), b(static_cast<std::size_t>(n), 0.0);
    int row = 0;
    // Adds sign times component comp (U, W, S, T) of layer i's field at zz to `row`.
    auto put = [&](int i, double zz, double sign, int comp) {
      const Material m(layers_[static_cast<std::size_t>(i)]);
      for (int j = 0; j < (i + 1 < layers() ? 4 : 2); ++j) {
        const double s = j < 2 ? -1.0 : 1.0;
        const double t = zz - (j < 2 ? top_[static_cast<std::size_t>(i)] : top_[static_cast<std::size_t>(i) + 1]);
        const Field f = basis(m, k, s, t, j % 2 == 1);
        const double v = comp == 0 ? f.U : comp == 1 ? f.W : comp == 2 ? f.S : f.T;
        A[static_cast<std::size_t>(row * n + 4 * i + j)] += sign * v;
      }
    };
    put(0, 0.0, 1, 2);
    b[static_cast<std::size_t>(row++)] = -1;
    put(0, 0.0, 1, 3);
    ++row;
    for (int i = 0; i + 1 < layers(); ++i) {
      const double zi = top_[static_cast<std::size_t>(i) + 1];
      // Without friction U may jump, so its continuity and that of T give way to T = 0 on both
      // faces, which keeps four rows per interface.
      if (frictionless_) {
        for (int comp : {1, 2}) {
          put(i, zi, 1, comp);
          put(i + 1, zi, -1, comp);
          ++row;
        }
        put(i, zi, 1, 3);
        ++row;
        put(i + 1, zi, 1, 3);
        ++row;
      } else {
        for (int comp = 0; comp < 4; ++comp) {
          put(i, zi, 1, comp);
          put(i + 1, zi, -1, comp);
          ++row;
        }
      }
    }
    solve(A, b, n);
    const Material m(layers_[static_cast<std::size_t>(L)]);
    Field out{0, 0, 0, 0, 0};
    // The order of constants and the origins of t must match those in put().
    for (int j = 0; j < (L + 1 < layers() ? 4 : 2); ++j) {
      const double s = j < 2 ? -1.0 : 1.0;
      const double t = z - (j < 2 ? top_[static_cast<std::size_t>(L)] : top_[static_cast<std::size_t>(L) + 1]);
      const Field f = basis(m, k, s, t, j % 2 == 1);
      const double c = b[static_cast<std::size_t>(4 * L + j)];
      out.U += c * f.U;
      out.W += c * f.W;
      out.Wz += c * f.Wz;
      out.S += c * f.S;
      out.T += c * f.T;
    }
    return out;
  }
  const RefLayer& layer(int L) const { return layers_[static_cast<std::size_t>(L)]; }

 private:
  std::vector<RefLayer> layers_;
  std::vector<double> top_;
  bool frictionless_;
};

// The five integrands at k (times dk). In the top layer the top layer's own
// half-space kernel is taken off (its integrand decays only like exp(-k z));
// its integral is then added in closed form.
std::array<double, 5> integrand(const Stack& st, const Stack* half, double k, double a, double q, double r,
                                int L, double z) {
  Field f = st.field(k, L, z);
  if (half) {
    const Field h = half->field(k, 0, z);
    f.U -= h.U;
    f.W -= h.W;
    f.Wz -= h.Wz;
    f.S -= h.S;
    f.T -= h.T;
  }
  const Material m(st.layer(L));
  // The pressure's transform is q a J1(k a) / k; its 1/k cancels the k of k dk.
  const double pk = q * a * std::cyl_bessel_j(1.0, k * a);
  const double j0 = std::cyl_bessel_j(0.0, k * r), j1 = std::cyl_bessel_j(1.0, k * r);
  // J1(x)/x tends to 1/2 at x = 0.
  const double qr = r == 0 ? 0.5 : j1 / (k * r);
  const double e = m.lambda * (k * f.U + f.Wz);
  // The minus signs make compression positive in the results.
  return {f.W * pk * j0, -f.S * pk * j0, -(e * j0 + 2 * m.mu * k * f.U * (j0 - qr)) * pk,
          -(e * j0 + 2 * m.mu * k * f.U * qr) * pk, -f.T * pk * j1};
}

}  // namespace

RefResponse reference_response(const std::vector<RefLayer>& layers, double a, double q, double r, double z,
                               bool frictionless) {
  const Stack st(layers, frictionless);
  const int L = st.layer_of(z);
  const bool top_layer = L == 0 && layers.size() > 1;
  const Stack top({layers[0]}, false);
  const Stack* half = top_layer ? &top : nullptr;
  // The remainder in the top layer decays with the path down to the interface and back up to z: h
  // = 4 and z = 1 give 7. With a single layer z must be above 0, since the range of integration
  // ends beyond 30 / z.
  const double decay = top_layer ? 2 * layers[0].h - z : z;
  // The Bessel products oscillate no faster than (a + r) k, so a panel spans at most a quarter
  // period.
  const double panel = std::numbers::pi / (a + r) / 2;
  static const pave::numerics::GaussLegendre rule(24);
  std::array<double, 5> sum{};
  auto add_panel = [&](double lo, double hi) {
    for (std::size_t i = 0; i < rule.x.size(); ++i) {
      const double k = 0.5 * (lo + hi) + 0.5 * (hi - lo) * rule.x[i];
      const auto f = integrand(st, half, k, a, q, r, L, z);
      for (int c = 0; c < 5; ++c) sum[static_cast<std::size_t>(c)] += 0.5 * (hi - lo) * rule.w[i] * f[static_cast<std::size_t>(c)];
    }
  };
  // The first panel cut at panel 2^-j, j = 1..30, towards 0.
  double hi = panel;
  // The halving resolves changes of the integrands at small k; the piece left next to 0 is about
  // 1E-9 of a panel.
  for (int j = 0; j < 30; ++j, hi *= 0.5) add_panel(0.5 * hi, hi);
  add_panel(0, hi);
  // exp(-30) is about 1E-13; the 40 further panels leave room for the powers of k before the
  // exponential.
  const double end = 30 / decay + 40 * panel;
  for (double lo = panel; lo < end; lo += panel) add_panel(lo, lo + panel);
  RefResponse out{sum[0], sum[1], sum[2], sum[3], sum[4]};
  if (top_layer) {
    const RefLayer& t = layers[0];
    // This must restore just what integrand() took off, so it uses the top layer's own E and nu.
    // The closed form works in units of a, hence the factors on w and the stresses.
    const auto h = pave::numerics::half_space_response(r / a, z / a, t.nu);
    out.w += (1 + t.nu) * q * a / t.E * h.w;
    out.sz += q * h.sz;
    out.sr += q * h.sr;
    out.st += q * h.st;
    out.trz += q * h.trz;
  }
  return out;
}

}  // namespace layertest
