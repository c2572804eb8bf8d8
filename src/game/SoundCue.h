// The five sound cues and the one call through which every cue is played.
#pragma once

#include <string>
#include <string_view>

namespace zentrix {

// The cue files' names exactly as the game forms them: each begins with a backslash that stands
// for the separator between the program's folder and the file. The files hold sound; the
// ".ini" is only a name.
inline constexpr std::string_view kCueShot = "\\&H00001.ini";        // a shot is fired
inline constexpr std::string_view kCueExplosion = "\\&H00002.ini";   // an explosion begins
inline constexpr std::string_view kCueNewWave = "\\&H00003.ini";     // new wave, shield held
inline constexpr std::string_view kCueShieldUsed = "\\&H00004.ini";  // a shield charge used
inline constexpr std::string_view kCueLaunch = "\\&H00005.ini";      // a warhead is launched

inline constexpr char kPathSeparator = '/';

// The full path of a cue: the program's folder followed by the literal, its leading backslash
// turned into kPathSeparator. The five cues' paths are built once per program folder and
// handed out from then on, so playing a cue during a tick allocates nothing. The reference
// stays valid until the next call.
const std::string& SoundCuePath(std::string_view literal);

// Starts the cue playing in the background and returns at once. Whether the platform could
// play it is not asked: a missing cue file only means a missing sound.
void PlaySoundCue(std::string_view literal);

}  // namespace zentrix
