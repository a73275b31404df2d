/*
 * Checks the identifier hash, then the directory and file numbers derived from it, against values
 * worked out by hand. The hash comes first because the stable layouts split that one number in
 * two, so a wrong hash would also upset the rows that use it. object_location takes its layout
 * from the global options, so the table test writes each row's settings there before it calls.
 */
#include "object_location.h"

#include <gtest/gtest.h>

#include "index_test_people.h"

namespace kfo {
namespace {

struct hash_case {
  const char* identifier;
  std::int32_t expected;
};

TEST(StableHash, FollowsTheMultiplierRuleWithSignedBytes) {
  // The "\xE9I" row: byte 0xE9 is -23, and -23 * 32749 + 73 = -753154, which leaves -32258 after
  // 11 * 65536 is taken off. A remainder kept positive would give 33278.
  const hash_case cases[] = {
      {"", 0},          {"I1", 31430},  // 73 * 32749 + 49 = 2390726, less 36 * 65536
      {"DUMMY", 47700}, {"F12", 57157},    {"I2500", 13712}, {"\x80", -128},  // a high byte counts negative
      {"\xFF", -1},     {"\xE9I", -32258},  // a negative start keeps the remainder negative
      {"I\xE9", 31358},                     // a high byte later on need not
  };
  for (const hash_case& c : cases) EXPECT_EQ(stable_hash(c.identifier), c.expected) << c.identifier;
}

TEST(StableHash, AsciiIdentifiersNeverHashNegative) {
  std::string identifier;
  for (int i = 0; i < 2000; ++i) {
    // Cycles through the 95 printable characters from blank to '~', so every prefix of up to 2000
    // bytes is tested.
    identifier += static_cast<char>(' ' + i % 95);
    ASSERT_GE(stable_hash(identifier), 0) << identifier.size();
    ASSERT_LT(stable_hash(identifier), 65536);
  }
}

// The members stand in the order of the table's braces: {10, 100, 3, 1} is ten individuals per
// file, a hundred files per directory, three directories and stable names.
struct layout {
  std::int32_t individuals_per_file;
  std::int32_t files_per_directory;
  std::int32_t number_of_directories;
  std::int16_t stable_filenames;
};

struct location_case {
  const char* what;
  layout settings;
  const char* identifier;
  std::int32_t serial;
  std::int32_t number_of_individuals;
  object_place expected;
};

TEST(ObjectLocation, PlacesRecordsByTheLayout) {
  const layout stable_dirs{10, 100, 3, 1};
  const layout serial_dirs{10, 100, 3, 0};
  // I1 hashes to 31430: 31430 % 3 = 2 is the directory and 31430 / 3 = 10476, % 100 = 76, the
  // file. In the serial scheme file numbers run on across directories, so serial 1001 is file 100
  // of directory 1, not file 0.
  const location_case cases[] = {
      {"hash split into directory and file", stable_dirs, "I1", 1, 2500, {2, 76}},
      {"serial does not matter when stable", stable_dirs, "I1", 999, 2500, {2, 76}},
      {"no identifier hashes DUMMY", {10, 100, 7, 1}, nullptr, 1, 2500, {2, 14}},
      {"family identifiers hash alike", stable_dirs, "F12", 3, 2500, {1, 52}},
      {"negative hash gives negative numbers", stable_dirs, "\x80", 1, 2500, {-2, -42}},
      {"negative hash from a high first byte", stable_dirs, "\xE9I", 1, 2500, {-2, -52}},
      {"-1 in seven directories", {10, 100, 7, 1}, "\xFF", 1, 2500, {-1, 0}},
      {"a page per record: file is serial - 1", {0, 100, 3, 1}, "I1", 7, 2500, {2, 6}},
      {"zero directories count as one", {10, 100, 0, 1}, "I1", 1, 2500, {0, 30}},
      {"top directory: files from the count", {10, 0, 0, 1}, "I1", 1, 25, {0, 2}},
      {"top directory: another identifier", {10, 0, 0, 1}, "I2500", 1, 25, {0, 2}},
      {"top directory, a page per record", {0, 0, 0, 1}, "I1", 1, 2500, {0, 0}},
      {"serials 1 to 10 share the first file", serial_dirs, "I1", 1, 2500, {0, 0}},
      {"serial 10 is still in it", serial_dirs, "I1", 10, 2500, {0, 0}},
      {"serial 11 starts the next file", serial_dirs, "I1", 11, 2500, {0, 1}},
      {"serial 1001 starts the second directory", serial_dirs, "I1", 1001, 2500, {1, 100}},
      {"serial 0 of an absent record", serial_dirs, "I1", 0, 2500, {0, 0}},
      {"serial scheme without directories", {10, 0, 0, 0}, "I1", 30, 25, {0, 2}},
      {"serial scheme, a page per record", {0, 0, 0, 0}, "I1", 12, 2500, {11, 11}},
  };
  for (const location_case& c : cases) {
    index_fixtures::option_guard guard;
    // All four settings are written on every pass, so no row depends on the one before it.
    options().individuals_per_file = c.settings.individuals_per_file;
    options().files_per_directory = c.settings.files_per_directory;
    options().number_of_directories = c.settings.number_of_directories;
    options().stable_filenames = c.settings.stable_filenames;
    const object_place place = object_location(c.identifier, c.serial, c.number_of_individuals);
    EXPECT_EQ(place.directory, c.expected.directory) << c.what;
    EXPECT_EQ(place.file, c.expected.file) << c.what;
  }
}

}  // namespace
}  // namespace kfo
