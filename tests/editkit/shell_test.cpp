// The pieces of the editors' shell that the kit holds for both: the error
// box, which also clears what the screen left by the failure had set, and
// the file-name prompt of Save and Load with each editor's reading of the
// answer. Rows worked out by hand from the box layout.
#include <gtest/gtest.h>

#include <string>

#include "editkit/run_time_error.hpp"
#include "editkit/save_load.hpp"
#include "editkit/shell.hpp"
#include "platform/screen/clock.hpp"
#include "session.hpp"

namespace pave::test {
namespace {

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

// MELQEDIT drops the blanks around a typed file name, so " * " cancels
// there; TORVEDIT takes the answer as it stands.
TEST(FileNamePrompt, EachEditorReadsTheAnswerItsWay) {
  TestClock clock;
  bool read = false;
  const auto reader = [&](const std::string&) { read = true; };

  Session s, t;
  Editor layer(kMelqeditSettings, s.screen, s.keys, clock);
  s.type(" * {Enter}");
  EXPECT_FALSE(load_data_file(layer, reader));
  EXPECT_EQ(layer.kit.CURFILE, "Untitled");
  EXPECT_EQ(s.row(22), "Load file: (Enter existing filename): *");
  s.type("  no such file.dat  {Enter}");
  try {
    load_data_file(layer, reader);
    ADD_FAILURE() << "no such file";
  } catch (const editkit::RunTimeError& e) {
    EXPECT_EQ(std::string(e.what()).substr(0, 17), "no such file.dat:") << "the name without its blanks";
  }
  EXPECT_EQ(layer.kit.CURFILE, "Untitled") << "a failed Load keeps the current name";

  Editor slab(kTorveditSettings, t.screen, t.keys, clock);
  t.type(" * {Enter}");
  try {
    load_data_file(slab, reader);
    ADD_FAILURE() << "no file named \" * \"";
  } catch (const editkit::RunTimeError& e) {
    EXPECT_EQ(std::string(e.what()).substr(0, 4), " * :") << "the name as it stands";
  }
  EXPECT_EQ(slab.kit.CURFILE, "Untitled");
  EXPECT_EQ(t.row(22), "Load file: (Enter existing filename:) *");
  EXPECT_FALSE(read);
}

}  // namespace
}  // namespace pave::test
