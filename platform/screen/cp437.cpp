/*
 * Converts between page 437 bytes and Unicode, and finds simpler substitutes for the symbols. One
 * table, kUnicode, serves both directions: indexed by code on the way out and searched by value on
 * the way back. For the substitutes, cp437_line_drawing gives a character of the VT100
 * line-drawing set, and cp437_ascii reduces that further to a plain one. Codes with no counterpart
 * come out as 0 from the first and '?' from the second.
 */
#include "platform/screen/cp437.hpp"

#include <stdexcept>

namespace pave {

namespace {

// Code page 437 as the display shows it: the control codes 0 to 31 as their
// graphic symbols, 127 as the house, 128 to 255 the accented letters, the
// line-drawing and block characters and the mathematical symbols.
constexpr char32_t kUnicode[256] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 0
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 16
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 32
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 64
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 96
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Three bytes are enough, since the table holds nothing above 0xFFFF. 0x2502 becomes E2 94 82: the
// top 4 bits, then twice 6 bits.
void append_utf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

// The next Unicode character of a UTF-8 text; a malformed byte stands for itself.
char32_t next_utf8(std::string_view s, std::size_t& i) {
  // Needs i below the text's length; i moves on by at least one, so a caller's loop ends.
  auto b = static_cast<unsigned char>(s[i++]);
  // The first byte tells how many follow: 0xC3 one, 0xE2 two, 0xF0 three. A stray continuation
  // byte, 0x80 to 0xBF, counts as none and is returned as it is.
  int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  char32_t u = more == 0 ? b : more == 1 ? (b & 0x1F) : more == 2 ? (b & 0x0F) : (b & 0x07);
  for (; more > 0 && i < s.size(); --more) u = (u << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return u;
}

}  // namespace

std::string chr(int code) {
  if (code < 0 || code > 255) throw std::invalid_argument("chr: " + std::to_string(code) + " is not a character");
  // Code 0 gives a string of length 1, not an empty one.
  return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
}

std::string string_of(int count, int code) {
  // With a count of 0 or less the code is not checked.
  return count > 0 ? std::string(static_cast<std::size_t>(count), chr(code)[0]) : std::string();
}

char32_t cp437_to_unicode(unsigned char code) { return kUnicode[code]; }

std::string cp437_to_utf8(std::string_view text) {
  std::string out;
  // Control codes turn into their symbols too: a line feed, 10, comes out as 0x25D9 and breaks no
  // line.
  for (char c : text) append_utf8(out, cp437_to_unicode(static_cast<unsigned char>(c)));
  return out;
}

std::string utf8_to_cp437(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    char32_t u = next_utf8(text, i);
    // Printable characters skip the search, which would otherwise find the blank at code 0 first.
    int found = u < 0x80 && u >= 0x20 ? static_cast<int>(u) : -1;
    // The first match wins; 0x00E9 is found at 130. Control characters such as a line feed are not
    // in the table and become '?'.
    for (int c = 0; c < 256 && found < 0; ++c)
      if (kUnicode[c] == u) found = c;
    out += static_cast<char>(static_cast<unsigned char>(found < 0 ? '?' : found));
  }
  return out;
}

char cp437_line_drawing(unsigned char code) {
  // 179 to 218: the lines, corners, tees and crossings, single and double.
  constexpr const char* kBoxes = "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";
  // The string needs exactly one letter for each code in the range, 40 in all; single and double
  // lines share letters.
  if (code >= 179 && code <= 218) return kBoxes[code - 179];
  switch (code) {
    case 4: return '`';             // diamond
    case 16: case 26: return '+';   // arrows right
    case 17: case 27: return ',';   // arrows left
    case 24: case 30: return '-';   // arrows up
    case 25: case 31: return '.';   // arrows down
    case 176: case 177: case 178: return 'a';  // shades
    case 219: return '0';           // full block
    // 0 tells the caller that there is no substitute for this code.
    default: return 0;
  }
}

char cp437_ascii(unsigned char code) {
  if (code == 0 || code == 255) return ' ';
  if (code >= 32 && code < 127) return static_cast<char>(code);
  // These cases are characters of the line-drawing set, not printed ones: code 16 gives '+', an
  // arrow there, and so '>'. A real plus sign has returned above.
  switch (cp437_line_drawing(code)) {
    case 'q': return '-';
    case 'x': return '|';
    case 'l': case 'k': case 'm': case 'j': case 't': case 'u': case 'w': case 'v': case 'n': return '+';
    case '+': return '>';
    case ',': return '<';
    case '-': return '^';
    case '.': return 'v';
    case '`': return '*';
    case 'a': case '0': return '#';
    default: return '?';
  }
}

}  // namespace pave
