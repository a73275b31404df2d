// Where the bytes of a GEDCOM file come from: a stdio stream read in large
// blocks, or a string in memory (tests and fuzz targets). One byte of
// push-back serves the line-end rule of the input filters.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kfo {

class byte_source {
 public:
  static constexpr int end_of_input = -1;

  // Reads from an open stream; the stream stays owned by the caller.
  explicit byte_source(std::FILE* stream);
  // Reads from bytes in memory; the bytes must outlive the source.
  explicit byte_source(std::string_view bytes);

  // The next byte (0..255), or end_of_input.
  int get() {
    if (pushed_back_ >= 0) {
      int c = pushed_back_;
      pushed_back_ = -1;
      return c;
    }
    if (position_ < limit_) return static_cast<unsigned char>(data_[position_++]);
    return refill();
  }
  // Puts one byte back; the next get() returns it.
  void unget(int c) { pushed_back_ = c; }

  bool at_end() const { return at_end_; }
  bool failed() const { return failed_; }

 private:
  int refill();

  std::FILE* stream_ = nullptr;
  std::vector<char> block_;
  const char* data_ = nullptr;
  std::size_t position_ = 0;
  std::size_t limit_ = 0;
  int pushed_back_ = -1;
  bool at_end_ = false;
  bool failed_ = false;
};

}  // namespace kfo
