#include "editkit/credits.hpp"

#include <cmath>

#include "platform/screen/clock.hpp"
#include "platform/screen/cp437.hpp"
#include "platform/screen/keyboard.hpp"
#include "platform/screen/screen.hpp"

namespace pave {

namespace {

// The credit lines of rows 14, 18, 19 and 20, each centred.
constexpr struct {
  int row;
  const char* text;
} kCreditLines[] = {
    {14, "Structural analysis of concrete slabs and layered pavements"},
    {18, "Data editor and screen kit"},
    {19, "Version 1.0"},
    {20, "Keyboard only: arrow keys, PgUp, PgDn, ENTER and ESC"},
};

// One frame of a slide: shown on a real terminal, with a short pause.
void frame(EditKit& kit) {
  kit.screen.present();
  if (kit.clock) wait_seconds(*kit.clock, 0.02);
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }

}  // namespace

std::string enter_mark() { return "press ENTER " + chr(17) + chr(196) + chr(217); }

void CREDITS(EditKit& kit) {
  Screen& s = kit.screen;
  s.text_mode();
  s.print_at(9, 15, "A program for creating and editing data files for ");
  s.print_at(10, 28, std::string("the ") + kit.settings.analysis + " computer program");
  s.print_at(16, 31, "September 1, 1992");
  for (const auto& line : kCreditLines) {
    const int length = static_cast<int>(std::string(line.text).size());
    s.print_at(line.row, (Screen::kCols - length) / 2 + 1, line.text);
  }

  // The name box slides in from the left: 21 places, 1.5 columns apart.
  const std::string name = std::string("  ") + kit.settings.program + " ";
  for (int step = 0; step <= 20; ++step) {
    const int p = static_cast<int>(std::nearbyint(1.0 + 1.5 * step));
    s.show_cursor(false);
    s.print_at(4, 1, blanks(p - 1) + chr(201) + string_of(17, 205) + chr(187));
    s.print_at(5, 1, blanks(p - 1) + chr(186) + "  " + chr(4) + name + chr(4) + "  " + chr(186));
    s.print_at(6, 1, blanks(p - 1) + chr(200) + string_of(17, 205) + chr(188));
    frame(kit);
  }
  // Then the ENTER-mark slides along row 24.
  for (int p = 1; p <= 34; ++p) {
    s.show_cursor(false);
    s.print_at(24, 1, blanks(p - 1) + enter_mark());
    frame(kit);
  }
  while (kit.keyboard.read_key() != keys::Enter) {
  }
}

}  // namespace pave
