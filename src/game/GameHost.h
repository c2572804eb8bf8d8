// The narrow door through which the rules reach the outside: counters, message box, sound, dice.
#pragma once

#include <string>
#include <string_view>

namespace zentrix {

class GameHost {
 public:
  virtual ~GameHost() = default;

  // The caption of side-panel counter `index` (0..10), decimal text.
  virtual void SetSideText(int index, std::string_view text) = 0;
  virtual std::string_view SideText(int index) const = 0;

  // A modal message box with one OK button; returns when it has been closed.
  virtual void ShowMessage(std::string_view caption, std::string_view text) = 0;

  // Starts playing the sound file at `path` and returns at once; the result is ignored.
  virtual void PlaySoundFile(const std::string& path) = 0;

  // A uniform random number in [0, 1), never seeded differently between runs.
  virtual float Random() = 0;

  // The folder that holds the program, without a trailing separator.
  virtual const std::string& ProgramFolder() const = 0;
};

// The host every rule talks to. The play window installs the real one; tests install a fake.
GameHost& Host();
void SetHost(GameHost* host);

}  // namespace zentrix
