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

template <typename Combine>
void BlitRows(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
              Combine combine) {
  // Offsets (i, j) inside the copied rectangle that land inside both surfaces.
  const int i0 = std::max({0, -dx, -sx});
  const int j0 = std::max({0, -dy, -sy});
  const int i1 = std::min({w, dst.Width() - dx, src.Width() - sx});
  const int j1 = std::min({h, dst.Height() - dy, src.Height() - sy});
  if (i1 <= i0 || j1 <= j0)
    return;
  for (int j = j0; j < j1; ++j) {
    Pixel* out = dst.Row(dy + j) + dx;
    const Pixel* in = src.Row(sy + j) + sx;
    for (int i = i0; i < i1; ++i)
      out[i] = combine(out[i], in[i]);
  }
}

}  // namespace

void Blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
          RasterOp op) {
  switch (op) {
    case RasterOp::Copy:
      BlitRows(dst, dx, dy, w, h, src, sx, sy, [](Pixel, Pixel s) { return s; });
      break;
    case RasterOp::And:
      BlitRows(dst, dx, dy, w, h, src, sx, sy, [](Pixel d, Pixel s) { return d & s; });
      break;
    case RasterOp::Xor:
      BlitRows(dst, dx, dy, w, h, src, sx, sy, [](Pixel d, Pixel s) { return d ^ s; });
      break;
  }
}

void MaskedDraw(Surface& dst, int dx, int dy, int w, int h, const Surface& sheet, int frameX,
                int maskY, int imageY) {
  Blit(dst, dx, dy, w, h, sheet, frameX, maskY, RasterOp::And);
  Blit(dst, dx, dy, w, h, sheet, frameX, imageY, RasterOp::Xor);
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
