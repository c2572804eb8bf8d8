// What a frame costs, whole: the frame tick, the screen repainting what changed and the hand-off
// of those pixels to SDL, at small and huge waves; each measured in the same loop as one plain
// copy of a 699 x 467 frame and reported also as a ratio to that copy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "PlayedFrames.h"
#include "game/GameState.h"
#include "game/Playfield.h"
#include "platform/App.h"
#include "playfield/PlayForm.h"
#include "support/Headless.h"

namespace zentrix {
namespace {

// `whole`: every tick clears and copies the whole frame and the screen repaints all of itself, as
// before the game tracked what changed; the same pictures, for comparison.
void MeasureFrames(benchmark::State& state, bool whole) {
  bench::PlayedFrames frames(static_cast<int>(state.range(0)), /*presenting=*/true, whole);
  std::vector<uint32_t> from(static_cast<size_t>(kFrameWidth) * kFrameHeight, 0x00102030u);
  std::vector<uint32_t> to(from.size());
  double frameNs = 0, copyNs = 0;
  int64_t count = 0;
  int tick = 0;
  for (auto _ : state) {
    const double t0 = bench::ThreadCpuNs();
    frames.Frame(tick);
    const double t1 = bench::ThreadCpuNs();
    std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
    benchmark::DoNotOptimize(to.data());
    const double t2 = bench::ThreadCpuNs();
    frameNs += t1 - t0;
    copyNs += t2 - t1;
    ++count;
    // The aliens would run out and the wave start again; keep them mid-descent instead.
    if (++tick == 100) {
      state.PauseTiming();
      Game = frames.start;
      tick = 0;
      state.ResumeTiming();
    }
  }
  if (count > 0 && copyNs > 0) {
    state.counters["frame_us"] = frameNs / static_cast<double>(count) / 1000.0;
    state.counters["copy_us"] = copyNs / static_cast<double>(count) / 1000.0;
    state.counters["ratio"] = frameNs / copyNs;
  }
}
void BM_Frame(benchmark::State& state) {
  MeasureFrames(state, false);
}
void BM_WholeFrame(benchmark::State& state) {
  MeasureFrames(state, true);
}
BENCHMARK(BM_Frame)->ArgName("wave")->Arg(0)->Arg(100)->Arg(998)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeFrame)
    ->ArgName("wave")
    ->Arg(0)
    ->Arg(100)
    ->Arg(998)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zentrix

BENCHMARK_MAIN();
