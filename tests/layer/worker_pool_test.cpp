// The worker threads of the layered solutions: every task runs once, on the
// caller's floating-point environment, and a failure inside a task reaches
// the caller, the one of the lowest task number first.
#include <gtest/gtest.h>

#include <atomic>
#include <cfenv>
#include <string>
#include <vector>

#include "layer/worker_pool.hpp"
#include "platform/io/table.hpp"

namespace {

using pave::layer::run_in_parallel;

TEST(WorkerPool, EveryTaskOnceWhateverTheThreads) {
  for (int threads : {1, 2, 8}) {
    SCOPED_TRACE(threads);
    std::vector<std::atomic<int>> runs(500);
    run_in_parallel(threads, 500, [&](int i) { runs[static_cast<std::size_t>(i)] += 1; });
    for (const auto& r : runs) EXPECT_EQ(r.load(), 1);
  }
}

TEST(WorkerPool, TasksRunInTheCallersRoundingMode) {
  const int old = std::fegetround();
  std::fesetround(FE_DOWNWARD);
  std::vector<int> modes(64);
  run_in_parallel(8, 64, [&](int i) { modes[static_cast<std::size_t>(i)] = std::fegetround(); });
  std::fesetround(old);
  for (int m : modes) EXPECT_EQ(m, FE_DOWNWARD);
}

// A checked table written past inside tasks 37 and 80: every task still
// runs, and the caller gets the failure of task 37.
TEST(WorkerPool, TheFirstTasksFailureReachesTheCaller) {
  for (int threads : {1, 4}) {
    SCOPED_TRACE(threads);
    std::vector<std::atomic<int>> runs(100);
    try {
      run_in_parallel(threads, 100, [&](int i) {
        runs[static_cast<std::size_t>(i)] += 1;
        pave::Table1<int, 10> t;
        if (i == 37 || i == 80) t(i) = 1;
      });
      ADD_FAILURE() << "no failure";
    } catch (const pave::RangeFailure& e) {
      EXPECT_NE(std::string(e.what()).find("37"), std::string::npos) << e.what();
    }
    for (const auto& r : runs) EXPECT_EQ(r.load(), 1);
  }
}

}  // namespace
