#pragma once
// A run-time failure of a data editor, with the code under which the error
// box finds its text in the editor's table of error texts, and the code of
// any failure that reaches the error trap.
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace pave::editkit {

enum ErrorCode {
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kTypeMismatch = 13,
  kInternalError = 51,
  kFileNotFound = 53,
  kDeviceIoError = 57,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadFileName = 64,
  kPermissionDenied = 70,
  kPathFileAccess = 75,
  kPathNotFound = 76,
};

class RunTimeError : public std::runtime_error {
 public:
  // `backup`: where a file that the failure left half-written keeps its old
  // contents, which the error box names.
  RunTimeError(int code, const std::string& what, std::string backup = "")
      : std::runtime_error(what), code_(code), backup_(std::move(backup)) {}
  int code() const { return code_; }
  const std::string& backup() const { return backup_; }

 private:
  int code_;
  std::string backup_;
};

// The code of a failure caught by an error trap: an editor's own failures
// carry theirs; a table subscript out of range, a bad item of a data file,
// a number typed beyond the range of a real (MathFailure) and a lack of
// memory get the codes the run time gives them; anything else is an internal
// error.
int error_code(std::exception_ptr failure);

}  // namespace pave::editkit
