/*
 * Turns numbers and texts into fixed-width fields and joins them into lines under a pattern. The
 * renderers of reals expand the value into exact decimal digits, round those once to the places
 * asked for, and then write them out one by one. format_lines walks the steps of a compiled
 * pattern, hands each data step the next value through render, and collects the fields in a
 * LineBuilder until the values run out.
 */
#include "edit_format.hpp"

#include "pattern.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace pave {

namespace {

// ---- Number rendering ------------------------------------------------------

// A non-negative value as decimal digits: value = 0.D1D2D3... x 10^point.
// The digits are exact (every binary fraction has a finite decimal one), so
// rounding can be done once, correctly, on the true value.
struct Decimal {
  std::string digits;  // no leading zeros; empty for zero
  // Digits 25 with point 1 are 2.5, and digits 625 with point -1 are 0.0625.
  int point = 0;
};

Decimal exact_decimal(double a) {
  Decimal d;
  if (a == 0.0) return d;
  // Number of binary fraction digits: that many decimal ones are exact.
  int frac = 0;
  // Doubling a binary fraction until it is whole counts its fraction digits: 0.0625 takes 4
  // doublings, and 4 decimals print it exactly. A double needs at most 1074, so the limit of 1100
  // only bounds the loop.
  for (double t = a; t != std::floor(t) && frac < 1100; ++frac) t *= 2.0;
  std::vector<char> buf(static_cast<std::size_t>(frac) + 330);
  std::snprintf(buf.data(), buf.size(), "%.*f", frac, a);
  std::string s(buf.data());
  std::size_t dot = s.find('.');
  std::string ip = s.substr(0, dot);
  std::string fp = dot == std::string::npos ? std::string() : s.substr(dot + 1);
  std::string all = ip + fp;
  int point = static_cast<int>(ip.size());
  std::size_t first = all.find_first_not_of('0');
  if (first == std::string::npos) return d;
  point -= static_cast<int>(first);
  all.erase(0, first);
  while (!all.empty() && all.back() == '0') all.pop_back();
  d.digits = all;
  d.point = point;
  return d;
}

// Keeps `keep` leading digits, rounding half away from zero on the exact value.
void round_keep(Decimal& x, int keep) {
  if (x.digits.empty()) return;
  // The first digit lies more than one place beyond the last place kept, so the value is under a
  // tenth of that place and becomes zero.
  if (keep < 0) {
    x.digits.clear();
    return;
  }
  if (static_cast<int>(x.digits.size()) <= keep) return;
  bool up = x.digits[static_cast<std::size_t>(keep)] >= '5';
  x.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && x.digits[static_cast<std::size_t>(i)] == '9') {
      x.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    // All kept digits were 9, or none was kept. Digits 996 cut to 2 become 00, then 100 with the
    // point one higher, which turns 0.996 into 1.00.
    if (i < 0) {
      x.digits.insert(x.digits.begin(), '1');
      x.point += 1;
    } else {
      x.digits[static_cast<std::size_t>(i)]++;
    }
  }
  while (!x.digits.empty() && x.digits.back() == '0') x.digits.pop_back();
  if (x.digits.empty()) x.point = 0;
}

// Places outside the stored digits read as 0. That supplies the zeros after the point of a small
// value and the trailing zeros that round_keep strips.
char digit_at(const Decimal& x, int i) {  // i-th digit after the leading point, 0-based
  return (i >= 0 && i < static_cast<int>(x.digits.size())) ? x.digits[static_cast<std::size_t>(i)] : '0';
}

std::string fit(int width, const std::string& s) {
  if (width < 0) return s;
  if (static_cast<int>(s.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
  return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

}  // namespace

std::string render_integer(int width, long long value) { return fit(width, std::to_string(value)); }

std::string render_fixed(int width, int decimals, double value) {
  if (!std::isfinite(value)) return std::string(static_cast<std::size_t>(width), '*');
  Decimal x = exact_decimal(std::fabs(value));
  // The digits before the point plus the decimals are kept: 0.0625 with 3 decimals has point -1,
  // keeps 2 digits, 63, and is written as .063.
  round_keep(x, x.point + decimals);
  std::string s = value < 0.0 ? "-" : "";
  for (int i = 0; i < x.point; ++i) s += digit_at(x, i);
  // A value below 1 gets no digit before the point, except here, where the point would otherwise
  // stand alone: 0.3 with 0 decimals is a zero and a point.
  if (x.point <= 0 && decimals == 0) s += '0';
  s += '.';
  for (int i = 0; i < decimals; ++i) s += digit_at(x, x.point + i);
  return fit(width, s);
}

std::string render_exponent(int width, int decimals, double value) {
  if (!std::isfinite(value)) return std::string(static_cast<std::size_t>(width), '*');
  Decimal x = exact_decimal(std::fabs(value));
  round_keep(x, decimals);
  int exponent = x.digits.empty() ? 0 : x.point;
  std::string s = value < 0.0 ? "-." : ".";
  for (int i = 0; i < decimals; ++i) s += digit_at(x, i);
  int e = std::abs(exponent);
  char sign = exponent < 0 ? '-' : '+';
  char buf[16];
  if (e <= 99) {
    std::snprintf(buf, sizeof buf, "E%c%02d", sign, e);
  } else if (e <= 999) {
    // A three-digit exponent takes the place of the E, so the exponent part stays 4 characters
    // long: 1E100 with 1 decimal gives .1+101.
    std::snprintf(buf, sizeof buf, "%c%03d", sign, e);
  } else {
    return std::string(static_cast<std::size_t>(width), '*');
  }
  return fit(width, s + buf);
}

std::optional<std::string> render_picture(std::string_view picture, double value) {
  std::size_t point = picture.find('.');
  std::size_t carets = picture.find('^');
  std::string_view whole_part = picture.substr(0, std::min(point, carets));
  int places = static_cast<int>(whole_part.size());
  int decimals = 0;
  if (point != std::string_view::npos)
    decimals = static_cast<int>((carets == std::string_view::npos ? picture.size() : carets) - point - 1);
  bool exponent_form = carets != std::string_view::npos;
  if (places < 1 || whole_part.find_first_not_of('#') != std::string_view::npos ||
      (exponent_form && (picture.substr(carets) != "^^^^" || places < 2)))
    throw std::logic_error("not a picture pattern: " + std::string(picture));
  if (!std::isfinite(value)) return std::nullopt;
  Decimal x = exact_decimal(std::fabs(value));
  std::string s;
  if (exponent_form) {
    int lead = places - 1;  // the first place is the sign's
    round_keep(x, lead + decimals);
    // With lead digits before the point the exponent drops by lead: 5E-6 under ##.###^^^^ has
    // point -5 and lead 1, which gives -6.
    int exponent = x.digits.empty() ? 0 : x.point - lead;
    if (std::abs(exponent) > 99) return std::nullopt;
    s.assign(1, value < 0.0 && !x.digits.empty() ? '-' : ' ');
    for (int i = 0; i < lead; ++i) s += digit_at(x, i);
    s += '.';
    for (int i = 0; i < decimals; ++i) s += digit_at(x, lead + i);
    char buf[8];
    std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return s + buf;
  }
  round_keep(x, x.point + decimals);
  if (value < 0.0 && !x.digits.empty()) s.assign(1, '-');
  if (x.point <= 0) s += '0';
  for (int i = 0; i < x.point; ++i) s += digit_at(x, i);
  // The sign takes one of the places: -12.5 under ##.# needs 3 and has 2, so nothing is returned.
  if (static_cast<int>(s.size()) > places) return std::nullopt;
  s.insert(0, static_cast<std::size_t>(places) - s.size(), ' ');
  if (point != std::string_view::npos) {
    s += '.';
    for (int i = 0; i < decimals; ++i) s += digit_at(x, x.point + i);
  }
  return s;
}

std::string render_text(int width, std::string_view text) {
  if (width < 0) return std::string(text);
  // A long text is cut on the right and keeps its first characters; a short one is moved to the
  // right edge of the field.
  if (static_cast<int>(text.size()) >= width) return std::string(text.substr(0, static_cast<std::size_t>(width)));
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + std::string(text);
}

// ---- Lines -----------------------------------------------------------------

namespace {

using Op = PatternOp;
using Step = PatternStep;

// A line under construction: blanks from nX are only put down when something
// follows them, so a line never ends in blanks that an X item asked for.
struct LineBuilder {
  std::string text;
  std::size_t column = 0;
  void put(const std::string& s) {
    if (column > text.size()) text.append(column - text.size(), ' ');
    if (column + s.size() > text.size()) text.resize(column + s.size());
    text.replace(column, s.size(), s);
    column += s.size();
  }
};

std::string render(const Step& st, const FieldValue& v) {
  auto as_real = [&]() -> double {
    if (const double* d = std::get_if<double>(&v)) return *d;
    throw std::logic_error("a real item was given an integer or a text");
  };
  switch (st.op) {
    case Op::Integer:
      if (const long long* i = std::get_if<long long>(&v)) return render_integer(st.width, *i);
      throw std::logic_error("an integer item was given a real or a text");
    case Op::Fixed: return render_fixed(st.width, st.decimals, as_real());
    case Op::Exponent: return render_exponent(st.width, st.decimals, as_real());
    case Op::Text:
      if (const std::string* s = std::get_if<std::string>(&v)) return render_text(st.width > 0 ? st.width : -1, *s);
      throw std::logic_error("a text item was given a number");
    default: return {};
  }
}

}  // namespace

std::vector<std::string> format_lines(std::string_view pattern, const std::vector<FieldValue>& values) {
  const Pattern& prog = compiled_pattern(pattern);
  std::vector<std::string> lines;
  LineBuilder line;
  std::size_t next = 0;
  std::size_t at = 0;
  for (;;) {
    if (at == prog.steps.size()) {
      if (next >= values.size()) break;
      // Without a data step after the reversion point the loop would add lines for ever and use up
      // no value.
      if (!prog.data_after_reversion) throw std::logic_error("line pattern has no item for the remaining values");
      lines.push_back(line.text);
      line = LineBuilder{};
      at = prog.reversion;
      continue;
    }
    const Step& st = prog.steps[at];
    if (st.is_data()) {
      // Output stops at the first data step that has no value left, so literals before it are
      // still written and those after it are not.
      if (next >= values.size()) break;
      line.put(render(st, values[next++]));
    } else if (st.op == Op::Literal) {
      line.put(st.literal);
    } else if (st.op == Op::Blanks) {
      line.column += static_cast<std::size_t>(st.width);
    } else if (st.op == Op::NewLine) {
      lines.push_back(line.text);
      line = LineBuilder{};
    }
    ++at;
  }
  // The last line is added even when it is empty, so the result has at least one line.
  lines.push_back(line.text);
  return lines;
}

}  // namespace pave
