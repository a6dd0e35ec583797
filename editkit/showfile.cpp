/*
 * Composes the top line of a screen and fits a long file name into its 80 columns.
 */
#include "editkit/showfile.hpp"

#include "platform/screen/screen.hpp"

namespace pave {

std::string line_with_file_name(const std::string& before, const std::string& name, const std::string& after) {
  constexpr std::size_t kColumns = 80;
  const std::string dots = "...";
  if (before.size() + name.size() + after.size() <= kColumns) return before + name + after;
  // With "File : < " and " >" the room is 80 - 9 - 2 - 3 = 66, the name's last characters.
  const std::size_t room = kColumns - before.size() - after.size() - dots.size();
  return before + dots + name.substr(name.size() - room) + after;
}

void SHOWFILE(EditKit& kit) {
  Screen& s = kit.screen;
  s.clear();
  s.print(line_with_file_name("File : < ", kit.CURFILE, " >"));
  s.newline();
  if (kit.settings.showfile_sets_cursor) {
    s.show_cursor(true);
    s.cursor_shape(0, 7);
  }
}

}  // namespace pave
