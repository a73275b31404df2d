/*
 * Puts a template's characters behind one view, whichever of three origins they have. Lines are
 * joined at once, bytes in memory are only viewed, and a stream waits for the first text() call,
 * which reads it whole; later calls reuse that.
 */
#include "template_source.h"

#include <vector>

namespace kfo {

template_source template_source::from_file(std::FILE* file) {
  template_source source;
  source.file_ = file;
  return source;
}

template_source template_source::from_lines(const char* const* lines) {
  template_source source;
  for (; *lines != nullptr; ++lines) source.storage_.append(*lines);
  source.loaded_ = true;
  source.owns_text_ = true;
  return source;
}

template_source template_source::from_text(std::string_view text) {
  template_source source;
  source.text_ = text;
  source.loaded_ = true;
  return source;
}

std::string_view template_source::text() {
  if (!loaded_) load_file();
  return owns_text_ ? std::string_view(storage_) : text_;
}

void template_source::load_file() {
  loaded_ = true;
  owns_text_ = true;
  std::vector<char> block(1 << 16);
  bool carriage_return_pending = false;
  for (;;) {
    std::size_t count = std::fread(block.data(), 1, block.size(), file_);
    if (count == 0) break;
    for (std::size_t i = 0; i < count; ++i) {
      char c = block[i];
      if (carriage_return_pending && c != '\n') storage_.push_back('\r');
      // A carriage return is held back until the next byte, perhaps in the next block, decides its
      // fate: "\r\r\n" becomes "\r\n".
      carriage_return_pending = c == '\r';
      if (!carriage_return_pending) storage_.push_back(c);
    }
  }
  if (carriage_return_pending) storage_.push_back('\r');
}

}  // namespace kfo
