// Off-screen rasters and the three raster operations the playfield is drawn with.
#include "platform/Raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace zentrix {

Surface::Surface(int width, int height, Pixel fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

void Surface::Fill(Pixel p) {
  std::fill(pixels_.begin(), pixels_.end(), p);
}

namespace {

// The rows and columns of a w x h copy that land inside both the destination and the source.
struct Span2D {
  int i0, i1, j0, j1;
  bool Empty() const { return i1 <= i0 || j1 <= j0; }
};

Span2D Overlap(const Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx,
               int sy) {
  return {std::max({0, -dx, -sx}), std::min({w, dst.Width() - dx, src.Width() - sx}),
          std::max({0, -dy, -sy}), std::min({h, dst.Height() - dy, src.Height() - sy})};
}

// Eight pixels at a time: the build's optimisation level does not vectorise these loops by
// itself, and the sprite draws are most of a frame's work.
using Pixels8 = Pixel __attribute__((vector_size(32)));

template <RasterOp op>
void CombineRow(Pixel* out, const Pixel* in, int n) {
  int i = 0;
  if constexpr (op == RasterOp::Copy) {
    std::memcpy(out, in, static_cast<size_t>(n) * sizeof(Pixel));
    return;
  }
  for (; i + 8 <= n; i += 8) {
    Pixels8 o, s;
    std::memcpy(&o, out + i, sizeof o);
    std::memcpy(&s, in + i, sizeof s);
    if constexpr (op == RasterOp::And)
      o &= s;
    if constexpr (op == RasterOp::Xor)
      o ^= s;
    std::memcpy(out + i, &o, sizeof o);
  }
  for (; i < n; ++i) {
    if constexpr (op == RasterOp::And)
      out[i] &= in[i];
    if constexpr (op == RasterOp::Xor)
      out[i] ^= in[i];
  }
}

// AND with the mask row and XOR with the image row in one pass over the pixels.
void MaskRow(Pixel* out, const Pixel* mask, const Pixel* image, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    Pixels8 o, m, im;
    std::memcpy(&o, out + i, sizeof o);
    std::memcpy(&m, mask + i, sizeof m);
    std::memcpy(&im, image + i, sizeof im);
    o = (o & m) ^ im;
    std::memcpy(out + i, &o, sizeof o);
  }
  for (; i < n; ++i)
    out[i] = (out[i] & mask[i]) ^ image[i];
}

template <RasterOp op>
void BlitWith(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy) {
  const Span2D o = Overlap(dst, dx, dy, w, h, src, sx, sy);
  if (o.Empty())
    return;
  for (int j = o.j0; j < o.j1; ++j) {
    CombineRow<op>(dst.Row(dy + j) + dx + o.i0, src.Row(sy + j) + sx + o.i0, o.i1 - o.i0);
  }
}

}  // namespace

void Blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
          RasterOp op) {
  switch (op) {
    case RasterOp::Copy:
      BlitWith<RasterOp::Copy>(dst, dx, dy, w, h, src, sx, sy);
      break;
    case RasterOp::And:
      BlitWith<RasterOp::And>(dst, dx, dy, w, h, src, sx, sy);
      break;
    case RasterOp::Xor:
      BlitWith<RasterOp::Xor>(dst, dx, dy, w, h, src, sx, sy);
      break;
  }
}

void MaskedDraw(Surface& dst, int dx, int dy, int w, int h, const Surface& sheet, int frameX,
                int maskY, int imageY) {
  const Span2D mask = Overlap(dst, dx, dy, w, h, sheet, frameX, maskY);
  const Span2D image = Overlap(dst, dx, dy, w, h, sheet, frameX, imageY);
  // Both copies clip alike across; rows where only one of them lands get that copy alone, so
  // the result is exactly the AND pass followed by the XOR pass.
  if (mask.Empty() && image.Empty())
    return;
  const int i0 = std::max(mask.i0, image.i0), n = std::min(mask.i1, image.i1) - i0;
  const int top = std::min(mask.Empty() ? image.j0 : mask.j0, image.Empty() ? mask.j0 : image.j0);
  const int bottom =
      std::max(mask.Empty() ? image.j1 : mask.j1, image.Empty() ? mask.j1 : image.j1);
  for (int j = top; j < bottom; ++j) {
    const bool inMask = !mask.Empty() && j >= mask.j0 && j < mask.j1;
    const bool inImage = !image.Empty() && j >= image.j0 && j < image.j1;
    if (n <= 0)
      break;
    Pixel* out = dst.Row(dy + j) + dx + i0;
    const Pixel* m = sheet.Row(maskY + j) + frameX + i0;
    const Pixel* im = sheet.Row(imageY + j) + frameX + i0;
    if (inMask && inImage) {
      MaskRow(out, m, im, n);
    } else if (inMask) {
      CombineRow<RasterOp::And>(out, m, n);
    } else if (inImage) {
      CombineRow<RasterOp::Xor>(out, im, n);
    }
  }
}

Surface MakeSurface(int width, int height) {
  return Surface(width, height);
}

std::optional<Surface> LoadPicture(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr)
    return std::nullopt;
  SDL_Surface* xrgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (xrgb == nullptr)
    return std::nullopt;
  Surface result(xrgb->w, xrgb->h);
  SDL_LockSurface(xrgb);
  for (int y = 0; y < xrgb->h; ++y) {
    const auto* row = reinterpret_cast<const Pixel*>(static_cast<const uint8_t*>(xrgb->pixels) +
                                                     static_cast<size_t>(y) * xrgb->pitch);
    for (int x = 0; x < xrgb->w; ++x)
      result.Set(x, y, row[x] & 0x00FFFFFFu);
  }
  SDL_UnlockSurface(xrgb);
  SDL_FreeSurface(xrgb);
  return result;
}

bool SavePicture(const Surface& surface, const std::string& path) {
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, surface.Width(), surface.Height(), 24,
                                                    SDL_PIXELFORMAT_RGB24);
  if (rgb == nullptr)
    return false;
  SDL_LockSurface(rgb);
  for (int y = 0; y < surface.Height(); ++y) {
    auto* out = static_cast<uint8_t*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch;
    for (int x = 0; x < surface.Width(); ++x) {
      Pixel p = surface.At(x, y);
      out[3 * x] = static_cast<uint8_t>(p >> 16);
      out[3 * x + 1] = static_cast<uint8_t>(p >> 8);
      out[3 * x + 2] = static_cast<uint8_t>(p);
    }
  }
  SDL_UnlockSurface(rgb);
  bool ok = IMG_SavePNG(rgb, path.c_str()) == 0;
  SDL_FreeSurface(rgb);
  return ok;
}

}  // namespace zentrix
