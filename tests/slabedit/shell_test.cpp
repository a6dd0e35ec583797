// The editor's shell as a user meets it: the main menu after the credits,
// the exit question, the refusals of a second Load or Create and of an Edit
// with nothing to edit, Save and Load with their prompts and the one-second
// wait, and the error box with the text of the failure. Rows worked out by
// hand from the screen layouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/screen/cp437.hpp"
#include "session.hpp"
#include "slab/torvanix_run.hpp"
#include "slab_file_support.hpp"
#include "slabedit/slab_file.hpp"

namespace pave::slabedit {
namespace {

using slab::reading_test::ScratchDir;
using namespace testing;

// The header's name as long as no file has been loaded or saved under another name.
const std::string kUntitled = "File : < Untitled >";

// These are rows 2 to 18 of the screen: entry i stands on row 2 + i. The five items are therefore
// on rows 9 to 13, Load first and Exit last, and the cursor checks below use those numbers.
const std::vector<std::string> kMainMenu = {
    "",
    "",
    std::string(22, ' ') + "╔══════════════════════════════╗",
    std::string(22, ' ') + "║  ♦ TORVEDIT  -  MAIN MENU ♦  ║",
    std::string(22, ' ') + "╚══════════════════════════════╝",
    kRule,
    "",
    "  Load an Input Data File Previously Created",
    "  Edit the Current Data File ................. (Edit Mode )",
    "  Save the Current Data File",
    "  Create an Input Data File .................. (Input Mode)",
    "  Exit the Program",
    "",
    kRule,
    "",
    "",
    "Arrow keys (↓↑) move cursor, ENTER selects an item",
};

// Keys from the main menu's first row to an item and Enter on it.
const char* const kLoad = "{Enter}";
// Like the other key strings here, this one counts from Load, so it reaches the right item only
// where the menu has its cursor on the first row. After an exit question answered with no the
// cursor stays on Exit, and these strings would miss.
const char* const kEdit = "{Down}{Enter}";
const char* const kSave = "{Down}{Down}{Enter}";
const char* const kCreate = "{Down}{Down}{Down}{Enter}";
// Up on Load wraps to Exit, the first Enter brings the question, and y with the second Enter
// answers it.
const char* const kExitYes = "{Up}{Enter}y{Enter}";

// Plays the queued script through the whole editor. The script has to end with an exit answered by
// yes, and the check for leftover keys catches an editor that ended before the script did.
void run(Session& s) {
  run_torvedit(*s.t);
  EXPECT_EQ(s.t->EXITFLAG, 1);
  EXPECT_TRUE(s.keys.done()) << "keys left over";
}

TEST(Shell, CreditsThenTheMainMenuAndAnExitThatWantsY) {
  Session s;
  // Neither x nor Esc leaves the credits. If one of them did, the Enter after it would already
  // select Load, and shot 1 would not be the plain menu with its cursor on row 9.
  s.snap().type("x{Esc}{Enter}").snap().type("{Up}").snap().type("{Enter}").snap();
  // The long answer is turned down and Down wraps from Exit to Load, so Up is needed to reach Exit
  // again. The last answer is a capital Y, which is taken like the small one.
  s.type("yes{Enter}").snap().type("{Down}").snap().type("{Up}{Enter}Y{Enter}");
  run(s);
  const Screen& credits = s.shot(0);
  expect_row(credits, 5, std::string(30, ' ') + "║  ♦  TORVEDIT ♦  ║", "credits");
  expect_row(credits, 10, std::string(27, ' ') + "the TORVANIX computer program", "credits");
  expect_row(credits, 24, std::string(33, ' ') + "press ENTER ◄─┘", "credits");

  const Screen& menu = s.shot(1);
  expect_row(menu, 1, kUntitled, "main menu");
  expect_rows(menu, 2, kMainMenu, "main menu");
  expect_cursor(menu, 9, 1, "the cursor starts on Load");
  EXPECT_TRUE(menu.cursor_visible());
  expect_cursor(s.shot(2), 13, 1, "Up on Load goes to Exit");

  const Screen& question = s.shot(3);
  expect_row(question, 20, "", "nothing to save: no warning");
  expect_row(question, 22, "Do you wish to exit (Y/N) ?", "exit question");
  // The question is 27 characters long, so column 28 stays blank and the answer starts in column
  // 29.
  expect_cursor(question, 22, 29, "the answer is typed after the question");

  const Screen& after_yes = s.shot(4);
  expect_row(after_yes, 22, "", "yes is not y: the question is taken back");
  expect_row(after_yes, 13, "  Exit the Program", "no redraw");
  expect_cursor(after_yes, 13, 1, "the cursor where it was");
  expect_cursor(s.shot(5), 9, 1, "Down on Exit goes to Load");
  // The live screen is read here instead of a shot, because this is the state after run_torvedit
  // has returned.
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(s.screen.text(r), "") << "cleared at the end, row " << r;
}

TEST(Shell, UnsavedDataWarnsOnExitUntilSaved) {
  ScratchDir dir;
  Session s;
  // Create followed at once by Esc defines no data set, yet it is enough to make Exit warn about
  // unsaved data.
  s.type("{Enter}").type(kCreate).type("{Esc}").type("{Up}{Enter}").snap().type("n{Enter}");
  // The cursor stays on Exit: two rows down to Save.
  s.type("{Down}{Down}{Down}{Enter}{Enter}").type("{Up}{Enter}").snap().type("y{Enter}");
  run(s);
  const Screen& warned = s.shot(0);
  expect_row(warned, 20, "You have not saved your data file yet", "after Create");
  EXPECT_TRUE(warned.at(20, 1).blink);
  // 23 - 16 is 7: the cell holds the colour without the 16, and blinking is a flag of its own,
  // checked just above.
  EXPECT_EQ(warned.at(20, 1).colour, 23 - 16);
  EXPECT_FALSE(warned.at(22, 1).blink) << "the colour goes back to white";
  expect_row(s.shot(1), 20, "", "after Save");
  // No data set was defined, so the file is record (1) alone with a count of 0, written five
  // columns wide.
  EXPECT_EQ(testing::read_whole_file("Untitled"), "    0 (1)\r\n") << "an empty answer saves under Untitled";
}

TEST(Shell, RefusalsOfEditLoadAndCreate) {
  Session s;
  // The refusal of Edit ignores Esc and goes away on Enter. Were Esc taken, the Enter after it
  // would open the Load prompt and the rest of the script would be out of step.
  s.type("{Enter}").type(kEdit).snap().type("{Esc}{Enter}");                 // nothing to edit yet
  // An answer of * cancels the prompt. The Edit that follows must still be refused, which shows
  // that a cancelled Load does not count as a loaded file.
  s.type(kLoad).type("*").snap().type("{Enter}").type(kEdit).snap().type("{Enter}");  // Load cancelled: still nothing
  s.type(kCreate).type("{Esc}");
  // Create has been used by now, so Load is refused. Shot 3 is the refusal, shot 4 the same
  // refusal after an Esc, and Enter then leaves it.
  s.type(kLoad).snap().type("{Esc}").snap().type("{Enter}");                 // a second file
  // The keys are the other way round here: Enter does nothing (shot 6) and Esc leaves.
  s.type(kCreate).snap().type("{Enter}").snap().type("{Esc}");
  s.type(kExitYes);
  run(s);
  const Screen& edit = s.shot(0);
  expect_row(edit, 1, kUntitled, "edit refused");
  expect_row(edit, 10, std::string(19, ' ') + "No file has been loaded or created yet.", "edit refused");
  expect_row(edit, 24, std::string(32, ' ') + "press ENTER ◄─┘", "edit refused");
  EXPECT_FALSE(edit.cursor_visible());
  expect_row(s.shot(1), 22, "Load file: (Enter existing filename:)*", "the cancelled prompt");
  expect_row(s.shot(2), 10, std::string(19, ' ') + "No file has been loaded or created yet.", "after the cancel");
  const Screen& load = s.shot(3);
  expect_row(load, 10, std::string(9, ' ') + "You must quit the program before loading another data file.", "load");
  expect_row(s.shot(4), 10, std::string(9, ' ') + "You must quit the program before loading another data file.",
             "Esc does not leave it");
  const Screen& create = s.shot(5);
  expect_row(create, 10, std::string(9, ' ') + "You must quit the program before inputting another data file.",
             "create");
  expect_row(create, 24, std::string(32, ' ') + "press ESCAPE", "create");
  expect_row(s.shot(6), 10, std::string(9, ' ') + "You must quit the program before inputting another data file.",
             "Enter does not leave it");
}

TEST(Shell, LoadOfAMissingFileShowsTheErrorBoxThenAFreshMenu) {
  ScratchDir dir;
  Session s;
  // Esc does not close the error box. Only the Enter after it does, and the menu then starts again
  // with its cursor on Load, as the next key string needs.
  s.type("{Enter}").type(kLoad).type("nofile.dat{Enter}").snap().type("{Esc}{Enter}").snap();
  s.type(kLoad).type("{Enter}").snap().type("{Enter}").type(kExitYes);
  run(s);
  const Screen& box = s.shot(0);
  expect_row(box, 1, kUntitled, "error box: the current name is kept");
  expect_rows(box, 10,
              {std::string(22, ' ') + "╔══════════════════════════════════╗",
               std::string(22, ' ') + "║   Error  -  File not found       ║",
               std::string(22, ' ') + "╚══════════════════════════════════╝"},
              "error box");
  expect_row(box, 24, std::string(32, ' ') + "press ENTER ◄─┘", "error box");
  // The left edge of the frame is in column 23, the word Error in columns 27 to 31 and the dash in
  // column 34. Blinking covers columns 24 to 32, blanks included, and stops before column 33.
  EXPECT_TRUE(box.at(11, 24).blink);
  EXPECT_TRUE(box.at(11, 32).blink);
  EXPECT_FALSE(box.at(11, 33).blink);
  expect_row(s.shot(1), 1, kUntitled, "a fresh main menu");
  expect_rows(s.shot(1), 2, kMainMenu, "a fresh main menu");
  // Load is still allowed: an empty answer loads the current name, Untitled.
  expect_row(s.shot(2), 11, std::string(22, ' ') + "║   Error  -  File not found       ║", "Load again");
  EXPECT_EQ(s.t->LOADED, 0);
}

// After the error box the header still names the file that Save was given
// and Exit still warns: the data were not saved.
TEST(Shell, FailuresOfSaveEndInTheErrorBoxAndKeepTheNameAndTheUnsavedMark) {
  struct Case {
    const char* name;
    const char* text;
  };
  // On Linux each write to /dev/full fails for lack of space, which gives a full disk without
  // filling one. The other name needs a directory /nodir that does not exist.
  for (const Case& c : {Case{"/nodir/a.dat", "║   Error  -  Path not found       ║"},
                        Case{"/dev/full", "║   Error  -  Disk full       ║"}}) {
    Session s;
    s.type("{Enter}").type(kCreate).type("{Esc}").type(kSave).type(std::string(c.name) + "{Enter}").snap();
    s.type("{Enter}").type("{Up}{Enter}").snap().type("y{Enter}");
    run(s);
    const Screen& box = s.shot(0);
    std::string row11 = box.text(11);
    // The frame is fitted to its message, so its left edge is not in a fixed column. The row is
    // therefore compared from its first character that is not blank.
    EXPECT_EQ(row11.substr(row11.find_first_not_of(' ')), c.text) << c.name;
    expect_row(s.shot(1), 1, std::string("File : < ") + c.name + " >", "the name is kept");
    expect_row(s.shot(1), 20, "You have not saved your data file yet", "the unsaved warning after the error box");
    // LOADED stays 1 because the data sets from Create are still in memory; only writing them
    // failed.
    EXPECT_EQ(s.t->LOADED, 1);
  }
}

// A Load that fails part-way (the file ends early, a count beyond its table,
// a letter in a number field) leaves the data sets, the file name and the
// unsaved mark as they were, and Load may be tried again.
TEST(Shell, AFailedLoadLeavesTheDataSetsAsTheyWere) {
  const std::string example = testing::read_whole_file(std::string(PAVE_SOURCE_DIR) + "/examples/liquid1.dat");
  // Works on a copy and changes the first match only. If the example no longer holds the text,
  // find gives npos and replace throws, so a case cannot run on an unchanged file unnoticed.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = example;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  std::string ten_slabs = "   10    0 (4)\r\n";
  // Ten slab lines go with the count of 10, so the file agrees with itself and the size of the
  // table is the one thing exceeded.
  for (int i = 0; i < 10; ++i) ten_slabs += "    5    5    0    0    0    0 (5)\r\n";
  struct Case {
    const char* why;
    std::string file;
    const char* text;
  };
  const Case cases[] = {
      {"a file that ends early", example.substr(0, 329), "║   Error  -  Input past end of file       ║"},
      {"NSLAB 10", replaced("    1    0 (4)\r\n    5    5    0    0    0    0 (5)\r\n", ten_slabs),
       "║   Error  -  Subscript out of range       ║"},
      {"a letter in a number", replaced("    0    0    1    1 (3)", "    0    X    1    1 (3)"),
       "║   Error  -  Type mismatch       ║"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    slab::reading_test::write_file("bad.dat", c.file);
    Session s;
    // Slot 1 is given values before the Load, so that a partly read file would show by overwriting
    // them. A direct call of read_slab_file does leave such partial values behind; a Load from the
    // menu must not.
    s.t->data->DSDEF(1) = 1;
    s.t->data->DSTITLE(1) = "KEPT";
    s.t->data->slot(1).NFOUND() = 2;
    s.t->data->slot(1).NLG() = 3;
    s.type("{Enter}").type(kLoad).type("bad.dat{Enter}").snap().type("{Enter}").type("{Up}{Enter}").snap();
    s.type("y{Enter}");
    run(s);
    std::string row11 = s.shot(0).text(11);
    EXPECT_EQ(row11.substr(row11.find_first_not_of(' ')), c.text) << c.why;
    expect_row(s.shot(1), 1, kUntitled, c.why);
    // The data sets were put in place by the test and not by Create, so nothing is marked unsaved,
    // and the failed Load must not set that mark either.
    expect_row(s.shot(1), 20, "", c.why);
    SlabDataSets& d = *s.t->data;
    EXPECT_EQ(d.DSDEF(1), 1) << c.why;
    EXPECT_EQ(d.DSTITLE(1), "KEPT") << c.why;
    EXPECT_EQ(d.slot(1).NFOUND(), 2) << c.why;
    EXPECT_EQ(d.slot(1).NLG(), 3) << c.why;
    // NSLAB was not set above: 1 is its start-up value, which the case with NSLAB 10 would have
    // changed first.
    EXPECT_EQ(d.slot(1).NSLAB(), 1) << c.why;
    EXPECT_EQ(d.DSDEF(2), 0) << c.why;
    EXPECT_EQ(s.t->LOADED, 0) << c.why << ": Load may be tried again";
  }
}

TEST(Shell, AFailureInsideAScreenLeavesNoLayoutFlagBehind) {
  Session s;
  // The scripted failure is raised inside the general information, just after a 1 was typed in a
  // field, so that screen never gets to its normal end.
  s.type("{Enter}").type(kCreate).type("{Enter}{Down}{Enter}1").fail(editkit::kOutOfMemory).snap().type("{Enter}").snap();
  // Edit opens the list and Enter opens slot 1. Three Downs from TITLE then reach CURLING AND
  // CONTACT CONDITIONS, and the three Esc leave that screen, the menu and the list.
  s.type(kEdit).type("{Enter}{Down}{Down}{Down}{Enter}").snap().type("{Esc}{Esc}{Esc}").type(kExitYes);
  run(s);
  const Screen& box = s.shot(0);
  std::string row11 = box.text(11);
  EXPECT_EQ(row11.substr(row11.find_first_not_of(' ')), "║   Error  -  Out of memory       ║")
      << "a failure in the general information";
  expect_rows(s.shot(1), 2, kMainMenu, "a fresh main menu");
  EXPECT_EQ(s.t->LOADED, 1) << "the data sets are kept";
  // The curling screen after the failed general information: its table on
  // rows 7 to 16, not on the general information's rows 5 to 17.
  expect_row(s.shot(2), 5, kRule, "curling and contact conditions");
  expect_row(s.shot(2), 7, testing::row_of({{1, "Number of nodes not in contact (NOTCON)"}, {60, " 0"}}),
             "curling and contact conditions");
  expect_cursor(s.shot(2), 7, 61, "on NOTCON");
}

// A number beyond the range of a real typed on a screen: the bell, the old
// value kept, the cursor in the field, and the screen goes on with what was
// typed on it before.
TEST(Shell, ANumberBeyondTheRangeOfARealIsRefusedAndTheScreenGoesOn) {
  Session s;
  s.type("{Enter}").type(kCreate).type("{Enter}{Down}{Enter}");  // slot 1: general information
  // Two Downs reach NPY, which takes the 3, and Enter moves on to NLG. 1E39 is above the largest
  // single-precision number, about 3.4E38, and is refused with either sign. The first Esc after
  // the 2 leaves the screen, the next two the menu and the list.
  s.type("{Down}{Down}3{Enter}1E39{Enter}").snap().type("-1E39{Esc}").snap().type("2{Esc}{Esc}{Esc}").type(kExitYes);
  run(s);
  const Screen& refused = s.shot(0);
  EXPECT_EQ(refused.bells(), 1);
  expect_cursor(refused, 8, 55, "still in the field of NLG");
  // substr counts from 0, so this is the text from column 54 on: a blank and then the digit in
  // column 55, where the cursor stands.
  EXPECT_EQ(refused.text(8).substr(53), " 1") << "its old value";
  EXPECT_EQ(s.shot(1).bells(), 2);
  expect_cursor(s.shot(1), 8, 55, "Esc is dropped with the value");
  SlabDataSet& d = s.t->data->slot(1);
  EXPECT_EQ(d.NPY(), 3) << "typed before the refusals";
  EXPECT_EQ(d.NLG(), 2) << "typed after them";
}

TEST(Shell, SaveAndLoadWithTheirPromptsAndTheOneSecondWait) {
  ScratchDir dir;
  // A file of this name exists beforehand, to show that Save replaces its contents without a
  // further question.
  slab::reading_test::write_file("old.dat", "kept\r\n");
  Session s;
  s.type("{Enter}").type(kCreate).type("{Enter}{Down}{Enter}{Esc}{Esc}{Esc}");  // slot 1 defined
  s.type(kSave).snap().type("*{Enter}").snap();
  // The second Save answers with Enter alone and so writes to old.dat again, the name the first
  // one set.
  s.type(kSave).type("old.dat{Enter}").snap().type(kSave).snap().type("{Enter}");
  s.type(kExitYes);
  run(s);
  expect_row(s.shot(0), 22, "Save file: (Enter new filename or use [ Untitled ] by press ENTER):", "prompt");
  // The prompt with Untitled in it is 67 characters long, and the answer follows it directly. A
  // shorter file name moves the column to the left.
  expect_cursor(s.shot(0), 22, 68, "the answer starts in column 68");
  expect_row(s.shot(1), 1, kUntitled, "cancelled: the menu again");
  EXPECT_EQ(slab::reading_test::read_file("old.dat").substr(0, 9), "    1 (1)") << "replaced by the Save";
  expect_row(s.shot(2), 1, "File : < old.dat >", "saved under its name");
  expect_row(s.shot(3), 22, "Save file: (Enter new filename or use [ old.dat ] by press ENTER):", "prompt");
  // The Save answered with * wrote nothing, and both others went to old.dat.
  EXPECT_FALSE(std::filesystem::exists("Untitled"));
  EXPECT_GE(s.clock.seconds(), 2.0) << "two Saves, a second each";

  // The saved file loaded in a fresh run.
  Session l;
  l.type("{Enter}").type(kLoad).snap().type("old.dat{Enter}").snap().type(kEdit).snap().type("{Esc}");
  l.type(kExitYes);
  run(l);
  expect_row(l.shot(0), 22, "Load file: (Enter existing filename:)", "prompt");
  expect_cursor(l.shot(0), 22, 38, "the answer starts in column 38");
  expect_row(l.shot(1), 1, "File : < old.dat >", "loaded");
  expect_row(l.shot(2), 7, testing::row_of({{23, " 1"}, {29, "═══►"}, {36, "defined"}}), "slot 1 loaded");
  expect_row(l.shot(2), 8, testing::row_of({{23, " 2"}, {29, "═══►"}, {36, "not defined"}}), "slot 2 not");
  // TITLE was never opened, but the title's record is 80 columns wide, so blanks are what comes
  // back.
  EXPECT_EQ(l.t->data->DSTITLE(1), std::string(80, ' '));
}

// The input goes away (the end of input, a hangup) with a data set defined
// and unsaved: the editor ends with status 3, and Untitled.save holds the
// data sets as Save lays them out, so a fresh run loads them. After a Save
// nothing more is written.
TEST(Shell, WhenTheInputGoesAwayTheUnsavedDataSetsAreKept) {
  ScratchDir dir;
  Session s;
  s.type("{Enter}").type(kCreate).type("{Enter}{Down}{Enter}{Esc}{Esc}{Gone}");  // slot 1 defined
  const EditorEnd end = run_torvedit(*s.t);
  EXPECT_EQ(end.status, 3);
  EXPECT_EQ(end.message, "the input has gone (end of input); the unsaved data sets are in Untitled.save");
  EXPECT_TRUE(s.keys.done());
  const std::string kept = slab::reading_test::read_file("Untitled.save");
  EXPECT_EQ(kept.substr(0, 9), "    1 (1)");
  EXPECT_EQ(kept, write_slab_file(*s.t->data));

  Session l;
  l.type("{Enter}").type(kLoad).type("Untitled.save{Enter}").type(kEdit).snap().type("{Esc}");
  l.type(kExitYes);
  run(l);
  expect_row(l.shot(0), 7, testing::row_of({{23, " 1"}, {29, "═══►"}, {36, "defined"}}), "slot 1 kept");

  Session saved;
  saved.type("{Enter}").type(kCreate).type("{Esc}").type(kSave).type("a.dat{Enter}{Gone}");
  EXPECT_EQ(run_torvedit(*saved.t).status, 3);
  EXPECT_EQ(std::filesystem::exists("a.dat.save"), false) << "all was saved";

  // Create, and no data set defined: nothing to keep, no file written.
  Session none;
  none.type("{Enter}").type(kCreate).type("{Esc}{Gone}");
  const EditorEnd nothing = run_torvedit(*none.t);
  EXPECT_EQ(nothing.status, 3);
  EXPECT_EQ(nothing.message, "the input has gone (end of input); no data set was defined, so none was kept");
  EXPECT_EQ(std::filesystem::exists("Untitled.save.1"), false);
}

// The input goes away while a data screen is open: what was typed there,
// the value of the field being typed included, is kept as Esc keeps it, so
// the .save file holds it; leaving the general information defines the data
// set as on Esc.
TEST(Shell, WhenTheInputGoesAwayOnADataScreenItsValuesAreKept) {
  struct Case {
    const char* why;
    std::string keys;  // in the CONTROL MENU of slot 1 of a new file
    std::function<Real(SlabDataSet&)> value;
    Real typed;
  };
  const std::string geninfo = "{Down}{Enter}";
  const Case cases[] = {
      {"the general information, NLG being typed", geninfo + "{Down}{Down}{Down}7{Gone}",
       [](SlabDataSet& d) { return d.NLG(); }, 7},
      {"the general information, NSLAB typed and left", geninfo + "{Down}{Down}{Down}{Down}{Down}{Down}3{Down}{Gone}",
       [](SlabDataSet& d) { return d.NSLAB(); }, 3},
      {"a loaded area of load group 1, XL1 being typed",
       geninfo + "{Esc}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}1{Enter}2{Right}45{Gone}",
       [](SlabDataSet& d) { return d.AREATAB(1, 1, 2); }, 45},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    Session s;
    s.type("{Enter}").type(kCreate).type("{Enter}").type(c.keys);
    const EditorEnd end = run_torvedit(*s.t);
    EXPECT_EQ(end.status, 3) << c.why;
    EXPECT_EQ(end.message, "the input has gone (end of input); the unsaved data sets are in Untitled.save") << c.why;

    Session l;
    l.type("{Enter}").type(kLoad).type("Untitled.save{Enter}").type(kExitYes);
    run(l);
    EXPECT_EQ(l.t->data->DSDEF(1), 1) << c.why;
    EXPECT_EQ(c.value(l.t->data->slot(1)), c.typed) << c.why;
  }
}

TEST(Shell, PleaseWaitLastsOneSecondOnTheClock) {
  Session s;
  s.t->kit.CURFILE = "a.dat";
  PLSWAIT(*s.t);
  expect_row(s.screen, 1, "File : < a.dat >", "wait");
  expect_row(s.screen, 12, std::string(34, ' ') + "Please Wait", "wait");
  EXPECT_GE(s.clock.seconds(), 1.0);
  // The wait may run over by up to a quarter of a second; the 1e-9 only takes up rounding in the
  // sum of the clock's steps.
  EXPECT_LT(s.clock.seconds(), 1.0 + 0.25 + 1e-9);
  EXPECT_TRUE(s.screen.cursor_visible());
}

}  // namespace
}  // namespace pave::slabedit
