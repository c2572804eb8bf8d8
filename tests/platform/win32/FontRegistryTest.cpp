// The registry's font list read by family and weight, as Windows and Wine write its entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/FontRegistry.h"

namespace zentrix {
namespace {

const std::string kFolder = "C:\\Windows\\Fonts";

TEST(FontRegistry, FindsAFamilyInTheWeightAskedAmongTheWaysEntriesAreWritten) {
  const std::vector<RegisteredFont> fonts = {
      {"Arial (TrueType)", "arial.ttf"},
      {"Arial Bold (TrueType)", "arialbd.ttf"},
      {"Arial Bold Italic (TrueType)", "arialbi.ttf"},
      {"Cambria & Cambria Math (TrueType)", "cambria.ttc"},
      {"StopD (TrueType)", "C:\\Users\\p\\AppData\\Local\\Microsoft\\Windows\\Fonts\\STOPD.TTF"},
      {"Play (TrueType)", "Z:\\usr\\share\\fonts\\opentype\\play\\Play-Regular.otf"},
      {"Play-Bold (TrueType)", "Z:\\usr\\share\\fonts\\opentype\\play\\Play-Bold.otf"},
      {"League Spartan Bold (OpenType)", "LeagueSpartan-Bold.otf"},
      {"League Spartan Light (OpenType)", "LeagueSpartan-Light.otf"},
      {"MS Sans Serif 8,10,12,14,18,24", "sserife.fon"},
      {"MS Serif", "serife.fon"},
      {"Microsoft Sans Serif (TrueType)", "micross.ttf"},
      {"Segoe UI Regular (TrueType)", "segoeui.ttf"},
  };
  const struct {
    const char* family;
    bool bold;
    std::string file;
  } cases[] = {
      {"Arial", false, kFolder + "\\arial.ttf"},
      {"Arial", true, kFolder + "\\arialbd.ttf"},
      {"arial", true, kFolder + "\\arialbd.ttf"},          // family names in any letter case
      {"Cambria Math", false, kFolder + "\\cambria.ttc"},  // one of a collection's faces
      {"Cambria", true, kFolder + "\\cambria.ttc"},        // no bold: the other weight
      {"StopD", true, "C:\\Users\\p\\AppData\\Local\\Microsoft\\Windows\\Fonts\\STOPD.TTF"},
      {"Play", true, "Z:\\usr\\share\\fonts\\opentype\\play\\Play-Bold.otf"},  // Wine's full names
      {"Play", false, "Z:\\usr\\share\\fonts\\opentype\\play\\Play-Regular.otf"},
      {"League Spartan", true, kFolder + "\\LeagueSpartan-Bold.otf"},
      {"League Spartan", false, kFolder + "\\LeagueSpartan-Bold.otf"},  // Light is no regular
      {"Segoe UI", false, kFolder + "\\segoeui.ttf"},
      // The bitmap fonts come in fixed sizes picked by number: they do not count.
      {"MS Sans Serif", false, ""},
      {"MS Serif", false, ""},
      // A family is its whole name: neither a longer nor a shorter one matches.
      {"Aria", false, ""},
      {"Arial Black", false, ""},
      {"Microsoft Sans", false, ""},
      {"", false, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindRegisteredFont(fonts, c.family, c.bold, kFolder), c.file)
        << c.family << (c.bold ? " bold" : " regular");
  }
}

TEST(FontRegistry, AnEmptyOrBrokenListFindsNothing) {
  EXPECT_EQ(FindRegisteredFont({}, "Arial", false, kFolder), "");
  const std::vector<RegisteredFont> broken = {
      {"Arial (TrueType)", ""},  // no file named
      {"(TrueType)", "nameless.ttf"},
      {"Arial (TrueType", "half.ttf"},
  };
  EXPECT_EQ(FindRegisteredFont(broken, "Arial", false, kFolder), "");
}

}  // namespace
}  // namespace zentrix
