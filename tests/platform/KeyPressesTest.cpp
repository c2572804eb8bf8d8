// One key's presses told from its repeats, with the window system's repeat flag and the times of
// the key-downs.
#include "platform/KeyPresses.h"

#include <gtest/gtest.h>

#include <vector>

namespace zentrix {
namespace {

// One key-down as the window system reports it: the repeat flag it carried and when it came, in
// milliseconds.
struct Down {
  bool repeat;
  int64_t atMillis;
};

struct Case {
  const char* what;
  std::vector<Down> downs;
  // What KeyPresses::Down should return for each key-down in turn: true for a press, false for a
  // repeat.
  std::vector<bool> presses;
};

TEST(KeyPresses, RepeatsWhileHeldAreNotPressesButOneAfterALostReleaseIs) {
  // In the limit case, a press at 0 is followed by a repeat-flagged down 1200 ms later, which
  // stays a repeat. The next one comes 1201 ms after that and counts as a press again.
  const Case cases[] = {
      {"presses, each released", {{false, 0}, {false, 100}, {false, 5000}}, {true, true, true}},
      {"held: a first delay of 660 ms, then a repeat every 40 ms",
       {{false, 0}, {true, 660}, {true, 700}, {true, 740}, {true, 780}},
       {true, false, false, false, false}},
      {"held with the longest first delay a desktop offers, and slow repeats",
       {{false, 0}, {true, 1000}, {true, 1400}, {true, 1800}},
       {true, false, false, false}},
      {"a release lost: the next press comes marked a repeat, seconds later",
       {{false, 0}, {true, 1500}, {true, 3000}},
       {true, true, true}},
      {"a release lost, then that press held: its repeats stay repeats",
       {{false, 0}, {true, 2000}, {true, 2660}, {true, 2700}},
       {true, true, false, false}},
      {"the gap just at the limit is a repeat, just past it a press",
       {{false, 0}, {true, 1200}, {true, 2400 + 1}},
       {true, false, true}},
      {"the very first key-down, marked a repeat (held as the game started), is a press",
       {{true, 0}, {true, 40}},
       {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh KeyPresses, so nothing from an earlier case's key-downs carries over.
    KeyPresses keys;
    std::vector<bool> presses;
    // Times are multiplied by 1000 before reaching Down, so the held case's 660 arrives as 660000.
    for (const Down& down : c.downs)
      presses.push_back(keys.Down(down.repeat, down.atMillis * 1000));
    EXPECT_EQ(presses, c.presses);
  }
}

}  // namespace
}  // namespace zentrix
