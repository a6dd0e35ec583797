/*
 * Turns pattern text into a flat list of steps by recursive descent and keeps the result.
 * compiled_pattern looks in a cache under a lock and runs Parser only on a miss. Within Parser,
 * list reads items and calls itself for a group, then copies the group's steps as often as its
 * count says. A fault in the text ends in std::logic_error quoting the whole pattern.
 */
#include "pattern.hpp"

#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace pave {

namespace {

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  // Parentheses written around the whole pattern are a group like any other:
  // the last group, so a further line starts again at the pattern's first
  // item, not at a group inside them (the blanks that indent a continuation
  // line stay with it).
  Pattern parse() {
    Pattern p;
    std::vector<PatternStep> steps;
    std::size_t last_group_start = 0;
    bool has_group = false;
    list(steps, '\0', &last_group_start, &has_group);
    p.steps = std::move(steps);
    // With I5, 2(F6.1, 1X) the steps are I5, F6.1, 1X, F6.1, 1X and reversion is 1, the start of
    // the group's first copy.
    p.reversion = has_group ? last_group_start : 0;
    for (std::size_t i = p.reversion; i < p.steps.size(); ++i) p.data_after_reversion |= p.steps[i].is_data();
    return p;
  }

 private:
  [[noreturn]] void fail(const std::string& why) const {
    throw std::logic_error("pattern \"" + std::string(s_) + "\": " + why);
  }

  void skip() {
    while (pos_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == ',')) ++pos_;
  }

  int number() {
    int v = 0;
    bool any = false;
    while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
      // Tested before the next digit is added, so v ends at 999999 at most and cannot overflow an
      // int.
      if (v > 99999) fail("count or width too large");
      v = v * 10 + (s_[pos_++] - '0');
      any = true;
    }
    return any ? v : -1;
  }

  // Parses items up to `end` (or the end of text); appends their expansion.
  void list(std::vector<PatternStep>& out, char end, std::size_t* last_group, bool* has_group) {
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
        out.push_back(PatternStep{PatternOp::NewLine, 0, 0, {}});
        continue;
      }
      if (c == '\'' || c == '"') {
        out.push_back({PatternOp::Literal, 0, 0, quoted()});
        continue;
      }
      // Line breaks and literals were handled above, so a count before either is refused as an
      // unknown item; a repeated literal needs parentheses, as in 92('*').
      int count = number();
      // A comma may not part a count from its item: 3,I5 fails.
      skip_blanks_only();
      if (pos_ >= s_.size()) fail("pattern ends after a count");
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(s_[pos_])));
      if (c == '(') {
        ++pos_;
        std::vector<PatternStep> inner;
        // Null pointers, because only outermost groups count for reversion; a nested group is
        // folded into the one around it.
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
        // One step carries the whole count as its width, so 5X is not five steps.
        out.push_back(PatternStep{PatternOp::Blanks, count < 0 ? 1 : count, 0, {}});
        continue;
      }
      PatternStep st{};
      if (c == 'I') st.op = PatternOp::Integer;
      else if (c == 'F') st.op = PatternOp::Fixed;
      else if (c == 'E') st.op = PatternOp::Exponent;
      else if (c == 'A') st.op = PatternOp::Text;
      else fail(std::string("unknown item '") + c + "'");
      // A without digits gets -1 here, which marks the whole text; the other items need a width
      // above 0.
      st.width = number();
      if (st.op != PatternOp::Text && st.width <= 0) fail("item without a width");
      if (st.op == PatternOp::Fixed || st.op == PatternOp::Exponent) {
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
  void grow(const std::vector<PatternStep>& out, std::size_t items, int count) const {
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
        // A doubled quote stands for one: 'it''s' gives it's.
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

}  // namespace

const Pattern& compiled_pattern(std::string_view pattern) {
  static std::mutex lock;
  static std::map<std::string, std::unique_ptr<Pattern>, std::less<>> cache;
  std::lock_guard<std::mutex> guard(lock);
  auto it = cache.find(pattern);
  if (it != cache.end()) return *it->second;
  // A malformed pattern throws here, before anything is stored. The cache is never emptied and
  // holds pointers, so returned references stay valid while it grows.
  auto p = std::make_unique<Pattern>(Parser(pattern).parse());
  return *cache.emplace(std::string(pattern), std::move(p)).first->second;
}

}  // namespace pave
