// The event loop's clock: what time it is, and how the loop passes the time when it has nothing
// to do. The game runs on the real clock; tests run the same loop on a manual one.
#pragma once

#include <cstdint>
#include <functional>

namespace zentrix {

class Clock {
 public:
  virtual ~Clock() = default;

  // Microseconds since the clock started.
  virtual int64_t NowMicros() const = 0;
  // Called by the loop when no input waits and no timer is due; `wakeMicros` is when the next
  // timer or tooltip falls due. Returns false when nothing can ever happen again, and the program
  // ends.
  virtual bool Idle(int64_t wakeMicros) = 0;
  // Moves the clock on. Only a clock that stands still by itself can be moved.
  virtual void Advance(int64_t micros) = 0;
};

// Real time, from SDL's performance counter. It idles in the platform's wait for events, so input
// wakes it at once and nothing spins.
class RealClock final : public Clock {
 public:
  RealClock();
  int64_t NowMicros() const override;
  bool Idle(int64_t wakeMicros) override;
  // Throws std::logic_error: real time moves by itself.
  void Advance(int64_t micros) override;

 private:
  uint64_t counterStart_ = 0;
};

// A clock that only moves when it is moved, so a test steps every tick and never sleeps or reads
// the wall clock. Idle runs the idle hook in place of waiting: nothing else would ever wake the
// loop.
class ManualClock final : public Clock {
 public:
  // The idle hook must make progress (post input, move the clock) and return true, or return
  // false to end the program. Without one the program ends when it first has nothing to do.
  explicit ManualClock(std::function<bool()> idleHook = {});
  int64_t NowMicros() const override { return now_; }
  bool Idle(int64_t wakeMicros) override;
  void Advance(int64_t micros) override { now_ += micros; }

 private:
  std::function<bool()> idleHook_;
  int64_t now_ = 0;
};

}  // namespace zentrix
