#pragma once
// Threads for the layered solutions: independent pieces of work spread over
// the machine's cores, their results gathered by the caller in its own
// order, so that what a run lists never depends on the number of threads.
#include <functional>

namespace pave::layer {

// How the layered solutions are computed: on how many threads, and whether
// what recurs is kept and reused. Taken from the environment:
// MELQUATH_THREADS, a whole number from 1 to 256 (otherwise, or when it is
// not set, the number of threads the machine runs at once), and
// MELQUATH_REUSE=0, which switches the reuse off.
struct SolutionOptions {
  int threads = 1;
  bool reuse = true;
};
SolutionOptions solution_options_from_environment();

// Runs task(0) .. task(n - 1), each once, on up to `threads` threads, the
// caller's among them; returns when all have ended. Every task runs with the
// caller's floating-point environment. A task that throws does not stop the
// others; afterwards the exception of the task with the lowest number is
// rethrown in the caller. Called from inside a task, the tasks run one after
// the other on that thread.
void run_in_parallel(int threads, int n, const std::function<void(int)>& task);

}  // namespace pave::layer
