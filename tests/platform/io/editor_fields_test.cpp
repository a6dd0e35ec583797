// The data editors' number fields: picture patterns written, and items read
// back from lines laid out in adjacent fields. Every field worked out by hand
// from the picture rules.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/io/edit_format.hpp"
#include "platform/io/item_reader.hpp"
#include "platform/io/precision.hpp"

namespace {

using pave::ItemReader;
using pave::ItemReadFailure;
using pave::Real;

// The value is a double, so a case can also hand over a single-precision number widened without
// change, such as 0.001f. The field includes its leading blanks, so its length is the width of the
// picture.
struct PictureCase {
  const char* picture;
  double value;
  const char* field;  // nullptr: does not fit
  const char* why;
};

TEST(Picture, FieldsOfTheThreePatterns) {
  // Two rows traced: 0.015625 is exactly 1562.5 units of the fifth decimal, a true tie, and goes
  // away from zero to 0.01563. 9999.5 is 9.9995E+03, which three decimals would turn into 10.000,
  // so the mantissa goes back to 1.000 and the exponent up to 04.
  const std::vector<PictureCase> cases = {
      {"#####", 0, "    0", "zero"},
      {"#####", 2.5, "    3", "half rounds away from zero"},
      {"#####", -2.5, "   -3", "negative half"},
      {"#####", -0.4, "    0", "a negative value that rounds to 0 has no sign"},
      {"#####", 99999, "99999", "five digits fill the field"},
      {"#####", 99999.5, nullptr, "rounds to six digits"},
      {"#####", -9999, "-9999", "sign and four digits"},
      {"#####", -10000, nullptr, "sign and five digits"},
      {"####.#####", static_cast<double>(0.001f), "   0.00100", "a digit before the point"},
      {"####.#####", 0, "   0.00000", "zero"},
      {"####.#####", 144, " 144.00000", "three digits"},
      {"####.#####", 1000, "1000.00000", "four digits fill the field"},
      {"####.#####", 9999.999994, "9999.99999", "largest that fits"},
      {"####.#####", 9999.999995, nullptr, "rounds up to five digits"},
      {"####.#####", -999.99999, "-999.99999", "sign and three digits"},
      {"####.#####", -1000, nullptr, "sign and four digits"},
      {"####.#####", 0.015625, "   0.01563", "exact binary half at the sixth decimal"},
      {"####.#####", -0.015625, "  -0.01563", "negative half"},
      {"####.#####", -0.000004, "   0.00000", "rounds to 0: no sign"},
      {"##.###^^^^", static_cast<double>(5e-6f), " 5.000E-06", "thermal coefficient"},
      {"##.###^^^^", static_cast<double>(2.9e7f), " 2.900E+07", "steel modulus"},
      {"##.###^^^^", 0, " 0.000E+00", "zero"},
      {"##.###^^^^", -1500, "-1.500E+03", "the sign fills the first place"},
      {"##.###^^^^", 9999.5, " 1.000E+04", "rounding carries into the exponent"},
      {"##.###^^^^", 1.0625, " 1.063E+00", "exact half at the fifth digit"},
      {"##.###^^^^", static_cast<double>(FLT_MAX), " 3.403E+38", "largest single"},
      {"##.###^^^^", static_cast<double>(FLT_TRUE_MIN), " 1.401E-45", "smallest single"},
      {"##.###^^^^", 1e100, nullptr, "three-digit exponent"},
      {"##.###^^^^", INFINITY, nullptr, "not finite"},
  };
  for (const PictureCase& c : cases) {
    std::optional<std::string> got = pave::render_picture(c.picture, c.value);
    if (c.field == nullptr) {
      EXPECT_FALSE(got.has_value()) << c.picture << " " << c.why << ": " << got.value_or("");
    } else {
      // ASSERT rather than EXPECT, because the next line dereferences the optional, which is
      // undefined when it is empty.
      ASSERT_TRUE(got.has_value()) << c.picture << " " << c.why;
      // The brackets make leading blanks visible in a failure message.
      EXPECT_EQ("[" + *got + "]", std::string("[") + c.field + "]") << c.picture << " " << c.why;
    }
  }
  // A malformed picture throws, while a value that does not fit gives an empty optional.
  EXPECT_THROW(pave::render_picture("##x##", 1), std::logic_error);
}

TEST(ItemReader, FieldsThatFillTheirWidthAreSeparatedByColumns) {
  // A 4-digit fixed value, a negative E value and a 5-digit integer touch the
  // field before them.
  ItemReader in("t.dat", "   0.000001000.00000-1.000E+03 (9)\r\n    1-999912345 (5)\r\n");
  // Only the width of 10 splits this line into 0.00000, 1000.00000 and -1.000E+03: no blank or
  // comma stands between them.
  EXPECT_EQ(in.value(10), 0.0f);
  EXPECT_EQ(in.value(10), 1000.0f);
  EXPECT_EQ(in.value(10), -1000.0f);
  in.tag();
  EXPECT_EQ(in.value(5), 1.0f);
  EXPECT_EQ(in.value(5), -9999.0f);
  EXPECT_EQ(in.value(5), 12345.0f);
  in.tag();
}

TEST(ItemReader, LooseItemsListsOverLinesAndTags) {
  // Here the width is no more than a limit: the first five columns hold all of "1 2,3", yet the
  // blank and the comma end the items early.
  ItemReader in("t.dat", "1 2,3\n 4.5 (3)\n   1.00000\r\n (9)\r\n    5 (4)");
  EXPECT_EQ(in.value(5), 1.0f);
  EXPECT_EQ(in.value(5), 2.0f);
  EXPECT_EQ(in.value(5), 3.0f);
  // The list runs on to the second line without a tag between, and the item stops before (3),
  // which lies within its ten columns.
  EXPECT_EQ(in.value(10), 4.5f);
  in.tag();
  EXPECT_EQ(in.value(10), 1.0f);
  in.tag();  // alone on the next line
  EXPECT_EQ(in.value(5), 5.0f);  // no digits are implied: an item is its own number
  in.tag();
  EXPECT_THROW(in.value(5), ItemReadFailure);
}

TEST(ItemReader, LineTextTakesTheLeadingCharacters) {
  std::string title(80, 'T');
  ItemReader in("t.dat", title + " (2)\r\nSHORT (2)\r\n    7 (3)\r\n");
  EXPECT_EQ(in.line_text(80), title);
  // The tag falls within the first 80 characters, so it is kept as text: 9 characters and 71
  // blanks of padding.
  EXPECT_EQ(in.line_text(80), "SHORT (2)" + std::string(71, ' '));
  // Each line_text used up its whole line, including the (2) beyond column 80 of the first, so
  // this value comes from the third.
  EXPECT_EQ(in.value(5), 7.0f);
}

TEST(ItemReader, Failures) {
  struct Case {
    const char* contents;
    ItemReadFailure::Kind kind;
  };
  // 1E50 is a valid number but beyond the largest single value, about 3.4E38. In the last case
  // value(5) succeeds with 1, and it is tag() that fails on meeting the 2.
  const std::vector<Case> cases = {
      {"", ItemReadFailure::Kind::EndOfFile},
      {"   \r\n  \r\n", ItemReadFailure::Kind::EndOfFile},
      {"  abc (1)", ItemReadFailure::Kind::NotANumber},
      {" 1E50 (1)", ItemReadFailure::Kind::Overflow},
      {"    1\r\n    2 (3)", ItemReadFailure::Kind::NoTag},  // the tag of the first line is missing
  };
  for (const Case& c : cases) {
    ItemReader in("t.dat", c.contents);
    try {
      in.value(5);
      in.tag();
      // Reached only when neither call throws.
      ADD_FAILURE() << "no failure for [" << c.contents << "]";
    } catch (const ItemReadFailure& f) {
      EXPECT_EQ(f.kind(), c.kind) << c.contents << ": " << f.what();
      // The message must name the file and a line even when the input is empty.
      EXPECT_NE(std::string(f.what()).find("t.dat, line "), std::string::npos);
    }
  }
}

}  // namespace
