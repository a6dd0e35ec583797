#include "slab/flexibility.hpp"

#include <array>
#include <cmath>

#include "slab/coordinates.hpp"
#include "slab/influence_curve.hpp"
#include "slab/meeting_points.hpp"
#include "slab/mesh.hpp"
#include "slab/storage_plan.hpp"

namespace pave::slab {

namespace {

constexpr Real kPi = 3.1415929F;
// The five-point Gauss rule of the element terms.
constexpr std::array<Real, 5> kX{-0.90618F, -0.53847F, 0.0F, 0.53847F, 0.90618F};
constexpr std::array<Real, 5> kW{0.23693F, 0.47863F, 0.56889F, 0.47863F, 0.23693F};
// The diagonal of a node whose foundation point another node carries.
constexpr Real kNoPoint = 1.0E20F;

int node_offset(const SlabRun& s, int slab) { return slab > 1 ? s.LASTNP(slab - 1) : 0; }
int element_offset(const SlabRun& s, int slab) { return slab > 1 ? s.LASTEN(slab - 1) : 0; }

// ---- Step 3: one term per element ----

void element_terms(const SlabRun& s, BandStorage& w) {
  Real A0 = 0.0F, B0 = 0.0F;
  for (int NE = 1; NE <= s.LASTEN(s.NSLAB); ++NE) {
    Real A = 0.0F, B = 0.0F;
    element_half_sizes(s, NE, A, B);
    // An element of the size of the last one computed takes its term.
    if (NE > 1 && std::fabs(A - A0) < 0.001F && std::fabs(B - B0) < 0.001F) {
      w.ELFLEX(NE) = w.ELFLEX(NE - 1);
      continue;
    }
    A0 = A;
    B0 = B;
    w.ELFLEX(NE) = s.NFOUND == 2 ? LYRFLA(A, B, s) : SOLFLA(A, B, s.PRS, s.YMS);
  }
}

// ---- Step 4: the type of every node ----

void node_types(SlabRun& s, RecordSink& io) {
  for (int n = 1; n <= s.NNODE; ++n) {
    s.NDTY(n) = 1;
    s.NPOP(n) = 0;
  }
  if (s.NSLAB != 1) {
    for (int j = 1; j <= s.NJOINT; ++j) {
      const bool along_y = s.JSIDE(j) <= 2;
      const int s1 = s.JSLAB(1, j), s2 = s.JSLAB(2, j);
      const int nlen = along_y ? s.NY(s2) : s.NX(s2);
      const int step1 = along_y ? 1 : s.NY(s1), step2 = along_y ? 1 : s.NY(s2);
      for (int i = 1; i <= nlen; ++i) {
        const int n1 = s.ISNN(1, j) + (i - 1) * step1, n2 = s.ISNN(2, j) + (i - 1) * step2;
        s.NDTY(n1) = 2;
        s.NDTY(n2) = 0;
        s.NPOP(n1) = n2;
        s.NPOP(n2) = n1;
      }
    }
    for (int p = 1; p <= s.NTSM3; ++p) {
      for (int k = 1; k <= 3; ++k) {
        s.NPOP(s.NPSM3(k, p)) = s.NPSM3(1, p);
        s.NDTY(s.NPSM3(k, p)) = k == 1 ? 3 : 0;
      }
    }
    for (int p = 1; p <= s.NTSM; ++p) {
      for (int k = 1; k <= 4; ++k) {
        s.NPOP(s.NPSM(k, p)) = s.NPSM(1, p);
        s.NDTY(s.NPSM(k, p)) = k == 1 ? 4 : 0;
      }
    }
  }
  if (s.MDPO == 1) {
    write(io, R"~(/ 6X, "NODAL NUMBER AND TYPE OF NODES (NDTY) ARE:" / 10(3X, 2I5))~",
          each(1, s.NNODE, [&](int n) { return values_of(n, s.NDTY(n)); }));
    write(io, R"~(/ 5X, "NODAL NUMBERS AND OPPOSITE NODES (NPOP) ARE:" / 10(3X, 2I5))~",
          each(1, s.NNODE, [&](int n) { return values_of(n, s.NPOP(n)); }));
  }
}

// ---- Step 5: the rows of the matrix ----

// The self term of node n of a slab: the terms of the elements around it,
// scaled to a full tributary area (a corner node 4 x its one element, an edge
// node 2 x its two, an interior node its four).
Real self_term(const SlabRun& s, const BandStorage& w, int slab, int ix, int iy) {
  const int nx = s.NX(slab), ny = s.NY(slab);
  const int e0 = element_offset(s, slab) + 1;
  Real sum = 0.0F;
  int count = 0;
  for (int c = ix - 1; c <= ix; ++c)
    for (int r = iy - 1; r <= iy; ++r)
      if (c >= 1 && c <= nx - 1 && r >= 1 && r <= ny - 1) {
        sum += w.ELFLEX(e0 + (c - 1) * (ny - 1) + (r - 1));
        ++count;
      }
  if (count == 1) return 4.0F * sum;
  if (count == 2) return 2.0F * sum;
  return sum;
}

// The foundation point of node n: its own, or that of the first node of its
// pair or meeting point.
int foundation_point(const SlabRun& s, int n) { return s.NDTY(n) == 0 ? s.NPOP(n) : n; }

void matrix_rows(SlabRun& s, BandStorage& w, RecordSink& console, RecordSink& io) {
  PackedMatrix& flex = w.PACK1;
  const bool layered = s.NFOUND == 2;
  // The axes of symmetry: the Y axis through the first node listed on it,
  // the X axis likewise.
  const bool y_axis = s.NSY != 0, x_axis = s.NSX != 0;
  const Real xaxis = y_axis ? s.XO(s.NODSY(1)) : 0.0F;
  const Real yaxis = x_axis ? s.YO(s.NODSX(1)) : 0.0F;
  for (int slab = 1; slab <= s.NSLAB; ++slab) {
    const int ny = s.NY(slab);
    for (int N = node_offset(s, slab) + 1; N <= s.LASTNP(slab); ++N) {
      const int m = N - node_offset(s, slab) - 1;
      const Real self = self_term(s, w, slab, m / ny + 1, m % ny + 1);
      for (int K = 1; K <= s.KSYM; ++K) {
        if (K == 2 && s.KSYM == 3) continue;
        const Real sx = (K == 2 || K == 4) ? -1.0F : 1.0F;
        const Real sy = K >= 3 ? -1.0F : 1.0F;
        // A node on the axis of the image is its own image.
        const bool on_axis = (K == 2 && y_axis && s.XO(N) == xaxis) || (K == 3 && x_axis && s.YO(N) == yaxis) ||
                             (K == 4 && y_axis && x_axis && s.XO(N) == xaxis && s.YO(N) == yaxis);
        for (int J = N; J <= s.NNODE; ++J) {
          if (J != N && s.NDTY(J) == 0) continue;
          Real term;
          if (J == N && (K == 1 || on_axis)) {
            term = self;
          } else {
            const Real dx = s.XO(N) - sx * s.XO(J), dy = s.YO(N) - sy * s.YO(J);
            const Real R = std::sqrt(dx * dx + dy * dy);
            if (R == 0.0F) {
              // The first node of a point carries the point's foundation;
              // the other nodes of the point take no coupling with it.
              if (foundation_point(s, N) == foundation_point(s, J)) continue;
              data_error(console, io,
                         R"~(/ " NODES" I5 " AND" I5 " LIE AT ONE PLACE BUT SHARE NO FOUNDATION POINT, SO)~"
                         R"~( COMPUTATION STOPS.")~",
                         N, J);
            }
            term = layered ? LYRFLP(R, s) : SOLFLP(s.PRS, R, s.YMS);
          }
          flex(N, J) += term;
        }
      }
    }
  }
}

// ---- Step 6: the shared foundation points ----

void shared_points(SlabRun& s, BandStorage& w) {
  if (s.NSLAB == 1) return;
  PackedMatrix& flex = w.PACK1;
  for (int p = 1; p <= s.NTSM3; ++p) {
    const int kp = s.NPSM3(1, p);
    flex(kp, kp) = (flex(s.NPSM3(1, p), s.NPSM3(1, p)) + flex(s.NPSM3(2, p), s.NPSM3(2, p)) +
                    flex(s.NPSM3(3, p), s.NPSM3(3, p))) /
                   3.0F;
  }
  for (int p = 1; p <= s.NTSM; ++p) {
    const int kp = s.NPSM(1, p);
    Real sum = 0.0F;
    for (int k = 1; k <= 4; ++k) sum += flex(s.NPSM(k, p), s.NPSM(k, p));
    flex(kp, kp) = sum / 4.0F;
  }
  for (int n = 1; n <= s.NNODE; ++n) {
    if (s.NDTY(n) != 0) continue;
    const int partner = s.NPOP(n);
    if (s.NDTY(partner) == 2) flex(partner, partner) = (flex(partner, partner) + flex(n, n)) / 2.0F;
    flex(n, n) = kNoPoint;
  }
}

}  // namespace

void element_half_sizes(const SlabRun& s, int NE, Real& A, Real& B) {
  const ElementCorners c = element_corners(s, NE);
  A = (s.XO(c.lr) - s.XO(c.ll)) / 2.0F;
  B = (s.YO(c.ul) - s.YO(c.ll)) / 2.0F;
}

Real SOLFLA(Real A, Real B, Real PRS, Real YMS) {
  Real sum = 0.0F;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      const Real u = (kX[i] + 1.0F) * A, v = (kX[j] + 1.0F) * B;
      sum += 0.125F * kW[i] * kW[j] / (kPi * std::sqrt(u * u + v * v));
    }
  return (1.0F - PRS * PRS) / YMS * sum;
}

Real SOLFLP(Real PRS, Real R, Real YMS) { return (1.0F - PRS * PRS) / (YMS * R * kPi); }

Real influence_at(Real R, const SlabRun& s) {
  int L = 2;
  while (L < 21 && s.RADII(L) < R) ++L;
  if (L == 21) L = 20;
  // The curve grows as 1/R near the load; R times the curve is smooth (it
  // tends to constants both near the load and far from it), so that is what
  // the three points interpolate.
  const Real R1 = s.RADII(L - 1), R2 = s.RADII(L), R3 = s.RADII(L + 1);
  const Real q = R1 * s.WINF(L - 1) * (R - R2) * (R - R3) / ((R1 - R2) * (R1 - R3)) +
                 R2 * s.WINF(L) * (R - R1) * (R - R3) / ((R2 - R1) * (R2 - R3)) +
                 R3 * s.WINF(L + 1) * (R - R1) * (R - R2) / ((R3 - R1) * (R3 - R2));
  return q / R;
}

Real LYRFLA(Real A, Real B, const SlabRun& s) {
  Real sum = 0.0F;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      const Real u = (kX[i] + 1.0F) * A, v = (kX[j] + 1.0F) * B;
      sum += kW[i] * kW[j] * influence_at(std::sqrt(u * u + v * v) / 2.0F, s) / 16.0F;
    }
  return 1.0F / s.E(1) * sum;
}

Real LYRFLP(Real R, const SlabRun& s) { return influence_at(R, s) / s.E(1); }

void FLEXMT(SlabRun& s, BandStorage& w, RecordSink& console, RecordSink& io) {
  meeting_points(s, console, io);
  w.PACK1.shape(s.NNODE);
  w.PACK2.shape(s.NNODE);
  for (int k = 1; k <= w.PACK1.size(); ++k) w.PACK1.at(k) = 0.0F;
  element_terms(s, w);
  node_types(s, io);
  matrix_rows(s, w, console, io);
  shared_points(s, w);
  for (int k = 1; k <= w.PACK1.size(); ++k) w.PACK2.at(k) = w.PACK1.at(k);
}

namespace {

// Foundation data that the terms would divide by, or that no elastic
// material has: a modulus of 0 or less, a Poisson's ratio not above -1 or
// above 0.5, a layer of no thickness (console, then listing).
void check_foundation_data(const SlabRun& s, RecordSink& console, RecordSink& io) {
  if (s.NFOUND == 1) {
    if (!usable_divisor(s.YMS))
      data_error(console, io,
                 R"~(/ " THE YOUNG'S MODULUS OF THE FOUNDATION (YMS) IS" E10.3 " WHICH IS " A ", SO)~"
                 R"~( COMPUTATION STOPS.")~",
                 s.YMS, divisor_fault(s.YMS, "NOT ABOVE 0"));
    if (const char* fault = poisson_ratio_fault(s.PRS))
      data_error(console, io,
                 R"~(/ " THE POISSON'S RATIO OF THE FOUNDATION (PRS) IS" F10.5 " WHICH IS " A ", SO COMPUTATION)~"
                 R"~( STOPS.")~",
                 s.PRS, fault);
    return;
  }
  for (int i = 1; i <= s.NL; ++i) {
    if (!usable_divisor(s.E(i)))
      data_error(console, io,
                 R"~(/ " THE YOUNG MODULUS OF FOUNDATION LAYER" I2 " (E) IS" E10.3 " WHICH IS " A ", SO)~"
                 R"~( COMPUTATION STOPS.")~",
                 i, s.E(i), divisor_fault(s.E(i), "NOT ABOVE 0"));
    if (const char* fault = poisson_ratio_fault(s.PRBF(i)))
      data_error(console, io,
                 R"~(/ " THE POISSON RATIO OF FOUNDATION LAYER" I2 " (PRBF) IS" F10.5 " WHICH IS " A ", SO)~"
                 R"~( COMPUTATION STOPS.")~",
                 i, s.PRBF(i), fault);
  }
  for (int i = 1; i <= s.NL - 1; ++i) {
    if (!usable_divisor(s.TH(i)))
      data_error(console, io,
                 R"~(/ " THE THICKNESS OF FOUNDATION LAYER" I2 " (TH) IS" F10.5 " WHICH IS " A ", SO)~"
                 R"~( COMPUTATION STOPS.")~",
                 i, s.TH(i), divisor_fault(s.TH(i), "NOT ABOVE 0"));
  }
}

}  // namespace

void foundation_flexibility(SlabRun& s, BandStorage& w, RecordSink& console, RecordSink& io) {
  check_foundation_data(s, console, io);
  check_foundation_storage(s, console, io);
  GLCORD(s, console, io);
  if (s.NFOUND == 2) RADSET(s);
  FLEXMT(s, w, console, io);
  console.put(" COMPLETE FLEXIBILITY MATRIX OF FOUNDATION");
}

}  // namespace pave::slab
