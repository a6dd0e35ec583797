#pragma once
// A listing file: created or replaced from its first line when opened, lines
// written as they are. Its buffer is flushed when it fills, when the file is
// closed, and, through flush_all_listings, on a floating-point failure, so a
// run that ends in any way leaves everything it wrote on disk.
#include <string>
#include <string_view>

#include "record_sink.hpp"

namespace pave {

class ListingFile : public RecordSink {
 public:
  explicit ListingFile(const std::string& path);  // IoFailure if it cannot be created
  ~ListingFile() override;
  ListingFile(const ListingFile&) = delete;
  ListingFile& operator=(const ListingFile&) = delete;

  void put(std::string_view line) override;
  void flush();  // IoFailure when the lines cannot be written
  void close();  // the same for the last lines; the destructor closes without a report
  const std::string& path() const { return path_; }

 private:
  friend void flush_all_listings() noexcept;
  void flush_raw() noexcept;
  std::string path_;
  int fd_ = -1;
  std::string buffer_;
  ListingFile* next_ = nullptr;  // the open listings, for the failure handler
};

// Writes out every open listing with plain system calls; safe in a signal handler.
void flush_all_listings() noexcept;

}  // namespace pave
