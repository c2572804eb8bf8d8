// Tells one key's presses from the repeats the window system sends while it is held. No SDL here.
#pragma once

#include <cstdint>

namespace zentrix {

// The window system marks a key-down a repeat while it believes the key still held since its last
// press. A release can be lost on the way, though: under Wine a window that changes from framed
// to frameless (F11's own switch) takes a key-up sent at that moment with it, and from then on
// every press would be marked a repeat and ignored. Held keys repeat within a second of the last
// key-down (the longest first delay a desktop offers is one second, and repeats then follow at
// least twice a second), so a "repeat" later than that is a press whose release went missing.
class KeyPresses {
 public:
  static constexpr int64_t kLongestRepeatGapMicros = 1'200'000;

  // A key-down at `nowMicros` that the window system does (`repeat`) or does not mark a repeat.
  // True when it is a new press.
  bool Down(bool repeat, int64_t nowMicros) {
    const bool press = !repeat || !seen_ || nowMicros - lastDownMicros_ > kLongestRepeatGapMicros;
    seen_ = true;
    lastDownMicros_ = nowMicros;
    return press;
  }

 private:
  bool seen_ = false;
  int64_t lastDownMicros_ = 0;
};

}  // namespace zentrix
