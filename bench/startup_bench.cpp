// Start-up to the first main menu, headless: the splash, its first tick (the nine surfaces made
// from the sheet pictures, the play window shown), the menu shown and the window composed once.
#include <benchmark/benchmark.h>

#include <chrono>

#include "game/GameState.h"
#include "platform/App.h"
#include "screens/MainMenu.h"
#include "screens/Screens.h"
#include "screens/Splash.h"
#include "start/Wiring.h"
#include "support/Headless.h"

namespace zentrix {
namespace {

void BM_StartupToFirstMenu(benchmark::State& state) {
  for (auto _ : state) {
    Game = GameState{};
    auto started = std::chrono::steady_clock::now();
    double seconds = 0;
    {
      test::Headless headless;
      WireGame();
      Splash splash;
      headless.Then([&] { splash.Show(); }).Ticks(1).Then([&] {
        headless.app().Redraw();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        benchmark::DoNotOptimize(headless.app().Composed().Data());
      });
      headless.Run();
      DestroyGameForms();
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_StartupToFirstMenu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zentrix

BENCHMARK_MAIN();
