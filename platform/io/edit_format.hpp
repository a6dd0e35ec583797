#pragma once
// Line patterns of the listings and console lines, written as edit
// descriptors: Iw, Fw.d, Ew.d, Aw (A alone: the whole text), nX, quoted
// literals ('..' or ".."), "/" for a new line and k(...) for a repeated group.
// Items may be separated by commas or blanks, and the outer parentheses may be
// left out, so a pattern can be written as the documentation shows it:
//   5X "NUMBER OF LOAD GROUPS (NLG)             =" I5
// When the values outlast the pattern, a new line starts at the last
// parenthesized group of the pattern (or at its beginning when it has none).
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pave {

// One value handed to a pattern: an integer, a real or a text.
using FieldValue = std::variant<long long, double, std::string>;

// The renderings of one value in its field, exactly as the listings show them.
std::string render_integer(int width, long long value);
std::string render_fixed(int width, int decimals, double value);
std::string render_exponent(int width, int decimals, double value);
std::string render_text(int width, std::string_view text);  // width < 0: the whole text

// A value under a picture pattern of the data editors' files: "#####" (a
// whole number), "####.#####" (fixed point) or "##.###^^^^" (exponent form).
// Each "#" before the point is a place for a digit or the sign "-"; a fixed
// number has at least one digit before the point (0.001 is "   0.00100"); the
// exponent form keeps its first "#" for the sign (blank or "-") and writes
// one digit before the point, then E, the exponent's sign and two digits
// (5E-6 is " 5.000E-06"). Rounding is half away from zero on the exact
// binary value; a value that rounds to 0 has no sign. Empty when the value
// does not fit in the picture (or is not finite).
std::optional<std::string> render_picture(std::string_view picture, double value);

// The lines (records) that a pattern writes for a list of values.
std::vector<std::string> format_lines(std::string_view pattern, const std::vector<FieldValue>& values);

}  // namespace pave
