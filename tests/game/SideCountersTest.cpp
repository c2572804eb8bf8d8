// The counters' decimal text, reading a caption back as a number, and the kills total.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

#include "game/SideCounters.h"
#include "support/FakeHost.h"

namespace zentrix {
namespace {

// The cases include the int64 minimum, which has no positive int64 counterpart, yet it must still
// come out as its full decimal text.
TEST(CounterText, WritesPlainDecimal) {
  const struct {
    int64_t value;
    std::string_view text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {-1, "-1"},
      {-7, "-7"},
      {10000, "10000"},
      {std::numeric_limits<int32_t>::max(), "2147483647"},
      {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CounterText(c.value).View(), c.text) << "value " << c.value;
  }
}

// CounterValue skips leading blanks and tabs, takes one optional sign, reads digits up to the
// first other character, and clamps the result to the int32 range. A sign that is not followed
// straight by a digit, or no digit at all, reads as 0.
TEST(CounterValue, ReadsLikeVal) {
  const struct {
    std::string_view caption;
    int32_t value;
  } cases[] = {
      {"", 0},
      {"0", 0},
      {"42", 42},
      {"007", 7},
      {"  12", 12},
      {"\t3", 3},
      {"-12", -12},
      {"+5", 5},
      {"12abc", 12},
      {"3.9", 3},
      {"12 ", 12},
      {"abc", 0},
      {"-", 0},
      {"- 3", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"99999999999", std::numeric_limits<int32_t>::max()},
      {"-99999999999", std::numeric_limits<int32_t>::min()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CounterValue(c.caption), c.value) << "caption \"" << c.caption << "\"";
  }
}

// AddKill reads the kills caption and writes it back one higher. An empty caption becomes 1, and
// 2147483647 becomes 2147483648, past int32, so the sum is not clamped.
TEST(AddKill, RaisesTheKillsCaptionByOne) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {{"0", "1"}, {"9", "10"}, {"499", "500"},
               {"", "1"},  {"-1", "0"}, {"2147483647", "2147483648"}};
  for (const auto& c : cases) {
    ScopedFakeHost host;
    host.captions[kKillsCounter] = c.before;

    AddKill();

    EXPECT_EQ(host.captions[kKillsCounter], c.after) << "from \"" << c.before << "\"";
    // The loop starts at 1 and so leaves out the kills counter; every other counter must keep its
    // loaded caption.
    for (int i = 1; i < kSideCounters; ++i) {
      EXPECT_EQ(host.captions[i], FakeHost::kLoadCaptions[i]) << "counter " << i;
    }
  }
}

// Negative numbers are written with their sign.
TEST(SetSideCounter, WritesTheNumberAsTheCaption) {
  ScopedFakeHost host;

  SetSideCounter(kShieldsCounter, -7);
  SetSideCounter(kNukesCounter, 10);

  EXPECT_EQ(host.captions[kShieldsCounter], "-7");
  EXPECT_EQ(host.captions[kNukesCounter], "10");
}

}  // namespace
}  // namespace zentrix
