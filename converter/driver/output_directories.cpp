/*
 * Creates output directories, remembering each name before the attempt, so a failed one is not
 * retried.
 */
#include "output_directories.h"

#include <filesystem>
#include <system_error>

namespace kfo {

void output_directories::ensure(const std::string& name) {
  if (!made_.insert(name).second) return;
  std::error_code ignored;
  std::filesystem::create_directory(name, ignored);
}

}  // namespace kfo
