#pragma once
// The fixed fields of the data files as tests write them by hand: an integer
// in 5 columns, a real in 10 with 5 decimals, a real in 10 in exponent form.
#include <cstdio>
#include <string>

namespace data_fields {

inline std::string I5(int v) {
  char b[32];
  std::snprintf(b, sizeof b, "%5d", v);
  return b;
}

inline std::string F10(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%10.5f", v);
  return b;
}

inline std::string E10(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%10.3E", v);
  return b;
}

}  // namespace data_fields
