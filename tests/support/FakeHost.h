// A scripted, recording stand-in for the GameHost, for every test that runs the game rules.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameHost.h"
#include "game/GameState.h"

namespace zentrix {

// Answers the rules from plain public fields that a test sets up and inspects:
//
//   captions       the eleven side-panel captions; they start as the play window shows them
//                  at load: "0","1","0","1","1","1","1","1","0","0","0"
//   playedSounds   every path handed to PlaySoundFile, in order
//   messages       every message box shown (caption and text), in order
//   randoms        values that Random() hands out first, front first; once the queue is empty
//                  a fixed generator takes over, so an unscripted test is still repeatable
//   randomCalls    how many times Random() was asked
//   programFolder  "/prog", so the shot cue plays from "/prog/&H00001.ini"
//
// A caption index outside 0..10 throws std::out_of_range, so a stray write fails the test.
class FakeHost : public GameHost {
 public:
  struct Message {
    std::string caption;
    std::string text;
    bool operator==(const Message&) const = default;
  };

  static constexpr std::array<std::string_view, kSideCounters> kLoadCaptions = {
      "0", "1", "0", "1", "1", "1", "1", "1", "0", "0", "0"};

  FakeHost();

  void SetSideText(int index, std::string_view text) override;
  std::string_view SideText(int index) const override;
  void ShowMessage(std::string_view caption, std::string_view text) override;
  void PlaySoundFile(const std::string& path) override;
  float Random() override;
  const std::string& ProgramFolder() const override;

  std::array<std::string, kSideCounters> captions;
  std::vector<std::string> playedSounds;
  std::vector<Message> messages;
  std::deque<float> randoms;
  int randomCalls = 0;
  std::string programFolder = "/prog";

 private:
  uint32_t generatorState_ = 12345;
};

// A FakeHost that is the installed host for its lifetime, over a fresh, all-zero Game:
//
//   TEST(Rules, Something) {
//     ScopedFakeHost host;          // SetHost(&host); Game = GameState{};
//     host.randoms = {0.5f};
//     NewGame();
//     EXPECT_EQ(host.captions[1], "1");
//   }                               // SetHost(nullptr)
class ScopedFakeHost : public FakeHost {
 public:
  ScopedFakeHost();
  ~ScopedFakeHost() override;
  ScopedFakeHost(const ScopedFakeHost&) = delete;
  ScopedFakeHost& operator=(const ScopedFakeHost&) = delete;
};

}  // namespace zentrix
