// The record walker that both data files are written and read with: a small
// file of two data sets described once, its lines worked out by hand from
// the field widths, and the same description reading them back.
#include "editkit/record_walker.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editkit/run_time_error.hpp"

namespace pave::test {
namespace {

using editkit::FileLayout;
using editkit::RecordWalker;
using editkit::fields::E;
using editkit::fields::F;
using editkit::fields::I;

// A data set of this little file: a title, record (3) with a count and a
// factor, record (4) the count's pairs after a lead value (4 values a line),
// record (5) a list of the count's exponents (3 a line).
struct Set {
  std::string title;
  Real n = 0, factor = 0, lead = 0;
  std::vector<Real> ints = std::vector<Real>(8), reals = std::vector<Real>(8), exps = std::vector<Real>(8);
  bool defined = true;
};

void describe(RecordWalker& io, Set& d) {
  io.title(d.title);
  io.record(3, {I(d.n), F(d.factor)});
  io.value(F(d.lead));
  const int n = editkit::whole(d.n);
  io.list(4, n, 5, [&](int k) {
    io.value(I(d.ints[static_cast<std::size_t>(k)]));
    io.value(F(d.reals[static_cast<std::size_t>(k)]));
  });
  io.values(5, n, 3, editkit::FMTEXP, [&](int k) -> Real& { return d.exps[static_cast<std::size_t>(k)]; });
}

std::string write(const FileLayout& layout, std::vector<Set>& sets) {
  return editkit::write_data_sets(
      layout, static_cast<int>(sets.size()), [&](int s) { return sets[static_cast<std::size_t>(s - 1)].defined; },
      [&](RecordWalker& io, int s) { describe(io, sets[static_cast<std::size_t>(s - 1)]); });
}

constexpr FileLayout kAbsent{FileLayout::EmptyList::Absent, FileLayout::TitleLine::ThisLine};
constexpr FileLayout kEndsLine{FileLayout::EmptyList::EndsLine, FileLayout::TitleLine::NextNotEmpty};

// Slot 1 not defined; slot 2 with three items; slot 3 with none.
std::vector<Set> three_slots() {
  std::vector<Set> sets(3);
  sets[0].defined = false;
  sets[1].title = "SECOND";
  sets[1].n = 3;
  sets[1].factor = 0.5f;
  sets[1].lead = -2;
  for (int k = 1; k <= 3; ++k) {
    sets[1].ints[static_cast<std::size_t>(k)] = static_cast<Real>(10 * k);
    sets[1].reals[static_cast<std::size_t>(k)] = static_cast<Real>(k) + 0.25f;
    sets[1].exps[static_cast<std::size_t>(k)] = static_cast<Real>(k) * 1000.0f;
  }
  sets[2].title = std::string(90, 'x');  // cut to 80
  return sets;
}

const std::string kCountLine = "    2 (1)\r\n";
const std::string kSecond = "SECOND" + std::string(74, ' ') + " (2)\r\n" +
                            "    3   0.50000 (3)\r\n" +
                            // the lead value and two pairs make 5 values: the line ends there
                            "  -2.00000   10   1.25000   20   2.25000\r\n" +
                            "   30   3.25000 (4)\r\n" + " 1.000E+03 2.000E+03 3.000E+03 (5)\r\n";
const std::string kThirdTitle = std::string(80, 'x') + " (2)\r\n" + "    0   0.00000 (3)\r\n";

TEST(RecordWalker, BothLayoutsWrittenLineByLine) {
  std::vector<Set> sets = three_slots();
  // A list of no item: nothing at all, or its line ended without a tag
  // (record (4) after its lead value, record (5) an empty line).
  EXPECT_EQ(write(kAbsent, sets), kCountLine + kSecond + kThirdTitle + "   0.00000");
  EXPECT_EQ(sets[2].title, std::string(80, 'x')) << "the written title is kept at 80 characters";
  EXPECT_EQ(write(kEndsLine, sets), kCountLine + kSecond + kThirdTitle + "   0.00000\r\n\r\n");
}

TEST(RecordWalker, ReadBackIntoTheSameCellsFromTheNextSlot) {
  std::vector<Set> written = three_slots();
  const std::string text = write(kEndsLine, written);
  std::vector<Set> read(2);
  editkit::read_data_sets(kEndsLine, "f.dat", text, [&](RecordWalker& io, int s) {
    describe(io, read[static_cast<std::size_t>(s - 1)]);
  });
  EXPECT_EQ(read[0].title, "SECOND" + std::string(74, ' '));
  EXPECT_EQ(read[0].n, 3);
  EXPECT_EQ(read[0].lead, -2);
  EXPECT_EQ(read[0].ints, written[1].ints);
  EXPECT_EQ(read[0].reals, written[1].reals);
  EXPECT_EQ(read[0].exps, written[1].exps);
  EXPECT_EQ(read[1].title, std::string(80, 'x'));
  EXPECT_EQ(read[1].n, 0);
}

TEST(RecordWalker, TitleByPositionOrOnTheNextLineThatIsNotEmpty) {
  // Record (1), an empty line, then a title: read by position the title is
  // the empty line; from the next line that is not empty it is "T".
  const std::string text = "    1 (1)\r\n\r\nT (2)\r\n    0   0.00000 (3)\r\n   1.00000\r\n\r\n";
  for (const FileLayout& layout : {kAbsent, kEndsLine}) {
    Set d;
    try {
      editkit::read_data_sets(layout, "f.dat", text, [&](RecordWalker& io, int) { describe(io, d); });
    } catch (...) {
      // By position the values start on the line of "T (2)", and T is no number.
    }
    EXPECT_EQ(d.title, layout.title_line == FileLayout::TitleLine::ThisLine ? std::string(80, ' ')
                                                                            : "T (2)" + std::string(75, ' '));
  }
}

TEST(RecordWalker, AValueTooWideForItsFieldFailsBeforeAnythingIsReturned) {
  std::vector<Set> sets = three_slots();
  sets[1].reals[2] = 10000;  // "####.#####" holds up to 9999.99999
  try {
    write(kAbsent, sets);
    FAIL() << "written";
  } catch (const editkit::RunTimeError& e) {
    EXPECT_EQ(e.code(), editkit::kOverflow);
    EXPECT_EQ(std::string(e.what()), "data set 2, line 4: a value does not fit the field ####.#####");
  }
}

}  // namespace
}  // namespace pave::test
