#include "slab/node_stresses.hpp"

#include <cmath>

namespace pave::slab {

CornerMoments corner_moments(int corner, const Real (&w)[4], const Real (&r)[4], const Real (&t)[4], Real a, Real b,
                             Real nu, Real dr) {
  // Local nodes 0..3 (1..4): x = -a, -a, +a, +a; y = -b, +b, -b, +b. The
  // corner's neighbour with the same x is k^1, the one with the same y is k^2.
  // Mirroring the element in x or y maps every corner onto local node 1.
  const int c = corner - 1;
  const Real sx = c >= 2 ? 1.0F : -1.0F;
  const Real sy = (c % 2) == 1 ? 1.0F : -1.0F;
  const int cy = c ^ 1;
  const int cx = c ^ 2;
  const int row_left = sy < 0 ? 0 : 1, row_right = row_left + 2;
  const int col_bottom = sx < 0 ? 0 : 2, col_top = col_bottom + 1;
  const Real a2 = a * a, b2 = b * b;
  CornerMoments m;
  m.mx = dr * (1.5F * (1.0F / a2 + nu / b2) * w[c] - 1.5F * (nu / b2) * w[cy] - 1.5F * (1.0F / a2) * w[cx] +
               sy * (2.0F * nu / b) * r[c] - sx * (2.0F / a) * t[c] + sy * (nu / b) * r[cy] - sx * (1.0F / a) * t[cx]);
  m.my = dr * (1.5F * (1.0F / b2 + nu / a2) * w[c] - 1.5F * (1.0F / b2) * w[cy] - 1.5F * (nu / a2) * w[cx] +
               sy * (2.0F / b) * r[c] - sx * (2.0F * nu / a) * t[c] + sy * (1.0F / b) * r[cy] - sx * (nu / a) * t[cx]);
  m.mxy = (1.0F - nu) * dr *
          ((-w[0] + w[1] + w[2] - w[3]) / (4.0F * a * b) + r[row_left] / (2.0F * a) - t[col_bottom] / (2.0F * b) +
           t[col_top] / (2.0F * b) - r[row_right] / (2.0F * a));
  return m;
}

namespace {

// The bending section of one printout node: the inertia and the fibre
// factors of each level of each layer (bonded: top and bottom of both layers
// about the common neutral axis; unbonded: the bottom of each layer).
struct Section {
  Real inertia[2] = {0, 0};
  Real fibre[2][2] = {{0, 0}, {0, 0}};  // [layer][level]
};

Section section_of(const SlabRun& s, int n) {
  Section sec;
  if (s.NBOND == 1) {
    const Real t1 = s.T(1, n), t2 = s.T(2, n);
    const Real ratio = s.YM(2) / s.YM(1);
    const Real z = (ratio * t2 * (t1 + t2 / 2.0F) + t1 * t1 / 2.0F) / (t1 + ratio * t2);
    const Real i1 = std::pow(t1, 3.0F) / 12.0F + t1 * (t1 / 2.0F - z) * (t1 / 2.0F - z);
    const Real i2 = std::pow(t2, 3.0F) / 12.0F + t2 * (t1 + t2 / 2.0F - z) * (t1 + t2 / 2.0F - z);
    const Real inertia = i1 + ratio * i2;
    sec.inertia[0] = sec.inertia[1] = inertia;
    sec.fibre[0][0] = -z;
    sec.fibre[0][1] = t1 - z;
    sec.fibre[1][0] = ratio * (t1 - z);
    sec.fibre[1][1] = ratio * (t1 + t2 - z);
  } else {
    for (int l = 1; l <= s.NLAYER; ++l) {
      sec.inertia[l - 1] = std::pow(s.T(l, n), 3.0F) / 12.0F;
      sec.fibre[l - 1][0] = s.T(l, n) / 2.0F;
    }
  }
  return sec;
}

// The moments of each layer at node n, averaged over the elements of its
// slab that hold it, with the conditions of the free slab sides applied.
struct NodeMoments {
  Real mx[2] = {0, 0}, my[2] = {0, 0}, mxy[2] = {0, 0};
  Real factor = 0;
};

NodeMoments moments_at(const SlabRun& s, const EquationVector& F, int n, const Table1<int, kMaxList>& on_x,
                       const Table1<int, kMaxList>& on_y) {
  int slab = 1;
  while (slab < s.NSLAB && n > s.LASTNP(slab)) ++slab;
  const int first_node = slab > 1 ? s.LASTNP(slab - 1) : 0;
  const int first_element = slab > 1 ? s.LASTEN(slab - 1) : 0;
  const int nx = s.NX(slab), ny = s.NY(slab);
  const int k = n - first_node - 1;
  const int ix = k / ny, iy = k - ix * ny;  // column and row, from 0
  const bool bottom = iy == 0, top = iy == ny - 1, first = ix == 0, last = ix == nx - 1;

  // Elements A, B, C, D: the node is their local node 1, 2, 3, 4.
  struct Around {
    bool present;
    int column, row, corner;
  };
  const Around around[4] = {{!top && !last, ix + 1, iy + 1, 1},
                            {!bottom && !last, ix + 1, iy, 2},
                            {!top && !first, ix, iy + 1, 3},
                            {!bottom && !first, ix, iy, 4}};
  NodeMoments nm;
  int count = 0;
  for (const Around& e : around) {
    if (!e.present) continue;
    const int element = first_element + (e.column - 1) * (ny - 1) + e.row;
    const int lower_left = first_node + (e.column - 1) * ny + e.row;
    const int local[4] = {lower_left, lower_left + 1, lower_left + ny, lower_left + ny + 1};
    Real w[4], r[4], t[4];
    for (int i = 0; i < 4; ++i) {
      w[i] = F(3 * (local[i] - 1) + 1);
      r[i] = F(3 * (local[i] - 1) + 2);
      t[i] = F(3 * (local[i] - 1) + 3);
    }
    const Real a = (s.XN(local[2]) - s.XN(local[0])) / 2.0F;
    const Real b = (s.YN(local[1]) - s.YN(local[0])) / 2.0F;
    for (int l = 1; l <= s.NLAYER; ++l) {
      const CornerMoments m = corner_moments(e.corner, w, r, t, a, b, s.PR(l), s.DRIG(l, element));
      if (count == 0) {
        nm.mx[l - 1] = m.mx;
        nm.my[l - 1] = m.my;
        nm.mxy[l - 1] = m.mxy;
      } else {
        nm.mx[l - 1] += m.mx;
        nm.my[l - 1] += m.my;
        nm.mxy[l - 1] += m.mxy;
      }
    }
    ++count;
  }
  nm.factor = count == 1 ? 1.0F : count == 2 ? 0.5F : 0.25F;

  // A side carries a normal moment only across a joint that transfers one,
  // or on an axis of symmetry; a twisting moment only across a joint.
  auto joint = [&](int side) { return s.JONO(side, slab); };
  auto no_moment_across = [&](int side, bool on_axis) {
    const int j = joint(side);
    return j == 0 ? !on_axis : s.FAJ2(1, j) == 0.0F;
  };
  const bool free_twist =
      (bottom && joint(3) == 0) || (top && joint(4) == 0) || (first && joint(1) == 0) || (last && joint(2) == 0);
  const bool free_my = (bottom && no_moment_across(3, on_x(n) != 0)) || (top && no_moment_across(4, on_x(n) != 0));
  const bool free_mx = (first && no_moment_across(1, on_y(n) != 0)) || (last && no_moment_across(2, on_y(n) != 0));
  for (int l = 0; l < s.NLAYER; ++l) {
    if (free_twist) nm.mxy[l] = 0.0F;
    if (free_my) nm.my[l] = 0.0F;
    if (free_mx) nm.mx[l] = 0.0F;
  }
  if (s.NBOND == 1) {
    nm.mx[0] += nm.mx[1];
    nm.my[0] += nm.my[1];
    nm.mxy[0] += nm.mxy[1];
    nm.mx[1] = nm.mx[0];
    nm.my[1] = nm.my[0];
    nm.mxy[1] = nm.mxy[0];
  }
  return nm;
}

}  // namespace

void NODSTR(SlabRun& s, const EquationVector& F, RecordSink& io) {
  const int nnode = s.NNODE;
  for (int n = 1; n <= nnode; ++n) s.REACT(n) = s.REACT(n) / s.AREA(n);

  if ((s.IPY == 1 && s.LG == 1) || s.NDAMA == 0) {
    write(io, R"~(/ / 5X "NODAL NUMBER AND REACTIVE PRESSURE (SUBR) ARE: (COMPRESSION POSITIVE)" / 8(I5,F10.5))~",
          each(1, nnode, [&](int n) { return values_of(n, s.REACT(n)); }));
  }
  if (s.MDPO != 0) {
    write(io,
          R"(/ / / 3X "NODE" 5X "ROTAT.X" 5X "ROTAT.Y" 3X "NODE" 5X "ROTAT.X" 5X "ROTAT.Y" 3X "NODE" 5X "RORAT.X" 5X)"
          R"( "ROTAT.Y" 3X "NODE" "ROTAT.X" 5X "ROTAT.Y")");
    write(io, "4(I7,2E12.4)", each(1, nnode, [&](int n) { return values_of(n, F(3 * n - 1), F(3 * n)); }));
  }

  for (int l = 1; l <= s.NLAYER; ++l) s.SMAX(l, 1) = 0.0F;
  // The X-axis flags are kept in the node list NLST, the Y-axis flags beside.
  Table1<int, kMaxList> on_y;
  for (int n = 1; n <= nnode; ++n) {
    s.NLST(n) = 0;
    on_y(n) = 0;
  }
  for (int i = 1; i <= s.NSX; ++i) s.NLST(s.NODSX(i)) = 1;
  for (int i = 1; i <= s.NSY; ++i) on_y(s.NODSY(i)) = 1;
  write(io,
        R"(/ 6X "NODE" 3X "LAYER" 2X "STRESS X" 8X "STRESS Y" 7X "STRESS XY" 11X "MAJOR" 11X "MINOR" 9X "MAX.SHEAR")");
  const int levels = s.NBOND == 1 ? 2 : 1;

  for (int ip = 1; ip <= s.NPRINT; ++ip) {
    const int n = s.NP(ip);
    const Section sec = section_of(s, n);
    const NodeMoments nm = moments_at(s, F, n, s.NLST, on_y);
    for (int l = 1; l <= s.NLAYER; ++l) {
      Real bottom[6] = {0, 0, 0, 0, 0, 0};
      for (int lv = 0; lv < levels; ++lv) {  // bonded: top, then bottom; else the bottom
        const Real f = sec.fibre[l - 1][lv], inertia = sec.inertia[l - 1];
        const Real sx = f * nm.mx[l - 1] * nm.factor / inertia;
        const Real sy = f * nm.my[l - 1] * nm.factor / inertia;
        const Real txy = f * nm.mxy[l - 1] * nm.factor / inertia;
        const Real rad = std::sqrt(txy * txy + (sx - sy) * (sx - sy) / 4.0F);
        const Real v[6] = {sx, sy, txy, (sx + sy) / 2.0F - rad, (sx + sy) / 2.0F + rad, rad};
        write(io, "I10,I5,6(3X,E13.6)", n, l, v[0], v[1], v[2], v[3], v[4], v[5]);
        for (int i = 0; i < 6; ++i) bottom[i] = v[i];
      }
      for (int i = 3; i <= 4; ++i) {
        const Real value = bottom[i];
        if (s.NDAMA != 0) {
          if (value >= s.SMAX(l, 1)) {
            s.SMAX(l, 1) = value;
            s.NODMAX(l) = n;
          }
        } else if (std::fabs(value) >= s.SMAX(l, 1)) {
          s.SMAX(l, 1) = std::fabs(value);
          s.NODMAX(l) = n;
        }
      }
      if (s.NDAMA != 0) s.STRPT(l, ip) = bottom[0];
    }
  }

  for (int l = 1; l <= s.NLAYER; ++l) {
    if (s.NDAMA == 0) {
      write(io, R"(/ 5X "MAXIMUM STRESS (SMAX) IN LAYER" I2 " IS" F10.5 " AND OCCURS AT NODE" I4)", l, s.SMAX(l, 1),
            s.NODMAX(l));
      continue;
    }
    if (s.STRPT(l, 3) - s.STRPT(l, 2) > 0.0F) {
      s.NSPT(l) = 3;
      s.SMAX(l, 2) = s.SMAX(l, 1) - s.STRPT(l, 2);
      s.SMAX(l, 3) = s.SMAX(l, 2);
    } else if (s.NODMAX(l) == 1) {
      s.NSPT(l) = 1;
    } else {
      s.NSPT(l) = 2;
      s.SMAX(l, 2) = s.SMAX(l, 1) - s.STRPT(l, 1);
    }
    if (s.NSPT(l) != 1) {
      if (s.SMAX(l, 2) > s.SMAX(l, 1)) {
        s.SMAX(l, 2) = s.SMAX(l, 1);
        s.SMAX(l, 3) = s.SMAX(l, 1);
      }
      write(io, R"(/ 5X "STRESS DIFFERENTIAL FOR MULTIPLE WHEELS IS" F10.5)", s.SMAX(l, 2));
    }
    write(io, R"(/ 5X "MAXIMUM STRESS (SMAX) AT BOTTOM OF LAYER" I2 " IS" F10.5 " AND OCCURS AT NODE" I4)", l,
          s.SMAX(l, 1), s.NODMAX(l));
  }
}

}  // namespace pave::slab
