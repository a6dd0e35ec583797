// Keys that name nothing the screens use, as a terminal sends them (Ctrl-Left
// is Esc [ 1 ; 5 D, Home under xterm in tmux Esc [ 1 ~), change no data: in
// the CONTROL MENU and in the radial coordinates under LOAD INFORMATION the
// load group keeps its LOAD, its count and its coordinates, and the data set
// stays defined.
#include <gtest/gtest.h>

#include "melqedit_session.hpp"

namespace layeredit_test {
namespace {

using namespace pave::layeredit;

TEST(StrayKeys, AnUnknownSequenceInTheControlMenuOrUnderLoadInformationChangesNoData) {
  struct Case {
    const char* where;
    std::string to;  // from the CONTROL MENU to where the bytes are typed, and back
    std::string back;
    int row;  // a row of that screen, and its text
    std::string text;
  };
  const Case cases[] = {
      {"the CONTROL MENU", "", "", 2, cols({{30, "DATA SET NUMBER  1"}, {65, "  CONTROL MENU"}})},
      {"the radial coordinates of load group 1", item(7) + "X", "{Esc}{Esc}", 2, cols({{32, "Load Group No. 1"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    MelqSession s;
    auto& d = *s.ed.sets;
    d.DSDEF(1) = 1;
    d.GENTAB(1, NLG) = 1;
    d.LOADTAB(1, 1, CR) = 6;
    d.LOADTAB(1, 1, CP) = 80;
    d.LOADTAB(1, 1, NRNPT) = 2;
    d.RCTAB(1, 1, 2) = 12;
    s.type(create_and_open(1) + c.to).bytes("\x1b[1;5D").bytes("\x1b[1~").bytes("\x1b[1;5D");
    s.type("|" + c.back + "{Esc}|{Esc}" + kExit).run();
    ASSERT_EQ(s.keys.shots.size(), 2u);
    EXPECT_EQ(s.row(0, c.row), c.text) << "still there after the bytes";
    EXPECT_EQ(s.row(1, 2), cols({{30, "DATA SETS"}})) << "back in the list";
    EXPECT_EQ(s.row(1, 7), cols({{23, " 1"}, {29, "═══►"}, {36, "defined"}})) << "the data set stays defined";
    EXPECT_EQ(d.DSDEF(1), 1) << "the data set stays defined";
    EXPECT_EQ(d.LOADTAB(1, 1, LOAD), 0) << "LOAD stays";
    EXPECT_EQ(d.LOADTAB(1, 1, CR), 6);
    EXPECT_EQ(d.LOADTAB(1, 1, CP), 80);
    EXPECT_EQ(d.LOADTAB(1, 1, NRNPT), 2);
    EXPECT_EQ(d.RCTAB(1, 1, 1), 0);
    EXPECT_EQ(d.RCTAB(1, 1, 2), 12);
    EXPECT_EQ(d.GENTAB(1, NLG), 1);
  }
}

}  // namespace
}  // namespace layeredit_test
