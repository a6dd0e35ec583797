#pragma once
// Helpers of the layer data file tests: the editor's tables on the heap with
// their start-up values, files written line by line, and the error-box code
// of the failure that a body ends with.
#include <memory>
#include <string>
#include <vector>

#include "editkit/run_time_error.hpp"
#include "layeredit/data_sets.hpp"

namespace layeredit_test {

// Fresh tables with the editor's defaults.
std::unique_ptr<pave::layeredit::LayerDataSets> fresh_sets();

// Lines joined with CR LF after each.
std::string crlf(const std::vector<std::string>& lines);

// A title record: the text padded to 80 characters and " (2)".
std::string title_line(const std::string& title);

// The code under which the error box shows the failure that body ends
// with; 0 when it ends normally.
template <class Body>
int error_code_of(Body body) {
  try {
    body();
  } catch (...) {
    return pave::editkit::error_code(std::current_exception());
  }
  return 0;
}

// A shipped example file, as it stands.
std::string example(const std::string& name);

}  // namespace layeredit_test
