#include "platform/screen/key_parser.hpp"

#include "platform/screen/cp437.hpp"

namespace pave {

namespace {

constexpr unsigned char kEsc = 27;

struct NamedSequence {
  std::string_view bytes;  // what follows the Esc
  Key key;
};

// The one table of sequences both editors take: xterm's normal and
// application forms, the vt forms (Home and End as 1 ~ and 4 ~, or 7 ~ and
// 8 ~), and the console's F1 to F5.
constexpr NamedSequence kSequences[] = {
    {"[A", keys::Up},      {"[B", keys::Down},    {"[C", keys::Right},   {"[D", keys::Left},
    {"OA", keys::Up},      {"OB", keys::Down},    {"OC", keys::Right},   {"OD", keys::Left},
    {"[H", keys::Home},    {"[F", keys::End},     {"OH", keys::Home},    {"OF", keys::End},
    {"[1~", keys::Home},   {"[7~", keys::Home},   {"[4~", keys::End},    {"[8~", keys::End},
    {"[2~", keys::Ins},    {"[3~", keys::Del},    {"[5~", keys::PgUp},   {"[6~", keys::PgDn},
    {"OP", keys::F(1)},    {"OQ", keys::F(2)},    {"OR", keys::F(3)},    {"OS", keys::F(4)},
    {"[11~", keys::F(1)},  {"[12~", keys::F(2)},  {"[13~", keys::F(3)},  {"[14~", keys::F(4)},
    {"[15~", keys::F(5)},  {"[17~", keys::F(6)},  {"[18~", keys::F(7)},  {"[19~", keys::F(8)},
    {"[20~", keys::F(9)},  {"[21~", keys::F(10)}, {"[23~", keys::F(11)}, {"[24~", keys::F(12)},
    {"[[A", keys::F(1)},   {"[[B", keys::F(2)},   {"[[C", keys::F(3)},   {"[[D", keys::F(4)},
    {"[[E", keys::F(5)},   {"OM", keys::Enter},
};

// How far the bytes from the start of the held ones reach and what they
// give: `more` when they may go on (wait for the next byte); otherwise
// `end`, the index past the bytes taken, and the key, none for a refusal.
struct Scan {
  bool more = false;
  std::size_t end = 0;
  std::optional<Key> key;
};

constexpr Scan kMore{true, 0, std::nullopt};

std::optional<Key> named(std::string_view bytes) {
  for (const NamedSequence& s : kSequences)
    if (s.bytes == bytes) return s.key;
  return std::nullopt;
}

std::optional<Key> plain(unsigned char c) {
  if (c == 0) return std::nullopt;
  if (c == '\r' || c == '\n') return keys::Enter;
  if (c == 127) return keys::Backspace;
  return keys::ch(static_cast<char>(c));
}

// The character that starts at b[at]: an ASCII byte, or a UTF-8 character
// given as its code page 437 character.
Scan character(std::string_view b, std::size_t at, bool ended) {
  const auto c = static_cast<unsigned char>(b[at]);
  if (c < 0x80) return {false, at + 1, plain(c)};
  const std::size_t follow = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
  if (follow == 0) return {false, at + 1, std::nullopt};  // a stray continuation or a byte UTF-8 never uses
  for (std::size_t i = at + 1; i <= at + follow; ++i) {
    if (i >= b.size()) return ended ? Scan{false, b.size(), std::nullopt} : kMore;
    // A byte that cannot go on the character ends it, refused, and starts afresh.
    if ((static_cast<unsigned char>(b[i]) & 0xC0) != 0x80) return {false, i, std::nullopt};
  }
  const std::string cp = utf8_to_cp437(b.substr(at, follow + 1));
  if (cp.size() != 1 || cp[0] == '?') return {false, at + follow + 1, std::nullopt};
  return {false, at + follow + 1, keys::ch(cp[0])};
}

// The control sequence or single shift whose Esc is b[at] and whose
// introducer ("[" or "O") follows it: parameter bytes ("0" to "?"), then
// intermediate bytes (blank to "/"), then the final byte ("@" to "~"). The
// console's Esc [ [ takes one letter more. A byte that fits none of these
// breaks the sequence off, refused, and starts afresh.
Scan sequence(std::string_view b, std::size_t at, bool ended) {
  const std::size_t introducer = at + 1;
  bool intermediate = false;
  for (std::size_t i = introducer + 1; i < b.size(); ++i) {
    const auto c = static_cast<unsigned char>(b[i]);
    if (c >= 0x40 && c <= 0x7E) {
      if (c == '[' && b[introducer] == '[' && i == introducer + 1) continue;
      return {false, i + 1, named(b.substr(introducer, i + 1 - introducer))};
    }
    if (c >= 0x30 && c <= 0x3F && !intermediate) continue;
    if (c >= 0x20 && c <= 0x2F) {
      intermediate = true;
      continue;
    }
    return {false, i, std::nullopt};
  }
  return ended ? Scan{false, b.size(), std::nullopt} : kMore;
}

bool introducer(unsigned char c) { return c == '[' || c == 'O'; }

// What the held bytes begin with. `ended`: no more bytes will come for them.
Scan scan(std::string_view b, bool ended) {
  if (static_cast<unsigned char>(b[0]) != kEsc) return character(b, 0, ended);
  if (b.size() == 1) return ended ? Scan{false, 1, keys::Esc} : kMore;
  const auto next = static_cast<unsigned char>(b[1]);
  if (introducer(next)) return sequence(b, 0, ended);
  Scan alt;
  if (next == kEsc) {
    // Esc Esc: Alt and a sequence when an introducer follows; otherwise
    // the first Esc was pressed alone.
    if (b.size() == 2) return ended ? Scan{false, 1, keys::Esc} : kMore;
    if (!introducer(static_cast<unsigned char>(b[2]))) return {false, 1, keys::Esc};
    alt = sequence(b, 1, ended);
  } else {
    alt = character(b, 1, ended);  // Alt and a character
  }
  alt.key.reset();
  return alt;
}

}  // namespace

void KeyParser::feed(std::string_view bytes, Dbl at) {
  if (bytes.empty()) return;
  wait(at);
  held_ += bytes;
  last_ = at;
  resolve(false);
}

void KeyParser::wait(Dbl now) {
  if (!held_.empty() && now >= last_ + kDelay) resolve(true);
}

std::optional<Dbl> KeyParser::deadline() const {
  if (held_.empty()) return std::nullopt;
  return last_ + kDelay;
}

std::optional<KeyParser::Input> KeyParser::take() {
  if (ready_.empty()) return std::nullopt;
  Input in = ready_.front();
  ready_.pop_front();
  return in;
}

void KeyParser::resolve(bool ended) {
  while (!held_.empty()) {
    const Scan s = scan(held_, ended);
    if (s.more) return;
    ready_.push_back(s.key ? Input{*s.key, false} : Input{Key{}, true});
    held_.erase(0, s.end);
  }
}

std::vector<Key> keys_of_bytes(std::string_view bytes) {
  KeyParser parser;
  parser.feed(bytes, 0);
  parser.wait(KeyParser::kDelay);
  std::vector<Key> out;
  while (const auto in = parser.take())
    if (!in->refused) out.push_back(in->key);
  return out;
}

}  // namespace pave
