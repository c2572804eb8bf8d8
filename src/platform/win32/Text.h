// Windows' wide text and UTF-8, the game's own, both ways.
#pragma once

#include <string>

namespace zentrix {

std::wstring WideFromUtf8(const std::string& utf8);
std::string Utf8FromWide(const std::wstring& wide);

}  // namespace zentrix
