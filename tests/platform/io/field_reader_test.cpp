// The fixed-field reader of the data files: fields by columns from column 1,
// implied decimals, blank fields, exponent forms as written, continuation
// lines with the same layout, and failures that name the file, the line and
// the columns.
#include "platform/io/field_reader.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/io/stops.hpp"

namespace {

using pave::FieldReader;
using pave::Real;

// One real field decoded under a pattern, from a one-line file.
Real read_real(const char* pattern, const std::string& line) {
  FieldReader in("real.dat", line + "\n");
  Real v = -1.0f;
  in.read(pattern, {v});
  return v;
}

int read_int(const char* pattern, const std::string& line) {
  FieldReader in("int.dat", line + "\n");
  int v = -1;
  in.read(pattern, {v});
  return v;
}

TEST(FieldReader, RealFields) {
  struct Case {
    const char* pattern;
    const char* field;  // the columns as they stand in the file
    Real value;         // the decimal value, rounded to single precision
    const char* why;
  } cases[] = {
      {"F10.5", "     12345", 0.12345f, "5 implied decimals"},
      {"E10.3", "     12345", 12.345f, "3 implied decimals"},
      {"F10.1", "     12345", 1234.5f, "1 implied decimal (forces)"},
      {"F10.5", "        -5", -0.00005f, "implied decimals fill with zeros"},
      {"F10.5", "   1234567", 12.34567f, "more digits than decimals"},
      {"F10.0", "      1234", 1234.0f, "no decimals"},
      {"F10.5", "       1.5", 1.5f, "a point: taken as written"},
      {"F10.5", "     -.25 ", -0.25f, "no digit before the point"},
      {"F10.5", "        3.", 3.0f, "no digit after the point"},
      {"F10.5", "          ", 0.0f, "a blank field reads as 0"},
      {"F10.5", "    +12345", 0.12345f, "a plus sign"},
      {"F10.5", "1         ", 0.00001f, "blanks inside the field are ignored, not zeros"},
      {"F10.5", "   1.0E+05", 1.0e5f, "E exponent"},
      {"F10.5", "     1.0D5", 1.0e5f, "D exponent"},
      {"F10.5", "    1.0+05", 1.0e5f, "exponent by its sign alone"},
      {"F10.5", "    2.5-02", 0.025f, "negative exponent by its sign alone"},
      {"F10.5", "    1.0e05", 1.0e5f, "lower-case e"},
      {"F10.5", "       1E5", 1.0e5f, "an exponent without a point is taken as written"},
      {"E10.3", "    15+03 ", 15000.0f, "the same in an E field"},
      {"F10.5", "  .200E-05", 2.0e-6f, "the writer's own E form"},
      {"E10.3", " 3.0E+38  ", 3.0e38f, "near the top of single precision"},
      {"F10.5", "   1.0E-50", 0.0f, "far below single precision: 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_real(c.pattern, c.field), c.value) << c.pattern << " [" << c.field << "]: " << c.why;
}

TEST(FieldReader, IntegerFields) {
  struct Case {
    const char* pattern;
    const char* field;
    int value;
    const char* why;
  } cases[] = {
      {"I5", "   42", 42, "right-aligned"},
      {"I5", "     ", 0, "blank field"},
      {"I5", "  -42", -42, "negative"},
      {"I5", "   +7", 7, "plus sign"},
      {"I5", "4    ", 4, "left-aligned: trailing blanks are ignored"},
      {"I5", " 1 2 ", 12, "blanks inside are ignored"},
      {"I11", " 2147483647", 2147483647, "largest 32-bit value"},
      {"I11", "-2147483648", -2147483647 - 1, "smallest 32-bit value"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_int(c.pattern, c.field), c.value) << c.pattern << " [" << c.field << "]: " << c.why;
}

TEST(FieldReader, FieldsByColumnsAndTheRestOfTheLineIgnored) {
  FieldReader in("slab.dat",
                 "    2    1 (4)\n"              // record tag behind the fields
                 "1234567890\n"                  // fields touching each other
                 "    1123456    3\n"            // a value wider than its field shifts the next ones
                 "   1.5000012.50000\n"          // reals touching
                 "    7\n"                       // a short line: missing fields are blank
                 "    1  1.50000  2.50000  3.500E+06 (10)\n");
  int nslab = -1, njoint = -1;
  in.read("16I5", {nslab, njoint});
  EXPECT_EQ(nslab, 2);
  EXPECT_EQ(njoint, 1);

  int a = -1, b = -1;
  in.read("16I5", {a, b});
  EXPECT_EQ(a, 12345);
  EXPECT_EQ(b, 67890);

  int c1 = -1, c2 = -1, c3 = -1;
  in.read("16I5", {c1, c2, c3});
  EXPECT_EQ(c1, 1);
  EXPECT_EQ(c2, 12345);
  EXPECT_EQ(c3, 6);  // "6    ": the 3 in columns 16 is past the three fields

  Real x = -1.0f, y = -1.0f;
  in.read("8F10.5", {x, y});
  EXPECT_EQ(x, 1.5f);
  EXPECT_EQ(y, 12.5f);

  int s1 = -1, s2 = -1, s3 = -1;
  in.read("16I5", {s1, s2, s3});
  EXPECT_EQ(s1, 7);
  EXPECT_EQ(s2, 0);
  EXPECT_EQ(s3, 0);

  int k = -1;
  Real t = -1.0f, pr = -1.0f, ym = -1.0f;
  in.read("I5,2F9.5,1X,E10.3", {k, t, pr, ym});
  EXPECT_EQ(k, 1);
  EXPECT_EQ(t, 1.5f);
  EXPECT_EQ(pr, 2.5f);
  EXPECT_EQ(ym, 3.5e6f);
  EXPECT_EQ(in.line_number(), 6);
}

TEST(FieldReader, ContinuationLinesKeepTheLayout) {
  std::string ints;
  for (int i = 1; i <= 16; ++i) ints += (i < 10 ? "    " : "   ") + std::to_string(i);
  FieldReader in("cont.dat", ints + " (5)\n" +
                                 "   17   18\n"
                                 // 7 pairs under 5(I5,F10.5): 5 on the first line, 2 on the next
                                 "    1   1.00000    2   2.00000    3   3.00000    4   4.00000    5   5.00000\n"
                                 "    6     60000    7   7.00000\n"
                                 // record (10) for two layers: 2(2F10.5,E10.3) on one line
                                 "   8.00000   0.15000 4.000E+06   6.00000    .35000     30000\n"
                                 "    9\n");
  std::vector<int> v(18, -1);
  pave::FieldTargets targets;
  for (int& x : v) targets.emplace_back(x);
  in.read("16I5", targets);
  for (int i = 0; i < 18; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], i + 1);
  EXPECT_EQ(in.line_number(), 2);

  std::vector<int> node(7, -1);
  std::vector<Real> value(7, -1.0f);
  pave::FieldTargets pairs;
  for (int k = 0; k < 7; ++k) {
    pairs.emplace_back(node[static_cast<std::size_t>(k)]);
    pairs.emplace_back(value[static_cast<std::size_t>(k)]);
  }
  in.read("5(I5,F10.5)", pairs);
  const Real expected_value[] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 0.6f /* "60000": 5 implied decimals */, 7.0f};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(node[static_cast<std::size_t>(k)], k + 1);
    EXPECT_EQ(value[static_cast<std::size_t>(k)], expected_value[k]) << k;
  }
  EXPECT_EQ(in.line_number(), 4);

  Real t1 = -1, p1 = -1, y1 = -1, t2 = -1, p2 = -1, y2 = -1;
  in.read("2(2F10.5,E10.3)", {t1, p1, y1, t2, p2, y2});
  EXPECT_EQ(t1, 8.0f);
  EXPECT_EQ(p1, 0.15f);
  EXPECT_EQ(y1, 4.0e6f);
  EXPECT_EQ(t2, 6.0f);
  EXPECT_EQ(p2, 0.35f);
  EXPECT_EQ(y2, 30.0f);  // no point: 3 implied decimals of E10.3

  int next = -1;
  in.read("16I5", {next});  // a new read starts on a new line
  EXPECT_EQ(next, 9);
}

TEST(FieldReader, CountAndItsListInOneRead) {
  // NVL and LNV(1..NVL) of one record, 16 to a line: the tag after the last
  // value is not read; 17 values continue on a second line; a count of 0
  // reads the count alone.
  std::string first;
  for (int i = 1; i <= 15; ++i) first += (i < 10 ? "    " : "   ") + std::to_string(i);
  FieldReader in("counted.dat", "    2    7    9 (37)\n   17" + first + "\n   16   17 (37)\n    0 (37)\n    5\n");
  std::vector<int> seen;
  std::vector<int> lnv(19, -1);
  auto list = [&](int n) {
    seen.push_back(n);
    pave::FieldTargets t;
    for (int k = 0; k < n; ++k) t.emplace_back(lnv[static_cast<std::size_t>(k)]);
    return t;
  };
  int nvl = -1;
  in.read_counted("16I5", nvl, list);
  EXPECT_EQ(nvl, 2);
  EXPECT_EQ(lnv[0], 7);
  EXPECT_EQ(lnv[1], 9);
  EXPECT_EQ(lnv[2], -1);
  in.read_counted("16I5", nvl, list);
  EXPECT_EQ(nvl, 17);
  for (int k = 0; k < 17; ++k) EXPECT_EQ(lnv[static_cast<std::size_t>(k)], k + 1);
  EXPECT_EQ(in.line_number(), 3);
  in.read_counted("16I5", nvl, list);
  EXPECT_EQ(nvl, 0);
  EXPECT_EQ(seen, (std::vector<int>{2, 17, 0}));
  int next = -1;
  in.read("16I5", {next});
  EXPECT_EQ(next, 5);
}

TEST(FieldReader, EmptyListConsumesOneLine) {
  FieldReader in("empty.dat", "    1    2    3\nnot numbers at all\n    4\n");
  int a = -1;
  in.read("16I5", {a});
  in.read("16I5", {});  // a list with no values still takes its line, unread
  EXPECT_EQ(in.line_number(), 2);
  int b = -1;
  in.read("16I5", {b});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 4);
}

TEST(FieldReader, LineEndsAndTheLastLine) {
  // CRLF lines and a last line without its line end.
  FieldReader in("crlf.dat", "    3\r\n    4 (2)\r\n    5");
  int a = -1, b = -1, c = -1, d = -1;
  in.read("2I5", {a, b});
  in.read("2I5", {c});
  in.read("2I5", {d});
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 0);  // the carriage return is no part of the line
  EXPECT_EQ(c, 4);
  EXPECT_EQ(d, 5);
  EXPECT_THROW(in.read("I5", {a}), pave::IoFailure);
}

TEST(FieldReader, TitleAsTwentyWordsOfFourCharacters) {
  std::string title = "SLAB ON A LIQUID FOUNDATION, ONE LOADED AREA";
  FieldReader in("title.dat", title + "\r\n" + std::string(80, 'T') + " (2)\n");
  for (const std::string& expected : {title + std::string(80 - title.size(), ' '), std::string(80, 'T')}) {
    std::vector<std::string> words(20);
    pave::FieldTargets targets;
    for (std::string& w : words) targets.emplace_back(w);
    in.read("20A4", targets);
    std::string joined;
    for (const std::string& w : words) {
      EXPECT_EQ(w.size(), 4u);
      joined += w;
    }
    EXPECT_EQ(joined, expected);
  }
}

// The report of a read after a heading line; `kinds` gives the targets in
// order, 'I' an integer and 'R' a real.
std::string failure_of(const std::string& contents, const char* pattern, const std::string& kinds) {
  FieldReader in("bad.dat", contents);
  std::vector<int> iv(kinds.size());
  std::vector<Real> rv(kinds.size());
  pave::FieldTargets t;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    if (kinds[k] == 'I') t.emplace_back(iv[k]);
    else t.emplace_back(rv[k]);
  }
  try {
    in.read("16I5", {});  // the first line is a heading
    in.read(pattern, t);
  } catch (const pave::IoFailure& e) {
    return e.what();
  }
  return "no failure";
}

TEST(FieldReader, FailuresNameTheFileLineAndColumns) {
  const std::string five_pairs = "    1   1.00000    2   2.00000    3   3.00000    4   4.00000    5   5.00000\n";
  struct Case {
    std::string contents;
    const char* pattern;
    std::string kinds;
    std::string report;
  } cases[] = {
      {"head\n    1   x2\n", "16I5", "II", R"(bad.dat, line 2, columns 6-10: "   x2" is not an integer)"},
      {"head\n    1  2.5\n", "16I5", "II", R"(bad.dat, line 2, columns 6-10: "  2.5" is not an integer)"},
      {"head\n    -\n", "16I5", "I", R"(bad.dat, line 2, columns 1-5: "    -" is not an integer)"},
      {"head\n       1.5   2.5A\n", "8F10.5", "RR", R"(bad.dat, line 2, columns 11-20: "   2.5A   " is not a number)"},
      {"head\n    1.0E  \n", "8F10.5", "R", R"(bad.dat, line 2, columns 1-10: "    1.0E  " is not a number)"},
      {"head\n     1.2.3\n", "8F10.5", "R", R"(bad.dat, line 2, columns 1-10: "     1.2.3" is not a number)"},
      {"head\n\x01\xff   1\n", "16I5", "I", R"(bad.dat, line 2, columns 1-5: "??   " is not an integer)"},
      {"head\n 2147483648\n", "I11", "I", R"(bad.dat, line 2, columns 1-11: " 2147483648" is not an integer)"},
      {"head\n-2147483649\n", "I11", "I", R"(bad.dat, line 2, columns 1-11: "-2147483649" is not an integer)"},
      {"head\n   1.0E+39\n", "8F10.5", "R", R"(bad.dat, line 2, columns 1-10: "   1.0E+39" is out of the range of a real)"},
      {"head\n  -4.0E+38\n", "8F10.5", "R", R"(bad.dat, line 2, columns 1-10: "  -4.0E+38" is out of the range of a real)"},
      {"head\n", "16I5", "I", "bad.dat, line 2: end of file while reading data"},
      {"", "16I5", "", "bad.dat, line 1: end of file while reading data"},
      // 17 values: the continuation line is missing.
      {"head\n    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16\n", "16I5",
       std::string(17, 'I'), "bad.dat, line 3: end of file while reading data"},
      // the sixth pair stands on the continuation line, its real in columns 6-15
      {"head\n" + five_pairs + "    6   six    \n", "5(I5,F10.5)", "IRIRIRIRIRIR",
       R"(bad.dat, line 3, columns 6-15: "   six    " is not a number)"},
  };
  for (const auto& c : cases) EXPECT_EQ(failure_of(c.contents, c.pattern, c.kinds), c.report) << c.contents;
}

TEST(FieldReader, ProgrammingErrorsInReadsAreRefused) {
  FieldReader in("p.dat", "    1\n    1\n    1\n    1\n    1\n");
  int i = 0;
  Real r = 0;
  std::string s;
  EXPECT_THROW(in.read("F10.5", {i}), std::logic_error);   // a real field into an integer
  EXPECT_THROW(in.read("I5", {r}), std::logic_error);      // an integer field into a real
  EXPECT_THROW(in.read("I5", {s}), std::logic_error);      // an integer field into a text
  EXPECT_THROW(in.read("5X", {i}), std::logic_error);      // no field for the value
  EXPECT_THROW(in.read("I5 Q", {i}), std::logic_error);    // unknown item
  EXPECT_THROW(in.read("99999999999I5", {i}), std::logic_error);  // a count beyond any integer
  EXPECT_THROW(in.read("999(999I5)", {i}), std::logic_error);     // far more fields than any line
}

}  // namespace
