#pragma once
// The editors' clock, read in seconds, and the wait built on it (the
// one-second "Please Wait" after Save and Load, the slides of the credits).
// The clock only runs forward, so a wait lasts its time even across
// midnight. A wait ends at once when the clock cuts it short (a terminal
// whose input has gone, so that the editor ends without waiting out its
// pauses). A test clock moves on by a fixed step each time a wait idles, so
// a wait in a test ends at once.
#include "platform/io/precision.hpp"

namespace pave {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since some fixed start.
  virtual Dbl seconds() = 0;
  // Called between two readings while waiting: lets time pass.
  virtual void idle() {}
  // True when every wait is to end at once.
  virtual bool cut_short() { return false; }
};

// The machine's steady clock; idling sleeps a hundredth of a second.
class SystemClock : public Clock {
 public:
  Dbl seconds() override;
  void idle() override;
};

class TestClock : public Clock {
 public:
  explicit TestClock(Dbl step = 0.25) : step_(step) {}
  Dbl seconds() override { return now_; }
  void idle() override {
    now_ += step_;
    ++idles_;
  }
  bool cut_short() override { return cut_short_; }
  void advance(Dbl s) { now_ += s; }
  void cut_waits_short() { cut_short_ = true; }
  int idles() const { return idles_; }

 private:
  Dbl now_ = 0;
  Dbl step_;
  int idles_ = 0;
  bool cut_short_ = false;
};

// Waits until `s` seconds have passed on the clock, or the clock cuts the
// wait short.
void wait_seconds(Clock& clock, Dbl s);

}  // namespace pave
