#include <cstdint>

#include "builders.h"
#include "option_store.h"

namespace kfo {

namespace {

// Capital letters of ISO 8859-1: a to z, and the accented small letters
// 224 to 254 except the division sign 247. Sharp s (223) and y with
// diaeresis (255) have no capital in the set and stay.
char latin1_upper(char c) {
  auto byte = static_cast<unsigned char>(c);
  if ((byte >= 'a' && byte <= 'z') || (byte >= 224 && byte <= 254 && byte != 247)) return static_cast<char>(byte - 32);
  return c;
}

}  // namespace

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
    if (options().upper_case_surnames != 0)
      for (std::size_t i = start; i < end; ++i) full_name[i] = latin1_upper(full_name[i]);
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
