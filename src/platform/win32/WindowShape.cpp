// Windows' window shape: a region of one rectangle per run of inside pixels, given to the window
// with SetWindowRgn, for the splash's saucer outline.
#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

#include <cstring>
#include <vector>

#include "platform/System.h"
#include "platform/win32/WindowRegion.h"

namespace zentrix {

HRGN MakeWindowRegion(int width, int height, const std::vector<uint8_t>& mask) {
  if (width <= 0 || height <= 0 || mask.size() != static_cast<size_t>(width) * height)
    return nullptr;
  // The runs of inside pixels, row by row: the same rectangles the X11 shape gets.
  std::vector<RECT> runs;
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = mask.data() + static_cast<size_t>(y) * width;
    int x = 0;
    while (x < width) {
      while (x < width && row[x] == 0)
        ++x;
      const int start = x;
      while (x < width && row[x] != 0)
        ++x;
      if (x > start)
        runs.push_back(RECT{start, y, x, y + 1});  // right and bottom lie outside
    }
  }
  // ExtCreateRegion reads a header followed by the rectangles, in one block.
  std::vector<unsigned char> data(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
  RGNDATAHEADER header{};
  header.dwSize = sizeof(RGNDATAHEADER);
  header.iType = RDH_RECTANGLES;
  header.nCount = static_cast<DWORD>(runs.size());
  header.nRgnSize = static_cast<DWORD>(runs.size() * sizeof(RECT));
  header.rcBound = RECT{0, 0, width, height};
  std::memcpy(data.data(), &header, sizeof header);
  if (!runs.empty())
    std::memcpy(data.data() + sizeof header, runs.data(), runs.size() * sizeof(RECT));
  return ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()),
                         reinterpret_cast<const RGNDATA*>(data.data()));
}

bool ShapeWindow(SDL_Window* window, int width, int height, const std::vector<uint8_t>& mask) {
  if (window == nullptr)
    return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS)
    return false;
  HRGN region = MakeWindowRegion(width, height, mask);
  if (region == nullptr)
    return false;
  // The window owns the region from here on, and frees it with itself.
  if (SetWindowRgn(info.info.win.window, region, TRUE) == 0) {
    DeleteObject(region);
    return false;
  }
  return true;
}

}  // namespace zentrix
