// The shell of MELQEDIT as a user meets it: the main menu after the
// credits, the exit question, the refusals, Save and Load prompts and the
// error box. Rows worked out by hand from the screen layouts.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "layer/layer_run.hpp"
#include "layer_file_fixture.hpp"
#include "layeredit/layer_file.hpp"
#include "melqedit_session.hpp"

namespace layeredit_test {
namespace {

using pave::layeredit::NTYME;


std::vector<std::string> main_menu(const std::string& file) {
  return {"File : < " + file + " >",
          "",
          "",
          cols({{23, "╔" + times(30, "═") + "╗"}}),
          cols({{23, "║  ♦ MELQEDIT  -  MAIN MENU ♦  ║"}}),
          cols({{23, "╚" + times(30, "═") + "╝"}}),
          rule80(),
          "",
          "  Load an Input Data File Previously Created",
          "  Edit the Current Data File ................. (Edit Mode )",
          "  Save the Current Data File",
          "  Create an Input Data File .................. (Input Mode)",
          "  Exit the Program",
          "",
          rule80(),
          "",
          "",
          "Arrow keys (↓↑) move cursor, ENTER selects an item",
          "",
          "",
          "",
          "",
          "",
          "",
          ""};
}

TEST(Shell, TheMainMenuFollowsTheCredits) {
  MelqSession s;
  s.type("|{Esc}{Enter}|").type(kExit).run();
  EXPECT_EQ(s.row(0, 10), cols({{28, "the MELQUATH computer program"}}));
  EXPECT_EQ(s.row(0, 5), cols({{31, "║  ♦  MELQEDIT ♦  ║"}}));
  EXPECT_EQ(s.rows(1, 1, 25), main_menu("Untitled"));
  EXPECT_EQ(s.shot(1).cursor_row(), 9);
  EXPECT_EQ(s.shot(1).cursor_col(), 1);
  EXPECT_TRUE(s.shot(1).cursor_visible());
  EXPECT_EQ(s.ed.EXITFLAG, 1);
  EXPECT_EQ(s.screen.dump(), std::string(25, '\n'));  // cleared at the end
}

TEST(Shell, StartUpValuesOfEverySlot) {
  MelqSession s;
  for (int slot = 1; slot <= 10; ++slot) {
    EXPECT_EQ(s.ed.sets->DSDEF(slot), 0);
    EXPECT_EQ(s.ed.sets->GENTAB(slot, pave::layeredit::ICL), 80);
    EXPECT_EQ(s.ed.sets->VISGENTAB(slot, NTYME), 11);
    EXPECT_EQ(s.ed.sets->TYMETAB(slot, 11), 100);
    EXPECT_EQ(s.ed.sets->TEMPTAB(slot, 24, 19), 70);
    EXPECT_EQ(s.ed.sets->TOPTAB(slot, 19, 2), 1.365E-9f);
    EXPECT_EQ(s.ed.sets->GENTAB(slot, pave::layeredit::NL), 0);
  }
}

// Up on Load goes to Exit; "yes" is not yes: rows 20 and 22 are blanked and
// the menu goes on where it was; "y" ends the program.
TEST(Shell, OnlyYExits) {
  MelqSession s;
  s.type("{Enter}{Up}{Enter}|yes{Enter}|{Down}{Up}{Enter}y{Enter}").run();
  EXPECT_EQ(s.row(0, 20), "");
  EXPECT_EQ(s.row(0, 22), "Do you wish to exit (Y/N) ?");
  EXPECT_EQ(s.shot(0).cursor_col(), 29);
  EXPECT_EQ(s.row(1, 22), "");
  EXPECT_EQ(s.row(1, 13), "  Exit the Program");
  EXPECT_EQ(s.shot(1).cursor_row(), 13);
  EXPECT_EQ(s.ed.EXITFLAG, 1);
}

TEST(Shell, AfterCreateExitWarnsInBlinkingWhite) {
  MelqSession s;
  s.type("{Enter}{Up}{Up}{Enter}{Esc}{Up}{Enter}|n{Enter}{Enter}y{Enter}").run();
  EXPECT_EQ(s.row(0, 20), "You have not saved your data file yet");
  EXPECT_TRUE(s.shot(0).at(20, 1).blink);
  EXPECT_EQ(s.shot(0).at(20, 1).colour, 7);
  EXPECT_FALSE(s.shot(0).at(22, 1).blink);
  EXPECT_EQ(s.ed.SAVED, 0);
}

struct RefusalCase {
  const char* why;
  const char* before;     // keys after the credits up to the refusal
  int row, col;
  const char* message;
  const char* prompt;     // at (24, 33)
  const char* wrong_key;  // a key that does not leave it
  const char* right_key;
};

TEST(Shell, RefusalsWaitForTheirOwnKey) {
  const RefusalCase cases[] = {
      {"Edit before Load or Create", "{Down}{Enter}", 10, 20, "No file has been loaded or created yet.",
       "press ENTER ◄─┘", "{Esc}", "{Enter}"},
      {"Create after Create", "{Up}{Up}{Enter}{Esc}{Up}{Up}{Enter}", 10, 10,
       "You must quit the program before inputting another data file.", "press ESCAPE", "{Enter}", "{Esc}"},
      {"Load after Create", "{Up}{Up}{Enter}{Esc}{Enter}", 10, 10,
       "You must quit the program before loading another data file.", "press ENTER ◄─┘", "{Esc}", "{Enter}"},
  };
  for (const RefusalCase& c : cases) {
    MelqSession s;
    s.type("{Enter}").type(c.before).type("|").type(c.wrong_key).type("|").type(c.right_key).type("|").type(kExit);
    s.run();
    EXPECT_EQ(s.row(0, 10), cols({{c.col, c.message}})) << c.why;
    EXPECT_EQ(s.row(0, 24), cols({{33, c.prompt}})) << c.why;
    EXPECT_FALSE(s.shot(0).cursor_visible()) << c.why;
    EXPECT_EQ(s.row(1, 10), s.row(0, 10)) << c.why;  // still there
    EXPECT_EQ(s.rows(2, 1, 25), main_menu("Untitled")) << c.why;
  }
}

class ShellFiles : public layer_test::InTempDir {};

// The error box of a Load of a file that does not exist, under the current
// name; then a fresh main menu with Untitled, where Load is still allowed.
TEST_F(ShellFiles, LoadOfAMissingFileShowsFileNotFound) {
  MelqSession s;
  s.type("{Enter}{Enter}|nofile.dat{Enter}|{Enter}|{Enter}*{Enter}").type(kExit).run();
  EXPECT_EQ(s.row(0, 22), "Load file: (Enter existing filename):");
  EXPECT_EQ(s.shot(0).cursor_col(), 38);
  EXPECT_EQ(s.row(1, 1), "File : < Untitled >");
  EXPECT_EQ(s.rows(1, 10, 12),
            (std::vector<std::string>{cols({{23, "╔" + times(34, "═") + "╗"}}),
                                      cols({{23, "║  Error   -  File not found       ║"}}),
                                      cols({{23, "╚" + times(34, "═") + "╝"}})}));
  EXPECT_TRUE(s.shot(1).at(11, 24).blink);
  EXPECT_TRUE(s.shot(1).at(11, 32).blink);
  EXPECT_FALSE(s.shot(1).at(11, 33).blink);
  EXPECT_EQ(s.row(1, 24), cols({{33, "press ENTER ◄─┘"}}));
  EXPECT_EQ(s.rows(2, 1, 25), main_menu("Untitled"));
  EXPECT_EQ(s.ed.LOADED, 0);
}

// A failure of code 13 (an item that is not a number) shows "Type mismatch",
// as in the slab editor.
TEST_F(ShellFiles, Code13ShowsTypeMismatch) {
  write_file("bad.dat", "    1 (1)\r\n" + title_line("BAD") + "\r\n    1    0    X    1 (3)\r\n");
  MelqSession s;
  s.type("{Enter}{Enter}bad.dat{Enter}|{Enter}").type(kExit).run();
  EXPECT_EQ(s.rows(0, 10, 12), (std::vector<std::string>{cols({{23, "╔" + times(33, "═") + "╗"}}),
                                                         cols({{23, "║  Error   -  Type mismatch       ║"}}),
                                                         cols({{23, "╚" + times(33, "═") + "╝"}})}));
}

// A Load that fails part-way (the file ends early, more data sets than
// slots, a letter in a number field) leaves the data sets, the file name and
// the unsaved mark as they were, and Load may be tried again.
TEST_F(ShellFiles, AFailedLoadLeavesTheDataSetsAsTheyWere) {
  const std::string good = example("dual3.dat");
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  std::string eleven = "   11 (1)\r\n";
  for (int i = 0; i < 11; ++i) eleven += good.substr(good.find('\n') + 1);
  struct Case {
    const char* why;
    std::string file;
    const char* text;
  };
  const Case cases[] = {
      {"a file that ends early", good.substr(0, 250), "Input past end of file"},
      {"11 data sets", eleven, "Subscript out of range"},
      {"a letter in a number", replaced("    1    0    1    1 (3)", "    1    0    X    1 (3)"), "Type mismatch"},
  };
  for (const Case& c : cases) {
    write_file("bad.dat", c.file);
    MelqSession s;
    s.ed.sets->DSDEF(1) = 1;
    s.ed.sets->DSTITLE(1) = "KEPT";
    s.ed.sets->GENTAB(1, pave::layeredit::MATL) = 2;
    s.ed.sets->GENTAB(1, pave::layeredit::NL) = 5;
    s.type("{Enter}{Enter}bad.dat{Enter}|{Enter}{Up}{Enter}|y{Enter}").run();
    EXPECT_NE(s.row(0, 11).find(std::string(" -  ") + c.text + "       ║"), std::string::npos) << c.why;
    EXPECT_EQ(s.row(1, 1), "File : < Untitled >") << c.why;
    EXPECT_EQ(s.row(1, 20), "") << c.why;
    auto& d = *s.ed.sets;
    EXPECT_EQ(d.DSDEF(1), 1) << c.why;
    EXPECT_EQ(d.DSTITLE(1), "KEPT") << c.why;
    EXPECT_EQ(d.GENTAB(1, pave::layeredit::MATL), 2) << c.why;
    EXPECT_EQ(d.GENTAB(1, pave::layeredit::NL), 5) << c.why;
    EXPECT_EQ(d.DSDEF(2), 0) << c.why;
    EXPECT_EQ(s.ed.LOADED, 0) << c.why << ": Load may be tried again";
  }
}

// Enter alone saves under the current name, "Untitled" in a fresh run; "*"
// leaves the disk and the name as they were; a Save ends with one second of
// "Please Wait".
TEST_F(ShellFiles, SavePromptAndItsAnswers) {
  MelqSession s;
  s.type("{Enter}{Down}{Down}{Enter}|{Enter}|{Down}{Down}{Enter}*{Enter}|").type(kExit).run();
  EXPECT_EQ(s.row(0, 22), "Save file: (Enter new filename or use [ Untitled ] by press ENTER):");
  EXPECT_EQ(s.shot(0).cursor_col(), 68);
  EXPECT_EQ(s.rows(1, 1, 25), main_menu("Untitled"));
  std::ifstream saved("Untitled", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "    0 (1)\r\n");
  EXPECT_GE(s.clock.seconds(), 1.0);
  EXPECT_EQ(s.ed.SAVED, 1);
  EXPECT_FALSE(file_exists("*"));
}

// A data set that cannot be written (a MATL of 300) leaves the old file as it
// was and shows "Ilegal function call"; afterwards Exit still warns.
TEST_F(ShellFiles, ASaveThatFailsLeavesTheOldFile) {
  write_file("old.dat", "OLD");
  MelqSession s;
  s.ed.sets->DSDEF(1) = 1;
  s.ed.sets->GENTAB(1, pave::layeredit::MATL) = 300;
  s.type("{Enter}{Up}{Up}{Enter}{Esc}{Down}{Down}{Enter}old.dat{Enter}|{Enter}{Up}{Enter}|y{Enter}").run();
  EXPECT_EQ(s.row(0, 11), cols({{20, "║  Error   -  Ilegal function call       ║"}}));
  std::ifstream old("old.dat");
  std::string text;
  std::getline(old, text);
  EXPECT_EQ(text, "OLD");
  EXPECT_EQ(s.row(1, 20), "You have not saved your data file yet");
}

// The input goes away (the end of input, a hangup) with a data set defined
// and unsaved: the editor ends with status 3, and Untitled.save holds the
// data sets as Save lays them out, so a fresh run loads them. After a Save
// nothing more is written.
TEST_F(ShellFiles, WhenTheInputGoesAwayTheUnsavedDataSetsAreKept) {
  MelqSession s;
  s.ed.sets->DSDEF(1) = 1;
  s.ed.sets->GENTAB(1, pave::layeredit::NL) = 2;
  s.ed.sets->DSTITLE(1) = "KEPT";
  s.type("{Enter}{Up}{Up}{Enter}{Esc}{Gone}");  // credits, Create, back to the main menu
  const pave::EditorEnd end = s.ed.run();
  EXPECT_EQ(end.status, 3);
  EXPECT_EQ(end.message, "the input has gone (end of input); the unsaved data sets are in Untitled.save");
  std::ifstream f("Untitled.save", std::ios::binary);
  const std::string kept((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept.substr(0, 11), "    1 (1)\r\n");
  EXPECT_EQ(kept, pave::layeredit::layer_file_text(*s.ed.sets));

  MelqSession l;
  l.type("{Enter}{Enter}Untitled.save{Enter}").type(kExit).run();
  EXPECT_EQ(l.ed.sets->DSDEF(1), 1);
  EXPECT_EQ(l.ed.sets->GENTAB(1, pave::layeredit::NL), 2);
  EXPECT_EQ(l.ed.sets->DSTITLE(1), "KEPT" + std::string(76, ' '));

  MelqSession saved;
  saved.type("{Enter}{Up}{Up}{Enter}{Esc}{Down}{Down}{Enter}a.dat{Enter}{Gone}");
  EXPECT_EQ(saved.ed.run().status, 3);
  EXPECT_FALSE(file_exists("a.dat.save")) << "all was saved";
  EXPECT_TRUE(file_exists("a.dat"));

  // Create, and no data set defined: nothing to keep, no file written.
  MelqSession none;
  none.type("{Enter}{Up}{Up}{Enter}{Esc}{Gone}");
  const pave::EditorEnd nothing = none.ed.run();
  EXPECT_EQ(nothing.status, 3);
  EXPECT_EQ(nothing.message, "the input has gone (end of input); no data set was defined, so none was kept");
  EXPECT_FALSE(file_exists("Untitled.save.1"));
}

// The input goes away while a data screen is open: what was typed there,
// the value of the field being typed included, is kept as Esc keeps it, so
// the .save file holds it; leaving the general information with NL above 0
// defines the data set as on Esc.
TEST_F(ShellFiles, WhenTheInputGoesAwayOnADataScreenItsValuesAreKept) {
  struct Case {
    const char* why;
    std::string keys;  // in the CONTROL MENU of slot 1 of a new file
    std::function<pave::Real(pave::layeredit::LayerDataSets&)> value;
    pave::Real typed;
  };
  using pave::layeredit::LayerDataSets;
  const std::string to_nl = item(2) + "{Down}{Down}{Down}{Down}{Down}";
  const Case cases[] = {
      {"the general information, NL being typed", to_nl + "3{Gone}",
       [](LayerDataSets& d) { return d.GENTAB(1, pave::layeredit::NL); }, 3},
      {"the general information, NL typed and left", to_nl + "4{Down}{Gone}",
       [](LayerDataSets& d) { return d.GENTAB(1, pave::layeredit::NL); }, 4},
      {"a response point of load group 1, RC being typed",
       to_nl + "2{Esc}" + item(5) + "{Right}{Right}{Right}{Right}{Right}1{Enter}12{Gone}",
       [](LayerDataSets& d) { return d.RCTAB(1, 1, 1); }, 12},
  };
  for (const Case& c : cases) {
    MelqSession s;
    s.type(create_and_open(1) + c.keys);
    const pave::EditorEnd end = s.ed.run();
    EXPECT_EQ(end.status, 3) << c.why;
    EXPECT_EQ(end.message, "the input has gone (end of input); the unsaved data sets are in Untitled.save") << c.why;

    MelqSession l;
    l.type("{Enter}{Enter}Untitled.save{Enter}").type(kExit).run();
    EXPECT_EQ(l.ed.sets->DSDEF(1), 1) << c.why;
    EXPECT_EQ(c.value(*l.ed.sets), c.typed) << c.why;
    std::remove("Untitled.save");
  }
}

}  // namespace
}  // namespace layeredit_test
