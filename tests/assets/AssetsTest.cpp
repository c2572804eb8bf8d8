// Checks the generated pictures and sound cues in the game folder: sizes, masks, art rules, WAVs.
#include <cairo.h>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace zentrix {
namespace {

// The folder comes from a compile definition given by the build, so the test reads whatever folder
// it was built against.
const std::string kGameDir = ZENTRIX_GAME_DIR;
// The desktop icons the build draws for an install: <size>x<size>.png and scalable.svg.
const std::string kIconDir = ZENTRIX_ICON_DIR;

// A missing or unreadable file yields an empty vector. The size assertions that follow each read
// catch that case.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

// PNG stores its header fields most significant byte first. Within the IHDR chunk, the width sits
// at offset 16 and the height at offset 20 of the file.
uint32_t BigEndian32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
         b[at + 3];
}

// WAV fields are least significant byte first. b[at] is widened by the | with uint32_t operands.
uint32_t Little32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (uint32_t{b[at + 1]} << 8) | (uint32_t{b[at + 2]} << 16) |
         (uint32_t{b[at + 3]} << 24);
}

uint16_t Little16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

struct Rgb {
  int r, g, b;
  bool IsBlack() const { return r == 0 && g == 0 && b == 0; }
  bool IsWhite() const { return r == 255 && g == 255 && b == 255; }
};

// A decoded PNG, read back through Cairo.
class Png {
 public:
  // Cairo returns a surface in an error state rather than null when loading fails, so the object
  // always holds a surface to destroy, and Ok() tells whether it loaded.
  explicit Png(const std::string& name)
      : surface_(cairo_image_surface_create_from_png((kGameDir + "/pictures/" + name).c_str()),
                 cairo_surface_destroy) {}
  bool Ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
  int Width() const { return cairo_image_surface_get_width(surface_.get()); }
  int Height() const { return cairo_image_surface_get_height(surface_.get()); }
  // Each pixel is read as one native 32-bit word, with red in bits 16 to 23 and blue in the low
  // byte. There is no bounds check: x and y must lie inside the surface.
  Rgb At(int x, int y) const {
    const unsigned char* row =
        cairo_image_surface_get_data(surface_.get()) +
        static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get());
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    return Rgb{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
               static_cast<int>(p & 0xFF)};
  }

 private:
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
};

struct Box {
  // The starting values make an untouched box's Width() negative: -1 - 1048576 + 1 = -1048576.
  // That is how the callers' Width() > 0 detects a frame with no black mask pixel.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // inclusive
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

// Bounding box of the black mask pixels of frame k.
Box MaskFootprint(const Png& sheet, int frameWidth, int frameHeight, int k) {
  // Frame k's image occupies columns k * frameWidth onward in the top band, and its mask sits
  // frameHeight rows below. The box is returned in frame-relative coordinates.
  Box box;
  for (int y = 0; y < frameHeight; ++y) {
    for (int x = 0; x < frameWidth; ++x) {
      if (sheet.At(k * frameWidth + x, frameHeight + y).IsBlack()) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
    }
  }
  return box;
}

struct PictureSize {
  const char* name;
  uint32_t width;
  uint32_t height;
};

TEST(Pictures, HaveTheirSizeAndAreTwentyFourBitRgb) {
  // Each width is the frame width times the frame count, and each height is twice the frame height
  // (image band over mask band): ship.png is 12 frames of 76 = 912 wide and 2 x 51 = 102 high.
  const PictureSize pictures[] = {
      {"ship.png", 912, 102},      {"shielded_ship.png", 912, 102},
      {"aliens.png", 912, 100},    {"backdrop.png", 699, 466},
      {"explosion.png", 384, 128}, {"shot.png", 60, 64},
      {"warhead.png", 304, 102},   {"stars.png", 12, 6},
      {"list4_arrow.png", 32, 32}, {"list4_frame.png", 32, 32},
      {"side_icon_0.png", 32, 32}, {"side_icon_1.png", 32, 32},
      {"side_icon_2.png", 32, 32}, {"side_icon_3.png", 32, 32},
      {"side_icon_4.png", 32, 32}, {"side_icon_5.png", 32, 32},
      {"side_icon_6.png", 32, 32}, {"side_icon_7.png", 32, 32},
      {"side_icon_8.png", 32, 32}, {"side_icon_9.png", 32, 32},
      {"unavailable.png", 32, 32}, {"splash.png", 155, 98},
  };
  for (const PictureSize& p : pictures) {
    const std::vector<uint8_t> bytes = ReadBytes(kGameDir + "/pictures/" + p.name);
    // 33 bytes cover the 8-byte signature, then the IHDR length (4), type (4), 13 data bytes and
    // CRC (4). That is everything read up to byte 25.
    ASSERT_GE(bytes.size(), 33u) << p.name << " is missing or truncated";
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin())) << p.name;
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR") << p.name;
    EXPECT_EQ(BigEndian32(bytes, 16), p.width) << p.name << " width";
    EXPECT_EQ(BigEndian32(bytes, 20), p.height) << p.name << " height";
    // Bit depth 8 with colour type 2 means three 8-bit channels: 24-bit RGB with no alpha.
    EXPECT_EQ(bytes[24], 8) << p.name << " bit depth";
    EXPECT_EQ(bytes[25], 2) << p.name << " colour type (2 = RGB, no alpha)";
  }
}

// The desktop icon is the one picture that keeps an alpha channel, so the saucer has no box.
TEST(Pictures, DesktopIconIsSixtyFourSquareWithAlpha) {
  const std::vector<uint8_t> bytes = ReadBytes(kGameDir + "/pictures/zentrix_icon.png");
  ASSERT_GE(bytes.size(), 33u) << "zentrix_icon.png is missing or truncated";
  EXPECT_EQ(BigEndian32(bytes, 16), 64u);
  EXPECT_EQ(BigEndian32(bytes, 20), 64u);
  EXPECT_EQ(bytes[25], 6) << "colour type (6 = RGBA)";
}

// How much of a square icon the saucer covers (alpha over half), and whether its rim is clear.
struct IconCover {
  double opaqueShare = 0;
  bool clearCorners = false;
};

IconCover CoverOf(const std::string& path) {
  // A load failure returns a share of 0 and clearCorners false, so every assertion on that icon
  // then fails.
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
  IconCover cover;
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    return cover;
  }
  // The size is taken from the width alone, so the icon is treated as square.
  const int size = cairo_image_surface_get_width(surface.get());
  auto alpha = [&](int x, int y) {
    const unsigned char* row =
        cairo_image_surface_get_data(surface.get()) +
        static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface.get());
    // In Cairo's ARGB32 word the alpha is the top byte, 0 to 255. A pixel counts as opaque above
    // 127.
    return reinterpret_cast<const uint32_t*>(row)[x] >> 24;
  };
  int opaque = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      opaque += alpha(x, y) > 127 ? 1 : 0;
    }
  }
  // For example, 32768 opaque pixels out of 256 x 256 give a share of 0.5.
  cover.opaqueShare = static_cast<double>(opaque) / (size * size);
  cover.clearCorners = alpha(0, 0) == 0 && alpha(size - 1, 0) == 0 && alpha(0, size - 1) == 0 &&
                       alpha(size - 1, size - 1) == 0;
  return cover;
}

// Every size the icon theme asks for is drawn, with alpha so the saucer has no box, and each is
// the same saucer filling the same share of its square, however small.
TEST(DesktopIcons, EverySizeIsASquareRgbaSaucerOnAClearGround) {
  const IconCover largest = CoverOf(kIconDir + "/256x256.png");
  // The 256 icon is checked first and with ASSERT, because every smaller size is measured against
  // its share; a nearly empty reference would let empty icons pass.
  ASSERT_GT(largest.opaqueShare, 0.25) << "the 256 x 256 icon is nearly empty";
  ASSERT_LT(largest.opaqueShare, 0.75) << "the 256 x 256 icon is nearly filled";
  for (const uint32_t size : {16u, 22u, 24u, 32u, 48u, 64u, 128u, 256u}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size) + ".png";
    const std::vector<uint8_t> bytes = ReadBytes(kIconDir + "/" + name);
    ASSERT_GE(bytes.size(), 33u) << name << " is missing or truncated";
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR") << name;
    EXPECT_EQ(BigEndian32(bytes, 16), size) << name << " width";
    EXPECT_EQ(BigEndian32(bytes, 20), size) << name << " height";
    EXPECT_EQ(bytes[24], 8) << name << " bit depth";
    EXPECT_EQ(bytes[25], 6) << name << " colour type (6 = RGBA)";
    const IconCover cover = CoverOf(kIconDir + "/" + name);
    EXPECT_TRUE(cover.clearCorners) << name << " has no clear corners";
    // 0.08 allows for edge pixels taking a larger part of small squares. If the 256 share is 0.5,
    // a 16-pixel icon may cover anywhere from 0.42 to 0.58.
    EXPECT_NEAR(cover.opaqueShare, largest.opaqueShare, 0.08)
        << name << " covers a different share of its square than the 256 x 256 icon";
  }
}

TEST(DesktopIcons, ScalableIconIsAWellFormedSvgOfTheSixtyFourSquare) {
  const std::string path = kIconDir + "/scalable.svg";
  std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
      xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR), xmlFreeDoc);
  ASSERT_NE(doc, nullptr) << path << " is missing or not well-formed XML";
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "svg");
  ASSERT_NE(root->ns, nullptr) << "the root element has no namespace";
  EXPECT_STREQ(reinterpret_cast<const char*>(root->ns->href), "http://www.w3.org/2000/svg");
  auto attribute = [&](const char* name) {
    // xmlGetProp returns a copy that must be released with xmlFree. A missing attribute becomes
    // "(none)", which matches none of the expected values.
    xmlChar* value = xmlGetProp(root, reinterpret_cast<const xmlChar*>(name));
    std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "(none)";
    xmlFree(value);
    return text;
  };
  EXPECT_EQ(attribute("viewBox"), "0 0 64 64");
  EXPECT_EQ(attribute("width"), "64px");
  EXPECT_EQ(attribute("height"), "64px");
  // The saucer's shapes are there: paths filled with the body's and the dome's gradients.
  int paths = 0;
  int gradients = 0;
  // A stack-driven walk over every element at any depth. The svg root itself is never counted,
  // only its descendants.
  std::vector<const xmlNode*> pending{root};
  while (!pending.empty()) {
    const xmlNode* node = pending.back();
    pending.pop_back();
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
      if (child->type != XML_ELEMENT_NODE) {
        continue;
      }
      const std::string name = reinterpret_cast<const char*>(child->name);
      paths += name == "path" ? 1 : 0;
      gradients += name == "linearGradient" || name == "radialGradient" ? 1 : 0;
      pending.push_back(child);
    }
  }
  EXPECT_GE(paths, 5) << "too few shapes for the saucer";
  EXPECT_GE(gradients, 3) << "the body, its shading and the dome are gradients";
}

struct SheetLayout {
  const char* name;
  int frameWidth;
  int frameHeight;
};

// The frame count per sheet is its width over frameWidth: ship 912 / 76 = 12, explosion 384 / 64 =
// 6, shot 60 / 12 = 5.
const SheetLayout kSheets[] = {
    {"ship.png", 76, 51},      {"shielded_ship.png", 76, 51}, {"aliens.png", 76, 50},
    {"explosion.png", 64, 64}, {"shot.png", 12, 32},          {"warhead.png", 76, 51},
    {"stars.png", 3, 3},
};

// The game draws a sprite by ANDing the mask and XORing the image: the mask must be pure black
// and white, and black exactly where the image has colour. A coloured pixel over white mask would
// tint the background; a black mask pixel under black image would punch a hole.
TEST(Sheets, MasksAreBlackExactlyUnderTheSprite) {
  for (const SheetLayout& s : kSheets) {
    const Png sheet(s.name);
    ASSERT_TRUE(sheet.Ok()) << s.name;
    ASSERT_EQ(sheet.Height(), 2 * s.frameHeight) << s.name;
    int opaque = 0;
    for (int y = 0; y < s.frameHeight; ++y) {
      for (int x = 0; x < sheet.Width(); ++x) {
        const Rgb image = sheet.At(x, y);
        const Rgb mask = sheet.At(x, y + s.frameHeight);
        // ASSERT rather than EXPECT stops the whole test at the first bad pixel, so one broken
        // sheet reports one line instead of thousands, and the sheets after it go unchecked.
        ASSERT_TRUE(mask.IsBlack() || mask.IsWhite())
            << s.name << " mask pixel " << x << "," << y << " is neither black nor white";
        ASSERT_EQ(mask.IsBlack(), !image.IsBlack())
            << s.name << " pixel " << x << "," << y << ": image (" << image.r << "," << image.g
            << "," << image.b << ") over " << (mask.IsBlack() ? "black" : "white") << " mask";
        opaque += mask.IsBlack() ? 1 : 0;
      }
    }
    EXPECT_GT(opaque, 0) << s.name << " has no sprite at all";
  }
}

TEST(Sheets, EveryFrameOfEverySheetHoldsASprite) {
  for (const SheetLayout& s : kSheets) {
    const Png sheet(s.name);
    ASSERT_TRUE(sheet.Ok()) << s.name;
    // The star sheet's third and fourth frames are spare columns, never drawn.
    const int frames = s.frameWidth == 3 ? 2 : sheet.Width() / s.frameWidth;
    for (int k = 0; k < frames; ++k) {
      EXPECT_GT(MaskFootprint(sheet, s.frameWidth, s.frameHeight, k).Width(), 0)
          << s.name << " frame " << k << " is empty";
    }
  }
}

// The ship turns about its vertical axis: its wings foreshorten to nothing at frame 6.
TEST(Ship, FootprintWidthFollowsTheTurnAndStandsOnTheFrameBottom) {
  const Png sheet("ship.png");
  ASSERT_TRUE(sheet.Ok());
  for (int k = 0; k < 12; ++k) {
    // The width is 24 + 24 |cos(pi k / 12)|. Frame 0 gives 48, frame 3 gives 24 + 16.97 = 40.97,
    // rounded to 41, and frame 6 gives 24.
    const int expected =
        static_cast<int>(std::nearbyint(24 + 24 * std::abs(std::cos(M_PI * k / 12))));
    const Box box = MaskFootprint(sheet, 76, 51, k);
    EXPECT_EQ(box.Width(), expected) << "frame " << k;
    // 50 is the last row of a 51-row frame.
    EXPECT_EQ(box.bottom, 50) << "frame " << k << " is not bottom-aligned";
    // A centred box has left + right + 1 = 76, as with 14 + 61 + 1 for width 48. The tolerance of
    // 1 admits widths that cannot split evenly.
    EXPECT_LE(std::abs((box.left + box.right + 1) - 76), 1) << "frame " << k << " is off centre";
  }
  EXPECT_EQ(MaskFootprint(sheet, 76, 51, 0).Width(), 48);
  EXPECT_EQ(MaskFootprint(sheet, 76, 51, 6).Width(), 24);
}

TEST(ShieldedShip, MasksAreTheSameDiscInEveryFrame) {
  const Png sheet("shielded_ship.png");
  ASSERT_TRUE(sheet.Ok());
  for (int k = 0; k < 12; ++k) {
    const Box box = MaskFootprint(sheet, 76, 51, k);
    EXPECT_EQ(box.Width(), box.Height()) << "frame " << k << " is not round";
    EXPECT_GE(box.Height(), 48) << "frame " << k;
    for (int y = 0; y < 51; ++y) {
      for (int x = 0; x < 76; ++x) {
        // Each frame's mask is compared pixel by pixel with frame 0's mask (columns 0 to 75). That
        // also makes every footprint identical.
        ASSERT_EQ(sheet.At(k * 76 + x, 51 + y).IsBlack(), sheet.At(x, 51 + y).IsBlack())
            << "frame " << k << " mask differs from frame 0 at " << x << "," << y;
      }
    }
  }
}

TEST(Explosion, FireballsGrowByEightPixelsCentredInTheFrame) {
  const Png sheet("explosion.png");
  ASSERT_TRUE(sheet.Ok());
  for (int k = 0; k < 6; ++k) {
    // The diameters run 16, 24, up to 56 for frame 5. Centred on column and row 32, frame 2's
    // 32-pixel ball starts at 32 - 16 = 16.
    const int diameter = 16 + 8 * k;
    const Box box = MaskFootprint(sheet, 64, 64, k);
    EXPECT_EQ(box.Width(), diameter) << "frame " << k;
    EXPECT_EQ(box.Height(), diameter) << "frame " << k;
    EXPECT_EQ(box.left, 32 - diameter / 2) << "frame " << k;
    EXPECT_EQ(box.top, 32 - diameter / 2) << "frame " << k;
    // Yellow at the heart, red at the rim.
    const Rgb centre = sheet.At(k * 64 + 32, 32);
    // The rim sample is the leftmost masked column of the box, on the centre row.
    const Rgb rim = sheet.At(k * 64 + box.left, 32);
    EXPECT_GT(centre.g, 180) << "frame " << k << " centre is not yellow";
    EXPECT_GT(rim.r, 2 * rim.g) << "frame " << k << " rim is not red";
  }
}

TEST(Shots, FillTheFrameAndEachLevelHasItsOwnColour) {
  const Png sheet("shot.png");
  ASSERT_TRUE(sheet.Ok());
  // Mean R, G and B of each level's non-black image pixels, accumulated as sums and divided by the
  // pixel count after the scan.
  double mean[5][3] = {};
  for (int k = 0; k < 5; ++k) {
    const Box box = MaskFootprint(sheet, 12, 32, k);
    EXPECT_EQ(box.Width(), 12) << "level " << k + 1;
    EXPECT_GE(box.Height(), 30) << "level " << k + 1;
    // Broad end up: the top quarter is wider than the bottom quarter.
    int upper = 0;
    int lower = 0;
    int count = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 12; ++x) {
        const Rgb c = sheet.At(k * 12 + x, y);
        if (c.IsBlack()) {
          continue;
        }
        // Rows 0 to 7 are the top quarter and rows 24 to 31 the bottom quarter of the 32-row
        // frame.
        upper += y < 8 ? 1 : 0;
        lower += y >= 24 ? 1 : 0;
        mean[k][0] += c.r;
        mean[k][1] += c.g;
        mean[k][2] += c.b;
        ++count;
      }
    }
    EXPECT_GT(upper, lower) << "level " << k + 1 << " is not broad end up";
    for (double& channel : mean[k]) {
      channel /= count;
    }
  }
  for (int a = 0; a < 5; ++a) {
    for (int b = a + 1; b < 5; ++b) {
      // This is the Euclidean distance between two levels' mean colours. All 10 pairs of the 5
      // levels must lie more than 60 apart.
      const double distance =
          std::hypot(mean[a][0] - mean[b][0], mean[a][1] - mean[b][1], mean[a][2] - mean[b][2]);
      EXPECT_GT(distance, 60) << "levels " << a + 1 << " and " << b + 1 << " look alike";
    }
  }
}

TEST(Stars, KindZeroIsADotAndKindOneAPlus) {
  const Png sheet("stars.png");
  ASSERT_TRUE(sheet.Ok());
  // Kind 0 (x 0..2) is the centre dot, kind 1 (x 3..5) the plus; x 6..11 stay empty.
  const char* expected[3] = {"....#.......", ".#.###......", "....#......."};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 12; ++x) {
      const bool lit = expected[y][x] == '#';
      const Rgb c = sheet.At(x, y);
      EXPECT_TRUE(lit ? c.IsWhite() : c.IsBlack()) << "image " << x << "," << y;
      const Rgb m = sheet.At(x, y + 3);
      EXPECT_TRUE(lit ? m.IsBlack() : m.IsWhite()) << "mask " << x << "," << y;
    }
  }
}

TEST(Backdrop, IsBlackThroughout) {
  const Png backdrop("backdrop.png");
  ASSERT_TRUE(backdrop.Ok());
  for (int y = 0; y < backdrop.Height(); ++y) {
    for (int x = 0; x < backdrop.Width(); ++x) {
      ASSERT_TRUE(backdrop.At(x, y).IsBlack()) << x << "," << y;
    }
  }
}

TEST(Icons, AreDrawnOnBlack) {
  // Indices 0 to 9 are the side icons, and 10 stands for unavailable.png.
  for (int i = 0; i <= 10; ++i) {
    const std::string name = i < 10 ? "side_icon_" + std::to_string(i) + ".png" : "unavailable.png";
    const Png icon(name);
    ASSERT_TRUE(icon.Ok()) << name;
    int lit = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        lit += icon.At(x, y).IsBlack() ? 0 : 1;
      }
    }
    EXPECT_TRUE(icon.At(0, 0).IsBlack() || icon.At(31, 31).IsBlack()) << name << " has no black";
    // More than 60 of the 1024 pixels must be non-black.
    EXPECT_GT(lit, 60) << name << " is nearly empty";
  }
}

TEST(Icons, UnavailableCrossRunsFromYellowDownToRed) {
  const Png cross("unavailable.png");
  ASSERT_TRUE(cross.Ok());
  // Both samples lie in column 6: row 6 near the top of the cross, row 25 near the bottom.
  const Rgb top = cross.At(6, 6);
  const Rgb bottom = cross.At(6, 25);
  EXPECT_GT(top.g, 180) << "top of the cross is not yellow";
  EXPECT_LT(bottom.g, 90) << "bottom of the cross is not red";
  EXPECT_GT(bottom.r, 180);
}

// The splash window is cut to two ellipses; the picture must fill them, with no black showing.
TEST(Splash, FillsTheSaucerOutline) {
  const Png splash("splash.png");
  ASSERT_TRUE(splash.Ok());
  auto inside = [](double x, double y, double l, double t, double r, double b) {
    const double cx = (l + r) / 2;
    const double cy = (t + b) / 2;
    // The body ellipse's box is (0,20)-(155,98), giving centre (77.5, 59) with radii 76 and 37.5
    // after the 1.5 inset. The dome's box is (40,0)-(115,70).
    const double rx = (r - l) / 2 - 1.5;  // stay clear of the antialiased edge
    const double ry = (b - t) / 2 - 1.5;
    return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1;
  };
  for (int y = 0; y < 98; ++y) {
    for (int x = 0; x < 155; ++x) {
      // Each pixel is tested at its centre, x + 0.5 and y + 0.5. A pixel inside either ellipse
      // must not be black.
      if (inside(x + 0.5, y + 0.5, 0, 20, 155, 98) || inside(x + 0.5, y + 0.5, 40, 0, 115, 70)) {
        ASSERT_FALSE(splash.At(x, y).IsBlack()) << "black inside the outline at " << x << "," << y;
      }
    }
  }
}

TEST(Cues, AreShortLoudEnoughPcmWavesBelowFullScale) {
  for (int cue = 1; cue <= 5; ++cue) {
    // These file names are built from the cue number 1 to 5; despite their extension, the files
    // must hold RIFF WAVE data.
    const std::string name = "&H0000" + std::to_string(cue) + ".ini";
    const std::vector<uint8_t> b = ReadBytes(kGameDir + "/" + name);
    ASSERT_GE(b.size(), 44u) << name << " is missing or truncated";
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF") << name;
    // The RIFF length excludes the 8 bytes of the "RIFF" tag and the length field itself.
    EXPECT_EQ(Little32(b, 4), b.size() - 8) << name << " RIFF length";
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE") << name;
    // Walk the chunks for "fmt " and "data".
    size_t at = 12;
    size_t dataAt = 0;
    uint32_t dataSize = 0;
    bool haveFormat = false;
    while (at + 8 <= b.size()) {
      const std::string id(b.begin() + at, b.begin() + at + 4);
      const uint32_t size = Little32(b, at + 4);
      if (id == "fmt ") {
        haveFormat = true;
        EXPECT_EQ(Little16(b, at + 8), 1) << name << " is not PCM";
        EXPECT_EQ(Little16(b, at + 10), 1) << name << " is not mono";
        EXPECT_EQ(Little32(b, at + 12), 22050u) << name << " rate";
        // The byte rate must be 22050 samples x 1 channel x 2 bytes = 44100.
        EXPECT_EQ(Little32(b, at + 16), 44100u) << name << " byte rate";
        EXPECT_EQ(Little16(b, at + 20), 2) << name << " block align";
        EXPECT_EQ(Little16(b, at + 22), 16) << name << " bits";
      } else if (id == "data") {
        dataAt = at + 8;
        dataSize = size;
      }
      // Each chunk is an 8-byte header plus its data, padded to an even length: a 9-byte chunk
      // advances 8 + 9 + 1 = 18.
      at += 8 + size + (size & 1);
    }
    ASSERT_TRUE(haveFormat) << name;
    ASSERT_NE(dataAt, 0u) << name << " has no data chunk";
    // The data chunk must be the last thing in the file and end exactly at its last byte.
    ASSERT_EQ(dataAt + dataSize, b.size()) << name << " data length disagrees with the file";
    const size_t samples = dataSize / 2;
    // At 2 bytes per mono sample, fewer than 22050 samples means under one second.
    EXPECT_LT(samples, 22050u) << name << " lasts a second or more";
    int peak = 0;
    for (size_t i = 0; i < samples; ++i) {
      // Adding 0 promotes the int16_t to int, so std::abs works on int, and -32768 would give
      // 32768 rather than overflow.
      peak = std::max(peak, std::abs(static_cast<int16_t>(Little16(b, dataAt + 2 * i)) + 0));
    }
    EXPECT_GT(peak, 8000) << name << " is nearly silent";
    EXPECT_LT(peak, 32000) << name << " reaches full scale";
    // Faded in and out: no click at either end.
    const int first = std::abs(static_cast<int16_t>(Little16(b, dataAt)) + 0);
    const int last = std::abs(static_cast<int16_t>(Little16(b, dataAt + dataSize - 2)) + 0);
    // The end samples must stay under a fiftieth of the peak: with a peak of 20000, under 400.
    EXPECT_LT(first, peak / 50) << name << " starts with a click";
    EXPECT_LT(last, peak / 50) << name << " ends with a click";
  }
}

}  // namespace
}  // namespace zentrix
