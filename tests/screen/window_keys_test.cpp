// The window's key presses as the game receives them: characters as they
// are, the other keys as a zero byte and their PC scan code.
#include "screen/window_keys.h"

#include <gtest/gtest.h>

namespace marv {
namespace {

// Every character code, control characters such as carriage return, escape, backspace, tab and
// 0x01 included, must come back as a one-byte string holding that same byte, so the game sees
// typed characters unchanged.
TEST(WindowKeys, AKeyWithACharacterCodeIsThatOneCharacter) {
  for (const unsigned char c : {'\r', '\x1b', '\b', '\t', ' ', '0', '9', 'a', 'z', 'A', 'Z', '\x01'})
    EXPECT_EQ(keyFromCharacter(c), std::string(1, static_cast<char>(c))) << int{c};
}

// Delete can arrive as character 127 or as special key 0x6F. Both must give the same two-byte
// scan-code key, so the game needs only one comparison.
TEST(WindowKeys, DeleteIsItsScanCodeWhicheverWayTheWindowReportsIt) {
  EXPECT_EQ(keyFromCharacter(127), scanCodeKey(0x53));
  EXPECT_EQ(keyFromSpecial(0x6F), scanCodeKey(0x53));
}

TEST(WindowKeys, OtherKeysAreAZeroByteAndThePcScanCode) {
  struct Case {
    const char* name;
    int windowKey;
    int scanCode;
  };
  const Case cases[] = {
      {"F1", 1, 59},     {"F10", 10, 68},    {"F11", 11, 133},    {"F12", 12, 134},     {"Left", 100, 75},
      {"Up", 101, 72},   {"Right", 102, 77}, {"Down", 103, 80},   {"Page Up", 104, 73}, {"Page Down", 105, 81},
      {"Home", 106, 71}, {"End", 107, 79},   {"Insert", 108, 82},
  };
  for (const Case& c : cases) {
    const auto key = keyFromSpecial(c.windowKey);
    ASSERT_TRUE(key) << c.name;
    EXPECT_EQ(*key, scanCodeKey(static_cast<std::uint8_t>(c.scanCode))) << c.name;
    // A size of 2 pins the form: a zero byte followed by the scan code, with nothing else.
    EXPECT_EQ(key->size(), 2u) << c.name;
  }
}

TEST(WindowKeys, ModifiersNumLockAndTheKeypadMiddleMakeNoKey) {
  // The range skips 0x6F because that code is Delete, which does make a key. Key 0 must also give
  // nullopt.
  for (int windowKey = 0x6D; windowKey <= 0x77; ++windowKey) {
    if (windowKey != 0x6F) {
      EXPECT_EQ(keyFromSpecial(windowKey), std::nullopt) << windowKey;
    }
  }
  EXPECT_EQ(keyFromSpecial(0), std::nullopt);
}

}  // namespace
}  // namespace marv
