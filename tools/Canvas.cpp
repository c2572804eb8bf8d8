// Picture, Painter and sheet assembly for the art generator.
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace zentrix::assets {

// Both surface formats store 32 bits per pixel with red, green and blue in the low three bytes;
// Row and Get rely on that layout. Only ARGB32 gives the top byte meaning, as alpha.
Picture::Picture(int width, int height, bool withAlpha)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(withAlpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
                                          width, height)) {
  // A fresh image surface is all zero: black for RGB24, clear for ARGB32.
  cairo_surface_flush(surface_);
}

// A moved-from Picture holds a null surface, so destruction has nothing to release.
Picture::~Picture() {
  if (surface_ != nullptr) {
    cairo_surface_destroy(surface_);
  }
}

Picture::Picture(Picture&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      surface_(std::exchange(other.surface_, nullptr)) {}

// The self-move check keeps the surface from being destroyed and then taken back as a dangling
// pointer.
Picture& Picture::operator=(Picture&& other) noexcept {
  if (this != &other) {
    if (surface_ != nullptr) {
      cairo_surface_destroy(surface_);
    }
    width_ = other.width_;
    height_ = other.height_;
    surface_ = std::exchange(other.surface_, nullptr);
  }
  return *this;
}

// Rows are found through Cairo's stride, which can be wider than width * 4. The multiply is done
// in ptrdiff_t so large pictures do not overflow int.
uint32_t* Picture::Row(int y) const {
  unsigned char* data = cairo_image_surface_get_data(surface_);
  return reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) *
                                                cairo_image_surface_get_stride(surface_));
}

// Get checks no bounds, so callers must pass a point inside the picture. Alpha is dropped, leaving
// red from bits 16–23, green from bits 8–15 and blue from bits 0–7.
Rgb Picture::Get(int x, int y) const {
  const uint32_t pixel = Row(y)[x];
  return Rgb{static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
             static_cast<uint8_t>(pixel)};
}

// Points outside the picture are ignored, so CopyFrom can place a block partly off the
// destination.
void Picture::Set(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return;
  }
  // Alpha is forced to opaque, so Rgb{16, 16, 16} is stored as 0xFF101010 even on an ARGB32
  // picture.
  Row(y)[x] = 0xFF000000u | (uint32_t{colour.r} << 16) | (uint32_t{colour.g} << 8) | colour.b;
  // Marking the surface dirty tells Cairo the pixels changed outside its drawing calls, so later
  // Cairo operations on this surface see them.
  cairo_surface_mark_dirty(surface_);
}

void Picture::Fill(Rgb colour) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      Set(x, y, colour);
    }
  }
}

void Picture::CopyFrom(const Picture& src, int sx, int sy, int w, int h, int dx, int dy) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Set(dx + x, dy + y, src.Get(sx + x, sy + y));
    }
  }
}

bool Picture::Save(const std::string& path) const {
  return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Painter::Painter(Picture& picture) : picture_(picture), cr_(cairo_create(picture.Surface())) {}

Painter::~Painter() {
  cairo_destroy(cr_);
  cairo_surface_flush(picture_.Surface());
}

void SetColour(cairo_t* cr, Rgb colour, double alpha) {
  cairo_set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, alpha);
}

void AddStop(cairo_pattern_t* pattern, double offset, Rgb colour, double alpha) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r / 255.0, colour.g / 255.0,
                                    colour.b / 255.0, alpha);
}

namespace {
// Rounds to the nearest integer and clamps to 0–255, so scaling 200 by 1.5 gives 255 instead of
// wrapping.
uint8_t Channel(double value) {
  return static_cast<uint8_t>(std::clamp(std::nearbyint(value), 0.0, 255.0));
}
}  // namespace

Rgb Scale(Rgb colour, double factor) {
  return Rgb{Channel(colour.r * factor), Channel(colour.g * factor), Channel(colour.b * factor)};
}

// Linear blend per channel: t = 0 gives a and t = 1 gives b. Black mixed with white at 0.5 is
// 127.5, which nearbyint rounds to 128.
Rgb Mix(Rgb a, Rgb b, double t) {
  return Rgb{Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t),
             Channel(a.b + (b.b - a.b) * t)};
}

void SnapDust(Picture& frame, int threshold) {
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      const Rgb c = frame.Get(x, y);
      // Pure black is skipped because it is already the target. With the default threshold of 4,
      // (3, 4, 2) snaps to black while (5, 0, 0) stays.
      if (!c.IsBlack() && c.r <= threshold && c.g <= threshold && c.b <= threshold) {
        frame.Set(x, y, Rgb{});
      }
    }
  }
}

// Every frame is taken to be the size of the first, and frames must not be empty because front()
// is read. The sheet is w times the frame count wide and 2h tall.
Picture AssembleSheet(const std::vector<Picture>& frames, const Footprint& footprint) {
  const int w = frames.front().Width();
  const int h = frames.front().Height();
  Picture sheet(w * static_cast<int>(frames.size()), h * 2);
  const Rgb white{255, 255, 255};
  for (int k = 0; k < static_cast<int>(frames.size()); ++k) {
    const Picture& frame = frames[k];
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const Rgb c = frame.Get(x, y);
        // In the mask, black marks solid and white marks empty. An empty Footprint is never
        // called, so only non-black image pixels count as solid.
        const bool solid = !c.IsBlack() || (footprint && footprint(k, x, y));
        sheet.Set(k * w + x, y, c);
        sheet.Set(k * w + x, h + y, solid ? Rgb{} : white);
      }
    }
  }
  return sheet;
}

}  // namespace zentrix::assets
