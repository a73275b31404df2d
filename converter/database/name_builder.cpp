#include <cstdint>
#include <string>
#include <string_view>

#include "builders.h"
#include "option_store.h"
#include "surname_capitals.h"

namespace kfo {

name_structure* build_name(builder& b, const gedcom_line& line, tag_group*& groups) {
  auto* name = b.make<name_structure>();
  char* full_name = b.db.memory.writable_copy(line.value);
  // The surname is what stands behind the last opening (odd-numbered)
  // slash, up to the last slash of all.
  std::size_t slashes = 0;
  std::size_t last_opening = 0;
  std::size_t last_slash = 0;
  for (std::size_t i = 0; i < line.value.size(); ++i) {
    if (full_name[i] != '/') continue;
    full_name[i] = ' ';
    if (++slashes % 2 == 1) last_opening = i;
    last_slash = i;
  }
  // The positions are 16-bit; a surname past their range is no surname,
  // rather than one at a wrapped, negative position.
  if (slashes > 0 && last_slash <= INT16_MAX) {
    name->surname_start = static_cast<std::int16_t>(last_opening + 1);
    name->surname_end = static_cast<std::int16_t>(last_slash);
  }
  std::size_t start = static_cast<std::size_t>(name->surname_start);
  std::size_t end = static_cast<std::size_t>(name->surname_end);
  if (end > start) {
    if (options().upper_case_surnames != 0 && !capitalise_latin1_in_place(full_name + start, end - start)) {
      // A character reference's capital may be longer or shorter than it.
      // A surname whose capitals would end past the 16-bit positions
      // stays as written.
      const std::string_view written(full_name, line.value.size());
      const std::string capitals = surname_capitals(written.substr(start, end - start));
      if (start + capitals.size() <= INT16_MAX) {
        std::string rebuilt(written.substr(0, start));
        rebuilt += capitals;
        rebuilt += written.substr(end);
        full_name = b.db.memory.writable_copy(rebuilt);
        end = start + capitals.size();
        name->surname_end = static_cast<std::int16_t>(end);
      }
    }
    name->surname = b.keep_shared(std::string_view(full_name + start, end - start));
  } else {
    name->surname = "";
  }
  name->full_name = full_name;
  append_item(category_cell(b.db.memory, groups, KIND_NAME), name);
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_NOTE: build_note(b, sub, name->groups); return;
      case TAG_SOUR: return build_citation(b, sub, name->groups);
      // The pieces as the file gives them, beside the surname found by
      // the slashes (which may differ from SURN).
      case TAG_NPFX:
      case TAG_GIVN:
      case TAG_NICK:
      case TAG_SPFX:
      case TAG_SURN:
      case TAG_NSFX: return build_value(b, sub, name->groups);
      default: return;
    }
  });
  return name;
}

}  // namespace kfo
