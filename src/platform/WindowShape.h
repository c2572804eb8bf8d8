// Shaping an own window (the splash's saucer) through the X shape extension.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;

namespace zentrix {

// Gives `window` the shape of `mask` (`width` x `height`, row by row, non-zero = inside). False
// when the window is not an X11 one or its display has no shape extension; the window then
// stays rectangular.
bool ShapeWindow(SDL_Window* window, int width, int height, const std::vector<uint8_t>& mask);

}  // namespace zentrix
