// Reading the command line, and the texts it answers with.
#include "start/CommandLine.h"

#include <charconv>

namespace zentrix {

namespace {

// Only action and refusal are set; the other options keep their defaults, and the caller shows
// RefusalText.
LaunchOptions Refuse(std::string why) {
  LaunchOptions refused;
  refused.action = LaunchOptions::Action::Refuse;
  refused.refusal = std::move(why);
  return refused;
}

// A whole number from 1 to kLargestScale, or "fit" (0); nothing else.
bool ReadScale(std::string_view text, int& scale) {
  if (text == "fit") {
    scale = 0;
    return true;
  }
  int value = 0;
  // from_chars takes no sign or spaces. The end check rejects a trailing part, as in "3x", and an
  // out-of-range error is rejected too. For example, "0" and "33" fail the range test. On failure,
  // scale is left untouched.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 ||
      value > kLargestScale) {
    return false;
  }
  scale = value;
  return true;
}

}  // namespace

// Options apply in order, so "--window --fullscreen" ends with window false. The first bad
// argument ends the reading.
LaunchOptions ParseCommandLine(std::span<const std::string_view> args) {
  LaunchOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Options read before --help don't matter once it is seen, since only the action is read from
    // the result.
    if (arg == "--help") {
      options.action = LaunchOptions::Action::Help;
      return options;
    }
    if (arg == "--version") {
      options.action = LaunchOptions::Action::Version;
      return options;
    }
    if (arg == "--window") {
      options.window = true;
    } else if (arg == "--fullscreen") {
      options.window = false;
    } else if (arg == "--mute") {
      options.mute = true;
    } else if (arg == "--scale" || arg.starts_with("--scale=")) {
      std::string_view value;
      if (arg == "--scale") {
        // A trailing "--scale" with nothing after it is refused here.
        if (i + 1 == args.size())
          return Refuse("option '--scale' needs a value: a whole number, or fit");
        // The next argument is taken as the value even when it looks like an option: "--scale
        // --mute" is refused as invalid scale '--mute'.
        value = args[++i];
      } else {
        // "--scale=" with nothing after it gives an empty value, which ReadScale rejects.
        value = arg.substr(std::string_view("--scale=").size());
      }
      if (!ReadScale(value, options.scale)) {
        return Refuse("invalid scale '" + std::string(value) + "': a whole number from 1 to " +
                      std::to_string(kLargestScale) + ", or fit");
      }
    } else if (arg.starts_with("-")) {
      return Refuse("unrecognised option '" + std::string(arg) + "'");
    } else {
      return Refuse("unexpected argument '" + std::string(arg) + "'");
    }
  }
  return options;
}

std::string UsageText() {
  return "Usage: zentrix [OPTION]...\n"
         "Zentrix, an arcade shooter: waves of aliens weave down a starfield, the mouse steers\n"
         "the ship and fires, and every action draws on one pool of power.\n"
         "\n"
         "  --fullscreen    play on the whole screen (the default)\n"
         "  --window        play in a window beside other programs\n"
         "  --scale N|fit   show the game at N times its 800 x 600 size, or as large as fits\n"
         "                  (fit, the default)\n"
         "  --mute          play without sound\n"
         "  --help          show this help and exit\n"
         "  --version       show the version and exit\n"
         "\n"
         "In the game: move the mouse to steer, click to fire, Enter launches a nuclear\n"
         "warhead, P pauses, Escape opens the menu, F11 switches between full screen and a\n"
         "window.\n";
}

std::string VersionText(std::string_view version) {
  return "zentrix " + std::string(version) + "\n";
}

// This uses only the refusal text, so it is meaningful only when the action is Refuse.
std::string RefusalText(const LaunchOptions& options) {
  return "zentrix: " + options.refusal + "\nTry 'zentrix --help' for more information.\n";
}

}  // namespace zentrix
