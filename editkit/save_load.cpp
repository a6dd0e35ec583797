#include "editkit/save_load.hpp"

#include "editkit/data_file.hpp"
#include "editkit/showfile.hpp"
#include "platform/screen/cp437.hpp"
#include "platform/screen/keyboard.hpp"
#include "platform/screen/screen.hpp"

namespace pave {

namespace {

// The most characters a file name may have: the answer runs on over rows 23
// and 24 up to this many.
constexpr int kFileNameLength = 80;

// The prompt and its answer typed from (22, column), or right after the
// prompt where the prompt ends past that column (a long current name),
// without the blanks around it: false for "*"; otherwise `name` is the
// answer, or the current file's name for an empty answer.
bool ask_file_name(EditKit& kit, const std::string& prompt, int column, std::string& name) {
  Screen& s = kit.screen;
  s.print_at(22, 1, prompt);
  if (s.cursor_row() == 22 && s.cursor_col() < column) s.locate(22, column);
  std::string answer = input_line(s, kit.keyboard, kFileNameLength);
  const std::size_t b = answer.find_first_not_of(' ');
  answer = b == std::string::npos ? "" : answer.substr(b, answer.find_last_not_of(' ') - b + 1);
  if (answer == "*") return false;
  name = answer.empty() ? kit.CURFILE : answer;
  return true;
}

// The screen while the file is written or read.
void heading(EditKit& kit, const std::string& what) {
  kit.screen.clear();
  kit.screen.print_at(1, 1, line_with_file_name(what, kit.CURFILE));
  kit.screen.print_at(2, 1, string_of(80, 196));
}

}  // namespace

bool save_data_file(Editor& ed, const std::function<std::string()>& file_text) {
  EditKit& kit = ed.kit;
  std::string name;
  if (!ask_file_name(kit, "Save file: (Enter new filename or use [ " + kit.CURFILE + " ] by press ENTER):", 68, name))
    return false;
  kit.CURFILE = name;  // kept after a failure, so that Save can be tried again under it
  const std::string text = file_text();
  heading(kit, "SAVING : ");
  editkit::write_data_file(kit.CURFILE, text, *ed.byte_sink);
  PLSWAIT(ed);
  return true;
}

bool load_data_file(Editor& ed, const std::function<void(const std::string& text)>& read) {
  EditKit& kit = ed.kit;
  std::string name;
  if (!ask_file_name(kit, kit.settings.load_prompt, 38, name)) return false;
  const std::string text = editkit::read_data_file(name);
  const std::string before = kit.CURFILE;
  kit.CURFILE = name;
  heading(kit, "LOADING : ");
  try {
    read(text);
  } catch (...) {
    kit.CURFILE = before;
    throw;
  }
  PLSWAIT(ed);
  return true;
}

}  // namespace pave
