// Sound through SDL_mixer: preloaded cue files, mixed on free channels, and a generated beep.
#include "platform/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <numbers>
#include <vector>

namespace zentrix {

namespace {

struct SoundState {
  bool open = false;
  bool tried = false;
  std::map<std::string, Mix_Chunk*> chunks;  // nullptr: the file could not be read
  std::vector<int16_t> beepSamples;
  Mix_Chunk* beep = nullptr;
  int beeps = 0;
};

SoundState& State() {
  static SoundState state;
  return state;
}

void MakeBeep(SoundState& s) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS)
    return;
  // 120 ms of an 880 Hz tone with short fades, so it does not click.
  const int frames = frequency * 120 / 1000;
  const int fade = frequency * 8 / 1000;
  s.beepSamples.resize(static_cast<size_t>(frames) * channels);
  for (int i = 0; i < frames; ++i) {
    double envelope =
        std::min({1.0, i / static_cast<double>(fade), (frames - i) / static_cast<double>(fade)});
    auto v = static_cast<int16_t>(9000.0 * envelope *
                                  std::sin(2.0 * std::numbers::pi * 880.0 * i / frequency));
    for (int c = 0; c < channels; ++c)
      s.beepSamples[static_cast<size_t>(i) * channels + c] = v;
  }
  s.beep = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.beepSamples.data()),
                             static_cast<Uint32>(s.beepSamples.size() * sizeof(int16_t)));
}

}  // namespace

void MuteSound() {
  SoundState& s = State();
  // The device is never opened: no cue sounds, and neither does the beep.
  s.tried = true;
  s.open = false;
}

void InitSound() {
  SoundState& s = State();
  if (s.tried)
    return;
  s.tried = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return;
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0)
    return;
  Mix_AllocateChannels(16);
  s.open = true;
  MakeBeep(s);
}

void PreloadSound(const std::string& path) {
  SoundState& s = State();
  InitSound();
  if (s.chunks.count(path) != 0)
    return;
  Mix_Chunk* chunk = nullptr;
  if (s.open) {
    chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr)
      std::fprintf(stderr, "zentrix: cannot read the sound %s: %s\n", path.c_str(), Mix_GetError());
  } else if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    // No audio device to decode it with: that the file is there and readable is all we can tell.
    std::fclose(file);
  } else {
    std::fprintf(stderr, "zentrix: cannot read the sound %s: %s\n", path.c_str(),
                 std::strerror(errno));
  }
  // Kept even when empty: the file is asked for, and reported, once.
  s.chunks[path] = chunk;
}

void PlaySoundFile(const std::string& path) {
  SoundState& s = State();
  if (!s.open)
    return;
  auto it = s.chunks.find(path);
  if (it == s.chunks.end()) {
    PreloadSound(path);
    it = s.chunks.find(path);
  }
  if (it != s.chunks.end() && it->second != nullptr)
    Mix_PlayChannel(-1, it->second, 0);
}

void Beep() {
  SoundState& s = State();
  ++s.beeps;
  InitSound();
  if (s.open && s.beep != nullptr)
    Mix_PlayChannel(-1, s.beep, 0);
}

int BeepCount() {
  return State().beeps;
}

}  // namespace zentrix
