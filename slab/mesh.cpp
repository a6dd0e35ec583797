#include "mesh.hpp"

#include <cmath>

namespace pave::slab {

namespace {

// LASTNP(I - 1) and LASTEN(I - 1), 0 before the first slab.
int nodes_before(const SlabRun& s, int I) { return I > 1 ? s.LASTNP(I - 1) : 0; }
int elements_before(const SlabRun& s, int I) { return I > 1 ? s.LASTEN(I - 1) : 0; }

// ---- Checks: everything the mesh is made of, before any of it is written ----

void check_slab_grids(const SlabRun& s, RecordSink& console, RecordSink& io) {
  for (int I = 1; I <= s.NSLAB; ++I) {
    for (const char* axis : {"X", "Y"}) {
      bool x = axis[0] == 'X';
      int n = x ? s.NX(I) : s.NY(I);
      if (n < 2)
        data_error(console, io,
                   R"~(/ " THE NUMBER OF NODES ON " A1 " AXIS (N" A1 ") IS" I3 " FOR SLAB" I2)~"
                   R"~(/ " WHICH IS LESS THAN THE MINIMUM OF 2, SO COMPUTATION STOPS.")~",
                   axis, axis, n, I);
    }
    for (const char* axis : {"X", "Y"}) {
      bool x = axis[0] == 'X';
      for (int i = 2; i <= (x ? s.NX(I) : s.NY(I)); ++i) {
        Real here = x ? s.XCO(i, I) : s.YCO(i, I), before = x ? s.XCO(i - 1, I) : s.YCO(i - 1, I);
        // The element stiffness divides by the half step.
        if (!usable_divisor((here - before) / 2.0F))
          data_error(console, io,
                     R"~(/ " THE " A1 " COORDINATE (" A1 "CO) OF GRID LINE" I3 " OF SLAB" I2 " IS" F12.5)~"
                     R"~(/ " WHICH IS " A " THAT OF THE GRID LINE BEFORE, SO COMPUTATION STOPS.")~",
                     axis, axis, i, I, here, here > before ? "TOO CLOSE TO" : "NOT GREATER THAN");
      }
    }
    for (int K = 1; K <= 4; ++K)
      if (s.JONO(K, I) < 0 || s.JONO(K, I) > s.NJOINT)
        data_error(console, io,
                   R"~(/ " THE JOINT NUMBER (JONO) ON SIDE" I2 " OF SLAB" I2 " IS" I5)~"
                   R"~(/ " WHICH IS NOT BETWEEN 0 AND THE NUMBER OF JOINTS (NJOINT) OF" I3 ", SO COMPUTATION STOPS.")~",
                   K, I, s.JONO(K, I), s.NJOINT);
  }
}

void check_bond(const SlabRun& s, RecordSink& console, RecordSink& io) {
  if (s.NLAYER == 2 && s.NBOND != 0 && s.NBOND != 1)
    data_error(console, io,
               R"~(/ " THE BOND BETWEEN TWO LAYERS (NBOND) IS" I5)~"
               R"~(/ " WHICH IS NEITHER 0 (UNBONDED) NOR 1 (BONDED), SO COMPUTATION STOPS.")~",
               s.NBOND);
}

// Every joint of a problem with several slabs joins exactly two opposite sides
// (left and right, or bottom and top) of two slabs with as many nodes along it.
void check_joints(const SlabRun& s, RecordSink& console, RecordSink& io) {
  if (s.NSLAB == 1) return;  // the joints of a single slab are never used
  for (int J = 1; J <= s.NJOINT; ++J) {
    int count = 0, slab[2] = {0, 0}, side[2] = {0, 0};
    for (int I = 1; I <= s.NSLAB; ++I)
      for (int K = 1; K <= 4; ++K)
        if (s.JONO(K, I) == J) {
          if (count < 2) slab[count] = I, side[count] = K;
          ++count;
        }
    if (count != 2)
      data_error(console, io,
                 R"~(/ " JOINT NO." I3 " STANDS ON" I3 " SLAB SIDES (JONO)")~"
                 R"~(/ " BUT A JOINT MUST JOIN EXACTLY TWO OPPOSITE SIDES OF TWO SLABS, SO COMPUTATION STOPS.")~",
                 J, count);
    bool along_y = side[0] <= 2;
    bool opposite = along_y ? side[0] + side[1] == 3 : side[0] + side[1] == 7;
    if (!opposite || slab[0] == slab[1])
      data_error(console, io,
                 R"~(/ " JOINT NO." I3 " JOINS SIDE" I2 " OF SLAB" I2 " TO SIDE" I2 " OF SLAB" I2)~"
                 R"~(/ " BUT A JOINT MUST JOIN EXACTLY TWO OPPOSITE SIDES OF TWO SLABS, SO COMPUTATION STOPS.")~",
                 J, side[0], slab[0], side[1], slab[1]);
    int n1 = along_y ? s.NY(slab[0]) : s.NX(slab[0]);
    int n2 = along_y ? s.NY(slab[1]) : s.NX(slab[1]);
    if (n1 != n2)
      data_error(console, io,
                 R"~(/ " JOINT NO." I3 " HAS" I3 " NODES ON SLAB" I2 " BUT" I3 " ON SLAB" I2)~"
                 R"~(/ " WHICH MUST BE EQUAL, SO COMPUTATION STOPS.")~",
                 J, n1, slab[0], n2, slab[1]);
  }
}

// A loaded area must lie within its slab's grid, its sides in order, with some
// of the grid beyond its first side.
void check_loaded_areas(const SlabRun& s, RecordSink& console, RecordSink& io) {
  for (int LG = 1; LG <= s.NLG; ++LG)
    for (int K = 1; K <= s.NUDL(LG); ++K) {
      int S = s.LS(K, LG);
      if (S < 1 || S > s.NSLAB)
        data_error(console, io,
                   R"~(/ " LOADED AREA" I3 " OF LOAD GROUP" I3 " IS ON SLAB (LS)" I5)~"
                   R"~(/ " WHICH IS NOT BETWEEN 1 AND THE NUMBER OF SLABS (NSLAB) OF" I3 ", SO COMPUTATION STOPS.")~",
                   K, LG, S, s.NSLAB);
      for (const char* axis : {"X", "Y"}) {
        bool x = axis[0] == 'X';
        Real first = x ? s.XCO(1, S) : s.YCO(1, S), last = x ? s.XCO(s.NX(S), S) : s.YCO(s.NY(S), S);
        Real lo = x ? s.XL(1, K, LG) : s.YL(1, K, LG), hi = x ? s.XL(2, K, LG) : s.YL(2, K, LG);
        if (!(first <= lo && lo < last && lo <= hi && hi <= last))
          data_error(console, io,
                     R"~(/ " LOADED AREA" I3 " OF LOAD GROUP" I3 " HAS " A1 " SIDES (" A1 "L)" 2F12.5)~"
                     R"~(/ " WHICH DO NOT LIE IN ORDER WITHIN SLAB" I2 " FROM " A1 " =" F12.5 " TO" F12.5)~"
                     R"~(", SO COMPUTATION STOPS.")~",
                     K, LG, axis, axis, lo, hi, S, axis, first, last);
      }
    }
}

// ---- Numbering, joints, coordinates ----

void number_nodes_and_elements(SlabRun& s, RecordSink& io) {
  for (int I = 1; I <= s.NSLAB; ++I) {
    s.INITNP(I) = nodes_before(s, I) + 1;
    s.LASTNP(I) = nodes_before(s, I) + s.NX(I) * s.NY(I);
    s.INITEN(I) = elements_before(s, I) + 1;
    s.LASTEN(I) = elements_before(s, I) + (s.NX(I) - 1) * (s.NY(I) - 1);
  }
  if (s.MDPO != 0)
    write(io,
          R"~(/ 5X "SLAB NO., INITIAL NODAL NUMBER(INITNP), LAST NODAL  NUMBER(LASTNP),")~"
          R"~(/ 4X " INITIAL ELEMENT NO.(INITEN), AND LAST ELEMENT NO.(LASTEN) ARE:" / 4(5X,5I5))~",
          each(1, s.NSLAB, [&](int I) { return values_of(I, s.INITNP(I), s.LASTNP(I), s.INITEN(I), s.LASTEN(I)); }));
}

// The first and last node and element along each joint, on the slab met first
// (side 1) and the slab met second (side 2), and the side of the second.
void join_slabs(SlabRun& s, RecordSink& io) {
  if (s.NJOINT == 0) return;
  for (int J = 1; J <= s.NJOINT; ++J) {
    s.JSIDE(J) = 0;
    for (int c = 1; c <= 2; ++c) s.ISNN(c, J) = s.LFNN(c, J) = s.ISEN(c, J) = s.LFEN(c, J) = s.JSLAB(c, J) = 0;
  }
  Table1<int, kMaxJoints> met;
  for (int I = 1; I <= s.NSLAB; ++I)
    for (int K = 1; K <= 4; ++K) {
      int J = s.JONO(K, I);
      if (J == 0) continue;
      int c = met(J) == 0 ? 1 : 2;
      int ny = s.NY(I);
      switch (K) {
        case 1:  // left
          s.ISNN(c, J) = s.INITNP(I);
          s.LFNN(c, J) = s.INITNP(I) + ny - 1;
          s.ISEN(c, J) = s.INITEN(I);
          s.LFEN(c, J) = s.INITEN(I) + ny - 2;
          break;
        case 2:  // right
          s.ISNN(c, J) = s.LASTNP(I) - ny + 1;
          s.LFNN(c, J) = s.LASTNP(I);
          s.ISEN(c, J) = s.LASTEN(I) - ny + 2;
          s.LFEN(c, J) = s.LASTEN(I);
          break;
        case 3:  // bottom
          s.ISNN(c, J) = s.INITNP(I);
          s.LFNN(c, J) = s.LASTNP(I) - ny + 1;
          s.ISEN(c, J) = s.INITEN(I);
          s.LFEN(c, J) = s.LASTEN(I) - ny + 2;
          break;
        default:  // top
          s.ISNN(c, J) = s.INITNP(I) + ny - 1;
          s.LFNN(c, J) = s.LASTNP(I);
          s.ISEN(c, J) = s.INITEN(I) + ny - 2;
          s.LFEN(c, J) = s.LASTEN(I);
          break;
      }
      s.JSLAB(c, J) = I;
      if (c == 1)
        met(J) = 1;
      else
        s.JSIDE(J) = K;
    }
  if (s.MDPO != 0)
    write(io,
          R"~(/ 5X "JOINT NO. INITIAL STARTING NODAL NO. (ISNN) AND LAST FINAL NODAL NO. (LFNN)")~"
          R"~(/ 5X "INITIAL STARTING ELEMENT NO.(ISEN)  ,LAST FINAL ELEMENT NO.(LFEN) ON BOTH SIDES OF THE JOINT ARE:")~"
          R"~(/ 2(5X,9I5))~",
          each(1, s.NJOINT, [&](int J) {
            return values_of(J, s.ISNN(1, J), s.ISNN(2, J), s.LFNN(1, J), s.LFNN(2, J), s.ISEN(1, J), s.ISEN(2, J),
                             s.LFEN(1, J), s.LFEN(2, J));
          }));
}

void place_nodes(SlabRun& s, RecordSink& io) {
  for (int I = 1; I <= s.NSLAB; ++I)
    for (int N = s.INITNP(I); N <= s.LASTNP(I); ++N) {
      int k = N - nodes_before(s, I) - 1;
      int ix = k / s.NY(I);
      int iy = k - ix * s.NY(I);
      s.XN(N) = s.XCO(ix + 1, I);
      s.YN(N) = s.YCO(iy + 1, I);
    }
  if (s.MDPO == 1)
    write(io, R"~(/ 5X "NODAL COORDINATES(XN AND YN) OF INDIVIDUAL SLAB ARE:" / 4(5X,I5,2F10.5))~",
          each(1, s.LASTNP(s.NSLAB), [&](int N) { return values_of(N, s.XN(N), s.YN(N)); }));
}

// ---- Curling ----

bool listed(const Table1<int, kMaxSymmetryNodes>& list, int count, int N) {
  for (int k = 1; k <= count; ++k)
    if (list(k) == N) return true;
  return false;
}

// The curled shape of a slab is a paraboloid about its centre; a slab cut by
// an axis of symmetry has its centre on that axis, at the side of the slab
// where the axis runs. Where a node stands is told by its place in its slab.
void add_curling(SlabRun& s, RecordSink& io) {
  if (s.NTEMP == 0) return;
  Table1<Real, kMaxSlabs> XC, YC;
  for (int I = 1; I <= s.NSLAB; ++I) {
    XC(I) = s.XCO(s.NX(I), I) / 2.0f;
    YC(I) = s.YCO(s.NY(I), I) / 2.0f;
  }
  if (s.NSX > 1 || s.NSY > 1) {
    for (int I = 1; I <= s.NSLAB; ++I) {
      int base = nodes_before(s, I);
      if (s.NSX > 1)
        for (int N = s.INITNP(I); N <= s.LASTNP(I); ++N)
          if (listed(s.NODSX, s.NSX, N)) {
            YC(I) = (N - base) % s.NY(I) == 0 ? s.YCO(s.NY(I), I) : 0.0f;
            break;
          }
      if (s.NSY > 1)
        for (int N = s.INITNP(I); N <= s.LASTNP(I); ++N)
          if (listed(s.NODSY, s.NSY, N)) {
            XC(I) = N - base > s.NY(I) ? s.XCO(s.NX(I), I) : 0.0f;
            break;
          }
    }
  }
  for (int I = 1; I <= s.NSLAB; ++I)
    for (int N = s.INITNP(I); N <= s.LASTNP(I); ++N) {
      Real dx = s.XN(N) - XC(I), dy = s.YN(N) - YC(I);
      s.CURL(N) = s.CURL(N) + (dx * dx + dy * dy) * s.CT * s.TEMP * 0.5f / (s.TU(1) + s.TU(2));
    }
  write(io, R"~(/ 5X "AMOUNT OF INITIAL CURLING AND GAP (CURL) AT THE NODES IS:" / 8(I4,F10.5))~",
        each(1, s.LASTNP(s.NSLAB), [&](int N) { return values_of(N, s.CURL(N)); }));
}

// ---- Loads ----

// One axis of a slab's grid: its lines and the sides of the pieces along it.
struct Axis {
  const SlabRun& s;
  bool along_x;
  int lines(int S) const { return along_x ? s.NX(S) : s.NY(S); }
  Real line(int i, int S) const { return along_x ? s.XCO(i, S) : s.YCO(i, S); }
};

// The smallest i from `from` to the last line with line(i) >= x (strictly
// beyond x when `strict`); the checks make sure there is one.
int first_line(const Axis& ax, int S, int from, Real x, bool strict) {
  int n = ax.lines(S);
  for (int i = from; i <= n; ++i)
    if (strict ? ax.line(i, S) > x : ax.line(i, S) >= x) return i;
  return n;
}

int append_piece_copy(SlabRun& s, int K) {
  int P = ++s.NPIECE;
  s.PLS(P) = s.PLS(K);
  s.PQQ(P) = s.PQQ(K);
  for (int m = 1; m <= 2; ++m) {
    s.PXL(m, P) = s.PXL(m, K);
    s.PYL(m, P) = s.PYL(m, K);
  }
  return P;
}

// Cuts piece K along one axis so that every piece spans at most two element
// columns (rows): the piece keeps its first part, the others are appended.
void cut_piece(SlabRun& s, const Axis& ax, int K) {
  auto& side = ax.along_x ? s.PXL : s.PYL;
  int S = s.PLS(K);
  Real x2 = side(2, K);
  int i1 = first_line(ax, S, 2, side(1, K), false);
  int i2 = first_line(ax, S, i1, x2, false) - 1;
  if (i2 <= i1) return;
  side(2, K) = ax.line(i1 + 1, S);
  for (int i = i1 + 1; i <= i2; i += 2) {
    int P = append_piece_copy(s, K);
    side(1, P) = ax.line(i, S);
    side(2, P) = i + 2 <= i2 ? ax.line(i + 2, S) : x2;
  }
}

// A side of a piece in the natural coordinate of the element between grid
// lines col and col + 1: -1 at its first line, +1 at its second, and -1 or +1
// where the piece goes on across that line.
Real natural(const Axis& ax, int S, int col, Real x) {
  Real lo = ax.line(col, S), hi = ax.line(col + 1, S);
  if (x < lo) return -1.0f;
  if (x > hi) return 1.0f;
  Real half = (hi - lo) * 0.5f, middle = (hi + lo) * 0.5f;
  return (x - middle) / half;
}

void element_loads_of_piece(SlabRun& s, int K) {
  Axis ax{s, true}, ay{s, false};
  int S = s.PLS(K);
  Real x1 = s.PXL(1, K), x2 = s.PXL(2, K), y1 = s.PYL(1, K), y2 = s.PYL(2, K);
  int i = first_line(ax, S, 2, x1, true);
  int j = first_line(ay, S, 2, y1, true);
  bool on_right = s.XCO(i, S) < x2, above = s.YCO(j, S) < y2;
  auto add = [&](int col, int row) {
    int L = ++s.NELOAD;
    s.NE(L) = elements_before(s, S) + (col - 1) * (s.NY(S) - 1) + row;
    s.XDA(1, L) = natural(ax, S, col, x1);
    s.XDA(2, L) = natural(ax, S, col, x2);
    s.YDA(1, L) = natural(ay, S, row, y1);
    s.YDA(2, L) = natural(ay, S, row, y2);
    s.Q(L) = s.PQQ(K);
  };
  add(i - 1, j - 1);
  if (above) add(i - 1, j);
  if (on_right) add(i, j - 1);
  if (on_right && above) add(i, j);
}

// The integral of each corner's bilinear shape function times Q over the
// loaded part of the element: only vertical forces, no moments.
void add_nodal_forces(SlabRun& s, int L, int LG) {
  ElementCorners c = element_corners(s, s.NE(L));
  Real a = (s.XN(c.lr) - s.XN(c.ll)) / 2.0f;
  Real b = (s.YN(c.ul) - s.YN(c.ll)) / 2.0f;
  Real dxi = s.XDA(2, L) - s.XDA(1, L), deta = s.YDA(2, L) - s.YDA(1, L);
  Real xic = (s.XDA(1, L) + s.XDA(2, L)) / 2.0f, etac = (s.YDA(1, L) + s.YDA(2, L)) / 2.0f;
  const int node[4] = {c.ll, c.ul, c.lr, c.ur};
  const Real xik[4] = {-1, -1, 1, 1}, etak[4] = {-1, 1, -1, 1};
  for (int k = 0; k < 4; ++k) {
    Real f = (1.0f + xic * xik[k]) * (1.0f + etac * etak[k]) * dxi * deta * s.Q(L) * a * b * 0.25f;
    s.FLOAD(node[k], LG) = s.FLOAD(node[k], LG) + f;
  }
}

void load_group(SlabRun& s, int LG, RecordSink& io) {
  s.NPIECE = 0;
  for (int K = 1; K <= s.NUDL(LG); ++K) {
    int P = ++s.NPIECE;
    s.PLS(P) = s.LS(K, LG);
    s.PQQ(P) = s.QQ(K, LG);
    for (int m = 1; m <= 2; ++m) {
      s.PXL(m, P) = s.XL(m, K, LG);
      s.PYL(m, P) = s.YL(m, K, LG);
    }
  }
  int as_read = s.NPIECE;
  for (int K = 1; K <= as_read; ++K) cut_piece(s, Axis{s, true}, K);
  int after_x = s.NPIECE;
  for (int K = 1; K <= after_x; ++K) cut_piece(s, Axis{s, false}, K);

  s.NELOAD = 0;
  for (int K = 1; K <= s.NPIECE; ++K) element_loads_of_piece(s, K);
  if (s.MDPO != 0) {
    write(io,
          R"~(/ 5X "LOADS ARE APPLIED ON THE ELEMENT NO.(NL) WITH COORDINATES(XDA AND YDA) AND INTENSITY(Q) AS SHOWN:")~");
    for (int L = 1; L <= s.NELOAD; ++L)
      write(io, "10X I5 5F15.5", s.NE(L), s.XDA(1, L), s.XDA(2, L), s.YDA(1, L), s.YDA(2, L), s.Q(L));
  }
  for (int L = 1; L <= s.NELOAD; ++L) add_nodal_forces(s, L, LG);
}

// ---- Flexural rigidity ----

void fill_rigidity(SlabRun& s) {
  int last = s.NSLAB >= 1 ? s.LASTEN(s.NSLAB) : 0;
  for (int NE = 1; NE <= last; ++NE) {
    ElementCorners c = element_corners(s, NE);
    Table1<Real, 2> h;
    for (int L = 1; L <= s.NLAYER; ++L) h(L) = 0.25f * (s.T(L, c.ll) + s.T(L, c.ul) + s.T(L, c.lr) + s.T(L, c.ur));
    if (s.NLAYER == 2 && s.NBOND != 0) {
      // Two bonded layers bend about their common neutral axis, z below the
      // top of the first layer.
      Real h1 = h(1), h2 = h(2);
      Real n = s.YM(2) / s.YM(1);
      Real z = (n * h2 * (h1 + h2 / 2.0f) + h1 * h1 / 2.0f) / (h1 + n * h2);
      Real d1 = h1 / 2.0f - z, d2 = h1 + h2 / 2.0f - z;
      Real I1 = std::pow(h1, 3.0f) / 12.0f + h1 * d1 * d1;
      Real I2 = std::pow(h2, 3.0f) / 12.0f + h2 * d2 * d2;
      s.DRIG(1, NE) = s.YM(1) * I1 / (1.0f - s.PR(1) * s.PR(1));
      s.DRIG(2, NE) = s.YM(2) * I2 / (1.0f - s.PR(2) * s.PR(2));
    } else {
      for (int L = 1; L <= s.NLAYER; ++L)
        s.DRIG(L, NE) = s.YM(L) * std::pow(h(L), 3.0f) / 12.0f / (1.0f - s.PR(L) * s.PR(L));
    }
  }
}

}  // namespace

ElementCorners element_corners(const SlabRun& s, int NE) {
  int S = 1;
  while (S < s.NSLAB && s.LASTEN(S) < NE) ++S;
  int e = NE - elements_before(s, S);
  int ll = nodes_before(s, S) + e + (e - 1) / (s.NY(S) - 1);
  return ElementCorners{S, ll, ll + 1, ll + s.NY(S), ll + s.NY(S) + 1};
}

void MESHGN(SlabRun& s, RecordSink& console, RecordSink& io) {
  check_slab_grids(s, console, io);
  check_bond(s, console, io);
  check_joints(s, console, io);
  check_loaded_areas(s, console, io);

  number_nodes_and_elements(s, io);
  join_slabs(s, io);
  place_nodes(s, io);
  add_curling(s, io);
  for (int LG = 1; LG <= s.NLG; ++LG)
    if (s.NUDL(LG) != 0) load_group(s, LG, io);
  fill_rigidity(s);
}

}  // namespace pave::slab
