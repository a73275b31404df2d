// Where the bytes of a GEDCOM file come from: a stdio stream read in large
// blocks, any other reader of blocks (the entry of a GEDZIP archive), or a
// string in memory (tests and fuzz targets). A few bytes of
// push-back serve the line-end rule of the input filters and the look-ahead
// of the byte-order-mark check and of the UTF-8 and UTF-16 decoders.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kfo {

class byte_source {
 public:
  static constexpr int end_of_input = -1;
  // The most bytes that may be pushed back at once.
  static constexpr int push_back_depth = 4;

  // Reads from an open stream; the stream stays owned by the caller.
  explicit byte_source(std::FILE* stream);
  // Reads from bytes in memory; the bytes must outlive the source.
  explicit byte_source(std::string_view bytes);
  // Reads through `reader`, which fills `into` with up to `size` bytes and
  // returns how many (0 at the end) or -1 when reading fails.
  using block_reader = std::function<std::ptrdiff_t(char* into, std::size_t size)>;
  explicit byte_source(block_reader reader);

  // The next byte (0..255), or end_of_input.
  int get() {
    if (pushed_back_count_ > 0) return pushed_back_[--pushed_back_count_];
    if (position_ < limit_) return static_cast<unsigned char>(data_[position_++]);
    return refill();
  }
  // Puts one byte back; the next get() returns it. Bytes pushed back come
  // out in the reverse order (the last one pushed first). end_of_input is
  // not a byte and is not pushed back.
  void unget(int c) {
    if (c >= 0 && pushed_back_count_ < push_back_depth) pushed_back_[pushed_back_count_++] = c;
  }

  // The bytes already buffered behind the current position, for a caller
  // that takes many at once (the reader's fast path for the plain filter);
  // empty while bytes are pushed back or the block is used up. skip(n)
  // consumes n of them.
  std::string_view buffered() const {
    if (pushed_back_count_ > 0) return {};
    return std::string_view(data_ + position_, limit_ - position_);
  }
  void skip(std::size_t n) { position_ += n; }

  // The stream has ended normally (a get() has returned end_of_input) and
  // no byte is pushed back: look-ahead that met the end has not used up
  // the bytes it put back.
  bool at_end() const { return at_end_ && pushed_back_count_ == 0; }
  // Reading the stream failed; the source then delivers end_of_input.
  bool failed() const { return failed_; }

 private:
  int refill();

  std::FILE* stream_ = nullptr;
  block_reader reader_;
  std::vector<char> block_;
  const char* data_ = nullptr;
  std::size_t position_ = 0;
  std::size_t limit_ = 0;
  int pushed_back_[push_back_depth] = {};
  int pushed_back_count_ = 0;
  bool at_end_ = false;
  bool failed_ = false;
};

}  // namespace kfo
