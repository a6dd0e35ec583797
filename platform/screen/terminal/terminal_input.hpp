#pragma once
// The keys of a terminal, read as bytes from its file descriptor and turned
// into keys by the key parser, and the end of them: InputGone at the end of
// input, when reads keep failing (five in a row, a tenth of a second apart,
// so a terminal that has gone away ends the editor within a second and never
// keeps the processor busy), and when a hangup, termination or interrupt
// signal comes (an interrupt sent by another process: typed, Ctrl-C is only
// a key). While it lives it catches SIGHUP, SIGTERM, SIGINT and SIGWINCH
// with handlers that
// only note the signal (a blocking wait returns at once; a signal sent to
// another thread is seen within a quarter of a second); a signal that was
// ignored when it began stays ignored. It puts the handlers it found back
// when it ends. One lives at a time.
#include "platform/screen/clock.hpp"
#include "platform/screen/key_parser.hpp"
#include "platform/screen/keyboard.hpp"

#include <csignal>
#include <string>

namespace pave {

class TerminalInput {
 public:
  enum class Event { key, refused, resized };
  struct Read {
    Event event = Event::key;
    Key key;
  };

  explicit TerminalInput(int fd);
  ~TerminalInput();
  TerminalInput(const TerminalInput&) = delete;
  TerminalInput& operator=(const TerminalInput&) = delete;

  // Waits for the next key, refused sequence or change of the terminal's
  // size. The keys that came before the end of input are all given first;
  // a signal ends the input at once.
  Read next();
  // True once a hangup, termination or interrupt signal has come, or the input has
  // been seen to end: next() then throws InputGone.
  bool gone() const;

  static constexpr int kFailuresToGiveUp = 5;

 private:
  void wait_for_bytes();
  void failed(int error);

  int fd_;
  SystemClock clock_;
  KeyParser parser_;
  int failures_ = 0;  // reads failed in a row
  std::string gone_;  // why the input has ended, once it has
  struct Caught {
    int signal;
    bool installed = false;
    struct sigaction old {};
  };
  Caught caught_[4] = {{SIGHUP}, {SIGTERM}, {SIGINT}, {SIGWINCH}};
};

}  // namespace pave
