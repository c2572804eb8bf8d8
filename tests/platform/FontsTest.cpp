// Choosing the screens' fonts: their own families first, and only a family the library really has.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Fonts.h"

namespace zentrix {
namespace {

TEST(FontChoice, TheScreensOwnFontsComeFirst) {
  EXPECT_EQ(FamilyChain(FontFamily::Display),
            (std::vector<std::string>{"StopD", "Play", "League Spartan", "DejaVu Sans"}));
  EXPECT_EQ(FamilyChain(FontFamily::Sans),
            (std::vector<std::string>{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}));
}

// A font library that has the families listed and, like fontconfig, answers every other request
// with a substitute of its own choosing.
struct Library {
  std::map<std::string, std::string> files;  // family -> file
  std::vector<std::string> asked;
  FontMatch operator()(const std::string& family) {
    asked.push_back(family);
    const auto it = files.find(family);
    if (it != files.end())
      return {family, it->second};
    return {"Substitute Sans", "/fonts/substitute.ttf"};
  }
};

TEST(FontChoice, TheFirstFamilyOfferedAsItselfWins) {
  const std::vector<std::string> chain = FamilyChain(FontFamily::Display);
  const struct {
    std::map<std::string, std::string> installed;
    std::string chosen;
    size_t asked;  // how many families were asked for
  } cases[] = {
      {{{"StopD", "/fonts/stopd.ttf"}, {"Play", "/fonts/play.ttf"}}, "/fonts/stopd.ttf", 1},
      {{{"Play", "/fonts/play.ttf"}, {"DejaVu Sans", "/fonts/dv.ttf"}}, "/fonts/play.ttf", 2},
      {{{"DejaVu Sans", "/fonts/dv.ttf"}}, "/fonts/dv.ttf", 4},
      {{}, "", 4},  // only substitutes: none counts
  };
  for (const auto& c : cases) {
    Library library{c.installed, {}};
    EXPECT_EQ(ChooseFontFile(chain, std::ref(library)), c.chosen) << c.chosen;
    EXPECT_EQ(library.asked.size(), c.asked) << c.chosen;
  }
}

TEST(FontChoice, AFamilyNameMatchesInAnyLetterCase) {
  const auto match = [](const std::string&) { return FontMatch{"stopd", "/fonts/stopd.ttf"}; };
  EXPECT_EQ(ChooseFontFile({"StopD"}, match), "/fonts/stopd.ttf");
  // Only the whole name counts: a family whose name starts or ends alike is another family.
  const struct {
    std::string offered;
    bool taken;
  } cases[] = {
      {"STOPD", true}, {"sTOPd", true}, {"StopD Condensed", false}, {"Stop", false}, {"", false},
  };
  for (const auto& c : cases) {
    const auto offer = [&](const std::string&) { return FontMatch{c.offered, "/fonts/x.ttf"}; };
    EXPECT_EQ(ChooseFontFile({"StopD"}, offer), c.taken ? "/fonts/x.ttf" : "") << c.offered;
  }
}

TEST(FontChoice, ThisMachinesFontsAreFound) {
  // Not every machine has the screens' own fonts, but every one has a stand-in or a last resort.
  EXPECT_FALSE(FontFile(StopD(18)).empty());
  EXPECT_FALSE(FontFile(MsSansSerif()).empty());
  EXPECT_GT(TextWidth(StopD(18), "New game"), 0);
}

}  // namespace
}  // namespace zentrix
