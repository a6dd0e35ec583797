// Where the table editor puts a table: the first field's column from the
// pitch, width and column count (or the screen's flag), the rows of each
// layout, the row labels, and the values in the free numeric format. Each
// expected row is worked out from those rules: a value is written from the
// sign column, one left of its field's start.
#include <gtest/gtest.h>

#include "session.hpp"

namespace pave::test {
namespace {

TEST(TableLayout, FirstFieldFromPitchWidthAndColumns) {
  struct Case {
    int ncol, colw, fldw, firstx;
  } cases[] = {
      {1, 10, 7, 38},  // 40 - 5 + 3
      {8, 9, 7, 6},    // 40 - 36 + 2
      {3, 17, 7, 24},  // 40 - 25.5 + 10 = 24.5, to the even neighbour
      {3, 13, 7, 26},  // 40 - 19.5 + 6 = 26.5, to the even neighbour
      {2, 19, 7, 33},  // 40 - 19 + 12
      {6, 10, 7, 13},  // 40 - 30 + 3
  };
  for (const auto& c : cases) {
    Session s;
    for (int col = 1; col <= c.ncol; ++col) s.kit.EDITBUF(1, col) = static_cast<Real>(col);
    s.tabedit(c.ncol, 1, 0, c.colw, c.fldw, 0);
    std::string expected(80, ' ');
    for (int col = 1; col <= c.ncol; ++col) expected[static_cast<std::size_t>(c.firstx + (col - 1) * c.colw - 1)] = static_cast<char>('0' + col);
    while (expected.back() == ' ') expected.pop_back();
    EXPECT_EQ(s.row(7), expected) << c.ncol << " x " << c.colw;
    EXPECT_EQ(s.keys.reads.at(0).row, 7);
    EXPECT_EQ(s.keys.reads.at(0).col, c.firstx) << c.ncol << " x " << c.colw;
    EXPECT_TRUE(s.keys.reads.at(0).visible);
    EXPECT_EQ(s.screen.cursor_first_scan_line(), 0);
    EXPECT_EQ(s.screen.cursor_last_scan_line(), 7);
  }
}

TEST(TableLayout, ValuesInTheFreeNumericFormatWithLineNumbers) {
  Session s;
  s.column(1, {0.5f, 4000000.0f, -2.5f, 1234.5678f, 2.9e7f, 0.0f});
  s.tabedit(1, 6, 1, 10, 7, 0);
  EXPECT_EQ(s.row(7), cols({{1, " 1"}, {37, " .5"}}));
  EXPECT_EQ(s.row(8), cols({{1, " 2"}, {37, " 4000000"}}));
  EXPECT_EQ(s.row(9), cols({{1, " 3"}, {37, "-2.5"}}));
  EXPECT_EQ(s.row(10), cols({{1, " 4"}, {37, " 1234.568"}}));
  EXPECT_EQ(s.row(11), cols({{1, " 5"}, {37, " 2.9E+07"}}));
  EXPECT_EQ(s.row(12), cols({{1, " 6"}, {37, " 0"}}));
  EXPECT_EQ(s.row(13), "");
}

TEST(TableLayout, TheFlagsThatPlaceTheValues) {
  struct Case {
    int EditKit::*flag;
    int ncol;
    int firstx;
  } cases[] = {
      {&EditKit::CURLSCR, 1, 61}, {&EditKit::NLGSCR, 1, 60}, {&EditKit::NLLSCR, 1, 55},
      {&EditKit::NLLSCR, 3, 26},  // NLLSCR places only a one-column table
      {&EditKit::FNDSCR, 1, 50},  {&EditKit::SOLSCR, 1, 50},
  };
  for (const auto& c : cases) {
    Session s(kMelqeditSettings);
    s.kit.*c.flag = 1;
    s.tabedit(c.ncol, 2, 0, 13, 7, 0);
    EXPECT_EQ(s.keys.reads.at(0).col, c.firstx);
  }
}

TEST(TableLayout, GeneralInformationRowsOfEachEditor) {
  Session slab;
  slab.kit.GENSCR = 1;
  slab.numbered(1, 13, 1.0f);
  slab.type("{Up}");  // line 1 stays line 1
  slab.tabedit(1, 13, 0, 10, 7, 0);
  EXPECT_EQ(slab.row(4), "");
  EXPECT_EQ(slab.row(5), cols({{54, " 1"}}));
  EXPECT_EQ(slab.row(17), cols({{54, " 13"}}));
  EXPECT_EQ(slab.row(18), "");
  EXPECT_EQ(slab.keys.reads.at(0).row, 5);
  EXPECT_EQ(slab.keys.reads.at(0).col, 55);
  EXPECT_EQ(slab.cursor().row, 5);

  Session layer(kMelqeditSettings);
  layer.kit.GENSCR = 1;
  layer.numbered(1, 12, 1.0f);
  layer.type("{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}");
  layer.tabedit(1, 12, 0, 10, 7, 0);
  EXPECT_EQ(layer.row(6), "");
  EXPECT_EQ(layer.row(7), cols({{54, " 1"}}));
  EXPECT_EQ(layer.row(18), cols({{54, " 12"}}));
  // Down past line 12 of the one full page goes to its first line.
  EXPECT_EQ(layer.keys.reads.at(11).row, 18);
  EXPECT_EQ(layer.cursor().row, 7);
}

TEST(TableLayout, CreepAndTimeTablesHoldElevenLinesAPage) {
  struct Case {
    int EditKit::*flag;
    const char* label11;  // the row label of line 11
    const char* label12;
  } cases[] = {
      {&EditKit::TYMESCR, " 11", " 12"},
      {&EditKit::CREEPSCR, "   .11", "   .12"},  // "  " and the creep time of the line
  };
  for (const auto& c : cases) {
    Session s(kMelqeditSettings);
    s.kit.*c.flag = 1;
    s.kit.row_value = [](RowValue, int line) { return static_cast<Real>(line) / 100; };
    s.numbered(1, 12, 1.0f);
    s.type("{PgDn}");
    s.tabedit(1, 12, 1, 12, 9, 0);  // FIRSTX = 40 - 6 + 3 = 37
    EXPECT_EQ(s.row_at_key(1, 17), cols({{1, c.label11}, {36, " 11"}}));
    EXPECT_EQ(s.row_at_key(1, 18), "");
    EXPECT_EQ(s.row(7), cols({{1, c.label12}, {36, " 12"}}));
    EXPECT_EQ(s.row(8), "");
  }
}

TEST(TableLayout, LineNumberColumnsAreBlankedForEachEditor) {
  Session slab;
  Session layer(kMelqeditSettings);
  for (Session* s : {&slab, &layer}) {
    s->screen.print_at(7, 1, "############");
    s->column(1, {7.0f});
    s->tabedit(1, 1, 1, 10, 7, 0);
  }
  EXPECT_EQ(slab.row(7), cols({{1, " 1 "}, {5, "########"}, {37, " 7"}}));
  EXPECT_EQ(layer.row(7), cols({{1, " 1 "}, {10, "###"}, {37, " 7"}}));
}

TEST(TableLayout, SelectionListLabelsOfEachEditor) {
  Session slab;
  slab.kit.SELLIST = 1;
  slab.tabedit(0, 2, 1, 10, 7, 0);
  EXPECT_EQ(slab.row(7), cols({{31, "Slab No. 1"}}));
  EXPECT_EQ(slab.row(8), cols({{31, "Slab No. 2"}}));
  EXPECT_EQ(slab.keys.reads.at(0).col, 43);

  Session periods;
  periods.kit.SELLIST = 1;
  periods.kit.PERLAB = 1;
  periods.tabedit(0, 2, 1, 10, 7, 0);
  EXPECT_EQ(periods.row(8), cols({{31, "Period No. 2"}}));

  Session layer(kMelqeditSettings);
  layer.kit.SELLIST = 1;
  layer.tabedit(0, 3, 1, 10, 7, 0);
  EXPECT_EQ(layer.row(9), cols({{30, "Period No. 3"}}));
}

TEST(TableLayout, LabelsWithTheValuesOfTheCurrentDataSet) {
  Session s(kMelqeditSettings);
  s.kit.DSNUM = 4;
  s.kit.row_value = [&](RowValue what, int line) -> Real {
    EXPECT_EQ(s.kit.DSNUM, 4);
    switch (what) {
      case RowValue::LAYNO: return static_cast<Real>(10 + line);
      case RowValue::LNV: return static_cast<Real>(2 * line);
      case RowValue::TYME: return line == 1 ? 0.001f : 0.003f;
    }
    return 0;
  };

  s.kit.SELNLAY = 1;
  s.tabedit(0, 2, 1, 10, 7, 0);
  EXPECT_EQ(s.row(8), cols({{31, "Layer No. 12"}}));
  s.kit.SELNLAY = 0;

  s.kit.SELVLAY = 1;
  s.tabedit(0, 2, 1, 10, 7, 0);
  EXPECT_EQ(s.row(8), cols({{30, "Layer No. 4"}}));
  s.kit.SELVLAY = 0;

  s.screen.clear();  // as the table screen's SHOWFILE does
  s.kit.VLAYLAB = 1;
  s.column(1, {0.3f, 0.35f});
  s.tabedit(1, 2, 1, 10, 7, 0);
  EXPECT_EQ(s.row(8), cols({{1, "   4"}, {37, " .35"}}));
  // With LINELAB too (the moduli table), the line number comes last and
  // overwrites the layer number where they overlap.
  s.kit.LINELAB = 1;
  s.tabedit(1, 2, 1, 10, 7, 0);
  EXPECT_EQ(s.row(8), cols({{1, "  2"}, {37, " .35"}}));
  s.kit.VLAYLAB = 0;
  s.kit.LINELAB = 0;

  s.screen.clear();
  s.kit.CREEPSCR = 1;
  s.column(1, {1.5e-6f, 2e-6f});
  s.tabedit(1, 2, 1, 12, 9, 0);
  EXPECT_EQ(s.row(7), cols({{1, "   .001"}, {36, " .0000015"}}));
  EXPECT_EQ(s.row(8), cols({{1, "   .003"}, {36, " .000002"}}));
}

TEST(TableLayout, TheLastLayerHasNoThickness) {
  Session s;
  s.kit.LAYTAB = 1;
  s.column(1, {6.0f, 8.0f, 99.0f});
  s.column(2, {500000.0f, 30000.0f, 10000.0f});
  s.column(3, {0.15f, 0.35f, 0.45f});
  s.tabedit(3, 3, 1, 17, 7, 1);  // FIRSTX = 24: fields at 24, 41, 58
  EXPECT_EQ(s.row(7), cols({{1, " 1"}, {23, " 6"}, {40, " 500000"}, {57, " .15"}}));
  EXPECT_EQ(s.row(9), cols({{1, " 3"}, {40, " 10000"}, {57, " .45"}}));
}

}  // namespace
}  // namespace pave::test
