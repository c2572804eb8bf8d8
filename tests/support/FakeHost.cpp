// A scripted, recording stand-in for the GameHost, for every test that runs the game rules.
#include "support/FakeHost.h"

namespace zentrix {

FakeHost::FakeHost() {
  for (size_t i = 0; i < captions.size(); ++i) {
    captions[i] = std::string(kLoadCaptions[i]);
  }
}

void FakeHost::SetSideText(int index, std::string_view text) {
  captions.at(static_cast<size_t>(index)) = std::string(text);
}

std::string_view FakeHost::SideText(int index) const {
  return captions.at(static_cast<size_t>(index));
}

void FakeHost::ShowMessage(std::string_view caption, std::string_view text) {
  messages.push_back(Message{std::string(caption), std::string(text)});
}

void FakeHost::PlaySoundFile(const std::string& path) {
  playedSounds.push_back(path);
}

float FakeHost::Random() {
  ++randomCalls;
  if (!randoms.empty()) {
    const float value = randoms.front();
    randoms.pop_front();
    return value;
  }
  // A plain linear congruential generator; its top 24 bits make a float in [0, 1) exactly.
  generatorState_ = generatorState_ * 1664525u + 1013904223u;
  return static_cast<float>(generatorState_ >> 8) * (1.0f / 16777216.0f);
}

const std::string& FakeHost::ProgramFolder() const {
  return programFolder;
}

ScopedFakeHost::ScopedFakeHost() {
  SetHost(this);
  Game = GameState{};
}

ScopedFakeHost::~ScopedFakeHost() {
  SetHost(nullptr);
}

}  // namespace zentrix
