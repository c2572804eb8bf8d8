// The two font families of the game's screens, found among the system's fonts and sized at 96 dpi.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrix {

// Display stands in for the decorative "StopD"; Sans for "MS Sans Serif".
enum class FontFamily { Display, Sans };

struct FontSpec {
  FontFamily family = FontFamily::Sans;
  double points = 8.25;
  bool bold = false;

  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The fonts of the screens' tables, by the names the layouts give them.
inline FontSpec StopD(double points) {
  return {FontFamily::Display, points, true};
}
inline FontSpec MsSansSerif(double points = 8.25, bool bold = false) {
  return {FontFamily::Sans, points, bold};
}

// The families tried for a font, best first: the screens' own font, then its stand-ins.
const std::vector<std::string>& FamilyChain(FontFamily family);

// What the font library offers when asked for a family: the family it picked, and its file.
struct FontMatch {
  std::string family;
  std::string file;
};

// The file of the first family in `chain` that `match` offers as itself; the library substitutes
// freely, so an answer under another family's name does not count. Empty when none does.
std::string ChooseFontFile(const std::vector<std::string>& chain,
                           const std::function<FontMatch(const std::string&)>& match);

// Points at 96 dots per inch, rounded to whole pixels.
int FontPixelSize(const FontSpec& font);

// Height of one line of text in the font, in pixels.
int FontLineHeight(const FontSpec& font);

// Width of `text` in the font, in pixels.
int TextWidth(const FontSpec& font, std::string_view text);

// The font file chosen for a font (for the record in tests and logs); empty when none.
std::string FontFile(const FontSpec& font);

// An 8-bit coverage mask of rendered text, cached by font and text.
struct TextMask {
  int width = 0;
  int height = 0;
  const unsigned char* coverage = nullptr;  // width * height bytes, row-major
};
TextMask RenderText(const FontSpec& font, std::string_view text);

}  // namespace zentrix
