#include "layeredit/melqedit.hpp"

#include "editkit/save_load.hpp"
#include "editkit/settings.hpp"
#include "layeredit/layer_file.hpp"

namespace pave::layeredit {

MelqEdit::MelqEdit(Screen& scr, Keyboard& keys, Clock& clk, Clock* pace)
    : Editor(kMelqeditSettings, scr, keys, clk), sets(std::make_unique<LayerDataSets>()) {
  kit.clock = pace;
  set_defaults(*sets);
  // The row labels of the lists and tables that show a value of the data set.
  kit.row_value = [this](RowValue what, int line) -> Real {
    const int s = kit.DSNUM;
    if (s < 1 || s > MAXSETS || line < 1) return 0;
    switch (what) {
      case RowValue::LAYNO: return line <= 19 ? sets->NLLAYTAB(s, line, 1) : 0;
      case RowValue::LNV: return line <= 24 ? sets->VISLAYTAB(s, line, 1) : 0;
      case RowValue::TYME: return line <= 15 ? sets->TYMETAB(s, line) : 0;
    }
    return 0;
  };
}

EditorEnd MelqEdit::run() {
  const ShellCalls calls{
      .load = [this] { return LOADDATA(*this); },
      .save = [this] { return SAVEDATA(*this); },
      .data_sets = [this] { DATASETS(*this); },
      .file_text = [this] { return layer_file_text(*sets); },
      .any_defined =
          [this] {
            for (int s = 1; s <= MAXSETS; ++s)
              if (sets->DSDEF(s) == 1) return true;
            return false;
          },
  };
  return run_shell(*this, calls);
}

EditorEnd run_melqedit(Screen& screen, Keyboard& keyboard, Clock& clock, Clock* pace) {
  auto ed = std::make_unique<MelqEdit>(screen, keyboard, clock, pace);
  return ed->run();
}

bool SAVEDATA(MelqEdit& ed) {
  return save_data_file(ed, [&ed] { return layer_file_text(*ed.sets); });
}

bool LOADDATA(MelqEdit& ed) {
  return load_data_file(ed, [&ed](const std::string& text) {
    // read_layer_file stores values as it goes and may throw midway, so it fills the set that
    // read_into_copy hands in.
    read_into_copy(ed.sets, [&](LayerDataSets& sets) { read_layer_file(sets, ed.kit.CURFILE, text); });
  });
}

void WARNBOX(MelqEdit& ed, const std::vector<std::string>& rows, WarnForm form, int column) {
  std::vector<WarnLine> lines;
  for (const std::string& text : rows) lines.push_back({column, text});
  WARNBOX(ed.kit, lines, form);
}

}  // namespace pave::layeredit
