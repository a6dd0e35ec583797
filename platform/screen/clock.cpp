/*
 * Reads steady time as fractional seconds and builds waits by polling a Clock through its virtual
 * calls.
 */
#include "platform/screen/clock.hpp"

#include <chrono>
#include <thread>

namespace pave {

Dbl SystemClock::seconds() {
  using namespace std::chrono;
  return duration_cast<duration<Dbl>>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::idle() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

void wait_seconds(Clock& clock, Dbl s) {
  // A wait of zero or less never idles.
  const Dbl start = clock.seconds();
  while (clock.seconds() - start < s && !clock.cut_short()) clock.idle();
}

}  // namespace pave
