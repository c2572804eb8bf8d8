// What the browser test asks of the desktop build: the first menu as the desktop composes it,
// a crafted saved game written by the desktop's codec, and a slot file read back by that codec.
//
//   zentrix_web_helper menu OUT.rgb [OUT.png]   the first menu, 800 x 600, three bytes a pixel
//   zentrix_web_helper craft OUT.sav            a wave-3 game whose three aliens are exploding
//   zentrix_web_helper describe FILE.sav        the record's fields, one "name value" a line
//   zentrix_web_helper fonts A.ttf B.ttf         whether B draws every game text as A does
#include <SDL.h>
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/Rules.h"
#include "platform/Raster.h"
#include "savegame/codec/SaveRecord.h"
#include "savegame/codec/TextCodec.h"
#include "screens/MainMenu.h"
#include "screens/Screens.h"
#include "screens/Splash.h"
#include "start/Wiring.h"
#include "support/FakeHost.h"
#include "support/Headless.h"

namespace zentrix {
namespace {

// The crafted game, as the browser test expects to find it again.
constexpr int16_t kCraftedWave = 2;  // the third wave: three aliens
// Batteries at the top level hold 50000, most of it charged: enough for a warhead (45000).
constexpr int32_t kCraftedBatteries = 5;
constexpr int32_t kCraftedPower = 49000;
constexpr int32_t kCraftedKills = 12;
constexpr const char* kCraftedName = "Crafted on the desktop";

int Menu(const std::string& rawPath, const std::string& pngPath) {
  Game = GameState{};
  std::optional<Surface> menu;
  {
    test::Headless headless;
    WireGame();
    std::optional<Splash> splash;
    splash.emplace();
    splash->Show();
    headless.Ticks(1).Then([&] {
      if (dynamic_cast<MainMenu*>(headless.app().TopForm()) != nullptr)
        menu = headless.app().ComposeFresh();
    });
    headless.Run();
    DestroyGameForms();
  }
  if (!menu) {
    std::cerr << "zentrix_web_helper: the first menu did not come up\n";
    return 1;
  }
  std::vector<unsigned char> bytes;
  bytes.reserve(static_cast<size_t>(menu->Width()) * menu->Height() * 3);
  for (int y = 0; y < menu->Height(); ++y) {
    for (int x = 0; x < menu->Width(); ++x) {
      const Pixel p = menu->At(x, y);
      bytes.push_back(static_cast<unsigned char>(p >> 16));
      bytes.push_back(static_cast<unsigned char>(p >> 8));
      bytes.push_back(static_cast<unsigned char>(p));
    }
  }
  std::ofstream out(rawPath, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out)
    return 1;
  if (!pngPath.empty() && !SavePicture(*menu, pngPath))
    return 1;
  return 0;
}

int Craft(const std::string& path) {
  ScopedFakeHost host;
  NewGame();
  // The third wave, its aliens hit a moment ago: each shows its explosion and is counted, and
  // the wave is over a few ticks after the game is loaded.
  Game.Wave = Variant::Int(kCraftedWave);
  Game.WaveKills = 0;
  for (int i = 1; i <= kCraftedWave + 1; ++i) {
    AlienRecord& alien = Game.Aliens[static_cast<size_t>(i)];
    alien.State = -1;
    alien.X = static_cast<float>(100 * i);
    alien.Y = 120;
    alien.Column = static_cast<int16_t>(100 * (i - 1));
    alien.Phase = 0.0f;
  }
  Game.BatteriesLevel = kCraftedBatteries;
  Game.Power = kCraftedPower;
  Game.Nukes = 0;
  // 6 February 2000, 14:30, as a desktop would have stamped it.
  const SaveRecord record = MakeSaveRecord(kCraftedName, kCraftedKills, 36562.0 + 14.5 / 24, Game);
  const std::vector<uint8_t> bytes = EncodeSaveRecord(record);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}

int Describe(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "zentrix_web_helper: cannot read " << path << "\n";
    return 1;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  const LoadResult loaded = ParseSaveRecord(bytes);
  const SaveRecord& r = loaded.Record;
  // The desktop's writer, given what its reader found, writes the file's record byte for byte
  // (a slot file keeps whatever longer record it held before behind it).
  const std::vector<uint8_t> again = EncodeSaveRecord(r);
  const bool same =
      again.size() <= bytes.size() && std::equal(again.begin(), again.end(), bytes.begin());
  std::string name = Windows1252ToUtf8(r.Name);
  while (!name.empty() && name.back() == ' ')
    name.pop_back();
  std::cout << "ok " << (loaded.Ok ? 1 : 0) << "\n"
            << "damaged " << (loaded.Damaged ? 1 : 0) << "\n"
            << "short " << (r.RanShort ? 1 : 0) << "\n"
            << "length " << bytes.size() << "\n"
            << "record_length " << again.size() << "\n"
            << "encodes_same " << (same ? 1 : 0) << "\n"
            << "name " << name << "\n"
            << "time_code " << r.TimeSavedCode << "\n"
            << "kills " << r.Kills << "\n"
            << "wave_code " << static_cast<int>(r.Wave.Kind()) << "\n"
            << "wave " << static_cast<int>(r.Wave.AsDouble()) << "\n"
            << "wave_kills " << r.WaveKills << "\n"
            << "multishots " << r.MultiShotsLevel << "\n"
            << "powershots " << r.PowerShotsLevel << "\n"
            << "thrusters " << r.ThrustersLevel << "\n"
            << "recharger " << r.RechargerLevel << "\n"
            << "batteries " << r.BatteriesLevel << "\n"
            << "shields " << r.Shields << "\n"
            << "nukes " << r.Nukes << "\n"
            << "power " << r.Power << "\n"
            << "aliens " << (r.Aliens.empty() ? 0 : r.Aliens.size() - 1) << "\n";
  return 0;
}

// The kerning FreeType gives between each pair of `characters` in a font at `size` pixels, as
// SDL_ttf asks for it when it lays a text out (by glyph index, unfitted) and rounded.
std::vector<FT_Pos> Kernings(FT_Library library, const std::string& file, int size,
                             const std::vector<Uint32>& characters) {
  std::vector<FT_Pos> kernings;
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
    return kernings;
  FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(size) * 64, 0, 0);
  for (Uint32 left : characters) {
    const FT_UInt l = FT_Get_Char_Index(face, left);
    for (Uint32 right : characters) {
      const FT_UInt r = FT_Get_Char_Index(face, right);
      FT_Vector unfitted{0, 0}, rounded{0, 0};
      FT_Get_Kerning(face, l, r, FT_KERNING_UNFITTED, &unfitted);
      FT_Get_Kerning(face, l, r, FT_KERNING_DEFAULT, &rounded);
      kernings.push_back(unfitted.x);
      kernings.push_back(rounded.x);
    }
  }
  FT_Done_Face(face);
  return kernings;
}

// Everything SDL_ttf draws a text from, compared between two fonts at every size the screens
// could ask for: the font's lines, each glyph's metrics and picture, and the kerning of every
// pair. A text is these glyphs put at their advances plus the kerning, so when all of them
// agree every text comes out pixel for pixel the same.
int Fonts(const std::string& a, const std::string& b) {
  FT_Library library = nullptr;
  if (SDL_Init(0) != 0 || TTF_Init() != 0 || FT_Init_FreeType(&library) != 0) {
    std::cerr << "zentrix_web_helper: SDL_ttf or FreeType did not start\n";
    return 1;
  }
  // Every character a text of the game can hold: its names are Windows-1252, whose undefined
  // bytes become C1 controls, drawn as the missing glyph.
  std::vector<Uint32> characters;
  for (Uint32 c = 0; c < 0x100; ++c)
    characters.push_back(c);
  for (Uint32 c : {0x152,  0x153,  0x160,  0x161,  0x178,  0x17D,  0x17E,  0x192,  0x2C6,
                   0x2DC,  0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E,
                   0x2020, 0x2021, 0x2022, 0x2026, 0x2030, 0x2039, 0x203A, 0x20AC, 0x2122})
    characters.push_back(c);
  int differences = 0;
  const auto differ = [&](int size, const std::string& what) {
    if (++differences <= 10)
      std::cout << "size " << size << ": " << what << "\n";
  };
  for (int size = 6; size <= 48; ++size) {
    TTF_Font* fa = TTF_OpenFont(a.c_str(), size);
    TTF_Font* fb = TTF_OpenFont(b.c_str(), size);
    if (fa == nullptr || fb == nullptr) {
      std::cerr << "zentrix_web_helper: cannot open the fonts\n";
      return 1;
    }
    if (TTF_FontHeight(fa) != TTF_FontHeight(fb) || TTF_FontAscent(fa) != TTF_FontAscent(fb) ||
        TTF_FontDescent(fa) != TTF_FontDescent(fb) || TTF_FontLineSkip(fa) != TTF_FontLineSkip(fb))
      differ(size, "the lines");
    for (Uint32 c : characters) {
      int ma[5] = {}, mb[5] = {};
      const bool has = TTF_GlyphMetrics32(fa, c, &ma[0], &ma[1], &ma[2], &ma[3], &ma[4]) == 0;
      const bool hasB = TTF_GlyphMetrics32(fb, c, &mb[0], &mb[1], &mb[2], &mb[3], &mb[4]) == 0;
      if (has != hasB || std::memcmp(ma, mb, sizeof ma) != 0 ||
          (TTF_GlyphIsProvided32(fa, c) != 0) != (TTF_GlyphIsProvided32(fb, c) != 0))
        differ(size, "the metrics of U+" + std::to_string(c));
      SDL_Surface* ga = TTF_RenderGlyph32_Blended(fa, c, SDL_Color{255, 255, 255, 255});
      SDL_Surface* gb = TTF_RenderGlyph32_Blended(fb, c, SDL_Color{255, 255, 255, 255});
      bool same = (ga == nullptr) == (gb == nullptr);
      if (same && ga != nullptr) {
        same = ga->w == gb->w && ga->h == gb->h && ga->format->format == gb->format->format;
        for (int y = 0; same && y < ga->h; ++y) {
          same = std::memcmp(static_cast<const char*>(ga->pixels) + y * ga->pitch,
                             static_cast<const char*>(gb->pixels) + y * gb->pitch,
                             static_cast<size_t>(ga->w) * ga->format->BytesPerPixel) == 0;
        }
      }
      if (!same)
        differ(size, "the picture of U+" + std::to_string(c));
      SDL_FreeSurface(ga);
      SDL_FreeSurface(gb);
    }
    // By FreeType itself: SDL_ttf's own kerning query can mix up two glyphs that share a place
    // in its small cache, and its text layout does not go through it.
    const std::vector<FT_Pos> ka = Kernings(library, a, size, characters);
    const std::vector<FT_Pos> kb = Kernings(library, b, size, characters);
    if (ka.empty() || ka != kb)
      differ(size, "the kerning");
    TTF_CloseFont(fa);
    TTF_CloseFont(fb);
  }
  FT_Done_FreeType(library);
  std::cout << (differences == 0 ? "same" : std::to_string(differences) + " differences") << "\n";
  return differences == 0 ? 0 : 3;
}

}  // namespace
}  // namespace zentrix

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args[0] == "menu")
    return zentrix::Menu(args[1], args.size() >= 3 ? args[2] : "");
  if (args.size() == 2 && args[0] == "craft")
    return zentrix::Craft(args[1]);
  if (args.size() == 2 && args[0] == "describe")
    return zentrix::Describe(args[1]);
  if (args.size() == 3 && args[0] == "fonts")
    return zentrix::Fonts(args[1], args[2]);
  std::fputs(
      "usage: zentrix_web_helper menu OUT.rgb [OUT.png] | craft OUT.sav | describe FILE.sav |"
      " fonts A.ttf B.ttf\n",
      stderr);
  return 2;
}
