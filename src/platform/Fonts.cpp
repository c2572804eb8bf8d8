// Font lookup among the system's fonts, opening with SDL_ttf, and a cache of rendered text.
#include "platform/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/System.h"

namespace zentrix {

namespace {

struct FontKey {
  FontFamily family;
  int pixels;
  bool bold;
  // The check mistakes the defaulted comparison's literal 0 for a null pointer.
  auto operator<=>(const FontKey&) const = default;  // NOLINT(modernize-use-nullptr)
};

struct FontEntry {
  TTF_Font* font = nullptr;
  std::string file;
};

class FontStore {
 public:
  static FontStore& Instance() {
    static FontStore store;
    return store;
  }

  FontEntry& Get(const FontSpec& spec) {
    FontKey key{spec.family, FontPixelSize(spec), spec.bold};
    auto it = fonts_.find(key);
    if (it != fonts_.end())
      return it->second;
    FontEntry entry;
    const auto match = [&](const std::string& family) { return FindSystemFont(family, spec.bold); };
    TryOpen(ChooseFontFile(FamilyChain(spec.family), match), key.pixels, entry);
    // Never no text: whatever the system offers for a plain sans-serif request.
    if (entry.font == nullptr)
      TryOpen(FindSystemFont("sans-serif", spec.bold).file, key.pixels, entry);
    return fonts_.emplace(key, entry).first->second;
  }

  TextMask Render(const FontSpec& spec, std::string_view text) {
    FontEntry& entry = Get(spec);
    if (entry.font == nullptr || text.empty())
      return {};
    std::string key = std::to_string(FontPixelSize(spec)) + (spec.bold ? "b" : "r") +
                      (spec.family == FontFamily::Display ? "D" : "S") + '\x1f' + std::string(text);
    auto it = masks_.find(key);
    if (it != masks_.end())
      return it->second.View();
    if (masks_.size() > 1024)
      masks_.clear();
    std::string textCopy(text);
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(entry.font, textCopy.c_str(), SDL_Color{255, 255, 255, 255});
    Mask mask;
    if (rendered != nullptr) {
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(rendered);
      if (argb != nullptr) {
        mask.width = argb->w;
        mask.height = argb->h;
        mask.coverage.resize(static_cast<size_t>(argb->w) * argb->h);
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
          const auto* row = reinterpret_cast<const uint32_t*>(
              static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch);
          for (int x = 0; x < argb->w; ++x) {
            mask.coverage[static_cast<size_t>(y) * argb->w + x] =
                static_cast<unsigned char>(row[x] >> 24);
          }
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
      }
    }
    return masks_.emplace(std::move(key), std::move(mask)).first->second.View();
  }

 private:
  struct Mask {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> coverage;
    TextMask View() const { return {width, height, coverage.data()}; }
  };

  FontStore() {
    if (TTF_WasInit() == 0)
      TTF_Init();
  }

  bool TryOpen(const std::string& file, int pixels, FontEntry& entry) {
    if (file.empty())
      return false;
    // The font is read whole, once per file, and opened from memory: a font opened from its
    // file keeps the file open for as long as it is used, and on Windows an open file can be
    // neither removed nor replaced (a game folder copied for a test could not be cleaned up).
    auto it = files_.find(file);
    if (it == files_.end()) {
      size_t size = 0;
      void* bytes = SDL_LoadFile(file.c_str(), &size);
      if (bytes == nullptr)
        return false;
      it = files_.emplace(file, FontBytes{{bytes, SDL_free}, size}).first;
    }
    SDL_RWops* memory =
        SDL_RWFromConstMem(it->second.bytes.get(), static_cast<int>(it->second.size));
    // SDL_ttf sizes in points at 72 dpi, where a point is a pixel.
    TTF_Font* font = memory != nullptr ? TTF_OpenFontRW(memory, 1, pixels) : nullptr;
    if (font == nullptr)
      return false;
    entry.font = font;
    entry.file = file;
    return true;
  }

  // A font file's bytes, kept for as long as the fonts opened from them: the program's life.
  struct FontBytes {
    std::unique_ptr<void, void (*)(void*)> bytes;
    size_t size = 0;
  };
  std::map<std::string, FontBytes> files_;
  std::map<FontKey, FontEntry> fonts_;
  std::unordered_map<std::string, Mask> masks_;
};

}  // namespace

const std::vector<std::string>& FamilyChain(FontFamily family) {
  // The screens' own fonts first, wherever a player has them; then the stand-ins that look the
  // part, best first.
  static const std::vector<std::string> display = {"StopD", "Play", "League Spartan",
                                                   "DejaVu Sans"};
  static const std::vector<std::string> sans = {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"};
  return family == FontFamily::Display ? display : sans;
}

namespace {

// Family names compare without regard to the case of ASCII letters, as the font libraries do.
bool SameFamily(const std::string& a, const std::string& b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::string ChooseFontFile(const std::vector<std::string>& chain,
                           const std::function<FontMatch(const std::string&)>& match) {
  for (const std::string& family : chain) {
    // A font library answers every request with something: only the family itself counts.
    const FontMatch offered = match(family);
    if (!offered.file.empty() && SameFamily(offered.family, family))
      return offered.file;
  }
  return {};
}

int FontPixelSize(const FontSpec& font) {
  return static_cast<int>(std::nearbyint(font.points * 96.0 / 72.0));
}

int FontLineHeight(const FontSpec& font) {
  FontEntry& entry = FontStore::Instance().Get(font);
  return entry.font != nullptr ? TTF_FontHeight(entry.font) : FontPixelSize(font);
}

int TextWidth(const FontSpec& font, std::string_view text) {
  FontEntry& entry = FontStore::Instance().Get(font);
  if (entry.font == nullptr || text.empty())
    return 0;
  int w = 0, h = 0;
  std::string copy(text);
  TTF_SizeUTF8(entry.font, copy.c_str(), &w, &h);
  return w;
}

std::string FontFile(const FontSpec& font) {
  return FontStore::Instance().Get(font).file;
}

TextMask RenderText(const FontSpec& font, std::string_view text) {
  return FontStore::Instance().Render(font, text);
}

}  // namespace zentrix
