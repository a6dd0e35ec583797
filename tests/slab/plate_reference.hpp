#pragma once
// An independent model of one slab on a dense liquid, for reference
// solutions in the tests: double precision, dense matrices, and nothing of
// the program's own routines. The element is the 12-term polynomial element
// (w = sum c_k t_k(x, y) over 1, x, y, x^2, xy, y^2, x^3, x^2 y, x y^2, y^3,
// x^3 y, x y^3, fitted to w, -dw/dy and dw/dx at the corners; its matrix the
// energy integral of D (w_xx^2 + w_yy^2 + 2 nu w_xx w_yy + 2 (1 - nu) w_xy^2)
// by Gauss quadrature), the foundation a spring k A on each deflection in
// contact, a loaded rectangle the integral of the bilinear corner functions
// times its intensity, the contact update the gap rule of the liquid pass
// end, and the moments at a node the average of the polynomials of the
// elements around it, with the moments that a free slab side cannot carry
// taken out.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "dense.hpp"

namespace pave::slab::testing {

// The 12 terms of the polynomial at (x, y) and their derivatives.
struct PolynomialTerms {
  double t[12], tx[12], ty[12], txx[12], tyy[12], txy[12];
};

inline PolynomialTerms polynomial_terms(double x, double y) {
  return PolynomialTerms{
      {1, x, y, x * x, x * y, y * y, x * x * x, x * x * y, x * y * y, y * y * y, x * x * x * y, x * y * y * y},
      {0, 1, 0, 2 * x, y, 0, 3 * x * x, 2 * x * y, y * y, 0, 3 * x * x * y, y * y * y},
      {0, 0, 1, 0, x, 2 * y, 0, x * x, 2 * x * y, 3 * y * y, x * x * x, 3 * x * y * y},
      {0, 0, 0, 2, 0, 0, 6 * x, 2 * y, 0, 0, 6 * x * y, 0},
      {0, 0, 0, 0, 0, 2, 0, 0, 2 * x, 6 * y, 0, 6 * x * y},
      {0, 0, 0, 0, 1, 0, 0, 2 * x, 2 * y, 0, 3 * x * x, 3 * y * y}};
}

// The polynomial coefficients from the twelve nodal values of an element of
// half sides a, b centred at the origin, corners in the order (-a,-b),
// (-a,b), (a,-b), (a,b), values w, -dw/dy, dw/dx at each.
inline Matrix polynomial_fit(double a, double b) {
  Matrix c = zeros(12, 12);
  const double corner[4][2] = {{-a, -b}, {-a, b}, {a, -b}, {a, b}};
  for (int n = 0; n < 4; ++n) {
    PolynomialTerms t = polynomial_terms(corner[n][0], corner[n][1]);
    for (int k = 0; k < 12; ++k) {
      c[static_cast<std::size_t>(3 * n)][static_cast<std::size_t>(k)] = t.t[k];
      c[static_cast<std::size_t>(3 * n + 1)][static_cast<std::size_t>(k)] = -t.ty[k];
      c[static_cast<std::size_t>(3 * n + 2)][static_cast<std::size_t>(k)] = t.tx[k];
    }
  }
  return solve(c, identity(12));
}

inline Matrix polynomial_element(double a, double b, double d, double nu) {
  Matrix h = zeros(12, 12);
  const double g[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)}, gw[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      PolynomialTerms t = polynomial_terms(a * g[i], b * g[j]);
      double weight = gw[i] * gw[j] * a * b * d;
      for (std::size_t k = 0; k < 12; ++k)
        for (std::size_t l = 0; l < 12; ++l)
          h[k][l] += weight * (t.txx[k] * t.txx[l] + t.tyy[k] * t.tyy[l] +
                               nu * (t.txx[k] * t.tyy[l] + t.tyy[k] * t.txx[l]) + 2.0 * (1.0 - nu) * t.txy[k] * t.txy[l]);
    }
  Matrix ci = polynomial_fit(a, b);
  return multiply(transpose(ci), multiply(h, ci));
}

// The results at one node: deflection, reaction, and the six stress values
// of the listing at the bottom of the slab (sx, sy, txy, the smaller and the
// larger principal stress, the largest shear).
struct NodeStress {
  double v[6] = {0, 0, 0, 0, 0, 0};
};

struct ReferenceSlab {
  std::vector<double> xs, ys;  // grid lines
  double h = 8, e = 4.0e6, nu = 0.15, k = 100, fsaf = 1;
  bool ntemp = false;   // temperature curling: every node in contact takes its curl load
  bool loaded = true;   // the load group has loads (else every node in contact takes it)
  std::vector<double> force, curl;  // per node (index node - 1)
  std::vector<int> nc;              // 1 = not in contact
  std::vector<int> axis_x, axis_y;  // nodes on the X and on the Y axis of symmetry
  // The sides (left, right, bottom, top) that lie on a joint: 1 a joint that
  // carries a moment, 2 one that carries none; 0 a free side.
  std::array<int, 4> joint{0, 0, 0, 0};

  ReferenceSlab(std::vector<double> x, std::vector<double> y) : xs(std::move(x)), ys(std::move(y)) {
    force.assign(static_cast<std::size_t>(nodes()), 0.0);
    curl.assign(static_cast<std::size_t>(nodes()), 0.0);
    nc.assign(static_cast<std::size_t>(nodes()), 0);
  }
  int nx() const { return static_cast<int>(xs.size()); }
  int ny() const { return static_cast<int>(ys.size()); }
  int nodes() const { return nx() * ny(); }
  // Node numbers column by column, Y fastest; ix, iy from 0.
  int node(int ix, int iy) const { return ix * ny() + iy + 1; }
  double rigidity() const { return e * h * h * h / (12.0 * (1.0 - nu * nu)); }

  // The quarter of each element's area at each of its corners.
  double area(int n) const {
    const int ix = (n - 1) / ny(), iy = (n - 1) % ny();
    double sum = 0;
    for (int cx : {ix - 1, ix})
      for (int cy : {iy - 1, iy})
        if (cx >= 0 && cx < nx() - 1 && cy >= 0 && cy < ny() - 1)
          sum += (xs[static_cast<std::size_t>(cx) + 1] - xs[static_cast<std::size_t>(cx)]) *
                 (ys[static_cast<std::size_t>(cy) + 1] - ys[static_cast<std::size_t>(cy)]) / 4.0;
    return sum;
  }

  // A uniform load q over [x1, x2] x [y1, y2]: in each element it overlaps,
  // each corner takes the integral of its bilinear function over the part.
  void load_area(double x1, double x2, double y1, double y2, double q) {
    auto integral = [](double lo, double hi, double a, double b, bool at_b) {
      // the integral over [lo, hi] of the linear function that is 1 at b and
      // 0 at a (at_b), or 1 at a and 0 at b
      auto f = [&](double s) { return at_b ? (s - a) * (s - a) / (2 * (b - a)) : -(b - s) * (b - s) / (2 * (b - a)); };
      return f(hi) - f(lo);
    };
    for (int cx = 0; cx + 1 < nx(); ++cx)
      for (int cy = 0; cy + 1 < ny(); ++cy) {
        const double xa = xs[static_cast<std::size_t>(cx)], xb = xs[static_cast<std::size_t>(cx) + 1];
        const double ya = ys[static_cast<std::size_t>(cy)], yb = ys[static_cast<std::size_t>(cy) + 1];
        const double lx = std::max(x1, xa), hx = std::min(x2, xb), ly = std::max(y1, ya), hy = std::min(y2, yb);
        if (lx >= hx || ly >= hy) continue;
        for (int i = 0; i < 2; ++i)
          for (int j = 0; j < 2; ++j)
            force[static_cast<std::size_t>(node(cx + i, cy + j) - 1)] +=
                q * integral(lx, hx, xa, xb, i == 1) * integral(ly, hy, ya, yb, j == 1);
      }
  }

  bool curl_loaded(int n) const { return ntemp || !loaded || curl[static_cast<std::size_t>(n - 1)] > 0.0; }

  // The slab's equations with the contact state nc added into a and f from
  // equation offset + 1 on (so that several slabs can share one system).
  void assemble(Matrix& a, Matrix& f, std::size_t offset = 0) const {
    for (int cx = 0; cx + 1 < nx(); ++cx)
      for (int cy = 0; cy + 1 < ny(); ++cy) {
        const double ha = (xs[static_cast<std::size_t>(cx) + 1] - xs[static_cast<std::size_t>(cx)]) / 2;
        const double hb = (ys[static_cast<std::size_t>(cy) + 1] - ys[static_cast<std::size_t>(cy)]) / 2;
        const Matrix ke = polynomial_element(ha, hb, rigidity(), nu);
        const int corner[4] = {node(cx, cy), node(cx, cy + 1), node(cx + 1, cy), node(cx + 1, cy + 1)};
        for (int p = 0; p < 12; ++p)
          for (int q = 0; q < 12; ++q)
            a[offset + static_cast<std::size_t>(3 * (corner[p / 3] - 1) + p % 3)]
             [offset + static_cast<std::size_t>(3 * (corner[q / 3] - 1) + q % 3)] +=
                ke[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)];
      }
    for (int n = 1; n <= nodes(); ++n) {
      const std::size_t w = offset + static_cast<std::size_t>(3 * (n - 1));
      f[w][0] = force[static_cast<std::size_t>(n - 1)];
      if (nc[static_cast<std::size_t>(n - 1)] != 0) continue;
      const double spring = fsaf * k * area(n);
      a[w][w] += spring;
      if (curl_loaded(n)) f[w][0] += spring * curl[static_cast<std::size_t>(n - 1)];
    }
  }

  // The solution (w, -dw/dy, dw/dx per node) with the contact state nc.
  std::vector<double> solve() const {
    const int neq = 3 * nodes();
    Matrix a = zeros(neq, neq), f = zeros(neq, 1);
    assemble(a, f);
    auto fix = [&](std::size_t e) {
      for (std::size_t j = 0; j < static_cast<std::size_t>(neq); ++j) a[e][j] = a[j][e] = 0.0;
      a[e][e] = 1.0;
      f[e][0] = 0.0;
    };
    if (axis_x.size() > 1)
      for (int n : axis_x) fix(static_cast<std::size_t>(3 * (n - 1) + 1));
    if (axis_y.size() > 1)
      for (int n : axis_y) fix(static_cast<std::size_t>(3 * (n - 1) + 2));
    const Matrix u = testing::solve(a, f);
    std::vector<double> out;
    for (const auto& row : u) out.push_back(row[0]);
    return out;
  }

  double reaction(const std::vector<double>& u, int n) const {
    if (nc[static_cast<std::size_t>(n - 1)] != 0) return 0.0;
    const double w = u[static_cast<std::size_t>(3 * (n - 1))];
    return (curl_loaded(n) ? w - curl[static_cast<std::size_t>(n - 1)] : w) * k * area(n) * fsaf;
  }

  // Contact cycles: solve, then (when `update`) each node's gap curl - w
  // decides its contact (out of contact above 1.0E-5); a changed contact
  // starts the next cycle while fewer than ncycle have run. Returns the
  // solution of the last cycle; `sets` gets the nodes out of contact of each
  // cycle as it was solved, and nc is left as the last update set it.
  std::vector<double> analyse(int ncycle, bool update, std::vector<std::vector<int>>* sets = nullptr) {
    for (int cycle = 1;; ++cycle) {
      if (sets) {
        sets->emplace_back();
        for (int n = 1; n <= nodes(); ++n)
          if (nc[static_cast<std::size_t>(n - 1)] != 0) sets->back().push_back(n);
      }
      std::vector<double> u = solve();
      if (!update) return u;
      bool changed = false;
      for (int n = 1; n <= nodes(); ++n) {
        const double gap = curl[static_cast<std::size_t>(n - 1)] - u[static_cast<std::size_t>(3 * (n - 1))];
        const int now = gap - 1.0e-5 > 0 ? 1 : 0;
        changed = changed || now != nc[static_cast<std::size_t>(n - 1)];
        nc[static_cast<std::size_t>(n - 1)] = now;
      }
      if (!changed || cycle >= ncycle) return u;
    }
  }

  // The moments at node n of the solution u, averaged over the elements
  // around it, with the normal and twisting moments of a free side taken out
  // (a side on an axis of symmetry keeps its normal moment; a side on a joint
  // keeps its twisting moment, and its normal moment when the joint carries
  // one); the stresses at the bottom are 6 M / h^2.
  NodeStress stress(const std::vector<double>& u, int n) const {
    const int ix = (n - 1) / ny(), iy = (n - 1) % ny();
    double mx = 0, my = 0, mxy = 0;
    int count = 0;
    for (int cx : {ix - 1, ix})
      for (int cy : {iy - 1, iy}) {
        if (cx < 0 || cx >= nx() - 1 || cy < 0 || cy >= ny() - 1) continue;
        const double xa = xs[static_cast<std::size_t>(cx)], xb = xs[static_cast<std::size_t>(cx) + 1];
        const double ya = ys[static_cast<std::size_t>(cy)], yb = ys[static_cast<std::size_t>(cy) + 1];
        const double ha = (xb - xa) / 2, hb = (yb - ya) / 2;
        const int corner[4] = {node(cx, cy), node(cx, cy + 1), node(cx + 1, cy), node(cx + 1, cy + 1)};
        const Matrix ci = polynomial_fit(ha, hb);
        double c[12] = {};
        for (int k2 = 0; k2 < 12; ++k2)
          for (int p = 0; p < 12; ++p)
            c[k2] += ci[static_cast<std::size_t>(k2)][static_cast<std::size_t>(p)] *
                     u[static_cast<std::size_t>(3 * (corner[p / 3] - 1) + p % 3)];
        const PolynomialTerms t =
            polynomial_terms(xs[static_cast<std::size_t>(ix)] - (xa + ha), ys[static_cast<std::size_t>(iy)] - (ya + hb));
        double wxx = 0, wyy = 0, wxy = 0;
        for (int k2 = 0; k2 < 12; ++k2) {
          wxx += c[k2] * t.txx[k2];
          wyy += c[k2] * t.tyy[k2];
          wxy += c[k2] * t.txy[k2];
        }
        mx += -rigidity() * (wxx + nu * wyy);
        my += -rigidity() * (wyy + nu * wxx);
        mxy += (1 - nu) * rigidity() * wxy;
        ++count;
      }
    mx /= count;
    my /= count;
    mxy /= count;
    auto on = [&](const std::vector<int>& axis) {
      return axis.size() > 0 && std::find(axis.begin(), axis.end(), n) != axis.end();
    };
    const bool bottom = iy == 0, top = iy == ny() - 1, first = ix == 0, last = ix == nx() - 1;
    const bool on_side[4] = {first, last, bottom, top};
    for (int side = 0; side < 4; ++side) {
      if (!on_side[side]) continue;
      const int j = joint[static_cast<std::size_t>(side)];
      if (j == 0) mxy = 0;
      const bool free_normal = j == 0 ? !on(side < 2 ? axis_y : axis_x) : j == 2;
      if (free_normal) (side < 2 ? mx : my) = 0;
    }
    NodeStress s;
    const double sx = 6 * mx / (h * h), sy = 6 * my / (h * h), txy = 6 * mxy / (h * h);
    const double r = std::sqrt(txy * txy + (sx - sy) * (sx - sy) / 4);
    s.v[0] = sx;
    s.v[1] = sy;
    s.v[2] = txy;
    s.v[3] = (sx + sy) / 2 - r;
    s.v[4] = (sx + sy) / 2 + r;
    s.v[5] = r;
    return s;
  }
};

}  // namespace pave::slab::testing
