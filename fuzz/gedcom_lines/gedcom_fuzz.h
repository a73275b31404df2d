// The fuzz entry of the GEDCOM reader: any bytes, walked as a builder would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kfo {

struct walk_counts {
  std::int32_t lines_handed_out = 0;
  std::int32_t deepest_level = 0;
  std::size_t bytes_seen = 0;  // of the values and identifiers handed out
};

// Reads `bytes` as one GEDCOM file with a fresh reader and walks every line
// with first_child and next_sibling (iteratively, so deep nesting needs no
// stack), keeping some lines and discarding others. The character-set
// settings are restored afterwards, so that one call does not steer the
// next. Messages go to the reporter as usual.
walk_counts walk_all_lines(std::string_view bytes);

// The entry of the reader's fuzz target: the first byte of `input` chooses
// the input filter (its value modulo 5: none chosen yet, then plain, IBM
// PC, ANSEL and UTF-8 locked) and the IBM PC code page (its value divided
// by 5, modulo 3: 437, 850, 863); the rest is the file, walked with
// walk_all_lines, whose byte-order mark or zero bytes may still make it
// UTF-16. Every setting is restored and the messages are collected.
walk_counts walk_lines_in_chosen_filter(std::string_view input);

}  // namespace kfo
