#include "builders.h"
#include "character_set.h"
#include "option_store.h"

namespace kfo {

namespace {

// GEDC.VERS 7.x: the rest of the file follows GEDCOM 7. Its one encoding
// is UTF-8, offered to CHARACTER_SET as a byte-order mark's is while
// nothing has chosen; the file is read as UTF-8 in any case.
void read_gedcom_form(builder& b) {
  b.read_sub_lines([&](const gedcom_line& sub) {
    if (sub.code != TAG_VERS || !sub.value.starts_with("7.")) return;
    if (!options().character_set_locked) assign_character_set(b.character_set_choice, "UTF-8");
    b.use_gedcom7_rules();
  });
}

}  // namespace

void build_header(builder& b, const gedcom_line&) {
  gedcom_header& header = b.db.header;
  b.read_sub_lines([&](const gedcom_line& sub) {
    switch (sub.code) {
      case TAG_CHAR: {
        // The choice comes first: building the value item looks at the
        // next line (for continuations), which must go through the filter
        // chosen here.
        assign_character_set(b.character_set_choice, sub.value);
        build_value(b, sub, header.groups);
        header.character_set = find_tag_cell(header.groups, TAG_CHAR)->last_item<attribute_structure>()->text;
        return;
      }
      case TAG_COPR:
      case TAG_FILE:
      case TAG_LANG: return build_value(b, sub, header.groups);
      case TAG_DATE: build_date(b, sub, header.groups); return;
      case TAG_GEDC: return read_gedcom_form(b);
      // A shared note's pointer is no header text.
      case TAG_NOTE:
        if (sub.tag->code == TAG_SNOTE) return;
        return build_text(b, sub, header.groups);
      case TAG_SUBM: return build_link(b, sub, header.groups, KIND_SUBMITTER);
      default: return;  // SOUR, DEST, GEDC, SUBN and everything else
    }
  });
}

}  // namespace kfo
