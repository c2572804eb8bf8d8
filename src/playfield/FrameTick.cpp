// The frame tick: the rules' phases in their order, and the frame composed from what they report.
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
  CopyFrame(surfaces_.BackBuffer, surfaces_.Backdrop);
}

void PlayForm::DrawReported() {
  // In the order reported, back to front: later draws cover earlier ones where their masks are
  // solid.
  for (; drawn_ < draws_.Size(); ++drawn_) {
    DrawSprite(surfaces_, draws_[drawn_]);
  }
}

void PlayForm::PresentFrame() {
  // One copy per tick: the player never sees a half-drawn frame. The drawing area inside the
  // border is a little smaller than the frame and clips its right and bottom edges.
  CopyFrame(Picture1.DrawingSurface(), surfaces_.BackBuffer);
  Picture1.Invalidate();
}

}  // namespace zentrix
