/*
 * Rounds a count and clamps it before the int cast; the negated test also catches NaN.
 */
#include "data_file_items.hpp"

#include <cmath>

namespace pave::editkit {

int whole(Real count) {
  const double r = std::round(static_cast<double>(count));
  if (!(r > -1e9)) return -1000000000;
  if (r > 1e9) return 1000000000;
  return static_cast<int>(r);
}

}  // namespace pave::editkit
