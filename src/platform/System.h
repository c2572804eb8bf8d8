// What differs between the systems the game runs on, behind one wall. Each platform's folder below
// src/platform (linux/ for the Linux desktop; a folder per further platform) implements every
// function here, and CMake compiles the one folder ZENTRIX_PLATFORM names. Shared code calls these
// and never asks which system it runs on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Fonts.h"

struct SDL_Rect;
struct SDL_Window;

namespace zentrix {

// --- the console ------------------------------------------------------------------------------

// Makes standard output and error reach the terminal the program was started from, where the
// system does not do so by itself (a Windows program made for the desktop has no console of its
// own); output sent to a file or a pipe stays there. Called before anything is printed.
void AttachToStartingConsole();

// --- the video system and the loop's wait ----------------------------------------------------

// Starts SDL's video, timer and event systems on a display the player can see, with whatever the
// platform needs beside them. False when they did not start, and `failure` says why, in words for
// the player.
bool StartVideoDriver(std::string& failure);

// Waits until an event arrives or `milliseconds` (more than 0) pass, whichever comes first,
// without spinning.
void WaitForEvent(int milliseconds);

// What the window system under the video driver SDL started on does with windows.
struct WindowSystem {
  // Windows have pixels of their own in memory that a window's surface is drawn in directly.
  // Elsewhere (Wayland) SDL can only make a window's surface from a texture of a renderer it
  // makes itself, and must be let.
  bool ownFramebuffer = true;
  // The window system places windows and gives full screen itself, and a window's asking for
  // a place and a size over the display is not honoured (Wayland).
  bool placesWindows = false;
};
WindowSystem CurrentWindowSystem();

// --- where files live -----------------------------------------------------------------------

// The folder of the running executable, symbolic links resolved; "./" when it can't be told.
std::string ExecutableFolder();

// The user's data folder for the game (created if needed), without a trailing separator; empty
// when the system gives none.
std::string UserDataFolder();

// --- fonts ------------------------------------------------------------------------------------

// What the system's fonts offer for `family` in the weight asked: the family picked (perhaps
// another: font libraries substitute freely) and its file. Empty when nothing is offered.
// "sans-serif" asks for any plain sans-serif face.
FontMatch FindSystemFont(const std::string& family, bool bold);

// --- own windows ------------------------------------------------------------------------------

// Gives `window` the shape of `mask` (`width` x `height`, row by row, non-zero = inside). False
// when the platform or this window can't be shaped; the window then stays rectangular.
bool ShapeWindow(SDL_Window* window, int width, int height, const std::vector<uint8_t>& mask);

// Whether a form may have a window of its own beside the play window (the splash). A page has
// one canvas: there the form is drawn in the play window's place until the play window shows.
bool OwnWindowsPossible();

// --- the picture, the saves, the end ----------------------------------------------------------

// Puts the parts `rects` (`count` of them; all of it when null) of `window`'s surface, as
// SDL_GetWindowSurface gives it, on the screen.
void ShowWindowSurface(SDL_Window* window, const SDL_Rect* rects, int count);

// The save folder's files were written. Where they live in memory (a page), they are put in
// lasting storage before this returns, so a dialog that wrote them closes only once they last.
// False when they could not be, and `failure` says why, in words for the player.
bool SavesWritten(std::string& failure);

// Whether the game is out of the player's sight in a way that holds its timers and pictures: a
// page in a background tab, whose timers the browser slows to a crawl. The loop goes on from the
// same tick once it is seen again. A desktop window never is: covered, its game keeps time.
bool HeldOutOfSight();

// A timer fired: the page counts them for its figures.
void NoteTimerFired();

// Leaves the program at once, the video and sound closed: the process ends, or the page says
// that the game has ended.
[[noreturn]] void LeaveProgram();

}  // namespace zentrix
