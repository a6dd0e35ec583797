#pragma once
// What both data editors need to move a data file to and from disk besides
// the picture patterns (render_picture) and the item reader (ItemReader) of
// platform/io: the whole-number counts that the files write, and the whole
// file read or written at once, failing with the codes of the error box.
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

// Creates or replaces the file with `text`. RunTimeError when it cannot be
// created ("Path not found", "Permission denied", "Bad file name", "Path/File
// access error") or written ("Disk full", "Device I/O error"); what was
// written before a failure stays in the file.
void write_data_file(const std::string& name, const std::string& text);

}  // namespace pave::editkit
