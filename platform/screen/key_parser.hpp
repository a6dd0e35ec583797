#pragma once
// Keys from the bytes a terminal sends. Every escape sequence is read whole
// before it means anything: a control sequence (Esc "[", parameter and
// intermediate bytes, a final byte from "@" to "~"), a single shift (Esc "O"
// and one byte, which may carry parameters), and an Alt-prefixed key (Esc and
// a character, or Esc and a whole sequence). A sequence in the table of keys
// the screens use (the arrows, Home, End, PgUp, PgDn, Ins, Del, F1 to F12, in
// their xterm, vt and console forms) gives its key; any other sequence, such
// as Ctrl-Left or the start of a bracketed paste, is refused whole, so no
// part of it is ever taken as Esc or as typed letters. An Esc that no byte
// follows within kDelay is the Esc key.
//
// Plain bytes: Return and line feed give Enter, Delete and Ctrl-H Backspace,
// other ASCII bytes themselves; a UTF-8 character beyond ASCII gives the code
// page 437 character that shows it, and one that code page 437 lacks, or a
// broken UTF-8 sequence, is refused. The parser is pure: it is told the
// bytes and when they came, and the time that passed without a byte.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/precision.hpp"
#include "platform/screen/keyboard.hpp"

namespace pave {

class KeyParser {
 public:
  // How long a byte waits for the next byte of its sequence, in seconds.
  static constexpr Dbl kDelay = 0.1;

  // What some bytes came to: a key, or a refusal (bytes that name no key the
  // screens use), which the terminal answers with the bell.
  struct Input {
    Key key;
    bool refused = false;
    friend bool operator==(const Input&, const Input&) = default;
  };

  // Bytes that arrived at `at` seconds (on a clock that only runs forward).
  void feed(std::string_view bytes, Dbl at);
  // No byte arrived up to `now`: bytes held for longer than kDelay are taken
  // as they stand (a lone Esc is Esc, an unfinished sequence is refused).
  void wait(Dbl now);
  // When the bytes held will be taken as they stand, if no byte comes
  // before; none when no byte is held.
  std::optional<Dbl> deadline() const;
  // The next thing the bytes came to, the oldest first; none when nothing
  // is ready.
  std::optional<Input> take();

 private:
  void resolve(bool ended);

  std::string held_;  // the bytes of a sequence or character not yet ended
  Dbl last_ = 0;      // when the last of them came
  std::deque<Input> ready_;
};

// The keys that `bytes` give when they all arrive at once and the delay
// passes after them; refusals give no key.
std::vector<Key> keys_of_bytes(std::string_view bytes);

}  // namespace pave
