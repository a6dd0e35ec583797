#pragma once
// The patterns that the layer data screens follow besides the kit's table
// screens (editkit/table_screens.hpp): the guard messages that several of
// them show, the guard against a count that its table cannot hold, and the
// sub-menu.
#include <functional>
#include <string>
#include <vector>

#include "editkit/table_screens.hpp"
#include "layeredit/melqedit.hpp"

namespace pave::layeredit {

// Guard messages that several screens show.
inline constexpr const char* kLayersZero = "THE NUMBER OF LAYERS IS ZERO IN THE GENERAL INFORMATION";
inline constexpr const char* kViscoLayersZero = "THE NUMBER OF VISCOELASTIC LAYERS IS ZERO";
inline constexpr const char* kNonlinearLayersZero =
    "THE NUMBER OF NONLINEAR LAYERS IS ZERO IN THE NONLINEAR GENERAL INFORMATION";

// A count beyond what its table holds: a warning page instead of the
// screen ("THE NUMBER OF <what> IS MORE THAN <capacity>"); true when shown.
bool beyond_capacity(MelqEdit& ed, Real count, int capacity, const std::string& what,
                     WarnForm form = WarnForm::GuardEsc);

// A sub-menu of k items on rows 6 to k + 5, with its title on row 2 from
// `column`; `mark(j)` is the visited mark of item j in this data set.
struct MenuItem {
  const char* text;
  std::function<void()> run;
};
void sub_menu(MelqEdit& ed, int column, const std::string& title, const std::vector<MenuItem>& items,
              const std::function<int&(int item)>& mark);

}  // namespace pave::layeredit
