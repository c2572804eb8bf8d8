// Timers: a handler run at a steady pace, never while its previous run is still going.
#pragma once

#include <cstdint>
#include <functional>

namespace zentrix {

class Timer {
 public:
  // A timer asking for less gets this: 64 ticks a second, the classic desktop granularity.
  static constexpr int64_t kMinimumPeriodMicros = 15625;

  explicit Timer(std::function<void()> handler = {});
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return intervalMs_; }
  void SetInterval(int milliseconds);
  bool Running() const { return running_; }

  int64_t PeriodMicros() const;
  int64_t DueMicros() const { return dueMicros_; }

  // Runs the handler if the timer is enabled, due at `nowMicros` and not already running.
  // Returns whether it ran. The clock is read again after the handler, so a handler that ran
  // long (or waited on a dialog) is followed by one tick, not a burst of them.
  bool FireIfDue(int64_t nowMicros, const std::function<int64_t()>& clock);

 private:
  std::function<void()> handler_;
  bool enabled_ = false;
  bool running_ = false;
  int intervalMs_ = 1;
  int64_t dueMicros_ = 0;
};

}  // namespace zentrix
