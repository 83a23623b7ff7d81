// How the window's key presses become keys of the key buffer. A key with a
// character code arrives as that one character (Enter 13, Escape 27,
// Backspace 8, Tab 9, letters in the case typed), except Delete, which the
// window reports as character 127 and the game knows by its scan code. The
// window's special keys (arrows, F1..F12, Home, End, Page Up/Down, Insert)
// arrive as a zero byte and their PC scan code. Modifier keys alone, Num
// Lock and the keypad's middle key make no key.
//
// The special keys are numbered as freeglut numbers them; the window backend
// checks each number against freeglut's header at compile time. Leans on
// the key buffer's key texts only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "screen/key_buffer.h"

namespace marv {

inline constexpr unsigned char kDeleteCharacter = 127;
inline constexpr std::uint8_t kDeleteScanCode = 0x53;

struct SpecialKeyCode {
  int windowKey;  // freeglut's GLUT_KEY_... number
  std::uint8_t scanCode;
};

inline constexpr std::array<SpecialKeyCode, 21> kSpecialKeys = {{
    {1, 0x3B},     // F1
    {2, 0x3C},     // F2
    {3, 0x3D},     // F3
    {4, 0x3E},     // F4
    {5, 0x3F},     // F5
    {6, 0x40},     // F6
    {7, 0x41},     // F7
    {8, 0x42},     // F8
    {9, 0x43},     // F9
    {10, 0x44},    // F10
    {11, 0x85},    // F11
    {12, 0x86},    // F12
    {0x64, 0x4B},  // Left
    {0x65, 0x48},  // Up
    {0x66, 0x4D},  // Right
    {0x67, 0x50},  // Down
    {0x68, 0x49},  // Page Up
    {0x69, 0x51},  // Page Down
    {0x6A, 0x47},  // Home
    {0x6B, 0x4F},  // End
    {0x6C, 0x52},  // Insert
}};

// The window's number of the Delete key among its special keys, which some
// keyboards report there instead of as character 127.
inline constexpr int kWindowDeleteKey = 0x6F;

constexpr bool specialKeysAreDistinct() {
  for (std::size_t i = 0; i < kSpecialKeys.size(); ++i)
    for (std::size_t j = i + 1; j < kSpecialKeys.size(); ++j)
      if (kSpecialKeys[i].windowKey == kSpecialKeys[j].windowKey ||
          kSpecialKeys[i].scanCode == kSpecialKeys[j].scanCode)
        return false;
  for (const SpecialKeyCode& key : kSpecialKeys)
    if (key.windowKey == kWindowDeleteKey || key.scanCode == kDeleteScanCode || key.scanCode == 0) return false;
  return true;
}
static_assert(specialKeysAreDistinct(), "each special key has its own number and scan code");

// The key for a character the window reports.
inline std::string keyFromCharacter(unsigned char character) {
  if (character == kDeleteCharacter) return scanCodeKey(kDeleteScanCode);
  return std::string(1, static_cast<char>(character));
}

// The key for a special key the window reports, or nullopt for one that
// makes no key.
inline std::optional<std::string> keyFromSpecial(int windowKey) {
  if (windowKey == kWindowDeleteKey) return scanCodeKey(kDeleteScanCode);
  for (const SpecialKeyCode& key : kSpecialKeys)
    if (key.windowKey == windowKey) return scanCodeKey(key.scanCode);
  return std::nullopt;
}

}  // namespace marv
