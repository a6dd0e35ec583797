#pragma once
// A user session with the slab editor on the virtual screen: keys typed in
// a script, with snapshots of the whole screen taken where the script says,
// each at the moment the editor waits for the next key.
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "editkit/run_time_error.hpp"
#include "platform/screen/clock.hpp"
#include "platform/screen/cp437.hpp"
#include "platform/screen/key_parser.hpp"
#include "platform/screen/keyboard.hpp"
#include "platform/screen/screen.hpp"
#include "slabedit/torvedit.hpp"

namespace pave::slabedit::testing {

class SessionKeys : public Keyboard {
 public:
  explicit SessionKeys(Screen& screen) : screen_(screen) {}
  void type(std::string_view script) {
    for (Key k : parse_keys(script)) script_.push_back(k);
  }
  // Bytes as a terminal sends them, turned into keys by the terminal's
  // key parser.
  void bytes(std::string_view raw) {
    for (Key k : keys_of_bytes(raw)) script_.push_back(k);
  }
  void snap() { script_.push_back(Snap{}); }
  // A run-time failure of code `code` where the next key would be read, as
  // a failure inside a screen would come.
  void fail(int code) { script_.push_back(Fail{code}); }
  Key read_key() override {
    while (!script_.empty() && !std::holds_alternative<Key>(script_.front())) {
      if (const Fail* f = std::get_if<Fail>(&script_.front())) {
        const int code = f->code;
        script_.pop_front();
        throw editkit::RunTimeError(code, "a failure inside a screen");
      }
      shots_.push_back(screen_);
      script_.pop_front();
    }
    if (gone_read_) throw InputGone{"end of input"};
    if (script_.empty()) return dry_.read_key();
    Key k = std::get<Key>(script_.front());
    script_.pop_front();
    if (k == gone_) {  // {Gone}, as a scripted keyboard has it: from here on every read
      gone_read_ = true;
      throw InputGone{"end of input"};
    }
    return k;
  }
  bool done() const { return script_.empty(); }
  const std::vector<Screen>& shots() const { return shots_; }

 private:
  struct Snap {};
  struct Fail {
    int code;
  };
  Screen& screen_;
  std::deque<std::variant<Key, Snap, Fail>> script_;
  std::vector<Screen> shots_;
  ScriptedKeyboard dry_;
  const Key gone_ = parse_keys("{Gone}").front();
  bool gone_read_ = false;
};

struct Session {
  Screen screen;
  SessionKeys keys{screen};
  TestClock clock;
  std::unique_ptr<Torvedit> t = std::make_unique<Torvedit>(screen, keys, clock);

  Session() { t->kit.DSNUM = 1; }
  // Keys, then a snapshot when they have been taken.
  Session& type(std::string_view script) {
    keys.type(script);
    return *this;
  }
  Session& bytes(std::string_view raw) {
    keys.bytes(raw);
    return *this;
  }
  Session& snap() {
    keys.snap();
    return *this;
  }
  Session& fail(int code) {
    keys.fail(code);
    return *this;
  }
  const Screen& shot(std::size_t i) const {
    if (i >= keys.shots().size()) throw std::out_of_range("no snapshot " + std::to_string(i));
    return keys.shots()[i];
  }
  SlabDataSet& ds() { return t->ds(); }
};

// A row as the user sees it (UTF-8, trailing blanks removed), built from
// texts placed at their columns.
inline std::string row_of(std::initializer_list<std::pair<int, std::string>> parts) {
  std::string r;
  for (const auto& [col, text] : parts) {
    std::size_t at = static_cast<std::size_t>(col - 1);
    if (r.size() < at) r.resize(at, ' ');
    std::string cp = utf8_to_cp437(text);
    if (r.size() < at + cp.size()) r.resize(at + cp.size(), ' ');
    r.replace(at, cp.size(), cp);
  }
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return cp437_to_utf8(r);
}

// Rows first..last of a screen against the rows expected ("" for an empty
// row).
inline void expect_rows(const Screen& s, int first, const std::vector<std::string>& want, const std::string& what) {
  for (std::size_t i = 0; i < want.size(); ++i) {
    int r = first + static_cast<int>(i);
    EXPECT_EQ("[" + s.text(r) + "]", "[" + want[i] + "]") << what << ", row " << r;
  }
}

inline void expect_row(const Screen& s, int r, const std::string& want, const std::string& what) {
  EXPECT_EQ("[" + s.text(r) + "]", "[" + want + "]") << what << ", row " << r;
}

inline void expect_cursor(const Screen& s, int row, int col, const std::string& what) {
  EXPECT_EQ(s.cursor_row(), row) << what;
  EXPECT_EQ(s.cursor_col(), col) << what;
}

inline const std::string kH2 = "Arrow keys (↑↓) move cursor, ESC returns to CONTROL MENU";
inline const std::string kH4 = "Arrow keys (←↑↓→) move cursor, ESC returns to CONTROL MENU";
inline const std::string kS2 = "Arrow keys (↑↓) move cursor, ESC returns to previous screen";
inline const std::string kS4 = "Arrow keys (←↑↓→) move cursor, ESC returns to previous screen";
inline const std::string kPI = "PgUp previous page, PgDn next page, I inserts a line, D deletes a line";
inline const std::string kP = "PgUp previous page, PgDn next page";
inline const std::string kWarning = std::string(28, ' ') + "*** W A R N I N G ***";

inline const std::string kRule = "────────────────────────────────────────────────────────────────────────────────";

}  // namespace pave::slabedit::testing
