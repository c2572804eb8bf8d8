// Timers fired by the event loop at 64 ticks a second at most, never re-entered.
#include "platform/Timer.h"

#include <algorithm>

#include "platform/App.h"

namespace zentrix {

Timer::Timer(std::function<void()> handler) : handler_(std::move(handler)) {
  if (App::Exists())
    App::Instance().RegisterTimer(this);
}

Timer::~Timer() {
  if (App::Exists())
    App::Instance().UnregisterTimer(this);
}

void Timer::SetEnabled(bool enabled) {
  if (enabled && !enabled_ && App::Exists()) {
    dueMicros_ = App::Instance().NowMicros() + PeriodMicros();
  }
  enabled_ = enabled;
}

void Timer::SetInterval(int milliseconds) {
  intervalMs_ = std::max(1, milliseconds);
}

int64_t Timer::PeriodMicros() const {
  return std::max<int64_t>(kMinimumPeriodMicros, static_cast<int64_t>(intervalMs_) * 1000);
}

bool Timer::FireIfDue(int64_t nowMicros, const std::function<int64_t()>& clock) {
  if (!enabled_ || running_ || nowMicros < dueMicros_)
    return false;
  const int64_t firedDue = dueMicros_;
  running_ = true;
  if (handler_)
    handler_();
  running_ = false;
  // A handler that switched the timer off and on again has set its own next due time.
  if (dueMicros_ == firedDue) {
    dueMicros_ = std::max(firedDue + PeriodMicros(), clock());
  }
  return true;
}

}  // namespace zentrix
