// Pictures for the art generator: Cairo surfaces with pixel access, sheet assembly and PNG output.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zentrix::assets {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool IsBlack() const { return r == 0 && g == 0 && b == 0; }
  bool operator==(const Rgb&) const = default;
};

// Darkest colour used inside a sprite: pure black would be a hole once the sheet's mask is
// derived from the image, so "black" parts of a sprite are drawn in this instead.
inline constexpr Rgb kSpriteBlack{16, 16, 16};

// An owned Cairo image surface. RGB24 unless made with alpha; starts all black (or clear).
class Picture {
 public:
  Picture(int width, int height, bool withAlpha = false);
  ~Picture();
  Picture(Picture&& other) noexcept;
  Picture& operator=(Picture&& other) noexcept;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  cairo_surface_t* Surface() const { return surface_; }

  Rgb Get(int x, int y) const;
  void Set(int x, int y, Rgb colour);
  void Fill(Rgb colour);
  // Copies a w x h block of src at (sx, sy) to (dx, dy), pixel for pixel.
  void CopyFrom(const Picture& src, int sx, int sy, int w, int h, int dx, int dy);
  // Writes the PNG; returns false when the file cannot be written.
  bool Save(const std::string& path) const;

 private:
  uint32_t* Row(int y) const;
  int width_;
  int height_;
  cairo_surface_t* surface_;
};

// A drawing context on a picture, flushed back to the pixels when it goes out of scope.
class Painter {
 public:
  explicit Painter(Picture& picture);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  cairo_t* operator*() const { return cr_; }
  operator cairo_t*() const { return cr_; }

 private:
  Picture& picture_;
  cairo_t* cr_;
};

void SetColour(cairo_t* cr, Rgb colour, double alpha = 1.0);
void AddStop(cairo_pattern_t* pattern, double offset, Rgb colour, double alpha = 1.0);
Rgb Scale(Rgb colour, double factor);
Rgb Mix(Rgb a, Rgb b, double t);

// Pixels dimmer than this in every channel are antialiasing dust: they become pure black so a
// sprite's footprint stays tight instead of growing a faint one-pixel halo.
void SnapDust(Picture& frame, int threshold = 4);

// Says whether pixel (x, y) of frame k belongs to the sprite's footprint in any case.
using Footprint = std::function<bool(int frame, int x, int y)>;

// Lays frames out as a sheet: images side by side on the upper row, masks below, the mask black
// wherever the image is not black (or the footprint says so) and white elsewhere.
Picture AssembleSheet(const std::vector<Picture>& frames, const Footprint& footprint = {});

}  // namespace zentrix::assets
