#include "slab/foundation_stiffness.hpp"

#include <cmath>
#include <vector>

namespace pave::slab {

namespace {

constexpr Real kNoContact = 1.0E20F;

// The point where three (size 3) or four (size 4) slabs meet whose first
// node is n.
int meeting_point_of(const SlabRun& s, int n, int size) {
  const int count = size == 3 ? s.NTSM3 : s.NTSM;
  for (int p = 1; p <= count; ++p)
    if ((size == 3 ? s.NPSM3(1, p) : s.NPSM(1, p)) == n) return p;
  return 0;
}

// The nodes of the group that node n carries (NDTY(n) not 0): itself, its
// partner across a joint, or the nodes of its meeting point.
std::vector<int> group_of(const SlabRun& s, int n) {
  switch (s.NDTY(n)) {
    case 2:
      return {n, s.NPOP(n)};
    case 3: {
      const int p = meeting_point_of(s, n, 3);
      return {s.NPSM3(1, p), s.NPSM3(2, p), s.NPSM3(3, p)};
    }
    case 4: {
      const int p = meeting_point_of(s, n, 4);
      return {s.NPSM(1, p), s.NPSM(2, p), s.NPSM(3, p), s.NPSM(4, p)};
    }
    default:
      return {n};
  }
}

int nodes_in_contact(const SlabRun& s, const std::vector<int>& nodes) {
  int count = 0;
  for (int n : nodes) count += s.NC(n) == 0 ? 1 : 0;
  return count;
}

// Whether node j bears on the foundation in this cycle: in contact, or the
// first node of a shared point of which another node is in contact.
bool active(const SlabRun& s, int j) {
  if (s.NC(j) == 0) return true;
  if (s.NPOP(j) == 0 || s.NDTY(j) <= 1) return false;
  return nodes_in_contact(s, group_of(s, j)) != 0;
}

void condense(const SlabRun& s, PackedMatrix& k) {
  Table1<int, kMaxNodes> inactive;
  for (int j = 1; j <= s.NNODE; ++j) inactive(j) = active(s, j) ? 0 : 1;
  for (int i = 1; i <= s.NNODE; ++i) {
    for (int j = i; j <= s.NNODE; ++j)
      if (inactive(j)) k(i, j) = 0.0F;
    if (inactive(i)) k(i, i) = kNoContact;
  }
}

// Each node of a shared point gets the point's stiffness divided among the
// nodes of the point in contact, and its couplings likewise.
void spread_shared_points(const SlabRun& s, PackedMatrix& k) {
  std::vector<std::vector<int>> group(static_cast<std::size_t>(s.NNODE) + 1);
  Table1<int, kMaxNodes> count;
  for (int n = 1; n <= s.NNODE; ++n) {
    if (s.NDTY(n) == 0) continue;
    group[static_cast<std::size_t>(n)] = group_of(s, n);
    count(n) = s.NDTY(n) == 1 ? 1 : nodes_in_contact(s, group[static_cast<std::size_t>(n)]);
  }
  for (int i = 1; i <= s.NNODE; ++i) {
    if (s.NDTY(i) == 0 || count(i) == 0) continue;
    for (int j = i; j <= s.NNODE; ++j) {
      if (s.NDTY(j) == 0 || (s.NDTY(i) == 1 && s.NDTY(j) == 1) || count(j) == 0) continue;
      const Real vsh = k(i, j) / static_cast<Real>(count(i) * count(j));
      for (int a : group[static_cast<std::size_t>(i)]) {
        if (j == i) {
          k(a, a) = static_cast<Real>(count(i)) * vsh;
          continue;
        }
        for (int b : group[static_cast<std::size_t>(j)]) k(a, b) = vsh;
      }
    }
  }
}

// The flexibility of a node beside elements of very different sizes: its self
// term comes from its own small elements, its couplings with the nodes of the
// large ones from the point terms at their distances, which then outweigh it.
// So a pivot that is not positive means a mesh graded too steeply.
Real checked_pivot(Real d, int node, RecordSink& console, RecordSink& io) {
  if (std::isfinite(d) && d > 0.0F) return d;
  data_error(console, io,
             R"~(/ " THE PIVOT OF NODE" I4 " IN THE INVERSION OF THE FOUNDATION FLEXIBILITY MATRIX IS" E12.4)~"
             R"~(/ " WHICH IS NOT A POSITIVE NUMBER, SO COMPUTATION STOPS.")~"
             R"~(/ " THE MESH IS GRADED TOO STEEPLY FOR THE POINT TERMS OF THE FOUNDATION:)~"
             R"~( ELEMENTS OF MORE EVEN SIZE AVOID IT.")~",
             node, d);
}

}  // namespace

void INVPAK(int n, BandStorage& w, RecordSink& console, RecordSink& io) {
  PackedMatrix& A = w.PACK1;
  PackedMatrix& S = w.MULT;
  PackedMatrix& R = w.INVERSE;
  if (n > A.order()) table_range_failure("packed subscript", n, A.order());
  S.shape(n);
  R.shape(n);
  // Element (i, j), i <= j, of a packed matrix at [at(i, j)]: each column of
  // the upper triangle is contiguous, and along a row the step from column j
  // to j + 1 is j.
  auto at = [](int i, int j) {
    return static_cast<std::size_t>(j) * static_cast<std::size_t>(j - 1) / 2 + static_cast<std::size_t>(i - 1);
  };
  Real* a = A.data();
  Real* s = S.data();
  Real* b = w.COLUMN.begin();  // b[i - 1]: B(i)
  std::vector<Real> row(static_cast<std::size_t>(n) + 1);  // row[I]: S(K, I) of the step in hand

  // The factorisation, once: each element takes the same products in the
  // same order of K as row by row, a column of the upper triangle at a time.
  for (int K = 1; K <= n - 1; ++K) {
    const Real d = checked_pivot(a[at(K, K)], K, console, io);
    for (int I = K + 1; I <= n; ++I) {
      s[at(K, I)] = a[at(K, I)];
      row[static_cast<std::size_t>(I)] = s[at(K, I)];
      a[at(K, I)] = a[at(K, I)] / d;
    }
    for (int J = K + 1; J <= n; ++J) {
      Real* aj = a + at(1, J);  // aj[I - 1]: A(I, J)
      const Real akj = aj[K - 1];
      for (int I = K + 1; I <= J; ++I) aj[I - 1] = aj[I - 1] - akj * row[static_cast<std::size_t>(I)];
    }
  }
  checked_pivot(a[at(n, n)], n, console, io);

  // The columns of the identity, one after another.
  for (int L = 1; L <= n; ++L) {
    for (int i = 1; i <= n; ++i) b[i - 1] = i == L ? 1.0F : 0.0F;
    for (int K = 1; K <= n - 1; ++K) {
      b[K - 1] = b[K - 1] / a[at(K, K)];
      const Real bk = b[K - 1];
      std::size_t sk = at(K, K + 1);  // S(K, I), I = K + 1 on
      for (int I = K + 1; I <= n; ++I) {
        b[I - 1] = b[I - 1] - s[sk] * bk;
        sk += static_cast<std::size_t>(I);
      }
    }
    b[n - 1] = b[n - 1] / a[at(n, n)];
    for (int I = n - 1; I >= 1; --I) {
      Real bi = b[I - 1];
      std::size_t ai = at(I, I + 1);  // A(I, J), J = I + 1 on
      for (int J = I + 1; J <= n; ++J) {
        bi = bi - a[ai] * b[J - 1];
        ai += static_cast<std::size_t>(J);
      }
      b[I - 1] = bi;
    }
    for (int I = L; I <= n; ++I) R(L, I) = b[I - 1];
  }
  for (int k = 1; k <= A.size(); ++k) A.at(k) = R.at(k);
}

void FNDSTF(SlabRun& s, BandStorage& w, RecordSink& console, RecordSink& io) {
  s.NPACK = s.NNODE * (s.NNODE + 1) / 2;
  PackedMatrix& k = w.PACK1;
  k.shape(s.NNODE);
  for (int i = 1; i <= s.NPACK; ++i) k.at(i) = w.PACK2.at(i);
  condense(s, k);
  INVPAK(s.NNODE, w, console, io);
  const Real fsaf = s.FSAF(s.IPY);
  for (int i = 1; i <= s.NPACK; ++i) k.at(i) = k.at(i) * fsaf;
  if (s.NSLAB != 1) spread_shared_points(s, k);
}

}  // namespace pave::slab
