// How long a frame tick takes at small and huge waves, and the masked draw against SDL's blit.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <time.h>

#include <memory>

#include "GameAtWave.h"
#include "game/GameState.h"
#include "platform/Raster.h"
#include "playfield/PlayForm.h"
#include "support/Headless.h"

namespace zentrix {
namespace {

// The real play window on a headless App, its surfaces made, a game under way at `wave` with
// its aliens half-way down (the tick draws the most then).
struct PlayBench {
  explicit PlayBench(int wave) {
    headless = std::make_unique<test::Headless>();
    form = &PlayWindow();
    form->MakeSurfaces();
    form->showDebrief = [] {};
    bench::StartGameAtWave(wave);
    Game.ShipX = Variant::Single(350.0f);
    for (int i = 0; i < 150; ++i) {
      form->FrameTick();
    }
  }
  ~PlayBench() {
    DestroyPlayWindow();
    headless.reset();
  }
  std::unique_ptr<test::Headless> headless;
  PlayForm* form = nullptr;
};

void BM_FrameTick(benchmark::State& state) {
  PlayBench bench(static_cast<int>(state.range(0)));
  // The aliens would run out and the wave restart its layout; keep them mid-descent instead.
  const GameState start = Game;
  int ticks = 0;
  for (auto _ : state) {
    bench.form->FrameTick();
    if (++ticks == 100) {
      state.PauseTiming();
      Game = start;
      ticks = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_FrameTick)->Arg(0)->Arg(100)->Arg(998)->Unit(benchmark::kMicrosecond);

// A 76 x 50 frame of a sheet drawn on a 699 x 467 buffer, the way the play field draws an
// alien: the platform's masked draw against SDL's blit with black as its colour key. Both get
// the same picture, a disc on black, and the same eight destination alignments.
constexpr int kFrameW = 76, kFrameH = 50, kSheetW = 912, kBackW = 699, kBackH = 467;
constexpr Pixel kBackColour = 0x00102030;

bool InDisc(int x, int y) {
  return (x % kFrameW - 38) * (x % kFrameW - 38) + (y - 25) * (y - 25) < 400;
}

// The image rows on top, the mask rows (white where the background shows) below them.
struct MaskedSprite {
  MaskedSprite() {
    for (int y = 0; y < kFrameH; ++y) {
      for (int x = 0; x < kSheetW; ++x) {
        sheet.Set(x, y, InDisc(x, y) ? 0x00C0C0C0 : 0);
        sheet.Set(x, kFrameH + y, InDisc(x, y) ? 0 : 0x00FFFFFF);
      }
    }
  }
  void Draw(int x) {
    MaskedDraw(back, 300 + (x & 7), 200, kFrameW, kFrameH, sheet, kFrameW * 3, kFrameH, 0);
    benchmark::DoNotOptimize(back.Data());
  }
  Surface back{kBackW, kBackH, kBackColour};
  Surface sheet{kSheetW, 2 * kFrameH, 0};
};

struct KeyedSprite {
  KeyedSprite() {
    back = SDL_CreateRGBSurfaceWithFormat(0, kBackW, kBackH, 32, SDL_PIXELFORMAT_RGB888);
    sheet = SDL_CreateRGBSurfaceWithFormat(0, kSheetW, kFrameH, 32, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(back, nullptr, kBackColour);
    auto* pixels = static_cast<uint32_t*>(sheet->pixels);
    for (int y = 0; y < kFrameH; ++y) {
      for (int x = 0; x < kSheetW; ++x)
        pixels[y * (sheet->pitch / 4) + x] = InDisc(x, y) ? 0x00C0C0C0 : 0;
    }
    SDL_SetColorKey(sheet, SDL_TRUE, 0);
  }
  ~KeyedSprite() {
    SDL_FreeSurface(sheet);
    SDL_FreeSurface(back);
  }
  KeyedSprite(const KeyedSprite&) = delete;
  KeyedSprite& operator=(const KeyedSprite&) = delete;
  void Draw(int x) {
    SDL_Rect src{kFrameW * 3, 0, kFrameW, kFrameH};
    SDL_Rect dst{300 + (x & 7), 200, kFrameW, kFrameH};
    SDL_BlitSurface(sheet, &src, back, &dst);
    benchmark::DoNotOptimize(back->pixels);
  }
  SDL_Surface* back = nullptr;
  SDL_Surface* sheet = nullptr;
};

void BM_MaskedDraw(benchmark::State& state) {
  MaskedSprite sprite;
  int x = 0;
  for (auto _ : state)
    sprite.Draw(x++);
}
BENCHMARK(BM_MaskedDraw);

void BM_SdlKeyedBlit(benchmark::State& state) {
  KeyedSprite sprite;
  int x = 0;
  for (auto _ : state)
    sprite.Draw(x++);
}
BENCHMARK(BM_SdlKeyedBlit);

// The masked draw with the baseline loops that processors without AVX2 run.
void BM_MaskedDrawBaseline(benchmark::State& state) {
  MaskedSprite sprite;
  ForceBaselineRaster(true);
  int x = 0;
  for (auto _ : state)
    sprite.Draw(x++);
  ForceBaselineRaster(false);
}
BENCHMARK(BM_MaskedDrawBaseline);

// The other raster work of a frame: clearing the 800 x 600 screen before it is painted, and a
// frame's worth of AND and XOR copies done as separate passes.
void BM_FillScreen(benchmark::State& state) {
  Surface screen(800, 600);
  Pixel p = 0;
  for (auto _ : state) {
    screen.Fill(p++ & 0xFF);
    benchmark::DoNotOptimize(screen.Data());
  }
}
BENCHMARK(BM_FillScreen)->Unit(benchmark::kMicrosecond);

void BM_BlitAndThenXor(benchmark::State& state) {
  MaskedSprite sprite;
  int x = 0;
  for (auto _ : state) {
    const int dx = 300 + (x++ & 7);
    Blit(sprite.back, dx, 200, kFrameW, kFrameH, sprite.sheet, kFrameW * 3, kFrameH, RasterOp::And);
    Blit(sprite.back, dx, 200, kFrameW, kFrameH, sprite.sheet, kFrameW * 3, 0, RasterOp::Xor);
    benchmark::DoNotOptimize(sprite.back.Data());
  }
}
BENCHMARK(BM_BlitAndThenXor);

// The CPU time this thread has used, in nanoseconds: time spent waiting for the core while
// other work runs on the shared machine does not count against either draw.
double ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Both draws in the same loop, a batch of each in turn, so that the state of the machine weighs
// on both alike; `ratio` is the masked draw's CPU time over the keyed blit's.
void BM_MaskedOverKeyed(benchmark::State& state) {
  constexpr int kBatch = 32;
  MaskedSprite masked;
  KeyedSprite keyed;
  double maskedNs = 0, keyedNs = 0;
  int64_t draws = 0;
  for (auto _ : state) {
    const double t0 = ThreadCpuNs();
    for (int i = 0; i < kBatch; ++i)
      masked.Draw(i);
    const double t1 = ThreadCpuNs();
    for (int i = 0; i < kBatch; ++i)
      keyed.Draw(i);
    const double t2 = ThreadCpuNs();
    maskedNs += t1 - t0;
    keyedNs += t2 - t1;
    draws += kBatch;
  }
  if (draws > 0 && keyedNs > 0) {
    state.counters["masked_ns"] = maskedNs / static_cast<double>(draws);
    state.counters["keyed_ns"] = keyedNs / static_cast<double>(draws);
    state.counters["ratio"] = maskedNs / keyedNs;
  }
}
BENCHMARK(BM_MaskedOverKeyed);

}  // namespace
}  // namespace zentrix

BENCHMARK_MAIN();
