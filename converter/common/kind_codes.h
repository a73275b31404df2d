// One numbering of kinds shared by the database (record kinds, category
// cells, the expected kind of a cross-reference) and the template
// language's values. The numbers are visible to output programs.
#pragma once

#include <cstdint>

namespace kfo {

enum kind_code : std::int16_t {
  KIND_EMPTY = 0,
  KIND_INTEGER = 1,
  KIND_STRING = 2,
  KIND_INDIVIDUAL = 3,
  KIND_FAMILY = 4,
  KIND_NOTE = 5,
  KIND_SOURCE = 6,
  KIND_SUBMITTER = 7,
  KIND_REPOSITORY = 8,
  KIND_HEADER = 9,
  KIND_OBJECT = 10,
  KIND_NAME = 11,
  KIND_ATTRIBUTE = 12,
  KIND_EVENT = 13,
  KIND_PLACE = 14,
  KIND_REFERENCE = 15,
  KIND_TEXT = 16,
  KIND_INDEX_NODE = 17,
  KIND_CROSS_REFERENCE = 18,
  KIND_SURNAME_NODE = 19,
  KIND_ORDINANCE = 20,
  KIND_ADDRESS = 21,
  KIND_DATE = 22,
  KIND_SOURCE_CITATION = 23,
  KIND_SOURCE_DATA = 24,
  KIND_CHANGE_INFO = 25,
  KIND_REPOSITORY_CITATION = 26,
  // Added for output programs; the numbers above stay as they were.
  KIND_MEDIA_FILE = 27,
  KIND_CITING_RECORD = 28,
  KIND_FACT = 29,  // an event or attribute in a chain of facts in date order
  KIND_PLACE_NODE = 30,
  KIND_PLACE_EVENT = 31,
};

constexpr int kind_code_count = 32;

}  // namespace kfo
