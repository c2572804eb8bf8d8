// What makes drawing with the surfaces cheaper: which part of each sheet frame a masked draw can
// change (the frame's footprint and image, not the white-and-black surround that leaves the back
// buffer as it was), and whether the backdrop is one colour.
#include "playfield/SpriteSurfaces.h"

#include <algorithm>

namespace zentrix {

namespace {

constexpr Pixel kColourBits = 0x00FFFFFF;

// The smallest rectangle of frame `k` (w x h) of `sheet`, laid out as every sheet is (images
// from row 0, masks from row h), outside which the draw changes nothing: where the mask is white
// the AND keeps the pixel (its padding byte is zero, as every surface keeps it), and where the
// image is black the XOR does; where the sheet has no pixel that copy is not made at all.
DrawRect FrameChangedPart(const Surface& sheet, int k, int w, int h) {
  int x0 = w, y0 = h, x1 = 0, y1 = 0;
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      const int sx = k * w + i;
      if (sx >= sheet.Width())
        break;
      const bool maskKeeps =
          h + j >= sheet.Height() || (sheet.At(sx, h + j) & kColourBits) == kColourBits;
      const bool imageKeeps = j >= sheet.Height() || sheet.At(sx, j) == 0;
      if (maskKeeps && imageKeeps)
        continue;
      x0 = std::min(x0, i);
      y0 = std::min(y0, j);
      x1 = std::max(x1, i + 1);
      y1 = std::max(y1, j + 1);
    }
  }
  if (x1 <= x0 || y1 <= y0)
    return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void SpriteSurfaces::Analyse() {
  plainBackdrop_.reset();
  if (Backdrop.Valid()) {
    const Pixel first = Backdrop.At(0, 0);
    bool plain = true;
    for (int y = 0; y < Backdrop.Height() && plain; ++y) {
      const Pixel* row = Backdrop.Row(y);
      plain = std::all_of(row, row + Backdrop.Width(), [first](Pixel p) { return p == first; });
    }
    if (plain)
      plainBackdrop_ = first;
  }

  for (int s = 0; s < kSheetCount; ++s) {
    const Sheet sheet = static_cast<Sheet>(s);
    const Surface& surface = SheetSurface(sheet);
    const FrameSize size = SheetFrameSize(sheet);
    std::vector<DrawRect>& parts = changedParts_[static_cast<size_t>(s)];
    parts.clear();
    // Every frame that starts on the sheet; a frame asked for beyond them draws nothing.
    const int frames = (surface.Width() + size.w - 1) / size.w;
    for (int k = 0; k < frames; ++k)
      parts.push_back(FrameChangedPart(surface, k, size.w, size.h));
    partsKnown_[static_cast<size_t>(s)] = true;
  }
}

void SpriteSurfaces::Forget() {
  for (auto& parts : changedParts_)
    parts.clear();
  partsKnown_.fill(false);
  plainBackdrop_.reset();
}

DrawRect SpriteSurfaces::ChangedPart(const SpriteDraw& d) const {
  const auto s = static_cast<size_t>(d.sheet);
  const FrameSize size = SheetFrameSize(d.sheet);
  // Anything but a whole frame of the sheet as it is laid out may change all of its rectangle.
  if (!partsKnown_[s] || d.w != size.w || d.h != size.h || d.frameX < 0 || d.frameX % size.w != 0)
    return d.Dest();
  const auto k = static_cast<size_t>(d.frameX / size.w);
  const std::vector<DrawRect>& parts = changedParts_[s];
  if (k >= parts.size())
    return {};
  const DrawRect& part = parts[k];
  if (part.w <= 0 || part.h <= 0)
    return {};
  return {d.x + part.x, d.y + part.y, part.w, part.h};
}

}  // namespace zentrix
