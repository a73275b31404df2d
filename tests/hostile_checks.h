// What the hostile-input tests share: the signs of a run that went wrong
// inside (a sanitizer report), seeded bytes that are the same on every
// platform, and the console with its progress lines taken out.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "kfo_runner.h"

namespace kfo_test {

// A sanitizer report or a run killed by the time limit is a failure
// whatever the status says: the sanitizers end the run with status 1 too.
inline void expect_clean_run(const run_result& r, const std::string& what) {
  for (const char* sign : {"runtime error", "Sanitizer", "LeakSanitizer", "AddressSanitizer"})
    EXPECT_EQ(r.err.find(sign), std::string::npos) << what << ": " << sign << "\n" << r.err.substr(0, 4000);
  EXPECT_NE(r.status, 124) << what << ": the run did not end in time";
  EXPECT_NE(r.status, -1) << what << ": the run ended by a signal";
}

// std::mt19937's output is fixed by the standard, unlike the
// distributions, so these bytes are the same everywhere.
inline std::string random_bytes(std::uint32_t seed, std::size_t count) {
  std::mt19937 engine(seed);
  std::string bytes;
  bytes.reserve(count);
  while (bytes.size() < count) {
    // mt19937 yields 32-bit words, held in a wider result type.
    std::uint32_t word = static_cast<std::uint32_t>(engine());
    for (int i = 0; i < 4 && bytes.size() < count; ++i, word >>= 8) bytes += static_cast<char>(word & 0xFF);
  }
  return bytes;
}

// A literal with its zero bytes kept.
template <std::size_t N>
std::string with_zero_bytes(const char (&text)[N]) {
  return std::string(text, N - 1);
}

inline std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

inline bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The console without the converter's progress lines: what is left are
// the warnings and errors, each line ending in "\n".
// The text without the closing warning about persons shown with details
// though perhaps alive: it depends on the year of the run, and its own
// test checks it.
inline std::string without_living_warning(const std::string& text) {
  std::string kept;
  for (const std::string& line : lines_of(text))
    if (!(line.rfind("Warning: ", 0) == 0 && line.find(" without a recorded death ") != std::string::npos))
      kept += line + "\n";
  return kept;
}

inline std::string console_warnings(const std::string& err) {
  static constexpr std::string_view progress[] = {
      "Reading GEDCOM data",
      "Read ",
      "Building lineage-linked database",
      "Processed ",
      "Sorting individuals for index",
      "Generating ",
      "Resorting individuals",
      "Sorting families",
      "Processing complete",
      "Creating ",
  };
  std::string kept;
  for (const std::string& line : lines_of(err)) {
    bool is_progress = false;
    for (std::string_view p : progress) is_progress = is_progress || starts_with(line, p);
    if (!is_progress) kept += line + "\n";
  }
  return kept;
}

// Every file and directory below `root`, relative and sorted; a directory
// ends in "/".
inline std::vector<std::string> entries_below(const std::filesystem::path& root) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    std::string name = std::filesystem::relative(entry.path(), root).string();
    if (entry.is_directory()) name += "/";
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace kfo_test
