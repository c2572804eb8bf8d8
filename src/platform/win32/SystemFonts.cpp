// Windows' fonts: the ones the game brings in its fonts folder, then the system's, found by
// family and weight in the registry's font list.
#include <SDL.h>
#include <SDL_ttf.h>
#include <windows.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "os/Utf8Path.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "platform/win32/FontRegistry.h"
#include "platform/win32/Text.h"

namespace zentrix {

namespace {

struct BundledFont {
  std::string family;
  bool bold = false;
  std::string file;
};

// The fonts in the game's fonts folder, each read once for its family and style (per program
// folder: the tests point the game at copies of its folder). Windows has none of the stand-ins
// the Linux desktop finds, so the game brings them.
const std::vector<BundledFont>& Bundled() {
  static std::map<std::string, std::vector<BundledFont>> byFolder;
  const std::string& programFolder = ProgramFolder();
  auto known = byFolder.find(programFolder);
  if (known != byFolder.end())
    return known->second;
  std::vector<BundledFont> found;
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(PathFromUtf8(programFolder) / "fonts", error)) {
    const std::string file = Utf8FromPath(entry.path());
    if (TTF_WasInit() == 0)
      TTF_Init();
    // Opened only to read its names, and closed at once: an open file can't be removed.
    TTF_Font* font = TTF_OpenFont(file.c_str(), 10);
    if (font == nullptr)
      continue;
    const char* family = TTF_FontFaceFamilyName(font);
    const char* style = TTF_FontFaceStyleName(font);
    if (family != nullptr) {
      const bool bold = style != nullptr && std::string(style).find("Bold") != std::string::npos;
      found.push_back(BundledFont{family, bold, file});
    }
    TTF_CloseFont(font);
  }
  return byFolder.emplace(programFolder, std::move(found)).first->second;
}

// The registry's font lists: the machine's, then the user's own (fonts installed for one user
// only, which name their files in full).
const std::vector<RegisteredFont>& Registered() {
  static const std::vector<RegisteredFont> fonts = [] {
    std::vector<RegisteredFont> listed;
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
      HKEY key = nullptr;
      if (RegOpenKeyExW(root, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", 0,
                        KEY_READ, &key) != ERROR_SUCCESS)
        continue;
      for (DWORD index = 0;; ++index) {
        wchar_t name[512];
        wchar_t data[1024];
        DWORD nameLength = static_cast<DWORD>(std::size(name));
        DWORD dataBytes = sizeof data - sizeof(wchar_t);
        DWORD type = 0;
        const LONG result = RegEnumValueW(key, index, name, &nameLength, nullptr, &type,
                                          reinterpret_cast<BYTE*>(data), &dataBytes);
        if (result == ERROR_NO_MORE_ITEMS)
          break;
        if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
          continue;
        data[dataBytes / sizeof(wchar_t)] = L'\0';
        listed.push_back(
            RegisteredFont{Utf8FromWide(std::wstring(name, nameLength)), Utf8FromWide(data)});
      }
      RegCloseKey(key);
    }
    return listed;
  }();
  return fonts;
}

std::string SystemFontsFolder() {
  wchar_t windows[MAX_PATH];
  const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
  if (length == 0 || length >= MAX_PATH)
    return "C:\\Windows\\Fonts";
  return Utf8FromWide(std::wstring(windows, length)) + "\\Fonts";
}

FontMatch FindFamily(const std::string& family, bool bold) {
  const BundledFont* otherWeight = nullptr;
  for (const BundledFont& font : Bundled()) {
    if (CompareStringOrdinal(WideFromUtf8(font.family).c_str(), -1, WideFromUtf8(family).c_str(),
                             -1, TRUE) != CSTR_EQUAL)
      continue;
    if (font.bold == bold)
      return {font.family, font.file};
    otherWeight = &font;
  }
  if (otherWeight != nullptr)
    return {otherWeight->family, otherWeight->file};
  static const std::string fontsFolder = SystemFontsFolder();
  std::string file = FindRegisteredFont(Registered(), family, bold, fontsFolder);
  // "MS Sans Serif" is a bitmap font on Windows, in a handful of fixed sizes; "Microsoft Sans
  // Serif" is the same design in outline, the one Windows itself puts in its place wherever a
  // font must scale.
  if (file.empty() && family == "MS Sans Serif")
    file = FindRegisteredFont(Registered(), "Microsoft Sans Serif", bold, fontsFolder);
  if (file.empty())
    return {};
  return {family, file};
}

}  // namespace

FontMatch FindSystemFont(const std::string& family, bool bold) {
  if (family == "sans-serif") {
    // Any plain sans-serif face: the game's own first, then what every Windows has.
    for (const char* plain : {"Liberation Sans", "DejaVu Sans", "Arial", "Tahoma", "Segoe UI"}) {
      FontMatch match = FindFamily(plain, bold);
      if (!match.file.empty())
        return match;
    }
    return {};
  }
  return FindFamily(family, bold);
}

}  // namespace zentrix
