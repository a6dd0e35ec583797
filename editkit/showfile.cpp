#include "editkit/showfile.hpp"

#include "platform/screen/screen.hpp"

namespace pave {

void SHOWFILE(EditKit& kit) {
  Screen& s = kit.screen;
  s.clear();
  s.print("File : < " + kit.CURFILE + " >");
  s.newline();
  if (kit.settings.showfile_sets_cursor) {
    s.show_cursor(true);
    s.cursor_shape(0, 7);
  }
}

}  // namespace pave
