#include "layeredit/screen_patterns.hpp"

#include "editkit/menus.hpp"
#include "editkit/showfile.hpp"
#include "platform/screen/screen.hpp"

namespace pave::layeredit {

bool beyond_capacity(MelqEdit& ed, Real count, int capacity, const std::string& what, WarnForm form) {
  return over_capacity(ed.kit, count, capacity, "THE NUMBER OF " + what, "", form);
}

void sub_menu(MelqEdit& ed, int column, const std::string& title, const std::vector<MenuItem>& items,
              const std::function<int&(int item)>& mark) {
  Screen& s = ed.screen;
  const int k = static_cast<int>(items.size());
  const auto draw = [&] {
    SHOWFILE(ed.kit);
    s.print_at(2, column, data_set_title(ed.kit, "DATA SET NUMBER ", title));
    menu_page(ed.kit, {6, k, [&](int j) { return items[static_cast<std::size_t>(j - 1)].text; },
                       [&](int j) { return mark(j) == 1; }, k + 7, 21, kToPreviousMenu});
  };
  run_menu(ed.kit, 6, k, draw, [&](int j) {
    mark(j) = 1;
    items[static_cast<std::size_t>(j - 1)].run();
  });
}

}  // namespace pave::layeredit
