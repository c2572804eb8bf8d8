// The start routine: the command line, the application, the game's hooks, the splash window, and
// the event loop until the end.
#include <clocale>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/App.h"
#include "platform/Sound.h"
#include "platform/System.h"
#include "platform/Version.h"
#include "screens/Splash.h"
#include "start/CommandLine.h"
#include "start/Wiring.h"

int main(int argc, char** argv) {
  using zentrix::LaunchOptions;
  zentrix::AttachToStartingConsole();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const LaunchOptions options = zentrix::ParseCommandLine(args);
  switch (options.action) {
    case LaunchOptions::Action::Help:
      std::fputs(zentrix::UsageText().c_str(), stdout);
      return 0;
    case LaunchOptions::Action::Version:
      std::fputs(zentrix::VersionText(zentrix::kVersion).c_str(), stdout);
      return 0;
    case LaunchOptions::Action::Refuse:
      std::fputs(zentrix::RefusalText(options).c_str(), stderr);
      return 2;
    case LaunchOptions::Action::Play:
      break;
  }

  // Saved games show their dates in the user's own format.
  std::setlocale(LC_TIME, "");
  if (options.mute)
    zentrix::MuteSound();
  zentrix::AppOptions appOptions;
  appOptions.window = options.window;
  appOptions.scale = options.scale;
  zentrix::App app(appOptions);
  zentrix::WireGame();
  zentrix::Splash splash;
  splash.Show();
  app.Run();
  zentrix::DestroyGameForms();
  return 0;
}
