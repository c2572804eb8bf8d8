// The nine off-screen surfaces the playfield is composed on: back buffer, backdrop, seven sheets.
#pragma once

#include "platform/Raster.h"

namespace zentrix {

// The composed frame, 699 x 467: the playfield's 466.6 pixels of height rounded to whole rows.
inline constexpr int kFrameWidth = 699;
inline constexpr int kFrameHeight = 467;

// Frame sizes of the sheets. Every sheet holds its images in the top row and their masks (the
// sprite in black on white) in a second row of the same height, frame k at x = k x width.
inline constexpr int kAlienW = 76, kAlienH = 50;
inline constexpr int kShipW = 76, kShipH = 51;
inline constexpr int kExplosionW = 64, kExplosionH = 64;
inline constexpr int kShotW = 12, kShotH = 32;
inline constexpr int kNukeW = 76, kNukeH = 51;
inline constexpr int kStarW = 3, kStarH = 3;

// Made once when the game starts, released when the play window unloads; a tick only changes
// BackBuffer's pixels. A surface that could not be filled stays blank and simply draws nothing.
struct SpriteSurfaces {
  Surface AlienSheet;
  Surface ShipSheet;
  Surface ShieldedShipSheet;
  Surface ExplosionSheet;
  Surface ShotSheet;
  Surface NukeSheet;
  Surface StarSheet;
  Surface Backdrop;
  Surface BackBuffer;
};

// A frame of a sheet drawn onto the back buffer: mask row ANDed, then image row XORed.
inline void DrawFrame(SpriteSurfaces& s, const Surface& sheet, int frameX, int w, int h, int x,
                      int y) {
  MaskedDraw(s.BackBuffer, x, y, w, h, sheet, frameX, h, 0);
}

// A whole frame copied from (0, 0) of `src` to (0, 0) of `dst`: the backdrop over the back
// buffer, and the back buffer onto the playfield.
inline void CopyFrame(Surface& dst, const Surface& src) {
  Blit(dst, 0, 0, kFrameWidth, kFrameHeight, src, 0, 0, RasterOp::Copy);
}

}  // namespace zentrix
