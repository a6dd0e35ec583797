// Save and Load as both editors run them from the main menu, with a file on
// disk: a Save that fails part-way leaves the old file byte for byte and no
// new file behind; the error box keeps the current file name and the unsaved
// mark, so Exit still warns.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "editkit/run_time_error.hpp"
#include "editkit/save_load.hpp"
#include "editkit/shell.hpp"
#include "platform/screen/clock.hpp"
#include "session.hpp"
#include "support/failing_sink.hpp"
#include "support/scratch_folder.hpp"

namespace pave::test {
namespace {

namespace fs = std::filesystem;
using test_support::FailingSink;
using test_support::InScratchFolder;
using test_support::folder_entries;

// A file of 658 bytes, as a user's old data file might be, and the 5000
// bytes that a Save writes in its place.
const std::string kOld = std::string(600, 'o') + std::string(56, '.') + "\r\n";
const std::string kNew = std::string(4998, 'n') + "\r\n";

// The main menu of an editor whose Save writes kNew and whose data-set list
// does nothing, or, when `screen_fails` is set, fails from its second call
// on, as a screen can.
struct MenuSession {
  explicit MenuSession(const EditorSettings& settings) : ed(settings, s.screen, s.keys, clock) {}
  void run(bool screen_fails = false) {
    const ShellCalls calls{
        .load = [this] { return load_data_file(ed, [](const std::string&) {}); },
        .save = [this] { return save_data_file(ed, [] { return kNew; }); },
        .data_sets =
            [screen_fails, this] {
              if (screen_fails && edits++ > 0)
                throw editkit::RunTimeError(editkit::kSubscriptOutOfRange, "a screen failed");
            },
        .file_text = [] { return kNew; },
        .any_defined = [this] { return defined; },
    };
    end = run_shell(ed, calls);
  }
  // The screen as the user saw it when the key after the keys of `before`
  // (the whole script up to that point) was read.
  std::string row_after(const std::string& before, int r) const {
    return s.row_at_key(static_cast<int>(parse_keys(before).size()) + 1, r);
  }
  Session s;
  TestClock clock;
  Editor ed;
  int edits = 0;
  bool defined = true;  // a data set is defined
  EditorEnd end;
};

const char* const kCreate = "{Enter}{Down}{Down}{Down}{Enter}";  // the credits, then Create
const char* const kSave = "{Down}{Down}{Enter}";
const char* const kEdit = "{Down}{Enter}";
const char* const kExitQuestion = "{Up}{Enter}";

struct FailedSave {
  const char* why;
  const char* name;       // the answer at the prompt
  std::size_t allowed;    // bytes the sink takes before it fails
  int error;
  const char* box;        // the text of the error box
};

TEST_F(InScratchFolder, ASaveThatFailsPartWayLeavesTheOldFileAndExitWarns) {
  const FailedSave cases[] = {
      {"the disk full after part of the file", "old.dat", 100, ENOSPC, "Disk full"},
      {"the disk full, a new name", "new.dat", 4096, ENOSPC, "Disk full"},
      {"a device error before the first byte", "old.dat", 0, EIO, "Device I/O error"},
  };
  for (const EditorSettings* settings : {&kTorveditSettings, &kMelqeditSettings}) {
    for (const FailedSave& c : cases) {
      const std::string why = std::string(settings->program) + ", " + c.why;
      for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
      write("old.dat", kOld);
      MenuSession m(*settings);
      FailingSink sink(c.allowed, c.error);
      m.ed.byte_sink = &sink;
      const std::string to_box = std::string(kCreate) + kSave + c.name + "{Enter}";
      const std::string to_question = to_box + "{Enter}" + kExitQuestion;
      m.s.type(to_question + "y{Enter}");
      m.run();

      EXPECT_EQ(sink.written, c.allowed) << why << ": part of the file was written";
      EXPECT_EQ(read("old.dat"), kOld) << why << ": the old file byte for byte";
      EXPECT_EQ(folder_entries("."), std::vector<std::string>{"old.dat"}) << why << ": nothing else left";
      const std::string box = m.row_after(to_box, 11);
      EXPECT_NE(box.find(std::string(" -  ") + c.box + "       ║"), std::string::npos) << why << ": " << box;
      EXPECT_EQ(m.row_after(to_question, 1), std::string("File : < ") + c.name + " >") << why;
      EXPECT_EQ(m.row_after(to_question, 20), "You have not saved your data file yet") << why;
      EXPECT_EQ(m.ed.SAVED, 0) << why;
    }
  }
}

// A Save written in place (the file has a second name) that fails half-way:
// the error box says why and, below it, where the old contents are kept.
TEST_F(InScratchFolder, TheErrorBoxOfAFailedWriteInPlaceNamesTheBackup) {
  for (const EditorSettings* settings : {&kTorveditSettings, &kMelqeditSettings}) {
    for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
    write("old.dat", kOld);
    fs::create_hard_link("old.dat", "other.dat");
    MenuSession m(*settings);
    FailingSink sink(kOld.size() + 1000, ENOSPC);  // the backup, then a part of the file
    m.ed.byte_sink = &sink;
    const std::string to_box = std::string(kCreate) + kSave + "old.dat{Enter}";
    m.s.type(to_box + "{Enter}" + kExitQuestion + "y{Enter}");
    m.run();
    const std::string note = "The old contents are kept in old.dat~";  // 37 characters, centred from column 23
    EXPECT_EQ(m.row_after(to_box, 14), std::string(22, ' ') + note) << settings->program;
    EXPECT_NE(m.row_after(to_box, 11).find(" -  Disk full       ║"), std::string::npos) << settings->program;
    EXPECT_EQ(read("old.dat~"), kOld) << settings->program;
    EXPECT_EQ(read("old.dat").substr(0, 1000), kNew.substr(0, 1000)) << settings->program;
  }
}

// The input goes away ({Gone}: the end of input, a hangup, ...) wherever a
// key is read, or in the middle of a Save: the run ends with status 3, the
// unsaved data sets written to a new file beside the current one, never over
// a file; no part-written file of the Save is left.
TEST_F(InScratchFolder, WhenTheInputGoesAwayTheUnsavedDataSetsAreKept) {
  struct Case {
    const char* why;
    std::string keys;
    std::vector<std::string> before;  // files of the folder beforehand, holding kOld
    std::string kept;                 // the file that holds the data sets; "" none
    std::vector<std::string> after;   // the folder afterwards
    bool gone_in_save = false;
    bool defined = true;  // a data set is defined
  };
  const std::string saved = std::string(kCreate) + kSave + "a.dat{Enter}";
  const Case cases[] = {
      {"unsaved after Create", std::string(kCreate) + "{Gone}", {}, "Untitled.save", {"Untitled.save", "tmp"}},
      {"after Create, no data set defined", std::string(kCreate) + "{Gone}", {}, "", {"tmp"}, false, false},
      {"all saved", saved + "{Gone}", {}, "", {"a.dat", "tmp"}},
      {"Edit after a Save, a .save there already", saved + kEdit + "{Gone}", {"a.dat.save"}, "a.dat.save.1",
       {"a.dat", "a.dat.save", "a.dat.save.1", "tmp"}},
      {"at the exit question", std::string(kCreate) + kExitQuestion + "{Gone}", {"Untitled.save", "Untitled.save.1"},
       "Untitled.save.2", {"Untitled.save", "Untitled.save.1", "Untitled.save.2", "tmp"}},
      {"in the error box of a Save to a folder that does not exist",
       std::string(kCreate) + kSave + "no/such/folder.dat{Enter}{Gone}", {}, "tmp/folder.dat.save", {"tmp"}},
      {"in the middle of a Save", std::string(kCreate) + kSave + "old.dat{Enter}", {"old.dat"}, "old.dat.save",
       {"old.dat", "old.dat.save", "tmp"}, true},
  };
  for (const EditorSettings* settings : {&kTorveditSettings, &kMelqeditSettings}) {
    for (const Case& c : cases) {
      const std::string why = std::string(settings->program) + ", " + c.why;
      for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
      fs::create_directory("tmp");
      const test_support::TemporaryFolderAt tmpdir(dir_ / "tmp");
      for (const std::string& name : c.before) write(name, kOld);
      MenuSession m(*settings);
      FailingSink sink(100);
      sink.gone_instead = true;
      if (c.gone_in_save) m.ed.byte_sink = &sink;
      m.defined = c.defined;
      m.s.type(c.keys);
      m.run();

      EXPECT_EQ(m.end.status, 3) << why;
      EXPECT_EQ(m.s.keys.script.dry_presses(), 0) << why << ": nothing read after the input went away";
      const std::string where = c.kept.rfind("tmp/", 0) == 0 ? (dir_ / c.kept).string() : c.kept;
      EXPECT_EQ(m.end.message, c.gone_in_save ? "the input has gone (hangup); the unsaved data sets are in " + where
                               : !c.defined     ? "the input has gone (end of input); no data set was defined, so none was kept"
                               : c.kept.empty() ? "the input has gone (end of input)"
                                                : "the input has gone (end of input); the unsaved data sets are in " + where)
          << why;
      if (!c.kept.empty()) {
        EXPECT_EQ(read(c.kept), kNew) << why;
      }
      for (const std::string& name : c.before) EXPECT_EQ(read(name), kOld) << why << ": " << name << " as it was";
      std::vector<std::string> after = folder_entries(".");
      EXPECT_EQ(after, c.after) << why;
      EXPECT_EQ(folder_entries("tmp"), c.kept.rfind("tmp/", 0) == 0 ? std::vector<std::string>{"folder.dat.save"}
                                                                    : std::vector<std::string>{})
          << why;
    }
  }
}

// The error box leaves the unsaved mark as it was: Exit warns after a failed
// Save and after a data screen that failed, which had changed the data.
TEST_F(InScratchFolder, ExitWarnsAfterAnErrorBoxWheneverTheDataAreUnsaved) {
  struct Case {
    const char* why;
    std::string keys;  // up to the exit question
    bool screen_fails;
  };
  const Case cases[] = {
      {"a Save that failed after Create", std::string(kCreate) + kSave + "no/such/folder.dat{Enter}{Enter}", false},
      {"a screen that failed after a Save", std::string(kCreate) + kSave + "a.dat{Enter}" + kEdit + "{Enter}", true},
  };
  for (const EditorSettings* settings : {&kTorveditSettings, &kMelqeditSettings}) {
    for (const Case& c : cases) {
      MenuSession m(*settings);
      const std::string to_question = c.keys + kExitQuestion;
      m.s.type(to_question + "y{Enter}");
      m.run(c.screen_fails);
      EXPECT_EQ(m.row_after(to_question, 20), "You have not saved your data file yet")
          << settings->program << ", " << c.why;
    }
  }
}

// The answer of the Save and Load prompts runs on over rows 23 and 24 up to
// 80 characters, from the reading column or, where the prompt with a long
// current name ends past it, right after the prompt.
TEST_F(InScratchFolder, FileNamesRunOnOverTheRowsBelowThePrompt) {
  const std::string name30 = "liquid1_with_a_long_name_1.dat";
  const std::string save_prompt = "Save file: (Enter new filename or use [ ";
  struct Case {
    const char* why;
    bool save;
    std::string current;  // CURFILE before
    std::string typed;
    std::vector<std::string> rows;  // rows 22 to 24 when Enter is pressed
  };
  const Case cases[] = {
      {"a 30-character name at Save", true, "Untitled", name30,
       {save_prompt + "Untitled ] by press ENTER):liquid1_with_", "a_long_name_1.dat", ""}},
      {"a Save after a long current name", true, name30, "b.dat",
       {save_prompt + name30 + " ] by pres", "s ENTER):b.dat", ""}},
      {"the 30-character name at Load", false, "Untitled", name30, {}},
  };
  for (const EditorSettings* settings : {&kTorveditSettings, &kMelqeditSettings}) {
    for (const Case& c : cases) {
      const std::string why = std::string(settings->program) + ", " + c.why;
      Session s;
      TestClock clock;
      Editor ed(*settings, s.screen, s.keys, clock);
      ed.kit.CURFILE = c.current;
      s.type(c.typed + "{Enter}");
      std::string loaded;
      if (c.save) {
        EXPECT_TRUE(save_data_file(ed, [] { return std::string("    0 (1)\r\n"); })) << why;
        EXPECT_EQ(read(c.typed), "    0 (1)\r\n") << why << ": saved under the whole name";
      } else {
        EXPECT_TRUE(load_data_file(ed, [&](const std::string& text) { loaded = text; })) << why;
        EXPECT_EQ(loaded, "    0 (1)\r\n") << why << ": the file saved before";
      }
      EXPECT_EQ(ed.kit.CURFILE, c.typed) << why;
      EXPECT_EQ(s.screen.bells(), 0) << why;
      const int enter = static_cast<int>(parse_keys(c.typed).size()) + 1;
      std::vector<std::string> rows;
      for (int r = 22; r <= 24; ++r) rows.push_back(s.row_at_key(enter, r));
      const std::vector<std::string> want =
          c.save ? c.rows : std::vector<std::string>{settings->load_prompt + c.typed, "", ""};
      EXPECT_EQ(rows, want) << why;
    }
  }

  // Past 80 characters only the bell.
  Session s;
  TestClock clock;
  Editor ed(kTorveditSettings, s.screen, s.keys, clock);
  s.type(std::string(81, 'x') + "{Enter}");
  try {
    load_data_file(ed, [](const std::string&) {});
    ADD_FAILURE() << "no such file";
  } catch (const editkit::RunTimeError& e) {
    EXPECT_EQ(std::string(e.what()).substr(0, 81), std::string(80, 'x') + ":");
  }
  EXPECT_EQ(s.screen.bells(), 1);
  EXPECT_EQ(s.row_at_key(82, 22), "Load file: (Enter existing filename:)" + std::string(43, 'x'));
  EXPECT_EQ(s.row_at_key(82, 23), std::string(37, 'x'));
}

}  // namespace
}  // namespace pave::test
