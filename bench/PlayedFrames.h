// What the benchmarks that play share: the real play window shown on a headless App, its
// surfaces made, a game under way at a given wave with its aliens half-way down (the tick changes
// the most then), played a frame at a time as the game runs it; and the thread's own CPU clock.
#pragma once

#include <time.h>

#include <memory>

#include "GameAtWave.h"
#include "game/GameState.h"
#include "platform/App.h"
#include "playfield/PlayForm.h"
#include "support/Headless.h"

namespace zentrix::bench {

inline double ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

struct PlayedFrames {
  // `presenting`: the App hands each redraw's pixels to SDL's dummy window. `whole`: every tick
  // clears and copies the whole frame and the screen repaints all of itself.
  PlayedFrames(int wave, bool presenting, bool whole) {
    headless = std::make_unique<test::Headless>(presenting);
    form = &PlayWindow();
    form->SetFullFrames(whole);
    headless->app().SetFullRedraw(whole);
    form->MakeSurfaces();
    form->Show();
    form->showDebrief = [] {};
    StartGameAtWave(wave);
    for (int i = 0; i < 150; ++i)
      Frame(i);
    start = Game;
  }
  ~PlayedFrames() {
    DestroyPlayWindow();
    headless.reset();
  }
  PlayedFrames(const PlayedFrames&) = delete;
  PlayedFrames& operator=(const PlayedFrames&) = delete;
  // One frame as the game runs it: the pointer steering, the tick, the redraw.
  void Frame(int i) {
    MouseEvent move;
    move.x = static_cast<float>(200 + (i * 7) % 300);
    form->Picture1_MouseMove(move);
    form->FrameTick();
    headless->app().Redraw();
  }
  std::unique_ptr<test::Headless> headless;
  PlayForm* form = nullptr;
  GameState start;
};

}  // namespace zentrix::bench
