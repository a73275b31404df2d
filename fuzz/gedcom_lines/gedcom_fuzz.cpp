/*
 * Walks GEDCOM bytes in a single loop, down into children first and then along siblings, counting
 * what it meets. One entry starts from the settings as they stand; the other derives them from the
 * first input byte and passes the remaining bytes to the first, under a guard that collects the
 * messages.
 */
#include "gedcom_fuzz.h"

#include <cstring>

#include "byte_source.h"
#include "fuzz_input.h"
#include "line_reader.h"
#include "option_store.h"

namespace kfo {

namespace {

// Reads every byte a builder could keep, so that a sanitizer sees a stale
// or short line.
std::size_t touch(const gedcom_node& node) {
  // The value must be non-null and zero-terminated, since strlen reads up to its terminator; the
  // identifier and the tag may be absent.
  std::size_t sum = node.value_length + std::strlen(node.value);
  if (node.xref != nullptr) sum += std::strlen(node.xref);
  if (node.tag != nullptr) sum += static_cast<std::size_t>(node.tag->code);
  return sum;
}

}  // namespace

walk_counts walk_all_lines(std::string_view bytes) {
  option_store& settings = options();
  const input_filter_kind saved_filter = settings.input_filter;
  const bool saved_lock = settings.character_set_locked;

  walk_counts counts;
  {
    byte_source source(bytes);
    line_reader reader;
    reader.reset(source, "fuzz");
    // Each received line is either discarded at once or kept; then its
    // children are asked for. `open` counts the groups entered.
    std::int32_t open = 0;
    const gedcom_node* line = reader.next_sibling();
    for (;;) {
      if (line != nullptr) {
        ++counts.lines_handed_out;
        if (line->level > counts.deepest_level) counts.deepest_level = line->level;
        counts.bytes_seen += touch(*line);
        if (line->line_number % 3 != 0) reader.discard_line();
        if (const gedcom_node* child = reader.first_child()) {
          ++open;
          line = child;
        } else {
          line = reader.next_sibling();
        }
        continue;
      }
      // A null line ends the current group. With no group open the walk is finished; otherwise it
      // goes back up and continues with the parent's next sibling.
      if (open == 0) break;
      --open;
      line = reader.next_sibling();
    }
  }
  settings.input_filter = saved_filter;
  settings.character_set_locked = saved_lock;
  return counts;
}

walk_counts walk_lines_in_chosen_filter(std::string_view input) {
  if (input.empty()) return walk_counts{};
  const auto choice = static_cast<unsigned char>(input.front());
  constexpr input_filter_kind filters[] = {input_filter_kind::plain, input_filter_kind::ibm_pc,
                                           input_filter_kind::ansel, input_filter_kind::utf8};
  constexpr std::int16_t code_pages[] = {437, 850, 863};
  fuzz_input guard;
  option_store& settings = options();
  // A first byte of 7 gives 7 % 5 = 2, the IBM PC filter, and 7 / 5 % 3 = 1, code page 850.
  const unsigned filter = choice % 5u;
  if (filter != 0) {
    settings.input_filter = filters[filter - 1];
    settings.character_set_locked = true;
  }
  settings.dos_code_page = code_pages[choice / 5u % 3u];
  return walk_all_lines(input.substr(1));
}

}  // namespace kfo
