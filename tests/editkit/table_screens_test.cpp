// The common pattern of a table screen, as both editors use it: a data
// set's cells copied into the work table, TABEDIT, the lines copied back,
// and the count that insert and delete change.
#include "editkit/table_screens.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "session.hpp"

namespace pave::test {
namespace {

// A data-set table of three columns and its cells.
struct Rows {
  std::vector<Real> cells = std::vector<Real>(3 * 30);
  TableCell cell() {
    return [this](int line, int column) -> Real& {
      return cells.at(static_cast<std::size_t>(3 * (line - 1) + column - 1));
    };
  }
};

TEST(TableScreens, AnUnchangedFractionalCountComesBackWholeOnlyInTheSlabEditor) {
  // 2.5 lines: the whole number nearest to it, 3 lines, are edited.
  for (const EditorSettings* settings : {&kTorveditSettings, &kMelqeditSettings}) {
    Session s(*settings);
    Rows rows;
    Real count = 2.5f;
    s.type("7");  // into line 1, then Esc
    edit_counted(s.kit, 1, count, 1, 10, 7, 1, 30, rows.cell());
    EXPECT_EQ(count, settings == &kTorveditSettings ? 3.0f : 2.5f) << settings->program;
    EXPECT_EQ(rows.cells[0], 7.0f) << settings->program;
    EXPECT_EQ(s.row(9), cols({{1, " 3"}, {37, " 0"}})) << "the third line is shown";
  }
}

TEST(TableScreens, InsertAndDeleteChangeTheCountAndMoveTheLinesBack) {
  Session s;
  Rows rows;
  for (int line = 1; line <= 4; ++line) rows.cell()(line, 2) = static_cast<Real>(10 * line);
  Real count = 4;
  s.type("{Down}D");  // line 2 goes, lines 3 and 4 move up
  edit_counted(s.kit, 2, count, 1, 16, 7, 1, 30, rows.cell());
  EXPECT_EQ(count, 3.0f);
  EXPECT_EQ(rows.cell()(2, 2), 30.0f);
  EXPECT_EQ(rows.cell()(3, 2), 40.0f);
  EXPECT_EQ(rows.cell()(4, 2), 40.0f) << "a line beyond the new count keeps its old values";
  EXPECT_EQ(s.kit.insert_limit, 0);
}

TEST(TableScreens, InsertStopsAtTheCapacityOfTheDataSetTable) {
  Session s(kMelqeditSettings);
  Rows rows;
  Real count = 2;
  s.type("II");
  edit_counted(s.kit, 1, count, 1, 10, 7, 1, 3, rows.cell());
  EXPECT_EQ(count, 3.0f);
  EXPECT_EQ(s.screen.bells(), 1);
}

TEST(TableScreens, AFixedTableAllowsNoInsertAndAListChoosesLineByLine) {
  Session s;
  Rows rows;
  s.type("I5");
  edit_lines(s.kit, 1, 2, 0, 10, 7, rows.cell());
  EXPECT_EQ(rows.cells[0], 5.0f) << "I is no key of a fixed table";

  Session list;
  Real periods = 3;
  std::vector<int> chosen;
  list.type("{Down}{Enter}{Enter}{Esc}");  // line 2, then line 3 (the list starts after the line chosen)
  selection_list(
      list.kit, list.kit.SELLIST, periods, [] {}, [&](int line) { chosen.push_back(line); });
  EXPECT_EQ(chosen, (std::vector<int>{2, 3}));
  EXPECT_EQ(list.kit.SELLIST, 0);
}

}  // namespace
}  // namespace pave::test
