// Where an individual's or a family's page lies: a numbered directory and a
// file number within the layout that the option store describes.
#pragma once

#include <cstdint>
#include <string_view>

namespace kfo {

struct object_place {
  std::int16_t directory;
  std::int32_t file;

  friend bool operator==(const object_place&, const object_place&) = default;
};

// The identifier hash of stable file names: h = (h * 32749 + c) mod 65536
// over the bytes taken as signed 8-bit values, with the remainder taking the
// sign of the dividend. The result lies strictly between -65536 and 65536;
// it is negative only when some byte is 128 or more.
std::int32_t stable_hash(std::string_view identifier);

// The location from the identifier (nullptr: the record has none) and the
// serial. Reads the layout from options(); number_of_individuals sizes the
// files when no numbered directories are used, for families too. Numbers
// may come out negative for identifiers with high bytes and are kept so.
object_place object_location(const char* identifier, std::int32_t serial, std::int32_t number_of_individuals);

}  // namespace kfo
