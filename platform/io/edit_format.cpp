#include "edit_format.hpp"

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
  int point = 0;
};

Decimal exact_decimal(double a) {
  Decimal d;
  if (a == 0.0) return d;
  // Number of binary fraction digits: that many decimal ones are exact.
  int frac = 0;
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
  round_keep(x, x.point + decimals);
  std::string s = value < 0.0 ? "-" : "";
  for (int i = 0; i < x.point; ++i) s += digit_at(x, i);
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
    std::snprintf(buf, sizeof buf, "%c%03d", sign, e);
  } else {
    return std::string(static_cast<std::size_t>(width), '*');
  }
  return fit(width, s + buf);
}

std::string render_text(int width, std::string_view text) {
  if (width < 0) return std::string(text);
  if (static_cast<int>(text.size()) >= width) return std::string(text.substr(0, static_cast<std::size_t>(width)));
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + std::string(text);
}

// ---- Patterns --------------------------------------------------------------

namespace {

enum class Op { Integer, Fixed, Exponent, Text, Blanks, Literal, NewLine };

struct Step {
  Op op;
  int width = 0;
  int decimals = 0;
  std::string literal;
  bool is_data() const { return op == Op::Integer || op == Op::Fixed || op == Op::Exponent || op == Op::Text; }
};

struct Program {
  std::vector<Step> steps;   // the pattern with every repeat written out
  std::size_t reversion = 0; // where a further line starts again
};

class PatternParser {
 public:
  explicit PatternParser(std::string_view text) : s_(text) {}

  Program parse() {
    Program p;
    skip();
    bool outer = false;
    if (pos_ < s_.size() && s_[pos_] == '(') {
      // Outer parentheses enclose the whole pattern only if they close at its end.
      std::size_t close = matching(pos_);
      std::size_t after = close + 1;
      while (after < s_.size() && std::isspace(static_cast<unsigned char>(s_[after]))) ++after;
      outer = after == s_.size();
    }
    if (outer) ++pos_;
    std::vector<Step> steps;
    std::size_t last_group_start = 0;
    bool has_group = false;
    list(steps, outer ? ')' : '\0', &last_group_start, &has_group);
    p.steps = std::move(steps);
    p.reversion = has_group ? last_group_start : 0;
    return p;
  }

 private:
  [[noreturn]] void fail(const std::string& why) const {
    throw std::logic_error("line pattern \"" + std::string(s_) + "\": " + why);
  }

  void skip() {
    while (pos_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == ',')) ++pos_;
  }

  std::size_t matching(std::size_t open) const {
    int depth = 0;
    for (std::size_t i = open; i < s_.size(); ++i) {
      char c = s_[i];
      if (c == '\'' || c == '"') {
        char q = c;
        for (++i; i < s_.size(); ++i) {
          if (s_[i] == q) {
            if (i + 1 < s_.size() && s_[i + 1] == q) ++i;
            else break;
          }
        }
        continue;
      }
      if (c == '(') ++depth;
      if (c == ')' && --depth == 0) return i;
    }
    fail("unbalanced parentheses");
  }

  int number() {
    int v = 0;
    bool any = false;
    while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
      if (v > 99999) fail("count or width too large");
      v = v * 10 + (s_[pos_++] - '0');
      any = true;
    }
    return any ? v : -1;
  }

  // Parses items up to `end` (or the end of text); appends their expansion.
  void list(std::vector<Step>& out, char end, std::size_t* last_group, bool* has_group) {
    for (;;) {
      skip();
      if (pos_ >= s_.size()) {
        if (end != '\0') fail("missing ')'");
        return;
      }
      char c = s_[pos_];
      if (c == end) {
        ++pos_;
        return;
      }
      if (c == '/') {
        ++pos_;
        out.push_back(Step{Op::NewLine, 0, 0, {}});
        continue;
      }
      if (c == '\'' || c == '"') {
        out.push_back({Op::Literal, 0, 0, quoted()});
        continue;
      }
      int count = number();
      skip_blanks_only();
      if (pos_ >= s_.size()) fail("pattern ends after a count");
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(s_[pos_])));
      if (c == '(') {
        ++pos_;
        std::vector<Step> inner;
        list(inner, ')', nullptr, nullptr);
        if (last_group) {
          *last_group = out.size();
          *has_group = true;
        }
        grow(out, inner.size(), count);
        for (int k = 0; k < (count < 0 ? 1 : count); ++k) out.insert(out.end(), inner.begin(), inner.end());
        continue;
      }
      ++pos_;
      if (c == 'X') {
        out.push_back(Step{Op::Blanks, count < 0 ? 1 : count, 0, {}});
        continue;
      }
      Step st{};
      if (c == 'I') st.op = Op::Integer;
      else if (c == 'F') st.op = Op::Fixed;
      else if (c == 'E') st.op = Op::Exponent;
      else if (c == 'A') st.op = Op::Text;
      else fail(std::string("unknown item '") + c + "'");
      st.width = number();
      if (st.op != Op::Text && st.width <= 0) fail("item without a width");
      if (st.op == Op::Fixed || st.op == Op::Exponent) {
        if (pos_ >= s_.size() || s_[pos_] != '.') fail("real item without decimals");
        ++pos_;
        st.decimals = number();
        if (st.decimals < 0) fail("real item without decimals");
      }
      grow(out, 1, count);
      for (int k = 0; k < (count < 0 ? 1 : count); ++k) out.push_back(st);
    }
  }

  // Repeats are written out item by item; no line pattern needs more items.
  void grow(const std::vector<Step>& out, std::size_t items, int count) const {
    if (out.size() + items * static_cast<std::size_t>(count < 0 ? 1 : count) > (1u << 16)) fail("pattern too long");
  }

  void skip_blanks_only() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }

  std::string quoted() {
    char q = s_[pos_++];
    std::string text;
    for (;;) {
      if (pos_ >= s_.size()) fail("unterminated literal");
      char c = s_[pos_++];
      if (c == q) {
        if (pos_ < s_.size() && s_[pos_] == q) {
          text += q;
          ++pos_;
          continue;
        }
        return text;
      }
      text += c;
    }
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

const Program& compiled(std::string_view pattern) {
  static std::mutex lock;
  static std::map<std::string, std::unique_ptr<Program>, std::less<>> cache;
  std::lock_guard<std::mutex> guard(lock);
  auto it = cache.find(pattern);
  if (it != cache.end()) return *it->second;
  auto p = std::make_unique<Program>(PatternParser(pattern).parse());
  return *cache.emplace(std::string(pattern), std::move(p)).first->second;
}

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
  const Program& prog = compiled(pattern);
  std::vector<std::string> lines;
  LineBuilder line;
  std::size_t next = 0;
  std::size_t at = 0;
  bool data_in_reversion = false;
  for (std::size_t i = prog.reversion; i < prog.steps.size(); ++i) data_in_reversion |= prog.steps[i].is_data();
  for (;;) {
    if (at == prog.steps.size()) {
      if (next >= values.size()) break;
      if (!data_in_reversion) throw std::logic_error("line pattern has no item for the remaining values");
      lines.push_back(line.text);
      line = LineBuilder{};
      at = prog.reversion;
      continue;
    }
    const Step& st = prog.steps[at];
    if (st.is_data()) {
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
  lines.push_back(line.text);
  return lines;
}

}  // namespace pave
