// The real clock on SDL's performance counter, and the manual clock the tests move.
#include "platform/Clock.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/System.h"

namespace zentrix {

RealClock::RealClock() : counterStart_(SDL_GetPerformanceCounter()) {}

int64_t RealClock::NowMicros() const {
  const uint64_t ticks = SDL_GetPerformanceCounter() - counterStart_;
  return static_cast<int64_t>(static_cast<double>(ticks) * 1000000.0 /
                              static_cast<double>(SDL_GetPerformanceFrequency()));
}

bool RealClock::Idle(int64_t wakeMicros) {
  // Rounded up: waking a little early would only find nothing due and wait again.
  const int64_t waitMs = (wakeMicros - NowMicros() + 999) / 1000;
  if (waitMs > 0)
    WaitForEvent(static_cast<int>(waitMs));
  return true;
}

void RealClock::Advance(int64_t /*micros*/) {
  throw std::logic_error("the real clock follows real time and cannot be moved on");
}

ManualClock::ManualClock(std::function<bool()> idleHook) : idleHook_(std::move(idleHook)) {}

bool ManualClock::Idle(int64_t /*wakeMicros*/) {
  return idleHook_ && idleHook_();
}

}  // namespace zentrix
