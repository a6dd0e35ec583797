#include "torvedit.hpp"

#include "editkit/settings.hpp"
#include "save_load.hpp"
#include "sets.hpp"

namespace pave::slabedit {

Torvedit::Torvedit(Screen& s, Keyboard& k, Clock& c)
    : screen(s), keyboard(k), clock(c), kit(kTorveditSettings, s, k), data(std::make_unique<SlabDataSets>()) {}

void PLSWAIT(Torvedit& t) { pave::PLSWAIT(t.kit, t.clock); }

void run_torvedit(Torvedit& t) {
  const ShellCalls calls{
      .load = [&t] { return LOADSLAB(t); },
      .save = [&t] { return SAVESLAB(t); },
      .data_sets = [&t] { DATASETS(t); },
  };
  run_shell(t.kit, t, calls);
}

void run_torvedit(Screen& screen, Keyboard& keyboard, Clock& clock) {
  auto t = std::make_unique<Torvedit>(screen, keyboard, clock);
  t->kit.clock = &clock;  // paces the slides of the credits screen
  run_torvedit(*t);
}

}  // namespace pave::slabedit
