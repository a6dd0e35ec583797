#pragma once
// The editors' keyboard: polled reading of ordinary keys and of the two-byte
// extended keys (a zero character and the scan code), and line input with
// echo at the cursor. A scripted keyboard replays keys for tests; when its
// script runs dry it presses Esc, and after a bounded number of such presses
// it gives up with KeyScriptExhausted, so no test can hang, not even on a
// screen that waits for Enter alone.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace pave {

class Screen;

// One key: an ordinary character (code != 0), or an extended key (code 0 and
// its scan code).
struct Key {
  char code = 0;
  char scan = 0;
  bool extended() const { return code == 0; }
  friend bool operator==(const Key&, const Key&) = default;
};

namespace keys {
inline constexpr Key Up{0, 'H'};
inline constexpr Key Down{0, 'P'};
inline constexpr Key Left{0, 'K'};
inline constexpr Key Right{0, 'M'};
inline constexpr Key PgUp{0, 'I'};
inline constexpr Key PgDn{0, 'Q'};
inline constexpr Key Del{0, 'S'};
inline constexpr Key Home{0, 'G'};
inline constexpr Key End{0, 'O'};
inline constexpr Key Ins{0, 'R'};
inline constexpr Key Enter{13, 0};
inline constexpr Key Esc{27, 0};
inline constexpr Key Backspace{8, 0};
inline constexpr Key Tab{9, 0};
constexpr Key ch(char c) { return Key{c, 0}; }
// Function key n (1 to 12): scan codes 59 to 68, then 133 and 134.
constexpr Key F(int n) { return Key{0, static_cast<char>(n <= 10 ? 58 + n : 122 + n)}; }
}  // namespace keys

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Polls until a key arrives and returns it.
  virtual Key read_key() = 0;
};

// Keys written as text: every character stands for itself, and the names in
// braces for the other keys: {Up} {Down} {Left} {Right} {PgUp} {PgDn} {Del}
// {Enter} {Esc} {Bs} {Tab}, and {{ for a "{". {Gone} makes a scripted
// keyboard throw InputGone when it comes to be read, and at every read after
// it. An unknown name raises std::invalid_argument.
std::vector<Key> parse_keys(std::string_view script);

// Thrown by a scripted keyboard that has run dry and pressed Esc `limit`
// times. It is deliberately not a std::exception, so that an editor's error
// trap, which catches the run-time failures, does not swallow it.
struct KeyScriptExhausted {
  int dry_presses = 0;
};

// Thrown by a keyboard whose input has gone for good: the end of input, a
// read that keeps failing, or a hangup or termination signal. Like
// KeyScriptExhausted it is not a std::exception, so an editor's error trap
// lets it through to the editor's own ending, which saves what it can. Once
// a keyboard has thrown it, every later read throws it again.
struct InputGone {
  std::string cause;  // e.g. "end of input", "hangup"
};

class ScriptedKeyboard : public Keyboard {
 public:
  static constexpr int kDryLimit = 200;

  explicit ScriptedKeyboard(std::string_view script = "");
  // Appends keys to the script.
  void type(std::string_view script);
  void press(Key key);
  // The next scripted key; when the script is dry, Esc, until kDryLimit
  // dry presses, then KeyScriptExhausted; from {Gone} on, InputGone.
  Key read_key() override;
  std::size_t pending() const { return keys_.size(); }
  bool dry() const { return keys_.empty(); }
  int dry_presses() const { return dry_presses_; }
  int keys_read() const { return read_; }

 private:
  std::deque<Key> keys_;
  int dry_presses_ = 0;
  int read_ = 0;
  bool gone_ = false;  // {Gone} was read
};

// Line input with echo at the cursor (the cursor shown while typing): the
// printable characters (32 to 126) are echoed and collected, Backspace takes
// the last one back, Esc erases the whole answer, Enter ends the line and
// moves the cursor to the next row. Without a length the answer is limited
// to the columns left on the cursor's row; with one it runs on over the rows
// below up to `max_length` characters (as far as the screen goes). A
// character past the limit only sounds the bell. Extended keys are ignored.
std::string input_line(Screen& screen, Keyboard& keyboard, int max_length = 0);

}  // namespace pave
