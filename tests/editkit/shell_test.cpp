// The pieces of the editors' shell that the kit holds for both: the error
// box, which also clears what the screen left by the failure had set, and
// the file-name prompt of Save and Load with its reading of the answer. Rows worked out by hand from the box layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editkit/run_time_error.hpp"
#include "editkit/save_load.hpp"
#include "editkit/shell.hpp"
#include "platform/screen/clock.hpp"
#include "session.hpp"
#include "support/scratch_folder.hpp"

namespace pave::test {
namespace {

namespace fs = std::filesystem;
using test_support::folder_entries;
using test_support::InScratchFolder;

std::string times(int n, const char* ch) {
  std::string s;
  for (int i = 0; i < n; ++i) s += ch;
  return s;
}

// A failure inside a sub-table leaves its layout flags, the X of its master
// table and the insert limit set; the error box clears them, so that the
// next table neither opens on the master's old page nor loses its automatic X.
TEST(ErrorBox, ClearsWhatTheFailedScreenLeftAndWaitsForEnter) {
  Session s(kMelqeditSettings);
  s.kit.NLLSCR = 1;
  s.kit.MASTSCR = 1;
  s.kit.SELVLAY = 1;
  s.kit.XFLAG = 1;
  s.kit.SUBTAB = 1;
  s.kit.insert_limit = 19;
  s.kit.CURFILE = "road.dat";
  s.type("{Esc}x{Enter}");
  ERRTRAP(s.kit, 59);  // "Bad record lenght": 17 characters, the box from column 30 - 8.5, rounded down
  EXPECT_EQ(s.keys_read(), 3) << "only Enter leaves the box";
  EXPECT_FALSE(s.keys.reads.back().visible);
  EXPECT_EQ(s.row_at_key(1, 1), "File : < road.dat >");
  EXPECT_EQ(s.row_at_key(1, 10), cols({{21, "╔" + times(37, "═") + "╗"}}));
  EXPECT_EQ(s.row_at_key(1, 11), cols({{21, "║  Error   -  Bad record lenght       ║"}}));
  EXPECT_EQ(s.row_at_key(1, 12), cols({{21, "╚" + times(37, "═") + "╝"}}));
  EXPECT_EQ(s.row_at_key(1, 24), cols({{33, "press ENTER ◄─┘"}}));
  EXPECT_TRUE(s.screen.at(11, 22).blink);
  EXPECT_FALSE(s.screen.at(11, 31).blink);
  for (int flag : {s.kit.NLLSCR, s.kit.MASTSCR, s.kit.SELVLAY, s.kit.XFLAG, s.kit.SUBTAB, s.kit.insert_limit})
    EXPECT_EQ(flag, 0);
  EXPECT_TRUE(s.screen.cursor_visible()) << "visible again after Enter";
}

// Both editors drop the blanks around a typed file name: " * " cancels, a
// Save of " pad.dat " makes pad.dat, a Load of "pad.dat  " finds it, and a
// missing file is named without its blanks.
TEST_F(InScratchFolder, BothEditorsDropTheBlanksAroundATypedFileName) {
  for (const EditorSettings* settings : {&kTorveditSettings, &kMelqeditSettings}) {
    const std::string why = settings->program;
    for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
    TestClock clock;
    std::string loaded;
    const auto reader = [&](const std::string& text) { loaded = text; };
    Session s(*settings);
    Editor ed(*settings, s.screen, s.keys, clock);

    s.type(" * {Enter}");
    EXPECT_FALSE(load_data_file(ed, reader)) << why;
    EXPECT_EQ(ed.kit.CURFILE, "Untitled") << why;
    EXPECT_EQ(s.row(22), settings->load_prompt + std::string(" *")) << why;
    s.type(" * {Enter}");
    EXPECT_FALSE(save_data_file(ed, [] { return std::string("    0 (1)\r\n"); })) << why;

    s.type("  no such file.dat  {Enter}");
    try {
      load_data_file(ed, reader);
      ADD_FAILURE() << why << ": no such file";
    } catch (const editkit::RunTimeError& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, 17), "no such file.dat:") << why << ": the name without its blanks";
    }
    EXPECT_EQ(ed.kit.CURFILE, "Untitled") << why << ": a failed Load keeps the current name";

    s.type(" pad.dat {Enter}");
    EXPECT_TRUE(save_data_file(ed, [] { return std::string("    0 (1)\r\n"); })) << why;
    EXPECT_EQ(ed.kit.CURFILE, "pad.dat") << why;
    EXPECT_EQ(folder_entries("."), std::vector<std::string>{"pad.dat"}) << why;
    ed.kit.CURFILE = "Untitled";
    s.type("pad.dat  {Enter}");
    EXPECT_TRUE(load_data_file(ed, reader)) << why;
    EXPECT_EQ(loaded, "    0 (1)\r\n") << why;
    EXPECT_EQ(ed.kit.CURFILE, "pad.dat") << why;
  }
}

}  // namespace
}  // namespace pave::test
