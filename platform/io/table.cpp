/*
 * Words the RangeFailure for a bad subscript, for instance "table subscript 7 outside 1 to 5".
 */
#include "table.hpp"

namespace pave {

void table_range_failure(const char* what, long index, long limit) {
  throw RangeFailure("table " + std::string(what) + " " + std::to_string(index) + " outside 1 to " +
                     std::to_string(limit));
}

}  // namespace pave
