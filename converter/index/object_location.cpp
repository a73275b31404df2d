#include "object_location.h"

#include "bytes.h"
#include "option_store.h"

namespace kfo {

std::int32_t stable_hash(std::string_view identifier) {
  // |h * 32749 + c| stays below 2^31, but only just; the wider type keeps
  // the step clear of signed overflow without leaning on that margin.
  std::int64_t h = 0;
  for (char byte : identifier) {
    std::int64_t c = static_cast<std::int8_t>(byte);
    h = (h * 32749 + c) % 65536;  // C++ % truncates, as the rule wants
  }
  return static_cast<std::int32_t>(h);
}

object_place object_location(const char* identifier, std::int32_t serial, std::int32_t number_of_individuals) {
  const option_store& o = options();
  std::int32_t dirs = 1;
  std::int32_t files = 1;
  if (o.directories_used()) {
    dirs = o.number_of_directories;
    files = o.files_per_directory;
  } else if (o.individuals_per_file != 0) {
    files = ceil_divide(number_of_individuals, o.individuals_per_file);
  }
  if (dirs < 1) dirs = 1;
  if (files < 1) files = 1;

  const std::int64_t serial_index = std::int64_t{serial} - 1;
  if (o.stable_filenames != 0) {
    const std::int64_t h = stable_hash(identifier != nullptr ? identifier : "DUMMY");
    const std::int64_t file = o.individuals_per_file != 0 ? (h / dirs) % files : serial_index;
    return {wrap16(h % dirs), wrap32(file)};
  }
  const std::int64_t file = o.individuals_per_file != 0 ? serial_index / o.individuals_per_file : serial_index;
  return {wrap16(file / files), wrap32(file)};
}

}  // namespace kfo
