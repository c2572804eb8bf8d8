// The side-panel counters as decimal text, and the kills total that lives only in counter 0.
#include "game/SideCounters.h"

#include <charconv>
#include <limits>

#include "game/GameHost.h"

namespace zentrix {

CounterText::CounterText(int64_t value) {
  const auto result = std::to_chars(digits_.data(), digits_.data() + digits_.size(), value);
  length_ = static_cast<uint8_t>(result.ptr - digits_.data());
}

void SetSideCounter(int index, int64_t value) {
  const CounterText text(value);
  Host().SetSideText(index, text.View());
}

int32_t CounterValue(std::string_view caption) {
  size_t pos = 0;
  while (pos < caption.size() &&
         (caption[pos] == ' ' || caption[pos] == '\t' || caption[pos] == '\n')) {
    ++pos;
  }
  bool negative = false;
  if (pos < caption.size() && (caption[pos] == '-' || caption[pos] == '+')) {
    negative = caption[pos] == '-';
    ++pos;
  }
  // Gathered as a negative number so that the 32-bit minimum itself still fits.
  constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
  int64_t magnitude = 0;
  for (; pos < caption.size() && caption[pos] >= '0' && caption[pos] <= '9'; ++pos) {
    if (magnitude > kLow) {
      magnitude = magnitude * 10 - (caption[pos] - '0');
    }
  }
  if (magnitude < kLow) {
    magnitude = kLow;
  }
  if (negative) {
    return static_cast<int32_t>(magnitude);
  }
  return magnitude == kLow ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(-magnitude);
}

void AddKill() {
  // The counter is parsed before it is written: the host's view of the caption dies then.
  const int64_t kills = int64_t{CounterValue(Host().SideText(kKillsCounter))} + 1;
  SetSideCounter(kKillsCounter, kills);
}

}  // namespace zentrix
