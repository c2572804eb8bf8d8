// Rasters made, and read from and written to PNG files through SDL_image.
#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Raster.h"

namespace zentrix {

Surface MakeSurface(int width, int height) {
  return Surface(width, height);
}

// Returns nothing when SDL_image cannot read the file or the converted copy cannot be made; every
// SDL surface made on the way is freed on each path.
std::optional<Surface> LoadPicture(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr)
    return std::nullopt;
  // RGB888 is SDL's 32-bit format with red in bits 16 to 23, the Pixel layout, so pixels copy
  // across unchanged; the loaded original is freed at once, whether or not the conversion
  // succeeded.
  SDL_Surface* xrgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (xrgb == nullptr)
    return std::nullopt;
  Surface result(xrgb->w, xrgb->h);
  SDL_LockSurface(xrgb);
  for (int y = 0; y < xrgb->h; ++y) {
    // Rows are `pitch` bytes apart, which can exceed four bytes a pixel, so each row start is
    // reckoned in bytes; the unused top byte is then masked to zero.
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
      const Pixel p = surface.At(x, y);
      uint8_t* rgb24 = out + static_cast<ptrdiff_t>(x) * 3;
      // RGB24 holds red, green and blue in that byte order, so red (bits 16 to 23 of a Pixel) is
      // written first.
      rgb24[0] = static_cast<uint8_t>(p >> 16);
      rgb24[1] = static_cast<uint8_t>(p >> 8);
      rgb24[2] = static_cast<uint8_t>(p);
    }
  }
  SDL_UnlockSurface(rgb);
  bool ok = IMG_SavePNG(rgb, path.c_str()) == 0;
  SDL_FreeSurface(rgb);
  return ok;
}

}  // namespace zentrix
