// SDL's keys, mouse buttons and modifier keys to and from the game's codes (Keys.h), inside the
// platform only. The declarations carry no SDL types, so only KeyTable.cpp needs SDL's headers.
#pragma once

#include <cstdint>

namespace zentrix {

// The game's key code of an SDL key symbol (an SDL_Keycode); 0 for a key the game does not know.
int KeyCodeOfSymbol(int32_t symbol);
// The SDL key symbol that gives a key code; SDLK_UNKNOWN (0) for a code no key gives.
int32_t SymbolOfKeyCode(int keyCode);

// The game's bit of an SDL mouse button (SDL_BUTTON_LEFT ...); 0 for a button the game does not
// know, such as the side buttons of some mice.
int ButtonBitOf(uint8_t sdlButton);
// The SDL mouse button of one of the game's button bits.
uint8_t SdlButtonOf(int buttonBit);

// The shift keys held now, as the game's bits (kShiftMask, kCtrlMask, kAltMask).
int HeldShiftKeys();
// Makes SDL report these shift keys as held (tests hold them this way).
void HoldShiftKeys(int shift);

}  // namespace zentrix
