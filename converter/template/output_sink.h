// Where `print` writes: a C stdio stream (a page file, standard output) or,
// as a test seam, a string in memory. A sink never owns what it points at.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace kfo {

class output_sink {
 public:
  // No destination.
  output_sink() = default;
  static output_sink stream(std::FILE* file) {
    output_sink sink;
    sink.file_ = file;
    return sink;
  }
  static output_sink memory(std::string* text) {
    output_sink sink;
    sink.memory_ = text;
    return sink;
  }

  bool is_open() const { return file_ != nullptr || memory_ != nullptr; }
  std::FILE* file() const { return file_; }

  // The same destination, receiving every byte of Windows Latin-1 (the
  // character set of the output program and of the database's texts) as
  // its UTF-8 sequence; ASCII, and so character references, pass as they are.
  output_sink in_utf8() const {
    output_sink sink = *this;
    sink.utf8_ = true;
    return sink;
  }
  bool writes_utf8() const { return utf8_; }

  void write(std::string_view bytes) const {
    if (utf8_) {
      for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return write_raw(utf8_from_latin1(bytes));
    }
    write_raw(bytes);
  }

 private:
  static constexpr std::size_t short_item = 24;

  // The UTF-8 text of Windows Latin-1 bytes, as the web's windows-1252
  // decoder reads them (the five bytes it leaves unassigned stand for the
  // control characters of their own code).
  static std::string utf8_from_latin1(std::string_view bytes);

  void write_raw(std::string_view bytes) const {
    // The interpreter is single-threaded: no stream lock for each item.
    // Most items are a few bytes, which go straight into the stream's
    // buffer; the call that copies a block pays off for longer ones.
    if (file_ != nullptr) {
      if (bytes.size() <= short_item) {
        for (char c : bytes) putc_unlocked(c, file_);
      } else {
        fwrite_unlocked(bytes.data(), 1, bytes.size(), file_);
      }
    } else if (memory_ != nullptr)
      memory_->append(bytes);
  }

  std::FILE* file_ = nullptr;
  std::string* memory_ = nullptr;
  bool utf8_ = false;
};

}  // namespace kfo
