// The Linux desktop's window shape: the X shape extension applied to an SDL window, for the
// splash's saucer outline. Other video drivers (Wayland) keep the window rectangular.
#include "platform/System.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace zentrix {

bool ShapeWindow(SDL_Window* window, int width, int height, const std::vector<uint8_t>& mask) {
  if (window == nullptr || mask.size() != static_cast<size_t>(width) * height)
    return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return false;
  Display* display = info.info.x11.display;
  int eventBase = 0, errorBase = 0;
  if (!XShapeQueryExtension(display, &eventBase, &errorBase))
    return false;
  // The region as runs of inside pixels, one rectangle per run, row by row.
  std::vector<XRectangle> runs;
  for (int y = 0; y < height; ++y) {
    int x = 0;
    while (x < width) {
      while (x < width && mask[static_cast<size_t>(y) * width + x] == 0)
        ++x;
      const int start = x;
      while (x < width && mask[static_cast<size_t>(y) * width + x] != 0)
        ++x;
      if (x > start)
        runs.push_back({static_cast<short>(start), static_cast<short>(y),
                        static_cast<unsigned short>(x - start), 1});
    }
  }
  XShapeCombineRectangles(display, info.info.x11.window, ShapeBounding, 0, 0, runs.data(),
                          static_cast<int>(runs.size()), ShapeSet, YXBanded);
  XSync(display, False);
  return true;
}

}  // namespace zentrix
