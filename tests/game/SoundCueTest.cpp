// Where the five cues are played from.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/SoundCue.h"
#include "support/FakeHost.h"

namespace zentrix {

// Each of the five cues plays from the fake host's program folder, /prog, in the order the cues
// were played.
TEST(PlaySoundCue, PlaysTheFileBesideTheProgram) {
  ScopedFakeHost host;

  for (std::string_view cue : {kCueShot, kCueExplosion, kCueNewWave, kCueShieldUsed, kCueLaunch}) {
    PlaySoundCue(cue);
  }

  const std::vector<std::string> expected = {"/prog/&H00001.ini", "/prog/&H00002.ini",
                                             "/prog/&H00003.ini", "/prog/&H00004.ini",
                                             "/prog/&H00005.ini"};
  EXPECT_EQ(host.playedSounds, expected);
}

// The path follows the folder at each play: once programFolder changes, the next shot cue uses the
// new folder. A cue's leading backslash becomes the separator after the folder.
TEST(PlaySoundCue, FollowsTheHostsFolder) {
  ScopedFakeHost host;
  PlaySoundCue(kCueShot);
  host.programFolder = "/opt/games/zentrix";

  PlaySoundCue(kCueShot);
  PlaySoundCue("\\extra.wav");

  const std::vector<std::string> expected = {"/prog/&H00001.ini", "/opt/games/zentrix/&H00001.ini",
                                             "/opt/games/zentrix/extra.wav"};
  EXPECT_EQ(host.playedSounds, expected);
}

}  // namespace zentrix
