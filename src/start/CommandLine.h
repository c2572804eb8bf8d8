// The command line: what the player asked for, read the way the desktop's own tools read theirs.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zentrix {

struct LaunchOptions {
  enum class Action { Play, Help, Version, Refuse };
  Action action = Action::Play;
  bool window = false;  // --window; --fullscreen (the default) puts it back, the last one wins
  int scale = 0;        // --scale N: N times; 0 (fit, the default) as large as fits
  bool mute = false;    // --mute: no sound cues and no beep
  std::string refusal;  // with Refuse: one line naming what was wrong
};

// The largest whole scale asked for that is still a screen size: 32 x 800 pixels across.
inline constexpr int kLargestScale = 32;

// Reads the arguments after the program's name, in order. --help and --version end the reading
// where they stand (what follows them is not looked at); anything unknown or malformed before
// them refuses the whole line. Both "--scale N" and "--scale=N" are understood.
LaunchOptions ParseCommandLine(std::span<const std::string_view> args);

// What --help prints on standard output.
std::string UsageText();
// What --version prints on standard output.
std::string VersionText(std::string_view version);
// What a refused command line prints on standard error: the line naming what was wrong, then
// where to look.
std::string RefusalText(const LaunchOptions& options);

}  // namespace zentrix
