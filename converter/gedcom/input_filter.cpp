#include "input_filter.h"

#include <cstdio>
#include <cstring>

#include "character_set.h"

namespace kfo {

void input_filter::start_file(byte_source& source, const character_set_assignment& assign) {
  file_encoding_ = encoding::as_chosen;
  int first = source.get();
  if (first == 0xEF) {
    int second = source.get();
    if (second == 0xBB) {
      int third = source.get();
      if (third == 0xBF) {
        // A UTF-8 mark chooses UTF-8 as a CHARACTER_SET assignment would,
        // while nothing has chosen yet; it is skipped in every case.
        if (!options().character_set_locked) assign_character_set(assign, "UTF-8");
        return;
      }
      source.unget(third);
    }
    source.unget(second);
  } else if (first == 0xFF || first == 0xFE) {
    int second = source.get();
    if ((first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF)) {
      file_encoding_ = first == 0xFF ? encoding::utf16_little_endian : encoding::utf16_big_endian;
      return;
    }
    source.unget(second);
  } else if (first == '0' || first == 0) {
    // Without a mark, UTF-16 shows in the first line's level digit paired
    // with a zero byte; no 8-bit GEDCOM file starts with a zero byte.
    int second = source.get();
    if ((first == '0' && second == 0) || (first == 0 && second == '0'))
      file_encoding_ = first == '0' ? encoding::utf16_little_endian : encoding::utf16_big_endian;
    source.unget(second);
  }
  source.unget(first);
}

int input_filter::deliver(const char* text, int length) {
  std::memcpy(pending_, text + 1, static_cast<std::size_t>(length - 1));
  pending_position_ = 0;
  pending_end_ = static_cast<std::uint8_t>(length - 1);
  return static_cast<unsigned char>(text[0]);
}

int input_filter::deliver_code_point(std::uint32_t code_point) {
  if (code_point <= 0xFF) return static_cast<int>(code_point);
  char reference[sizeof pending_];
  int length = std::snprintf(reference, sizeof reference, "&#%u;", static_cast<unsigned>(code_point));
  return deliver(reference, length);
}

}  // namespace kfo
