#include "save_load.hpp"

#include "editkit/data_file_items.hpp"
#include "platform/screen/keyboard.hpp"
#include "platform/screen/screen.hpp"
#include "screen_parts.hpp"
#include "slab_file.hpp"

namespace pave::slabedit {

namespace {

// The answer to a file-name prompt: "*" cancels; a name becomes the current
// file; an empty answer keeps the current one.
bool ask_file_name(Torvedit& t, const std::string& prompt, int answer_column) {
  t.screen.print_at(22, 1, prompt);
  t.screen.locate(22, answer_column);
  std::string answer = input_line(t.screen, t.keyboard);
  if (answer == "*") return false;
  if (!answer.empty()) t.kit.CURFILE = answer;
  return true;
}

void heading(Torvedit& t, const std::string& what) {
  t.screen.clear();
  t.screen.print_at(1, 1, what + t.kit.CURFILE);
  t.screen.print_at(2, 1, rule());
}

}  // namespace

bool SAVESLAB(Torvedit& t) {
  if (!ask_file_name(t, "Save file: (Enter new filename or use [ " + t.kit.CURFILE + " ] by press ENTER):", 68))
    return false;
  // The whole file is laid out first, so that a value that does not fit its
  // field leaves an existing file of that name as it was.
  const std::string text = write_slab_file(*t.data);
  heading(t, "SAVING : ");
  editkit::write_data_file(t.kit.CURFILE, text);
  PLSWAIT(t);
  return true;
}

bool LOADSLAB(Torvedit& t) {
  if (!ask_file_name(t, "Load file: (Enter existing filename:)", 38)) return false;
  const std::string text = editkit::read_data_file(t.kit.CURFILE);
  heading(t, "LOADING : ");
  read_slab_file(t.kit.CURFILE, text, *t.data);
  PLSWAIT(t);
  return true;
}

}  // namespace pave::slabedit
