#pragma once
// Characters of code page 437, the character set of the editors' text screen.
// The screen stores one byte per cell; these helpers build such texts in code
// (chr(196), string_of(80, 196)) and turn them into Unicode for a terminal or
// for a test that compares rows with the characters a user sees.
#include <string>
#include <string_view>

namespace pave {

// The one-character text of code page 437 character `code` (0 to 255).
std::string chr(int code);
// `count` copies of character `code`.
std::string string_of(int count, int code);
// The Unicode character that code page 437 character `code` shows as
// (0 to 31 as the graphic symbols of the display, 127 as the house).
char32_t cp437_to_unicode(unsigned char code);
// A code page 437 text as UTF-8.
std::string cp437_to_utf8(std::string_view text);
// For a terminal without Unicode: the letter of the terminal's line-drawing
// set (the VT100 alternate character set, the letters by which curses names
// its ACS_ characters) that draws code page 437 character `code` (the single
// and double lines, corners and crossings, the arrows, the diamond, the
// shaded and full blocks); 0 when the set has no such character.
char cp437_line_drawing(unsigned char code);
// An ASCII character that stands for code page 437 character `code` on a
// terminal that can show nothing else: printable ASCII as itself, "+" for
// corners and crossings, "-" and "|" for lines, ">" "<" "^" "v" for arrows,
// "*" for the diamond, "#" for blocks, "?" for any other character.
char cp437_ascii(unsigned char code);
// A UTF-8 text of characters that code page 437 has, as code page 437 bytes
// (a character it lacks becomes "?"); lets a test write the rows it expects
// with the characters themselves.
std::string utf8_to_cp437(std::string_view text);

}  // namespace pave
