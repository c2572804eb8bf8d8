// The raster's loops in WebAssembly, timed under node: whole-frame copies and fills, sprite-sized
// masked draws and XOR blits, the design screen scaled sharply to a full-HD page, each as a ratio
// to one memcpy of the same pixels in the same run. bench/wasm/simd.sh builds it with and without
// WebAssembly's 128-bit vectors and runs both.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/Raster.h"
#include "platform/SharpScaler.h"

namespace {

using Clock = std::chrono::steady_clock;

template <class F>
double BestMicros(F&& f, int repeats) {
  double best = 1e30;
  for (int r = 0; r < 7; ++r) {
    const auto t0 = Clock::now();
    for (int i = 0; i < repeats; ++i)
      f();
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    best = us < best ? us : best;
  }
  return best / repeats;
}

volatile unsigned sink = 0;

}  // namespace

int main() {
  using namespace zentrix;
  constexpr int kW = 699, kH = 467;  // the playfield
  Surface frame(kW, kH, 0x102030), other(kW, kH, 0x405060), sheet(76 * 6, 100, 0xFFFFFF);
  std::vector<Pixel> a(static_cast<size_t>(kW) * kH, 1), b(a.size(), 2);
  const double copy = BestMicros(
      [&] {
        std::memcpy(a.data(), b.data(), a.size() * sizeof(Pixel));
        sink = sink + a[static_cast<size_t>(sink) % a.size()];
      },
      200);
  const double blit =
      BestMicros([&] { Blit(frame, 0, 0, kW, kH, other, 0, 0, RasterOp::Copy); }, 200);
  const double fill = BestMicros([&] { FillRect(frame, {0, 0, kW, kH}, 0x112233); }, 200);
  // A wave's worth of sprites: forty 76 x 50 masked draws and forty small XOR blits.
  const double sprites = BestMicros(
      [&] {
        for (int i = 0; i < 40; ++i) {
          MaskedDraw(frame, (i * 37) % (kW - 76), (i * 53) % (kH - 50), 76, 50, sheet, 76 * (i % 6),
                     0, 50);
          Blit(frame, (i * 29) % (kW - 16), (i * 31) % (kH - 16), 16, 16, other, 0, 0,
               RasterOp::Xor);
        }
      },
      200);
  // The whole design screen scaled to a 1920 x 1080 page (1440 x 1080 of it): the page's
  // biggest cost at full screen, the first picture and every one that changes all of it.
  Surface screen(800, 600, 0x336699), page(1920, 1080, 0);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; x += 3)
      screen.Row(y)[x] = static_cast<Pixel>(x * 7919 + y * 104729);
  SharpScaler scaler;
  scaler.Fit(800, 600, 1440, 1080);
  const double scale = BestMicros(
      [&] {
        scaler.Scale(screen, {0, 0, 1440, 1080}, page, {240, 0});
      },
      20);
  std::printf("memcpy of a %d x %d frame: %.1f us\n", kW, kH, copy);
  std::printf("whole-frame copy blit: %.2f of it\n", blit / copy);
  std::printf("whole-frame fill: %.2f of it\n", fill / copy);
  std::printf("40 masked draws and 40 XOR blits: %.2f of it\n", sprites / copy);
  std::printf("800 x 600 scaled sharply to 1440 x 1080: %.2f of it (%.0f us)\n", scale / copy,
              scale);
  return 0;
}
