/*
 * Checks the raw hash and its bucket against fixed expected numbers.
 */
#include "xref_hash.h"

#include <gtest/gtest.h>

namespace kfo {
namespace {

TEST(XrefHash, WorkedExamples) {
  struct example {
    std::string_view identifier;
    int value;  // -1: not given
    int bucket;
  };
  // "I1" hashes to 73 * 251 + 49 = 18372; byte 0xE9 counts as -23, so "I\xE9" gives 18300.
  const example examples[] = {
      {"I1", 18372, 3363}, {"F23", -1, 1741}, {"S100", -1, 4299}, {"I\xE9", 18300, 3291}, {"", 0, 0},
  };
  for (const auto& e : examples) {
    if (e.value >= 0) {
      EXPECT_EQ(xref_hash_value(e.identifier), e.value) << e.identifier;
    }
    EXPECT_EQ(xref_hash(e.identifier), e.bucket) << e.identifier;
  }
}

}  // namespace
}  // namespace kfo
