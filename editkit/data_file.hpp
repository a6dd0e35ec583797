#pragma once
// A data file moved to and from disk whole, at once, failing with the codes
// of the error box.
#include <cstddef>
#include <string>

namespace pave::editkit {

// The whole file. RunTimeError "File not found", "Path/File access error"
// (a directory), "Permission denied", "Bad file name", "Path not found" or
// "Device I/O error".
std::string read_data_file(const std::string& name);

// Where the bytes of a data file go on their way to disk. The disk's own
// sink writes them all; a test's sink can stop part-way with an error
// code, as a full disk does.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes the `n` bytes to the open file `fd`; false, with errno set, when
  // they could not all be written.
  virtual bool write(int fd, const char* data, std::size_t n);
};
ByteSink& disk_sink();

// Creates or replaces the file with `text`. The text goes to a new file in
// the same folder, which is flushed to disk, closed and only then renamed
// over the old one, so the file holds either its old bytes or all the new
// ones (a device such as /dev/null is written in place). RunTimeError when
// it cannot be created ("Path not found", "Permission denied", "Bad file
// name", "Path/File access error") or written ("Disk full", "Device I/O
// error"); the new file is then removed and the old one left as it was. A
// file that may not be written ("Permission denied") is not replaced.
void write_data_file(const std::string& name, const std::string& text, ByteSink& sink = disk_sink());

}  // namespace pave::editkit
