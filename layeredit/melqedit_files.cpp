// Save and Load of the main menu: the file-name prompt on row 22, the
// layer data file written or read whole, and the one-second "Please Wait".
#include "editkit/data_file_items.hpp"
#include "layeredit/layer_file.hpp"
#include "layeredit/melqedit.hpp"
#include "platform/screen/cp437.hpp"
#include "platform/screen/keyboard.hpp"
#include "platform/screen/screen.hpp"

namespace pave::layeredit {

namespace {

// The answer to a file-name prompt typed at (22, column), without the blanks
// around it (which no file name keeps).
std::string file_name_answer(MelqEdit& ed, const std::string& prompt, int column) {
  ed.screen.print_at(22, 1, prompt);
  ed.screen.locate(22, column);
  const std::string answer = input_line(ed.screen, ed.keyboard);
  const std::size_t b = answer.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return answer.substr(b, answer.find_last_not_of(' ') - b + 1);
}

void heading(MelqEdit& ed, const std::string& what) {
  ed.screen.clear();
  ed.screen.print_at(1, 1, what + ed.kit.CURFILE);
  ed.screen.print_at(2, 1, string_of(80, 196));
}

}  // namespace

bool SAVEDATA(MelqEdit& ed) {
  const std::string answer =
      file_name_answer(ed, "Save file: (Enter new filename or use [ " + ed.kit.CURFILE + " ] by press ENTER):", 68);
  if (answer == "*") return false;
  if (!answer.empty()) ed.kit.CURFILE = answer;
  // The whole file is made before the old one is replaced, so a data set that
  // cannot be written leaves the file on disk as it was.
  const std::string text = layer_file_text(*ed.sets);
  heading(ed, "SAVING : ");
  editkit::write_data_file(ed.kit.CURFILE, text);
  PLSWAIT(ed);
  return true;
}

bool LOADDATA(MelqEdit& ed) {
  const std::string answer = file_name_answer(ed, "Load file: (Enter existing filename):", 38);
  if (answer == "*") return false;
  if (!answer.empty()) ed.kit.CURFILE = answer;
  const std::string text = editkit::read_data_file(ed.kit.CURFILE);
  heading(ed, "LOADING : ");
  read_layer_file(*ed.sets, ed.kit.CURFILE, text);
  PLSWAIT(ed);
  return true;
}

}  // namespace pave::layeredit
