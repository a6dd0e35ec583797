/*
 * Turns reals into screen text and typed text back into reals. For output, significant yields the
 * rounded digits and the place of the point, and free_format only lays them out. Input is first
 * cut down to its leading number, so the library conversion sees nothing else.
 */
#include "editkit/free_format.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/io/stops.hpp"

namespace pave {

namespace {

constexpr int kDigits = 7;

// |value| rounded half away from zero to 7 significant digits:
// value = 0.DIGITS x 10^point, DIGITS without trailing zeros.
void significant(Real value, std::string& digits, int& point) {
  char buf[64];
  // Printing 41 digits leaves the rounding to the code below, which looks at the eighth digit
  // alone.
  std::snprintf(buf, sizeof buf, "%.40e", std::fabs(static_cast<Dbl>(value)));
  std::string all;
  for (const char* p = buf; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') all += *p;
  int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  bool up = all[kDigits] >= '5';
  digits = all.substr(0, kDigits);
  if (up) {
    // A run of nines carries: 0.01 is held as 0.00999999977..., so 9999999 followed by a 7 becomes
    // 1000000 and the exponent rises from -3 to -2.
    int i = kDigits - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  point = exponent + 1;
}

}  // namespace

std::string free_format(Real value) {
  const std::string sign = value < 0 ? "-" : " ";
  if (value == 0) return " 0 ";
  if (!std::isfinite(value)) return sign + "?" + " ";  // never stored: number_value refuses it
  std::string d;
  int e = 0;
  significant(value, d, e);
  const int k = static_cast<int>(d.size());
  std::string body;
  // For positive e, e digits stand before the point; k - e is the number of places after it.
  // 123.45 has e = 3 and k = 5 and stays fixed, while 0.00012345 has e = -3 and k = 5, needs 8
  // places and becomes 1.2345E-04.
  if (e <= kDigits && k - e <= kDigits) {
    if (e <= 0)
      body = "." + std::string(static_cast<std::size_t>(-e), '0') + d;
    else if (k <= e)
      body = d + std::string(static_cast<std::size_t>(e - k), '0');
    else
      body = d.substr(0, static_cast<std::size_t>(e)) + "." + d.substr(static_cast<std::size_t>(e));
  } else {
    const int x = e - 1;
    char ex[16];
    std::snprintf(ex, sizeof ex, "E%c%02d", x < 0 ? '-' : '+', x < 0 ? -x : x);
    body = d.substr(0, 1) + (k > 1 ? "." + d.substr(1) : std::string()) + ex;
  }
  return sign + body + " ";
}

Real number_value(std::string_view text) {
  std::string s;
  for (char c : text)
    if (c != ' ') s += c;
  std::size_t i = 0;
  std::string number;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) number += s[i++];
  bool mantissa = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    number += s[i++];
    mantissa = true;
  }
  if (i < s.size() && s[i] == '.') {
    number += s[i++];
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      number += s[i++];
      mantissa = true;
    }
  }
  // A lone sign or point ends here as 0.
  if (!mantissa) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) exponent += s[j++];
    bool digits = false;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
      exponent += s[j++];
      digits = true;
    }
    // An exponent without digits is dropped, so "5E+" reads as 5.
    if (digits) number += exponent;
  }
  errno = 0;
  Real v = std::strtof(number.c_str(), nullptr);
  // Only overflow is refused; a number too small for a real is returned as strtof gives it.
  if (std::isinf(v)) throw MathFailure("Overflow: " + std::string(text) + " is beyond the range of a real");
  return v;
}

}  // namespace pave
