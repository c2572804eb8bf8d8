// What scaling costs: the sharp scaler putting the design screen into a window of the commonest
// desktop (1920 x 1080, 1.8 times) and of a 4K one (3840 x 2160, 3.6 times), all of it and only
// the parts a tick of play changed, at small and huge waves; each measured in the same loop as
// one plain copy of a whole window's pixels and reported also as a ratio to that copy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "PlayedFrames.h"
#include "game/GameState.h"
#include "platform/App.h"
#include "platform/Raster.h"
#include "platform/ScreenFit.h"
#include "platform/WindowPicture.h"
#include "playfield/PlayForm.h"
#include "support/Headless.h"

namespace zentrix {
namespace {

struct Window {
  int w, h;
};
constexpr Window kWindows[] = {{1920, 1080}, {3840, 2160}};

// wave < 0: the whole screen every time; otherwise the parts each tick of play at that wave
// changed.
void MeasureScaling(benchmark::State& state, int wave) {
  const Window size = kWindows[state.range(0)];
  bench::PlayedFrames frames(wave < 0 ? 0 : wave, /*presenting=*/false, /*whole=*/false);
  WindowPicture picture;
  picture.Fit(FitScreen(size.w, size.h, 0), size.w, size.h);
  Surface window(size.w, size.h);
  const Surface& screen = frames.headless->app().Composed();
  TileRegion whole(kDesignScreenWidth, kDesignScreenHeight);
  whole.AddWhole();
  std::vector<Pixel> from(static_cast<size_t>(size.w) * size.h, 0x00102030u);
  std::vector<Pixel> to(from.size());
  double scaleNs = 0, copyNs = 0;
  long long pixels = 0;
  int64_t count = 0;
  int tick = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (wave >= 0)
      frames.Frame(tick);
    // The aliens would run out and the wave start again; keep them mid-descent instead.
    if (++tick == 100) {
      Game = frames.start;
      tick = 0;
    }
    state.ResumeTiming();
    const TileRegion& parts = wave < 0 ? whole : *frames.headless->app().LastComposedParts();
    const double t0 = bench::ThreadCpuNs();
    for (const Rect& r : picture.Put(screen, parts, false, window))
      pixels += r.Area();
    benchmark::DoNotOptimize(window.Data());
    const double t1 = bench::ThreadCpuNs();
    std::memcpy(to.data(), from.data(), from.size() * sizeof(Pixel));
    benchmark::DoNotOptimize(to.data());
    const double t2 = bench::ThreadCpuNs();
    scaleNs += t1 - t0;
    copyNs += t2 - t1;
    ++count;
  }
  if (count > 0 && copyNs > 0) {
    state.counters["scale_us"] = scaleNs / static_cast<double>(count) / 1000.0;
    state.counters["copy_us"] = copyNs / static_cast<double>(count) / 1000.0;
    state.counters["ratio"] = scaleNs / copyNs;
    state.counters["window_share"] =
        static_cast<double>(pixels) / static_cast<double>(count) / (size.w * size.h);
  }
  state.SetLabel(RasterKernelName());
}

void BM_ScaleWholeScreen(benchmark::State& state) {
  MeasureScaling(state, -1);
}
void BM_ScaleTickParts(benchmark::State& state) {
  MeasureScaling(state, static_cast<int>(state.range(1)));
}
// A fixed count of frames: most of each iteration's time is the untimed tick that makes the
// parts, which would leave Google Benchmark's own timing with too few of them.
BENCHMARK(BM_ScaleWholeScreen)
    ->ArgName("window")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaleTickParts)
    ->ArgNames({"window", "wave"})
    ->Args({0, 0})
    ->Args({0, 998})
    ->Args({1, 0})
    ->Args({1, 998})
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zentrix

BENCHMARK_MAIN();
