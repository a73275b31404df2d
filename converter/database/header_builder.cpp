#include "builders.h"
#include "character_set.h"
#include "option_store.h"

namespace kfo {

void build_header(builder& b, const gedcom_line&) {
  gedcom_header& header = b.db.header;
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_CHAR: {
        build_value(b, sub, header.groups);
        header.character_set = find_tag_cell(header.groups, TAG_CHAR)->last_item<attribute_structure>()->text;
        assign_character_set(b.character_set_choice, sub.value);
        return;
      }
      case TAG_COPR:
      case TAG_FILE:
      case TAG_LANG: return build_value(b, sub, header.groups);
      case TAG_DATE: build_date(b, sub, header.groups); return;
      case TAG_NOTE: return build_text(b, sub, header.groups);
      case TAG_SUBM: return build_link(b, sub, header.groups, KIND_SUBMITTER);
      default: return;  // SOUR, DEST, GEDC, SUBN and everything else
    }
  });
}

}  // namespace kfo
