/*
 * Signal handlers raise process-wide flags, and next() looks at those flags, then at the parser's
 * finished keys, then at the recorded end of input, before it waits on the descriptor. A wait may
 * hand the parser new bytes or the current time, or record a failure, and the loop then looks
 * again. Because gone_ is tested after the parser, it can be set while keys are still queued.
 */
#include "platform/screen/terminal/terminal_input.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

namespace pave {

namespace {

volatile std::sig_atomic_t g_hangup = 0;
volatile std::sig_atomic_t g_terminate = 0;
volatile std::sig_atomic_t g_interrupt = 0;
volatile std::sig_atomic_t g_resize = 0;

extern "C" void note_signal(int signal) {
  if (signal == SIGHUP) g_hangup = 1;
  if (signal == SIGTERM) g_terminate = 1;
  if (signal == SIGINT) g_interrupt = 1;
  if (signal == SIGWINCH) g_resize = 1;
}

// The longest wait for a byte: a signal delivered to another thread
// interrupts no wait of this one, so the flags are looked at this often.
constexpr int kLongestWaitMs = 250;
constexpr auto kPauseAfterFailure = std::chrono::milliseconds(100);
constexpr Dbl kNever = std::numeric_limits<Dbl>::infinity();

}  // namespace

TerminalInput::TerminalInput(int fd) : fd_(fd) {
  // Cleared before the handlers go in, so a signal that arrives during the loop below is kept.
  g_hangup = 0;
  g_terminate = 0;
  g_interrupt = 0;
  g_resize = 0;
  for (Caught& c : caught_) {
    if (sigaction(c.signal, nullptr, &c.old) != 0) continue;
    // sa_handler is meaningful only without SA_SIGINFO. An ignored SIGWINCH is caught all the
    // same, so size changes are still reported.
    if (c.signal != SIGWINCH && !(c.old.sa_flags & SA_SIGINFO) && c.old.sa_handler == SIG_IGN) continue;
    struct sigaction sa {};
    sa.sa_handler = note_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: a wait for a byte returns when a signal comes
    c.installed = sigaction(c.signal, &sa, nullptr) == 0;
  }
}

TerminalInput::~TerminalInput() {
  for (Caught& c : caught_)
    if (c.installed) sigaction(c.signal, &c.old, nullptr);
}

TerminalInput::Read TerminalInput::next() {
  for (;;) {
    if (g_hangup) throw InputGone{"hangup"};
    if (g_terminate) throw InputGone{"termination"};
    if (g_interrupt) throw InputGone{"interrupt"};
    if (g_resize) {
      // Several size changes before this point give one event; a later one raises the flag again.
      g_resize = 0;
      return Read{Event::resized, Key{}};
    }
    if (const auto in = parser_.take()) return Read{in->refused ? Event::refused : Event::key, in->key};
    if (!gone_.empty()) throw InputGone{gone_};
    wait_for_bytes();
  }
}

bool TerminalInput::gone() const { return g_hangup || g_terminate || g_interrupt || !gone_.empty(); }

void TerminalInput::wait_for_bytes() {
  int wait_ms = kLongestWaitMs;
  if (const auto deadline = parser_.deadline()) {
    // Rounded up so the wait does not end just short of the deadline: 0.4 ms left waits 1 ms, and
    // a deadline already past gives 0.
    const Dbl left = std::ceil((*deadline - clock_.seconds()) * 1000);
    wait_ms = static_cast<int>(std::clamp<Dbl>(left, 0, kLongestWaitMs));
  }
  pollfd p{fd_, POLLIN, 0};
  const int ready = ::poll(&p, 1, wait_ms);
  if (ready < 0) {
    if (errno != EINTR) failed(errno);
    return;
  }
  if (ready == 0) {
    parser_.wait(clock_.seconds());
    return;
  }
  char bytes[256];
  const ssize_t n = ::read(fd_, bytes, sizeof bytes);
  if (n > 0) {
    failures_ = 0;
    parser_.feed(std::string_view(bytes, static_cast<std::size_t>(n)), clock_.seconds());
  } else if (n == 0) {
    // Infinity lies past any finite deadline; what the parser then releases is taken before gone_
    // is looked at.
    parser_.wait(kNever);
    gone_ = "end of input";
  } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
    failed(errno);
  }
}

void TerminalInput::failed(int error) {
  // The first four failures in a row pause and return; the fifth sets gone_.
  if (++failures_ < kFailuresToGiveUp) {
    std::this_thread::sleep_for(kPauseAfterFailure);
    return;
  }
  parser_.wait(kNever);
  gone_ = std::string("input failed: ") + std::strerror(error);
}

}  // namespace pave
