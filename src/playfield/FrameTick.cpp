// The frame tick: the rules' phases in their order, and the frame composed from what they report.
#include <optional>
#include <span>
#include <utility>

#include "game/Tick.h"
#include "playfield/PlayForm.h"

namespace zentrix {

void PlayForm::FrameTick() {
  draws_.Clear();
  drawn_ = 0;

  ShowShieldsCounter();
  ClearBackBuffer();
  MoveStars(draws_);
  if (UpdateShip(draws_)) {
    // The game is lost. The Debrief is modal: this tick waits here until it closes, then runs
    // its remaining phases on whatever the Debrief left (a new game, perhaps). The stars are on
    // the back buffer before it opens.
    DrawReported();
    if (showDebrief) {
      showDebrief();
    }
  }
  const PowerGauge gauge = ChargePower();
  PowerBar.SetMax(gauge.capacity);
  PowerBar.SetValue(gauge.power);
  UpdateShots(draws_);
  UpdateWarhead(draws_);
  UpdateAliens(draws_);
  DrawReported();
  PresentFrame();
  if (WaveOver()) {
    // This tick's frame is already on the playfield when the Debrief opens over it.
    if (showDebrief) {
      showDebrief();
    }
    WaveDebriefClosed();
  }
}

void PlayForm::ClearBackBuffer() {
  // The frame the last tick presented stays on the playfield; this tick draws on the other
  // buffer, which holds the frame before it. Trading the buffers moves no pixels and changes
  // nothing on screen.
  std::swap(surfaces_.BackBuffer, shownFrame_);
  Picture1.ShowSurface(&shownFrame_);
  // The older region, the one drawn on this buffer, comes round to be this tick's. Outside it
  // the buffer still holds the backdrop, so restoring those parts leaves exactly what a copy of
  // the whole backdrop would.
  thisTick_ ^= 1;
  if (fullFrames_)
    DrawnThisTick().AddWhole();
  RestoreFromBackdrop(DrawnThisTick());
  DrawnThisTick().Clear();
}

void PlayForm::RestoreFromBackdrop(const FrameRegion& drawn) {
  const Rect wholeFrame{0, 0, kFrameWidth, kFrameHeight};
  const std::span<const Rect> parts =
      drawn.Whole() ? std::span<const Rect>(&wholeFrame, 1) : drawn.Rects();
  // A backdrop of one colour is that colour everywhere: filling with it leaves the same pixels
  // as copying it, without reading the backdrop at all.
  const std::optional<Pixel> colour = surfaces_.PlainBackdrop();
  for (const Rect& r : parts) {
    if (colour)
      FillRect(surfaces_.BackBuffer, r, *colour);
    else
      Blit(surfaces_.BackBuffer, r.x, r.y, r.w, r.h, surfaces_.Backdrop, r.x, r.y, RasterOp::Copy);
  }
}

void PlayForm::DrawReported() {
  // In the order reported, back to front: later draws cover earlier ones where their masks are
  // solid.
  for (; drawn_ < draws_.Size(); ++drawn_) {
    const SpriteDraw& d = draws_[drawn_];
    // A sprite wholly off the frame (an alien still far above it) has nothing of it on the back
    // buffer to draw, and changes nothing. Most of the thousand sprites of the largest wave are
    // such, so they are settled here, before anything else is looked up for them.
    if (d.x >= kFrameWidth || d.y >= kFrameHeight || d.x + d.w <= 0 || d.y + d.h <= 0)
      continue;
    // Only the part the draw can change differs from the backdrop: the rest of its rectangle
    // (the surround of a round sprite, most of a star's) needs no drawing, no restoring and no
    // showing.
    const DrawRect part = surfaces_.ChangedPart(d);
    DrawSprite(surfaces_, d, part);
    DrawnThisTick().Add(part);
  }
}

void PlayForm::PresentFrame() {
  // One frame per tick, all at once: the player never sees a half-drawn frame. The playfield now
  // shows the back buffer itself; the drawing area inside the border is a little smaller than
  // the frame and clips its right and bottom edges.
  Picture1.ShowSurface(&surfaces_.BackBuffer);
  // Outside what this tick and the last drew, both frames are the backdrop, so only those two
  // parts changed on the playfield.
  if (fullFrames_)
    DrawnThisTick().AddWhole();
  // A sprite that moved a little is one rectangle round its old and new places, shown once.
  presented_.Clear();
  presented_.AddJoined(DrawnLastTick(), DrawnThisTick());
  // The screen shows again only what changed on the playfield.
  ShowOnScreen(presented_);
}

void PlayForm::ShowOnScreen(const PresentedRegion& region) const {
  if (region.Whole()) {
    const Rect all = region.Bounds();
    Picture1.InvalidateDrawingArea({&all, 1});
    return;
  }
  Picture1.InvalidateDrawingArea(region.Rects());
}

void PlayForm::RedrawWholeFrame() {
  // Both buffers: each restores all of itself when its turn comes, and the first present shows
  // the whole frame.
  for (FrameRegion& region : drawnRegions_)
    region.AddWhole();
}

}  // namespace zentrix
