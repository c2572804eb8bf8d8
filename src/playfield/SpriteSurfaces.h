// The nine off-screen surfaces the playfield is composed on: back buffer, backdrop, seven sheets.
#pragma once

#include "game/DrawList.h"
#include "game/Playfield.h"
#include "platform/Raster.h"

namespace zentrix {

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

  const Surface& SheetSurface(Sheet sheet) const {
    switch (sheet) {
      case Sheet::Star:
        return StarSheet;
      case Sheet::Ship:
        return ShipSheet;
      case Sheet::ShieldedShip:
        return ShieldedShipSheet;
      case Sheet::Explosion:
        return ExplosionSheet;
      case Sheet::Shot:
        return ShotSheet;
      case Sheet::Nuke:
        return NukeSheet;
      case Sheet::Alien:
        break;
    }
    return AlienSheet;
  }
};

// A frame of a sheet drawn onto the back buffer: mask row ANDed, then image row XORed.
inline void DrawSprite(SpriteSurfaces& s, const SpriteDraw& d) {
  MaskedDraw(s.BackBuffer, d.x, d.y, d.w, d.h, s.SheetSurface(d.sheet), d.frameX, d.h, 0);
}

// A whole frame copied from (0, 0) of `src` to (0, 0) of `dst`: the backdrop over the back
// buffer, and the back buffer onto the playfield.
inline void CopyFrame(Surface& dst, const Surface& src) {
  Blit(dst, 0, 0, kFrameWidth, kFrameHeight, src, 0, 0, RasterOp::Copy);
}

}  // namespace zentrix
