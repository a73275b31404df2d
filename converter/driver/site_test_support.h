// Test seam for files a test writes: a fresh directory "site" inside a
// fresh temporary directory, the current directory for the test's length,
// and a listing of what was written into it.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace kfo::testing_support {

class scratch_directory {
 public:
  scratch_directory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kfo-site-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    if (made == nullptr) return;
    root_ = made;
    path_ = root_ / "site";
    std::filesystem::create_directory(path_);
    std::filesystem::current_path(path_);
  }
  ~scratch_directory() {
    std::filesystem::current_path(previous_);
    if (!root_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(root_, ignored);
    }
  }
  scratch_directory(const scratch_directory&) = delete;
  scratch_directory& operator=(const scratch_directory&) = delete;

  // Every file (path -> content) and every directory (path/ -> "") below
  // the directory, paths relative to it.
  std::map<std::string, std::string> listing() const {
    std::map<std::string, std::string> entries;
    if (root_.empty()) return entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
      std::string relative = std::filesystem::relative(entry.path(), path_).generic_string();
      if (entry.is_directory()) {
        entries[relative + "/"] = "";
      } else {
        std::ifstream in(entry.path(), std::ios::binary);
        entries[relative] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
    }
    return entries;
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path root_;
  std::filesystem::path path_;
};

}  // namespace kfo::testing_support
