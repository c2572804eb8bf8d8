// The play window: playfield, side panel of counters, power gauge and the frame timer.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/GameHost.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "playfield/FrameRegion.h"
#include "playfield/SpriteSurfaces.h"
#include "widgets/GroovyLabel.h"
#include "widgets/GroovyValue.h"

namespace zentrix {

class PlayForm;

// What the rules reach through the play window: the side panel's captions, the message box,
// the cue files, the dice and the program's folder. (It is a part of the window rather than
// the window itself only because the counters' control array is also called SideText.)
class PlayHost : public GameHost {
 public:
  explicit PlayHost(PlayForm& form) : form_(form) {}
  void SetSideText(int index, std::string_view text) override;
  std::string_view SideText(int index) const override;
  void ShowMessage(std::string_view caption, std::string_view text) override;
  void PlaySoundFile(const std::string& path) override;
  float Random() override;
  const std::string& ProgramFolder() const override;

 private:
  PlayForm& form_;
  RandomSource random_;
};

class PlayForm : public Form {
 public:
  PlayForm();
  ~PlayForm() override;

  // --- controls, at their places in the window ----------------------------------------------
  Label Label1;
  GroovyLabel SideBorder;
  Panel SideFrame;
  std::array<Image, 11> SideIcon;
  std::array<Label, 11> SideText;
  Panel Shape1;
  std::array<Label, 1> PowerText;
  PictureBox Picture1;
  GroovyValue PowerBar;
  Timer Timer1;

  // The screens this window opens. Both are shown modally and return when they close: the
  // Debrief from inside a tick (which waits for it), the main menu from the Escape key.
  std::function<void()> showDebrief;
  std::function<void()> showMainMenu;

  // --- surfaces ------------------------------------------------------------------------------
  // Makes the nine surfaces (and the frame shown while the back buffer is drawn) and fills the
  // sheets from the pictures this window holds. Run once by the start-up; loads the window first
  // if it is not loaded yet.
  void MakeSurfaces();
  void ReleaseSurfaces();
  SpriteSurfaces& Surfaces() { return surfaces_; }

  // --- the frame tick ------------------------------------------------------------------------
  // Runs the rules' phases in their order, draws what they report onto BackBuffer and presents
  // it; shows the gauge, and the Debrief where a phase finds it due.
  void FrameTick();
  // The sprites the current (or last) tick drew, in order.
  const DrawList& TickDraws() const { return draws_; }
  // The next tick restores and presents the whole frame, not only what moved: after anything
  // but a tick has changed the backdrop, the back buffer or the playfield's picture.
  void RedrawWholeFrame();
  // Every tick restores and presents the whole frame (true), or only what moved (false, the
  // game's way). The pictures are the same either way; tests compare the two.
  void SetFullFrames(bool full) { fullFrames_ = full; }

  // --- the player's input ---------------------------------------------------------------------
  void Picture1_MouseMove(const MouseEvent& e);
  void Picture1_MouseDown(const MouseEvent& e);
  void FireShot();
  void Form_KeyDown(int keyCode);

  // --- Form -----------------------------------------------------------------------------------
  void OnLoad() override;
  void OnUnload() override;
  void OnKeyDown(int& keyCode) override;

  // The host the play window installs with SetHost when it loads.
  PlayHost host{*this};

 private:
  void LayOut();
  void LoadPictures();

  void ClearBackBuffer();
  // Restores the parts `drawn` of the back buffer from the backdrop.
  void RestoreFromBackdrop(const FrameRegion& drawn);
  // Draws the sprites the rules have reported since the last call.
  void DrawReported();
  void PresentFrame();
  // Asks the screen to show the parts `region` of the playfield again.
  void ShowOnScreen(const PresentedRegion& region) const;

  // The sheet pictures the surfaces are filled from, by sheet; null where a file is missing.
  struct SheetPictures {
    const Surface* ship = nullptr;
    const Surface* shieldedShip = nullptr;
    const Surface* aliens = nullptr;
    const Surface* backdrop = nullptr;
    const Surface* explosion = nullptr;
    const Surface* shot = nullptr;
    const Surface* warhead = nullptr;
    const Surface* stars = nullptr;
  };

  SheetPictures pictures_;
  SpriteSurfaces surfaces_;
  DrawList draws_;
  int drawn_ = 0;  // how many of draws_ are on BackBuffer
  // The frame the playfield shows while the next is drawn on the back buffer. The two trade
  // places every tick: presenting a frame is showing the buffer it was drawn on, not a copy.
  Surface shownFrame_;
  // What this tick has drawn on the back buffer so far, and what the last one drew on the other
  // buffer: the parts the tick after the next restores from the backdrop, when this buffer comes
  // round again, and the parts that differ between the shown frames. Two regions taking turns
  // with the buffers, so moving on a tick copies nothing.
  std::array<FrameRegion, 2> drawnRegions_;
  int thisTick_ = 0;
  FrameRegion& DrawnThisTick() { return drawnRegions_[static_cast<size_t>(thisTick_)]; }
  FrameRegion& DrawnLastTick() { return drawnRegions_[static_cast<size_t>(thisTick_ ^ 1)]; }
  // What this tick presents: both of them, a sprite's old and new places joined where they
  // overlap.
  PresentedRegion presented_;
  bool fullFrames_ = false;
};

// The program's one play window, made on first use.
PlayForm& PlayWindow();
// Unloads and destroys the play window (tests do this before their App goes away).
void DestroyPlayWindow();

}  // namespace zentrix
