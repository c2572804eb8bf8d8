// File names to and from UTF-8, the one encoding the game keeps text in. A plain std::string
// turns into a path through the system's narrow encoding, which on Windows is an old code page
// that lacks most letters: a player's folder named "Jürgen" or "Даша" would be lost on the way.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zentrix {

inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace zentrix
