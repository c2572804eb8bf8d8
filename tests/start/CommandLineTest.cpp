// The command line, read as the desktop's own tools read theirs.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "start/CommandLine.h"

namespace zentrix {
namespace {

using Action = LaunchOptions::Action;

// Lets each case write its arguments as a braced list of string views. An empty list reads as Play
// with window false, scale 0 and mute false.
LaunchOptions Parse(std::vector<std::string_view> args) {
  return ParseCommandLine(args);
}

// Scale 0 means both "not given" and "fit": "--scale 2" then "--scale fit" ends at 0 because the
// later option replaces the earlier one. A value may follow as the next argument or after "=", and
// 32 is accepted while 33 is refused below, so a number must lie in 1..32.
TEST(CommandLine, OptionsThatPlay) {
  const struct {
    std::vector<std::string_view> args;
    bool window;
    int scale;
    bool mute;
  } cases[] = {
      {{}, false, 0, false},
      {{"--window"}, true, 0, false},
      {{"--window", "--fullscreen"}, false, 0, false},  // the last one wins
      {{"--fullscreen", "--window"}, true, 0, false},
      {{"--scale", "2"}, false, 2, false},
      {{"--scale=3", "--mute"}, false, 3, true},
      {{"--scale", "2", "--scale", "fit"}, false, 0, false},
      {{"--scale=32"}, false, 32, false},
      {{"--mute", "--window", "--scale", "1"}, true, 1, true},
  };
  for (const auto& c : cases) {
    const LaunchOptions options = Parse(c.args);
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(options.action, Action::Play);
    EXPECT_EQ(options.window, c.window);
    EXPECT_EQ(options.scale, c.scale);
    EXPECT_EQ(options.mute, c.mute);
  }
}

// Of --help and --version, the first one met decides, and nothing after it is read, so
// "--nonsense" after "--version" is ignored. An unknown option met before either one is refused
// first.
TEST(CommandLine, HelpAndVersionEndTheReadingWhereTheyStand) {
  EXPECT_EQ(Parse({"--help"}).action, Action::Help);
  EXPECT_EQ(Parse({"--version"}).action, Action::Version);
  EXPECT_EQ(Parse({"--window", "--version", "--nonsense"}).action, Action::Version);
  EXPECT_EQ(Parse({"--help", "--version"}).action, Action::Help);
  EXPECT_EQ(Parse({"--nonsense", "--help"}).action, Action::Refuse);
}

// The refusal quotes the word at fault. That is the option itself when it is unknown or has no
// value, and the value when a --scale number is bad. Case counts, so "--Window" and "FIT" are
// refused.
TEST(CommandLine, AnythingUnknownOrMalformedIsRefusedByName) {
  const struct {
    std::vector<std::string_view> args;
    const char* named;  // what the refusal's one line must name
  } cases[] = {
      {{"--nonsense"}, "'--nonsense'"}, {{"-w"}, "'-w'"},
      {{"--Window"}, "'--Window'"},     {{"--window=yes"}, "'--window=yes'"},
      {{"game.sav"}, "'game.sav'"},     {{"--scale"}, "'--scale'"},
      {{"--scale", "0"}, "'0'"},        {{"--scale", "-2"}, "'-2'"},
      {{"--scale", "1.5"}, "'1.5'"},    {{"--scale", "2x"}, "'2x'"},
      {{"--scale", "33"}, "'33'"},      {{"--scale="}, "''"},
      {{"--scale", "FIT"}, "'FIT'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const LaunchOptions options = Parse(c.args);
    ASSERT_EQ(options.action, Action::Refuse);
    EXPECT_NE(options.refusal.find(c.named), std::string::npos) << options.refusal;
    EXPECT_EQ(options.refusal.find('\n'), std::string::npos) << "one line";
    // RefusalText adds the program name before the one line and a second line pointing to --help,
    // each line ending in a newline.
    const std::string text = RefusalText(options);
    EXPECT_EQ(text,
              "zentrix: " + options.refusal + "\nTry 'zentrix --help' for more information.\n");
  }
}

TEST(CommandLine, TheTextsItAnswersWith) {
  const std::string usage = UsageText();
  for (const char* option :
       {"--fullscreen", "--window", "--scale N|fit", "--mute", "--help", "--version", "F11"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  // rfind with position 0 matches only at the start, so this checks that the usage text begins
  // with the usage line.
  EXPECT_EQ(usage.rfind("Usage: zentrix [OPTION]...\n", 0), 0u);
  EXPECT_EQ(VersionText("1.1.0"), "zentrix 1.1.0\n");
}

}  // namespace
}  // namespace zentrix
