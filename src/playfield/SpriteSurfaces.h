// The nine off-screen surfaces the playfield is composed on: back buffer, backdrop, seven sheets.
#pragma once

#include <array>
#include <optional>
#include <vector>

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

  // The part of a draw's rectangle that its masked draw can change. Outside it the frame's
  // mask is white and its image black (or the sheet has no pixels there), and a draw there
  // leaves the back buffer as it was; so only this part is to be restored at the next tick and
  // shown on the playfield. All of the rectangle for a sheet whose parts are not known.
  DrawRect ChangedPart(const SpriteDraw& d) const;
  // The backdrop's colour when it is one colour throughout (the game's is black): the back
  // buffer is then restored with a fill, which reads nothing, rather than a copy. None
  // otherwise, or when not known.
  std::optional<Pixel> PlainBackdrop() const { return plainBackdrop_; }

  // Works out, once the surfaces are filled, what makes drawing with them cheaper: the changed
  // part of every frame of every sheet, and whether the backdrop is one colour. A surface
  // changed later needs it worked out again. Forget drops it, for surfaces released.
  void Analyse();
  void Forget();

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

 private:
  // By sheet: the changed part of each frame, in the frame's own pixels, frame k at index k.
  std::array<std::vector<DrawRect>, kSheetCount> changedParts_;
  std::array<bool, kSheetCount> partsKnown_{};
  std::optional<Pixel> plainBackdrop_;
};

// A frame of a sheet drawn onto the back buffer: mask row ANDed, then image row XORed; only
// over `part` (in the back buffer's pixels, inside the frame's rectangle: its ChangedPart), since
// everywhere else in the rectangle the draw leaves the pixels as they were.
inline void DrawSprite(SpriteSurfaces& s, const SpriteDraw& d, const DrawRect& part) {
  const int ox = part.x - d.x;
  const int oy = part.y - d.y;
  MaskedDraw(s.BackBuffer, part.x, part.y, part.w, part.h, s.SheetSurface(d.sheet), d.frameX + ox,
             d.h + oy, oy);
}

}  // namespace zentrix
