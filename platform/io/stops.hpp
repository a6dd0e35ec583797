#pragma once
// The ways a run of an analysis program ends early. Each is one type; only the
// program's entry (run_program) turns them into the console lines and the exit
// status, after the listing has been flushed.
#include <stdexcept>
#include <string>

namespace pave {

// A data error: its message is already on the console and in the listing.
// The run ends with "Stop - Program terminated." and exit status 2.
struct DataErrorStop {};

// A failure of input or output that the run time detects: a field that is not
// a number, the end of a data file, a file that cannot be opened. The text is a
// one-line report naming the file and the place. Exit status 1.
class IoFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A floating-point failure that the computation detects itself, before the
// operation that would fail (a zero pivot it is about to divide by). The run
// ends as a trapped floating-point failure does: a math error report naming
// the failure, exit status kExitMath.
class MathFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A subscript outside a fixed table: the table is never written past; the run
// ends like an input/output failure, with a report naming the table.
class RangeFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pave
