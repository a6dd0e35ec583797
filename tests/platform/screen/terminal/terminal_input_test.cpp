// The terminal's input over a pseudo-terminal and a pipe: bytes become keys
// through the parser, a refused sequence is told apart, and the input ends
// with InputGone, within a second and without keeping the processor busy,
// at the end of input, when reads keep failing, and on SIGHUP, SIGTERM and SIGINT;
// the signal handlers found before are given back.
#include "platform/screen/terminal/terminal_input.hpp"

#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <functional>
#include <string>
#include <thread>

namespace pave {
namespace {

struct Pty {
  int master = -1;
  int slave = -1;
  Pty() {
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&master, &slave, nullptr, &raw, nullptr) != 0) master = slave = -1;
  }
  ~Pty() {
    if (master >= 0) close(master);
    if (slave >= 0) close(slave);
  }
  void send(std::string_view bytes) const { ASSERT_EQ(write(master, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
};

Dbl wall() { return std::chrono::duration<Dbl>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

Dbl cpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<Dbl>(t.tv_sec) + static_cast<Dbl>(t.tv_nsec) * 1e-9;
}

// What ends the input, how long it took, and how much of that the
// processor was busy.
struct Ending {
  std::string cause;
  Dbl seconds = 0;
  Dbl busy = 0;
};

Ending read_to_the_end(TerminalInput& in) {
  const Dbl w = wall();
  const Dbl c = cpu();
  try {
    for (int i = 0; i < 1000; ++i) in.next();
  } catch (const InputGone& gone) {
    return Ending{gone.cause, wall() - w, cpu() - c};
  }
  return Ending{"never", wall() - w, cpu() - c};
}

TEST(TerminalInput, BytesFromAPseudoTerminalBecomeKeysOrRefusals) {
  Pty pty;
  ASSERT_GE(pty.master, 0);
  TerminalInput in(pty.slave);
  pty.send("\x1b[1;5Dx\x1b[1~\x1bOH");
  TerminalInput::Read r = in.next();
  EXPECT_EQ(r.event, TerminalInput::Event::refused) << "Ctrl-Left";
  r = in.next();
  EXPECT_EQ(r.event, TerminalInput::Event::key);
  EXPECT_EQ(r.key, keys::ch('x'));
  EXPECT_EQ(in.next().key, keys::Home);
  EXPECT_EQ(in.next().key, keys::Home);
  pty.send("\x1b");  // a lone Esc, once the delay has passed
  r = in.next();
  EXPECT_EQ(r.event, TerminalInput::Event::key);
  EXPECT_EQ(r.key, keys::Esc);
}

// "a", "b" and Esc were sent; after the first key has been read, `end`
// takes the input away.
void expect_the_keys_then_the_end(int fd, const std::function<void()>& end, const std::string& cause) {
  TerminalInput in(fd);
  EXPECT_EQ(in.next().key, keys::ch('a'));
  end();
  EXPECT_EQ(in.next().key, keys::ch('b'));
  EXPECT_EQ(in.next().key, keys::Esc) << "the Esc held when the input ended";
  const Ending e = read_to_the_end(in);
  EXPECT_EQ(e.cause, cause);
  EXPECT_LT(e.seconds, 1.0);
  EXPECT_LT(e.busy, 0.2) << "busy for " << e.busy << " s of " << e.seconds << " s";
}

TEST(TerminalInput, TheEndOfInputEndsItWithinASecondAfterTheKeysTypedBeforeIt) {
  {
    SCOPED_TRACE("a pipe whose writer has closed it");
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    ASSERT_EQ(write(p[1], "ab\x1b", 3), 3);
    expect_the_keys_then_the_end(p[0], [&] { close(p[1]); }, "end of input");
    close(p[0]);
  }
  {
    SCOPED_TRACE("a pseudo-terminal whose other side has gone");
    Pty pty;
    ASSERT_GE(pty.master, 0);
    pty.send("ab\x1b");
    expect_the_keys_then_the_end(pty.slave, [&] {
      close(pty.master);
      pty.master = -1;
    }, "end of input");
  }
  {
    SCOPED_TRACE("a descriptor closed under the reader");
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    ASSERT_EQ(write(p[1], "ab\x1b", 3), 3);
    expect_the_keys_then_the_end(p[0], [&] { close(p[0]); }, "input failed: Bad file descriptor");
    close(p[1]);
  }
}

TEST(TerminalInput, HangupAndTerminationEndItAtOnceAndTheOldHandlersComeBack) {
  const auto cause_of = [](int signal) {
    return signal == SIGHUP ? "hangup" : signal == SIGTERM ? "termination" : "interrupt";
  };
  for (const int signal : {SIGHUP, SIGTERM, SIGINT}) {
    SCOPED_TRACE(cause_of(signal));
    struct sigaction before {};
    before.sa_handler = SIG_DFL;
    ASSERT_EQ(sigaction(signal, &before, nullptr), 0);
    Pty pty;
    ASSERT_GE(pty.master, 0);
    {
      TerminalInput in(pty.slave);
      // Sent while the reader waits for a key, from another thread: the wait
      // returns within its quarter of a second even when the signal is
      // handled on that thread.
      std::thread sender([signal] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        kill(getpid(), signal);
      });
      const Ending e = read_to_the_end(in);
      sender.join();
      EXPECT_EQ(e.cause, cause_of(signal));
      EXPECT_LT(e.seconds, 1.0);
      EXPECT_LT(e.busy, 0.2);
      pty.send("a");
      EXPECT_THROW(in.next(), InputGone) << "keys typed after the signal are not taken";
    }
    {
      // Told before any read, so that the editor's pauses (the credits,
      // "Please Wait") end without waiting out their time.
      TerminalInput in(pty.slave);
      EXPECT_FALSE(in.gone());
      raise(signal);
      EXPECT_TRUE(in.gone());
    }
    struct sigaction after {};
    ASSERT_EQ(sigaction(signal, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, SIG_DFL) << "the handler found before";
  }
}

TEST(TerminalInput, AnIgnoredHangupStaysIgnoredAndAResizeIsTold) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction old {};
  ASSERT_EQ(sigaction(SIGHUP, &ignore, &old), 0);
  Pty pty;
  ASSERT_GE(pty.master, 0);
  {
    TerminalInput in(pty.slave);
    raise(SIGHUP);
    EXPECT_FALSE(in.gone());
    raise(SIGWINCH);
    EXPECT_EQ(in.next().event, TerminalInput::Event::resized);
    pty.send("z");
    EXPECT_EQ(in.next().key, keys::ch('z')) << "an ignored hangup does not end the input";
  }
  struct sigaction after {};
  ASSERT_EQ(sigaction(SIGHUP, &old, &after), 0);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
}

}  // namespace
}  // namespace pave
