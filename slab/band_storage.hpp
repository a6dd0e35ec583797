#pragma once
// The work storage of the slab analysis: the band of the stiffness equations,
// its second copy for the solution of many load groups, the two packed
// foundation matrices and the vectors of the current load group. Each lives in
// storage of its own, so no choice of band width can write one over another;
// every subscript is checked against the shape of the problem in hand.
//
// The band is held in double precision and sized for the problem: any half
// band width up to the whole matrix of the node limit is taken, so the band
// is never cut to fit a work area. In single precision the reduction of these
// equations loses digits that matter (the reactions of a stiff slab on a soft
// foundation missed the loads by percents). A packed matrix holds any mesh
// within the node limit.
//
// One BandStorage serves the whole run, beside the run state; it is passed to
// the routines that build, reduce and solve the equations.
#include <utility>
#include <vector>

#include "platform/io/precision.hpp"
#include "platform/io/table.hpp"
#include "slab/state.hpp"

namespace pave::slab {

inline constexpr int kPackedValues = kMaxNodes * (kMaxNodes + 1) / 2;

// The upper half of a symmetric band matrix, row by row: (i, k) is the
// coefficient of equation i and unknown i + k - 1, so column 1 holds the
// diagonal. Positions past the last equation hold 0.
class Band {
 public:
  static bool fits(int neq, int nb) { return neq >= 0 && neq <= kMaxEquations && nb >= 1 && nb <= kMaxEquations; }
  // Sets the shape of the problem in hand and clears the band; RangeFailure
  // when it is beyond the node limit.
  void shape(int neq, int nb);
  void clear();
  int neq() const { return neq_; }
  int nb() const { return nb_; }
  Dbl& operator()(int i, int k) { return values_[place(i, k)]; }
  Dbl operator()(int i, int k) const { return values_[place(i, k)]; }
  // Row i (1 to NEQ) as NB contiguous values, the diagonal first: the
  // solvers' inner loops run over it unchecked, within the row.
  Dbl* row(int i) { return &values_[place(i, 1)]; }
  const Dbl* row(int i) const { return &values_[place(i, 1)]; }
  bool operator==(const Band& other) const;

 private:
  std::size_t place(int i, int k) const {
    if (i < 1 || i > neq_) table_range_failure("band row", i, neq_);
    if (k < 1 || k > nb_) table_range_failure("band column", k, nb_);
    return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(nb_) + static_cast<std::size_t>(k - 1);
  }
  std::vector<Dbl> values_;
  int neq_ = 0, nb_ = 1;
};

// A symmetric matrix of order n indexed by node numbers, held packed: element
// (i, j) with i <= j at offset j(j - 1)/2 + i, and (j, i) is the same element.
class PackedMatrix {
 public:
  PackedMatrix() : values_(kPackedValues, 0.0f) {}
  static bool fits(int n) { return n >= 0 && static_cast<long long>(n) * (n + 1) / 2 <= kPackedValues; }
  void shape(int n);  // RangeFailure when it does not fit; the values are kept
  int order() const { return n_; }
  int size() const { return n_ * (n_ + 1) / 2; }  // NPACK
  Real& operator()(int i, int j) { return values_[place(i, j)]; }
  Real operator()(int i, int j) const { return values_[place(i, j)]; }
  // The value at offset k (1 to NPACK) behind the matrix's start.
  Real& at(int k) {
    if (k < 1 || k > size()) table_range_failure("packed offset", k, size());
    return values_[static_cast<std::size_t>(k - 1)];
  }
  // The NPACK values in their packed order (offset k at [k - 1]): the
  // inversion's inner loops run over them unchecked, within the shape.
  Real* data() { return values_.data(); }

 private:
  std::size_t place(int i, int j) const {
    if (i > j) std::swap(i, j);
    if (i < 1 || j > n_) table_range_failure("packed subscript", i < 1 ? i : j, n_);
    return static_cast<std::size_t>(j) * static_cast<std::size_t>(j - 1) / 2 + static_cast<std::size_t>(i - 1);
  }
  std::vector<Real> values_;
  int n_ = 0;
};

struct BandStorage {
  // The stiffness band as the slab, foundation and joint terms build it; the
  // solvers reduce it in place.
  Band BAND;
  // The second copy that TRIANG leaves for BAKSUB: the reduced diagonal and
  // the unscaled reduced values of every row.
  Band BAND2;
  // The band as it was built, before the reduction: every solution is
  // checked against the equations it solves.
  Band STIFF;
  // The packed foundation matrices of a solid or layered foundation: the
  // first (at IPACK1 of the plan) is worked on every contact cycle and ends
  // as the foundation stiffness of the nodes in contact; the second (at
  // IPACK2) keeps the flexibility matrix as it was built.
  PackedMatrix PACK1, PACK2;
  // The solution, load vector and previous solution of the current load
  // group, as listed and as the arithmetic outside the band takes them.
  Table1<Real, kMaxEquations> F, RLOAD, FPREV;
  // The solvers' own: the right-hand side and the solution in double
  // precision, the scratch row of BANSOL, a scaled row with its negligible
  // values cleared (then the residuals), and the diagonal of every equation
  // as the stiffness routines left it, against which the solvers judge
  // pivots.
  Table1<Dbl, kMaxEquations> RHS, X, BROW, SROW, DIAG;
  // Scratch of the foundation matrices: the flexibility term of each element
  // while the flexibility matrix is built; the unscaled multipliers of the
  // elimination, the column being solved and the inverse being built while
  // the matrix of the nodes in contact is inverted.
  Table1<Real, kMaxElements> ELFLEX;
  PackedMatrix MULT, INVERSE;
  Table1<Real, kMaxNodes> COLUMN;
};

}  // namespace pave::slab
