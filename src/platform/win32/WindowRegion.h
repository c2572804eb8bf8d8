// A window shape as a Windows region: the part of the shaping that needs no window, so that the
// tests can hold the region to the mask it was made from.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace zentrix {

// The region of the non-zero pixels of `mask` (`width` x `height`, row by row): one rectangle
// per run of inside pixels. Null when the mask's size is wrong or Windows could not make it.
// The caller owns the region (DeleteObject), until a window takes it.
HRGN MakeWindowRegion(int width, int height, const std::vector<uint8_t>& mask);

}  // namespace zentrix
