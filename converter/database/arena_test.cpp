/*
 * Tests the arena through its public methods, with used() and reserved() showing what the calls
 * consumed. In the append tests the same pointer back means that the string grew in place, a
 * different one that it moved.
 */
#include "arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kfo {
namespace {

TEST(Arena, CopiesAreTerminatedAndTheEmptyTextIsShared) {
  arena memory;
  const char* a = memory.copy("abc");
  const char* b = memory.copy(std::string_view("defgh", 2));
  EXPECT_STREQ(a, "abc");
  EXPECT_STREQ(b, "de");
  EXPECT_EQ(memory.copy(""), memory.copy(std::string_view()));
  // "abc" takes 4 bytes and "de" 3 with their NULs; the empty copies take none.
  EXPECT_EQ(memory.used(), 7u);
}

TEST(Arena, ObjectsAreZeroAndAligned) {
  struct wide {
    std::int64_t number;
    const char* pointer;
  };
  arena memory;
  memory.copy("x");
  for (int i = 0; i < 1000; ++i) {
    wide* w = memory.make<wide>();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(w) % alignof(wide), 0u);
    EXPECT_EQ(w->number, 0);
    EXPECT_EQ(w->pointer, nullptr);
    w->number = -1;
    // These 4-byte texts between the objects must not disturb their alignment.
    memory.copy("odd");
  }
}

TEST(Arena, AppendGrowsTheNewestStringInPlace) {
  arena memory;
  const char* text = memory.copy("ab");
  const char* grown = memory.append(text, 2, "cd");
  EXPECT_EQ(grown, text);
  EXPECT_STREQ(grown, "abcd");
  // 3 bytes for "ab" and 2 for the tail, since the old NUL is overwritten.
  EXPECT_EQ(memory.used(), 5u);
}

TEST(Arena, AppendMovesAStringThatIsNoLongerTheNewest) {
  arena memory;
  const char* text = memory.copy("ab");
  const char* other = memory.copy("xy");
  const char* grown = memory.append(text, 2, "cd");
  EXPECT_NE(grown, text);
  EXPECT_STREQ(grown, "abcd");
  EXPECT_STREQ(text, "ab");
  EXPECT_STREQ(other, "xy");
  // The moved string is the newest now and grows in place again.
  EXPECT_EQ(memory.append(grown, 4, "e"), grown);
  EXPECT_STREQ(grown, "abcde");
}

TEST(Arena, AppendToTheSharedEmptyTextMakesACopy) {
  arena memory;
  const char* empty = memory.copy("");
  // The empty copy took no arena memory, so there is nothing to grow and append must allocate.
  const char* grown = memory.append(empty, 0, "x");
  EXPECT_STREQ(grown, "x");
  EXPECT_STREQ(empty, "");
}

TEST(Arena, StringsLargerThanABlock) {
  arena memory;
  std::string big(3 << 20, 'q');
  const char* text = memory.copy(big);
  EXPECT_EQ(std::string(text), big);
  std::string expected = big;
  // The text ends at 101 * 3 = 303 MiB. An exact-size copy for each append would reserve 3 + 6 +
  // ... + 303 = 15453 MiB, far over the limit of 1212 checked below.
  for (int i = 0; i < 100; ++i) {
    text = memory.append(text, expected.size(), big);
    expected += big;
  }
  EXPECT_EQ(std::string(text), expected);
  // Growing in place or into doubled blocks keeps the total linear.
  EXPECT_LT(memory.reserved(), 4 * expected.size());
}

}  // namespace
}  // namespace kfo
