// How long a frame tick takes at small and huge waves, and the masked draw against SDL's blit.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "game/GameState.h"
#include "game/Rules.h"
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
    Game = GameState{};
    NewGame();
    if (wave > 0) {
      Game.Wave = Variant::Int(static_cast<int16_t>(wave - 1));
      NextWave();
    }
    Game.Shields = 10;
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

// A 76 x 50 frame of a sheet drawn on a 699 x 467 buffer: the platform's masked draw...
void BM_MaskedDraw(benchmark::State& state) {
  Surface back(699, 467, 0x00102030);
  Surface sheet(912, 100, 0);
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 912; ++x) {
      const bool inside = (x % 76 - 38) * (x % 76 - 38) + (y - 25) * (y - 25) < 400;
      sheet.Set(x, y, inside ? 0x00C0C0C0 : 0);
      sheet.Set(x, 50 + y, inside ? 0 : 0x00FFFFFF);
    }
  }
  int x = 0;
  for (auto _ : state) {
    MaskedDraw(back, 300 + (x & 7), 200, 76, 50, sheet, 76 * 3, 50, 0);
    benchmark::DoNotOptimize(back.Data());
    ++x;
  }
}
BENCHMARK(BM_MaskedDraw);

// ...and SDL's blit of the same frame with black as its colour key.
void BM_SdlKeyedBlit(benchmark::State& state) {
  SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, 699, 467, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 912, 50, 32, SDL_PIXELFORMAT_RGB888);
  SDL_FillRect(back, nullptr, 0x00102030);
  auto* pixels = static_cast<uint32_t*>(sheet->pixels);
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 912; ++x) {
      const bool inside = (x % 76 - 38) * (x % 76 - 38) + (y - 25) * (y - 25) < 400;
      pixels[y * (sheet->pitch / 4) + x] = inside ? 0x00C0C0C0 : 0;
    }
  }
  SDL_SetColorKey(sheet, SDL_TRUE, 0);
  int x = 0;
  for (auto _ : state) {
    SDL_Rect src{76 * 3, 0, 76, 50};
    SDL_Rect dst{300 + (x & 7), 200, 76, 50};
    SDL_BlitSurface(sheet, &src, back, &dst);
    benchmark::DoNotOptimize(back->pixels);
    ++x;
  }
  SDL_FreeSurface(sheet);
  SDL_FreeSurface(back);
}
BENCHMARK(BM_SdlKeyedBlit);

}  // namespace
}  // namespace zentrix

BENCHMARK_MAIN();
