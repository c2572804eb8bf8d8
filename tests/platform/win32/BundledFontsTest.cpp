// The fonts the Windows game brings in its fonts folder: found there by family and weight, and
// read without keeping their files open (an open file can't be removed on Windows).
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/System.h"
#include "support/Headless.h"

namespace zentrix {
namespace {

namespace fs = std::filesystem;

bool Inside(const std::string& file, const fs::path& folder) {
  const std::string prefix = Utf8FromPath(folder);
  return file.compare(0, prefix.size(), prefix) == 0;
}

TEST(BundledFonts, TheStandInsComeFromTheGamesOwnFolderAndStayClosed) {
  // A copy of the game's fonts folder under a name in letters beyond ASCII, as a player's
  // folder may be.
  const fs::path folder =
      fs::temp_directory_path() /
      PathFromUtf8("zentrix-fonts-J\u00fcrgen-" + std::to_string(GetCurrentProcessId()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy(PathFromUtf8(test::GameFolder()) / "fonts", folder / "fonts");
  SetProgramFolder(Utf8FromPath(folder));

  const struct {
    const char* family;
    bool bold;
    const char* file;
  } cases[] = {
      {"Play", true, "Play-Bold.otf"},
      {"Liberation Sans", false, "LiberationSans-Regular.ttf"},
      {"Liberation Sans", true, "LiberationSans-Bold.ttf"},
      {"sans-serif", false, "LiberationSans-Regular.ttf"},
  };
  for (const auto& c : cases) {
    const FontMatch match = FindSystemFont(c.family, c.bold);
    EXPECT_TRUE(Inside(match.file, folder / "fonts")) << c.family << ": " << match.file;
    EXPECT_EQ(PathFromUtf8(match.file).filename(), fs::path(c.file)) << c.family;
  }
  // A size no other test asks for, so the font is opened here, from this folder, and drawn.
  EXPECT_TRUE(Inside(FontFile(StopD(31.5)), folder / "fonts")) << FontFile(StopD(31.5));
  EXPECT_GT(RenderText(StopD(31.5), "Well Done").width, 0);

  SetProgramFolder(test::GameFolder());
  std::error_code error;
  fs::remove_all(folder, error);
  EXPECT_FALSE(error) << "the fonts folder can't be removed while the game uses its fonts: "
                      << error.message();
}

}  // namespace
}  // namespace zentrix
