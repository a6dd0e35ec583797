/*
 * Takes fixed-width fields from the lines of a text, decodes them and stores them through the
 * targets of a read. The read methods all lead to read_fields, which walks the steps of the
 * compiled pattern along a line and gets further lines from take_line; next_line_ only moves
 * forward. A field that cannot be decoded throws IoFailure with its line and columns, while a
 * pattern that does not suit its targets throws logic_error. Targets filled before a failure keep
 * their new values.
 */
#include "field_reader.hpp"

#include <cctype>
#include <cerrno>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "pattern.hpp"
#include "stops.hpp"

namespace pave {

namespace {

// Blanks inside a field vanish as well, so "1 2" reads as 12.
std::string without_blanks(std::string_view field) {
  std::string s;
  for (char c : field)
    if (c != ' ') s += c;
  return s;
}

std::string shown(std::string_view field) {
  std::string s;
  for (char c : field) s += (static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) < 127) ? c : '?';
  return s;
}

}  // namespace

int decode_integer(std::string_view field, bool& ok) {
  std::string s = without_blanks(field);
  ok = true;
  if (s.empty()) return 0;
  std::size_t i = 0;
  bool neg = false;
  if (s[0] == '+' || s[0] == '-') {
    neg = s[0] == '-';
    i = 1;
  }
  if (i == s.size()) {
    ok = false;
    return 0;
  }
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) {
      ok = false;
      return 0;
    }
    v = v * 10 + (s[i] - '0');
    // One above INT_MAX is let through because it is the magnitude of INT_MIN; the sign decides
    // below. Stopping here also keeps v from overflowing, however many digits follow.
    if (v > static_cast<long long>(INT_MAX) + 1) {
      ok = false;
      return 0;
    }
  }
  if (neg) v = -v;
  if (v > INT_MAX || v < INT_MIN) {
    ok = false;
    return 0;
  }
  return static_cast<int>(v);
}

Real decode_real(std::string_view field, int implied_decimals, bool& ok, bool& out_of_range) {
  std::string s = without_blanks(field);
  ok = true;
  out_of_range = false;
  if (s.empty()) return 0.0f;
  // sign, digits, optional point and digits, optional exponent (E, D or a bare sign)
  std::size_t i = 0;
  std::string sign;
  if (s[i] == '+' || s[i] == '-') sign = s[i++] == '-' ? "-" : "";
  std::string whole, frac;
  bool point = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) whole += s[i++];
  if (i < s.size() && s[i] == '.') {
    point = true;
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) frac += s[i++];
  }
  if (whole.empty() && frac.empty()) {
    ok = false;
    return 0.0f;
  }
  std::string exponent;
  bool has_exponent = false;
  if (i < s.size()) {
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
    // A bare sign also starts an exponent, so 1.5-3 means 1.5E-3. The sign is left in place here
    // for the step below to take.
    if (c == 'E' || c == 'D') ++i;
    else if (c != '+' && c != '-') {
      ok = false;
      return 0.0f;
    }
    has_exponent = true;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) exponent += s[i++];
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      exponent += s[i++];
      ++digits;
    }
    // The exponent needs at least one digit and must end the field. More than 6 digits are refused
    // as malformed, not as out of range.
    if (digits == 0 || i != s.size() || digits > 6) {
      ok = false;
      return 0.0f;
    }
  }
  std::string text;
  if (!point && !has_exponent && implied_decimals > 0) {
    std::string digits = whole;
    // Zeros in front leave one digit before the point: 25 with 3 implied decimals becomes 0025 and
    // then 0.025, while 12345 with 2 needs none and becomes 123.45.
    if (static_cast<int>(digits.size()) <= implied_decimals)
      digits.insert(0, static_cast<std::size_t>(implied_decimals) - digits.size() + 1, '0');
    text = sign + digits.substr(0, digits.size() - static_cast<std::size_t>(implied_decimals)) + "." +
           digits.substr(digits.size() - static_cast<std::size_t>(implied_decimals));
  } else {
    text = sign + (whole.empty() ? "0" : whole) + "." + frac;
    if (has_exponent) text += "E" + exponent;
  }
  // Converting may raise the overflow flag; keep it from trapping and test the result.
  std::fenv_t env;
  std::feholdexcept(&env);
  errno = 0;
  Real v = std::strtof(text.c_str(), nullptr);
  // text holds only a sign, digits, a point and an exponent, so infinity can only come from
  // overflow. A number too small for the type is accepted as zero or a tiny value.
  bool overflow = std::isinf(v);
  std::feclearexcept(FE_ALL_EXCEPT);
  // Brings back the caller's own flags and trap settings, without the flags that the conversion
  // raised.
  std::fesetenv(&env);
  if (overflow) {
    ok = false;
    out_of_range = true;
    return 0.0f;
  }
  return v;
}

FieldReader FieldReader::open(const std::string& path) {
  // Binary mode leaves CR LF as it stands; text_lines removes both characters.
  std::ifstream f(path, std::ios::binary);
  if (!f) throw IoFailure("cannot open the data file " + path);
  std::ostringstream s;
  s << f.rdbuf();
  return FieldReader(path, s.str());
}

std::vector<std::string> text_lines(const std::string& contents) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A newline at the very end adds no empty line: two lines that are both ended give two entries,
  // not three.
  while (start < contents.size()) {
    std::size_t end = contents.find('\n', start);
    std::string line = contents.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

FieldReader::FieldReader(std::string name, std::string contents)
    : name_(std::move(name)), lines_(text_lines(contents)) {}

const std::string& FieldReader::take_line() {
  if (next_line_ >= lines_.size())
    throw IoFailure(name_ + ", line " + std::to_string(next_line_ + 1) + ": end of file while reading data");
  // After this step next_line_ is the number of the returned line counted from 1, which the
  // messages of read_fields rely on.
  return lines_[next_line_++];
}

void FieldReader::read(std::string_view pattern, std::initializer_list<FieldTarget> targets) {
  read(pattern, FieldTargets(targets));
}

void FieldReader::read(std::string_view pattern, const FieldTargets& targets) {
  read_fields(pattern, targets, nullptr);
}

void FieldReader::read_counted(std::string_view pattern, int& count, const std::function<FieldTargets(int)>& list) {
  read_fields(pattern, FieldTargets{count}, &list);
}

// `list`, when given, adds the targets that follow the first value, once it is read.
void FieldReader::read_fields(std::string_view pattern, FieldTargets targets,
                              const std::function<FieldTargets(int)>* list) {
  const Pattern& layout = compiled_pattern(pattern);
  const std::string* line = &take_line();
  std::size_t column = 0;
  std::size_t at = 0;
  std::size_t next = 0;
  while (next < targets.size()) {
    if (at == layout.steps.size()) {
      // Without this test a pattern that takes no value would use up the rest of the file line by
      // line.
      if (!layout.data_after_reversion)
        throw std::logic_error("reading pattern has no field for the remaining values");
      line = &take_line();
      column = 0;
      at = layout.reversion;
      continue;
    }
    const PatternStep& f = layout.steps[at++];
    if (f.op == PatternOp::Blanks) {
      column += static_cast<std::size_t>(f.width);
      continue;
    }
    if (f.op == PatternOp::NewLine) {
      line = &take_line();
      column = 0;
      continue;
    }
    if (f.op == PatternOp::Literal || f.width <= 0)
      throw std::logic_error("reading pattern with a literal or a field without a width");
    std::string field;
    // A line that ends early counts as filled up with blanks, so a number missing there reads as 0
    // and a text as blanks.
    if (column < line->size()) field = line->substr(column, static_cast<std::size_t>(f.width));
    field.resize(static_cast<std::size_t>(f.width), ' ');
    std::size_t first_col = column + 1;
    column += static_cast<std::size_t>(f.width);
    auto where = [&]() {
      return name_ + ", line " + std::to_string(next_line_) + ", columns " + std::to_string(first_col) + "-" +
             std::to_string(first_col + static_cast<std::size_t>(f.width) - 1) + ": \"" + shown(field) + "\"";
    };
    // A copy of the target, so p stays valid when the insertion below moves the vector to new
    // storage.
    auto to = targets[next++].to();
    bool ok = true;
    bool range = false;
    if (f.op == PatternOp::Integer) {
      int** p = std::get_if<int*>(&to);
      if (!p) throw std::logic_error("integer field read into a real or a text");
      int v = decode_integer(field, ok);
      if (!ok) throw IoFailure(where() + " is not an integer");
      **p = v;
      // next is 1 only just after the first value, so list runs once, when the count is already
      // stored. The targets it returns keep the loop going with the fields that follow.
      if (list && next == 1) {
        FieldTargets more = (*list)(v);
        targets.insert(targets.end(), more.begin(), more.end());
      }
    } else if (f.op == PatternOp::Fixed || f.op == PatternOp::Exponent) {
      Real** p = std::get_if<Real*>(&to);
      if (!p) throw std::logic_error("real field read into an integer or a text");
      Real v = decode_real(field, f.decimals, ok, range);
      if (range) throw IoFailure(where() + " is out of the range of a real");
      if (!ok) throw IoFailure(where() + " is not a number");
      **p = v;
    } else {
      std::string** p = std::get_if<std::string*>(&to);
      if (!p) throw std::logic_error("text field read into a number");
      **p = field;
    }
  }
}

}  // namespace pave
