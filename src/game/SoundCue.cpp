// The five sound cues and the one call through which every cue is played.
#include "game/SoundCue.h"

#include <array>

#include "game/GameHost.h"

namespace zentrix {

namespace {

constexpr std::array<std::string_view, 5> kCues = {kCueShot, kCueExplosion, kCueNewWave,
                                                   kCueShieldUsed, kCueLaunch};

struct CuePaths {
  bool built = false;
  std::string folder;  // the folder the paths were built from
  std::array<std::string, kCues.size()> paths;
  std::string other;  // any literal that is not one of the five
};

CuePaths& Paths() {
  static CuePaths paths;
  return paths;
}

void FormPath(std::string& path, const std::string& folder, std::string_view literal) {
  path.assign(folder);
  if (!literal.empty() && literal.front() == '\\') {
    path.push_back(kPathSeparator);
    literal.remove_prefix(1);
  }
  path.append(literal);
}

}  // namespace

const std::string& SoundCuePath(std::string_view literal) {
  CuePaths& cache = Paths();
  const std::string& folder = Host().ProgramFolder();
  // Rebuilt only when the host's folder differs, which in a running game is never.
  if (!cache.built || cache.folder != folder) {
    cache.folder = folder;
    for (size_t i = 0; i < kCues.size(); ++i) {
      FormPath(cache.paths[i], folder, kCues[i]);
    }
    cache.built = true;
  }
  for (size_t i = 0; i < kCues.size(); ++i) {
    if (literal == kCues[i]) {
      return cache.paths[i];
    }
  }
  FormPath(cache.other, folder, literal);
  return cache.other;
}

void PlaySoundCue(std::string_view literal) {
  Host().PlaySoundFile(SoundCuePath(literal));
}

}  // namespace zentrix
