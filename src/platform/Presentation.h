// Presentation: the play window and its renderer, the scale from design pixels to the window's,
// putting a composed raster on the screen, the pointer's cursor, and the small windows of their
// own that some forms (the splash) have. The one place where window pixels meet design pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Control.h"
#include "platform/Geometry.h"
#include "platform/Raster.h"

struct SDL_Cursor;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace zentrix {

class Form;

class Presentation {
 public:
  // Opens the play window, hidden until ShowPlayWindow, over the display's usable area. A
  // headless presentation (the tests') keeps every window off the screen and draws nothing to
  // one; its windows exist only to give the same sizes and window ids as the real thing.
  explicit Presentation(bool headless);
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  // The screen the game draws on, in design pixels, and how many window pixels one design
  // pixel takes across and down.
  int DesignWidth() const { return designWidth_; }
  int DesignHeight() const { return designHeight_; }
  int Scale() const { return scale_; }
  // Whether what is presented reaches a screen. A headless presentation shows nothing, so the
  // loop need not compose for it: its tests compose when they look.
  bool OnScreen() const { return !headless_; }

  // A point of the play window in window pixels as design pixels, and back.
  Point ToDesign(int windowX, int windowY) const;
  Point ToWindow(int designX, int designY) const;
  // Whether input of the SDL window `windowId` is the play window's.
  bool IsPlayWindow(uint32_t windowId) const { return windowId == playWindowId_; }
  uint32_t PlayWindowId() const { return playWindowId_; }

  // Puts the play window on the screen (once; later calls change nothing).
  void ShowPlayWindow();
  // Shows the composed raster (DesignWidth x DesignHeight) in the play window, once it is shown.
  void PresentPlayWindow(const Surface& composed);
  void SetCursor(Cursor cursor);

  // --- own windows: a small borderless window per form, centred on the display ---------------
  void CreateOwnWindow(const Form& form);
  // The form has done with its window: it goes off the screen for good.
  void DestroyOwnWindow(const Form& form);
  void ShowOwnWindow(const Form& form);
  void HideOwnWindow(const Form& form);
  // Gives the form's window the shape of `mask` (the form's size, non-zero = inside). False when
  // the video driver can't shape windows; the window then stays rectangular.
  bool ShapeOwnWindow(const Form& form, const std::vector<uint8_t>& mask);
  // Shows the form's raster in its window, when that window is on the screen.
  void PresentOwnWindow(const Form& form, const Surface& raster);

 private:
  struct OwnWindow {
    const Form* form = nullptr;
    SDL_Window* window = nullptr;
    bool onScreen = false;
  };

  OwnWindow* FindOwnWindow(const Form& form);

  bool headless_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  uint32_t playWindowId_ = 0;
  bool playShown_ = false;
  int windowWidth_ = 0;
  int windowHeight_ = 0;
  int designWidth_ = 0;
  int designHeight_ = 0;
  int scale_ = 1;
  SDL_Cursor* cursors_[2] = {nullptr, nullptr};
  Cursor currentCursor_ = Cursor::Arrow;
  std::vector<OwnWindow> ownWindows_;
  // Own windows whose forms have done with them, kept hidden until the presentation ends.
  std::vector<SDL_Window*> retired_;
};

}  // namespace zentrix
