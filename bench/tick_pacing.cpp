// Frame pacing of the real game loop: plays with the real clock and the real window for a while
// and reports the intervals between frame ticks (median, 99th percentile) and the ticks missed
// against 64 a second. Usage: tick_pacing [seconds]   (run under a display, e.g. Xvfb)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/GameState.h"
#include "game/Rules.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "playfield/PlayForm.h"
#include "support/Headless.h"

int main(int argc, char** argv) {
  using namespace zentrix;
  const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
  SetProgramFolder(test::GameFolder());
  AppOptions options;
  options.exitProcessOnEnd = false;
  App app(options);

  PlayForm& play = PlayWindow();
  play.MakeSurfaces();
  // A cleared wave goes straight on to the next one, so the run keeps a full load of aliens.
  play.showDebrief = [] {
    if (Game.WaveCleared != kFalse) {
      NextWave();
    } else {
      NewGame();
    }
  };
  std::vector<int64_t> stamps;
  stamps.reserve(static_cast<size_t>(seconds * 100) + 16);
  play.Timer1.SetHandler([&] {
    stamps.push_back(app.NowMicros());
    play.FrameTick();
  });
  play.Show();
  NewGame();
  play.Timer1.SetEnabled(true);
  const int64_t start = app.NowMicros();
  app.RunUntil([&] { return app.NowMicros() - start >= static_cast<int64_t>(seconds * 1e6); });

  std::vector<int64_t> intervals;
  for (size_t i = 1; i < stamps.size(); ++i)
    intervals.push_back(stamps[i] - stamps[i - 1]);
  std::sort(intervals.begin(), intervals.end());
  if (intervals.empty()) {
    std::printf("no ticks\n");
    return 1;
  }
  const double span = static_cast<double>(stamps.back() - stamps.front()) / 1e6;
  const long expected = static_cast<long>(span * 64.0) + 1;
  std::printf("ticks %zu over %.2f s (expected %ld at 64/s): missed %ld\n", stamps.size(), span,
              expected, std::max(0L, expected - static_cast<long>(stamps.size())));
  std::printf("interval median %.3f ms, 99th percentile %.3f ms, max %.3f ms\n",
              intervals[intervals.size() / 2] / 1000.0,
              intervals[std::min(intervals.size() - 1, intervals.size() * 99 / 100)] / 1000.0,
              intervals.back() / 1000.0);
  return 0;
}
