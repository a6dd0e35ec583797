// The DATA SETS list over more slots than one page holds, which neither
// editor has (2 and 10 slots): the paging step between pages, the last page
// that is not full, and D on the last row in use and on row 7 of a later page.
// Cursor places worked out by hand from the paging rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editkit/menus.hpp"
#include "session.hpp"

namespace pave::test {
namespace {

std::string slot_row(int slot, bool defined) {
  return cols({{23, " " + std::to_string(slot)}, {29, "═══►"}, {36, defined ? "defined" : "not defined"}});
}

TEST(DataSetList, PagesOfTenSlotsWithAShortLastPage) {
  Session s;
  std::vector<Real> defined(13, 1);
  std::vector<int> opened;
  s.type("{Up}{Down}{PgDn}D{Enter}D{Esc}");
  data_set_list(s.kit, {.slots = 12,
                        .DSDEF = [&](int slot) -> Real& { return defined.at(static_cast<std::size_t>(slot)); },
                        .open = [&](int slot) { opened.push_back(slot); }});
  ASSERT_EQ(s.keys_read(), 7);
  const int want_row[] = {7, 16, 7, 8, 7, 7, 16};  // at each key read
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(s.keys.reads[static_cast<std::size_t>(k - 1)].row, want_row[k - 1]) << "key " << k;
    EXPECT_EQ(s.keys.reads[static_cast<std::size_t>(k - 1)].col, 34) << "key " << k;
  }
  EXPECT_EQ(s.row_at_key(2, 16), slot_row(10, true)) << "Up on slot 1: slot 10 of the first page";
  EXPECT_EQ(s.row_at_key(3, 7), slot_row(11, true)) << "Down on slot 10: the next page";
  EXPECT_EQ(s.row_at_key(3, 8), slot_row(12, true));
  EXPECT_EQ(s.row_at_key(3, 9), "") << "the last page holds two slots";
  EXPECT_EQ(s.row_at_key(5, 8), slot_row(12, false)) << "PgDn went to the last slot, D took it";
  EXPECT_EQ(opened, std::vector<int>{11}) << "D on the last row moved the cursor up";
  EXPECT_EQ(s.row_at_key(7, 7), slot_row(1, true)) << "D on row 7 of page 2: back to page 1";
  EXPECT_EQ(defined[11], 0);
  EXPECT_EQ(defined[12], 0);
  EXPECT_EQ(defined[10], 1);
}

}  // namespace
}  // namespace pave::test
