// Keys that name nothing the screens use, as a terminal sends them (Ctrl-Left
// is Esc [ 1 ; 5 D, Home under xterm in tmux Esc [ 1 ~), change no data: in
// the CONTROL MENU of a loaded data set and in the LOADED AREAS sub-table the
// data set stays as it was, and Save writes the file that was loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "session.hpp"
#include "slab/torvanix_run.hpp"
#include "slab_file_support.hpp"

namespace pave::slabedit {
namespace {

using slab::reading_test::ScratchDir;
using testing::Session;

const std::string kCtrlLeft = "\x1b[1;5D";
const std::string kHomeVt = "\x1b[1~";

TEST(StrayKeys, AnUnknownSequenceInAControlMenuOrASubTableChangesNoData) {
  const std::string original = testing::read_whole_file(std::string(PAVE_SOURCE_DIR) + "/examples/twoprob.dat");
  ASSERT_EQ(std::count(original.begin(), original.end(), '\n'), 30);
  struct Case {
    const char* where;
    std::string to;    // from data set 2's CONTROL MENU to where the bytes are typed
    std::string back;  // from there back to the CONTROL MENU
    int row;           // a row of that screen, and its text
    std::string text;
  };
  const Case cases[] = {
      {"the CONTROL MENU", "", "", 2, testing::row_of({{30, "DATA SET NUMBER  2"}, {65, "  CONTROL MENU"}})},
      {"the LOADED AREAS sub-table", "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}x", "{Esc}{Esc}", 1,
       testing::row_of({{32, "Load Group No. 1"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ScratchDir dir;
    slab::reading_test::write_file("twoprob.dat", original);
    Session s;
    s.type("{Enter}").type("{Enter}twoprob.dat{Enter}");  // credits, Load
    s.type("{Down}{Enter}{Down}{Enter}").type(c.to);       // Edit, data set 2
    s.bytes(kCtrlLeft).bytes(kHomeVt).bytes(kCtrlLeft).snap();
    s.type(c.back).type("{Esc}{Esc}").snap();              // the CONTROL MENU, DATA SETS, the main menu
    s.type("{Down}{Down}{Enter}{Enter}");                  // Save under the name it has
    s.type("{Up}{Enter}y{Enter}");                         // Exit
    run_torvedit(*s.t);
    EXPECT_TRUE(s.keys.done());
    testing::expect_row(s.shot(0), c.row, c.text, "still there after the bytes");
    testing::expect_row(s.shot(1), 5, std::string(22, ' ') + "║  ♦ TORVEDIT  -  MAIN MENU ♦  ║", "back in the main menu");
    EXPECT_EQ(s.t->EXITFLAG, 1);
    EXPECT_EQ(s.t->data->DSDEF(2), 1) << "data set 2 stays defined";
    EXPECT_EQ(s.t->data->slot(2).NUDLTAB(1), 1) << "NUDL stays";
    EXPECT_EQ(testing::read_whole_file("twoprob.dat"), original) << "Save writes the 30 lines loaded";
  }
}

}  // namespace
}  // namespace pave::slabedit
