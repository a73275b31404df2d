#include "byte_source.h"

namespace kfo {

namespace {
// Large enough that fread's per-call cost vanishes, small enough to stay in
// the cache while a block is parsed.
constexpr std::size_t block_size = 256 * 1024;
}  // namespace

byte_source::byte_source(std::FILE* stream) : stream_(stream), block_(block_size) { data_ = block_.data(); }

byte_source::byte_source(std::string_view bytes) : data_(bytes.data()), limit_(bytes.size()) {}

byte_source::byte_source(block_reader reader) : reader_(std::move(reader)), block_(block_size) {
  data_ = block_.data();
}

int byte_source::refill() {
  if ((stream_ == nullptr && !reader_) || at_end_ || failed_) {
    if (!failed_) at_end_ = true;
    return end_of_input;
  }
  std::size_t n = 0;
  if (reader_) {
    std::ptrdiff_t got = reader_(block_.data(), block_.size());
    if (got <= 0) {
      (got < 0 ? failed_ : at_end_) = true;
      return end_of_input;
    }
    n = static_cast<std::size_t>(got);
  } else {
    n = std::fread(block_.data(), 1, block_.size(), stream_);
  }
  if (n == 0) {
    // A short read that delivered bytes is followed by this one, which
    // tells an error from the end.
    if (std::ferror(stream_) != 0)
      failed_ = true;
    else
      at_end_ = true;
    return end_of_input;
  }
  position_ = 1;
  limit_ = n;
  return static_cast<unsigned char>(block_[0]);
}

}  // namespace kfo
