#pragma once
// An independent model of two slabs joined along Y (the right side of the
// first against the left side of the second) on a dense liquid, for
// reference solutions in the tests: the dense double-precision slabs of
// plate_reference.hpp in one system, and at each node pair of the joint a
// shear spring between the deflections and a moment spring between the
// rotations dw/dx. A gap g between dowel and concrete is solved exactly: a
// pair whose relative deflection dw stays within the gap carries nothing,
// the others the spring force of dw - sign(dw) g; the states of the pairs
// are found by solving with the states of the solution before until they
// no longer change.
#include <cmath>
#include <vector>

#include "plate_reference.hpp"

namespace pave::slab::testing {

struct JoinedSlabs {
  ReferenceSlab left, right;
  std::vector<double> shear, moment;  // spring of each node pair, from the bottom
  double gap = 0;

  JoinedSlabs(ReferenceSlab a, ReferenceSlab b) : left(std::move(a)), right(std::move(b)) {
    left.joint[1] = 2;
    right.joint[0] = 2;
    shear.assign(static_cast<std::size_t>(left.ny()), 0.0);
    moment.assign(static_cast<std::size_t>(left.ny()), 0.0);
  }
  // The equations of pair i (from 0): side-1 node of the left slab, side-2
  // node of the right one, first unknown (0-based) of each.
  std::size_t left_unknown(int i) const { return static_cast<std::size_t>(3 * (left.node(left.nx() - 1, i) - 1)); }
  std::size_t right_unknown(int i) const {
    return static_cast<std::size_t>(3 * left.nodes() + 3 * (right.node(0, i) - 1));
  }
  double relative_deflection(const std::vector<double>& u, int i) const {
    return u[left_unknown(i)] - u[right_unknown(i)];
  }
  // The shear on the side-1 node of pair i (downward positive), as the joint
  // forces of the program list it.
  double shear_force(const std::vector<double>& u, int i) const {
    const double dw = relative_deflection(u, i);
    if (std::fabs(dw) <= gap) return 0.0;
    return -(dw - std::copysign(gap, dw)) * shear[static_cast<std::size_t>(i)];
  }
  double moment_force(const std::vector<double>& u, int i) const {
    return -(u[left_unknown(i) + 2] - u[right_unknown(i) + 2]) * moment[static_cast<std::size_t>(i)];
  }

  // The solution of both slabs, the left slab's unknowns first.
  std::vector<double> solve() const {
    const std::size_t neq = static_cast<std::size_t>(3 * (left.nodes() + right.nodes()));
    std::vector<int> state(shear.size(), 1);  // 1: the pair bears, with the sign of dw
    std::vector<double> sign(shear.size(), 1.0);
    std::vector<double> u;
    for (int round = 0; round < 100; ++round) {
      Matrix a = zeros(static_cast<int>(neq), static_cast<int>(neq)), f = zeros(static_cast<int>(neq), 1);
      left.assemble(a, f);
      right.assemble(a, f, static_cast<std::size_t>(3 * left.nodes()));
      for (int i = 0; i < left.ny(); ++i) {
        const std::size_t p = left_unknown(i), q = right_unknown(i), k = static_cast<std::size_t>(i);
        auto spring = [&](std::size_t e, std::size_t g, double s) {
          a[e][e] += s;
          a[g][g] += s;
          a[e][g] -= s;
          a[g][e] -= s;
        };
        spring(p + 2, q + 2, moment[k]);
        if (state[k] == 0) continue;
        spring(p, q, shear[k]);
        f[p][0] += shear[k] * sign[k] * gap;
        f[q][0] -= shear[k] * sign[k] * gap;
      }
      const Matrix x = testing::solve(a, f);
      u.clear();
      for (const auto& row : x) u.push_back(row[0]);
      bool changed = false;
      for (int i = 0; i < left.ny(); ++i) {
        const double dw = relative_deflection(u, i);
        const int now = std::fabs(dw) > gap ? 1 : 0;
        const double s = dw < 0 ? -1.0 : 1.0;
        const std::size_t k = static_cast<std::size_t>(i);
        changed = changed || now != state[k] || (now == 1 && s != sign[k]);
        state[k] = now;
        sign[k] = s;
      }
      if (!changed) return u;
    }
    return u;
  }

  // The unknowns of one slab out of the joint solution.
  std::vector<double> part(const std::vector<double>& u, bool of_right) const {
    const std::size_t from = of_right ? static_cast<std::size_t>(3 * left.nodes()) : 0;
    const std::size_t count = static_cast<std::size_t>(3 * (of_right ? right.nodes() : left.nodes()));
    return std::vector<double>(u.begin() + static_cast<std::ptrdiff_t>(from),
                               u.begin() + static_cast<std::ptrdiff_t>(from + count));
  }
};

}  // namespace pave::slab::testing
