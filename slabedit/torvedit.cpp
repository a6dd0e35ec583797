/*
 * Connects the slab data sets and their load, save and list routines to the kit's shell, which
 * reaches them only through callbacks.
 */
#include "torvedit.hpp"

#include "editkit/settings.hpp"
#include "save_load.hpp"
#include "sets.hpp"
#include "slab_file.hpp"

namespace pave::slabedit {

Torvedit::Torvedit(Screen& s, Keyboard& k, Clock& c)
    : Editor(kTorveditSettings, s, k, c), data(std::make_unique<SlabDataSets>()) {}

EditorEnd run_torvedit(Torvedit& t) {
  // The callbacks hold t by reference; file_text also changes it, cutting or padding each defined
  // slot's stored title to 80 characters.
  const ShellCalls calls{
      .load = [&t] { return LOADSLAB(t); },
      .save = [&t] { return SAVESLAB(t); },
      .data_sets = [&t] { DATASETS(t); },
      .file_text = [&t] { return write_slab_file(*t.data); },
      .any_defined =
          [&t] {
            for (int s = 1; s <= MAXSETS; ++s)
              if (t.data->DSDEF(s) == 1) return true;
            return false;
          },
  };
  return run_shell(t, calls);
}

EditorEnd run_torvedit(Screen& screen, Keyboard& keyboard, Clock& clock) {
  auto t = std::make_unique<Torvedit>(screen, keyboard, clock);
  // Set before the run starts; the overload taking a context leaves this to its caller.
  t->kit.clock = &clock;  // paces the slides of the credits screen
  return run_torvedit(*t);
}

}  // namespace pave::slabedit
