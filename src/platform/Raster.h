// Off-screen 32-bit rasters, rectangle copies with raster operations, and the masked sprite draw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace zentrix {

// A colour as the game writes it: red in the low byte, green in the middle, blue in the high
// byte (&HBBGGRR).
using Colour = uint32_t;
constexpr Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}
constexpr int RedOf(Colour c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Colour c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Colour c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

// A pixel of a Surface: 0x00RRGGBB.
using Pixel = uint32_t;
constexpr Pixel ToPixel(Colour c) {
  return (static_cast<Pixel>(RedOf(c)) << 16) | (static_cast<Pixel>(GreenOf(c)) << 8) |
         static_cast<Pixel>(BlueOf(c));
}
constexpr Colour FromPixel(Pixel p) {
  return Rgb(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
             static_cast<int>(p & 0xFF));
}

// A 32-bit XRGB raster. The padding byte is kept zero by every operation that writes colours.
// A surface owns its pixels, or is a view of pixels that live elsewhere (a window's own surface),
// with its rows `Stride()` pixels apart. A copy is always a raster of its own, whatever it was
// copied from.
class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Pixel fill = 0);
  // A view of `width` x `height` pixels at `pixels`, rows `stride` pixels apart; the pixels stay
  // their owner's and must outlive the view.
  static Surface View(Pixel* pixels, int width, int height, int stride);

  Surface(const Surface& other);
  Surface& operator=(const Surface& other);
  Surface(Surface&& other) noexcept;
  Surface& operator=(Surface&& other) noexcept;
  ~Surface() = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pixels from the start of one row to the start of the next: the width, unless a view.
  int Stride() const { return stride_; }
  bool Valid() const { return width_ > 0 && height_ > 0; }
  bool IsView() const { return view_; }

  Pixel* Row(int y) { return data_ + static_cast<ptrdiff_t>(y) * stride_; }
  const Pixel* Row(int y) const { return data_ + static_cast<ptrdiff_t>(y) * stride_; }
  Pixel At(int x, int y) const { return Row(y)[x]; }
  void Set(int x, int y, Pixel p) { Row(y)[x] = p; }
  void Fill(Pixel p);
  // The first row; the others follow Stride() pixels apart.
  Pixel* Data() { return data_; }
  const Pixel* Data() const { return data_; }

 private:
  void CopyFrom(const Surface& other);
  // Empty again, owning nothing (what a move leaves behind).
  void Forget();

  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  bool view_ = false;
  Pixel* data_ = nullptr;
  std::vector<Pixel> pixels_;  // an owning surface's pixels; empty in a view
};

enum class RasterOp { Copy, And, Xor };

// Sets every pixel of the part of `r` that lies on `dst` to `p`.
void FillRect(Surface& dst, const Rect& r, Pixel p);

// Copies the w x h rectangle at (sx, sy) of `src` onto (dx, dy) of `dst`, combining every bit of
// every channel with `op`. The destination is clipped to its surface; where the source rectangle
// lies outside the source, the destination keeps its pixels.
void Blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
          RasterOp op);

// A sprite frame of a sheet: the mask row ANDed, then the image row XORed, at the same place.
void MaskedDraw(Surface& dst, int dx, int dy, int w, int h, const Surface& sheet, int frameX,
                int maskY, int imageY);

// The instruction set the raster loops (the scaler's too) run with on this processor: "avx2" on
// an x86-64 that has AVX2, "baseline" (four pixels a step) otherwise.
const char* RasterKernelName();

// Makes the raster loops use the baseline instructions even where AVX2 is present (true), or
// the processor's best again (false). For the tests, which check both builds of every loop;
// call it only while nothing draws.
void ForceBaselineRaster(bool force);

// Makes a blank surface of the given size; the game's surfaces are all made this way.
Surface MakeSurface(int width, int height);

// Reads a picture file into a surface; nothing when the file is missing or unreadable.
std::optional<Surface> LoadPicture(const std::string& path);

// Writes a surface as a 24-bit PNG (for tests and the review tools). False on failure.
bool SavePicture(const Surface& surface, const std::string& path);

}  // namespace zentrix
