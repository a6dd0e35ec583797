/*
 * Keys are queued ahead of time and the editor consumes them during run(). Snapshot marks travel
 * in the same queue, so a screen is copied just when the editor asks for the key behind the mark.
 * Rows are therefore read after run().
 */
#include "melqedit_session.hpp"

#include "platform/screen/cp437.hpp"
#include "platform/screen/key_parser.hpp"

namespace layeredit_test {

namespace {
constexpr pave::Key kSnap{1, 0};
}

pave::Key SnapKeyboard::read_key() {
  for (;;) {
    const pave::Key k = script.read_key();
    // A mark is swallowed here and reading goes on, so the editor gets only real keys; two marks
    // in a row store the same screen twice.
    if (!(k == kSnap)) return k;
    shots.push_back(screen_);
  }
}

MelqSession::MelqSession() = default;

MelqSession& MelqSession::type(std::string_view text) {
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t bar = text.find('|', at);
    keys.script.type(text.substr(at, bar == std::string_view::npos ? std::string_view::npos : bar - at));
    if (bar == std::string_view::npos) break;
    keys.script.press(kSnap);
    at = bar + 1;
  }
  return *this;
}

MelqSession& MelqSession::bytes(std::string_view raw) {
  for (const pave::Key k : pave::keys_of_bytes(raw)) keys.script.press(k);
  return *this;
}

void MelqSession::run() { ed.run(); }

std::string MelqSession::row(std::size_t shot, int r) const { return keys.shots.at(shot).text(r); }

std::vector<std::string> MelqSession::rows(std::size_t shot, int from, int to) const {
  std::vector<std::string> out;
  for (int r = from; r <= to; ++r) out.push_back(row(shot, r));
  return out;
}

std::string create_and_open(int slot) {
  std::string keys = "{Enter}{Up}{Up}{Enter}";  // credits, then Create
  // Slot 1 adds no {Down}, slot 3 adds two.
  for (int s = 1; s < slot; ++s) keys += "{Down}";
  return keys + "{Enter}";
}

std::string item(int k) {
  std::string keys;
  for (int i = 1; i < k; ++i) keys += "{Down}";
  return keys + "{Enter}";
}

std::string cols(std::initializer_list<std::pair<int, std::string>> items) {
  std::string row(80, ' ');
  for (const auto& [col, text] : items) {
    // Code page 437 takes one byte per character, so "═══►" replaces 4 columns, not its 12 UTF-8
    // bytes.
    const std::string cp = pave::utf8_to_cp437(text);
    row.replace(static_cast<std::size_t>(col - 1), cp.size(), cp);
  }
  // Text running past column 80 lengthens the row; the excess is cut here.
  row.resize(80);
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return pave::cp437_to_utf8(row);
}

std::string times(int n, const std::string& ch) {
  std::string s;
  for (int i = 0; i < n; ++i) s += ch;
  return s;
}

std::string rule80() { return times(80, "─"); }

}  // namespace layeredit_test
