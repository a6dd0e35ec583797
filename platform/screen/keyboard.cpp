/*
 * Turns key scripts into queued keys, replays them, and edits one answer line on a Screen. A
 * script is parsed in full before its first key is queued, so a malformed one throws and leaves
 * the queue as it was. input_line knows only the Keyboard interface, and whatever read_key throws
 * passes straight through it, losing the partial answer.
 */
#include "platform/screen/keyboard.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/screen/screen.hpp"

namespace pave {

namespace {

// The place of {Gone} in a script: a key no keyboard produces.
constexpr Key kGone{0, '\x7f'};

struct NamedKey {
  std::string_view name;
  Key key;
};

constexpr NamedKey kNamed[] = {
    {"Up", keys::Up},       {"Down", keys::Down},   {"Left", keys::Left}, {"Right", keys::Right},
    {"PgUp", keys::PgUp},   {"PgDn", keys::PgDn},   {"Del", keys::Del},   {"Enter", keys::Enter},
    {"Esc", keys::Esc},     {"Bs", keys::Backspace}, {"Tab", keys::Tab},  {"Gone", kGone},
};

}  // namespace

std::vector<Key> parse_keys(std::string_view script) {
  std::vector<Key> out;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '{') {
      out.push_back(keys::ch(script[i]));
      continue;
    }
    // Tested before the search for a name, so "{{Up}" gives the four characters "{", "U", "p" and
    // "}".
    if (i + 1 < script.size() && script[i + 1] == '{') {
      out.push_back(keys::ch('{'));
      ++i;
      continue;
    }
    std::size_t close = script.find('}', i);
    if (close == std::string_view::npos) throw std::invalid_argument("key script: no } after {");
    std::string_view name = script.substr(i + 1, close - i - 1);
    bool known = false;
    for (const auto& k : kNamed)
      if (k.name == name) {
        out.push_back(k.key);
        known = true;
      }
    if (!known) throw std::invalid_argument("key script: no key named {" + std::string(name) + "}");
    i = close;
  }
  return out;
}

ScriptedKeyboard::ScriptedKeyboard(std::string_view script) { type(script); }

void ScriptedKeyboard::type(std::string_view script) {
  for (Key k : parse_keys(script)) keys_.push_back(k);
}

void ScriptedKeyboard::press(Key key) { keys_.push_back(key); }

Key ScriptedKeyboard::read_key() {
  ++read_;
  if (gone_) throw InputGone{"end of input"};
  if (!keys_.empty()) {
    Key k = keys_.front();
    keys_.pop_front();
    // The marker leaves the queue here, so gone_ has to carry the state to later reads; keys
    // queued behind it stay pending.
    if (k == kGone) {
      gone_ = true;
      throw InputGone{"end of input"};
    }
    return k;
  }
  // Dry reads 1 to 200 return Esc and the next one throws. Typing more keys does not reset the
  // count.
  if (dry_presses_ >= kDryLimit) throw KeyScriptExhausted{dry_presses_};
  ++dry_presses_;
  return keys::Esc;
}

std::string input_line(Screen& screen, Keyboard& keyboard, int max_length) {
  constexpr int kCols = Screen::kCols;
  std::string answer;
  // Places are counted as cells from the top left, so an answer can run on
  // from the end of one row to the start of the next.
  const int start = (screen.cursor_row() - 1) * kCols + screen.cursor_col() - 1;
  const int last_cell = Screen::kRows * kCols - 1;  // stays free for the cursor
  // Without a length, column 11 leaves 80 - 11 = 69 characters, so the cursor ends in column 80
  // and does not wrap.
  const int room = max_length > 0 ? std::min(max_length, last_cell - start) : kCols - screen.cursor_col();
  // Row 2, column 11 gives start 90; with n = 70, cell 160 becomes row 3, column 1.
  const auto place = [&](std::size_t n) {
    const int cell = start + static_cast<int>(n);
    screen.locate(cell / kCols + 1, cell % kCols + 1);
  };
  screen.show_cursor(true);
  for (;;) {
    Key k = keyboard.read_key();
    if (k.extended()) continue;
    auto c = static_cast<unsigned char>(k.code);
    if (k == keys::Enter) {
      screen.newline();
      return answer;
    }
    if (k == keys::Backspace) {
      if (answer.empty()) continue;
      answer.pop_back();
      // Printing the blank moves the cursor on, so it is placed a second time.
      place(answer.size());
      screen.print(" ");
      place(answer.size());
    } else if (k == keys::Esc) {
      place(0);
      // The answer's length sets how many cells are blanked, so it is cleared last.
      screen.print(std::string(answer.size(), ' '));
      place(0);
      answer.clear();
    } else if (c >= 32 && c <= 126) {
      if (static_cast<int>(answer.size()) >= room) {
        screen.bell();
        continue;
      }
      answer += static_cast<char>(c);
      screen.print(std::string(1, static_cast<char>(c)));
    }
  }
}

}  // namespace pave
