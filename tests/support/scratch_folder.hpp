#pragma once
// Scratch folders for the tests: a fresh folder of a test's own in the
// system's temporary folder, removed with everything in it afterwards, and
// made the working folder while it lives when the test asks; a fixture that
// works in one, with whole files written and read in it; and the system's
// temporary folder moved for a while.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

class ScratchFolder {
 public:
  enum class Enter { no, yes };

  // A new folder named `prefix` and six random characters; with Enter::yes
  // it is the working folder until the object goes.
  explicit ScratchFolder(const std::string& prefix, Enter enter = Enter::yes) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder " + pattern);
    path_ = pattern;
    if (enter == Enter::yes) {
      previous_ = std::filesystem::current_path();
      std::filesystem::current_path(path_);
    }
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!previous_.empty()) std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_, previous_;
};

// The running test's suite and name, as a prefix for its scratch folder.
inline std::string current_test_prefix() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string prefix = std::string(info->test_suite_name()) + "-" + info->name();
  std::replace(prefix.begin(), prefix.end(), '/', '.');  // parameterised tests
  return prefix;
}

class InScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::make_unique<ScratchFolder>(current_test_prefix());
    dir_ = folder_->path();
  }
  void TearDown() override { folder_.reset(); }
  static void write(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }
  static std::string read(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::filesystem::path dir_;

 private:
  std::unique_ptr<ScratchFolder> folder_;
};

// The system's temporary folder (TMPDIR) set to `folder` while it lives.
class TemporaryFolderAt {
 public:
  explicit TemporaryFolderAt(const std::filesystem::path& folder) {
    const char* was = std::getenv("TMPDIR");
    had_ = was != nullptr;
    if (had_) was_ = was;
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  TemporaryFolderAt(const TemporaryFolderAt&) = delete;
  TemporaryFolderAt& operator=(const TemporaryFolderAt&) = delete;
  ~TemporaryFolderAt() {
    if (had_)
      ::setenv("TMPDIR", was_.c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

 private:
  bool had_ = false;
  std::string was_;
};

// The names of the entries of a folder, sorted.
inline std::vector<std::string> folder_entries(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace test_support
