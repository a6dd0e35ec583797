// `layer_bench data DIR` and `material_bench data DIR`: the data files go
// into DIR whole, and a DIR that does not exist, a DIR that is a file, or no
// DIR at all ends the command with status 1 and a line on the error output
// naming the folder, with nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_support.hpp"

namespace {

namespace fs = std::filesystem;

class BenchDataFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("bench_data_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The command `bench data <args>` on two small files: its status and its error output.
  static std::pair<int, std::string> run(const std::vector<std::string>& args) {
    std::vector<std::string> words = {"layer_bench", "data"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    ::testing::internal::CaptureStderr();
    const int status = bench::write_data_files(static_cast<int>(argv.size()), argv.data(),
                                               {{"a", "    1 (1)\n"}, {"b", "    0 (1)\n"}});
    return {status, ::testing::internal::GetCapturedStderr()};
  }

  fs::path dir_;
};

TEST_F(BenchDataFiles, AWritableFolderTakesEveryFileWhole) {
  const auto [status, err] = run({dir_.string()});
  EXPECT_EQ(status, 0) << err;
  EXPECT_EQ(err, "");
  std::ifstream a(dir_ / "a.dat", std::ios::binary), b(dir_ / "b.dat", std::ios::binary);
  std::stringstream ta, tb;
  ta << a.rdbuf();
  tb << b.rdbuf();
  EXPECT_EQ(ta.str(), "    1 (1)\n");
  EXPECT_EQ(tb.str(), "    0 (1)\n");
}

TEST_F(BenchDataFiles, AFolderThatCannotBeWrittenIsRefused) {
  std::ofstream(dir_ / "a_file") << "";
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* named;  // what the message names
  } cases[] = {
      {"a folder that does not exist", {(dir_ / "no" / "such").string()}, "such"},
      {"a file as the folder", {(dir_ / "a_file").string()}, "a_file"},
      {"no folder", {}, "missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [status, err] = run(c.args);
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("folder"), std::string::npos) << err;
    EXPECT_NE(err.find(c.named), std::string::npos) << err;
  }
  EXPECT_FALSE(fs::exists(dir_ / "no"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);  // the file alone
}

}  // namespace
