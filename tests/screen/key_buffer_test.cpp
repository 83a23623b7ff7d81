// The key buffer: oldest key first, at most 15 waiting, and safe between the
// thread that collects keys and the logic thread.
#include "screen/key_buffer.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace marv {
namespace {

TEST(KeyBuffer, GivesKeysOldestFirstAndLosesTheSixteenth) {
  KeyBuffer keys;
  for (int i = 0; i < 16; ++i) EXPECT_EQ(keys.push(std::string(1, static_cast<char>('a' + i))), i < 15) << i;
  EXPECT_EQ(keys.size(), 15u);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(keys.pop(), std::string(1, static_cast<char>('a' + i)));
  EXPECT_EQ(keys.pop(), std::nullopt);
  EXPECT_TRUE(keys.push("z"));  // room again once read
}

TEST(KeyBuffer, ClearDropsEveryWaitingKey) {
  KeyBuffer keys;
  keys.push("1");
  keys.push(kKeyEscape);
  keys.clear();
  EXPECT_EQ(keys.pop(), std::nullopt);
}

TEST(KeyBuffer, AScanCodeKeyIsTwoBytesAndEqualsNoCharacterKey) {
  const std::string up = scanCodeKey(72);
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0], '\0');
  EXPECT_EQ(up[1], 'H');  // 72 is also the code of "H"
  EXPECT_NE(up, "H");
  EXPECT_NE(scanCodeKey(28), kKeyEnter);
}

TEST(KeyBuffer, WaitForKeyWakesWhenAKeyArrives) {
  KeyBuffer keys;
  EXPECT_FALSE(keys.waitForKey(std::chrono::microseconds(100)));
  std::thread typist([&] { keys.push("x"); });
  EXPECT_TRUE(keys.waitForKey(std::chrono::seconds(10)));
  typist.join();
  EXPECT_EQ(keys.pop(), "x");
}

// One thread types while another reads: every key that was accepted arrives,
// once, in order. Run under ThreadSanitizer by the test command.
TEST(KeyBufferConcurrency, KeysCrossThreadsInOrder) {
  KeyBuffer keys;
  constexpr int kKeys = 20000;
  std::vector<int> accepted;
  std::thread typist([&] {
    for (int i = 0; i < kKeys; ++i) {
      while (!keys.push(std::to_string(i))) std::this_thread::yield();
    }
  });
  std::vector<int> read;
  while (static_cast<int>(read.size()) < kKeys) {
    if (auto key = keys.pop())
      read.push_back(std::stoi(*key));
    else
      keys.waitForKey(std::chrono::milliseconds(1));
  }
  typist.join();
  for (int i = 0; i < kKeys; ++i) ASSERT_EQ(read[static_cast<std::size_t>(i)], i);
}

}  // namespace
}  // namespace marv
