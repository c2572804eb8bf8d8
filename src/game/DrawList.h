// What a tick asks to have drawn: the sprite sheets, their frame sizes, and the list of draws.
#pragma once

#include <array>
#include <cstdint>

#include "game/GameState.h"
#include "game/Rules.h"

namespace zentrix {

// The sprite sheets the tick draws from.
enum class Sheet : uint8_t { Star, Ship, ShieldedShip, Explosion, Shot, Nuke, Alien };
inline constexpr int kSheetCount = 7;

// Frame sizes of the sheets. Every sheet holds its images in the top row and their masks (the
// sprite in black on white) in a second row of the same height, frame k at x = k x width.
inline constexpr int kAlienW = 76, kAlienH = 50;
inline constexpr int kShipW = 76, kShipH = 51;
inline constexpr int kExplosionW = 64, kExplosionH = 64;
inline constexpr int kShotW = 12, kShotH = 32;
inline constexpr int kNukeW = 76, kNukeH = 51;
inline constexpr int kStarW = 3, kStarH = 3;

struct FrameSize {
  int w = 0;
  int h = 0;
};

constexpr FrameSize SheetFrameSize(Sheet sheet) {
  switch (sheet) {
    case Sheet::Star:
      return {kStarW, kStarH};
    case Sheet::Ship:
    case Sheet::ShieldedShip:
      return {kShipW, kShipH};
    case Sheet::Explosion:
      return {kExplosionW, kExplosionH};
    case Sheet::Shot:
      return {kShotW, kShotH};
    case Sheet::Nuke:
      return {kNukeW, kNukeH};
    case Sheet::Alien:
      return {kAlienW, kAlienH};
  }
  return {};
}

// A rectangle of the frame, in pixels, from its top-left corner.
struct DrawRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const DrawRect&) const = default;
};

// One masked draw onto the frame: the w x h frame at (frameX, 0) of the sheet (its mask at
// (frameX, h)) with its top-left corner at (x, y). A frame asked for past the sheet's last, or a
// corner partly off the frame, is still reported: the drawing clips it.
struct SpriteDraw {
  Sheet sheet = Sheet::Star;
  int frameX = 0;
  int w = 0;
  int h = 0;
  int x = 0;
  int y = 0;

  DrawRect Dest() const { return {x, y, w, h}; }
  bool operator==(const SpriteDraw&) const = default;
};

// The draws of one tick, in the order they are to be made, back to front. Fixed capacity: a tick
// allocates nothing.
class DrawList {
 public:
  // The most a tick draws: every star, the ship or its explosion, every shot, the warhead or its
  // blast, and every alien of the largest wave (999) flying or exploding.
  static constexpr int kCapacity = kStarCount + 1 + kShotSlots + 1 + kWaveCount;

  void Clear() { count_ = 0; }

  // Frame `frameX` of `sheet`, its corner at (x, y). The list cannot fill up in play; a draw
  // beyond its capacity would be dropped rather than written past the end.
  void Add(Sheet sheet, int frameX, int x, int y) {
    if (count_ < kCapacity) {
      const FrameSize size = SheetFrameSize(sheet);
      entries_[static_cast<size_t>(count_)] = SpriteDraw{sheet, frameX, size.w, size.h, x, y};
      ++count_;
    }
  }

  int Size() const { return count_; }
  bool Empty() const { return count_ == 0; }
  const SpriteDraw& operator[](int i) const { return entries_[static_cast<size_t>(i)]; }
  const SpriteDraw* begin() const { return entries_.data(); }
  const SpriteDraw* end() const { return entries_.data() + count_; }

 private:
  std::array<SpriteDraw, kCapacity> entries_{};
  int count_ = 0;
};

}  // namespace zentrix
