#include "plate_stiffness.hpp"

#include "slab/mesh.hpp"

namespace pave::slab {

namespace {

// The coefficients of the 12-term rectangular plate element, for the ten node
// pairs (I, J), I <= J, in the order (1,1), (1,2), (1,3), (1,4), (2,2), (2,3),
// (2,4), (3,3), (3,4), (4,4), and within a pair the unknowns (p, q) of the two
// nodes, p of node I, q of node J: entry 9(M - 1) + 3(p - 1) + q, counted
// from 1. SK1 goes with (b/a)^2, SK2 with (a/b)^2, SK3 with Poisson's ratio,
// SK4 with (1 - Poisson's ratio)/2; all over 60 a b, the rotations scaled by
// 2b and 2a. In a pair with I = J the entries with q < p are not used.
constexpr int SK1[90] = {
     60,   0,  30,   0,   0,   0,   0,   0,  20,  // 1,1
     30,   0,  15,   0,   0,   0,  15,   0,  10,  // 1,2
    -60,   0,  30,   0,   0,   0, -30,   0,  10,  // 1,3
    -30,   0,  15,   0,   0,   0, -15,   0,   5,  // 1,4
     60,   0,  30,   0,   0,   0,   0,   0,  20,  // 2,2
    -30,   0,  15,   0,   0,   0, -15,   0,   5,  // 2,3
    -60,   0,  30,   0,   0,   0, -30,   0,  10,  // 2,4
     60,   0, -30,   0,   0,   0,   0,   0,  20,  // 3,3
     30,   0, -15,   0,   0,   0, -15,   0,  10,  // 3,4
     60,   0, -30,   0,   0,   0,   0,   0,  20,  // 4,4
};
constexpr int SK2[90] = {
     60, -30,   0,   0,  20,   0,   0,   0,   0,  // 1,1
    -60, -30,   0,  30,  10,   0,   0,   0,   0,  // 1,2
     30, -15,   0, -15,  10,   0,   0,   0,   0,  // 1,3
    -30, -15,   0,  15,   5,   0,   0,   0,   0,  // 1,4
     60,  30,   0,   0,  20,   0,   0,   0,   0,  // 2,2
    -30,  15,   0, -15,   5,   0,   0,   0,   0,  // 2,3
     30,  15,   0,  15,  10,   0,   0,   0,   0,  // 2,4
     60, -30,   0,   0,  20,   0,   0,   0,   0,  // 3,3
    -60, -30,   0,  30,  10,   0,   0,   0,   0,  // 3,4
     60,  30,   0,   0,  20,   0,   0,   0,   0,  // 4,4
};
constexpr int SK3[90] = {
     30, -15,  15,   0,   0, -15,   0,   0,   0,  // 1,1
    -30,   0, -15,   0,   0,   0, -15,   0,   0,  // 1,2
    -30,  15,   0,  15,   0,   0,   0,   0,   0,  // 1,3
     30,   0,   0,   0,   0,   0,   0,   0,   0,  // 1,4
     30,  15,  15,   0,   0,  15,   0,   0,   0,  // 2,2
     30,   0,   0,   0,   0,   0,   0,   0,   0,  // 2,3
    -30, -15,   0, -15,   0,   0,   0,   0,   0,  // 2,4
     30, -15, -15,   0,   0,  15,   0,   0,   0,  // 3,3
    -30,   0,  15,   0,   0,   0,  15,   0,   0,  // 3,4
     30,  15, -15,   0,   0, -15,   0,   0,   0,  // 4,4
};
constexpr int SK4[90] = {
     84,  -6,   6,   0,   8,   0,   0,   0,   8,  // 1,1
    -84,  -6,  -6,   6,  -2,   0,  -6,   0,  -8,  // 1,2
    -84,   6,   6,   6,  -8,   0,  -6,   0,  -2,  // 1,3
     84,   6,  -6,  -6,   2,   0,   6,   0,   2,  // 1,4
     84,   6,   6,   0,   8,   0,   0,   0,   8,  // 2,2
     84,  -6,  -6,   6,   2,   0,   6,   0,   2,  // 2,3
    -84,  -6,   6,  -6,  -8,   0,  -6,   0,  -2,  // 2,4
     84,  -6,  -6,   0,   8,   0,   0,   0,   8,  // 3,3
    -84,  -6,   6,   6,  -2,   0,   6,   0,  -8,  // 3,4
     84,   6,  -6,   0,   8,   0,   0,   0,   8,  // 4,4
};

constexpr int kPairs[10][2] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {2, 4}, {3, 3}, {3, 4}, {4, 4}};

// Adds the stiffness of element NE to the band and its tributary areas to AREA.
// The coefficients are formed in double precision, as the band is summed:
// rounded to single precision they would no longer leave a rigid motion of
// the slab free of forces, and a stiff slab on a soft foundation would feel
// that rounding as a foundation of its own.
void add_element(SlabRun& s, Band& band, int NE) {
  ElementCorners c = element_corners(s, NE);
  const int node[5] = {0, c.ll, c.ul, c.lr, c.ur};  // local nodes 1 to 4
  Real a = (s.XN(c.lr) - s.XN(c.ll)) / 2.0f;
  Real b = (s.YN(c.ul) - s.YN(c.ll)) / 2.0f;
  const Dbl A = a, B = b;
  const Dbl ab2 = (A / B) * (A / B), ba2 = (B / A) * (B / A);
  const Dbl scale[4] = {0, 1.0, 2.0 * B, 2.0 * A};

  Table1<Dbl, 90> EK;
  for (int M = 1; M <= 10; ++M) {
    bool diagonal = kPairs[M - 1][0] == kPairs[M - 1][1];
    for (int p = 1; p <= 3; ++p)
      for (int q = diagonal ? p : 1; q <= 3; ++q) {
        int k = 9 * (M - 1) + 3 * (p - 1) + q;
        EK(k) = 0.0;
        for (int L = 1; L <= s.NLAYER; ++L) {
          const Dbl pr = s.PR(L);
          EK(k) = EK(k) + (SK1[k - 1] * ba2 + SK2[k - 1] * ab2 + pr * SK3[k - 1] + 0.5 * (1.0 - pr) * SK4[k - 1]) *
                              static_cast<Dbl>(s.DRIG(L, NE)) * scale[p] * scale[q] / (60.0 * A * B);
        }
      }
  }

  for (int I = 1; I <= 4; ++I) s.AREA(node[I]) = s.AREA(node[I]) + a * b;
  for (int M = 1; M <= 10; ++M) {
    int I = kPairs[M - 1][0], J = kPairs[M - 1][1];
    int rI = s.NRENUM(node[I]), rJ = s.NRENUM(node[J]);
    for (int p = 1; p <= 3; ++p)
      for (int q = I == J ? p : 1; q <= 3; ++q) {
        int k = 9 * (M - 1) + 3 * (p - 1) + q;
        int row = 3 * (rI - 1) + p, column = 3 * (rJ - rI) + q - p + 1;
        band(row, column) = band(row, column) + EK(k);
      }
  }
}

}  // namespace

void SLBSTF(SlabRun& s, BandStorage& w, int IPY, int ICYC) {
  int nnode = s.NSLAB >= 1 ? s.LASTNP(s.NSLAB) : 0;
  for (int N = 1; N <= nnode; ++N) s.AREA(N) = 0.0f;
  w.BAND.shape(3 * nnode, s.NB);
  int elements = s.NSLAB >= 1 ? s.LASTEN(s.NSLAB) : 0;
  for (int NE = 1; NE <= elements; ++NE) add_element(s, w.BAND, NE);

  // The nodes on an axis of symmetry turn about it only: a stiff spring holds
  // the rotation across the axis.
  if (s.NSX > 1)
    for (int k = 1; k <= s.NSX; ++k) w.BAND(3 * s.NRENUM(s.NODSX(k)) - 1, 1) = 1.0e20f;
  if (s.NSY > 1)
    for (int k = 1; k <= s.NSY; ++k) w.BAND(3 * s.NRENUM(s.NODSY(k)), 1) = 1.0e20f;

  if (s.NWT != 0 && ICYC == 1 && IPY == 1) {
    Real weight = s.GAMA(2) * s.T(2, 1) + s.GAMA(1) * s.T(1, 1);
    for (int N = 1; N <= nnode; ++N)
      for (int LG = 1; LG <= s.NLG; ++LG) s.FLOAD(N, LG) = s.FLOAD(N, LG) + s.AREA(N) * weight;
  }
}

}  // namespace pave::slab
