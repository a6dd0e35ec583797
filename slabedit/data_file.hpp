#pragma once
// The data file on disk, open only while Save or Load runs. Every failure is
// a run-time failure with the code of the editor's table of error texts:
// "File not found", "Path not found", "Bad file name", "Permission denied",
// "Path/File access error", "Disk full", "Device I/O error".
#include <cstdio>
#include <string>

namespace pave::slabedit {

// The whole text of an existing file.
std::string read_data_file(const std::string& name);

// A file created for writing (an existing one is replaced), closed when the
// object goes, also after a failure.
class DataFileOut {
 public:
  explicit DataFileOut(const std::string& name);
  ~DataFileOut();
  DataFileOut(const DataFileOut&) = delete;
  DataFileOut& operator=(const DataFileOut&) = delete;
  void write(const std::string& text);
  void close();

 private:
  std::string name_;
  std::FILE* file_ = nullptr;
};

}  // namespace pave::slabedit
