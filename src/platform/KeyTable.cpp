// SDL's key symbols, mouse buttons and modifier state to and from the game's codes, both ways from
// one table so that a key posted by a test is exactly the key a player's keyboard gives.
#include "platform/KeyTable.h"

#include <SDL.h>

#include <type_traits>

#include "platform/Keys.h"

namespace zentrix {

static_assert(std::is_same_v<SDL_Keycode, int32_t>, "KeyTable.h passes key symbols as int32_t");

namespace {

// One key known by name, read both ways: symbol to code in KeyCodeOfSymbol and code to symbol in
// SymbolOfKeyCode.
struct KeyPair {
  SDL_Keycode symbol;
  int code;
};
// The keys outside the runs that the two functions compute. Keypad 0 stands here, apart from the
// keypad 1 to 9 run.
constexpr KeyPair kNamedKeys[] = {
    {SDLK_BACKSPACE, kKeyBack},    {SDLK_TAB, kKeyTab},       {SDLK_RETURN, kKeyReturn},
    {SDLK_ESCAPE, kKeyEscape},     {SDLK_SPACE, kKeySpace},   {SDLK_PAGEUP, kKeyPageUp},
    {SDLK_PAGEDOWN, kKeyPageDown}, {SDLK_END, kKeyEnd},       {SDLK_HOME, kKeyHome},
    {SDLK_LEFT, kKeyLeft},         {SDLK_UP, kKeyUp},         {SDLK_RIGHT, kKeyRight},
    {SDLK_DOWN, kKeyDown},         {SDLK_INSERT, kKeyInsert}, {SDLK_DELETE, kKeyDelete},
    {SDLK_KP_0, kKeyNumpad0},
};

}  // namespace

int KeyCodeOfSymbol(int32_t symbol) {
  const SDL_Keycode sym = symbol;
  if (sym >= SDLK_a && sym <= SDLK_z)
    return kKeyA + (sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9)
    return kKey0 + (sym - SDLK_0);
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
    return kKeyNumpad0 + 1 + (sym - SDLK_KP_1);
  if (sym >= SDLK_F1 && sym <= SDLK_F12)
    return kKeyF1 + (sym - SDLK_F1);
  // The second Return key and the keypad's Enter are Return to the game.
  if (sym == SDLK_RETURN2 || sym == SDLK_KP_ENTER)
    return kKeyReturn;
  for (const KeyPair& key : kNamedKeys) {
    // The first pair with the symbol wins.
    if (key.symbol == sym)
      return key.code;
  }
  return 0;
}

int32_t SymbolOfKeyCode(int keyCode) {
  if (keyCode >= kKeyA && keyCode < kKeyA + 26)
    return SDLK_a + (keyCode - kKeyA);
  if (keyCode >= kKey0 && keyCode < kKey0 + 10)
    return SDLK_0 + (keyCode - kKey0);
  if (keyCode > kKeyNumpad0 && keyCode <= kKeyNumpad0 + 9)
    return SDLK_KP_1 + (keyCode - kKeyNumpad0 - 1);
  if (keyCode >= kKeyF1 && keyCode < kKeyF1 + 12)
    return SDLK_F1 + (keyCode - kKeyF1);
  for (const KeyPair& key : kNamedKeys) {
    if (key.code == keyCode)
      return key.symbol;
  }
  return SDLK_UNKNOWN;
}

int ButtonBitOf(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return kLeftButton;
    case SDL_BUTTON_RIGHT:
      return kRightButton;
    case SDL_BUTTON_MIDDLE:
      return kMiddleButton;
    // A 0 bit added to or taken from the held buttons changes nothing, so such buttons leave
    // InputRouter's button state as it was.
    default:
      return 0;
  }
}

uint8_t SdlButtonOf(int buttonBit) {
  // Any other value, including 0 or several bits at once, gives the left button.
  return buttonBit == kRightButton    ? SDL_BUTTON_RIGHT
         : buttonBit == kMiddleButton ? SDL_BUTTON_MIDDLE
                                      : SDL_BUTTON_LEFT;
}

int HeldShiftKeys() {
  const SDL_Keymod mod = SDL_GetModState();
  // KMOD_SHIFT, KMOD_CTRL and KMOD_ALT each cover the left and the right key, so either side sets
  // the game's bit.
  return ((mod & KMOD_SHIFT) != 0 ? kShiftMask : 0) | ((mod & KMOD_CTRL) != 0 ? kCtrlMask : 0) |
         ((mod & KMOD_ALT) != 0 ? kAltMask : 0);
}

void HoldShiftKeys(int shift) {
  // Only the left variants are set. HeldShiftKeys reads them back as the same bits, because it
  // tests both sides.
  int mod = KMOD_NONE;
  if ((shift & kShiftMask) != 0)
    mod |= KMOD_LSHIFT;
  if ((shift & kCtrlMask) != 0)
    mod |= KMOD_LCTRL;
  if ((shift & kAltMask) != 0)
    mod |= KMOD_LALT;
  // This replaces SDL's whole modifier state, so passing 0 releases every modifier.
  SDL_SetModState(static_cast<SDL_Keymod>(mod));
}

}  // namespace zentrix
