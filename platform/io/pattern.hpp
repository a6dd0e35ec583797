#pragma once
// The pattern notation shared by the listing writer and the field reader:
// Iw, Fw.d, Ew.d, Aw (A alone: the whole text), nX, quoted literals ('..' or
// ".."), "/" for a new line and k(...) for a repeated group, separated by
// commas or blanks. Parentheses around the whole pattern make it one group,
// to which a further line returns. A pattern is parsed once into its steps,
// every repeat written out, and kept.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pave {

enum class PatternOp { Integer, Fixed, Exponent, Text, Blanks, Literal, NewLine };

struct PatternStep {
  PatternOp op;
  int width = 0;
  int decimals = 0;
  std::string literal;
  bool is_data() const {
    return op == PatternOp::Integer || op == PatternOp::Fixed || op == PatternOp::Exponent || op == PatternOp::Text;
  }
};

struct Pattern {
  std::vector<PatternStep> steps;     // the pattern with every repeat written out
  std::size_t reversion = 0;          // where a further line starts again: the last group, or 0
  bool data_after_reversion = false;  // whether a further line can take any value
};

// The parsed pattern for a text; std::logic_error for a malformed one.
const Pattern& compiled_pattern(std::string_view text);

}  // namespace pave
