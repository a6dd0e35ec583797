#pragma once
// What both data editors need to move a data file to and from disk besides
// the picture patterns (render_picture) and the item reader (ItemReader) of
// platform/io: the whole-number counts that the files write, and the whole
// file read or written at once, failing with the codes of the error box.
#include <cstddef>
#include <string>

#include "platform/io/precision.hpp"

namespace pave::editkit {

// The three patterns with which Save writes every number of a data file.
inline constexpr const char* FMTINT = "#####";
inline constexpr const char* FMTFIX = "####.#####";
inline constexpr const char* FMTEXP = "##.###^^^^";

// A count or code as the "#####" field writes it and the lists run over it:
// the nearest whole number (half away from zero), kept within +-1e9 (NaN
// gives -1e9: no list), so that a fractional count written as a whole number
// always has as many values as it says.
int whole(Real count);

// The whole file. RunTimeError "File not found", "Path/File access error"
// (a directory), "Permission denied", "Bad file name", "Path not found" or
// "Device I/O error".
std::string read_data_file(const std::string& name);

// Where the bytes of a data file go on their way to disk. The disk's own
// writer writes them all; a test's writer can stop part-way with an error
// code, as a full disk does.
class FileWriter {
 public:
  virtual ~FileWriter() = default;
  // Writes the `n` bytes to the open file `fd`; false, with errno set, when
  // they could not all be written.
  virtual bool write(int fd, const char* data, std::size_t n);
};
FileWriter& disk_writer();

// Creates or replaces the file with `text`. The text goes to a new file in
// the same folder, which is flushed to disk, closed and only then renamed
// over the old one, so the file holds either its old bytes or all the new
// ones (a device such as /dev/null is written in place). RunTimeError when
// it cannot be created ("Path not found", "Permission denied", "Bad file
// name", "Path/File access error") or written ("Disk full", "Device I/O
// error"); the new file is then removed and the old one left as it was. A
// file that may not be written ("Permission denied") is not replaced.
void write_data_file(const std::string& name, const std::string& text, FileWriter& writer = disk_writer());

}  // namespace pave::editkit
