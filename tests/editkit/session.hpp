#pragma once
// A user's session with the screen kit: a virtual screen, a scripted keyboard
// that notes where the cursor stood whenever a key was read, and a kit built
// with one editor's settings. The expected rows of a test are built with
// `cols`, which puts each text at the column the layout rules give it.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editkit/editkit.hpp"
#include "platform/screen/cp437.hpp"
#include "platform/screen/keyboard.hpp"
#include "platform/screen/screen.hpp"

namespace pave::test {

struct CursorAtKey {
  int row;
  int col;
  bool visible;
};

class WatchedKeyboard : public Keyboard {
 public:
  explicit WatchedKeyboard(const Screen& screen) : screen_(screen) {}
  Key read_key() override {
    reads.push_back({screen_.cursor_row(), screen_.cursor_col(), screen_.cursor_visible()});
    seen.push_back(screen_);
    return script.read_key();
  }
  ScriptedKeyboard script;
  std::vector<CursorAtKey> reads;  // the cursor at each key read
  std::vector<Screen> seen;        // the screen at each key read

 private:
  const Screen& screen_;
};

struct Session {
  explicit Session(const EditorSettings& settings = kTorveditSettings) : kit(settings, screen, keys) {}

  void type(std::string_view script) { keys.script.type(script); }
  // Column c of lines 1, 2, ... of the work table.
  void column(int c, std::initializer_list<Real> values) {
    int line = 1;
    for (Real v : values) kit.EDITBUF(line++, c) = v;
  }
  // Column c of lines 1 to n as line * step.
  void numbered(int c, int n, Real step) {
    for (int line = 1; line <= n; ++line) kit.EDITBUF(line, c) = step * static_cast<Real>(line);
  }
  int tabedit(int ncol, int n, int shownum, int colw, int fldw, int insdel) {
    TABEDIT(kit, ncol, n, shownum, colw, fldw, insdel);
    return n;
  }
  std::string row(int r) const { return screen.text(r); }
  // Where the cursor stood when the last key was read (the first key the
  // script did not hold, when the session ran it dry).
  CursorAtKey cursor() const { return keys.reads.back(); }
  int keys_read() const { return static_cast<int>(keys.reads.size()); }
  // Row r as the user saw it when key k (counted from 1) was read.
  std::string row_at_key(int k, int r) const { return keys.seen.at(static_cast<std::size_t>(k - 1)).text(r); }

  Screen screen;
  WatchedKeyboard keys{screen};
  EditKit kit;
};

// A row made of texts at given columns (blanks between), trailing blanks
// removed, with code page 437 characters written as UTF-8.
inline std::string cols(std::initializer_list<std::pair<int, std::string>> items) {
  std::string row(80, ' ');
  for (const auto& [col, text] : items) {
    std::string cp = utf8_to_cp437(text);
    row.replace(static_cast<std::size_t>(col - 1), cp.size(), cp);
  }
  row.resize(80);
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return cp437_to_utf8(row);
}

}  // namespace pave::test
