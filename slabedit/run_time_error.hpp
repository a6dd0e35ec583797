#pragma once
// A run-time failure of the editor, with the code under which the error box
// finds its text (the codes of the editor's table of error texts).
#include <exception>
#include <stdexcept>
#include <string>

namespace pave::slabedit {

enum ErrorCode {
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
  RunTimeError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// The code of a failure caught by the error trap: the editor's own failures
// carry theirs; a table subscript out of range, a bad item of a data file, a
// number beyond the range of a real and a lack of memory get the codes the
// run time gives them.
int error_code(std::exception_ptr failure);

}  // namespace pave::slabedit
