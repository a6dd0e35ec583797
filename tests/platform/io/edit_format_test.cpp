// The edit-descriptor writer: every field and line worked out by hand from the
// rendering rules (right-aligned, asterisks when too wide, no digit before the
// point of a fraction, the E form with its 3-digit exponent variant, rounding
// half away from zero on the exact binary value) and from format reversion.
#include "platform/io/edit_format.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/io/precision.hpp"
#include "platform/io/record_sink.hpp"

namespace {

using pave::Dbl;
using pave::FieldValue;
using pave::Real;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

struct FieldCase {
  const char* pattern;
  FieldValue value;
  std::string field;  // the whole field: its length is the width of the item
  const char* why;
};

void expect_fields(const std::vector<FieldCase>& cases) {
  for (const FieldCase& c : cases) {
    std::vector<std::string> lines = pave::format_lines(c.pattern, {c.value});
    ASSERT_EQ(lines.size(), 1u) << c.pattern << " " << c.why;
    EXPECT_EQ("[" + lines[0] + "]", "[" + c.field + "]") << c.pattern << ": " << c.why;
  }
}

// Reals are handed over as the program holds them: a Real stays the float it
// is (its exact binary value, widened without change), a Dbl the double.
FieldValue real(Real v) { return static_cast<double>(v); }
FieldValue dbl(Dbl v) { return v; }

TEST(EditFormat, IntegerFields) {
  expect_fields({
      //  pattern  value                 field
      {"I5", 0LL, "    0", "zero"},
      {"I5", -42LL, "  -42", "negative"},
      {"I5", 99999LL, "99999", "fills the field"},
      {"I5", 100000LL, "*****", "one digit too many"},
      {"I5", -9999LL, "-9999", "sign fills the field"},
      {"I5", -10000LL, "*****", "sign does not fit"},
      {"I1", 7LL, "7", "width 1"},
      {"I10", 2147483647LL, "2147483647", "largest 32-bit value"},
      {"I10", -2147483648LL, "**********", "smallest 32-bit value needs 11"},
  });
}

TEST(EditFormat, FixedPointFields) {
  expect_fields({
      //  pattern   value                      field
      {"F10.5", real(0.0f), "    .00000", "zero has no digit before the point"},
      {"F10.5", real(0.5f), "    .50000", "a fraction: no leading zero"},
      {"F10.5", real(-0.5f), "   -.50000", "negative fraction"},
      {"F10.5", real(12.5f), "  12.50000", "integer part"},
      {"F6.3", real(-0.0004f), " -.000", "a negative value rounding to 0 keeps its sign"},
      {"F6.3", real(-0.0f), "  .000", "negative zero is not a negative value"},
      // 9.9995f is 9.999500274658203125: above the tie, so it carries.
      {"F6.3", real(9.9995f), "10.000", "rounding carry into a new digit"},
      // 9.9995 as a double is 9.99949999999999938893...: below the tie.
      {"F6.3", dbl(9.9995), " 9.999", "the double is below the tie"},
      {"F5.3", real(9.9995f), "*****", "the carry makes it too wide"},
      {"F6.3", real(1000.0f), "******", "1000.000 needs 8 columns"},
      {"F4.3", real(0.5f), ".500", "fits only without a leading zero"},
      {"F4.3", real(-0.5f), "****", "-.500 needs 5 columns"},
      // 0.125 is exact in binary: a true tie, rounded away from zero.
      {"F5.2", real(0.125f), "  .13", "exact tie rounds up"},
      {"F5.2", real(-0.125f), " -.13", "exact negative tie rounds away from zero"},
      {"F3.0", real(2.5f), " 3.", "no decimals: tie rounds up"},
      {"F3.0", real(0.4f), " 0.", "no decimals, integer part 0: the zero stays"},
      // 0.15f is 0.1500000059604644775390625, 0.15 is 0.1499999999999999944...
      {"F4.1", real(0.15f), "  .2", "single value above the tie"},
      {"F4.1", dbl(0.15), "  .1", "double value below the tie"},
      // 0.1f is 0.100000001490116119384765625.
      {"F12.10", real(0.1f), " .1000000015", "single value's own digits, correctly rounded"},
      // 0.1 is 0.1000000000000000055511151231257827...
      {"F20.17", dbl(0.1), "  .10000000000000001", "double value's own digits"},
      // 123456.7f is 123456.703125.
      {"F10.2", real(123456.7f), " 123456.70", "large single value"},
      {"F10.5", real(123456.7f), "**********", "123456.70313 needs 12 columns"},
      {"F10.5", dbl(std::numeric_limits<Dbl>::infinity()), "**********", "infinity"},
      {"F10.5", dbl(std::nan("")), "**********", "not a number"},
  });
}

TEST(EditFormat, ExponentFields) {
  expect_fields({
      //  pattern   value                         field
      {"E12.5", real(12.345f), "  .12345E+02", "the documented example"},
      {"E12.5", real(-12.345f), " -.12345E+02", "negative"},
      {"E12.5", real(0.0f), "  .00000E+00", "zero"},
      {"E10.3", real(0.0005f), "  .500E-03", "negative exponent"},
      {"E10.3", real(4.0e6f), "  .400E+07", "large single value"},
      // 9.9995f is above the tie, the double below it.
      {"E10.4", real(9.9995f), " .1000E+02", "carry into the exponent"},
      {"E10.4", dbl(9.9995), " .9999E+01", "double below the tie"},
      {"E8.3", real(12.345f), ".123E+02", "fills the field"},
      {"E8.3", real(-12.345f), "********", "sign does not fit"},
      {"E10.3", dbl(9.0e98), "  .900E+99", "largest two-digit exponent"},
      // 1e99 is 9.99999999999999967e98: rounds up to .100 x 10^100.
      {"E10.3", dbl(1e99), "  .100+100", "carry into a three-digit exponent"},
      {"E12.5", dbl(1e-100), "  .10000E-99", "1e-100 = .1 x 10^-99"},
      {"E12.5", dbl(1e-101), "  .10000-100", "three-digit negative exponent"},
      // 1e-120 is 9.99999999999999978607e-121: rounds up to .10000 x 10^-119.
      {"E12.5", dbl(1e-120), "  .10000-119", "three digits take the place of E"},
      // 1.5e200 is 1.49999999999999995460e200.
      {"E12.5", dbl(1.5e200), "  .15000+201", "carry over a run of nines"},
      {"E12.5", dbl(DBL_MAX), "  .17977+309", "largest double"},
      {"E12.5", dbl(std::numeric_limits<Dbl>::denorm_min()), "  .49407-323", "smallest double"},
      {"E12.5", real(FLT_MAX), "  .34028E+39", "largest single value"},
      // 1e-40f is a subnormal single value, 9.99994610111475958e-41.
      {"E12.5", real(1e-40f), "  .99999E-40", "subnormal single value"},
      {"E10.3", dbl(-std::numeric_limits<Dbl>::infinity()), "**********", "infinity"},
  });
}

TEST(EditFormat, TextFields) {
  expect_fields({
      {"A4", std::string("AB"), "  AB", "shorter text is right-aligned"},
      {"A4", std::string("ABCDEF"), "ABCD", "longer text keeps its first characters"},
      {"A4", std::string(""), "    ", "empty text"},
      {"A", std::string("ABCDEF"), "ABCDEF", "A alone: the whole text"},
  });
}

struct LineCase {
  const char* pattern;
  std::vector<FieldValue> values;
  std::vector<std::string> lines;
  const char* why;
};

void expect_lines(const std::vector<LineCase>& cases) {
  for (const LineCase& c : cases) EXPECT_EQ(pave::format_lines(c.pattern, c.values), c.lines) << c.pattern << ": " << c.why;
}

TEST(EditFormat, BlanksAndLiterals) {
  expect_lines({
      {"5X I5", {1LL}, {blanks(5) + "    1"}, "leading blanks"},
      {"I5 5X", {1LL}, {"    1"}, "blanks at the end of a line are not written"},
      {"I5 3X 'A'", {1LL}, {"    1   A"}, "blanks before a literal"},
      {"I2,1X,I2", {1LL, 2LL}, {" 1  2"}, "commas between items"},
      {R"('DON''T')", {}, {"DON'T"}, "doubled quote inside a quoted literal"},
      {R"("SAY ""HI""")", {}, {R"(SAY "HI")"}, "doubled double quote"},
      {R"("IT'S" '"Q"')", {}, {R"(IT'S"Q")"}, "the other quote inside a literal"},
      {R"((5X,'LAYERS (NL) / (E)',I5))", {3LL}, {blanks(5) + "LAYERS (NL) / (E)    3"},
       "outer parentheses; parentheses and a slash inside a literal"},
      {"", {}, {""}, "an empty pattern writes one empty line"},
  });
}

TEST(EditFormat, NewLinesAndTheEndOfTheValues) {
  expect_lines({
      {"I5 / I5", {1LL, 2LL}, {"    1", "    2"}, "a slash starts a new line"},
      {R"(/ / 5X "ARRANGEMENT OF SLABS")", {}, {"", "", blanks(5) + "ARRANGEMENT OF SLABS"}, "leading slashes"},
      // Output stops at the first data item without a value; the slash before
      // it has already ended the line, so an empty line follows.
      {"I5 / I5", {1LL}, {"    1", ""}, "slash right before an item with no value"},
      {"I5 /", {1LL}, {"    1", ""}, "slash at the end of the pattern"},
      {R"("A=" I5 " B=" I5)", {1LL}, {"A=    1 B="}, "the literal before the unfilled item is written"},
      {R"(5X "NUMBERS:" 24I5)", {}, {blanks(5) + "NUMBERS:"}, "no values at all"},
      {"5X 24I5", {}, {""}, "no values, no literal: one empty line"},
      {R"(/ 5X "NODAL NUMBER NOT IN CONTACT ARE         :" / (10X,15I8))", {}, {"", blanks(5) + "NODAL NUMBER NOT IN CONTACT ARE         :", ""},
       "the group's blanks are not written when no value follows"},
  });
}

std::vector<FieldValue> integers(int from, int to) {
  return pave::each(from, to, [](int i) { return i; });
}

std::string i_fields(int width, int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i) s += pave::render_integer(width, i);
  return s;
}

TEST(EditFormat, ReversionWithoutAGroupRepeatsTheLabel) {
  expect_lines({
      {R"(5X "X=" 3I5)", integers(1, 5), {blanks(5) + "X=    1    2    3", blanks(5) + "X=    4    5"}, "two lines"},
      {R"(5X "X=" 3I5)", integers(1, 3), {blanks(5) + "X=    1    2    3"}, "exactly one line: no empty line after"},
      {R"(5X "X=" 3I5)", integers(1, 6), {blanks(5) + "X=    1    2    3", blanks(5) + "X=    4    5    6"}, "two full lines"},
      // Outer parentheses are no group: (10X,15I8) repeats its 10 blanks.
      {"(10X,15I8)", integers(1, 17), {blanks(10) + i_fields(8, 1, 15), blanks(10) + i_fields(8, 16, 17)}, "whole pattern again"},
  });
}

TEST(EditFormat, ReversionToTheLastGroup) {
  // 6(I10,F10.5): six node-thickness pairs a line, the label only once.
  std::vector<FieldValue> pairs;
  std::string first, second;
  for (int k = 1; k <= 7; ++k) {
    pairs.push_back(static_cast<long long>(k));
    pairs.push_back(static_cast<double>(Real(8.0f + 0.5f * static_cast<Real>(k))));
  }
  // 8.5, 9.0, ... 11.5 in F10.5
  const char* thick[] = {"   8.50000", "   9.00000", "   9.50000", "  10.00000", "  10.50000", "  11.00000", "  11.50000"};
  for (int k = 1; k <= 6; ++k) first += blanks(9) + std::to_string(k) + thick[k - 1];
  second = blanks(9) + "7" + thick[6];
  std::vector<FieldValue> values = {1LL};
  values.insert(values.end(), pairs.begin(), pairs.end());

  // 3X 8(I5,F10.5) / 3X 8(I5,F10.5): the third line repeats only the last group.
  std::vector<FieldValue> gaps;
  for (int k = 1; k <= 17; ++k) {
    gaps.push_back(static_cast<long long>(k));
    gaps.push_back(static_cast<double>(Real(0.25f)));
  }
  std::string eight;
  for (int k = 1; k <= 8; ++k) eight += pave::render_integer(5, k) + "    .25000";
  std::string eight2;
  for (int k = 9; k <= 16; ++k) eight2 += pave::render_integer(5, k) + "    .25000";

  expect_lines({
      {R"(/ 5X "FOR LAYER NO." I2 " NODAL NO. AND THICKNESS ARE:" / 6(I10,F10.5))", values,
       {"", blanks(5) + "FOR LAYER NO. 1 NODAL NO. AND THICKNESS ARE:", first, second}, "counted group: 6 pairs a line"},
      {"3X 8(I5,F10.5) / 3X 8(I5,F10.5)", gaps, {blanks(3) + eight, blanks(3) + eight2, "   17    .25000"},
       "the last of two groups"},
      {R"("H" 2(I2, 2(I1)))", integers(1, 9), {"H 123 456", " 789"}, "an inner group: back to the outer one"},
      {R"(/ 5X "NODAL NUMBER NOT IN CONTACT ARE         :" / (10X,15I8))", integers(1, 16),
       {"", blanks(5) + "NODAL NUMBER NOT IN CONTACT ARE         :", blanks(10) + i_fields(8, 1, 15), blanks(10) + i_fields(8, 16, 16)},
       "uncounted group after a label"},
      // Parentheses around the whole pattern are its last group: the indent
      // before the inner group starts every further line.
      {"(3X 2(I2))", integers(1, 5), {"    1 2", "    3 4", "    5"}, "outer parentheses around an inner group"},
      {"(10X 2(I5 E12.4))", {1LL, 1.0e4, 2LL, 2.0e4, 3LL, 3.0e4, 4LL, 4.0e4, 5LL, 5.0e4},
       {blanks(10) + "    1   .1000E+05    2   .2000E+05", blanks(10) + "    3   .3000E+05    4   .4000E+05",
        blanks(10) + "    5   .5000E+05"},
       "three lines of pairs, each indented"},
  });
}

TEST(EditFormat, RepeatCounts) {
  expect_lines({
      {"420I5", integers(1, 3), {i_fields(5, 1, 3)}, "a count far above the values"},
      {"9999(I1)", integers(1, 3), {"123"}, "a large group count"},
      {R"("A" 0(I3) I2)", {5LL}, {"A 5"}, "a group repeated 0 times writes nothing"},
      {R"("A" 0(I3) I2)", {5LL, 6LL}, {"A 5", " 6"}, "reversion after a group repeated 0 times"},
      {"0I5", {}, {""}, "an item repeated 0 times"},
      {R"(5X 92('*'))", {}, {blanks(5) + std::string(92, '*')}, "a repeated literal"},
  });
}

TEST(EditFormat, ProgrammingErrorsInPatternsAreRefused) {
  struct Bad {
    const char* pattern;
    std::vector<FieldValue> values;
  } bad[] = {
      {"I5 Q3", {1LL}},                // unknown item
      {"2(I5", {1LL}},                 // missing ')'
      {"F10", {1.0}},                  // real without decimals
      {"I", {1LL}},                    // integer without width
      {"'OPEN", {}},                   // unterminated literal
      {R"("LABEL")", {1LL}},           // a value but no item for it
      {"I5", {1.0}},                   // a real for an integer item
      {"F10.5", {1LL}},                // an integer for a real item
      {"A4", {1LL}},                   // a number for a text item
      {"99999999999I5", {1LL}},        // a count beyond any integer
      {"I99999999999", {1LL}},         // a width beyond any integer
      {"1000000I5", {1LL}},            // a count of a million
      {"999(999I5)", {1LL}},           // far more items than any line
  };
  for (const Bad& b : bad) EXPECT_THROW(pave::format_lines(b.pattern, b.values), std::logic_error) << b.pattern;
}

// A line of the slab listing, built from its documented pattern with every
// field's width visible: 6X I2 5X F10.5 6X F10.5 9X E10.3.
TEST(EditFormat, ListingLineFromItsPattern) {
  struct Lines : pave::RecordSink {
    std::vector<std::string> lines;
    void put(std::string_view line) override { lines.emplace_back(line); }
  } out;
  Real t = 8.0f, pr = 0.15f, ym = 4.0e6f;
  pave::write(out, "6X I2 5X F10.5 6X F10.5 9X E10.3", 1, t, pr, ym);
  std::string expected = blanks(6) + " 1" + blanks(5) + "   8.00000" + blanks(6) + "    .15000" + blanks(9) + "  .400E+07";
  EXPECT_EQ(out.lines, std::vector<std::string>{expected});
}

}  // namespace
