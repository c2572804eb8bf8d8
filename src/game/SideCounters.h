// The side-panel counters as decimal text, and the kills total that lives only in counter 0.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zentrix {

// What each SideText counter shows, by index.
inline constexpr int kKillsCounter = 0;
inline constexpr int kWaveCounter = 1;
inline constexpr int kHiddenCounter = 2;  // never shown
inline constexpr int kMultiShotsCounter = 3;
inline constexpr int kPowerShotsCounter = 4;
inline constexpr int kThrustersCounter = 5;
inline constexpr int kRechargerCounter = 6;
inline constexpr int kBatteriesCounter = 7;
inline constexpr int kShieldsCounter = 8;
inline constexpr int kNukesCounter = 9;
inline constexpr int kLivesCounter = 10;  // never shown, never written

// A number as a counter shows it: "-" for negatives, no leading zeros or blanks. The text sits
// in the object itself, so a tick can write a counter without touching the heap. Keep the
// object alive for as long as View() is used.
class CounterText {
 public:
  explicit CounterText(int64_t value);
  std::string_view View() const { return std::string_view(digits_.data(), length_); }

 private:
  std::array<char, 20> digits_{};  // room for the longest int64_t, sign included
  uint8_t length_ = 0;
};

// Writes `value` as the caption of counter `index`.
void SetSideCounter(int index, int64_t value);

// A caption read as a number the way BASIC's Val reads it: leading blanks skipped, an optional
// sign, then digits up to the first character that is not one. Text with no digits reads as 0.
// Values beyond the 32-bit range stick at its ends.
int32_t CounterValue(std::string_view caption);

// Counts one more alien in the kills total: counter 0 read as a number, plus 1, written back.
void AddKill();

}  // namespace zentrix
