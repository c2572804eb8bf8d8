// The codes the game's handlers compare: keys, mouse buttons and shift keys. No SDL here; the
// SDL table that gives these codes is KeyTable.cpp.
#pragma once

namespace zentrix {

// Key codes: the classic desktop virtual-key numbers, which the game's key handlers were written
// against.
inline constexpr int kKeyBack = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyInsert = 45;
inline constexpr int kKeyDelete = 46;
inline constexpr int kKey0 = 48;  // '0' to '9' follow
inline constexpr int kKeyA = 65;  // 'A' to 'Z' follow
inline constexpr int kKeyP = 80;
inline constexpr int kKeyNumpad0 = 96;  // keypad 0 to 9 follow
inline constexpr int kKeyF1 = 112;      // F1 to F12 follow
inline constexpr int kKeyF11 = 122;

// The mouse buttons and shift keys as mouse events report them, one bit each.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

}  // namespace zentrix
