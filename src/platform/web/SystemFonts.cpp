// The page's fonts: the few the game's screens use, packed with the page, found by family in a
// table of their own.
#include <array>
#include <string>

#include "platform/System.h"

namespace zentrix {

namespace {

struct BundledFont {
  const char* family;
  bool bold;
  const char* file;
};

// Where Install.cmake packs them, under names of the page's own (they may be cut down and
// renamed; whatever their names inside, they are these families). Play Bold stands in for
// "StopD", Liberation Sans for "MS Sans Serif"; Liberation Sans also answers a plain
// sans-serif request.
constexpr std::array<BundledFont, 3> kBundled{{
    {"Play", true, "/zentrix/fonts/display-bold.otf"},
    {"Liberation Sans", false, "/zentrix/fonts/sans-regular.ttf"},
    {"Liberation Sans", true, "/zentrix/fonts/sans-bold.ttf"},
}};

}  // namespace

FontMatch FindSystemFont(const std::string& family, bool bold) {
  const std::string wanted = family == "sans-serif" ? "Liberation Sans" : family;
  for (const BundledFont& font : kBundled) {
    if (wanted == font.family && bold == font.bold)
      return {font.family, font.file};
  }
  return {};
}

}  // namespace zentrix
