#include "layer/worker_pool.hpp"

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pave::layer {

namespace {

constexpr int kMostThreads = 256;

// True on a thread of the pool.
thread_local bool on_worker = false;

// Worker threads that wait for the tasks of one call at a time. They start
// when a call first needs them and end with the program.
class WorkerPool {
 public:
  static WorkerPool& instance() {
    static WorkerPool pool;
    return pool;
  }

  void run(int threads, int n, const std::function<void(int)>& task) {
    std::lock_guard<std::mutex> one_call(call_mutex_);
    std::vector<std::exception_ptr> errors(static_cast<std::size_t>(n));
    {
      std::lock_guard<std::mutex> lock(mutex_);
      const int helpers = std::min(threads, n) - 1;
      while (static_cast<int>(workers_.size()) < helpers) {
        const int id = static_cast<int>(workers_.size());
        workers_.emplace_back([this, id] { wait_for_work(id); });
      }
      fegetenv(&env_);
      task_ = &task;
      errors_ = &errors;
      count_ = n;
      next_.store(0);
      helpers_ = helpers;
      closed_ = false;
      ++generation_;
    }
    wake_.notify_all();
    work_on(task, n, errors);
    {
      // No helper joins from now on; those that joined finish their tasks.
      std::unique_lock<std::mutex> lock(mutex_);
      closed_ = true;
      done_.wait(lock, [this] { return active_ == 0; });
      task_ = nullptr;
      errors_ = nullptr;
    }
    for (auto& e : errors)
      if (e) std::rethrow_exception(e);
  }

  ~WorkerPool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
  }

 private:
  WorkerPool() = default;

  // Takes the next task number until none is left.
  void work_on(const std::function<void(int)>& task, int n, std::vector<std::exception_ptr>& errors) {
    for (int i = next_.fetch_add(1); i < n; i = next_.fetch_add(1)) {
      try {
        task(i);
      } catch (...) {
        errors[static_cast<std::size_t>(i)] = std::current_exception();
      }
    }
  }

  // A helper joins a call only while the caller is still taking tasks, so
  // the caller never waits for a helper that was slow to wake.
  void wait_for_work(int id) {
    on_worker = true;
    unsigned long seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || (generation_ != seen && id < helpers_); });
      if (stop_) return;
      seen = generation_;
      if (closed_) continue;
      ++active_;
      const std::function<void(int)>& task = *task_;
      std::vector<std::exception_ptr>& errors = *errors_;
      const int n = count_;
      fesetenv(&env_);
      lock.unlock();
      work_on(task, n, errors);
      lock.lock();
      if (--active_ == 0) done_.notify_one();
    }
  }

  std::mutex call_mutex_;  // one call at a time
  std::mutex mutex_;       // guards what follows, but next_
  std::condition_variable wake_, done_;
  std::vector<std::thread> workers_;
  bool stop_ = false;
  unsigned long generation_ = 0;  // counts the calls
  const std::function<void(int)>* task_ = nullptr;
  std::vector<std::exception_ptr>* errors_ = nullptr;
  int count_ = 0, helpers_ = 0;
  bool closed_ = true;  // the caller has no task left to take: no helper joins
  int active_ = 0;      // helpers working on the call
  std::atomic<int> next_{0};
  fenv_t env_{};
};

int machine_threads() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(std::min<unsigned>(n, kMostThreads));
}

}  // namespace

SolutionOptions solution_options_from_environment() {
  SolutionOptions o;
  o.threads = machine_threads();
  if (const char* t = std::getenv("MELQUATH_THREADS")) {
    char* end = nullptr;
    const long v = std::strtol(t, &end, 10);
    if (end != t && *end == '\0' && v >= 1 && v <= kMostThreads) o.threads = static_cast<int>(v);
  }
  if (const char* r = std::getenv("MELQUATH_REUSE")) o.reuse = std::string(r) != "0";
  return o;
}

void run_in_parallel(int threads, int n, const std::function<void(int)>& task) {
  if (n <= 0) return;
  if (threads <= 1 || n == 1 || on_worker) {
    std::exception_ptr first;
    for (int i = 0; i < n; ++i) {
      try {
        task(i);
      } catch (...) {
        if (!first) first = std::current_exception();
      }
    }
    if (first) std::rethrow_exception(first);
    return;
  }
  WorkerPool::instance().run(threads, n, task);
}

}  // namespace pave::layer
