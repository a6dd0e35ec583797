/*
 * Sets the bounds that the matrices' subscripts are checked against; a refused shape throws before
 * any member changes.
 */
#include "band_storage.hpp"

#include <algorithm>
#include <string>

namespace pave::slab {

void Band::shape(int neq, int nb) {
  if (!fits(neq, nb))
    throw RangeFailure("band of " + std::to_string(neq) + " equations and half band width " + std::to_string(nb) +
                       " is beyond the node limit");
  neq_ = neq;
  nb_ = nb;
  // 6 equations of half width 4 take 24 values, zeroed even when the shape stays the same.
  values_.assign(static_cast<std::size_t>(neq_) * static_cast<std::size_t>(nb_), 0.0);
}

void Band::clear() {
  std::fill(values_.begin(), values_.end(), 0.0);
}

bool Band::operator==(const Band& other) const {
  if (neq_ != other.neq_ || nb_ != other.nb_) return false;
  return values_ == other.values_;
}

void PackedMatrix::shape(int n) {
  if (!fits(n))
    throw RangeFailure("packed matrix of order " + std::to_string(n) + " does not fit in " +
                       std::to_string(kPackedValues) + " values");
  // The offset of (i, j) does not depend on n, so kept values stay at their subscripts.
  n_ = n;
}

}  // namespace pave::slab
