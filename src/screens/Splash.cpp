// The splash window: its saucer shape and the start-up that brings up the play window and menu.
#include "screens/Splash.h"

#include <cmath>

#include "game/Numeric.h"
#include "platform/App.h"
#include "platform/Pictures.h"
#include "playfield/PlayForm.h"
#include "screens/MainMenu.h"
#include "screens/Screens.h"
#include "screens/Weaponry.h"

namespace zentrix {

namespace {

constexpr int kWidth = 155;
constexpr int kHeight = 98;

// One ellipse of the outline. The box is in pixels at 15 twips to the pixel; each coordinate is
// turned into twips and back at the screen's ratio, read afresh for every ellipse. An edge at 0
// gets no scale: only the offset moves it.
Region SaucerEllipse(int left, int top, int right, int bottom, float scaleX, float scaleY,
                     int16_t offsetX, int16_t offsetY) {
  const App& app = App::Instance();
  const float perPixelX = static_cast<float>(app.TwipsPerPixelX());
  const float perPixelY = static_cast<float>(app.TwipsPerPixelY());
  auto x = [&](int pixels) {
    const float scale = pixels == 0 ? 1.0f : scaleX;
    return RoundToInt32(static_cast<float>(pixels * 15) * scale / perPixelX +
                        static_cast<float>(offsetX));
  };
  auto y = [&](int pixels) {
    const float scale = pixels == 0 ? 1.0f : scaleY;
    return RoundToInt32(static_cast<float>(pixels * 15) * scale / perPixelY +
                        static_cast<float>(offsetY));
  };
  return Region::Ellipse(x(left), y(top), x(right), y(bottom));
}

}  // namespace

Region MakeSplashRegion(float scaleX, float scaleY, int16_t offsetX, int16_t offsetY) {
  Region result = SaucerEllipse(0, 20, 155, 98, scaleX, scaleY, offsetX, offsetY);  // the body
  const Region scratch = result;
  result = scratch.Union(SaucerEllipse(40, 0, 115, 70, scaleX, scaleY, offsetX, offsetY));
  return result;
}

Splash::Splash() {
  caption = "Zentrix";
  ownWindow = true;
  placement = FormPlacement::Centred;
  backColour = Rgb(0, 0, 0);
  bounds = {0, 0, kWidth, kHeight};

  Picture.bounds = {0, 0, kWidth, kHeight};
  Add(Picture);

  Timer1.SetInterval(1);
  Timer1.SetHandler([this] { Timer1_Timer(); });
  Timer1.SetEnabled(true);
}

Splash::~Splash() {
  Unload();
}

void Splash::OnLoad() {
  Picture.picture = GamePicture("splash");
  // The window is the design's size times the screen's scale (1 on a screen of the design's
  // size), and the outline scales with it.
  const App& app = App::Instance();
  const auto scale = static_cast<float>(app.OwnWindowScale());
  splashRegion_ = MakeSplashRegion(scale, scale, 0, 0);
  shaped_ = App::Instance().ShapeOwnWindow(
      *this, splashRegion_->Mask(static_cast<int>(std::lround(kWidth * app.OwnWindowScale())),
                                 static_cast<int>(std::lround(kHeight * app.OwnWindowScale()))));
  Invalidate();
}

void Splash::OnUnload() {
  Timer1.SetEnabled(false);
  splashRegion_.reset();
}

void Splash::Timer1_Timer() {
  // The timer never ticks again while this tick waits on the menu, and the splash is gone by
  // the time it could: the flag only guards against a caller running the handler by hand.
  if (started_)
    return;
  started_ = true;

  PlayForm& play = PlayWindow();
  // Every sheet is filled before the play window shows, so a game started from the first menu
  // finds them ready.
  play.MakeSurfaces();
  // The shop opens from inside a tick; its picture is read now, so no tick ever reads a file.
  Weaponry::LoadPictures();
  play.Show();
  ShowMainMenu();
  // Quit in the first menu ends the program with the splash still loaded.
  if (App::Instance().Ending())
    return;
  Unload();
}

}  // namespace zentrix
