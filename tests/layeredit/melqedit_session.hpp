#pragma once
// A user's session with MELQEDIT on the virtual screen: keys typed into a
// scripted keyboard, snapshots of the screen taken where the script says
// (the screen as the user sees it when the editor waits for the next key),
// and rows compared with rows worked out by hand, each text placed at its
// column.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "layeredit/melqedit.hpp"
#include "platform/screen/clock.hpp"
#include "platform/screen/keyboard.hpp"
#include "platform/screen/screen.hpp"

namespace layeredit_test {

class SnapKeyboard : public pave::Keyboard {
 public:
  explicit SnapKeyboard(const pave::Screen& screen) : screen_(screen) {}
  pave::Key read_key() override;
  pave::ScriptedKeyboard script;
  std::vector<pave::Screen> shots;

 private:
  const pave::Screen& screen_;
};

struct MelqSession {
  MelqSession();
  // Keys in the notation of parse_keys; "|" takes a snapshot at that point.
  MelqSession& type(std::string_view keys);
  // Bytes as a terminal sends them, turned into keys by the terminal's key
  // parser.
  MelqSession& bytes(std::string_view raw);
  // Runs the editor from its start until Exit is confirmed.
  void run();

  // Row r of snapshot `shot` (from 0), UTF-8, without trailing blanks.
  std::string row(std::size_t shot, int r) const;
  std::vector<std::string> rows(std::size_t shot, int from, int to) const;
  const pave::Screen& shot(std::size_t i) const { return keys.shots.at(i); }

  pave::Screen screen;
  SnapKeyboard keys{screen};
  pave::TestClock clock;
  pave::layeredit::MelqEdit ed{screen, keys, clock};
};

// From the main menu just drawn (cursor on Load): Exit and yes.
inline constexpr const char* kExit = "{Up}{Enter}y{Enter}";
// From the credits to the CONTROL MENU of slot `slot` of a new file.
std::string create_and_open(int slot);

// From the top of a menu: Enter on item k.
std::string item(int k);

// A row of texts at columns (blanks between), trailing blanks removed; code
// page 437 characters written as UTF-8.
std::string cols(std::initializer_list<std::pair<int, std::string>> items);
// n copies of a UTF-8 character.
std::string times(int n, const std::string& ch);
// The line of 80 characters 196.
std::string rule80();

}  // namespace layeredit_test
