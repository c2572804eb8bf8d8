// Presentation: the play window on the display or beside other programs, the game's 800 x 600
// screen shown in it scaled to fit (or at a whole scale asked for), the pointer's cursor, and the
// small windows of their own that some forms (the splash) have. The one place where window pixels
// meet design pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Compositor.h"
#include "platform/Control.h"
#include "platform/Geometry.h"
#include "platform/Raster.h"
#include "platform/ScreenFit.h"
#include "platform/SharpScaler.h"
#include "platform/WindowPicture.h"

struct SDL_Cursor;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace zentrix {

class Form;

struct PresentationOptions {
  // The tests': every window kept off the screen, nothing drawn to one, and one design pixel per
  // window pixel whatever the display, so their input and pictures are exact.
  bool headless = false;
  // A normal, decorated, resizable window instead of the whole display.
  bool window = false;
  // A whole scale asked for; 0 fits the screen to the window.
  int scale = 0;
};

class Presentation {
 public:
  // Opens the play window, hidden until ShowPlayWindow: over the display's usable area, or as a
  // window of the whole multiple of the design screen asked for, or of the largest that fits.
  explicit Presentation(const PresentationOptions& options);
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  // The screen the game draws on, in design pixels.
  int DesignWidth() const { return kDesignScreenWidth; }
  int DesignHeight() const { return kDesignScreenHeight; }
  // Where that screen lies in the play window, and at what scale.
  const ScreenFit& Fit() const { return fit_; }
  // Whether what is presented reaches a screen. A headless presentation shows nothing, so the
  // loop need not compose for it: its tests compose when they look.
  bool OnScreen() const { return !options_.headless; }

  // A pixel of the play window as a point of the design screen (fraction kept), and back.
  PointF ToDesign(int windowX, int windowY) const { return fit_.ToDesign(windowX, windowY); }
  Point ToWindow(float x, float y) const { return fit_.ToWindow(x, y); }
  // Whether input of the SDL window `windowId` is the play window's.
  bool IsPlayWindow(uint32_t windowId) const { return windowId == playWindowId_; }
  uint32_t PlayWindowId() const { return playWindowId_; }

  // Puts the play window on the screen (once; later calls change nothing).
  void ShowPlayWindow();
  // The play window's size changed: the screen is fitted to it anew.
  void WindowResized();
  // Full screen to a window, or back (F11).
  void ToggleFullScreen();
  bool FullScreen() const { return !windowed_; }

  // Where the design screen is best composed: a view of the play window's own pixels where the
  // screen lies in them, when it is shown there one design pixel per window pixel in the game's
  // pixel layout; none otherwise (the compositor then composes into a raster of its own, which
  // is scaled into the window). `fresh` comes back true when the view's pixels do not hold the
  // last picture composed into it (the window's surface is new, or was remade). The view is
  // good until the next event pump, which may remake the window's surface: a redraw asks for it
  // anew every time.
  Surface* ComposeTarget(bool& fresh);
  // Shows the parts `changed` of the composed design screen in the play window, once it is
  // shown: scaled into the window's own pixels, each part with the reach of the smoothing round
  // it, and only those rectangles handed to the window system. All of it when the window needs
  // it all (new, resized, uncovered). `composed` may be the view ComposeTarget gave: its pixels
  // are in the window already and only need showing.
  void PresentPlayWindow(const Surface& composed, const ScreenDamage& changed);
  // The next present puts all of the screen up, whatever changed.
  void PresentAllNext() { allDue_ = true; }
  // The window pixels the last present put up (for tests and benchmarks: what a frame costs).
  long long LastPresentedPixels() const { return lastPresentedPixels_; }
  void SetCursor(Cursor cursor);
  Cursor CursorShown() const { return currentCursor_; }

  // --- own windows: a small borderless window per form, centred on the display ---------------
  // Window pixels per design pixel of an own window: the play window's scale, kept to what fits
  // the display.
  double OwnWindowScale() const;
  // The size of a form's own window, its design size at OwnWindowScale.
  Rect OwnWindowSize(const Form& form) const;
  void CreateOwnWindow(const Form& form);
  // The form has done with its window: it goes off the screen for good.
  void DestroyOwnWindow(const Form& form);
  void ShowOwnWindow(const Form& form);
  void HideOwnWindow(const Form& form);
  // The play window has come up: every own window goes off the screen (the forms stay loaded).
  void HideOwnWindowsBehindPlay();
  // Gives the form's window the shape of `mask` (one byte per pixel of the window, as
  // OwnWindowSize gives it; non-zero = inside). False when the video driver can't shape
  // windows; the window then stays rectangular.
  bool ShapeOwnWindow(const Form& form, const std::vector<uint8_t>& mask);
  // Shows the form's raster (its design size) in its window, scaled as the window is.
  void PresentOwnWindow(const Form& form, const Surface& raster);

 private:
  struct OwnWindow {
    const Form* form = nullptr;
    SDL_Window* window = nullptr;
    Rect size;
    bool onScreen = false;
    Surface scaled;  // the raster at the window's size, when that differs
    SharpScaler scaler;
  };

  // SDL's events as it queues them, before the loop sees them: a resize remakes the window's
  // surface at once, in the middle of an event pump, whenever the loop gets round to the event.
  static int WatchEvents(void* presentation, SDL_Event* event);
  OwnWindow* FindOwnWindow(const Form& form);
  // The usable area of display `display` (its bounds when it reports none).
  static Rect UsableArea(int display);
  void PlaceFullScreen();
  void PlaceWindowed();
  // Fits the design screen to the window's size now.
  void Refit();
  // The play window's surface as SDL has it now, its picture fitted to it; none when SDL can't
  // give one (said once on standard error; the next present tries again).
  SDL_Surface* TakeSurface();
  // A view of the window's pixels, when they are laid out as the game's; none otherwise.
  static Surface ViewOf(SDL_Surface* surface);
  // For a window whose pixels are laid out otherwise: a raster of its size that the picture is
  // put into, SDL converting the changed parts on their way to the window. Made once per size.
  Surface* WindowRaster(SDL_Surface* surface);
  void DropWindowRaster();

  PresentationOptions options_;
  int scale_ = 0;  // the whole scale in use; 0 fits the screen to the window
  SDL_Window* window_ = nullptr;
  uint32_t playWindowId_ = 0;
  bool playShown_ = false;
  bool windowed_ = false;
  // The window system places windows where it likes and full screen is its own state (Wayland),
  // rather than where and as large as the game asks (X11).
  bool placedByCompositor_ = false;
  Rect windowedPlace_;  // the window's place when it last was one
  ScreenFit fit_;
  // The design screen in the window's pixels: its fit, the scaler and the window rectangles a
  // present changes.
  WindowPicture picture_;
  // SDL may have remade the window's surface since the last present: set by WatchEvents.
  bool surfaceRemade_ = true;
  // The window's pixels do not hold the last picture: the next composing into them paints all.
  bool surfaceFresh_ = true;
  // Once said, a surface SDL cannot give is not said again until one comes.
  bool surfaceFailed_ = false;
  // The surface and pixels last presented to, only ever compared: a belt to the watch's braces.
  const void* lastSurface_ = nullptr;
  const void* lastPixels_ = nullptr;
  // The window's own pixels where the design screen lies, as ComposeTarget gave them in this
  // redraw.
  Surface windowView_;
  Surface windowRaster_;
  SDL_Surface* windowRasterView_ = nullptr;  // windowRaster_, seen as an SDL surface
  bool allDue_ = true;  // the whole window, bars and all, is to be put up at the next present
  long long lastPresentedPixels_ = 0;
  // The window's rectangles handed to SDL at one present.
  std::vector<SDL_Rect> updates_;
  SDL_Cursor* cursors_[2] = {nullptr, nullptr};
  Cursor currentCursor_ = Cursor::Arrow;
  std::vector<OwnWindow> ownWindows_;
  // Own windows whose forms have done with them, kept hidden until the presentation ends.
  std::vector<SDL_Window*> retired_;
};

}  // namespace zentrix
