// Build-time generator of every picture and sound cue the game ships; optionally the desktop
// icons and a contact sheet.
//
//   zentrix_make_assets <output folder> [--icons <icon folder>] [--contact-sheet <out.png>]
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Art.h"

namespace zentrix::assets {

namespace {

// Builds every picture sheet and single picture in memory, checks that the ship's turn frames have
// the footprint widths ShipWidth gives, and saves each picture under the output folder. It then
// writes the five sound cues as WAV bytes, and last, only if asked, the icon set and a contact
// sheet. Run keeps this order, so a failed ship check or a failed write stops the program before
// any later file is made. Entry pairs each picture with its frame size; only the contact sheet
// reads that size, to cut a sheet into frames.
struct Entry {
  std::string name;  // path below the output folder
  Picture picture;
  int frameWidth;  // 0 for a single picture
  // Height of one frame's image row; a sheet keeps its mask row directly below, from y =
  // frameHeight down.
  int frameHeight;
};

// The ship sheet must stay first, because Run checks all.front() as the ship. The stars entry cuts
// the 12 x 6 sheet into 12 / 3 = 4 frames of 3 x 3, each with its mask in rows 3 to 5.
std::vector<Entry> MakeAllPictures() {
  std::vector<Entry> all;
  all.push_back({"pictures/ship.png", MakeShipSheet(), 76, 51});
  all.push_back({"pictures/shielded_ship.png", MakeShieldedShipSheet(), 76, 51});
  all.push_back({"pictures/aliens.png", MakeAlienSheet(), 76, 50});
  all.push_back({"pictures/explosion.png", MakeExplosionSheet(), 64, 64});
  all.push_back({"pictures/shot.png", MakeShotSheet(), 12, 32});
  all.push_back({"pictures/warhead.png", MakeWarheadSheet(), 76, 51});
  all.push_back({"pictures/stars.png", MakeStarSheet(), 3, 3});
  all.push_back({"pictures/backdrop.png", MakeBackdrop(), 0, 0});
  for (int i = 0; i < 10; ++i) {
    all.push_back({"pictures/side_icon_" + std::to_string(i) + ".png", MakeSideIcon(i), 0, 0});
  }
  all.push_back({"pictures/unavailable.png", MakeUnavailable(), 0, 0});
  all.push_back({"pictures/list4_arrow.png", MakeListArrow(), 0, 0});
  all.push_back({"pictures/list4_frame.png", MakeListFrame(), 0, 0});
  all.push_back({"pictures/splash.png", MakeSplash(), 0, 0});
  all.push_back({"pictures/zentrix_icon.png", MakeDesktopIcon(kIconDesignSize), 0, 0});
  return all;
}

// The ship's turn is only right if every frame's footprint has the width the turn gives it.
bool CheckShip(const Picture& sheet) {
  // Reads only the mask row, which starts at y = kShipFrameHeight, and takes a black mask pixel as
  // part of the footprint.
  bool good = true;
  for (int k = 0; k < kShipFrames; ++k) {
    int minX = kShipFrameWidth;
    int maxX = -1;
    for (int y = 0; y < kShipFrameHeight; ++y) {
      for (int x = 0; x < kShipFrameWidth; ++x) {
        if (sheet.Get(k * kShipFrameWidth + x, kShipFrameHeight + y).IsBlack()) {
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
        }
      }
    }
    // Example: frame 6 wants 24 + 24 * |cos(pi / 2)| = 24. A frame with no black mask pixel keeps
    // minX = kShipFrameWidth and maxX = -1, so it gives a negative width and always fails.
    if (maxX - minX + 1 != ShipWidth(k)) {
      std::fprintf(stderr, "ship frame %d is %d wide, wants %d\n", k, maxX - minX + 1,
                   ShipWidth(k));
      good = false;
    }
  }
  return good;
}

// The all-black backdrop would fill the sheet at 4x; it shows at its own size.
int ZoomOf(const Entry& e) {
  return e.picture.Width() > 600 ? 1 : 4;
}

void Label(cairo_t* cr, double x, double y, const std::string& text) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 14);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

// Every picture 4x, nearest neighbour; sheets split into their frames with the mask row below.
bool WriteContactSheet(const std::vector<Entry>& all, const std::string& path) {
  // Cells are laid out left to right in rows no wider than kMaxWidth, and each cell gets a kLabel
  // band above it for its file name.
  constexpr int kZoom = 4;
  constexpr int kGap = 6;
  constexpr int kLabel = 22;
  struct Cell {
    const Entry* entry;
    int x;
    int y;
  };
  std::vector<Cell> cells;
  int x = kGap;
  int y = kGap;
  int rowHeight = 0;
  int sheetWidth = 0;
  constexpr int kMaxWidth = 3900;
  for (const Entry& e : all) {
    int w = 0;
    int h = 0;
    // A sheet takes one zoomed column per frame and two zoomed rows, image and mask. Example: five
    // 12 x 32 shots give w = 5 * (48 + 6) = 270 and h = 2 * (128 + 6) = 268.
    if (e.frameWidth > 0) {
      const int frames = e.picture.Width() / e.frameWidth;
      w = frames * (e.frameWidth * kZoom + kGap);
      h = 2 * (e.frameHeight * kZoom + kGap);
    } else {
      // Each single picture gets at least 150 pixels of width.
      w = std::max(e.picture.Width() * ZoomOf(e), 150) + kGap;
      h = e.picture.Height() * ZoomOf(e) + kGap;
    }
    if (x + w > kMaxWidth || e.frameWidth > 0 || e.picture.Width() > 200) {
      // Starts a new row only when the current one already holds a cell, so a sheet first on the
      // page leaves no empty row.
      if (x > kGap) {
        x = kGap;
        y += rowHeight + kLabel;
        rowHeight = 0;
      }
    }
    cells.push_back({&e, x, y + kLabel});
    x += w + kGap;
    rowHeight = std::max(rowHeight, h);
    sheetWidth = std::max(sheetWidth, x);
    if (e.frameWidth > 0 || e.picture.Width() > 200) {
      // Pushing x to the limit makes the next entry's wrap test true, so nothing shares the row.
      x = kMaxWidth;  // sheets and big pictures get a row of their own
    }
  }
  // Adds the last row, which the loop never closes.
  const int sheetHeight = y + rowHeight + kLabel + kGap;

  Picture contact(sheetWidth, sheetHeight);
  {
    Painter cr(contact);
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.38);
    cairo_paint(cr);
    // A faint grid to judge sizes by: one line every 8 pixels of the art.
    cairo_set_source_rgb(cr, 0.42, 0.42, 0.45);
    cairo_set_line_width(cr, 1);
    // The grid and labels are painted first; blow then copies each picture's pixels over the grid,
    // while the labels sit in the bands above the cells.
    for (int gx = 0; gx < sheetWidth; gx += 8 * kZoom) {
      cairo_move_to(cr, gx + 0.5, 0);
      cairo_line_to(cr, gx + 0.5, sheetHeight);
    }
    for (int gy = 0; gy < sheetHeight; gy += 8 * kZoom) {
      cairo_move_to(cr, 0, gy + 0.5);
      cairo_line_to(cr, sheetWidth, gy + 0.5);
    }
    cairo_stroke(cr);
    for (const Cell& c : cells) {
      Label(cr, c.x, c.y - 6, std::filesystem::path(c.entry->name).filename().string());
    }
  }
  // Nearest-neighbour enlargement: every zoomed pixel reads source pixel (px / zoom, py / zoom).
  auto blow = [&](const Picture& src, int sx, int sy, int w, int h, int dx, int dy, int zoom) {
    for (int py = 0; py < h * zoom; ++py) {
      for (int px = 0; px < w * zoom; ++px) {
        Rgb colour = src.Get(sx + px / zoom, sy + py / zoom);
        if (src.Width() > 0 &&
            cairo_image_surface_get_format(src.Surface()) == CAIRO_FORMAT_ARGB32) {
          // Premultiplied over the grey: show transparency as the background.
          const uint32_t a =
              reinterpret_cast<const uint32_t*>(
                  cairo_image_surface_get_data(src.Surface()) +
                  static_cast<ptrdiff_t>(sy + py / zoom) *
                      cairo_image_surface_get_stride(src.Surface()))[sx + px / zoom] >>
              24;
          // Reads the grey already on the contact sheet and adds its share (255 - a) / 255 to the
          // colour. With a = 0 and a zero colour, the result is the plain grey background.
          const Rgb grey = contact.Get(dx + px, dy + py);
          colour = Rgb{static_cast<uint8_t>(colour.r + grey.r * (255 - a) / 255),
                       static_cast<uint8_t>(colour.g + grey.g * (255 - a) / 255),
                       static_cast<uint8_t>(colour.b + grey.b * (255 - a) / 255)};
        }
        contact.Set(dx + px, dy + py, colour);
      }
    }
  };
  for (const Cell& c : cells) {
    const Entry& e = *c.entry;
    if (e.frameWidth == 0) {
      blow(e.picture, 0, 0, e.picture.Width(), e.picture.Height(), c.x, c.y, ZoomOf(e));
      continue;
    }
    const int frames = e.picture.Width() / e.frameWidth;
    for (int k = 0; k < frames; ++k) {
      const int dx = c.x + k * (e.frameWidth * kZoom + kGap);
      // Each frame's mask is drawn under its image, one zoomed frame height plus kGap lower.
      blow(e.picture, k * e.frameWidth, 0, e.frameWidth, e.frameHeight, dx, c.y, kZoom);
      blow(e.picture, k * e.frameWidth, e.frameHeight, e.frameWidth, e.frameHeight, dx,
           c.y + e.frameHeight * kZoom + kGap, kZoom);
    }
  }
  return contact.Save(path);
}

// The icon theme's sizes as <size>x<size>.png, and scalable.svg, in one folder.
bool WriteIcons(const std::filesystem::path& folder) {
  // Stops at the first icon that fails to save, so later sizes and the SVG are not written.
  std::filesystem::create_directories(folder);
  for (const int size : kIconSizes) {
    const std::filesystem::path path =
        folder / (std::to_string(size) + "x" + std::to_string(size) + ".png");
    if (!MakeDesktopIcon(size).Save(path.string())) {
      std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
      return false;
    }
  }
  const std::filesystem::path svg = folder / "scalable.svg";
  if (!WriteScalableIcon(svg.string())) {
    std::fprintf(stderr, "cannot write %s\n", svg.string().c_str());
    return false;
  }
  return true;
}

int Run(int argc, char** argv) {
  std::string iconFolder;
  std::string contactSheet;
  bool usage = argc < 2;
  // Options come in pairs starting at argv[2]. Example: "out --icons" has no value after the
  // option, so hasValue is false and the usage text is printed.
  for (int i = 2; i < argc && !usage; i += 2) {
    const std::string option = argv[i];
    const bool hasValue = i + 1 < argc;
    if (hasValue && option == "--icons") {
      iconFolder = argv[i + 1];
    } else if (hasValue && option == "--contact-sheet") {
      contactSheet = argv[i + 1];
    } else {
      usage = true;  // an unknown option, or one without its value
    }
  }
  if (usage) {
    std::fprintf(stderr,
                 "usage: %s <output folder> [--icons <icon folder>] [--contact-sheet <out.png>]\n",
                 argv[0]);
    // 2 marks bad arguments; 1 marks a failed check or a failed write.
    return 2;
  }
  // create_directories makes the pictures folder along with any missing parents of the output
  // folder.
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out / "pictures");

  const std::vector<Entry> all = MakeAllPictures();
  // A wrong ship sheet stops the run before any picture is saved.
  if (!CheckShip(all.front().picture)) {
    return 1;
  }
  for (const Entry& e : all) {
    if (!e.picture.Save((out / e.name).string())) {
      std::fprintf(stderr, "cannot write %s\n", (out / e.name).string().c_str());
      return 1;
    }
  }
  for (int cue = 1; cue <= 5; ++cue) {
    // The game forms these names itself; despite the extension they hold sound.
    const std::filesystem::path path = out / ("&H0000" + std::to_string(cue) + ".ini");
    // Cue numbers 1 to 5 each select a different synthesised sound in MakeCue.
    const std::vector<uint8_t> bytes = WavFile(MakeCue(cue));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // The stream state is tested after the write, so it catches a file that failed to open as well
    // as a write that failed.
    if (!file) {
      std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  // Optional output comes last, after every picture and cue it needs is already on disk.
  if (!iconFolder.empty() && !WriteIcons(iconFolder)) {
    return 1;
  }
  if (!contactSheet.empty() && !WriteContactSheet(all, contactSheet)) {
    std::fprintf(stderr, "cannot write %s\n", contactSheet.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

}  // namespace zentrix::assets

int main(int argc, char** argv) {
  return zentrix::assets::Run(argc, argv);
}
