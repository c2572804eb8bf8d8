// Links SDL2, SDL2_image, SDL2_ttf and SDL2_mixer as a port's build does and exercises each once:
// a PNG written and read back, a WAV decoded and played, a line of text drawn. It proves a prefix
// or sysroot and its toolchain file before any game code meets them. The build names the font
// (PORTS_CHECK_FONT) and the audio driver (PORTS_CHECK_AUDIO: SDL's dummy one where a thread
// can run it, the browser's own in a page, which has no threads).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

int passes = 0;
int failures = 0;

void Check(bool ok, const char* what, const char* error) {
  std::printf("%s %s%s%s\n", ok ? "ok  " : "FAIL", what, ok ? "" : ": ", ok ? "" : error);
  ++(ok ? passes : failures);
}

// A PNG encoded by SDL2_image (miniz) and decoded again (stb_image) keeps every pixel.
void CheckPng() {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32);
  if (picture == nullptr)
    return Check(false, "surface", SDL_GetError());
  auto* pixels = static_cast<std::uint32_t*>(picture->pixels);
  for (int i = 0; i < 15; ++i)
    pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x0A1B2C);
  std::vector<unsigned char> file(4096);
  SDL_RWops* out = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
  bool saved = IMG_SavePNG_RW(picture, out, 0) == 0;
  Sint64 size = SDL_RWtell(out);
  SDL_RWclose(out);
  Check(saved && size > 8 && std::memcmp(file.data(), "\x89PNG", 4) == 0, "PNG saved",
        IMG_GetError());
  SDL_Surface* read = IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(size)), 1);
  bool same = false;
  if (read != nullptr) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    same = rgba != nullptr && rgba->w == 5 && rgba->h == 3;
    for (int y = 0; same && y < 3; ++y) {
      same = std::memcmp(static_cast<char*>(rgba->pixels) + y * rgba->pitch, pixels + y * 5,
                         5 * 4) == 0;
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(read);
  }
  Check(same, "PNG read back pixel for pixel", IMG_GetError());
  SDL_FreeSurface(picture);
}

// A WAV of 1000 frames of 16-bit mono, built here, decoded by SDL2_mixer and played.
void CheckWav() {
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 512) != 0)
    return Check(false, "audio opened", Mix_GetError());
  Check(true, "audio opened", "");
  constexpr std::uint32_t kFrames = 1000;
  std::vector<unsigned char> wav(44 + kFrames * 2);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      wav[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  auto put16 = [&](std::size_t at, std::uint16_t v) {
    wav[at] = static_cast<unsigned char>(v);
    wav[at + 1] = static_cast<unsigned char>(v >> 8);
  };
  std::memcpy(&wav[0], "RIFF", 4);
  put32(4, static_cast<std::uint32_t>(wav.size() - 8));
  std::memcpy(&wav[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);
  put16(22, 1);
  put32(24, 22050);
  put32(28, 22050 * 2);
  put16(32, 2);
  put16(34, 16);
  std::memcpy(&wav[36], "data", 4);
  put32(40, kFrames * 2);
  for (std::uint32_t i = 0; i < kFrames; ++i)
    put16(44 + i * 2, static_cast<std::uint16_t>((i % 50) * 600));
  Mix_Chunk* chunk =
      Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  // The chunk holds the sound in the device's own format, which a browser chooses itself (often
  // 48 kHz float stereo): its length follows from that format, within resampling's rounding.
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  const double expected = static_cast<double>(kFrames) * frequency / 22050.0 * channels *
                          (SDL_AUDIO_BITSIZE(format) / 8);
  const double length = chunk != nullptr ? chunk->alen : 0.0;
  Check(chunk != nullptr && length > 0.98 * expected - 64 && length < 1.02 * expected + 64,
        "WAV decoded",
        chunk == nullptr ? Mix_GetError() : "length not that of the device's format");
  if (chunk != nullptr) {
    Check(Mix_PlayChannel(-1, chunk, 0) >= 0, "WAV played", Mix_GetError());
    Mix_HaltChannel(-1);
    Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
}

// A line of text drawn with FreeType.
void CheckFont(const char* path) {
  TTF_Font* font = TTF_OpenFont(path, 24);
  if (font == nullptr)
    return Check(false, "font opened", TTF_GetError());
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Zentrix", SDL_Color{255, 255, 255, 255});
  int inked = 0;
  if (text != nullptr && SDL_LockSurface(text) == 0) {
    for (int y = 0; y < text->h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<char*>(text->pixels) +
                                                               y * text->pitch);
      for (int x = 0; x < text->w; ++x)
        inked += (row[x] >> 24) != 0 ? 1 : 0;
    }
    SDL_UnlockSurface(text);
  }
  Check(text != nullptr && text->w > 40 && inked > 100, "text drawn", TTF_GetError());
  SDL_FreeSurface(text);
  TTF_CloseFont(font);
}

}  // namespace

int main(int /*argc*/, char** /*argv*/) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, PORTS_CHECK_AUDIO);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER) != 0) {
    std::printf("FAIL SDL_Init: %s\n0 passed, 1 failed\n", SDL_GetError());
    return 1;
  }
  SDL_version v;
  SDL_GetVersion(&v);
  std::printf("SDL %d.%d.%d on %s, video %s, audio %s\n", v.major, v.minor, v.patch,
              SDL_GetPlatform(), SDL_GetCurrentVideoDriver(), SDL_GetCurrentAudioDriver());
  Check(IMG_Init(0) == 0 && TTF_Init() == 0, "add-ons started", TTF_GetError());
  CheckPng();
  CheckWav();
  CheckFont(PORTS_CHECK_FONT);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  std::printf("%d passed, %d failed\n", passes, failures);
  return failures == 0 ? 0 : 1;
}
